#!/usr/bin/env python3
"""Builds the campaign's level files from the readable stage sources.

The sources are content/levels/stage-S.txt (ASCII boards with a legend, described in
content/levels/README.md); the kind ids come from content/levels/legend.txt. The output
is Game/data/levels/stage-S/Level-L.txt in the key-path layout the game reads.

  levels.py build            write every level file (and say what changed)
  levels.py check            fail when a committed level file differs from its source
  levels.py kinds            check the legend against Game/data/Match3Engine/*.txt
  levels.py summary [--json] one line per level: size, kinds, seconds, gold

The start board (the chips of every cell the source leaves to chance) is drawn from the
level's seed with our own generator, so the same source always gives the same file.
"""

import json
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SOURCES = os.path.join(ROOT, "content", "levels")
LEGEND = os.path.join(SOURCES, "legend.txt")
OUT = os.path.join(ROOT, "Game", "data", "levels")
DEFS = os.path.join(ROOT, "Game", "data", "Match3Engine")

STAGE_LEVELS = {1: 14, 2: 20, 3: 21, 4: 22, 5: 23}

# Where the level screen puts the board and how much room the panels leave it (the
# 1024 x 768 frame; the frame pieces stick out 6 pixels past the outer cells).
CELL = 60
FRAME_OVERHANG = 6
BOARD_AREA = {  # centre, then the box the framed board must stay inside
    "ordinary": ((512, 410), (96, 84, 928, 724)),
    "boss": ((512, 240), (96, 84, 928, 400)),
}

# Floor layer: code -> (floor picture, overlay picture or None)
FLOOR_CODES = {
    "-": ("Floor1", None),
    "1": ("Floor2", None),
    "2": ("Floor3", None),
    "o": ("Floor1", "Overlay1"),
    "m": ("Floor2", "Overlay1"),
    "M": ("Floor3", "Overlay1"),
}
# Things layer: code -> obstacle picture (stacked over a seeded chip)
OBSTACLE_CODES = {"b": "Box1", "B": "Box2", "c": "Chain", "h": "Chest"}
THING_CODES = set(".v_x") | set(OBSTACLE_CODES) | set("1234567")


class SourceError(Exception):
    pass


def read_legend(path=LEGEND):
    legend = {"tile": {}, "chip": {}, "obstacle": {}}
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            parts = line.split()
            if len(parts) != 3 or parts[0] not in legend or not parts[2].isdigit():
                raise SourceError(f"{path}:{n}: expected 'layer picture id', got {line!r}")
            legend[parts[0]][parts[1]] = int(parts[2])
    return legend


class Rng:
    """xorshift32: small, and the same on every machine and Python version."""

    def __init__(self, seed):
        self.s = (seed * 2654435761 + 0x9E3779B9) & 0xFFFFFFFF or 1

    def next(self):
        s = self.s
        s ^= (s << 13) & 0xFFFFFFFF
        s ^= s >> 17
        s ^= (s << 5) & 0xFFFFFFFF
        self.s = s
        return s

    def below(self, n):
        return self.next() % n


class Level:
    def __init__(self, stage, number, origin):
        self.stage = stage
        self.number = number
        self.origin = origin  # "file:line" for messages
        self.seconds = 0
        self.chips = []
        self.seed = 0
        self.creators = "top"
        self.floor = []  # rows of floor codes
        self.things = []  # rows of thing codes
        self.note = ""
        self.min_moves = 3
        self.band = None  # (lowest, highest) win rate the certificate accepts

    @property
    def boss(self):
        return self.number == STAGE_LEVELS[self.stage]

    @property
    def rows(self):
        return len(self.floor)

    @property
    def cols(self):
        return len(self.floor[0]) if self.floor else 0

    def name(self):
        return f"{self.stage}-{self.number}"


