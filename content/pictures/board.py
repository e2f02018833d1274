"""The board: chips, floor tiles, obstacles, the board frame, the hint arrow."""

import math
import os
import sys

import cairo

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from _art import (AEGEAN, AEGEAN_DARK, AEGEAN_LIGHT, GOLD, GOLD_DARK, GOLD_LIGHT, INK,  # noqa: E402
                  MARBLE, TERRACOTTA, array_surface, glow, gold_pattern, marble_array, mixc,
                  new, polygon, rounded_rect, save_atlas, save_png, star_points)

import numpy as np  # noqa: E402

CHIP = 52
CELL = 60

# Seven kinds: each its own colour and its own silhouette.
KINDS = [
    # (name, base colour, shape)
    ("ruby", (0.86, 0.12, 0.14), "circle"),
    ("sapphire", (0.12, 0.38, 0.92), "diamond"),
    ("emerald", (0.10, 0.68, 0.25), "triangle"),
    ("sun", (1.00, 0.80, 0.10), "star"),
    ("amethyst", (0.62, 0.25, 0.85), "hexagon"),
    ("amber", (0.98, 0.52, 0.10), "square"),
    ("pearl", (0.55, 0.92, 0.95), "drop"),
]


def shape_path(cr, shape, cx, cy, r):
    if shape == "circle":
        cr.arc(cx, cy, r * 0.92, 0, 2 * math.pi)
    elif shape == "diamond":
        polygon(cr, [(cx, cy - r * 1.02), (cx + r * 0.86, cy), (cx, cy + r * 1.02), (cx - r * 0.86, cy)])
    elif shape == "triangle":
        polygon(cr, [(cx, cy - r * 0.98), (cx + r * 1.0, cy + r * 0.80), (cx - r * 1.0, cy + r * 0.80)])
    elif shape == "star":
        polygon(cr, star_points(cx, cy + r * 0.06, r * 1.04, r * 0.50))
    elif shape == "hexagon":
        polygon(cr, [(cx + r * 0.95 * math.cos(math.radians(a)), cy + r * 0.95 * math.sin(math.radians(a)))
                     for a in range(0, 360, 60)])
    elif shape == "square":
        rounded_rect(cr, cx - r * 0.78, cy - r * 0.78, r * 1.56, r * 1.56, r * 0.28)
    elif shape == "drop":
        cr.move_to(cx, cy - r * 1.02)
        cr.curve_to(cx + r * 0.35, cy - r * 0.55, cx + r * 0.82, cy - r * 0.05, cx + r * 0.80, cy + r * 0.35)
        cr.curve_to(cx + r * 0.78, cy + r * 0.82, cx + r * 0.38, cy + r * 1.0, cx, cy + r * 1.0)
        cr.curve_to(cx - r * 0.38, cy + r * 1.0, cx - r * 0.78, cy + r * 0.82, cx - r * 0.80, cy + r * 0.35)
        cr.curve_to(cx - r * 0.82, cy - r * 0.05, cx - r * 0.35, cy - r * 0.55, cx, cy - r * 1.02)
        cr.close_path()


def chip(kind, size=CHIP):
    name, col, shape = KINDS[kind]
    s, cr = new(size, size)
    cr.scale(size / CHIP, size / CHIP)
    c = CHIP / 2
    r = 23.0
    light = mixc(col, (1, 1, 1), 0.55)
    dark = mixc(col, (0, 0, 0), 0.55)
    # Body: a cut gem lit from the upper left.
    shape_path(cr, shape, c, c, r)
    g = cairo.RadialGradient(c - 8, c - 10, 2, c, c, r * 1.25)
    g.add_color_stop_rgb(0, *light)
    g.add_color_stop_rgb(0.55, *col)
    g.add_color_stop_rgb(1, *dark)
    cr.set_source(g)
    cr.fill_preserve()
    cr.set_line_width(2.4)
    cr.set_source_rgb(*mixc(col, (0, 0, 0), 0.75))
    cr.stroke()
    # The table facet: the same silhouette, smaller and lighter.
    cr.save()
    shape_path(cr, shape, c, c + 1, r * 0.55)
    g2 = cairo.LinearGradient(0, c - r * 0.6, 0, c + r * 0.6)
    g2.add_color_stop_rgba(0, *light, 0.95)
    g2.add_color_stop_rgba(1, *col, 0.6)
    cr.set_source(g2)
    cr.fill_preserve()
    cr.set_line_width(1.0)
    cr.set_source_rgba(*mixc(col, (1, 1, 1), 0.8), 0.8)
    cr.stroke()
    cr.restore()
    # Specular glint.
    cr.save()
    shape_path(cr, shape, c, c, r)
    cr.clip()
    cr.translate(c - 7, c - 11)
    cr.scale(1.0, 0.55)
    cr.arc(0, 0, 7, 0, 2 * math.pi)
    g3 = cairo.RadialGradient(0, 0, 0, 0, 0, 7)
    g3.add_color_stop_rgba(0, 1, 1, 1, 0.9)
    g3.add_color_stop_rgba(1, 1, 1, 1, 0)
    cr.set_source(g3)
    cr.fill()
    cr.restore()
    return s


