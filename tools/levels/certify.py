#!/usr/bin/env python3
"""The campaign's certificate: the autoplayer plays every level over many seeds: the
ordinary levels in timed mode, the boss levels as the fights they are (no time limit,
against the stage's monster, on the level screen's fight rules).

  certify.py [--runs N] [--seed S] [--jobs J] [--bot PATH] [--levels 2-3,5-1]
      The full certificate: writes content/levels/report/certificate.md, .json and
      difficulty.png. Exits 1 when a level's win rate lies outside its band.
  certify.py --quick [--runs 2] [--bot PATH]
      The quick certificate for the test run: a few seeds per level, writes nothing.
      Fails when the autoplayer cannot play a level, when a level meant to be easy
      (band from 0.80 up) is never won, or when the whole campaign is won too rarely.
  certify.py --economy-only [--runs 6] [--levels ...] [--game-data DIR]
      The map economy alone, from a few seeds per level: prints its lines, writes nothing.
      Exits 1 when the economy does not hold (below).
  certify.py --tune [--runs N] [--levels ...]
      Sets each level's time limit from the autoplayer's finishing times in relaxed
      mode, aiming at the middle of the level's band, and rebuilds the level files.

The autoplayer is build/avalorn-bot (or --bot): --level FILE --runs N --seed S
--policy greedy [--timed] [--power-ups LIST], printing a line per run with its result and
the gold it banked ("result=win seconds=T ... gold=G"; a lost run banks 0) and ending with
"runs=N wins=W win_rate=R median_seconds=T median_gold=G".

Every level is played with the power-ups a player has unlocked by then (POWER_UPS_FROM)
and its bands are judged on those games; the full certificate also plays every level
without power-ups and reports both win rates.

The map economy: the city on the map (Game/data/MapScreen/MapObjects.txt, the ids on sale
in ObjectsBuildingQue.txt) is bought with the gold the levels bank. The median player
banks, on each level, the median gold of the autoplayer's won runs (a lost level is
replayed until it is won, so only a won run pays). The certificate fails when that campaign gold does not exceed
the map's prices by MIN_MARGIN_PERCENT, or when the gold banked before a power-up's first
level (POWER_UPS_FROM) does not buy the queue up to the building that unlocks it.
"""

import argparse
import concurrent.futures as cf
import json
import math
import os
import re
import statistics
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
# building queue offers around these levels (the map economy checks that the gold banked
# by then buys the queue up to them). Every level starts with empty power-ups (a
# player usually carries some charge over, so the real help is a little larger).
POWER_UPS_FROM = {0: (1, 1), 1: (1, 8), 2: (2, 1), 3: (2, 8), 4: (3, 1), 5: (3, 12)}


# The monster of each boss level, as the level screen picks it (stage, level): monster.
BOSS_MONSTER = {(1, 14): 5, (2, 20): 4, (3, 21): 3, (4, 22): 1, (5, 23): 2}


def fight_of(row):
    """The monster a boss level's row is fought against; None for an ordinary level."""
    return BOSS_MONSTER.get((row["stage"], row["number"])) if row["boss"] else None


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
            run = {"win": int(result.group(1) == "win"), "seconds": float(pairs["seconds"])}
            if "gold" in pairs:
                run["gold"] = int(pairs["gold"])
            runs.append(run)
    return summary, runs


def run_bot(bot, path, runs, seed, timed, think, power_ups="none", fight=None):
    cmd = [bot, "--level", path, "--runs", str(runs), "--seed", str(seed), "--policy", "greedy",
           "--think", str(think), "--power-ups", power_ups]
    if fight:
        # A fight has no time limit, and the power-ups stay away during it.
        cmd += ["--fight", str(fight)]
    elif timed:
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
                          power_ups_at(r["stage"], r["number"]) if power_ups else "none",
                          fight_of(r)): r["level"]
                for r in rows}
        for f in cf.as_completed(futs):
            results[futs[f]] = f.result()
    return results


