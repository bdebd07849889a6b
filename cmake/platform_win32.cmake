# The system libraries of the Windows platform layers: the main window is a window of its own
# painted with GDI; printing is GDI on the default printer that the print dialog's library and
# WinSpool find. pasken.exe is a window program (no console); it links the C and C++ runtimes
# statically, see the toolchain file cmake/mingw-w64-x86_64.cmake.
target_link_libraries(pasken_console PUBLIC gdi32 user32)
target_link_libraries(pasken_printer PUBLIC comdlg32 gdi32 user32 winspool)