def shadow_of(kind):
    name, col, shape = KINDS[kind]
    s, cr = new(CHIP, CHIP)
    # A blurred dark silhouette: layered, shrinking alphas give the soft edge.
    for k in range(6):
        shape_path(cr, shape, CHIP / 2, CHIP / 2, 23.0 + 2.5 - k)
        cr.set_source_rgba(0, 0, 0, 0.10)
        cr.fill()
    return s


def power_disc(cr, c, top, bottom):
    cr.arc(c, c, 23, 0, 2 * math.pi)
    g = cairo.RadialGradient(c - 7, c - 9, 2, c, c, 26)
    g.add_color_stop_rgb(0, *top)
    g.add_color_stop_rgb(1, *bottom)
    cr.set_source(g)
    cr.fill()
    cr.arc(c, c, 22, 0, 2 * math.pi)
    cr.set_line_width(3)
    cr.set_source(gold_pattern(0, CHIP))
    cr.stroke()
    cr.arc(c, c, 24.2, 0, 2 * math.pi)
    cr.set_line_width(1.2)
    cr.set_source_rgb(*INK)
    cr.stroke()


def cross_chip():
    s, cr = new(CHIP, CHIP)
    c = CHIP / 2
    power_disc(cr, c, (0.40, 0.70, 1.0), AEGEAN_DARK)
    # Four arrows from the centre: fire along the row and the column.
    cr.save()
    cr.translate(c, c)
    for k in range(4):
        cr.save()
        cr.rotate(k * math.pi / 2)
        polygon(cr, [(-3.2, -3), (-3.2, -11), (-7.5, -11), (0, -19), (7.5, -11), (3.2, -11), (3.2, -3)])
        cr.restore()
    cr.set_source_rgb(1, 0.97, 0.85)
    cr.fill_preserve()
    cr.set_line_width(1.3)
    cr.set_source_rgb(*INK)
    cr.stroke()
    cr.arc(0, 0, 4.5, 0, 2 * math.pi)
    cr.set_source_rgb(*GOLD_LIGHT)
    cr.fill()
    cr.restore()
    return s


def lightning_chip():
    s, cr = new(CHIP, CHIP)
    c = CHIP / 2
    power_disc(cr, c, (0.72, 0.45, 0.95), (0.20, 0.05, 0.35))
    bolt = [(29, 6), (15, 28), (25, 28), (20, 46), (37, 21), (27, 21), (33, 6)]
    polygon(cr, bolt)
    cr.set_source(gold_pattern(6, 46, light=(1, 1, 0.8), mid=(1, 0.9, 0.2), dark=(0.9, 0.55, 0.05)))
    cr.fill_preserve()
    cr.set_line_width(1.5)
    cr.set_source_rgb(*INK)
    cr.stroke()
    return s


def bomb_chip():
    s, cr = new(CHIP, CHIP)
    c = CHIP / 2
    # A bronze bomb with a burning fuse.
    cr.arc(c, c + 4, 19, 0, 2 * math.pi)
    g = cairo.RadialGradient(c - 7, c - 3, 2, c, c + 4, 21)
    g.add_color_stop_rgb(0, 0.55, 0.55, 0.60)
    g.add_color_stop_rgb(0.5, 0.20, 0.20, 0.24)
    g.add_color_stop_rgb(1, 0.05, 0.05, 0.07)
    cr.set_source(g)
    cr.fill_preserve()
    cr.set_line_width(1.5)
    cr.set_source_rgb(*GOLD_DARK)
    cr.stroke()
    # A terracotta band with a gold meander dot.
    cr.save()
    cr.arc(c, c + 4, 19, 0, 2 * math.pi)
    cr.clip()
    cr.rectangle(0, c + 1, CHIP, 6)
    cr.set_source_rgb(*TERRACOTTA)
    cr.fill()
    cr.restore()
    rounded_rect(cr, c - 6, c - 19, 12, 7, 2)
    cr.set_source(gold_pattern(c - 19, c - 12))
    cr.fill()
    cr.move_to(c + 2, c - 19)
    cr.curve_to(c + 6, c - 26, c + 12, c - 22, c + 14, c - 20)
    cr.set_line_width(2.2)
    cr.set_source_rgb(0.45, 0.30, 0.15)
    cr.stroke()
    polygon(cr, star_points(c + 15, c - 20, 6.5, 2.5, 6))
    cr.set_source_rgb(1, 0.85, 0.2)
    cr.fill()
    cr.arc(c + 15, c - 20, 2.2, 0, 2 * math.pi)
    cr.set_source_rgb(1, 1, 0.9)
    cr.fill()
    cr.arc(c - 7, c - 2, 4, 0, 2 * math.pi)
    cr.set_source_rgba(1, 1, 1, 0.35)
    cr.fill()
    return s


