#include "channels/files/file_channels.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "channels/errors/error_numbers.h"
#include "channels/errors/runtime_error.h"
#include "channels/files/file_system.h"

namespace pasken {

namespace {

constexpr int firstChannel = 1;
constexpr int lastChannel = 255;
constexpr std::size_t longestName = 260;
constexpr char carriageReturn = '\r';
constexpr char lineFeed = '\n';
constexpr char nul = '\0';
// Input is read in chunks of this size: the work file is read from its start again for
// every timetable row, so a line must cost a scan of memory, not a system call.
constexpr std::size_t readChunk = 64 * 1024;
// How far ahead of a line NUL and the end-of-file mark are looked for at once.
constexpr std::size_t rareByteStretch = 4 * 1024;

void checkChannelNumber(int channel) {
  if (channel < firstChannel || channel > lastChannel) fail(error::badChannelNumber);
}

void checkNameLength(const std::string& name) {
  if (name.size() > longestName) fail(error::badFileName);
}

bool hasWildcard(const std::string& name) { return name.find_first_of("?*") != std::string::npos; }

void checkSharing(int sharing) {
  if (sharing != shareRead && sharing != shareReadWrite) fail(error::badFileMode);
}

}  // namespace

// The new file of a replace channel: removed when it goes before it is put in place (a channel
// that is never closed, an opening that fails after the file was created).
class NewFile {
 public:
  NewFile() = default;
  ~NewFile() {
    if (path_.empty()) return;
    // Nothing is left to report an error to; a file that stays is a stray file beside.
    try {
      removeNewFile(path_);
    } catch (const RuntimeError&) {
    }
  }
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  std::string& path() { return path_; }
  bool empty() const { return path_.empty(); }
  // The file is in place under its own name, or removed: nothing of it is left to remove.
  void forget() { path_.clear(); }
  void remove() {
    const std::string path = std::move(path_);
    path_.clear();
    removeNewFile(path);
  }

 private:
  std::string path_;  // empty when there is no new file
};

class OpenFile {
 public:
  OpenFile(std::string fullPath, FileMode mode, int sharing)
      : fullPath_(std::move(fullPath)),
        mode_(mode),
        file_(openedFor(fullPath_, mode, sharing)),
        opened_(file_.identity()),
        size_(opened_.size) {}

  const std::string& fullPath() const { return fullPath_; }
  FileMode mode() const { return mode_; }
  std::uint64_t size() const { return size_; }
  const FileIdentity& opened() const { return opened_; }

  void empty() {
    file_.truncate(0);
    file_.flush();
    flushFolderOf(fullPath_);
    size_ = 0;
    position_ = 0;
    buffer_.reset();
    bufferLength_ = 0;
  }
  // A replace channel whose new file is not in place yet: written to, then committed.
  bool awaitsCommit() const { return mode_ == FileMode::replace && !newFile_.empty(); }

  // Output channels only ever write at the end of the file. A refused item is cut off again,
  // so the file keeps exactly the items before it and can still be closed with its mark.
  void write(std::string_view bytes) {
    try {
      file_.write(position_, bytes.data(), bytes.size());
    } catch (const RuntimeError&) {
      file_.truncate(position_);
      throw;
    }
    position_ += bytes.size();
    size_ = std::max(size_, position_);
  }

  // The new file of a replace channel, complete with its mark, flushed to the disk and renamed
  // over the file it replaces. The file it replaces is let go just before: Windows renames
  // over no file that is held open.
  void putInPlace() {
    write(std::string_view(&endOfFileMark, 1));
    file_.flush();
    replaced_.reset();
    renameOver(newFile_.path(), replacedPath_);
    newFile_.forget();
  }

  void readLine(std::string& line) {
    if (position_ >= size_) fail(error::inputPastEnd);
    line.clear();
    std::uint64_t position = position_;  // committed only when the whole line is read
    while (position < size_) {
      const std::string_view ahead = bytesAt(position);
      if (ahead.empty()) break;  // the file became shorter than when it was opened
      const char* special = firstSpecialByte(position, ahead);
      appendToLine(line, std::string_view(ahead.data(), special - ahead.data()));
      position += special - ahead.data();
      if (special == ahead.data() + ahead.size()) continue;
      ++position;  // the special byte itself is consumed in every case
      if (*special == nul) continue;
      if (*special == endOfFileMark) {
        if (position == size_) break;
        appendToLine(line, std::string_view(special, 1));
        continue;
      }
      if (position < size_ && byteAt(position) == lineFeed) ++position;
      break;
    }
    position_ = position;
  }

