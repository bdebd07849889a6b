# Writes a pass report of `passes` passes (default 1024) over `satellites` satellites (default
# 4) in the layout of the tracking program, CR LF line ends. The passes interleave: pass n of
# the merged timetable belongs to satellite n % satellites and begins 37 minutes after pass
# n - 1, so the ordering has real work to do.
function two(v) { return sprintf("%02d", v) }
function stamp(minute, second) {
  return "18/01/" two(1 + int(minute / 1440)) " " two(int(minute / 60) % 24) ":" \
         two(minute % 60) ":" two(second)
}
function event(label, minute, second, azimuth, elevation) {
  printf "%-8s%s  %3d %3d    2316.0  -4.146   409.1      +6054   9557 \r\n", \
         label, stamp(minute, second), azimuth, elevation
}
BEGIN {
  if (passes == "") passes = 1024
  if (satellites == "") satellites = 4
  printf "BENCHMARK PASS REPORT\r\n"
  for (s = 0; s < satellites; s++) {
    if (s > 0) printf "\r\n"
    printf "%59s%s\r\n", "", "Table of AOS/LOS/TCA"
    printf "Observer: Tokyo  35.6800N  139.7700E  40m   Local time: JST (UTC+9)\r\n"
    printf "Sat.   :SAT-%d\r\n", s + 1
    printf "Event   Date/Time (JST)     Az  El     Range  R-Rate  Height      Dopp.  Orbit\r\n"
    printf "        yy/mm/dd hh:mm:ss  deg deg        km    km/s      km         Hz\r\n"
    printf "-------------------------------------------------------------------------------\r\n"
    for (n = s; n < passes; n += satellites) {
      aos = 37 * n; second = (7 * n) % 60
      event("AOS", aos, second, (45 * n) % 360, 0)
      event("TCA", aos + 4, second, (45 * n + 90) % 360, 10 + n % 80)
      event("LOS", aos + 9, second, (45 * n + 180) % 360, 0)
      printf "\r\n"
    }
  }
}
