# The system libraries of the Linux platform layers: the terminal's capabilities from its
# terminfo entry (ncurses' low-level library, tinfo) for the console; printing through CUPS,
# drawn with cairo in the Mincho face that fontconfig finds, for the printer, whose POSIX
# headers use their types.
find_package(PkgConfig REQUIRED)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(TINFO REQUIRED IMPORTED_TARGET tinfo)
find_package(Cups REQUIRED)

target_link_libraries(pasken_console PRIVATE PkgConfig::TINFO)
target_link_libraries(pasken_printer PUBLIC Cups::Cups PkgConfig::CAIRO PkgConfig::FONTCONFIG)
