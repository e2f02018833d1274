"""The level play screen: panels, menu button, time and life lines, power-up buttons,
pointers, captions, stars, coins and the monster bar."""

import math
import os
import sys

import cairo
import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from _art import (AEGEAN, AEGEAN_DARK, AEGEAN_LIGHT, GOLD, GOLD_DARK, GOLD_LIGHT, INK, MARBLE,  # noqa: E402
                  OLIVE, TERRACOTTA, TERRA_DARK, array_surface, button, glow, gold_frame, gold_pattern,
                  laurel, marble_surface, meander_band, mixc, new, polygon, rounded_rect, save_png,
                  star_points, text, vertical)

LOCAL = "Game/Local/en/"


def top_panel():
    w, h = 1270, 66
    s, cr = new(w, h)
    # The left end is rounded and framed: the panel starts inside the wide margin.
    def outline():
        cr.new_path()
        cr.move_to(w, 0)
        cr.line_to(0, 0)
        cr.line_to(0, h - 40)
        cr.arc_negative(30, h - 40, 30, math.pi, math.pi / 2)
        cr.line_to(w, h - 10)
        cr.close_path()
    outline()
    cr.save()
    cr.clip()
    cr.set_source_surface(marble_surface(w, h, 41), 0, 0)
    cr.paint()
    meander_band(cr, 0, h - 24, w, 14, GOLD, AEGEAN_DARK, GOLD_DARK)
    cr.restore()
    outline()
    cr.set_line_width(3)
    cr.set_source(gold_pattern(0, h))
    cr.stroke()
    # Sockets for the numbers the screen writes: level at 1024, score at 900, gold at 544
    # (wide enough for "999/999" beside the coin).
    for x, wd, label in ((1020, 68, "Level"), (896, 68, "Score")):
        rounded_rect(cr, x, 24, wd, 24, 6)
        cr.set_source_rgb(*AEGEAN_DARK)
        cr.fill_preserve()
        cr.set_line_width(1.5)
        cr.set_source(gold_pattern(24, 48))
        cr.stroke()
        text(cr, label, x - 8, 36, 17, fill=(0.25, 0.16, 0.06), align="right", display=True)
    rounded_rect(cr, 540, 20, 106, 30, 7)
    cr.set_source_rgb(*AEGEAN_DARK)
    cr.fill_preserve()
    cr.set_line_width(1.5)
    cr.set_source(gold_pattern(20, 50))
    cr.stroke()
    coin(cr, 518, 35, 13)
    return s


def coin(cr, cx, cy, r):
    cr.arc(cx, cy, r, 0, 2 * math.pi)
    cr.set_source(gold_pattern(cy - r, cy + r, light=(1, 1, 0.8)))
    cr.fill_preserve()
    cr.set_line_width(max(1, r * 0.12))
    cr.set_source_rgb(*GOLD_DARK)
    cr.stroke()
    cr.arc(cx, cy, r * 0.7, 0, 2 * math.pi)
    cr.set_line_width(max(0.8, r * 0.08))
    cr.set_source_rgba(*GOLD_DARK, 0.8)
    cr.stroke()
    # An owl-like stamp: two dots and a beak, as on old silver.
    cr.arc(cx - r * 0.25, cy - r * 0.15, r * 0.14, 0, 2 * math.pi)
    cr.arc(cx + r * 0.25, cy - r * 0.15, r * 0.14, 0, 2 * math.pi)
    cr.set_source_rgb(*GOLD_DARK)
    cr.fill()
    polygon(cr, [(cx - r * 0.1, cy + r * 0.05), (cx + r * 0.1, cy + r * 0.05), (cx, cy + r * 0.3)])
    cr.fill()


def coin_image(size):
    s, cr = new(size, size)
    coin(cr, size / 2, size / 2, size / 2 - 1.5)
    return s