def parse_stage(path, stage):
    levels = []
    cur = None
    in_grid = False
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for n, raw in enumerate(lines, 1):
        where = f"{path}:{n}"
        line = raw.split("#", 1)[0].rstrip()
        m = re.fullmatch(r"\[level (\d+)\]", line.strip())
        if m:
            cur = Level(stage, int(m.group(1)), where)
            levels.append(cur)
            in_grid = False
            continue
        if not line.strip():
            in_grid = False
            continue
        if cur is None:
            raise SourceError(f"{where}: text before the first [level N]")
        if in_grid:
            text = line.strip()
            floor, _, things = text.partition("|")
            floor = floor.strip()
            things = things.strip() or "." * len(floor)
            if len(things) != len(floor):
                raise SourceError(f"{where}: the two halves of the row differ in width")
            for ch in floor:
                if ch != "." and ch not in FLOOR_CODES:
                    raise SourceError(f"{where}: unknown floor code {ch!r}")
            for ch in things:
                if ch not in THING_CODES:
                    raise SourceError(f"{where}: unknown thing code {ch!r}")
            if cur.floor and len(floor) != cur.cols:
                raise SourceError(f"{where}: row is {len(floor)} wide, the board {cur.cols}")
            cur.floor.append(floor)
            cur.things.append(things)
            continue
        if line.strip() == "grid:":
            if cur.floor:
                raise SourceError(f"{where}: level {cur.number} has two grids")
            in_grid = True
            continue
        key, eq, value = line.partition("=")
        if not eq:
            raise SourceError(f"{where}: expected 'key = value', 'grid:' or '[level N]'")
        key, value = key.strip(), value.strip()
        if key == "seconds":
            cur.seconds = int(value)
        elif key == "chips":
            cur.chips = [int(v) for v in value.split()]
        elif key == "seed":
            cur.seed = int(value)
        elif key == "creators":
            if value not in ("top", "marked"):
                raise SourceError(f"{where}: creators is 'top' or 'marked'")
            cur.creators = value
        elif key == "note":
            cur.note = value
        elif key == "moves":
            cur.min_moves = int(value)
        elif key == "band":
            lo, hi = (float(v) for v in value.split())
            if not 0 <= lo <= hi <= 1:
                raise SourceError(f"{where}: band is two win rates, lowest first, within 0..1")
            cur.band = (lo, hi)
        else:
            raise SourceError(f"{where}: unknown key {key!r}")
    numbers = [lv.number for lv in levels]
    want = list(range(1, STAGE_LEVELS[stage] + 1))
    if numbers != want:
        raise SourceError(f"{path}: levels must be numbered 1..{want[-1]} in order, got {numbers}")
    for lv in levels:
        if not lv.floor:
            raise SourceError(f"{lv.origin}: level {lv.number} has no grid")
        if not lv.chips:
            raise SourceError(f"{lv.origin}: level {lv.number} names no chips")
        if lv.band is None:
            raise SourceError(f"{lv.origin}: level {lv.number} has no band (the win rates "
                              f"its certificate accepts)")
    return levels


def load_all(stages=None):
    out = []
    for s in stages or sorted(STAGE_LEVELS):
        out.extend(parse_stage(os.path.join(SOURCES, f"stage-{s}.txt"), s))
    return out


# ---------------------------------------------------------------- the board model


class Cell:
    __slots__ = ("floor", "overlay", "obstacle", "locked", "creator", "chip", "fixed", "empty")

    def __init__(self):
        self.floor = None  # picture name or None (no cell)
        self.overlay = None
        self.obstacle = None
        self.locked = False
        self.creator = False
        self.chip = 0
        self.fixed = False
        self.empty = False

    @property
    def usable(self):
        return self.floor is not None and not self.locked

    def clears(self):
        return {"Floor1": 0, "Floor2": 1, "Floor3": 2}[self.floor] if self.floor else 0


def board_of(lv):
    g = [[Cell() for _ in range(lv.cols)] for _ in range(lv.rows)]
    for r in range(lv.rows):
        for c in range(lv.cols):
            cell = g[r][c]
            f, t = lv.floor[r][c], lv.things[r][c]
            if f == ".":
                if t != ".":
                    raise SourceError(f"{lv.origin}: level {lv.name()} cell {r},{c}: "
                                      f"{t!r} stands where there is no floor")
                continue
            cell.floor, cell.overlay = FLOOR_CODES[f]
            if t == "v":
                cell.creator = True
            elif t == "x":
                cell.locked = True
            elif t == "_":
                cell.empty = True
            elif t in OBSTACLE_CODES:
                cell.obstacle = OBSTACLE_CODES[t]
            elif t.isdigit():
                cell.chip = int(t)
                cell.fixed = True
    if lv.creators == "top":
        # The top of every run of open cells in a column: below a hole, a stone or a
        # chain nothing falls from above, so chips must come in there.
        for c in range(lv.cols):
            above_open = False
            for r in range(lv.rows):
                cell = g[r][c]
                open_ = cell.usable and cell.obstacle != "Chain"
                if open_ and not above_open:
                    cell.creator = True
                above_open = open_
    return g


def blocks_line(cell):
    return cell.obstacle == "Chain"


