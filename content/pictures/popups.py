"""Windows and buttons of the level pop-ups (summary, lose, in-game menu, pick mode) and
the shared OK / Cancel buttons and the question window they use."""

import math
import os
import sys

import cairo

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from _art import (AEGEAN_DARK, GOLD, GOLD_DARK, INK, button, gold_pattern, laurel, new, panel,  # noqa: E402
                  rounded_rect, save_png, star_points, polygon, text)

LOCAL = "Game/Local/en/"


def title_plate(cr, w, y, label, size=30):
    rounded_rect(cr, w / 2 - 150, y - 22, 300, 44, 12)
    cr.set_source_rgb(*AEGEAN_DARK)
    cr.fill_preserve()
    cr.set_line_width(2.5)
    cr.set_source(gold_pattern(y - 22, y + 22))
    cr.stroke()
    text(cr, label, w / 2, y, size, outline=(0.2, 0.1, 0.02), outline_w=1.5,
         fill_pattern=gold_pattern(y - size * 0.5, y + size * 0.4, light=(1, 1, 0.8)), max_w=280)


def summary_window():
    # Placed at (-203, -222) from the screen centre: 406 wide, 444 high.
    w, h = 410, 448
    s = panel(w, h, seed=51)
    cr = cairo.Context(s)
    title_plate(cr, w - 3, 62, "Level complete")
    # Star sockets where the stars settle (screen 448/515/581, 302/293/302).
    for x, y in ((139, 140), (206, 131), (272, 140)):
        polygon(cr, star_points(x, y + 3, 30, 13))
        cr.set_source_rgba(*AEGEAN_DARK, 0.35)
        cr.fill()
    # The counters write their numbers at x + 204 = 274 in a 64 x 52 box; the words
    # sit to the left of them.
    # The numbers are white and yellow: each sits on a dark plate so that it reads on
    # the marble. The laurels go first so that the plates lie over their leaves.
    laurel(cr, w / 2 - 1, 240, 175, 120, 240, leaves=9, leaf=14)
    laurel(cr, w / 2 - 1, 240, 175, 60, -60, leaves=9, leaf=14)
    for y, label in ((196, "Time"), (236, "Score"), (278, "Gold"), (320, "Total gold")):
        text(cr, label, 90, y + 23, 24, fill=(0.22, 0.14, 0.05), align="left", display=True)
        cr.move_to(90, y + 40)
        cr.line_to(250, y + 40)
        cr.set_line_width(1)
        cr.set_source_rgba(*GOLD_DARK, 0.6)
        cr.stroke()
        rounded_rect(cr, 256, y + 8, 92, 34, 9)
        cr.set_source_rgba(*AEGEAN_DARK, 0.9)
        cr.fill_preserve()
        cr.set_line_width(1.5)
        cr.set_source_rgba(*GOLD_DARK, 0.8)
        cr.stroke()
    return s


def lose_window():
    # At (300, 193) from the top-left: 424 x 382 centres it.
    w, h = 424, 382
    s = panel(w, h, seed=52, kind="terracotta")
    cr = cairo.Context(s)
    # Slots behind the three text lines (at 60,120 / 60,220 / 60,300, 280 wide).
    for y, hh in ((112, 46), (214, 44), (294, 44)):
        rounded_rect(cr, 52, y, 296, hh, 12)
        cr.set_source_rgba(*AEGEAN_DARK, 0.55)
        cr.fill()
    return s


def info_window():
    # At (278, 193): 468 x 400. The pick-mode and scores pop-ups write on it.
    w, h = 468, 400
    s = panel(w, h, seed=53, kind="blue")
    cr = cairo.Context(s)
    for y, hh in ((112, 44), (192, 44)):
        rounded_rect(cr, 50, y, 300, hh, 12)
        cr.set_source_rgba(0, 0, 0, 0.25)
        cr.fill()
    # The texts and buttons stand left of the middle (x 60 to 340); a laurel branch
    # fills the right side.
    laurel(cr, 250, 200, 160, -35, 35, leaves=8, leaf=16)
    return s


def confirm_window():
    # The yes/no question: at (308, 293), 416 wide, OK at (69, 135), Cancel at (226, 135).
    w, h = 416, 200
    s = panel(w, h, seed=54, band=12, frame=7)
    cr = cairo.Context(s)
    rounded_rect(cr, 36, 56, 342, 72, 10)
    cr.set_source_rgba(*AEGEAN_DARK, 0.75)
    cr.fill()
    return s


def ingame_window():
    # At (384, 160): 256 x 448; four buttons at x 80, y 117, 182, 245, 312.
    w, h = 256, 448
    s = panel(w, h, seed=55, band=14, frame=7)
    cr = cairo.Context(s)
    title_plate_small(cr, w - 3, 70, "Paused")
    return s


def title_plate_small(cr, w, y, label):
    rounded_rect(cr, w / 2 - 80, y - 20, 160, 40, 10)
    cr.set_source_rgb(*AEGEAN_DARK)
    cr.fill_preserve()
    cr.set_line_width(2)
    cr.set_source(gold_pattern(y - 20, y + 20))
    cr.stroke()
    text(cr, label, w / 2, y, 26, outline=(0.2, 0.1, 0.02), outline_w=1.2,
         fill_pattern=gold_pattern(y - 13, y + 10, light=(1, 1, 0.8)))


def bake(ctx):
    save_png(ctx, summary_window(), LOCAL + "gfx/Summary/StageResultWindow.png")
    save_png(ctx, lose_window(), "Game/gfx/gui/Lose/Window.png")
    save_png(ctx, info_window(), "Game/gfx/gui/Scores/InfoWindow.png")
    save_png(ctx, confirm_window(), "Game/gfx/gui/YesOrNo/ConfirmWindow.png")
    ig = LOCAL + "gfx/inGameMenu/"
    save_png(ctx, ingame_window(), ig + "InGameMenuWindow.png")
    # The window is narrow: its buttons are 96 wide, lettered in the text face.
    for name, label, kind in (("InGameResumeButton", "Resume", "blue"),
                              ("InGameRestartButton", "Restart", "blue"),
                              ("InGameOptionsButton", "Options", "blue"),
                              ("InGameToMenuButton", "Menu", "terracotta")):
        save_png(ctx, button(96, 52, label, kind, 18, display=False), ig + name + ".png")
    save_png(ctx, button(120, 46, "OK", "gold", 26), LOCAL + "gfx/options/WindowOkButton.png")
    save_png(ctx, button(120, 46, "Cancel", "terracotta", 24), LOCAL + "gfx/EnterName/ButtonCancel.png")
