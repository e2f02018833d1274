"""The city map: the drifting sky, the land panorama (2048 x 768) with its empty building
plots, the three covers cut from it, one picture per visual part of every map object,
the buy-slot icons, and preview composites of the map at 0, 50 and 100 % for the
contact sheet.

Where things stand is not decided here: Game/data/MapScreen/MapObjects.txt holds every
part's place ("Dim" = the top-left corner of its picture on the panorama), and this
module reads it. The plots painted into the land sit under the pictures the file places,
so moving a building in the file moves its terrace with it at the next bake.

Light comes from the upper left. Everything is drawn in one oblique view: fronts face
the viewer, the right sides recede up and to the right and lie in shade, roofs are seen
from a little above. Far things are paler and bluer (the haze of `hazed`)."""

import math
import os
import re
import sys

import cairo
import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from _art import (AEGEAN, AEGEAN_DARK, GOLD, GOLD_DARK, GOLD_LIGHT, INK, MARBLE, OLIVE,  # noqa: E402
                  TERRACOTTA, TERRA_DARK, array_surface, fractal_noise, gold_frame, gold_pattern,
                  marble_surface, mixc, new, polygon, rounded_rect, save_png)

SOURCES = ["Game/data/MapScreen/MapObjects.txt", "Game/data/MapScreen/ObjectsBuildingQue.txt"]

PANO_W, PANO_H = 2048, 768
SKY_W, SKY_H = 1024, 420
HORIZON = 222
GFX = "Game/gfx/Map/"
ICONS = "Game/gfx/gui/MapScreen/icons/"
PREVIEWS = "Game/.baked/previews/"

# The four stretches of sea that get water sparkles (x, y, w, h); the fourth, the
# harbour basin, is drawn over the objects. The covers hide the land inside the first two.
SEA_AREAS = [(0, 226, 560, 34), (877, 224, 560, 40), (1452, 236, 596, 178), (1566, 478, 482, 162)]
COVERS = {"Cover-1.png": (230, 181, 210, 60), "Cover-2.png": (877, 218, 250, 50),
          "Cover-3.png": (1688, 427, 360, 341)}
WALL_LIGHT = (813, 252)  # where the game lays the beacon's glow (the beacon is painted at 870, 318)

# Colours of the map, the game's palette a little softened for a painted landscape.
HAZE = (0.80, 0.86, 0.92)
STONE = (0.95, 0.93, 0.87)
STONE_SHADE = (0.66, 0.66, 0.72)
STONE_TOP = (0.86, 0.84, 0.78)
PLASTER = (0.95, 0.89, 0.78)
PLASTER_SHADE = (0.70, 0.63, 0.60)
ROOF = (0.80, 0.40, 0.23)
ROOF_LIT = (0.90, 0.52, 0.30)
ROOF_SHADE = (0.56, 0.25, 0.15)
WOOD = (0.48, 0.32, 0.19)
WOOD_DARK = (0.28, 0.17, 0.10)
LEAF = (0.33, 0.45, 0.20)
LEAF_LIT = (0.55, 0.66, 0.30)
LEAF_DARK = (0.18, 0.27, 0.12)
CYPRESS = (0.16, 0.30, 0.16)
EARTH = (0.72, 0.60, 0.42)
DUST = (0.86, 0.78, 0.62)
LINE = (0.22, 0.15, 0.10)
OBL = (0.5, -0.32)  # the receding direction per unit of depth


# --- the objects file -----------------------------------------------------------------------

def read_blocks(path):
    """A small reader of the block data files written here: blocks, entries of
    comma-separated values (quoted strings kept whole)."""
    root = {"name": "ROOT", "items": []}
    stack = [root]
    for raw in open(path, encoding="latin-1"):
        line = raw.strip()
        if not line:
            continue
        m = re.match(r"^([A-Za-z0-9_\-]+)\s*\{$", line)
        if m:
            blk = {"name": m.group(1).upper(), "items": []}
            stack[-1]["items"].append(blk)
            stack.append(blk)
            continue
        if line == "}":
            stack.pop()
            continue
        m = re.match(r"^([A-Za-z0-9_\-]+)\s*=\s*(.*)$", line)
        if m:
            vals = [v.strip().strip('"') for v in re.findall(r'"[^"]*"|[^,]+', m.group(2))]
            stack[-1]["items"].append((m.group(1).lower(), vals))
    return root


def entry(block, key, i=0, default=""):
    for it in block["items"]:
        if isinstance(it, tuple) and it[0] == key.lower():
            return it[1][i] if i < len(it[1]) else default
    return default


def load_catalogue(root):
    """The objects of the file in order: id, flags, lists and parts (kind, url, x, y, fire)."""
    objs = []
    blocks = read_blocks(os.path.join(root, "Game/data/MapScreen/MapObjects.txt"))
    for b in blocks["items"]:
        if isinstance(b, tuple) or b["name"] != "MAPOBJECT":
            continue
        o = {"id": int(entry(b, "Id", 0, "0")), "type": entry(b, "Type").upper(),
             "icon": entry(b, "Icon"), "rev": int(entry(b, "IsExistReversed", 0, "0") or 0),
             "hide": [int(v) for v in entry(b, "HideObjects").split()],
             "show": [int(v) for v in entry(b, "ShowObjects").split()],
             "war": int(entry(b, "WarScene", 0, "0") or 0), "parts": []}
        for p in b["items"]:
            if isinstance(p, tuple) or p["name"] != "OBJ":
                continue
            o["parts"].append({"kind": entry(p, "Type").upper(), "url": entry(p, "Url"),
                               "x": int(entry(p, "Dim", 0, "0")), "y": int(entry(p, "Dim", 1, "0")),
                               "fire": int(entry(p, "FireType", 0, "0") or 0),
                               "no": int(entry(p, "No", 0, "0") or 0)})
        objs.append(o)
    return objs


def load_queue(root):
    b = read_blocks(os.path.join(root, "Game/data/MapScreen/ObjectsBuildingQue.txt"))
    return [[int(v) for v in (it[1] if isinstance(it, tuple) else [])]
            for it in b["items"] if isinstance(it, tuple) and it[0].startswith("chapter")]


# --- small drawing helpers -------------------------------------------------------------------

def set_col(cr, c, a=1.0):
    cr.set_source_rgba(c[0], c[1], c[2], a)


def shape(cr, pts, col, outline=0.9, line_a=0.55):
    polygon(cr, pts)
    if isinstance(col, cairo.Pattern):
        cr.set_source(col)
    else:
        set_col(cr, col)
    if outline:
        cr.fill_preserve()
        cr.set_line_width(outline)
        cr.set_line_join(cairo.LINE_JOIN_ROUND)
        set_col(cr, LINE, line_a)
        cr.stroke()
    else:
        cr.fill()


def hgrad(x0, x1, stops):
    g = cairo.LinearGradient(x0, 0, x1, 0)
    for t, c in stops:
        g.add_color_stop_rgb(t, *c)
    return g


def vgrad(y0, y1, stops):
    g = cairo.LinearGradient(0, y0, 0, y1)
    for t, c in stops:
        if len(c) == 4:
            g.add_color_stop_rgba(t, *c)
        else:
            g.add_color_stop_rgb(t, *c)
    return g


def lit(c, k=0.15):
    return mixc(c, (1, 1, 1), k)


def dark(c, k=0.25):
    return mixc(c, (0.10, 0.10, 0.18), k)


def ground_shadow(cr, x0, x1, base, depth, a=0.28):
    """A soft shadow thrown to the lower right on the ground."""
    cr.save()
    cr.translate((x0 + x1) / 2 + depth * 0.3, base + 1)
    cr.scale((x1 - x0) / 2 + depth * 0.5, max(3, depth * 0.25))
    g = cairo.RadialGradient(0, 0, 0, 0, 0, 1)
    g.add_color_stop_rgba(0, 0.08, 0.07, 0.12, a)
    g.add_color_stop_rgba(1, 0.08, 0.07, 0.12, 0)
    cr.arc(0, 0, 1, 0, 2 * math.pi)
    cr.set_source(g)
    cr.fill()
    cr.restore()


def box(cr, x, base, w, h, d, front=PLASTER, side=PLASTER_SHADE, top=None, outline=0.9):
    """A block seen from the front: its front face, its shaded right side and its top."""
    dx, dy = d * OBL[0], d * OBL[1]
    shape(cr, [(x + w, base), (x + w + dx, base + dy), (x + w + dx, base + dy - h), (x + w, base - h)],
          side, outline)
    shape(cr, [(x, base), (x + w, base), (x + w, base - h), (x, base - h)], front, outline)
    if top is not None:
        shape(cr, [(x, base - h), (x + w, base - h), (x + w + dx, base - h + dy), (x + dx, base - h + dy)],
              top, outline)


def pitched_roof(cr, x, top, w, d, rh, over=3, col=ROOF, tiles=True):
    """A tiled roof whose ridge runs along the front."""
    dx, dy = d * OBL[0], d * OBL[1]
    rx0, ry = x + dx / 2, top + dy / 2 - rh
    shape(cr, [(x + w + over, top + 1), (x + w + dx + over, top + dy + 1), (rx0 + w + over * 0.5, ry)],
          dark(col, 0.35))
    front = [(x - over, top + 1), (x + w + over, top + 1), (rx0 + w + over * 0.5, ry), (rx0 - over * 0.5, ry)]
    shape(cr, front, vgrad(ry, top, [(0, lit(col, 0.12)), (1, col)]))
    if tiles:
        cr.save()
        polygon(cr, front)
        cr.clip()
        cr.set_line_width(0.8)
        set_col(cr, dark(col, 0.45), 0.55)
        n = int(w / 4)
        for i in range(n + 2):
            t = i / max(1, n)
            cr.move_to(x - over + (w + 2 * over) * t, top + 1)
            cr.line_to(rx0 - over * 0.5 + (w + over) * t, ry)
        cr.stroke()
        cr.restore()
    cr.move_to(rx0 - over * 0.5, ry)
    cr.line_to(rx0 + w + over * 0.5, ry)
    cr.set_line_width(1.6)
    set_col(cr, lit(col, 0.3))
    cr.stroke()


def gable_roof(cr, x, top, w, d, rh, over=3, col=ROOF, tympanum=STONE):
    """A temple roof: the pediment faces the viewer, the ridge runs back."""
    dx, dy = d * OBL[0], d * OBL[1]
    apex = (x + w / 2, top - rh)
    shape(cr, [apex, (x + w + over, top), (x + w + over + dx, top + dy), (apex[0] + dx, apex[1] + dy)],
          vgrad(apex[1] + dy, top, [(0, lit(col, 0.1)), (1, dark(col, 0.15))]))
    cr.save()
    polygon(cr, [apex, (x + w + over, top), (x + w + over + dx, top + dy), (apex[0] + dx, apex[1] + dy)])
    cr.clip()
    cr.set_line_width(0.8)
    set_col(cr, dark(col, 0.45), 0.5)
    for i in range(1, int(d / 3)):
        t = i / int(d / 3)
        cr.move_to(apex[0] + dx * t, apex[1] + dy * t)
        cr.line_to(x + w + over + dx * t, top + dy * t)
    cr.stroke()
    cr.restore()
    shape(cr, [(x - over, top), (x + w + over, top), apex], mixc(tympanum, STONE_TOP, 0.4))
    k = 0.22
    shape(cr, [(x - over + w * k * 0.55, top - 2), (x + w + over - w * k * 0.55, top - 2),
               (apex[0], apex[1] + rh * 0.3)], dark(tympanum, 0.12), 0.6)


def column(cr, x, top, w, h, col=STONE, flutes=True):
    g = hgrad(x, x + w, [(0, mixc(col, STONE_SHADE, 0.3)), (0.3, lit(col, 0.3)), (1, STONE_SHADE)])
    cr.rectangle(x, top, w, h)
    cr.set_source(g)
    cr.fill()
    if flutes and w >= 4:
        cr.set_line_width(0.5)
        set_col(cr, LINE, 0.25)
        for f in range(1, 3):
            cr.move_to(x + w * f / 3, top + 2)
            cr.line_to(x + w * f / 3, top + h - 1)
        cr.stroke()
    cr.rectangle(x - w * 0.18, top - max(1.5, w * 0.3), w * 1.36, max(1.5, w * 0.3))
    set_col(cr, lit(col, 0.2))
    cr.fill()


def colonnade(cr, x, base, w, h, n, col=STONE, cw=None):
    cw = cw or max(3.0, w / (n * 1.9))
    gap = (w - cw) / max(1, n - 1)
    for i in range(n):
        column(cr, x + i * gap, base - h, cw, h, col)


def steps(cr, x, base, w, d, n=3, sh=3.0, col=STONE):
    for k in range(n):
        ww = w + (n - k) * sh * 1.6
        xx = x - (n - k) * sh * 0.8
        box(cr, xx, base - k * sh, ww, sh, d + (n - k) * sh, mixc(col, STONE_SHADE, 0.1 * k),
            STONE_SHADE, top=STONE_TOP, outline=0.6)


def meander_strip(cr, x, y, w, h, col=GOLD, bg=AEGEAN_DARK):
    cr.rectangle(x, y, w, h)
    set_col(cr, bg)
    cr.fill()
    if h < 4:
        return
    s = h - 1.5
    cr.set_line_width(max(0.6, h * 0.12))
    set_col(cr, col)
    i = x + 0.8
    while i + s <= x + w:
        cr.move_to(i, y + h - 0.8)
        cr.line_to(i, y + 0.8)
        cr.line_to(i + s * 0.8, y + 0.8)
        cr.line_to(i + s * 0.8, y + h * 0.6)
        cr.line_to(i + s * 0.35, y + h * 0.6)
        i += s
    cr.stroke()


def window(cr, x, y, w, h, col=(0.20, 0.15, 0.14)):
    cr.rectangle(x, y, w, h)
    set_col(cr, col)
    cr.fill()
    cr.move_to(x, y + h)
    cr.line_to(x + w, y + h)
    cr.set_line_width(1)
    set_col(cr, (1, 1, 1), 0.35)
    cr.stroke()


def door(cr, x, base, w, h, col=WOOD):
    cr.rectangle(x, base - h, w, h)
    set_col(cr, col)
    cr.fill_preserve()
    cr.set_line_width(0.8)
    set_col(cr, LINE, 0.6)
    cr.stroke()


def blob(cr, cx, cy, r, col, lit_col=None, rng=None, n=5):
    """A round mass of foliage: dark body, lit crown to the upper left."""
    rng = rng or np.random.default_rng(int(cx * 7 + cy * 13))
    pts = []
    for k in range(n):
        a = k / n * 2 * math.pi
        pts.append((cx + math.cos(a) * r * rng.uniform(0.45, 0.7), cy + math.sin(a) * r * rng.uniform(0.35, 0.6),
                    r * rng.uniform(0.45, 0.65)))
    for px, py, pr in pts:
        cr.arc(px, py, pr, 0, 2 * math.pi)
        cr.new_sub_path()
    set_col(cr, dark(col, 0.25))
    cr.fill()
    for px, py, pr in pts:
        cr.arc(px - pr * 0.15, py - pr * 0.18, pr * 0.8, 0, 2 * math.pi)
        cr.new_sub_path()
    set_col(cr, col)
    cr.fill()
    lc = lit_col or lit(col, 0.25)
    for px, py, pr in pts[:3]:
        cr.arc(px - pr * 0.35, py - pr * 0.4, pr * 0.4, 0, 2 * math.pi)
        cr.new_sub_path()
    set_col(cr, lc, 0.8)
    cr.fill()


def olive_tree(cr, x, base, s, rng):
    cr.move_to(x, base)
    cr.curve_to(x - s * 0.1, base - s * 0.3, x + s * 0.15, base - s * 0.45, x + s * 0.02, base - s * 0.7)
    cr.set_line_width(max(1.2, s * 0.12))
    set_col(cr, WOOD_DARK)
    cr.stroke()
    blob(cr, x, base - s * 0.85, s * 0.62, (0.42, 0.50, 0.30), (0.66, 0.72, 0.48), rng, 6)


def cypress(cr, x, base, s, col=CYPRESS):
    w = s * 0.22
    cr.move_to(x, base - s)
    cr.curve_to(x + w * 0.9, base - s * 0.6, x + w, base - s * 0.2, x + w * 0.3, base)
    cr.line_to(x - w * 0.3, base)
    cr.curve_to(x - w, base - s * 0.2, x - w * 0.9, base - s * 0.6, x, base - s)
    cr.set_source(hgrad(x - w, x + w, [(0, lit(col, 0.25)), (0.45, col), (1, dark(col, 0.4))]))
    cr.fill()


def flame(cr, x, y, s):
    """A small painted flame (used only in icons and previews: the game's fires are particles)."""
    cr.move_to(x, y - s * 1.6)
    cr.curve_to(x + s * 0.8, y - s * 0.6, x + s * 0.6, y, x, y)
    cr.curve_to(x - s * 0.6, y, x - s * 0.8, y - s * 0.6, x, y - s * 1.6)
    g = vgrad(y - s * 1.6, y, [(0, (1, 0.85, 0.3)), (1, (0.95, 0.35, 0.05))])
    cr.set_source(g)
    cr.fill()


def hazed(surf, k, col=HAZE):
    """Aerial perspective: mixes a picture's colours toward the haze by k, keeping alpha."""
    if k <= 0:
        return surf
    surf.flush()
    w, h = surf.get_width(), surf.get_height()
    buf = np.frombuffer(surf.get_data(), dtype=np.uint8).reshape(h, surf.get_stride())
    px = buf[:, : w * 4].reshape(h, w, 4).astype(np.float32)
    a = px[..., 3:4]
    hz = np.array([col[2], col[1], col[0]], dtype=np.float32) * 255
    px[..., :3] = px[..., :3] * (1 - k) + hz * (a / 255) * k
    buf[:, : w * 4] = np.clip(px, 0, 255).astype(np.uint8).reshape(h, w * 4)
    surf.mark_dirty()
    return surf


def haze_for(foot_y):
    """How much haze a thing standing at this height of the panorama takes."""
    return float(np.clip((430 - foot_y) / 260.0, 0, 0.42))


def surface_array(surf):
    surf.flush()
    w, h = surf.get_width(), surf.get_height()
    buf = np.frombuffer(surf.get_data(), dtype=np.uint8).reshape(h, surf.get_stride())
    return buf[:, : w * 4].reshape(h, w, 4)


def content_box(surf):
    a = surface_array(surf)[..., 3]
    ys, xs = np.nonzero(a > 2)
    if len(xs) == 0:
        return (0, 0, 0, 0)
    return (int(xs.min()), int(ys.min()), int(xs.max()) + 1, int(ys.max()) + 1)


# --- noise ---------------------------------------------------------------------------------

def periodic_noise(w, h, seed, octaves=5, base=4):
    """Value noise that wraps horizontally (for the drifting sky)."""
    rng = np.random.default_rng(seed)
    out = np.zeros((h, w))
    amp, total = 1.0, 0.0
    for o in range(octaves):
        cx = base * (2 ** o)
        cy = max(2, int(round(cx * h / w)) + 1)
        grid = rng.random((cy + 2, cx))
        ys = np.linspace(0, cy, h, endpoint=False)
        xs = np.linspace(0, cx, w, endpoint=False)
        y0, x0 = ys.astype(int), xs.astype(int)
        fy = (ys - y0)[:, None]
        fx = (xs - x0)[None, :]
        fy = fy * fy * (3 - 2 * fy)
        fx = fx * fx * (3 - 2 * fx)
        x1 = (x0 + 1) % cx
        a = grid[y0][:, x0]
        b = grid[y0][:, x1]
        c = grid[y0 + 1][:, x0]
        d = grid[y0 + 1][:, x1]
        out += amp * (a * (1 - fx) * (1 - fy) + b * fx * (1 - fy) + c * (1 - fx) * fy + d * fx * fy)
        total += amp
        amp *= 0.5
    return out / total


