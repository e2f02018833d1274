"""The city map's interface and effects: the buy window (a small temple front), the Play
panel, the scroll tabs, the progress panel and its bars, the storm layer that darkens
the map while enemies remain, the buy buttons, the wall light, the sorcerer's whirlwind
with its light, flashes and shadow, the drifting clouds and the gulls.

The game writes every text itself, so the window only gives the text dark ground: its
texts are plain white and yellow without outline. The map code spells these folders in
several cases ("MapScreen", "mapScreen", "Effects"); the game resolves paths without
regard to case, so each folder is written once here, in one spelling."""

import math
import os
import sys

import cairo
import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from _art import (AEGEAN_DARK, GOLD, GOLD_DARK, GOLD_LIGHT, array_surface, blur, button,  # noqa: E402
                  fractal_noise, gold_frame, gold_pattern, laurel, marble_surface, meander_band,
                  new, polygon, rounded_rect, save_png, star_points, vertical)

LOCAL = "Game/Local/en/"
UI = "Game/gfx/gui/MapScreen/"
FX = "Game/gfx/effects/"

# Dark stone behind the window's texts: white and yellow must read on it, and red too
# (the gold line turns red while the player cannot pay).
TABLET = (0.07, 0.15, 0.29)
TABLET_VEIN = (0.20, 0.33, 0.52)


# --- small numeric helpers --------------------------------------------------------------------

def smoothstep(e0, e1, x):
    t = np.clip((x - e0) / (e1 - e0), 0, 1)
    return t * t * (3 - 2 * t)


def downsample(arr, k):
    """Box-averages a (h*k, w*k[, c]) array to (h, w[, c])."""
    h, w = arr.shape[0] // k, arr.shape[1] // k
    if arr.ndim == 2:
        return arr.reshape(h, k, w, k).mean(axis=(1, 3))
    return arr.reshape(h, k, w, k, arr.shape[2]).mean(axis=(1, 3))


def border_fade(w, h, px=1.5):
    """1 inside, 0 on the outermost pixels: pictures drawn scaled or from an atlas must
    not bleed at their edges."""
    ys, xs = np.mgrid[0:h, 0:w]
    dx = np.minimum(xs + 0.5, w - xs - 0.5)
    dy = np.minimum(ys + 0.5, h - ys - 0.5)
    return smoothstep(0.5, px + 0.5, np.minimum(dx, dy))


def inner_shadow(cr, path, x, y, w, h, depth=8, alpha=0.55):
    """Darkens the top and left inside a path so that it reads as sunk into the stone."""
    cr.save()
    path()
    cr.clip()
    g = cairo.LinearGradient(0, y, 0, y + depth)
    g.add_color_stop_rgba(0, 0, 0, 0, alpha)
    g.add_color_stop_rgba(1, 0, 0, 0, 0)
    cr.set_source(g)
    cr.paint()
    g = cairo.LinearGradient(x, 0, x + depth * 0.6, 0)
    g.add_color_stop_rgba(0, 0, 0, 0, alpha * 0.6)
    g.add_color_stop_rgba(1, 0, 0, 0, 0)
    cr.set_source(g)
    cr.paint()
    cr.restore()


def gold_rule(cr, x0, y0, x1, y1, alpha=0.7):
    """A thin gold line with a dark edge under it, as if inlaid in the stone."""
    cr.save()
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.set_line_width(1.0)
    cr.move_to(x0, y0)
    cr.line_to(x1, y1)
    cr.set_source_rgba(*GOLD, alpha)
    cr.stroke()
    cr.move_to(x0 + (1 if x0 == x1 else 0), y0 + (0 if x0 == x1 else 1))
    cr.line_to(x1 + (1 if x0 == x1 else 0), y1 + (0 if x0 == x1 else 1))
    cr.set_source_rgba(0, 0, 0, alpha * 0.5)
    cr.stroke()
    cr.restore()


def stone(w, h, seed):
    return marble_surface(w, h, seed, base=TABLET, vein=TABLET_VEIN, strength=0.28)


# --- the buy window -------------------------------------------------------------------------

def column(cr, x, y0, y1, wd, seed):
    """A fluted pilaster with a gold capital and base, in relief on the marble."""
    shaft_top, shaft_bot = y0 + 14, y1 - 14
    cr.save()
    cr.rectangle(x + 3, shaft_top, wd - 6, shaft_bot - shaft_top)
    cr.set_source_surface(marble_surface(wd, int(y1 - y0), seed, strength=0.35), x, y0)
    cr.fill()
    g = cairo.LinearGradient(x + 3, 0, x + wd - 3, 0)
    g.add_color_stop_rgba(0, 0, 0, 0, 0.30)
    g.add_color_stop_rgba(0.35, 1, 1, 1, 0.20)
    g.add_color_stop_rgba(1, 0, 0, 0, 0.35)
    cr.rectangle(x + 3, shaft_top, wd - 6, shaft_bot - shaft_top)
    cr.set_source(g)
    cr.fill()
    cr.set_line_width(1.0)
    for k in range(1, 5):
        fx = x + 3 + (wd - 6) * k / 5
        cr.move_to(fx, shaft_top + 4)
        cr.line_to(fx, shaft_bot - 4)
    cr.set_source_rgba(0.30, 0.28, 0.26, 0.45)
    cr.stroke()
    for yy, hh in ((y0, 14), (shaft_bot, 14)):
        rounded_rect(cr, x, yy, wd, hh, 3)
        cr.set_source(gold_pattern(yy, yy + hh))
        cr.fill_preserve()
        cr.set_line_width(1)
        cr.set_source_rgb(*GOLD_DARK)
        cr.stroke()
    # Volutes on the capital.
    for vx in (x + 5, x + wd - 5):
        cr.arc(vx, y0 + 8, 3.2, 0, 2 * math.pi)
        cr.set_source_rgb(*GOLD_DARK)
        cr.set_line_width(1.2)
        cr.stroke()
    cr.restore()