# ---------------------------------------------------------------- the full certificate


def certify(args):
    rows = selected(levels.summary_rows(), args.levels)
    bad_static = [(r["level"], p) for r in rows for p in r["problems"]]
    map_economy = read_map_economy(args.game_data)  # before the long part: it may be missing
    results = play_all(args.bot, rows, args.runs, args.seed, args.jobs, timed=True)
    bare = play_all(args.bot, rows, args.runs, args.seed, args.jobs, timed=True, power_ups=False)
    all_rows = levels.summary_rows()
    econ = economy(all_rows, results, *map_economy)
    out = []
    failures = 0
    for r in rows:
        res = results[r["level"]]
        n, w = int(res["runs"]), int(res["wins"])
        without = bare[r["level"]]["wins"] / max(1, bare[r["level"]]["runs"])
        lo, hi = wilson(w, n)
        rate = w / n if n else 0.0
        med = res.get("median_seconds", float("nan"))
        # A fight has no time limit: nothing is left of one, and a won fight gives 3 stars.
        left = None if r["boss"] else r["seconds"] - med
        band = r["band"]
        ok = band[0] <= rate <= band[1]
        failures += not ok
        out.append({**{k: r[k] for k in ("level", "stage", "number", "seconds", "coins", "kinds",
                                           "rows", "cols", "cells", "note", "band", "boss")},
                    "monster": fight_of(r),
                    "runs": n, "wins": w, "win_rate": rate, "ci95": [lo, hi],
                    "power_ups": power_ups_at(r["stage"], r["number"]),
                    "win_rate_without_power_ups": without,
                    "median_seconds": med, "median_time_left": left,
                    "stars_at_median": (3 if r["boss"] else stars_for(med, r["seconds"])) if w else 0,
                    "median_gold": econ["gold_per_level"][r["level"]],
                    "ships": ok})
    out.sort(key=lambda x: (x["stage"], x["number"]))
    gold = sum(r["coins"] for r in all_rows)
    report = {"runs_per_level": args.runs, "seed": args.seed, "policy": "greedy", "mode": "timed",
              "power_ups_from": {str(k): f"{v[0]}-{v[1]}" for k, v in POWER_UPS_FROM.items()},
              "think_seconds": {r["level"]: think_seconds(r["stage"], r["number"]) for r in rows},
              "campaign_gold": gold,
              "gold_per_stage": {s: sum(r["coins"] for r in all_rows if r["stage"] == s)
                                 for s in levels.STAGE_LEVELS},
              "boss_levels": [r["level"] for r in all_rows if r["boss"]],
              "economy": econ,
              "levels": out, "failures": failures, "static_problems": bad_static}
    if args.levels:
        print_table(out)
        print_economy(econ)
        print(f"{failures} level(s) outside their band (partial run: no report written)")
        return 1 if failures or not econ["ok"] else 0
    os.makedirs(REPORT, exist_ok=True)
    with open(os.path.join(REPORT, "certificate.json"), "w") as f:
        json.dump(report, f, indent=1)
        f.write("\n")
    write_markdown(report, os.path.join(REPORT, "certificate.md"))
    plot_or_delegate()
    print_table(out)
    print(f"campaign gold (sum of TotalCoins): {gold}")
    print_economy(econ)
    print(f"{failures} level(s) outside their band; report in {os.path.relpath(REPORT, levels.ROOT)}")
    return 1 if failures or bad_static or not econ["ok"] else 0


def print_table(out):
    for x in out:
        if x.get("boss"):
            timing = f"fight vs monster {x['monster']}, median {x['median_seconds']:6.1f}s"
        else:
            timing = f"left {x['median_time_left']:6.1f}s of {x['seconds']}"
        print(f"{x['level']:>5} win {x['win_rate']:.2f} [{x['ci95'][0]:.2f},{x['ci95'][1]:.2f}] "
              f"band {x['band'][0]:.2f}-{x['band'][1]:.2f} {timing} "
              f"(without power-ups {x['win_rate_without_power_ups']:.2f})  "
              f"{'ok' if x['ships'] else 'OUT OF BAND'}")


