// The program's files through the Win32 file calls. Every refusal raises the runtime error
// that the system's error code (GetLastError) translates to.
#include <windows.h>

#include <process.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "channels/errors/error_numbers.h"
#include "channels/errors/runtime_error.h"
#include "channels/errors/system_errors.h"
#include "channels/files/file_system.h"
#include "channels/files/new_file_beside.h"

namespace pasken {

namespace {

HANDLE handleOf(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

[[noreturn]] void failWithSystemError(DWORD code) { fail(errorNumberOfWindowsError(code)); }
[[noreturn]] void failWithLastError() { failWithSystemError(GetLastError()); }

struct OpenRule {
  DWORD access;
  DWORD creation;
};

OpenRule openRuleOf(FileMode mode) {
  switch (mode) {
    case FileMode::input:
      return {GENERIC_READ, OPEN_EXISTING};
    case FileMode::output:
    case FileMode::replace:
      return {GENERIC_WRITE, CREATE_ALWAYS};
    case FileMode::update:
      return {GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS};
    case FileMode::hold:
      return {GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING};
  }
  fail(error::badFileMode);
}

DWORD shareModeOf(int sharing) {
  switch (sharing) {
    case shareRead:
      return FILE_SHARE_READ;
    case shareReadWrite:
      return FILE_SHARE_READ | FILE_SHARE_WRITE;
  }
  fail(error::badFileMode);
}

void moveTo(HANDLE file, std::uint64_t position) {
  LARGE_INTEGER distance;
  distance.QuadPart = static_cast<LONGLONG>(position);
  if (!SetFilePointerEx(file, distance, nullptr, FILE_BEGIN)) failWithLastError();
}

// The largest count one ReadFile or WriteFile call takes.
DWORD chunkOf(std::size_t count) {
  return static_cast<DWORD>(std::min<std::size_t>(count, MAXDWORD));
}

// The part of a file name that the system compares with its device names: the last component
// up to its first dot or colon.
std::string_view deviceStemOf(std::string_view name) {
  std::size_t slash = name.find_last_of("\\/");
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  return name.substr(0, name.find_first_of(".:"));
}

std::wstring wideOf(std::string_view bytes) {
  int length =
      MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring wide(length, L'\0');
  MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(), length);
  return wide;
}

// As the file system compares names: character by character in the system's code page (a
// double-byte character is one character, whatever its trail byte looks like), upper and
// lower case alike.
bool equalIgnoringCase(std::string_view a, std::string_view b) {
  std::wstring wideA = wideOf(a), wideB = wideOf(b);
  return CompareStringOrdinal(wideA.data(), static_cast<int>(wideA.size()), wideB.data(),
                              static_cast<int>(wideB.size()), TRUE) == CSTR_EQUAL;
}

FileIdentity identityOfHandle(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION information;
  if (!GetFileInformationByHandle(file, &information)) failWithLastError();
  const auto joined = [](DWORD high, DWORD low) {
    return (static_cast<std::uint64_t>(high) << 32) | low;
  };
  return {information.dwVolumeSerialNumber,
          joined(information.nFileIndexHigh, information.nFileIndexLow),
          joined(information.nFileSizeHigh, information.nFileSizeLow),
          static_cast<std::int64_t>(joined(information.ftLastWriteTime.dwHighDateTime,
                                           information.ftLastWriteTime.dwLowDateTime))};
}

}  // namespace

SystemFile::SystemFile(const std::string& fullPath, FileMode mode, int sharing) {
  OpenRule rule = openRuleOf(mode);
  HANDLE file = CreateFileA(fullPath.c_str(), rule.access, shareModeOf(sharing), nullptr,
                            rule.creation, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) failWithLastError();
  handle_ = reinterpret_cast<std::intptr_t>(file);
}

SystemFile::SystemFile(SystemFile&& other) noexcept : handle_(other.handle_) {
  other.handle_ = reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE);
}

