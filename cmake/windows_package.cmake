# pasken.exe as Windows users get it: `cpack` in the build folder packs
# pasken-<version>-win64.zip with pasken.exe (and its resources, cmake/windows_resources.cmake),
# pasken-report.exe (which predict/CMakeLists.txt installs) with a station file to edit, the
# Japanese read-me (Shift_JIS with CR LF, as Notepad on any Japanese Windows shows it), the
# licence, the sample pass report and the element sets it was computed from. scripts/package-windows makes the release zip.

# The read-me is kept in UTF-8 with LF line ends, and written for Notepad.
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/readme-ja.txt
  ${PASKEN_WINDOWS_FILES}/readme-ja-crlf.txt @ONLY NEWLINE_STYLE CRLF)
find_program(PASKEN_ICONV iconv REQUIRED DOC "iconv of the build host, for the read-me")
add_custom_command(OUTPUT ${PASKEN_WINDOWS_FILES}/readme-ja-cp932.txt
  COMMAND ${PASKEN_ICONV} -f UTF-8 -t CP932 -o ${PASKEN_WINDOWS_FILES}/readme-ja-cp932.txt
          ${PASKEN_WINDOWS_FILES}/readme-ja-crlf.txt
  DEPENDS ${PASKEN_WINDOWS_FILES}/readme-ja-crlf.txt
  COMMENT "Converting the read-me to Shift_JIS")
add_custom_target(pasken_readme ALL DEPENDS ${PASKEN_WINDOWS_FILES}/readme-ja-cp932.txt)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${PASKEN_WINDOWS_FILES}/LICENSE.txt @ONLY
  NEWLINE_STYLE CRLF)

install(FILES ${PASKEN_WINDOWS_FILES}/readme-ja-cp932.txt DESTINATION .
  RENAME "はじめにお読みください.txt")
install(FILES ${PASKEN_WINDOWS_FILES}/LICENSE.txt DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/samples/Satinfo.txt DESTINATION sample)
# pasken-report.exe's station file, which the read-me tells the user to edit in Notepad, and
# the element sets that the sample report was computed from.
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/station.qth
  ${PASKEN_WINDOWS_FILES}/station.qth @ONLY NEWLINE_STYLE CRLF)
install(FILES ${PASKEN_WINDOWS_FILES}/station.qth DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/tests/predict/data/tle-10sats-2018-01.txt DESTINATION sample
  RENAME amateur-2018-01.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME pasken)
set(CPACK_PACKAGE_VENDOR "The Pasken developers")
set(CPACK_PACKAGE_FILE_NAME pasken-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
include(CPack)
