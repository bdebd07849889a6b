// The runtime's error numbers (and the program's own 44) that the code names; system failures
// are translated to numbers by the file and printer layers (system_errors.h).
#pragma once

namespace pasken::error {

inline constexpr int illegalFunctionCall = 5;
inline constexpr int overflow = 6;
inline constexpr int outOfMemory = 7;
inline constexpr int subscriptOutOfRange = 9;
inline constexpr int stringTooLong = 15;
inline constexpr int systemFailure = 27;
inline constexpr int operationNotSupported = 28;
inline constexpr int emptyPassReport = 44;  // raised by the program itself
inline constexpr int badChannelNumber = 50;
inline constexpr int badFileMode = 51;
inline constexpr int fileAlreadyOpen = 52;
inline constexpr int noDefaultPrinter = 53;
inline constexpr int inputPastEnd = 54;
inline constexpr int badFileName = 55;
inline constexpr int channelNotOpen = 57;
inline constexpr int driveLocked = 59;
inline constexpr int deviceFault = 60;
inline constexpr int systemError111 = 61;
inline constexpr int fileNotFound = 63;
inline constexpr int fileExists = 64;
inline constexpr int tooManyFiles = 66;
inline constexpr int diskFull = 67;
inline constexpr int unreadableMedium = 71;
inline constexpr int deviceUnavailable = 72;
inline constexpr int writeProtected = 73;
inline constexpr int accessDenied = 75;
inline constexpr int interrupted = 98;
inline constexpr int windowMissing = 1000;  // the main window could not be made

}  // namespace pasken::error