def left_panel():
    w, h = 176, 650
    s, cr = new(w, h)
    rounded_rect(cr, -20, 0, w + 20 - 4, h - 4, 20)
    cr.save()
    cr.clip()
    cr.set_source_surface(marble_surface(w, h, 42), 0, 0)
    cr.paint()
    cr.restore()
    rounded_rect(cr, -20, 2, w + 20 - 6, h - 8, 18)
    cr.set_line_width(6)
    cr.set_source(gold_pattern(0, h))
    cr.stroke()
    for i in range(6):
        y = 106 * i
        rounded_rect(cr, 4, y + 6, 140, 100, 12)
        cr.set_source_rgba(*AEGEAN_DARK, 0.25)
        cr.fill()
    return s


def bottom_panel():
    w, h = 1366, 41
    s, cr = new(w, h)
    cr.rectangle(0, 0, w, h)
    cr.set_source_surface(marble_surface(w, h, 43), 0, 0)
    cr.fill()
    meander_band(cr, 0, 8, w, 24, GOLD, AEGEAN_DARK, GOLD_DARK)
    cr.rectangle(0, 0, w, 3)
    cr.set_source(gold_pattern(0, 3))
    cr.fill()
    return s


def bonus_panel(kind):
    w, h = 134, 400
    s, cr = new(w, h)
    rounded_rect(cr, 0, 0, w + 20, h, 20)
    cr.save()
    cr.clip()
    cr.set_source_surface(marble_surface(w, h, 44 if kind == "time" else 45), 0, 0)
    cr.paint()
    cr.restore()
    rounded_rect(cr, 3, 3, w + 20, h - 6, 18)
    cr.set_line_width(6)
    cr.set_source(gold_pattern(0, h))
    cr.stroke()
    # The glass tube the line fills: the line image sits at (90, 53), 24 x 304.
    rounded_rect(cr, 85, 47, 34, 316, 12)
    cr.set_source_rgb(*AEGEAN_DARK)
    cr.fill_preserve()
    cr.set_line_width(2)
    cr.set_source(gold_pattern(47, 363))
    cr.stroke()
    label = "TIME" if kind == "time" else "LIFE"
    for i, ch in enumerate(label):
        text(cr, ch, 44, 120 + i * 44, 34, fill=(0.25, 0.16, 0.06))
    if kind == "time":
        hourglass(cr, 44, 330)
    else:
        heart(cr, 44, 330)
    return s


def hourglass(cr, cx, cy):
    cr.rectangle(cx - 18, cy - 30, 36, 6)
    cr.rectangle(cx - 18, cy + 24, 36, 6)
    cr.set_source(gold_pattern(cy - 30, cy + 30))
    cr.fill()
    cr.move_to(cx - 14, cy - 24)
    cr.line_to(cx + 14, cy - 24)
    cr.curve_to(cx + 14, cy - 8, cx + 3, cy - 4, cx + 3, cy)
    cr.curve_to(cx + 3, cy + 4, cx + 14, cy + 8, cx + 14, cy + 24)
    cr.line_to(cx - 14, cy + 24)
    cr.curve_to(cx - 14, cy + 8, cx - 3, cy + 4, cx - 3, cy)
    cr.curve_to(cx - 3, cy - 4, cx - 14, cy - 8, cx - 14, cy - 24)
    cr.close_path()
    cr.set_source_rgba(0.8, 0.92, 1, 0.7)
    cr.fill_preserve()
    cr.set_line_width(1.5)
    cr.set_source_rgb(*INK)
    cr.stroke()
    polygon(cr, [(cx - 9, cy + 22), (cx + 9, cy + 22), (cx, cy + 10)])
    cr.set_source_rgb(0.85, 0.65, 0.30)
    cr.fill()


def heart(cr, cx, cy, r=20):
    cr.move_to(cx, cy + r)
    cr.curve_to(cx - r * 1.4, cy, cx - r, cy - r * 1.1, cx, cy - r * 0.45)
    cr.curve_to(cx + r, cy - r * 1.1, cx + r * 1.4, cy, cx, cy + r)
    cr.close_path()
    g = cairo.RadialGradient(cx - r * 0.3, cy - r * 0.4, 1, cx, cy, r * 1.3)
    g.add_color_stop_rgb(0, 1, 0.6, 0.55)
    g.add_color_stop_rgb(1, 0.65, 0.05, 0.08)
    cr.set_source(g)
    cr.fill_preserve()
    cr.set_line_width(1.5)
    cr.set_source_rgb(*INK)
    cr.stroke()