def write_markdown(rep, path):
    L = []
    L.append("# Campaign certificate")
    L.append("")
    L.append(f"The autoplayer (policy greedy, with its human pace of thinking) played every level "
             f"{rep['runs_per_level']} times, the ordinary ones in timed mode, the boss levels as "
             f"fights against their monster with no time limit (base seed "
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
    L.extend(economy_markdown(rep["economy"]))
    L.append("")
    L.append(f"Levels outside their band: {rep['failures']}. Boss levels (fights without a time "
             f"limit, won when the monster is beaten, lost when the player's hit points run out; "
             f"'limit s' and 'time left' do not apply): {', '.join(rep['boss_levels'])}.")
    L.append("")
    L.append("| level | board | kinds | limit s | think s | gold | median gold | power-ups | band | win rate | 95% interval | without | median time left s | stars | ships | note |")
    L.append("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|")
    for x in rep["levels"]:
        L.append(f"| {x['level']} | {x['rows']}x{x['cols']} ({x['cells']}) | {x['kinds']} | "
                 f"{x['seconds']} | {rep['think_seconds'][x['level']]:g} | {x['coins']} | "
                 f"{x['median_gold']:g} | "
                 f"{x['power_ups']} | {x['band'][0]:.2f}-{x['band'][1]:.2f} | "
                 f"{x['win_rate']:.2f} | {x['ci95'][0]:.2f}-{x['ci95'][1]:.2f} | "
                 f"{x['win_rate_without_power_ups']:.2f} | "
                 f"{'fight' if x['median_time_left'] is None else format(x['median_time_left'], '.0f')} | "
                 f"{x['stars_at_median']} | "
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
    ax.set_ylim(0.45, 1.02)
    ax.set_ylabel("win rate (95% interval); grey: band")
    ax.set_title("Campaign difficulty: the autoplayer's win rate in timed mode "
                 f"({rep['runs_per_level']} runs per level); difficulty rises as it falls")
    ax.legend(loc="lower left", fontsize=8, ncol=5)
    ax.grid(alpha=0.3)
    # A fight has no limit, so nothing of it is left: its bar stays empty.
    frac = [0 if lv["median_time_left"] is None else lv["median_time_left"] / lv["seconds"]
            for lv in rep["levels"]]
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


# ---------------------------------------------------------------- the map economy

GAME_DATA = os.path.join(levels.ROOT, "Game", "data")
# A player who has finished the campaign must be able to buy the whole city. The median
# gold is an estimate from a sample of seeds, and some levels pay the median player less
# than they pay the best one, so the campaign's gold must beat the prices by this share.
MIN_MARGIN_PERCENT = 5.0
POWER_UP_UNLOCKERS = 5  # tunables PowerUp1Unlocker .. PowerUp5Unlocker


def read_block_file(path):
    """A block data file's top level as the game reads it: a list of ("block", NAME,
    children) and ("entry", name, values), in file order. Free text that is neither
    followed by "=" nor by "{" is a comment; a value is quoted when it holds blanks or
    delimiters; text after the last line break is lost, as in the game."""
    with open(path, "rb") as f:
        raw = f.read()
    if raw.startswith(b"\xef\xbb\xbf"):
        text = raw[3:].decode("utf-8")
    elif raw[:2] in (b"\xff\xfe", b"\xfe\xff"):
        text = raw.decode("utf-16")
    else:
        text = raw.decode("latin-1")
    return _parse_block(_block_tokens(text), 0)[0]


# Token kinds: 0 data, 1 entry name, 2 block name, 3 "{", 4 "}", 5 entry end, 6 "=",
# 7 quote, 8 ",".
_TOKEN_KINDS = {"{": 3, "}": 4, ";": 5, "\n": 5, "=": 6, '"': 7, ",": 8}


def _block_tokens(text):
    tokens = []
    collected = list(text[:1])  # the first character is never a delimiter
    in_quote = False

    def add(t):
        if t != "\n" and not t.strip():
            return
        kind = _TOKEN_KINDS.get(t, 0)
        if kind in (3, 6) and tokens:
            tokens[-1][1] = 2 if kind == 3 else 1
        tokens.append([t, kind])

    def emit():
        add("".join(collected))
        collected.clear()

    for ch in text[1:]:
        if ch == '"':
            emit()
            add(ch)
            in_quote = not in_quote
        elif ch == "\n":
            emit()
            add(ch)
        elif in_quote or ch not in " \t,={};\\":
            collected.append(ch)
        else:
            emit()
            add(ch)
    return tokens


def _parse_block(tokens, at):
    children = []
    while at < len(tokens):
        t, kind = tokens[at]
        at += 1
        if kind == 2:
            sub, at = _parse_block(tokens, at)
            children.append(("block", t.upper(), sub))
        elif kind == 1:
            values, at = _parse_entry(tokens, at)
            children.append(("entry", t.lower(), values))
        elif kind == 4:
            break
    return children, at


def _parse_entry(tokens, at):
    """Values separated by commas up to ";" or the line break; on a syntax error the
    entry keeps what it had read (the game prints the error and reads on)."""
    values = []
    index = 0
    seen_equals = pending = in_quote = False
    while at < len(tokens):
        t, kind = tokens[at]
        if kind == 4:
            break  # the "}" closes the block around the entry
        at += 1
        if kind == 5:
            break
        if kind == 7:
            in_quote = not in_quote
            pending = pending or not in_quote
        elif (t == "=") == seen_equals:
            break  # a value before the "=", or a second "="
        elif t == "=":
            seen_equals = True
        elif t == "," and not pending:
            break  # a comma before any value
        elif t == ",":
            index += 1
            pending = False
        elif pending:
            break
        else:
            values.extend([""] * (index + 1 - len(values)))
            values[index] = t
            pending = True
    return values, at


def block_int(text):
    """The game's integer reading: blanks, a sign, then %binary, $hex or decimal digits,
    up to the first character that does not fit; no digits give 0."""
    m = re.match(r"\s*([+-]?)(?:%([01]+)|\$([0-9a-fA-F]+)|(\d+))", text)
    if not m:
        return 0
    value = int(m.group(2), 2) if m.group(2) else int(m.group(3), 16) if m.group(3) else int(m.group(4))
    return -value if m.group(1) == "-" else value


def block_value(children, key, i=0):
    """Value i of the first child named key (any case) as an integer; 0 when missing."""
    for kind, name, body in children:
        if name.lower() == key.lower():
            return block_int(body[i]) if kind == "entry" and i < len(body) else 0
    return 0


class MapDataError(RuntimeError):
    pass


def read_map_economy(data_dir):
    """(prices by catalogue id, the building queue's eight rows of four ids, the ids of
    the buildings that unlock power-ups 1..5) from the game's data folder."""
    map_dir = os.path.join(data_dir, "MapScreen")
    paths = [os.path.join(map_dir, "MapObjects.txt"), os.path.join(map_dir, "ObjectsBuildingQue.txt"),
             os.path.join(data_dir, "GlobalVars.txt")]
    for p in paths:
        if not os.path.isfile(p):
            raise MapDataError(f"{p}: missing (the map economy needs it)")
    prices = {}
    for kind, name, body in read_block_file(paths[0]):
        if kind == "block" and name == "MAPOBJECT":
            prices.setdefault(block_value(body, "Id"), block_value(body, "Price"))
    top = read_block_file(paths[1])
    queue = [[block_value(top, f"Chapter{r}", s) for s in range(4)] for r in range(1, 9)]
    tunables = read_tunables(paths[2])
    unlockers = [block_int(tunables.get(f"powerup{k}unlocker", "0"))
                 for k in range(1, POWER_UP_UNLOCKERS + 1)]
    return prices, queue, unlockers


def read_tunables(path):
    """name (lower case) -> value text of the tunables file: only lines inside a section."""
    out = {}
    section = False
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for line in lines:
        line = line.strip()
        if line.startswith("[") and line.endswith("]"):
            section = True
        elif section and "=" in line:
            name, value = line.split("=", 1)
            out.setdefault(name.strip().lower(), value.strip())
    return out


def queue_price_up_to(queue, prices, target):
    """Gold the building queue costs up to and including `target`: every row before its
    row whole (a row is offered only once the one before is sold out), then its own row
    cheapest first. None when the queue does not offer it."""
    total = 0
    for row in queue:
        ids = [i for i in row if i]
        if target not in ids:
            total += sum(prices.get(i, 0) for i in ids)
            continue
        for i in sorted(ids, key=lambda i: (prices.get(i, 0), ids.index(i))):
            total += prices.get(i, 0)
            if i == target:
                return total
    return None


def median_won_gold(per_run):
    """The median gold of the won runs (what a player who replays until the win banks);
    None when no run was won."""
    won = [x["gold"] for x in per_run if x["win"]]
    return statistics.median(won) if won else None


def economy(all_rows, results, prices, queue, unlockers, power_ups_from=None):
    """The median player's gold against the map's prices. all_rows: every level in
    campaign order (levels.summary_rows()); results: the autoplayer's summaries by level
    with their per-run lines. A level that was not played (a partial run) counts the gold
    its board holds, and is listed as such."""
    power_ups_from = POWER_UPS_FROM if power_ups_from is None else power_ups_from
    gold, not_played, never_won, short = {}, [], [], []
    for r in all_rows:
        lvl = r["level"]
        if lvl not in results:
            gold[lvl] = r["coins"]
            not_played.append(lvl)
        else:
            runs = results[lvl]["per_run"]
            if any("gold" not in x for x in runs):
                raise RuntimeError(f"{lvl}: the autoplayer gave no gold per run (rebuild avalorn-bot)")
            g = median_won_gold(runs)
            if g is None:
                never_won.append(lvl)  # nothing to go by: counted as nothing
                g = 0
            gold[lvl] = g
            if g < r["coins"]:
                short.append(lvl)
    problems = []
    on_sale = [i for row in queue for i in row if i]
    for i in on_sale:
        if i not in prices:
            problems.append(f"the building queue offers {i}, which the map objects lack")
    total_prices = sum(prices.get(i, 0) for i in on_sale)
    campaign = sum(gold.values())
    margin = 100.0 * (campaign - total_prices) / campaign if campaign > 0 else None
    margin_ok = margin is not None and margin >= MIN_MARGIN_PERCENT
    order = [(r["stage"], r["number"], r["level"]) for r in all_rows]
    schedule = []
    for k, building in enumerate(unlockers, 1):
        at = power_ups_from.get(k)
        if at is None:
            continue
        before = sum(gold[lvl] for s, n, lvl in order if (s, n) < tuple(at))
        cost = queue_price_up_to(queue, prices, building)
        if cost is None:
            problems.append(f"power-up {k}: its building {building} is not in the building queue")
        schedule.append({"power_up": k, "building": building, "first_level": f"{at[0]}-{at[1]}",
                         "gold_before": before, "queue_price": cost,
                         "ok": cost is not None and before >= cost})
    return {"map_prices": total_prices, "campaign_gold": campaign,
            "best_campaign_gold": sum(r["coins"] for r in all_rows),
            "margin_percent": margin, "min_margin_percent": MIN_MARGIN_PERCENT,
            "margin_ok": margin_ok, "power_ups": schedule, "gold_per_level": gold,
            "levels_short": short, "levels_never_won": never_won, "levels_not_played": not_played,
            "problems": problems,
            "ok": margin_ok and not problems and all(x["ok"] for x in schedule)}


def margin_text(e):
    return "none (no gold)" if e["margin_percent"] is None else f"{e['margin_percent']:.1f}%"


def economy_lines(e):
    verdict = "holds" if e["margin_ok"] else "FAILS"
    lines = [f"economy: map prices {e['map_prices']}, median player's campaign gold "
             f"{e['campaign_gold']:g} (best player {e['best_campaign_gold']}), margin "
             f"{margin_text(e)} (minimum {e['min_margin_percent']:g}%): {verdict}"]
    for x in e["power_ups"]:
        cost = "-" if x["queue_price"] is None else x["queue_price"]
        lines.append(f"  power-up {x['power_up']} (building {x['building']}) from {x['first_level']}: "
                     f"gold banked before {x['gold_before']:g}, the queue up to it costs {cost}: "
                     f"{'ok' if x['ok'] else 'SHORT'}")
    if e["levels_short"]:
        lines.append(f"  the median player banks less than the board holds on {len(e['levels_short'])} "
                     f"level(s): {', '.join(e['levels_short'])}")
    if e["levels_never_won"]:
        lines.append(f"  never won, counted as 0: {', '.join(e['levels_never_won'])}")
    if e["levels_not_played"]:
        lines.append(f"  partial run: {len(e['levels_not_played'])} level(s) not played counted "
                     f"at the gold their boards hold")
    lines.extend(f"  problem: {p}" for p in e["problems"])
    return lines


def print_economy(e):
    for line in economy_lines(e):
        print(line)


def economy_markdown(e):
    L = [f"**Map economy: {'holds' if e['ok'] else 'FAILS'}.** The city's prices (every id the "
         f"building queue offers) come to {e['map_prices']} gold; the median player (on each "
         f"level the median gold of the won runs; boss levels their board's gold) banks "
         f"{e['campaign_gold']:g} over the campaign (the best player {e['best_campaign_gold']}), "
         f"a margin of {margin_text(e)} "
         f"(at least {e['min_margin_percent']:g}% asked: whoever finishes the campaign must be "
         f"able to buy the whole city).",
         "",
         "| power-up | building | first level | gold banked before | queue price up to it | ok |",
         "|---|---|---|---|---|---|"]
    for x in e["power_ups"]:
        L.append(f"| {x['power_up']} | {x['building']} | {x['first_level']} | {x['gold_before']:g} | "
                 f"{'-' if x['queue_price'] is None else x['queue_price']} | "
                 f"{'yes' if x['ok'] else '**no**'} |")
    L.append("")
    L.append("The queue price counts every row before the building's row and its own row bought "
             "cheapest first.")
    for p in e["problems"]:
        L.append(f"- problem: {p}")
    if e["levels_never_won"]:
        L.append(f"- never won, counted as 0: {', '.join(e['levels_never_won'])}")
    return L


def economy_only(args):
    rows = selected(levels.summary_rows(), args.levels)
    prices, queue, unlockers = read_map_economy(args.game_data)
    results = play_all(args.bot, rows, args.runs, args.seed, args.jobs, timed=True)
    e = economy(levels.summary_rows(), results, prices, queue, unlockers)
    print(f"economy from {args.runs} run(s) per level, {len(rows)} level(s) played")
    print_economy(e)
    return 0 if e["ok"] else 1


# ---------------------------------------------------------------- the quick certificate


def quick(args):
    rows = selected(levels.summary_rows(), args.levels)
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
    ap.add_argument("--economy-only", action="store_true")
    ap.add_argument("--game-data", default=GAME_DATA,
                    help="the data folder with MapScreen/ and GlobalVars.txt (default Game/data)")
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
    try:
        if args.economy_only:
            args.runs = args.runs or 6
            return economy_only(args)
        args.runs = args.runs or 60
        return certify(args)
    except MapDataError as e:
        print(e)
        return 2


if __name__ == "__main__":
    sys.exit(main())