  bool atEnd() {
    if (position_ >= size_) return true;
    return size_ - position_ == 1 && byteAt(position_) == endOfFileMark;
  }

  // Writes what closing needs (the end-of-file mark of an output file) and closes. The new file
  // of a replace channel that was not put in place is removed: the file it was to replace
  // stays as it was.
  void close() {
    if (mode_ == FileMode::output) write(std::string_view(&endOfFileMark, 1));
    if (!awaitsCommit()) return file_.close();
    try {
      file_.close();
    } catch (const RuntimeError&) {
      newFile_.remove();
      throw;
    }
    newFile_.remove();
  }

 private:
  // A replace channel holds the file it replaces, when there is one, as an output channel would
  // hold it, so that what would refuse that opening refuses this one before anything is written;
  // and it writes a new file beside it.
  SystemFile openedFor(const std::string& fullPath, FileMode mode, int sharing) {
    if (mode != FileMode::replace) return SystemFile(fullPath, mode, sharing);
    replacedPath_ = replacedFileOf(fullPath);
    if (auto existing = SystemFile::openExistingForWriting(replacedPath_, sharing)) {
      replaced_.emplace(std::move(*existing));
    }
    return SystemFile::createBeside(replacedPath_, sharing, newFile_.path());
  }

  static void appendToLine(std::string& line, std::string_view bytes) {
    if (line.size() + bytes.size() > longestLine) fail(error::stringTooLong);
    line.append(bytes);
  }

  // The first byte of `ahead` (the buffer from `position` on) that the line reader must look
  // at: CR, NUL or the end-of-file mark; else the end of `ahead`. CR ends every line and is
  // searched for a line at a time. NUL and the mark are rare: they are searched for in
  // stretches of several lines, and a line inside a stretch known to hold neither needs no
  // further look.
  const char* firstSpecialByte(std::uint64_t position, std::string_view ahead) {
    const void* lineEnd = std::memchr(ahead.data(), carriageReturn, ahead.size());
    const std::size_t line =
        lineEnd ? static_cast<const char*>(lineEnd) - ahead.data() : ahead.size();
    const bool insideStretch =
        position >= withoutRareBytes_.from && position <= withoutRareBytes_.to;
    if (insideStretch && position + line <= withoutRareBytes_.to) return ahead.data() + line;
    // Look on from the end of the stretch, or start a new one here.
    if (!insideStretch) withoutRareBytes_ = {position, position};
    const std::size_t from = static_cast<std::size_t>(withoutRareBytes_.to - position);
    std::size_t special = std::min(ahead.size(), std::max(line, from + rareByteStretch));
    for (char rare : {nul, endOfFileMark}) {
      if (const void* found = std::memchr(ahead.data() + from, rare, special - from)) {
        special = static_cast<const char*>(found) - ahead.data();
      }
    }
    withoutRareBytes_.to = position + special;
    return ahead.data() + std::min(line, special);
  }

  // The buffered bytes from `position` to the end of the buffer, reading the next chunk when
  // `position` is outside it. Empty only when the file has nothing more at `position`.
  std::string_view bytesAt(std::uint64_t position) {
    if (position < bufferStart_ || position >= bufferStart_ + bufferLength_) fill(position);
    const std::size_t offset = static_cast<std::size_t>(position - bufferStart_);
    return std::string_view(buffer_.get() + offset, bufferLength_ - offset);
  }

  char byteAt(std::uint64_t position) {
    const std::string_view ahead = bytesAt(position);
    return ahead.empty() ? nul : ahead.front();
  }

  void fill(std::uint64_t position) {
    if (!buffer_) buffer_ = std::make_unique_for_overwrite<char[]>(readChunk);
    const std::size_t wanted =
        static_cast<std::size_t>(std::min<std::uint64_t>(readChunk, size_ - position));
    bufferStart_ = position;
    bufferLength_ = 0;
    withoutRareBytes_ = {position, position};
    bufferLength_ = file_.read(position, buffer_.get(), wanted);
  }

