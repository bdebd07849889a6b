// The operating system's files, as the file channels need them: open, read and write at a
// byte position, size, close, resolve and compare full paths, test and delete. One
// implementation per platform (channels/posix, channels/win32), chosen by the build.
//
// Every failure raises (with `fail`) the runtime error number that the system's error
// translates to (system_errors.h): a missing file 63, access denied or a sharing violation
// 75, a full disk 67, and so on. Nothing here returns a failure value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "channels/files/file_mode.h"

namespace pasken {

// What tells a file from every other file, and one state of its content from another: the
// volume and the file's number on it (Linux: st_dev and st_ino; Windows: the volume serial
// number and the file index), its size and the time of its last change.
struct FileIdentity {
  std::uint64_t volume = 0;
  std::uint64_t index = 0;
  std::uint64_t size = 0;
  std::int64_t modified = 0;  // in the system's own ticks
  bool operator==(const FileIdentity&) const = default;
};

// One open file of the system. Not copyable; the destructor closes a file that is still
// open without reporting anything (use `close` to see a failure).
class SystemFile {
 public:
  // Opens the file at `fullPath` (see fullPathOf) for `mode`:
  //   input:  read only; the file must exist.
  //   output: write only; created, or emptied when it exists.
  //   update: read and write; created empty when it does not exist, else kept unchanged.
  //   hold:   read and write; the file must exist.
  // `sharing` is shareRead or shareReadWrite: what other openers may do meanwhile. An open
  // that another opener's sharing does not allow, or whose own sharing does not allow what
  // another opener does, is refused (75) before anything of the file changes; so is a name
  // that is no regular file (a directory, a pipe, a device), and a read-only file opened for
  // writing, as Windows refuses them. Opening never waits for another program.
  SystemFile(const std::string& fullPath, FileMode mode, int sharing);
  ~SystemFile();
  SystemFile(SystemFile&& other) noexcept;
  SystemFile(const SystemFile&) = delete;
  SystemFile& operator=(const SystemFile&) = delete;

  // The pieces of a file's replacement (FileMode::replace). The existing file at `fullPath`
  // opened for writing with `sharing` and kept unchanged, refused (75) where an output opening
  // would be refused: a read-only file, a folder, a device, a file that another opening holds
  // against writing; on Windows also a file that another program holds open against its
  // deletion, which its replacement needs. Nothing when there is no file of that name.
  static std::optional<SystemFile> openExistingForWriting(const std::string& fullPath, int sharing);
  // A new file beside `fullPath`, named as new_file_beside.h says, created and opened for
  // writing with `sharing`; its full path in `newPath`. On POSIX it has the permissions of the
  // file at `fullPath`, when there is one.
  static SystemFile createBeside(const std::string& fullPath, int sharing, std::string& newPath);

  // The file's size in bytes now.
  std::uint64_t size() const;
  // Reads up to `count` bytes at `position`; returns how many were read (fewer only at the
  // end of the file, 0 at or beyond it).
  std::size_t read(std::uint64_t position, char* buffer, std::size_t count);
  // Writes all `count` bytes at `position` (normally with one system call). A refused write
  // may have written part of them.
  void write(std::uint64_t position, const char* bytes, std::size_t count);
  // Cuts the file to `size` bytes (to drop the part of a refused write).
  void truncate(std::uint64_t size);
  // Puts what was written (the size included) on the disk: fsync, FlushFileBuffers.
  void flush();
  // The identity of the open file as it is now.
  FileIdentity identity() const;
  // Closes the file; idempotent.
  void close();

 private:
  explicit SystemFile(std::intptr_t handle) : handle_(handle) {}
  std::intptr_t handle_;  // POSIX: the descriptor; Windows: the HANDLE. -1 when closed.
};

// The file that a replacement of `fullPath` replaces. POSIX: `fullPath` with its symbolic
// links followed (followed_links.h), so that a link stays a link; a link that cannot be
// followed raises the translated error (55 for a loop of links). Windows: `fullPath`.
std::string replacedFileOf(const std::string& fullPath);
// Renames the file `newPath` over `fullPath` in the same folder, and returns once the rename
// is on the disk (POSIX: the folder is flushed after it; Windows: the rename is written
// through). A refused rename leaves both files as they were; a failed flush of the folder
// comes after the rename.
void renameOver(const std::string& newPath, const std::string& fullPath);
// Deletes the new file of a replacement that did not complete, closed by now: whoever may
// write the folder may delete it, whatever its permissions. A file already gone is no error.
void removeNewFile(const std::string& newPath);

// The full path of `name` resolved against the current folder. The file itself need not
// exist; the folder that would hold it must (else the translated error, usually 63).
std::string fullPathOf(const std::string& name);
// Whether two full paths name the same file: bytewise on Linux, without regard to letter
// case on Windows.
bool samePath(const std::string& a, const std::string& b);
// Whether `name` can be found (tested without opening it for reading or writing). False only
// when the system says that the file or its folder does not exist; any other refusal counts
// as found, so that the operation that follows raises its own error.
bool fileExists(const std::string& name);
// The identity of the file that `name` names now; none when there is no such file (or folder).
std::optional<FileIdentity> identityOf(const std::string& name);
// Puts the folder that holds `fullPath` on the disk as it is now (its names and what they
// name): fsync of the folder on Linux; Windows writes a folder's changes by itself.
void flushFolderOf(const std::string& fullPath);
// Whether `name` denotes a device (a printer or serial port) rather than a file.
bool namesDevice(const std::string& name);
// Deletes the file `name`: refused (75) when it is read-only or another opener holds it
// open, as Windows refuses it.
void removeFile(const std::string& name);

}  // namespace pasken