def line_image(kind):
    """24 x 304: the liquid in the tube; its lower part is shown as it empties."""
    w, h = 24, 304
    s, cr = new(w, h)
    if kind == "time":
        c0, c1, c2 = (0.65, 0.88, 1.0), (0.20, 0.55, 0.90), (0.06, 0.24, 0.55)
    else:
        c0, c1, c2 = (1.0, 0.65, 0.55), (0.85, 0.15, 0.12), (0.45, 0.04, 0.05)
    rounded_rect(cr, 0, 0, w, h, 10)
    g = cairo.LinearGradient(0, 0, w, 0)
    g.add_color_stop_rgb(0, *c2)
    g.add_color_stop_rgb(0.35, *c0)
    g.add_color_stop_rgb(0.6, *c1)
    g.add_color_stop_rgb(1, *c2)
    cr.set_source(g)
    cr.fill()
    # Bubbles.
    rng = np.random.default_rng(46 if kind == "time" else 47)
    for _ in range(22):
        x, y, r = rng.uniform(5, 19), rng.uniform(8, 296), rng.uniform(1.2, 3)
        cr.arc(x, y, r, 0, 2 * math.pi)
        cr.set_source_rgba(1, 1, 1, 0.45)
        cr.fill()
    cr.rectangle(5, 4, 3, h - 8)
    cr.set_source_rgba(1, 1, 1, 0.35)
    cr.fill()
    return s


def menu_button():
    return button(104, 40, "Menu", "terracotta", 22)


# --- power-ups -------------------------------------------------------------------------------

def emblem_hammer(cr, cx, cy):
    cr.save()
    cr.translate(cx, cy)
    cr.rotate(-0.6)
    rounded_rect(cr, -4, -6, 8, 40, 3)
    cr.set_source(vertical(-6, 34, (0.70, 0.48, 0.25), (0.35, 0.20, 0.08)))
    cr.fill_preserve()
    cr.set_line_width(1.2)
    cr.set_source_rgb(*INK)
    cr.stroke()
    rounded_rect(cr, -20, -22, 40, 18, 4)
    cr.set_source(gold_pattern(-22, -4, light=(1, 0.9, 0.6), mid=(0.80, 0.55, 0.25), dark=(0.45, 0.25, 0.08)))
    cr.fill_preserve()
    cr.set_source_rgb(*INK)
    cr.stroke()
    cr.restore()


def emblem_potion(cr, cx, cy):
    cr.move_to(cx - 6, cy - 24)
    cr.line_to(cx + 6, cy - 24)
    cr.line_to(cx + 6, cy - 12)
    cr.curve_to(cx + 24, cy - 4, cx + 24, cy + 24, cx, cy + 24)
    cr.curve_to(cx - 24, cy + 24, cx - 24, cy - 4, cx - 6, cy - 12)
    cr.close_path()
    cr.set_source_rgba(0.85, 0.95, 1, 0.6)
    cr.fill_preserve()
    cr.set_line_width(1.5)
    cr.set_source_rgb(*INK)
    cr.stroke()
    cr.arc(cx, cy + 8, 14, 0, math.pi)
    cr.close_path()
    g = cairo.RadialGradient(cx - 4, cy + 6, 1, cx, cy + 10, 16)
    g.add_color_stop_rgb(0, 0.6, 1, 0.5)
    g.add_color_stop_rgb(1, 0.1, 0.6, 0.15)
    cr.set_source(g)
    cr.fill()
    rounded_rect(cr, cx - 8, cy - 30, 16, 8, 2)
    cr.set_source_rgb(0.55, 0.35, 0.15)
    cr.fill()


