#!/usr/bin/env bash
# Kills the game (SIGKILL) at random moments of autoplayed runs, KILLS times (default 30) on
# one data dir. After every kill the store must open, pass its integrity check and hold level
# counters and a balance that are integers in range and never went backwards (the balance
# only falls with a bought upgrade, stored with it); the game must never have found it corrupt.
set -u
bin="$1"
kills="${2:-30}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
RANDOM=17  # the same moments every run, so a failure can be replayed
check='
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
if db.execute("PRAGMA integrity_check").fetchone()[0] != "ok": sys.exit("integrity check failed")
# A kill between making the file and making its table leaves a database with nothing stored
# yet: the defaults (the next start makes the table); going back is caught below.
tables = {row[0] for row in db.execute("SELECT name FROM sqlite_master WHERE type = \"table\"")}
values = dict(db.execute("SELECT key, value FROM prefs").fetchall()) if "prefs" in tables else {}
out = []
for key, default, low in (("CurrentLevel", 1, 1), ("ReachedLevel", 1, 1), ("PlayerMoney", 0, 0)):
    v = values.get(key, default)
    if type(v) is not int or not low <= v < 2**31: sys.exit("%s is %r" % (key, v))
    out.append(v)
print(*out, values.get("CurrentFireRateLevel", 0) + values.get("CurrentBulletBurstLevel", 0))
'
previous=(1 1 0 0)
start=$SECONDS
for ((i = 1; i <= kills; i++)); do
  "$bin" --headless --autoplay --seed "$i" --data-dir "$data/dir" >/dev/null 2>>"$data/stderr" &
  pid=$!
  sleep "$((RANDOM % 3)).$(printf '%03d' $((RANDOM % 1000)))"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  if [ ! -f "$data/dir/prefs.sqlite" ]; then
    continue
  fi
  if ! now="$(python3 -c "$check" "$data/dir/prefs.sqlite" 2>&1)"; then
    echo "FAIL: after kill $i the store is damaged: $now"
    exit 1
  fi
  read -r level reached money bought <<<"$now"
  if [ "$level" -lt "${previous[0]}" ] || [ "$reached" -lt "${previous[1]}" ] || [ "$bought" -lt "${previous[3]}" ] ||
     { [ "$money" -lt "${previous[2]}" ] && [ "$bought" -eq "${previous[3]}" ]; }; then
    echo "FAIL: after kill $i the store went back: level $level reached $reached money $money upgrades $bought," \
         "was ${previous[*]}"
    exit 1
  fi
  previous=("$level" "$reached" "$money" "$bought")
done
if ls "$data/dir"/prefs.sqlite.corrupt-* >/dev/null 2>&1 || grep -q "was corrupt" "$data/stderr"; then
  echo "FAIL: the game found its store corrupt after a kill"
  exit 1
fi
echo "kill: $kills kills in $((SECONDS - start)) s; store intact after each; level ${previous[0]}," \
     "reached ${previous[1]}, money ${previous[2]} at the end"
