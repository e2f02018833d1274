"""The profiles pop-up and its selection bar, the name entry, the options with their
check boxes, volume buttons and bars, and the backdrop of the credits.

The game writes the names, labels and credits itself: the windows only give those texts
dark ground (white and gold letters on Aegean stone). Each window carries its title on a
cartouche over the meander band at its top, so that the list, the name field and the
option rows keep the whole height under it."""

import math
import os
import sys

import cairo
import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from _art import (AEGEAN, AEGEAN_DARK, GOLD, GOLD_DARK, INK, array_surface, button,  # noqa: E402
                  fractal_noise, gold_pattern, laurel, marble_array, marble_surface, meander_band,
                  mixc, new, panel, polygon, rounded_rect, save_jpg, save_png, text, vertical)

LOCAL = "Game/Local/en/"
GUI = "Game/gfx/gui/"

# The dark stone the game's white and gold texts stand on.
TABLET = (0.07, 0.15, 0.29)
TABLET_VEIN = (0.20, 0.33, 0.52)


# --- shared furniture -------------------------------------------------------------------------

def cartouche(cr, cx, cy, w, h, label, size):
    """A title plate laid over the meander band at the top of a window."""
    rounded_rect(cr, cx - w / 2 + 2, cy - h / 2 + 3, w, h, h * 0.3)
    cr.set_source_rgba(0, 0, 0, 0.35)
    cr.fill()
    rounded_rect(cr, cx - w / 2, cy - h / 2, w, h, h * 0.3)
    cr.set_source(vertical(cy - h / 2, cy + h / 2, mixc(AEGEAN, AEGEAN_DARK, 0.45), AEGEAN_DARK))
    cr.fill_preserve()
    cr.set_line_width(3)
    cr.set_source(gold_pattern(cy - h / 2, cy + h / 2))
    cr.stroke()
    rounded_rect(cr, cx - w / 2 + 4.5, cy - h / 2 + 4.5, w - 9, h - 9, h * 0.3 - 4)
    cr.set_line_width(1)
    cr.set_source_rgba(*GOLD, 0.55)
    cr.stroke()
    # Small gold studs at both ends, as on a bronze plaque.
    for x in (cx - w / 2 + 11, cx + w / 2 - 11):
        cr.arc(x, cy, 3, 0, 2 * math.pi)
        cr.set_source(gold_pattern(cy - 3, cy + 3))
        cr.fill()
    text(cr, label, cx, cy, size, outline=(0.2, 0.1, 0.02), outline_w=1.4,
         fill_pattern=gold_pattern(cy - size * 0.5, cy + size * 0.4, light=(1, 1, 0.8)),
         max_w=w - 44)


def window(w, h, seed, frame, band, title, title_w, title_size=28):
    """A marble window with a meander band at its top and the title on a cartouche."""
    s = panel(w, h, seed=seed, frame=frame, meander=False)
    cr = cairo.Context(s)
    inner = w - 3 - 2 * frame - 8
    cr.save()
    rounded_rect(cr, 0, 0, w - 3, h - 4, 18)
    cr.clip()
    meander_band(cr, frame + 4, frame + 4, inner, band, GOLD, AEGEAN_DARK, GOLD_DARK)
    cr.restore()
    cartouche(cr, (w - 3) / 2, frame + 4 + band / 2, title_w, 38, title, title_size)
    return s, cr