def shop_window():
    # Drawn at (171, 162). Window coordinates of what the game puts on it: title
    # (94, 81) 500 x 40; icon (86, 130) 128 x 96; coin (100, 236) and price (140, 230);
    # description (235, 132) 370 x 170; gold line (116, 299), its coin at (265, 301) and
    # the amount at (300, 299); the special line (116, 328) 400 wide; Cancel (150, 396)
    # and Buy (426, 396), 120 x 46 each.
    w, h = 684, 470
    s, cr = new(w, h)
    bx, by, bw, bh = 14, 60, 654, 402      # the body under the gable
    gable = [(6, 68), (342, 6), (678, 68)]

    # Shadow of the whole front.
    cr.save()
    cr.translate(3, 5)
    polygon(cr, gable)
    rounded_rect(cr, bx, by, bw, bh, 16)
    cr.set_source_rgba(0, 0, 0, 0.35)
    cr.fill()
    cr.restore()

    # Body: marble, lit from above, in a gold frame.
    rounded_rect(cr, bx, by, bw, bh, 16)
    cr.save()
    cr.clip()
    cr.set_source_surface(marble_surface(w, h, 71), 0, 0)
    cr.paint()
    cr.set_source(vertical(by, by + bh, (1, 1, 1), (0.55, 0.52, 0.48)))
    cr.paint_with_alpha(0.16)
    cr.restore()
    gold_frame(cr, bx, by, bw, bh, 16, 7)
    column(cr, 26, 78, 448, 30, 72)
    column(cr, 628, 78, 448, 30, 73)

    # The gable: a blue tympanum under gold cornices, with a wreath in its middle.
    polygon(cr, gable)
    cr.save()
    cr.clip()
    cr.set_source_surface(marble_surface(w, 80, 74, base=(0.16, 0.38, 0.66),
                                         vein=(0.55, 0.72, 0.92), strength=0.3), 0, 0)
    cr.paint()
    cr.set_source(vertical(0, 70, (1, 1, 1), (0, 0, 0)))
    cr.paint_with_alpha(0.12)
    cr.restore()
    cr.save()
    cr.move_to(*gable[0])
    cr.line_to(*gable[1])
    cr.line_to(*gable[2])
    cr.set_line_join(cairo.LINE_JOIN_MITER)
    cr.set_line_width(8)
    cr.set_source(gold_pattern(4, 70))
    cr.stroke_preserve()
    cr.set_line_width(1.2)
    cr.set_source_rgb(*GOLD_DARK)
    cr.stroke()
    cr.restore()
    laurel(cr, 342, 40, 17, 110, 250, leaves=5, leaf=8)
    laurel(cr, 342, 40, 17, 70, -70, leaves=5, leaf=8)
    polygon(cr, star_points(342, 41, 10, 4.2, 8))
    cr.set_source(gold_pattern(30, 52, light=(1, 1, 0.8)))
    cr.fill_preserve()
    cr.set_line_width(0.8)
    cr.set_source_rgb(*GOLD_DARK)
    cr.stroke()
    # Cornice: the beam the gable sits on, a gold band with a meander.
    rounded_rect(cr, 4, 58, 676, 14, 3)
    cr.set_source(gold_pattern(58, 72))
    cr.fill()
    meander_band(cr, 10, 60, 664, 10, GOLD_LIGHT, GOLD_DARK)
    rounded_rect(cr, 4.5, 58.5, 675, 13, 3)
    cr.set_line_width(1)
    cr.set_source_rgb(*GOLD_DARK)
    cr.stroke()

    # The tablet every text stands on: dark blue stone, sunk into the marble.
    tx, ty, tw, th = 72, 76, 540, 294

    def tablet():
        rounded_rect(cr, tx, ty, tw, th, 12)
    tablet()
    cr.save()
    cr.clip()
    cr.set_source_surface(stone(tw, th, 75), tx, ty)
    cr.paint()
    # A little lighter under the title, as if lit from the gable.
    g = cairo.RadialGradient(342, 100, 10, 342, 100, 260)
    g.add_color_stop_rgba(0, 0.5, 0.65, 0.9, 0.16)
    g.add_color_stop_rgba(1, 0.5, 0.65, 0.9, 0)
    cr.set_source(g)
    cr.paint()
    cr.restore()
    inner_shadow(cr, tablet, tx, ty, tw, th, depth=10)
    tablet()
    cr.set_line_width(2.5)
    cr.set_source(gold_pattern(ty, ty + th))
    cr.stroke()

    # Under the title, a rule over the description; the icon's well closes the left.
    gold_rule(cr, 226, 127.5, 602, 127.5)

    # The well behind the icon: deeper stone in a fine gold frame.
    def well():
        rounded_rect(cr, 83, 127, 134, 102, 5)
    well()
    cr.set_source_rgba(0.01, 0.03, 0.08, 0.75)
    cr.fill()
    inner_shadow(cr, well, 83, 127, 134, 102, depth=12, alpha=0.7)
    well()
    cr.set_line_width(2)
    cr.set_source(gold_pattern(127, 229))
    cr.stroke()
    # The price below it: a faint plate.
    rounded_rect(cr, 92, 234, 124, 42, 8)
    cr.set_source_rgba(0, 0, 0, 0.22)
    cr.fill()
    # Rules parting the icon column from the description, and both from the lines of
    # gold and of the special note.
    gold_rule(cr, 225.5, 136, 225.5, 284, 0.55)
    gold_rule(cr, 86, 291.5, 598, 291.5, 0.55)

    # Between the buttons: a laurel wreath around a coin star.
    laurel(cr, 348, 419, 20, 110, 250, leaves=6, leaf=9)
    laurel(cr, 348, 419, 20, 70, -70, leaves=6, leaf=9)
    cr.arc(348, 420, 8.5, 0, 2 * math.pi)
    cr.set_source(gold_pattern(411, 429, light=(1, 1, 0.8)))
    cr.fill_preserve()
    cr.set_line_width(1)
    cr.set_source_rgb(*GOLD_DARK)
    cr.stroke()
    return s


