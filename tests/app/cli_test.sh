#!/usr/bin/env bash
# The command line: bad flags and unusable data dirs exit 2, a short headless run exits 0,
# a screenshot exits 0 with its PNG written (or 3 without a usable GL context).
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
expect 2 --at 3
expect 2 --headless --data-dir "$data/scene" --scene NoSuchScene --frames 1
expect 0 --headless --data-dir "$data/scene" --scene Loading --frames 30
# --summary: a few lines of account on stdout and no JSON there; the milestones go to a file.
out="$("$bin" --headless --autoplay --summary --verbose --seconds 6 --data-dir "$data/summary" 2>/dev/null)"
case "$out" in
  *"1 level started"*"level 1: "*"log: $data/summary/citysiege.log"*) ;;
  *) echo "FAIL: --summary printed: $out"; fail=1 ;;
esac
if printf '%s\n' "$out" | grep -q '^{'; then echo "FAIL: --summary left JSON on stdout"; fail=1; fi
grep -q '"autoplay":"level_started"' "$data/summary/autoplay.jsonl" ||
  { echo "FAIL: no milestones in autoplay.jsonl"; fail=1; }
expect 2 --screenshot
expect 2 --screenshot "$data/shot.png" --at -1
# A context too old for the renderer is exit code 3, never a crash.
MESA_GL_VERSION_OVERRIDE=3.0 expect 3 --data-dir "$data/old" --screenshot "$data/old.png"
# Screenshots need a GL context; where none exists they exit 3 and are not checked.
"$bin" --data-dir "$data/shot" --screenshot "$data/shot.png" --at 0.5 >/dev/null 2>&1
got=$?
if [ "$got" -eq 0 ]; then
  [ -s "$data/shot.png" ] || { echo "FAIL: --screenshot exited 0 without writing the PNG"; fail=1; }
elif [ "$got" -ne 3 ]; then
  echo "FAIL: citysiege --screenshot exited $got"
  fail=1
fi
# Without --headless: the window (SDL's offscreen driver when there is no display).
"$bin" --data-dir "$data/window" --frames 5 >/dev/null 2>&1
got=$?
if [ "$got" -ne 0 ] && [ "$got" -ne 3 ]; then
  echo "FAIL: citysiege in a window exited $got"
  fail=1
fi
rm -rf "$data"
[ "$fail" -eq 0 ] && echo "cli: all passed"
exit "$fail"