def tablet(cr, x, y, w, h, r, seed):
    """A slab of dark veined stone sunk into the marble, with a gold inlay around it."""
    tex = marble_surface(int(w), int(h), seed, base=TABLET, vein=TABLET_VEIN, strength=0.28)
    cr.save()
    rounded_rect(cr, x, y, w, h, r)
    cr.clip()
    cr.set_source_surface(tex, x, y)
    cr.paint()
    # Sunk: darker at the top and the left, a little light along the bottom.
    for (x0, y0, x1, y1, a) in ((0, y, 0, y + 10, 0.55), (x, 0, x + 7, 0, 0.35)):
        g = cairo.LinearGradient(x0, y0, x1, y1)
        g.add_color_stop_rgba(0, 0, 0, 0, a)
        g.add_color_stop_rgba(1, 0, 0, 0, 0)
        cr.set_source(g)
        cr.paint()
    g = cairo.LinearGradient(0, y + h - 4, 0, y + h)
    g.add_color_stop_rgba(0, 1, 1, 1, 0)
    g.add_color_stop_rgba(1, 1, 1, 1, 0.12)
    cr.set_source(g)
    cr.paint()
    cr.restore()
    rounded_rect(cr, x - 1.5, y - 1.5, w + 3, h + 3, r + 1.5)
    cr.set_line_width(2)
    cr.set_source(gold_pattern(y, y + h))
    cr.stroke()
    rounded_rect(cr, x - 3.5, y - 3.5, w + 7, h + 7, r + 3.5)
    cr.set_line_width(1)
    cr.set_source_rgba(*GOLD_DARK, 0.6)
    cr.stroke()


def inlay_rule(cr, x0, x1, y, alpha=0.35):
    """A thin gold line across the stone between two rows."""
    g = cairo.LinearGradient(x0, 0, x1, 0)
    g.add_color_stop_rgba(0, *GOLD, 0)
    g.add_color_stop_rgba(0.15, *GOLD, alpha)
    g.add_color_stop_rgba(0.85, *GOLD, alpha)
    g.add_color_stop_rgba(1, *GOLD, 0)
    cr.rectangle(x0, y - 0.5, x1 - x0, 1)
    cr.set_source(g)
    cr.fill()


def greyed(surf):
    """The picture of a button that cannot be pressed: drained of colour and dimmed.
    Works on premultiplied pixels, so the edges stay clean."""
    w, h = surf.get_width(), surf.get_height()
    surf.flush()
    stride = surf.get_stride()
    px = np.frombuffer(surf.get_data(), dtype=np.uint8).reshape(h, stride)[:, : w * 4]
    px = px.reshape(h, w, 4).astype(float) / 255.0
    a = px[..., 3]
    lum = 0.114 * px[..., 0] + 0.587 * px[..., 1] + 0.299 * px[..., 2]
    grey = lum * 0.55 + a * 0.22
    out = np.empty((h, w, 3))
    for i in range(3):
        out[..., i] = grey
    rgb = np.zeros((h, w, 3))
    nz = a > 0
    for i in range(3):
        rgb[..., i][nz] = out[..., i][nz] / a[nz]
    return array_surface(np.clip(rgb, 0, 1), a * 0.9)


# --- profiles ---------------------------------------------------------------------------------

def profiles_window():
    # At (278, 193): 468 x 400. Six rows of 300 x 40 from (86, 76); New at (52, 341),
    # Delete at (161, 341), OK at (281, 338).
    w, h = 468, 400
    s, cr = window(w, h, seed=71, frame=8, band=18, title="Profiles", title_w=210, title_size=28)
    tablet(cr, 78, 68, 316, 256, 12, seed=74)
    for k in range(1, 6):
        inlay_rule(cr, 92, 380, 76 + 40 * k)
    # Laurel branches stand either side of the list.
    laurel(cr, 45 + 340, 196, 340, 162, 198, leaves=8, leaf=14)
    laurel(cr, 420 - 340, 196, 340, 18, -18, leaves=8, leaf=14)
    # The buttons stand on a ledge along the bottom.
    inlay_rule(cr, 30, 436, 332, 0.7)
    return s