def emblem_amulet(cr, cx, cy):
    cr.arc(cx, cy - 14, 12, math.pi * 0.85, math.pi * 0.15)
    cr.set_line_width(2)
    cr.set_source(gold_pattern(cy - 28, cy))
    cr.stroke()
    polygon(cr, star_points(cx, cy + 6, 20, 9, 8, rot=-90))
    cr.set_source(gold_pattern(cy - 14, cy + 26))
    cr.fill_preserve()
    cr.set_line_width(1.2)
    cr.set_source_rgb(*GOLD_DARK)
    cr.stroke()
    cr.arc(cx, cy + 6, 8, 0, 2 * math.pi)
    g = cairo.RadialGradient(cx - 2, cy + 3, 1, cx, cy + 6, 9)
    g.add_color_stop_rgb(0, 0.95, 0.95, 0.5)
    g.add_color_stop_rgb(1, 0.85, 0.55, 0.0)
    cr.set_source(g)
    cr.fill()
    polygon(cr, [(cx + 1, cy - 1), (cx - 4, cy + 7), (cx, cy + 7), (cx - 2, cy + 13), (cx + 4, cy + 5), (cx, cy + 5)])
    cr.set_source_rgb(*INK)
    cr.fill()


def emblem_shield(cr, cx, cy):
    cr.move_to(cx, cy - 26)
    cr.curve_to(cx + 14, cy - 20, cx + 22, cy - 22, cx + 24, cy - 20)
    cr.curve_to(cx + 24, cy + 4, cx + 16, cy + 18, cx, cy + 28)
    cr.curve_to(cx - 16, cy + 18, cx - 24, cy + 4, cx - 24, cy - 20)
    cr.curve_to(cx - 22, cy - 22, cx - 14, cy - 20, cx, cy - 26)
    cr.close_path()
    cr.set_source(vertical(cy - 26, cy + 28, (0.95, 0.55, 0.35), TERRA_DARK))
    cr.fill_preserve()
    cr.set_line_width(3)
    cr.set_source(gold_pattern(cy - 26, cy + 28))
    cr.stroke()
    # A small bomb on the shield: its power drops bombs on the board.
    cr.arc(cx, cy + 3, 9, 0, 2 * math.pi)
    cr.set_source_rgb(0.12, 0.12, 0.15)
    cr.fill()
    polygon(cr, star_points(cx + 7, cy - 8, 5, 2, 6))
    cr.set_source_rgb(1, 0.85, 0.2)
    cr.fill()


def emblem_crystal(cr, cx, cy):
    pts = [(cx, cy - 28), (cx + 16, cy - 8), (cx + 10, cy + 26), (cx - 10, cy + 26), (cx - 16, cy - 8)]
    polygon(cr, pts)
    g = cairo.LinearGradient(cx - 16, cy - 28, cx + 16, cy + 26)
    g.add_color_stop_rgb(0, 0.85, 1.0, 1.0)
    g.add_color_stop_rgb(0.5, 0.40, 0.80, 0.95)
    g.add_color_stop_rgb(1, 0.10, 0.35, 0.65)
    cr.set_source(g)
    cr.fill_preserve()
    cr.set_line_width(1.5)
    cr.set_source_rgb(*INK)
    cr.stroke()
    cr.set_line_width(1)
    cr.set_source_rgba(1, 1, 1, 0.7)
    cr.move_to(cx, cy - 28)
    cr.line_to(cx - 4, cy - 6)
    cr.line_to(cx - 10, cy + 26)
    cr.move_to(cx - 4, cy - 6)
    cr.line_to(cx + 16, cy - 8)
    cr.stroke()


def emblem_book(cr, cx, cy):
    for side in (-1, 1):
        cr.move_to(cx, cy - 16)
        cr.curve_to(cx + side * 10, cy - 22, cx + side * 20, cy - 20, cx + side * 26, cy - 18)
        cr.line_to(cx + side * 26, cy + 18)
        cr.curve_to(cx + side * 20, cy + 16, cx + side * 10, cy + 16, cx, cy + 22)
        cr.close_path()
        cr.set_source_rgb(0.98, 0.94, 0.82)
        cr.fill_preserve()
        cr.set_line_width(1.5)
        cr.set_source_rgb(*INK)
        cr.stroke()
        for k in range(4):
            y = cy - 10 + k * 7
            cr.move_to(cx + side * 5, y)
            cr.line_to(cx + side * 21, y - 2)
        cr.set_line_width(1)
        cr.set_source_rgba(*AEGEAN_DARK, 0.7)
        cr.stroke()
    cr.move_to(cx - 27, cy + 19)
    cr.line_to(cx, cy + 25)
    cr.line_to(cx + 27, cy + 19)
    cr.set_line_width(3)
    cr.set_source(gold_pattern(cy + 18, cy + 26))
    cr.stroke()


