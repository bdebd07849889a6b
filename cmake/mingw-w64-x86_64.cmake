# Cross-builds the Windows program on Linux with Debian's mingw-w64 compiler. Its posix thread
# model is the one whose C++ library has std::mutex, which GoogleTest needs; the program itself
# starts no thread.
# The runtime is linked statically, so pasken.exe needs nothing but the system's own DLLs.
# Libraries built for Windows elsewhere (GoogleTest for the tests) are found under the
# folders listed in PASKEN_WINDOWS_PREFIXES.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PASKEN_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PASKEN_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PASKEN_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${PASKEN_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${PASKEN_MINGW} ${PASKEN_WINDOWS_PREFIXES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Passed on to try_compile projects, which read the toolchain file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PASKEN_WINDOWS_PREFIXES)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# A Windows program's files stand side by side in its folder: pasken.exe is installed at the
# top of it, not in bin/.
set(CMAKE_INSTALL_BINDIR .)

# The tests run under wine, which shows the build host's files on drive Z:; test programs
# find their data and the built program through it.
set(PASKEN_HOST_DRIVE "Z:")
