"""Charts and report.md of the balance lab, drawn from levels.csv.

Every chart puts levels played on x; a line is the median over the seeds, its band the
middle half of them (25th to 75th percentile). With two configurations (--compare) each
chart holds both.
"""
import csv
import os
import statistics

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import matplotlib.ticker  # noqa: E402

COLOURS = ["#1f77b4", "#d62728", "#2ca02c", "#9467bd"]
STYLES = ["-", "--"]
NUMERIC_SKIP = {"config", "result", "weapon", "town"}


def read_rows(path):
    with open(path, encoding="utf-8", newline="") as f:
        rows = list(csv.DictReader(f))
    for row in rows:
        for key, value in row.items():
            if key not in NUMERIC_SKIP and value != "":
                row[key] = float(value)
    return rows


def by_config(rows):
    configs = {}
    for row in rows:
        configs.setdefault(row["config"], []).append(row)
    return configs


def series(rows, value):
    """(levels played, medians, 25th, 75th percentiles) of value(row) across seeds."""
    at = {}
    for row in rows:
        at.setdefault(int(row["played"]), []).append(value(row))
    xs = sorted(at)
    med, low, high = [], [], []
    for x in xs:
        vs = sorted(at[x])
        med.append(statistics.median(vs))
        if len(vs) > 1:
            q = statistics.quantiles(vs, n=4, method="inclusive")
            low.append(q[0])
            high.append(q[2])
        else:
            low.append(vs[0])
            high.append(vs[0])
    return xs, med, low, high


def plot_band(ax, rows, value, label, colour, style="-"):
    xs, med, low, high = series(rows, value)
    ax.plot(xs, med, style, color=colour, linewidth=2, label=label)
    ax.fill_between(xs, low, high, color=colour, alpha=0.18, linewidth=0)


def finish(fig, ax_list, path, title):
    fig.suptitle(title, fontsize=15, fontweight="bold")
    for ax in ax_list:
        ax.grid(True, alpha=0.3)
        ax.legend(fontsize=10, loc="best")
        ax.xaxis.get_major_locator().set_params(integer=True)
    fig.tight_layout()
    fig.savefig(path, dpi=100)
    plt.close(fig)


def new_figure(rows_count=1):
    fig, axes = plt.subplots(rows_count, 1, figsize=(10, 4.2 * rows_count + 0.6), squeeze=False)
    for ax in axes[:, 0]:
        ax.tick_params(labelsize=11)
    return fig, list(axes[:, 0])


def chart_money(configs, path):
    fig, (ax,) = new_figure()
    for i, (name, rows) in enumerate(configs.items()):
        c = COLOURS[i % len(COLOURS)]
        plot_band(ax, rows, lambda r: r["money_after"], f"{name}: balance after the level", c)
        plot_band(ax, rows, lambda r: r["earned_runner"] + r["earned_city"] + r["earned_claim"] + r["earned_store"],
                  f"{name}: earned in the level", c, ":")
    ax.set_xlabel("levels played", fontsize=12)
    ax.set_ylabel("money (coins)", fontsize=12)
    finish(fig, [ax], path, "Money over levels (median, band: middle half of the seeds)")


def chart_upgrades(configs, path):
    lines = [("fire_rate_level", "bought_fire_rate_level", "fire rate"), ("burst_level", "bought_burst_level", "burst"),
             ("caliber_level", None, "caliber")]
    fig, axes = new_figure(3)
    for ax, (key, bought, title) in zip(axes, lines):
        for i, (name, rows) in enumerate(configs.items()):
            c = COLOURS[i % len(COLOURS)]
            plot_band(ax, rows, lambda r, k=key: r[k], f"{name}: {title} after the gates", c, STYLES[i % 2])
            if bought:
                plot_band(ax, rows, lambda r, k=bought: r[k], f"{name}: {title} bought (kept between levels)", c, ":")
        ax.set_ylabel(f"{title} (level)", fontsize=12)
        ax.set_ylim(bottom=0)
    axes[2].set_ylim(-0.3, 6.5)
    axes[2].set_yticks(range(7))
    axes[2].set_yticklabels(["0 axe", "1 crossbow", "2 shotgun", "3 M1", "4 M4A1", "5 minigun", "6 rocket"], fontsize=10)
    axes[-1].set_xlabel("levels played", fontsize=12)
    finish(fig, axes, path, "Weapon upgrade levels at the end of each level")


def chart_duration(configs, path):
    fig, (ax,) = new_figure()
    for i, (name, rows) in enumerate(configs.items()):
        c = COLOURS[i % len(COLOURS)]
        plot_band(ax, rows, lambda r: r["seconds"], f"{name}: run and city (tap to level end)", c)
        plot_band(ax, rows, lambda r: r["scene_seconds"], f"{name}: with the screens and ads after it", c, ":")
    ax.set_xlabel("levels played", fontsize=12)
    ax.set_ylabel("duration (s of play)", fontsize=12)
    ax.set_ylim(bottom=0)
    finish(fig, [ax], path, "Level duration")