def selection_bar():
    # Drawn with handle (36, 14) on a 300 x 40 row: the bar is at (36, 14), the rest of the
    # picture is its glow and the ornaments at its ends.
    w, h = 372, 68
    bx, by, bw, bh = 36, 14, 300, 40
    # The glow: a blurred rounded box, gold.
    yy, xx = np.mgrid[0:h, 0:w]
    dx = np.maximum(np.maximum(bx + 8 - xx, xx - (bx + bw - 8)), 0)
    dy = np.maximum(np.maximum(by + 6 - yy, yy - (by + bh - 6)), 0)
    d = np.sqrt(dx * dx + dy * dy)
    a = np.clip(1 - d / 16.0, 0, 1) ** 2 * 0.55
    arr = np.zeros((h, w, 3))
    arr[...] = (1.0, 0.82, 0.40)
    s = array_surface(arr, a)
    cr = cairo.Context(s)
    rounded_rect(cr, bx, by, bw, bh, 10)
    cr.set_source(vertical(by, by + bh, (0.22, 0.48, 0.80), (0.06, 0.20, 0.45)))
    cr.fill()
    # A glassy light on the upper half.
    rounded_rect(cr, bx + 4, by + 3, bw - 8, bh * 0.42, 7)
    g = cairo.LinearGradient(0, by + 3, 0, by + 3 + bh * 0.42)
    g.add_color_stop_rgba(0, 1, 1, 1, 0.28)
    g.add_color_stop_rgba(1, 1, 1, 1, 0.03)
    cr.set_source(g)
    cr.fill()
    rounded_rect(cr, bx + 1, by + 1, bw - 2, bh - 2, 9)
    cr.set_line_width(2.2)
    cr.set_source(gold_pattern(by, by + bh))
    cr.stroke()
    # Gold arrowheads point at the name from both ends.
    cy = by + bh / 2
    for sgn, x in ((1, bx - 4), (-1, bx + bw + 4)):
        pts = [(x, cy), (x - sgn * 14, cy - 11), (x - sgn * 10, cy), (x - sgn * 14, cy + 11)]
        polygon(cr, pts)
        cr.set_source(gold_pattern(cy - 11, cy + 11))
        cr.fill_preserve()
        cr.set_line_width(1)
        cr.set_source_rgb(*GOLD_DARK)
        cr.stroke()
        cr.arc(x - sgn * 22, cy, 3, 0, 2 * math.pi)
        cr.set_source(gold_pattern(cy - 3, cy + 3))
        cr.fill()
    return s


# --- name entry -------------------------------------------------------------------------------

def enter_name_window():
    # At (279, 274): 468 x 240. The name is written centred on x 234 from y 84, its caret
    # 40 high; OK at (92, 174), Cancel at (263, 174).
    w, h = 468, 240
    s, cr = window(w, h, seed=72, frame=7, band=14, title="Enter your name", title_w=250,
                   title_size=26)
    tablet(cr, 44, 72, 380, 64, 12, seed=75)
    # A little ornament between the field and the buttons: a rule with a gold lozenge.
    inlay_rule(cr, 70, 398, 155, 0.6)
    polygon(cr, [(234, 149), (240, 155), (234, 161), (228, 155)])
    cr.set_source(gold_pattern(149, 161))
    cr.fill()
    return s


# --- options ----------------------------------------------------------------------------------

def options_window():
    # At (290, 253): 444 x 262. Rows at y 64 (sound), 110 (music) and 152 (full screen at
    # x 40, tutorial at x 210): check boxes 30 x 30, labels from x 76, volume bars at
    # x 244 between minus (198) and plus (379). Credits at (85, 198), OK at (251, 198).
    w, h = 444, 262
    s, cr = window(w, h, seed=73, frame=7, band=14, title="Options", title_w=190, title_size=28)
    tablet(cr, 28, 54, 396, 136, 12, seed=76)
    inlay_rule(cr, 36, 416, 102.5)
    inlay_rule(cr, 36, 416, 146.5)
    return s


def check_box(on):
    s, cr = new(30, 30)
    rounded_rect(cr, 3, 4, 25, 25, 6)
    cr.set_source_rgba(0, 0, 0, 0.4)
    cr.fill()
    rounded_rect(cr, 2.5, 2.5, 24, 24, 6)
    cr.set_source(vertical(2, 27, (0.02, 0.06, 0.14), (0.10, 0.22, 0.40)))
    cr.fill_preserve()
    cr.set_line_width(2.5)
    cr.set_source(gold_pattern(2, 27))
    cr.stroke()
    if on:
        cr.set_line_cap(cairo.LINE_CAP_ROUND)
        cr.set_line_join(cairo.LINE_JOIN_ROUND)
        pts = [(8.5, 15.5), (13, 21), (23.5, 7.5)]
        cr.move_to(*pts[0])
        for p in pts[1:]:
            cr.line_to(*p)
        cr.set_line_width(6.5)
        cr.set_source_rgb(*mixc(GOLD_DARK, INK, 0.5))
        cr.stroke_preserve()
        cr.set_line_width(4)
        cr.set_source(gold_pattern(7, 22, light=(1, 1, 0.75)))
        cr.stroke()
    return s


