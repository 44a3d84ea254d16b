#!/usr/bin/env bash
# Won levels end on the level-end screen: the autoplay player claims through the rewarded
# video (or takes the plain money when the video is skipped), analytics.jsonl holds the level
# events in order, and remote values change when interstitials show.
set -u
bin="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$bin" --headless --autoplay --seed 1 --levels 3 --data-dir "$data/claim" > "$data/claim.out" 2> "$data/claim.err" ||
  fail "the claiming run exited non-zero"
mkdir -p "$data/skip"
echo '{ "InterStartLevel": 0, "InterFrequency": 0, "BurstIncPrices": "5,,6" }' > "$data/skip/remote_config.json"
"$bin" --headless --autoplay --seed 1 --levels 2 --ads skip --data-dir "$data/skip" > "$data/skip.out" 2> "$data/skip.err" ||
  fail "the skipping run exited non-zero"
# The last building of a town standing with its two lowest floors shot off (a soak stalled
# here): the player aims at what still stands, and the level ends.
mkdir -p "$data/footless"
python3 - "$data/footless/prefs.sqlite" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)")
rows = [("CurrentLevel", 13), ("ReachedLevel", 13), ("destroyedBuildIndex", 8), ("buildingHealth8", 5)]
rows += [("buildingHealth%d" % b, 0) for b in range(8)]
rows += [("isBuildingHarmed8_%d" % p, 1) for p in (0, 1, 2, 3, 4, 5, 7)]
db.executemany("INSERT INTO prefs VALUES(?, ?)", rows)
db.commit()
PY
"$bin" --headless --autoplay --seed 1 --levels 1 --seconds 150 --data-dir "$data/footless" > "$data/footless.out" \
  2> "$data/footless.err" || fail "the run on a footless building exited non-zero"
grep -q '"autoplay":"level_end","level":13' "$data/footless.out" || fail "a footless building never fell"

python3 - "$data" <<'PY' || exit 1
import json, sys
data = sys.argv[1]
def lines(path):
    return [json.loads(l) for l in open(path) if l.strip()]
def fail(why):
    print("FAIL: " + why)
    sys.exit(1)

events = [(e["event"], e["level"]) for e in lines(f"{data}/claim/analytics.jsonl")]
levels = [e for e in events if e[0].startswith("level_")]
want = [("level_started", 1), ("level_completed", 1), ("level_started", 2), ("level_completed", 2),
        ("level_started", 3), ("level_completed", 3)]
if levels != want: fail(f"level events {levels}")
if not any(name.startswith("Player_Entered_") for name, _ in events): fail("no gate event")

claim = lines(f"{data}/claim.out")
claims = [m for m in claim if m.get("autoplay") == "reward_claim"]
paid = [m for m in claim if m.get("autoplay") == "reward_paid"]
if len(claims) < 2 or len(paid) < 2: fail("the rewards of levels 1 and 2 were not claimed")
for c, p in zip(claims, paid):
    if p["paid"] != c["earned"] * c["multiplier"]: fail(f"claimed {c}, paid {p}")
if any(m.get("kind") == "interstitial" for m in claim): fail("an interstitial before level 4")

skip = lines(f"{data}/skip.out")
taken = [m for m in skip if m.get("autoplay") == "reward_lose_it"]
paid = [m for m in skip if m.get("autoplay") == "reward_paid"]
if not taken or not paid or paid[0]["paid"] != taken[0]["earned"]: fail(f"lose-it after a skip: {taken} {paid}")
if not any(m.get("kind") == "interstitial" for m in skip): fail("no interstitial with InterStartLevel 0")
if "ads_Claimx3" not in [e["event"] for e in lines(f"{data}/skip/analytics.jsonl")]: fail("no ads_Claimx3")
warnings = [l for l in open(f"{data}/skip.err") if "BurstIncPrices" in l and "warning" in l]
if len(warnings) != 1: fail(f"warnings for the bad price list: {warnings}")
print(f"level end: {len(claims)} claims paid, lose-it after a skip, interstitials from remote values")
PY