def chart_kills(configs, path):
    ranks = [("kills_low", "low rank"), ("kills_mid", "mid rank"), ("kills_high", "high rank")]
    fig, (ax,) = new_figure()
    for i, (name, rows) in enumerate(configs.items()):
        for j, (key, rank) in enumerate(ranks):
            plot_band(ax, rows, lambda r, k=key: r[k], f"{name}: {rank}", COLOURS[j], STYLES[i % 2])
    ax.set_xlabel("levels played", fontsize=12)
    ax.set_ylabel("enemies killed (count)", fontsize=12)
    ax.set_ylim(bottom=0)
    finish(fig, [ax], path, "Kills by enemy rank, runner and city together")


def chart_claims(configs, path):
    fig, (ax,) = new_figure()
    multipliers = sorted({int(r["claim_multiplier"]) for rows in configs.values() for r in rows})
    width = 0.6 / max(len(configs), 1)
    for i, (name, rows) in enumerate(configs.items()):
        counts = [sum(1 for r in rows if int(r["claim_multiplier"]) == m) for m in multipliers]
        share = [100.0 * c / max(len(rows), 1) for c in counts]
        xs = [k + (i - (len(configs) - 1) / 2) * width for k in range(len(multipliers))]
        bars = ax.bar(xs, share, width, color=COLOURS[i % len(COLOURS)], label=name)
        for bar, count in zip(bars, counts):
            ax.annotate(str(count), (bar.get_x() + bar.get_width() / 2, bar.get_height()), ha="center",
                        va="bottom", fontsize=10)
    ax.set_xticks(range(len(multipliers)))
    ax.set_xlim(-0.5 - 0.3 * (len(multipliers) == 1), len(multipliers) - 0.5 + 0.3 * (len(multipliers) == 1))
    ax.set_xticklabels(["no claim" if m == 0 else f"x{m}" for m in multipliers], fontsize=11)
    ax.set_xlabel("claim multiplier taken (x1: the plain money)", fontsize=12)
    ax.set_ylabel("share of levels (%)", fontsize=12)
    fig.suptitle("Claim multipliers chosen (labels: levels)", fontsize=15, fontweight="bold")
    ax.grid(True, axis="y", alpha=0.3)
    ax.legend(fontsize=10)
    fig.tight_layout()
    fig.savefig(path, dpi=100)
    plt.close(fig)


def chart_placement(configs, path):
    fig, axes = new_figure(2)
    for i, (name, rows) in enumerate(configs.items()):
        c = COLOURS[i % len(COLOURS)]
        plot_band(axes[0], rows, lambda r: r["placement"], f"{name}: placement", c, STYLES[i % 2])
        plot_band(axes[1], rows, lambda r: r["league"], f"{name}: league", c, STYLES[i % 2])
    axes[0].set_ylabel("placement (rank, 1 is first)", fontsize=12)
    axes[0].invert_yaxis()
    axes[1].set_ylabel("league (index)", fontsize=12)
    axes[1].yaxis.set_major_locator(matplotlib.ticker.MaxNLocator(integer=True))
    axes[1].set_xlabel("levels played", fontsize=12)
    finish(fig, axes, path, "Leaderboard placement after each level")


def chart_difficulty(configs, path):
    fig, axes = new_figure(3)
    for i, (name, rows) in enumerate(configs.items()):
        c = COLOURS[i % len(COLOURS)]
        s = STYLES[i % 2]
        plot_band(axes[0], rows, lambda r: r["city_enemies_low"] + r["city_enemies_mid"] + r["city_enemies_high"],
                  f"{name}: enemies the city sends", c, s)
        plot_band(axes[1], rows, lambda r: r["city_health"], f"{name}: standing buildings' health", c, s)
        plot_band(axes[2], rows, lambda r: r["weapon_dps"], f"{name}: city weapon damage per second", c, s)
    axes[0].set_ylabel("enemies (count)", fontsize=12)
    axes[1].set_ylabel("building health (HP)", fontsize=12)
    axes[2].set_ylabel("weapon damage (enemy HP/s)", fontsize=12)
    axes[2].set_xlabel("levels played", fontsize=12)
    for ax in axes:
        ax.set_ylim(bottom=0)
    finish(fig, axes, path, "Difficulty: the city's strength against the player's weapon")


CHARTS = [
    ("money.png", "Money", chart_money),
    ("upgrades.png", "Upgrade levels", chart_upgrades),
    ("duration.png", "Level duration", chart_duration),
    ("kills.png", "Kills by rank", chart_kills),
    ("claims.png", "Claim multipliers", chart_claims),
    ("placement.png", "Placement", chart_placement),
    ("difficulty.png", "Difficulty curve", chart_difficulty),
]

# A line stops growing once its level no longer changes the weapon.
MAX_LEVELS = {"burst_level": 12, "bought_burst_level": 12, "caliber_level": 6}


