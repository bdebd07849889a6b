// Numbered file channels 1 to 255 over sequential text files, as the program opens, reads,
// writes, closes and deletes its files. Every operation on a channel raises 50 for a number
// outside 1 to 255 and 57 for a free channel; all failures raise the runtime's error numbers.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "channels/files/file_mode.h"
#include "channels/text/print_item.h"

namespace pasken {

inline constexpr char endOfFileMark = 0x1A;
inline constexpr std::size_t longestLine = 32767;

class OpenFile;  // one bound channel; defined in file_channels.cpp

class FileChannels {
 public:
  FileChannels();
  ~FileChannels();  // closes every channel still bound, as closeChannels({}) does
  FileChannels(const FileChannels&) = delete;
  FileChannels& operator=(const FileChannels&) = delete;

  // Binds `channel` to the file `name` (resolved against the current folder) for `mode`.
  // Raises 55 for a name over 260 bytes or with "?" or "*", 50 for a channel outside 1 to 255,
  // 52 for a bound channel, 51 for a sharing code other than shareRead or shareReadWrite, and
  // the translated system error when the system refuses (63 for a missing input file). A
  // replace channel checks first that the file `name` could be opened for output (so it raises
  // what that opening would: 75 for a read-only file, a folder, or a file that another opening
  // holds), then holds that file so and creates the new file beside it.
  void openFile(const std::string& name, FileMode mode, int sharing, int channel);
  // Closes the listed channels; an empty list closes every channel. Unbound ones are ignored;
  // a number outside 1 to 255 raises 50. An output file gets its one 0x1A first; a replace
  // channel that was not committed removes its new file and leaves the file it was to replace
  // as it was. The channel is free afterwards even when that write or the close fails (and
  // raises).
  void closeChannels(const std::vector<int>& channels);
  // Puts the new file of a replace channel in place: its one 0x1A, a flush to the disk, the
  // rename over the file of its name, a flush of the folder. Only once, and only on a replace
  // channel (else 51). The channel then holds the file in place, and nothing more is written
  // through it (51) until it is closed. A failure raises the translated error (67 for a full
  // disk, 75 when the file may not be replaced), removes the new file and frees the channel;
  // the file of that name is then as it was, unless only the flush of the folder failed.
  void commitFile(int channel);
  // Writes the item's bytes, and CR LF for `endLine`, to the file at once (one write per
  // item). Only on output channels and replace channels not yet committed (else 51); a refused
  // write raises the translated error (67 for a full disk) and leaves the file as it was before the
  // item.
  void printItem(int channel, const Item& item, Separator separator);
  // The next line of an input channel (else 51): CR, or CR LF, ends it; a lone LF stays in
  // it; NUL is dropped; 0x1A as the file's last byte ends it; the end of the file ends it.
  // Raises 54 when nothing is left and 15 for a line over 32,767 bytes.
  std::string readLine(int channel);
  // The same into `line`, whose storage is reused: for readers of many lines.
  void readLine(int channel, std::string& line);
  // True at the end of the file, or when its one remaining byte is 0x1A.
  bool atEndOfFile(int channel);
  // The size as the channel knows it: for input, the size at opening; for output, what was
  // written.
  std::int32_t fileLength(int channel);
  // Whether the name that `channel` was opened under still names the file it holds, as it was
  // at the opening: false when another file has been renamed over the name or the name
  // deleted, and when the file has been written since (its size or time of change differ).
  bool unchangedUnderItsName(int channel);
  // Empties the file of a hold channel (else 51) in one step that never leaves its name
  // missing: cut to 0 bytes, put on the disk, and its folder put on the disk.
  void emptyFile(int channel);
  // Raises 55 for a name over 260 bytes, with "?" or "*", or naming a device; 63 when the
  // file is missing; 52 when it is open on any channel; else the translated system error.
  void deleteFile(const std::string& name);

 private:
  OpenFile& boundChannel(int channel);  // raises 50 or 57
  void closeChannel(int channel);       // a free channel is left alone
  std::array<std::unique_ptr<OpenFile>, 256> channels_;
};

}  // namespace pasken
