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
    # At (48, 657): 860 x 111, ending left of the button panel at x 920. Profile text at
    # (126, 36) 690 wide; the change button at (310, 70); the options and scores buttons
    # at (130, 68) and (684, 68).
    w, h = 860, 111
    s = panel(w, h, seed=61, radius=16, frame=6, meander=False)
    cr = cairo.Context(s)
    rounded_rect(cr, 120, 28, 702, 38, 10)
    cr.set_source_rgba(*AEGEAN_DARK, 0.8)
    cr.fill()
    return s


def menu_panel():
    # At (920, 550): the play button sits at (68, 112); 250 x 216 keeps it inside the
    # canvas (bottom 768) and clear of the pilaster at the right edge.
    w, h = 250, 216
    s = panel(w, h, seed=62, kind="blue", radius=20, frame=7, band=14)
    cr = cairo.Context(s)
    laurel(cr, 124, 100, 60, 200, 340, leaves=6, leaf=12)
    return s


def cover():
    # A pilaster at the very right edge of the wide canvas (the picture stands at x 1113,
    # the pilaster from 1165 to 1195). It is drawn over the menu, so it keeps clear of the
    # exit button at (1124, 14) and of the play button, which ends at x 1152.
    w, h = 82, 768
    top = 86
    x0, cw = 56, 22
    s, cr = new(w, h)
    tex = marble_surface(w, h, 63)
    cr.rectangle(x0, top + 30, cw, h - top - 60)
    cr.set_source_surface(tex, 0, 0)
    cr.fill()
    g = cairo.LinearGradient(x0, 0, x0 + cw, 0)
    g.add_color_stop_rgba(0, 0, 0, 0, 0.35)
    g.add_color_stop_rgba(0.4, 1, 1, 1, 0.2)
    g.add_color_stop_rgba(1, 0, 0, 0, 0.4)
    cr.rectangle(x0, top + 30, cw, h - top - 60)
    cr.set_source(g)
    cr.fill()
    cr.set_line_width(1.0)
    cr.set_source_rgba(0.3, 0.28, 0.25, 0.4)
    for k in range(1, 4):
        cr.move_to(x0 + cw * k / 4, top + 36)
        cr.line_to(x0 + cw * k / 4, h - 36)
    cr.stroke()
    # Capital and base.
    for y in (top, h - 30):
        rounded_rect(cr, x0 - 6, y, cw + 12, 30, 3)
        cr.set_source(gold_pattern(y, y + 30))
        cr.fill()
        cr.rectangle(x0 - 3, y + 9, cw + 6, 12)
        cr.set_source_rgb(*AEGEAN_DARK)
        cr.fill()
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
