"""The story's paintings: the opening and closing cutscenes (Scene-01 .. Scene-15) and
the film pieces laid over them (dark corners, the flickering light, the scratches, the
narration bar). The war stories live in war.py and share the brushes below.

The look is painted pottery come alive: terracotta grounds, black-glaze silhouettes with
incised cream lines, added red, cream and gold; skies are warm gradients. Depth is told
by value, so the parallax reads: far layers pale and hazy, near layers the darkest and
sharpest.

Each layer is painted in screen coordinates (the 1366 x 768 canvas, game x + 171) at its
reference pose, the end of its track where it is smallest: `Layer.begin` sets up the
transform to picture pixels. A layer's size comes from its handle and its track, so
that every scene covers the canvas at every moment; `check_cover` proves it for the
back pictures at bake time, and the edges of an upper picture that ever show inside the
canvas are feathered to nothing, so no cut edge is ever seen."""

import math
import os
import sys

import cairo
import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from _art import (GOLD, GOLD_LIGHT, array_surface, blur, fractal_noise, mixc,  # noqa: E402
                  new, polygon, save_jpg, save_png)
from characters import (ALEKSANDER, ANGELIQUE, ANGELO, ATENA, KING, POSEIDON, QUEENAMARA,  # noqa: E402
                        TARQUINIUS, ZEUS, as_array, body_base, draw_head, from_array, smooth)
from monsters import cerber_body, cerber_heads  # noqa: E402
from monsters import flame as fire_tongue  # noqa: E402

# The drawing helpers come from the figure modules; their files are sources of this bake.
SOURCES = ["content/pictures/characters.py", "content/pictures/monsters.py",
           "content/pictures/map.py", "Game/data/MapScreen/MapObjects.txt"]

BASE = "Game/gfx/story/"
PREVIEW = "Game/.baked/previews/"
CW, CH = 1366, 768   # the canvas
GX = 171             # game x 0 on the canvas

# --- the pottery palette ----------------------------------------------------------------------
GLAZE = (0.085, 0.062, 0.052)       # black glaze
GLAZE_HI = (0.22, 0.16, 0.13)       # its sheen
CLAY = (0.80, 0.42, 0.21)           # the terracotta ground
CLAY_DARK = (0.55, 0.24, 0.11)
CLAY_LIGHT = (0.93, 0.66, 0.42)
SLIP = (0.97, 0.88, 0.70)           # cream slip, the pale of the far haze
CREAM = (0.96, 0.91, 0.80)          # incised lines and added white
RED = (0.56, 0.14, 0.10)            # added red
PURPLE = (0.34, 0.14, 0.36)
EYE_GREEN = (0.50, 0.95, 0.35)


def tone(depth, far=SLIP, near=GLAZE, mid=CLAY):
    """Value by depth: 0 is the farthest haze, 1 the nearest black."""
    if depth < 0.5:
        return mixc(far, mid, depth * 2)
    return mixc(mid, near, (depth - 0.5) * 2)


def col(cr, c, a=1.0):
    cr.set_source_rgba(c[0], c[1], c[2], a)


def vgrad(y0, y1, stops):
    g = cairo.LinearGradient(0, y0, 0, y1)
    for t, c in stops:
        g.add_color_stop_rgba(t, c[0], c[1], c[2], c[3] if len(c) > 3 else 1.0)
    return g


def rgrad(x, y, r, stops, r0=0.0):
    g = cairo.RadialGradient(x, y, r0, x, y, r)
    for t, c in stops:
        g.add_color_stop_rgba(t, c[0], c[1], c[2], c[3] if len(c) > 3 else 1.0)
    return g


def line(cr, pts, w, c, a=1.0, closed=False, tension=None):
    if tension is None:
        cr.move_to(*pts[0])
        for p in pts[1:]:
            cr.line_to(*p)
        if closed:
            cr.close_path()
    else:
        smooth(cr, pts, closed, tension)
    cr.set_line_width(w)
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    col(cr, c, a)
    cr.stroke()


def fill(cr, pts, c, a=1.0, tension=None):
    if tension is None:
        polygon(cr, pts)
    else:
        smooth(cr, pts, True, tension)
    if isinstance(c, cairo.Pattern):
        cr.set_source(c)
    else:
        col(cr, c, a)
    cr.fill()


def ridge(x0, x1, base, amp, seed, step=6.0, octaves=4, rough=0.5):
    """Points of a hill line from x0 to x1 around y = base (1-D fractal noise)."""
    rng = np.random.default_rng(seed)
    n = int((x1 - x0) / step) + 2
    xs = np.linspace(x0, x1, n)
    ys = np.zeros(n)
    a = 1.0
    for o in range(octaves):
        k = 2 ** o + 1
        ctrl = rng.uniform(-1, 1, k + 3)
        pos = np.linspace(0, k, n)
        i = pos.astype(int)
        f = pos - i
        f = f * f * (3 - 2 * f)
        ys += a * (ctrl[i] * (1 - f) + ctrl[i + 1] * f)
        a *= rough
    return [(float(x), float(base - amp * y)) for x, y in zip(xs, ys)]


def land(cr, pts, bottom, c, a=1.0):
    """Fills below a hill line down to `bottom`."""
    cr.move_to(pts[0][0], bottom)
    for p in pts:
        cr.line_to(*p)
    cr.line_to(pts[-1][0], bottom)
    cr.close_path()
    if isinstance(c, cairo.Pattern):
        cr.set_source(c)
    else:
        col(cr, c, a)
    cr.fill()


def incise_along(cr, pts, dy, w, c=CREAM, a=0.55, gap=None):
    """An incised contour line following a hill line `dy` below it."""
    out = [(x, y + dy) for x, y in pts]
    if gap:
        cr.set_dash(gap)
    line(cr, out, w, c, a)
    cr.set_dash([])


# --- sky, haze, texture -----------------------------------------------------------------------

def sky(cr, w, h, stops, sun=None, horizon=None):
    cr.rectangle(0, 0, w, h)
    cr.set_source(vgrad(0, horizon or h, stops))
    cr.fill()
    if sun:
        x, y, r, c = sun
        cr.arc(x, y, r * 5, 0, 2 * math.pi)
        cr.set_source(rgrad(x, y, r * 5, [(0, c + (0.55,)), (0.3, c + (0.18,)), (1, c + (0,))]))
        cr.fill()
        cr.arc(x, y, r, 0, 2 * math.pi)
        col(cr, mixc(c, (1, 1, 1), 0.5))
        cr.fill()


def cloud_band(cr, x, y, w, h, c, a=1.0, lobes=6, seed=0, rim=None):
    """A pottery cloud: a flat-bottomed row of round lobes, with an incised rim line."""
    rng = np.random.default_rng(seed)
    pts = [(x + w, y)]
    for i in range(lobes):
        t = 1 - (i + 0.5) / lobes
        lx = x + w * t
        ly = y - h * (0.45 + 0.55 * math.sin(math.pi * t)) * rng.uniform(0.7, 1.1)
        pts.append((lx, ly))
    pts.append((x, y))
    cr.move_to(x, y)
    cr.line_to(x + w, y)
    prev = (x + w, y)
    for p in pts[1:]:
        my = min(prev[1], p[1]) - h * 0.35
        cr.curve_to(prev[0], my, p[0], my, p[0], p[1])
        prev = p
    cr.close_path()
    col(cr, c, a)
    if rim:
        cr.fill_preserve()
        cr.set_line_width(rim[1])
        col(cr, rim[0], rim[2] if len(rim) > 2 else 0.6)
        cr.stroke()
    else:
        cr.fill()


