# `cpack -G DEB` in the build folder makes a Debian package of the installed files.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pasken)
set(CPACK_PACKAGE_VENDOR "Pasken developers")
set(CPACK_PACKAGE_CONTACT "Pasken developers <pasken@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Japanese satellite timetable from a satellite pass report")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Pasken reads the pass report Satinfo.txt written by a satellite-tracking program,\n keeps the passes above an elevation you choose, merges all satellites by AOS time\n and prints a Shift_JIS timetable and/or writes it to Pasken.txt.")
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libcups2 (>= 2.4), libcairo2 (>= 1.16), libfontconfig1 (>= 2.14), fonts-ipafont-mincho, libc6, libstdc++6")
include(CPack)
