# PASKEN_FUZZ=ON builds the fuzz targets of fuzz/ as libFuzzer programs: the whole build is
# then compiled by clang with coverage instrumentation, AddressSanitizer and
# UndefinedBehaviorSanitizer, and any undefined behaviour stops the program as a crash.
option(PASKEN_FUZZ "Build the fuzz targets as libFuzzer programs (needs clang)" OFF)
if(PASKEN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "PASKEN_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