def volume_button(plus):
    w, h = 36, 32
    s, cr = new(w, h)
    rounded_rect(cr, 2, 4, w - 4, h - 5, 9)
    cr.set_source_rgba(0, 0, 0, 0.4)
    cr.fill()
    rounded_rect(cr, 1, 1, w - 3, h - 5, 9)
    cr.set_source(vertical(1, h - 4, (0.28, 0.56, 0.88), AEGEAN_DARK))
    cr.fill()
    rounded_rect(cr, 4, 3, w - 9, (h - 5) * 0.45, 6)
    cr.set_source_rgba(1, 1, 1, 0.25)
    cr.fill()
    rounded_rect(cr, 2, 2, w - 5, h - 7, 8)
    cr.set_line_width(2)
    cr.set_source(gold_pattern(0, h))
    cr.stroke()
    cx, cy = (w - 3) / 2 + 0.5, (h - 4) / 2 + 0.5
    bars = [(cx - 8, cy - 2, 16, 4)]
    if plus:
        bars.append((cx - 2, cy - 8, 4, 16))
    for x, y, bw, bh in bars:
        cr.rectangle(x - 1, y - 1, bw + 2, bh + 2)
        cr.set_source_rgba(*INK, 0.8)
        cr.fill()
    for x, y, bw, bh in bars:
        cr.rectangle(x, y, bw, bh)
        cr.set_source_rgb(1, 0.97, 0.86)
        cr.fill()
    return s


def volume_bar(full):
    # The full bar is drawn over the empty one and cut at the volume: both share the rim.
    # Ten notches mark the steps of 0.1.
    w, h = 130, 22
    s, cr = new(w, h)
    rounded_rect(cr, 1, 1, w - 2, h - 2, 8)
    cr.set_source(vertical(1, h - 1, (0.01, 0.04, 0.10), (0.07, 0.16, 0.30)))
    cr.fill()
    if full:
        rounded_rect(cr, 3, 3, w - 6, h - 6, 6)
        cr.set_source(gold_pattern(3, h - 3, light=(1, 0.95, 0.65)))
        cr.fill()
        rounded_rect(cr, 5, 4, w - 10, (h - 8) * 0.45, 4)
        cr.set_source_rgba(1, 1, 1, 0.35)
        cr.fill()
        cr.set_line_width(1)
        for k in range(1, 10):
            x = 13 * k + 0.5
            cr.move_to(x, 5)
            cr.line_to(x, h - 5)
        cr.set_source_rgba(*GOLD_DARK, 0.55)
        cr.stroke()
    else:
        g = cairo.LinearGradient(0, 1, 0, 7)
        g.add_color_stop_rgba(0, 0, 0, 0, 0.6)
        g.add_color_stop_rgba(1, 0, 0, 0, 0)
        rounded_rect(cr, 1, 1, w - 2, h - 2, 8)
        cr.set_source(g)
        cr.fill()
        cr.set_line_width(1)
        for k in range(1, 10):
            x = 13 * k + 0.5
            cr.move_to(x, 7)
            cr.line_to(x, h - 7)
        cr.set_source_rgba(*GOLD, 0.25)
        cr.stroke()
    rounded_rect(cr, 1, 1, w - 2, h - 2, 8)
    cr.set_line_width(2)
    cr.set_source(gold_pattern(0, h))
    cr.stroke()
    return s


# --- credits backdrop -------------------------------------------------------------------------

def smoothstep(e0, e1, x):
    t = np.clip((x - e0) / (e1 - e0), 0, 1)
    return t * t * (3 - 2 * t)


