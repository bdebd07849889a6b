# The Windows platform layer of pasken_lib: Win32 files, the main window and GDI printing.
# pasken.exe is a window program (no console); it links the C and C++ runtimes statically, see
# the toolchain file cmake/mingw-w64-x86_64.cmake.
file(GLOB PASKEN_PLATFORM_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/channels/*/win32/*.cpp)
target_sources(pasken_lib PRIVATE ${PASKEN_PLATFORM_SOURCES})
target_link_libraries(pasken_lib PUBLIC comdlg32 gdi32 user32 winspool)
# Windows headers without the rarely used parts, and without the min and max macros.
set_source_files_properties(${PASKEN_PLATFORM_SOURCES} PROPERTIES
  COMPILE_DEFINITIONS "WIN32_LEAN_AND_MEAN;NOMINMAX")