def select_ring():
    s, cr = new(CELL, CELL)
    rounded_rect(cr, 3, 3, CELL - 6, CELL - 6, 9)
    cr.set_line_width(4)
    cr.set_source(gold_pattern(0, CELL, light=(1, 1, 0.8)))
    cr.stroke()
    rounded_rect(cr, 1, 1, CELL - 2, CELL - 2, 10)
    cr.set_line_width(1.2)
    cr.set_source_rgba(*INK, 0.8)
    cr.stroke()
    for x, y in ((5, 5), (CELL - 5, 5), (5, CELL - 5), (CELL - 5, CELL - 5)):
        cr.arc(x, y, 3.2, 0, 2 * math.pi)
        cr.set_source_rgb(1, 0.95, 0.7)
        cr.fill()
    return s


# --- floor tiles ---------------------------------------------------------------------------

def floor(level, seed):
    """Floor1 plain warm marble; Floor2 blue-veined with a gold inlay (one clear);
    Floor3 deep Aegean stone with a double inlay and corner studs (two clears)."""
    if level == 1:
        arr = marble_array(CELL, CELL, seed, base=(0.88, 0.86, 0.80), vein=(0.70, 0.69, 0.68),
                           strength=0.35)
    elif level == 2:
        arr = marble_array(CELL, CELL, seed, base=(0.64, 0.76, 0.88), vein=(0.36, 0.52, 0.74),
                           strength=0.45)
    else:
        arr = marble_array(CELL, CELL, seed, base=(0.27, 0.43, 0.66), vein=(0.58, 0.74, 0.92),
                           strength=0.40)
    tex = array_surface(arr)
    s, cr = new(CELL, CELL)
    cr.set_source_surface(tex, 0, 0)
    cr.paint()
    # Bevel: light top-left, dark bottom-right, so neighbouring tiles read as slabs.
    cr.set_line_width(2)
    cr.move_to(1, CELL - 1)
    cr.line_to(1, 1)
    cr.line_to(CELL - 1, 1)
    cr.set_source_rgba(1, 1, 1, 0.45)
    cr.stroke()
    cr.move_to(CELL - 1, 1)
    cr.line_to(CELL - 1, CELL - 1)
    cr.line_to(1, CELL - 1)
    cr.set_source_rgba(0, 0, 0, 0.30)
    cr.stroke()
    if level >= 2:
        rounded_rect(cr, 5.5, 5.5, CELL - 11, CELL - 11, 5)
        cr.set_line_width(1.6)
        cr.set_source_rgba(*GOLD, 0.9)
        cr.stroke()
    if level >= 3:
        rounded_rect(cr, 9.5, 9.5, CELL - 19, CELL - 19, 4)
        cr.set_line_width(1.2)
        cr.set_source_rgba(*GOLD_LIGHT, 0.8)
        cr.stroke()
        for x, y in ((5.5, 5.5), (CELL - 5.5, 5.5), (5.5, CELL - 5.5), (CELL - 5.5, CELL - 5.5)):
            cr.arc(x, y, 2.6, 0, 2 * math.pi)
            cr.set_source_rgb(*GOLD_LIGHT)
            cr.fill()
    return s


