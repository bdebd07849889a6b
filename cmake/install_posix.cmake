# What `cmake --install` puts on a Linux system, and so what the Debian package holds (see
# cmake/debian_package.cmake): the programs, their manual pages in English and Japanese, a
# desktop entry with its icon, and the copyright file and changelog that Debian keeps for every
# package.
set(PASKEN_PACKAGE_MAINTAINER "The Pasken developers <pasken@pasken.invalid>" CACHE STRING
  "Maintainer of the Debian package and of its changelog entries, as \"Name <address>\"")

install(FILES ${PROJECT_SOURCE_DIR}/docs/man/pasken.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/docs/man/ja/pasken.1
  DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/pasken.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The desktop entry's icon: the program's own, drawn at build time as for pasken.exe.
add_executable(pasken_draw_icon ${PROJECT_SOURCE_DIR}/packaging/draw_icon.cpp)
set(PASKEN_ICON_FILE ${PROJECT_BINARY_DIR}/packaging/pasken.png)
add_custom_command(OUTPUT ${PASKEN_ICON_FILE}
  COMMAND pasken_draw_icon ${PASKEN_ICON_FILE}
  DEPENDS pasken_draw_icon
  COMMENT "Drawing pasken.png")
add_custom_target(pasken_icon ALL DEPENDS ${PASKEN_ICON_FILE})
install(FILES ${PASKEN_ICON_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)

# The copyright file carries the terms of LICENSE, in Debian's machine-readable format: each
# line indented by one blank, an empty line written as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE PASKEN_LICENSE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" PASKEN_COPYRIGHT_LINE "${PASKEN_LICENSE}")
set(PASKEN_COPYRIGHT "${CMAKE_MATCH_1}")
string(FIND "${PASKEN_LICENSE}" "Permission is hereby granted" PASKEN_LICENSE_TERMS_START)
string(SUBSTRING "${PASKEN_LICENSE}" ${PASKEN_LICENSE_TERMS_START} -1 PASKEN_LICENSE_TERMS)
string(REGEX REPLACE "\n+$" "" PASKEN_LICENSE_TERMS "${PASKEN_LICENSE_TERMS}")
string(REPLACE "\n\n" "\n.\n" PASKEN_LICENSE_TERMS "${PASKEN_LICENSE_TERMS}")
string(REPLACE "\n" "\n " PASKEN_LICENSE_TERMS " ${PASKEN_LICENSE_TERMS}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/copyright.in
  ${PROJECT_BINARY_DIR}/packaging/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/changelog.in
  ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pasken)