// Replacing a file renames another over it, for which the system opens it for deleting: that
// is tried first, and let go at once, since a handle that may delete the file keeps every
// program that does not let it be deleted from reading it meanwhile.
std::optional<SystemFile> SystemFile::openExistingForWriting(const std::string& fullPath,
                                                             int sharing) {
  HANDLE probe =
      CreateFileA(fullPath.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (probe == INVALID_HANDLE_VALUE) {
    if (GetLastError() == ERROR_FILE_NOT_FOUND) return std::nullopt;
    failWithLastError();
  }
  CloseHandle(probe);
  HANDLE file = CreateFileA(fullPath.c_str(), GENERIC_WRITE, shareModeOf(sharing), nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    if (GetLastError() == ERROR_FILE_NOT_FOUND) return std::nullopt;
    failWithLastError();
  }
  return SystemFile(reinterpret_cast<std::intptr_t>(file));
}

// The new file lets others delete it, as renaming it over the file while it is open needs; the
// channel keeps it open afterwards under the file's name.
SystemFile SystemFile::createBeside(const std::string& fullPath, int sharing,
                                    std::string& newPath) {
  HANDLE file = INVALID_HANDLE_VALUE;
  DWORD refusal = ERROR_FILE_EXISTS;
  const int created =
      createNewFileBeside(fullPath, _getpid(), newPath, [&](const std::string& name) {
        file = CreateFileA(name.c_str(), GENERIC_WRITE, shareModeOf(sharing) | FILE_SHARE_DELETE,
                           nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) return 0;
        refusal = GetLastError();
        errno = refusal == ERROR_FILE_EXISTS || refusal == ERROR_ALREADY_EXISTS ? EEXIST : EIO;
        return -1;
      });
  if (created < 0) failWithSystemError(refusal);
  return SystemFile(reinterpret_cast<std::intptr_t>(file));
}

SystemFile::~SystemFile() {
  if (handleOf(handle_) != INVALID_HANDLE_VALUE) CloseHandle(handleOf(handle_));
}

std::uint64_t SystemFile::size() const {
  LARGE_INTEGER size;
  if (!GetFileSizeEx(handleOf(handle_), &size)) failWithLastError();
  return static_cast<std::uint64_t>(size.QuadPart);
}

std::size_t SystemFile::read(std::uint64_t position, char* buffer, std::size_t count) {
  moveTo(handleOf(handle_), position);
  DWORD done = 0;
  if (!ReadFile(handleOf(handle_), buffer, chunkOf(count), &done, nullptr)) failWithLastError();
  return done;
}

void SystemFile::write(std::uint64_t position, const char* bytes, std::size_t count) {
  moveTo(handleOf(handle_), position);
  while (count > 0) {
    DWORD done = 0;
    if (!WriteFile(handleOf(handle_), bytes, chunkOf(count), &done, nullptr)) failWithLastError();
    // A disk file takes every byte or refuses; a short write without an error is a full disk.
    if (done == 0) failWithSystemError(ERROR_DISK_FULL);
    bytes += done;
    count -= done;
  }
}

void SystemFile::truncate(std::uint64_t size) {
  moveTo(handleOf(handle_), size);
  if (!SetEndOfFile(handleOf(handle_))) failWithLastError();
}

void SystemFile::flush() {
  if (!FlushFileBuffers(handleOf(handle_))) failWithLastError();
}

FileIdentity SystemFile::identity() const { return identityOfHandle(handleOf(handle_)); }

void SystemFile::close() {
  HANDLE file = handleOf(handle_);
  if (file == INVALID_HANDLE_VALUE) return;
  handle_ = reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE);
  if (!CloseHandle(file)) failWithLastError();
}

std::string fullPathOf(const std::string& name) {
  DWORD size = GetFullPathNameA(name.c_str(), 0, nullptr, nullptr);
  if (size == 0) failWithLastError();
  std::string path(size, '\0');
  DWORD length = GetFullPathNameA(name.c_str(), size, path.data(), nullptr);
  if (length == 0 || length >= size) failWithLastError();
  path.resize(length);
  return path;
}

bool samePath(const std::string& a, const std::string& b) { return equalIgnoringCase(a, b); }

// Opening without access rights finds a file whatever others hold it open for.
bool fileExists(const std::string& name) {
  HANDLE file = CreateFileA(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    CloseHandle(file);
    return true;
  }
  DWORD code = GetLastError();
  return code != ERROR_FILE_NOT_FOUND && code != ERROR_PATH_NOT_FOUND;
}

// Opened without access rights, as fileExists opens it, whoever holds it open.
std::optional<FileIdentity> identityOf(const std::string& name) {
  HANDLE file = CreateFileA(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD code = GetLastError();
    if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) return std::nullopt;
    failWithSystemError(code);
  }
  try {
    const FileIdentity identity = identityOfHandle(file);
    CloseHandle(file);
    return identity;
  } catch (...) {
    CloseHandle(file);
    throw;
  }
}

// A folder's names are written by the file system itself, as part of the change.
void flushFolderOf(const std::string&) {}

// The printer and serial ports: PRN, AUX, LPT1 to LPT9 and COM1 to COM9, also with a colon or
// an extension after them, as the system itself takes these names anywhere in a folder.
bool namesDevice(const std::string& name) {
  std::string_view base = deviceStemOf(name);
  if (equalIgnoringCase(base, "PRN") || equalIgnoringCase(base, "AUX")) return true;
  if (base.size() != 4 || base[3] < '1' || base[3] > '9') return false;
  std::string_view port = base.substr(0, 3);
  return equalIgnoringCase(port, "LPT") || equalIgnoringCase(port, "COM");
}

void removeFile(const std::string& name) {
  if (!DeleteFileA(name.c_str())) failWithLastError();
}

// The name itself: links on Windows need rights that users rarely have, and the program's names
// are in the ANSI code page, which std::filesystem does not read them in.
std::string replacedFileOf(const std::string& fullPath) { return fullPath; }

void renameOver(const std::string& newPath, const std::string& fullPath) {
  if (!MoveFileExA(newPath.c_str(), fullPath.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    failWithLastError();
}

void removeNewFile(const std::string& newPath) {
  if (!DeleteFileA(newPath.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND) failWithLastError();
}

}  // namespace pasken
