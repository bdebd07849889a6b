// The cache's files on Windows: under %LOCALAPPDATA%, replaced by MoveFileEx, which writes
// the rename through to the disk.
#include <windows.h>

#include <cstdlib>
#include <memory>

#include "predict/errors/report_error.h"
#include "predict/fetch/cache_storage.h"

namespace pasken::predict {

namespace {

[[noreturn]] void ioFailure(const std::string& what, DWORD error) {
  throw ReportError(ExitStatus::ioError, what + ": Windows error " + std::to_string(error));
}

struct FileHandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};

}  // namespace

// Reads the wide environment, so that a user folder with characters outside the ANSI code page
// keeps its name.
std::filesystem::path cacheFolder() {
  const wchar_t* localAppData = _wgetenv(L"LOCALAPPDATA");
  if (localAppData == nullptr || localAppData[0] == L'\0') {
    throw ReportError(ExitStatus::cannotCreate, "no cache folder: LOCALAPPDATA is not set");
  }
  return std::filesystem::path(localAppData) / L"pasken";
}

// Writes a new file beside `path` and renames it over `path`. Until the rename the old file is
// untouched, so a failed write loses nothing kept before.
void replaceCacheFile(const std::filesystem::path& path, const std::string& bytes) {
  std::wstring sibling;
  HANDLE file = INVALID_HANDLE_VALUE;
  for (int attempt = 0; file == INVALID_HANDLE_VALUE; ++attempt) {
    // For process 4120 the first name ends in ".4120.0.tmp". The process id keeps two running
    // processes apart, and the attempt number steps past leftover files, up to 100.
    sibling = path.wstring() + L"." + std::to_wstring(GetCurrentProcessId()) + L"." +
              std::to_wstring(attempt) + L".tmp";
    // CREATE_NEW fails on an existing file instead of overwriting it; the share mode 0 keeps
    // others from opening it meanwhile.
    file = CreateFileW(sibling.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
    const DWORD error = GetLastError();
    if (file == INVALID_HANDLE_VALUE && (error != ERROR_FILE_EXISTS || attempt == 100)) {
      ioFailure("cannot create a new file beside " + path.string(), error);
    }
  }
  std::unique_ptr<void, FileHandleCloser> handle(file);
  try {
    DWORD written = 0;
    // The flush puts the bytes on the disk before the rename can make them the cache's file.
    if (!WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written != bytes.size() || !FlushFileBuffers(file)) {
      ioFailure("cannot write beside " + path.string(), GetLastError());
    }
    // The file was opened without sharing, so it must be closed before it can be renamed, or
    // deleted below.
    handle.reset();
    if (!MoveFileExW(sibling.c_str(), path.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      ioFailure("cannot put " + path.string() + " in place", GetLastError());
    }
  } catch (...) {
    handle.reset();
    DeleteFileW(sibling.c_str());
    throw;
  }
}

}  // namespace pasken::predict
