#!/usr/bin/env python3
"""The campaign's certificate: the autoplayer plays every level that is not a boss
level, in timed mode, over many seeds.

  certify.py [--runs N] [--seed S] [--jobs J] [--bot PATH] [--levels 2-3,5-1]
      The full certificate: writes content/levels/report/certificate.md, .json and
      difficulty.png. Exits 1 when a level's win rate lies outside its band.
  certify.py --quick [--runs 2] [--bot PATH]
      The quick certificate for the test run: a few seeds per level, writes nothing.
      Fails when the autoplayer cannot play a level, when a level meant to be easy
      (band from 0.80 up) is never won, or when the whole campaign is won too rarely.
  certify.py --tune [--runs N] [--levels ...]
      Sets each level's time limit from the autoplayer's finishing times in relaxed
      mode, aiming at the middle of the level's band, and rebuilds the level files.

The autoplayer is build/avalorn-bot (or --bot): --level FILE --runs N --seed S
--policy greedy [--timed] [--power-ups LIST], ending with "runs=N wins=W win_rate=R
median_seconds=T".

Every level is played with the power-ups a player has unlocked by then (POWER_UPS_FROM)
and its bands are judged on those games; the full certificate also plays every level
without power-ups and reports both win rates.
"""

import argparse
import concurrent.futures as cf
import json
import math
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import levels  # noqa: E402

REPORT = os.path.join(levels.ROOT, "content", "levels", "report")
MIN_SECONDS = 30
# The first level is also where a newcomer finds out how a swap is made: a minute at least.
FIRST_LEVEL_SECONDS = 60
# Seconds the autoplayer waits, once the board is at rest, before its next swap. Someone
# who knows the game takes about a second. On the first stage it plays a first-time
# player: five seconds over each move of the first level, a little quicker with every
# level after, until the practised pace at the eleventh.
DEFAULT_THINK_SECONDS = 1.0
FIRST_STAGE_THINK = {"first": 5.0, "learnt_per_level": 0.4}


# Where in the campaign each power-up is unlocked: the hammer from the start; the others
# with the city buildings of the tunables PowerUp1Unlocker .. PowerUp5Unlocker, which the
# building queue offers around these levels. Every level starts with empty power-ups (a
# player usually carries some charge over, so the real help is a little larger).
POWER_UPS_FROM = {0: (1, 1), 1: (1, 8), 2: (2, 1), 3: (2, 8), 4: (3, 1), 5: (3, 12)}


def power_ups_at(stage, number):
    """The unlocked power-ups at a level, as the bot's --power-ups list."""
    have = [str(i) for i, at in sorted(POWER_UPS_FROM.items()) if (stage, number) >= at]
    return ",".join(have) if have else "none"


def think_seconds(stage, number):
    if stage != 1:
        return DEFAULT_THINK_SECONDS
    learnt = FIRST_STAGE_THINK["learnt_per_level"] * (number - 1)
    return round(max(DEFAULT_THINK_SECONDS, FIRST_STAGE_THINK["first"] - learnt), 2)


def set_first_stage_think(seconds):
    """--first-stage-think: the first level's pace for another kind of newcomer."""
    if seconds is not None:
        FIRST_STAGE_THINK["first"] = seconds


def wilson(wins, n, z=1.96):
    if n == 0:
        return (0.0, 1.0)
    p = wins / n
    d = 1 + z * z / n
    centre = (p + z * z / (2 * n)) / d
    half = z * math.sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / d
    return (max(0.0, centre - half), min(1.0, centre + half))


def stars_for(seconds, max_seconds):
    """Stars the level screen gives for a win after `seconds` of play."""
    if seconds <= 0.4 * max_seconds:
        return 3
    if seconds <= 0.65 * max_seconds:
        return 2
    return 1


def parse_bot(text):
    """The summary line's key=value pairs, and per-run lines when the bot prints them."""
    summary = None
    runs = []
    for line in text.splitlines():
        pairs = dict(re.findall(r"(\w+)=(-?[\d.]+)", line))
        result = re.search(r"\bresult=(win|loss)\b", line)
        if {"runs", "wins", "win_rate"} <= pairs.keys():
            summary = {k: float(v) for k, v in pairs.items()}
        elif result and "seconds" in pairs:
            runs.append({"win": int(result.group(1) == "win"), "seconds": float(pairs["seconds"])})
    return summary, runs