def noise1d(n, seed, octaves=5, base=6):
    return fractal_noise(n, 1, seed, octaves=octaves, base=base)[0] - 0.5


_TEXTURES = {}


def texture(w, h, seed, dark_col=(0.2, 0.15, 0.1), light_col=(1, 0.97, 0.88), strength=0.16, base=24):
    """A speckled light/dark overlay to lay over flat fills (grass, rock, earth)."""
    key = (w, h, seed, dark_col, light_col, strength, base)
    if key not in _TEXTURES:
        _TEXTURES[key] = _texture(w, h, seed, dark_col, light_col, strength, base)
    return _TEXTURES[key]


def _texture(w, h, seed, dark_col, light_col, strength, base):
    n = fractal_noise(w, h, seed, octaves=4, base=base)
    n = (n - n.mean()) * 2.6
    arr = np.zeros((h, w, 3))
    pos = n > 0
    arr[pos] = light_col
    arr[~pos] = dark_col
    return array_surface(arr, np.abs(n) * strength)


# --- sky -------------------------------------------------------------------------------------

def sky():
    """The drifting sky: deep blue above, pale at the horizon, a few fair-weather clouds.
    Its left and right edges join, as the game repeats it sideways."""
    w, h = SKY_W, SKY_H
    s, cr = new(w, h)
    cr.rectangle(0, 0, w, h)
    cr.set_source(vgrad(0, HORIZON + 10, [(0, (0.22, 0.45, 0.76)), (0.55, (0.48, 0.68, 0.88)),
                                          (1, (0.84, 0.89, 0.92))]))
    cr.fill()
    cr.rectangle(0, HORIZON + 10, w, h)
    set_col(cr, (0.84, 0.89, 0.92))
    cr.fill()
    n = periodic_noise(w, h, 811, octaves=6, base=5)
    n2 = periodic_noise(w, h, 812, octaves=3, base=3)
    yy = np.arange(h)[:, None]
    band = np.exp(-((yy - 95) / 55.0) ** 2) * 0.9 + np.exp(-((yy - 175) / 22.0) ** 2) * 0.5
    dens = (n * 0.75 + n2 * 0.45) * band
    a = np.clip((dens - 0.42) * 3.2, 0, 0.92)
    # Lit tops, blue-grey bellies: compare with the density a little lower down.
    below = np.roll(dens, -6, axis=0)
    shade = np.clip((below - dens) * 6, -1, 1)
    arr = np.zeros((h, w, 3))
    top_col = np.array([1.0, 0.99, 0.96])
    belly = np.array([0.70, 0.76, 0.86])
    t = np.clip(0.5 + shade * 0.8, 0, 1)[..., None]
    arr[...] = top_col * (1 - t) + belly * t
    cr.set_source_surface(array_surface(arr, a), 0, 0)
    cr.paint()
    return s


# --- the land panorama ---------------------------------------------------------------------

FAR_MOUNTAIN = [(292, 228), (360, 214), (420, 196), (470, 172), (525, 148), (572, 131), (600, 126),
                (628, 133), (668, 150), (712, 163), (760, 168), (812, 184), (880, 197), (960, 209),
                (1040, 217), (1120, 223), (1160, 226)]
COAST = [(-2, 266), (60, 262), (130, 268), (210, 276), (280, 282), (350, 282), (400, 276), (428, 262),
         (452, 253), (500, 249), (536, 254), (562, 268), (600, 288), (640, 294), (680, 280),
         (720, 268), (800, 262), (900, 261), (1000, 265), (1080, 271), (1150, 281), (1207, 292),
         (1300, 332), (1400, 381), (1452, 416), (1500, 446), (1540, 466)]
LEFT_MOLE = [(1540, 466), (1590, 450), (1622, 440), (1648, 440), (1652, 452), (1604, 468), (1566, 480)]
RIGHT_MOLE = [(2050, 444), (1990, 440), (1938, 440), (1932, 452), (1950, 468), (2000, 474), (2050, 478)]
# The basin's west shore: from the root of the left mole down to the near quay, a strand
# that bends out into a small bay, so the town does not stop at a straight edge.
SHORE = [(1566, 480), (1562, 502), (1555, 528), (1547, 556), (1539, 584), (1530, 612), (1520, 638),
         (1510, 660)]
QUAY = [(1504, 662), (2050, 640)]
BEACON = (875, 318)


def smooth_line(pts, step=4, seed=0, amp=0.0):
    """The polyline through pts, resampled every `step` px with some noise on y."""
    xs = np.array([p[0] for p in pts], dtype=float)
    ys = np.array([p[1] for p in pts], dtype=float)
    out_x = np.arange(xs[0], xs[-1] + 0.1, step)
    out_y = np.interp(out_x, xs, ys)
    if amp:
        out_y = out_y + noise1d(len(out_x), seed) * amp
    return list(zip(out_x, out_y))


def fill_path(cr, pts, src):
    polygon(cr, pts)
    if isinstance(src, cairo.Pattern):
        cr.set_source(src)
    else:
        set_col(cr, src)
    cr.fill()


def textured(cr, pts, surf, alpha=1.0):
    cr.save()
    polygon(cr, pts)
    cr.clip()
    cr.set_source_surface(surf, 0, 0)
    cr.paint_with_alpha(alpha)
    cr.restore()


