"""The five boss monsters as vector animation objects: a body, the head (or heads), the
wings, tail or arm as bones of their own, and an "ANGRY" overlay with the burning eyes
and bared teeth shown while the monster attacks or is hit.

Same pottery-figure look as the story characters (ink outlines, terracotta, black and
cream, gold accents) but frontal faces, as on the painted monster masks of shields and
cups, so a face reads at once from across the board.

Every part is drawn in monster space: the object's drawing point is (0, 0), y grows
down. Once risen that point stands 100 px below the board, so a head stays between
y -200 and -30 and only wings, horns-free arms and tails climb higher, and only wide of
the board (|x| above about 290, which leaves room for the 64 px sway). The body runs
200 px down, past the bottom of the screen."""

import math
import os
import sys

import cairo
import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from _art import GOLD, GOLD_DARK, INK, mixc, new, polygon  # noqa: E402
from characters import (write_avo, as_array, band, bbox, block_text, crop, draw_object, from_array,  # noqa: E402
                        gold, load_object, overlay_of, paint, radial, shade, smooth, state,
                        vector)
from characters import stroke as ink_stroke  # noqa: E402

# The shared helpers above live in the characters module; its file is a source of this bake.
SOURCES = ["content/pictures/characters.py"]

BASE = "Game/gfx/Enemy/"
PREVIEW = "Game/.baked/previews/"

W, H = 1800, 1300     # working canvas for one part
OX, OY = 900, 820     # where the drawing point lies on it

LINE = INK
CREAM = (0.96, 0.91, 0.80)
IVORY = (0.93, 0.87, 0.72)
IVORY_DARK = (0.58, 0.48, 0.36)
BRONZE = (0.80, 0.56, 0.24)
BRONZE_DARK = (0.38, 0.22, 0.07)
TEETH = (0.98, 0.95, 0.86)
MAW = (0.22, 0.03, 0.03)


# --- drawing helpers ------------------------------------------------------------------------

def stroke(cr, pts, lw, color=LINE, closed=False, tension=1.0):
    """The characters' stroke, which also takes a gradient for the colour."""
    if not isinstance(color, cairo.Pattern):
        ink_stroke(cr, pts, lw, color, closed, tension)
        return
    smooth(cr, pts, closed, tension)
    cr.set_line_width(lw)
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    cr.set_source(color)
    cr.stroke()


def mirror(pts):
    """A closed outline from its right half (top to bottom): the left half mirrored back."""
    left = [(-x, y) for x, y in reversed(pts) if abs(x) > 1e-6]
    return list(pts) + left


def both_sides(cr, fn):
    """Draws fn once as given and once mirrored about x = 0."""
    for s in (1, -1):
        cr.save()
        cr.scale(s, 1)
        fn(cr, s)
        cr.restore()


def glow_spot(cr, x, y, r, color, alpha=0.8):
    g = cairo.RadialGradient(x, y, 0, x, y, r)
    g.add_color_stop_rgba(0, *color, alpha)
    g.add_color_stop_rgba(0.4, *color, alpha * 0.45)
    g.add_color_stop_rgba(1, *color, 0)
    cr.set_source(g)
    cr.arc(x, y, r, 0, 2 * math.pi)
    cr.fill()