EMBLEMS = [emblem_hammer, emblem_potion, emblem_amulet, emblem_shield, emblem_crystal, emblem_book]
PU_W, PU_H = 140, 104


def powerup(i, state):
    s, cr = new(PU_W, PU_H)
    c = (AEGEAN if state != "disabled" else (0.45, 0.45, 0.48))
    rounded_rect(cr, 4, 6, 128, 94, 14)
    cr.set_source_rgba(0, 0, 0, 0.35)
    cr.fill()
    rounded_rect(cr, 2, 2, 128, 94, 14)
    top = mixc(c, (1, 1, 1), 0.45 if state == "over" else 0.25)
    cr.set_source(vertical(2, 96, top, mixc(c, (0, 0, 0), 0.45)))
    cr.fill()
    rounded_rect(cr, 4, 4, 124, 90, 12)
    cr.set_line_width(3.5)
    if state == "disabled":
        cr.set_source(vertical(0, PU_H, (0.8, 0.8, 0.8), (0.35, 0.35, 0.38)))
    else:
        cr.set_source(gold_pattern(0, PU_H, light=(1, 1, 0.85) if state == "over" else GOLD_LIGHT))
    cr.stroke()
    # The emblem on a round marble medallion, at the glow centre (70, 52) less a little.
    cr.arc(62, 48, 34, 0, 2 * math.pi)
    cr.set_source_rgba(1, 1, 1, 0.18 if state != "over" else 0.35)
    cr.fill()
    EMBLEMS[i](cr, 62, 48)
    if state == "disabled":
        # Grey it: desaturate everything drawn so far.
        s.flush()
        h, stride = PU_H, s.get_stride()
        buf = np.frombuffer(s.get_data(), dtype=np.uint8).reshape(h, stride)[:, : PU_W * 4].reshape(h, PU_W, 4)
        lum = (0.114 * buf[..., 0] + 0.587 * buf[..., 1] + 0.299 * buf[..., 2]) * 0.75
        for k in range(3):
            buf[..., k] = np.minimum(lum, buf[..., 3]).astype(np.uint8)
        s.mark_dirty()
    return s


def socket():
    s, cr = new(40, 40)
    cr.arc(20, 20, 18, 0, 2 * math.pi)
    cr.set_source_rgb(*AEGEAN_DARK)
    cr.fill_preserve()
    cr.set_line_width(3)
    cr.set_source(gold_pattern(0, 40))
    cr.stroke()
    return s


def lock():
    s, cr = new(48, 56)
    cr.arc(24, 22, 13, math.pi, 2 * math.pi)
    cr.line_to(37, 28)
    cr.move_to(11, 28)
    cr.line_to(11, 22)
    cr.set_line_width(6)
    cr.set_source_rgb(0.35, 0.36, 0.40)
    cr.stroke()
    rounded_rect(cr, 5, 26, 38, 28, 5)
    cr.set_source(gold_pattern(26, 54))
    cr.fill_preserve()
    cr.set_line_width(1.5)
    cr.set_source_rgb(*GOLD_DARK)
    cr.stroke()
    cr.arc(24, 37, 4, 0, 2 * math.pi)
    cr.set_source_rgb(*INK)
    cr.fill()
    polygon(cr, [(22, 38), (26, 38), (27, 47), (21, 47)])
    cr.fill()
    return s


def rays(size=200, count=12):
    """The activation glow: soft rays, drawn additively and turning."""
    yy, xx = np.mgrid[0:size, 0:size]
    c = (size - 1) / 2
    dx, dy = xx - c, yy - c
    d = np.sqrt(dx ** 2 + dy ** 2) / (size / 2)
    ang = np.arctan2(dy, dx)
    ray = (0.5 + 0.5 * np.cos(ang * count)) ** 3
    a = np.clip((1 - d), 0, 1) ** 1.5 * (0.35 + 0.65 * ray)
    arr = np.zeros((size, size, 3))
    arr[...] = (1.0, 0.92, 0.6)
    return array_surface(arr, a)


