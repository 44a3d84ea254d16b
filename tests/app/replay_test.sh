#!/usr/bin/env bash
# --record and --replay: a recorded session (autoplayed, from a fresh store and from a played
# one) replays to the same level-end hashes; a recording with one event moved is reported at
# the level it changes; bad uses exit 2 and leave the player's store alone.
set -u
bin="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail=0
say() { echo "FAIL: $*"; fail=1; }

"$bin" --headless --autoplay --seed 5 --levels 2 --data-dir "$dir/played" --record "$dir/fresh.rec" > "$dir/fresh.out" 2>/dev/null ||
  say "the recorded session exited $?"
[ "$(grep -c '^# level_end ' "$dir/fresh.rec")" -eq 2 ] || say "the recording holds no 2 level ends"
# The hashes it records are the autoplay's own.
for hash in $(sed -n 's/.*"level_end".*"state":"\([0-9a-f]*\)".*/\1/p' "$dir/fresh.out"); do
  grep -q "^# level_end [0-9]* complete $hash$" "$dir/fresh.rec" || say "the recording lacks the level end on $hash"
done
out="$("$bin" --headless --replay "$dir/fresh.rec" --data-dir "$dir/replay1" 2>/dev/null)"
[ $? -eq 0 ] && grep -q "the same as the recording, 2 level ends alike" <<<"$out" || say "the replay differs: $out"

# Drawn or not, the same game: with --summary the end screen of level 1 is drawn offscreen (where
# a GL context can be had), and level 2 still ends on the state the undrawn run reached.
"$bin" --headless --autoplay --seed 5 --levels 2 --summary --data-dir "$dir/drawn" --record "$dir/drawn.rec" >/dev/null 2>&1 ||
  say "the drawn session exited $?"
if [ -f "$dir/drawn/last-level-end.png" ]; then
  [ "$(grep '^# level_end ' "$dir/drawn.rec")" = "$(grep '^# level_end ' "$dir/fresh.rec")" ] ||
    say "drawing changed the level ends: $(grep '^# level_end ' "$dir/drawn.rec" | tr '\n' ' ')"
else
  echo "replay: no GL context here, the drawn session is not compared"
fi

# A session played from a script with a second finger and a resized screen: the recording
# holds both, and its replay sees the same.
python3 - "$dir/fresh.rec" "$dir/fingers.txt" <<'PY'
import sys
events = [l for l in open(sys.argv[1]).read().splitlines() if l and not l.startswith("#")]
events += ["3.5 down 60 120 1", "3.75 move 90 150 1", "4 up 90 150 1", "5 screen 1080 1920"]
events.sort(key=lambda l: float(l.split()[0]))
open(sys.argv[2], "w").write("\n".join(events) + "\n")
PY
"$bin" --headless --input "$dir/fingers.txt" --seed 5 --levels 1 --seconds 200 --data-dir "$dir/fingers" \
  --record "$dir/fingers.rec" >/dev/null 2>&1 || say "the scripted session exited $?"
grep -q "^3\.7[0-9]* move 90 150 1$" "$dir/fingers.rec" || say "the recording lacks the second finger"
grep -q "^[45]\.[0-9]* screen 1080 1920$" "$dir/fingers.rec" || say "the recording lacks the new screen size"
grep -q "^# level_end 1 " "$dir/fingers.rec" || say "the scripted session ended no level"
out="$("$bin" --headless --replay "$dir/fingers.rec" --data-dir "$dir/replay3" 2>/dev/null)"
[ $? -eq 0 ] && grep -q "1 level end alike" <<<"$out" || say "the scripted session's replay differs: $out"

# From a played store: the recording carries it, the replay starts from it in a fresh dir.
"$bin" --headless --autoplay --seed 9 --levels 1 --data-dir "$dir/played" --record "$dir/played.rec" >/dev/null 2>&1 ||
  say "the second recorded session exited $?"
grep -q "^# store 3 CurrentLevel$" "$dir/played.rec" || say "the recording does not hold the store it started from"
out="$("$bin" --headless --replay "$dir/played.rec" 2>/dev/null)"
[ $? -eq 0 ] && grep -q "1 level end alike" <<<"$out" || say "the replay from a played store differs: $out"
grep -q "^citysiege: replaying in " <<<"$out" || say "a replay without --data-dir does not say where it plays"

# One event of the second level moved a second later: level 1 still alike, level 2 differs.
python3 - "$dir/fresh.rec" "$dir/moved.rec" <<'PY'
import sys
lines = open(sys.argv[1]).read().splitlines()
after = lines.index(next(l for l in lines if l.startswith("# level_end 1 ")))
i = next(i for i in range(after, len(lines)) if " down " in lines[i])
t, rest = lines[i].split(" ", 1)
del lines[i]
moved = float(t) + 1.0
j = next(j for j in range(i, len(lines)) if not lines[j].startswith("#") and float(lines[j].split()[0]) > moved)
lines.insert(j, f"{moved!r} {rest}")
open(sys.argv[2], "w").write("\n".join(lines) + "\n")
PY
out="$("$bin" --headless --replay "$dir/moved.rec" --data-dir "$dir/replay2" 2>/dev/null)"
code=$?
[ "$code" -eq 1 ] || say "a tampered recording exited $code, expected 1"
grep -q "^citysiege: replay: level 2 differs" <<<"$out" || say "the tampered recording was not caught at level 2: $out"

expect2() {
  "$bin" --headless "$@" >/dev/null 2>"$dir/err"
  local got=$?
  [ "$got" -eq 2 ] || say "citysiege $* exited $got, expected 2"
}
expect2 --replay "$dir/fresh.rec" --autoplay
expect2 --replay "$dir/fresh.rec" --input "$dir/fresh.rec"
expect2 --replay "$dir/fresh.rec" --seed 3
expect2 --replay "$dir/fresh.rec" --record "$dir/again.rec"
expect2 --replay "$dir/missing.rec"
echo "0.5 down 10 10" > "$dir/plain.txt"
expect2 --replay "$dir/plain.txt"
before="$(python3 -c "import sqlite3,sys;print(sorted(sqlite3.connect(sys.argv[1]).execute('select * from prefs')))" "$dir/played/prefs.sqlite")"
expect2 --replay "$dir/fresh.rec" --data-dir "$dir/played"
grep -q "fresh data dir" "$dir/err" || say "a replay into a played dir does not say why it refuses"
after="$(python3 -c "import sqlite3,sys;print(sorted(sqlite3.connect(sys.argv[1]).execute('select * from prefs')))" "$dir/played/prefs.sqlite")"
[ "$before" = "$after" ] || say "a refused replay changed the player's store"
expect2 --record /proc/citysiege-no/rec.txt --seconds 1
[ "$fail" -eq 0 ] && echo "replay: recordings replay alike (drawn or not, fingers and screen sizes too), a moved event is caught at level 2, bad uses refused"
exit "$fail"
