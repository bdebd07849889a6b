# The Linux platform layer of pasken_lib: POSIX files, the terminal (terminfo) and pipe
# consoles, glibc's iconv, and printing through CUPS with cairo and fontconfig.
find_package(PkgConfig REQUIRED)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
# The terminal's capabilities from its terminfo entry: ncurses' low-level library.
pkg_check_modules(TINFO REQUIRED IMPORTED_TARGET tinfo)
find_package(Cups REQUIRED)

file(GLOB PASKEN_PLATFORM_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/channels/*/posix/*.cpp)
target_sources(pasken_lib PRIVATE ${PASKEN_PLATFORM_SOURCES})
target_link_libraries(pasken_lib PUBLIC Cups::Cups PkgConfig::CAIRO PkgConfig::FONTCONFIG PkgConfig::TINFO)
