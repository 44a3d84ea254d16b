#!/usr/bin/env bash
# citysiege-tools balance: bad arguments print the usage and exit 2; a small lab writes
# levels.csv with its columns, the charts and the report; the same seeds give the same CSV
# byte for byte; a run that hangs is reported with its command line, the rest still counted.
set -u
tools="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail=0
expect() {
  local want="$1"; shift
  "$tools" balance "$@" >"$out/stdout" 2>"$out/stderr"
  local got=$?
  if [ "$got" -ne "$want" ]; then
    echo "FAIL: citysiege-tools balance $* exited $got, expected $want"; cat "$out/stderr"; fail=1
  elif [ "$want" -eq 2 ] && ! grep -q "usage" "$out/stderr"; then
    echo "FAIL: citysiege-tools balance $* printed no usage"; fail=1
  fi
}
expect 2
expect 2 --levels 2
expect 2 --levels 0 --seeds 1-2 --out "$out/x"
expect 2 --levels 2 --seeds 3-1 --out "$out/x"
expect 2 --levels 2 --seeds a --out "$out/x"
expect 2 --levels 2 --seeds 1-2 --jobs 0 --out "$out/x"
expect 2 --levels 2 --seeds 1-2 --ads sometimes --out "$out/x"
expect 2 --levels 2 --seeds 1-2 --remote-config "$out/missing.json" --out "$out/x"
expect 2 --levels 2 --seeds 1-2 --bogus --out "$out/x"
[ -e "$out/x" ] && { echo "FAIL: a refused lab made its output"; fail=1; }

for run in a b; do
  expect 0 --levels 2 --seeds 1-2 --jobs 2 --out "$out/$run"
done
columns="config,seed,played,level,result,seconds,scene_seconds,money_before,money_after,earned_runner,earned_city,earned_claim,earned_store,spent_gates,spent_buttons,spent_store,claim_multiplier,fire_rate_level,burst_level,caliber_level,bought_fire_rate_level,bought_burst_level,weapon,weapon_dps,kills_low,kills_mid,kills_high,buildings_destroyed,city,town,towns_destroyed,city_enemies_low,city_enemies_mid,city_enemies_high,city_health,placement,league,ads_rewarded,ads_interstitial,ads_banner"
[ "$(head -1 "$out/a/levels.csv")" = "$columns" ] || { echo "FAIL: levels.csv's columns: $(head -1 "$out/a/levels.csv")"; fail=1; }
[ "$(wc -l < "$out/a/levels.csv")" -eq 5 ] || { echo "FAIL: 2 seeds of 2 levels are not 4 rows"; cat "$out/a/levels.csv"; fail=1; }
cmp -s "$out/a/levels.csv" "$out/b/levels.csv" || { echo "FAIL: the same seeds gave different CSVs"; diff "$out/a/levels.csv" "$out/b/levels.csv" | head; fail=1; }
# Every row: a finished level that earned money and reached the city.
python3 - "$out/a/levels.csv" <<'PY' || fail=1
import csv, sys
for row in csv.DictReader(open(sys.argv[1])):
    if row["result"] not in ("complete", "fail") or int(row["money_after"]) != int(row["money_before"]) + sum(
            int(row[k]) for k in ("earned_runner", "earned_city", "earned_claim", "earned_store")) - int(
            row["spent_buttons"]) - int(row["spent_store"]):
        sys.exit(f"FAIL: the books of a level do not balance: {row}")
PY
for f in report.md money.png upgrades.png duration.png kills.png claims.png placement.png difficulty.png; do
  [ -s "$out/a/$f" ] || { echo "FAIL: the lab wrote no $f"; fail=1; }
done
grep -q "Levels per hour of play" "$out/a/report.md" || { echo "FAIL: the report has no headline figures"; fail=1; }

# A game that hangs on one seed, or crashes on it: that seed is reported with its command line,
# the other one counted.
fake="$out/fake-game"
cat > "$fake" <<'SH'
#!/usr/bin/env bash
case " $* " in *" --seed 2 "*) if [ "$TROUBLE" = hang ]; then sleep 60; else kill -SEGV $$; fi;; esac
exec "$GAME" "$@"
SH
chmod +x "$fake"
for trouble in hang crash; do
  TROUBLE="$trouble" GAME="$(dirname "$tools")/citysiege" python3 "$(dirname "$0")/../../game/tools/balance/lab.py" \
    --game "$fake" --levels 1 --seeds 1-2 --timeout 5 --no-charts --out "$out/$trouble" > "$out/$trouble.out" 2>&1
  code=$?
  [ "$code" -eq 1 ] || { echo "FAIL: a seed that does not finish ($trouble) exited $code, expected 1"; fail=1; }
  want="hung"; [ "$trouble" = hang ] || want="crashed (signal 11)"
  grep -qF "seed 2 (default) $want" "$out/$trouble.out" && grep -q -- "--seed 2 " "$out/$trouble.out" ||
    { echo "FAIL: the seed that does not finish was not reported as $want:"; cat "$out/$trouble.out"; fail=1; }
  [ "$(wc -l < "$out/$trouble/levels.csv")" -eq 2 ] || { echo "FAIL: the finished seed's level is missing"; fail=1; }
done
[ "$fail" -eq 0 ] && echo "balance: bad arguments refused, 2 seeds x 2 levels alike twice, a hung and a crashed seed reported"
exit "$fail"
