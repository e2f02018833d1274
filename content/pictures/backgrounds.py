"""The level backgrounds: fifteen painted scenes behind the board, one per folder
Game/gfx/backgrounds/background-1 .. background-15 (the game's background k lives in
folder k + 1).

Each scene is an opaque backdrop, "back.jpg" at 1366 x 768, and the small pictures with
alpha that move over it (boats, birds, clouds, flags, glows). Where they stand and how
they move is written by hand in the folder's Background.txt; the "previews" folder reads
those files and lays the pieces over the backdrops as the game places them, so that
picture and file can be judged together.

The look is the story's: flat layered shapes, warm skies, incised cream lines, far
layers pale and hazy and near ones dark, in marble, Aegean blue, gold and terracotta.
The board stands in the middle of the frame, so the middle of every backdrop is veiled:
softer, darker and lower in contrast, and the liveliest motion stays at the edges, chiefly
in the open strip right of the board.

Coordinates are the canvas's (1366 x 768, game x + 171), as the background files store
them."""

import math
import os
import sys

import cairo
import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from _art import GOLD, mixc, new, save_jpg, save_png  # noqa: E402
from characters import as_array, from_array  # noqa: E402
from story import (CREAM, GLAZE, cloud_band, col, cypress, fill, grain_field, land, line,  # noqa: E402
                   pine, rgrad, ridge, ship, temple, vgrad)

# The brushes come from the story's paintings and the figures they draw with.
SOURCES = ["content/pictures/story.py", "content/pictures/characters.py",
           "content/pictures/monsters.py"]

# The bake's jobs (one per background folder, so two cores share them) and what the
# previews read; literal lists, as the bake reads them without running this file.
JOBS = ["background-1", "background-2", "background-3", "background-4", "background-5",
        "background-6", "background-7", "background-8", "background-9", "background-10",
        "background-11", "background-12", "background-13", "background-14", "background-15"]
PREVIEW_SOURCES = ["Game/gfx/backgrounds/background-1/Background.txt",
                   "Game/gfx/backgrounds/background-2/Background.txt",
                   "Game/gfx/backgrounds/background-3/Background.txt",
                   "Game/gfx/backgrounds/background-4/Background.txt",
                   "Game/gfx/backgrounds/background-5/Background.txt",
                   "Game/gfx/backgrounds/background-6/Background.txt",
                   "Game/gfx/backgrounds/background-7/Background.txt",
                   "Game/gfx/backgrounds/background-8/Background.txt",
                   "Game/gfx/backgrounds/background-9/Background.txt",
                   "Game/gfx/backgrounds/background-10/Background.txt",
                   "Game/gfx/backgrounds/background-11/Background.txt",
                   "Game/gfx/backgrounds/background-12/Background.txt",
                   "Game/gfx/backgrounds/background-13/Background.txt",
                   "Game/gfx/backgrounds/background-14/Background.txt",
                   "Game/gfx/backgrounds/background-15/Background.txt"]

BASE = "Game/gfx/backgrounds/"
PREVIEW = "Game/.baked/previews/"
CW, CH = 1366, 768

# Where the level screen stands on the canvas: the board (at most ten cells of 60 px
# round the middle of the game frame) and the panels that cover the backdrop.
BOARD = (370, 95, 1000, 715)
TOP_BAR = (96, 0, CW, 57)
LEFT_PANEL = (0, 88, 172, 730)
BOTTOM_BAND = (0, 728, CW, CH)


# --- the calm middle -----------------------------------------------------------------------

def _smooth_step(t):
    t = np.clip(t, 0.0, 1.0)
    return t * t * (3 - 2 * t)


def board_mask(feather=230.0, box=BOARD):
    """1 over the board's area, falling to 0 over `feather` pixels outside it."""
    x0, y0, x1, y1 = box
    xs = np.arange(CW, dtype=np.float32)
    ys = np.arange(CH, dtype=np.float32)
    dx = np.maximum(np.maximum(x0 - xs, xs - x1), 0)[None, :]
    dy = np.maximum(np.maximum(y0 - ys, ys - y1), 0)[:, None]
    return (1.0 - _smooth_step(np.sqrt(dx * dx + dy * dy) / feather)).astype(np.float32)