def run_bot(bot, path, runs, seed, timed, think, power_ups="none"):
    cmd = [bot, "--level", path, "--runs", str(runs), "--seed", str(seed), "--policy", "greedy",
           "--think", str(think), "--power-ups", power_ups]
    if timed:
        cmd.append("--timed")
    p = subprocess.run(cmd, cwd=levels.ROOT, capture_output=True, text=True)
    summary, per_run = parse_bot(p.stdout)
    if p.returncode != 0 or summary is None:
        tail = (p.stdout + p.stderr).strip().splitlines()[-5:]
        raise RuntimeError(f"{' '.join(cmd)} failed (exit {p.returncode}): " + " / ".join(tail))
    summary["per_run"] = per_run
    return summary


def selected(rows, only):
    if not only:
        return rows
    want = set(only.split(","))
    return [r for r in rows if r["level"] in want]


def play_all(bot, rows, runs, seed, jobs, timed, power_ups=True):
    """power_ups: play with those unlocked at each level (True) or with none (False)."""
    results = {}
    with cf.ThreadPoolExecutor(max_workers=jobs) as ex:
        futs = {ex.submit(run_bot, bot, os.path.join(levels.ROOT, r["path"]), runs,
                          seed + r["stage"] * 1000 + r["number"] * 10, timed,
                          think_seconds(r["stage"], r["number"]),
                          power_ups_at(r["stage"], r["number"]) if power_ups else "none"): r["level"]
                for r in rows}
        for f in cf.as_completed(futs):
            results[futs[f]] = f.result()
    return results


# ---------------------------------------------------------------- the full certificate


def certify(args):
    rows = [r for r in levels.summary_rows() if not r["boss"]]
    rows = selected(rows, args.levels)
    bad_static = [(r["level"], p) for r in rows for p in r["problems"]]
    results = play_all(args.bot, rows, args.runs, args.seed, args.jobs, timed=True)
    bare = play_all(args.bot, rows, args.runs, args.seed, args.jobs, timed=True, power_ups=False)
    out = []
    failures = 0
    for r in rows:
        res = results[r["level"]]
        n, w = int(res["runs"]), int(res["wins"])
        without = bare[r["level"]]["wins"] / max(1, bare[r["level"]]["runs"])
        lo, hi = wilson(w, n)
        rate = w / n if n else 0.0
        med = res.get("median_seconds", float("nan"))
        left = r["seconds"] - med
        band = r["band"]
        ok = band[0] <= rate <= band[1]
        failures += not ok
        out.append({**{k: r[k] for k in ("level", "stage", "number", "seconds", "coins", "kinds",
                                           "rows", "cols", "cells", "note", "band")},
                    "runs": n, "wins": w, "win_rate": rate, "ci95": [lo, hi],
                    "power_ups": power_ups_at(r["stage"], r["number"]),
                    "win_rate_without_power_ups": without,
                    "median_seconds": med, "median_time_left": left,
                    "stars_at_median": stars_for(med, r["seconds"]) if w else 0,
                    "ships": ok})
    out.sort(key=lambda x: (x["stage"], x["number"]))
    all_rows = levels.summary_rows()
    gold = sum(r["coins"] for r in all_rows)
    report = {"runs_per_level": args.runs, "seed": args.seed, "policy": "greedy", "mode": "timed",
              "power_ups_from": {str(k): f"{v[0]}-{v[1]}" for k, v in POWER_UPS_FROM.items()},
              "think_seconds": {r["level"]: think_seconds(r["stage"], r["number"]) for r in rows},
              "campaign_gold": gold,
              "gold_per_stage": {s: sum(r["coins"] for r in all_rows if r["stage"] == s)
                                 for s in levels.STAGE_LEVELS},
              "boss_levels": [r["level"] for r in all_rows if r["boss"]],
              "levels": out, "failures": failures, "static_problems": bad_static}
    if args.levels:
        print_table(out)
        print(f"{failures} level(s) outside their band (partial run: no report written)")
        return 1 if failures else 0
    os.makedirs(REPORT, exist_ok=True)
    with open(os.path.join(REPORT, "certificate.json"), "w") as f:
        json.dump(report, f, indent=1)
        f.write("\n")
    write_markdown(report, os.path.join(REPORT, "certificate.md"))
    plot_or_delegate()
    print_table(out)
    print(f"campaign gold (sum of TotalCoins): {gold}")
    print(f"{failures} level(s) outside their band; report in {os.path.relpath(REPORT, levels.ROOT)}")
    return 1 if failures or bad_static else 0