def cursor_hammer():
    s, cr = new(110, 110)
    # Grip at (70, 80): the point the game places and swings around.
    cr.save()
    cr.translate(70, 80)
    cr.rotate(math.radians(-40))
    rounded_rect(cr, -5, -70, 10, 82, 4)
    cr.set_source(vertical(-70, 12, (0.72, 0.50, 0.26), (0.36, 0.20, 0.08)))
    cr.fill_preserve()
    cr.set_line_width(1.5)
    cr.set_source_rgb(*INK)
    cr.stroke()
    for y in (-4, 2, 8):
        cr.rectangle(-5, y, 10, 2.5)
        cr.set_source_rgb(*GOLD_DARK)
        cr.fill()
    rounded_rect(cr, -26, -88, 52, 24, 5)
    cr.set_source(gold_pattern(-88, -64, light=(1, 0.9, 0.6), mid=(0.80, 0.55, 0.25), dark=(0.45, 0.25, 0.08)))
    cr.fill_preserve()
    cr.set_line_width(1.5)
    cr.set_source_rgb(*INK)
    cr.stroke()
    meander_band(cr, -20, -82, 40, 12, GOLD_DARK)
    cr.restore()
    return s


def cursor_potion():
    s, cr = new(64, 72)
    emblem_potion(cr, 32, 38)
    return s


def cursor_book():
    s, cr = new(72, 64)
    emblem_book(cr, 36, 30)
    return s


def caption(word, size=96, kind="gold"):
    s, cr = new(720, 160)
    if kind == "gold":
        pat = gold_pattern(80 - size * 0.45, 80 + size * 0.35, light=(1, 1, 0.8))
        outline = (0.25, 0.12, 0.02)
    elif kind == "blue":
        pat = vertical(80 - size * 0.45, 80 + size * 0.35, (0.85, 0.95, 1.0), AEGEAN)
        outline = AEGEAN_DARK
    else:
        pat = vertical(80 - size * 0.45, 80 + size * 0.35, (1.0, 0.75, 0.55), (0.70, 0.12, 0.08))
        outline = (0.25, 0.03, 0.02)
    text(cr, word, 360, 80, size, outline=outline, outline_w=size * 0.05, shadow=size * 0.05,
         fill_pattern=pat, max_w=680)
    return s


def star(size, tilt=0):
    s, cr = new(size, size)
    c = size / 2
    pts = star_points(c, c + size * 0.03, size * 0.47, size * 0.21)
    polygon(cr, pts)
    cr.set_source(gold_pattern(0, size, light=(1, 1, 0.75)))
    cr.fill_preserve()
    cr.set_line_width(max(1, size * 0.04))
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    cr.set_source_rgb(*GOLD_DARK)
    cr.stroke()
    polygon(cr, star_points(c, c + size * 0.03, size * 0.25, size * 0.11))
    cr.set_source_rgba(1, 1, 0.9, 0.6)
    cr.fill()
    return s


def shield_power():
    s, cr = new(48, 48)
    cr.set_source_surface(glow(48, (1, 0.7, 0.3), 0.2, 1.5), 0, 0)
    cr.paint()
    cr.arc(24, 24, 11, 0, 2 * math.pi)
    g = cairo.RadialGradient(20, 20, 1, 24, 24, 12)
    g.add_color_stop_rgb(0, 0.5, 0.5, 0.55)
    g.add_color_stop_rgb(1, 0.08, 0.08, 0.10)
    cr.set_source(g)
    cr.fill()
    polygon(cr, star_points(33, 14, 6, 2.4, 6))
    cr.set_source_rgb(1, 0.9, 0.3)
    cr.fill()
    return s


