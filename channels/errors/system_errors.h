// The translation of the operating system's error codes to the runtime's error numbers, in
// one place per kind of code. The platform layers raise what these return.
#pragma once

#include <cstdint>

namespace pasken {

// Windows system error codes (GetLastError) to runtime error numbers:
//   1, 87 -> 5            8, 14 -> 7             50 -> 28
//   30 -> 54              65, 123, 267, 1155 -> 55
//   108 -> 59             20, 28, 34 -> 60       111 -> 61
//   2, 3, 110 -> 63       80, 183 -> 64          4, 113 -> 66
//   18, 29, 39, 112 -> 67 11, 26, 27 -> 71       15, 16, 17, 21 -> 72
//   19 -> 73              5, 12, 32, 33 -> 75    any other -> 27
// Portable: the table is plain numbers, so it is tested on every system.
int errorNumberOfWindowsError(std::uint32_t code);

// What a file operation that failed was doing: a device fault is a read fault (54) while reading
// and a write fault (67) while writing, as Windows reports them.
enum class FileOperation { other, read, write };

// POSIX errno values to runtime error numbers, chosen to match what Windows reports for the
// same situation. Defined by the POSIX layer (channels/posix/system_errors_posix.cpp):
//   ENOENT, ENOTDIR -> 63   (file or path not found)
//   EEXIST -> 64            (file exists)
//   EMFILE, ENFILE -> 66    (too many open files)
//   ENOSPC, EDQUOT, EFBIG -> 67  (disk full, quota, file too large: the write fails)
//   ENXIO, ENODEV -> 72     (device not available)
//   EROFS -> 73             (write-protected medium)
//   EACCES, EPERM, EISDIR, ETXTBSY, EBUSY -> 75  (access denied, sharing violation; Windows
//                           refuses a directory opened as a file as access denied)
//   ENAMETOOLONG, ELOOP -> 55  (a name the system refuses)
//   ENOMEM -> 7             (no memory)
//   EINVAL -> 5             (invalid parameter)
//   EOPNOTSUPP, ENOTSUP -> 28  (operation not supported)
//   EIO -> 54 reading, 67 writing, else 27  (a device fault)
//   any other -> 27         (a system failure without a translation)
int errorNumberOfErrno(int errnoValue, FileOperation operation = FileOperation::other);

}  // namespace pasken