def overlay_ice():
    s, cr = new(CELL, CELL)
    rounded_rect(cr, 2, 2, CELL - 4, CELL - 4, 6)
    g = cairo.LinearGradient(0, 0, CELL, CELL)
    g.add_color_stop_rgba(0, 0.92, 0.98, 1, 0.55)
    g.add_color_stop_rgba(1, 0.60, 0.85, 1, 0.35)
    cr.set_source(g)
    cr.fill_preserve()
    cr.set_line_width(2)
    cr.set_source_rgba(1, 1, 1, 0.9)
    cr.stroke()
    cr.set_line_width(1.0)
    cr.set_source_rgba(1, 1, 1, 0.8)
    for pts in ([(8, 14), (20, 22), (18, 34), (28, 44)], [(52, 10), (40, 20), (44, 30)],
                [(36, 52), (44, 44), (54, 46)]):
        cr.move_to(*pts[0])
        for p in pts[1:]:
            cr.line_to(*p)
        cr.stroke()
    cr.move_to(10, 8)
    cr.line_to(26, 8)
    cr.set_line_width(2.5)
    cr.set_source_rgba(1, 1, 1, 0.7)
    cr.stroke()
    return s


# --- obstacles ----------------------------------------------------------------------------

WOOD = (0.62, 0.40, 0.20)
WOOD_DARK = (0.34, 0.20, 0.09)
IRON = (0.42, 0.44, 0.48)


def planks(cr, x, y, w, h):
    cr.rectangle(x, y, w, h)
    cr.set_source(cairo.LinearGradient(x, y, x + w, y + h))
    g = cairo.LinearGradient(x, y, x, y + h)
    g.add_color_stop_rgb(0, *mixc(WOOD, (1, 1, 1), 0.2))
    g.add_color_stop_rgb(1, *WOOD)
    cr.set_source(g)
    cr.fill()
    cr.set_line_width(1.0)
    cr.set_source_rgba(*WOOD_DARK, 0.7)
    for k in range(1, 4):
        yy = y + h * k / 4
        cr.move_to(x, yy)
        cr.line_to(x + w, yy)
    cr.stroke()


def box(reinforced):
    s, cr = new(CELL, CELL)
    planks(cr, 4, 4, 52, 52)
    # The frame and the diagonal brace of a crate.
    cr.set_line_width(6)
    cr.set_source_rgb(*mixc(WOOD, WOOD_DARK, 0.5))
    cr.rectangle(7, 7, 46, 46)
    cr.stroke()
    cr.move_to(10, 50)
    cr.line_to(50, 10)
    cr.stroke()
    cr.set_line_width(1.2)
    cr.set_source_rgb(*WOOD_DARK)
    cr.rectangle(4, 4, 52, 52)
    cr.stroke()
    if reinforced:
        # Bronze corner plates and iron bands with studs.
        for x, y in ((4, 4), (44, 4), (4, 44), (44, 44)):
            rounded_rect(cr, x, y, 12, 12, 2)
            cr.set_source(gold_pattern(y, y + 12))
            cr.fill_preserve()
            cr.set_line_width(1)
            cr.set_source_rgb(*GOLD_DARK)
            cr.stroke()
            cr.arc(x + 6, y + 6, 1.8, 0, 2 * math.pi)
            cr.set_source_rgb(*INK)
            cr.fill()
        cr.rectangle(4, 26, 52, 8)
        g = cairo.LinearGradient(0, 26, 0, 34)
        g.add_color_stop_rgb(0, 0.75, 0.77, 0.80)
        g.add_color_stop_rgb(1, 0.30, 0.31, 0.35)
        cr.set_source(g)
        cr.fill()
        for x in (10, 22, 38, 50):
            cr.arc(x, 30, 1.8, 0, 2 * math.pi)
            cr.set_source_rgb(0.9, 0.9, 0.95)
            cr.fill()
    return s


def link(cr, x, y, angle, length=14, width=7, broken=False):
    cr.save()
    cr.translate(x, y)
    cr.rotate(angle)
    rounded_rect(cr, -length / 2, -width / 2, length, width, width / 2)
    cr.set_line_width(3.2)
    cr.set_source_rgb(0.20, 0.21, 0.24)
    cr.stroke_preserve()
    cr.set_line_width(2.0)
    cr.set_source(gold_pattern(-width / 2, width / 2, light=(0.95, 0.95, 1.0), mid=IRON,
                               dark=(0.25, 0.26, 0.3)))
    cr.stroke()
    if broken:
        cr.rectangle(length / 2 - 4, -width, 5, width * 2)
        cr.set_operator(cairo.OPERATOR_CLEAR)
        cr.fill()
        cr.set_operator(cairo.OPERATOR_OVER)
    cr.restore()