# --- panels and tabs --------------------------------------------------------------------------

def play_panel():
    # At (850, 629), reaching the bottom of the screen; the Play button (164 x 64) sits
    # at (42, 48). The bottom edge is the screen's, so it has no frame.
    w, h = 260, 139
    s, cr = new(w, h)
    x0, x1, r = 4, 252, 22

    def outline(dx=0.0):
        cr.new_path()
        cr.move_to(x0 + dx, h + 4)
        cr.line_to(x0 + dx, r + dx)
        cr.arc(x0 + r, r + dx, r - dx, math.pi, 1.5 * math.pi)
        cr.arc(x1 - r, r + dx, r - dx, 1.5 * math.pi, 2 * math.pi)
        cr.line_to(x1 - dx, h + 4)
        cr.close_path()
    cr.save()
    cr.translate(3, -1)
    outline()
    cr.set_source_rgba(0, 0, 0, 0.35)
    cr.fill()
    cr.restore()
    outline()
    cr.save()
    cr.clip()
    cr.set_source_surface(marble_surface(w, h, 76, base=(0.16, 0.38, 0.66), vein=(0.55, 0.72, 0.92),
                                         strength=0.35), 0, 0)
    cr.paint()
    cr.set_source(vertical(0, h, (1, 1, 1), (0, 0, 0)))
    cr.paint_with_alpha(0.15)
    meander_band(cr, 14, 12, 226, 16, GOLD, AEGEAN_DARK, GOLD_DARK)
    # A shallow socket for the button.
    rounded_rect(cr, 36, 43, 176, 74, 16)
    cr.set_source_rgba(*AEGEAN_DARK, 0.55)
    cr.fill()
    cr.restore()
    outline(3.5)
    cr.set_line_width(7)
    cr.set_source(gold_pattern(0, h))
    cr.stroke()
    outline(0.5)
    cr.set_line_width(1.2)
    cr.set_source_rgb(*GOLD_DARK)
    cr.stroke()
    # Laurel sprigs either side of the button.
    laurel(cr, 70, 80, 52, 148, 212, leaves=5, leaf=11)
    laurel(cr, 186, 80, 52, 32, -32, leaves=5, leaf=11)
    return s


def arrow_tab(direction):
    # 48 x 96; Left at (-160, 340) and Right at (1150, 340) on a screen that runs from
    # -171 to 1195, so the right tab keeps within 45 pixels.
    w, h = 48, 96
    s, cr = new(w, h)
    x = 1 if direction > 0 else 4
    tw, th = 43, 92
    rounded_rect(cr, x + 2, 4, tw, th - 1, 14)
    cr.set_source_rgba(0, 0, 0, 0.35)
    cr.fill()
    rounded_rect(cr, x, 1, tw, th - 2, 14)
    cr.save()
    cr.clip()
    cr.set_source_surface(marble_surface(w, h, 77 if direction > 0 else 78), 0, 0)
    cr.paint()
    cr.set_source(vertical(0, h, (1, 1, 1), (0, 0, 0)))
    cr.paint_with_alpha(0.14)
    cr.restore()
    gold_frame(cr, x, 1, tw, th - 2, 14, 4)
    # The chevron: gold with a dark edge and a shadow, pointing the way the view goes.
    cx, cy = x + tw / 2, 1 + (th - 2) / 2
    d = direction
    pts = [(cx - 8 * d, cy - 22), (cx + 10 * d, cy), (cx - 8 * d, cy + 22),
           (cx - 13 * d, cy + 17), (cx + 0 * d, cy), (cx - 13 * d, cy - 17)]
    cr.save()
    cr.translate(1.5, 2)
    polygon(cr, pts)
    cr.set_source_rgba(0, 0, 0, 0.4)
    cr.fill()
    cr.restore()
    polygon(cr, pts)
    cr.set_source(gold_pattern(cy - 22, cy + 22, light=(1, 1, 0.8)))
    cr.fill_preserve()
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    cr.set_line_width(1.4)
    cr.set_source_rgb(*GOLD_DARK)
    cr.stroke()
    return s


