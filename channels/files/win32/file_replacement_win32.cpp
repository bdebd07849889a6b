// The replacements of one folder wait for each other through a mutex named after the folder.
// The file channels open files without letting others delete them, so a file that another
// program holds open cannot be opened for deleting, which renaming over it needs.
#include <windows.h>

#include <algorithm>

#include "channels/files/file_replacement.h"

namespace pasken {

struct FileReplacement::Held {
  HANDLE mutex = nullptr;
  std::string path;
};

namespace {

std::string folderOf(const std::string& path) {
  const auto slash = path.find_last_of("/\\");
  return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

// The mutex's name: the folder's full path, which a name may hold but for its backslashes.
std::string mutexNameOf(const std::string& path) {
  char full[MAX_PATH];
  const DWORD length = GetFullPathNameA(folderOf(path).c_str(), MAX_PATH, full, nullptr);
  std::string folder = length > 0 && length < MAX_PATH ? std::string(full, length) : path;
  std::replace(folder.begin(), folder.end(), '\\', '/');
  return "Local\\pasken-replace:" + folder.substr(0, MAX_PATH - 32);
}

}  // namespace

FileReplacement::FileReplacement(const std::string& path) : held_(std::make_unique<Held>()) {
  held_->path = path;
  held_->mutex = CreateMutexA(nullptr, FALSE, mutexNameOf(path).c_str());
  // Without a mutex the file is replaced unlocked, as the system lets it be.
  if (held_->mutex != nullptr) WaitForSingleObject(held_->mutex, INFINITE);
}

FileReplacement::~FileReplacement() {
  if (held_->mutex != nullptr) {
    ReleaseMutex(held_->mutex);
    CloseHandle(held_->mutex);
  }
}

bool FileReplacement::fileHeldOpen() const { return pasken::fileHeldOpen(held_->path); }

bool fileHeldOpen(const std::string& path) {
  HANDLE file =
      CreateFileA(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_SHARING_VIOLATION;
  CloseHandle(file);
  return false;
}
}  // namespace pasken
