#!/bin/sh
# A print server of the tests' own, in a folder of its own, with a PDF printer whose jobs are
# stored as files. The system's cupsd and its queues are never touched.
#
#   private_cupsd.sh start DIR [--no-printer]   configure and start; DIR must be empty
#   private_cupsd.sh stop DIR                   stop the server started in DIR
#
# Clients reach it with CUPS_SERVER=DIR/cups.sock (and CUPS_SERVERROOT=DIR, HOME=DIR/home so
# that no system or user lpoptions apply). The queue "pdfstore" is the default destination:
# A4 by default (Letter is listed first), with margins of 12 pt left and right, 18 pt top and
# 24 pt bottom. Every job's PDF lands in DIR/out/JOB.pdf and its title in DIR/out/JOB.title.
set -eu

here=$(cd "$(dirname "$0")" && pwd)

start() {
  dir=$1
  printer=${2:-}
  mkdir -p "$dir/serverbin/backend" "$dir/serverbin/daemon" "$dir/spool" "$dir/cache" \
    "$dir/state" "$dir/log" "$dir/out" "$dir/home"
  # The scheduler starts every backend through its cups-exec helper.
  ln -s /usr/lib/cups/daemon/cups-exec "$dir/serverbin/daemon/cups-exec"
  cat >"$dir/cups-files.conf" <<EOF
ServerRoot $dir
ServerBin $dir/serverbin
DataDir /usr/share/cups
CacheDir $dir/cache
StateDir $dir/state
RequestRoot $dir/spool
TempDir $dir/spool
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
Printcap $dir/printcap
User lp
Group lp
SystemGroup root
Sandboxing Relaxed
EOF
  cat >"$dir/cupsd.conf" <<EOF
Listen $dir/cups.sock
LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
  # A root-owned backend of mode 0700 runs as root, so it can write into DIR.
  cat >"$dir/serverbin/backend/pdfstore" <<'EOF'
#!/bin/sh
# pdfstore:FOLDER stores each job as FOLDER/JOB.pdf and its title as FOLDER/JOB.title.
if [ $# -eq 0 ]; then
  echo 'direct pdfstore "Unknown" "PDF store"'
  exit 0
fi
folder=${DEVICE_URI#pdfstore:}
if [ $# -ge 6 ]; then cat "$6"; else cat; fi >"$folder/$1.part" || exit 1
printf '%s' "$3" >"$folder/$1.title"
mv "$folder/$1.part" "$folder/$1.pdf"
EOF
  chmod 700 "$dir/serverbin/backend/pdfstore"
  cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
  echo $! >"$dir/cupsd.pid"
  trap 'stop "$dir"' EXIT  # a server that could not be set up does not stay behind

  export CUPS_SERVER="$dir/cups.sock" CUPS_SERVERROOT="$dir" HOME="$dir/home"
  unset LPDEST PRINTER
  tries=0
  # lpstat -r exits with 0 either way; only its text tells.
  until lpstat -r 2>/dev/null | grep -q "scheduler is running"; do
    tries=$((tries + 1))
    if [ $tries -gt 1000 ]; then
      echo "private cupsd in $dir did not start:" >&2
      cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2
      exit 1
    fi
    sleep 0.01
  done
  if [ "$printer" != "--no-printer" ]; then
    # lpadmin warns that printer drivers are deprecated; the PPD is all this queue needs.
    lpadmin -p pdfstore -v "pdfstore:$dir/out" -P "$here/pdfstore.ppd" -E 2>"$dir/log/lpadmin.out" ||
      { cat "$dir/log/lpadmin.out" >&2; exit 1; }
    lpadmin -d pdfstore
  fi
  trap - EXIT
}

# Nothing of the server's state outlives it (its folder is thrown away), so it is killed: asked
# to shut down, it takes over a second to save that state.
stop() {
  dir=$1
  [ -f "$dir/cupsd.pid" ] || return 0
  pid=$(cat "$dir/cupsd.pid")
  kill -KILL "$pid" 2>/dev/null || return 0
  # Gone, or a zombie that its parent (often not a reaping one) has not collected yet.
  tries=0
  while [ $tries -lt 200 ]; do
    case $(cat "/proc/$pid/stat" 2>/dev/null) in
      "" | *") Z "*) break ;;
    esac
    tries=$((tries + 1))
    sleep 0.01
  done
  rm -f "$dir/cupsd.pid"
}

case ${1:-} in
  start) start "$2" "${3:-}" ;;
  stop) stop "$2" ;;
  *)
    echo "usage: $0 start DIR [--no-printer] | stop DIR" >&2
    exit 2
    ;;
esac