def soft_copy(surf, k=10):
    """The picture blurred by shrinking it k times and smoothly enlarging it again."""
    w, h = surf.get_width(), surf.get_height()
    small, cr = new(w // k + 1, h // k + 1)
    cr.scale(1.0 / k, 1.0 / k)
    cr.set_source_surface(surf, 0, 0)
    cr.get_source().set_filter(cairo.FILTER_GOOD)
    cr.paint()
    big, cr = new(w, h)
    cr.scale(k, k)
    cr.set_source_surface(small, 0, 0)
    cr.get_source().set_filter(cairo.FILTER_BILINEAR)
    cr.get_source().set_extend(cairo.EXTEND_PAD)
    cr.paint()
    return big


_MASKS = {}


def finish_back(surf, tint, seed, soften=0.35, darken=0.18, grain=0.08, box=BOARD):
    """The backdrop's last pass, in one go over its pixels. The board's area is veiled:
    blended toward its own soft copy (less contrast) and toward a quiet `tint`, so that
    the chips read over any scene. Then the fired-clay grain of the story's paintings."""
    if box not in _MASKS:
        _MASKS[box] = board_mask(box=box)[..., None]
    m = _MASKS[box]
    arr = as_array(surf)
    soft = as_array(soft_copy(surf, 6))
    t = np.array([tint[2], tint[1], tint[0]], dtype=np.float32)   # cairo keeps BGRA
    rgb = arr[..., :3]
    rgb += (soft[..., :3] - rgb) * (m * soften)
    rgb += (t - rgb) * (m * darken)
    g = grain_field(CW, CH, 5 + seed % 3)
    rgb *= (1 + g * grain)[..., None].astype(np.float32)
    np.minimum(rgb, arr[..., 3:4], out=rgb)
    return from_array(arr)


class Rng:
    """Python's generator behind the few calls the brushes make: numpy's costs tens of
    microseconds a call, and a scene makes thousands."""

    def __init__(self, seed):
        import random
        self.r = random.Random(seed)

    def uniform(self, a, b):
        return self.r.uniform(a, b)

    def random(self):
        return self.r.random()

    def integers(self, a, b=None):
        return self.r.randrange(a) if b is None else self.r.randrange(a, b)


# --- small brushes ------------------------------------------------------------------------

def circle(cr, x, y, r, c, a=1.0):
    cr.arc(x, y, r, 0, 2 * math.pi)
    if isinstance(c, cairo.Pattern):
        cr.set_source(c)
    else:
        col(cr, c, a)
    cr.fill()


def glow_disc(cr, x, y, r, c, a=0.6):
    circle(cr, x, y, r, rgrad(x, y, r, [(0, c + (a,)), (0.35, c + (a * 0.45,)), (1, c + (0,))]))


def rect(cr, x, y, w, h, c, a=1.0):
    cr.rectangle(x, y, w, h)
    if isinstance(c, cairo.Pattern):
        cr.set_source(c)
    else:
        col(cr, c, a)
    cr.fill()


def sky_fill(cr, stops, y1=CH):
    rect(cr, 0, 0, CW, CH, vgrad(0, y1, stops))


def haze_band(cr, y, h, c, a):
    """A soft horizontal band of haze, densest at y."""
    cr.rectangle(0, y - h, CW, 2 * h)
    cr.set_source(vgrad(y - h, y + h, [(0, c + (0,)), (0.5, c + (a,)), (1, c + (0,))]))
    cr.fill()


def water(cr, y0, y1, top, bottom, wave, seed, a=0.45, x0=0, x1=CW, n=240, skip=None):
    """Calm water: a gradient and short incised wave strokes, longer and thicker nearer.
    Strokes inside the `skip` box are left out, so the water under the board is smooth."""
    rect(cr, x0, y0, x1 - x0, y1 - y0, vgrad(y0, y1, [(0, top), (1, bottom)]))
    rng = Rng(seed)
    for _ in range(n):
        y = y0 + (y1 - y0) * rng.random() ** 1.3
        d = (y - y0) / max(1.0, y1 - y0)
        x = rng.uniform(x0, x1)
        ln = (6 + 46 * d) * rng.uniform(0.5, 1.2)
        aa = a * rng.uniform(0.35, 1.0)
        if skip and skip[0] - 40 < x < skip[2] + 40 and skip[1] < y < skip[3]:
            aa *= 0.35
        line(cr, [(x, y), (x + ln * 0.5, y - 1.2 - 2.5 * d), (x + ln, y)], 0.7 + 1.8 * d, wave, aa,
             tension=1.0)


def sun_road(cr, x, y0, y1, c, width0=14, width1=160, a=0.45, step=7, seed=0):
    """The sun's road on the water: broken strokes, narrow far and wide near."""
    rng = Rng(seed + int(x))
    n = int((y1 - y0) / step)
    for i in range(n):
        t = i / max(1, n - 1)
        y = y0 + i * step + rng.uniform(-1.5, 1.5)
        w = width0 + (width1 - width0) * t
        u = -w / 2
        while u < w / 2:
            ln = w * rng.uniform(0.12, 0.35)
            if rng.random() < 0.8:
                line(cr, [(x + u, y), (x + min(u + ln, w / 2), y)], 1.2 + 2.0 * t, c, a * (1 - 0.6 * t))
            u += ln + w * rng.uniform(0.03, 0.12)


def stoa(cr, x, base, w, h, stone, shade, n=9, roof=True, inc=None):
    """A long colonnade: steps, columns, beam and a low tiled roof."""
    rect(cr, x - 4, base - h * 0.08, w + 8, h * 0.08, stone)
    top = base - h * 0.82
    cw = w / (n * 2.2)
    gap = (w - cw) / max(1, n - 1)
    rect(cr, x, top, w, base - h * 0.08 - top, shade)
    for i in range(n):
        rect(cr, x + i * gap, top, cw, base - h * 0.08 - top, stone)
    rect(cr, x - 3, top - h * 0.12, w + 6, h * 0.12, stone)
    if roof:
        fill(cr, [(x - 8, top - h * 0.12), (x + w + 8, top - h * 0.12), (x + w - 6, top - h * 0.3),
                  (x + 6, top - h * 0.3)], mixc(shade, stone, 0.3))
    if inc:
        line(cr, [(x, top - h * 0.06), (x + w, top - h * 0.06)], 1.0, inc[0], inc[1])


def town(cr, x0, x1, base, h, wall, roof, shade, seed, rows=3, step=0.8, light=1):
    """Whitewashed houses climbing a slope in rows, with terracotta roofs and dark doors;
    `light` 1 lights them from the right (shade on the left), -1 from the left."""
    rng = Rng(seed)
    for r in range(rows):
        y = base - r * h * 0.55
        x = x0 + rng.uniform(0, h)
        k = 1.0 - r * 0.12
        while x < x1:
            w = h * rng.uniform(0.9, 1.7) * k
            hh = h * rng.uniform(0.55, 0.9) * k
            yb = y + rng.uniform(-h * 0.12, h * 0.12)
            rect(cr, x, yb - hh, w, hh + h * 0.6, mixc(wall, shade, r * 0.12 + rng.uniform(0, 0.12)))
            sx = x if light > 0 else x + w * 0.72
            rect(cr, sx, yb - hh, w * 0.28, hh + h * 0.6, mixc(wall, shade, 0.35 + r * 0.1), 0.6)
            fill(cr, [(x - 2, yb - hh + 1), (x + w + 2, yb - hh + 1), (x + w * 0.5, yb - hh - h * 0.22 * k)],
                 mixc(roof, shade, r * 0.15))
            if rng.random() < 0.7:
                rect(cr, x + w * rng.uniform(0.15, 0.5), yb - hh * 0.55, w * 0.14, hh * 0.3, shade, 0.75)
            x += w * rng.uniform(0.85, 1.15) / step


def hills(cr, y, amp, seed, c, x0=-20, x1=CW + 20, step=6.0, rough=0.5, bottom=CH):
    pts = ridge(x0, x1, y, amp, seed, step=step, rough=rough)
    land(cr, pts, bottom, c)
    return pts


def cloud_piece(w, h, c, rim, seed, lobes=6, a=1.0):
    """A drifting cloud: the story's flat-bottomed lobes with an incised rim."""
    surf, cr = new(w, h)
    cloud_band(cr, 6, h - 6, w - 12, (h - 12) * 0.62, c, a, lobes=lobes, seed=seed, rim=rim)
    return surf


def gull_piece(pose, body=(0.97, 0.96, 0.93), tip=(0.30, 0.30, 0.34), size=30):
    """A gull seen from below, wings up (0), level (1) or down (2), pointing right."""
    w, h = size, int(size * 0.6)
    surf, cr = new(w, h)
    cx, cy = w / 2, h / 2
    lift = (-0.42, -0.1, 0.22)[pose] * h
    for side in (-1, 1):
        tipx = cx + side * w * 0.47
        pts = [(cx, cy), (cx + side * w * 0.18, cy + lift * 0.55 - h * 0.08), (tipx, cy + lift),
               (cx + side * w * 0.22, cy + lift * 0.35 + h * 0.1), (cx, cy + h * 0.1)]
        fill(cr, pts, body, tension=0.6)
        line(cr, [(cx + side * w * 0.36, cy + lift * 0.8), (tipx, cy + lift)], max(1.2, h * 0.12), tip)
    cr.save()
    cr.translate(cx, cy + h * 0.02)
    cr.scale(1.0, 0.42)
    circle(cr, 0, 0, w * 0.16, body)
    cr.restore()
    circle(cr, cx + w * 0.15, cy, w * 0.05, body)
    return surf


def dark_bird_piece(pose, c=(0.18, 0.14, 0.15), size=34, wide=1.0):
    """A bird of prey or a crow against the light: a dark glaze silhouette."""
    w, h = int(size * wide), int(size * 0.55)
    surf, cr = new(w, h)
    cx, cy = w / 2, h * 0.55
    lift = (-0.45, -0.05, 0.2)[pose] * h
    for side in (-1, 1):
        pts = [(cx - w * 0.06, cy), (cx + side * w * 0.2, cy + lift * 0.6 - h * 0.12),
               (cx + side * w * 0.48, cy + lift), (cx + side * w * 0.3, cy + lift * 0.5 + h * 0.08),
               (cx + side * w * 0.08, cy + h * 0.12)]
        fill(cr, pts, c, tension=0.5)
    fill(cr, [(cx - w * 0.12, cy - h * 0.05), (cx + w * 0.16, cy - h * 0.06), (cx + w * 0.2, cy),
              (cx + w * 0.14, cy + h * 0.06), (cx - w * 0.2, cy + h * 0.14)], c, tension=0.6)
    return surf


def galley_piece(L, hull, sail, mark=None, face=1, furled=False, pad=0.16):
    """A ship on its own picture, waterline at the handle; returns (surface, handle)."""
    w = int(L * 1.3)
    h = int(L * (0.78 + pad))
    surf, cr = new(w, h)
    wx, wy = w / 2, int(L * 0.7)
    # its shadow on the water, a soft dark ellipse under the hull
    cr.save()
    cr.translate(wx, wy + L * 0.05)
    cr.scale(1.0, 0.12)
    circle(cr, 0, 0, L * 0.55, rgrad(0, 0, L * 0.55, [(0, (0.05, 0.08, 0.14, 0.35)), (1, (0.05, 0.08, 0.14, 0))]))
    cr.restore()
    ship(cr, wx, wy, L, hull, sail=None if furled else sail, inc=(CREAM, 0.7), face=face,
         sail_mark=(mark, "sun") if mark and not furled else None)
    if furled:
        line(cr, [(wx - L * 0.24, wy - L * 0.58), (wx + L * 0.24, wy - L * 0.58)], max(2.0, L * 0.035), sail)
    return surf, (int(wx), int(wy))


def pennant_piece(L, c, mark=None):
    """A long swallow-tailed pennant streaming right from its staff at the handle."""
    w, h = int(L + 6), int(L * 0.34 + 6)
    surf, cr = new(w, h)
    y = 3
    pts = [(2, y), (L * 0.5, y + L * 0.04), (L, y + L * 0.02), (L * 0.82, y + L * 0.12), (L * 0.98, y + L * 0.22),
           (L * 0.5, y + L * 0.18), (2, y + L * 0.2)]
    fill(cr, pts, c, tension=0.4)
    if mark:
        line(cr, [(L * 0.08, y + L * 0.1), (L * 0.6, y + L * 0.11)], max(1.0, L * 0.03), mark, 0.9)
    return surf, (2, 3)


def glow_piece(r, c, a=0.85, core=None):
    """A soft light, drawn additively over a torch, a lantern or a sun."""
    size = int(r * 2 + 2)
    surf, cr = new(size, size)
    glow_disc(cr, size / 2, size / 2, r, c, a)
    if core:
        glow_disc(cr, size / 2, size / 2, r * 0.3, core, a)
    return surf


def mountains(cr, y, amp, seed, c, snow=None, x0=-20, x1=CW + 20, step=5.0, rough=0.55, snow_line=0.55):
    """A mountain range around y; `snow` whitens what stands above snow_line of its height."""
    pts = ridge(x0, x1, y, amp, seed, step=step, rough=rough)
    land(cr, pts, CH, c)
    if snow:
        top = min(p[1] for p in pts)
        cut = top + (y - top) * snow_line
        cr.save()
        cr.rectangle(x0, top - 5, x1 - x0, cut - top + 5)
        cr.clip()
        land(cr, pts, CH, snow)
        cr.restore()
        cr.save()
        cr.rectangle(x0, cut - 6, x1 - x0, 12)
        cr.clip()
        land(cr, pts, CH, mixc(snow, c, 0.5))
        cr.restore()
    return pts


def peaks(cr, base, tops, c, snow=None, seed=0, x0=-20, x1=CW + 20, snow_k=0.35, rim=None):
    """A range of sharp peaks standing on y = base: tops = [(x, height, half width)].
    Snow covers each summit down a jagged line `snow_k` of its height; `rim` lights the
    ridge line. Returns the ridge points."""
    rng = Rng(seed)
    xs = np.arange(x0, x1 + 4, 4, dtype=np.float64)
    hs = np.zeros_like(xs)
    for px, ph, pw in tops:
        tri = np.clip(1 - np.abs(xs - px) / pw, 0, 1) ** 1.15 * ph
        hs = np.maximum(hs, tri)
    jag = np.array([rng.uniform(-1, 1) for _ in xs])
    hs = np.maximum(0, hs + jag * (3 + hs * 0.025))
    pts = [(float(x), float(base - h)) for x, h in zip(xs, hs)]
    land(cr, pts, CH, c)
    if snow:
        for px, ph, pw in tops:
            line_y = base - ph * (1 - snow_k)
            # the run of ridge above the snow line that holds this summit
            i = int(np.argmin(np.abs(xs - px)))
            a = b = i
            while a > 0 and pts[a - 1][1] < line_y:
                a -= 1
            while b < len(pts) - 1 and pts[b + 1][1] < line_y:
                b += 1
            seg = pts[a:b + 1]
            if len(seg) < 3 or pts[i][1] >= line_y:
                continue
            low = []
            for k, (x, _) in enumerate(seg[::-1]):
                wave = math.sin(k * 0.9 + seed) * 0.5 + math.sin(k * 2.3) * 0.3
                low.append((x, line_y + wave * ph * 0.07))
            fill(cr, seg + low, snow)
    if rim:
        line(cr, pts, 1.5, rim[0], rim[1])
    return pts


def vine_hedges(cr, top, bottom_dy, rows, h0, h1, leaf, dark, rim, seed, stake=None, grapes=None):
    """Rows of vines along a terrace: leafy hedges following the contour `top`, spaced
    wider nearer (down to `bottom_dy` below it), lit along their tops by `rim`."""
    rng = Rng(seed)
    for r in range(rows):
        t = r / max(1, rows - 1)
        dy = 8 + bottom_dy * t ** 1.25
        h = h0 + (h1 - h0) * t
        upper, lower = [], []
        for x, y in top[::2]:
            yy = y + dy
            lower.append((x, yy))
            upper.append((x, yy - h * (0.7 + 0.3 * rng.random())))
        ground = [(x, y + h * 0.25) for x, y in lower]
        fill(cr, upper + ground[::-1], (0.10, 0.06, 0.04), 0.18)
        fill(cr, upper + lower[::-1], vgrad(min(p[1] for p in upper), max(p[1] for p in lower),
                                             [(0, leaf), (1, dark)]), tension=None)
        line(cr, upper, max(1.0, h * 0.12), rim[0], rim[1], tension=0.6)
        if stake:
            for x, y in lower[::6]:
                line(cr, [(x, y + h * 0.2), (x, y - h * 0.9)], max(1.0, h * 0.06), stake, 0.8)
        if grapes and t > 0.5:
            for x, y in lower[1::5]:
                if rng.random() < 0.6:
                    for g in range(5):
                        circle(cr, x + (g % 2) * h * 0.09, y - h * 0.25 + (g // 2) * h * 0.09, h * 0.06, grapes)


def ground_shadow(cr, x, y, rx, ry, a=0.25, c=(0.10, 0.08, 0.10)):
    cr.save()
    cr.translate(x, y)
    cr.scale(1.0, ry / rx)
    circle(cr, 0, 0, rx, rgrad(0, 0, rx, [(0, c + (a,)), (1, c + (0,))]))
    cr.restore()


def canopy(cr, cx, cy, rx, ry, dark, mid, light, seed, lobes=9, lit=(-0.5, -0.7)):
    """A mass of foliage: dark lobes, mid-tone lobes drawn toward the light, and flecks
    of light on the lit side; `lit` is the direction the light comes from."""
    rng = Rng(seed)
    for layer, c, k, shift in ((0, dark, 1.0, 0.0), (1, mid, 0.72, 0.18), (2, mixc(light, mid, 0.3), 0.5, 0.4)):
        n = lobes if layer < 2 else lobes // 2 + 2
        for _ in range(n):
            a = rng.uniform(0, 2 * math.pi)
            d = rng.uniform(0, 0.62) if layer < 2 else rng.uniform(0.1, 0.7)
            x = cx + (math.cos(a) * d + lit[0] * shift) * rx
            y = cy + (math.sin(a) * d + lit[1] * shift) * ry
            r = min(rx, ry) * k * rng.uniform(0.32, 0.55) * (0.5 if layer == 2 else 1)
            cr.save()
            cr.translate(x, y)
            cr.scale(rx / max(rx, ry) * 1.2, ry / max(rx, ry) * 1.2)
            circle(cr, 0, 0, r, c, 0.95 if layer < 2 else 0.6)
            cr.restore()


def olive_tree(cr, x, base, h, seed, pal, trunk, lit=(-0.5, -0.7), shadow=0.28):
    """A gnarled olive: a twisting split trunk and a broad silvery crown."""
    rng = Rng(seed)
    ground_shadow(cr, x + h * 0.18, base + 1, h * 0.55, h * 0.1, shadow)
    lean = rng.uniform(-0.12, 0.12) * h
    for k, w in ((-1, 0.07), (1, 0.045)):
        line(cr, [(x + k * h * 0.02, base), (x + k * h * 0.03 + lean * 0.4, base - h * 0.25),
                  (x + k * h * 0.13 + lean, base - h * 0.52)], max(1.2, h * w), trunk, tension=0.9)
    canopy(cr, x + lean, base - h * 0.66, h * 0.62, h * 0.36, pal[0], pal[1], pal[2], seed + 1,
           lobes=6 if h < 30 else 9, lit=lit)


def olive_rows(cr, rows, seed, pal, trunk, far=None, lit=(-0.5, -0.7)):
    """Olive trees planted along contour lines: rows = [(points of the line, height)];
    far rows are mixed toward the haze colour `far`."""
    rng = Rng(seed)
    n = len(rows)
    for i, (pts, h) in enumerate(rows):
        t = i / max(1, n - 1)
        p = [mixc(c, far, (1 - t) * 0.6) for c in pal] if far else pal
        gap = h * 1.25
        x = pts[0][0] + rng.uniform(0, gap)
        while x < pts[-1][0]:
            y = contour_y(pts, x)
            hh = h * rng.uniform(0.8, 1.2)
            olive_tree(cr, x, y, hh, int(rng.integers(99999)), p, mixc(trunk, far, (1 - t) * 0.5) if far else trunk,
                       lit=lit, shadow=0.1 + 0.2 * t)
            x += gap * rng.uniform(0.75, 1.25)


def contour_y(pts, x):
    for a, b in zip(pts, pts[1:]):
        if a[0] <= x <= b[0]:
            return a[1] + (b[1] - a[1]) * (x - a[0]) / max(1e-6, b[0] - a[0])
    return pts[-1][1]


def vine_rows(cr, pts_top, rows, gap, seed, leaf, stake, grape=None):
    """Rows of vines following a slope line downward: stakes and leafy clumps."""
    rng = Rng(seed)
    for r in range(rows):
        dy = r * gap * (1 + r * 0.08)
        k = 0.5 + r * 0.1
        for x, y in pts_top[::3]:
            yy = y + dy
            if rng.random() < 0.1:
                continue
            line(cr, [(x, yy), (x, yy - 9 * k)], max(1.0, 1.2 * k), stake)
            circle(cr, x + rng.uniform(-1, 1), yy - 10 * k, 5.5 * k, mixc(leaf, (0, 0, 0), rng.uniform(0, 0.25)))
            if grape and rng.random() < 0.35:
                circle(cr, x + 2 * k, yy - 6 * k, 2.0 * k, grape)
        line(cr, [(x, y + dy - 9 * k) for x, y in pts_top[::3]], 0.8, stake, 0.6)


def tholos(cr, x, base, w, h, stone, roof, shade, inc=None, n=7):
    """A small round shrine: steps, a ring of columns and a conical roof."""
    rect(cr, x - w * 0.56, base - h * 0.08, w * 1.12, h * 0.08, stone)
    top = base - h * 0.7
    rect(cr, x - w * 0.45, top, w * 0.9, base - h * 0.08 - top, shade)
    for i in range(n):
        t = (i + 0.5) / n
        cx = x + math.cos(math.pi * (1 - t)) * w * 0.45
        cw = w * 0.07 * (0.5 + 0.5 * math.sin(math.pi * t))
        rect(cr, cx - cw / 2, top, cw, base - h * 0.08 - top, stone)
    rect(cr, x - w * 0.52, top - h * 0.08, w * 1.04, h * 0.08, stone)
    fill(cr, [(x - w * 0.56, top - h * 0.08), (x + w * 0.56, top - h * 0.08), (x, top - h * 0.38)], roof,
         tension=0.2)
    if inc:
        line(cr, [(x - w * 0.5, top - h * 0.04), (x + w * 0.5, top - h * 0.04)], 1.0, inc[0], inc[1])


def pine_wood(cr, x0, x1, base, h, seed, c, spacing=0.5, jitter=0.3, far=None):
    rng = Rng(seed)
    x = x0
    while x < x1:
        hh = h * rng.uniform(1 - jitter, 1 + jitter)
        pine(cr, x, base + rng.uniform(-h * 0.1, h * 0.1), hh, mixc(c, far, rng.uniform(0, 0.3)) if far else c)
        x += h * spacing * rng.uniform(0.6, 1.3)


def cypress_row(cr, xs, base, h, c, seed=0):
    rng = Rng(seed)
    for x in xs:
        cypress(cr, x, base, h * rng.uniform(0.8, 1.2), c)


def brazier(cr, x, base, h, c, bowl=None):
    """A tripod brazier: three legs and a wide bowl (the flames are particles)."""
    for dx in (-0.3, 0.0, 0.3):
        line(cr, [(x + dx * h * 0.3, base - h * 0.75), (x + dx * h, base)], max(1.5, h * 0.05), c)
    fill(cr, [(x - h * 0.35, base - h * 0.9), (x + h * 0.35, base - h * 0.9), (x + h * 0.22, base - h * 0.72),
              (x - h * 0.22, base - h * 0.72)], bowl or c)


def torch_post(cr, x, base, h, c):
    line(cr, [(x, base), (x, base - h)], max(2.0, h * 0.06), c)
    fill(cr, [(x - h * 0.08, base - h), (x + h * 0.08, base - h), (x + h * 0.05, base - h * 0.86),
              (x - h * 0.05, base - h * 0.86)], c)


def tent(cr, x, base, w, h, c, shade, door=None, pole=None):
    """A soldier's ridge tent seen end on: a triangle with its shaded side and door."""
    fill(cr, [(x - w / 2, base), (x, base - h), (x + w / 2, base)], c)
    fill(cr, [(x, base - h), (x + w / 2, base), (x + w * 0.1, base)], shade)
    if door:
        fill(cr, [(x - w * 0.12, base), (x, base - h * 0.55), (x + w * 0.12, base)], door)
    if pole:
        line(cr, [(x, base - h), (x, base - h - h * 0.15)], 1.5, pole)


def arc_rows(cr, cx, cy, r0, r1, a0, a1, rows, c0, c1, line_c, scale_y=0.42):
    """The rising seats of a theatre: concentric bands of a flattened ring."""
    def ring(r_out, r_in=None):
        cr.save()
        cr.translate(cx, cy)
        cr.scale(1.0, scale_y)
        cr.new_path()
        cr.arc(0, 0, r_out, math.radians(a0), math.radians(a1))
        if r_in is not None:
            cr.arc_negative(0, 0, r_in, math.radians(a1), math.radians(a0))
            cr.close_path()
        cr.restore()

    for i in range(rows):
        ra = r0 + (r1 - r0) * i / rows
        rb = r0 + (r1 - r0) * (i + 1) / rows
        ring(rb, ra)
        col(cr, mixc(c0, c1, i / max(1, rows - 1)))
        cr.fill()
        ring(ra + (rb - ra) * 0.35, ra)
        col(cr, line_c, 0.35)
        cr.fill()
        ring(ra)
        cr.set_line_width(1.0)
        col(cr, line_c, 0.5)
        cr.stroke()


def crowd_band(cr, x0, x1, base, h, c, seed, heads=None):
    """A far crowd as a band of heads and shoulders."""
    rng = Rng(seed)
    x = x0
    pts = [(x0, base + h)]
    while x < x1:
        hh = h * rng.uniform(0.75, 1.0)
        pts += [(x, base + h * 0.35), (x + h * 0.12, base + h - hh), (x + h * 0.28, base + h - hh),
                (x + h * 0.4, base + h * 0.35)]
        x += h * rng.uniform(0.38, 0.5)
    pts.append((x1, base + h))
    fill(cr, pts, c)


def cloud_mass(surf, y0, y1, c_top, c_bottom, seed, density=0.5, x0=0, x1=CW, a=1.0):
    """Heavy soft cloud over the sky between y0 and y1: noise thresholded into masses,
    darker at their feet."""
    from story import paint_alpha
    from _art import fractal_noise
    h = int(y1 - y0)
    w = int(x1 - x0)
    n = fractal_noise(w // 2 + 1, h // 2 + 1, seed, octaves=5, base=4)
    n = np.kron(n, np.ones((2, 2)))[:h, :w]
    t = np.linspace(0, 1, h)[:, None]
    alpha = np.clip((n - (1 - density) + 0.25 * (1 - np.abs(t - 0.5) * 2)) * 3.0, 0, 1) * a
    alpha *= np.clip(np.minimum(t, 1 - t) * 8, 0, 1)
    full = np.zeros((CH, CW), dtype=np.float64)
    full[int(y0):int(y0) + h, int(x0):int(x0) + w] = alpha
    paint_alpha(surf, full, c_top, c_bottom, y0, y1)


# --- more moving pieces ------------------------------------------------------------------------

def branch_piece(kind, L, leaf, dark, wood, seed, face=1):
    """A branch that sways from its base at the handle: olive, pine, vine or fern. The
    base is at the bottom left (face 1) or bottom right (face -1)."""
    w, h = int(L * 1.1), int(L * 0.8)
    surf, cr = new(w, h)
    rng = Rng(seed)
    bx, by = (6, h - 6) if face > 0 else (w - 6, h - 6)

    def P(u, v):
        return (bx + face * u * L, by - v * L)
    spine = [P(0, 0), P(0.25, 0.22), P(0.55, 0.38), P(0.9, 0.46)]
    line(cr, spine, max(2.0, L * 0.03), wood, tension=0.8)
    for _ in range({"pine": 110, "fern": 70}.get(kind, 28)):
        t = rng.uniform(0.15, 1.0)
        k = min(len(spine) - 2, int(t * (len(spine) - 1)))
        f = t * (len(spine) - 1) - k
        px = spine[k][0] + (spine[k + 1][0] - spine[k][0]) * f
        py = spine[k][1] + (spine[k + 1][1] - spine[k][1]) * f
        ang = rng.uniform(-2.4, -0.6) if rng.random() < 0.5 else rng.uniform(0.4, 1.8)
        c = mixc(leaf, dark, rng.uniform(0, 0.5))
        if kind == "olive":
            ln = L * rng.uniform(0.08, 0.13)
            cr.save()
            cr.translate(px, py)
            cr.rotate(ang if face > 0 else math.pi - ang)
            cr.move_to(0, 0)
            cr.curve_to(ln * 0.3, -ln * 0.18, ln * 0.8, -ln * 0.14, ln, 0)
            cr.curve_to(ln * 0.8, ln * 0.14, ln * 0.3, ln * 0.18, 0, 0)
            col(cr, c)
            cr.fill()
            cr.restore()
        elif kind == "pine":
            ln = L * rng.uniform(0.07, 0.12)
            for j in range(7):
                a2 = ang + (j - 3) * 0.16
                line(cr, [(px, py), (px + math.cos(a2) * ln * face, py + math.sin(a2) * ln)], 1.4, c)
        elif kind == "vine":
            circle(cr, px + rng.uniform(-3, 3), py + rng.uniform(0, L * 0.06), L * rng.uniform(0.04, 0.07), c)
        else:
            ln = L * rng.uniform(0.05, 0.08)
            for side in (-1, 1):
                a2 = ang * 0.4 + side * 1.1
                tip = (px + math.cos(a2) * ln * face, py + math.sin(a2) * ln)
                fill(cr, [(px, py), ((px + tip[0]) / 2 + side * 2, (py + tip[1]) / 2 - 2), tip,
                          ((px + tip[0]) / 2 - side * 2, (py + tip[1]) / 2 + 2)], c, tension=0.5)
    if kind == "olive":
        for _ in range(5):
            t = rng.uniform(0.3, 0.95)
            k = min(len(spine) - 2, int(t * (len(spine) - 1)))
            px, py = spine[k]
            circle(cr, px + rng.uniform(-8, 8), py + rng.uniform(2, 10), L * 0.018, (0.28, 0.30, 0.18))
    if kind == "vine":
        for _ in range(3):
            px, py = spine[int(rng.integers(1, len(spine)))]
            for g in range(7):
                circle(cr, px + (g % 3 - 1) * L * 0.02, py + L * 0.03 + (g // 3) * L * 0.022, L * 0.014,
                       (0.36, 0.16, 0.34))
    return surf, (int(bx), int(by))


def banner_piece(w, h, c, mark=None, border=GOLD, tails=True):
    """A hanging banner on its crossbar, handle at the bar's middle, so it sways."""
    W, H = int(w + 8), int(h + 10)
    surf, cr = new(W, H)
    x0, y0 = 4, 5
    pts = [(x0 + 2, y0), (x0 + w - 2, y0), (x0 + w - 2, y0 + h * 0.82)]
    if tails:
        pts += [(x0 + w * 0.5, y0 + h), (x0 + 2, y0 + h * 0.82)]
    else:
        pts += [(x0 + 2, y0 + h)]
    fill(cr, pts, c)
    line(cr, pts + [pts[0]], 1.5, border, 0.9)
    if mark:
        mc, kind = mark
        cx, cy = x0 + w / 2, y0 + h * 0.42
        if kind == "sun":
            for k in range(8):
                a = k * math.pi / 4
                line(cr, [(cx, cy), (cx + math.cos(a) * w * 0.28, cy + math.sin(a) * w * 0.28)], max(1.2, w * 0.05), mc)
            circle(cr, cx, cy, w * 0.1, mc)
        elif kind == "owl":
            circle(cr, cx, cy, w * 0.22, mc)
            circle(cr, cx - w * 0.08, cy - w * 0.02, w * 0.06, c)
            circle(cr, cx + w * 0.08, cy - w * 0.02, w * 0.06, c)
        else:
            from story import meander_line
            meander_line(cr, x0 + 4, x0 + w - 4, y0 + h * 0.1, w * 0.16, mc, 0.9)
    line(cr, [(0, y0), (W, y0)], 2.5, (0.30, 0.20, 0.14))
    return surf, (W // 2, y0)


def crane_piece(L, wood, rope, load, face=1):
    """A shipyard crane's boom swinging on its pivot (the handle), a load on its rope;
    face 1 reaches right, -1 left."""
    w, h = int(L * 1.1), int(L * 0.9)
    surf, cr = new(w, h)
    px, py = (int(L * 0.08) if face > 0 else w - int(L * 0.08)), int(h * 0.85)
    tip = (px + face * L * 0.95, py - L * 0.5)
    line(cr, [(px, py), tip], max(3.0, L * 0.035), wood)
    line(cr, [(px + face * L * 0.05, py - L * 0.02), (px + face * L * 0.5, py - L * 0.32), tip], 1.2, rope)
    line(cr, [tip, (tip[0], tip[1] + L * 0.38)], 1.2, rope)
    rect(cr, tip[0] - L * 0.07, tip[1] + L * 0.38, L * 0.14, L * 0.07, load)
    line(cr, [(tip[0] - L * 0.07, tip[1] + L * 0.41), (tip[0] + L * 0.07, tip[1] + L * 0.41)], 1.0, rope)
    return surf, (px, py)


def bolt_piece(w, h, seed, c=(0.95, 0.92, 1.0)):
    """A lightning stroke with its glow, flashed by a pulse image."""
    surf, cr = new(w, h)
    from story import zigzag
    pts = zigzag(w * 0.5, 0, w * 0.42, h * 0.98, 9, seed, w * 0.16)
    for ww, a in ((w * 0.16, 0.10), (w * 0.06, 0.22)):
        line(cr, pts, ww, (0.80, 0.80, 1.0), a)
    line(cr, pts, 3.0, c)
    br = zigzag(*pts[3], pts[3][0] + w * 0.3, pts[3][1] + h * 0.3, 5, seed + 1, w * 0.08)
    line(cr, br, 1.6, c, 0.9)
    line(cr, pts, 1.2, (1, 1, 1))
    return surf


def burst_piece(r, c, seed, rays=22):
    """A firework burst: rays of sparks round a bright heart, flashed by a pulse image."""
    size = int(r * 2 + 8)
    surf, cr = new(size, size)
    cx = cy = size / 2
    rng = Rng(seed)
    glow_disc(cr, cx, cy, r * 0.9, c, 0.35)
    for k in range(rays):
        a = 2 * math.pi * k / rays + rng.uniform(-0.08, 0.08)
        rr = r * rng.uniform(0.75, 1.0)
        for j in range(5):
            t = 0.35 + 0.15 * j
            circle(cr, cx + math.cos(a) * rr * t, cy + math.sin(a) * rr * t + j * j * 0.5, 1.6 - j * 0.2,
                   mixc(c, (1, 1, 1), 0.5 - j * 0.1), 1.0 - j * 0.15)
    glow_disc(cr, cx, cy, r * 0.18, (1, 1, 0.9), 0.8)
    return surf


def rays_piece(w, h, c, n=5, seed=0):
    """Soft shafts of light falling from the top, for a pulse image."""
    surf, cr = new(w, h)
    rng = Rng(seed)
    for k in range(n):
        x = w * (k + 0.5) / n + rng.uniform(-w * 0.05, w * 0.05)
        top = rng.uniform(w * 0.03, w * 0.08)
        bot = top * rng.uniform(3, 5)
        pts = [(x - top, 0), (x + top, 0), (x + bot + h * 0.2, h), (x - bot + h * 0.2, h)]
        fill(cr, pts, vgrad(0, h, [(0, c + (0.45,)), (1, c + (0,))]))
    return surf


def mist_piece(w, h, c, seed, a=0.7):
    """A soft bank of mist or smoke: a blurred lump with a flat foot."""
    from story import paint_alpha
    surf, _ = new(w, h)
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    nx, ny = (xx - w / 2) / (w / 2), (yy - h * 0.65) / (h * 0.6)
    from _art import fractal_noise
    n = fractal_noise(w, h, seed, octaves=4, base=3)
    alpha = np.clip(1 - (nx * nx + ny * ny), 0, 1) ** 1.5 * np.clip(n * 1.6 - 0.2, 0, 1) * a
    paint_alpha(surf, alpha, c)
    return surf


def smoke_piece(w, h, c, seed, a=0.55):
    from story import paint_alpha, soft_column
    surf, _ = new(w, h)
    alpha = soft_column(w, h, w * 0.5, h - 4, 0, w * 0.22, seed, c, a=a, lean=0.25, spread=2.6)
    paint_alpha(surf, alpha, c)
    return surf


def lamp_string_piece(w, sag, n, c, glow):
    """A festival string of lanterns between two poles: the cord and the lamps' hearts;
    their halos are a separate pulse image."""
    h = int(sag + 26)
    surf, cr = new(w, h)
    pts = [(x, 4 + sag * 4 * (x / w) * (1 - x / w)) for x in np.linspace(0, w, 24)]
    line(cr, pts, 1.2, (0.25, 0.18, 0.14), 0.9)
    for k in range(n):
        t = (k + 0.5) / n
        x, y = w * t, 4 + sag * 4 * t * (1 - t)
        circle(cr, x, y + 7, 5, c)
        circle(cr, x, y + 7, 2.5, glow)
    return surf


def halos_piece(w, sag, n, c):
    h = int(sag + 40)
    surf, cr = new(w, h)
    for k in range(n):
        t = (k + 0.5) / n
        x, y = w * t, 4 + sag * 4 * t * (1 - t) + 7
        glow_disc(cr, x, y, 16, c, 0.7)
    return surf


# --- a scene: its backdrop and pieces --------------------------------------------------------

class Scene:
    """One background folder being painted: the backdrop surface and named pieces, and
    how its middle is veiled (`finish_back`): the quiet tint and the veil's settings."""

    def __init__(self, folder, tint, seed, **veil):
        self.folder = folder
        self.tint, self.seed, self.veil = tint, seed, veil
        self.back, self.cr = new(CW, CH)
        self.pieces = {}
        self.handles = {}

    def piece(self, name, surf, handle=None):
        """A moving piece; `handle` is where its background file must hold it (boats,
        swinging things, travellers)."""
        self.pieces[name] = surf
        if handle is not None:
            self.handles[name] = handle

    def save(self, ctx):
        back = finish_back(self.back, self.tint, self.seed, **self.veil)
        save_jpg(ctx, back, BASE + self.folder + "/back.jpg", quality=88)
        for name, surf in sorted(self.pieces.items()):
            save_png(ctx, surf, BASE + self.folder + "/" + name)


# --- 2: the harbour of the home city at morning ---------------------------------------------

def harbour(folder):
    S = Scene(folder, tint=(0.10, 0.22, 0.36), seed=3)
    cr = S.cr
    sky_fill(cr, [(0, (0.36, 0.60, 0.84)), (0.22, (0.55, 0.74, 0.90)), (0.36, (0.93, 0.88, 0.78)),
                  (0.42, (1.0, 0.90, 0.70))], y1=330 / 0.42)
    glow_disc(cr, 1190, 262, 240, (1.0, 0.92, 0.70), 0.55)
    circle(cr, 1190, 262, 30, (1.0, 0.97, 0.86))
    for x, y, w, h, sd in ((-40, 120, 360, 30, 1), (480, 92, 300, 24, 2), (880, 160, 260, 22, 3)):
        cloud_band(cr, x, y, w, h, (1.0, 0.96, 0.90), 0.55, seed=sd, rim=((0.80, 0.62, 0.50), 1.0, 0.35))
    # the far coast across the bay, blue with haze, a pale shrine on its headland
    hills(cr, 300, 34, 21, (0.62, 0.70, 0.82), x0=560, step=8)
    hills(cr, 318, 16, 22, (0.55, 0.64, 0.78), x0=560, step=8)
    haze_band(cr, 318, 24, (0.98, 0.92, 0.82), 0.55)
    # the sea: bright under the sun, deep blue near
    water(cr, 322, CH, (0.80, 0.84, 0.86), (0.12, 0.30, 0.50), (0.95, 0.97, 1.0), 23, a=0.5, n=320,
          skip=BOARD)
    sun_road(cr, 1190, 326, 560, (1.0, 0.95, 0.8), 16, 150, a=0.55)
    city_hill(cr)
    # the harbour mouth on the right: the mole and the lighthouse tower with its pennant staff
    mole = [(700, 452), (1060, 440), (1112, 446), (1112, 470), (700, 478)]
    fill(cr, mole, (0.84, 0.78, 0.70))
    line(cr, [(700, 454), (1060, 442), (1112, 448)], 1.4, CREAM, 0.7)
    rect(cr, 1070, 356, 28, 86, (0.95, 0.91, 0.83))
    rect(cr, 1090, 356, 8, 86, (0.72, 0.62, 0.54), 0.6)
    fill(cr, [(1064, 358), (1104, 358), (1084, 336)], (0.74, 0.38, 0.22))
    rect(cr, 1064, 356, 40, 5, GOLD)
    line(cr, [(1084, 338), (1084, 318)], 2.0, (0.30, 0.22, 0.20))
    reflections(cr, [(1070, 1098, 478, 70, (0.98, 0.94, 0.86))], 0.25)
    near_quay(cr, 652, (0.70, 0.58, 0.48), (0.38, 0.27, 0.26))
    for x in (1040, 1230):
        rect(cr, x, 630, 14, 28, (0.30, 0.21, 0.20))
        rect(cr, x - 3, 628, 20, 5, (0.46, 0.34, 0.28))
    for x, hh in ((196, 40), (226, 34), (252, 44), (1334, 38)):
        amphora(cr, x, 664, hh, (0.74, 0.36, 0.20))

    # the moving pieces
    S.piece("ship-1.png", *galley_piece(230, (0.36, 0.20, 0.14), (0.98, 0.95, 0.88), GOLD, face=-1))
    S.piece("ship-2.png", *galley_piece(170, (0.42, 0.24, 0.16), (0.80, 0.42, 0.26), CREAM, face=1))
    S.piece("sail-far.png", *galley_piece(60, (0.40, 0.40, 0.48), (0.96, 0.95, 0.92), None, face=-1))
    S.piece("pennant.png", *pennant_piece(46, (0.11, 0.36, 0.66), GOLD))
    for i in range(3):
        S.piece("gull-%d.png" % (i + 1), gull_piece(i))
    S.piece("cloud-1.png", cloud_piece(320, 70, (1.0, 0.97, 0.92), ((0.82, 0.66, 0.56), 1.0, 0.35), 31))
    S.piece("cloud-2.png", cloud_piece(240, 56, (1.0, 0.97, 0.92), ((0.82, 0.66, 0.56), 1.0, 0.35), 32, lobes=5))
    S.piece("sun-glow.png", glow_piece(120, (1.0, 0.92, 0.70), 0.5))
    return S


def city_hill(cr, cx=250, base=440, stone=(0.97, 0.93, 0.84), earth=(0.80, 0.56, 0.40),
              roof=(0.78, 0.38, 0.22), shade=(0.55, 0.38, 0.32), seed=24):
    """The home city's hill: the great temple on top, houses down to the quay and the
    colonnade along the water."""
    hill = [(cx - 300, base), (cx - 250, 260), (cx - 150, 190), (cx - 20, 172), (cx + 90, 196),
            (cx + 190, 262), (cx + 320, 330), (cx + 430, 384), (cx + 500, base)]
    fill(cr, hill + [(cx + 500, base + 20), (cx - 300, base + 20)], earth, tension=0.7)
    line(cr, [(x, y + 10) for x, y in hill[1:-2]], 1.2, CREAM, 0.35, tension=0.7)
    inc = (mixc(earth, shade, 0.4), 0.6)
    temple(cr, cx - 120, 182, 210, 120, stone, inc=inc, n=8, lw=1.0)
    temple(cr, cx + 110, 214, 70, 56, mixc(stone, shade, 0.06), inc=inc, n=4)
    town(cr, cx - 250, cx + 250, 296, 30, stone, roof, shade, seed, rows=3)
    town(cr, cx - 120, cx + 440, 392, 26, mixc(stone, shade, 0.05), roof, shade, seed + 1, rows=3)
    for x, y, hh in ((cx - 230, 250, 40), (cx + 150, 262, 36), (cx + 260, 318, 30), (cx + 390, 376, 26)):
        cypress(cr, x, y, hh, (0.22, 0.30, 0.20))
    rect(cr, cx - 320, base - 26, 840, 42, mixc(stone, shade, 0.12))
    stoa(cr, cx - 90, base - 20, 420, 60, stone, mixc(shade, (0.2, 0.2, 0.3), 0.3), n=15, inc=inc)
    quay = [(cx - 320, base + 10), (cx + 460, base + 10), (cx + 520, base + 14), (cx + 520, base + 38),
            (cx - 320, base + 38)]
    fill(cr, quay, mixc(stone, earth, 0.25))
    line(cr, [(cx - 320, base + 12), (cx + 520, base + 16)], 1.5, CREAM, 0.7)
    reflections(cr, [(cx - 120, cx + 90, base + 38, 120, stone), (cx - 90, cx + 330, base + 38, 90, stone)], 0.22)


def reflections(cr, spans, a):
    """Pale buildings mirrored in still water, (x0, x1, y, depth, colour): a soft fading
    sheet broken by ripple strokes."""
    for x0, x1, y, depth, c in spans:
        rect(cr, x0, y, x1 - x0, depth, vgrad(y, y + depth, [(0, c + (a,)), (1, c + (0,))]))
        rng = Rng(int(x0 * 7 + y))
        for j in range(int(depth / 7)):
            yy = y + 4 + j * 7
            for _ in range(3):
                xa = rng.uniform(x0, x1)
                line(cr, [(xa, yy), (min(x1, xa + rng.uniform(14, 60)), yy)], 1.2, c, a * (1 - j * 7 / depth))


def near_quay(cr, y, stone, dark, meander=True):
    """The near quay or terrace along the bottom: dressed blocks, a lit edge and an
    incised meander."""
    rect(cr, -10, y, CW + 20, CH - y + 10, vgrad(y, CH, [(0, stone), (1, dark)]))
    line(cr, [(-10, y + 1), (CW + 10, y + 1)], 2.0, mixc(stone, (1, 1, 1), 0.5), 0.8)
    rect(cr, -10, y + 3, CW + 20, 4, dark, 0.35)
    if meander:
        from story import meander_line
        meander_line(cr, -4, CW + 20, y + 12, 20, mixc(stone, dark, 0.55), 0.55, lw=1.6)
    for k in range(18):
        x = k * 80 + (k % 2) * 20
        line(cr, [(x, y + 38), (x, CH)], 1.0, dark, 0.35)
    line(cr, [(-10, y + 38), (CW + 10, y + 38)], 1.0, dark, 0.35)


def amphora(cr, x, base, h, c):
    pts = [(x - h * 0.06, base), (x - h * 0.2, base - h * 0.35), (x - h * 0.22, base - h * 0.62),
           (x - h * 0.1, base - h * 0.82), (x - h * 0.08, base - h), (x + h * 0.08, base - h),
           (x + h * 0.1, base - h * 0.82), (x + h * 0.22, base - h * 0.62), (x + h * 0.2, base - h * 0.35),
           (x + h * 0.06, base)]
    fill(cr, pts, c, tension=0.7)
    line(cr, [(x - h * 0.18, base - h * 0.55), (x + h * 0.18, base - h * 0.55)], max(1.0, h * 0.05), GLAZE, 0.7)
    line(cr, [(x - h * 0.19, base - h * 0.45), (x + h * 0.19, base - h * 0.45)], max(1.0, h * 0.03), CREAM, 0.6)


# --- 0: olive groves at morning ----------------------------------------------------------------

def olive_groves(folder):
    S = Scene(folder, tint=(0.30, 0.32, 0.22), seed=1)
    cr = S.cr
    sky_fill(cr, [(0, (0.50, 0.68, 0.86)), (0.25, (0.70, 0.80, 0.90)), (0.42, (0.98, 0.91, 0.78))], y1=330 / 0.42)
    glow_disc(cr, 250, 170, 260, (1.0, 0.94, 0.76), 0.6)
    circle(cr, 250, 170, 26, (1.0, 0.98, 0.90))
    for x, y, w, h, sd in ((520, 100, 300, 24, 101), (980, 140, 340, 28, 102)):
        cloud_band(cr, x, y, w, h, (1.0, 0.97, 0.92), 0.5, seed=sd, rim=((0.78, 0.70, 0.62), 1.0, 0.3))
    hills(cr, 318, 30, 103, (0.66, 0.74, 0.84), step=8)
    rect(cr, 700, 318, 700, 14, (0.60, 0.74, 0.88))
    hills(cr, 334, 22, 104, (0.62, 0.70, 0.66), step=8)
    haze_band(cr, 336, 30, (0.98, 0.95, 0.88), 0.7)
    pal = ((0.34, 0.40, 0.28), (0.50, 0.56, 0.40), (0.70, 0.74, 0.58))
    haze = (0.86, 0.88, 0.78)
    # three folds of hill, each planted along its contours
    for i, (y, amp, c, rows, h0, h1) in enumerate(((368, 22, (0.70, 0.70, 0.50), 3, 9, 14),
                                                    (430, 28, (0.66, 0.64, 0.42), 3, 16, 26),
                                                    (520, 34, (0.62, 0.58, 0.36), 3, 30, 56))):
        top = hills(cr, y, amp, 105 + i, c, step=8)
        line(cr, [(x, yy + 1) for x, yy in top], 1.5, (0.90, 0.86, 0.66), 0.5)
        lines = []
        for r in range(rows):
            dy = 10 + r * (h0 + (h1 - h0) * r / max(1, rows - 1)) * 0.9
            lines.append(([(x, yy + dy) for x, yy in top], h0 + (h1 - h0) * r / max(1, rows - 1)))
        olive_rows(cr, lines, 106 + i, pal, (0.36, 0.28, 0.22), far=haze if i < 2 else None)
        if i < 2:
            haze_band(cr, y + 50, 30, (0.98, 0.95, 0.88), 0.3)
    # the farmhouse on the right, whitewashed with a tiled roof, and its cypresses
    rect(cr, 1110, 386, 110, 56, (0.97, 0.94, 0.88))
    rect(cr, 1110, 386, 30, 56, (0.80, 0.74, 0.68))
    fill(cr, [(1104, 388), (1226, 388), (1165, 360)], (0.78, 0.38, 0.22))
    rect(cr, 1180, 412, 14, 30, (0.40, 0.30, 0.26))
    cypress_row(cr, (1080, 1240, 1262), 444, 70, (0.22, 0.30, 0.20), 109)
    # the near grass bank and the big old olive on the right edge
    land(cr, ridge(-20, CW + 20, 672, 12, 110), CH, vgrad(650, CH, [(0, (0.56, 0.56, 0.30)), (1, (0.34, 0.32, 0.18))]))
    rng = Rng(111)
    for _ in range(160):
        x = rng.uniform(0, CW)
        y = rng.uniform(674, 728)
        line(cr, [(x, y), (x + rng.uniform(-3, 3), y - rng.uniform(5, 12))], 1.2, (0.62, 0.64, 0.36), 0.7)
    trunk = (0.36, 0.28, 0.22)
    line(cr, [(1330, CH), (1322, 600), (1300, 470), (1262, 330), (1230, 230)], 28, trunk, tension=0.8)
    line(cr, [(1345, CH), (1350, 560), (1366, 420)], 20, trunk, tension=0.8)
    line(cr, [(1300, 470), (1366, 360)], 12, trunk)
    line(cr, [(1318, 604), (1324, 700)], 2.0, (0.56, 0.46, 0.38), 0.6)
    canopy(cr, 1270, 170, 190, 130, pal[0], pal[1], pal[2], 112, lobes=16, lit=(-0.6, -0.6))
    canopy(cr, 1350, 300, 110, 80, pal[0], pal[1], pal[2], 113, lobes=10, lit=(-0.6, -0.6))
    S.piece("branch.png", *branch_piece("olive", 170, (0.50, 0.58, 0.40), (0.28, 0.34, 0.22), (0.34, 0.26, 0.20),
                                        112, face=-1))
    S.piece("sun-glow.png", glow_piece(130, (1.0, 0.94, 0.76), 0.5))
    S.piece("cloud-1.png", cloud_piece(300, 64, (1.0, 0.98, 0.94), ((0.78, 0.70, 0.62), 1.0, 0.3), 113))
    S.piece("cloud-2.png", cloud_piece(220, 54, (1.0, 0.98, 0.94), ((0.78, 0.70, 0.62), 1.0, 0.3), 114, lobes=5))
    S.piece("mist.png", mist_piece(420, 70, (1.0, 0.98, 0.93), 115, a=0.6))
    for i in range(3):
        S.piece("swallow-%d.png" % (i + 1), dark_bird_piece(i, (0.16, 0.16, 0.22), size=22, wide=1.1))
    return S


# --- 1: the agora at noon -------------------------------------------------------------------------

def agora(folder):
    S = Scene(folder, tint=(0.36, 0.30, 0.26), seed=2)
    cr = S.cr
    sky_fill(cr, [(0, (0.20, 0.46, 0.80)), (0.3, (0.42, 0.66, 0.90)), (0.44, (0.82, 0.88, 0.92))], y1=340 / 0.44)
    for x, y, w, h, sd in ((200, 150, 260, 22, 201), (760, 110, 320, 26, 202)):
        cloud_band(cr, x, y, w, h, (1, 1, 1), 0.6, seed=sd, rim=((0.70, 0.74, 0.84), 1.0, 0.3))
    # the acropolis far behind on the right
    fill(cr, [(930, 350), (1000, 270), (1100, 240), (1250, 236), (1330, 270), (1400, 350)], (0.66, 0.64, 0.70),
         tension=0.6)
    temple(cr, 1080, 244, 170, 96, (0.90, 0.90, 0.92), n=8)
    hills(cr, 350, 20, 203, (0.62, 0.66, 0.72), step=8)
    # the square: warm flagstones in perspective
    rect(cr, 0, 440, CW, CH - 440, vgrad(440, CH, [(0, (0.86, 0.78, 0.64)), (1, (0.70, 0.56, 0.42))]))
    for k in range(-12, 30):
        x = 683 + k * 70
        line(cr, [(683 + (x - 683) * 0.25, 440), (x, CH)], 1.0, (0.60, 0.48, 0.38), 0.35)
    y = 446
    step = 8
    while y < CH:
        line(cr, [(0, y), (CW, y)], 1.0, (0.60, 0.48, 0.38), 0.3)
        step *= 1.22
        y += step
    # the long colonnade across the back, and a second one at an angle on the left
    rect(cr, 0, 356, CW, 90, (0.82, 0.76, 0.68))
    stoa(cr, 240, 446, 900, 96, (0.97, 0.94, 0.88), (0.52, 0.40, 0.36), n=26, inc=((0.66, 0.52, 0.42), 0.6))
    fill(cr, [(-10, 300), (240, 352), (240, 446), (-10, 520)], (0.92, 0.88, 0.80))
    for k in range(6):
        x = 20 + k * 40
        y0, y1 = 316 + k * 7.4, 486 - k * 7.6
        rect(cr, x, y0, 12, y1 - y0, (0.97, 0.94, 0.88))
        rect(cr, x + 12, y0, 8, y1 - y0, (0.48, 0.38, 0.34), 0.7)
    # the fountain house on the right: a small portico, lion-head spouts and a basin
    rect(cr, 1060, 440, 300, 160, (0.90, 0.86, 0.80))
    rect(cr, 1090, 424, 240, 132, (0.42, 0.34, 0.32))
    temple(cr, 1080, 560, 260, 190, (0.97, 0.94, 0.88), inc=((0.66, 0.52, 0.42), 0.6), n=4)
    for x in (1137, 1283):
        circle(cr, x, 500, 9, GOLD)
        circle(cr, x, 503, 3, (0.30, 0.20, 0.10))
    rect(cr, 1070, 580, 290, 36, (0.94, 0.90, 0.84))
    rect(cr, 1080, 572, 270, 12, (0.30, 0.52, 0.72))
    line(cr, [(1070, 581), (1360, 581)], 1.5, CREAM, 0.8)
    # the statue on its pedestal at the left, bronze with gold lights
    rect(cr, 262, 520, 60, 80, (0.94, 0.90, 0.84))
    rect(cr, 256, 516, 72, 8, (0.86, 0.82, 0.76))
    from story import Fig, figure
    figure(cr, 292, 518, 110, Fig(body=(0.36, 0.26, 0.18), inc=GOLD, front=(60, 80), back=(-40, -60), stride=0.5),
           face=1)
    # market stalls along the right side: awnings in stripes
    rect(cr, 240, 446, 900, 10, (0.30, 0.22, 0.18), 0.25)
    from story import crowd
    crowd(cr, 180, 330, 690, 70, 205, face=1, kinds=("man", "woman"), step=0.8)
    crowd(cr, 1020, 1110, 640, 60, 206, face=-1, kinds=("woman", "man"), step=0.9)
    for x, y, c in ((1130, 660, (0.78, 0.36, 0.22)), (1270, 650, (0.11, 0.36, 0.66)), (200, 664, (0.84, 0.66, 0.24))):
        awning(cr, x, y, 120, c)
    S.piece("banner-1.png", *banner_piece(34, 84, (0.11, 0.36, 0.66), (GOLD, "owl")))
    S.piece("banner-2.png", *banner_piece(34, 84, (0.78, 0.36, 0.22), (GOLD, "sun")))
    for i in range(3):
        S.piece("pigeon-%d.png" % (i + 1), dark_bird_piece(i, (0.46, 0.46, 0.52), size=24))
    S.piece("cloud-1.png", cloud_piece(300, 60, (1, 1, 1), ((0.70, 0.74, 0.84), 1.0, 0.3), 204))
    return S


def awning(cr, x, base, w, c):
    """A market stall: a table of goods under a striped awning on two poles."""
    for dx in (-w * 0.45, w * 0.45):
        line(cr, [(x + dx, base), (x + dx, base - w * 0.55)], 2.0, (0.36, 0.26, 0.18))
    rect(cr, x - w * 0.45, base - w * 0.2, w * 0.9, w * 0.12, (0.54, 0.38, 0.26))
    for k in range(6):
        cx = x - w * 0.36 + k * w * 0.14
        circle(cr, cx, base - w * 0.23, w * 0.04, ((0.86, 0.50, 0.20), (0.50, 0.56, 0.24), (0.70, 0.22, 0.22))[k % 3])
    top = base - w * 0.55
    for k in range(6):
        x0 = x - w / 2 + k * w / 6
        fill(cr, [(x0, top), (x0 + w / 6, top), (x0 + w / 6 + 2, top + w * 0.16), (x0 + 2, top + w * 0.16)],
             c if k % 2 == 0 else CREAM)
    line(cr, [(x - w / 2, top), (x + w / 2, top)], 2.0, mixc(c, GLAZE, 0.4))


# --- 3: a hill vineyard at golden hour ---------------------------------------------------------

def vineyard(folder):
    S = Scene(folder, tint=(0.34, 0.22, 0.18), seed=4)
    cr = S.cr
    sky_fill(cr, [(0, (0.46, 0.42, 0.62)), (0.22, (0.86, 0.58, 0.50)), (0.4, (1.0, 0.80, 0.50)),
                  (0.46, (1.0, 0.88, 0.60))], y1=350 / 0.46)
    glow_disc(cr, 1170, 300, 320, (1.0, 0.78, 0.40), 0.6)
    circle(cr, 1170, 300, 34, (1.0, 0.94, 0.70))
    for x, y, w, h, sd in ((80, 120, 320, 26, 401), (600, 80, 280, 22, 402)):
        cloud_band(cr, x, y, w, h, (1.0, 0.82, 0.62), 0.6, seed=sd, rim=((0.78, 0.42, 0.36), 1.0, 0.4))
    hills(cr, 330, 40, 403, (0.70, 0.52, 0.56), step=8)
    haze_band(cr, 336, 26, (1.0, 0.84, 0.58), 0.6)
    hills(cr, 360, 30, 404, (0.64, 0.44, 0.40), step=8)
    haze_band(cr, 366, 24, (1.0, 0.84, 0.58), 0.4)
    # the terraces, each with its dry-stone wall and its rows of vines, nearer ones larger
    rim = ((1.0, 0.82, 0.46), 0.75)
    for i, (y, amp, c, rows, h0, h1, depth) in enumerate(((392, 24, (0.68, 0.50, 0.32), 4, 3, 5, 34),
                                                         (452, 30, (0.62, 0.44, 0.28), 4, 5, 9, 56),
                                                         (536, 34, (0.56, 0.38, 0.22), 3, 10, 16, 70),
                                                         (628, 30, (0.48, 0.30, 0.18), 2, 18, 26, 60))):
        top = hills(cr, y, amp, 406 + i, c, step=6)
        line(cr, [(x, yy + 3) for x, yy in top], 3.0 + i, mixc(c, (0.2, 0.12, 0.08), 0.4), 0.8)
        line(cr, [(x, yy + 1) for x, yy in top], 1.5, (0.98, 0.80, 0.50), 0.7)
        k = i / 3
        vine_hedges(cr, top, depth, rows, h0, h1, mixc((0.50, 0.52, 0.22), (0.38, 0.40, 0.16), k),
                    mixc((0.28, 0.26, 0.12), (0.20, 0.16, 0.08), k), rim, 407 + i,
                    stake=(0.36, 0.24, 0.16) if i >= 2 else None, grapes=(0.36, 0.16, 0.34) if i == 3 else None)
    # the press house on the left with its cypresses
    rect(cr, 200, 346, 130, 60, (0.96, 0.84, 0.66))
    rect(cr, 200, 346, 36, 60, (0.76, 0.56, 0.44))
    fill(cr, [(194, 348), (336, 348), (265, 318)], (0.76, 0.36, 0.22))
    rect(cr, 280, 372, 16, 34, (0.36, 0.24, 0.22))
    cypress_row(cr, (176, 352, 376, 900, 930), 404, 80, (0.26, 0.22, 0.18), 408)
    land(cr, ridge(-20, CW + 20, 700, 8, 409), CH, (0.30, 0.18, 0.12))
    # the pergola post on the right the swaying vine grows from
    rect(cr, 1334, 476, 14, 230, (0.34, 0.22, 0.14))
    rect(cr, 1338, 476, 4, 230, (0.52, 0.36, 0.22), 0.7)
    line(cr, [(1300, 480), (1376, 476)], 8, (0.34, 0.22, 0.14))
    canopy(cr, 1346, 470, 60, 34, (0.24, 0.24, 0.10), (0.40, 0.42, 0.18), (0.70, 0.62, 0.30), 413, lobes=8,
           lit=(0.6, -0.5))
    for x, hh in ((200, 50), (238, 42), (1300, 48)):
        amphora(cr, x, 716, hh, (0.72, 0.36, 0.20))
    S.piece("vine.png", *branch_piece("vine", 180, (0.46, 0.50, 0.22), (0.26, 0.26, 0.12), (0.36, 0.24, 0.16), 410,
                                      face=-1))
    S.piece("sun-glow.png", glow_piece(150, (1.0, 0.80, 0.45), 0.5))
    S.piece("cloud-1.png", cloud_piece(300, 64, (1.0, 0.84, 0.66), ((0.78, 0.42, 0.36), 1.0, 0.4), 411))
    S.piece("cloud-2.png", cloud_piece(230, 54, (1.0, 0.84, 0.66), ((0.78, 0.42, 0.36), 1.0, 0.4), 412, lobes=5))
    for i in range(3):
        S.piece("swallow-%d.png" % (i + 1), dark_bird_piece(i, (0.22, 0.14, 0.16), size=22, wide=1.1))
    return S


# --- 4: a mountain shrine among pines -------------------------------------------------------------

def mountain_shrine(folder):
    S = Scene(folder, tint=(0.24, 0.30, 0.36), seed=5)
    cr = S.cr
    sky_fill(cr, [(0, (0.26, 0.46, 0.76)), (0.3, (0.52, 0.68, 0.88)), (0.5, (0.86, 0.90, 0.94))], y1=380 / 0.5)
    peaks(cr, 330, [(120, 200, 260), (420, 130, 200), (700, 170, 240), (980, 120, 200), (1230, 150, 230)],
          (0.58, 0.64, 0.78), snow=(0.95, 0.96, 0.99), seed=501, rim=((1, 1, 1), 0.35))
    haze_band(cr, 330, 50, (0.88, 0.92, 0.96), 0.6)
    peaks(cr, 380, [(-40, 120, 260), (300, 80, 220), (620, 60, 200), (900, 90, 220), (1300, 70, 200)],
          (0.46, 0.54, 0.64), seed=502)
    # the valley: wooded slopes fading into mist, one behind the other
    for i, (y, c) in enumerate(((420, (0.50, 0.60, 0.62)), (480, (0.40, 0.50, 0.50)), (560, (0.32, 0.42, 0.40)))):
        pts = hills(cr, y, 30, 503 + i, c, step=8)
        rng = Rng(520 + i)
        for x, yy in pts[::3]:
            if rng.random() < 0.7:
                pine(cr, x, yy + 6, 18 + i * 10, mixc(c, (0.10, 0.16, 0.14), 0.35))
        haze_band(cr, y + 40, 36, (0.92, 0.95, 0.97), 0.75)
    # the crag with the shrine on the right, and the near wood on the left
    crag = [(880, CH), (930, 560), (1010, 470), (1080, 380), (1150, 350), (1260, 352), (1330, 380), (1376, 400),
            (1376, CH)]
    fill(cr, crag, vgrad(350, CH, [(0, (0.60, 0.52, 0.46)), (1, (0.36, 0.30, 0.28))]), tension=0.4)
    for k in range(8):
        y = 390 + k * 40
        line(cr, [(940 + k * 6, y + 50), (1100, y), (1376, y + 10)], 1.0, (0.36, 0.30, 0.28), 0.5)
    line(cr, [(1010, 470), (1080, 380), (1150, 350), (1260, 352)], 2.0, (0.92, 0.88, 0.80), 0.6, tension=0.4)
    rect(cr, 1130, 346, 170, 10, (0.86, 0.82, 0.78))
    tholos(cr, 1215, 348, 110, 120, (0.96, 0.94, 0.90), (0.74, 0.38, 0.24), (0.46, 0.40, 0.40),
           inc=((0.60, 0.50, 0.46), 0.6))
    rect(cr, 1200, 314, 30, 14, (0.70, 0.66, 0.62))
    pine_wood(cr, 900, 1110, 560, 90, 505, (0.16, 0.26, 0.22), spacing=0.45)
    pine_wood(cr, 1290, 1380, 470, 100, 506, (0.16, 0.26, 0.22), spacing=0.4)
    land(cr, [(-20, 380), (120, 400), (300, 470), (400, 560), (440, CH)], CH,
         vgrad(380, CH, [(0, (0.24, 0.34, 0.30)), (1, (0.14, 0.22, 0.18))]))
    pine_wood(cr, -20, 380, 470, 70, 504, (0.14, 0.24, 0.20), spacing=0.35)
    land(cr, ridge(-20, CW + 20, 690, 12, 507), CH, (0.12, 0.20, 0.16))
    S.piece("branch.png", *branch_piece("pine", 190, (0.22, 0.36, 0.28), (0.12, 0.20, 0.16), (0.30, 0.22, 0.16), 508,
                                        face=1))
    S.piece("shrine-glow.png", glow_piece(50, (1.0, 0.80, 0.45), 0.7))
    for i in range(3):
        S.piece("eagle-%d.png" % (i + 1), dark_bird_piece(i, (0.22, 0.16, 0.14), size=56, wide=1.3))
    S.piece("mist-1.png", mist_piece(420, 80, (0.98, 0.98, 1.0), 509, a=0.8))
    S.piece("mist-2.png", mist_piece(320, 64, (0.98, 0.98, 1.0), 510, a=0.8))
    S.piece("cloud-1.png", cloud_piece(300, 60, (1, 1, 1), ((0.70, 0.76, 0.86), 1.0, 0.3), 511))
    return S


# --- 5: the sea at dusk -----------------------------------------------------------------------------

def sea_dusk(folder):
    S = Scene(folder, tint=(0.16, 0.10, 0.20), seed=6)
    cr = S.cr
    sky_fill(cr, [(0, (0.18, 0.14, 0.30)), (0.25, (0.44, 0.24, 0.38)), (0.38, (0.86, 0.46, 0.38)),
                  (0.47, (1.0, 0.72, 0.42))], y1=360 / 0.47)
    glow_disc(cr, 1150, 360, 340, (1.0, 0.62, 0.32), 0.6)
    for x, y, w, h, sd in ((60, 150, 340, 24, 601), (640, 200, 300, 18, 602), (960, 120, 300, 20, 603)):
        cloud_band(cr, x, y, w, h, (0.88, 0.46, 0.44), 0.7, seed=sd, rim=((1.0, 0.74, 0.50), 1.2, 0.6))
    cr.save()
    cr.rectangle(0, 0, CW, 360)
    cr.clip()
    circle(cr, 1150, 366, 40, (1.0, 0.84, 0.55))
    cr.restore()
    from story import stars as paint_stars
    paint_stars(cr, 700, 120, 40, 604, c=(1, 0.95, 0.9), a=0.5)
    # islands dark against the light
    fill(cr, [(-20, 362), (40, 330), (150, 306), (260, 320), (360, 350), (420, 362)], (0.30, 0.16, 0.24), tension=0.6)
    temple(cr, 120, 318, 90, 60, (0.30, 0.16, 0.24), n=6)
    fill(cr, [(1250, 362), (1300, 340), (1366, 330), (1366, 362)], (0.36, 0.18, 0.26), tension=0.5)
    water(cr, 360, CH, (0.80, 0.44, 0.40), (0.14, 0.10, 0.22), (1.0, 0.80, 0.60), 605, a=0.5, n=320, skip=BOARD)
    sun_road(cr, 1150, 364, 700, (1.0, 0.82, 0.52), 40, 260, a=0.5, step=8)
    land(cr, [(-20, 690), (400, 700), (900, 694), (1376, 700)], CH, (0.16, 0.10, 0.16))
    S.piece("ship-1.png", *galley_piece(220, (0.16, 0.08, 0.14), (0.28, 0.14, 0.20), None, face=1))
    S.piece("ship-2.png", *galley_piece(150, (0.18, 0.10, 0.16), (0.30, 0.16, 0.22), None, face=-1))
    S.piece("sail-far.png", *galley_piece(60, (0.40, 0.20, 0.26), (0.46, 0.24, 0.30), None, face=1))
    S.piece("lantern-glow.png", glow_piece(26, (1.0, 0.76, 0.36), 0.9, core=(1.0, 0.95, 0.8)))
    S.piece("sun-glow.png", glow_piece(170, (1.0, 0.66, 0.34), 0.45))
    for i in range(3):
        S.piece("gull-%d.png" % (i + 1), dark_bird_piece(i, (0.20, 0.10, 0.18), size=28))
    return S


# --- 6: a temple by night with stars and braziers ----------------------------------------------

def night_temple(folder):
    S = Scene(folder, tint=(0.05, 0.06, 0.14), seed=7, darken=0.12)
    cr = S.cr
    sky_fill(cr, [(0, (0.03, 0.05, 0.14)), (0.3, (0.06, 0.10, 0.24)), (0.5, (0.16, 0.22, 0.38))], y1=400 / 0.5)
    from story import stars as paint_stars
    paint_stars(cr, CW, 360, 260, 701, c=(0.95, 0.95, 1.0), a=0.7)
    glow_disc(cr, 1100, 104, 130, (0.80, 0.86, 1.0), 0.35)
    circle(cr, 1100, 104, 28, (0.96, 0.96, 0.90))
    circle(cr, 1092, 98, 7, (0.86, 0.86, 0.82), 0.6)
    hills(cr, 380, 30, 702, (0.10, 0.12, 0.24), step=8)
    # the precinct: a dark paved court and the great temple on the right
    rect(cr, 0, 420, CW, CH - 420, vgrad(420, CH, [(0, (0.14, 0.16, 0.28)), (1, (0.08, 0.08, 0.16))]))
    for k in range(12):
        y = 430 + k * k * 2.2
        line(cr, [(0, y), (CW, y)], 1.0, (0.26, 0.28, 0.42), 0.4)
    rect(cr, 920, 260, 446, 290, (0.07, 0.07, 0.13))
    temple(cr, 900, 560, 560, 420, (0.30, 0.32, 0.46), inc=((0.56, 0.60, 0.80), 0.55), n=8, lw=1.4)
    line(cr, [(884, 258), (1366, 258)], 2.0, (0.70, 0.76, 0.96), 0.6)
    # brazier light on the columns
    for x in (1010, 1250):
        glow_disc(cr, x, 470, 180, (1.0, 0.55, 0.22), 0.4)
    for x in (1010, 1250):
        brazier(cr, x, 560, 70, (0.12, 0.08, 0.08), (0.30, 0.16, 0.10))
    rect(cr, 860, 556, 506, 14, (0.30, 0.28, 0.40))
    # the left side: cypresses, a statue and a torch
    cypress_row(cr, (190, 230, 350), 440, 150, (0.05, 0.07, 0.12), 703)
    rect(cr, 268, 400, 40, 60, (0.26, 0.26, 0.38))
    from story import Fig, figure
    figure(cr, 288, 402, 120, Fig(body=(0.10, 0.10, 0.18), inc=(0.50, 0.52, 0.70), front=(80, 100), back=(-30, -50)))
    torch_post(cr, 390, 520, 110, (0.08, 0.06, 0.08))
    glow_disc(cr, 390, 410, 120, (1.0, 0.55, 0.22), 0.35)
    near_quay(cr, 660, (0.20, 0.20, 0.32), (0.06, 0.06, 0.12))
    S.piece("moon-glow.png", glow_piece(110, (0.76, 0.82, 1.0), 0.35))
    S.piece("fire-glow.png", glow_piece(140, (1.0, 0.56, 0.24), 0.5))
    S.piece("torch-glow.png", glow_piece(70, (1.0, 0.60, 0.26), 0.6))
    for i in range(3):
        S.piece("owl-%d.png" % (i + 1), dark_bird_piece(i, (0.05, 0.05, 0.10), size=34, wide=1.2))
    return S


# --- 7: the marble theatre in the hills --------------------------------------------------------------

def theatre(folder):
    S = Scene(folder, tint=(0.34, 0.30, 0.26), seed=8)
    cr = S.cr
    sky_fill(cr, [(0, (0.36, 0.58, 0.84)), (0.3, (0.60, 0.76, 0.90)), (0.42, (0.96, 0.90, 0.78))], y1=320 / 0.42)
    for x, y, w, h, sd in ((140, 130, 300, 22, 801), (900, 100, 320, 26, 802)):
        cloud_band(cr, x, y, w, h, (1, 0.98, 0.94), 0.6, seed=sd, rim=((0.72, 0.66, 0.60), 1.0, 0.3))
    hills(cr, 310, 24, 803, (0.62, 0.70, 0.84), step=8)
    water(cr, 318, 420, (0.62, 0.74, 0.86), (0.30, 0.48, 0.70), (0.95, 0.97, 1.0), 804, a=0.4, n=80)
    # the hills the theatre is cut into, wooded on both flanks
    land(cr, [(-20, 330), (120, 320), (300, 360), (480, 420), (880, 420), (1060, 360), (1250, 320),
              (1376, 330)], CH, (0.58, 0.56, 0.38))
    pine_wood(cr, -20, 300, 372, 56, 805, (0.26, 0.34, 0.22), spacing=0.5)
    pine_wood(cr, 1090, 1380, 360, 60, 806, (0.26, 0.34, 0.22), spacing=0.5)
    # the stage building with its columns, then the seats curving round the orchestra
    rect(cr, 430, 396, 506, 62, (0.92, 0.88, 0.80))
    stoa(cr, 450, 458, 466, 70, (0.98, 0.95, 0.90), (0.56, 0.46, 0.40), n=12, roof=False,
         inc=((0.66, 0.54, 0.44), 0.6))
    for x in (300, 1070):
        line(cr, [(x, 470), (x, 330)], 3.0, (0.36, 0.26, 0.20))
    cr.save()
    cr.translate(683, 520)
    cr.scale(1.0, 0.3)
    circle(cr, 0, 0, 170, (0.86, 0.80, 0.70))
    cr.restore()
    arc_rows(cr, 683, 470, 240, 900, -12, 192, 16, (0.96, 0.93, 0.88), (0.84, 0.78, 0.70), (0.60, 0.52, 0.44),
             scale_y=0.42)
    for a in range(10, 180, 20):
        ra, rb = 240, 900
        x0, y0 = 683 + math.cos(math.radians(a)) * ra, 470 + math.sin(math.radians(a)) * ra * 0.42
        x1, y1 = 683 + math.cos(math.radians(a)) * rb, 470 + math.sin(math.radians(a)) * rb * 0.42
        line(cr, [(x0, y0), (x1, y1)], 2.5, (0.70, 0.62, 0.54), 0.6)
    S.piece("banner-1.png", *banner_piece(30, 76, (0.78, 0.36, 0.22), (GOLD, "sun")))
    S.piece("banner-2.png", *banner_piece(30, 76, (0.11, 0.36, 0.66), (GOLD, "meander")))
    for i in range(3):
        S.piece("swallow-%d.png" % (i + 1), dark_bird_piece(i, (0.20, 0.20, 0.26), size=22, wide=1.1))
    S.piece("cloud-1.png", cloud_piece(300, 60, (1, 0.98, 0.94), ((0.72, 0.66, 0.60), 1.0, 0.3), 807))
    S.piece("cloud-2.png", cloud_piece(230, 52, (1, 0.98, 0.94), ((0.72, 0.66, 0.60), 1.0, 0.3), 808, lobes=5))
    return S


# --- 8: a waterfall gorge with a small shrine ------------------------------------------------------

def gorge(folder):
    S = Scene(folder, tint=(0.20, 0.28, 0.26), seed=9)
    cr = S.cr
    sky_fill(cr, [(0, (0.46, 0.66, 0.82)), (0.5, (0.86, 0.92, 0.90))], y1=400)
    # far walls of the gorge, one behind the other in the spray's haze
    for i, (pts, c) in enumerate((([(300, CH), (330, 230), (420, 170), (520, 190), (600, 150), (700, 200),
                                    (820, 160), (920, 210), (1000, CH)], (0.70, 0.76, 0.74)),
                                  ([(360, CH), (380, 330), (480, 300), (600, 320), (720, 290), (860, 330),
                                    (960, 300), (1000, CH)], (0.58, 0.66, 0.62)))):
        fill(cr, pts, c, tension=0.3)
        rng = Rng(910 + i)
        for x, y in pts[1:-1]:
            for _ in range(4):
                pine(cr, x + rng.uniform(-40, 40), y + rng.uniform(0, 14), 16 + 8 * i, mixc(c, (0.2, 0.3, 0.26), 0.4))
        haze_band(cr, 420 + i * 60, 110, (0.90, 0.95, 0.93), 0.55)
    # the near walls, lit on their inner faces, with ledges of green
    left = [(-20, 60), (200, 80), (300, 200), (380, 320), (420, 460), (400, 600), (440, CH)]
    right = [(1376, 40), (1100, 60), (1040, 200), (1000, 360), (1020, 520), (980, CH)]
    for pts, lit_x, sign, seed in ((left, 440, 1, 920), (right, 980, -1, 930)):
        outer = -20 if sign > 0 else CW + 20
        fill(cr, pts + [(outer, CH)], vgrad(0, CH, [(0, (0.60, 0.46, 0.36)), (1, (0.40, 0.30, 0.24))]), tension=0.5)
        cr.save()
        smooth_path(cr, pts + [(outer, CH)])
        cr.clip()
        g = cairo.LinearGradient(lit_x, 0, lit_x - sign * 260, 0)
        g.add_color_stop_rgba(0, 0.96, 0.84, 0.66, 0.35)
        g.add_color_stop_rgba(1, 0.96, 0.84, 0.66, 0)
        cr.rectangle(0, 0, CW, CH)
        cr.set_source(g)
        cr.fill()
        rng = Rng(seed)
        for k in range(12):
            y = 90 + k * 52 + rng.uniform(-10, 10)
            xa, xb = (outer, lit_x + 20) if sign > 0 else (lit_x - 20, outer)
            line(cr, [(xa, y + 12 * sign), ((xa + xb) / 2, y + rng.uniform(-8, 8)), (xb, y - 6 * sign)], 1.4,
                 (0.34, 0.24, 0.20), 0.55, tension=0.8)
            if rng.random() < 0.7:
                cx = (xa + xb) / 2 + rng.uniform(-80, 80)
                canopy(cr, cx, y - 6, rng.uniform(26, 50), 10, (0.22, 0.32, 0.18), (0.34, 0.46, 0.24),
                       (0.56, 0.66, 0.36), seed + k, lobes=5, lit=(0.5 * sign, -0.8))
        cr.restore()
    for x, y, h in ((60, 80, 70), (150, 86, 60), (250, 150, 50), (1130, 64, 60), (1250, 50, 70), (1340, 46, 66)):
        pine(cr, x, y + 6, h, (0.18, 0.28, 0.20))
    # the fall: a sheet from the lip of the right wall, widening to the pool
    top, pool = 64, 604
    sheet = [(1150, top), (1208, top), (1222, 200), (1226, pool), (1140, pool), (1144, 200)]
    fill(cr, sheet, vgrad(top, pool, [(0, (0.84, 0.94, 0.97)), (1, (0.95, 0.99, 1.0))]), tension=0.3)
    rng = Rng(940)
    for k in range(22):
        x = 1150 + k * 3 + rng.uniform(-1, 1)
        line(cr, [(x, top + rng.uniform(0, 60)), (x - 4 + k * 0.8, pool - rng.uniform(0, 40))], 1.0,
             (0.56, 0.76, 0.86), rng.uniform(0.25, 0.6))
    line(cr, [(1146, top + 2), (1212, top + 2)], 3.0, (1, 1, 1), 0.8)
    # the pool with its rocks and foam
    water(cr, 604, CH, (0.50, 0.70, 0.72), (0.18, 0.32, 0.36), (0.92, 0.98, 1.0), 902, a=0.4, n=160, x0=380,
          x1=CW, skip=BOARD)
    glow_disc(cr, 1184, 614, 130, (1.0, 1.0, 1.0), 0.6)
    for x, y, r in ((1110, 624, 22), (1262, 628, 26), (1320, 660, 30), (1040, 640, 18)):
        cr.save()
        cr.translate(x, y)
        cr.scale(1.0, 0.55)
        circle(cr, 0, 0, r, (0.34, 0.30, 0.28))
        circle(cr, -r * 0.2, -r * 0.3, r * 0.6, (0.50, 0.44, 0.40), 0.8)
        cr.restore()
    # the shrine on its ledge in the left wall
    fill(cr, [(170, 380), (380, 380), (360, 400), (180, 400)], (0.42, 0.32, 0.26))
    tholos(cr, 270, 382, 90, 100, (0.96, 0.94, 0.88), (0.72, 0.38, 0.24), (0.42, 0.34, 0.30),
           inc=((0.60, 0.48, 0.40), 0.6))
    rect(cr, 258, 360, 24, 20, (0.74, 0.70, 0.64))
    land(cr, ridge(-20, 440, 690, 10, 903), CH, (0.24, 0.28, 0.18))
    land(cr, ridge(980, CW + 20, 684, 12, 904), CH, (0.22, 0.26, 0.16))
    S.piece("fern.png", *branch_piece("fern", 160, (0.36, 0.52, 0.26), (0.20, 0.32, 0.16), (0.26, 0.36, 0.18), 905,
                                      face=-1))
    S.piece("mist-1.png", mist_piece(300, 90, (1, 1, 1), 906, a=0.8))
    S.piece("mist-2.png", mist_piece(220, 70, (1, 1, 1), 907, a=0.8))
    S.piece("shrine-glow.png", glow_piece(40, (1.0, 0.80, 0.45), 0.7))
    for i in range(3):
        S.piece("swift-%d.png" % (i + 1), dark_bird_piece(i, (0.16, 0.16, 0.20), size=22, wide=1.2))
    return S


def smooth_path(cr, pts, tension=0.5):
    from characters import smooth
    smooth(cr, pts, True, tension)


# --- 9: the shipyards -------------------------------------------------------------------------------

def shipyards(folder):
    S = Scene(folder, tint=(0.30, 0.28, 0.28), seed=10)
    cr = S.cr
    sky_fill(cr, [(0, (0.44, 0.62, 0.82)), (0.3, (0.66, 0.78, 0.88)), (0.44, (0.94, 0.90, 0.82))], y1=330 / 0.44)
    for x, y, w, h, sd in ((400, 110, 300, 22, 1001), (1000, 150, 280, 20, 1002)):
        cloud_band(cr, x, y, w, h, (1, 0.98, 0.94), 0.5, seed=sd, rim=((0.72, 0.68, 0.62), 1.0, 0.3))
    hills(cr, 316, 24, 1003, (0.64, 0.70, 0.80), step=8)
    water(cr, 326, 470, (0.72, 0.80, 0.86), (0.34, 0.50, 0.66), (0.95, 0.97, 1.0), 1004, a=0.4, n=120)
    # the far shore with its ship sheds: a long row of roofs on columns, their slips
    # running down into the water
    rect(cr, 260, 372, 880, 20, (0.80, 0.74, 0.64))
    for k in range(11):
        x = 270 + k * 78
        fill(cr, [(x - 4, 382), (x + 76, 382), (x + 36, 358)], (0.76, 0.38, 0.22))
        rect(cr, x, 382, 72, 44, (0.36, 0.30, 0.30))
        rect(cr, x, 382, 7, 44, (0.94, 0.90, 0.84))
        fill(cr, [(x + 12, 426), (x + 62, 426), (x + 70, 446), (x + 4, 446)], (0.66, 0.60, 0.52))
    # the yard ground: packed earth, timber and the slips of the near ships
    land(cr, [(-20, 470), (300, 462), (700, 474), (1100, 462), (1386, 470)], CH,
         vgrad(460, CH, [(0, (0.80, 0.70, 0.54)), (1, (0.58, 0.46, 0.34))]))
    rng = Rng(1007)
    for _ in range(120):
        x, y = rng.uniform(0, CW), rng.uniform(480, 720)
        line(cr, [(x, y), (x + rng.uniform(8, 30), y)], 1.0, (0.52, 0.42, 0.32), 0.35)
    for x, y, L, face in ((250, 600, 360, 1), (1190, 590, 340, -1)):
        hull_frame(cr, x, y, L, face)
    # timber stacks and the pitch cauldron on its fire, its smoke leaning away
    for k in range(5):
        rect(cr, 1010 + k * 2, 680 - k * 9, 150 - k * 4, 8, mixc((0.56, 0.40, 0.26), (0.40, 0.28, 0.18), k / 4))
        circle(cr, 1010 + k * 2, 684 - k * 9, 4, (0.70, 0.54, 0.36))
    from story import paint_alpha, soft_column
    alpha = soft_column(CW, CH, 300, 500, 90, 90, 1005, None, a=0.9, lean=0.4, spread=2.2)
    paint_alpha(S.back, alpha, (0.56, 0.54, 0.56), (0.36, 0.34, 0.36), 90, 500)
    brazier(cr, 300, 520, 50, (0.20, 0.14, 0.12), (0.16, 0.12, 0.12))
    near_quay(cr, 694, (0.62, 0.52, 0.42), (0.34, 0.26, 0.22), meander=False)
    # crane masts, the booms swinging from their tops
    for x in (360, 1040):
        line(cr, [(x, 700), (x, 330)], 7, (0.34, 0.24, 0.16))
        line(cr, [(x - 30, 700), (x, 560), (x + 30, 700)], 3, (0.34, 0.24, 0.16))
    S.piece("crane-1.png", *crane_piece(220, (0.36, 0.26, 0.18), (0.20, 0.16, 0.12), (0.56, 0.40, 0.26), face=-1))
    S.piece("crane-2.png", *crane_piece(200, (0.36, 0.26, 0.18), (0.20, 0.16, 0.12), (0.70, 0.36, 0.22)))
    S.piece("rowboat.png", *galley_piece(80, (0.42, 0.26, 0.18), (0.9, 0.9, 0.9), None, face=-1, furled=True))
    S.piece("smoke.png", mist_piece(200, 70, (0.56, 0.54, 0.56), 1006, a=0.6))
    for i in range(3):
        S.piece("gull-%d.png" % (i + 1), gull_piece(i))
    return S


def hull_frame(cr, x, y, L, face):
    """A galley being built on its cradle: the planked lower hull, bare ribs above it,
    the curled stern post and scaffold poles round it."""
    wood, dark, rib = (0.62, 0.42, 0.26), (0.30, 0.20, 0.14), (0.50, 0.34, 0.22)
    f = face

    def P(dx, dy):
        return (x + f * dx * L, y - dy * L)
    for k in range(5):
        cx = x - L * 0.4 + k * L * 0.2
        fill(cr, [(cx - 10, y + 26), (cx + 10, y + 26), (cx + 6, y + 4), (cx - 6, y + 4)], dark)
    hull = [P(0.5, 0.02), P(0.58, 0.0), P(0.48, 0.06), P(0.40, 0.10), P(-0.38, 0.10), P(-0.5, 0.16),
            P(-0.56, 0.28), P(-0.5, 0.30), P(-0.47, 0.18), P(-0.42, 0.04), P(0.3, 0.0)]
    # ribs standing above the planking
    for k in range(15):
        t = k / 14
        rx = -0.40 + 0.82 * t
        top = 0.10 + 0.10 * math.sin(math.pi * t)
        line(cr, [P(rx, 0.06), P(rx - 0.015, top + 0.08)], max(2.0, L * 0.008), rib)
    line(cr, [P(-0.42, 0.17), P(0.42, 0.15)], max(2.0, L * 0.008), rib)
    cr.save()
    cr.rectangle(0, y - L * 0.1, CW, L)
    cr.clip()
    fill(cr, hull, wood, tension=0.3)
    for k in range(4):
        line(cr, [P(-0.45, 0.09 - k * 0.022), P(0.46, 0.07 - k * 0.022)], 1.0, dark, 0.6)
    cr.restore()
    line(cr, [P(-0.47, 0.18), P(-0.5, 0.26), P(-0.56, 0.28)], max(3.0, L * 0.014), wood, tension=0.6)
    for k in range(4):
        px = x - L * 0.46 + k * L * 0.31
        line(cr, [(px, y + 26), (px, y - L * 0.32)], 2.5, dark)
    line(cr, [(x - L * 0.5, y - L * 0.26), (x + L * 0.5, y - L * 0.26)], 2.0, dark)
    line(cr, [(x - L * 0.5, y - L * 0.12), (x + L * 0.5, y - L * 0.12)], 1.5, dark, 0.7)


# --- 10: the acropolis at sunset ------------------------------------------------------------------

def acropolis_sunset(folder):
    S = Scene(folder, tint=(0.22, 0.12, 0.18), seed=11)
    cr = S.cr
    sky_fill(cr, [(0, (0.24, 0.16, 0.34)), (0.3, (0.60, 0.30, 0.40)), (0.45, (0.96, 0.56, 0.36)),
                  (0.55, (1.0, 0.78, 0.48))], y1=430 / 0.55)
    glow_disc(cr, 1020, 400, 360, (1.0, 0.62, 0.32), 0.55)
    for x, y, w, h, sd in ((100, 140, 360, 26, 1101), (640, 90, 320, 22, 1102), (1080, 190, 260, 18, 1103)):
        cloud_band(cr, x, y, w, h, (0.92, 0.52, 0.50), 0.75, seed=sd, rim=((1.0, 0.78, 0.54), 1.2, 0.6))
    hills(cr, 420, 24, 1104, (0.46, 0.26, 0.34), step=8)
    # the rock and its temples, lit gold on the sunward side
    rock = [(840, CH), (880, 420), (930, 330), (1000, 300), (1320, 296), (1376, 330), (1376, CH)]
    fill(cr, rock, (0.50, 0.28, 0.26), tension=0.3)
    for k in range(7):
        line(cr, [(900 + k * 10, 340 + k * 30), (1376, 320 + k * 34)], 1.0, (0.34, 0.18, 0.20), 0.5)
    temple(cr, 1020, 302, 260, 150, (0.98, 0.80, 0.58), inc=((0.70, 0.40, 0.30), 0.7), n=8, lw=1.2)
    temple(cr, 1300, 302, 70, 60, (0.94, 0.74, 0.54), inc=((0.70, 0.40, 0.30), 0.6), n=4)
    # the city darkening at its foot, with its first lamps
    land(cr, ridge(-20, CW + 20, 520, 20, 1105), CH, (0.30, 0.18, 0.24))
    rng = Rng(1106)
    town(cr, -20, 900, 560, 30, (0.54, 0.38, 0.42), (0.46, 0.22, 0.22), (0.24, 0.14, 0.20), 1107, rows=3)
    town(cr, 840, CW + 20, 600, 34, (0.52, 0.36, 0.40), (0.44, 0.20, 0.22), (0.24, 0.14, 0.20), 1108, rows=2)
    for _ in range(40):
        x, y = rng.uniform(180, CW), rng.uniform(520, 700)
        if BOARD[0] - 20 < x < BOARD[2] + 20:
            continue
        rect(cr, x, y, 4, 5, (1.0, 0.78, 0.40), 0.9)
    cypress_row(cr, (190, 240, 330), 560, 90, (0.16, 0.08, 0.14), 1109)
    land(cr, ridge(-20, CW + 20, 700, 8, 1110), CH, (0.16, 0.08, 0.14))
    S.piece("sun-glow.png", glow_piece(170, (1.0, 0.66, 0.34), 0.45))
    S.piece("lamps-glow.png", glow_piece(60, (1.0, 0.70, 0.36), 0.35))
    S.piece("cloud-1.png", cloud_piece(320, 64, (0.92, 0.52, 0.50), ((1.0, 0.78, 0.54), 1.2, 0.6), 1111))
    S.piece("cloud-2.png", cloud_piece(240, 54, (0.92, 0.52, 0.50), ((1.0, 0.78, 0.54), 1.2, 0.6), 1112, lobes=5))
    for i in range(3):
        S.piece("bird-%d.png" % (i + 1), dark_bird_piece(i, (0.18, 0.08, 0.14), size=24, wide=1.1))
    return S


# --- 11: a storm over the strait -------------------------------------------------------------------

def storm(folder):
    S = Scene(folder, tint=(0.08, 0.10, 0.14), seed=12, darken=0.14)
    cr = S.cr
    sky_fill(cr, [(0, (0.12, 0.14, 0.18)), (0.35, (0.26, 0.30, 0.36)), (0.5, (0.52, 0.56, 0.58))], y1=380 / 0.5)
    glow_disc(cr, 1180, 340, 260, (0.78, 0.82, 0.80), 0.35)
    cloud_mass(S.back, 40, 330, (0.10, 0.11, 0.15), (0.26, 0.28, 0.34), 1201, density=0.62)
    cloud_mass(S.back, 180, 360, (0.20, 0.22, 0.28), (0.36, 0.40, 0.44), 1202, density=0.45, a=0.8)
    # rain veils falling from the cloud's foot far off
    rng = Rng(1203)
    for x in (180, 560, 1080, 1260):
        for k in range(40):
            xx = x + k * 4 + rng.uniform(-2, 2)
            line(cr, [(xx, 250 + rng.uniform(0, 40)), (xx - 36, 378)], 1.0, (0.62, 0.68, 0.74), 0.16)
    fill(cr, [(-20, 380), (60, 344), (200, 336), (330, 362), (400, 380)], (0.14, 0.16, 0.20), tension=0.5)
    fill(cr, [(1100, 380), (1200, 352), (1300, 342), (1376, 352), (1376, 380)], (0.14, 0.16, 0.20), tension=0.5)
    # the sea: dark swells with curling white crests, rougher nearer
    rect(cr, 0, 378, CW, CH - 378, vgrad(378, CH, [(0, (0.30, 0.40, 0.44)), (1, (0.06, 0.12, 0.16))]))
    for row in range(16):
        t = row / 15
        y = 384 + 330 * t ** 1.4
        amp = 2 + 10 * t
        pts = [(x, y + math.sin(x / (30 + 60 * t) + row * 1.7) * amp) for x in range(-20, CW + 40, 12)]
        line(cr, pts, 1 + 2 * t, (0.04, 0.08, 0.10), 0.5)
        for x in range(int(rng.uniform(0, 200)), CW, int(120 + 200 * (1 - t))):
            if BOARD[0] - 30 < x < BOARD[2] + 30 and y > BOARD[1]:
                continue
            w = 12 + 50 * t
            yy = y + math.sin(x / (30 + 60 * t) + row * 1.7) * amp
            fill(cr, [(x, yy), (x + w * 0.45, yy - 3 - 6 * t), (x + w * 0.7, yy - 2 - 4 * t), (x + w, yy)],
                 (0.90, 0.94, 0.96), 0.75, tension=0.8)
    land(cr, [(-20, 702), (300, 694), (600, 706), (1000, 698), (1376, 702)], CH, (0.06, 0.08, 0.10))
    S.piece("bolt-1.png", bolt_piece(120, 300, 1204))
    S.piece("bolt-2.png", bolt_piece(90, 220, 1205))
    S.piece("flash.png", glow_piece(200, (0.80, 0.84, 1.0), 0.5))
    S.piece("ship.png", *galley_piece(200, (0.10, 0.10, 0.12), (0.62, 0.60, 0.56), None, face=-1))
    S.piece("cloud-1.png", mist_piece(380, 90, (0.16, 0.18, 0.22), 1206, a=0.9))
    S.piece("cloud-2.png", mist_piece(300, 80, (0.20, 0.22, 0.28), 1207, a=0.9))
    return S


# --- 12: a battle camp at night ---------------------------------------------------------------------

def camp(folder):
    S = Scene(folder, tint=(0.06, 0.06, 0.12), seed=13, darken=0.12)
    cr = S.cr
    sky_fill(cr, [(0, (0.04, 0.05, 0.12)), (0.35, (0.10, 0.12, 0.24)), (0.5, (0.24, 0.20, 0.30))], y1=380 / 0.5)
    from story import stars as paint_stars
    paint_stars(cr, CW, 320, 200, 1301, c=(0.95, 0.95, 1.0), a=0.6)
    glow_disc(cr, 230, 120, 100, (0.80, 0.86, 1.0), 0.3)
    circle(cr, 230, 120, 22, (0.94, 0.94, 0.88))
    hills(cr, 370, 30, 1302, (0.12, 0.12, 0.22), step=8)
    rng = Rng(1303)
    for _ in range(20):
        x, y = rng.uniform(420, 1000), rng.uniform(360, 380)
        glow_disc(cr, x, y, 8, (1.0, 0.50, 0.20), 0.6)
    land(cr, ridge(-20, CW + 20, 420, 10, 1304), CH, vgrad(420, CH, [(0, (0.16, 0.14, 0.20)), (1, (0.10, 0.08, 0.12))]))
    # rows of tents, smaller far away
    for r, (y, w) in enumerate(((440, 40), (480, 56), (540, 80))):
        for k in range(14):
            x = -40 + k * (w * 2.2) + (r % 2) * w
            if BOARD[0] < x < BOARD[2] and r > 0:
                continue
            tent(cr, x, y, w, w * 0.7, mixc((0.62, 0.54, 0.46), (0.20, 0.18, 0.22), 0.6 - r * 0.2),
                 mixc((0.42, 0.34, 0.30), (0.12, 0.10, 0.14), 0.6 - r * 0.2), door=(0.06, 0.04, 0.06))
    # the fires' light on the ground, and the men round the right one
    for x, y, r in ((1180, 640, 200), (270, 650, 150)):
        glow_disc(cr, x, y, r, (1.0, 0.50, 0.20), 0.45)
    from story import crowd
    crowd(cr, 1050, 1320, 660, 90, 1305, face=1, kinds=("hoplite", "man"), body=(0.06, 0.04, 0.06),
          inc=(0.70, 0.40, 0.24), step=0.9)
    for x in (1180, 270):
        fill(cr, [(x - 30, 648), (x + 30, 648), (x + 20, 656), (x - 20, 656)], (0.20, 0.14, 0.12))
    # the palisade and its torches
    for k in range(40):
        x = -10 + k * 36
        if BOARD[0] - 20 < x < BOARD[2] + 20:
            continue
        fill(cr, [(x, 728), (x, 690), (x + 6, 682), (x + 12, 690), (x + 12, 728)], (0.14, 0.10, 0.10))
    for x in (200, 1345):
        torch_post(cr, x, 700, 90, (0.10, 0.06, 0.06))
    for x, top in ((1060, 420), (340, 430)):
        line(cr, [(x, 566), (x, top)], 3.0, (0.10, 0.06, 0.06))
        circle(cr, x, top - 3, 4, GOLD)
    S.piece("fire-glow.png", glow_piece(110, (1.0, 0.52, 0.22), 0.5))
    S.piece("standard-1.png", *banner_piece(28, 70, (0.60, 0.14, 0.10), (GOLD, "sun")))
    S.piece("standard-2.png", *banner_piece(28, 70, (0.11, 0.30, 0.56), (GOLD, "owl")))
    return S


# --- 13: the island of the gods in the clouds --------------------------------------------------------

def island_gods(folder):
    S = Scene(folder, tint=(0.30, 0.26, 0.42), seed=14, darken=0.28)
    cr = S.cr
    sky_fill(cr, [(0, (0.26, 0.34, 0.70)), (0.3, (0.56, 0.56, 0.84)), (0.55, (0.98, 0.84, 0.70))], y1=440 / 0.55)
    glow_disc(cr, 1150, 170, 380, (1.0, 0.94, 0.76), 0.55)
    # the island rising out of the clouds on the right, golden temples on its heights
    isle = [(900, 540), (960, 380), (1040, 300), (1120, 250), (1200, 230), (1300, 260), (1376, 300), (1376, 540)]
    fill(cr, isle, vgrad(230, 540, [(0, (0.74, 0.58, 0.60)), (1, (0.46, 0.36, 0.50))]), tension=0.5)
    line(cr, [(x, y + 12) for x, y in isle[1:-1]], 1.2, CREAM, 0.5, tension=0.5)
    temple(cr, 1090, 256, 200, 120, (1.0, 0.90, 0.64), inc=((0.80, 0.56, 0.26), 0.7), n=8, lw=1.2)
    tholos(cr, 1320, 268, 70, 80, (1.0, 0.90, 0.64), (0.90, 0.66, 0.26), (0.62, 0.46, 0.44))
    temple(cr, 990, 346, 90, 60, (0.98, 0.86, 0.64), n=4)
    for x, y in ((1010, 420), (1060, 380), (1240, 300), (1300, 330), (1350, 360)):
        cypress(cr, x, y, 40, (0.30, 0.30, 0.30))
    # a smaller peak far off on the left
    fill(cr, [(140, 480), (210, 330), (260, 300), (330, 340), (400, 480)],
         vgrad(300, 480, [(0, (0.78, 0.66, 0.74)), (1, (0.56, 0.50, 0.66))]), tension=0.5)
    tholos(cr, 262, 304, 50, 56, (1.0, 0.92, 0.74), (0.90, 0.68, 0.30), (0.70, 0.56, 0.60))
    # the sea of clouds, lit gold on top and lilac in their hollows
    rng = Rng(1401)
    rect(cr, 0, 470, CW, CH - 470, vgrad(440, CH, [(0, (0.90, 0.80, 0.82)), (1, (0.52, 0.46, 0.66))]))
    for row in range(6):
        y = 470 + row * 46
        for _ in range(7):
            x = rng.uniform(-200, CW)
            t = row / 5
            cloud_band(cr, x, y + rng.uniform(-10, 10), rng.uniform(260, 420), 40 + row * 8,
                       mixc((1.0, 0.94, 0.84), (0.66, 0.58, 0.76), t), 1.0,
                       seed=int(rng.integers(9999)), rim=((1.0, 0.84, 0.56), 1.4, 0.7))
    S.piece("rays.png", rays_piece(420, 520, (1.0, 0.95, 0.78), 5, 1402))
    S.piece("cloud-1.png", cloud_piece(340, 80, (1.0, 0.96, 0.90), ((1.0, 0.84, 0.56), 1.4, 0.7), 1403))
    S.piece("cloud-2.png", cloud_piece(260, 64, (1.0, 0.96, 0.90), ((1.0, 0.84, 0.56), 1.4, 0.7), 1404, lobes=5))
    for i in range(3):
        S.piece("dove-%d.png" % (i + 1), gull_piece(i, body=(1.0, 1.0, 0.98), tip=(0.86, 0.84, 0.80), size=26))
    return S


# --- 14: the victorious city at festival ------------------------------------------------------------

def festival(folder):
    S = Scene(folder, tint=(0.14, 0.08, 0.16), seed=15)
    cr = S.cr
    sky_fill(cr, [(0, (0.12, 0.10, 0.30)), (0.3, (0.36, 0.20, 0.42)), (0.48, (0.90, 0.52, 0.40)),
                  (0.55, (1.0, 0.72, 0.46))], y1=420 / 0.55)
    from story import stars as paint_stars
    paint_stars(cr, CW, 200, 80, 1501, c=(1, 0.95, 0.9), a=0.5)
    city_hill(cr, cx=1120, base=470, stone=(0.80, 0.64, 0.62), earth=(0.46, 0.26, 0.30), roof=(0.54, 0.24, 0.22),
              shade=(0.26, 0.14, 0.22), seed=1502)
    rect(cr, 500, 508, CW - 500, 140, vgrad(508, 648, [(0, (0.40, 0.22, 0.34)), (1, (0.16, 0.08, 0.16))]))
    rng = Rng(1510)
    for _ in range(90):
        x, y = rng.uniform(900, CW), rng.uniform(514, 640)
        line(cr, [(x, y), (x + rng.uniform(10, 30), y)], 1.5, (1.0, 0.76, 0.42), rng.uniform(0.2, 0.6))
    # garlands along the colonnade and banners on the houses
    for k in range(14):
        x0 = 1050 + k * 30
        pts = [(x0, 428), (x0 + 15, 436), (x0 + 30, 428)]
        line(cr, pts, 2.0, (0.36, 0.50, 0.24), 0.9, tension=0.8)
    land(cr, ridge(-20, 900, 450, 20, 1503), CH, (0.34, 0.20, 0.28))
    town(cr, -20, 860, 500, 30, (0.62, 0.46, 0.50), (0.50, 0.24, 0.24), (0.24, 0.14, 0.22), 1504, rows=3)
    rng = Rng(1505)
    for _ in range(60):
        x, y = rng.uniform(180, CW), rng.uniform(420, 660)
        if BOARD[0] - 20 < x < BOARD[2] + 20:
            continue
        rect(cr, x, y, 4, 5, (1.0, 0.80, 0.42), 0.9)
    # the crowd in the street below
    rect(cr, 0, 640, CW, CH - 640, (0.20, 0.12, 0.18))
    crowd_band(cr, -20, CW + 20, 636, 44, (0.12, 0.06, 0.12), 1506)
    for x, top in ((1040, 470), (1340, 470), (180, 516), (380, 516)):
        line(cr, [(x, 650), (x, top)], 3.0, (0.16, 0.08, 0.10))
    S.piece("lamps-1.png", lamp_string_piece(300, 40, 9, (0.90, 0.40, 0.20), (1.0, 0.92, 0.60)))
    S.piece("halos-1.png", halos_piece(300, 40, 9, (1.0, 0.78, 0.40)))
    S.piece("lamps-2.png", lamp_string_piece(200, 30, 6, (0.90, 0.70, 0.20), (1.0, 0.92, 0.60)))
    S.piece("halos-2.png", halos_piece(200, 30, 6, (1.0, 0.78, 0.40)))
    S.piece("burst-1.png", burst_piece(70, (1.0, 0.80, 0.30), 1507))
    S.piece("burst-2.png", burst_piece(56, (0.60, 0.80, 1.0), 1508))
    S.piece("burst-3.png", burst_piece(62, (1.0, 0.46, 0.40), 1509))
    S.piece("banner-1.png", *banner_piece(30, 80, (0.11, 0.36, 0.66), (GOLD, "owl")))
    S.piece("banner-2.png", *banner_piece(30, 80, (0.78, 0.30, 0.20), (GOLD, "sun")))
    S.piece("banner-3.png", *banner_piece(30, 80, (0.86, 0.66, 0.20), ((0.40, 0.16, 0.10), "meander")))
    return S


# --- the folder table ------------------------------------------------------------------------------

# Folder k + 1 holds the game's background k.
PAINTERS = {
    "background-1": olive_groves, "background-2": agora, "background-3": harbour,
    "background-4": vineyard, "background-5": mountain_shrine, "background-6": sea_dusk,
    "background-7": night_temple, "background-8": theatre, "background-9": gorge,
    "background-10": shipyards, "background-11": acropolis_sunset, "background-12": storm,
    "background-13": camp, "background-14": island_gods, "background-15": festival,
}


def bake(ctx, folder=None):
    """One folder (a background folder, or "previews"); with none, everything in turn."""
    if folder is None:
        for p in JOBS:
            bake(ctx, p)
        bake(ctx, "previews")
        return
    if folder == "previews":
        previews(ctx)
        return
    if folder not in PAINTERS:
        raise ValueError("backgrounds: no painter for folder %r" % folder)
    PAINTERS[folder](folder).save(ctx)


# --- the background files and the previews ---------------------------------------------------

def parse_block_text(text):
    """The background file as nested (name, values or children) lists: entries are
    (NAME, [values]), blocks (NAME, [children]). Lines without "=" or a brace are notes."""
    root = []
    stack = [root]
    for raw in text.splitlines():
        s = raw.strip()
        if s.endswith("{"):
            node = (s[:-1].strip().upper(), [])
            stack[-1].append(node)
            stack.append(node[1])
        elif s == "}":
            stack.pop()
        elif "=" in s:
            key, _, val = s.partition("=")
            vals = [v.strip().strip('"') for v in split_values(val.strip())]
            stack[-1].append((key.strip().upper(), vals))
    return root


def split_values(s):
    out, cur, quoted = [], "", False
    for ch in s:
        if ch == '"':
            quoted = not quoted
            cur += ch
        elif ch == "," and not quoted:
            out.append(cur)
            cur = ""
        else:
            cur += ch
    out.append(cur)
    return out


def dim(v):
    return [float(x) for x in v.split(",")] + [0.0] * 4


def get(node, key, default=None):
    for k, v in node:
        if k == key:
            return v
    return default


def images_of(node):
    return [v[0] for k, v in get(node, "IMAGES", []) if k == "URL"]


def need(ctx, rel):
    if not os.path.isfile(ctx.src(rel)):
        raise ValueError("%s is named in its folder's Background.txt but was not painted" % rel)
    return ctx.src(rel)


def load_png(ctx, rel):
    return cairo.ImageSurface.create_from_png(need(ctx, rel))


def load_jpg(ctx, rel):
    import gi
    gi.require_version("GdkPixbuf", "2.0")
    from gi.repository import GdkPixbuf
    pb = GdkPixbuf.Pixbuf.new_from_file(need(ctx, rel))
    w, h, n, stride = pb.get_width(), pb.get_height(), pb.get_n_channels(), pb.get_rowstride()
    px = np.frombuffer(pb.get_pixels(), dtype=np.uint8)
    px = np.pad(px, (0, h * stride - px.size))[: h * stride].reshape(h, stride)[:, : w * n].reshape(h, w, n)
    out = np.full((h, w, 4), 255, dtype=np.uint8)
    out[..., 0], out[..., 1], out[..., 2] = px[..., 2], px[..., 1], px[..., 0]
    surf = cairo.ImageSurface(cairo.FORMAT_RGB24, w, h)
    buf = np.frombuffer(surf.get_data(), dtype=np.uint8).reshape(h, surf.get_stride())
    buf[:, : w * 4] = out.reshape(h, w * 4)
    surf.mark_dirty()
    return surf


def paste(cr, surf, x, y, alpha=1.0, rot=0.0, hx=0.0, hy=0.0, add=False, scale=1.0):
    cr.save()
    if add:
        cr.set_operator(cairo.OPERATOR_ADD)
    cr.translate(x, y)
    cr.rotate(math.radians(rot))
    cr.scale(scale, scale)
    cr.set_source_surface(surf, -hx, -hy)
    cr.paint_with_alpha(alpha)
    cr.restore()


def spark(cr, x, y, r, c=(0.85, 1.0, 1.0), a=0.9):
    glow_disc(cr, x, y, r * 2.5, c, a * 0.5)
    line(cr, [(x - r, y), (x + r, y)], 1.0, (1, 1, 1), a)
    line(cr, [(x, y - r), (x, y + r)], 1.0, (1, 1, 1), a)


def compose(ctx, folder):
    """The backdrop with its pieces where its Background.txt puts them, frozen at one
    moment: travellers folder-way along their ways, particles as a scatter of sparks."""
    folder = BASE + folder + "/"
    objects = get(parse_block_text(open(ctx.src(folder + "Background.txt")).read()), "OBJECTS", [])
    surf, cr = new(CW, CH)
    rng = Rng(7)
    for kind, node in objects:
        url = (get(node, "URL", [""])[0])
        d = dim(get(node, "DIM", ["0,0,0,0"])[0])
        add = (get(node, "BLEND", [""])[0] == "LIGHTBLEND")
        if kind == "IMAGE":
            img = (load_jpg if url.endswith(".jpg") else load_png)(ctx, folder + url)
            paste(cr, img, d[0], d[1], add=add)
            if float((get(node, "SPEED", ["0"]))[0] or 0):
                paste(cr, img, d[0] - img.get_width(), d[1], add=add)
        elif kind == "PULSEIMAGE":
            base, amount = [float(v) for v in get(node, "PULSE", ["1", "0", "0"])[:2]]
            paste(cr, load_png(ctx, folder + url), d[0], d[1], base + amount * 0.5, add=add)
        elif kind == "BOAT":
            hx, hy = [float(v) for v in get(node, "HANDLE", ["0", "0"])]
            paste(cr, load_png(ctx, folder + url), d[0], d[1], hx=hx, hy=hy)
        elif kind == "BIRDROUTE":
            t = dim(get(node, "TARGETDIM")[0])
            rot = float(get(node, "ROTATION", ["0"])[0])
            imgs = [load_png(ctx, folder + u) for u in images_of(node)]
            for k in range(5):
                p = 0.25 + 0.12 * k + rng.uniform(-0.04, 0.04)
                x0, y0 = d[0] + rng.uniform(0, d[2]), d[1] + rng.uniform(0, d[3])
                x1, y1 = t[0] + rng.uniform(0, t[2]), t[1] + rng.uniform(0, t[3])
                img = imgs[k % len(imgs)]
                paste(cr, img, x0 + (x1 - x0) * p, y0 + (y1 - y0) * p, rot=rot,
                      hx=img.get_width() / 2, hy=img.get_height() / 2)
        elif kind == "ROUTE":
            keys = [dim(k) for k in get(node, "TRACK")[0].split("|")]
            imgs = [(load_png(ctx, folder + v[0]), float(v[1]), float(v[2])) for k, v in get(node, "IMAGES", [])
                    if k == "URL"]
            for i, p in enumerate((0.2, 0.65)):
                x, y = track_point(keys, p)
                img, hx, hy = imgs[i % len(imgs)]
                paste(cr, img, x, y, hx=hx, hy=hy)
        elif kind == "CLOUDAREA":
            imgs = [load_png(ctx, folder + u) for u in images_of(node)]
            a0, a1 = [float(v) for v in get(node, "ALPHA", ["1", "1"])]
            for k in range(3):
                img = imgs[k % len(imgs)]
                x = d[0] + d[2] * (0.15 + 0.3 * k)
                paste(cr, img, x - img.get_width() / 2, d[1] + rng.uniform(0, d[3]), (a0 + a1) / 2)
        elif kind in ("WATERFIELD", "STARFIELD"):
            n = 40 if kind == "WATERFIELD" else 30
            for _ in range(n):
                spark(cr, d[0] + rng.uniform(0, d[2]), d[1] + rng.uniform(0, d[3]), 2.5,
                      (0.8, 1.0, 1.0) if kind == "WATERFIELD" else (1, 1, 1))
        elif kind == "SHINES":
            for k, v in node:
                if k == "POINT":
                    px, py = dim(",".join(v))[:2]
                    spark(cr, px, py, 4, (1.0, 0.8, 0.0))
        elif kind in ("WATERFALL", "WATERFLOW"):
            dist = [float(v) for v in get(node, "DISTANCE", ["40", "40"])]
            tgt = dim(get(node, "TARGET", ["0,0,0,0"])[0]) if kind == "WATERFLOW" else None
            for _ in range(60):
                a = rng.uniform(0, 2 * math.pi)
                f = rng.random()
                x, y = d[0] + math.cos(a) * d[2] * f, d[1] + math.sin(a) * d[3] * f
                if tgt:
                    x1, y1 = tgt[0] + math.cos(a) * tgt[2] * f, tgt[1] + math.sin(a) * tgt[3] * f
                else:
                    x1, y1 = x, y + rng.uniform(*dist)
                line(cr, [(x, y), (x1, y1)], 1.0, (0.85, 1.0, 1.0), 0.25)
        elif kind == "FIREPLACE":
            glow_disc(cr, d[0], d[1], 22 + d[2] * 2, (1.0, 0.6, 0.2), 0.8)
            glow_disc(cr, d[0], d[1] - 4, 6 + d[2], (1.0, 0.95, 0.7), 0.9)
    return surf


def track_point(keys, p):
    """A point of a straight-keyed track at progress p (keys carry their own positions)."""
    for a, b in zip(keys, keys[1:]):
        if a[8] <= p <= b[8]:
            t = (p - a[8]) / max(1e-6, b[8] - a[8])
            return a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
    return keys[-1][0], keys[-1][1]


def level_overlay(cr):
    """The level screen's furniture in outline: panels and the largest board."""
    for x0, y0, x1, y1 in (TOP_BAR, LEFT_PANEL, BOTTOM_BAND):
        rect(cr, x0, y0, x1 - x0, y1 - y0, (0.93, 0.91, 0.86), 0.92)
    bx0, by0 = 414, 140
    for r in range(9):
        for c in range(9):
            rect(cr, bx0 + c * 60 + 1, by0 + r * 60 + 1, 58, 58, (0.93, 0.91, 0.86), 0.95)
    cr.rectangle(bx0 - 3, by0 - 3, 546, 546)
    cr.set_line_width(3)
    col(cr, GOLD)
    cr.stroke()


def previews(ctx):
    """The contact sheet: every background as the game would show it at one moment,
    small, each beside its look with the level screen's furniture over it."""
    cells = []
    for folder in JOBS:
        surf = compose(ctx, folder)
        level = new(CW, CH)[0]
        cr = cairo.Context(level)
        cr.set_source_surface(surf, 0, 0)
        cr.paint()
        level_overlay(cr)
        cells += [(folder, surf), (folder + " in play", level)]
    contact(ctx, cells)


def contact(ctx, cells, k=0.25, cols=4):
    cw, ch = int(CW * k), int(CH * k)
    pad, lab = 10, 18
    rows = max(1, (len(cells) + cols - 1) // cols)
    surf, cr = new(cols * (cw + pad) + pad, rows * (ch + pad + lab) + pad)
    col(cr, (0.22, 0.22, 0.24))
    cr.paint()
    for i, (folder, pic) in enumerate(cells):
        x = pad + (i % cols) * (cw + pad)
        y = pad + (i // cols) * (ch + pad + lab)
        cr.save()
        cr.translate(x, y)
        cr.scale(k, k)
        cr.set_source_surface(pic, 0, 0)
        cr.get_source().set_filter(cairo.FILTER_GOOD)
        cr.paint()
        cr.restore()
        cr.select_font_face("Open Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
        cr.set_font_size(11)
        cr.move_to(x, y + ch + 13)
        col(cr, (0.95, 0.95, 0.95))
        cr.show_text("%s (background %d)%s" % (folder.split()[0], int(folder.split()[0].split("-")[1]) - 1,
                                               " in play" if " " in folder else ""))
    surf.write_to_png(ctx.out(PREVIEW + "backgrounds-sheet.png"))
