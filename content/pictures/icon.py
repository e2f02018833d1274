"""The application icon for the desktop menus: a gold medallion with an Aegean field, a
laurel wreath and the gilded initial, as PNGs of the icon theme's sizes and one SVG.

The medallion is drawn in a 256-unit square and scaled. Small sizes leave out what would
only blur there: below 48 px the wreath and the gloss go, and the rim and the letter grow
so that the icon still reads as a gold coin with an A."""

import math
import os
import sys

import cairo

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from _art import AEGEAN_DARK, GOLD_DARK, GOLD_LIGHT, gold_pattern, laurel, text  # noqa: E402

OUT = "Game/desktop/"
SIZES = (16, 32, 48, 64, 128, 256)
UNIT = 256.0
CX = CY = 128.0
RADIUS = 118.0


def medallion(cr, detail):
    """Draws the icon in the 256-unit square; detail is "small", "medium" or "full"."""
    small = detail == "small"
    rim = 22.0 if small else 14.0
    if not small:
        # A soft shadow under the coin, so it stands off a light menu.
        cr.arc(CX + 3, CY + 6, RADIUS, 0, 2 * math.pi)
        cr.set_source_rgba(0, 0, 0, 0.30)
        cr.fill()
    cr.arc(CX, CY, RADIUS, 0, 2 * math.pi)
    cr.set_source(gold_pattern(CY - RADIUS, CY + RADIUS, light=(1, 0.96, 0.7)))
    cr.fill()
    field = RADIUS - rim
    g = cairo.RadialGradient(CX - 30, CY - 40, 8, CX, CY, field)
    g.add_color_stop_rgb(0, 0.35, 0.62, 0.95)
    g.add_color_stop_rgb(1, *AEGEAN_DARK)
    cr.arc(CX, CY, field, 0, 2 * math.pi)
    cr.set_source(g)
    cr.fill()
    cr.set_line_width(3.0 if small else 2.0)
    cr.set_source_rgb(*GOLD_DARK)
    for r in (RADIUS - 1.0, field):
        cr.arc(CX, CY, r, 0, 2 * math.pi)
        cr.stroke()
    if not small:
        wreath = (0.78, 0.62, 0.22)
        leaves, leaf = (5, 26) if detail == "medium" else (7, 22)
        laurel(cr, CX, CY + 8, field - 22, 100, 240, leaves=leaves, leaf=leaf, color=wreath,
               light=GOLD_LIGHT)
        laurel(cr, CX, CY + 8, field - 22, 80, -60, leaves=leaves, leaf=leaf, color=wreath,
               light=GOLD_LIGHT)
    letter = 170 if small else 128
    text(cr, "A", CX, CY + (6 if small else 2), letter, outline=(0.25, 0.12, 0.02),
         outline_w=6 if small else 4, shadow=0 if small else 4,
         fill_pattern=gold_pattern(CY - letter * 0.4, CY + letter * 0.4, light=(1, 1, 0.8)))
    if detail == "full":
        # The gloss of polished enamel on the upper left.
        cr.save()
        cr.arc(CX, CY, field, 0, 2 * math.pi)
        cr.clip()
        cr.arc(CX - 40, CY - 120, 150, 0, 2 * math.pi)
        g = cairo.LinearGradient(0, CY - field, 0, CY)
        g.add_color_stop_rgba(0, 1, 1, 1, 0.28)
        g.add_color_stop_rgba(1, 1, 1, 1, 0.0)
        cr.set_source(g)
        cr.fill()
        cr.restore()


def detail_for(size):
    if size < 48:
        return "small"
    return "medium" if size < 64 else "full"


def icon_png(size):
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, size, size)
    cr = cairo.Context(s)
    cr.set_antialias(cairo.ANTIALIAS_BEST)
    cr.scale(size / UNIT, size / UNIT)
    medallion(cr, detail_for(size))
    return s


def write_svg(path):
    tmp = path + ".tmp"
    s = cairo.SVGSurface(tmp, UNIT, UNIT)
    s.set_document_unit(cairo.SVG_UNIT_PX)
    medallion(cairo.Context(s), "full")
    s.finish()
    os.replace(tmp, path)


def bake(ctx):
    for size in SIZES:
        icon_png(size).write_to_png(ctx.out(f"{OUT}avalorn-{size}.png"))
    write_svg(ctx.out(OUT + "avalorn.svg"))