def line_at(g, r, c):
    """A ready line of three through (r, c) among the chips placed so far."""
    k = g[r][c].chip
    if not k or blocks_line(g[r][c]):
        return False
    rows, cols = len(g), len(g[0])

    def same(rr, cc):
        return 0 <= rr < rows and 0 <= cc < cols and g[rr][cc].chip == k and not blocks_line(g[rr][cc])

    for dr, dc in ((0, 1), (1, 0)):
        n = 1
        i = 1
        while same(r + dr * i, c + dc * i):
            n += 1
            i += 1
        i = 1
        while same(r - dr * i, c - dc * i):
            n += 1
            i += 1
        if n >= 3:
            return True
    return False


def engine_moves(g):
    """The swaps the game's own move test finds (it only sees lines whose end the moved
    chip lands on, and never starts a pair in the last row or column)."""
    rows, cols = len(g), len(g[0])

    def has_chip(r, c):
        return g[r][c].chip != 0

    def check(r, c):
        k = g[r][c].chip
        for dr, dc in ((0, -1), (0, 1), (-1, 0), (1, 0)):
            ok = True
            for i in range(3):
                rr, cc = r + dr * i, c + dc * i
                if not (0 <= rr < rows and 0 <= cc < cols):
                    ok = False
                    break
                cell = g[rr][cc]
                if not cell.chip or cell.obstacle == "Chest" or cell.chip != k:
                    ok = False
                    break
            if ok:
                return True
        return False

    moves = []
    for r in range(rows - 1):
        for c in range(cols - 1):
            if g[r][c].obstacle:
                continue
            for r2, c2 in ((r, c + 1), (r + 1, c)):
                a, b = g[r][c], g[r2][c2]
                if not (has_chip(r, c) and has_chip(r2, c2)) or b.obstacle:
                    continue
                a.chip, b.chip = b.chip, a.chip
                ok = check(r, c) or check(r2, c2)
                a.chip, b.chip = b.chip, a.chip
                if ok:
                    moves.append(((r, c), (r2, c2)))
    return moves


def fill_board(lv, g):
    """Seeded chips for every cell the source leaves to chance: no ready line, and at
    least `moves` swaps the game's move test can see."""
    free = [(r, c) for r in range(lv.rows) for c in range(lv.cols)
            if g[r][c].usable and not g[r][c].fixed and not g[r][c].empty]
    for attempt in range(500):
        rng = Rng(lv.seed * 7919 + attempt)
        for r, c in free:
            g[r][c].chip = 0
        ok = True
        for r, c in free:
            kinds = list(lv.chips)
            while kinds:
                k = kinds.pop(rng.below(len(kinds)))
                g[r][c].chip = k
                if not line_at(g, r, c):
                    break
            else:
                ok = False
                break
        if not ok:
            continue
        if any(line_at(g, r, c) for r in range(lv.rows) for c in range(lv.cols)):
            continue
        if len(engine_moves(g)) >= lv.min_moves:
            return
    raise SourceError(f"{lv.origin}: level {lv.name()}: no start board without a ready line "
                      f"and with {lv.min_moves} moves from seed {lv.seed}")


# ---------------------------------------------------------------- static rules


def side_falls():
    """Whether the board settings let chips slide diagonally into gaps."""
    path = os.path.join(DEFS, "settings.txt")
    if not os.path.exists(path):
        return False
    m = re.search(r"^\s*isSideFallAvailable\s*=\s*(\d+)", open(path, encoding="utf-8").read(),
                  re.MULTILINE | re.IGNORECASE)
    return bool(m and int(m.group(1)))


def fed_cells(g, side=None):
    """Cells a chip can reach again after it is cleared: straight down from a creator
    through open cells, and with side falls also diagonally down from such a cell. A
    chain holds its chip for good (only blasts free it), so it stops the fall; boxes
    and chests break and let chips through."""
    if side is None:
        side = side_falls()
    rows, cols = len(g), len(g[0])
    fed = set()
    for r in range(rows):
        for c in range(cols):
            cell = g[r][c]
            if not cell.usable or cell.obstacle == "Chain":
                continue
            if cell.creator or (r - 1, c) in fed or (
                    side and ((r - 1, c - 1) in fed or (r - 1, c + 1) in fed)):
                fed.add((r, c))
    return fed


def frame_problem(lv):
    (cx, cy), (x0, y0, x1, y1) = BOARD_AREA["boss" if lv.boss else "ordinary"]
    w, h = lv.cols * CELL, lv.rows * CELL
    left, top = cx - w / 2 - FRAME_OVERHANG, cy - h / 2 - FRAME_OVERHANG
    right, bottom = cx + w / 2 + FRAME_OVERHANG, cy + h / 2 + FRAME_OVERHANG
    if left < x0 or top < y0 or right > x1 or bottom > y1:
        return (f"the {lv.rows} x {lv.cols} board does not fit its frame on the level screen "
                f"({left:.0f},{top:.0f})-({right:.0f},{bottom:.0f} outside "
                f"({x0},{y0})-({x1},{y1}))")
    return None