def temple_icon(cr, cx, cy, size):
    """A tiny gold temple front: gable, four columns, steps."""
    sz = size
    cr.save()
    polygon(cr, [(cx - sz, cy - sz * 0.35), (cx, cy - sz * 0.85), (cx + sz, cy - sz * 0.35)])
    for k in range(4):
        px = cx - sz * 0.75 + k * sz * 0.5
        cr.rectangle(px - sz * 0.09, cy - sz * 0.28, sz * 0.18, sz * 0.78)
    cr.rectangle(cx - sz * 1.05, cy + sz * 0.52, sz * 2.1, sz * 0.14)
    cr.rectangle(cx - sz * 1.15, cy + sz * 0.70, sz * 2.3, sz * 0.14)
    cr.set_source(gold_pattern(cy - sz, cy + sz, light=(1, 1, 0.8)))
    cr.fill_preserve()
    cr.set_line_width(0.8)
    cr.set_source_rgb(*GOLD_DARK)
    cr.stroke()
    cr.restore()


def upper_panel():
    # At (250, 0), hanging from the top edge; the bar (338 x 30) sits at (86, 9) and the
    # progress text over it. A temple on the left, a wreath on the right.
    w, h = 520, 48
    s, cr = new(w, h)
    x0, x1, r = 0, 517, 18

    def outline(dx=0.0):
        cr.new_path()
        cr.move_to(x0 + dx, -4)
        cr.line_to(x0 + dx, h - 4 - r)
        cr.arc_negative(x0 + r, h - 4 - r, r - dx, math.pi, 0.5 * math.pi)
        cr.arc_negative(x1 - r, h - 4 - r, r - dx, 0.5 * math.pi, 0)
        cr.line_to(x1 - dx, -4)
        cr.close_path()
    cr.save()
    cr.translate(2, 3)
    outline()
    cr.set_source_rgba(0, 0, 0, 0.35)
    cr.fill()
    cr.restore()
    outline()
    cr.save()
    cr.clip()
    cr.set_source_surface(marble_surface(w, h, 79), 0, 0)
    cr.paint()
    cr.set_source(vertical(0, h, (1, 1, 1), (0, 0, 0)))
    cr.paint_with_alpha(0.12)
    cr.restore()
    outline(2.5)
    cr.set_line_width(5)
    cr.set_source(gold_pattern(0, h))
    cr.stroke()
    outline(0.5)
    cr.set_line_width(1.0)
    cr.set_source_rgb(*GOLD_DARK)
    cr.stroke()
    temple_icon(cr, 44, 22, 17)
    laurel(cr, 470, 22, 14, 105, 255, leaves=4, leaf=7)
    laurel(cr, 470, 22, 14, 75, -75, leaves=4, leaf=7)
    polygon(cr, star_points(470, 23, 8, 3.4, 8))
    cr.set_source(gold_pattern(15, 31, light=(1, 1, 0.8)))
    cr.fill_preserve()
    cr.set_line_width(0.7)
    cr.set_source_rgb(*GOLD_DARK)
    cr.stroke()
    return s


BAR_W, BAR_H = 338, 30


def bar_back():
    """The empty bar: a dark trough with a gold rim; white text reads on it."""
    s, cr = new(BAR_W, BAR_H)

    def trough():
        rounded_rect(cr, 1, 1, BAR_W - 2, BAR_H - 2, 13)
    trough()
    cr.set_source(vertical(1, BAR_H - 1, (0.02, 0.07, 0.16), (0.08, 0.19, 0.34)))
    cr.fill()
    inner_shadow(cr, trough, 1, 1, BAR_W - 2, BAR_H - 2, depth=9, alpha=0.6)
    trough()
    cr.set_line_width(2)
    cr.set_source(gold_pattern(0, BAR_H))
    cr.stroke()
    return s


def bar_fill():
    """The full bar: bronze-gold with a row of laurel leaves pressed into it, inside the
    trough's rim. It is shown cut at the progress, so it ends hard where it is cut. It
    stays dark enough in the middle for the white progress text."""
    s, cr = new(BAR_W, BAR_H)

    def fill():
        rounded_rect(cr, 3.5, 3.5, BAR_W - 7, BAR_H - 7, 10.5)
    fill()
    g = cairo.LinearGradient(0, 3, 0, BAR_H - 3)
    g.add_color_stop_rgb(0.0, *GOLD_LIGHT)
    g.add_color_stop_rgb(0.22, 0.80, 0.58, 0.17)
    g.add_color_stop_rgb(0.55, 0.62, 0.42, 0.10)
    g.add_color_stop_rgb(1.0, 0.40, 0.25, 0.05)
    cr.set_source(g)
    cr.fill()
    cr.save()
    fill()
    cr.clip()
    # The leaves: pairs along a stem, a little darker than the gold so the text keeps
    # its contrast.
    cy = BAR_H / 2 + 0.5
    cr.set_line_width(1.0)
    cr.move_to(0, cy)
    cr.line_to(BAR_W, cy)
    cr.set_source_rgba(*GOLD_DARK, 0.45)
    cr.stroke()
    # Leaves lie back from the stem toward the left, so the row reads as growing to the
    # right, the way the bar fills.
    for i in range(24):
        px = 18 + i * 14
        for side in (-1, 1):
            cr.save()
            cr.translate(px, cy)
            cr.rotate(math.pi + side * 0.5)
            cr.move_to(0, 0)
            cr.curve_to(3, -2.6, 8, -2.6, 11, 0)
            cr.curve_to(8, 2.0, 3, 2.0, 0, 0)
            cr.restore()
    cr.set_source_rgba(0.36, 0.22, 0.04, 0.38)
    cr.fill()
    # Glassy highlight along the top.
    rounded_rect(cr, 8, 5, BAR_W - 16, 5, 2.5)
    cr.set_source_rgba(1, 1, 0.9, 0.35)
    cr.fill()
    cr.restore()
    fill()
    cr.set_line_width(1)
    cr.set_source_rgba(*GOLD_DARK, 0.9)
    cr.stroke()
    return s