def dusk_sky(w, h, horizon):
    """The sky and the sea at dusk as an RGB array: deep blue above, a muted rose glow
    low over the sea. Kept in the middle values, so that light text with a dark edge
    reads anywhere on it."""
    yy, xx = np.mgrid[0:h, 0:w].astype(float)
    t = np.clip(yy / horizon, 0, 1)
    top = np.array((0.10, 0.11, 0.25))
    mid = np.array((0.24, 0.21, 0.36))
    low = np.array((0.50, 0.34, 0.34))
    k1 = smoothstep(0.0, 0.65, t)[..., None]
    k2 = smoothstep(0.55, 1.0, t)[..., None]
    sky = top * (1 - k1) + mid * k1
    sky = sky * (1 - k2) + low * k2
    # The glow where the sun went down, a little left of the middle.
    gx, gy = w * 0.47, horizon
    d = np.sqrt(((xx - gx) / (w * 0.42)) ** 2 + ((yy - gy) / (h * 0.45)) ** 2)
    glow = np.clip(1 - d, 0, 1) ** 2
    sky += glow[..., None] * np.array((0.16, 0.09, 0.02))
    # Long thin clouds, lit from below.
    n = fractal_noise(-(-w // 4), -(-h // 4), 811, octaves=5, base=3)
    n = np.kron(n, np.ones((4, 4)))[:h, :w]
    n2 = fractal_noise(w, -(-h // 8), 812, octaves=4, base=5)
    n2 = np.repeat(n2, 8, axis=0)[:h, :w]
    bands = smoothstep(0.55, 0.8, n * 0.5 + n2 * 0.6)
    bands *= smoothstep(0.12, 0.45, t) * (1 - smoothstep(0.9, 1.0, t))
    cloud = mixc((0.42, 0.30, 0.40), (0.62, 0.42, 0.36), 0.5)
    sky = sky * (1 - bands[..., None] * 0.35) + np.array(cloud) * bands[..., None] * 0.35
    # The sea: darker, with a soft band of reflected glow.
    sea = yy >= horizon
    st = np.clip((yy - horizon) / (h - horizon), 0, 1)
    sea_col = np.array((0.20, 0.17, 0.30)) * (1 - st[..., None] * 0.45)
    ripple = fractal_noise(w, h, 813, octaves=5, base=6)
    refl = np.exp(-((xx - gx) / (w * 0.12)) ** 2) * (0.6 + 0.8 * (ripple - 0.5))
    refl *= 1 - smoothstep(0.0, 0.9, st)
    sea_col = sea_col + refl[..., None] * np.array((0.22, 0.13, 0.06))
    sky[sea] = sea_col[sea]
    return sky


def hills(cr, w, horizon):
    """Far islands on the horizon, barely darker than the sky."""
    rng = np.random.default_rng(821)
    for (x0, x1, top, col) in ((60, 620, 34, (0.30, 0.22, 0.32)),
                               (820, 1340, 46, (0.27, 0.20, 0.30)),
                               (540, 900, 16, (0.34, 0.25, 0.34))):
        n = 40
        xs = np.linspace(x0, x1, n)
        bump = np.sin(np.linspace(0, math.pi, n)) ** 1.4
        ys = horizon - top * bump * (0.85 + 0.15 * rng.random(n))
        cr.move_to(x0, horizon + 1)
        for x, y in zip(xs, ys):
            cr.line_to(x, y)
        cr.line_to(x1, horizon + 1)
        cr.close_path()
        cr.set_source_rgb(*col)
        cr.fill()
    # A small temple on the far headland at the right.
    tx, ty = 1136, horizon - 40
    cr.set_source_rgb(0.25, 0.19, 0.28)
    polygon(cr, [(tx - 4, ty - 10), (tx + 40, ty - 24), (tx + 84, ty - 10)])
    cr.fill()
    cr.rectangle(tx - 2, ty - 10, 84, 4)
    cr.fill()
    for k in range(6):
        cr.rectangle(tx + 2 + k * 14.5, ty - 6, 5, 18)
    cr.fill()
    cr.rectangle(tx - 4, ty + 12, 88, 4)
    cr.fill()


def column_silhouette(cr, x, w, top, bottom, rim_side, seed):
    """A Doric column against the glow: dark stone, flutes, a warm light on one edge."""
    cap = w * 0.28
    base = w * 0.18
    shaft_top, shaft_bot = top + cap, bottom - base
    tex = marble_array(int(w + 24), int(bottom - top), seed, base=(0.22, 0.18, 0.24),
                       vein=(0.14, 0.11, 0.16), strength=0.3)
    surf = array_surface(tex)
    taper = w * 0.06
    cr.save()
    polygon(cr, [(x + taper, shaft_top), (x + w - taper, shaft_top), (x + w, shaft_bot),
                 (x, shaft_bot)])
    cr.clip()
    cr.set_source_surface(surf, x - 12, top)
    cr.paint()
    # Rounded by light: darker at the edge away from the glow, a warm rim on the other.
    g = cairo.LinearGradient(x, 0, x + w, 0)
    if rim_side > 0:
        g.add_color_stop_rgba(0, 0, 0, 0, 0.45)
        g.add_color_stop_rgba(0.6, 0, 0, 0, 0.05)
        g.add_color_stop_rgba(0.9, 0.85, 0.52, 0.38, 0.28)
        g.add_color_stop_rgba(1, 0.90, 0.60, 0.42, 0.40)
    else:
        g.add_color_stop_rgba(0, 0.90, 0.60, 0.42, 0.40)
        g.add_color_stop_rgba(0.1, 0.85, 0.52, 0.38, 0.28)
        g.add_color_stop_rgba(0.4, 0, 0, 0, 0.05)
        g.add_color_stop_rgba(1, 0, 0, 0, 0.45)
    cr.set_source(g)
    cr.paint()
    flutes = 7
    cr.set_line_width(max(1.0, w / 40))
    for k in range(1, flutes):
        f = k / flutes
        cr.move_to(x + taper + (w - 2 * taper) * f, shaft_top)
        cr.line_to(x + w * f, shaft_bot)
    cr.set_source_rgba(0, 0, 0, 0.22)
    cr.stroke()
    cr.restore()
    # Capital: echinus and abacus; base: a plinth.
    dark = (0.17, 0.13, 0.19)
    lit = (0.45, 0.31, 0.30)
    cr.move_to(x + taper - 2, shaft_top)
    cr.curve_to(x - w * 0.05, shaft_top - cap * 0.3, x - w * 0.1, top + cap * 0.55,
                x - w * 0.1, top + cap * 0.45)
    cr.line_to(x + w * 1.1, top + cap * 0.45)
    cr.curve_to(x + w * 1.1, top + cap * 0.55, x + w * 1.05, shaft_top - cap * 0.3,
                x + w - taper + 2, shaft_top)
    cr.close_path()
    g = cairo.LinearGradient(x, 0, x + w, 0)
    g.add_color_stop_rgb(0, *(lit if rim_side < 0 else dark))
    g.add_color_stop_rgb(1, *(lit if rim_side > 0 else dark))
    cr.set_source(g)
    cr.fill()
    cr.rectangle(x - w * 0.14, top, w * 1.28, cap * 0.45)
    cr.set_source(g)
    cr.fill()
    cr.rectangle(x - w * 0.08, shaft_bot, w * 1.16, base)
    cr.set_source(g)
    cr.fill()


def credits_back():
    # 1366 x 768, drawn with handle (171, 0): the frame's middle is x 683 here. The credits
    # scroll over the middle in light letters with a dark edge, so the middle stays calm
    # and in the middle values; the colonnade stands at the sides.
    w, h = 1366, 768
    horizon = 560
    sky = dusk_sky(w, h, horizon)
    s = array_surface(sky)
    cr = cairo.Context(s)
    hills(cr, w, horizon)
    # The terrace of the stoa: a marble floor catching the last light.
    floor_top = 650
    tex = marble_array(w, h - floor_top, 822, base=(0.34, 0.27, 0.32), vein=(0.22, 0.17, 0.22),
                       strength=0.35)
    cr.set_source_surface(array_surface(tex), 0, floor_top)
    cr.rectangle(0, floor_top, w, h - floor_top)
    cr.fill()
    g = cairo.LinearGradient(0, floor_top, 0, h)
    g.add_color_stop_rgba(0, 0.85, 0.55, 0.42, 0.25)
    g.add_color_stop_rgba(1, 0, 0, 0, 0.35)
    cr.rectangle(0, floor_top, w, h - floor_top)
    cr.set_source(g)
    cr.fill()
    # The parapet between the terrace and the sea.
    cr.rectangle(0, floor_top - 30, w, 30)
    cr.set_source(vertical(floor_top - 30, floor_top, (0.36, 0.27, 0.30), (0.22, 0.17, 0.22)))
    cr.fill()
    cr.rectangle(0, floor_top - 34, w, 5)
    cr.set_source_rgb(0.48, 0.34, 0.32)
    cr.fill()
    cr.save()
    cr.rectangle(0, floor_top - 27, w, 24)
    cr.clip()
    meander_band(cr, 0, floor_top - 27, w, 24, (0.46, 0.34, 0.28))
    cr.restore()
    # Columns: two pairs at the sides, the near ones cut by the edges; the inner pair
    # stays outside the middle where the letters run.
    col_top = 78
    for x, cw, side in ((-30, 150, 1), (1246, 150, -1)):
        column_silhouette(cr, x, cw, col_top, floor_top + 40, side, 823 + x % 7)
    for x, cw, side in ((246, 84, 1), (1036, 84, -1)):
        column_silhouette(cr, x, cw, col_top + 8, floor_top - 34, side, 830 + x % 5)
    # The architrave over the columns, with a faint meander.
    cr.rectangle(0, 0, w, col_top + 8)
    cr.set_source(vertical(0, col_top + 8, (0.07, 0.06, 0.12), (0.16, 0.12, 0.18)))
    cr.fill()
    cr.rectangle(0, col_top + 2, w, 6)
    cr.set_source_rgb(0.30, 0.21, 0.24)
    cr.fill()
    cr.save()
    meander_band(cr, 0, 24, w, 30, (0.24, 0.18, 0.22))
    cr.restore()
    # A soft vignette pulls the eye to the middle.
    yy, xx = np.mgrid[0:h, 0:w].astype(float)
    d = np.sqrt(((xx - w / 2) / (w * 0.62)) ** 2 + ((yy - h * 0.48) / (h * 0.75)) ** 2)
    v = smoothstep(0.55, 1.15, d) * 0.55
    arr = np.zeros((h, w, 3))
    cr.set_source_surface(array_surface(arr, v), 0, 0)
    cr.paint()
    # Fine grain, so the gradients do not band in the JPEG.
    grain = (fractal_noise(w, h, 824, octaves=2, base=200) - 0.5) * 0.05
    garr = np.zeros((h, w, 3))
    garr[...] = 1.0
    cr.set_source_surface(array_surface(garr, np.clip(grain, 0, 1)), 0, 0)
    cr.paint()
    cr.set_source_surface(array_surface(np.zeros((h, w, 3)), np.clip(-grain, 0, 1)), 0, 0)
    cr.paint()
    return s


# --- bake -------------------------------------------------------------------------------------

def bake(ctx):
    pr = LOCAL + "gfx/Profiles/"
    save_png(ctx, profiles_window(), pr + "Window.png")
    new_b = button(100, 46, "New", "blue", 24)
    del_b = button(100, 46, "Delete", "terracotta", 22)
    save_png(ctx, new_b, pr + "NewButton.png")
    save_png(ctx, greyed(new_b), pr + "NewButton0.png")
    save_png(ctx, del_b, pr + "DeleteButton.png")
    save_png(ctx, greyed(del_b), pr + "DeleteButton0.png")
    save_png(ctx, selection_bar(), GUI + "Profiles/NameListSelection.png")
    save_png(ctx, enter_name_window(), LOCAL + "gfx/EnterName/AddNameWindow.png")
    save_png(ctx, options_window(), LOCAL + "gfx/options/optionsWindow.png")
    save_png(ctx, button(120, 46, "Credits", "blue", 24), LOCAL + "gfx/options/CreditsButton.png")
    op = GUI + "options/"
    save_png(ctx, check_box(False), op + "off.png")
    save_png(ctx, check_box(True), op + "on.png")
    save_png(ctx, volume_button(False), op + "VolumeMinusButton0.png")
    save_png(ctx, volume_button(True), op + "VolumePlusButton0.png")
    save_png(ctx, volume_bar(False), op + "Bar0.png")
    save_png(ctx, volume_bar(True), op + "Bar1.png")
    save_jpg(ctx, credits_back(), GUI + "credits/back.jpg")
