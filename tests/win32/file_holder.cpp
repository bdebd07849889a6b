// Another process for the tests: opens a file with the access and sharing it is told, writes
// the system's error code of that (0 when the file is open) as a line on standard output, and
// holds the file open until its standard input ends.
//
//   file_holder ACCESS SHARING NAME    ACCESS: read, write; SHARING: none, read, readwrite
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

DWORD accessOf(const char* word) {
  return std::strcmp(word, "write") == 0 ? GENERIC_WRITE : GENERIC_READ;
}

DWORD sharingOf(const char* word) {
  if (std::strcmp(word, "read") == 0) return FILE_SHARE_READ;
  if (std::strcmp(word, "readwrite") == 0) return FILE_SHARE_READ | FILE_SHARE_WRITE;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  HANDLE file = CreateFileA(argv[3], accessOf(argv[1]), sharingOf(argv[2]), nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  std::printf("%lu\n", file == INVALID_HANDLE_VALUE ? GetLastError() : 0ul);
  std::fflush(stdout);
  char rest[64];
  DWORD got;
  while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), rest, sizeof rest, &got, nullptr) && got > 0) {
  }
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  return 0;
}