def ground_array(seed):
    """The colour of the near land: dry grass and olive green in patches, hazier far away."""
    w, h = PANO_W, PANO_H
    n = fractal_noise(w // 2, h // 2, seed, octaves=5, base=10)
    n = np.kron(n, np.ones((2, 2)))
    yy = np.arange(h)[:, None] / h
    dry = np.array([0.78, 0.72, 0.50])
    green = np.array([0.46, 0.55, 0.28])
    t = np.clip((n - 0.42) * 3.0, 0, 1)[..., None]
    arr = dry * (1 - t) + green * t
    # Deeper and warmer toward the viewer, hazy toward the sea.
    near = np.clip((yy - 0.35) / 0.6, 0, 1)[..., None]
    arr = arr * (1 - near * 0.22)
    far = np.clip((0.62 - yy) / 0.30, 0, 1)[..., None] * 0.45
    arr = arr * (1 - far) + np.array(HAZE) * far
    return np.clip(arr, 0, 1)


def sea_layer():
    w, h = PANO_W, PANO_H
    s, cr = new(w, h)
    cr.rectangle(0, HORIZON, w, h - HORIZON)
    cr.set_source(vgrad(HORIZON, h, [(0, (0.70, 0.82, 0.90)), (0.08, (0.44, 0.66, 0.84)),
                                     (0.45, (0.17, 0.46, 0.72)), (1, (0.09, 0.30, 0.55))]))
    cr.fill()
    rng = np.random.default_rng(901)
    for _ in range(1400):
        y = HORIZON + 3 + (h - HORIZON) * rng.random() ** 1.6
        x = rng.uniform(0, w)
        k = (y - HORIZON) / (h - HORIZON)
        ln = 3 + 22 * k * rng.random()
        cr.move_to(x, y)
        cr.line_to(x + ln, y)
        cr.set_line_width(0.6 + 0.9 * k)
        if rng.random() < 0.5:
            cr.set_source_rgba(1, 1, 0.95, 0.18 + 0.2 * (1 - k))
        else:
            cr.set_source_rgba(0.05, 0.2, 0.4, 0.15)
        cr.stroke()
    return s


def far_layer(cr):
    """The mountain across the strait, the islands: pale and blue with distance."""
    pts = smooth_line(FAR_MOUNTAIN, 3, 41, 5)
    poly = pts + [(FAR_MOUNTAIN[-1][0], HORIZON + 6), (FAR_MOUNTAIN[0][0], HORIZON + 6)]
    fill_path(cr, poly, hgrad(292, 1160, [(0, (0.66, 0.72, 0.80)), (0.3, (0.72, 0.77, 0.83)),
                                          (0.33, (0.58, 0.64, 0.74)), (1, (0.64, 0.70, 0.78))]))
    # Gullies and lit spurs: strokes down the slopes, lit on the left of the peak.
    cr.save()
    polygon(cr, poly)
    cr.clip()
    rng = np.random.default_rng(42)
    for _ in range(40):
        x = rng.uniform(330, 1120)
        top = float(np.interp(x, [p[0] for p in pts], [p[1] for p in pts]))
        length = rng.uniform(15, 70)
        lean = -0.5 if x < 600 else 0.6
        cr.move_to(x, top + 2)
        cr.curve_to(x + lean * length * 0.3, top + length * 0.4, x + lean * length * 0.5, top + length * 0.7,
                    x + lean * length * 0.6, top + length)
        cr.set_line_width(rng.uniform(1.5, 4))
        if x < 600:
            cr.set_source_rgba(0.92, 0.94, 0.96, 0.22)
        else:
            cr.set_source_rgba(0.40, 0.46, 0.58, 0.18)
        cr.stroke()
    cr.rectangle(0, HORIZON - 12, PANO_W, 20)
    cr.set_source(vgrad(HORIZON - 12, HORIZON + 6, [(0, (*HAZE, 0)), (1, (*HAZE, 0.75))]))
    cr.fill()
    cr.restore()
    # The near island (cut again as Cover-1) and a faint one far to the right.
    isl = smooth_line([(236, 238), (262, 222), (300, 200), (338, 188), (362, 186), (398, 200),
                       (420, 218), (436, 238)], 3, 43, 3)
    poly = isl + [(436, 241), (236, 241)]
    fill_path(cr, poly, hgrad(236, 436, [(0, (0.66, 0.71, 0.68)), (0.55, (0.58, 0.64, 0.63)),
                                         (1, (0.48, 0.55, 0.58))]))
    cr.save()
    polygon(cr, poly)
    cr.clip()
    for x, y in ((318, 205), (326, 203), (334, 206), (345, 201)):
        cr.rectangle(x, y, 5, 4)
        set_col(cr, (0.90, 0.90, 0.88))
        cr.fill()
    cr.rectangle(230, 233, 210, 8)
    set_col(cr, (0.84, 0.80, 0.66))
    cr.fill()
    cr.restore()
    isl2 = smooth_line([(1752, 224), (1800, 212), (1850, 207), (1900, 211), (1960, 224)], 3, 44, 2)
    fill_path(cr, isl2 + [(1960, 226), (1752, 226)], (0.74, 0.80, 0.86))


def near_silhouette():
    pts = smooth_line(COAST, 3, 45, 3)
    return pts


def land_polygon():
    top = near_silhouette()
    poly = top + LEFT_MOLE[1:] + SHORE[1:] + QUAY
    poly += [(2050, 768), (-2, 768)]
    return poly


def melt(cr, pts, src, y0, y1):
    """Lays the ground back over the foot of a shape, fading in from y0 to y1, so rock
    grows out of the grass instead of ending in a hard line."""
    cr.save()
    polygon(cr, pts)
    cr.clip()
    cr.set_source_surface(src, 0, 0)
    cr.mask(vgrad(y0, y1, [(0, (0, 0, 0, 0)), (1, (0, 0, 0, 1))]))
    cr.restore()


def melt_x(cr, pts, src, x0, x1):
    """As `melt`, across: the ground taken back over the end of a shape, from full at x0
    to nothing at x1."""
    cr.save()
    polygon(cr, pts)
    cr.clip()
    cr.set_source_surface(src, 0, 0)
    g = cairo.LinearGradient(x0, 0, x1, 0)
    g.add_color_stop_rgba(0, 0, 0, 0, 1)
    g.add_color_stop_rgba(1, 0, 0, 0, 0)
    cr.mask(g)
    cr.restore()


def rock_face(cr, pts, seed, lit_col=(0.84, 0.80, 0.70), shade_col=(0.56, 0.52, 0.52), haze=0.0, facet=(12, 30)):
    """A limestone face lit from the upper left: broken into buttresses, each with a lit
    left flank and a shaded right one, in two tiers split by a ledge, with cracks; the
    whole face darkens toward its foot and toward its right end, which turns away."""
    lc, sc = mixc(lit_col, HAZE, haze), mixc(shade_col, HAZE, haze)
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    rng = np.random.default_rng(seed)
    fill_path(cr, pts, mixc(lc, sc, 0.5))
    cr.save()
    polygon(cr, pts)
    cr.clip()
    ledge = noise1d(int(x1 - x0) + 40, seed + 1, base=4) * 18 + y0 + (y1 - y0) * 0.42

    def ledge_at(x):
        return float(ledge[int(np.clip(x - x0 + 20, 0, len(ledge) - 1))])

    for tier in (0, 1):
        x = x0 - 12 + tier * rng.uniform(4, 12)
        while x < x1 + 8:
            wd = rng.uniform(*facet) * rng.choice([0.6, 1.0, 1.0, 1.6])
            split = x + wd * rng.uniform(0.35, 0.60)
            lean = rng.uniform(-4, 6)
            tone = rng.uniform(-0.06, 0.05)
            deep = rng.uniform(0.25, 0.6)  # how far the right flank turns from the light
            ta, tb = (y0 - 6, ledge_at(x + wd / 2)) if tier == 0 else (ledge_at(x + wd / 2), y1 + 6)
            for xa, xb, col in ((x, split, mixc(lc, sc, 0.15)), (split, x + wd, mixc(lc, sc, 0.15 + deep))):
                polygon(cr, [(xa, ta), (xb, ta), (xb + lean, tb), (xa + lean, tb)])
                set_col(cr, mixc(col, (1, 1, 1) if tone > 0 else (0.1, 0.1, 0.16), abs(tone)))
                cr.fill()
            cr.move_to(x + wd, ta)
            cr.line_to(x + wd + lean, tb)
            cr.set_line_width(rng.uniform(0.6, 1.2))
            set_col(cr, mixc((0.26, 0.22, 0.26), HAZE, haze), 0.30)
            cr.stroke()
            x += wd
    # The ledge between the tiers: a lit lip over a band of shadow.
    lx = np.arange(x0 - 20, x1 + 20, 3.0)
    for dy, width, col, a in ((3, 4, (0.22, 0.18, 0.22), 0.30), (0, 1.6, (1, 0.98, 0.92), 0.55)):
        cr.move_to(lx[0], ledge_at(lx[0]) + dy)
        for x in lx[1:]:
            cr.line_to(x, ledge_at(x) + dy)
        cr.set_line_width(width)
        set_col(cr, col, a)
        cr.stroke()
    # Fine cracks and small lit ledges.
    for _ in range(int((x1 - x0) / 6)):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        cr.move_to(x, y)
        cr.line_to(x + rng.uniform(-2, 2), y + rng.uniform(5, 16))
        cr.set_line_width(rng.uniform(0.5, 1.1))
        set_col(cr, mixc((0.30, 0.26, 0.28), HAZE, haze), 0.3)
        cr.stroke()
    for _ in range(int((x1 - x0) / 16)):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        cr.move_to(x, y)
        cr.line_to(x + rng.uniform(6, 16), y + rng.uniform(-1, 1))
        cr.set_line_width(1.0)
        set_col(cr, (1, 1, 0.95), 0.35)
        cr.stroke()
    # Broad light: the face turns from the light toward its right end and its foot.
    cr.rectangle(x0 - 20, y0 - 20, x1 - x0 + 40, y1 - y0 + 40)
    g = cairo.LinearGradient(x0, 0, x1, 0)
    g.add_color_stop_rgba(0, 1, 0.98, 0.90, 0.10)
    g.add_color_stop_rgba(0.55, 0.2, 0.18, 0.24, 0.0)
    g.add_color_stop_rgba(1, 0.2, 0.18, 0.24, 0.30)
    cr.set_source(g)
    cr.fill()
    cr.rectangle(x0 - 20, y0 - 20, x1 - x0 + 40, y1 - y0 + 40)
    cr.set_source(vgrad(y0, y1, [(0, (0.2, 0.18, 0.22, 0.0)), (0.6, (0.2, 0.18, 0.22, 0.08)),
                                 (1, (0.2, 0.18, 0.22, 0.28))]))
    cr.fill()
    cr.restore()


def terrace(cr, x0, x1, base, depth, haze=0.0, col=(0.70, 0.62, 0.46)):
    """A levelled plot waiting for its building: a patch of trodden earth worn into the
    grass, a low kerb along its front and a few setting-out stones. Kept quiet, so the
    empty plots read as places and not as the pictures of the map."""
    dx, dy = depth * OBL[0], depth * OBL[1]
    c = mixc(col, HAZE, haze)
    bed = [(x0, base), (x1, base), (x1 + dx, base + dy), (x0 + dx, base + dy)]
    # The bed fades out toward its back and its ends: worn ground, not a paved slab.
    cr.save()
    polygon(cr, bed)
    cr.clip()
    cr.set_source(vgrad(base + dy, base, [(0, (*c, 0.0)), (0.55, (*c, 0.30)), (1, (*c, 0.42))]))
    cr.paint()
    textured(cr, bed, texture(PANO_W, PANO_H, 87, strength=0.22, base=200), 0.6)
    cr.restore()
    for ex, sgn in ((x0, 1), (x1, -1)):  # soften the two ends into the grass
        g = cairo.LinearGradient(ex, 0, ex + sgn * 14, 0)
        g.add_color_stop_rgba(0, 0.46, 0.52, 0.30, 0.35)
        g.add_color_stop_rgba(1, 0.46, 0.52, 0.30, 0.0)
        polygon(cr, bed)
        cr.set_source(g)
        cr.fill()
    # A low kerb of old stones along the front edge, in the colours of the ground.
    kerb = mixc((0.66, 0.62, 0.52), HAZE, haze)
    cr.move_to(x0 + 2, base + 0.5)
    cr.line_to(x1 - 2, base + 0.5)
    cr.set_line_width(2.2)
    set_col(cr, kerb, 0.55)
    cr.stroke()
    cr.move_to(x0 + 2, base + 1.8)
    cr.line_to(x1 - 2, base + 1.8)
    cr.set_line_width(0.8)
    set_col(cr, LINE, 0.18)
    cr.stroke()
    # Setting-out stones at the corners where the walls will rise.
    m = (x1 - x0) * 0.12
    stone = mixc((0.86, 0.82, 0.72), HAZE, haze)
    for px, py in ((x0 + m, base - 2), (x1 - m, base - 2), (x1 - m + dx * 0.7, base - 2 + dy * 0.7),
                   (x0 + m + dx * 0.7, base - 2 + dy * 0.7)):
        cr.rectangle(px - 1.5, py - 1.2, 3, 2.4)
        set_col(cr, stone, 0.8)
        cr.fill_preserve()
        cr.set_line_width(0.5)
        set_col(cr, LINE, 0.3)
        cr.stroke()


def road(cr, pts, width, col=DUST, haze=0.0):
    # A Catmull-Rom curve through the points.
    cr.move_to(*pts[0])
    for i in range(len(pts) - 1):
        p0 = pts[max(0, i - 1)]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[min(len(pts) - 1, i + 2)]
        cr.curve_to(p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6,
                    p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6, p2[0], p2[1])
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    cr.set_line_width(width + 2)
    set_col(cr, mixc((0.62, 0.54, 0.40), HAZE, haze), 0.6)
    cr.stroke_preserve()
    cr.set_line_width(width)
    set_col(cr, mixc(col, HAZE, haze))
    cr.stroke()


def lands(plots, keep_clear):
    """LANDS.png, and beside it the land alone (no sea) and the foreground alone, from
    which the covers are cut. `plots` are (x0, x1, base, depth) of the empty building
    plots; `keep_clear` rectangles get no trees."""
    w, h = PANO_W, PANO_H
    sea = sea_layer()
    land, cr = new(w, h)
    far_layer(cr)
    poly = land_polygon()
    ground = array_surface(ground_array(77))
    textured(cr, poly, ground)
    textured(cr, poly, texture(w, h, 78, strength=0.12, base=60))
    # Hill A to the left, its crown where the storm god's temple stands.
    hill = smooth_line([(-2, 300), (40, 288), (110, 282), (190, 290), (260, 300), (330, 318), (380, 345),
                        (400, 380)], 4, 46, 2) + [(400, 420), (-2, 420)]
    textured(cr, hill, array_surface(ground_array(79) * 0.94))
    # The crag of the sorcerer: bare rock rising behind the left of the town.
    crag = smooth_line([(420, 300), (432, 268), (452, 254), (500, 250), (536, 255), (556, 268),
                        (572, 300), (590, 330)], 3, 47, 2) + [(600, 360), (410, 360)]
    rock_face(cr, crag, 48, (0.80, 0.77, 0.70), (0.50, 0.48, 0.52), haze=0.2)
    melt(cr, crag, ground, 300, 352)
    melt_x(cr, crag, ground, 410, 446)
    melt_x(cr, crag, ground, 600, 560)
    # The acropolis: a flat crown of rock, its cliff facing the town. The crown is the
    # same dry grass as the land, worn to dust in the middle, so its ends melt into the hill.
    plateau = smooth_line([(660, 300), (690, 282), (730, 270), (800, 264), (900, 263), (1000, 267),
                           (1080, 274), (1150, 286), (1170, 300)], 4, 49, 1.5) + [(1160, 360), (670, 350)]
    cr.save()
    polygon(cr, plateau)
    cr.clip()
    cr.rectangle(640, 250, 560, 120)
    g = cairo.LinearGradient(660, 0, 1170, 0)
    dust = mixc((0.82, 0.76, 0.58), HAZE, 0.25)
    for t, a in ((0, 0.0), (0.14, 0.5), (0.86, 0.5), (1, 0.0)):
        g.add_color_stop_rgba(t, *dust, a)
    cr.set_source(g)
    cr.fill()
    cr.restore()
    textured(cr, plateau, texture(w, h, 80, strength=0.10, base=90))
    # The cliff: buttresses of limestone whose toes run down into the grass at uneven depths.
    foot = smooth_line([(662, 398), (700, 422), (780, 438), (900, 446), (1020, 442), (1120, 430),
                        (1160, 410)], 5, 53, 0)
    toes = noise1d(len(foot), 54, base=10) * 26
    foot = [(x, y + max(-6.0, float(t))) for (x, y), t in zip(foot, toes)]
    cliff = [(668, 350), (700, 356), (800, 362), (900, 366), (1000, 364), (1100, 360), (1162, 356),
             (1175, 380)] + foot[::-1] + [(650, 370)]
    rock_face(cr, cliff, 50, (0.82, 0.77, 0.67), (0.46, 0.44, 0.50), haze=0.08, facet=(10, 26))
    cr.save()
    polygon(cr, cliff)
    cr.clip()
    cr.rectangle(640, 350, 560, 24)
    cr.set_source(vgrad(352, 374, [(0, (0.2, 0.18, 0.22, 0.40)), (1, (0.2, 0.18, 0.22, 0))]))
    cr.fill()
    crng = np.random.default_rng(51)
    for _ in range(18):  # shrubs clinging to the ledges
        x = crng.uniform(690, 1140)
        y = crng.uniform(392, 428)
        blob(cr, x, y, crng.uniform(3.5, 6.5), (0.38, 0.46, 0.24), (0.56, 0.62, 0.34), crng, 3)
    cr.restore()
    # Scree and grass at the foot.
    melt(cr, cliff, ground, 414, 452)
    melt_x(cr, cliff, ground, 648, 690)
    melt_x(cr, cliff, ground, 1180, 1140)
    srng = np.random.default_rng(55)
    for x, y in foot[2:-2:3]:
        if srng.random() < 0.5:
            sx, sy = x + srng.uniform(-6, 6), y + srng.uniform(-2, 8)
            cr.arc(sx, sy, srng.uniform(0.8, 1.6), 0, 2 * math.pi)
            set_col(cr, mixc((0.80, 0.76, 0.68), HAZE, 0.05), 0.6)
            cr.fill()
    # The acropolis wall along the cliff top, with the beacon tower.
    bx, by = BEACON
    cr.move_to(672, 352)
    for x, y in ((700, 356), (800, 362), (900, 366), (1000, 364), (1100, 360), (1160, 356)):
        cr.line_to(x, y)
    cr.set_line_width(7)
    set_col(cr, (0.80, 0.76, 0.66))
    cr.stroke_preserve()
    cr.set_line_width(1)
    set_col(cr, LINE, 0.4)
    cr.stroke()
    box(cr, bx - 9, 368, 18, 42, 10, (0.84, 0.80, 0.70), (0.58, 0.55, 0.55), (0.76, 0.72, 0.64))
    shape(cr, [(bx - 11, 326), (bx + 11, 326), (bx + 8, 320), (bx - 8, 320)], (0.55, 0.35, 0.20))
    cr.arc(bx, 319, 8, math.pi, 2 * math.pi)
    set_col(cr, (0.98, 0.72, 0.25))
    cr.fill()
    # Roads: in from the plain through the gate, along the town to the harbour, and up
    # the ramp to the acropolis.
    road(cr, [(-2, 548), (120, 540), (250, 536), (330, 534), (430, 548), (560, 566), (700, 570),
              (860, 566), (1000, 570), (1150, 574), (1300, 580), (1400, 592), (1460, 614), (1500, 646),
              (1530, 664)], 10)
    road(cr, [(870, 566), (900, 520), (940, 480), (900, 452), (860, 440)], 7)
    road(cr, [(700, 440), (760, 420), (820, 400), (870, 380), (900, 372)], 5, haze=0.1)
    road(cr, [(160, 330), (222, 346), (262, 384), (286, 440), (306, 490), (330, 534)], 5, haze=0.15)
    # The bay's beach and the harbour: moles and quays of dressed stone.
    beach = smooth_line(COAST[-8:], 3) + [(1540, 474), (1440, 430), (1300, 345), (1200, 300)]
    fill_path(cr, beach, (0.90, 0.84, 0.66))
    for mole in (LEFT_MOLE + [(1540, 474)], RIGHT_MOLE):
        face = [(x, y + 9) for x, y in mole]
        fill_path(cr, face, (0.50, 0.50, 0.54))
        fill_path(cr, mole, vgrad(438, 480, [(0, (0.90, 0.86, 0.76)), (1, (0.74, 0.70, 0.62))]))
        polygon(cr, mole)
        cr.set_line_width(1)
        set_col(cr, LINE, 0.45)
        cr.stroke()
        cr.save()
        polygon(cr, face)
        cr.clip()
        cr.set_line_width(0.6)
        set_col(cr, LINE, 0.35)
        for xx in range(1530, 2050, 9):
            cr.move_to(xx, 430)
            cr.line_to(xx, 490)
        cr.stroke()
        cr.restore()
    # The strand of the basin: shallows and a line of foam in the water, and on the land
    # the grass giving way to dry sand, then wet sand at the water's edge.
    sy = np.arange(SHORE[0][1], SHORE[-1][1] + 0.1, 3.0)
    sx = np.interp(sy, [p[1] for p in SHORE], [p[0] for p in SHORE]) + noise1d(len(sy), 52) * 1.5
    shore = list(zip(sx, sy))
    for off, width, col, a in ((9, 16, (0.32, 0.62, 0.70), 0.45), (4, 6, (0.50, 0.76, 0.80), 0.55),
                               (1.5, 1.6, (0.96, 0.98, 0.96), 0.75)):
        cr.move_to(shore[0][0] + off, shore[0][1])
        for x, y in shore[1:]:
            cr.line_to(x + off, y)
        cr.set_line_width(width)
        set_col(cr, col, a)
        cr.stroke()
    cr.save()
    polygon(cr, land_polygon())
    cr.clip()
    for width, col, a in ((56, (0.84, 0.78, 0.58), 0.30), (34, (0.88, 0.82, 0.62), 0.55),
                          (18, (0.90, 0.84, 0.66), 0.9), (5, (0.70, 0.62, 0.46), 0.8)):
        cr.move_to(*shore[0])
        for x, y in shore[1:]:
            cr.line_to(x, y)
        cr.line_to(shore[-1][0] - 6, shore[-1][1] + 12)
        cr.set_line_width(width)
        cr.set_line_join(cairo.LINE_JOIN_ROUND)
        set_col(cr, col, a)
        cr.stroke()
    textured(cr, [(x - 30, y) for x, y in shore] + [(x + 4, y) for x, y in shore[::-1]],
             texture(w, h, 88, strength=0.18, base=120), 0.5)
    cr.restore()
    # Plots.
    for x0, x1, base, depth in plots:
        terrace(cr, x0, x1, base, depth, haze_for(base))
    # Trees on the hills and along the roads, never on a plot.
    rng = np.random.default_rng(83)
    top = near_silhouette()
    tx = [p[0] for p in top]
    ty = [p[1] for p in top]

    def clear(x, y, r):
        return not any(a - r < x < b + r and c - r < y < d + r for a, c, b, d in keep_clear)

    trees = []
    for _ in range(900):
        x = rng.uniform(0, 1540)
        y0 = float(np.interp(x, tx, ty))
        y = y0 + 12 + (640 - y0) * rng.random() ** 1.4
        if y > 660 or not clear(x, y, 8):
            continue
        if 640 < x < 1180 and y < 450:
            continue  # the bare rock of the acropolis
        if 420 < x < 600 and y < 340:
            continue
        if abs(y - (536 + (x - 330) * 0.1)) < 12 and x > 300:
            continue
        trees.append((y, x))
    trees = sorted(trees[:260])
    for y, x in trees:
        k = 0.45 + 0.55 * (y - 260) / 400
        haze = haze_for(y)
        if rng.random() < 0.35:
            cypress(cr, x, y, 26 * k, mixc(CYPRESS, HAZE, haze))
        else:
            olive_tree(cr, x, y, 18 * k, rng)
    # The foreground: a darker bank of shrubs along the bottom, calm under the slots.
    fg = smooth_line([(-2, 690), (200, 680), (420, 700), (700, 706), (1000, 700), (1300, 692),
                      (1560, 700)], 4, 84, 6) + [(1560, 768), (-2, 768)]
    fill_path(cr, fg, vgrad(680, 768, [(0, (0.36, 0.44, 0.22)), (1, (0.22, 0.29, 0.14))]))
    textured(cr, fg, texture(w, h, 85, strength=0.16, base=80))
    fx = [p[0] for p in fg[:-2]]
    fy = [p[1] for p in fg[:-2]]
    x = -10.0
    while x < 1560:
        yy = float(np.interp(x, fx, fy))
        r = rng.uniform(10, 26)
        if rng.random() < 0.12:
            cypress(cr, x, yy + 14, rng.uniform(50, 70), (0.14, 0.26, 0.12))
        else:
            blob(cr, x, yy + rng.uniform(4, 16), r, (0.28, 0.38, 0.17), (0.48, 0.58, 0.26), rng, 5)
        x += r * rng.uniform(0.8, 2.6)
    # The near quay of the harbour, in front of everything (Cover-3 is this layer).
    front, fcr = new(w, h)
    qx = QUAY[0][0]
    quay = QUAY + [(2050, 768), (qx - 34, 768)]
    fill_path(fcr, quay, vgrad(640, 768, [(0, (0.90, 0.84, 0.70)), (0.5, (0.80, 0.72, 0.58)),
                                          (1, (0.62, 0.54, 0.44))]))
    textured(fcr, quay, texture(w, h, 86, strength=0.20, base=160))
    # Paving: courses running along the quay, joints fanning toward the viewer.
    fcr.save()
    polygon(fcr, quay)
    fcr.clip()
    fcr.set_line_width(0.7)
    set_col(fcr, (0.45, 0.36, 0.28), 0.45)
    y, step = 668.0, 9.0
    while y < 780:
        fcr.move_to(qx - 40, y)
        fcr.line_to(2050, y - 21)
        y += step
        step *= 1.18
    for xx in range(int(qx) - 20, 2080, 34):
        fcr.move_to(xx, 660 - (xx - 1540) * 0.04)
        fcr.line_to(xx + (xx - 1800) * 0.35, 768)
    fcr.stroke()
    fcr.restore()
    # The quay's edge: a lit coping and its face down to the water.
    face = [QUAY[0], QUAY[1], (QUAY[1][0], QUAY[1][1] + 12), (qx, QUAY[0][1] + 12)]
    fill_path(fcr, face, (0.58, 0.54, 0.52))
    fcr.move_to(QUAY[0][0], QUAY[0][1] - 6)
    fcr.line_to(QUAY[1][0], QUAY[1][1] - 6)
    fcr.set_line_width(4)
    set_col(fcr, (0.94, 0.90, 0.80))
    fcr.stroke()
    for bx2 in (1720, 1860, 2000):
        by2 = 660 - (bx2 - 1540) * 0.04 + 2
        box(fcr, bx2 - 6, by2 + 6, 12, 14, 8, (0.40, 0.30, 0.22), (0.28, 0.20, 0.14), (0.50, 0.40, 0.30))
    amph = [(1790, 716), (1806, 722), (1820, 714)]
    for k in range(3):
        box(fcr, 1900 + k * 22, 722 - k * 3, 20, 14, 16, (0.66, 0.50, 0.32), (0.48, 0.36, 0.22),
            (0.76, 0.60, 0.40))
    for ax, ay in amph:
        fcr.save()
        fcr.translate(ax, ay)
        fcr.scale(1, 1.6)
        fcr.arc(0, 0, 8, 0, 2 * math.pi)
        fcr.restore()
        set_col(fcr, TERRACOTTA)
        fcr.fill()
        fcr.rectangle(ax - 2, ay - 19, 4, 6)
        set_col(fcr, TERRA_DARK)
        fcr.fill()
    fcr.arc(1990, 700, 14, 0, 2 * math.pi)
    fcr.set_line_width(5)
    set_col(fcr, (0.62, 0.50, 0.32))
    fcr.stroke()
    cr.set_source_surface(front, 0, 0)
    cr.paint()
    # Where the quay's paving meets the town's bank, shrubs spill over its end.
    srng = np.random.default_rng(89)
    for sx, sy, r in ((1468, 700, 22), (1492, 716, 18), (1482, 744, 24), (1512, 738, 16), (1506, 764, 20),
                      (1530, 758, 12)):
        blob(cr, sx, sy, r, (0.28, 0.38, 0.17), (0.48, 0.58, 0.26), srng, 5)
    cypress(cr, 1498, 726, 58, (0.14, 0.26, 0.12))
    full, fcr2 = new(w, h)
    fcr2.set_source_surface(sea, 0, 0)
    fcr2.paint()
    fcr2.set_source_surface(land, 0, 0)
    fcr2.paint()
    return full, land, front


def cut(src, x, y, w, h):
    s, cr = new(w, h)
    cr.set_source_surface(src, -x, -y)
    cr.paint()
    return s


# --- the objects ---------------------------------------------------------------------------
# Each picture is drawn in its own canvas; it stands with the middle of its base at
# (w / 2, h - FOOT). The objects file places the canvas's top-left corner.

FOOT = 6


def temple_building(cr, x, base, w, col_h, d, n, roof=ROOF, gold=True, st=STONE):
    """A temple seen from the front: steps, a row of columns, the side colonnade going
    back in shade, the architrave with a meander, the pediment."""
    dx, dy = d * OBL[0], d * OBL[1]
    sh = max(2.0, w * 0.025)
    steps(cr, x, base, w, d, 3, sh)
    b = base - 3 * sh
    top = b - col_h
    # Cella wall behind the columns, in shade.
    shape(cr, [(x + w * 0.1, b), (x + w * 0.9, b), (x + w * 0.9, top), (x + w * 0.1, top)], dark(st, 0.35), 0)
    # Side colonnade.
    shape(cr, [(x + w, b), (x + w + dx, b + dy), (x + w + dx, top + dy), (x + w, top)], dark(st, 0.45), 0.6)
    ns = max(2, int(d / (w / n)) + 1)
    cw = max(3.0, w / (n * 1.9))
    for i in range(1, ns + 1):
        t = i / (ns + 0.3)
        column(cr, x + w - cw + dx * t, top + dy * t, cw * 0.85, col_h, mixc(st, STONE_SHADE, 0.5))
    colonnade(cr, x, b, w, col_h, n, st, cw)
    eh = max(4.0, w * 0.07)
    box(cr, x - cw * 0.3, top, w + cw * 0.6, eh, d, mixc(st, STONE_TOP, 0.5), STONE_SHADE, outline=0.7)
    if gold:
        meander_strip(cr, x - cw * 0.1, top - eh * 0.8, w + cw * 0.2, eh * 0.55)
    gable_roof(cr, x - cw * 0.3, top - eh, w + cw * 0.6, d, w * 0.16, 3, roof)
    if gold:
        ax, ay = x + w / 2, top - eh - w * 0.16
        cr.arc(ax, ay - 2, max(1.5, w * 0.018), 0, 2 * math.pi)
        cr.set_source(gold_pattern(ay - 4, ay))
        cr.fill()
    return top - eh - w * 0.16


def house(cr, x, base, w, h, d, rng, roof=ROOF, wall=PLASTER, flat=False):
    box(cr, x, base, w, h, d, wall, mixc(wall, PLASTER_SHADE, 0.8))
    nwin = max(1, int(w / 14))
    for i in range(nwin):
        wx = x + w * (i + 0.5) / nwin - 2
        if rng.random() < 0.7:
            window(cr, wx, base - h * 0.72, 4, 5)
    if rng.random() < 0.8:
        door(cr, x + w * rng.uniform(0.2, 0.6), base, 5, min(9, h * 0.5), (0.30, 0.42, 0.60)
             if rng.random() < 0.4 else WOOD)
    if flat:
        box(cr, x - 1, base - h, w + 2, 2, d, lit(wall, 0.1), PLASTER_SHADE, top=lit(wall, 0.2), outline=0.6)
    else:
        pitched_roof(cr, x, base - h, w, d, h * 0.38 + 3, 2, roof)


def town_cluster(cr, x0, x1, base, rng, scale=1.0, count=6):
    """A few houses of different sizes stepped back and forth along a street."""
    spots = []
    x = x0
    while x < x1 - 18 * scale:
        ww = rng.uniform(20, 34) * scale
        spots.append((x, ww, rng.uniform(0, 10) * scale))
        x += ww + rng.uniform(2, 7) * scale
    for x, ww, back in sorted(spots, key=lambda s: -s[2]):
        house(cr, x, base - back, min(ww, x1 - x), rng.uniform(14, 22) * scale, ww * 0.6, rng,
              flat=rng.random() < 0.25)


def tent(cr, x, base, w, h, col, stripe=None, open_front=True):
    """A ridge tent seen from its end: a lit left flank, a shaded right one."""
    cx = x + w / 2
    d = w * 0.9
    dx, dy = d * OBL[0], d * OBL[1]
    shape(cr, [(cx, base - h), (x + w, base), (x + w + dx, base + dy), (cx + dx, base - h + dy)], dark(col, 0.35))
    shape(cr, [(x, base), (x + w, base), (cx, base - h)], vgrad(base - h, base, [(0, lit(col, 0.15)), (1, col)]))
    if stripe:
        cr.move_to(cx, base - h)
        cr.line_to(x + w * 0.25, base)
        cr.move_to(cx, base - h)
        cr.line_to(x + w * 0.75, base)
        cr.set_line_width(max(1, w * 0.06))
        set_col(cr, stripe)
        cr.stroke()
    if open_front:
        shape(cr, [(cx - w * 0.12, base), (cx + w * 0.12, base), (cx, base - h * 0.55)], (0.12, 0.08, 0.08), 0)
    cr.move_to(cx, base - h)
    cr.line_to(cx, base - h - 4)
    cr.set_line_width(1)
    set_col(cr, WOOD_DARK)
    cr.stroke()


def campfire(cr, x, base, s=1.0):
    for k in range(5):
        a = k * 2 * math.pi / 5
        cr.arc(x + math.cos(a) * 5 * s, base + math.sin(a) * 2 * s, 1.6 * s, 0, 2 * math.pi)
        cr.new_sub_path()
    set_col(cr, (0.45, 0.42, 0.42))
    cr.fill()
    cr.move_to(x - 5 * s, base - 1)
    cr.line_to(x + 5 * s, base - 3 * s)
    cr.move_to(x - 4 * s, base - 3 * s)
    cr.line_to(x + 5 * s, base)
    cr.set_line_width(1.6 * s)
    set_col(cr, WOOD_DARK)
    cr.stroke()
    cr.arc(x, base - 2, 5 * s, 0, 2 * math.pi)
    g = cairo.RadialGradient(x, base - 2, 0, x, base - 2, 10 * s)
    g.add_color_stop_rgba(0, 1, 0.6, 0.2, 0.5)
    g.add_color_stop_rgba(1, 1, 0.6, 0.2, 0)
    cr.set_source(g)
    cr.arc(x, base - 2, 10 * s, 0, 2 * math.pi)
    cr.fill()


def stones(cr, x0, x1, base, n, rng, col=STONE, size=6.0, spread=8.0):
    for _ in range(n):
        x = rng.uniform(x0, x1)
        y = base - rng.uniform(0, spread)
        s = size * rng.uniform(0.5, 1.2)
        ang = rng.uniform(-0.4, 0.4)
        cr.save()
        cr.translate(x, y)
        cr.rotate(ang)
        box(cr, -s / 2, 0, s, s * rng.uniform(0.5, 0.9), s * 0.8, mixc(col, DUST, rng.uniform(0, 0.3)),
            STONE_SHADE, STONE_TOP, 0.6)
        cr.restore()


def fallen_drum(cr, x, base, length, r, col=STONE):
    """A column drum lying on the ground, seen from the side, its round end lit."""
    shape(cr, [(x, base - 2 * r), (x + length, base - 2 * r - 2), (x + length, base - 2), (x, base)],
          vgrad(base - 2 * r, base, [(0, lit(col, 0.2)), (1, STONE_SHADE)]), 0.7)
    cr.save()
    cr.translate(x, base - r)
    cr.scale(0.45, 1)
    cr.arc(0, 0, r, 0, 2 * math.pi)
    cr.restore()
    set_col(cr, STONE_TOP)
    cr.fill_preserve()
    set_col(cr, LINE, 0.5)
    cr.set_line_width(0.7)
    cr.stroke()


def broken_column(cr, x, base, w, h, rng, col=STONE):
    column(cr, x, base - h, w, h, col)
    # A jagged break.
    pts = [(x - 1, base - h)]
    for k in range(1, 5):
        pts.append((x + w * k / 4, base - h - rng.uniform(0, w * 0.6)))
    cr.move_to(*pts[0])
    for p in pts[1:]:
        cr.line_to(*p)
    cr.line_to(x + w + 1, base - h + 2)
    cr.line_to(x - 1, base - h + 2)
    cr.close_path()
    set_col(cr, STONE_TOP)
    cr.fill()


def soot(cr, x, y, w, h, a=0.55):
    g = cairo.RadialGradient(x + w / 2, y + h / 2, 0, x + w / 2, y + h / 2, max(w, h) / 2)
    g.add_color_stop_rgba(0, 0.1, 0.08, 0.08, a)
    g.add_color_stop_rgba(1, 0.1, 0.08, 0.08, 0)
    cr.rectangle(x, y, w, h)
    cr.set_source(g)
    cr.fill()


def ship(cr, cx, water, L, sail=(0.95, 0.92, 0.84), hull=(0.42, 0.26, 0.16), stripe=AEGEAN, eye=True,
         furled=False, emblem=None, oars=True):
    """A galley in side view, bow to the right, one square sail lit from the left."""
    x0, x1 = cx - L / 2, cx + L / 2
    hh = L * 0.12
    # Hull.
    cr.move_to(x0 - L * 0.06, water - hh * 1.6)
    cr.curve_to(x0 + L * 0.05, water - hh * 0.2, x0 + L * 0.2, water + 1, x0 + L * 0.35, water + 1)
    cr.line_to(x1 - L * 0.12, water + 1)
    cr.curve_to(x1 - L * 0.02, water, x1 + L * 0.05, water - hh * 0.3, x1 + L * 0.1, water - hh * 0.2)
    cr.line_to(x1 - L * 0.02, water - hh)
    cr.line_to(x0 + L * 0.05, water - hh)
    cr.close_path()
    cr.set_source(vgrad(water - hh * 1.6, water, [(0, lit(hull, 0.15)), (1, dark(hull, 0.4))]))
    cr.fill_preserve()
    cr.set_line_width(0.9)
    set_col(cr, LINE, 0.7)
    cr.stroke()
    cr.move_to(x0 + L * 0.04, water - hh * 0.62)
    cr.line_to(x1 - L * 0.03, water - hh * 0.62)
    cr.set_line_width(max(1.2, hh * 0.22))
    set_col(cr, stripe)
    cr.stroke()
    if eye:
        cr.arc(x1 - L * 0.07, water - hh * 0.45, max(1.2, hh * 0.18), 0, 2 * math.pi)
        set_col(cr, (0.95, 0.93, 0.86))
        cr.fill()
    if oars:
        cr.set_line_width(max(0.8, L * 0.008))
        set_col(cr, WOOD_DARK, 0.8)
        for k in range(9):
            ox = x0 + L * (0.18 + 0.07 * k)
            cr.move_to(ox, water - hh * 0.5)
            cr.line_to(ox - L * 0.05, water + hh * 0.8)
        cr.stroke()
    # Mast and sail.
    mx = cx - L * 0.02
    mt = water - hh - L * 0.62
    cr.move_to(mx, water - hh)
    cr.line_to(mx, mt)
    cr.set_line_width(max(1.2, L * 0.014))
    set_col(cr, WOOD_DARK)
    cr.stroke()
    sw = L * 0.42
    if furled:
        cr.move_to(mx - sw / 2, mt + 4)
        cr.line_to(mx + sw / 2, mt + 4)
        cr.set_line_width(max(2.0, L * 0.03))
        set_col(cr, dark(sail, 0.2))
        cr.stroke()
        return
    st, sb = mt + 3, water - hh - L * 0.12
    cr.move_to(mx - sw / 2, st)
    cr.line_to(mx + sw / 2, st)
    cr.curve_to(mx + sw * 0.6, (st + sb) / 2, mx + sw * 0.55, sb, mx + sw * 0.5, sb)
    cr.line_to(mx - sw / 2, sb)
    cr.curve_to(mx - sw * 0.45, sb - 4, mx - sw * 0.42, (st + sb) / 2, mx - sw / 2, st)
    cr.set_source(hgrad(mx - sw / 2, mx + sw / 2, [(0, lit(sail, 0.2)), (0.6, sail), (1, dark(sail, 0.3))]))
    cr.fill_preserve()
    cr.set_line_width(0.8)
    set_col(cr, LINE, 0.6)
    cr.stroke()
    if emblem == "star":
        polygon(cr, star_pts(mx, (st + sb) / 2, sw * 0.18, sw * 0.07))
        cr.set_source(gold_pattern(st, sb))
        cr.fill()
    elif emblem == "skull":
        cr.arc(mx, (st + sb) / 2 - 2, sw * 0.13, 0, 2 * math.pi)
        set_col(cr, (0.92, 0.88, 0.80))
        cr.fill()
        for ex in (-1, 1):
            cr.arc(mx + ex * sw * 0.05, (st + sb) / 2 - 3, sw * 0.035, 0, 2 * math.pi)
            set_col(cr, (0.1, 0.05, 0.05))
            cr.fill()
    else:
        for k in (1, 2):
            cr.move_to(mx - sw / 2 + sw * k / 3, st + 1)
            cr.line_to(mx - sw / 2 + sw * k / 3, sb - 1)
        cr.set_line_width(max(1.0, L * 0.01))
        set_col(cr, stripe, 0.7)
        cr.stroke()
    cr.move_to(mx - sw / 2 - 2, st)
    cr.line_to(mx + sw / 2 + 2, st)
    cr.set_line_width(max(1.0, L * 0.012))
    set_col(cr, WOOD_DARK)
    cr.stroke()


def star_pts(cx, cy, ro, ri, n=8):
    pts = []
    for i in range(n * 2):
        r = ro if i % 2 == 0 else ri
        a = math.radians(-90 + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def water_reflection(cr, x0, x1, y, a=0.25):
    cr.rectangle(x0, y, x1 - x0, 4)
    set_col(cr, (0.05, 0.15, 0.3), a)
    cr.fill()


def statue_figure(cr, cx, base, hgt, col=GOLD, spear=True, shield=True, torch=False):
    """A standing draped figure, lit from the left: the goddess and the colossus."""
    k = hgt / 100.0
    g = hgrad(cx - 12 * k, cx + 12 * k, [(0, lit(col, 0.35)), (0.45, col), (1, dark(col, 0.45))])
    # Robe.
    cr.move_to(cx - 5 * k, base - 58 * k)
    cr.curve_to(cx - 10 * k, base - 40 * k, cx - 14 * k, base - 12 * k, cx - 13 * k, base)
    cr.line_to(cx + 12 * k, base)
    cr.curve_to(cx + 12 * k, base - 15 * k, cx + 9 * k, base - 40 * k, cx + 6 * k, base - 58 * k)
    cr.close_path()
    cr.set_source(g)
    cr.fill_preserve()
    cr.set_line_width(0.8)
    set_col(cr, dark(col, 0.6), 0.7)
    cr.stroke()
    cr.set_line_width(max(0.6, 0.9 * k))
    set_col(cr, dark(col, 0.4), 0.6)
    for fx in (-6, -2, 3, 7):
        cr.move_to(cx + fx * k, base - 50 * k)
        cr.line_to(cx + fx * 1.3 * k, base - 2)
    cr.stroke()
    # Torso, shoulders, head with a crested helmet.
    rounded_rect(cr, cx - 8 * k, base - 78 * k, 16 * k, 24 * k, 5 * k)
    cr.set_source(g)
    cr.fill()
    cr.arc(cx, base - 85 * k, 6 * k, 0, 2 * math.pi)
    cr.set_source(g)
    cr.fill()
    cr.move_to(cx - 7 * k, base - 88 * k)
    cr.curve_to(cx - 4 * k, base - 100 * k, cx + 6 * k, base - 100 * k, cx + 9 * k, base - 90 * k)
    cr.set_line_width(3 * k)
    set_col(cr, dark(col, 0.2) if col != GOLD else TERRACOTTA)
    cr.stroke()
    # Arms: one raised with a spear or torch, one holding a shield.
    cr.move_to(cx + 7 * k, base - 74 * k)
    cr.line_to(cx + 14 * k, base - 92 * k)
    cr.set_line_width(4 * k)
    cr.set_source(g)
    cr.stroke()
    if spear:
        cr.move_to(cx + 15 * k, base - 118 * k)
        cr.line_to(cx + 15 * k, base)
        cr.set_line_width(max(1.0, 1.8 * k))
        set_col(cr, dark(col, 0.3))
        cr.stroke()
        polygon(cr, [(cx + 15 * k, base - 126 * k), (cx + 18 * k, base - 116 * k), (cx + 12 * k, base - 116 * k)])
        cr.set_source(gold_pattern(base - 126 * k, base - 116 * k))
        cr.fill()
    if torch:
        cr.move_to(cx + 14 * k, base - 92 * k)
        cr.line_to(cx + 16 * k, base - 108 * k)
        cr.set_line_width(3 * k)
        set_col(cr, dark(col, 0.3))
        cr.stroke()
        flame(cr, cx + 16 * k, base - 107 * k, 5 * k)
    if shield:
        cr.arc(cx - 12 * k, base - 44 * k, 11 * k, 0, 2 * math.pi)
        cr.set_source(gold_pattern(base - 55 * k, base - 33 * k))
        cr.fill_preserve()
        cr.set_line_width(1)
        set_col(cr, GOLD_DARK)
        cr.stroke()
        cr.arc(cx - 12 * k, base - 44 * k, 4 * k, 0, 2 * math.pi)
        set_col(cr, AEGEAN)
        cr.fill()


def pedestal(cr, cx, base, w, h, d, col=STONE):
    box(cr, cx - w / 2, base, w, h, d, col, STONE_SHADE, STONE_TOP)
    box(cr, cx - w / 2 - 2, base - h + 3, w + 4, 3, d, lit(col, 0.1), STONE_SHADE, STONE_TOP, 0.6)
    meander_strip(cr, cx - w / 2 + 2, base - h * 0.55, w - 4, max(3, h * 0.16))


def p_rubble_gate(cr, w, h, rng):
    b = h - FOOT
    ground_shadow(cr, 8, w - 8, b, 20)
    stones(cr, 10, w - 20, b, 16, rng, size=9, spread=10)
    fallen_drum(cr, 30, b - 2, 34, 5)
    shape(cr, [(60, b), (84, b - 16), (96, b - 12), (74, b + 1)], WOOD, 0.8)  # a broken beam
    stones(cr, 20, w - 30, b + 2, 9, rng, size=7, spread=4)


def p_city_gate(cr, w, h, rng):
    b = h - FOOT
    ground_shadow(cr, 10, w - 10, b, 30)
    # Two towers and the arch between them.
    box(cr, 12, b, 34, 92, 22, STONE, STONE_SHADE, STONE_TOP)
    box(cr, w - 56, b, 34, 92, 22, STONE, STONE_SHADE, STONE_TOP)
    box(cr, 46, b, w - 102, 70, 16, mixc(STONE, STONE_TOP, 0.3), STONE_SHADE, STONE_TOP)
    cr.move_to(w / 2 - 18, b)
    cr.line_to(w / 2 - 18, b - 34)
    cr.arc(w / 2, b - 34, 18, math.pi, 0)
    cr.line_to(w / 2 + 18, b)
    cr.close_path()
    set_col(cr, (0.18, 0.13, 0.12))
    cr.fill()
    for k in range(6):  # bronze-studded doors, one ajar
        cr.rectangle(w / 2 - 17 + k * 3.2, b - 40, 1.2, 40)
    set_col(cr, GOLD_DARK)
    cr.fill()
    for cx in (29, w - 39):
        for k in range(3):
            cr.rectangle(cx - 14 + k * 10, b - 98, 7, 6)
        set_col(cr, STONE)
        cr.fill()
        window(cr, cx - 3, b - 70, 5, 9)
    # Crenellations on the arch and a gilded lintel with a meander.
    for k in range(5):
        cr.rectangle(50 + k * (w - 108) / 5, b - 76, 7, 6)
    set_col(cr, STONE)
    cr.fill()
    meander_strip(cr, w / 2 - 24, b - 62, 48, 7)
    for cx in (29, w - 39):
        cr.move_to(cx, b - 98)
        cr.line_to(cx, b - 114)
        cr.set_line_width(1.2)
        set_col(cr, WOOD_DARK)
        cr.stroke()
        polygon(cr, [(cx, b - 114), (cx + 12, b - 110), (cx, b - 106)])
        set_col(cr, AEGEAN)
        cr.fill()


def p_broken_wall(cr, w, h, rng):
    b = h - FOOT
    ground_shadow(cr, 6, w - 6, b, 16)
    box(cr, 6, b, 34, 38, 14, mixc(STONE, DUST, 0.3), STONE_SHADE, STONE_TOP)
    shape(cr, [(40, b), (54, b), (50, b - 22), (44, b - 30), (40, b - 38)], mixc(STONE, DUST, 0.3), 0.8)
    box(cr, w - 34, b, 28, 30, 14, mixc(STONE, DUST, 0.3), STONE_SHADE, STONE_TOP)
    shape(cr, [(w - 34, b), (w - 46, b), (w - 40, b - 16), (w - 34, b - 30)], mixc(STONE, DUST, 0.3), 0.8)
    stones(cr, 44, w - 40, b + 2, 14, rng, mixc(STONE, DUST, 0.3), 8, 10)
    soot(cr, 20, b - 44, 40, 30, 0.3)
    cr.set_line_width(0.6)
    set_col(cr, LINE, 0.3)
    for yy in range(int(b - 32), int(b), 8):
        cr.move_to(6, yy)
        cr.line_to(40, yy)
        cr.move_to(w - 34, yy + 4)
        cr.line_to(w - 6, yy + 4)
    cr.stroke()


def p_apothecary(cr, w, h, rng):
    b = h - FOOT
    ground_shadow(cr, 10, w - 6, b, 40)
    house(cr, 14, b, 76, 46, 34, rng, wall=(0.93, 0.92, 0.84))
    box(cr, 90, b, 18, 30, 16, PLASTER, PLASTER_SHADE, top=STONE_TOP)
    # An awning over the counter, green like the herbs, and jars on the sill.
    shape(cr, [(20, b - 30), (70, b - 30), (74, b - 22), (16, b - 22)], (0.36, 0.56, 0.34))
    for k in range(7):
        cr.rectangle(18 + k * 8, b - 22, 4, 2)
    set_col(cr, (0.95, 0.95, 0.85))
    cr.fill()
    for k, c in enumerate(((0.35, 0.6, 0.8), TERRACOTTA, (0.5, 0.7, 0.4), GOLD)):
        cr.arc(26 + k * 11, b - 14, 3.2, 0, 2 * math.pi)
        set_col(cr, c)
        cr.fill()
    # The sign: a gold bowl with a serpent.
    cr.arc(48, b - 66, 7, 0, math.pi)
    cr.set_source(gold_pattern(b - 66, b - 59))
    cr.fill()
    cr.move_to(42, b - 64)
    cr.curve_to(46, b - 74, 52, b - 60, 55, b - 72)
    cr.set_line_width(1.6)
    set_col(cr, (0.30, 0.52, 0.28))
    cr.stroke()
    for k in range(3):  # herb pots along the base
        cr.rectangle(12 + k * 7, b - 5, 5, 5)
        set_col(cr, TERRACOTTA)
        cr.fill()
        blob(cr, 14.5 + k * 7, b - 8, 5, LEAF, LEAF_LIT, rng, 3)


def p_bandit_camp(cr, w, h, rng):
    b = h - FOOT
    ground_shadow(cr, 10, w - 10, b, 40, 0.22)
    # A palisade of sharpened stakes behind, ragged tents, a fire.
    for k in range(22):
        x = 14 + k * 8 + rng.uniform(-1, 1)
        hh = rng.uniform(26, 36)
        shape(cr, [(x, b - 20), (x + 5, b - 20), (x + 5, b - 20 - hh), (x + 2.5, b - 24 - hh), (x, b - 20 - hh)],
              mixc(WOOD, WOOD_DARK, rng.uniform(0, 0.5)), 0.5)
    tent(cr, 20, b - 6, 58, 44, (0.58, 0.30, 0.22), (0.36, 0.18, 0.12))
    tent(cr, 104, b - 12, 50, 36, (0.50, 0.44, 0.32), None)
    tent(cr, 140, b, 44, 32, (0.62, 0.38, 0.24), (0.40, 0.25, 0.15))
    campfire(cr, 92, b - 2, 1.2)
    # A crude banner with a black wolf's head shape.
    cr.move_to(176, b - 8)
    cr.line_to(176, b - 62)
    cr.set_line_width(1.5)
    set_col(cr, WOOD_DARK)
    cr.stroke()
    polygon(cr, [(177, b - 62), (196, b - 58), (190, b - 50), (196, b - 42), (177, b - 44)])
    set_col(cr, (0.55, 0.12, 0.10))
    cr.fill()
    stones(cr, 60, 130, b + 2, 6, rng, (0.6, 0.55, 0.5), 5, 4)


def p_lower_town(cr, w, h, rng):
    b = h - FOOT
    ground_shadow(cr, 6, w - 6, b, 60, 0.25)
    town_cluster(cr, 60, w - 20, b - 46, rng, 1.0)
    town_cluster(cr, 24, w - 50, b - 22, rng, 1.15)
    town_cluster(cr, 8, w - 12, b, rng, 1.3)
    # A couple of gardens and a cypress among the roofs.
    cypress(cr, 46, b - 40, 40)
    blob(cr, w - 30, b - 52, 12, LEAF, LEAF_LIT, rng)


def p_well_square(cr, w, h, rng):
    b = h - FOOT
    # Paving seen from above, a round well head in a ring of benches.
    cx, cy = w / 2, b - 22
    cr.save()
    cr.translate(cx, cy)
    cr.scale(1, 0.36)
    cr.arc(0, 0, w / 2 - 4, 0, 2 * math.pi)
    cr.restore()
    set_col(cr, (0.86, 0.80, 0.68))
    cr.fill_preserve()
    set_col(cr, LINE, 0.4)
    cr.set_line_width(0.8)
    cr.stroke()
    cr.save()
    cr.translate(cx, cy)
    cr.scale(1, 0.36)
    for r in (20, 40, 60):
        cr.arc(0, 0, r, 0, 2 * math.pi)
        cr.new_sub_path()
    cr.restore()
    set_col(cr, (0.6, 0.52, 0.42), 0.5)
    cr.stroke()
    box(cr, cx - 16, cy + 6, 32, 14, 18, STONE, STONE_SHADE, None)
    cr.save()
    cr.translate(cx + 2, cy - 10)
    cr.scale(1, 0.4)
    cr.arc(0, 0, 15, 0, 2 * math.pi)
    cr.restore()
    set_col(cr, (0.15, 0.30, 0.48))
    cr.fill()
    # Two little columns with a gilded crossbar and a bucket.
    for x in (cx - 14, cx + 14):
        column(cr, x - 2, cy - 32, 4, 28)
    cr.move_to(cx - 16, cy - 32)
    cr.line_to(cx + 16, cy - 32)
    cr.set_line_width(3)
    cr.set_source(gold_pattern(cy - 34, cy - 30))
    cr.stroke()
    cr.rectangle(cx + 3, cy - 22, 6, 6)
    set_col(cr, WOOD)
    cr.fill()
    for bx in (14, w - 38):
        box(cr, bx, b - 6, 24, 4, 8, STONE, STONE_SHADE, STONE_TOP, 0.6)
    for tx in (12, w - 14):
        blob(cr, tx, b - 30, 12, LEAF, LEAF_LIT, rng)


def p_storm_temple(cr, w, h, rng):
    b = h - FOOT
    ground_shadow(cr, 10, w - 10, b, 40)
    temple_building(cr, 22, b, 96, 50, 44, 6, roof=(0.30, 0.42, 0.64))
    # Braziers on either side of the steps and a gold bolt on the pediment.
    for x in (12, 124):
        cr.rectangle(x, b - 16, 4, 16)
        set_col(cr, GOLD_DARK)
        cr.fill()
        cr.arc(x + 2, b - 16, 5, 0, math.pi)
        cr.set_source(gold_pattern(b - 16, b - 11))
        cr.fill()
    polygon(cr, [(72, b - 103), (64, b - 90), (70, b - 90), (64, b - 79), (78, b - 94), (71, b - 94), (76, b - 103)])
    cr.set_source(gold_pattern(b - 103, b - 79, light=(1, 1, 0.8)))
    cr.fill()


def p_market(cr, w, h, rng):
    b = h - FOOT
    ground_shadow(cr, 6, w - 6, b, 30, 0.2)
    cols = [(0.82, 0.36, 0.22), (0.22, 0.46, 0.72), (0.92, 0.76, 0.30), (0.40, 0.56, 0.32), (0.86, 0.84, 0.78)]
    for row, (yb, sc) in enumerate(((b - 30, 0.85), (b, 1.0))):
        x = 8 + row * 10
        k = 0
        while x < w - 40:
            sw = rng.uniform(30, 38) * sc
            c = cols[(k + row * 2) % len(cols)]
            box(cr, x, yb, sw, 10 * sc, 12 * sc, (0.62, 0.46, 0.30), (0.45, 0.32, 0.2), (0.72, 0.56, 0.36), 0.6)
            for g in range(4):  # goods on the counter
                gc = cols[(k + g + 1) % len(cols)]
                cr.arc(x + 5 + g * (sw - 8) / 3, yb - 10 * sc - 2, 2.4 * sc, 0, 2 * math.pi)
                set_col(cr, gc)
                cr.fill()
            for px in (x + 1, x + sw - 2):
                cr.rectangle(px, yb - 26 * sc, 1.4, 16 * sc)
                set_col(cr, WOOD_DARK)
                cr.fill()
            aw = [(x - 3, yb - 20 * sc), (x + sw + 3, yb - 20 * sc), (x + sw + 3 + 6 * sc, yb - 28 * sc),
                  (x + 2, yb - 30 * sc)]
            shape(cr, aw, c, 0.7)
            cr.save()
            polygon(cr, aw)
            cr.clip()
            for sx in range(int(x), int(x + sw + 10), 6):
                cr.rectangle(sx, yb - 32 * sc, 3, 14 * sc)
            set_col(cr, (1, 1, 1), 0.45)
            cr.fill()
            cr.restore()
            x += sw + rng.uniform(6, 10)
            k += 1
    for k in range(5):  # amphorae and sacks
        x = w - 34 + (k % 3) * 9
        y = b - (k // 3) * 6
        cr.save()
        cr.translate(x, y - 6)
        cr.scale(1, 1.5)
        cr.arc(0, 0, 4, 0, 2 * math.pi)
        cr.restore()
        set_col(cr, TERRACOTTA if k % 2 else DUST)
        cr.fill()


def p_burnt_houses(cr, w, h, rng):
    b = h - FOOT
    ground_shadow(cr, 6, w - 6, b, 40, 0.3)
    for x, ww, hh, back in ((20, 48, 40, 14), (80, 40, 34, 10), (10, 36, 26, 0), (60, 50, 30, 0),
                            (116, 40, 28, 4)):
        bb = b - back
        box(cr, x, bb, ww, hh, ww * 0.5, (0.56, 0.50, 0.46), (0.36, 0.32, 0.32), None)
        # Broken tops, black window holes, soot.
        pts = [(x - 1, bb - hh - 1)]
        for k in range(1, 6):
            pts.append((x + ww * k / 5, bb - hh + rng.uniform(0, hh * 0.45)))
        pts += [(x + ww + 1, bb - hh - 1)]
        polygon(cr, pts)
        cr.set_operator(cairo.OPERATOR_CLEAR)
        cr.fill()
        cr.set_operator(cairo.OPERATOR_OVER)
        window(cr, x + ww * 0.3, bb - hh * 0.5, 5, 7, (0.08, 0.06, 0.06))
        soot(cr, x - 4, bb - hh - 6, ww + 8, hh, 0.55)
        # A charred beam sticking out.
        cr.move_to(x + ww * 0.2, bb - hh * 0.55)
        cr.line_to(x + ww * 0.8, bb - hh * 1.05)
        cr.set_line_width(2.2)
        set_col(cr, (0.12, 0.08, 0.06))
        cr.stroke()
    stones(cr, 10, w - 10, b + 2, 12, rng, (0.45, 0.40, 0.38), 6, 5)
    cr.arc(128, b - 6, 6, 0, 2 * math.pi)
    g = cairo.RadialGradient(128, b - 6, 0, 128, b - 6, 10)
    g.add_color_stop_rgba(0, 1, 0.45, 0.1, 0.55)
    g.add_color_stop_rgba(1, 1, 0.45, 0.1, 0)
    cr.set_source(g)
    cr.arc(128, b - 6, 10, 0, 2 * math.pi)
    cr.fill()


def p_armoury(cr, w, h, rng):
    b = h - FOOT
    ground_shadow(cr, 8, w - 8, b, 46)
    box(cr, 12, b, 92, 48, 40, (0.82, 0.76, 0.66), (0.56, 0.50, 0.48))
    pitched_roof(cr, 12, b - 48, 92, 40, 20, 3, ROOF)
    # The forge: an open hearth under a lean-to, with a chimney.
    box(cr, 104, b, 30, 30, 26, (0.62, 0.56, 0.50), (0.42, 0.38, 0.38), top=(0.52, 0.46, 0.40))
    cr.rectangle(110, b - 18, 16, 18)
    set_col(cr, (0.18, 0.10, 0.06))
    cr.fill()
    cr.rectangle(112, b - 8, 12, 8)
    cr.set_source(vgrad(b - 8, b, [(0, (1, 0.75, 0.2)), (1, (0.9, 0.3, 0.05))]))
    cr.fill()
    box(cr, 116, b - 30, 10, 28, 8, (0.55, 0.48, 0.44), (0.38, 0.33, 0.32), top=(0.2, 0.15, 0.12))
    # Shields on the wall, spears in a rack, an anvil.
    for k in range(3):
        cx = 30 + k * 26
        cr.arc(cx, b - 30, 7, 0, 2 * math.pi)
        cr.set_source(gold_pattern(b - 37, b - 23))
        cr.fill_preserve()
        cr.set_line_width(0.8)
        set_col(cr, GOLD_DARK)
        cr.stroke()
        cr.arc(cx, b - 30, 2.5, 0, 2 * math.pi)
        set_col(cr, TERRACOTTA if k != 1 else AEGEAN)
        cr.fill()
    door(cr, 54, b, 12, 16)
    for k in range(5):
        cr.move_to(4 + k * 3, b)
        cr.line_to(6 + k * 3, b - 40)
    cr.set_line_width(1)
    set_col(cr, WOOD_DARK)
    cr.stroke()
    for k in range(5):
        polygon(cr, [(6 + k * 3, b - 44), (7.5 + k * 3, b - 39), (4.5 + k * 3, b - 39)])
    set_col(cr, (0.75, 0.75, 0.78))
    cr.fill()
    box(cr, 132, b, 10, 6, 6, (0.3, 0.3, 0.34), (0.2, 0.2, 0.24), (0.45, 0.45, 0.5), 0.6)


def p_city_walls(cr, w, h, rng):
    b = h - FOOT
    ground_shadow(cr, 0, w, b, 20, 0.2)
    wall_col = (0.90, 0.86, 0.76)
    x = 4
    towers = [4, 150, 330, 470, w - 36]
    for tx in towers:
        pass
    # Curtain wall segments between the towers.
    box(cr, 0, b, w - 20, 44, 14, wall_col, (0.60, 0.58, 0.58), (0.80, 0.76, 0.68))
    for k in range(int((w - 20) / 11)):
        cr.rectangle(2 + k * 11, b - 50, 6, 6)
    set_col(cr, wall_col)
    cr.fill()
    cr.set_line_width(0.6)
    set_col(cr, LINE, 0.25)
    for yy in range(int(b - 40), int(b), 8):
        off = 0 if (yy // 8) % 2 else 6
        cr.move_to(0, yy)
        cr.line_to(w - 20, yy)
        for xx in range(off, w - 20, 14):
            cr.move_to(xx, yy)
            cr.line_to(xx, yy + 8)
    cr.stroke()
    for tx in towers:
        box(cr, tx, b + 2, 30, 70, 18, STONE, STONE_SHADE, STONE_TOP)
        for k in range(3):
            cr.rectangle(tx + 1 + k * 10, b - 74, 7, 6)
        set_col(cr, STONE)
        cr.fill()
        window(cr, tx + 12, b - 50, 5, 9)
        meander_strip(cr, tx + 2, b - 64, 26, 5)
    x += 0


def p_army_camp(cr, w, h, rng):
    b = h - FOOT
    ground_shadow(cr, 10, w - 10, b, 50, 0.2)
    reds = [(0.62, 0.18, 0.14), (0.48, 0.16, 0.14), (0.70, 0.30, 0.18)]
    spots = []
    for row in range(3):
        for k in range(6 - row):
            x = 12 + row * 22 + k * 44 + rng.uniform(-6, 6)
            spots.append((b - 30 + row * 14, x))
    for yb, x in sorted(spots):
        tent(cr, x, yb, 30, 26, reds[int(x) % 3], (0.85, 0.70, 0.35))
    campfire(cr, w * 0.5, b - 2, 1.3)
    # Standards: tall poles with black and red banners.
    for x in (28, w * 0.42, w - 30):
        cr.move_to(x, b - 6)
        cr.line_to(x, b - 82)
        cr.set_line_width(1.6)
        set_col(cr, WOOD_DARK)
        cr.stroke()
        polygon(cr, [(x, b - 82), (x + 16, b - 80), (x + 12, b - 70), (x + 16, b - 62), (x, b - 64)])
        set_col(cr, (0.16, 0.10, 0.10))
        cr.fill()
        cr.arc(x + 7, b - 72, 3, 0, 2 * math.pi)
        set_col(cr, (0.80, 0.20, 0.14))
        cr.fill()
    # A rack of spears and shields.
    for k in range(8):
        cr.move_to(w - 80 + k * 4, b)
        cr.line_to(w - 78 + k * 4, b - 30)
    cr.set_line_width(0.9)
    set_col(cr, WOOD_DARK)
    cr.stroke()


def p_pier(cr, w, h, rng):
    # A wooden pier on piles, reaching from the left quay to the right, seen from above.
    b = h - FOOT
    deck_y = b - 30
    d = 30
    dx, dy = d * OBL[0], d * OBL[1]
    for k in range(15):
        px = 10 + k * 19
        for py in (deck_y + 2, deck_y + 2 + dy):
            cr.rectangle(px + (dx if py != deck_y + 2 else 0), py, 4, 30)
            set_col(cr, WOOD_DARK)
            cr.fill()
    water_reflection(cr, 6, w - 10, b - 4, 0.3)
    shape(cr, [(4, deck_y), (w - 30, deck_y), (w - 30 + dx, deck_y + dy), (4 + dx, deck_y + dy)],
          vgrad(deck_y + dy, deck_y, [(0, (0.74, 0.58, 0.40)), (1, (0.62, 0.46, 0.30))]))
    cr.set_line_width(0.6)
    set_col(cr, WOOD_DARK, 0.6)
    for k in range(1, int((w - 34) / 5)):
        xx = 4 + k * 5
        cr.move_to(xx, deck_y)
        cr.line_to(xx + dx, deck_y + dy)
    cr.stroke()
    shape(cr, [(4, deck_y), (w - 30, deck_y), (w - 30, deck_y + 5), (4, deck_y + 5)], (0.44, 0.30, 0.18))
    for k in range(6):  # bollards and a crane
        bx = 20 + k * 46
        cr.rectangle(bx, deck_y - 6, 4, 6)
        set_col(cr, (0.35, 0.25, 0.18))
        cr.fill()
    cr.move_to(w - 60, deck_y + dy * 0.5)
    cr.line_to(w - 60, deck_y - 60)
    cr.line_to(w - 20, deck_y - 48)
    cr.set_line_width(2.2)
    set_col(cr, WOOD)
    cr.stroke()
    cr.move_to(w - 20, deck_y - 48)
    cr.line_to(w - 20, deck_y - 20)
    cr.set_line_width(0.8)
    set_col(cr, WOOD_DARK)
    cr.stroke()
    cr.rectangle(w - 25, deck_y - 20, 10, 8)
    set_col(cr, DUST)
    cr.fill()
    for k, x in enumerate((60, 76, 150)):  # cargo on the deck
        box(cr, x, deck_y - 2 + dy * 0.3, 12, 9, 10, (0.70, 0.54, 0.34), (0.50, 0.38, 0.24),
            (0.80, 0.64, 0.42), 0.6)


def p_oracle(cr, w, h, rng):
    b = h - FOOT
    ground_shadow(cr, 6, w - 6, b, 30)
    cx = w / 2
    # A round temple: a drum of columns on a round base under a conical roof.
    r = 34
    for k, (rr, yy) in enumerate(((r + 8, b), (r + 5, b - 4), (r + 2, b - 8))):
        cr.save()
        cr.translate(cx, yy - 3)
        cr.scale(1, 0.32)
        cr.arc(0, 0, rr, 0, math.pi)
        cr.line_to(-rr, -10)
        cr.arc(0, -10, rr, math.pi, 0)
        cr.close_path()
        cr.restore()
        cr.set_source(hgrad(cx - rr, cx + rr, [(0, STONE), (1, STONE_SHADE)]))
        cr.fill()
    top = b - 8 - 42
    cr.rectangle(cx - r + 4, top, 2 * r - 8, 42)
    set_col(cr, dark(STONE, 0.45))
    cr.fill()
    for k in range(9):
        a = math.pi * (k + 0.5) / 9
        x = cx - math.cos(a) * (r - 3)
        cw = 5 * (0.5 + 0.5 * math.sin(a))
        col = mixc(STONE, STONE_SHADE, 0.2 + 0.6 * (k / 8))
        column(cr, x - cw / 2, top, cw, 42, col, False)
    cr.save()
    cr.translate(cx, top)
    cr.scale(1, 0.3)
    cr.arc(0, 0, r + 2, 0, 2 * math.pi)
    cr.restore()
    set_col(cr, STONE_TOP)
    cr.fill()
    meander_strip(cr, cx - r, top - 6, 2 * r, 6)
    polygon(cr, [(cx - r - 4, top - 6), (cx + r + 4, top - 6), (cx, top - 30)])
    cr.set_source(hgrad(cx - r, cx + r, [(0, ROOF_LIT), (0.5, ROOF), (1, ROOF_SHADE)]))
    cr.fill()
    cr.arc(cx, top - 31, 3, 0, 2 * math.pi)
    cr.set_source(gold_pattern(top - 34, top - 28))
    cr.fill()
    # The sacred smoke rising from inside, and a laurel beside.
    soot(cr, cx - 6, top - 60, 12, 30, 0.0)
    cr.move_to(cx - 10, top + 22)
    cr.curve_to(cx - 18, top + 8, cx - 2, top + 2, cx - 12, top - 12)
    cr.set_line_width(2.5)
    set_col(cr, (0.85, 0.82, 0.95), 0.7)
    cr.stroke()
    blob(cr, w - 10, b - 22, 10, (0.35, 0.48, 0.22), LEAF_LIT, rng)


def p_olive_grove(cr, w, h, rng):
    b = h - FOOT
    trees = []
    for row in range(3):
        for k in range(6 - row):
            trees.append((b - 40 + row * 18, 18 + row * 10 + k * 36 + rng.uniform(-5, 5)))
    for y, x in sorted(trees):
        ground_shadow(cr, x - 10, x + 12, y, 14, 0.2)
        olive_tree(cr, x, y, 30 + (y - b + 40) * 0.3, rng)
    # Baskets of olives and a low stone wall in front.
    for k in range(int((w - 20) / 10)):
        box(cr, 6 + k * 10, b, 10, 5, 6, (0.86, 0.80, 0.68), (0.62, 0.58, 0.55), (0.78, 0.72, 0.62), 0.5)
    for x in (60, 132):
        cr.arc(x, b - 10, 5, 0, math.pi)
        set_col(cr, (0.72, 0.56, 0.30))
        cr.fill()
        for k in range(4):
            cr.arc(x - 3 + k * 2, b - 10, 1.5, 0, 2 * math.pi)
            set_col(cr, (0.22, 0.20, 0.14))
            cr.fill()


def p_fallen_temple(cr, w, h, rng):
    b = h - FOOT
    ground_shadow(cr, 8, w - 8, b, 40, 0.25)
    steps(cr, 24, b, w - 60, 36, 2, 3)
    bb = b - 6
    for x, hh in ((30, 44), (54, 20), (102, 34), (148, 12)):
        broken_column(cr, x, bb, 9, hh, rng)
    fallen_drum(cr, 60, bb + 2, 30, 5)
    fallen_drum(cr, 118, b, 34, 5)
    # A slab of the pediment, cracked, leaning on the steps.
    shape(cr, [(w - 70, bb), (w - 20, bb), (w - 40, bb - 18)], mixc(STONE_TOP, DUST, 0.3))
    shape(cr, [(w - 62, bb - 2), (w - 28, bb - 2), (w - 40, bb - 12)], (0.64, 0.38, 0.26), 0.5)
    stones(cr, 10, w - 12, b + 2, 14, rng, STONE, 6, 4)
    for x in (20, w - 14):
        blob(cr, x, b - 6, 7, (0.42, 0.50, 0.26), None, rng, 3)


def p_pirate_ship(cr, w, h, rng):
    ship(cr, w / 2, h - 14, w * 0.78, sail=(0.20, 0.16, 0.18), hull=(0.22, 0.14, 0.12), stripe=(0.60, 0.12, 0.10),
         emblem="skull")
    water_reflection(cr, w * 0.15, w * 0.85, h - 13, 0.25)


def p_lighthouse(cr, w, h, rng):
    b = h - FOOT
    ground_shadow(cr, 6, w - 6, b, 24)
    cx = w / 2
    # Three stages narrowing upward, as the great lights were built.
    box(cr, cx - 22, b, 44, 80, 22, STONE, STONE_SHADE, STONE_TOP)
    box(cr, cx - 16, b - 80, 32, 62, 16, STONE, STONE_SHADE, STONE_TOP)
    box(cr, cx - 11, b - 142, 22, 34, 11, STONE, STONE_SHADE, STONE_TOP)
    for yy, ww in ((b - 30, 6), (b - 60, 6), (b - 110, 5)):
        window(cr, cx - 3, yy, 5, 8)
    meander_strip(cr, cx - 20, b - 76, 40, 6)
    meander_strip(cr, cx - 14, b - 138, 28, 5)
    # Lantern with the fire bowl, and a gilded figure on the very top.
    for k in range(4):
        column(cr, cx - 10 + k * 6, b - 166, 2.5, 20, STONE, False)
    cr.arc(cx, b - 160, 9, 0, math.pi)
    cr.set_source(gold_pattern(b - 160, b - 151))
    cr.fill()
    cr.arc(cx, b - 160, 14, 0, 2 * math.pi)
    g = cairo.RadialGradient(cx, b - 160, 0, cx, b - 160, 14)
    g.add_color_stop_rgba(0, 1, 0.8, 0.3, 0.7)
    g.add_color_stop_rgba(1, 1, 0.6, 0.2, 0)
    cr.set_source(g)
    cr.fill()
    polygon(cr, [(cx - 14, b - 168), (cx + 14, b - 168), (cx, b - 184)])
    cr.set_source(hgrad(cx - 14, cx + 14, [(0, ROOF_LIT), (1, ROOF_SHADE)]))
    cr.fill()
    statue_figure(cr, cx, b - 184, 28, GOLD, spear=False, shield=False)


def p_library(cr, w, h, rng):
    b = h - FOOT
    ground_shadow(cr, 8, w - 8, b, 50)
    box(cr, 14, b, w - 60, 54, 44, PLASTER, PLASTER_SHADE)
    steps(cr, 30, b, w - 92, 20, 2, 3)
    colonnade(cr, 34, b - 6, w - 100, 40, 5)
    box(cr, 28, b - 46, w - 88, 6, 20, STONE_TOP, STONE_SHADE, outline=0.6)
    meander_strip(cr, 30, b - 45, w - 92, 5)
    pitched_roof(cr, 14, b - 54, w - 60, 44, 20, 3, ROOF)
    # Scroll niches along the side wing, and a gilded owl-eye roundel.
    for k in range(4):
        window(cr, w - 38 + k * 4, b - 40 + k * -2, 2.5, 14, (0.5, 0.35, 0.25))
    cr.arc(w / 2 - 22, b - 66, 6, 0, 2 * math.pi)
    cr.set_source(gold_pattern(b - 72, b - 60))
    cr.fill()
    for ex in (-2, 2):
        cr.arc(w / 2 - 22 + ex, b - 66, 1.2, 0, 2 * math.pi)
        set_col(cr, GOLD_DARK)
        cr.fill()
    cypress(cr, 8, b, 44)
    cypress(cr, w - 12, b, 40)


def p_theatre(cr, w, h, rng):
    b = h - FOOT
    cx = w / 2
    # Tiers of seats curving round the orchestra, cut into the hillside.
    for k in range(9):
        rx = w / 2 - 4 - k * 8
        ry = 42 - k * 3.6
        cy = b - 24 - k * 1.2
        if rx < 30:
            break
        cr.save()
        cr.translate(cx, cy)
        cr.scale(rx, ry)
        cr.arc(0, 0, 1, math.pi, 2 * math.pi)
        cr.restore()
        cr.set_line_width(6)
        set_col(cr, mixc(STONE_TOP, STONE_SHADE, 0.15 + 0.05 * (k % 2)))
        cr.stroke_preserve()
        cr.set_line_width(1)
        set_col(cr, LINE, 0.25)
        cr.stroke()
    for a in (0.25, 0.45, 0.55, 0.75):  # stairways
        ang = math.pi + math.pi * a
        cr.move_to(cx + math.cos(ang) * 40, b - 24 + math.sin(ang) * 12)
        cr.line_to(cx + math.cos(ang) * (w / 2 - 4), b - 24 + math.sin(ang) * 42)
        cr.set_line_width(2)
        set_col(cr, (0.95, 0.93, 0.86))
        cr.stroke()
    cr.save()
    cr.translate(cx, b - 22)
    cr.scale(34, 10)
    cr.arc(0, 0, 1, 0, 2 * math.pi)
    cr.restore()
    set_col(cr, (0.88, 0.82, 0.68))
    cr.fill()
    # The stage building in front, with doors and a meander.
    box(cr, cx - 60, b, 120, 20, 10, STONE, STONE_SHADE, STONE_TOP)
    for k in range(3):
        door(cr, cx - 34 + k * 30, b, 8, 12, (0.28, 0.20, 0.16))
    meander_strip(cr, cx - 56, b - 19, 112, 4)
    for x in (cx - 60, cx + 56):
        column(cr, x, b - 30, 4, 30)


def p_gymnasium(cr, w, h, rng):
    b = h - FOOT
    ground_shadow(cr, 8, w - 8, b, 40, 0.22)
    # A courtyard with a running track, a colonnade round it and the hall at the back.
    d = 70
    dx, dy = d * OBL[0], d * OBL[1]
    box(cr, 30 + dx * 0.9, b + dy * 0.9, w - 80, 34, 16, PLASTER, PLASTER_SHADE)
    pitched_roof(cr, 30 + dx * 0.9, b + dy * 0.9 - 34, w - 80, 16, 10, 2, ROOF)
    shape(cr, [(10, b - 4), (w - 40, b - 4), (w - 40 + dx, b - 4 + dy), (10 + dx, b - 4 + dy)], (0.86, 0.78, 0.60))
    cr.save()
    cr.translate(w / 2 - 5 + dx / 2, b - 4 + dy / 2)
    cr.scale(60, 10)
    cr.arc(0, 0, 1, 0, 2 * math.pi)
    cr.restore()
    cr.set_line_width(2)
    set_col(cr, (0.70, 0.40, 0.26))
    cr.stroke()
    colonnade(cr, 10, b, w - 50, 22, 12)
    box(cr, 6, b - 22, w - 42, 4, d, STONE_TOP, STONE_SHADE, top=ROOF, outline=0.6)
    box(cr, w - 36, b, 6, 22, d, STONE, STONE_SHADE)
    # Two athletes as red-figure silhouettes on a gold plaque.
    rounded_rect(cr, w / 2 - 22, b - 40, 44, 12, 2)
    set_col(cr, (0.10, 0.08, 0.06))
    cr.fill()
    for k in (-1, 1):
        x = w / 2 + k * 10
        cr.arc(x, b - 37, 1.6, 0, 2 * math.pi)
        cr.move_to(x, b - 36)
        cr.line_to(x + k * 3, b - 30)
        cr.move_to(x - 3, b - 34)
        cr.line_to(x + 3, b - 33)
        cr.set_line_width(1.2)
        set_col(cr, TERRACOTTA)
        cr.stroke()
    cypress(cr, w - 14, b, 44)


def p_sorcerer_camp(cr, w, h, rng):
    b = h - FOOT
    ground_shadow(cr, 10, w - 10, b, 30, 0.35)
    purple = (0.32, 0.18, 0.40)
    # A glowing ring of standing stones, black tents and a bone totem.
    cx, cy = w / 2 + 6, b - 10
    cr.save()
    cr.translate(cx, cy)
    cr.scale(1, 0.3)
    cr.arc(0, 0, 30, 0, 2 * math.pi)
    cr.restore()
    cr.set_line_width(2)
    set_col(cr, (0.75, 0.45, 1.0), 0.8)
    cr.stroke()
    tent(cr, 6, b - 8, 40, 40, (0.20, 0.14, 0.24), purple)
    tent(cr, w - 50, b - 4, 36, 34, (0.24, 0.16, 0.26), purple)
    for k in range(7):
        a = math.pi * 2 * k / 7
        sx, sy = cx + math.cos(a) * 30, cy + math.sin(a) * 9
        hh = 10 + 4 * math.sin(a + 1)
        shape(cr, [(sx - 2.5, sy), (sx + 2.5, sy), (sx + 2, sy - hh), (sx - 2, sy - hh - 1)], (0.36, 0.34, 0.40), 0.6)
    cr.move_to(cx, cy)
    cr.line_to(cx, cy - 48)
    cr.set_line_width(2.2)
    set_col(cr, (0.85, 0.82, 0.74))
    cr.stroke()
    cr.arc(cx, cy - 52, 5, 0, 2 * math.pi)
    set_col(cr, (0.90, 0.88, 0.80))
    cr.fill()
    for ex in (-1.8, 1.8):
        cr.arc(cx + ex, cy - 53, 1.3, 0, 2 * math.pi)
        set_col(cr, (0.7, 0.2, 1.0))
        cr.fill()
    cr.move_to(cx - 9, cy - 42)
    cr.line_to(cx + 9, cy - 42)
    cr.set_line_width(1.5)
    set_col(cr, (0.85, 0.82, 0.74))
    cr.stroke()
    g = cairo.RadialGradient(cx, cy - 6, 0, cx, cy - 6, 24)
    g.add_color_stop_rgba(0, 0.7, 0.4, 1.0, 0.45)
    g.add_color_stop_rgba(1, 0.7, 0.4, 1.0, 0)
    cr.arc(cx, cy - 6, 24, 0, 2 * math.pi)
    cr.set_source(g)
    cr.fill()


def p_shipyard(cr, w, h, rng):
    b = h - FOOT
    ground_shadow(cr, 8, w - 8, b, 40, 0.2)
    # A long shed on posts over a slipway sloping into the water on the right.
    shape(cr, [(20, b - 20), (w - 10, b), (w - 10, b + 2), (20, b - 16)], (0.66, 0.52, 0.36), 0.7)
    for k in range(9):
        x = 20 + k * 22
        cr.move_to(x, b - 20 + k * 2.2)
        cr.line_to(x + 8, b - 16 + k * 2.2)
    cr.set_line_width(1.2)
    set_col(cr, WOOD_DARK, 0.6)
    cr.stroke()
    for k in range(6):
        x = 18 + k * 28
        cr.rectangle(x, b - 78, 4, 60 + k * 2)
        set_col(cr, WOOD)
        cr.fill()
    shape(cr, [(8, b - 76), (172, b - 76), (186, b - 92), (30, b - 100)],
          vgrad(b - 100, b - 76, [(0, ROOF_LIT), (1, ROOF)]))
    shape(cr, [(172, b - 76), (186, b - 92), (192, b - 88), (180, b - 72)], ROOF_SHADE)
    # Timber stacked at the left and a windlass.
    for k in range(4):
        box(cr, 2, b - k * 4, 26, 4, 10, (0.72, 0.56, 0.36), (0.5, 0.38, 0.24), (0.80, 0.64, 0.42), 0.5)
    cr.arc(40, b - 14, 6, 0, 2 * math.pi)
    set_col(cr, WOOD_DARK)
    cr.fill()
    water_reflection(cr, w - 40, w - 4, b + 1, 0.2)


def p_stoa(cr, w, h, rng):
    b = h - FOOT
    ground_shadow(cr, 6, w - 6, b, 46)
    # A long two-aisled colonnade with a tiled roof, on a paved square.
    shape(cr, [(0, b + 2), (w - 30, b + 2), (w - 30 + 15, b - 8), (15, b - 8)], (0.88, 0.82, 0.70), 0.5)
    steps(cr, 10, b, w - 50, 30, 2, 3)
    bb = b - 6
    shape(cr, [(14, bb), (w - 44, bb), (w - 44, bb - 44), (14, bb - 44)], dark(PLASTER, 0.4), 0)
    for k in range(6):
        door(cr, 30 + k * (w - 80) / 6, bb, 8, 20, (0.40, 0.28, 0.22))
    colonnade(cr, 12, bb, w - 54, 44, 16)
    box(cr, 8, bb - 44, w - 48, 6, 30, STONE_TOP, STONE_SHADE, outline=0.6)
    meander_strip(cr, 10, bb - 43, w - 52, 4)
    pitched_roof(cr, 8, bb - 50, w - 48, 30, 12, 3, ROOF)
    for x in (4, w - 20):
        cr.rectangle(x, b - 14, 10, 14)
        set_col(cr, TERRACOTTA)
        cr.fill()
        blob(cr, x + 5, b - 18, 8, LEAF, LEAF_LIT, rng)


def p_baths(cr, w, h, rng):
    b = h - FOOT
    ground_shadow(cr, 8, w - 8, b, 50)
    box(cr, 10, b, w - 60, 40, 40, PLASTER, PLASTER_SHADE, top=(0.85, 0.80, 0.70))
    # A dome over the hot room, arched windows, a pool with steps in front.
    cx = 10 + (w - 60) * 0.58
    cr.save()
    cr.translate(cx, b - 40 - 4)
    cr.arc(0, 0, 30, math.pi, 2 * math.pi)
    cr.restore()
    cr.set_source(hgrad(cx - 30, cx + 30, [(0, lit(STONE, 0.3)), (0.35, STONE), (1, STONE_SHADE)]))
    cr.fill()
    cr.arc(cx, b - 74, 4, 0, 2 * math.pi)
    cr.set_source(gold_pattern(b - 78, b - 70))
    cr.fill()
    for k in range(5):
        x = 20 + k * 26
        cr.move_to(x, b - 12)
        cr.line_to(x, b - 26)
        cr.arc(x + 5, b - 26, 5, math.pi, 0)
        cr.line_to(x + 10, b - 12)
        cr.close_path()
        set_col(cr, (0.25, 0.20, 0.22))
        cr.fill()
    meander_strip(cr, 12, b - 36, w - 64, 5)
    px0, px1 = w - 96, w - 12
    shape(cr, [(px0, b + 2), (px1, b + 2), (px1 + 10, b - 6), (px0 + 10, b - 6)], (0.90, 0.88, 0.82), 0.6)
    shape(cr, [(px0 + 4, b), (px1 - 4, b), (px1 + 5, b - 4), (px0 + 12, b - 4)], (0.36, 0.66, 0.84), 0)
    cr.move_to(px0 + 12, b - 2)
    cr.line_to(px1 - 10, b - 2)
    cr.set_line_width(0.8)
    set_col(cr, (1, 1, 1), 0.6)
    cr.stroke()
    # The fountain spout: a small gilded lion head on a pillar.
    box(cr, w - 34, b - 4, 8, 22, 6, STONE, STONE_SHADE, STONE_TOP, 0.6)
    cr.arc(w - 30, b - 24, 3.5, 0, 2 * math.pi)
    cr.set_source(gold_pattern(b - 28, b - 20))
    cr.fill()


def p_goddess_statue(cr, w, h, rng):
    b = h - FOOT
    ground_shadow(cr, 10, w - 10, b, 24)
    pedestal(cr, w / 2 - 4, b, 40, 30, 14)
    statue_figure(cr, w / 2 - 4, b - 30, 120, GOLD)


def p_palace(cr, w, h, rng):
    b = h - FOOT
    ground_shadow(cr, 6, w - 6, b, 60)
    # Wings round a raised central hall with a portico; gilded roof ridges.
    house(cr, 8, b, 60, 44, 50, rng, wall=PLASTER)
    house(cr, w - 80, b, 64, 40, 50, rng, wall=PLASTER)
    cx0 = 58
    cw = w - 130
    box(cr, cx0, b - 4, cw, 70, 50, (0.96, 0.93, 0.86), PLASTER_SHADE)
    steps(cr, cx0 + 14, b, cw - 28, 24, 3, 2)
    colonnade(cr, cx0 + 12, b - 6, cw - 24, 46, 6)
    box(cr, cx0 + 6, b - 52, cw - 12, 8, 24, STONE_TOP, STONE_SHADE, outline=0.6)
    meander_strip(cr, cx0 + 8, b - 51, cw - 16, 6)
    gable_roof(cr, cx0 + 6, b - 60, cw - 12, 30, 18, 3, ROOF)
    pitched_roof(cr, cx0, b - 74, cw, 50, 16, 2, ROOF)
    cr.move_to(cx0 + 25, b - 90)
    cr.line_to(cx0 + cw + 25, b - 90)
    cr.set_line_width(2)
    cr.set_source(gold_pattern(b - 92, b - 88))
    cr.stroke()
    for x in (cx0 + 22, cx0 + cw + 22):
        cr.move_to(x, b - 92)
        cr.line_to(x, b - 112)
        cr.set_line_width(1.2)
        set_col(cr, WOOD_DARK)
        cr.stroke()
        polygon(cr, [(x, b - 112), (x + 14, b - 108), (x, b - 103)])
        set_col(cr, AEGEAN)
        cr.fill()
    cypress(cr, 4, b + 2, 50)
    cypress(cr, w - 8, b + 2, 46)


def p_great_temple(cr, w, h, rng):
    b = h - FOOT
    ground_shadow(cr, 8, w - 8, b, 70)
    top = temple_building(cr, 26, b, 170, 80, 80, 8)
    # Gilded acroteria and a statue glimpsed between the middle columns.
    x0, x1 = 26 - 4, 196 + 4
    for x in (x0, x1):
        polygon(cr, [(x - 4, top + 27), (x + 4, top + 27), (x, top + 19)])
        cr.set_source(gold_pattern(top + 19, top + 27))
        cr.fill()
    statue_figure(cr, 111, b - 9, 48, GOLD, spear=True, shield=True)


def p_aqueduct(cr, w, h, rng):
    b = h - FOOT
    # Two tiers of arches striding from the hill on the left toward the town, the water
    # channel on top spilling from two spouts at the right end into a pool.
    tiers = ((b, 40, 24), (b - 40, 26, 14))
    for base, hh, span in tiers:
        x = 4
        while x + span <= w - 40:
            box(cr, x, base, span, hh, 10, (0.88, 0.82, 0.70), (0.62, 0.58, 0.56), (0.80, 0.74, 0.64), 0.6)
            cr.move_to(x + 4, base)
            cr.line_to(x + 4, base - hh + span / 2)
            cr.arc(x + span / 2, base - hh + span / 2, span / 2 - 4, math.pi, 0)
            cr.line_to(x + span - 4, base)
            cr.close_path()
            cr.set_operator(cairo.OPERATOR_CLEAR)
            cr.fill()
            cr.set_operator(cairo.OPERATOR_OVER)
            x += span
    top = b - 66
    box(cr, 2, top, w - 40, 8, 10, (0.92, 0.88, 0.78), (0.62, 0.58, 0.56), (0.40, 0.62, 0.82), 0.7)
    for sx in (w - 36, w - 30):
        box(cr, sx - 1, top - 2 + (sx - w + 36) * 0.3, 6, 4, 4, GOLD, GOLD_DARK, GOLD_LIGHT, 0.5)
    # The pool below the spouts, and the stream leaving it.
    shape(cr, [(w - 50, b + 1), (w - 4, b + 1), (w + 2, b - 8), (w - 40, b - 8)], (0.88, 0.84, 0.76), 0.6)
    shape(cr, [(w - 46, b - 1), (w - 8, b - 1), (w - 3, b - 6), (w - 38, b - 6)], (0.36, 0.64, 0.86), 0)
    for k in range(3):
        blob(cr, 8 + k * 120, b + 2, 8, LEAF, LEAF_LIT, rng, 3)


def p_hippodrome(cr, w, h, rng):
    """The circus seen from the town side: the starting gates at its west end, the long
    sand track round its spine with the obelisk, seats all round and the rounded east end.
    Drawn on a deep footprint so the track shows over the near stand."""
    b = h - FOOT
    x0, L, D, T, H = 34, 150, 110, 15, 9

    def P(u, v, z=0.0):  # a point of the footprint (u along, v into depth) at height z
        return (x0 + u + v * OBL[0], b + v * OBL[1] - z)

    def stadium(inset, n=18):  # the outline in (u, v): straight west end, round east end
        r = D / 2 - inset
        pts = [(0, inset), (L, inset)]
        for k in range(1, n):
            a = -math.pi / 2 + math.pi * k / n
            pts.append((L + math.cos(a) * r, D / 2 + math.sin(a) * r))
        pts += [(L, D - inset), (0, D - inset)]
        return pts

    ground_shadow(cr, 12, w - 8, b, 60, 0.22)
    outer, inner = stadium(0), stadium(T)
    # The seats: the whole ring at seat height, tiers marked by lines, the far side lit.
    shape(cr, [P(u, v, H) for u, v in outer],
          vgrad(b - 50, b, [(0, mixc(STONE, HAZE, 0.1)), (1, STONE_TOP)]), 0.8)
    cr.set_line_width(0.6)
    for t in (4, 8, 12):
        pts = [P(u, v, H) for u, v in stadium(t)]
        cr.move_to(*pts[0])
        for p in pts[1:]:
            cr.line_to(*p)
        set_col(cr, LINE, 0.28)
        cr.stroke()
    # The podium wall round the track (seen on the far side), then the sand of the track.
    shape(cr, [P(u, v, H) for u, v in inner], mixc(STONE_SHADE, STONE, 0.3), 0.6)
    shape(cr, [P(u, v) for u, v in inner], vgrad(b - 40, b, [(0, (0.86, 0.74, 0.54)), (1, (0.80, 0.66, 0.46))]),
          0.6, 0.3)
    # Wheel ruts round the spine.
    cr.set_line_width(0.7)
    for t in (T + 6, T + 11):
        pts = [P(u, v) for u, v in stadium(t)][1:-1]
        cr.move_to(*pts[0])
        for p in pts[1:]:
            cr.line_to(*p)
        set_col(cr, (0.62, 0.50, 0.34), 0.5)
        cr.stroke()
    # The spine: a low marble barrier, the turning posts at each end, the obelisk.
    u0, u1, vm = 22, L - 6, D / 2
    shape(cr, [P(u0, vm - 3, 3), P(u1, vm - 3, 3), P(u1, vm + 3, 3), P(u0, vm + 3, 3)], STONE, 0.6)
    shape(cr, [P(u0, vm - 3), P(u1, vm - 3), P(u1, vm - 3, 3), P(u0, vm - 3, 3)], STONE_SHADE, 0.5)
    for u in (u0, u1):
        for du in (-2.5, 0, 2.5):
            x, y = P(u + du, vm, 3)
            polygon(cr, [(x - 1.6, y), (x + 1.6, y), (x, y - 9)])
            cr.set_source(gold_pattern(y - 9, y))
            cr.fill()
    ox, oy = P((u0 + u1) / 2, vm, 3)
    shape(cr, [(ox - 3, oy), (ox + 3, oy), (ox + 1.6, oy - 26), (ox - 1.6, oy - 26)],
          hgrad(ox - 3, ox + 3, [(0, STONE), (1, STONE_SHADE)]), 0.6)
    polygon(cr, [(ox - 1.6, oy - 26), (ox + 1.6, oy - 26), (ox, oy - 31)])
    cr.set_source(gold_pattern(oy - 31, oy - 26))
    cr.fill()
    # Two chariots racing, each a team and a car throwing dust.
    for u, v, col in ((60, 30, TERRACOTTA), (108, 24, AEGEAN)):
        x, y = P(u, v)
        cr.save()
        cr.translate(x, y)
        for k in range(3):
            cr.arc(-10 - k * 3, 1, 3 + k, 0, 2 * math.pi)
            set_col(cr, DUST, 0.35)
            cr.fill()
        shape(cr, [(-5, 0), (0, 0), (0, -5), (-5, -5)], col, 0.5)
        cr.arc(-3, 0, 2, 0, 2 * math.pi)
        set_col(cr, WOOD_DARK)
        cr.fill()
        for k in range(2):
            cr.rectangle(2 + k * 1.5, -5 + k, 7, 3)
            set_col(cr, (0.30, 0.20, 0.14) if k else (0.50, 0.34, 0.22))
            cr.fill()
        cr.restore()
    # The near stand in front of the track: its seats and its outer wall with arches.
    near = [P(0, 0, H), P(L, 0, H)]
    arc_pts = [P(u, v, H) for u, v in outer[2:10]]
    near += arc_pts + [P(u, v, H) for u, v in inner[9:1:-1]] + [P(L, T, H), P(0, T, H)]
    shape(cr, near, STONE_TOP, 0.6)
    front = [P(0, 0), P(L, 0)] + [P(u, v) for u, v in outer[2:10]]
    top = [P(0, 0, H), P(L, 0, H)] + arc_pts
    shape(cr, front + top[::-1], hgrad(x0, x0 + L + 60, [(0, STONE), (0.7, mixc(STONE, STONE_SHADE, 0.4)),
                                                          (1, STONE_SHADE)]), 0.8)
    for k in range(14):
        x, y = P(6 + k * 11, 0)
        cr.move_to(x, y)
        cr.line_to(x, y - 4)
        cr.arc(x + 2.5, y - 4, 2.5, math.pi, 0)
        cr.line_to(x + 5, y)
        cr.close_path()
        set_col(cr, (0.26, 0.20, 0.20), 0.8)
        cr.fill()
    # The starting gates across the west end: their arcade faces down the track.
    G = 22
    gates_side = [P(0, 0), P(0, D), P(0, D, G), P(0, 0, G)]
    shape(cr, gates_side, PLASTER_SHADE, 0.8)
    for k in range(8):
        v = 8 + k * 12.5
        x, y = P(0, v)
        polygon(cr, [(x, y), (x + 4.5, y - 2.9), (x + 4.5, y - 12.9), (x, y - 10)])
        set_col(cr, (0.24, 0.17, 0.14), 0.85)
        cr.fill()
    gx, gy = P(-22, 0)
    box(cr, gx, gy, 22, G, 0.01, PLASTER, PLASTER_SHADE, None, 0.8)
    door(cr, gx + 7, gy, 8, 12)
    roof = [P(-24, -2, G), P(2, -2, G), P(2, D + 2, G), P(-24, D + 2, G)]
    shape(cr, roof, vgrad(gy - G - 40, gy - G, [(0, ROOF_SHADE), (1, ROOF_LIT)]), 0.8)
    ridge = [P(-24, -2, G), P(2, -2, G), P(-11, -2, G + 7)]
    shape(cr, ridge, ROOF_SHADE, 0.8)
    for k in range(2):
        fx, fy = P(-11, 6 + k * (D - 12), G + 6)
        cr.move_to(fx, fy)
        cr.line_to(fx, fy - 10)
        cr.set_line_width(1)
        set_col(cr, WOOD_DARK)
        cr.stroke()
        polygon(cr, [(fx, fy - 10), (fx + 7, fy - 8.5), (fx, fy - 7)])
        set_col(cr, AEGEAN)
        cr.fill()


def p_colossus(cr, w, h, rng):
    b = h - FOOT
    ground_shadow(cr, 6, w - 6, b, 24)
    pedestal(cr, w / 2, b, 54, 34, 20)
    statue_figure(cr, w / 2, b - 34, 180, (0.70, 0.55, 0.30), spear=False, shield=False, torch=True)


def p_wrecked_boats(cr, w, h, rng):
    b = h - FOOT
    ground_shadow(cr, 6, w - 6, b, 20, 0.2)
    for x, L, tilt in ((8, 64, -0.18), (76, 58, 0.22)):
        cr.save()
        cr.translate(x + L / 2, b - 10)
        cr.rotate(tilt)
        cr.move_to(-L / 2, -6)
        cr.curve_to(-L / 3, 6, L / 3, 6, L / 2, -8)
        cr.line_to(L / 2 - 6, -6)
        cr.curve_to(L / 4, 1, -L / 4, 1, -L / 2 + 6, -4)
        cr.close_path()
        set_col(cr, (0.42, 0.30, 0.20))
        cr.fill_preserve()
        cr.set_line_width(0.8)
        set_col(cr, LINE, 0.6)
        cr.stroke()
        for k in range(5):  # bare ribs
            xx = -L / 2 + 8 + k * (L - 16) / 4
            cr.move_to(xx, 2)
            cr.line_to(xx + 2, -10)
        cr.set_line_width(1.5)
        set_col(cr, (0.30, 0.20, 0.12))
        cr.stroke()
        cr.restore()
    cr.move_to(44, b - 6)
    cr.line_to(60, b - 40)
    cr.set_line_width(2)
    set_col(cr, WOOD_DARK)
    cr.stroke()
    polygon(cr, [(60, b - 40), (70, b - 30), (58, b - 22)])
    set_col(cr, (0.80, 0.76, 0.66))
    cr.fill()
    stones(cr, 20, w - 20, b + 2, 6, rng, (0.5, 0.4, 0.3), 5, 3)


def p_statue_base(cr, w, h, rng):
    b = h - FOOT
    ground_shadow(cr, 6, w - 6, b, 24)
    pedestal(cr, w / 2, b, 54, 34, 20)
    # Only the bronze feet are left, snapped at the ankle.
    for fx in (-8, 5):
        shape(cr, [(w / 2 + fx, b - 34), (w / 2 + fx + 8, b - 34), (w / 2 + fx + 6, b - 42), (w / 2 + fx + 1, b - 44)],
              (0.58, 0.42, 0.24), 0.6)
    stones(cr, 6, w - 6, b + 2, 5, rng, (0.62, 0.48, 0.30), 5, 3)


def p_ship(cr, w, h, rng, emblem="star", stripe=AEGEAN):
    ship(cr, w / 2, h - 14, w * 0.8, emblem=emblem, stripe=stripe)
    water_reflection(cr, w * 0.15, w * 0.85, h - 13, 0.25)


def p_refugee_tents(cr, w, h, rng):
    b = h - FOOT
    ground_shadow(cr, 6, w - 6, b, 40, 0.2)
    cols = [(0.80, 0.74, 0.60), (0.70, 0.62, 0.50), (0.76, 0.66, 0.56), (0.66, 0.60, 0.52)]
    spots = [(b - 20, 20), (b - 22, 80), (b - 18, 150), (b - 6, 50), (b - 4, 120), (b, 190)]
    for k, (y, x) in enumerate(sorted(spots)):
        tent(cr, x - 18, y, 38, 30, cols[k % 4], None)
        if k % 2:  # patches
            cr.rectangle(x - 10, y - 12, 6, 5)
            set_col(cr, (0.55, 0.38, 0.28))
            cr.fill()
    campfire(cr, 96, b - 2, 0.9)
    cr.move_to(150, b - 26)
    cr.line_to(196, b - 30)
    cr.set_line_width(0.6)
    set_col(cr, WOOD_DARK)
    cr.stroke()
    for k, c in enumerate(((0.6, 0.3, 0.2), (0.3, 0.4, 0.6), (0.85, 0.8, 0.7))):
        cr.rectangle(156 + k * 12, b - 28 - k * 0.3, 7, 9)
        set_col(cr, c)
        cr.fill()


def p_dry_riverbed(cr, w, h, rng):
    b = h - FOOT
    # A dry stream bed winding down from the hills: pale cracked mud, bleached stones.
    pts_top = [(0, b - 44), (60, b - 36), (120, b - 26), (180, b - 22), (w, b - 12)]
    pts_bot = [(w, b), (180, b - 8), (120, b - 12), (60, b - 22), (0, b - 30)]
    poly = smooth_line(pts_top, 3) + list(reversed(smooth_line(list(reversed(pts_bot)), 3)))
    fill_path(cr, poly, (0.82, 0.74, 0.58))
    cr.save()
    polygon(cr, poly)
    cr.clip()
    for _ in range(60):
        x = rng.uniform(0, w)
        y = b - 40 + rng.uniform(0, 40)
        cr.move_to(x, y)
        cr.line_to(x + rng.uniform(-6, 6), y + rng.uniform(-3, 3))
        cr.line_to(x + rng.uniform(-6, 6), y + rng.uniform(-3, 3))
    cr.set_line_width(0.7)
    set_col(cr, (0.55, 0.45, 0.34), 0.7)
    cr.stroke()
    cr.restore()
    polygon(cr, poly)
    cr.set_line_width(1.2)
    set_col(cr, (0.55, 0.45, 0.32), 0.6)
    cr.stroke()
    stones(cr, 10, w - 10, b - 14, 14, rng, (0.92, 0.90, 0.84), 4, 20)
    for x in (30, w - 40):  # dead bushes
        for k in range(5):
            cr.move_to(x, b - 30 + x * 0.05)
            cr.line_to(x + (k - 2) * 4, b - 42 + x * 0.05 - k % 2 * 3)
        cr.set_line_width(0.8)
        set_col(cr, (0.45, 0.35, 0.25))
        cr.stroke()


def p_agora_weeds(cr, w, h, rng):
    b = h - FOOT
    # Cracked paving with weeds and thistles where the colonnade will stand.
    shape(cr, [(0, b + 2), (w - 30, b + 2), (w - 30 + 15, b - 8), (15, b - 8)], (0.82, 0.76, 0.64), 0.5)
    cr.set_line_width(0.6)
    set_col(cr, LINE, 0.35)
    for k in range(1, 16):
        cr.move_to(k * 14, b + 2)
        cr.line_to(k * 14 + 15, b - 8)
    cr.stroke()
    for _ in range(24):
        x = rng.uniform(6, w - 20)
        y = b - rng.uniform(-1, 8)
        s = rng.uniform(5, 10)
        for k in range(5):
            a = -math.pi / 2 + (k - 2) * 0.35
            cr.move_to(x, y)
            cr.line_to(x + math.cos(a) * s, y + math.sin(a) * s)
        cr.set_line_width(1)
        set_col(cr, (0.48, 0.56, 0.26))
        cr.stroke()
        if rng.random() < 0.3:
            cr.arc(x, y - s, 1.6, 0, 2 * math.pi)
            set_col(cr, (0.62, 0.38, 0.66))
            cr.fill()
    stones(cr, 10, w - 30, b, 6, rng, STONE, 6, 4)


def p_broken_columns(cr, w, h, rng):
    b = h - FOOT
    ground_shadow(cr, 8, w - 8, b, 50, 0.22)
    steps(cr, 30, b, 160, 60, 3, 4)
    bb = b - 12
    for k, hh in enumerate((62, 30, 48, 14, 0, 40, 22, 56)):
        if hh:
            broken_column(cr, 30 + k * 21.5, bb, 10, hh, rng)
    fallen_drum(cr, 50, b - 2, 40, 6)
    fallen_drum(cr, 130, b + 1, 36, 6)
    stones(cr, 10, w - 10, b + 3, 12, rng, STONE, 7, 4)


def p_lighthouse_stump(cr, w, h, rng):
    b = h - FOOT
    ground_shadow(cr, 6, w - 6, b, 24)
    cx = w / 2
    box(cr, cx - 22, b, 44, 30, 22, mixc(STONE, DUST, 0.2), STONE_SHADE, None)
    pts = [(cx - 23, b - 30), (cx - 12, b - 44), (cx - 4, b - 36), (cx + 6, b - 50), (cx + 14, b - 38),
           (cx + 23, b - 30)]
    polygon(cr, pts + [(cx + 23, b - 28), (cx - 23, b - 28)])
    set_col(cr, mixc(STONE, DUST, 0.2))
    cr.fill()
    soot(cr, cx - 20, b - 56, 40, 30, 0.45)
    stones(cr, 6, w - 6, b + 2, 8, rng, STONE, 6, 4)


def p_dark_cloud(cr, w, h, rng, seed=0, tint=(0.16, 0.15, 0.22)):
    """A storm cloud hanging low: heaped puffs, dark and heavy at the bottom, pale where
    the light from the upper left catches their tops, and a few sheets of rain.
    Semi-transparent so the place under it still shows."""
    yy, xx = np.mgrid[0:h, 0:w].astype(float)
    dens = np.zeros((h, w))
    for k in range(26):
        t = k / 25
        cx = rng.uniform(w * 0.16, w * 0.84)
        r = h * (0.21 - 0.09 * t) * rng.uniform(0.8, 1.2)
        cy = h * 0.60 - r * 0.5 - t * h * 0.26 * (1 - abs(cx / w - 0.5) * 1.6)
        d2 = ((xx - cx) ** 2 + (yy - cy) ** 2) / (r * r)
        dens = np.maximum(dens, np.clip(1.2 - d2, 0, 1) ** 0.6)
    n = fractal_noise(w, h, 700 + seed, octaves=5, base=8)
    dens = np.clip(dens + (n - 0.5) * 0.35, 0, 1)
    dens *= np.clip((h * 0.70 - yy) / (h * 0.08), 0, 1)
    edge = np.clip(np.minimum.reduce([xx, w - 1 - xx, yy, h - 1 - yy]) / 14.0, 0, 1)
    dens *= edge
    alpha = np.clip((dens - 0.08) / 0.35, 0, 1) * 0.84
    lit_side = np.clip((dens - np.roll(np.roll(dens, 6, axis=0), 6, axis=1)) * 2.5, 0, 1)
    under = np.clip((yy - h * 0.35) / (h * 0.3), 0, 1)
    base = np.array(tint)
    light = np.array([0.62, 0.60, 0.70])
    arr = base[None, None, :] * (1 - lit_side[..., None]) + light * lit_side[..., None]
    arr = arr * (1 - 0.35 * under[..., None]) * (0.85 + 0.3 * (n[..., None] - 0.5))
    rain = np.zeros((h, w))
    for _ in range(70):
        x = rng.uniform(w * 0.2, w * 0.8)
        y0 = h * rng.uniform(0.62, 0.68)
        ln = h * rng.uniform(0.14, 0.30)
        for t in np.linspace(0, 1, int(ln)):
            px, py = int(x - t * ln * 0.25), int(y0 + t * ln)
            if 0 <= px < w and 0 <= py < h:
                rain[py, px] = max(rain[py, px], 0.3 * (1 - t))
    alpha = np.maximum(alpha, rain * edge)
    cr.set_source_surface(array_surface(np.clip(arr, 0, 1), alpha), 0, 0)
    cr.paint()


def p_trireme(cr, w, h, rng):
    b = h - FOOT
    # A new hull on the slip, sail furled, props under it.
    cr.save()
    cr.translate(w / 2, b - 14)
    cr.rotate(0.08)
    ship(cr, 0, 0, w * 0.82, hull=(0.62, 0.44, 0.26), stripe=AEGEAN, furled=True, oars=False)
    cr.restore()
    for k in range(5):
        x = 34 + k * 30
        cr.move_to(x, b)
        cr.line_to(x + 4, b - 12 + k * 2)
    cr.set_line_width(2)
    set_col(cr, WOOD_DARK)
    cr.stroke()


# url: (width, height, drawing, extra arguments, gets a plot painted in the land)
PICTURES = {
    "RubbleGate.png": (130, 50, p_rubble_gate, {}, False),
    "CityGate.png": (160, 126, p_city_gate, {}, True),
    "BrokenWall.png": (140, 60, p_broken_wall, {}, False),
    "Apothecary.png": (140, 96, p_apothecary, {}, True),
    "BanditCamp.png": (206, 90, p_bandit_camp, {}, False),
    "LowerTown.png": (250, 112, p_lower_town, {}, True),
    "WellSquare.png": (150, 70, p_well_square, {}, True),
    "StormTemple.png": (146, 116, p_storm_temple, {}, True),
    "Market.png": (200, 70, p_market, {}, True),
    "BurntHouses.png": (170, 70, p_burnt_houses, {}, False),
    "Armoury.png": (150, 100, p_armoury, {}, True),
    "CityWalls.png": (560, 90, p_city_walls, {}, False),
    "ArmyCamp.png": (290, 100, p_army_camp, {}, False),
    "Pier.png": (300, 110, p_pier, {}, False),
    "Oracle.png": (100, 104, p_oracle, {}, True),
    "OliveGrove.png": (220, 100, p_olive_grove, {}, False),
    "FallenTemple.png": (200, 70, p_fallen_temple, {}, False),
    "PirateShip-1.png": (150, 130, p_pirate_ship, {}, False),
    "PirateShip-2.png": (120, 106, p_pirate_ship, {}, False),
    "Lighthouse.png": (80, 226, p_lighthouse, {}, False),
    "Library.png": (190, 100, p_library, {}, True),
    "Theatre.png": (230, 90, p_theatre, {}, False),
    "Gymnasium.png": (240, 90, p_gymnasium, {}, True),
    "SorcererCamp.png": (130, 86, p_sorcerer_camp, {}, False),
    "Shipyard.png": (220, 112, p_shipyard, {}, False),
    "Stoa.png": (260, 90, p_stoa, {}, True),
    "Baths.png": (210, 96, p_baths, {}, True),
    "GoddessStatue.png": (70, 196, p_goddess_statue, {}, False),
    "Palace.png": (230, 124, p_palace, {}, True),
    "GreatTemple.png": (250, 190, p_great_temple, {}, True),
    "Aqueduct.png": (320, 100, p_aqueduct, {}, False),
    "Hippodrome.png": (272, 90, p_hippodrome, {}, False),
    "Colossus.png": (100, 266, p_colossus, {}, False),
    "WreckedBoats.png": (150, 56, p_wrecked_boats, {}, False),
    "StatueBase.png": (100, 62, p_statue_base, {}, False),
    "Ship-1.png": (170, 140, p_ship, {}, False),
    "Ship-2.png": (140, 118, p_ship, {"emblem": None, "stripe": TERRACOTTA}, False),
    "RefugeeTents.png": (220, 70, p_refugee_tents, {}, False),
    "DryRiverbed.png": (240, 60, p_dry_riverbed, {}, False),
    "AgoraWeeds.png": (240, 40, p_agora_weeds, {}, False),
    "BrokenColumns.png": (230, 96, p_broken_columns, {}, False),
    "LighthouseStump.png": (80, 66, p_lighthouse_stump, {}, False),
    "DarkCloud-1.png": (300, 190, p_dark_cloud, {"seed": 1}, False),
    "DarkCloud-2.png": (380, 210, p_dark_cloud, {"seed": 2, "tint": (0.18, 0.13, 0.14)}, False),
    "DarkCloud-3.png": (380, 200, p_dark_cloud, {"seed": 3, "tint": (0.13, 0.16, 0.22)}, False),
    "DarkCloud-4.png": (300, 200, p_dark_cloud, {"seed": 4, "tint": (0.20, 0.12, 0.26)}, False),
    "Trireme.png": (200, 80, p_trireme, {}, False),
}


def draw_picture(url, foot_y=None, scale=1.0):
    w, h, func, kw, _ = PICTURES[url]
    s, cr = new(int(math.ceil(w * scale)), int(math.ceil(h * scale)))
    cr.scale(scale, scale)
    rng = np.random.default_rng(sum(ord(c) * (i + 1) for i, c in enumerate(url)))
    func(cr, w, h, rng, **kw)
    if foot_y is not None and not url.startswith("DarkCloud"):
        hazed(s, haze_for(foot_y))
    return s


# --- putting it together ---------------------------------------------------------------------

def swirl(cr, cx, cy, r):
    """A stand-in for the sorcerer's whirl in icons and previews (the game animates its own)."""
    for k in range(3):
        cr.save()
        cr.translate(cx, cy)
        cr.rotate(k * 2 * math.pi / 3)
        cr.move_to(0, 0)
        for t in np.linspace(0, 1, 30):
            a = t * 4.0
            cr.line_to(math.cos(a) * r * t, math.sin(a) * r * t * 0.8)
        cr.restore()
        cr.set_line_width(r * 0.16)
        cr.set_line_cap(cairo.LINE_CAP_ROUND)
        set_col(cr, (0.62, 0.36, 0.90), 0.75)
        cr.stroke()
    g = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
    g.add_color_stop_rgba(0, 0.9, 0.7, 1.0, 0.6)
    g.add_color_stop_rgba(1, 0.5, 0.2, 0.8, 0)
    cr.arc(cx, cy, r, 0, 2 * math.pi)
    cr.set_source(g)
    cr.fill()


def spray(cr, x, y, s):
    for k in range(7):
        a = math.radians(-150 + k * 20)
        cr.move_to(x, y)
        cr.curve_to(x + math.cos(a) * s, y + math.sin(a) * s * 1.6, x + math.cos(a) * s * 1.6, y - s * 0.3,
                    x + math.cos(a) * s * 1.9, y + s * 0.6)
    cr.set_line_width(max(0.8, s * 0.12))
    set_col(cr, (0.80, 0.92, 1.0), 0.85)
    cr.stroke()


def part_pictures(objs):
    """Every IMAGE and SHIP picture the file names, drawn once, hazed by where it stands."""
    pics = {}
    for o in objs:
        for p in o["parts"]:
            if p["kind"] in ("IMAGE", "SHIP") and p["url"] not in pics:
                if p["url"] not in PICTURES:
                    raise ValueError("MapObjects.txt names a picture map.py does not draw: " + p["url"])
                h = PICTURES[p["url"]][1]
                pics[p["url"]] = draw_picture(p["url"], p["y"] + h - FOOT)
    return pics


def plots_and_clearings(objs, pics):
    plots, clear = [], []
    for o in objs:
        for p in o["parts"]:
            if p["kind"] not in ("IMAGE", "SHIP") or p["url"].startswith("DarkCloud"):
                continue
            s = pics[p["url"]]
            x0, y0, x1, y1 = content_box(s)
            clear.append((p["x"] + x0 - 6, p["y"] + y0, p["x"] + x1 + 6, p["y"] + y1 + 8))
            if o["type"] == "BUILDOBJECT" and PICTURES[p["url"]][4]:
                base = p["y"] + s.get_height() - FOOT
                wd = x1 - x0
                plots.append((p["x"] + x0 + wd * 0.08, p["x"] + x1 - wd * 0.16, base + 1, min(40, wd * 0.28)))
    # The same plot may be listed twice (a ruin and what replaces it): keep one.
    uniq = []
    for pl in plots:
        if not any(abs(pl[0] - q[0]) < 8 and abs(pl[2] - q[2]) < 8 for q in uniq):
            uniq.append(pl)
    return uniq, clear


def draw_object(cr, o, pics, alpha=1.0, stand_ins=True):
    for p in o["parts"]:
        if p["kind"] in ("IMAGE", "SHIP") and not p["no"]:
            cr.set_source_surface(pics[p["url"]], p["x"], p["y"])
            cr.paint_with_alpha(alpha)
        elif stand_ins and p["kind"] == "FIREPOINT":
            s = {1: 6, 2: 4, 3: 3}.get(p["fire"], 0)
            if s:
                flame(cr, p["x"], p["y"] + (8 if p["fire"] == 2 else 0), s)
                if p["fire"] == 1:
                    flame(cr, p["x"] - 6, p["y"] + 1, s * 0.7)
                    flame(cr, p["x"] + 6, p["y"] + 1, s * 0.7)
        elif stand_ins and p["kind"] == "FOUNTAIN":
            spray(cr, p["x"], p["y"], 6)
        elif stand_ins and p["kind"] == "TWIRL":
            swirl(cr, p["x"] + 56 + 52, p["y"] + 109 + 52, 40)


def map_state(objs, queue, rows):
    """Ids on the map after the first `rows` rows of the queue have been bought."""
    by_id = {o["id"]: o for o in objs}
    present = list(START_IDS)
    for row in queue[:rows]:
        for oid in row:
            o = by_id.get(oid)
            if o is None:
                continue
            if o["rev"]:
                present = [i for i in present if i != oid]
            elif oid not in present:
                present.append(oid)
            present = [i for i in present if i not in o["hide"]]
            for s in o["show"]:
                if s not in present:
                    present.append(s)
    return present


START_IDS = [101, 102, 104, 106, 108, 109, 110, 18, 13, 23, 3, 17, 10, 5, 1, 111, 112, 113, 114]


def preview(objs, pics, sky_s, lands_s, covers, present):
    w, h = PANO_W, PANO_H
    s, cr = new(w, h)
    x = 0
    while x < w:
        cr.set_source_surface(sky_s, x, 0)
        cr.paint()
        x += sky_s.get_width()
    cr.set_source_surface(lands_s, 0, 0)
    cr.paint()
    for name in ("Cover-1.png", "Cover-2.png"):
        cr.set_source_surface(covers[name], COVERS[name][0], COVERS[name][1])
        cr.paint()
    for o in objs:
        if o["id"] in present:
            draw_object(cr, o, pics)
    cr.set_source_surface(covers["Cover-3.png"], COVERS["Cover-3.png"][0], COVERS["Cover-3.png"][1])
    cr.paint()
    # The dark layer the game lays over a troubled map: deeper with every storm cloud.
    clouds = sum(1 for i in (111, 112, 113, 114) if i in present)
    a = 0.4 + 0.15 * clouds
    g = cairo.RadialGradient(w / 2, h / 2, h * 0.3, w / 2, h / 2, w * 0.6)
    g.add_color_stop_rgba(0, 0.05, 0.05, 0.12, 0.30 * a)
    g.add_color_stop_rgba(1, 0.05, 0.05, 0.12, 0.55 * a)
    cr.rectangle(0, 0, w, h)
    cr.set_source(g)
    cr.fill()
    return s


# Where the card of a long object looks, as a fraction of its width: the card shows a
# readable piece of it (two towers of the walls, the gates and obelisk of the circus)
# rather than the whole thing shrunk to a strip. A tall one (a statue, the lighthouse) shows
# its upper part, its foot running out of the card.
ICON_FOCUS = {12: 0.18, 30: 0.30, 31: 0.27, 14: 0.45, 25: 0.5, 21: 0.5, 22: 0.45, 1: 0.5, 17: 0.4, 109: 0.4}
ICON_ASPECT = 1.9  # the widest piece a card shows, width over height
ICON_MAX_SCALE = 1.6


def icon_parts(o):
    """The picture parts of an object placed as on the map, except that the ships of a
    fleet close up so they share the card."""
    parts = [dict(p) for p in o["parts"] if p["kind"] in ("IMAGE", "SHIP")]
    if len(parts) > 1 and all(p["kind"] == "SHIP" for p in parts):
        parts.sort(key=lambda p: p["x"])
        for prev, p in zip(parts, parts[1:]):
            p["x"] = prev["x"] + PICTURES[prev["url"]][0] * 0.55
    return parts


def icon(o, pics):
    """The buy-slot card: the object on a small marble card with a gold rim."""
    W, H = 128, 96
    ix, iy, iw, ih = 9, 8, W - 20, H - 19
    parts = icon_parts(o)
    others = [p for p in o["parts"] if p["kind"] not in ("IMAGE", "SHIP")]
    ox = min(p["x"] for p in parts)
    oy = min(p["y"] for p in parts)
    ex = max(p["x"] + PICTURES[p["url"]][0] for p in parts)
    ey = max(p["y"] + PICTURES[p["url"]][1] for p in parts)

    def compose(k):
        comp, ccr = new(int(math.ceil((ex - ox) * k)) + 2, int(math.ceil((ey - oy) * k)) + 2)
        for p in parts:
            ccr.set_source_surface(draw_picture(p["url"], scale=k), (p["x"] - ox) * k, (p["y"] - oy) * k)
            ccr.paint()
        ccr.scale(k, k)
        ccr.translate(-ox, -oy)
        draw_object(ccr, dict(o, parts=others), {}, stand_ins=True)
        return comp

    # The object's content at full size decides the piece shown and the scale.
    x0, y0, x1, y1 = content_box(compose(1.0))
    cw, ch = x1 - x0, y1 - y0
    vx, vw = x0, cw
    if cw > ch * ICON_ASPECT * 1.1:
        vw = ch * ICON_ASPECT
        vx = min(max(x0 + cw * ICON_FOCUS.get(o["id"], 0.5) - vw / 2, x0), x1 - vw)
    vh = ch
    if ch > cw * 1.6:
        vh = max(cw * 1.6, ch * 0.6)
    k = min((iw - 8) / vw, (ih - 6) / vh, ICON_MAX_SCALE)
    comp = compose(k)
    s, cr = new(W, H)
    rounded_rect(cr, 1, 2, W - 2, H - 3, 10)
    set_col(cr, (0, 0, 0), 0.35)
    cr.fill()
    rounded_rect(cr, 0, 0, W - 2, H - 3, 10)
    cr.save()
    cr.clip()
    cr.set_source_surface(marble_surface(W, H, 400 + o["id"]), 0, 0)
    cr.paint()
    cr.restore()
    # The window the object stands in: a clear sky over its ground, gloomier for a ruin
    # or an enemy (bought to be cleared away).
    rounded_rect(cr, ix, iy, iw, ih, 6)
    if o["type"] == "WAROBJECT":
        top, mid, bot = (0.36, 0.32, 0.42), (0.62, 0.52, 0.52), (0.50, 0.44, 0.34)
    elif o["rev"]:
        top, mid, bot = (0.56, 0.60, 0.68), (0.84, 0.78, 0.66), (0.66, 0.58, 0.42)
    else:
        top, mid, bot = (0.40, 0.62, 0.88), (0.86, 0.90, 0.92), (0.62, 0.66, 0.40)
    cr.set_source(vgrad(iy, iy + ih, [(0, top), (0.62, mid), (0.63, mixc(mid, bot, 0.5)), (1, bot)]))
    cr.fill()
    cr.save()
    rounded_rect(cr, ix, iy, iw, ih, 6)
    cr.clip()
    cr.translate(ix + iw / 2 - vw * k / 2, iy + ih - 3 - vh * k)
    cr.set_source_surface(comp, -vx * k, -y0 * k)
    cr.paint()
    cr.restore()
    rounded_rect(cr, ix, iy, iw, ih, 6)
    cr.set_line_width(1.5)
    set_col(cr, GOLD_DARK)
    cr.stroke()
    gold_frame(cr, 0, 0, W - 2, H - 3, 10, 4)
    return s


def bake(ctx):
    objs = load_catalogue(ctx.root)
    queue = load_queue(ctx.root)
    pics = part_pictures(objs)
    for url, s in pics.items():
        save_png(ctx, s, GFX + url)
    sky_s = sky()
    save_png(ctx, sky_s, GFX + "sky.png")
    plots, clear = plots_and_clearings(objs, pics)
    lands_s, land_only, front = lands(plots, clear)
    save_png(ctx, lands_s, GFX + "LANDS.png")
    covers = {}
    for name, (x, y, w, h) in COVERS.items():
        covers[name] = cut(front if name == "Cover-3.png" else land_only, x, y, w, h)
        save_png(ctx, covers[name], GFX + name)
    for o in objs:
        if o["icon"]:
            save_png(ctx, icon(o, pics), ICONS + o["icon"] + ".png")
    for rows, name in ((0, "map-000.png"), (4, "map-050.png"), (8, "map-100.png")):
        s = preview(objs, pics, sky_s, lands_s, covers, map_state(objs, queue, rows))
        s.write_to_png(ctx.out(PREVIEWS + name))
