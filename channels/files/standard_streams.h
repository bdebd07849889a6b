// The process's standard input and output as streams of bytes: what a program reads there and
// writes there passes unchanged, CR LF line ends and end-of-file marks included. One
// implementation per platform.
#pragma once

namespace pasken {

// Windows' C runtime reads CR LF as LF from a text stream, takes 0x1A for its end, and writes
// every LF as CR LF: standard input and output are made binary streams. POSIX streams are ones
// already.
void makeStandardStreamsBinary();

// A process may be started with standard input, output or error closed (`pasken >&-`). On
// POSIX the next file it opens would then take that number, and the console's lines or the
// beep would be written into the timetable or the report. Each of the three that is closed is
// opened on /dev/null instead, so that what goes there is thrown away and no file of the
// program lands on it. Called first thing, before anything opens a file. Where /dev/null
// cannot be given the number the process aborts at once, as the C library does for a
// set-user-ID program: it has nowhere to say why, and must not go on. Windows' C runtime keeps
// the three numbers for the standard handles even when the process has none, so no file takes
// them there.
void openClosedStandardStreams();

}  // namespace pasken
