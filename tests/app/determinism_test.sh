#!/usr/bin/env bash
# Same seed and input script, same game: two headless autoplay runs of level 1 must print
# the same milestones and end with the same store.
set -u
bin="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
printf '3.0 down 270 480\n3.1 move 300 470\n3.2 up 300 470\n' > "$data/input.txt"
for run in a b; do
  if ! "$bin" --headless --autoplay --seed 42 --seconds 45 --input "$data/input.txt" \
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
if ! cmp -s "$data/a.out" "$data/b.out" || ! cmp -s "$data/a.store" "$data/b.store"; then
  echo "FAIL: two runs with the same seed and input differ"
  diff "$data/a.out" "$data/b.out" | head -5
  diff "$data/a.store" "$data/b.store" | head -5
  exit 1
fi
echo "determinism: $(wc -l < "$data/a.out") milestone lines alike"