def print_table(out):
    for x in out:
        print(f"{x['level']:>5} win {x['win_rate']:.2f} [{x['ci95'][0]:.2f},{x['ci95'][1]:.2f}] "
              f"band {x['band'][0]:.2f}-{x['band'][1]:.2f} left {x['median_time_left']:6.1f}s "
              f"of {x['seconds']} (without power-ups {x['win_rate_without_power_ups']:.2f})  "
              f"{'ok' if x['ships'] else 'OUT OF BAND'}")


def write_markdown(rep, path):
    L = []
    L.append("# Campaign certificate")
    L.append("")
    L.append(f"The autoplayer (policy greedy, with its human pace of thinking) played every level "
             f"that is not a boss level {rep['runs_per_level']} times in timed mode (base seed "
             f"{rep['seed']}), on the level screen's rules and clock. Once the board is at rest it "
             f"thinks before each swap: {DEFAULT_THINK_SECONDS:g} s as someone who knows the "
             f"game, and on the first stage as a first-time player, {think_seconds(1, 1):g} s at "
             f"1-1, {FIRST_STAGE_THINK['learnt_per_level']:g} s less with each level after, down "
             f"to {DEFAULT_THINK_SECONDS:g} s (column 'think s'). A level ships when its win rate "
             f"lies in the band its source gives "
             f"for its place in the campaign, playing with the power-ups a player has unlocked "
             f"by then (column 'power-ups': 0 hammer, 1 potion, 2 amulet, 3 shield, 4 crystal, "
             f"5 book; each level starts with them empty) and using them as a careful player "
             f"would (README, 'The autoplayer'); 'without' is the win rate of the same games "
             f"played without any. The interval is the 95% Wilson interval; time left "
             f"is the level's limit minus the median playing time; stars are those the level "
             f"screen gives a win at that median time.")
    L.append("")
    L.append("Regenerate with `tools/levels/certify.py` (after building `avalorn-bot`).")
    L.append("")
    L.append(f"**Campaign gold (sum of TotalCoins over the 100 levels): {rep['campaign_gold']}** "
             "(per stage: " + ", ".join(f"stage {s}: {g}" for s, g in rep["gold_per_stage"].items())
             + ").")
    L.append("")
    L.append(f"Levels outside their band: {rep['failures']}. Boss levels (fights, no time limit, "
             f"not certified here): {', '.join(rep['boss_levels'])}.")
    L.append("")
    L.append("| level | board | kinds | limit s | think s | gold | power-ups | band | win rate | 95% interval | without | median time left s | stars | ships | note |")
    L.append("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|")
    for x in rep["levels"]:
        L.append(f"| {x['level']} | {x['rows']}x{x['cols']} ({x['cells']}) | {x['kinds']} | "
                 f"{x['seconds']} | {rep['think_seconds'][x['level']]:g} | {x['coins']} | "
                 f"{x['power_ups']} | {x['band'][0]:.2f}-{x['band'][1]:.2f} | "
                 f"{x['win_rate']:.2f} | {x['ci95'][0]:.2f}-{x['ci95'][1]:.2f} | "
                 f"{x['win_rate_without_power_ups']:.2f} | "
                 f"{x['median_time_left']:.0f} | {x['stars_at_median']} | "
                 f"{'yes' if x['ships'] else '**no**'} | {x['note']} |")
    L.append("")
    L.append("![difficulty curve](difficulty.png)")
    L.append("")
    with open(path, "w") as f:
        f.write("\n".join(L))


def plot_or_delegate():
    """Draws the plot from the written certificate.json; the Debian matplotlib may live
    only under the system Python, so hand over to it when this one lacks it."""
    try:
        import matplotlib  # noqa: F401
    except ImportError:
        if os.path.exists("/usr/bin/python3") and sys.executable != "/usr/bin/python3":
            subprocess.run(["/usr/bin/python3", os.path.abspath(__file__), "--plot-only"], check=True)
            return
        raise
    rep = json.load(open(os.path.join(REPORT, "certificate.json")))
    plot(rep, levels.summary_rows(), os.path.join(REPORT, "difficulty.png"))