  std::string fullPath_;
  FileMode mode_;
  // A replace channel's file to replace (its name's links followed), and its new file, declared
  // before the file so that it is removed only once the file is closed.
  std::string replacedPath_;
  NewFile newFile_;
  std::optional<SystemFile> replaced_;
  SystemFile file_;
  FileIdentity opened_;  // the file and its state when it was opened
  std::uint64_t size_;
  std::uint64_t position_ = 0;
  // Read-ahead of input and update channels. Nothing writes through such a channel (that
  // raises 51), so the buffer never goes stale by the channel's own doing.
  std::unique_ptr<char[]> buffer_;
  std::uint64_t bufferStart_ = 0;
  std::size_t bufferLength_ = 0;
  // A stretch of the buffer known to hold no NUL and no end-of-file mark: [from, to).
  struct Stretch {
    std::uint64_t from;
    std::uint64_t to;
  };
  Stretch withoutRareBytes_{0, 0};
};

FileChannels::FileChannels() = default;

FileChannels::~FileChannels() {
  for (auto& slot : channels_) {
    if (!slot) continue;
    std::unique_ptr<OpenFile> file = std::move(slot);
    // Nothing is left to report an error to when the channels themselves go away; the
    // program's end calls closeChannels({}) first, where a failure is raised.
    try {
      file->close();
    } catch (const RuntimeError&) {
    }
  }
}

void FileChannels::openFile(const std::string& name, FileMode mode, int sharing, int channel) {
  checkNameLength(name);
  checkChannelNumber(channel);
  if (channels_[channel]) fail(error::fileAlreadyOpen);
  if (hasWildcard(name)) fail(error::badFileName);
  checkSharing(sharing);
  channels_[channel] = std::make_unique<OpenFile>(fullPathOf(name), mode, sharing);
}

void FileChannels::closeChannels(const std::vector<int>& channels) {
  if (channels.empty()) {
    for (int channel = firstChannel; channel <= lastChannel; ++channel) closeChannel(channel);
    return;
  }
  for (int channel : channels) {
    checkChannelNumber(channel);
    closeChannel(channel);
  }
}

void FileChannels::closeChannel(int channel) {
  if (!channels_[channel]) return;
  // The channel is free from here on, even when closing fails: the handle is released by the
  // destructor, and the error is raised.
  std::unique_ptr<OpenFile> file = std::move(channels_[channel]);
  file->close();
}

void FileChannels::printItem(int channel, const Item& item, Separator separator) {
  OpenFile& file = boundChannel(channel);
  if (file.mode() != FileMode::output && !file.awaitsCommit()) fail(error::badFileMode);
  std::string bytes = itemBytes(item);
  if (separator == Separator::endLine) bytes += "\r\n";
  file.write(bytes);
}

void FileChannels::commitFile(int channel) {
  OpenFile& file = boundChannel(channel);
  if (!file.awaitsCommit()) fail(error::badFileMode);
  try {
    file.putInPlace();
  } catch (const RuntimeError&) {
    // The channel goes with its new file, and the file of that name is as it was. The error
    // raised is the commit's; a new file that cannot be removed as well stays a stray file.
    try {
      closeChannel(channel);
    } catch (const RuntimeError&) {
    }
    throw;
  }
}

std::string FileChannels::readLine(int channel) {
  std::string line;
  readLine(channel, line);
  return line;
}

void FileChannels::readLine(int channel, std::string& line) {
  OpenFile& file = boundChannel(channel);
  if (file.mode() != FileMode::input) fail(error::badFileMode);
  file.readLine(line);
}

bool FileChannels::atEndOfFile(int channel) { return boundChannel(channel).atEnd(); }

std::int32_t FileChannels::fileLength(int channel) {
  // A 32-bit count, as the program's statements hold it; its files stay far below 2 GiB.
  return static_cast<std::int32_t>(boundChannel(channel).size());
}

bool FileChannels::unchangedUnderItsName(int channel) {
  const OpenFile& file = boundChannel(channel);
  return identityOf(file.fullPath()) == file.opened();
}

void FileChannels::emptyFile(int channel) {
  OpenFile& file = boundChannel(channel);
  if (file.mode() != FileMode::hold) fail(error::badFileMode);
  file.empty();
}

void FileChannels::deleteFile(const std::string& name) {
  checkNameLength(name);
  if (hasWildcard(name) || namesDevice(name)) fail(error::badFileName);
  if (!fileExists(name)) fail(error::fileNotFound);
  const std::string fullPath = fullPathOf(name);
  for (const auto& slot : channels_) {
    if (slot && samePath(slot->fullPath(), fullPath)) fail(error::fileAlreadyOpen);
  }
  removeFile(name);
}

OpenFile& FileChannels::boundChannel(int channel) {
  checkChannelNumber(channel);
  if (!channels_[channel]) fail(error::channelNotOpen);
  return *channels_[channel];
}

}  // namespace pasken