def chain_strand(cr, d):
    """One chain across the cell: d 1 from the upper left to the lower right, -1 from the
    lower left to the upper right."""
    a = math.atan2(d * 1.0, 1.0)
    for k in range(-3, 4):
        t = k * 9.5
        x = 30 + t * math.cos(a)
        y = 30 + t * math.sin(a)
        link(cr, x, y, a + (0 if k % 2 == 0 else 0), 13 if k % 2 == 0 else 11, 7 if k % 2 == 0 else 4)


def chain():
    s, cr = new(CELL, CELL)
    # Two chains crossing the cell; the chip stays visible between the links.
    for d in (1, -1):
        chain_strand(cr, d)
    # A padlock where the chains cross.
    rounded_rect(cr, 22, 28, 16, 13, 3)
    cr.set_source(gold_pattern(28, 41))
    cr.fill_preserve()
    cr.set_line_width(1.2)
    cr.set_source_rgb(*GOLD_DARK)
    cr.stroke()
    cr.arc(30, 28, 5, math.pi, 2 * math.pi)
    cr.set_line_width(2.5)
    cr.set_source_rgb(0.3, 0.3, 0.34)
    cr.stroke()
    cr.arc(30, 33.5, 1.6, 0, 2 * math.pi)
    cr.set_source_rgb(*INK)
    cr.fill()
    return s


def chest(open_):
    s, cr = new(CELL, CELL)
    # Body.
    rounded_rect(cr, 7, 26, 46, 28, 3)
    g = cairo.LinearGradient(0, 26, 0, 54)
    g.add_color_stop_rgb(0, *mixc(TERRACOTTA, WOOD, 0.4))
    g.add_color_stop_rgb(1, WOOD_DARK[0], WOOD_DARK[1], WOOD_DARK[2])
    cr.set_source(g)
    cr.fill_preserve()
    cr.set_line_width(1.4)
    cr.set_source_rgb(*INK)
    cr.stroke()
    if open_:
        # Lid thrown back, gold heaped inside.
        polygon(cr, [(7, 26), (53, 26), (49, 8), (11, 8)])
        cr.set_source_rgb(*mixc(WOOD, WOOD_DARK, 0.6))
        cr.fill_preserve()
        cr.set_source_rgb(*INK)
        cr.stroke()
        for x, y in ((16, 25), (24, 22), (32, 24), (40, 21), (46, 25), (28, 19), (36, 18)):
            cr.arc(x, y, 4.5, 0, 2 * math.pi)
            cr.set_source(gold_pattern(y - 4, y + 4))
            cr.fill_preserve()
            cr.set_line_width(0.8)
            cr.set_source_rgb(*GOLD_DARK)
            cr.stroke()
        for x, y in ((20, 14), (42, 12)):
            for sx, sy in star_points(x, y, 4, 1.2, 4):
                pass
            polygon(cr, star_points(x, y, 4, 1.2, 4))
            cr.set_source_rgb(1, 1, 0.85)
            cr.fill()
    else:
        # Rounded lid.
        cr.move_to(7, 28)
        cr.curve_to(7, 10, 53, 10, 53, 28)
        cr.close_path()
        g = cairo.LinearGradient(0, 12, 0, 28)
        g.add_color_stop_rgb(0, *mixc(TERRACOTTA, (1, 1, 1), 0.15))
        g.add_color_stop_rgb(1, *mixc(TERRACOTTA, WOOD_DARK, 0.5))
        cr.set_source(g)
        cr.fill_preserve()
        cr.set_line_width(1.4)
        cr.set_source_rgb(*INK)
        cr.stroke()
    # Gold bands and the lock.
    for x in (14, 42):
        cr.rectangle(x, 26, 4, 28)
        cr.set_source(gold_pattern(26, 54))
        cr.fill()
    cr.rectangle(7, 26, 46, 3.5)
    cr.set_source(gold_pattern(26, 30))
    cr.fill()
    rounded_rect(cr, 25, 30, 10, 12, 2)
    cr.set_source(gold_pattern(30, 42))
    cr.fill_preserve()
    cr.set_line_width(1)
    cr.set_source_rgb(*GOLD_DARK)
    cr.stroke()
    cr.arc(30, 35, 1.7, 0, 2 * math.pi)
    cr.set_source_rgb(*INK)
    cr.fill()
    return s