def monster_bar(fill):
    if not fill:
        s, cr = new(300, 28)
        rounded_rect(cr, 1, 1, 298, 26, 9)
        cr.set_source_rgb(*AEGEAN_DARK)
        cr.fill_preserve()
        cr.set_line_width(2.5)
        cr.set_source(gold_pattern(0, 28))
        cr.stroke()
        return s
    s, cr = new(288, 16)
    rounded_rect(cr, 0, 0, 288, 16, 6)
    cr.set_source(vertical(0, 16, (1.0, 0.55, 0.45), (0.55, 0.05, 0.05)))
    cr.fill()
    rounded_rect(cr, 3, 2, 282, 5, 2.5)
    cr.set_source_rgba(1, 1, 1, 0.35)
    cr.fill()
    return s


def lightning_body(height=32):
    """A 1-pixel-wide slice of a bolt: white core, soft glow; stretched along a segment."""
    yy = np.arange(height)[:, None]
    c = (height - 1) / 2
    d = np.abs(yy - c) / (height / 2)
    a = np.clip(np.exp(-(d / 0.12) ** 2) + 0.45 * np.exp(-(d / 0.45) ** 2), 0, 1)
    arr = np.ones((height, 1, 3))
    return array_surface(arr, a)


def bake(ctx):
    save_png(ctx, top_panel(), LOCAL + "gfx/MainGame/TopPanel.png")
    save_png(ctx, bonus_panel("time"), LOCAL + "gfx/MainGame/BonusPanel.png")
    save_png(ctx, bonus_panel("life"), LOCAL + "gfx/MainGame/BonusPanel2.png")
    save_png(ctx, menu_button(), LOCAL + "gfx/MainGame/InGameMenuButton.png")
    gm = "Game/gfx/gui/mainGame/"
    save_png(ctx, left_panel(), gm + "LeftPanel.png")
    save_png(ctx, bottom_panel(), gm + "BottomPanel.png")
    save_png(ctx, line_image("time"), gm + "timeline.png")
    save_png(ctx, line_image("life"), gm + "Lifeline.png")
    save_png(ctx, cursor_hammer(), gm + "Mode_Hammer.png")
    save_png(ctx, cursor_potion(), gm + "Mode_Potion.png")
    save_png(ctx, cursor_book(), gm + "Mode_Book.png")
    for i in range(6):
        for state, suffix in (("normal", "Normal"), ("over", "Over"), ("disabled", "Disabled")):
            save_png(ctx, powerup(i, state), f"{gm}PowerUp{i}-{suffix}.png")
    save_png(ctx, socket(), gm + "PowerUpRes.png")
    save_png(ctx, lock(), gm + "Lock.png")
    save_png(ctx, rays(), gm + "Light.png")
    save_png(ctx, monster_bar(False), gm + "MonsterBar0.png")
    save_png(ctx, monster_bar(True), gm + "MonsterBar1.png")
    caps = LOCAL + "gfx/captions/"
    save_png(ctx, caption("Get Ready!"), caps + "GetReady.png")
    save_png(ctx, caption("Go!", 130), caps + "Go.png")
    save_png(ctx, caption("Completed!", 100), caps + "Completed.png")
    save_png(ctx, caption("No more moves", 84, "blue"), caps + "NoMatch.png")
    save_png(ctx, caption("Time's up!", 100, "red"), caps + "TimesUp.png")
    save_png(ctx, caption("Out of lives!", 96, "red"), caps + "LifesUp.png")
    save_png(ctx, star(40), "Game/gfx/effects/smallstar.png")
    save_png(ctx, star(96), "Game/gfx/effects/Star.png")
    save_png(ctx, shield_power(), "Game/gfx/effects/shieldpower.png")
    save_png(ctx, coin_image(32), "Game/gfx/effects/cash.png")
    # Lightning: a round cap for the joints, the body slice, and a wider, softer cap.
    lt = "Game/gfx/effects/Lightning/"
    save_png(ctx, glow(32, (1, 1, 1), 0.1, 2.2), lt + "line0.png")
    save_png(ctx, lightning_body(32), lt + "line1.png")
    save_png(ctx, glow(48, (1, 1, 1), 0.0, 3.0), lt + "line2.png")
    save_png(ctx, coin_image(36), "Game/gfx/gui/summary/coin.png")