def dark_layer():
    """The storm over the map: dark blue-grey, heavier at the top and the edges, with slow
    cloudy streaks. Drawn twice its size over the whole screen at alpha 0.4 .. 1, so its
    own alpha stays low enough that the map reads even at full strength."""
    w, h = 683, 384
    ys, xs = np.mgrid[0:h, 0:w]
    u = (xs + 0.5) / w * 2 - 1
    v = (ys + 0.5) / h
    n = fractal_noise(w, h, 801, octaves=4, base=3)
    streak = fractal_noise(w, h, 802, octaves=3, base=2)
    top = (1 - v) ** 2.2
    edge = np.abs(u) ** 3.0
    bottom = v ** 4
    a = 0.30 + 0.38 * top + 0.26 * edge + 0.08 * bottom + 0.10 * (n - 0.5) + 0.12 * top * (streak - 0.5)
    a = np.clip(a, 0.22, 0.80)
    col = np.zeros((h, w, 3))
    dusk = np.array((0.09, 0.11, 0.17))
    storm = np.array((0.05, 0.06, 0.10))
    warm = np.array((0.16, 0.12, 0.16))
    t = np.clip(top[..., None] + 0.3 * (n[..., None] - 0.5), 0, 1)
    col[...] = dusk * (1 - t) + storm * t
    # A faint bruised violet low on the horizon, where the last light is.
    glow = np.exp(-((v - 0.62) / 0.12) ** 2)[..., None] * (1 - np.abs(u)[..., None]) * 0.5
    col = col * (1 - glow) + warm * glow
    return array_surface(col, a)


def disabled(surf):
    """A greyed copy of a button: desaturated, low in contrast, a little cold."""
    w, h = surf.get_width(), surf.get_height()
    surf.flush()
    stride = surf.get_stride()
    data = np.frombuffer(surf.get_data(), dtype=np.uint8).reshape(h, stride)[:, : w * 4]
    px = data.reshape(h, w, 4).astype(float)
    b, g, r, a = px[..., 0], px[..., 1], px[..., 2], px[..., 3]
    lum = 0.30 * r + 0.59 * g + 0.11 * b
    grey = 0.5 * lum + 0.22 * a
    out, _ = new(w, h)
    od = np.frombuffer(out.get_data(), dtype=np.uint8).reshape(h, out.get_stride())
    res = np.zeros((h, w, 4))
    res[..., 0] = np.minimum(grey * 1.04, a)
    res[..., 1] = np.minimum(grey, a)
    res[..., 2] = np.minimum(grey * 0.97, a)
    res[..., 3] = a
    od[:, : w * 4] = np.round(res).astype(np.uint8).reshape(h, w * 4)
    out.mark_dirty()
    return out


# --- effects ----------------------------------------------------------------------------------

def wall_light():
    """A soft warm glow, white at the heart; the game tints it orange and adds it."""
    size = 96
    ys, xs = np.mgrid[0:size, 0:size]
    c = (size - 1) / 2
    d = np.sqrt((xs - c) ** 2 + (ys - c) ** 2) / (size / 2)
    a = np.clip(1 - d, 0, 1) ** 2.2 * 0.85 + 0.5 * np.exp(-(d / 0.2) ** 2)
    a = np.clip(a, 0, 1) * border_fade(size, size, 3)
    t = np.clip(d / 0.8, 0, 1)[..., None]
    col = np.array((1.0, 0.98, 0.92)) * (1 - t) + np.array((1.0, 0.78, 0.50)) * t
    return array_surface(col, a)


TW = 105          # a whirlwind frame is TW x TW
TW_FRAMES = 25


