// How a file is opened: what the program does with it, and what others may do with it
// meanwhile.
#pragma once

namespace pasken {

enum class FileMode {
  input,   // read an existing file from its first byte
  output,  // write a file created anew (an existing one is emptied); 0x1A written at close
  update,  // read and write; an existing file is kept, a missing one created empty
  hold,    // read and write an existing file, kept unchanged; never read or written through
           // the channel, only emptied at once (emptyFile): a file that the program holds
           // while it works on it, so that no other program that keeps the sharing rules
           // writes it meanwhile
  // write a file that takes the place of the file of that name only once it is complete
  // (FileChannels::commitFile): written under a name of its own beside it, flushed and
  // renamed over it; until then the file of that name stays as it was, and a channel closed
  // before the commit removes the new file
  replace,
};

// What others may do with the file while a channel holds it open.
inline constexpr int shareRead = 1;
inline constexpr int shareReadWrite = 3;

}  // namespace pasken
