#!/usr/bin/env bash
# The command line: bad flags and unusable data dirs exit 2, a short headless run exits 0.
set -u
bin="$1"
fail=0
expect() {
  local want="$1"; shift
  "$bin" "$@" >/dev/null 2>&1
  local got=$?
  if [ "$got" -ne "$want" ]; then
    echo "FAIL: citysiege $* exited $got, expected $want"
    fail=1
  fi
}
data="$(mktemp -d)"
expect 2 --bogus
expect 2 --seed
expect 2 --seed -3
expect 2 --frames ten
expect 2 --seconds nan
expect 2 --data-dir /proc/citysiege-no
touch "$data/file"
expect 2 --data-dir "$data/file"
expect 0 --headless --data-dir "$data/run" --frames 5 --seed 7
[ -f "$data/run/prefs.sqlite" ] || { echo "FAIL: no prefs.sqlite in the data dir"; fail=1; }
[ -f "$data/run/citysiege.log" ] || { echo "FAIL: no citysiege.log in the data dir"; fail=1; }
rm -rf "$data"
[ "$fail" -eq 0 ] && echo "cli: all passed"
exit "$fail"
