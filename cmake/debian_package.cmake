# `cpack -G DEB` in the build folder makes a Debian package of what `cmake --install` puts in
# place (cmake/install_posix.cmake), whatever programs and pages that is: the programs
# stripped, their shared-library dependencies worked out by dpkg-shlibdeps, the manual pages
# and the changelog compressed (cmake/debian_compress_docs.cmake).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pasken)
set(CPACK_PACKAGE_VENDOR "The Pasken developers")
set(CPACK_PACKAGE_CONTACT "${PASKEN_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Japanese satellite timetable from a satellite pass report")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Pasken reads the pass report Satinfo.txt that a satellite-tracking program\nwrites, keeps the passes above an elevation you choose, merges all satellites\nby AOS time and prints a Japanese (Shift_JIS) timetable, writes it to\nPasken.txt, or both.\n\npasken-report writes that pass report itself: it computes the passes over a\nstation from two-line orbital elements (SGP4/SDP4), and reads Gpredict's\nsatellite and station files too.")
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The printer's Mincho typeface is found through fontconfig when the program runs: no linker
# knows of it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-mincho")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian_compress_docs.cmake)
include(CPack)