def thick_curve(cr, pts, w0, w1, fill, lw=4.0, line=LINE, samples=60):
    """A tapering band along a curve (horns, tails, tentacles of kelp); returns its spine."""
    from characters import bezier_points
    spine = bezier_points(pts, n=max(4, samples // max(1, len(pts) - 1)))
    n = len(spine)
    left, right = [], []
    for i, (x, y) in enumerate(spine):
        a = spine[max(0, i - 1)]
        b = spine[min(n - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        d = math.hypot(dx, dy) or 1.0
        t = i / (n - 1)
        w = (w0 + (w1 - w0) * t) / 2
        left.append((x - dy / d * w, y + dx / d * w))
        right.append((x + dy / d * w, y - dx / d * w))
    outline = left + list(reversed(right))
    cr.move_to(*outline[0])
    for p in outline[1:]:
        cr.line_to(*p)
    cr.close_path()
    paint(cr, fill, lw, line)
    return spine, left, right


def flame(cr, x, y, size, ang=-90.0, seed=0, core=(1.0, 0.95, 0.6), mid=(1.0, 0.55, 0.1),
          outer=(0.85, 0.15, 0.05), lw=2.0):
    """A licking tongue of fire rising from (x, y) in direction ang (degrees)."""
    rng = np.random.default_rng(seed)
    cr.save()
    cr.translate(x, y)
    cr.rotate(math.radians(ang + 90))
    for scale, col, w in ((1.0, outer, lw), (0.7, mid, 0), (0.4, core, 0)):
        s = size * scale
        k = rng.uniform(-0.25, 0.25)
        smooth(cr, [(0, 0.15 * s), (-0.42 * s, -0.15 * s), (-0.3 * s, -0.55 * s),
                    ((-0.05 + k) * s, -0.8 * s), (k * 0.6 * s, -1.35 * s), ((0.18 + k) * s, -0.75 * s),
                    (0.38 * s, -0.5 * s), (0.4 * s, -0.1 * s)], tension=0.9)
        paint(cr, col, w, mixc(outer, LINE, 0.6))
    cr.restore()


def fangs(cr, x0, x1, y, h, n, down=True, fill=TEETH, lw=2.0, big=()):
    """A row of pointed teeth along y from x0 to x1; `big` lists the indexes of canines."""
    step = (x1 - x0) / n
    for i in range(n):
        a = x0 + i * step
        hh = h * (1.8 if i in big else 1.0)
        tip = y + hh if down else y - hh
        polygon(cr, [(a, y), (a + step, y), (a + step * 0.5, tip)])
        paint(cr, fill, lw)


# --- the rig ------------------------------------------------------------------------------

class Bone:
    """One vector of the object. `pivot` is its drawing point in monster space; in the
    "breath" state it turns by `turn` degrees about the pivot and moves by `shift`, and its
    children go along with it (so an overlay stays glued to its head)."""

    def __init__(self, name, parent, pivot, layer, draw=None, turn=0.0, shift=(0.0, 0.0),
                 scale=(1.0, 1.0), image=None):
        self.name, self.parent, self.pivot, self.layer = name, parent, pivot, layer
        self.draw, self.turn, self.shift, self.scale = draw, turn, shift, scale
        self.image = image           # (array, hx, hy) once cut
        self.children = []


def render(draw):
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, W, H)
    cr = cairo.Context(surf)
    cr.set_antialias(cairo.ANTIALIAS_BEST)
    cr.translate(OX, OY)
    draw(cr)
    surf.flush()
    return as_array(surf)


def cut(arr, pivot):
    """Crops a rendered part to what it covers; the handle moves with the cut."""
    bb = bbox(arr, margin=3)
    return crop(arr, bb).copy(), OX + pivot[0] - bb[0], OY + pivot[1] - bb[1]


def affine(turn, pivot, shift):
    a = math.radians(turn)
    c, s = math.cos(a), math.sin(a)
    px, py = pivot
    # Rotate about the pivot, then move.
    return np.array([[c, -s, px - c * px + s * py + shift[0]],
                     [s, c, py - s * px - c * py + shift[1]],
                     [0, 0, 1]])


def pose(bones):
    """Absolute pivot and picture rotation of every bone in both states."""
    out = {}
    for b in bones:
        for k in (0, 1):
            m = np.eye(3) if k == 0 else affine(b.turn, b.pivot, b.shift)
            rot = 0.0 if k == 0 else b.turn
            if b.parent is not None:
                pm, prot = out[(b.parent.name, k)][2:]
                m = pm @ m
                rot += prot
            p = m @ np.array([b.pivot[0], b.pivot[1], 1.0])
            out[(b.name, k)] = (float(p[0]), float(p[1]), m, rot)
    return out


def near(v, ref):
    while v - ref > 180:
        v -= 360
    while v - ref < -180:
        v += 360
    return v


def skeleton(bones, names):
    """Turns the posed bones into VECTOR blocks. A child's Angle adds to its parent's, and
    a picture turns by its bone's angle plus the state's Rotation, so each Rotation takes
    the bone's direction back off."""
    P = pose(bones)
    direction = {}
    for b in bones:
        dirs = []
        for k in (0, 1):
            x, y, _, _ = P[(b.name, k)]
            if b.parent is None:
                dirs.append(None)
                continue
            px, py, _, _ = P[(b.parent.name, k)]
            d = math.hypot(x - px, y - py)
            dirs.append((d, math.degrees(math.atan2(y - py, x - px)) if d > 0.05 else None))
        if b.parent is None:
            direction[b.name] = (0.0, 0.0)
            b.states = [(0.0, 0.0, 0.0), (0.0, 0.0, 0.0)]
            continue
        a0 = dirs[0][1] if dirs[0][1] is not None else dirs[1][1]
        a1 = dirs[1][1] if dirs[1][1] is not None else a0
        if a0 is None:   # sits on its parent in both states: keep the parent's direction
            a0 = a1 = None
        pa = direction[b.parent.name]
        abs_dir = (pa[0] if a0 is None else a0, pa[1] if a1 is None else near(a1, a0))
        direction[b.name] = abs_dir
        st = []
        for k in (0, 1):
            angle = abs_dir[k] - pa[k]
            rot = P[(b.name, k)][3] - abs_dir[k]
            st.append((dirs[k][0], angle, rot))
        st[1] = (st[1][0], near(st[1][1], st[0][1]), near(st[1][2], st[0][2]))
        b.states = st

    def block(b):
        n = names.index(b.name) if b.image is not None else -1
        hx, hy = (b.image[1], b.image[2]) if b.image is not None else (0, 0)
        states = []
        for k, nm in enumerate(("rest", "breath")):
            d, ang, rot = b.states[k]
            sx, sy = (1.0, 1.0) if k == 0 else b.scale
            states.append(state(nm, round(d, 3), round(ang, 3), round(rot, 3), sx, sy, n, hx, hy))
        return vector(b.name, b.layer, states, [block(c) for c in b.children])
    return block(bones[0])


def build(M):
    """Draws every part of one monster, cuts the pictures and writes the object."""
    bones = M["bones"]()
    by_name = {b.name: b for b in bones}
    for b in bones:
        if b.parent is not None:
            b.parent.children.append(b)
    rendered = {}
    for b in bones:
        if b.draw is not None:
            arr = render(b.draw)
            rendered[b.name] = arr
            b.image = cut(arr, b.pivot)
    # The angry face: the face drawn again in a rage, kept only where it differs.
    head = by_name[M["angry_on"]]
    calm = render(lambda cr: M["faces"](cr, False))
    mad = render(lambda cr: M["faces"](cr, True))
    over = overlay_of(calm, mad)
    angry = Bone("ANGRY", head, head.pivot, 50)
    angry.image = cut(over, head.pivot)
    head.children.append(angry)
    bones.append(angry)
    names = [b.name for b in bones if b.image is not None]
    root = skeleton(bones, names)
    folder = BASE + M["folder"] + "/"
    files = []
    for b in bones:
        if b.image is None:
            continue
        fname = M["folder"] + "-" + b.name + ".png"
        from_array(b.image[0]).write_to_png(M["ctx"].out(folder + "images/" + fname))
        files.append(fname)
    write_avo(M["ctx"], folder, files, root)
    return bones


# =====================================================================================
# 1. Archdevil: a horned fiend, dark red and black, ram horns, bat wings, burning eyes.
# =====================================================================================

DEVIL = (0.66, 0.12, 0.08)
DEVIL_LIGHT = (0.86, 0.28, 0.14)
DEVIL_DARK = (0.26, 0.03, 0.04)
DEVIL_BLACK = (0.11, 0.04, 0.05)


def devil_wing(cr, side):
    """The right bat wing (mirrored for the left), shoulder at (110, -70)."""
    S, Wr = (110, -60), (372, -272)
    tips = [(440, -450), (500, -258), (478, -100), (392, 25)]
    root_low = (185, 70)
    # Membrane: scallops between the finger tips, pulled in toward the wrist.
    pts = [S, Wr, tips[0]]
    outline = [S, Wr]
    cr.move_to(*S)
    cr.line_to(*Wr)
    cr.line_to(*tips[0])
    prev = tips[0]
    for t in tips[1:] + [root_low]:
        mx, my = (prev[0] + t[0]) / 2, (prev[1] + t[1]) / 2
        cx, cy = mx + (Wr[0] - mx) * 0.32, my + (Wr[1] - my) * 0.32
        cr.curve_to(prev[0] + (cx - prev[0]) * 0.7, prev[1] + (cy - prev[1]) * 0.7,
                    t[0] + (cx - t[0]) * 0.7, t[1] + (cy - t[1]) * 0.7, t[0], t[1])
        prev = t
    cr.close_path()
    del pts, outline
    path = cr.copy_path()
    g = cairo.RadialGradient(Wr[0], Wr[1], 10, Wr[0] - 40, Wr[1] + 60, 330)
    g.add_color_stop_rgb(0, 0.62, 0.12, 0.08)
    g.add_color_stop_rgb(0.55, 0.40, 0.06, 0.06)
    g.add_color_stop_rgb(1, 0.16, 0.03, 0.05)
    paint(cr, g, 5.0)
    # Veins in the membrane.
    cr.save()
    cr.append_path(path)
    cr.clip()
    for t in tips:
        for f in (0.35, 0.65):
            a = (Wr[0] + (t[0] - Wr[0]) * f, Wr[1] + (t[1] - Wr[1]) * f)
            stroke(cr, [a, (a[0] - 30, a[1] + 40), (a[0] - 50, a[1] + 95)], 1.6, (0.10, 0.02, 0.03, 0.7))
    # A red rim where the membrane meets the dark, so the wing reads on a dark ground.
    cr.append_path(path)
    cr.set_line_width(12)
    cr.set_source_rgba(0.95, 0.30, 0.15, 0.35)
    cr.stroke()
    cr.restore()
    # Bones: the arm and the fingers, black with a red sheen.
    for a, b, w in [(S, Wr, 20)] + [(Wr, t, 10) for t in tips]:
        stroke(cr, [a, b], w + 5, LINE)
        stroke(cr, [a, b], w, DEVIL_BLACK)
        stroke(cr, [(a[0] + 2, a[1] - 2), (b[0] + 1, b[1] - 1)], w * 0.25, (0.55, 0.14, 0.10))
    # The thumb claw at the wrist, and small claws at the finger tips.
    smooth(cr, [(Wr[0] - 6, Wr[1] - 8), (Wr[0] - 16, Wr[1] - 42), (Wr[0] - 6, Wr[1] - 62),
                (Wr[0] + 4, Wr[1] - 40), (Wr[0] + 12, Wr[1] - 6)], closed=True, tension=0.8)
    paint(cr, IVORY, 3.0)
    cr.arc(Wr[0], Wr[1], 15, 0, 2 * math.pi)
    paint(cr, DEVIL_BLACK, 4.0)


def devil_body(cr):
    right = [(0, -80), (62, -78), (72, -25), (140, -8), (205, 12), (248, 48), (268, 110),
             (270, 200), (266, 330)]
    pts = mirror(right)
    smooth(cr, pts, tension=0.8)
    paint(cr, vertical_grad(-80, 300, DEVIL_LIGHT, DEVIL_DARK, mid=DEVIL))
    # Form: the flanks and the far side of the arms fall into the dark.
    def outline():
        smooth(cr, pts, tension=0.8)
    shade(cr, outline, 0, 0, 280, 0, DEVIL_BLACK, 0.0, 0.75)
    shade(cr, outline, 0, 0, -280, 0, DEVIL_BLACK, 0.0, 0.75)
    shade(cr, outline, 0, 120, 0, 300, (0.05, 0.0, 0.02), 0.0, 0.85)
    # The arms: an inner contour and black arm rings with a gold meander.
    both_sides(cr, lambda c, s: (
        stroke(c, [(200, 80), (188, 160), (185, 240), (190, 330)], 4.0),
        stroke(c, [(205, 50), (230, 90)], 3.0, (0.1, 0.02, 0.02, 0.6))))
    both_sides(cr, lambda c, s: band(c, [(190, 170), (228, 174), (270, 172)], 26, DEVIL_BLACK, GOLD,
                                     "meander"))
    # Chest and belly in incised black-figure lines.
    both_sides(cr, lambda c, s: (
        stroke(c, [(6, 18), (60, 8), (120, 14), (160, 40)], 3.2),
        stroke(c, [(160, 40), (150, 80), (110, 104), (50, 108), (8, 100)], 4.0),
        stroke(c, [(40, 140), (70, 146)], 3.0),
        stroke(c, [(36, 190), (66, 196)], 3.0),
        stroke(c, [(30, 238), (62, 244)], 3.0),
        stroke(c, [(150, 120), (140, 190), (128, 280)], 2.6, (0.1, 0.02, 0.02, 0.7)),
        glow_spot(c, 90, 50, 60, DEVIL_LIGHT, 0.35)))
    stroke(cr, [(0, 110), (0, 300)], 3.0)
    smooth(cr, pts, tension=0.8)
    paint(cr, None, 5.5)
    # The gold torque at the throat, with a red stone.
    torque = [(-78, -28), (-40, 4), (0, 14), (40, 4), (78, -28)]
    stroke(cr, torque, 26, LINE)
    stroke(cr, torque, 20, gold(-30, 14))
    for x, y in [(-58, -12), (-30, 6), (30, 6), (58, -12)]:
        cr.arc(x, y, 4, 0, 2 * math.pi)
        paint(cr, GOLD_DARK)
    cr.arc(0, 18, 15, 0, 2 * math.pi)
    paint(cr, gold(2, 34), 3.0)
    cr.arc(0, 18, 9, 0, 2 * math.pi)
    paint(cr, radial(-3, 15, 10, (1.0, 0.45, 0.35), (0.55, 0.02, 0.05)), 1.6)


def vertical_grad(y0, y1, top, bottom, mid=None):
    g = cairo.LinearGradient(0, y0, 0, y1)
    g.add_color_stop_rgb(0, *top)
    if mid is not None:
        g.add_color_stop_rgb(0.35, *mid)
    g.add_color_stop_rgb(1, *bottom)
    return g


def devil_horn(cr, s):
    spine = [(62, -178), (100, -208), (160, -220), (214, -200), (240, -150), (228, -96),
             (192, -74), (160, -92), (158, -128), (184, -140)]
    sp, left, right = thick_curve(cr, spine, 50, 8, vertical_grad(-230, -70, IVORY, IVORY_DARK), 4.5)
    # Growth ridges across the horn.
    for i in range(4, len(sp) - 6, 7):
        stroke(cr, [left[i], right[i]], 2.2, (0.35, 0.26, 0.18))
    stroke(cr, [p for p in left[2:-14]], 3.0, (1, 1, 0.95, 0.55))


def devil_skull():
    return mirror([(0, -214), (58, -208), (92, -186), (104, -150), (100, -112), (88, -82),
                   (62, -52), (30, -34), (0, -28)])


def devil_head(cr, angry=False):
    # Pointed ears behind the head.
    both_sides(cr, lambda c, s: (
        smooth(c, [(92, -150), (130, -168), (176, -196), (150, -150), (120, -110), (94, -104)],
               tension=0.8),
        paint(c, DEVIL, 4.0),
        stroke(c, [(104, -140), (140, -166), (124, -128)], 2.2, DEVIL_DARK)))
    skull = devil_skull()
    smooth(cr, skull, tension=0.9)
    paint(cr, radial(0, -120, 130, DEVIL_LIGHT, DEVIL, r0=10))
    shade(cr, lambda: smooth(cr, skull, tension=0.9), 0, -110, 110, -110, DEVIL_DARK, 0.0, 0.7)
    shade(cr, lambda: smooth(cr, skull, tension=0.9), 0, -110, -110, -110, DEVIL_DARK, 0.0, 0.7)
    # Black hair swept back in a widow's peak.
    hair = mirror([(0, -216), (60, -210), (94, -186), (102, -160), (84, -170), (56, -178),
                   (22, -172), (0, -156)])
    smooth(cr, hair, tension=0.8)
    paint(cr, DEVIL_BLACK)
    for x in (-60, -30, 30, 60):
        stroke(cr, [(x * 0.3, -170), (x * 0.8, -196), (x, -208)], 2.0, (0.4, 0.1, 0.1))
    smooth(cr, skull, tension=0.9)
    paint(cr, None, 5.0)
    both_sides(cr, lambda c, s: devil_horn(c, s))
    devil_face(cr, angry)


def devil_face(cr, angry):
    # Cheekbones and the nose.
    both_sides(cr, lambda c, s: (
        stroke(c, [(60, -104), (80, -96), (88, -82)], 2.4, DEVIL_DARK),
        stroke(c, [(14, -98), (22, -86), (14, -80)], 3.0)))
    stroke(cr, [(0, -132), (-6, -110), (-8, -98)], 2.6, DEVIL_DARK)
    # Eyes: slanted almonds burning from within.
    def eye(c, s):
        x, y, w = 42, -126, 58
        pts = [(x - w / 2, y + 4), (x - 4, y - 8), (x + w / 2, y - 14), (x + 8, y + 8)]
        glow_spot(c, x, y - 2, 46 if angry else 34, (1.0, 0.3, 0.05) if angry else (1.0, 0.6, 0.1),
                  0.9 if angry else 0.6)
        smooth(c, pts, tension=0.9)
        if angry:
            paint(c, radial(x, y - 2, 28, (1.0, 0.95, 0.55), (0.9, 0.05, 0.0), r0=1), 4.0)
            flame(c, x + 14, y - 12, 26, -70, seed=3)
        else:
            paint(c, radial(x, y - 2, 26, (1.0, 0.95, 0.55), (1.0, 0.52, 0.06), r0=2), 4.0)
            c.save()
            c.translate(x + 1, y - 3)
            c.scale(0.32, 1.0)
            c.arc(0, 0, 10, 0, 2 * math.pi)
            c.restore()
            paint(c, LINE)
        # The brow ridge, drawn down hard toward the nose.
        drop = 12 if angry else 0
        smooth(c, [(6, -140 + drop), (50, -160 + drop * 0.4), (92, -168), (88, -154),
                   (50, -142 + drop * 0.5), (12, -126 + drop)], tension=0.7)
        paint(c, DEVIL_BLACK, 2.0)
    both_sides(cr, eye)
    if angry:
        for dx in (-6, 6):
            stroke(cr, [(dx, -150), (dx * 1.6, -178)], 3.0, DEVIL_DARK)
    # Mouth.
    if not angry:
        lips = [(-48, -62), (-20, -58), (0, -60), (20, -58), (48, -62)]
        stroke(cr, lips, 4.5)
        for x in (-26, 26):
            polygon(cr, [(x - 7, -59), (x + 7, -59), (x, -42)])
            paint(cr, TEETH, 2.2)
        both_sides(cr, lambda c, s: stroke(c, [(48, -62), (56, -54)], 3.0))
    else:
        mouth = [(-58, -70), (-28, -82), (0, -78), (28, -82), (58, -70), (34, -44), (0, -36),
                 (-34, -44)]
        smooth(cr, mouth, tension=0.8)
        paint(cr, radial(0, -52, 60, (1.0, 0.45, 0.08), MAW, r0=4), 4.5)
        cr.save()
        smooth(cr, mouth, tension=0.8)
        cr.clip()
        fangs(cr, -58, 58, -84, 10, 10, True, big=(2, 7))
        fangs(cr, -48, 48, -34, 9, 8, False, big=(1, 6))
        cr.restore()
        smooth(cr, mouth, tension=0.8)
        paint(cr, None, 4.5)
        both_sides(cr, lambda c, s: stroke(c, [(60, -70), (72, -60)], 3.0))
    # The pointed black beard.
    beard = [(-46, -48), (-24, -40), (0, -36), (24, -40), (46, -48), (30, -14), (8, 14), (0, 26),
             (-8, 14), (-30, -14)]
    if angry:
        beard = [(-40, -42), (-20, -32), (0, -30), (20, -32), (40, -42), (28, -10), (8, 18), (0, 30),
                 (-8, 18), (-28, -10)]
    smooth(cr, beard, tension=0.7)
    paint(cr, DEVIL_BLACK, 3.0)
    for x in (-16, 0, 16):
        stroke(cr, [(x, -32), (x * 0.6, -6), (x * 0.2, 14)], 1.6, (0.4, 0.1, 0.1))


def archdevil_bones():
    root = Bone("Root", None, (0, 0), 0)
    body = Bone("Body", root, (0, 0), 2, devil_body, shift=(0, -2), scale=(1.006, 1.012))
    wl = Bone("WingL", body, (-110, -60), 1, lambda cr: both_one(cr, -1, devil_wing), turn=4.0)
    wr = Bone("WingR", body, (110, -60), 1, lambda cr: both_one(cr, 1, devil_wing), turn=-4.0)
    head = Bone("Head", body, (0, -40), 3, lambda cr: devil_head(cr, False), turn=1.2,
                shift=(0, -3))
    return [root, body, wl, wr, head]


def both_one(cr, side, fn):
    cr.save()
    cr.scale(side, 1)
    fn(cr, side)
    cr.restore()


ARCHDEVIL = dict(folder="Archdevil", id=1, end_y=700, bones=archdevil_bones, angry_on="Head",
                 faces=lambda cr, angry: devil_head(cr, angry))


# =====================================================================================
# 2. Cerber: the three-headed hound, black with bronze collars, fire at the mouths.
# =====================================================================================

HOUND = (0.17, 0.15, 0.18)
HOUND_LIGHT = (0.42, 0.40, 0.48)
HOUND_DARK = (0.06, 0.05, 0.07)


def fur_edge(pts, depth=10, every=3):
    """Shaggy outline: every `every`-th point pushed outward from the centroid."""
    cx = sum(p[0] for p in pts) / len(pts)
    cy = sum(p[1] for p in pts) / len(pts)
    out = []
    for i, (x, y) in enumerate(pts):
        if i % every == 1:
            d = math.hypot(x - cx, y - cy) or 1
            out.append((x + (x - cx) / d * depth, y + (y - cy) / d * depth))
        else:
            out.append((x, y))
    return out


def hound_fill(y0, y1):
    return vertical_grad(y0, y1, HOUND_LIGHT, HOUND_DARK, mid=HOUND)


def collar(cr, pts, width=24):
    stroke(cr, pts, width + 6, LINE)
    stroke(cr, pts, width, vertical_grad(pts[0][1] - 20, pts[0][1] + 20, (0.95, 0.75, 0.40), BRONZE_DARK,
                                         mid=BRONZE))
    from characters import bezier_points, sample_curve
    for x, y, a in sample_curve(bezier_points(pts), 26):
        cr.save()
        cr.translate(x, y)
        cr.rotate(a)
        polygon(cr, [(-6, 0), (0, -width * 0.75), (6, 0)])
        paint(cr, gold(-width, 0), 1.5)
        cr.restore()


def cerber_body(cr):
    right = [(0, -40), (70, -50), (150, -26), (240, 16), (295, 80), (310, 160), (298, 240),
             (285, 330)]
    pts = fur_edge(mirror(right), 12, 2)
    smooth(cr, pts, tension=0.8)
    paint(cr, hound_fill(-60, 300))
    shade(cr, lambda: smooth(cr, pts, tension=0.8), 0, 0, 270, 0, HOUND_DARK, 0.0, 0.6)
    shade(cr, lambda: smooth(cr, pts, tension=0.8), 0, 0, -270, 0, HOUND_DARK, 0.0, 0.6)
    # The forelegs at the sides and the chest's ruff.
    both_sides(cr, lambda c, s: (
        stroke(c, [(195, 60), (185, 150), (188, 240), (195, 330)], 4.0),
        stroke(c, [(235, 90), (258, 180)], 2.4, (0.55, 0.55, 0.65, 0.5)),
        [stroke(c, [(30 + k * 24, 40 + k * 18), (40 + k * 24, 70 + k * 18), (34 + k * 24, 96 + k * 18)],
                2.4, (0.55, 0.55, 0.65, 0.6)) for k in range(5)]))
    cr.save()
    smooth(cr, pts, tension=0.8)
    cr.clip()
    smooth(cr, pts, tension=0.8)
    cr.set_line_width(16)
    cr.set_source_rgba(0.60, 0.62, 0.80, 0.35)
    cr.stroke()
    cr.restore()
    smooth(cr, pts, tension=0.8)
    paint(cr, None, 5.5)
    # A bronze chain across the chest joining the collars.
    chain = [(-170, 30), (-90, 80), (0, 100), (90, 80), (170, 30)]
    from characters import bezier_points, sample_curve
    for x, y, a in sample_curve(bezier_points(chain), 22):
        cr.save()
        cr.translate(x, y)
        cr.rotate(a)
        cr.scale(1.4, 0.8)
        cr.arc(0, 0, 8, 0, 2 * math.pi)
        cr.restore()
        cr.set_line_width(4.5)
        cr.set_source_rgb(*LINE)
        cr.stroke_preserve()
        cr.set_line_width(2.5)
        cr.set_source_rgb(*BRONZE)
        cr.stroke()
    cr.arc(0, 104, 20, 0, 2 * math.pi)
    paint(cr, gold(84, 124), 3.0)
    cr.arc(0, 104, 8, 0, 2 * math.pi)
    paint(cr, radial(-2, 101, 9, (1.0, 0.7, 0.3), (0.6, 0.1, 0.0)), 1.5)


def side_head(cr, angry):
    """The right head, in profile looking outward (mirrored for the left one)."""
    # Neck from the shoulder.
    neck = [(110, -20), (150, -90), (200, -110), (240, -80), (250, -20), (215, 30)]
    smooth(cr, fur_edge(neck, 8, 2), tension=0.8)
    paint(cr, hound_fill(-120, 30), 4.5)
    collar(cr, [(148, -52), (190, -40), (232, -52)], 22)
    skull = [(170, -130), (200, -158), (245, -162), (278, -140), (325, -130), (342, -116),
             (338, -98), (300, -88), (262, -78), (218, -80), (186, -96)]
    smooth(cr, skull, tension=0.8)
    paint(cr, hound_fill(-165, -75), 4.5)
    # The ear, laid back.
    smooth(cr, [(205, -150), (178, -190), (240, -160)], tension=0.6)
    paint(cr, HOUND, 4.0)
    stroke(cr, [(204, -160), (190, -180)], 2.0, (0.55, 0.5, 0.6))
    # Nose, eye, jaw.
    cr.arc(336, -121, 8, 0, 2 * math.pi)
    paint(cr, LINE)
    ex, ey = 262, -134
    glow_spot(cr, ex, ey, 34 if angry else 24, (1.0, 0.2, 0.02) if angry else (1.0, 0.6, 0.1), 0.8)
    smooth(cr, [(ex - 14, ey + 3), (ex, ey - 7), (ex + 16, ey - 2), (ex + 2, ey + 6)], tension=0.9)
    paint(cr, radial(ex, ey, 14, (1.0, 0.95, 0.6), (0.95, 0.15, 0.0) if angry else (1.0, 0.5, 0.05)), 3.0)
    stroke(cr, [(ex - 18, ey - 8), (ex + 4, ey - 16 + (6 if angry else 0)), (ex + 20, ey - 10)], 4.5)
    if angry:
        jaw = [(330, -104), (300, -96), (262, -92), (236, -88), (262, -56), (300, -60), (332, -74)]
        smooth(cr, jaw, tension=0.7)
        paint(cr, radial(290, -84, 50, (1.0, 0.55, 0.1), MAW), 3.5)
        fangs(cr, 250, 334, -100, 9, 6, True, big=(4,))
        fangs(cr, 262, 326, -62, 8, 5, False, big=(4,))
        flame(cr, 346, -82, 58, -10, seed=5)
        flame(cr, 336, -66, 40, 20, seed=6)
    else:
        stroke(cr, [(338, -100), (300, -92), (256, -86), (240, -92)], 4.0)
        polygon(cr, [(300, -93), (312, -93), (306, -78)])
        paint(cr, TEETH, 2.0)
        flame(cr, 344, -96, 30, -20, seed=7)


def mid_head(cr, angry):
    neck = [(-90, 20), (-95, -70), (95, -70), (90, 20)]
    smooth(cr, fur_edge(neck, 8, 2), tension=0.6)
    paint(cr, hound_fill(-80, 20), 4.5)
    collar(cr, [(-88, -30), (0, -8), (88, -30)], 26)
    # Ears pricked up.
    both_sides(cr, lambda c, s: (
        smooth(c, [(40, -170), (78, -212), (92, -140)], tension=0.5),
        paint(c, HOUND, 4.5),
        smooth(c, [(54, -164), (76, -196), (82, -150)], tension=0.5),
        paint(c, (0.45, 0.18, 0.16))))
    skull = mirror([(0, -192), (52, -184), (90, -150), (96, -112), (72, -90), (50, -58), (30, -36),
                    (0, -32)])
    smooth(cr, skull, tension=0.9)
    paint(cr, radial(0, -150, 120, HOUND_LIGHT, HOUND, r0=8))
    shade(cr, lambda: smooth(cr, skull, tension=0.9), 0, -100, 0, -20, HOUND_DARK, 0.0, 0.6)
    smooth(cr, skull, tension=0.9)
    paint(cr, None, 5.0)
    # Muzzle, nose, brows.
    both_sides(cr, lambda c, s: stroke(c, [(18, -150), (34, -110), (44, -72), (36, -50)], 2.6,
                                        (0.55, 0.55, 0.65)))
    smooth(cr, [(-20, -86), (20, -86), (14, -70), (0, -64), (-14, -70)], tension=0.8)
    paint(cr, LINE)
    cr.arc(-6, -80, 3, 0, 2 * math.pi)
    paint(cr, (0.5, 0.5, 0.55))

    def eye(c, s):
        x, y = 42, -130
        glow_spot(c, x, y, 44 if angry else 30, (1.0, 0.2, 0.02) if angry else (1.0, 0.6, 0.1), 0.85)
        smooth(c, [(x - 20, y + 4), (x - 2, y - 9), (x + 22, y - 8), (x + 6, y + 8)], tension=0.9)
        paint(c, radial(x, y, 20, (1.0, 0.95, 0.6), (0.95, 0.12, 0.0) if angry else (1.0, 0.5, 0.05)), 3.5)
        if not angry:
            c.arc(x + 2, y - 1, 5, 0, 2 * math.pi)
            paint(c, LINE)
        drop = 10 if angry else 0
        stroke(c, [(12, -146 + drop), (40, -154 + drop * 0.5), (70, -150)], 6.0)
    both_sides(cr, eye)
    if angry:
        mouth = mirror([(0, -64), (30, -62), (58, -66), (50, -40), (24, -24), (0, -20)])
        smooth(cr, mouth, tension=0.8)
        paint(cr, radial(0, -40, 50, (1.0, 0.6, 0.12), MAW), 4.0)
        cr.save()
        smooth(cr, mouth, tension=0.8)
        cr.clip()
        fangs(cr, -58, 58, -70, 9, 10, True, big=(1, 8))
        fangs(cr, -46, 46, -18, 8, 8, False, big=(1, 6))
        cr.restore()
        smooth(cr, mouth, tension=0.8)
        paint(cr, None, 4.0)
        for k, (x, a) in enumerate(((-54, -165), (54, -15))):
            flame(cr, x, -44, 52, a, seed=10 + k)
    else:
        stroke(cr, [(-52, -54), (-26, -46), (0, -50), (26, -46), (52, -54)], 4.0)
        for x in (-30, 30):
            polygon(cr, [(x - 6, -48), (x + 6, -48), (x, -34)])
            paint(cr, TEETH, 2.0)
        flame(cr, -56, -52, 26, -150, seed=8)
        flame(cr, 56, -52, 26, -30, seed=9)


def big_side_head(cr, angry):
    """The side head set further out and a fifth larger, so the three read as one pack."""
    cr.save()
    cr.translate(185, -12)
    cr.scale(1.2, 1.2)
    cr.translate(-150, -30)
    side_head(cr, angry)
    cr.restore()


def cerber_heads(cr, angry):
    both_sides(cr, lambda c, s: big_side_head(c, angry))
    mid_head(cr, angry)


def cerber_bones():
    root = Bone("Root", None, (0, 0), 0)
    body = Bone("Body", root, (0, 0), 1, cerber_body, shift=(0, -2), scale=(1.006, 1.012))
    mid = Bone("HeadM", body, (0, -40), 4, lambda cr: mid_head(cr, False), turn=1.0, shift=(0, -4))
    left = Bone("HeadL", mid, (-185, -12), 2,
                lambda cr: both_one(cr, -1, lambda c, s: big_side_head(c, False)))
    right = Bone("HeadR", mid, (185, -12), 3, lambda cr: big_side_head(cr, False))
    return [root, body, mid, left, right]


CERBER = dict(folder="Cerber", id=2, end_y=668, bones=cerber_bones, angry_on="HeadM",
              faces=cerber_heads)


# =====================================================================================
# 3. Manticore: a winged lion with a scorpion's tail.
# =====================================================================================

TAWNY = (0.86, 0.60, 0.30)
TAWNY_LIGHT = (0.98, 0.80, 0.50)
TAWNY_DARK = (0.52, 0.30, 0.12)
MANE = (0.55, 0.22, 0.10)
MANE_DARK = (0.28, 0.09, 0.05)
CHITIN = (0.30, 0.12, 0.10)


def feather(cr, base, tip, width, fill, lw=2.5, vane=None):
    bx, by = base
    tx, ty = tip
    a = math.atan2(ty - by, tx - bx)
    L = math.hypot(tx - bx, ty - by)
    cr.save()
    cr.translate(bx, by)
    cr.rotate(a)
    smooth(cr, [(0, 0), (L * 0.3, -width / 2), (L * 0.8, -width * 0.45), (L, 0),
                (L * 0.8, width * 0.45), (L * 0.3, width / 2)], tension=0.8)
    paint(cr, fill, lw)
    stroke(cr, [(2, 0), (L * 0.92, 0)], max(1.2, lw * 0.6), vane or mixc(fill if not isinstance(
        fill, cairo.Pattern) else (0.3, 0.2, 0.1), LINE, 0.5))
    cr.restore()


def feather_wing(cr, S, tip, colors, rows=3, n_prim=9, prim_len=200, bulge=(-20, -40)):
    """A spread feathered wing: the arm from shoulder S to the tip, primaries hanging from
    it, rows of coverts over their roots."""
    from characters import bezier_points
    bend = ((S[0] + tip[0]) / 2 + bulge[0], (S[1] + tip[1]) / 2 + bulge[1])
    arm = bezier_points([S, bend, tip], n=30)
    m = len(arm)
    # Primaries: longest at the tip, fanning down and out.
    for i in range(n_prim):
        t = 1 - i / (n_prim - 1)
        p = arm[int(t * (m - 1) * 0.92 + (m - 1) * 0.08)]
        ang = math.radians(-60) * t + math.radians(35) * (1 - t)
        L = prim_len * (0.55 + 0.45 * t)
        feather(cr, p, (p[0] + math.cos(ang) * L, p[1] + math.sin(ang) * L), 40 + 8 * t, colors[0])
    for r in range(rows):
        k = rows - r
        for i in range(0, m - 2, 3):
            t = i / (m - 1)
            p = arm[i]
            ang = math.radians(-50 * t + 55 * (1 - t) + 10)
            L = (50 + 40 * k) * (0.6 + 0.5 * t)
            feather(cr, (p[0], p[1] + r * 4), (p[0] + math.cos(ang) * L, p[1] + math.sin(ang) * L),
                    26 + 6 * k, colors[min(r + 1, len(colors) - 1)], 2.2)
    stroke(cr, [S, bend, tip], 26, LINE)
    stroke(cr, [S, bend, tip], 19, colors[-1])


def manticore_wing(cr, s):
    cols = [vertical_grad(-420, 60, (0.96, 0.86, 0.66), (0.62, 0.32, 0.14)),
            vertical_grad(-420, 60, TAWNY_LIGHT, TAWNY_DARK),
            vertical_grad(-420, 60, (0.80, 0.40, 0.20), (0.45, 0.18, 0.08)),
            vertical_grad(-420, 60, TAWNY, TAWNY_DARK)]
    feather_wing(cr, (120, -40), (430, -390), cols, rows=3, n_prim=10, prim_len=230,
                 bulge=(20, 0))


def manticore_tail(cr):
    spine = [(170, 40), (300, -40), (372, -190), (372, -350), (326, -436), (282, -424), (282, -380)]
    from characters import bezier_points
    pts = bezier_points(spine, n=16)
    n = len(pts)
    # Segments, thick at the root and thinning to the sting.
    for i in range(0, n - 4, 6):
        a, b = pts[i], pts[min(n - 1, i + 6)]
        t = i / n
        w = 52 * (1 - t) + 18 * t
        stroke(cr, [a, b], w + 8, LINE)
        stroke(cr, [a, b], w, vertical_grad(-450, 60, (0.60, 0.28, 0.18), CHITIN))
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        stroke(cr, [(mx - 4, my - 4), (mx + 4, my - 4)], w * 0.3, (0.9, 0.55, 0.35, 0.5))
    # The sting: a gold-tipped hook pointing down at the board's side.
    x, y = pts[-1]
    smooth(cr, [(x - 16, y - 14), (x + 18, y - 12), (x + 16, y + 20), (x + 2, y + 52), (x - 6, y + 20)],
           tension=0.8)
    paint(cr, gold(y - 14, y + 52), 4.0)
    cr.arc(x, y - 6, 20, 0, 2 * math.pi)
    paint(cr, CHITIN, 4.0)


def manticore_body(cr):
    right = [(0, -50), (80, -48), (150, -20), (225, 30), (262, 110), (268, 200), (258, 330)]
    pts = mirror(right)
    smooth(cr, pts, tension=0.8)
    paint(cr, vertical_grad(-50, 300, TAWNY_LIGHT, TAWNY_DARK, mid=TAWNY))
    shade(cr, lambda: smooth(cr, pts, tension=0.8), 0, 0, 270, 0, TAWNY_DARK, 0.0, 0.7)
    shade(cr, lambda: smooth(cr, pts, tension=0.8), 0, 0, -270, 0, TAWNY_DARK, 0.0, 0.7)
    shade(cr, lambda: smooth(cr, pts, tension=0.8), 0, 150, 0, 320, (0.1, 0.05, 0.02), 0.0, 0.8)
    both_sides(cr, lambda c, s: (
        stroke(c, [(180, 70), (172, 160), (176, 250), (182, 330)], 4.0),
        stroke(c, [(60, 120), (100, 160), (120, 220)], 2.4, (0.4, 0.2, 0.08, 0.6))))
    smooth(cr, pts, tension=0.8)
    paint(cr, None, 5.5)
    # The mane runs down the chest.
    chest = mirror([(0, -60), (120, -50), (150, 20), (100, 90), (40, 150), (0, 180)])
    smooth(cr, fur_edge(chest, 14, 2), tension=0.8)
    paint(cr, vertical_grad(-60, 180, MANE, MANE_DARK), 4.5)
    for k in range(7):
        x = -90 + k * 30
        stroke(cr, [(x, 0), (x * 0.8, 60), (x * 0.5, 110)], 2.4, (0.85, 0.45, 0.22, 0.7))
    band(cr, [(-150, 10), (-70, 40), (0, 48), (70, 40), (150, 10)], 24, LINE, GOLD, "meander")


def manticore_head(cr, angry):
    # The mane: a ring of flame-like locks.
    locks = []
    for i in range(22):
        a = math.radians(-90 + i * 360 / 22)
        r = 150 if i % 2 == 0 else 118
        locks.append((math.cos(a) * r * 1.22, -118 + math.sin(a) * r * 0.62))
    smooth(cr, locks, tension=0.9)
    paint(cr, radial(0, -118, 170, (0.80, 0.38, 0.16), MANE_DARK, r0=40), 5.0)
    for i in range(11):
        a = math.radians(-90 + i * 360 / 11 + 16)
        x0, y0 = math.cos(a) * 95, -118 + math.sin(a) * 60
        x1, y1 = math.cos(a) * 150, -118 + math.sin(a) * 88
        stroke(cr, [(x0, y0), ((x0 + x1) / 2 + 8, (y0 + y1) / 2), (x1, y1)], 3.0, (0.92, 0.52, 0.25, 0.8))
    # Ears in the mane.
    both_sides(cr, lambda c, s: (c.arc(80, -186, 22, 0, 2 * math.pi), paint(c, TAWNY, 4.0),
                                 c.arc(80, -184, 11, 0, 2 * math.pi), paint(c, TAWNY_DARK)))
    face = mirror([(0, -200), (56, -192), (92, -160), (98, -118), (86, -80), (62, -50), (30, -32),
                   (0, -28)])
    smooth(cr, face, tension=0.9)
    paint(cr, radial(0, -140, 120, TAWNY_LIGHT, TAWNY, r0=10))
    shade(cr, lambda: smooth(cr, face, tension=0.9), 0, -110, 0, -20, TAWNY_DARK, 0.0, 0.4)
    smooth(cr, face, tension=0.9)
    paint(cr, None, 5.0)
    # Muzzle, nose, whisker pads.
    both_sides(cr, lambda c, s: (
        smooth(c, [(0, -96), (30, -94), (50, -72), (40, -52), (0, -56)], tension=0.8),
        paint(c, CREAM, 2.5),
        [(c.arc(16 + k * 10, -74 + (k % 2) * 8, 2.2, 0, 2 * math.pi), paint(c, LINE)) for k in range(3)],
        stroke(c, [(44, -70), (96, -80), (130, -78)], 1.6),
        stroke(c, [(44, -64), (100, -62), (134, -54)], 1.6),
        stroke(c, [(10, -176), (30, -140), (22, -104)], 2.4, TAWNY_DARK)))
    smooth(cr, [(-22, -110), (22, -110), (10, -92), (0, -88), (-10, -92)], tension=0.8)
    paint(cr, (0.32, 0.16, 0.12), 3.0)
    stroke(cr, [(0, -88), (0, -78)], 3.0)

    def eye(c, s):
        x, y = 44, -136
        glow_spot(c, x, y, 42 if angry else 26, (1.0, 0.15, 0.02) if angry else (1.0, 0.75, 0.2),
                  0.9 if angry else 0.5)
        smooth(c, [(x - 22, y + 4), (x - 4, y - 10), (x + 20, y - 8), (x + 6, y + 8)], tension=0.9)
        paint(c, radial(x, y, 18, (1.0, 0.95, 0.6), (0.95, 0.1, 0.0) if angry else (0.95, 0.66, 0.12)), 3.5)
        if not angry:
            c.arc(x, y - 1, 5.5, 0, 2 * math.pi)
            paint(c, LINE)
        drop = 10 if angry else 0
        stroke(c, [(10, -150 + drop), (42, -160 + drop * 0.4), (74, -152)], 5.5)
    both_sides(cr, eye)
    if angry:
        mouth = mirror([(0, -60), (34, -58), (60, -62), (50, -34), (24, -20), (0, -16)])
        smooth(cr, mouth, tension=0.8)
        paint(cr, radial(0, -40, 50, (0.8, 0.2, 0.12), MAW), 4.0)
        cr.save()
        smooth(cr, mouth, tension=0.8)
        cr.clip()
        fangs(cr, -60, 60, -66, 8, 10, True, big=(1, 8))
        fangs(cr, -48, 48, -14, 8, 8, False, big=(1, 6))
        cr.restore()
        smooth(cr, mouth, tension=0.8)
        paint(cr, None, 4.0)
        for x in (-20, 20):
            stroke(cr, [(x, -152), (x * 0.8, -172)], 2.6, TAWNY_DARK)
    else:
        stroke(cr, [(0, -56), (-18, -46), (-40, -50)], 3.5)
        stroke(cr, [(0, -56), (18, -46), (40, -50)], 3.5)
        smooth(cr, [(-16, -44), (16, -44), (0, -34)], tension=0.8)
        paint(cr, CREAM, 2.5)


def manticore_bones():
    root = Bone("Root", None, (0, 0), 0)
    body = Bone("Body", root, (0, 0), 3, manticore_body, shift=(0, -2), scale=(1.006, 1.012))
    wl = Bone("WingL", body, (-120, -40), 1, lambda cr: both_one(cr, -1, manticore_wing), turn=3.5)
    wr = Bone("WingR", body, (120, -40), 1, lambda cr: both_one(cr, 1, manticore_wing), turn=-3.5)
    tail = Bone("Tail", body, (170, 40), 2, manticore_tail, turn=-3.0)
    head = Bone("Head", body, (0, -40), 4, lambda cr: manticore_head(cr, False), turn=-1.0,
                shift=(0, -3))
    return [root, body, wl, wr, tail, head]


MANTICORE = dict(folder="Manticore", id=3, end_y=668, bones=manticore_bones, angry_on="Head",
                 faces=manticore_head)


# =====================================================================================
# 4. Poseidon, bewitched: a sea-green titan rising from the waves.
# =====================================================================================

SEA = (0.22, 0.56, 0.48)
SEA_LIGHT = (0.50, 0.82, 0.68)
SEA_DARK = (0.05, 0.22, 0.22)
KELP = (0.26, 0.36, 0.10)
KELP_LIGHT = (0.52, 0.62, 0.20)
CRAB = (0.88, 0.32, 0.16)
CRAB_DARK = (0.48, 0.10, 0.05)
WAVE = (0.10, 0.36, 0.62)
WAVE_DARK = (0.03, 0.14, 0.32)


def sea_body(cr):
    right = [(0, -60), (70, -58), (150, -20), (230, 10), (282, 70), (292, 160), (280, 330)]
    pts = mirror(right)
    smooth(cr, pts, tension=0.8)
    paint(cr, vertical_grad(-60, 300, SEA_LIGHT, SEA_DARK, mid=SEA))
    shade(cr, lambda: smooth(cr, pts, tension=0.8), 0, 0, 290, 0, SEA_DARK, 0.0, 0.7)
    shade(cr, lambda: smooth(cr, pts, tension=0.8), 0, 0, -290, 0, SEA_DARK, 0.0, 0.7)
    both_sides(cr, lambda c, s: (
        stroke(c, [(6, 24), (70, 12), (140, 24), (175, 60)], 3.2),
        stroke(c, [(175, 60), (160, 100), (110, 118), (8, 112)], 4.0),
        stroke(c, [(210, 60), (205, 160), (210, 300)], 4.0),
        [(c.arc(236 + (k % 2) * 14, 30 + k * 22, 7, math.pi, 2 * math.pi),
          c.set_source_rgb(*SEA_DARK), c.set_line_width(2.5), c.stroke()) for k in range(6)],
        [(c.arc(x, y, r, 0, 2 * math.pi), paint(c, (0.85, 0.86, 0.78), 2.0))
         for x, y, r in ((120, 150, 7), (134, 162, 5), (110, 170, 4))]))
    stroke(cr, [(0, 120), (0, 300)], 3.0)
    smooth(cr, pts, tension=0.8)
    paint(cr, None, 5.5)


def sea_waves(cr):
    """The sea the titan rises from, in front of his waist."""
    for row, (y, amp, col, seed) in enumerate(((40, 26, WAVE, 1), (80, 30, (0.07, 0.28, 0.52), 2))):
        # Rounded off at the ends rather than cut square.
        pts = [(-380, 330), (-455, y + 60)]
        x = -420 + row * 35
        k = 0
        while x <= 420:
            pts.append((x, y + (0 if k % 2 else -amp) + row * 6))
            x += 70
            k += 1
        pts += [(455, y + 60), (380, 330)]
        smooth(cr, pts, tension=0.7)
        paint(cr, vertical_grad(y - amp, 330, col, WAVE_DARK), 5.0)
        # Foam along the top, curling over at each crest like the wave band on a vase.
        cr.save()
        smooth(cr, pts, tension=0.7)
        cr.clip()
        smooth(cr, pts[2:-2], closed=False, tension=0.7)
        cr.set_line_width(14)
        cr.set_source_rgba(*CREAM, 0.9)
        cr.stroke()
        cr.restore()
        for i in range(2, len(pts) - 2):
            px, py = pts[i]
            if py < y + row * 6:
                cr.arc(px + 12, py + 16, 12, math.pi * 1.0, math.pi * 2.5)
                cr.set_line_width(4.5)
                cr.set_source_rgb(*CREAM)
                cr.stroke()


def trident_arm(cr):
    # Upper arm from the shoulder out and up, forearm up to the fist.
    S, E, Hd = (225, 10), (340, -40), (330, -190)
    stroke(cr, [S, E], 78, LINE)
    stroke(cr, [S, E], 68, vertical_grad(-60, 60, SEA_LIGHT, SEA))
    # The trident, upright beside the board.
    x = 330
    stroke(cr, [(x, 60), (x, -470)], 18, LINE)
    stroke(cr, [(x, 60), (x, -470)], 11, vertical_grad(-470, 60, (0.96, 0.82, 0.48), BRONZE_DARK))
    for dx, top in ((-44, -520), (0, -560), (44, -520)):
        pts = [(x + dx * 0.6, -440), (x + dx, -470), (x + dx, top)]
        stroke(cr, pts, 15, LINE)
        stroke(cr, pts, 9, gold(-560, -430))
        polygon(cr, [(x + dx, top - 30), (x + dx + 12, top + 6), (x + dx - 12, top + 6)])
        paint(cr, gold(top - 30, top + 6), 3.0)
    stroke(cr, [(x - 44, -470), (x - 30, -430), (x + 30, -430), (x + 44, -470)], 15, LINE)
    stroke(cr, [(x - 44, -470), (x - 30, -430), (x + 30, -430), (x + 44, -470)], 9, gold(-480, -420))
    stroke(cr, [E, Hd], 64, LINE)
    stroke(cr, [E, Hd], 55, vertical_grad(-200, -30, SEA_LIGHT, SEA))
    # The fist round the shaft.
    smooth(cr, [(x - 34, -218), (x + 10, -226), (x + 36, -210), (x + 38, -172), (x + 4, -160),
                (x - 34, -168)], tension=0.8)
    paint(cr, SEA, 4.0)
    for fy in (-208, -192, -176):
        stroke(cr, [(x + 8, fy), (x + 34, fy + 2)], 2.4)
    band(cr, [(290, -120), (330, -115), (372, -118)], 22, LINE, (0.85, 0.95, 0.92), "wave")


def kelp_strand(cr, pts, w, seed):
    thick_curve(cr, pts, w, w * 0.3, vertical_grad(-220, 80, KELP_LIGHT, KELP), 3.0)


def sea_head(cr, angry):
    # Kelp hair hanging behind the face to the shoulders.
    for k, (x0, x1, y1) in enumerate(((70, 150, 40), (86, 190, 10), (60, 118, 70), (96, 220, -30))):
        both_sides(cr, lambda c, s, k=k, x0=x0, x1=x1, y1=y1: kelp_strand(
            c, [(x0 - 20, -190), (x0 + 26, -150), (x0 + 10, -90), (x1 - 20, -30), (x1, y1)], 30, k))
    face = mirror([(0, -206), (60, -198), (92, -166), (98, -120), (90, -84), (68, -52), (36, -34),
                   (0, -30)])
    smooth(cr, face, tension=0.9)
    paint(cr, radial(0, -140, 130, SEA_LIGHT, SEA, r0=10))
    shade(cr, lambda: smooth(cr, face, tension=0.9), 0, -110, 0, -20, SEA_DARK, 0.0, 0.45)
    # Scales at the temples.
    both_sides(cr, lambda c, s: [(c.arc(74 + (k % 2) * 8, -150 + k * 14, 7, 0, math.pi),
                                  c.set_source_rgb(*SEA_DARK), c.set_line_width(2.0), c.stroke())
                                 for k in range(5)])
    smooth(cr, face, tension=0.9)
    paint(cr, None, 5.0)
    # The crown: two great crab claws and a row of spines.
    def claw(c, s):
        # Held low and wide, so the claws stay off the board's foot.
        c.translate(14, 40)
        c.rotate(math.radians(8))
        thick_curve(c, [(50, -190), (90, -214), (140, -216)], 36, 26,
                    vertical_grad(-240, -180, (1.0, 0.55, 0.35), CRAB), 4.0)
        # The pincer: a fixed finger and a hooked one.
        smooth(c, [(130, -232), (175, -250), (206, -236), (192, -222), (160, -222), (134, -206)],
               tension=0.8)
        paint(c, vertical_grad(-250, -200, (1.0, 0.55, 0.35), CRAB), 4.0)
        smooth(c, [(134, -206), (172, -204), (200, -214), (186, -196), (150, -186), (128, -194)],
               tension=0.8)
        paint(c, CRAB_DARK, 4.0)
        for x, y in ((150, -234), (172, -240)):
            c.arc(x, y, 3, 0, 2 * math.pi)
            paint(c, (1.0, 0.8, 0.6))
    both_sides(cr, claw)
    crown = [(-70, -180), (-36, -192), (0, -196), (36, -192), (70, -180)]
    for i, (x, y) in enumerate(crown):
        h = 16 if i == 2 else 11
        polygon(cr, [(x - 11, y + 6), (x, y - h), (x + 11, y + 6)])
        paint(cr, vertical_grad(y - h, y + 6, (1.0, 0.6, 0.4), CRAB), 3.0)
    stroke(cr, crown, 18, LINE)
    stroke(cr, crown, 12, gold(-210, -180))
    # Brows, nose, glowing eyes.
    stroke(cr, [(0, -140), (-6, -100), (-14, -92), (0, -86), (14, -92)], 3.0, SEA_DARK)

    def eye(c, s):
        x, y = 42, -130
        glow_spot(c, x, y, 50 if angry else 40, (0.2, 1.0, 0.8) if not angry else (0.6, 1.0, 1.0),
                  0.95 if angry else 0.7)
        smooth(c, [(x - 22, y + 4), (x - 4, y - 9), (x + 22, y - 6), (x + 6, y + 8)], tension=0.9)
        paint(c, radial(x, y, 20, (1.0, 1.0, 0.95), (0.3, 0.95, 0.85) if not angry else (0.1, 0.75, 1.0)),
              3.5)
        if angry:
            flame(c, x + 10, y - 10, 30, -75, seed=21, core=(1, 1, 1), mid=(0.5, 1.0, 1.0),
                  outer=(0.05, 0.6, 0.9))
        drop = 12 if angry else 0
        stroke(c, [(8, -144 + drop), (44, -162 + drop * 0.4), (82, -156)], 7.0, SEA_DARK)
        stroke(c, [(8, -144 + drop), (44, -162 + drop * 0.4), (82, -156)], 3.0)
    both_sides(cr, eye)
    # The kelp beard and the mouth.
    if angry:
        mouth = mirror([(0, -74), (30, -72), (56, -76), (46, -50), (22, -40), (0, -38)])
        smooth(cr, mouth, tension=0.8)
        paint(cr, radial(0, -56, 50, (0.2, 0.9, 0.8), (0.02, 0.12, 0.14)), 4.0)
        cr.save()
        smooth(cr, mouth, tension=0.8)
        cr.clip()
        fangs(cr, -56, 56, -80, 8, 11, True, big=(1, 9))
        fangs(cr, -44, 44, -36, 7, 9, False)
        cr.restore()
        smooth(cr, mouth, tension=0.8)
        paint(cr, None, 4.0)
    else:
        stroke(cr, [(-50, -64), (-24, -70), (0, -66), (24, -70), (50, -64)], 4.5)
    beard_top = -44 if angry else -58
    for k in range(7):
        x = -54 + k * 18
        kelp_strand(cr, [(x, beard_top + abs(x) * 0.2), (x * 1.1 + 6, beard_top + 40), (x * 0.9 - 4,
                    beard_top + 84), (x * 0.7, beard_top + 120 - abs(x) * 0.4)], 20, k)


def poseidon_bones():
    root = Bone("Root", None, (0, 0), 0)
    body = Bone("Body", root, (0, 0), 1, sea_body, shift=(0, -3), scale=(1.006, 1.014))
    head = Bone("Head", body, (0, -40), 3, lambda cr: sea_head(cr, False), turn=1.0, shift=(0, -3))
    arm = Bone("Arm", body, (225, 10), 4, trident_arm, turn=-2.0)
    waves = Bone("Waves", root, (0, 60), 5, sea_waves, shift=(10, 4))
    return [root, body, head, arm, waves]


POSEIDON = dict(folder="Poseidon", id=4, end_y=668, bones=poseidon_bones, angry_on="Head",
                faces=sea_head)


# =====================================================================================
# 5. Simurgh: a giant bird of fire with vast wings and long tail plumes.
# =====================================================================================

FIRE_RED = (0.80, 0.14, 0.06)
FIRE_ORANGE = (0.98, 0.52, 0.10)
FIRE_GOLD = (1.0, 0.82, 0.30)
FIRE_DARK = (0.40, 0.05, 0.04)


def simurgh_wing(cr, s):
    cols = [vertical_grad(-480, 60, FIRE_GOLD, FIRE_RED),
            vertical_grad(-480, 60, (1.0, 0.70, 0.25), (0.75, 0.16, 0.06)),
            vertical_grad(-480, 60, FIRE_ORANGE, FIRE_DARK),
            vertical_grad(-480, 60, FIRE_RED, FIRE_DARK)]
    feather_wing(cr, (130, -50), (480, -370), cols, rows=3, n_prim=11, prim_len=250,
                 bulge=(40, 10))


def simurgh_tail(cr):
    """Long plumes sweeping out low on both sides, each with a gold eye."""
    for side in (-1, 1):
        for k, (ex, ey, w) in enumerate(((440, -10, 36), (400, 50, 40), (320, 92, 44))):
            feather(cr, (side * 60, 40), (side * (ex + 30), ey), w * 1.6,
                    vertical_grad(-20, 140, FIRE_GOLD, FIRE_RED), 4.0)
            cr.save()
            cr.translate(side * ex, ey)
            cr.scale(1.0, 0.7)
            cr.arc(0, 0, w * 0.55, 0, 2 * math.pi)
            cr.restore()
            paint(cr, gold(ey - 20, ey + 20), 3.0)
            cr.arc(side * ex, ey, w * 0.2, 0, 2 * math.pi)
            paint(cr, (0.10, 0.25, 0.50), 2.0)


def simurgh_body(cr):
    right = [(0, -70), (60, -66), (120, -30), (190, 20), (230, 100), (232, 200), (220, 330)]
    pts = mirror(right)
    smooth(cr, pts, tension=0.8)
    paint(cr, vertical_grad(-70, 300, FIRE_ORANGE, FIRE_DARK, mid=FIRE_RED))
    # Breast feathers in rows of scales.
    cr.save()
    smooth(cr, pts, tension=0.8)
    cr.clip()
    for r in range(12):
        y = -40 + r * 28
        for i in range(-8, 9):
            x = i * 30 + (15 if r % 2 else 0)
            cr.arc(x, y, 17, 0.1 * math.pi, 0.9 * math.pi)
            cr.set_line_width(2.6)
            cr.set_source_rgba(*mixc(FIRE_GOLD, FIRE_ORANGE, r / 12), 0.9)
            cr.stroke()
    cr.restore()
    shade(cr, lambda: smooth(cr, pts, tension=0.8), 0, 0, 240, 0, FIRE_DARK, 0.0, 0.7)
    shade(cr, lambda: smooth(cr, pts, tension=0.8), 0, 0, -240, 0, FIRE_DARK, 0.0, 0.7)
    smooth(cr, pts, tension=0.8)
    paint(cr, None, 5.5)
    band(cr, [(-120, -20), (-60, 14), (0, 24), (60, 14), (120, -20)], 24, LINE, GOLD, "dots")


def simurgh_head(cr, angry):
    """A raptor's head in profile, looking left across the board's foot."""
    # A crest of flame feathers behind the head.
    for k in range(6):
        a = math.radians(-100 + k * 20)
        flame(cr, 30 + k * 6, -150, 80 + 8 * (k % 2), math.degrees(a) - 10, seed=30 + k, lw=3.0)
    neck = [(-60, 0), (-70, -90), (60, -110), (80, 0)]
    smooth(cr, neck, tension=0.6)
    paint(cr, vertical_grad(-110, 0, FIRE_ORANGE, FIRE_RED), 4.5)
    skull = [(-70, -118), (-50, -170), (0, -196), (56, -186), (90, -150), (86, -100), (50, -66),
             (-10, -60), (-52, -80)]
    smooth(cr, skull, tension=0.9)
    paint(cr, radial(-10, -150, 120, FIRE_GOLD, FIRE_ORANGE, r0=10), 5.0)
    # Feather scales on the cheek and throat.
    for r in range(3):
        for i in range(4):
            cr.arc(10 + i * 18 + r * 9, -108 + r * 16, 10, 0.1 * math.pi, 0.9 * math.pi)
            cr.set_line_width(2.2)
            cr.set_source_rgba(*FIRE_RED, 0.8)
            cr.stroke()
    # The hooked beak: gold, with a black cutting edge.
    open_ = 18 if angry else 0
    lower = [(-66, -110), (-120, -98 + open_ * 0.6), (-150, -86 + open_), (-124, -84 + open_),
             (-80, -86 + open_ * 0.3), (-52, -96)]
    smooth(cr, lower, tension=0.8)
    paint(cr, gold(-110, -70), 4.0)
    if angry:
        smooth(cr, [(-66, -110), (-140, -104), (-140, -88 + open_), (-70, -98)], tension=0.8)
        paint(cr, MAW)
        stroke(cr, [(-70, -104), (-118, -98), (-132, -92)], 6, (0.85, 0.35, 0.35))
    upper = [(-60, -146), (-110, -146), (-160, -130), (-190, -100), (-184, -74), (-170, -96),
             (-140, -108), (-90, -106), (-56, -112)]
    smooth(cr, upper, tension=0.85)
    paint(cr, gold(-150, -80), 4.5)
    stroke(cr, [(-104, -122), (-96, -128)], 3.0)
    stroke(cr, [(-60, -112), (-140, -108), (-174, -96)], 3.0)
    # The eye: great and round under a heavy brow.
    x, y = -20, -140
    glow_spot(cr, x, y, 44 if angry else 28, (1.0, 0.1, 0.02) if angry else (1.0, 0.8, 0.3), 0.9)
    cr.arc(x, y, 17, 0, 2 * math.pi)
    paint(cr, radial(x, y, 17, (1.0, 0.96, 0.6) if not angry else (1.0, 0.9, 0.5),
                     (0.95, 0.55, 0.05) if not angry else (0.9, 0.05, 0.0)), 4.0)
    if not angry:
        cr.arc(x - 3, y, 7, 0, 2 * math.pi)
        paint(cr, LINE)
        cr.arc(x - 5, y - 3, 2.5, 0, 2 * math.pi)
        paint(cr, (1, 1, 1))
    else:
        flame(cr, x + 8, y - 12, 34, -80, seed=41)
    drop = 10 if angry else 0
    smooth(cr, [(-52, -162 + drop), (-16, -170), (28, -160), (12, -154), (-20, -156 + drop * 0.3),
                (-48, -150 + drop)], tension=0.8)
    paint(cr, FIRE_DARK, 2.5)


def simurgh_bones():
    root = Bone("Root", None, (0, 0), 0)
    tail = Bone("Tail", root, (0, 40), 2, lambda cr: (cr.translate(0, 40), simurgh_tail(cr)),
                turn=1.5)
    body = Bone("Body", root, (0, 0), 3, simurgh_body, shift=(0, -2), scale=(1.006, 1.012))
    wl = Bone("WingL", body, (-100, -40), 1, lambda cr: both_one(cr, -1, simurgh_wing), turn=4.0)
    wr = Bone("WingR", body, (100, -40), 1, lambda cr: both_one(cr, 1, simurgh_wing), turn=-4.0)
    head = Bone("Head", body, (0, -40), 4, lambda cr: simurgh_head(cr, False), turn=1.5,
                shift=(0, -4))
    return [root, tail, body, wl, wr, head]


SIMURGH = dict(folder="Simurgh", id=5, end_y=668, bones=simurgh_bones, angry_on="Head",
               faces=simurgh_head)


# --- preview: the level screen at real size ------------------------------------------------

def level_mockup(ctx):
    surf, cr = new(1366, 768)
    g = cairo.LinearGradient(0, 0, 0, 768)
    g.add_color_stop_rgb(0, 0.05, 0.08, 0.20)
    g.add_color_stop_rgb(1, 0.02, 0.04, 0.12)
    cr.set_source(g)
    cr.paint()
    # The board: 8 x 8 cells of 52 px under a frame.
    cr.rectangle(683 - 220, 240 - 220, 440, 440)
    cr.set_source_rgb(0.30, 0.30, 0.32)
    cr.fill()
    cr.rectangle(683 - 210, 240 - 210, 420, 420)
    cr.set_source_rgb(0.52, 0.52, 0.55)
    cr.fill()
    for i in range(9):
        cr.move_to(683 - 210 + i * 52.5, 30)
        cr.line_to(683 - 210 + i * 52.5, 450)
        cr.move_to(473, 30 + i * 52.5)
        cr.line_to(893, 30 + i * 52.5)
    cr.set_source_rgb(0.42, 0.42, 0.45)
    cr.set_line_width(1)
    cr.stroke()
    return surf


def bar(ctx, cr, x):
    """Where the hit-point bar stands (drawn as a plain frame: the bar's pictures are
    another job's, which may be half written while this one runs)."""
    cr.rectangle(x - 150, 700, 300, 26)
    cr.set_source_rgb(0.55, 0.42, 0.18)
    cr.fill()
    cr.rectangle(x - 144, 706, 288, 14)
    cr.set_source_rgb(0.70, 0.12, 0.10)
    cr.fill()


def preview(ctx, M, images, tree):
    """Rest pose calm, and the breath pose angry and swayed, on the level screen."""
    for suffix, per, hidden, sway in (("", 0.0, ("ANGRY",), 0), ("-angry", 1.0, (), 64)):
        surf = level_mockup(ctx)
        cr = cairo.Context(surf)
        draw_object(cr, images, tree, 683 + sway, M["end_y"], per=per, hidden=hidden)
        bar(ctx, cr, 683 + sway)
        surf.write_to_png(ctx.out(PREVIEW + "monsters-" + M["folder"].lower() + suffix + ".png"))


MONSTERS = [ARCHDEVIL, CERBER, MANTICORE, POSEIDON, SIMURGH]


def bake(ctx, only=None):
    for M in MONSTERS:
        if only and M["folder"] not in only:
            continue
        M["ctx"] = ctx
        build(M)
        folder = ctx.out(BASE + M["folder"] + "/vectors.avo").rsplit("/", 1)[0]
        images, tree = load_object(folder)
        preview(ctx, M, images, tree)