def plot(rep, all_rows, path):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    index = {r["level"]: i + 1 for i, r in enumerate(all_rows)}
    xs = [index[x["level"]] for x in rep["levels"]]
    fig, (ax, ax2) = plt.subplots(2, 1, figsize=(14, 8), sharex=True,
                                  gridspec_kw={"height_ratios": [3, 1.3]})
    colours = {1: "#2f6db5", 2: "#c4622d", 3: "#3f8f4f", 4: "#8a4fa8", 5: "#b0892a"}
    for x, lv in zip(xs, rep["levels"]):
        ax.add_patch(plt.Rectangle((x - 0.4, lv["band"][0]), 0.8, lv["band"][1] - lv["band"][0],
                                   color="#dddddd", zorder=0))
    for s in levels.STAGE_LEVELS:
        pts = [(x, lv) for x, lv in zip(xs, rep["levels"]) if lv["stage"] == s]
        if not pts:
            continue
        px = [p[0] for p in pts]
        py = [p[1]["win_rate"] for p in pts]
        err = [[max(0.0, p[1]["win_rate"] - p[1]["ci95"][0]) for p in pts],
               [max(0.0, p[1]["ci95"][1] - p[1]["win_rate"]) for p in pts]]
        ax.errorbar(px, py, yerr=err, fmt="o-", color=colours[s], ms=4, lw=1, capsize=2,
                    label=f"stage {s}")
        bad = [(x, lv["win_rate"]) for x, lv in pts if not lv["ships"]]
        if bad:
            ax.plot([b[0] for b in bad], [b[1] for b in bad], "rx", ms=10, mew=2)
        for x, lv in pts:
            if lv["note"].startswith("bump"):
                ax.annotate("bump", (x, lv["win_rate"]), textcoords="offset points",
                            xytext=(0, -16), ha="center", fontsize=7, color="#444444")
    for r in all_rows:
        if r["boss"]:
            i = index[r["level"]]
            for a in (ax, ax2):
                a.axvline(i, color="#aa2222", lw=0.8, ls="--")
            ax.text(i - 0.3, 0.6, f"boss {r['level']}", rotation=90, fontsize=7, color="#aa2222",
                    ha="right", va="bottom")
    ax.set_ylim(0.5, 1.02)
    ax.set_ylabel("win rate (95% interval); grey: band")
    ax.set_title("Campaign difficulty: the autoplayer's win rate in timed mode "
                 f"({rep['runs_per_level']} runs per level); difficulty rises as it falls")
    ax.legend(loc="lower left", fontsize=8, ncol=5)
    ax.grid(alpha=0.3)
    frac = [lv["median_time_left"] / lv["seconds"] for lv in rep["levels"]]
    stars = [lv["stars_at_median"] for lv in rep["levels"]]
    ax2.bar(xs, frac, color=[colours[lv["stage"]] for lv in rep["levels"]], alpha=0.6)
    ax2.set_ylabel("median time left\n(share of limit)")
    ax2.set_ylim(0, 1)
    ax3 = ax2.twinx()
    ax3.plot(xs, stars, "k*", ms=6)
    ax3.set_ylim(0, 3.5)
    ax3.set_yticks([1, 2, 3])
    ax3.set_ylabel("stars at median")
    ax2.set_xlabel("level in campaign order (1-1 … 5-23)")
    ax2.axhline(0.6, color="#888888", lw=0.6, ls=":")
    ax2.axhline(0.35, color="#888888", lw=0.6, ls=":")
    fig.tight_layout()
    fig.savefig(path, dpi=90)


# ---------------------------------------------------------------- the quick certificate