def box_piece(k):
    s, cr = new(30, 30)
    cr.translate(15, 15)
    cr.rotate([0.3, -0.7, 1.2, 2.2][k])
    w, h = [(24, 9), (20, 8), (16, 10), (22, 7)][k]
    pts = [(-w / 2, -h / 2), (w / 2 - 3, -h / 2), (w / 2, -h / 2 + 3), (w / 2 - 2, h / 2),
           (-w / 2 + 4, h / 2), (-w / 2, h / 2 - 2)]
    polygon(cr, pts)
    cr.set_source_rgb(*[mixc(WOOD, (1, 1, 1), 0.15), WOOD, mixc(WOOD, WOOD_DARK, 0.4), WOOD][k])
    cr.fill_preserve()
    cr.set_line_width(1.2)
    cr.set_source_rgb(*WOOD_DARK)
    cr.stroke()
    return s


def chain_piece(k):
    s, cr = new(24, 24)
    link(cr, 12, 12, [0.6, -0.9][k], 14, 7, broken=True)
    return s


# --- break pieces (gfx/effects/Board/) ------------------------------------------------------
# Cut from the obstacle and floor art above, so that at the moment of the break the pieces
# sit exactly where the picture was. Each piece picture is centred on the point (relative
# to the cell's centre) at which the game puts it, and spins about that point.

# Box pieces: (centre offset, outline in crate pixels). Picture 1 is the upper left, thrown
# left; 0 the right, thrown right; 2 the bottom, thrown straight up.
_CRACK_LOW = [(57, 43), (48, 39), (40, 44), (31, 38), (22, 43), (14, 38), (3, 42)]
_CRACK_UP = [(36, 3), (41, 12), (34, 21), (40, 30), (34, 40)]
BOX_PIECES = [
    ((7, 2), _CRACK_UP + [(40, 44), (48, 39), (57, 43), (57, 3)]),
    ((1, -1), [(3, 3)] + _CRACK_UP + [(31, 38), (22, 43), (14, 38), (3, 42)]),
    ((0, 8), [(3, 57), (57, 57)] + _CRACK_LOW),
]

# Chain links: where the four pieces of the strand from the lower left to the upper right
# sit, and where the strand is cut between them (distances along it from the centre).
CHAIN_PIECES = [(-17, 18), (-5, 5), (4, -5), (18, -18)]
CHAIN_CUTS = [-40, -15.5, -0.5, 15.5, 40]


def cut_piece(art, centre, clip, size=None):
    """The part of art (a cell picture) inside clip(cr), on a picture centred on the cell
    point centre. The picture is just big enough for the part unless size is given."""
    cx, cy = CELL / 2 + centre[0], CELL / 2 + centre[1]
    if size is None:
        w, h = CELL + 2 * abs(centre[0]), CELL + 2 * abs(centre[1])
    else:
        w, h = size
    s, cr = new(w, h)
    cr.translate(w / 2 - cx, h / 2 - cy)
    clip(cr)
    cr.clip()
    cr.set_source_surface(art, 0, 0)
    cr.paint()
    return s, cr


def cracked_box():
    """The crate with its cracks drawn on, to be cut along them: the splintered edges get a
    dark line (the crate's own outline already runs along its sides)."""
    s, cr = new(CELL, CELL)
    cr.set_source_surface(box(False), 0, 0)
    cr.paint()
    for crack in (_CRACK_UP, _CRACK_LOW):
        cr.move_to(*crack[0])
        for p in crack[1:]:
            cr.line_to(*p)
    cr.set_line_width(1.6)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    cr.set_source_rgba(*WOOD_DARK, 0.9)
    cr.stroke()
    return s


def box_break_piece(k):
    centre, outline = BOX_PIECES[k]
    s, _ = cut_piece(cracked_box(), centre, lambda c: polygon(c, outline))
    return s


def chain_break_piece(k):
    strand, cr = new(CELL, CELL)
    chain_strand(cr, -1)
    lo, hi = CHAIN_CUTS[k], CHAIN_CUTS[k + 1]

    def band(c):
        # The slice of the strand between two cuts across it.
        ux, uy = math.cos(-math.pi / 4), math.sin(-math.pi / 4)
        vx, vy = -uy, ux
        c30 = CELL / 2
        polygon(c, [(c30 + ux * t + vx * e, c30 + uy * t + vy * e)
                    for t, e in ((lo, -12), (hi, -12), (hi, 12), (lo, 12))])

    s, _ = cut_piece(strand, CHAIN_PIECES[k], band, (32, 32))
    return s


def crashed_tile(level, seed):
    """The 52 x 52 middle of a floor tile (the part a crack throws about)."""
    s, cr = new(CHIP, CHIP)
    cr.set_source_surface(floor(level, seed), -(CELL - CHIP) / 2, -(CELL - CHIP) / 2)
    cr.paint()
    return s


