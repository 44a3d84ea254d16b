#!/usr/bin/env bash
# Kills the game (SIGKILL) at random moments of autoplayed runs, KILLS times (default 30) on
# one data dir: every other kill at a random moment of the run, the others a few
# milliseconds into a city assault (or, when the assault ended sooner, on the screens after it). After every kill the store must open, pass its
# integrity check and hold level counters and a balance that are integers in range and never
# went backwards, and one consistent city: the fallen count is the number of its buildings
# stored as fallen, a standing building's health is at least 1 and leaves room for every
# piece stored as broken, a fallen one has no broken pieces stored, and the destroyed towns
# keep pace with the city index. The game must never have found the store corrupt.
#
#   kill_test.sh CITYSIEGE [KILLS [CONTENT_DIR]]
set -u
bin="$1"
kills="${2:-30}"
content="${3:-$(dirname "$0")/../../content}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
RANDOM=17  # the same moments every run, so a failure can be replayed
check='
import glob, json, os, re, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
content = sys.argv[2]
if db.execute("PRAGMA integrity_check").fetchone()[0] != "ok": sys.exit("integrity check failed")
# A kill between making the file and making its table leaves a database with nothing stored
# yet: the defaults (the next start makes the table); going back is caught below.
tables = {row[0] for row in db.execute("SELECT name FROM sqlite_master WHERE type = \"table\"")}
values = dict(db.execute("SELECT key, value FROM prefs").fetchall()) if "prefs" in tables else {}
out = []
for key, default, low in (("CurrentLevel", 1, 1), ("ReachedLevel", 1, 1), ("PlayerMoney", 0, 0),
                          ("DestroyedTownCount", 0, 0)):
    v = values.get(key, default)
    if type(v) is not int or not low <= v < 2**31: sys.exit("%s is %r" % (key, v))
    out.append(v)

# The cities in play order: building id -> (full health, pieces).
def building(prefab):
    with open(os.path.join(content, prefab)) as f: text = f.read()
    pieces = text.count("\"BuildingPart\"")
    rate = re.search(r"\"collapseRate\": *([0-9.]+)", text)
    return (float(rate.group(1)) if rate else 0.4) * pieces, pieces
cities = []
for path in sorted(glob.glob(os.path.join(content, "prefabs/levelend/cities/City*.json")),
                   key=lambda p: int(re.search(r"City(\d+)", p).group(1))):
    with open(path) as f: city = json.load(f)
    ids = {}
    for child in city.get("children", []):
        for c in child.get("components", []):
            if c.get("type") == "Building": ids[c["id"]] = building(child["prefab"])
    cities.append(ids)
index = values.get("lastCityIndex", 0)
if not 0 <= index < len(cities): sys.exit("lastCityIndex is %r" % index)
ids = cities[index]
health = {int(k[len("buildingHealth"):]): v for k, v in values.items() if k.startswith("buildingHealth")}
harmed = {}
for k, v in values.items():
    m = re.fullmatch(r"isBuildingHarmed(-?\d+)_(-?\d+)", k)
    if m and v == 1: harmed.setdefault(int(m.group(1)), []).append(int(m.group(2)))
fallen = sorted(i for i in ids if health.get(i) == 0)
count = values.get("destroyedBuildIndex", 0)
if count != len(fallen): sys.exit("city %d counts %d fallen, the buildings stored as fallen are %s" % (index, count, fallen))
if len(fallen) == len(ids) and ids: sys.exit("city %d is stored all fallen and was not moved on" % index)
for i, parts in harmed.items():
    if i not in ids: sys.exit("building %d of no building of city %d has broken pieces %s" % (i, index, parts))
    full, pieces = ids[i]
    if i in fallen: sys.exit("fallen building %d has broken pieces stored" % i)
    if i not in health: sys.exit("building %d has broken pieces but no stored health" % i)
    if max(parts) >= pieces or min(parts) < 0: sys.exit("building %d: piece %d of %d" % (i, max(parts), pieces))
    if health[i] > full - len(parts) + 1e-3:
        sys.exit("building %d: health %d with %d of its %d pieces broken" % (i, health[i], len(parts), pieces))
for i, h in health.items():
    if i in ids and h != 0 and not 1 <= h <= int(ids[i][0] + 1e-3): sys.exit("building %d: health %d" % (i, h))
# A town is counted when its city is moved on: in one commit, the two keep pace.
if (out[3] - index) % len(cities) != 0: sys.exit("%d towns destroyed but the city index is %d" % (out[3], index))
print(*out)
'
# Kills a run at a moment of the city assault or the screens after it: reads the autoplay
# milestones as they come and kills a few milliseconds after the start of the Nth assault.
# Prints "assault" when the kill came before that level ended, "after" when after it.
assault='
import os, random, signal, subprocess, sys, time
random.seed(int(sys.argv[1]))
run = subprocess.Popen(sys.argv[2:], stdout=subprocess.PIPE, stderr=open(os.environ["STDERR_FILE"], "a"))
nth, seen, moment = random.randint(1, 3), 0, "none"
for line in run.stdout:
    if b"\"level_end_assault\"" in line:
        seen += 1
        if seen == nth:
            time.sleep(random.uniform(0, 0.1))
            break
if seen == nth:
    run.send_signal(signal.SIGKILL)
    rest = run.stdout.read()
    moment = "after" if b"\"level_end\"" in rest else "assault"
run.kill()
run.wait()
print(moment)
'
previous=(1 1 0 0)
start=$SECONDS
assaults=0
screens=0
for ((i = 1; i <= kills; i++)); do
  if ((i % 2 == 0)); then
    moment="$(STDERR_FILE="$data/stderr" python3 -c "$assault" "$i" "$bin" --headless --autoplay --seed "$i" \
              --data-dir "$data/dir")"
    [ "$moment" = assault ] && ((assaults++))
    [ "$moment" = after ] && ((screens++))
  else
    "$bin" --headless --autoplay --seed "$i" --data-dir "$data/dir" >/dev/null 2>>"$data/stderr" &
    pid=$!
    sleep "$((RANDOM % 3)).$(printf '%03d' $((RANDOM % 1000)))"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  fi
  if [ ! -f "$data/dir/prefs.sqlite" ]; then
    continue
  fi
  if ! now="$(python3 -c "$check" "$data/dir/prefs.sqlite" "$content" 2>&1)"; then
    echo "FAIL: after kill $i the store is damaged: $now"
    exit 1
  fi
  read -r level reached money towns <<<"$now"
  if [ "$level" -lt "${previous[0]}" ] || [ "$reached" -lt "${previous[1]}" ] || [ "$money" -lt "${previous[2]}" ] ||
     [ "$towns" -lt "${previous[3]}" ]; then
    echo "FAIL: after kill $i the store went back: level $level reached $reached money $money towns $towns," \
         "was ${previous[*]}"
    exit 1
  fi
  previous=("$level" "$reached" "$money" "$towns")
done
if ls "$data/dir"/prefs.sqlite.corrupt-* >/dev/null 2>&1 || grep -q "was corrupt" "$data/stderr"; then
  echo "FAIL: the game found its store corrupt after a kill"
  exit 1
fi
echo "kill: $kills kills ($assaults in a city assault, $screens on the screens after one) in" \
     "$((SECONDS - start)) s; store and city consistent after each; level ${previous[0]}," \
     "reached ${previous[1]}, money ${previous[2]}, towns ${previous[3]} at the end"
