#!/usr/bin/env bash
# The whole-process cost of a 1,024-pass pasken run against the floor of merely reading and
# writing the same bytes, as a ratio. Two runs are measured, each several times:
#   file:  answers 0, N, Y: the timetable goes to Pasken.txt (36 pages), nothing is printed;
#   print: answers 0, Y, Y: the same, and every page printed as a job of its own on the PDF
#          queue of a private print server (tests/printing/private_cupsd.sh) started here.
# The floor of a run is what a program that only moved its bytes would cost: one cat that
# reads the pass report once and the work file once per fetch (1,024 fetches, each counted as
# a whole reading of the file), one cat that writes the bytes of the work file and Pasken.txt,
# and for the print run one cat that reads the PDF documents the printer received. Times are
# GNU time's: wall, and CPU as user + system of the measured process and its children. The
# print server's own work (it converts and stores the jobs in other processes) is not in
# pasken's cost.
#   bench/against_floor.sh [runs]   (default 7; build/pasken or $PASKEN_BUILD_DIR/pasken)
#   PASKEN_BENCH_PRINT=0 leaves the print run out.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${PASKEN_BUILD_DIR:-$here/build}
pasken=$build_dir/pasken
runs=${1:-7}
passes=1024
pages=36
record_line=218  # a 216-byte record and CR LF
[[ -x $pasken ]] || { echo "against_floor: no $pasken; build first (scripts/setup)" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "against_floor: needs GNU time (Debian package time)" >&2; exit 1; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/pasken-floor.XXXXXX")
cupsd_folder=
finish() {
  [[ -z $cupsd_folder ]] || sh "$here/tests/printing/private_cupsd.sh" stop "$cupsd_folder"
  rm -rf "$scratch"
}
trap finish EXIT
awk -v passes=$passes -v satellites=4 -f "$here/bench/make-report.awk" > "$scratch/report.txt"
cd "$scratch"
# The floor reads a file of the work file's size; its content does not change what reading it
# costs.
head -c $((record_line * passes + 1)) /dev/zero > work-size.dat
work_reads=$(for ((n = 0; n < passes; n++)); do printf 'work-size.dat '; done)

# Runs a command under GNU time with standard input from answers.txt, its output discarded;
# prints "wall cpu".
timed() {
  /usr/bin/time -o time.txt -f '%e %U %S' "$@" < answers.txt > /dev/null 2>&1
  awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }' time.txt
}

check_timetable() {
  local found=$(( $(tr -cd '\f' < Pasken.txt | wc -c) + 1 ))
  if [[ $found -ne $pages || -s Satinfo.txt || -e work.dat ]]; then
    echo "against_floor: the run did not write the $pages pages and end" >&2
    exit 1
  fi
}

floor_of_file_run() {
  timed sh -c "cat report.txt $work_reads > /dev/null && cat work-size.dat Pasken.txt > written.copy"
}

floor_of_print_run() {
  timed sh -c "cat report.txt $work_reads > /dev/null &&
    cat work-size.dat Pasken.txt > written.copy && cat $cupsd_folder/out/*.pdf > /dev/null"
}

median() {  # column of "wall cpu" lines in a file
  sort -n -k"$2" "$1" | awk -v n="$(wc -l < "$1")" -v k="$2" 'NR == int((n + 1) / 2) { print $k }'
}

report() {  # label, pasken times, floor times
  local wall cpu floor_wall floor_cpu
  wall=$(median "$2" 1); cpu=$(median "$2" 2)
  floor_wall=$(median "$3" 1); floor_cpu=$(median "$3" 2)
  awk -v label="$1" -v w="$wall" -v c="$cpu" -v fw="$floor_wall" -v fc="$floor_cpu" 'BEGIN {
    printf "%-6s pasken wall %.3f s cpu %.3f s | floor wall %.3f s cpu %.3f s | ratio wall %.1f cpu %.1f\n",
      label, w, c, fw, fc, (fw > 0 ? w / fw : 0), (fc > 0 ? c / fc : 0) }'
}

: > file.pasken; : > file.floor
for ((run = 1; run <= runs; run++)); do
  cp report.txt Satinfo.txt; rm -f Pasken.txt
  printf '0\nN\nY\n' > answers.txt
  timed env -u PRINTER -u LPDEST CUPS_SERVER="$scratch/no-cups.sock" "$pasken" >> file.pasken
  check_timetable
  floor_of_file_run >> file.floor
done
echo "pasken against the floor of its bytes: $passes passes, median of $runs runs"
report file file.pasken file.floor

if [[ ${PASKEN_BENCH_PRINT:-1} == 1 ]]; then
  cupsd_folder=$scratch/cupsd
  mkdir "$cupsd_folder"
  sh "$here/tests/printing/private_cupsd.sh" start "$cupsd_folder"
  print_env=(env -u PRINTER -u LPDEST CUPS_SERVER="$cupsd_folder/cups.sock"
    CUPS_SERVERROOT="$cupsd_folder" HOME="$cupsd_folder/home")
  : > print.pasken; : > print.floor
  for ((run = 1; run <= runs; run++)); do
    rm -f "$cupsd_folder"/out/*
    cp report.txt Satinfo.txt; rm -f Pasken.txt
    printf '0\nY\nY\n' > answers.txt
    timed "${print_env[@]}" "$pasken" >> print.pasken
    check_timetable
    # The floor reads what the printer received: wait until every page's job is stored.
    for _ in $(seq 600); do
      (( $(ls "$cupsd_folder"/out/*.pdf 2>/dev/null | wc -l) >= pages )) && break
      sleep 0.1
    done
    (( $(ls "$cupsd_folder"/out/*.pdf | wc -l) == pages )) ||
      { echo "against_floor: the printer did not get the $pages jobs" >&2; exit 1; }
    floor_of_print_run >> print.floor
  done
  report print print.pasken print.floor
fi
