#!/usr/bin/env bash
# The command line: bad flags and unusable data dirs exit 2, a short headless run exits 0,
# help and version exit 0, the terminal stays quiet but for warnings, --levels waits for
# the whole flow, a screenshot exits 0 with its PNG written (or 3 without a usable GL context).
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
# One process at a time on a data dir: a second is refused with exit 2 and a message, and a
# killed holder leaves the dir free.
"$bin" --headless --data-dir "$data/shared" --seconds 100000 >/dev/null 2>&1 &
holder=$!
for _ in $(seq 100); do [ -s "$data/shared/instance.lock" ] && break; sleep 0.1; done
message="$("$bin" --headless --data-dir "$data/shared" --frames 5 2>&1 >/dev/null)"
got=$?
if [ "$got" -ne 2 ] || ! grep -q "is in use by another citysiege (process $holder)" <<<"$message"; then
  echo "FAIL: a second process on one data dir exited $got: $message"
  fail=1
fi
kill -KILL "$holder"
wait "$holder" 2>/dev/null
expect 0 --headless --data-dir "$data/shared" --frames 5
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
# The first minute at the terminal: help and version on stdout, exit 0, nothing on stderr.
for flag in --help -h --version; do
  out="$("$bin" "$flag" 2>"$data/err")"
  got=$?
  case "$flag:$out" in
    --version:"citysiege "[0-9]*) ;;
    -*:"usage: citysiege"*"--input FILE"*"key <name> down|up"*"--levels N"*"whole flow"*) ;;
    *) echo "FAIL: citysiege $flag printed: $out"; fail=1 ;;
  esac
  [ "$got" -eq 0 ] && [ ! -s "$data/err" ] || { echo "FAIL: citysiege $flag exited $got, stderr: $(cat "$data/err")"; fail=1; }
done
# With no display a plain run says in one line that it plays offscreen and how to stop it.
env -u DISPLAY -u WAYLAND_DISPLAY "$bin" --data-dir "$data/bare" --seconds 0.2 >/dev/null 2>"$data/err"
if [ "$(grep -c . "$data/err")" -ne 1 ] || ! grep -q "plays offscreen.*Ctrl+C" "$data/err"; then
  echo "FAIL: a run without a display said: $(cat "$data/err")"
  fail=1
fi
# The terminal shows warnings and errors; the game's own lines go to the log file (and to
# stderr with --verbose).
"$bin" --headless --autoplay --data-dir "$data/quiet" --seconds 40 >/dev/null 2>"$data/err"
if grep -q '^\[info\]\|^\[debug\]' "$data/err" || ! grep -q 'Prompt Added\|ReachedLevel Set' "$data/quiet/citysiege.log"; then
  echo "FAIL: a plain run wrote to stderr: $(head -3 "$data/err")"
  fail=1
fi
"$bin" --headless --autoplay --verbose --data-dir "$data/loud" --seconds 5 >/dev/null 2>"$data/err"
grep -q '^\[info\]' "$data/err" || { echo "FAIL: --verbose showed no info lines"; fail=1; }
# --levels 1 stops once the level's whole flow is over: won, its reward paid, its
# leaderboard placed, the next level loaded.
"$bin" --headless --autoplay --levels 1 --data-dir "$data/one" >"$data/one.out" 2>/dev/null
held="$(python3 -c '
import sqlite3, sys
v = dict(sqlite3.connect(sys.argv[1]).execute("SELECT key, value FROM prefs").fetchall())
print(v.get("CurrentLevel"), "playerPlacement" in v)' "$data/one/prefs.sqlite")"
if [ "$held" != "2 True" ] || [ "$(grep -c '"level_end"' "$data/one.out")" -ne 1 ]; then
  echo "FAIL: --levels 1 left the store at: $held"
  fail=1
fi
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
# Values past what a flag can mean are usage errors, never undefined behaviour.
for bad in "--at 1e20" "--at -0.5" "--at nan" "--at inf" "--at 1e400"; do
  expect 2 --screenshot "$data/far.png" $bad