def break_pieces():
    out = [(f"board-{k}.png", box_break_piece(k)) for k in range(3)]
    out += [(f"chain-{k}.png", chain_break_piece(k)) for k in range(4)]
    out += [("Tile0.png", crashed_tile(2, 12)), ("Tile1.png", crashed_tile(3, 13))]
    return out


# --- board frame -----------------------------------------------------------------------------

FR = 72
IN0, IN1 = 6, 66  # the cell inside a frame
BAND_OUT, BAND_IN = 0, 9  # the band runs from the frame edge to 3 px inside the cell


def band_rect(cr, edge, half):
    """The band along one half of one cell edge."""
    mid = FR / 2
    lo, hi = (IN0 - 0.5, mid + 0.5) if half == 0 else (mid - 0.5, IN1 + 0.5)
    if edge == "top":
        cr.rectangle(lo, BAND_OUT, hi - lo, BAND_IN - BAND_OUT)
    elif edge == "bottom":
        cr.rectangle(lo, FR - BAND_IN, hi - lo, BAND_IN - BAND_OUT)
    elif edge == "left":
        cr.rectangle(BAND_OUT, lo, BAND_IN - BAND_OUT, hi - lo)
    else:
        cr.rectangle(FR - BAND_IN, lo, BAND_IN - BAND_OUT, hi - lo)


def paint_band(cr, horizontal):
    if horizontal:
        g = cairo.LinearGradient(0, 0, 0, FR)
    else:
        g = cairo.LinearGradient(0, 0, FR, 0)
    # The same gold profile whichever edge: light at the outside, dark at the cell.
    stops = [(0.0, GOLD_DARK), (0.03, GOLD_LIGHT), (0.07, GOLD), (0.11, GOLD_DARK), (0.125, AEGEAN_DARK),
             (0.875, AEGEAN_DARK), (0.89, GOLD_DARK), (0.93, GOLD), (0.97, GOLD_LIGHT), (1.0, GOLD_DARK)]
    for t, c in stops:
        g.add_color_stop_rgb(t, *c)
    cr.set_source(g)
    cr.fill()


def corner_square(cr, corner):
    x = 0 if "l" in corner else FR - BAND_IN
    y = 0 if "t" in corner else FR - BAND_IN
    return x, y


def draw_corner(cr, corner, ornament):
    x, y = corner_square(cr, corner)
    cr.rectangle(x, y, BAND_IN, BAND_IN)
    cr.set_source(gold_pattern(y, y + BAND_IN))
    cr.fill()
    if ornament:
        cx, cy = x + BAND_IN / 2, y + BAND_IN / 2
        cr.arc(cx, cy, 6.5, 0, 2 * math.pi)
        cr.set_source(gold_pattern(cy - 6, cy + 6, light=(1, 1, 0.85)))
        cr.fill_preserve()
        cr.set_line_width(1.2)
        cr.set_source_rgb(*GOLD_DARK)
        cr.stroke()
        cr.arc(cx, cy, 2.6, 0, 2 * math.pi)
        cr.set_source_rgb(*TERRACOTTA)
        cr.fill()


# Which band halves and corners each frame draws (see the frame rules of the level files).
FRAMES = {
    0: [("top", 0)], 4: [("top", 1)], 8: [("top", 0)], 12: [("top", 1)],
    3: [("left", 0)], 11: [("left", 0)], 7: [("left", 1)], 15: [("left", 1)],
    1: [("right", 0)], 17: [("right", 0)], 5: [("right", 1)], 21: [("right", 1)],
    2: [("bottom", 0)], 18: [("bottom", 0)], 6: [("bottom", 1)], 22: [("bottom", 1)],
    16: [("top", 0), ("left", 0), ("corner", "tl")],
    9: [("top", 1), ("right", 0), ("corner", "tr")],
    13: [("bottom", 1), ("right", 1), ("corner", "br")],
    23: [("bottom", 0), ("left", 1), ("corner", "bl")],
    10: [("bottom", 0), ("ornament", "bl")],
    19: [("ornament", "tl")], 20: [("ornament", "tr")], 14: [("ornament", "br")],
}


def border_frame(n):
    s, cr = new(FR, FR)
    for what, arg in FRAMES[n]:
        if what in ("top", "bottom", "left", "right"):
            band_rect(cr, what, arg)
            paint_band(cr, what in ("top", "bottom"))
            # The band's inner edge: a dark line on the cell side for depth.
        elif what == "corner":
            draw_corner(cr, arg, False)
        elif what == "ornament":
            draw_corner(cr, arg, True)
    return s