def twirl_frame(f, ss=2):
    """One frame of the whirlwind: a funnel of dark dust turning on itself, narrow at the
    ground and flaring into a churning cap, wound round with violet streaks and thin
    green threads, dust whirling at its foot. Every moving term turns by a whole number
    of periods in 25 frames, so the loop has no seam."""
    n = TW * ss
    ys, xs = np.mgrid[0:n, 0:n]
    x = (xs + 0.5) / ss
    y = (ys + 0.5) / ss
    rot = 2 * math.pi * f / TW_FRAMES
    y_bot, y_top = 99.0, 16.0
    t = (y_bot - y) / (y_bot - y_top)          # 0 at the ground, 1 under the cap
    tc = np.clip(t, 0, 1)
    # Bulges travel up the funnel as it turns.
    bulge = 1 + 0.10 * np.sin(11.0 * tc - rot)
    radius = (3.0 + 34.0 * tc ** 1.9) * bulge + 1.5
    cx = 52.5 + 4.0 * np.sin(2.6 * tc - rot) * tc ** 0.6
    u = (x - cx) / radius
    inside = np.clip(1 - u * u, 0, 1)
    th_f = np.arcsin(np.clip(u, -1, 1))
    th_b = math.pi - th_f

    def band(th, k, m, spin, phase, sharp):
        return (0.5 + 0.5 * np.sin(k * (th - spin * rot) + m * tc + phase)) ** sharp

    streak_f = 0.75 * band(th_f, 4, 10.0, 1, 0.3, 3) + 0.45 * band(th_f, 7, -6.0, 1, 1.9, 6)
    streak_b = 0.6 * band(th_b, 4, 10.0, 1, 0.3, 3)
    thread = 0.7 * band(th_f, 3, 16.0, 2, 2.5, 40) + 0.45 * band(th_f, 3, 16.0, 2, 4.6, 60)
    fade_v = smoothstep(-0.08, 0.06, t) * (1 - smoothstep(0.88, 1.10, t))
    body = smoothstep(0.0, 0.30, inside) * fade_v
    alpha = body * np.clip(0.78 + 0.2 * streak_f, 0, 1)

    base = np.array((0.07, 0.03, 0.10))
    violet = np.array((0.58, 0.30, 0.80))
    green = np.array((0.42, 0.96, 0.56))
    light = np.clip(streak_f * (0.55 + 0.45 * (1 - np.abs(u))) + 0.25 * streak_b * np.abs(u), 0, 1)
    col = base[None, None, :] + (violet - base) * (light * 0.85)[..., None]
    col = col * (1 - 0.3 * tc[..., None])
    g = (thread * smoothstep(0.05, 0.4, inside) * (0.3 + 0.7 * tc))[..., None]
    col = col * (1 - g * 0.9) + green * g * 0.9

    def over(col, alpha, c2, a2):
        out = a2 + alpha * (1 - a2)
        mix = (c2 * a2[..., None] + col * (alpha * (1 - a2))[..., None]) / np.maximum(out, 1e-6)[..., None]
        return mix, out

    def under(col, alpha, c2, a2):
        out = alpha + a2 * (1 - alpha)
        mix = (col * alpha[..., None] + c2 * (a2 * (1 - alpha))[..., None]) / np.maximum(out, 1e-6)[..., None]
        return mix, out

    # The cap: a flat, churning cloud the funnel feeds, swirling round its middle.
    dx = (x - 52.5) / 49.0
    dy = (y - 17.0) / 13.0
    r = np.sqrt(dx * dx + dy * dy)
    ang = np.arctan2(dy, dx)
    swirl = 0.5 + 0.5 * np.sin(5 * ang - 2 * rot + 6.0 * r)
    cap_a = smoothstep(1.0, 0.35, r) * (0.62 + 0.33 * swirl)
    cap_dark = np.array((0.10, 0.06, 0.14))
    cap_light = 0.45 * swirl ** 4 * smoothstep(0.9, 0.3, r)
    cap_col = cap_dark + (violet - cap_dark) * cap_light[..., None]
    col, alpha = under(col, alpha, cap_col, cap_a)

    # Dust whirled up round the foot: in front of the funnel below the ring's middle
    # line, behind it above.
    gx = (x - 52.5) / 34.0
    gy = (y - 97.0) / 6.0
    gr = np.sqrt(gx * gx + gy * gy)
    gang = np.arctan2(gy, gx)
    dust = smoothstep(1.15, 0.35, gr) * (0.45 + 0.55 * (0.5 + 0.5 * np.sin(9 * gang + 2 * rot + 5 * gr)))
    dust_a = dust * 0.45
    dust_col = np.zeros(x.shape + (3,))
    dust_col[...] = (0.22, 0.15, 0.24)
    front = gy > 0
    c_over, a_over = over(col, alpha, dust_col, dust_a)
    c_under, a_under = under(col, alpha, dust_col, dust_a)
    col = np.where(front[..., None], c_over, c_under)
    alpha = np.where(front, a_over, a_under)

    col = downsample(col * alpha[..., None], ss)
    alpha = downsample(alpha, ss)
    col = col / np.maximum(alpha[..., None], 1e-6)
    alpha = alpha * border_fade(TW, TW, 1.5)
    return np.clip(col, 0, 1), np.clip(alpha, 0, 1)