def first_level_reaching(rows, key, target):
    xs, med, _, _ = series(rows, lambda r: r[key])
    for x, m in zip(xs, med):
        if m >= target:
            return x
    return None


def headline(name, rows, levels_asked):
    played_seconds = sum(r["scene_seconds"] for r in rows)
    seeds = len({r["seed"] for r in rows})
    earned = sum(r["earned_runner"] + r["earned_city"] + r["earned_claim"] + r["earned_store"] for r in rows)
    spent = sum(r["spent_buttons"] + r["spent_store"] for r in rows)
    won = sum(1 for r in rows if r["result"] == "complete")
    lines = [f"### {name}", "",
             f"- {len(rows)} levels by {seeds} seeds, {won} won ({100.0 * won / max(len(rows), 1):.0f} %).",
             f"- Levels per hour of play: {3600.0 * len(rows) / played_seconds:.1f} "
             f"(a level with its screens and ads: {played_seconds / max(len(rows), 1):.1f} s)." if played_seconds else
             "- Levels per hour of play: no time played.",
             f"- Money per minute of play: {60.0 * earned / played_seconds:.1f} earned, "
             f"{60.0 * spent / played_seconds:.1f} spent on upgrade buttons and the store." if played_seconds else ""]
    share = {k: sum(r[k] for r in rows) / max(earned, 1) * 100 for k in
             ("earned_runner", "earned_city", "earned_claim", "earned_store")}
    lines.append(f"- Where the money comes from: runner {share['earned_runner']:.0f} %, city "
                 f"{share['earned_city']:.0f} %, claim {share['earned_claim']:.0f} %, store {share['earned_store']:.0f} %.")
    for key, title in (("burst_level", "Burst after the gates"), ("bought_burst_level", "Burst bought"),
                       ("caliber_level", "Caliber after the gates")):
        top = MAX_LEVELS[key]
        at = first_level_reaching(rows, key, top)
        lines.append(f"- {title} maxes out (level {top}, the median): "
                     + (f"at level {at} played." if at else f"not within {levels_asked} levels."))
    _, fire, _, _ = series(rows, lambda r: r["fire_rate_level"])
    _, bought, _, _ = series(rows, lambda r: r["bought_fire_rate_level"])
    lines.append(f"- Fire rate has no top level: median {fire[0]:.0f} after the first level's gates, "
                 f"{fire[-1]:.0f} after the last; bought: {bought[0]:.0f}, then {bought[-1]:.0f}.")
    lines += economy_trend(rows)
    return [line for line in lines if line] + [""]


def economy_trend(rows):
    """Where the balance stalls (falls level after level) or explodes (grows faster and faster)."""
    xs, med, _, _ = series(rows, lambda r: r["money_after"])
    if len(med) < 4:
        return ["- Too few levels to judge the economy's trend."]
    steps = [b - a for a, b in zip(med, med[1:])]
    stalls = [xs[i + 1] for i, s in enumerate(steps) if s <= 0]
    half = len(steps) // 2
    early, late = statistics.mean(steps[:half]), statistics.mean(steps[half:])
    out = []
    if stalls:
        out.append(f"- The median balance does not grow after levels {', '.join(str(x) for x in stalls[:12])}"
                   + (" and more" if len(stalls) > 12 else "") + ": money is spent as fast as it comes, or faster.")
    else:
        out.append("- The median balance grows after every level.")
    if late > 2 * max(early, 1):
        out.append(f"- The economy explodes: the balance grows {late:.0f} a level in the second half against "
                   f"{early:.0f} in the first.")
    elif late < 0.5 * early:
        out.append(f"- The economy stalls: the balance grows {late:.0f} a level in the second half against "
                   f"{early:.0f} in the first.")
    else:
        out.append(f"- The balance grows steadily: {early:.0f} a level in the first half, {late:.0f} in the second.")
    return out


def write_report(csv_path, out, summary):
    rows = read_rows(csv_path)
    configs = by_config(rows)
    lines = ["# Balance report", ""]
    lines.append(f"{summary['levels']} levels in {summary['runs']} runs, {summary['wall_seconds']} s of wall time with "
                 f"{summary['jobs']} jobs ({summary['levels_per_minute']} levels a minute). "
                 "Every chart: median over the seeds, band: the middle half of them.")
    lines.append("")
    if summary["failed"]:
        lines += ["## Runs that did not finish", ""]
        for f in summary["failed"]:
            lines.append(f"- seed {f['seed']} ({f['config']}): {f['problem']}. Again: `{f['command']}` "
                         f"(log: {f['log']})")
        lines.append("")
    if not rows:
        lines.append("No level was played to its end: no figures.")
    else:
        levels_asked = max(int(r["played"]) for r in rows)
        lines += ["## Headline figures", ""]
        for name, config_rows in configs.items():
            lines += headline(name, config_rows, levels_asked)
        for file, title, draw in CHARTS:
            draw(configs, os.path.join(out, file))
            lines += [f"## {title}", "", f"![{title}]({file})", ""]
    path = os.path.join(out, "report.md")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    return path
