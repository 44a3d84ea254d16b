#!/usr/bin/env python3
"""The balance lab: plays levels with the built-in player for many seeds at once and writes
levels.csv, the charts and report.md. Started by `citysiege-tools balance`, which passes
--game (the game to run); the rest of the command line is the user's.

Each seed plays in a process of its own on a fresh data dir under OUT/runs/. Its figures
are the game's own "level_record" lines: one per level played, written once the level's
screens are done (its claim and standings come after the level ends). A run that exits
early or prints no record for --timeout seconds is stopped and reported with its command
line; the report is made of the runs that finished.
"""
import argparse
import concurrent.futures
import json
import os
import shlex
import shutil
import signal
import subprocess
import sys
import threading
import time

# levels.csv's columns: who played, then the game's record in its own order.
RUN_COLUMNS = ["config", "seed", "played"]
RECORD_COLUMNS = [
    "level", "result", "seconds", "scene_seconds", "money_before", "money_after",
    "earned_runner", "earned_city", "earned_claim", "earned_store",
    "spent_gates", "spent_buttons", "spent_store", "claim_multiplier",
    "fire_rate_level", "burst_level", "caliber_level", "bought_fire_rate_level", "bought_burst_level",
    "weapon", "weapon_dps",
    "kills_low", "kills_mid", "kills_high", "buildings_destroyed", "city", "town",
    "towns_destroyed", "city_enemies_low", "city_enemies_mid", "city_enemies_high",
    "city_health", "placement", "league", "ads_rewarded", "ads_interstitial", "ads_banner",
]
COLUMNS = RUN_COLUMNS + RECORD_COLUMNS
ADS_MODES = ["fill", "nofill", "skip", "fail"]
DEFAULT_CONFIG = "default"


class UsageError(Exception):
    pass


class Parser(argparse.ArgumentParser):
    def error(self, message):
        self.print_usage(sys.stderr)
        sys.stderr.write(f"citysiege-tools balance: {message}\n")
        sys.exit(2)


def seed_range(text):
    parts = text.split("-")
    try:
        if len(parts) == 1:
            first = last = int(parts[0])
        elif len(parts) == 2:
            first, last = int(parts[0]), int(parts[1])
        else:
            raise ValueError
    except ValueError:
        raise argparse.ArgumentTypeError(f"not a seed or a range A-B of seeds: {text}")
    if first < 0 or last > 4294967295 or first > last:
        raise argparse.ArgumentTypeError(f"seeds run from 0 to 4294967295, A no larger than B: {text}")
    if last - first >= 10000:
        raise argparse.ArgumentTypeError(f"at most 10000 seeds: {text}")
    return list(range(first, last + 1))


def bounded_int(low, high):
    def parse(text):
        try:
            value = int(text)
        except ValueError:
            raise argparse.ArgumentTypeError(f"not an integer: {text}")
        if not low <= value <= high:
            raise argparse.ArgumentTypeError(f"not from {low} to {high}: {text}")
        return value
    return parse


def readable_json(text):
    try:
        with open(text, encoding="utf-8") as f:
            json.load(f)
    except OSError as e:
        raise argparse.ArgumentTypeError(f"cannot read {text}: {e.strerror}")
    except ValueError as e:
        raise argparse.ArgumentTypeError(f"{text} is not JSON: {e}")
    return text


def parse_args(argv):
    p = Parser(prog="citysiege-tools balance",
               description="Plays N levels per seed with the built-in player and reports the economy.")
    p.add_argument("--game", required=True, help=argparse.SUPPRESS)
    p.add_argument("--levels", type=bounded_int(1, 1000), required=True, help="levels each seed plays")
    p.add_argument("--seeds", type=seed_range, required=True, help="seeds A-B (or one seed)")
    p.add_argument("--out", default="balance", help="directory of levels.csv, the charts and report.md")
    p.add_argument("--jobs", type=bounded_int(1, 256), default=os.cpu_count() or 1,
                   help="games played at once (default: the number of cores)")
    p.add_argument("--remote-config", type=readable_json, help="a remote_config.json every run reads")
    p.add_argument("--compare", nargs=2, type=readable_json, metavar=("FILE_A", "FILE_B"),
                   help="two remote configurations, played side by side")
    p.add_argument("--ads", choices=ADS_MODES, default="fill", help="what the simulated ad network does")
    p.add_argument("--timeout", type=bounded_int(5, 3600), default=120,
                   help="s of wall time a level may take before its run counts as hung (default 120)")
    p.add_argument("--no-charts", action="store_true", help="levels.csv only")
    args = p.parse_args(argv)
    if args.compare and args.remote_config:
        p.error("--compare and --remote-config exclude each other")
    if not os.access(args.game, os.X_OK):
        p.error(f"no game to run at {args.game}")
    return args


def config_names(args):
    """(name, file or None) of each configuration played."""
    if args.compare:
        a, b = args.compare
        na, nb = os.path.basename(a), os.path.basename(b)
        if na == nb:
            na, nb = "A-" + na, "B-" + nb
        return [(na, a), (nb, b)]
    if args.remote_config:
        return [(os.path.basename(args.remote_config), args.remote_config)]
    return [(DEFAULT_CONFIG, None)]


