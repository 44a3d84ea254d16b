#!/usr/bin/env bash
# Same seed and input, same game: two headless autoplay runs of a whole won level (the runner,
# the city assault and the level-end screen) must print the same milestones, end the level on
# the same state hash, and leave the same store.
set -u
bin="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
printf '3.0 down 270 480\n3.1 move 300 470\n3.2 up 300 470\n' > "$data/input.txt"
for run in a b; do
  if ! "$bin" --headless --autoplay --seed 42 --levels 1 --seconds 300 --input "$data/input.txt" \
       --data-dir "$data/$run" > "$data/$run.out" 2>/dev/null; then
    echo "FAIL: run $run exited non-zero"
    exit 1
  fi
  python3 -c "import sqlite3,sys;print(sorted(sqlite3.connect(sys.argv[1]).execute('select * from prefs').fetchall()))" \
    "$data/$run/prefs.sqlite" > "$data/$run.store"
done
if ! grep -q '"final_gate_entered"' "$data/a.out"; then
  echo "FAIL: the run did not reach the final gate"
  exit 1
fi
if ! grep -q '"autoplay":"level_end","level":1,"result":"complete","state":"' "$data/a.out"; then
  echo "FAIL: the run did not win its level"
  exit 1
fi
if ! cmp -s "$data/a.out" "$data/b.out" || ! cmp -s "$data/a.store" "$data/b.store"; then
  echo "FAIL: two runs with the same seed and input differ"
  diff "$data/a.out" "$data/b.out" | head -5
  diff "$data/a.store" "$data/b.store" | head -5
  exit 1
fi
echo "determinism: $(wc -l < "$data/a.out") lines alike, a won level ending on state" \
     "$(sed -n 's/.*"level_end".*"state":"\([0-9a-f]*\)".*/\1/p' "$data/a.out")"
