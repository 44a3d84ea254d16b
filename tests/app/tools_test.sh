#!/usr/bin/env bash
# citysiege-tools generate: bad arguments exit 2, an unwritable output exits 1 and leaves
# what was there untouched, the same data and seed write the same bytes, another seed
# another road; the game plays a generated level.
set -u
tools="$1"
game="$2"
fail=0
out="$(mktemp -d)"
expect() {
  local want="$1"; shift
  "$tools" "$@" >/dev/null 2>&1
  local got=$?
  if [ "$got" -ne "$want" ]; then
    echo "FAIL: citysiege-tools $* exited $got, expected $want"
    fail=1
  fi
}
data=(--data levelgen/LevelGeneratorData)
expect 2
expect 2 bogus
expect 2 generate --out "$out/a.json"
expect 2 generate "${data[@]}"
expect 2 generate "${data[@]}" --out "$out/a.json" --bogus 1
expect 2 generate "${data[@]}" --out "$out/a.json" --seed x
expect 2 generate "${data[@]}" --out "$out/a.json" --length 1
expect 2 generate "${data[@]}" --out "$out/a.json" --length 8       # shorter than the 25 collectables
expect 2 generate "${data[@]}" --out "$out/a.json" --roads 101
expect 2 generate "${data[@]}" --out "$out/a.json" --width nan
expect 2 generate "${data[@]}" --out "$out/a.json" --obstacle prefabs/none.json
expect 2 generate --data levelgen/Missing --out "$out/a.json"
expect 2 generate "${data[@]}" --out "$out/a.json" --base-scene Missing
expect 2 generate "${data[@]}" --out "$out/a.json" --length 10000 --roads 100  # a level the game cannot load
expect 2 generate "${data[@]}" --out "$out/a.json" --finish-line resources/GameSettings.json  # no end
[ -e "$out/a.json" ] && { echo "FAIL: a refused run wrote its output"; fail=1; }

expect 1 generate "${data[@]}" --seed 1 --out /proc/citysiege-no/level.json
# Only a regular file is written over: a FIFO stays a FIFO.
mkfifo "$out/fifo"
expect 1 generate "${data[@]}" --seed 1 --out "$out/fifo"
[ -p "$out/fifo" ] || { echo "FAIL: the generator replaced a FIFO with a file"; fail=1; }
mkdir "$out/locked"
echo "old" > "$out/locked/level.json"
chmod 555 "$out/locked"
if [ ! -w "$out/locked" ]; then  # root writes anywhere; the check needs a real lock
  expect 1 generate "${data[@]}" --seed 1 --out "$out/locked/level.json"
  [ "$(cat "$out/locked/level.json")" = "old" ] || { echo "FAIL: a failed write changed the old file"; fail=1; }
fi
chmod 755 "$out/locked"
# An output that is a directory cannot be replaced: exit 1, and no temporary file stays.
mkdir -p "$out/taken/level.json" && touch "$out/taken/level.json/keep"
expect 1 generate "${data[@]}" --seed 1 --out "$out/taken/level.json"
[ -e "$out/taken/level.json/keep" ] || { echo "FAIL: a failed write removed what was there"; fail=1; }
[ "$(ls "$out/taken")" = "level.json" ] || { echo "FAIL: a failed write left files: $(ls "$out/taken")"; fail=1; }
rm -rf "$out/taken"

expect 0 generate "${data[@]}" --seed 7 --out "$out/a.json"
expect 0 generate "${data[@]}" --seed 7 --out "$out/b.json"
expect 0 generate "${data[@]}" --seed 8 --out "$out/c.json"
cmp -s "$out/a.json" "$out/b.json" || { echo "FAIL: the same data and seed gave different files"; fail=1; }
cmp -s "$out/a.json" "$out/c.json" && { echo "FAIL: another seed gave the same file"; fail=1; }
ls "$out" | grep -q tmp && { echo "FAIL: a temporary file was left behind"; fail=1; }
expect 0 generate "${data[@]}" --seed 7 --length 12 --curves 2 --collectables 3 --obstacles 1 --width 8 \
  --horizontal-curve 4 --flat-step 6 --roads 2 --out "$out/d.json"
grep -q '"GeneratedRoad-2"' "$out/d.json" || { echo "FAIL: --roads 2 did not write a second road"; fail=1; }

"$game" --level-scene NoSuchScene --headless --frames 1 --data-dir "$out/game" >/dev/null 2>&1
[ $? -eq 2 ] || { echo "FAIL: citysiege --level-scene with a missing scene did not exit 2"; fail=1; }
"$game" --level-scene GeneratedGameScene1 --headless --seconds 4 --data-dir "$out/game" >"$out/play.txt" 2>&1 ||
  { echo "FAIL: citysiege --level-scene GeneratedGameScene1 failed"; fail=1; }
grep -E '^\[(warning|error)\]' "$out/play.txt" && { echo "FAIL: the generated level logged warnings"; fail=1; }
# The built-in player wins the committed generated level, start to level end.
"$game" --level-scene GeneratedGameScene1 --headless --autoplay --levels 1 --seconds 150 --seed 1 \
  --data-dir "$out/win" 2>/dev/null | grep -q '"level":1,"result":"complete"' ||
  { echo "FAIL: autoplay did not win GeneratedGameScene1"; fail=1; }
rm -rf "$out"
exit $fail
