// The process's standard input and output as streams of bytes: what a program reads there and
// writes there passes unchanged, CR LF line ends and end-of-file marks included. One
// implementation per platform.
#pragma once

namespace pasken {

// Windows' C runtime reads CR LF as LF from a text stream, takes 0x1A for its end, and writes
// every LF as CR LF: standard input and output are made binary streams. POSIX streams are ones
// already.
void makeStandardStreamsBinary();

}  // namespace pasken
