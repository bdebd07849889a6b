# pasken.exe's resources, as a Windows program has them (packaging/windows/pasken.rc.in): its
# own icon, drawn at build time by a small program of the build host
# (packaging/draw_icon.cpp), version information and an application manifest.
enable_language(RC)
set(PASKEN_WINDOWS_FILES ${PROJECT_BINARY_DIR}/packaging)

find_program(PASKEN_HOST_CXX NAMES c++ g++ clang++ REQUIRED
  DOC "C++ compiler of the build host, for the program that draws the icon")
set(PASKEN_ICON_TOOL ${PASKEN_WINDOWS_FILES}/draw_icon)
set(PASKEN_ICON_FILE ${PASKEN_WINDOWS_FILES}/pasken.ico)
add_custom_command(OUTPUT ${PASKEN_ICON_TOOL}
  COMMAND ${PASKEN_HOST_CXX} -std=c++17 -O2 -Wall -Wextra -o ${PASKEN_ICON_TOOL}
          ${PROJECT_SOURCE_DIR}/packaging/draw_icon.cpp
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/draw_icon.cpp
  COMMENT "Building the icon tool for the build host")
add_custom_command(OUTPUT ${PASKEN_ICON_FILE}
  COMMAND ${PASKEN_ICON_TOOL} ${PASKEN_ICON_FILE}
  DEPENDS ${PASKEN_ICON_TOOL}
  COMMENT "Drawing pasken.ico")

set(PASKEN_WINDOWS_VERSION ${PROJECT_VERSION}.0)
set(PASKEN_MANIFEST_FILE ${PASKEN_WINDOWS_FILES}/pasken.manifest)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/pasken.manifest ${PASKEN_MANIFEST_FILE}
  @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/pasken.rc.in
  ${PASKEN_WINDOWS_FILES}/pasken.rc @ONLY)
target_sources(pasken PRIVATE ${PASKEN_WINDOWS_FILES}/pasken.rc)
set_source_files_properties(${PASKEN_WINDOWS_FILES}/pasken.rc PROPERTIES
  OBJECT_DEPENDS "${PASKEN_ICON_FILE};${PASKEN_MANIFEST_FILE}")