def quick(args):
    rows = [r for r in levels.summary_rows() if not r["boss"]]
    rows = selected(rows, args.levels)
    results = play_all(args.bot, rows, args.runs, args.seed, args.jobs, timed=True)
    problems = 0
    wins = runs = 0
    for r in rows:
        res = results[r["level"]]
        n, w = int(res["runs"]), int(res["wins"])
        wins += w
        runs += n
        if n != args.runs:
            print(f"{r['level']}: the autoplayer played {n} of {args.runs} runs")
            problems += 1
        if w == 0 and r["band"][0] >= 0.8:
            print(f"{r['level']}: never won in {n} runs, though its band starts at {r['band'][0]:.2f}")
            problems += 1
    rate = wins / runs if runs else 0
    if rate < 0.6:
        print(f"the campaign is won in {rate:.2f} of the runs; the bands ask for far more")
        problems += 1
    print(f"quick certificate: {len(rows)} levels, {runs} runs, win rate {rate:.2f}, "
          f"{problems} problem(s)")
    return 1 if problems else 0


# ---------------------------------------------------------------- tuning the time limits


def tune(args):
    rows = [r for r in levels.summary_rows() if not r["boss"]]
    rows = selected(rows, args.levels)
    changes = {}
    # Relaxed games with a greedy player do not depend on the clock, so one batch of
    # finishing times tells the win rate of every time limit. Seeds differ from the
    # certificate's, so the certificate checks the choice on fresh games.
    results = play_all(args.bot, rows, args.runs, args.seed + 500000, args.jobs, timed=False)
    times = {}
    for lvl, res in results.items():
        if len(res["per_run"]) != int(res["runs"]):
            raise RuntimeError(f"{lvl}: the autoplayer gave no per-run lines")
        times[lvl] = [x["seconds"] if x["win"] else math.inf for x in res["per_run"]]
    for r in rows:
        ts = sorted(times[r["level"]])
        lo, hi = r["band"]
        target = min((lo + hi) / 2, 0.97)
        k = min(len(ts) - 1, max(0, math.ceil(target * len(ts)) - 1))
        t = ts[k]
        if math.isinf(t):
            print(f"{r['level']}: the autoplayer finishes only {sum(map(math.isfinite, ts))} of "
                  f"{len(ts)} relaxed runs; the level itself needs easing")
            continue
        # Never less than half a minute: a first-time player needs time to look.
        floor = FIRST_LEVEL_SECONDS if (r["stage"], r["number"]) == (1, 1) else MIN_SECONDS
        # The nearest 5 s: rounding up each time left every tuned level a little easy.
        new = max(floor, int(round(t / 5.0) * 5))
        changes[r["level"]] = new
        print(f"{r['level']}: finishing times p50 {ts[len(ts) // 2]:.0f}s, p{int(target * 100)} "
              f"{t:.0f}s -> seconds {new} (was {r['seconds']})")
    set_seconds(changes)
    return levels.cmd_build([])


def set_seconds(changes):
    """Rewrites the `seconds =` line of each changed level in its stage source."""
    for s in levels.STAGE_LEVELS:
        path = os.path.join(levels.SOURCES, f"stage-{s}.txt")
        lines = open(path, encoding="utf-8").read().split("\n")
        cur = None
        for i, line in enumerate(lines):
            m = re.fullmatch(r"\[level (\d+)\]", line.strip())
            if m:
                cur = f"{s}-{m.group(1)}"
            elif cur in changes and re.match(r"\s*seconds\s*=", line):
                lines[i] = f"seconds = {changes[cur]}"
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--bot", default=os.path.join(levels.ROOT, "build", "avalorn-bot"))
    ap.add_argument("--runs", type=int, default=None)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--levels", default="")
    ap.add_argument("--quick", action="store_true")
    ap.add_argument("--tune", action="store_true")
    ap.add_argument("--first-stage-think", type=float, default=None,
                    help=f"seconds of thought per move at 1-1 (default {FIRST_STAGE_THINK['first']:g})")
    ap.add_argument("--plot-only", action="store_true", help=argparse.SUPPRESS)
    args = ap.parse_args()
    set_first_stage_think(args.first_stage_think)
    if args.plot_only:
        plot_or_delegate()
        return 0
    if not os.path.exists(args.bot):
        print(f"{args.bot}: not built (cmake --build build --target avalorn-bot)")
        return 2
    if args.quick:
        args.runs = args.runs or 2
        return quick(args)
    if args.tune:
        args.runs = args.runs or 60
        return tune(args)
    args.runs = args.runs or 60
    return certify(args)


if __name__ == "__main__":
    sys.exit(main())