def static_problems(lv, g):
    """The authoring rules (the game-side checker runs the same ones on the level files
    with the engine's own loader)."""
    probs = []
    if not 3 <= len(lv.chips) <= 6 or any(not 1 <= k <= 7 for k in lv.chips):
        probs.append(f"three to six ordinary chip kinds (ids 1-7) are needed, got {lv.chips}")
    if len(set(lv.chips)) != len(lv.chips):
        probs.append("a chip kind is named twice")
    fp = frame_problem(lv)
    if fp:
        probs.append(fp)
    fed = fed_cells(g)
    rows, cols = len(g), len(g[0])
    to_clear = 0
    for r in range(rows):
        for c in range(cols):
            cell = g[r][c]
            if cell.floor is None:
                continue
            if cell.clears():
                to_clear += 1
                if cell.locked:
                    probs.append(f"cell {r},{c} must be cleared but is locked")
                if (r, c) not in fed:
                    probs.append(f"cell {r},{c} must be cleared but no creator feeds it")
                if cell.obstacle == "Chain":
                    probs.append(f"cell {r},{c} must be cleared but is chained")

                def run(dr, dc):
                    n = 1
                    for s in (1, -1):
                        i = 1
                        while True:
                            rr, cc = r + dr * i * s, c + dc * i * s
                            if not (0 <= rr < rows and 0 <= cc < cols):
                                break
                            o = g[rr][cc]
                            if not o.usable or o.obstacle == "Chain":
                                break
                            n += 1
                            i += 1
                    return n

                if max(run(0, 1), run(1, 0)) < 3:
                    probs.append(f"cell {r},{c} must be cleared but lies on no line of three")
            if cell.creator and not cell.usable:
                probs.append(f"creator {r},{c} stands on a locked cell")
    if to_clear == 0 and not lv.boss:
        probs.append("nothing to clear: the level would be won at once")
    for r in range(rows):
        for c in range(cols):
            if line_at(g, r, c):
                probs.append(f"the start board has a ready line at {r},{c}")
                break
    if not engine_moves(g):
        probs.append("the start board has no move")
    if lv.seconds <= 0 and not lv.boss:
        probs.append("seconds must be set")
    return probs


# ---------------------------------------------------------------- the level file


def cell_text(cell, legend):
    if cell.floor is None:
        return "0"
    t = legend["tile"]
    tiles = str(t[cell.floor])
    if cell.overlay:
        tiles += "|" + str(t[cell.overlay])
    if cell.locked:
        return f"{tiles} 0 0 0 1"
    chip = cell.chip
    if cell.obstacle:
        return f"{tiles} {chip} {legend['obstacle'][cell.obstacle]}"
    return f"{tiles} {chip}"


def level_text(lv, g, legend):
    out = ["level {", ""]

    def group(name, entries):
        out.append(f"\t{name} {{")
        if not entries:
            out.append("")
        for e in entries:
            out.append("\t\t" + e)
        out.append("\t}")
        out.append("")

    chips = " ".join(str(legend["chip"][f"Chip{k}"]) for k in lv.chips)
    group("data", [
        f'availableChips = "{chips}"',
        f"size = {lv.rows}, {lv.cols}",
        "position = 0, 0",
        f"seconds = {lv.seconds}",
        "score = 0",
    ])
    rows = []
    for r in range(lv.rows):
        rows.append(f"row{r} = " + ", ".join(f'"{cell_text(cell, legend)}"' for cell in g[r]))
    group("tile", rows)
    creators = [(r, c) for r in range(lv.rows) for c in range(lv.cols) if g[r][c].creator]
    group("creators", [f"i = {len(creators)}"] +
          [f"c{k} = {r}, {c}" for k, (r, c) in enumerate(creators, 1)])
    group("characters", ["i = 0"])
    out.append("}")
    return "\n".join(out).strip() + "\n"


def total_coins(g):
    return sum(cell.clears() for row in g for cell in row)


def build_all():
    """Every level: (level, board, text, problems)."""
    legend = read_legend()
    result = []
    for lv in load_all():
        g = board_of(lv)
        fill_board(lv, g)
        result.append((lv, g, level_text(lv, g, legend), static_problems(lv, g)))
    return result


