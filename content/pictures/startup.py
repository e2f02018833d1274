"""Start-up pictures: splash screens, the loading screen, the transition iris, the icon."""

import math
import os
import sys

import cairo
import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from _art import (AEGEAN, AEGEAN_DARK, GOLD, GOLD_DARK, GOLD_LIGHT, INK, MARBLE, TERRACOTTA,  # noqa: E402
                  array_surface, fractal_noise, gold_pattern, laurel, marble_surface, meander_band,
                  mixc, new, rounded_rect, save_jpg, save_png, text)


def sky_and_sea(cr, w, h, horizon, seed, dusk=False):
    g = cairo.LinearGradient(0, 0, 0, horizon)
    if dusk:
        g.add_color_stop_rgb(0, 0.10, 0.12, 0.30)
        g.add_color_stop_rgb(0.6, 0.55, 0.35, 0.45)
        g.add_color_stop_rgb(1, 0.98, 0.70, 0.45)
    else:
        g.add_color_stop_rgb(0, 0.16, 0.38, 0.72)
        g.add_color_stop_rgb(0.7, 0.55, 0.75, 0.92)
        g.add_color_stop_rgb(1, 0.93, 0.90, 0.80)
    cr.rectangle(0, 0, w, horizon)
    cr.set_source(g)
    cr.fill()
    # Clouds from noise.
    n = fractal_noise(w // 4, horizon // 4, seed, octaves=5, base=3)
    a = np.clip((n - 0.55) * 2.2, 0, 0.6)
    arr = np.ones((horizon // 4, w // 4, 3))
    if dusk:
        arr[...] = (1.0, 0.85, 0.80)
    clouds = array_surface(arr, a)
    cr.save()
    cr.scale(4, 4)
    cr.set_source_surface(clouds, 0, 0)
    cr.get_source().set_filter(cairo.FILTER_BILINEAR)
    cr.paint()
    cr.restore()
    g = cairo.LinearGradient(0, horizon, 0, h)
    g.add_color_stop_rgb(0, *(mixc(AEGEAN, (0.9, 0.7, 0.6), 0.3) if dusk else (0.20, 0.50, 0.78)))
    g.add_color_stop_rgb(1, *AEGEAN_DARK)
    cr.rectangle(0, horizon, w, h - horizon)
    cr.set_source(g)
    cr.fill()
    # Glints on the water.
    rng = np.random.default_rng(seed)
    for _ in range(140):
        x = rng.uniform(0, w)
        y = horizon + rng.uniform(4, h - horizon) ** 1.0
        ln = rng.uniform(6, 30) * (y - horizon) / (h - horizon) + 4
        cr.move_to(x, y)
        cr.line_to(x + ln, y)
        cr.set_line_width(1.2)
        cr.set_source_rgba(1, 1, 0.9, 0.35)
        cr.stroke()


def island(cr, w, horizon, seed):
    rng = np.random.default_rng(seed)
    cr.move_to(0, horizon)
    pts = []
    for i in range(13):
        x = w * i / 12
        pts.append((x, horizon - 30 - 60 * math.sin(i / 12 * math.pi) - rng.uniform(0, 30)))
    for p in pts:
        cr.line_to(*p)
    cr.line_to(w, horizon)
    cr.close_path()
    g = cairo.LinearGradient(0, horizon - 120, 0, horizon)
    g.add_color_stop_rgb(0, 0.45, 0.52, 0.40)
    g.add_color_stop_rgb(1, 0.28, 0.36, 0.28)
    cr.set_source(g)
    cr.fill()


def temple(cr, cx, base_y, width, cols, seed):
    """A marble temple front: steps, columns, architrave with meander, pediment."""
    col_h = width * 0.42
    step_h = width * 0.035
    # Steps.
    for k in range(3):
        ww = width + (3 - k) * step_h * 2
        cr.rectangle(cx - ww / 2, base_y - (k + 1) * step_h, ww, step_h)
        cr.set_source_rgb(*mixc(MARBLE, (0.6, 0.58, 0.55), 0.15 * k + 0.1))
        cr.fill()
    top = base_y - 3 * step_h - col_h
    # Columns with flutes and shading.
    cw = width / (cols * 1.7)
    gap = (width - cw * cols) / (cols - 1)
    for i in range(cols):
        x = cx - width / 2 + i * (cw + gap)
        g = cairo.LinearGradient(x, 0, x + cw, 0)
        g.add_color_stop_rgb(0, 0.70, 0.68, 0.64)
        g.add_color_stop_rgb(0.35, 0.98, 0.97, 0.93)
        g.add_color_stop_rgb(1, 0.62, 0.60, 0.57)
        cr.rectangle(x, top, cw, col_h)
        cr.set_source(g)
        cr.fill()
        cr.set_line_width(1)
        cr.set_source_rgba(0.4, 0.38, 0.35, 0.35)
        for f in range(1, 5):
            cr.move_to(x + cw * f / 5, top + 6)
            cr.line_to(x + cw * f / 5, top + col_h - 6)
        cr.stroke()
        cr.rectangle(x - cw * 0.15, top - cw * 0.25, cw * 1.3, cw * 0.25)
        cr.set_source_rgb(*MARBLE)
        cr.fill()
    # Architrave with a meander frieze.
    ah = width * 0.09
    cr.rectangle(cx - width / 2 - cw * 0.3, top - cw * 0.25 - ah, width + cw * 0.6, ah)
    cr.set_source_rgb(*mixc(MARBLE, (0.8, 0.78, 0.72), 0.5))
    cr.fill()
    meander_band(cr, cx - width / 2 - cw * 0.2, top - cw * 0.25 - ah * 0.8, width + cw * 0.4, ah * 0.6,
                 GOLD, AEGEAN_DARK)
    # Pediment.
    py = top - cw * 0.25 - ah
    cr.move_to(cx - width / 2 - cw * 0.4, py)
    cr.line_to(cx, py - width * 0.16)
    cr.line_to(cx + width / 2 + cw * 0.4, py)
    cr.close_path()
    cr.set_source_rgb(*mixc(MARBLE, (0.85, 0.82, 0.76), 0.3))
    cr.fill_preserve()
    cr.set_line_width(3)
    cr.set_source_rgb(*mixc(MARBLE, (0.5, 0.48, 0.45), 0.5))
    cr.stroke()
    cr.move_to(cx - width * 0.36, py - 6)
    cr.line_to(cx, py - width * 0.13)
    cr.line_to(cx + width * 0.36, py - 6)
    cr.close_path()
    cr.set_source_rgb(*TERRACOTTA)
    cr.fill()


def title_wreath(cr, cx, cy, k):
    """Two laurel branches rising from under the title to either side of it."""
    r = 230 * k
    oy = cy + 60 * k - r
    laurel(cr, cx, oy, r, 96, 150, leaves=9, leaf=20 * k)
    laurel(cr, cx, oy, r, 84, 30, leaves=9, leaf=20 * k)


def title(cr, x, y, size, word="Avalorn"):
    text(cr, word, x, y, size, outline=(0.25, 0.12, 0.02), outline_w=size * 0.05, shadow=size * 0.06,
         fill_pattern=gold_pattern(y - size * 0.5, y + size * 0.4))


def splash0():
    w, h = 1024, 768
    s, cr = new(w, h)
    sky_and_sea(cr, w, h, 520, 5)
    island(cr, w, 520, 6)
    temple(cr, w / 2, 560, 420, 6, 7)
    cr.rectangle(0, 560, w, h - 560)
    g = cairo.LinearGradient(0, 560, 0, h)
    g.add_color_stop_rgba(0, 0.05, 0.12, 0.30, 0.0)
    g.add_color_stop_rgba(1, 0.03, 0.08, 0.20, 0.85)
    cr.set_source(g)
    cr.fill()
    title_wreath(cr, w / 2, 140, 1.2)
    title(cr, w / 2, 140, 120)
    text(cr, "A Tale of the Aegean", w / 2, 660, 40, fill=(1, 0.96, 0.85), outline=INK, outline_w=2,
         shadow=3)
    return s


def splash1():
    w, h = 1024, 768
    s, cr = new(w, h)
    sky_and_sea(cr, w, h, 470, 15, dusk=True)
    island(cr, w, 470, 16)
    temple(cr, 260, 520, 260, 5, 17)
    temple(cr, 790, 505, 200, 4, 18)
    cr.rectangle(0, 0, w, h)
    g = cairo.RadialGradient(w / 2, h / 2, 200, w / 2, h / 2, 700)
    g.add_color_stop_rgba(0, 0, 0, 0, 0)
    g.add_color_stop_rgba(1, 0, 0, 0.05, 0.55)
    cr.set_source(g)
    cr.fill()
    text(cr, "Gods, heroes and gems", w / 2, 200, 64, fill=(1, 0.96, 0.85), outline=INK, outline_w=3,
         shadow=4)
    text(cr, "Match three, build the city, defeat the monsters", w / 2, 650, 30, fill=(1, 0.9, 0.7),
         outline=INK, outline_w=2, shadow=2, display=False)
    return s


def loading_back():
    w, h = 1366, 768
    s, cr = new(w, h)
    sky_and_sea(cr, w, h, 500, 25)
    island(cr, w, 500, 26)
    temple(cr, w / 2, 600, 560, 8, 27)
    # A dark terracotta floor: the loading texts and the light bar panel stand out on it.
    cr.rectangle(0, 600, w, h - 600)
    cr.set_source_surface(marble_surface(w, h - 600, 28, base=(0.40, 0.17, 0.10),
                                         vein=(0.66, 0.38, 0.26), strength=0.35), 0, 600)
    cr.fill()
    meander_band(cr, 0, 600, w, 26, GOLD, AEGEAN_DARK, GOLD_DARK)
    title_wreath(cr, w / 2, 112, 1.0)
    title(cr, w / 2, 112, 100)
    return s


BAR_W, BAR_H = 342, 22
PANEL_W, PANEL_H = 420, 90


def bar_panel():
    s, cr = new(PANEL_W, PANEL_H)
    rounded_rect(cr, 2, 4, PANEL_W - 4, PANEL_H - 4, 20)
    cr.set_source_rgba(0, 0, 0, 0.35)
    cr.fill()
    rounded_rect(cr, 0, 0, PANEL_W - 2, PANEL_H - 4, 20)
    cr.save()
    cr.clip()
    cr.set_source_surface(marble_surface(PANEL_W, PANEL_H, 31), 0, 0)
    cr.paint()
    cr.restore()
    rounded_rect(cr, 2, 2, PANEL_W - 6, PANEL_H - 8, 18)
    cr.set_line_width(4)
    cr.set_source(gold_pattern(0, PANEL_H))
    cr.stroke()
    # The slot the bar fills: it starts at (39, 21) of this panel.
    rounded_rect(cr, 36, 18, BAR_W + 6, BAR_H + 6, 8)
    cr.set_source_rgb(*AEGEAN_DARK)
    cr.fill_preserve()
    cr.set_line_width(1.5)
    cr.set_source_rgb(*GOLD_DARK)
    cr.stroke()
    laurel(cr, 20, 44, 16, 110, 250, leaves=4, leaf=8)
    laurel(cr, PANEL_W - 22, 44, 16, 70, -70, leaves=4, leaf=8)
    text(cr, "Loading", PANEL_W / 2, 66, 17, fill=(0.25, 0.16, 0.06), display=True)
    return s


def bar():
    s, cr = new(BAR_W, BAR_H)
    rounded_rect(cr, 0, 0, BAR_W, BAR_H, 7)
    cr.set_source(gold_pattern(0, BAR_H, light=(1, 0.97, 0.75)))
    cr.fill()
    # Meander ticks along the bar.
    meander_band(cr, 4, 5, BAR_W - 8, 12, (0.55, 0.36, 0.08))
    rounded_rect(cr, 3, 2, BAR_W - 6, 6, 3)
    cr.set_source_rgba(1, 1, 1, 0.35)
    cr.fill()
    return s


IRIS = 320
HOLE = 138  # 6 x 138 = 828 > 784, the farthest canvas corner from the centre


def trans_dark():
    yy, xx = np.mgrid[0:IRIS, 0:IRIS]
    c = (IRIS - 1) / 2
    d = np.sqrt((xx - c) ** 2 + (yy - c) ** 2)
    a = np.clip((d - HOLE) / 12.0, 0, 1)
    arr = np.zeros((IRIS, IRIS, 3))
    return array_surface(arr, a)


def trans_spin():
    s, cr = new(IRIS, IRIS)
    c = IRIS / 2
    cr.arc(c, c, HOLE + 9, 0, 2 * math.pi)
    cr.set_line_width(7)
    cr.set_source(gold_pattern(c - HOLE, c + HOLE))
    cr.stroke()
    cr.arc(c, c, HOLE + 9, 0, 2 * math.pi)
    cr.set_line_width(1.2)
    cr.set_source_rgb(*GOLD_DARK)
    cr.stroke()
    # Twelve gold studs turn with the iris, so the spin reads.
    for k in range(12):
        a = math.radians(k * 30)
        x, y = c + (HOLE + 9) * math.cos(a), c + (HOLE + 9) * math.sin(a)
        cr.arc(x, y, 5, 0, 2 * math.pi)
        cr.set_source(gold_pattern(y - 5, y + 5, light=(1, 1, 0.85)))
        cr.fill_preserve()
        cr.set_line_width(1)
        cr.set_source_rgb(*GOLD_DARK)
        cr.stroke()
    laurel(cr, c, c, HOLE + 22, 95, 175, leaves=8, leaf=11)
    laurel(cr, c, c, HOLE + 22, 275, 355, leaves=8, leaf=11)
    return s


def icon(size):
    s, cr = new(size, size)
    k = size / 64.0
    cr.scale(k, k)
    cr.arc(32, 32, 29, 0, 2 * math.pi)
    g = cairo.RadialGradient(26, 22, 2, 32, 32, 32)
    g.add_color_stop_rgb(0, 0.35, 0.62, 0.95)
    g.add_color_stop_rgb(1, *AEGEAN_DARK)
    cr.set_source(g)
    cr.fill()
    cr.arc(32, 32, 29, 0, 2 * math.pi)
    cr.set_line_width(3.5)
    cr.set_source(gold_pattern(0, 64))
    cr.stroke()
    laurel(cr, 32, 34, 20, 100, 220, leaves=4, leaf=7, color=(0.75, 0.6, 0.2), light=GOLD_LIGHT)
    laurel(cr, 32, 34, 20, 80, -40, leaves=4, leaf=7, color=(0.75, 0.6, 0.2), light=GOLD_LIGHT)
    text(cr, "A", 32, 33, 34, outline=(0.25, 0.12, 0.02), outline_w=1.5,
         fill_pattern=gold_pattern(18, 46, light=(1, 1, 0.8)))
    return s


def bake(ctx):
    save_jpg(ctx, splash0(), "Game/Splash/Splash0.jpg")
    save_jpg(ctx, splash1(), "Game/Splash/Splash1.jpg")
    save_jpg(ctx, loading_back(), "Game/gfx/gui/loading/back.jpg")
    save_png(ctx, bar_panel(), "Game/gfx/gui/loading/LoadingBarBG.png")
    save_png(ctx, bar(), "Game/gfx/gui/loading/Bar.png")
    save_png(ctx, trans_dark(), "Game/gfx/TransDark.png")
    save_png(ctx, trans_spin(), "Game/gfx/TransSpin.png")
    save_png(ctx, icon(64), "Game/gfx/icon.png")