class Run:
    def __init__(self, args, config, config_file, seed, out):
        self.config, self.seed = config, seed
        self.levels = args.levels
        self.timeout = args.timeout
        self.data_dir = os.path.join(out, "runs", config, f"seed-{seed}")
        self.config_file = config_file
        # A level's record is written when the next one loads (or the run ends); ten minutes of
        # play a level is far past any level that ends.
        self.seconds = min(600 * args.levels, 10000000)
        self.command = [args.game, "--headless", "--autoplay", "--buy-upgrades", "--seed", str(seed),
                        "--levels", str(args.levels), "--seconds", str(self.seconds),
                        "--ads", args.ads, "--data-dir", self.data_dir]
        self.records = []
        self.problem = None  # why the run did not finish, when it did not

    def command_line(self):
        return " ".join(shlex.quote(c) for c in self.command)

    def play(self):
        shutil.rmtree(self.data_dir, ignore_errors=True)
        os.makedirs(self.data_dir)
        if self.config_file:
            shutil.copyfile(self.config_file, os.path.join(self.data_dir, "remote_config.json"))
        milestones = open(os.path.join(self.data_dir, "autoplay.jsonl"), "w", encoding="utf-8")
        errors = open(os.path.join(self.data_dir, "stderr.txt"), "w", encoding="utf-8")
        proc = subprocess.Popen(self.command, stdout=subprocess.PIPE, stderr=errors, stdin=subprocess.DEVNULL,
                                text=True, encoding="utf-8", errors="replace", start_new_session=True)

        def stop():
            # The whole group: a wrapper's children hold the output open too.
            try:
                os.killpg(proc.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        last = [time.monotonic()]
        hung = threading.Event()

        def watch():
            while proc.poll() is None:
                if time.monotonic() - last[0] > self.timeout:
                    hung.set()
                    stop()
                    return
                time.sleep(0.2)

        watcher = threading.Thread(target=watch, daemon=True)
        watcher.start()
        for line in proc.stdout:
            milestones.write(line)
            if '"autoplay":"level_record"' not in line:
                continue
            record = json.loads(line)
            self.records.append(record)
            last[0] = time.monotonic()
            if len(self.records) == self.levels:
                stop()  # the next level has nothing to tell
                break
        proc.stdout.close()
        code = proc.wait()
        watcher.join()
        milestones.close()
        errors.close()
        if len(self.records) < self.levels:
            if hung.is_set():
                self.problem = f"hung: no level ended within {self.timeout} s after level {len(self.records)}"
            elif code < 0:
                self.problem = f"crashed (signal {-code}) after {len(self.records)} levels"
            elif code == 0:
                self.problem = (f"hung: level {len(self.records) + 1} played on until the game's limit of "
                                f"{self.seconds} s of play")
            else:
                self.problem = f"exited with code {code} after {len(self.records)} levels"
        return self


def csv_value(value):
    text = str(value)
    if any(c in text for c in ',"\n'):
        text = '"' + text.replace('"', '""') + '"'
    return text


def write_csv(path, runs):
    lines = [",".join(COLUMNS)]
    for run in sorted(runs, key=lambda r: (r.config, r.seed)):
        for played, record in enumerate(run.records, 1):
            row = [run.config, run.seed, played] + [record.get(c, "") for c in RECORD_COLUMNS]
            lines.append(",".join(csv_value(v) for v in row))
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="") as f:
        f.write("\n".join(lines) + "\n")
    os.replace(tmp, path)


def main(argv):
    args = parse_args(argv)
    out = args.out
    try:
        os.makedirs(out, exist_ok=True)
    except OSError as e:
        print(f"citysiege-tools balance: cannot make {out}: {e.strerror}", file=sys.stderr)
        return 2
    runs = [Run(args, name, file, seed, out) for name, file in config_names(args) for seed in args.seeds]
    started = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        finished = list(pool.map(Run.play, runs))
    wall = time.monotonic() - started
    csv_path = os.path.join(out, "levels.csv")
    write_csv(csv_path, finished)
    failed = [r for r in finished if r.problem]
    levels = sum(len(r.records) for r in finished)
    summary = {
        "levels": levels, "runs": len(finished), "jobs": args.jobs, "wall_seconds": round(wall, 2),
        "levels_per_minute": round(levels / wall * 60, 1) if wall > 0 else 0,
        "failed": [{"config": r.config, "seed": r.seed, "problem": r.problem, "command": r.command_line(),
                    "log": os.path.join(r.data_dir, "citysiege.log")} for r in failed],
    }
    with open(os.path.join(out, "summary.json"), "w", encoding="utf-8") as f:
        json.dump(summary, f, indent=1)
        f.write("\n")
    print(f"citysiege-tools balance: {levels} levels of {len(finished)} runs in {wall:.1f} s "
          f"({summary['levels_per_minute']} levels a minute, {args.jobs} jobs); wrote {csv_path}")
    for r in failed:
        print(f"  seed {r.seed} ({r.config}) {r.problem}: {r.command_line()}")
    sys.stdout.flush()
    if not args.no_charts:
        sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
        try:
            import charts
        except ImportError as e:
            print(f"citysiege-tools balance: no charts without matplotlib ({e}); scripts/setup installs it",
                  file=sys.stderr)
            return 1
        report = charts.write_report(csv_path, out, summary)
        print(f"  report: {report}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