def level_path(lv):
    return os.path.join(OUT, f"stage-{lv.stage}", f"Level-{lv.number}.txt")


def cmd_build(args):
    bad = 0
    changed = 0
    for lv, g, text, probs in build_all():
        for p in probs:
            print(f"{lv.origin}: level {lv.name()}: {p}")
            bad += 1
        path = level_path(lv)
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old != text:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path + ".tmp", "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
            os.replace(path + ".tmp", path)
            changed += 1
    print(f"levels: {changed} file(s) written, {bad} problem(s)")
    return 1 if bad else 0


def cmd_check(args):
    bad = 0
    for lv, g, text, probs in build_all():
        for p in probs:
            print(f"{lv.origin}: level {lv.name()}: {p}")
            bad += 1
        path = level_path(lv)
        if not os.path.exists(path):
            print(f"{path}: missing; run tools/levels/levels.py build")
            bad += 1
        elif open(path, encoding="utf-8").read() != text:
            print(f"{path}: differs from its source {lv.origin}; run tools/levels/levels.py build")
            bad += 1
    expected = {level_path(lv) for lv in load_all()}
    for s in STAGE_LEVELS:
        d = os.path.join(OUT, f"stage-{s}")
        for name in sorted(os.listdir(d)) if os.path.isdir(d) else []:
            p = os.path.join(d, name)
            if p not in expected:
                print(f"{p}: no source level makes this file")
                bad += 1
    print(f"levels: {bad} problem(s)")
    return 1 if bad else 0


def read_defs_kinds(path, group, item):
    """(picture name -> id) from a definition file: ids of the groups item1..itemN whose
    gfx names an atlas entry."""
    text = open(path, encoding="utf-8").read()
    kinds = {}
    for m in re.finditer(r"\b%s(\d+)\s*\{([^{}]*)\}" % item, text, re.IGNORECASE):
        body = m.group(2)
        idm = re.search(r"^\s*id\s*=\s*(-?\d+)", body, re.MULTILINE | re.IGNORECASE)
        gm = re.search(r'^\s*gfx\s*=\s*"[^"|]*\|([^"]+)"', body, re.MULTILINE | re.IGNORECASE)
        if idm and gm:
            kinds[gm.group(1).strip()] = int(idm.group(1))
    return kinds


def cmd_kinds(args):
    legend = read_legend()
    bad = 0
    for layer, fname, item in (("tile", "tiles.txt", "tile"), ("chip", "chips.txt", "chip"),
                               ("obstacle", "obstacles.txt", "obst")):
        path = os.path.join(DEFS, fname)
        if not os.path.exists(path):
            print(f"{path}: missing")
            bad += 1
            continue
        found = read_defs_kinds(path, layer, item)
        for name, kid in legend[layer].items():
            if name not in found:
                print(f"{path}: no {layer} kind drawn as {name} (legend says id {kid})")
                bad += 1
            elif found[name] != kid:
                print(f"{path}: {name} has id {found[name]}, the legend says {kid}")
                bad += 1
    print(f"legend: {bad} problem(s)")
    return 1 if bad else 0


def summary_rows():
    rows = []
    for lv, g, text, probs in build_all():
        cells = sum(1 for row in g for c in row if c.usable)
        rows.append({
            "level": lv.name(), "stage": lv.stage, "number": lv.number, "boss": lv.boss,
            "rows": lv.rows, "cols": lv.cols, "cells": cells, "kinds": len(lv.chips),
            "seconds": lv.seconds, "coins": total_coins(g), "note": lv.note,
            "band": list(lv.band) if lv.band else None,
            "path": os.path.relpath(level_path(lv), ROOT), "problems": probs,
        })
    return rows


def cmd_summary(args):
    rows = summary_rows()
    if "--json" in args:
        json.dump(rows, sys.stdout, indent=1)
        print()
        return 0
    for r in rows:
        print(f"{r['level']:>5} {'boss' if r['boss'] else '    '} {r['rows']:2}x{r['cols']:<2} "
              f"cells {r['cells']:3} kinds {r['kinds']} seconds {r['seconds']:4} "
              f"gold {r['coins']:3}  {r['note']}")
    print(f"campaign gold (sum of TotalCoins): {sum(r['coins'] for r in rows)}")
    return 0


def main(argv):
    cmds = {"build": cmd_build, "check": cmd_check, "kinds": cmd_kinds, "summary": cmd_summary}
    if len(argv) < 2 or argv[1] not in cmds:
        print(__doc__.strip())
        return 2
    try:
        return cmds[argv[1]](argv[2:])
    except SourceError as e:
        print(e)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