def soft_column(w, h, x, y0, y1, width, seed, c, a=0.8, lean=0.0, spread=2.2):
    """A rising column of smoke as an RGBA array: wide and faint at the top."""
    n = fractal_noise(w // 4 + 1, h // 4 + 1, seed, octaves=4, base=3)
    n = np.kron(n, np.ones((4, 4)))[:h, :w]
    yy, xx = np.mgrid[0:h, 0:w]
    t = np.clip((y0 - yy) / max(1.0, y0 - y1), 0, 1)          # 0 at the foot, 1 at the top
    cx = x + lean * t * (y0 - y1) + (n - 0.5) * 80 * t
    half = width * (1 + spread * t) / 2
    d = np.abs(xx - cx) / half
    body = np.clip(1 - d ** 2, 0, 1) * (yy <= y0 + 10) * (t < 1)
    body *= np.clip((n - 0.18) * 2.6, 0, 1) * (1 - t ** 2)
    foot = np.clip(1 - (yy - y0) / 20.0, 0, 1)
    alpha = np.clip(body * foot * a, 0, 1)
    return alpha


def paint_alpha(surf, alpha, c_top, c_bottom=None, y0=0, y1=None):
    """Lays a colour through an alpha array over the surface."""
    h, w = alpha.shape
    arr = np.zeros((h, w, 3))
    if c_bottom is None:
        arr[...] = c_top
    else:
        t = np.clip((np.arange(h) - y0) / max(1, (y1 or h) - y0), 0, 1)[:, None]
        for i in range(3):
            arr[..., i] = c_top[i] + (c_bottom[i] - c_top[i]) * t
    over = array_surface(arr, alpha)
    cr = cairo.Context(surf)
    cr.set_source_surface(over, 0, 0)
    cr.paint()


_NOISE = {}


def grain_field(w, h, seed):
    key = (w, h, seed)
    if key not in _NOISE:
        n = fractal_noise(w // 2 + 1, h // 2 + 1, seed, octaves=4, base=16)
        n = np.kron(n, np.ones((2, 2)))[:h, :w]
        # Slip brushed on in long horizontal strokes.
        rng = np.random.default_rng(seed + 9)
        streak = blur(rng.random((h // 3 + 1, 40)) - 0.5, 1.2)
        streak = np.kron(streak, np.ones((3, w // 40 + 1)))[:h, :w]
        _NOISE[key] = (n - 0.5) * 1.0 + streak * 0.9
    return _NOISE[key]


def surf_array(surf):
    surf.flush()
    h, w = surf.get_height(), surf.get_width()
    a = np.frombuffer(surf.get_data(), dtype=np.uint8).reshape(h, surf.get_stride())
    return a[:, : w * 4].reshape(h, w, 4).astype(np.float32) / 255.0


def fired(surf, seed=1, k=0.10):
    """The fired-clay grain: a little darker and lighter here and there."""
    arr = surf_array(surf)
    h, w = arr.shape[:2]
    g = grain_field(w, h, 5 + seed % 3)
    f = (1 + g * k)[..., None]
    arr[..., :3] = np.minimum(arr[..., :3] * f, arr[..., 3:4])
    return from_array(arr)


def vignette(cr, w, h, a=0.35, c=GLAZE):
    g = cairo.RadialGradient(w / 2, h / 2, min(w, h) * 0.35, w / 2, h / 2, max(w, h) * 0.75)
    g.add_color_stop_rgba(0, c[0], c[1], c[2], 0)
    g.add_color_stop_rgba(1, c[0], c[1], c[2], a)
    cr.rectangle(0, 0, w, h)
    cr.set_source(g)
    cr.fill()


def haze(cr, w, y0, y1, c, a):
    cr.rectangle(0, y0 - (y1 - y0), w, (y1 - y0) * 2)
    cr.set_source(vgrad(y0 - (y1 - y0), y1, [(0, c + (0,)), (0.5, c + (a,)), (1, c + (0,))]))
    cr.fill()


def stars(cr, w, h, n, seed, c=CREAM, a=0.7):
    rng = np.random.default_rng(seed)
    for _ in range(n):
        x, y = rng.uniform(0, w), rng.uniform(0, h) ** 1.0
        r = rng.uniform(0.6, 1.6)
        cr.arc(x, y, r, 0, 2 * math.pi)
        col(cr, c, a * rng.uniform(0.4, 1))
        cr.fill()


# --- architecture -----------------------------------------------------------------------------

def temple(cr, x, base, w, h, c, inc=None, n=6, lw=1.0, roof=True):
    """A temple front: steps, columns, entablature and pediment; incised lines optional."""
    sh = h * 0.08
    fill(cr, [(x - w * 0.04, base), (x + w * 1.04, base), (x + w * 1.02, base - sh),
              (x - w * 0.02, base - sh)], c)
    top = base - h * 0.72
    cw = w / (n * 1.6)
    gap = (w - cw * n) / (n - 1) if n > 1 else 0
    for i in range(n):
        cx = x + i * (cw + gap)
        cr.rectangle(cx, top, cw, base - sh - top)
    col(cr, c)
    cr.fill()
    fill(cr, [(x - w * 0.02, top), (x + w * 1.02, top), (x + w * 1.02, top - h * 0.1),
              (x - w * 0.02, top - h * 0.1)], c)
    if roof:
        fill(cr, [(x - w * 0.05, top - h * 0.1), (x + w * 1.05, top - h * 0.1),
                  (x + w / 2, top - h * 0.28)], c)
    if inc:
        ic, ia = inc
        line(cr, [(x, top - h * 0.05), (x + w, top - h * 0.05)], lw, ic, ia)
        line(cr, [(x - w * 0.02, base - sh * 0.5), (x + w * 1.02, base - sh * 0.5)], lw, ic, ia)
        if roof:
            line(cr, [(x + w * 0.06, top - h * 0.13), (x + w / 2, top - h * 0.245),
                      (x + w * 0.94, top - h * 0.13)], lw, ic, ia, closed=True)
        for i in range(n):
            cx = x + i * (cw + gap) + cw / 2
            line(cr, [(cx, top + 3 * lw), (cx, base - sh - 2 * lw)], lw * 0.8, ic, ia * 0.8)


def walls(cr, x0, x1, base, h, c, towers=4, inc=None, lw=1.0, gate=None):
    cr.rectangle(x0, base - h, x1 - x0, h + 2)
    col(cr, c)
    cr.fill()
    merlon = max(3.0, h * 0.16)
    x = x0
    while x < x1:
        cr.rectangle(x, base - h - merlon, merlon, merlon)
        x += merlon * 2
    col(cr, c)
    cr.fill()
    for i in range(towers):
        tx = x0 + (x1 - x0) * (i + 0.5) / towers
        tw = h * 0.7
        cr.rectangle(tx - tw / 2, base - h * 1.45, tw, h * 1.45 + 2)
        col(cr, c)
        cr.fill()
        for k in range(3):
            cr.rectangle(tx - tw / 2 + k * tw * 0.4, base - h * 1.45 - merlon, tw * 0.2, merlon)
        cr.fill()
        if inc:
            cr.rectangle(tx - tw * 0.1, base - h * 1.2, tw * 0.2, h * 0.3)
            col(cr, *inc)
            cr.fill()
    if inc:
        ic, ia = inc
        for row in range(1, 4):
            yy = base - h * row / 4
            line(cr, [(x0, yy), (x1, yy)], lw * 0.7, ic, ia * 0.5)
    if gate:
        gx, gw, gc = gate
        cr.move_to(gx - gw / 2, base)
        cr.line_to(gx - gw / 2, base - h * 0.55)
        cr.arc(gx, base - h * 0.55, gw / 2, math.pi, 2 * math.pi)
        cr.line_to(gx + gw / 2, base)
        cr.close_path()
        col(cr, gc)
        cr.fill()


def houses(cr, x0, x1, base, h, c, seed, inc=None, lw=1.0, windows=None, density=1.0):
    rng = np.random.default_rng(seed)
    x = x0
    while x < x1:
        w = h * rng.uniform(0.9, 1.8)
        hh = h * rng.uniform(0.6, 1.2)
        yb = base + rng.uniform(-h * 0.3, h * 0.15)
        cr.rectangle(x, yb - hh, w, hh + h)
        col(cr, c)
        cr.fill()
        if rng.random() < 0.6:
            fill(cr, [(x - 2, yb - hh), (x + w + 2, yb - hh), (x + w / 2, yb - hh - h * 0.3)], c)
        if windows and rng.random() < 0.8:
            wc, wa = windows
            for k in range(int(rng.integers(1, 3))):
                wx = x + w * (0.2 + 0.4 * k)
                cr.rectangle(wx, yb - hh * 0.7, w * 0.16, hh * 0.25)
                col(cr, wc, wa)
                cr.fill()
        if inc:
            line(cr, [(x + 1, yb - hh + lw * 1.5), (x + w - 1, yb - hh + lw * 1.5)], lw * 0.7, inc[0], inc[1])
        x += w * rng.uniform(0.75, 1.1) / density


def column_shaft(cr, x, base, w, h, c, inc=None, lw=1.5, broken=None, capital=True, seed=0):
    """A column (or its broken stump, `broken` = how jagged the top is) with fluting."""
    rng = np.random.default_rng(seed)
    top = base - h
    if broken:
        pts = [(x - w / 2, base), (x - w / 2, top + broken * rng.uniform(0, 1))]
        for k in range(1, 5):
            pts.append((x - w / 2 + w * k / 5, top + broken * rng.uniform(-0.3, 1.0)))
        pts += [(x + w / 2, top + broken * rng.uniform(0, 1)), (x + w / 2, base)]
        fill(cr, pts, c)
    else:
        fill(cr, [(x - w * 0.5, base), (x - w * 0.42, top), (x + w * 0.42, top), (x + w * 0.5, base)], c)
        if capital:
            fill(cr, [(x - w * 0.75, top + w * 0.05), (x + w * 0.75, top + w * 0.05),
                      (x + w * 0.62, top - w * 0.25), (x - w * 0.62, top - w * 0.25)], c)
            cr.rectangle(x - w * 0.8, top - w * 0.42, w * 1.6, w * 0.2)
            col(cr, c)
            cr.fill()
    if inc:
        ic, ia = inc
        for k in (-0.28, 0.0, 0.28):
            line(cr, [(x + w * k, base - 4), (x + w * k * 0.9, top + (broken or 0) + 6)], lw, ic, ia)


def gable_tower(cr, x, base, w, h, c, inc=None, lw=1.2):
    """A tall square tower with a pointed roof and a lit window."""
    cr.rectangle(x - w / 2, base - h, w, h + 4)
    col(cr, c)
    cr.fill()
    fill(cr, [(x - w * 0.65, base - h), (x + w * 0.65, base - h), (x, base - h - w * 1.1)], c)
    if inc:
        for k in range(1, 6):
            yy = base - h * k / 6
            line(cr, [(x - w / 2 + 2, yy), (x + w / 2 - 2, yy)], lw * 0.6, inc[0], inc[1] * 0.5)


# --- black-figure people --------------------------------------------------------------------

class Fig:
    """A black-figure person in profile. h = height from sole to crown; face = +1 (right)
    or -1 (left). Arms are given as (elbow angle, hand angle) in degrees, 0 = forward,
    90 = up."""

    def __init__(self, **kw):
        self.body = GLAZE
        self.skin = None        # women's skin in added white, as on the pots
        self.inc = CREAM
        self.stride = 0.9
        self.robe = "short"     # short chiton, long robe or none
        self.robe_col = None
        self.front = (-30, 10)  # the arm nearer the viewer
        self.back = (-60, -20)
        self.helmet = False
        self.shield = False
        self.spear = None       # angle of the spear
        self.beard = False
        self.bun = False
        self.hood = False
        self.crown = None
        self.hat = None          # "tiara": the tall felt hat of the eastern army
        self.staff = None        # (colour of the knob)
        self.carry = None        # a block on the shoulder: its colour
        self.sword = None        # hand angle of a raised sword
        self.cloak = False
        self.lean = 0.0
        self.wreath = None
        self.__dict__.update(kw)


def figure(cr, x, base, h, fig, face=1, light=None):
    """Draws a person; light = (colour, alpha) of a rim light on the side facing +x."""
    u = h / 8.0
    f = face
    lean = fig.lean

    def P(dx, dy):
        return (x + f * (dx + lean * dy / 8.0) * u, base - dy * u)

    c = fig.body
    skin = fig.skin or c
    inc_w = max(0.7, u * 0.07)
    s = fig.stride
    # Legs: thick strokes from the hip, feet pointing forward.
    for foot, knee, ww in (((s, 0), (s * 0.55 + 0.25, 2.1), 0.62), ((-s, 0), (-s * 0.45, 2.0), 0.58)):
        line(cr, [P(0, 4.0), P(*knee), P(foot[0], 0.35)], ww * u, skin if fig.robe == "none" else skin)
        fill(cr, [P(foot[0] - 0.2, 0.45), P(foot[0] + 0.55, 0.0), P(foot[0] - 0.25, 0.0)], skin)
    if fig.cloak:
        fill(cr, [P(-0.3, 6.5), P(-1.8, 5.0), P(-2.4, 2.6), P(-1.4, 3.2), P(-0.5, 4.0)],
             fig.robe_col or c, tension=0.8)
    # Back arm (behind the body).
    arm(cr, P, fig.back, u, skin, fig, front=False)
    # Torso and robe.
    rc = fig.robe_col or c
    fill(cr, [P(-0.55, 4.1), P(0.5, 4.1), P(0.72, 6.3), P(0.35, 6.8), P(-0.45, 6.8), P(-0.75, 6.2)], rc)
    if fig.robe == "short":
        fill(cr, [P(-0.6, 4.6), P(0.55, 4.6), P(s * 0.5 + 0.8, 2.4), P(-s * 0.5 - 0.8, 2.4)], rc)
        line(cr, [P(s * 0.5 + 0.7, 2.6), P(-s * 0.5 - 0.7, 2.6)], inc_w, fig.inc, 0.8)
    elif fig.robe == "long":
        fill(cr, [P(-0.6, 4.8), P(0.55, 4.8), P(s * 0.6 + 0.7, 0.25), P(-s * 0.6 - 0.8, 0.25)], rc)
        for k in (-0.35, 0.0, 0.35):
            line(cr, [P(k * 0.8, 4.2), P(k * 1.6, 0.6)], inc_w * 0.8, fig.inc, 0.55)
        line(cr, [P(s * 0.6 + 0.6, 0.55), P(-s * 0.6 - 0.7, 0.55)], inc_w, fig.inc, 0.8)
        # A meander-less hem of dots: the painter's quick border.
        for k in range(5):
            t = k / 4.0
            px, py = P(-s * 0.6 - 0.6 + t * (s * 1.2 + 1.1), 0.85)
            cr.arc(px, py, inc_w * 0.9, 0, 2 * math.pi)
            col(cr, fig.inc, 0.8)
            cr.fill()
    line(cr, [P(-0.55, 4.4), P(0.52, 4.4)], inc_w, fig.inc, 0.8)   # the belt
    # Head.
    hx, hy = P(0.15, 7.35)
    cr.arc(hx, hy, 0.55 * u, 0, 2 * math.pi)
    col(cr, skin)
    cr.fill()
    fill(cr, [P(0.55, 7.55), P(0.9, 7.15), P(0.5, 7.0)], skin)           # nose
    fill(cr, [P(-0.1, 6.6), P(0.35, 6.6), P(0.25, 7.0), P(-0.2, 7.0)], skin)  # neck
    if fig.skin:
        # A white face gets a black outline and black hair.
        cr.arc(hx, hy, 0.55 * u, 0, 2 * math.pi)
        col(cr, GLAZE)
        cr.set_line_width(inc_w)
        cr.stroke()
        fill(cr, [P(-0.45, 7.0), P(-0.5, 7.75), P(0.1, 8.0), P(0.55, 7.8), P(0.3, 7.6), P(-0.2, 7.4)],
             GLAZE, tension=0.8)
        ex, ey = P(0.42, 7.45)
        cr.arc(ex, ey, inc_w * 1.1, 0, 2 * math.pi)
        col(cr, GLAZE)
        cr.fill()
    else:
        ex, ey = P(0.4, 7.45)
        cr.arc(ex, ey, max(0.8, u * 0.09), 0, 2 * math.pi)
        col(cr, fig.inc, 0.9)
        cr.fill()
    if fig.bun:
        cr.arc(*P(-0.55, 7.4), 0.3 * u, 0, 2 * math.pi)
        col(cr, GLAZE)
        cr.fill()
    if fig.beard:
        fill(cr, [P(0.55, 7.05), P(0.6, 6.55), P(0.1, 6.75), P(0.0, 7.1)], c)
    if fig.helmet:
        fill(cr, [P(-0.6, 7.0), P(-0.65, 7.8), P(0.1, 8.05), P(0.7, 7.7), P(0.75, 7.0), P(0.45, 7.1),
                  P(0.35, 7.5), P(-0.1, 7.5), P(-0.15, 7.0)], c, tension=0.7)
        crest = [P(-0.9, 7.55), P(-0.6, 8.5), P(0.3, 8.75), P(0.8, 8.2), P(0.2, 8.05)]
        fill(cr, crest, fig.robe_col if fig.robe_col and fig.robe_col != c else c, tension=0.8)
        for k in range(5):
            a0, a1 = P(-0.55 + k * 0.28, 8.1), P(-0.5 + k * 0.28, 8.55 - abs(k - 2) * 0.1)
            line(cr, [a0, a1], inc_w * 0.8, fig.inc, 0.6)
        line(cr, [P(0.45, 7.1), P(0.35, 7.5), P(-0.1, 7.5)], inc_w, fig.inc, 0.8)
    if fig.hat == "tiara":
        fill(cr, [P(-0.55, 7.5), P(-0.35, 8.7), P(0.35, 8.6), P(0.6, 7.55)], c)
        fill(cr, [P(-0.5, 7.2), P(-0.9, 6.6), P(-0.4, 6.6)], c)
        line(cr, [P(-0.5, 7.8), P(0.55, 7.8)], inc_w, fig.inc, 0.7)
    if fig.hood:
        fill(cr, [P(0.55, 7.2), P(0.45, 8.0), P(-0.2, 8.3), P(-0.8, 7.8), P(-0.9, 6.5), P(-0.3, 6.4),
                  P(0.0, 7.3), P(0.3, 7.7)], fig.robe_col or c, tension=0.8)
    if fig.crown:
        for k in range(4):
            fill(cr, [P(-0.5 + k * 0.3, 7.8), P(-0.35 + k * 0.3, 8.35), P(-0.2 + k * 0.3, 7.8)], fig.crown)
        line(cr, [P(-0.55, 7.82), P(0.45, 7.82)], inc_w * 1.6, fig.crown)
    if fig.wreath:
        for k in range(5):
            lx, ly = P(-0.5 + k * 0.24, 7.8 + math.sin(k) * 0.05)
            cr.save()
            cr.translate(lx, ly)
            cr.rotate(-0.7 * f)
            cr.scale(1, 0.5)
            cr.arc(0, 0, u * 0.16, 0, 2 * math.pi)
            cr.restore()
            col(cr, fig.wreath)
            cr.fill()
    # Front arm and what it holds.
    arm(cr, P, fig.front, u, skin, fig, front=True)
    if fig.shield:
        sx, sy = P(0.75, 5.3)
        r = 1.35 * u
        cr.arc(sx, sy, r, 0, 2 * math.pi)
        col(cr, c)
        cr.fill()
        cr.arc(sx, sy, r * 0.84, 0, 2 * math.pi)
        cr.set_line_width(inc_w * 1.2)
        col(cr, fig.inc, 0.85)
        cr.stroke()
        em = fig.shield if isinstance(fig.shield, tuple) else None
        if em:
            cr.arc(sx, sy, r * 0.35, 0, 2 * math.pi)
            col(cr, em)
            cr.fill()
    if light:
        pass
    return u


def arm(cr, P, angles, u, skin, fig, front):
    a1, a2 = angles
    sh = (0.1, 6.35) if front else (-0.15, 6.35)
    e = (sh[0] + 1.35 * math.cos(math.radians(a1)), sh[1] + 1.35 * math.sin(math.radians(a1)))
    hnd = (e[0] + 1.25 * math.cos(math.radians(a2)), e[1] + 1.25 * math.sin(math.radians(a2)))
    if front and fig.spear is not None:
        ang = math.radians(fig.spear)
        dx, dy = math.cos(ang), math.sin(ang)
        p0, p1 = P(hnd[0] - dx * 3.4, hnd[1] - dy * 3.4), P(hnd[0] + dx * 3.6, hnd[1] + dy * 3.6)
        line(cr, [p0, p1], max(1.0, u * 0.11), fig.body)
        tip = P(hnd[0] + dx * 4.3, hnd[1] + dy * 4.3)
        nx, ny = -dy * 0.18, dx * 0.18
        fill(cr, [tip, P(hnd[0] + dx * 3.5 + nx, hnd[1] + dy * 3.5 + ny),
                  P(hnd[0] + dx * 3.5 - nx, hnd[1] + dy * 3.5 - ny)], fig.body)
    if front and fig.staff:
        top = P(hnd[0] + 0.1, hnd[1] + 2.0)
        line(cr, [P(hnd[0], hnd[1] - 4.5), top], max(1.0, u * 0.12), fig.body)
        cr.arc(top[0], top[1], u * 0.22, 0, 2 * math.pi)
        col(cr, fig.staff)
        cr.fill()
    if front and fig.sword is not None:
        ang = math.radians(fig.sword)
        dx, dy = math.cos(ang), math.sin(ang)
        line(cr, [P(*hnd), P(hnd[0] + dx * 2.3, hnd[1] + dy * 2.3)], max(1.0, u * 0.16), fig.body)
        line(cr, [P(hnd[0] - dy * 0.3, hnd[1] + dx * 0.3), P(hnd[0] + dy * 0.3, hnd[1] - dx * 0.3)],
             max(1.0, u * 0.12), fig.body)
    line(cr, [P(*sh), P(*e), P(*hnd)], 0.34 * u, skin if fig.skin else fig.body if not front else skin)
    if front and fig.carry:
        bx, by = P(hnd[0] - 0.2, hnd[1] + 0.5)
        cr.rectangle(bx - 0.9 * u, by - 0.75 * u, 1.8 * u, 0.85 * u)
        col(cr, fig.carry)
        cr.fill()
        cr.rectangle(bx - 0.9 * u, by - 0.75 * u, 1.8 * u, 0.85 * u)
        cr.set_line_width(max(0.7, u * 0.06))
        col(cr, GLAZE, 0.8)
        cr.stroke()


def hoplite(**kw):
    d = dict(helmet=True, shield=True, spear=10, front=(-20, 20), back=(-80, -30), stride=1.1)
    d.update(kw)
    return Fig(**d)


def eastern(**kw):
    d = dict(hat="tiara", beard=True, spear=75, front=(-70, 80), back=(-100, -60), robe="long",
             stride=1.0, shield=False)
    d.update(kw)
    return Fig(**d)


def woman(**kw):
    d = dict(skin=CREAM, robe="long", bun=True, stride=0.55, front=(-50, 20), back=(-70, -40))
    d.update(kw)
    return Fig(**d)


# --- ships, trees, fire -------------------------------------------------------------------------

def ship(cr, x, water, L, c, sail=None, inc=None, lw=1.2, face=1, oars=True, eye=True, sail_mark=None):
    """A war galley in profile: ram, curled stern, oars, mast and square sail."""
    f = face

    def P(dx, dy):
        return (x + f * dx * L, water - dy * L)

    hull = [P(0.5, 0.0), P(0.58, -0.02), P(0.48, 0.05), P(0.40, 0.07), P(-0.38, 0.07), P(-0.5, 0.14),
            P(-0.56, 0.24), P(-0.5, 0.26), P(-0.48, 0.16), P(-0.42, 0.02), P(0.3, -0.02)]
    fill(cr, hull, c, tension=0.3)
    if oars:
        for k in range(11):
            ox = -0.33 + k * 0.065
            line(cr, [P(ox, 0.05), P(ox - 0.06, -0.07)], max(1.0, L * 0.006), c)
    line(cr, [P(0.0, 0.06), P(0.0, 0.62)], max(1.0, L * 0.012), c)
    if sail:
        top, bot = 0.58, 0.24
        pts = [P(-0.2, top), P(0.2, top), P(0.22, bot), P(0.0, bot + 0.03), P(-0.22, bot)]
        fill(cr, pts, sail, tension=None)
        line(cr, [P(-0.24, top), P(0.24, top)], max(1.0, L * 0.01), c)
        if sail_mark:
            mc, kind = sail_mark
            sx, sy = P(0.0, (top + bot) / 2)
            if kind == "eye":
                cr.save()
                cr.translate(sx, sy)
                cr.scale(1, 0.55)
                cr.arc(0, 0, L * 0.08, 0, 2 * math.pi)
                cr.restore()
                col(cr, mc)
                cr.fill()
                cr.arc(sx, sy, L * 0.025, 0, 2 * math.pi)
                col(cr, GLAZE)
                cr.fill()
            else:
                for k in range(8):
                    a = k * math.pi / 4
                    line(cr, [(sx, sy), (sx + math.cos(a) * L * 0.09, sy + math.sin(a) * L * 0.09)],
                         max(1.0, L * 0.01), mc)
        if inc:
            for k in (-0.1, 0.1):
                line(cr, [P(k, top - 0.02), P(k * 1.05, bot + 0.02)], lw * 0.7, inc[0], inc[1] * 0.5)
    if inc:
        ic, ia = inc
        line(cr, [P(-0.42, 0.05), P(0.42, 0.03)], lw, ic, ia)
        if eye:
            ex, ey = P(0.42, 0.035)
            cr.arc(ex, ey, L * 0.012, 0, 2 * math.pi)
            col(cr, ic, ia)
            cr.fill()


def cypress(cr, x, base, h, c):
    fill(cr, [(x, base - h), (x + h * 0.09, base - h * 0.6), (x + h * 0.07, base), (x - h * 0.07, base),
              (x - h * 0.09, base - h * 0.6)], c, tension=0.8)


def olive(cr, x, base, h, c, seed, inc=None, lw=1.0):
    rng = np.random.default_rng(seed)
    line(cr, [(x, base), (x + h * 0.05, base - h * 0.35), (x - h * 0.03, base - h * 0.55)], h * 0.08, c)
    for _ in range(7):
        bx = x + rng.uniform(-0.35, 0.35) * h
        by = base - h * rng.uniform(0.55, 0.9)
        cr.arc(bx, by, h * rng.uniform(0.16, 0.24), 0, 2 * math.pi)
        col(cr, c)
        cr.fill()
    if inc:
        for _ in range(12):
            bx = x + rng.uniform(-0.35, 0.35) * h
            by = base - h * rng.uniform(0.55, 0.95)
            line(cr, [(bx, by), (bx + h * 0.05, by - h * 0.02)], lw, inc[0], inc[1])


def pine(cr, x, base, h, c, inc=None, lw=1.0):
    line(cr, [(x, base), (x, base - h * 0.9)], h * 0.05, c)
    for k in range(5):
        t = k / 5.0
        y = base - h * (0.25 + 0.7 * t)
        w = h * 0.38 * (1 - t * 0.75)
        fill(cr, [(x - w, y + h * 0.1), (x + w, y + h * 0.1), (x, y - h * 0.12)], c)
        if inc:
            line(cr, [(x - w * 0.7, y + h * 0.07), (x + w * 0.7, y + h * 0.07)], lw, inc[0], inc[1])


def fires(cr, pts, size, seed, a=1.0, tongues=4):
    """Fires: a glow, then a cluster of licking tongues, tallest in the middle."""
    rng = np.random.default_rng(seed)
    for i, (x, y) in enumerate(pts):
        s = size * rng.uniform(0.7, 1.2)
        cr.arc(x, y - s * 0.5, s * 2.2, 0, 2 * math.pi)
        cr.set_source(rgrad(x, y - s * 0.5, s * 2.2, [(0, (1.0, 0.62, 0.22, 0.5 * a)), (1, (1.0, 0.4, 0.1, 0))]))
        cr.fill()
        for k in range(tongues):
            off = (k - (tongues - 1) / 2) / max(1, tongues - 1)
            ss = s * (1.0 - abs(off) * 0.8) * rng.uniform(0.8, 1.15)
            fire_tongue(cr, x + off * s * 0.9, y, ss, ang=-90 + off * 25 + rng.uniform(-8, 8),
                        seed=seed * 31 + i * 7 + k, lw=0.0)


def embers(cr, w, h, n, seed, y0, y1, x0=0, x1=None):
    rng = np.random.default_rng(seed)
    for _ in range(n):
        x, y = rng.uniform(x0, x1 or w), rng.uniform(y0, y1)
        r = rng.uniform(0.8, 2.2)
        cr.arc(x, y, r, 0, 2 * math.pi)
        col(cr, mixc(GOLD_LIGHT, (1, 0.5, 0.2), rng.random()), rng.uniform(0.4, 0.95))
        cr.fill()


def bolt(cr, pts, w, c=GOLD_LIGHT, glow=(1.0, 0.95, 0.7)):
    for ww, a in ((w * 6, 0.12), (w * 3, 0.25)):
        line(cr, pts, ww, glow, a)
    line(cr, pts, w, c)
    line(cr, pts, w * 0.4, (1, 1, 0.95))


def zigzag(x0, y0, x1, y1, n, seed, amp):
    rng = np.random.default_rng(seed)
    pts = [(x0, y0)]
    for k in range(1, n):
        t = k / n
        pts.append((x0 + (x1 - x0) * t + rng.uniform(-amp, amp), y0 + (y1 - y0) * t))
    pts.append((x1, y1))
    return pts


# --- the story's people from the dialogs, as busts ------------------------------------------

def bust(P, height, grade=None, grade_k=0.0):
    """A dialog character's bust (body, head, attribute) drawn `height` px from the bottom
    of the body to the crown; graded toward a light colour so it sits in the scene."""
    size = 900
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, size, size)
    cr = cairo.Context(surf)
    cr.set_antialias(cairo.ANTIALIAS_BEST)
    cr.translate(450, 560)
    if P["faces"] == "left":
        cr.scale(-1, 1)
    cr.save()
    body_base(cr, P)
    cr.restore()
    cr.save()
    draw_head(cr, P)
    cr.restore()
    if "arm" in P:
        cr.save()
        P["arm"]["draw"](cr, P)
        cr.restore()
    arr = as_array(surf)
    if grade is not None:
        g = np.array(grade[::-1], dtype=np.float32)   # BGR premultiplied
        a = arr[..., 3:4]
        arr[..., :3] = arr[..., :3] * (1 - grade_k) + arr[..., :3] * g * grade_k * 1.2
        arr[..., :3] = np.minimum(arr[..., :3], a)
    ys, xs = np.nonzero(arr[..., 3] > 0.01)
    top, bottom = ys.min(), ys.max() + 1
    x0, x1 = xs.min(), xs.max() + 1
    cropped = from_array(np.ascontiguousarray(arr[top:bottom, x0:x1]))
    k = height / float(bottom - top)
    # neck point (450, 560) in the cropped picture:
    nx, ny = (450 - x0), (560 - top)
    return cropped, k, (nx, ny)


def place(cr, pic, x, bottom, k=1.0, anchor="bottom", alpha=1.0):
    """Paints a (surface, scale, neck) bust with its bottom centre at (x, bottom)."""
    surf, s, _ = pic
    s *= k
    w, h = surf.get_width() * s, surf.get_height() * s
    cr.save()
    cr.translate(x - w / 2, bottom - h)
    cr.scale(s, s)
    cr.set_source_surface(surf, 0, 0)
    cr.get_source().set_filter(cairo.FILTER_GOOD)
    cr.paint_with_alpha(alpha)
    cr.restore()
    return w, h


# --- layers: sizes, poses, coverage ---------------------------------------------------------

class Layer:
    """One picture of a scene: its file, size, handle, and the track and scales of its
    pose (game coordinates). `opaque` layers must cover the canvas."""

    def __init__(self, path, size, handle, p0, p1, s0, s1, opaque=False):
        self.path, self.size, self.handle = path, size, handle
        self.p0, self.p1, self.s0, self.s1 = p0, p1, s0, s1
        self.opaque = opaque

    def pose(self, t):
        px = self.p0[0] + (self.p1[0] - self.p0[0]) * t
        py = self.p0[1] + (self.p1[1] - self.p0[1]) * t
        s = self.s0 + (self.s1 - self.s0) * t
        return px, py, s

    def rect(self, t):
        """Where the picture lies on the canvas at progress t: x0, y0, x1, y1."""
        px, py, s = self.pose(t)
        hx, hy = self.handle
        w, h = self.size
        return (px + GX - hx * s, py - hy * s, px + GX + (w - hx) * s, py + (h - hy) * s)

    def ref_t(self):
        return 1.0 if self.s1 <= self.s0 else 0.0

    def begin(self):
        """A surface for the picture and a context that draws in canvas coordinates at the
        reference pose (the smaller end of the zoom, where the picture is sharpest)."""
        w, h = self.size
        surf, cr = new(w, h)
        px, py, s = self.pose(self.ref_t())
        cr.translate(self.handle[0], self.handle[1])
        cr.scale(1 / s, 1 / s)
        cr.translate(-(px + GX), -py)
        return surf, cr

    def seen_edges(self):
        """The picture's edges that ever lie inside the canvas."""
        edges = set()
        for i in range(21):
            x0, y0, x1, y1 = self.rect(i / 20.0)
            if x0 > 0.5:
                edges.add("left")
            if x1 < CW - 0.5:
                edges.add("right")
            if y0 > 0.5:
                edges.add("top")
            if y1 < CH - 0.5:
                edges.add("bottom")
        return edges


def check_cover(layers, name):
    """Every moment of the scene, its opaque pictures must cover the canvas."""
    for i in range(41):
        t = i / 40.0
        ok = any(L.opaque and L.rect(t)[0] <= 0.01 and L.rect(t)[1] <= 0.01 and
                 L.rect(t)[2] >= CW - 0.01 and L.rect(t)[3] >= CH - 0.01 for L in layers)
        if not ok:
            raise ValueError("%s does not cover the canvas at progress %.3f" % (name, t))


def feather(surf, edges, width=56):
    """Fades an upper picture to nothing at the edges that show on screen."""
    if not edges:
        return surf
    arr = surf_array(surf)
    h, w = arr.shape[:2]
    fx = np.ones(w, dtype=np.float32)
    fy = np.ones(h, dtype=np.float32)
    ramp = np.clip(np.arange(width, dtype=np.float32) / width, 0, 1) ** 1.5
    if "left" in edges:
        fx[:width] = np.minimum(fx[:width], ramp[: min(width, w)])
    if "right" in edges:
        fx[-width:] = np.minimum(fx[-width:], ramp[::-1][-min(width, w):])
    if "top" in edges:
        fy[:width] = np.minimum(fy[:width], ramp[: min(width, h)])
    if "bottom" in edges:
        fy[-width:] = np.minimum(fy[-width:], ramp[::-1][-min(width, h):])
    arr *= (fy[:, None] * fx[None, :])[..., None]
    return from_array(arr)


def finish(ctx, L, surf, seed=1, grain=0.10):
    """Grain, feathering and saving of one picture; returns what was saved."""
    surf = fired(surf, seed, grain)
    if L.opaque:
        save_jpg(ctx, surf, BASE + L.path, quality=88)
    else:
        surf = feather(surf, L.seen_edges())
        save_png(ctx, surf, BASE + L.path)
    return surf


def compose(layers, pics, t, effects=True):
    """The scene as the game draws it at progress t, with the film dressing."""
    surf, cr = new(CW, CH)
    col(cr, (0, 0, 0))
    cr.paint()
    for L, pic in zip(layers, pics):
        px, py, s = L.pose(t)
        cr.save()
        cr.translate(px + GX, py)
        cr.scale(s, s)
        cr.translate(-L.handle[0], -L.handle[1])
        cr.set_source_surface(pic, 0, 0)
        cr.get_source().set_filter(cairo.FILTER_GOOD)
        cr.paint()
        cr.restore()
    if effects:
        film(cr, 0.5)
    return surf


_FILM = {}


def film(cr, pulse):
    """The film dressing as the story screen draws it: light mask, dark corners, bar."""
    if not _FILM:
        _FILM["mask"] = movie_mask()
        _FILM["dark"] = dark_corners()
        _FILM["bar"] = bar()
    cr.save()
    cr.set_operator(cairo.OPERATOR_ADD)
    cr.translate(GX + 512, 384)
    cr.scale(2, 2)
    m = _FILM["mask"]
    cr.set_source_surface(m, -m.get_width() / 2, -m.get_height() / 2)
    cr.paint_with_alpha(0.15 + math.sin(math.radians(90 * pulse)) * 0.4)
    cr.restore()
    cr.save()
    cr.translate(GX + 512, 384)
    cr.scale(4, 4)
    d = _FILM["dark"]
    cr.set_source_surface(d, -d.get_width() / 2, -d.get_height() / 2)
    cr.get_source().set_filter(cairo.FILTER_GOOD)
    cr.paint_with_alpha(0.45)
    cr.restore()
    cr.save()
    cr.translate(0, 648)
    cr.scale(CW, 1)
    cr.set_source_surface(_FILM["bar"], 0, 0)
    cr.paint_with_alpha(0.7)
    cr.restore()


# --- the film pieces ---------------------------------------------------------------------------

def dark_corners(w=342, h=192):
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    dx = (xx - (w - 1) / 2) / (w / 2)
    dy = (yy - (h - 1) / 2) / (h / 2)
    d = np.sqrt(dx ** 2 * 0.9 + dy ** 2 * 1.1)
    n = fractal_noise(w, h, 401, octaves=4, base=4)
    a = np.clip((d - 0.62 + (n - 0.5) * 0.18) / 0.55, 0, 1) ** 1.6
    arr = np.zeros((h, w, 3))
    arr[...] = (0.035, 0.025, 0.018)
    return array_surface(arr, a)


def movie_mask(w=683, h=384):
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    n = fractal_noise(w, h, 402, octaves=5, base=3)
    dx = (xx - w * 0.47) / (w * 0.46)
    dy = (yy - h * 0.45) / (h * 0.52)
    d = np.sqrt(dx ** 2 + dy ** 2) + (n - 0.5) * 0.55
    a = np.clip(1 - d, 0, 1) ** 1.8
    arr = np.zeros((h, w, 3))
    arr[..., 0] = 0.62
    arr[..., 1] = 0.44
    arr[..., 2] = 0.22
    return array_surface(arr, a * 0.9)


def movie_line(w, seed):
    h = 768
    rng = np.random.default_rng(seed)
    prof = np.exp(-((np.arange(w) - (w - 1) / 2) ** 2) / (2 * (w / 4.0) ** 2))
    along = 0.55 + 0.45 * fractal_noise(1, h, seed, octaves=5, base=6)[:, 0]
    gaps = blur(rng.random(h // 8 + 1)[None, :] , 1.0)[0]
    gaps = np.repeat(gaps, 8)[:h]
    along *= np.clip((gaps - 0.25) * 3, 0.15, 1)
    a = along[:, None] * prof[None, :]
    arr = np.zeros((h, w, 3))
    arr[...] = (0.98, 0.95, 0.86)
    return array_surface(arr, np.clip(a, 0, 1))


def bar(h=120):
    t = np.arange(h, dtype=np.float32) / (h - 1)
    a = np.clip(t / 0.28, 0, 1) ** 1.3 * (0.78 + 0.2 * t)
    arr = np.zeros((h, 1, 3))
    for i, c in enumerate((0.09, 0.055, 0.04)):
        arr[:, 0, i] = c * (1 - 0.5 * t)
    arr = np.maximum(arr, 0.03)
    return array_surface(arr, a[:, None])


# =====================================================================================
# The scenes. Each returns its layers and paints them; the sizes follow from the tracks.
# =====================================================================================

def back(folder, s0, s1, name="Back.jpg", handle=(683, 384), p0=(512, 384), p1=(512, 384), size=(CW, CH)):
    return Layer(folder + "/" + name, size, handle, p0, p1, s0, s1, opaque=True)


# --- shared pieces of the scenes ------------------------------------------------------------

def sea(cr, y0, y1, top, bottom, wave, seed, a=0.5, x0=0, x1=CW, n=220):
    """Water: a gradient with incised wave strokes, longer and thicker nearer."""
    cr.rectangle(x0, y0, x1 - x0, y1 - y0)
    cr.set_source(vgrad(y0, y1, [(0, top), (1, bottom)]))
    cr.fill()
    rng = np.random.default_rng(seed)
    for _ in range(n):
        y = y0 + (y1 - y0) * rng.random() ** 1.4
        d = (y - y0) / max(1, y1 - y0)
        x = rng.uniform(x0, x1)
        ln = (8 + 60 * d) * rng.uniform(0.5, 1.2)
        line(cr, [(x, y), (x + ln * 0.5, y - 1.5 - 3 * d), (x + ln, y)], 0.8 + 2.2 * d, wave,
             a * rng.uniform(0.4, 1.0), tension=1.0)


def crowd(cr, x0, x1, base, h, seed, face=1, kinds=("man", "woman", "hoplite"), inc=CREAM, step=0.55,
          body=GLAZE, jitter=0.12, **kw):
    """A row of black-figure people walking one way."""
    rng = np.random.default_rng(seed)
    x = x0
    while x < x1:
        kind = kinds[int(rng.integers(len(kinds)))]
        hh = h * rng.uniform(1 - jitter, 1 + jitter * 0.5)
        if kind == "woman":
            fg = woman(**dict(dict(inc=inc, body=body), **kw))
        elif kind == "hoplite":
            fg = hoplite(**dict(dict(inc=inc, body=body), **kw))
        elif kind == "eastern":
            fg = eastern(**dict(dict(inc=inc, body=body, shield=bool(rng.random() < 0.4)), **kw))
        elif kind == "child":
            d = dict(inc=inc, body=body, stride=0.6, front=(-40, 0))
            d.update(kw)
            fg = Fig(**d)
            hh *= 0.6
        else:
            d = dict(inc=inc, body=body, beard=bool(rng.random() < 0.5), stride=rng.uniform(0.6, 1.1),
                     front=(rng.uniform(-70, -20), rng.uniform(-10, 40)))
            d.update(kw)
            fg = Fig(**d)
        figure(cr, x, base + rng.uniform(-2, 3), hh, fg, face=face)
        x += h * step * rng.uniform(0.7, 1.3)


def banner(cr, x, top, h, c, mark=None, face=1):
    line(cr, [(x, top + h), (x, top)], max(1.2, h * 0.03), GLAZE)
    pts = [(x, top + h * 0.02), (x + face * h * 0.42, top + h * 0.06), (x + face * h * 0.36, top + h * 0.2),
           (x + face * h * 0.44, top + h * 0.32), (x, top + h * 0.3)]
    fill(cr, pts, c, tension=0.5)
    if mark:
        cr.arc(x + face * h * 0.18, top + h * 0.16, h * 0.05, 0, 2 * math.pi)
        col(cr, mark)
        cr.fill()


def meander_line(cr, x0, x1, y, size, c, a=1.0, lw=None):
    """A plain meander border, for the painted frames of the tower and the oracle."""
    s = size / 5.0
    n = int((x1 - x0) // size)
    cr.set_line_width(lw or max(1.0, size * 0.1))
    for i in range(n):
        bx = x0 + i * size
        pts = [(bx, y + 5 * s), (bx, y), (bx + 4 * s, y), (bx + 4 * s, y + 3 * s), (bx + 1.5 * s, y + 3 * s),
               (bx + 1.5 * s, y + 1.5 * s), (bx + 2.6 * s, y + 1.5 * s)]
        cr.move_to(*pts[0])
        for q in pts[1:]:
            cr.line_to(*q)
        cr.move_to(bx, y + 5 * s)
        cr.line_to(bx + size, y + 5 * s)
    col(cr, c, a)
    cr.stroke()


def harbour_city(cr, cx, base, k, stone, dark, inc, seed, burnt=False, colossus=False):
    """The city on its hill with the acropolis, walls and houses, `k` = scale."""
    hill = [(cx - 420 * k, base), (cx - 300 * k, base - 90 * k), (cx - 170 * k, base - 170 * k),
            (cx - 40 * k, base - 200 * k), (cx + 110 * k, base - 195 * k), (cx + 230 * k, base - 140 * k),
            (cx + 340 * k, base - 60 * k), (cx + 430 * k, base)]
    fill(cr, hill + [(cx + 430 * k, base + 30 * k), (cx - 420 * k, base + 30 * k)], dark, tension=0.8)
    temple(cr, cx - 110 * k, base - 196 * k, 200 * k, 130 * k, stone, inc=inc, n=8, lw=max(0.8, k))
    temple(cr, cx + 130 * k, base - 180 * k, 80 * k, 60 * k, stone, inc=inc, n=4, lw=max(0.8, k))
    houses(cr, cx - 330 * k, cx + 330 * k, base - 70 * k, 26 * k, stone, seed, inc=inc, lw=k,
           windows=(dark, 0.8))
    houses(cr, cx - 260 * k, cx + 250 * k, base - 120 * k, 22 * k, mixc(stone, dark, 0.15), seed + 1,
           windows=(dark, 0.8))
    walls(cr, cx - 440 * k, cx + 450 * k, base + 4 * k, 34 * k, stone, towers=6, inc=(dark, 0.6), lw=k,
          gate=(cx - 40 * k, 24 * k, dark))
    for i in range(6):
        cypress(cr, cx - 360 * k + i * 140 * k, base - 20 * k, 44 * k, dark)
    if colossus:
        from map import statue_figure
        statue_figure(cr, cx + 520 * k, base + 10 * k, 260 * k, col=GOLD, spear=False, shield=False, torch=True)
        cr.rectangle(cx + 490 * k, base + 10 * k, 60 * k, 30 * k)
        col(cr, stone)
        cr.fill()


# --- Scene 1: the city in its golden age at dawn, seen from the sea -----------------------------

def scene01(ctx):
    B = back("Scene-01", 1.0, 1.05, name="Layer-0.jpg")
    surf, cr = B.begin()
    sky(cr, CW, CH, [(0, (0.80, 0.45, 0.28)), (0.45, (0.95, 0.68, 0.45)), (0.8, (0.99, 0.88, 0.66)),
                     (1, (1.0, 0.93, 0.74))], sun=(420, 392, 34, (1.0, 0.90, 0.60)), horizon=400)
    for x, y, w, h, sd in ((80, 120, 300, 34, 1), (860, 90, 380, 40, 2), (560, 200, 260, 26, 3),
                           (1100, 240, 220, 22, 4)):
        cloud_band(cr, x, y, w, h, (0.99, 0.86, 0.66), 0.8, seed=sd, rim=((0.78, 0.42, 0.26), 1.2, 0.5))
    land(cr, ridge(-20, CW + 20, 380, 26, 11), CH, mixc(SLIP, CLAY, 0.35))
    land(cr, ridge(-20, 520, 398, 14, 12), CH, mixc(SLIP, CLAY, 0.55))
    harbour_city(cr, 830, 430, 0.9, (0.97, 0.90, 0.76), (0.74, 0.40, 0.22), ((0.62, 0.30, 0.16), 0.7), 21)
    sea(cr, 420, CH, (0.93, 0.74, 0.52), (0.22, 0.16, 0.16), (1.0, 0.95, 0.8), 31, a=0.55, n=300)
    # the sun's road on the water
    for i in range(40):
        y = 425 + i * 8
        wdt = 20 + i * 4
        line(cr, [(420 - wdt / 2, y), (420 + wdt / 2, y)], 1.5 + i * 0.05, (1.0, 0.93, 0.7), 0.5 - i * 0.01)
    # the harbour's own ships, cream sails
    ship(cr, 1180, 480, 150, (0.40, 0.20, 0.12), sail=CREAM, inc=(CREAM, 0.7), sail_mark=(GOLD, "sun"))
    ship(cr, 1010, 470, 100, (0.50, 0.26, 0.15), sail=CREAM, sail_mark=(GOLD, "sun"))
    ship(cr, 220, 470, 110, (0.45, 0.22, 0.14), sail=CREAM, face=-1, sail_mark=(GOLD, "sun"))
    # the near prow we watch from, black glaze with its eye
    fill(cr, [(-10, 700), (160, 672), (300, 690), (340, 720), (320, CH + 10), (-10, CH + 10)], GLAZE, tension=0.4)
    line(cr, [(0, 712), (150, 690), (300, 706)], 2.0, CREAM, 0.7, tension=0.8)
    cr.arc(250, 712, 9, 0, 2 * math.pi)
    col(cr, CREAM)
    cr.fill()
    cr.arc(252, 712, 4, 0, 2 * math.pi)
    col(cr, GLAZE)
    cr.fill()
    for gx in range(-10, CW, 80):
        pass
    vignette(cr, CW, CH, 0.18)
    finish(ctx, B, surf, 1)
    return [B]


# --- Scene 2: Tarquinius in his tower over the glowing map --------------------------------------

def scene02(ctx):
    B = Layer("Scene-02/Layer-0.jpg", (CW, CH), (171, 0), (0, 0), (-24, -48), 1.0, 1.1, opaque=True)
    F = Layer("Scene-02/Layer-1.png", (680, CH), (171, 0), (700, 0), (748, -32), 1.0, 1.05)
    surf, cr = B.begin()
    # the tower room: a great arched window on a purple dusk, the coast far below
    col(cr, (0.20, 0.10, 0.12))
    cr.paint()
    cr.save()
    cr.move_to(140, 740)
    cr.line_to(140, 300)
    cr.arc(470, 300, 330, math.pi, 2 * math.pi)
    cr.line_to(800, 740)
    cr.close_path()
    cr.clip()
    sky(cr, CW, CH, [(0, (0.22, 0.10, 0.22)), (0.5, (0.55, 0.22, 0.24)), (0.85, (0.90, 0.52, 0.30)),
                     (1, (0.98, 0.74, 0.45))], horizon=520)
    stars(cr, CW, 300, 50, 22)
    cr.arc(300, 170, 26, 0, 2 * math.pi)
    col(cr, (0.98, 0.92, 0.78))
    cr.fill()
    land(cr, ridge(100, 840, 520, 30, 23), CH, (0.55, 0.26, 0.22))
    land(cr, ridge(100, 840, 580, 20, 24), CH, (0.36, 0.15, 0.16))
    harbour_city(cr, 470, 590, 0.35, (0.80, 0.55, 0.42), (0.36, 0.15, 0.16), None, 25)
    sea(cr, 600, CH, (0.62, 0.32, 0.28), (0.22, 0.10, 0.14), (1.0, 0.8, 0.6), 26, a=0.35, n=80)
    cr.restore()
    # stone of the tower wall, dark glaze with incised blocks and a meander band
    cr.save()
    cr.rectangle(0, 0, CW, CH)
    cr.move_to(140, 740)
    cr.line_to(140, 300)
    cr.arc(470, 300, 330, math.pi, 2 * math.pi)
    cr.line_to(800, 740)
    cr.close_path()
    cr.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    cr.clip()
    col(cr, (0.15, 0.08, 0.10))
    cr.paint()
    rng = np.random.default_rng(27)
    for row in range(0, 16):
        y = row * 52
        off = (row % 2) * 60
        line(cr, [(0, y), (CW, y)], 1.2, (0.45, 0.26, 0.30), 0.45)
        for x in range(-off, CW, 120):
            line(cr, [(x, y), (x, y + 52)], 1.2, (0.45, 0.26, 0.30), 0.45)
    cr.restore()
    cr.move_to(140, 740)
    cr.line_to(140, 300)
    cr.arc(470, 300, 330, math.pi, 2 * math.pi)
    cr.line_to(800, 740)
    cr.set_line_width(14)
    col(cr, (0.09, 0.04, 0.06))
    cr.stroke()
    meander_line(cr, 0, CW, 20, 26, (0.62, 0.42, 0.30), 0.6)
    # the green glow of the map spills over the wall
    cr.arc(1000, 640, 520, 0, 2 * math.pi)
    cr.set_source(rgrad(1000, 640, 520, [(0, EYE_GREEN + (0.35,)), (1, EYE_GREEN + (0,))]))
    cr.fill()
    vignette(cr, CW, CH, 0.35)
    finish(ctx, B, surf, 2)
    # the sorcerer over his table and the glowing map
    surf, cr = F.begin()
    tq = bust(TARQUINIUS, 600, grade=(0.7, 1.0, 0.7), grade_k=0.35)
    place(cr, tq, 1090, 720)
    # table: black glaze with a meander edge
    fill(cr, [(720, 640), (1366, 600), (1366, CH + 10), (700, CH + 10)], GLAZE)
    meander_line(cr, 730, 1360, 648, 22, GOLD, 0.8)
    # the map: a cream sheet glowing green, with the city drawn on it
    mp = [(760, 632), (1000, 600), (1120, 612), (890, 648)]
    fill(cr, mp, (0.85, 0.95, 0.70))
    cr.save()
    polygon(cr, mp)
    cr.clip()
    for k in range(8):
        line(cr, [(780 + k * 40, 640), (830 + k * 40, 604)], 1.0, (0.2, 0.4, 0.15), 0.5)
    cr.arc(930, 624, 10, 0, 2 * math.pi)
    col(cr, (0.6, 0.1, 0.1), 0.8)
    cr.fill()
    cr.restore()
    cr.arc(940, 625, 200, 0, 2 * math.pi)
    cr.set_source(rgrad(940, 625, 200, [(0, EYE_GREEN + (0.45,)), (1, EYE_GREEN + (0,))]))
    cr.fill()
    # a raven on the table's end
    figure_raven(cr, 1280, 598, 60)
    finish(ctx, F, surf, 3)
    return [B, F]


def figure_raven(cr, x, y, s):
    fill(cr, [(x - s * 0.5, y - s * 0.3), (x - s * 0.1, y - s * 0.55), (x + s * 0.2, y - s * 0.45),
              (x + s * 0.5, y - s * 0.1), (x + s * 0.1, y), (x - s * 0.3, y - s * 0.05), (x - s * 0.75, y - s * 0.05)],
         GLAZE, tension=0.6)
    cr.arc(x - s * 0.45, y - s * 0.52, s * 0.14, 0, 2 * math.pi)
    col(cr, GLAZE)
    cr.fill()
    fill(cr, [(x - s * 0.56, y - s * 0.55), (x - s * 0.78, y - s * 0.48), (x - s * 0.55, y - s * 0.45)], GLAZE)
    cr.arc(x - s * 0.48, y - s * 0.55, s * 0.03, 0, 2 * math.pi)
    col(cr, EYE_GREEN)
    cr.fill()
    line(cr, [(x - s * 0.1, y), (x - s * 0.1, y + s * 0.12)], s * 0.04, GLAZE)


# --- Scene 3: Xerxes' army marching over the hills ------------------------------------------------

def scene03(ctx):
    B = back("Scene-03", 1.1, 1.0)
    F = Layer("Scene-03/Layer-1.png", (540, CH), (247, 768), (1032, 768), (950, 768), 1.15, 1.0)
    surf, cr = B.begin()
    sky(cr, CW, CH, [(0, (0.86, 0.50, 0.30)), (0.6, (0.97, 0.78, 0.52)), (1, (0.99, 0.90, 0.70))], horizon=420,
        sun=(1050, 250, 40, (1.0, 0.85, 0.55)))
    for x, y, w, h, sd in ((60, 140, 340, 30, 5), (700, 110, 300, 36, 6)):
        cloud_band(cr, x, y, w, h, (0.99, 0.88, 0.70), 0.8, seed=sd, rim=((0.80, 0.45, 0.28), 1.2, 0.5))
    # hills in four values, far pale to near dark, with the army's columns on each
    layers = [(360, 40, SLIP, 0.15, 10), (430, 50, CLAY_LIGHT, 0.35, 12), (520, 60, CLAY, 0.6, 18),
              (620, 50, CLAY_DARK, 0.8, 28)]
    for i, (base, amp, c, d, fh) in enumerate(layers):
        r = ridge(-30, CW + 30, base, amp, 40 + i, rough=0.5)
        land(cr, r, CH, mixc(c, SLIP, 0.25 * (1 - d)))
        incise_along(cr, r, 6 + i * 2, 1 + i * 0.4, CREAM, 0.25 + 0.1 * i)
        # marching ranks follow the crest
        tint = mixc(tone(d + 0.3), SLIP, 0.4 * (1 - d))
        step = fh * 0.5
        x = 40.0 + i * 30
        while x < CW - 40:
            j = int(x / ((CW + 60) / (len(r) - 1)))
            yb = r[min(len(r) - 1, max(0, j + 1))][1] + fh * 0.6
            if i >= 2:
                figure(cr, x, yb, fh, eastern(body=tint, inc=CREAM, stride=0.9, spear=80, front=(-80, 85)), face=-1)
            else:
                line(cr, [(x, yb), (x, yb - fh)], max(1.0, fh * 0.25), tint)
                line(cr, [(x, yb - fh), (x, yb - fh * 1.8)], 0.8, tint)
            x += step
        if i in (1, 2):
            for bx in range(200 + i * 70, CW - 100, 260):
                j = int(bx / ((CW + 60) / (len(r) - 1)))
                by = r[min(len(r) - 1, j + 1)][1]
                banner(cr, bx, by - fh * 4.4, fh * 4.2, mixc(RED, SLIP, 0.4 * (1 - d)), face=-1)
    haze(cr, CW, 560, 640, SLIP, 0.2)
    vignette(cr, CW, CH, 0.22)
    finish(ctx, B, surf, 3)
    # the near rank climbing the slope on the right, under their banners
    surf, cr = F.begin()
    slope = [(700, 768), (760, 660), (880, 600), (1040, 570), (1220, 560), (1400, 580), (1400, 800), (700, 800)]
    fill(cr, slope, GLAZE, tension=0.6)
    line(cr, [(760, 668), (880, 608), (1040, 578), (1400, 588)], 1.6, CREAM, 0.5, tension=0.8)
    for i, x in enumerate(range(930, 1400, 62)):
        yb = 610 - (x - 860) * 0.08 if x < 1040 else 582
        figure(cr, x, yb + 8, 150 + (i % 2) * 8,
               eastern(inc=CREAM, spear=80, front=(-70, 85), shield=(i % 3 == 0), robe_col=RED if i % 3 == 1 else None),
               face=-1)
    banner(cr, 960, 300, 260, RED, mark=GOLD, face=-1)
    banner(cr, 1160, 280, 270, GLAZE, mark=GOLD, face=-1)
    finish(ctx, F, surf, 4)
    return [B, F]


# --- Scene 4: ships with black sails nearing the harbour at dusk ----------------------------------

def scene04(ctx):
    B = back("Scene-04", 1.05, 1.0)
    S1 = Layer("Scene-04/Layer-1.png", (440, 260), (148, 176), (600, 500), (600, 508), 1.0, 1.1)
    S2 = Layer("Scene-04/Layer-2.png", (1340, 750), (641, 370), (512, 400), (476, 400), 1.0, 1.2)
    surf, cr = B.begin()
    sky(cr, CW, CH, [(0, (0.30, 0.12, 0.16)), (0.45, (0.68, 0.28, 0.20)), (0.85, (0.96, 0.60, 0.32)),
                     (1, (0.99, 0.80, 0.50))], horizon=380, sun=(300, 372, 40, (1.0, 0.75, 0.4)))
    for x, y, w, h, sd in ((500, 140, 420, 30, 7), (1000, 200, 300, 24, 8)):
        cloud_band(cr, x, y, w, h, (0.42, 0.16, 0.18), 0.9, seed=sd, rim=((0.96, 0.6, 0.35), 1.4, 0.6))
    # the unknowing city on its hill, far right, its lamps lit
    harbour_city(cr, 1150, 380, 0.42, (0.90, 0.62, 0.45), (0.55, 0.24, 0.20), None, 41)
    sea(cr, 380, CH, (0.80, 0.42, 0.28), (0.14, 0.07, 0.10), (1.0, 0.75, 0.5), 42, a=0.5, n=260)
    for i in range(30):
        y = 386 + i * 9
        wdt = 30 + i * 5
        line(cr, [(300 - wdt / 2, y), (300 + wdt / 2, y)], 1.5, (1.0, 0.78, 0.45), 0.45 - i * 0.012)
    # far black sails on the horizon
    for x, L in ((120, 50), (480, 44), (760, 56), (880, 40)):
        ship(cr, x, 392, L, (0.20, 0.08, 0.10), sail=(0.16, 0.06, 0.08), oars=False)
    vignette(cr, CW, CH, 0.25)
    finish(ctx, B, surf, 4)
    # the nearer ship (Layer-1): its handle sits on the hull at the waterline
    surf, cr = S1.begin()
    ship(cr, 843, 500, 270, GLAZE, sail=(0.12, 0.07, 0.07), inc=(CREAM, 0.7), face=1,
         sail_mark=(EYE_GREEN, "eye"))
    finish(ctx, S1, surf, 5)
    # the foreground sea and the flagship crossing it (Layer-2)
    surf, cr = S2.begin()
    rng = np.random.default_rng(44)
    for row in range(9):
        y = 560 + row * 28
        pts = [(x, y + 10 * math.sin(x / (60 + row * 8) + row)) for x in range(-250, 1500, 20)]
        land(cr, pts, CH + 300, mixc((0.30, 0.12, 0.12), GLAZE, row / 8.0), 0.85 if row < 2 else 1.0)
        for x in range(-250 + row * 37 % 90, 1500, 90 + row * 10):
            cx = x
            cy = y + 10 * math.sin(x / (60 + row * 8) + row)
            cr.arc(cx, cy + 8, 6 + row, math.pi, 2.4 * math.pi)
            cr.set_line_width(1.2 + row * 0.25)
            col(cr, CREAM, 0.3 + row * 0.05)
            cr.stroke()
    ship(cr, 430, 612, 560, GLAZE, sail=(0.10, 0.06, 0.06), inc=(CREAM, 0.75), face=1, sail_mark=(EYE_GREEN, "eye"))
    finish(ctx, S2, surf, 6)
    return [B, S1, S2]


# --- Scene 5: the city burning at night -------------------------------------------------------

def scene05(ctx):
    B = back("Scene-05", 1.0, 1.05)
    F = Layer("Scene-05/Layer-1.png", (1366, 700), (171, 0), (0, 68), (-32, 32), 1.0, 1.15)
    # Back: black-glaze night, the fire's glow on the horizon, the city on its hill.
    surf, cr = B.begin()
    sky(cr, CW, CH, [(0, (0.10, 0.05, 0.05)), (0.35, (0.22, 0.07, 0.05)), (0.62, (0.62, 0.20, 0.07)),
                     (0.78, (0.95, 0.52, 0.18))], horizon=560)
    stars(cr, CW, 200, 60, 5, a=0.5)
    # far hills, lit red from below
    far = ridge(-20, CW + 20, 440, 40, 51, rough=0.45)
    land(cr, far, CH, vgrad(380, 560, [(0, (0.50, 0.16, 0.08)), (1, (0.30, 0.08, 0.05))]))
    # the acropolis hill
    hill = [(300, 560), (380, 470), (470, 405), (560, 372), (690, 366), (800, 380), (880, 420),
            (960, 480), (1040, 560)]
    fill(cr, hill + [(1040, 620), (300, 620)], vgrad(360, 600, [(0, (0.36, 0.10, 0.06)), (1, (0.16, 0.05, 0.04))]),
         tension=0.9)
    # a band of fire behind the roofs, so the houses stand black against it
    haze(cr, CW, 455, 500, (1.0, 0.55, 0.18), 0.55)
    fires(cr, [(380, 470), (455, 452), (520, 436), (590, 420), (760, 418), (830, 440), (900, 458), (960, 478)],
          30, 4, tongues=5)
    temple(cr, 560, 372, 180, 120, (0.20, 0.06, 0.05), inc=((1.0, 0.62, 0.25), 0.7), n=7, roof=False)
    # the roof has fallen in: only a stub of the pediment stands, and the fire inside
    fill(cr, [(551, 349), (610, 349), (590, 331)], (0.20, 0.06, 0.05))
    fires(cr, [(625, 344), (670, 340), (715, 346)], 34, 3, tongues=5)
    houses(cr, 330, 1000, 478, 26, (0.20, 0.06, 0.05), 8, windows=((1.0, 0.6, 0.2), 0.9))
    walls(cr, 250, 1090, 540, 34, (0.17, 0.05, 0.04), towers=7, inc=((1.0, 0.55, 0.2), 0.55), lw=1.2,
          gate=(640, 26, (1.0, 0.6, 0.2)))
    fires(cr, [(330, 506), (560, 504), (760, 506), (1010, 506)], 16, 14, tongues=3)
    # harbour: the sea catches the fire
    sea = vgrad(560, CH, [(0, (0.55, 0.18, 0.07)), (1, (0.14, 0.05, 0.05))])
    cr.rectangle(0, 560, CW, CH - 560)
    cr.set_source(sea)
    cr.fill()
    rng = np.random.default_rng(12)
    for _ in range(160):
        x, y = rng.uniform(200, 1100), rng.uniform(566, CH)
        ln = rng.uniform(10, 50) * (0.5 + (y - 560) / 200)
        line(cr, [(x, y), (x + ln, y)], 1.2 + (y - 560) / 160, (1.0, 0.55, 0.2), rng.uniform(0.15, 0.5))
    fill(cr, [(-10, 560), (300, 560), (360, 590), (240, 640), (-10, 660)], (0.14, 0.05, 0.04), tension=0.6)
    ship(cr, 1140, 590, 150, (0.12, 0.04, 0.04), sail=(0.10, 0.03, 0.03), inc=((1, 0.5, 0.2), 0.5), face=-1)
    ship(cr, 1260, 605, 120, (0.12, 0.04, 0.04), sail=(0.10, 0.03, 0.03), face=-1)
    # smoke columns over the city, lit from below
    for x, y0, wdt, lean, seed in ((450, 450, 70, 0.25, 61), (660, 330, 110, 0.3, 62), (880, 440, 80, 0.35, 63),
                                   (1000, 490, 50, 0.4, 64)):
        a = np.clip(soft_column(CW, CH, x, y0, 10, wdt, seed, (0.1, 0.05, 0.05), 1.0, lean=lean) * 1.5, 0, 0.92)
        paint_alpha(surf, a, (0.13, 0.06, 0.06), (0.62, 0.24, 0.10), 60, y0)
    cr = cairo.Context(surf)
    embers(cr, CW, CH, 160, 7, 120, 520, 300, 1100)
    vignette(cr, CW, CH, 0.3)
    finish(ctx, B, surf, 5, 0.08)
    # Front: the ruined colonnade nearest the viewer, black glaze with incised flutes,
    # the fire licking at its foot. Painted at the end pose (scale 1.15).
    surf, cr = F.begin()
    inc = ((1.0, 0.62, 0.30), 0.75)
    ground = ridge(-40, CW + 40, 700, 16, 71)
    land(cr, ground, CH + 80, GLAZE)
    incise_along(cr, ground, 10, 1.6, (1.0, 0.6, 0.3), 0.45)
    # left: two broken columns and a fallen lintel
    column_shaft(cr, 60, 710, 64, 430, GLAZE, inc=inc, broken=60, seed=2)
    column_shaft(cr, 190, 705, 58, 260, GLAZE, inc=inc, broken=50, seed=3)
    fill(cr, [(0, 330), (150, 380), (148, 412), (0, 365)], GLAZE)
    line(cr, [(0, 350), (148, 398)], 1.6, *inc)
    # right: a standing column with its capital, and a fallen drum
    column_shaft(cr, 1270, 712, 70, 560, GLAZE, inc=inc, seed=4)
    column_shaft(cr, 1140, 708, 60, 190, GLAZE, inc=inc, broken=40, seed=5)
    cr.save()
    cr.translate(980, 690)
    cr.rotate(-0.08)
    cr.rectangle(-80, -36, 160, 46)
    col(cr, GLAZE)
    cr.fill()
    for k in (-50, -20, 10, 40):
        line(cr, [(k, -30), (k + 6, 6)], 1.4, *inc)
    cr.restore()
    # two who flee, small against the fire
    fires(cr, [(250, 700), (330, 706), (1050, 690), (1200, 700), (90, 712)], 34, 8)
    figure(cr, 760, 700, 96, Fig(front=(-10, 40), back=(-150, -130), stride=1.4, lean=1.2, inc=(1.0, 0.62, 0.3)),
           face=-1)
    figure(cr, 700, 702, 84, woman(front=(30, 60), back=(-150, -120), stride=1.1, lean=1.0), face=-1)
    embers(cr, CW, CH, 50, 9, 420, 690)
    finish(ctx, F, surf, 6, 0.06)
    return [B, F]


# --- Scene 6: survivors fleeing through the gate -----------------------------------------------

def scene06(ctx):
    B = back("Scene-06", 1.1, 1.0)
    F = Layer("Scene-06/Layer-1.png", (1056, 740), (528, 368), (512, 384), (512, 400), 1.2, 1.0)
    surf, cr = B.begin()
    sky(cr, CW, CH, [(0, (0.28, 0.12, 0.12)), (0.5, (0.60, 0.26, 0.16)), (1, (0.92, 0.55, 0.28))], horizon=520)
    for x, y0, wdt, seed in ((300, 380, 120, 81), (900, 360, 140, 82)):
        a = np.clip(soft_column(CW, CH, x, y0, 0, wdt, seed, None, 1.0, lean=0.2) * 1.4, 0, 0.85)
        paint_alpha(surf, a, (0.18, 0.08, 0.08), (0.5, 0.2, 0.1), 0, y0)
    cr = cairo.Context(surf)
    # the city gate, seen from outside: walls, the arch, the glow of fire inside
    walls(cr, -20, CW + 20, 470, 150, (0.42, 0.20, 0.14), towers=4, inc=((0.95, 0.7, 0.5), 0.5), lw=1.6)
    cr.rectangle(560, 300, 246, 180)
    col(cr, (0.42, 0.20, 0.14))
    cr.fill()
    cr.move_to(600, 480)
    cr.line_to(600, 380)
    cr.arc(683, 380, 83, math.pi, 2 * math.pi)
    cr.line_to(766, 480)
    cr.close_path()
    cr.set_source(rgrad(683, 420, 120, [(0, (1.0, 0.80, 0.45)), (1, (0.95, 0.45, 0.18))]))
    cr.fill()
    fires(cr, [(640, 470), (700, 466), (740, 472)], 30, 9)
    meander_line(cr, 560, 806, 306, 20, (0.95, 0.7, 0.5), 0.6)
    # the road out, toward us
    fill(cr, [(0, 470), (CW, 470), (CW, CH), (0, CH)], (0.52, 0.26, 0.16))
    fill(cr, [(610, 470), (756, 470), (1050, CH), (320, CH)], (0.66, 0.36, 0.22))
    for k in range(12):
        y = 480 + k * k * 2.2
        line(cr, [(683 - 80 - k * 26, y), (683 + 80 + k * 26, y)], 1.0, (0.9, 0.6, 0.4), 0.25)
    crowd(cr, 620, 760, 470, 38, 83, face=-1, body=(0.20, 0.08, 0.06), inc=(0.95, 0.7, 0.5))
    vignette(cr, CW, CH, 0.28)
    finish(ctx, B, surf, 6)
    # the survivors coming through, the King and Queen among them
    surf, cr = F.begin()
    crowd(cr, 180, 560, 600, 150, 84, face=1, kinds=("man", "woman", "child", "woman"), step=0.45)
    crowd(cr, 800, 1200, 606, 150, 85, face=-1, kinds=("man", "woman", "child", "hoplite"), step=0.45)
    king = bust(KING, 330, grade=(1.0, 0.8, 0.6), grade_k=0.3)
    queen = bust(QUEENAMARA, 320, grade=(1.0, 0.8, 0.6), grade_k=0.3)
    place(cr, queen, 600, 800)
    place(cr, king, 770, 800)
    crowd(cr, 100, 1300, 800, 260, 86, face=1, kinds=("man", "hoplite", "woman"), step=0.9)
    finish(ctx, F, surf, 7)
    return [B, F]


# --- Scene 7: Angelique at the oracle's tripod, a vision in the smoke ----------------------------

def scene07(ctx):
    B = back("Scene-07", 1.1, 1.0)
    P1 = Layer("Scene-07/Layer-1.png", (760, 730), (738, 338), (1195, 384), (1195, 384), 1.15, 1.0)
    P2 = Layer("Scene-07/Layer-2.png", (820, 510), (801, 499), (1195, 768), (1195, 768), 1.2, 1.0)
    surf, cr = B.begin()
    # the dark sanctuary, columns in black glaze against a clay wall, the vision glowing left
    col(cr, (0.40, 0.17, 0.10))
    cr.paint()
    cr.rectangle(0, 0, CW, CH)
    cr.set_source(vgrad(0, CH, [(0, (0.20, 0.08, 0.06)), (0.7, (0.48, 0.20, 0.11)), (1, (0.30, 0.12, 0.08))]))
    cr.fill()
    # the vision: a golden disc with the rebuilt city and the hero in it
    cx, cy, r = 420, 300, 230
    cr.arc(cx, cy, r * 1.6, 0, 2 * math.pi)
    cr.set_source(rgrad(cx, cy, r * 1.6, [(0, (1.0, 0.85, 0.5, 0.7)), (1, (1.0, 0.7, 0.3, 0))]))
    cr.fill()
    cr.save()
    cr.arc(cx, cy, r, 0, 2 * math.pi)
    cr.clip()
    sky(cr, CW, CH, [(0, (0.99, 0.86, 0.58)), (1, (0.96, 0.66, 0.38))], horizon=cy + r)
    harbour_city(cr, cx, cy + 120, 0.5, (0.70, 0.34, 0.18), (0.86, 0.52, 0.30), ((0.99, 0.9, 0.7), 0.7), 71)
    figure(cr, cx - 120, cy + 190, 150, Fig(sword=80, front=(70, 80), wreath=(0.35, 0.45, 0.15), cloak=True,
                                            robe_col=RED), face=1)
    cr.restore()
    cr.arc(cx, cy, r, 0, 2 * math.pi)
    cr.set_line_width(6)
    col(cr, GOLD, 0.8)
    cr.stroke()
    # columns of the sanctuary
    for x in (40, 760, 1000, 1260):
        column_shaft(cr, x, 700, 80, 640, GLAZE, inc=(GOLD, 0.5), lw=1.6)
    fill(cr, [(0, 0), (CW, 0), (CW, 60), (0, 60)], GLAZE)
    meander_line(cr, 0, CW, 16, 30, GOLD, 0.7)
    fill(cr, [(0, 700), (CW, 700), (CW, CH), (0, CH)], (0.16, 0.07, 0.05))
    vignette(cr, CW, CH, 0.35)
    finish(ctx, B, surf, 7)
    # the priestess at the tripod
    surf, cr = P1.begin()
    ang = bust(ANGELIQUE, 620, grade=(1.0, 0.85, 0.6), grade_k=0.25)
    place(cr, ang, 1120, 768)
    # the bronze tripod and its bowl, in front of her
    tx, ty = 880, 560
    for dx in (-70, 0, 70):
        line(cr, [(tx + dx * 0.4, ty), (tx + dx * 1.2, 770)], 9, GLAZE)
    fill(cr, [(tx - 110, ty - 40), (tx + 110, ty - 40), (tx + 80, ty + 10), (tx - 80, ty + 10)], GLAZE, tension=0.4)
    line(cr, [(tx - 100, ty - 30), (tx + 100, ty - 30)], 2.0, GOLD, 0.9)
    for k in range(-4, 5):
        cr.arc(tx + k * 20, ty - 14, 3, 0, 2 * math.pi)
        col(cr, GOLD, 0.9)
        cr.fill()
    cr.arc(tx, ty - 50, 140, 0, 2 * math.pi)
    cr.set_source(rgrad(tx, ty - 50, 140, [(0, (1.0, 0.8, 0.4, 0.5)), (1, (1.0, 0.6, 0.3, 0))]))
    cr.fill()
    fires(cr, [(tx, ty - 38)], 30, 72, a=0.8)
    finish(ctx, P1, surf, 8)
    # the smoke rising from the bowl, drifting toward the vision
    surf, cr = P2.begin()
    w, h = P2.size
    a = soft_column(w, h, 315, 250, -150, 50, 73, None, 1.0, lean=-0.8, spread=4.0)
    arr = a * 0.7
    s2 = array_surface(np.dstack([np.full((h, w), 0.95), np.full((h, w), 0.88), np.full((h, w), 0.78)]), arr)
    # the column is painted in picture pixels, at the end pose its foot is on the bowl
    cr2 = cairo.Context(surf)
    cr2.set_source_surface(s2, 0, 0)
    cr2.paint()
    for k in range(5):
        yy = 380 - k * 60
        line(cr2, [(315 - k * 60, yy - 140), (285 - k * 60, yy - 170), (305 - k * 60, yy - 200)], 2.0, CREAM, 0.35,
             tension=1.0)
    finish(ctx, P2, surf, 9, grain=0.0)
    return [B, P1, P2]


# --- Scene 8: Zeus in the storm clouds above the ruined acropolis --------------------------------

def scene08(ctx):
    B = back("Scene-08", 1.0, 1.1)
    G = Layer("Scene-08/Layer-1.png", (CW, CH), (683, 384), (512, 384), (512, 416), 1.0, 1.25)
    surf, cr = B.begin()
    sky(cr, CW, CH, [(0, (0.12, 0.08, 0.10)), (0.5, (0.30, 0.16, 0.18)), (1, (0.70, 0.40, 0.28))], horizon=560)
    land(cr, ridge(-20, CW + 20, 520, 30, 91), CH, (0.36, 0.18, 0.16))
    # the ruined acropolis: a broken temple on its rock, lit by the god's light from above
    hill = [(200, 640), (330, 540), (500, 500), (860, 495), (1040, 540), (1180, 640)]
    fill(cr, hill + [(1180, CH), (200, CH)], (0.26, 0.12, 0.10), tension=0.8)
    stone = (0.72, 0.52, 0.42)
    for i, (x, hh, br) in enumerate(((520, 170, 30), (580, 120, 40), (640, 190, 0), (700, 90, 30), (760, 150, 20),
                                     (820, 60, 20))):
        column_shaft(cr, x, 500, 34, hh, stone, inc=((0.35, 0.18, 0.14), 0.6), lw=1.2, broken=br or None,
                     capital=not br, seed=i)
    fill(cr, [(500, 500), (860, 500), (870, 512), (490, 512)], stone)
    fill(cr, [(600, 328), (700, 324), (706, 338), (596, 342)], stone)
    cr.save()
    cr.translate(880, 492)
    cr.rotate(0.3)
    cr.rectangle(-40, -14, 80, 28)
    col(cr, stone)
    cr.fill()
    cr.restore()
    fill(cr, [(0, 640), (CW, 640), (CW, CH), (0, CH)], (0.14, 0.07, 0.07))
    # a shaft of light from the god onto the stones
    fill(cr, [(560, 0), (820, 0), (900, 520), (480, 520)], (1.0, 0.92, 0.7), 0.10)
    vignette(cr, CW, CH, 0.35)
    finish(ctx, B, surf, 8)
    # Zeus in the clouds
    surf, cr = G.begin()
    rng = np.random.default_rng(92)
    for row in range(3):
        for k in range(6):
            x = -60 + k * 260 + rng.uniform(-60, 60)
            y = 180 + row * 70 + rng.uniform(-20, 20)
            cloud_band(cr, x, y, 360, 70 + row * 10, mixc((0.22, 0.14, 0.16), (0.45, 0.30, 0.30), row / 3.0),
                       seed=int(rng.integers(1000)), rim=((0.95, 0.82, 0.60), 2.0, 0.6))
    z = bust(ZEUS, 420, grade=(1.0, 0.92, 0.75), grade_k=0.2)
    cr.arc(683, 230, 260, 0, 2 * math.pi)
    cr.set_source(rgrad(683, 230, 260, [(0, (1.0, 0.95, 0.75, 0.6)), (1, (1.0, 0.9, 0.6, 0))]))
    cr.fill()
    place(cr, z, 683, 430)
    for row in range(2):
        for k in range(5):
            x = 300 + k * 180 + rng.uniform(-30, 30)
            cloud_band(cr, x, 440 + row * 30, 260, 60, mixc((0.30, 0.18, 0.20), (0.16, 0.10, 0.12), row),
                       seed=int(rng.integers(1000)), rim=((0.95, 0.82, 0.60), 2.0, 0.7))
    bolt(cr, zigzag(860, 360, 1060, 700, 7, 93, 30), 4)
    bolt(cr, zigzag(470, 380, 330, 640, 6, 94, 25), 3)
    finish(ctx, G, surf, 9)
    return [B, G]


# --- Scene 9: Aleksander raising his sword before the ruins -------------------------------------

def scene09(ctx):
    B = back("Scene-09", 1.05, 1.0)
    F = Layer("Scene-09/Layer-1.png", (1370, 520), (867, 514), (630, 768), (700, 768), 1.15, 1.0)
    surf, cr = B.begin()
    sky(cr, CW, CH, [(0, (0.62, 0.36, 0.30)), (0.6, (0.94, 0.70, 0.48)), (1, (0.99, 0.88, 0.66))], horizon=460,
        sun=(880, 300, 50, (1.0, 0.9, 0.6)))
    for x, y, w, h, sd in ((80, 180, 320, 30, 95), (980, 130, 300, 34, 96)):
        cloud_band(cr, x, y, w, h, (0.99, 0.86, 0.66), 0.85, seed=sd, rim=((0.75, 0.40, 0.28), 1.2, 0.5))
    land(cr, ridge(-20, CW + 20, 430, 30, 97), CH, mixc(SLIP, CLAY, 0.4))
    # the burnt city, pale with distance: broken walls and columns
    stone = mixc(SLIP, CLAY, 0.6)
    walls(cr, 100, 1260, 470, 60, stone, towers=5, inc=(mixc(stone, GLAZE, 0.3), 0.5))
    for x in range(180, 1200, 70):
        column_shaft(cr, x, 420, 18, 50 + (x * 37 % 60), stone, broken=15, seed=x, capital=False)
    land(cr, ridge(-20, CW + 20, 540, 18, 98), CH, CLAY)
    crowd(cr, 80, 560, 560, 60, 99, face=1, body=CLAY_DARK, inc=SLIP, kinds=("man", "woman", "hoplite"))
    crowd(cr, 900, 1300, 560, 60, 100, face=-1, body=CLAY_DARK, inc=SLIP, kinds=("man", "woman", "hoplite"))
    vignette(cr, CW, CH, 0.22)
    finish(ctx, B, surf, 9)
    # the hero on the rubble, and the people nearest him
    surf, cr = F.begin()
    ground = ridge(-30, 1420, 690, 20, 101)
    land(cr, ground, 900, GLAZE)
    incise_along(cr, ground, 8, 1.6, CREAM, 0.5)
    for x, w in ((600, 90), (720, 120), (820, 80)):
        fill(cr, [(x - w / 2, 700), (x - w / 2 + 10, 660), (x + w / 2 - 5, 655), (x + w / 2, 700)], GLAZE)
    al = bust(ALEKSANDER, 500, grade=(1.0, 0.9, 0.7), grade_k=0.15)
    place(cr, al, 880, 768)
    crowd(cr, 60, 520, 720, 200, 102, face=1, kinds=("man", "woman", "hoplite"), step=0.6)
    crowd(cr, 1060, 1380, 720, 200, 103, face=-1, kinds=("man", "woman", "hoplite"), step=0.6)
    finish(ctx, F, surf, 10)
    return [B, F]


# --- Scene 10: the first stone laid at sunrise -------------------------------------------------

def scene10(ctx):
    B = back("Scene-10", 1.05, 1.0)
    F = Layer("Scene-10/Layer-1.png", (1150, CH), (0, 765), (0, 768), (128, 768), 1.05, 1.0)
    surf, cr = B.begin()
    sky(cr, CW, CH, [(0, (0.80, 0.48, 0.36)), (0.55, (0.98, 0.78, 0.52)), (1, (1.0, 0.93, 0.72))], horizon=470,
        sun=(683, 470, 70, (1.0, 0.90, 0.55)))
    for k in range(16):
        a = math.radians(180 + k * 180 / 15)
        line(cr, [(683, 470), (683 + math.cos(a) * 900, 470 + math.sin(a) * 900)], 18, (1.0, 0.95, 0.75), 0.12)
    land(cr, ridge(-20, CW + 20, 470, 20, 111), CH, mixc(SLIP, CLAY, 0.35))
    # scaffolds and the new walls rising, pale
    stone = mixc(SLIP, CLAY, 0.5)
    walls(cr, 100, 560, 500, 70, stone, towers=2, inc=(CLAY_DARK, 0.5))
    walls(cr, 820, 1280, 500, 50, stone, towers=2, inc=(CLAY_DARK, 0.5))
    for x in (160, 300, 900, 1100):
        for k in range(4):
            line(cr, [(x + k * 30, 520), (x + k * 30, 390)], 3, CLAY_DARK, 0.8)
        for yy in (420, 460, 500):
            line(cr, [(x - 10, yy), (x + 100, yy)], 3, CLAY_DARK, 0.8)
    # a crane lifting a block
    line(cr, [(1180, 520), (1180, 330), (1020, 300)], 6, CLAY_DARK)
    line(cr, [(1030, 302), (1030, 380)], 1.5, CLAY_DARK)
    cr.rectangle(1010, 380, 44, 26)
    col(cr, CLAY_DARK)
    cr.fill()
    land(cr, ridge(-20, CW + 20, 560, 14, 112), CH, CLAY)
    crowd(cr, 40, 1320, 580, 56, 113, face=1, kinds=("man",), body=CLAY_DARK, inc=SLIP, carry=CLAY_LIGHT,
          front=(-60, 100), step=1.2)
    vignette(cr, CW, CH, 0.2)
    finish(ctx, B, surf, 10)
    surf, cr = F.begin()
    ground = ridge(100, 1380, 660, 14, 114)
    land(cr, ground, 900, GLAZE)
    incise_along(cr, ground, 10, 1.6, CREAM, 0.5)
    # the first stone, cream, with a gold band: the King's mark
    fill(cr, [(560, 668), (780, 664), (790, 620), (570, 622)], (0.93, 0.86, 0.72))
    line(cr, [(566, 645), (786, 642)], 4, GOLD)
    angelo = bust(ANGELO, 470, grade=(1.0, 0.9, 0.7), grade_k=0.2)
    place(cr, angelo, 1080, 768)
    for i, x in enumerate((400, 500, 880)):
        figure(cr, x, 690, 200, Fig(carry=(0.93, 0.86, 0.72) if i != 1 else None, front=(-60, 100) if i != 1 else (-20, -60),
                                    back=(-90, 80) if i != 1 else (-100, -60), stride=0.9 + 0.2 * i, beard=i == 1),
               face=1 if i < 2 else -1)
    # the plans unrolled on the stone
    fill(cr, [(600, 618), (740, 612), (748, 600), (606, 604)], (0.97, 0.92, 0.78))
    for k in range(6):
        line(cr, [(616 + k * 20, 614), (624 + k * 20, 604)], 1, (0.3, 0.2, 0.5), 0.7)
    finish(ctx, F, surf, 11)
    return [B, F]

# --- Scene 11: the many-headed hound falls into the underworld gate -----------------------------

def scene11(ctx):
    B = back("Scene-11", 1.0, 1.05)
    F = Layer("Scene-11/Layer-1.png", (800, CH), (178, 384), (612, 384), (748, 384), 1.0, 1.1)
    surf, cr = B.begin()
    sky(cr, CW, CH, [(0, (0.18, 0.10, 0.10)), (0.6, (0.46, 0.22, 0.16)), (1, (0.80, 0.50, 0.30))], horizon=420)
    land(cr, ridge(-20, CW + 20, 400, 40, 121), CH, (0.36, 0.18, 0.14))
    # the gate: a black chasm in the rocks, framed by two great stones with incised spirals
    fill(cr, [(700, 420), (1280, 400), (1366, 460), (1366, CH), (620, CH)], (0.24, 0.12, 0.10), tension=0.3)
    cr.save()
    cr.translate(1010, 560)
    cr.scale(1.0, 0.45)
    cr.arc(0, 0, 300, 0, 2 * math.pi)
    cr.restore()
    cr.set_source(rgrad(1010, 560, 300, [(0, (0.02, 0.02, 0.03)), (0.7, (0.10, 0.04, 0.04)), (1, (0.5, 0.2, 0.1))]))
    cr.fill()
    for x in (690, 1330):
        fill(cr, [(x - 50, CH), (x - 40, 300), (x + 40, 290), (x + 50, CH)], GLAZE)
        for k in range(3):
            cr.arc(x, 380 + k * 110, 22, 0, 1.8 * math.pi)
            cr.set_line_width(2)
            col(cr, CREAM, 0.5)
            cr.stroke()
    fill(cr, [(620, 300), (1400, 280), (1400, 250), (620, 270)], GLAZE)
    meander_line(cr, 630, 1390, 256, 20, CREAM, 0.5)
    # the heroes watching from the left, small
    near = ridge(-20, 560, 600, 14, 122)
    fill(cr, near + [(640, CH), (-20, CH)], (0.20, 0.10, 0.08), tension=None)
    crowd(cr, 120, 480, 600, 90, 123, face=1, kinds=("hoplite",), inc=CREAM)
    vignette(cr, CW, CH, 0.3)
    finish(ctx, B, surf, 11)
    # the hound, tipped over and falling, flames trailing
    surf, cr = F.begin()
    cr.arc(1010, 560, 260, 0, 2 * math.pi)
    cr.set_source(rgrad(1010, 560, 260, [(0, (1.0, 0.45, 0.15, 0.45)), (1, (1.0, 0.3, 0.1, 0))]))
    cr.fill()
    cr.save()
    cr.translate(1010, 520)
    cr.rotate(0.35)
    cr.scale(0.5, 0.5)
    cerber_body(cr)
    cerber_heads(cr, True)
    cr.restore()
    # the near lip of the chasm swallows its body; flames leap up round it
    lip = [(560, 590), (700, 560), (860, 600), (1010, 618), (1160, 600), (1300, 570), (1450, 580)]
    fill(cr, lip + [(1450, 800), (560, 800)], GLAZE, tension=0.8)
    line(cr, [(p[0], p[1] + 8) for p in lip], 1.8, CREAM, 0.5, tension=0.8)
    fires(cr, [(820, 598), (1200, 596), (1300, 578)], 40, 121, tongues=5)
    embers(cr, 1450, CH, 80, 122, 200, 560, 650, 1400)
    finish(ctx, F, surf, 12, grain=0.04)
    return [B, F]


# --- Scene 12: the staff breaks, the sorcerer flees as a shadow ---------------------------------

def scene12(ctx):
    B = back("Scene-12", 1.1, 1.0)
    F = Layer("Scene-12/Layer-1.png", (520, 560), (217, 198), (900, 300), (916, 300), 1.15, 1.0)
    S = Layer("Scene-12/Layer-2.png", (CW, CH), (683, 0), (512, 0), (512, 0), 1.25, 1.0)
    surf, cr = B.begin()
    sky(cr, CW, CH, [(0, (0.16, 0.10, 0.18)), (0.6, (0.40, 0.18, 0.28)), (1, (0.78, 0.46, 0.36))], horizon=500)
    land(cr, ridge(-20, CW + 20, 520, 40, 131), CH, (0.30, 0.14, 0.18))
    # the crag with the sorcerer's camp, tents toppled
    fill(cr, [(0, 560), (200, 470), (420, 430), (560, 460), (640, 560), (640, CH), (0, CH)], (0.18, 0.08, 0.12),
         tension=0.6)
    for x in (160, 300, 440):
        fill(cr, [(x - 50, 470), (x + 50, 470), (x + 10, 420)], (0.30, 0.12, 0.26))
        line(cr, [(x - 40, 465), (x + 5, 425)], 1.2, CREAM, 0.4)
    # Aleksander's men on the near rocks, spears raised
    land(cr, ridge(-20, CW + 20, 660, 14, 132), CH, (0.14, 0.07, 0.09))
    crowd(cr, 40, 600, 660, 100, 133, face=1, kinds=("hoplite",), spear=-30, front=(40, 50))
    # the broken staff falling, its green eye shattered
    line(cr, [(760, 560), (820, 620)], 8, GLAZE)
    line(cr, [(860, 600), (880, 690)], 8, GLAZE)
    for k in range(10):
        a = k * 0.63
        cr.arc(840 + math.cos(a) * 40, 590 + math.sin(a) * 30, 4, 0, 2 * math.pi)
        col(cr, EYE_GREEN, 0.8)
        cr.fill()
    cr.arc(840, 590, 90, 0, 2 * math.pi)
    cr.set_source(rgrad(840, 590, 90, [(0, EYE_GREEN + (0.5,)), (1, EYE_GREEN + (0,))]))
    cr.fill()
    vignette(cr, CW, CH, 0.3)
    finish(ctx, B, surf, 12)
    # the shadow: a hooded shape streaming off up and to the right
    surf, cr = F.begin()
    fill(cr, [(1140, 300), (1200, 260), (1260, 270), (1290, 330), (1250, 420), (1180, 520), (1080, 600),
              (960, 640), (1040, 560), (1100, 460)], (0.16, 0.06, 0.20), 0.9, tension=0.7)
    for k in range(5):
        line(cr, [(1150 - k * 30, 420 + k * 10), (1040 - k * 40, 560 + k * 20), (930 - k * 40, 640 + k * 10)],
             10 - k, (0.20, 0.08, 0.26), 0.5, tension=1.0)
    cr.arc(1232, 318, 6, 0, 2 * math.pi)
    col(cr, EYE_GREEN)
    cr.fill()
    cr.arc(1212, 320, 5, 0, 2 * math.pi)
    cr.fill()
    finish(ctx, F, surf, 13, grain=0.0)
    # the storm over it all: clouds at the top, rain, a bolt
    surf, cr = S.begin()
    rng = np.random.default_rng(134)
    for k in range(9):
        cloud_band(cr, -100 + k * 180 + rng.uniform(-40, 40), 60 + rng.uniform(0, 60), 320, 80,
                   (0.12, 0.07, 0.12), 0.95, seed=int(rng.integers(999)), rim=((0.8, 0.6, 0.7), 1.6, 0.4))
    fill(cr, [(0, 0), (CW, 0), (CW, 70), (0, 70)], (0.12, 0.07, 0.12), 0.95)
    for _ in range(260):
        x, y = rng.uniform(-100, CW + 100), rng.uniform(80, CH)
        line(cr, [(x, y), (x - 12, y + 40)], 1.0, (0.85, 0.80, 0.90), rng.uniform(0.08, 0.25))
    bolt(cr, zigzag(1100, 120, 1250, 320, 6, 135, 20), 3)
    finish(ctx, S, surf, 14, grain=0.0)
    return [B, F, S]


# --- Scene 13: the rebuilt city in sunlight --------------------------------------------------------

def scene13(ctx):
    B = back("Scene-13", 1.0, 1.1)
    C = Layer("Scene-13/Layer-1.png", (CW, CH), (683, 384), (512, 384), (496, 384), 1.0, 1.2)
    surf, cr = B.begin()
    sky(cr, CW, CH, [(0, (0.86, 0.58, 0.40)), (0.6, (0.99, 0.86, 0.62)), (1, (1.0, 0.95, 0.78))], horizon=380,
        sun=(1100, 160, 46, (1.0, 0.95, 0.7)))
    for x, y, w, h, sd in ((100, 120, 360, 34, 141), (620, 80, 300, 28, 142)):
        cloud_band(cr, x, y, w, h, (1.0, 0.94, 0.80), 0.9, seed=sd, rim=((0.80, 0.50, 0.32), 1.2, 0.5))
    land(cr, ridge(-20, CW + 20, 360, 20, 143), CH, mixc(SLIP, CLAY, 0.3))
    sea(cr, 380, CH, (0.95, 0.80, 0.58), (0.40, 0.26, 0.22), (1.0, 0.97, 0.85), 144, a=0.6, n=260)
    vignette(cr, CW, CH, 0.15)
    finish(ctx, B, surf, 13)
    surf, cr = C.begin()
    harbour_city(cr, 560, 560, 1.05, (0.98, 0.92, 0.80), CLAY, ((0.60, 0.30, 0.16), 0.7), 145, colossus=True)
    fill(cr, [(0, 600), (260, 580), (400, 620), (420, CH), (0, CH)], CLAY_DARK, tension=0.6)
    fill(cr, [(-10, 640), (CW + 10, 640), (CW + 10, CH + 10), (-10, CH + 10)], mixc(CLAY_DARK, GLAZE, 0.3))
    sea(cr, 640, 700, (0.55, 0.30, 0.22), (0.40, 0.22, 0.18), (1, 0.95, 0.8), 146, a=0.4, x0=420, x1=CW, n=60)
    for x, L in ((900, 170), (1100, 210), (1270, 150)):
        ship(cr, x, 680, L, GLAZE, sail=CREAM, inc=(CREAM, 0.7), sail_mark=(GOLD, "sun"))
    fill(cr, [(-10, 700), (CW + 10, 710), (CW + 10, CH + 10), (-10, CH + 10)], GLAZE)
    line(cr, [(0, 712), (CW, 720)], 2, CREAM, 0.5)
    finish(ctx, C, surf, 14)
    return [B, C]


# --- Scene 14: the feast in the agora ----------------------------------------------------------

def scene14(ctx):
    B = back("Scene-14", 1.1, 1.0)
    C = Layer("Scene-14/Layer-1.png", (CW, CH), (683, 384), (564, 384), (512, 384), 1.15, 1.0)
    G = Layer("Scene-14/Layer-2.png", (CW, 420), (683, 403), (512, 768), (512, 768), 1.2, 1.0)
    surf, cr = B.begin()
    sky(cr, CW, CH, [(0, (0.70, 0.36, 0.30)), (0.6, (0.95, 0.66, 0.42)), (1, (0.99, 0.84, 0.58))], horizon=420)
    stone = mixc(SLIP, CLAY, 0.25)
    # the stoa round the square and the temple above
    temple(cr, 480, 250, 400, 240, stone, inc=(CLAY_DARK, 0.6), n=8, lw=1.4)
    for x in range(0, CW, 90):
        column_shaft(cr, x, 470, 26, 170, stone, inc=(CLAY_DARK, 0.5), capital=True)
    fill(cr, [(0, 280), (CW, 280), (CW, 300), (0, 300)], stone)
    fill(cr, [(0, 470), (CW, 470), (CW, CH), (0, CH)], mixc(CLAY, SLIP, 0.3))
    # strings of lanterns
    for k in range(3):
        pts = [(x, 180 + k * 60 + 30 * math.sin(x / 200.0)) for x in range(0, CW + 40, 40)]
        line(cr, pts, 1.2, CLAY_DARK, 0.8)
        for x, y in pts[::2]:
            cr.arc(x, y + 6, 6, 0, 2 * math.pi)
            col(cr, GOLD_LIGHT)
            cr.fill()
    crowd(cr, 20, CW, 520, 80, 151, face=1, kinds=("man", "woman"), body=CLAY_DARK, inc=SLIP,
          front=(60, 80), back=(120, 100))
    vignette(cr, CW, CH, 0.2)
    finish(ctx, B, surf, 15)
    surf, cr = C.begin()
    # dancers in a ring, arms raised; the four in the middle
    rng = np.random.default_rng(152)
    for i, x in enumerate(range(-60, CW + 80, 110)):
        if 420 < x < 960:
            continue
        fg = woman(front=(60, 100), back=(120, 140), stride=1.2, robe_col=RED if i % 2 else None) if i % 2 \
            else Fig(front=(60, 100), back=(120, 140), stride=1.3, wreath=(0.4, 0.5, 0.2))
        figure(cr, x, 640 + rng.uniform(-6, 6), 230, fg, face=1 if i % 3 else -1)
    for P, x, hgt in ((KING, 480, 330), (QUEENAMARA, 590, 320), (ALEKSANDER, 760, 320), (ANGELIQUE, 880, 310)):
        place(cr, bust(P, hgt, grade=(1.0, 0.9, 0.7), grade_k=0.15), x, 660)
    finish(ctx, C, surf, 16)
    surf, cr = G.begin()
    # the feast table across the front, hung with garlands, laden with bowls
    fill(cr, [(-10, 600), (CW + 10, 600), (CW + 10, CH + 10), (-10, CH + 10)], GLAZE)
    meander_line(cr, 0, CW, 610, 24, CREAM, 0.6)
    for k in range(8):
        x0 = k * 180 - 20
        pts = [(x0 + t * 180, 600 + 50 * math.sin(math.pi * t)) for t in np.linspace(0, 1, 18)]
        line(cr, pts, 12, (0.30, 0.42, 0.16), tension=1.0)
        for j, (x, y) in enumerate(pts[1:-1]):
            cr.arc(x, y, 5, 0, 2 * math.pi)
            col(cr, (0.95, 0.85, 0.4) if j % 3 == 0 else (0.85, 0.25, 0.3) if j % 3 == 1 else CREAM)
            cr.fill()
    for x in range(60, CW, 160):
        cr.save()
        cr.translate(x, 596)
        cr.scale(1, 0.4)
        cr.arc(0, 0, 40, math.pi, 2 * math.pi)
        cr.restore()
        col(cr, GLAZE)
        cr.fill()
        for k in range(3):
            cr.arc(x - 16 + k * 16, 580, 10, 0, 2 * math.pi)
            col(cr, (0.55, 0.15, 0.35) if k != 1 else (0.95, 0.7, 0.2))
            cr.fill()
    finish(ctx, G, surf, 17)
    return [B, C, G]


# --- Scene 15: sunset over the sea, the gods watching ---------------------------------------------

def scene15(ctx):
    B = back("Scene-15", 1.0, 1.025)
    G = Layer("Scene-15/Layer-1.png", (CW, CH), (683, 384), (512, 384), (512, 384), 1.0, 1.2)
    surf, cr = B.begin()
    sky(cr, CW, CH, [(0, (0.40, 0.18, 0.26)), (0.5, (0.85, 0.42, 0.30)), (0.85, (0.99, 0.74, 0.42)),
                     (1, (1.0, 0.88, 0.60))], horizon=480, sun=(683, 470, 60, (1.0, 0.82, 0.45)))
    sea(cr, 480, CH, (0.92, 0.58, 0.36), (0.22, 0.10, 0.14), (1.0, 0.9, 0.7), 161, a=0.55, n=280)
    for i in range(34):
        y = 486 + i * 8
        wdt = 40 + i * 7
        line(cr, [(683 - wdt / 2, y), (683 + wdt / 2, y)], 2, (1.0, 0.85, 0.55), 0.5 - i * 0.013)
    land(cr, ridge(-20, 420, 490, 20, 162), CH, (0.30, 0.12, 0.14))
    temple(cr, 150, 470, 120, 80, (0.30, 0.12, 0.14), n=6)
    ship(cr, 1000, 520, 120, (0.25, 0.10, 0.12), sail=(0.25, 0.10, 0.12), sail_mark=(GOLD, "sun"))
    finish(ctx, B, surf, 18)
    surf, cr = G.begin()
    rng = np.random.default_rng(163)
    for P, x, hgt in ((POSEIDON, 300, 300), (ZEUS, 683, 340), (ATENA, 1060, 300)):
        cr.arc(x, 180, 200, 0, 2 * math.pi)
        cr.set_source(rgrad(x, 180, 200, [(0, (1.0, 0.9, 0.7, 0.4)), (1, (1.0, 0.85, 0.6, 0))]))
        cr.fill()
        place(cr, bust(P, hgt, grade=(1.0, 0.75, 0.6), grade_k=0.3), x, 330, alpha=0.92)
    for row in range(2):
        for k in range(8):
            x = -80 + k * 200 + rng.uniform(-40, 40)
            cloud_band(cr, x, 330 + row * 36, 320, 70, mixc((0.92, 0.55, 0.45), (0.62, 0.28, 0.32), row),
                       seed=int(rng.integers(999)), rim=((1.0, 0.9, 0.7), 2.0, 0.7))
    finish(ctx, G, surf, 19)
    return [B, G]


SCENES = [("01", scene01), ("02", scene02), ("03", scene03), ("04", scene04), ("05", scene05),
          ("06", scene06), ("07", scene07), ("08", scene08), ("09", scene09), ("10", scene10),
          ("11", scene11), ("12", scene12), ("13", scene13), ("14", scene14), ("15", scene15)]


def bake(ctx):
    import time
    # the film pieces
    save_png(ctx, dark_corners(), BASE + "StoryDarkCorners.png")
    save_png(ctx, movie_mask(), BASE + "MovieEffectMask.png")
    save_png(ctx, movie_line(3, 403), BASE + "MovieLine1.png")
    save_png(ctx, movie_line(4, 404), BASE + "MovieLine2.png")
    save_png(ctx, bar(), BASE + "bar.png")
    out = []
    for key, fn in SCENES:
        t0 = time.monotonic()
        layers = fn(ctx)
        check_cover(layers, "Scene-" + key)
        out.append((key, layers))
        print("story: scene %s %.1f s" % (key, time.monotonic() - t0))
    previews(ctx, out)


def load_pic(ctx, rel):
    from contact import load
    return load(ctx.src(rel))


def previews(ctx, scenes, sheet_name="story-sheet.png", poses=("05",)):
    """Start and end poses at real size for the chosen scenes, and the contact sheet:
    every scene at its middle pose, small and labelled."""
    sys.path.insert(0, ctx.src("tools/bake"))
    cells = []
    for key, layers in scenes:
        pics = [load_pic(ctx, BASE + L.path) for L in layers]
        if key in poses:
            for t, tag in ((0.0, "start"), (1.0, "end")):
                compose(layers, pics, t).write_to_png(ctx.out(PREVIEW + "story-%s-%s.png" % (key, tag)))
        cells.append((key, layers, compose(layers, pics, 0.5)))
    contact(ctx, cells, sheet_name)


def contact(ctx, cells, name, k=0.25, cols=4):
    cw, ch = int(CW * k), int(CH * k)
    pad, lab = 10, 18
    rows = (len(cells) + cols - 1) // cols
    surf, cr = new(cols * (cw + pad) + pad, rows * (ch + pad + lab) + pad)
    col(cr, (0.22, 0.22, 0.24))
    cr.paint()
    for i, (key, layers, pic) in enumerate(cells):
        x = pad + (i % cols) * (cw + pad)
        y = pad + (i // cols) * (ch + pad + lab)
        cr.save()
        cr.translate(x, y)
        cr.scale(k, k)
        cr.set_source_surface(pic, 0, 0)
        cr.get_source().set_filter(cairo.FILTER_GOOD)
        cr.paint()
        cr.restore()
        # the game frame's edges, faintly
        for gx in (GX, GX + 1024):
            line(cr, [(x + gx * k, y), (x + gx * k, y + ch)], 1, (1, 1, 1), 0.25)
        cr.select_font_face("Open Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
        cr.set_font_size(11)
        cr.move_to(x, y + ch + 13)
        col(cr, (0.95, 0.95, 0.95))
        cr.show_text(key + ": " + ", ".join("%s %dx%d" % (L.path.split("/")[-1], L.size[0], L.size[1])
                                            for L in layers))
    surf.write_to_png(ctx.out(PREVIEW + name))
