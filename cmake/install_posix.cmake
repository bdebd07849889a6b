# What `cmake --install` puts on a Linux system, and so what the Debian package holds (see
# cmake/debian_package.cmake): the programs, their manual pages in English and Japanese, and a
# desktop entry.
install(FILES ${PROJECT_SOURCE_DIR}/docs/man/pasken.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/docs/man/ja/pasken.1
  DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/pasken.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