def board_border():
    s, cr = new(FR * 6, FR * 4)
    for n in range(24):
        cr.set_source_surface(border_frame(n), (n % 6) * FR, (n // 6) * FR)
        cr.paint()
    return s


def hint_arrow():
    s, cr = new(40, 40)
    pts = [(3, 14), (20, 14), (20, 5), (37, 20), (20, 35), (20, 26), (3, 26)]
    polygon(cr, pts)
    cr.set_source_rgba(0, 0, 0, 0.4)
    cr.save()
    cr.translate(1.5, 2)
    polygon(cr, pts)
    cr.fill()
    cr.restore()
    polygon(cr, pts)
    cr.set_source(gold_pattern(5, 35, light=(1, 1, 0.85)))
    cr.fill_preserve()
    cr.set_line_width(2)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    cr.set_source_rgb(*INK)
    cr.stroke()
    return s


def tip_arrow():
    """The tutorial's pointer: a gold arrow pointing down, its point at the bottom edge.
    The game turns it, pulses it and draws its shadow, so the picture has none."""
    w, h = 48, 64
    s, cr = new(w, h)
    cx = w / 2
    pts = [(cx - 8, 4), (cx + 8, 4), (cx + 8, 30), (w - 4, 30), (cx, h - 3), (4, 30), (cx - 8, 30)]
    g = cairo.LinearGradient(4, 0, w - 4, 0)
    g.add_color_stop_rgb(0.0, *GOLD_DARK)
    g.add_color_stop_rgb(0.35, *GOLD_LIGHT)
    g.add_color_stop_rgb(0.55, *GOLD)
    g.add_color_stop_rgb(1.0, *GOLD_DARK)
    polygon(cr, pts)
    cr.set_source(g)
    cr.fill_preserve()
    cr.set_line_width(2.5)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    cr.set_source_rgb(*INK)
    cr.stroke()
    # A glint down the lit side of the shaft and head.
    cr.move_to(cx - 4, 8)
    cr.line_to(cx - 4, 33)
    cr.line_to(cx - 1, h - 13)
    cr.set_line_width(2)
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.set_source_rgba(1, 0.98, 0.85, 0.75)
    cr.stroke()
    return s


def icon(kind, size=40):
    """A chip drawn small, for the power-up sockets."""
    s, cr = new(size, size)
    cr.set_source_surface(chip(kind, 32), (size - 32) // 2, (size - 32) // 2)
    cr.paint()
    return s


def bake(ctx):
    chips = [(f"Chip{k + 1}", chip(k)) for k in range(7)]
    shadows = [(f"Chip{k + 1}Shadow", shadow_of(k)) for k in range(7)]
    powers = [("Cross", cross_chip()), ("Lightning", lightning_chip()), ("Bomb", bomb_chip())]
    light = glow(64, (1, 1, 1), inner=0.15, power=1.6)
    save_atlas(ctx, chips + shadows + powers + [("ChipLight", light), ("Select", select_ring())],
               "Game/gfx/Match3/Chips.png")
    save_atlas(ctx, [("Floor1", floor(1, 11)), ("Floor2", floor(2, 12)), ("Floor3", floor(3, 13)),
                     ("Overlay1", overlay_ice())], "Game/gfx/Match3/Tiles.png", width=256)
    save_atlas(ctx, [("Box1", box(False)), ("Box2", box(True)), ("Chain", chain()),
                     ("Chest", chest(False)), ("ChestOpen", chest(True))]
               + [(f"BoxPiece{k + 1}", box_piece(k)) for k in range(4)]
               + [(f"ChainPiece{k + 1}", chain_piece(k)) for k in range(2)],
               "Game/gfx/Match3/Obstacles.png", width=256)
    save_png(ctx, board_border(), "Game/gfx/Match3/BoardBorder.png")
    for name, pic in break_pieces():
        save_png(ctx, pic, "Game/gfx/effects/Board/" + name)
    arrow = hint_arrow()
    save_png(ctx, arrow, "Game/gfx/Match3/HintArrow.png")
    save_png(ctx, arrow, "Game/gfx/gui/mainGame/HintArrow.png")
    save_png(ctx, tip_arrow(), "Game/gfx/gui/MapScreen/arrow.png")
    save_png(ctx, light, "Game/gfx/gui/mainGame/ChipLight.png")
    # Socket icons of the power-up buttons: chip kind n uses icon n (16 slots).
    for n in range(1, 17):
        save_png(ctx, icon((n - 1) % 7), f"Game/gfx/gui/mainGame/Chip{n}.png")