def twirl_sheet():
    cols = 5
    rows = (TW_FRAMES + cols - 1) // cols
    col = np.zeros((rows * TW, cols * TW, 3))
    alpha = np.zeros((rows * TW, cols * TW))
    for f in range(TW_FRAMES):
        c, a = twirl_frame(f)
        oy, ox = (f // cols) * TW, (f % cols) * TW
        col[oy:oy + TW, ox:ox + TW] = c
        alpha[oy:oy + TW, ox:ox + TW] = a
    return array_surface(col, alpha)


def twirl_light():
    """The whirlwind's light: a tall soft glow, violet at the heart and green at its rim."""
    ys, xs = np.mgrid[0:TW, 0:TW]
    dx = (xs + 0.5 - 52.5) / 42.0
    dy = (ys + 0.5 - 56.0) / 50.0
    d = np.sqrt(dx * dx + dy * dy)
    a = np.clip(1 - d, 0, 1) ** 1.8 * 0.55 + 0.25 * np.exp(-(d / 0.25) ** 2)
    a = np.clip(a, 0, 1) * border_fade(TW, TW, 3)
    t = np.clip(d / 0.9, 0, 1)[..., None]
    col = np.array((0.90, 0.78, 1.0)) * (1 - t) + np.array((0.45, 0.95, 0.60)) * t
    return array_surface(col, a)


def flash(w, h, seed, tint):
    """A small crooked streak of light: a glow, a bright stroke and a white core."""
    rng = np.random.default_rng(seed)
    pts = []
    steps = 7
    x = w * 0.5
    for i in range(steps + 1):
        y = 3 + (h - 6) * i / steps
        pts.append((x, y))
        x = np.clip(x + rng.uniform(-0.22, 0.22) * w, w * 0.25, w * 0.75)
    branch_at = 3
    bx, by = pts[branch_at]
    branch = [(bx, by)]
    for i in range(1, 4):
        branch.append((bx + (i * 4 + rng.uniform(0, 2)) * (1 if bx < w / 2 else -1), by + i * 5))
    s, cr = new(w, h)
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    for width, color, alpha in ((7, tint, 0.25), (4, tint, 0.55), (1.8, (1, 1, 1), 1.0)):
        for line, k in ((pts, 1.0), (branch, 0.6)):
            cr.move_to(*line[0])
            for p in line[1:]:
                cr.line_to(*p)
            cr.set_line_width(width * k)
            cr.set_source_rgba(*color, alpha)
            cr.stroke()
    return s


def twirl_shadow():
    w, h = 128, 40
    ys, xs = np.mgrid[0:h, 0:w]
    dx = (xs + 0.5 - w / 2) / (w / 2)
    dy = (ys + 0.5 - h / 2) / (h / 2)
    d = np.sqrt(dx * dx + dy * dy)
    a = 0.6 * smoothstep(1.0, 0.25, d)
    col = np.zeros((h, w, 3))
    col[...] = (0.05, 0.03, 0.08)
    return array_surface(col, a * border_fade(w, h, 2))


def cloud(w, h, seed):
    """A cumulus: a heap of round puffs over a flat base, white where the sun from the
    upper left falls on them and grey-blue underneath, with soft, see-through edges.
    The puffs are spheres: their union's height gives the outline and the shading."""
    rng = np.random.default_rng(seed)
    ys, xs = np.mgrid[0:h, 0:w]
    x = xs + 0.5
    y = ys + 0.5
    base_y = h * 0.84
    puffs = []
    # A row along the base, then heaps on it, tallest in the middle.
    nb = 4 + w // 60
    for i in range(nb):
        t = (i + 0.5) / nb
        r = h * rng.uniform(0.17, 0.24) * (0.75 + 0.25 * (1 - abs(t - 0.5) * 2))
        puffs.append((w * (0.12 + 0.76 * t), base_y - r * 0.8, r))
    nt = 3 + w // 90
    for i in range(nt):
        t = (i + rng.uniform(0.3, 0.7)) / nt
        mid = 1 - abs(t - 0.5) * 2
        r = h * (0.18 + 0.17 * mid) * rng.uniform(0.85, 1.1)
        cy = base_y - h * (0.25 + 0.30 * mid) * rng.uniform(0.85, 1.05)
        cy = max(cy, r + 5)
        puffs.append((w * (0.22 + 0.56 * t), cy, r))
    hm = np.zeros((h, w))
    for bx, by, r in puffs:
        hm = np.maximum(hm, np.sqrt(np.clip(r * r - (x - bx) ** 2 - (y - by) ** 2, 0, None)))
    n = fractal_noise(w, h, seed + 5, octaves=4, base=6)
    hm = np.where(hm > 0, np.clip(hm + (n - 0.5) * 7.0, 0, None), 0)
    hm = hm * (1 - smoothstep(base_y - h * 0.04, base_y + h * 0.06, y))
    a = smoothstep(0.0, 10.0, hm)
    a = blur(a, 1.6) * 0.92
    # Sun from the upper left and a little in front.
    soft = blur(hm, 3.5)
    gy, gx = np.gradient(soft)
    nz = 1.0
    ln = np.sqrt(gx * gx + gy * gy + nz * nz)
    lx, ly, lz = -0.45, -0.65, 0.6
    lit = np.clip((-gx * lx - gy * ly + nz * lz) / ln / math.sqrt(lx * lx + ly * ly + lz * lz), 0, 1)
    belly = smoothstep(base_y - h * 0.30, base_y, y)
    shade = 0.76 + 0.28 * lit - 0.08 * belly + 0.05 * (n - 0.5)
    top_col = np.array((1.0, 0.99, 0.96))
    under = np.array((0.74, 0.78, 0.87))
    col = top_col * (1 - belly[..., None] * 0.55) + under * belly[..., None] * 0.55
    col = col * np.clip(shade, 0, 1.05)[..., None]
    return array_surface(np.clip(col, 0, 1), a * border_fade(w, h, 4))


def wing_outline(pts, widths):
    """The outline of a stroke of varying width along a polyline: out along one side,
    back along the other."""
    left, right = [], []
    for i, (px, py) in enumerate(pts):
        qx, qy = pts[min(i + 1, len(pts) - 1)]
        ox, oy = pts[max(i - 1, 0)]
        tx, ty = qx - ox, qy - oy
        ln = math.hypot(tx, ty) or 1.0
        nx, ny = -ty / ln, tx / ln
        wd = widths[i] / 2
        left.append((px + nx * wd, py + ny * wd))
        right.append((px - nx * wd, py - ny * wd))
    return left + right[::-1]


def gull(w, h, pose, color, tip=None):
    """A gull seen head-on or from behind as it crosses the sky: a small body and two
    tapering, bent wings. pose 0 has the wings raised, 1 level in the gull's shallow M,
    2 lowered. Light gulls get dark wing tips."""
    k = 4                                     # drawn four times larger, then reduced
    s, cr = new(w * k, h * k)
    cr.scale(k, k)
    span = w / 2 - 1.5
    cx, cy = w / 2, {0: h * 0.66, 1: h * 0.45, 2: h * 0.36}[pose]
    wrist, end = {
        0: ((0.34, -0.40), (0.95, -0.72)),
        1: ((0.40, -0.28), (1.00, 0.06)),
        2: ((0.45, 0.06), (0.92, 0.50)),
    }[pose]
    steps = 16
    for side in (-1, 1):
        p0 = (cx, cy)
        p2 = (cx + side * end[0] * span, cy + end[1] * span)
        pw = (cx + side * wrist[0] * span, cy + wrist[1] * span)
        # The curve passes through the wrist at its middle.
        c = (2 * pw[0] - (p0[0] + p2[0]) / 2, 2 * pw[1] - (p0[1] + p2[1]) / 2)
        pts, widths = [], []
        for i in range(steps + 1):
            t = i / steps
            pts.append(((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * c[0] + t * t * p2[0],
                        (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * c[1] + t * t * p2[1]))
            widths.append(0.35 + span * 0.26 * (1 - t) ** 0.8)
        polygon(cr, wing_outline(pts, widths))
        cr.set_source_rgb(*color)
        cr.fill()
        if tip is not None:
            cut = int(steps * 0.7)
            polygon(cr, wing_outline(pts[cut:], widths[cut:]))
            cr.set_source_rgb(*tip)
            cr.fill()
    cr.save()
    cr.translate(cx, cy + 0.5)
    cr.scale(1.7, 1.5)
    cr.arc(0, 0, 1, 0, 2 * math.pi)
    cr.restore()
    cr.set_source_rgb(*color)
    cr.fill()
    return shrink(s, k)


def shrink(surf, k):
    """Box-reduces a surface drawn k times too large (exact, premultiplied)."""
    w, h = surf.get_width() // k, surf.get_height() // k
    surf.flush()
    data = np.frombuffer(surf.get_data(), dtype=np.uint8).reshape(surf.get_height(), surf.get_stride())
    px = data[:, : w * k * 4].reshape(h * k, w * k, 4).astype(float)
    small = px.reshape(h, k, w, k, 4).mean(axis=(1, 3))
    out, _ = new(w, h)
    od = np.frombuffer(out.get_data(), dtype=np.uint8).reshape(h, out.get_stride())
    od[:, : w * 4] = np.round(small).astype(np.uint8).reshape(h, w * 4)
    out.mark_dirty()
    return out


BIRDS = [  # size and pose of bird-1 .. bird-3: three birds, not three frames
    (28, 20, 0),
    (24, 14, 1),
    (20, 14, 2),
]


def bake(ctx):
    save_png(ctx, shop_window(), UI + "shopWindow.png")
    save_png(ctx, play_panel(), UI + "Slots.png")
    save_png(ctx, arrow_tab(-1), UI + "Left.png")
    save_png(ctx, arrow_tab(1), UI + "Right.png")
    save_png(ctx, upper_panel(), UI + "UpperPanel.png")
    save_png(ctx, bar_back(), UI + "UpperBar.png")
    save_png(ctx, bar_fill(), UI + "Bar.png")
    save_png(ctx, dark_layer(), UI + "MapDarkLayer.png")
    buy = button(120, 46, "Buy", "gold", 26)
    save_png(ctx, buy, LOCAL + "gfx/BuyUpgrade/BuyNormal.png")
    save_png(ctx, disabled(buy), LOCAL + "gfx/BuyUpgrade/BuyUnactive.png")

    save_png(ctx, wall_light(), FX + "WallLight.png")
    save_png(ctx, twirl_sheet(), FX + "twirl.png")
    save_png(ctx, twirl_light(), FX + "TwirlLight.png")
    save_png(ctx, flash(22, 44, 901, (0.75, 0.55, 1.0)), FX + "Twirl-1.png")
    save_png(ctx, flash(22, 40, 902, (0.55, 1.0, 0.65)), FX + "Twirl-2.png")
    save_png(ctx, twirl_shadow(), FX + "TwirlShadow.png")
    for i, (w, h) in enumerate(((220, 104), (280, 128), (320, 140), (360, 150))):
        save_png(ctx, cloud(w, h, 811 + i * 17), FX + f"MapClouds/cloud-{i + 1}.png")
    for folder, color, tip in (("background-1", (0.96, 0.96, 0.94), (0.30, 0.30, 0.33)),
                               ("background-3", (0.16, 0.14, 0.16), None)):
        for i, (w, h, pose) in enumerate(BIRDS):
            save_png(ctx, gull(w, h, pose, color, tip), f"Game/gfx/backgrounds/{folder}/bird-{i + 1}.png")
