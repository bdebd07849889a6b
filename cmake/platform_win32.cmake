# The Windows platform layer: Win32 files, the main window and GDI printing.
file(GLOB PASKEN_PLATFORM_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/channels/win32/*.cpp)
add_library(pasken_platform STATIC ${PASKEN_PLATFORM_SOURCES})
target_link_libraries(pasken_platform PUBLIC pasken_core comdlg32 gdi32 user32 winspool)
