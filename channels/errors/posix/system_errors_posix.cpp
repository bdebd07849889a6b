// The errno translation of the POSIX layer; the table is documented in system_errors.h.
#include <cerrno>

#include "channels/errors/error_numbers.h"
#include "channels/errors/system_errors.h"

namespace pasken {

// The operation matters only for EIO: a failed read gives 54, a failed write 67, and the default
// `other` 27. No path returns 0, the one number that raiseError would let pass as no error.
int errorNumberOfErrno(int errnoValue, FileOperation operation) {
  switch (errnoValue) {
    case EIO:
      if (operation == FileOperation::read) return error::inputPastEnd;
      if (operation == FileOperation::write) return error::diskFull;
      return error::systemFailure;
    case ENOENT:
    case ENOTDIR:
      return error::fileNotFound;
    case EEXIST:
      return error::fileExists;
    case EMFILE:
    case ENFILE:
      return error::tooManyFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return error::diskFull;
    case ENXIO:
    case ENODEV:
      return error::deviceUnavailable;
    case EROFS:
      return error::writeProtected;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ETXTBSY:
    case EBUSY:
      return error::accessDenied;
    case ENAMETOOLONG:
    case ELOOP:
      return error::badFileName;
    case ENOMEM:
      return error::outOfMemory;
    case EINVAL:
      return error::illegalFunctionCall;
#if EOPNOTSUPP != ENOTSUP
    // Where both names have one value, as on Linux, a second case label for it would not compile,
    // so this one is left out there.
    case EOPNOTSUPP:
#endif
    case ENOTSUP:
      return error::operationNotSupported;
    // Takes an errno of 0 as well, which gives 27.
    default:
      return error::systemFailure;
  }
}

}  // namespace pasken
