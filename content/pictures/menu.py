"""The main menu: the title logo in four parts, the welcome and button panels, the
buttons, and the column that covers the right edge."""

import math
import os
import sys

import cairo

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from _art import (AEGEAN, AEGEAN_DARK, GOLD, GOLD_DARK, GOLD_LIGHT, INK, MARBLE, TERRACOTTA,  # noqa: E402
                  button, gold_pattern, laurel, marble_surface, meander_band, new, panel, polygon,
                  rounded_rect, save_png, star_points, text, vertical)

LOCAL = "Game/Local/en/"


def logo_title():
    s, cr = new(520, 130)
    text(cr, "Avalorn", 266, 62, 112, outline=(0.25, 0.12, 0.02), outline_w=5, shadow=5,
         fill_pattern=gold_pattern(10, 110, light=(1, 1, 0.8)))
    return s


def logo_mark():
    # The mark under the title: a laurel wreath around a gold star.
    s, cr = new(120, 90)
    laurel(cr, 60, 38, 34, 100, 250, leaves=6, leaf=12)
    laurel(cr, 60, 38, 34, 80, -70, leaves=6, leaf=12)
    polygon(cr, star_points(60, 40, 22, 9, 8))
    cr.set_source(gold_pattern(18, 62, light=(1, 1, 0.8)))
    cr.fill_preserve()
    cr.set_line_width(1.5)
    cr.set_source_rgb(*GOLD_DARK)
    cr.stroke()
    return s


def logo_side(word, align):
    s, cr = new(240, 50)
    x = 236 if align == "right" else 4
    text(cr, word, x, 25, 34, align=align, fill=(1, 0.96, 0.85), outline=AEGEAN_DARK, outline_w=2.5,
         shadow=2)
    return s


def welcome_panel():
    # At (48, 657): 930 x 108. Profile text at (126, 36) 690 wide; the change button at
    # (310, 70); the options and scores buttons at (130, 68) and (684, 68).
    w, h = 930, 111
    s = panel(w, h, seed=61, radius=16, frame=6, meander=False)
    cr = cairo.Context(s)
    rounded_rect(cr, 120, 28, 702, 38, 10)
    cr.set_source_rgba(*AEGEAN_DARK, 0.8)
    cr.fill()
    return s


def menu_panel():
    # At (920, 550): the play button sits at (68, 112).
    w, h = 300, 220
    s = panel(w, h, seed=62, kind="blue", radius=20, frame=7, band=14)
    cr = cairo.Context(s)
    laurel(cr, 150, 100, 60, 200, 340, leaves=6, leaf=12)
    return s


def cover():
    # The column at the right edge of the wide canvas: from x 1113 (canvas 1284) to 1195.
    w, h = 82, 768
    s, cr = new(w, h)
    tex = marble_surface(w, h, 63)
    cr.rectangle(10, 60, 62, h - 120)
    cr.set_source_surface(tex, 0, 0)
    cr.fill()
    g = cairo.LinearGradient(10, 0, 72, 0)
    g.add_color_stop_rgba(0, 0, 0, 0, 0.35)
    g.add_color_stop_rgba(0.4, 1, 1, 1, 0.2)
    g.add_color_stop_rgba(1, 0, 0, 0, 0.4)
    cr.rectangle(10, 60, 62, h - 120)
    cr.set_source(g)
    cr.fill()
    cr.set_line_width(1.2)
    cr.set_source_rgba(0.3, 0.28, 0.25, 0.4)
    for k in range(1, 6):
        cr.move_to(10 + 62 * k / 6, 70)
        cr.line_to(10 + 62 * k / 6, h - 70)
    cr.stroke()
    for y, hh in ((0, 60), (h - 60, 60)):
        cr.rectangle(0, y, w, hh)
        cr.set_source_surface(tex, 0, 0)
        cr.fill()
        meander_band(cr, 0, y + 18, w, 24, GOLD, AEGEAN_DARK, GOLD_DARK)
    return s


def exit_button():
    s, cr = new(56, 56)
    cr.arc(28, 30, 24, 0, 2 * math.pi)
    cr.set_source_rgba(0, 0, 0, 0.35)
    cr.fill()
    cr.arc(28, 27, 24, 0, 2 * math.pi)
    cr.set_source(vertical(3, 51, (0.92, 0.52, 0.32), (0.40, 0.14, 0.06)))
    cr.fill_preserve()
    cr.set_line_width(3)
    cr.set_source(gold_pattern(3, 51))
    cr.stroke()
    cr.set_line_width(5)
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.move_to(19, 18)
    cr.line_to(37, 36)
    cr.move_to(37, 18)
    cr.line_to(19, 36)
    cr.set_source_rgb(1, 0.96, 0.85)
    cr.stroke()
    return s


def bake(ctx):
    mm = LOCAL + "gfx/mainMenu/"
    save_png(ctx, logo_title(), mm + "logo-0.png")
    save_png(ctx, logo_mark(), mm + "logo-1.png")
    save_png(ctx, logo_side("City of", "right"), mm + "logo-2.png")
    save_png(ctx, logo_side("the Gods", "left"), mm + "logo-3.png")
    save_png(ctx, button(164, 64, "Play", "gold", 36), mm + "playbutton.png")
    save_png(ctx, button(150, 36, "Options", "blue", 20, display=False), mm + "OptionsButton.png")
    save_png(ctx, button(150, 36, "High Scores", "blue", 20, display=False), mm + "HighScoresButton.png")
    save_png(ctx, welcome_panel(), "Game/gfx/gui/MainMenu/WelcomePanel.png")
    save_png(ctx, menu_panel(), "Game/gfx/gui/MainMenu/menupanel.png")
    save_png(ctx, exit_button(), "Game/gfx/gui/MainMenu/Exit.png")
    save_png(ctx, cover(), "Game/gfx/gui/MainMenu/Cover.png")
