// Numbered file channels 1 to 255 over sequential text files, as the program opens, reads,
// writes, closes and deletes its files. Failures raise the runtime's error numbers.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "channels/print_item.h"

namespace pasken {

enum class FileMode {
  input,   // read an existing file from its first byte
  output,  // write a file created anew (an existing one is emptied); 0x1A written at close
  update,  // read and write; an existing file is kept, a missing one created empty
};

// What others may do with the file while a channel holds it open.
inline constexpr int shareRead = 1;
inline constexpr int shareReadWrite = 3;

inline constexpr char endOfFileMark = 0x1A;
inline constexpr std::size_t longestLine = 32767;

class OpenFile;  // one bound channel; defined in file_channels.cpp

class FileChannels {
 public:
  FileChannels();
  ~FileChannels();  // closes every channel still bound, as closeChannels({}) does
  FileChannels(const FileChannels&) = delete;
  FileChannels& operator=(const FileChannels&) = delete;

  void openFile(const std::string& name, FileMode mode, int sharing, int channel);
  // Closes the listed channels; an empty list closes every channel. Unbound ones are ignored.
  void closeChannels(const std::vector<int>& channels);
  void printItem(int channel, const Item& item, Separator separator);
  std::string readLine(int channel);
  bool atEndOfFile(int channel);
  std::int32_t fileLength(int channel);
  void deleteFile(const std::string& name);

 private:
  OpenFile& boundChannel(int channel);
  std::array<std::unique_ptr<OpenFile>, 256> channels_;
};

}  // namespace pasken
