# Run by CPack on the files it has staged for a package. Debian keeps manual pages and
# changelogs compressed by gzip at its highest level, without the file's name and time in the
# header, so that the same files always give the same package.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
file(GLOB_RECURSE pasken_manual_pages LIST_DIRECTORIES false
  "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/man/*")
file(GLOB pasken_changelogs LIST_DIRECTORIES false
  "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/doc/*/changelog")
foreach(document IN LISTS pasken_manual_pages pasken_changelogs)
  if(NOT document MATCHES "\\.gz$")
    execute_process(COMMAND gzip -9n "${document}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