done
[ -e "$data/far.png" ] && { echo "FAIL: a screenshot at an absurd --at was written"; fail=1; }
for bad in "--seconds 1e20" "--seconds -1" "--seconds inf" "--seconds 1e400" "--frames -1" "--frames 1e5" \
           "--frames 99999999999999999999" "--frames 600000001" "--levels 0" "--levels -2" "--levels 1e3" \
           "--levels 1000001" "--levels 4294967297" "--seed 4294967296" "--seed 1e3" "--seed 0x10"; do
  expect 2 --headless --data-dir "$data/flags" $bad
done
# --input must be a readable file; a bad line is quoted short and escaped.
expect 2 --headless --data-dir "$data/in" --input "$data"
{ printf '0 down 1 2\n'; head -c 200000 /dev/zero | tr '\0' 'x'; printf '\001\033[31m\n'; } > "$data/bad-input.txt"
message="$("$bin" --headless --data-dir "$data/in" --input "$data/bad-input.txt" 2>&1 >/dev/null)"
if [ "${#message}" -gt 400 ] || printf '%s' "$message" | grep -q $'\033'; then
  echo "FAIL: a bad --input line came back whole or raw (${#message} bytes)"
  fail=1
fi
# A level scene that cannot load fails the run; a screenshot of the splash is no success.
content="$data/content"
cp -r "$(dirname "$0")/../../content" "$content"
printf '{ "objects": [ { "name": "Broken", "components": [ { "type": "Nope" } ] } ] }' > "$content/scenes/Tutorial1.json"
CITYSIEGE_CONTENT_DIR="$content" expect 1 --headless --data-dir "$data/broken" --seconds 5
CITYSIEGE_CONTENT_DIR="$content" "$bin" --data-dir "$data/broken" --screenshot "$data/broken.png" --at 4 >/dev/null 2>&1
got=$?
if [ "$got" -ne 1 ] && [ "$got" -ne 3 ] || [ -e "$data/broken.png" ]; then
  echo "FAIL: a screenshot past a scene that cannot load exited $got"
  fail=1
fi
# Scene lists that leave a level without a level scene stop the game (exit 1) with a message
# rather than idle or start over: a tutorial set to the splash, no game scenes at all.
settings="$content/resources/SceneLoadSettings.json"
cp "$(dirname "$0")/../../content/scenes/Tutorial1.json" "$content/scenes/Tutorial1.json"
for change in 's|scenes/Tutorial1.json|scenes/Splash.json|' 's|"gameSceneList": \[[^]]*\]|"gameSceneList": []|'; do
  cp "$(dirname "$0")/../../content/resources/SceneLoadSettings.json" "$settings"
  python3 -c "import re,sys; p=sys.argv[1]; s=open(p).read(); f,t=sys.argv[2].split('|')[1:3]; open(p,'w').write(re.sub(f,t,s,flags=re.S))" "$settings" "$change"
  rm -rf "$data/lists"
  "$bin" --headless --data-dir "$data/lists" --frames 1 >/dev/null 2>&1
  [[ "$change" == *Splash* ]] && level=1 || level=3
  python3 -c "import sqlite3,sys;c=sqlite3.connect(sys.argv[1]);c.execute(\"insert or replace into prefs values('CurrentLevel', $level)\");c.commit()" "$data/lists/prefs.sqlite"
  CITYSIEGE_CONTENT_DIR="$content" expect 1 --headless --data-dir "$data/lists" --seconds 20
done
cp "$(dirname "$0")/../../content/resources/SceneLoadSettings.json" "$settings"
# A stored level that is no level is repaired, and the game leaves the splash.
for stored in 0 -4 "'text'"; do
  rm -rf "$data/level"
  "$bin" --headless --data-dir "$data/level" --frames 1 >/dev/null 2>&1
  python3 -c "import sqlite3,sys;c=sqlite3.connect(sys.argv[1]);c.execute(\"insert or replace into prefs values('CurrentLevel', $stored)\");c.commit()" \
    "$data/level/prefs.sqlite"
  out="$("$bin" --headless --autoplay --data-dir "$data/level" --seconds 4 2>/dev/null)"
  if ! printf '%s' "$out" | grep -q '"level_started","level":1'; then
    echo "FAIL: a stored CurrentLevel of $stored kept the game from level 1"
    fail=1
  fi
done
rm -rf "$data"
[ "$fail" -eq 0 ] && echo "cli: all passed"
exit "$fail"
