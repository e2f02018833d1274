"""The thirteen story characters as vector animation objects: for each, the body, the
head (open eyes, closed mouth), the closed eyelids, three open mouths and an arm with the
character's attribute, plus the three block files that put them on one skeleton.

The look is that of painted pottery made rich enough for a dialog portrait: terracotta
men, cream-skinned women, black hair and ink outlines, gold accents, meander hems.

Every part is drawn in figure space: the neck point is (0, 0), y grows down, and the
figure faces +x; a character that faces the other way is mirrored when its pictures are
cut. The eyelid and mouth overlays are the whole head drawn again with the other eyes or
mouth, kept only where it differs from the plain head (plus a soft margin), so they
always sit exactly on it."""

import math
import os
import sys

import cairo
import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from _art import GOLD, GOLD_DARK, GOLD_LIGHT, INK, blur, mixc, new, polygon  # noqa: E402

BASE = "Game/gfx/Characters/"
PREVIEW = "Game/.baked/previews/"

# The skeleton every character shares (see the portrait code): the body hangs BODY_DIST
# below the root, the head sits on the neck, the overlays on the head.
BODY_DIST = 1020


def neck_offset(P):
    """Where the neck stands from the object's drawing point. The priestess, who also
    congratulates the player beside the level summary (drawn at three quarters, from a
    point left of and above where she must stand), hangs further right and lower, and
    looks left, toward the summary."""
    return P.get("neck_offset", (0, BODY_DIST))
CANVAS = 900          # working canvas for one part, figure origin at its centre
ORIGIN = (450, 520)

SKIN_M = (0.80, 0.44, 0.25)
SKIN_M_DARK = (0.60, 0.28, 0.14)
SKIN_F = (0.97, 0.89, 0.76)
SKIN_F_DARK = (0.82, 0.66, 0.52)
HAIR_BLACK = (0.15, 0.10, 0.08)
HAIR_WHITE = (0.95, 0.93, 0.88)
LINE = INK
MOUTH_IN = (0.30, 0.07, 0.06)
TONGUE = (0.72, 0.30, 0.28)
TEETH = (0.98, 0.95, 0.86)
CREAM = (0.96, 0.91, 0.80)


# --- geometry helpers -----------------------------------------------------------------------

def smooth(cr, pts, closed=True, tension=1.0):
    """A Catmull-Rom curve through the points, as cairo beziers."""
    n = len(pts)
    if n < 2:
        return
    cr.move_to(*pts[0])
    count = n if closed else n - 1
    for i in range(count):
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else pts[-1]
        k = tension / 6.0
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        cr.curve_to(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
    if closed:
        cr.close_path()


def paint(cr, fill, lw=0.0, line=LINE, keep=False):
    """Fills the current path (colour or pattern) and outlines it in ink."""
    if isinstance(fill, cairo.Pattern):
        cr.set_source(fill)
    elif fill is not None:
        cr.set_source_rgba(*fill) if len(fill) == 4 else cr.set_source_rgb(*fill)
    if fill is not None:
        if lw > 0 or keep:
            cr.fill_preserve()
        else:
            cr.fill()
    if lw > 0:
        cr.set_line_width(lw)
        cr.set_line_join(cairo.LINE_JOIN_ROUND)
        cr.set_line_cap(cairo.LINE_CAP_ROUND)
        cr.set_source_rgba(*line) if len(line) == 4 else cr.set_source_rgb(*line)
        if keep:
            cr.stroke_preserve()
        else:
            cr.stroke()


def stroke(cr, pts, lw, color=LINE, closed=False, tension=1.0):
    smooth(cr, pts, closed, tension)
    cr.set_line_width(lw)
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    cr.set_source_rgba(*color) if len(color) == 4 else cr.set_source_rgb(*color)
    cr.stroke()


def shade(cr, path_fn, x0, y0, x1, y1, color, a0, a1=0.0):
    """A painted shadow: a linear gradient of colour clipped to a path."""
    cr.save()
    path_fn()
    cr.clip()
    g = cairo.LinearGradient(x0, y0, x1, y1)
    g.add_color_stop_rgba(0, *color, a0)
    g.add_color_stop_rgba(1, *color, a1)
    cr.set_source(g)
    cr.paint()
    cr.restore()


def sample_curve(pts, step):
    """Points (x, y, angle) every `step` along a polyline."""
    out = []
    acc = 0.0
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        seg = math.hypot(x1 - x0, y1 - y0)
        ang = math.atan2(y1 - y0, x1 - x0)
        d = step - acc if out else 0.0
        while d <= seg:
            t = d / seg if seg else 0
            out.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, ang))
            d += step
        acc = seg - (d - step)
    return out


def bezier_points(pts, n=24, closed=False):
    """A dense polyline along the same Catmull-Rom curve `smooth` draws."""
    res = []
    m = len(pts)
    count = m if closed else m - 1
    for i in range(count):
        p0 = pts[(i - 1) % m] if (closed or i > 0) else pts[0]
        p1, p2 = pts[i], pts[(i + 1) % m]
        p3 = pts[(i + 2) % m] if (closed or i + 2 < m) else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        for j in range(n):
            t = j / n
            u = 1 - t
            res.append((u ** 3 * p1[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t ** 3 * p2[0],
                        u ** 3 * p1[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t ** 3 * p2[1]))
    res.append(pts[-1] if not closed else pts[0])
    return res


def band(cr, pts, width, bg, fg, motif="meander", edge=LINE):
    """A hem band along a curve: ground colour, ink edges and a repeated motif."""
    line = bezier_points(pts)
    cr.save()
    smooth(cr, pts, closed=False)
    cr.set_line_width(width)
    cr.set_line_cap(cairo.LINE_CAP_BUTT)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    cr.set_source_rgb(*edge)
    cr.stroke()
    smooth(cr, pts, closed=False)
    cr.set_line_width(width - 3)
    cr.set_source_rgb(*bg)
    cr.stroke()
    s = width * 0.55
    step = s * 1.25 if motif == "meander" else s * 1.1
    for x, y, a in sample_curve(line, step):
        cr.save()
        cr.translate(x, y)
        cr.rotate(a)
        cr.set_source_rgb(*fg)
        if motif == "meander":
            cr.set_line_width(max(1.2, s * 0.16))
            cr.set_line_cap(cairo.LINE_CAP_SQUARE)
            h = s / 2
            cr.move_to(-h, h)
            cr.line_to(-h, -h)
            cr.line_to(h * 0.8, -h)
            cr.line_to(h * 0.8, h * 0.35)
            cr.line_to(-h * 0.2, h * 0.35)
            cr.line_to(-h * 0.2, -h * 0.2)
            cr.stroke()
        elif motif == "dots":
            cr.arc(0, 0, s * 0.2, 0, 2 * math.pi)
            cr.fill()
        elif motif == "wave":
            cr.set_line_width(max(1.2, s * 0.16))
            cr.arc(0, 0, s * 0.28, math.pi, 2.6 * math.pi)
            cr.stroke()
        elif motif == "check":
            cr.rectangle(-s * 0.25, -s * 0.25, s * 0.5, s * 0.5)
            cr.fill()
        cr.restore()
    cr.restore()


def dots_in(cr, path_fn, x0, y0, x1, y1, gap, r, color, seed=1, jitter=0.25):
    """Scattered dots (a painted pattern) inside a path."""
    rng = np.random.default_rng(seed)
    cr.save()
    path_fn()
    cr.clip()
    cr.set_source_rgb(*color)
    row = 0
    y = y0
    while y < y1:
        x = x0 + (gap / 2 if row % 2 else 0)
        while x < x1:
            jx, jy = rng.uniform(-jitter, jitter, 2) * gap
            cr.arc(x + jx, y + jy, r, 0, 2 * math.pi)
            cr.fill()
            x += gap
        y += gap * 0.87
        row += 1
    cr.restore()


def curl(cr, x, y, r, color=LINE, lw=1.6, turns=1.3):
    """A spiral lock of hair."""
    cr.save()
    cr.set_source_rgb(*color)
    cr.set_line_width(lw)
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    steps = 18
    for i in range(steps + 1):
        t = i / steps
        a = t * turns * 2 * math.pi
        rr = r * (1 - 0.75 * t)
        px, py = x + rr * math.cos(a), y + rr * math.sin(a)
        if i == 0:
            cr.move_to(px, py)
        else:
            cr.line_to(px, py)
    cr.stroke()
    cr.restore()


def leaf(cr, x, y, ang, size, fill, light=None, lw=1.0):
    cr.save()
    cr.translate(x, y)
    cr.rotate(ang)
    cr.move_to(0, 0)
    cr.curve_to(size * 0.3, -size * 0.38, size * 0.8, -size * 0.32, size * 1.25, 0)
    cr.curve_to(size * 0.8, size * 0.32, size * 0.3, size * 0.38, 0, 0)
    if light is not None:
        g = cairo.LinearGradient(0, -size * 0.3, 0, size * 0.3)
        g.add_color_stop_rgb(0, *light)
        g.add_color_stop_rgb(1, *fill)
        paint(cr, g, lw)
    else:
        paint(cr, fill, lw)
    cr.restore()


def gold(y0, y1):
    g = cairo.LinearGradient(0, y0, 0, y1)
    g.add_color_stop_rgb(0.0, *GOLD_LIGHT)
    g.add_color_stop_rgb(0.5, *GOLD)
    g.add_color_stop_rgb(1.0, *mixc(GOLD, GOLD_DARK, 0.6))
    return g


def radial(cx, cy, r, inner, outer, r0=0.0):
    g = cairo.RadialGradient(cx, cy, r0, cx, cy, r)
    g.add_color_stop_rgb(0, *inner)
    g.add_color_stop_rgb(1, *outer)
    return g


def fist(cr, x, y, skin, dark, size=1.0, pole=None, ang=0.0):
    """A hand closed round a vertical pole (drawn at x, y, turned by ang radians)."""
    cr.save()
    cr.translate(x, y)
    cr.rotate(ang)
    cr.scale(size, size)
    smooth(cr, [(-17, -14), (4, -19), (19, -12), (22, 4), (17, 17), (-2, 20), (-18, 13), (-21, -1)])
    paint(cr, skin, 2.4)
    for fy in (-9, -1, 7):
        stroke(cr, [(2, fy), (14, fy + 1), (20, fy + 3)], 1.5)
    # The thumb lies over the fingers.
    smooth(cr, [(-14, -13), (2, -15), (12, -11), (6, -5), (-10, -5)])
    paint(cr, skin, 2.0)
    shade(cr, lambda: smooth(cr, [(-17, -14), (4, -19), (19, -12), (22, 4), (17, 17), (-2, 20),
                                  (-18, 13), (-21, -1)]), -20, 0, 20, 0, dark, 0.45, 0.0)
    cr.restore()


# --- the head ----------------------------------------------------------------------------

# Key places of the face (facing right, neck point at the origin).
EYE_NEAR = (2.0, -146.0)
EYE_FAR = (46.0, -146.0)
MOUTH = (31.0, -88.0)

SKULL = [(30, -55), (45, -62), (52, -76), (57, -94), (63, -113), (65, -128), (60, -141),
         (65, -157), (63, -181), (49, -207), (22, -227), (-12, -235), (-48, -223), (-70, -192),
         (-75, -156), (-66, -124), (-52, -106), (-36, -88), (-12, -66)]


def skull_path(cr, P):
    pts = P.get("skull", SKULL)
    smooth(cr, pts)


def neck(cr, P):
    pts = [(-46, -112), (-42, -40), (-40, 4), (28, 4), (25, -30), (19, -64), (0, -72)]
    polygon(cr, pts)
    paint(cr, P["skin"])
    shade(cr, lambda: polygon(cr, pts), -46, 0, 28, 0, P["skin_dark"], 0.55, 0.05)
    shade(cr, lambda: polygon(cr, pts), 0, -70, 0, -30, P["skin_dark"], 0.6, 0.0)
    stroke(cr, [(-46, -112), (-43, -50), (-40, 4)], 3.2)
    stroke(cr, [(19, -64), (24, -30), (27, 4)], 3.2)
    if not P.get("female"):
        stroke(cr, [(8, -40), (10, -30)], 1.5, P["skin_dark"])


def ear(cr, P):
    cx, cy = -33, -128
    smooth(cr, [(cx - 4, cy - 22), (cx + 7, cy - 18), (cx + 9, cy - 2), (cx + 6, cy + 14),
                (cx - 2, cy + 20), (cx - 10, cy + 10), (cx - 12, cy - 8)])
    paint(cr, P["skin"], 2.4)
    stroke(cr, [(cx + 3, cy - 12), (cx - 5, cy - 10), (cx - 6, cy + 4), (cx, cy + 10)], 1.6)
    cr.arc(cx - 1, cy, 2.2, 0, 2 * math.pi)
    cr.set_source_rgb(*P["skin_dark"])
    cr.fill()


def eye(cr, P, c, w, far, state):
    x, y = c
    h = w * 0.42
    look = 0.22 * w  # the iris looks toward the facing side
    lid = [(x - w / 2, y + 1), (x - w * 0.2, y - h * 0.62), (x + w * 0.25, y - h * 0.66),
           (x + w / 2, y - 1)]
    low = [(x + w / 2, y - 1), (x + w * 0.15, y + h * 0.52), (x - w * 0.3, y + h * 0.42),
           (x - w / 2, y + 1)]
    almond = lambda: smooth(cr, lid + low[1:-1], closed=True, tension=0.9)  # noqa: E731
    if state == "open":
        almond()
        paint(cr, CREAM)
        cr.save()
        almond()
        cr.clip()
        r = h * 0.62
        cr.arc(x + look, y - 0.5, r, 0, 2 * math.pi)
        paint(cr, P.get("iris", (0.32, 0.20, 0.12)))
        cr.arc(x + look, y - 0.5, r * 0.52, 0, 2 * math.pi)
        paint(cr, (0.08, 0.05, 0.04))
        cr.arc(x + look + r * 0.3, y - r * 0.35, r * 0.22, 0, 2 * math.pi)
        paint(cr, (1, 1, 1))
        # The upper lid's shadow on the eyeball.
        smooth(cr, lid + [(x + w / 2, y - h * 0.2), (x - w / 2, y - h * 0.1)], closed=True)
        paint(cr, (*P["skin_dark"], 0.35))
        cr.restore()
        stroke(cr, lid, 3.4 if not far else 2.8, tension=0.9)
        stroke(cr, low, 1.4, mixc(LINE, P["skin_dark"], 0.3), tension=0.9)
        if P.get("kohl"):
            stroke(cr, [lid[-1], (x + w / 2 + 9, y - 4)], 3.0)
            stroke(cr, low[1:], 2.2, tension=0.9)
        if P.get("female") or P.get("lashes"):
            for i in range(3):
                t = 0.55 + i * 0.18
                px = x - w / 2 + w * t
                py = y - h * 0.62 * math.sin(math.pi * t) - 1
                stroke(cr, [(px, py), (px + 3, py - 4)], 1.6)
    else:
        # Closed: the lid drawn down over the eye, lashes along its lower edge.
        smooth(cr, lid + [(x + w / 2 + 1, y + 1), (x, y + h * 0.36), (x - w / 2 - 1, y + 2)],
               closed=True)
        paint(cr, P["skin"])
        cr.save()
        smooth(cr, lid + [(x + w / 2 + 1, y + 1), (x, y + h * 0.36), (x - w / 2 - 1, y + 2)],
               closed=True)
        cr.clip()
        cr.rectangle(x - w, y - h, 2 * w, 2 * h)
        paint(cr, (*P["skin_dark"], 0.35))
        cr.restore()
        stroke(cr, [(x - w / 2, y + 1), (x - w * 0.1, y + h * 0.42), (x + w * 0.3, y + h * 0.3),
                    (x + w / 2, y - 1)], 3.2 if not far else 2.6)
        if P.get("kohl"):
            stroke(cr, [(x + w / 2, y - 1), (x + w / 2 + 9, y - 4)], 3.0)
        if P.get("female") or P.get("lashes"):
            for i in range(3):
                px = x - w * 0.2 + i * w * 0.2
                stroke(cr, [(px, y + h * 0.38), (px + 1, y + h * 0.38 + 4)], 1.5)
    # The crease above the eye (drawn in both states so the lid overlay matches).
    stroke(cr, [(x - w * 0.45, y - h * 0.85), (x, y - h * 1.15), (x + w * 0.4, y - h * 0.95)],
           1.3, mixc(P["skin_dark"], LINE, 0.3))


def brows(cr, P):
    c = P.get("brow", HAIR_BLACK)
    wgt = P.get("brow_w", 4.0)
    ex, ey = EYE_NEAR
    fx, fy = EYE_FAR
    lift = P.get("brow_lift", 0)
    for pts, lw in (([(ex - 17, ey - 10), (ex - 4, ey - 18 - lift), (ex + 14, ey - 17 - lift)], wgt),
                    ([(fx - 9, fy - 18 - lift), (fx + 4, fy - 19 - lift), (fx + 13, fy - 13)], wgt * 0.8)):
        stroke(cr, pts, lw, c)
        if P.get("frown"):
            stroke(cr, [(ex + 16, ey - 14), (ex + 19, ey - 22)], 1.6, P["skin_dark"])


def nose(cr, P):
    kind = P.get("nose", "straight")
    if kind == "hooked":
        bridge = [(27, -150), (40, -140), (52, -124), (55, -110), (49, -103)]
    elif kind == "small":
        bridge = [(29, -148), (36, -134), (45, -116), (47, -108), (43, -104)]
    else:
        bridge = [(28, -150), (37, -138), (47, -122), (53, -109), (48, -104)]
    # The shadow side of the nose, then its line.
    smooth(cr, bridge + [(36, -104), (30, -118), (26, -140)])
    paint(cr, (*P["skin_dark"], 0.45))
    stroke(cr, bridge, 2.6)
    stroke(cr, [(48, -104), (41, -102), (36, -106)], 2.0)
    smooth(cr, [(33, -108), (37, -112), (41, -108), (37, -104)])
    paint(cr, (*P["skin_dark"], 0.9))


def lips_colour(P):
    return P.get("lips", mixc(P["skin"], (0.72, 0.18, 0.16), 0.45))


def mouth(cr, P, state):
    mx, my = MOUTH
    lc = lips_colour(P)
    k = P.get("mouth_w", 1.0)
    L, R = mx - 16 * k, mx + 15 * k
    if state == "closed":
        # A firm line with a small lower lip under it.
        smooth(cr, [(L + 3, my + 1.5), (mx - 4, my + 2), (mx + 5, my + 1.5), (R - 2, my + 1),
                    (mx + 6, my + 6.5), (mx - 4, my + 7)], tension=0.9)
        paint(cr, mixc(lc, P["skin"], 0.35))
        stroke(cr, [(L, my - 1), (mx - 7, my + 0.5), (mx, my - 1), (mx + 7, my + 0.5), (R, my - 2)],
               2.8)
        stroke(cr, [(mx - 4, my + 13), (mx + 5, my + 12.5)], 1.4, P["skin_dark"])
        return
    if state == "A":
        top, bot, l, r = my - 6, my + 15, L + 2, R - 1
        inner = [(l, my), (mx - 4, top), (mx + 5, top), (r, my), (mx + 5, bot), (mx - 4, bot)]
    elif state == "E":
        top, bot, l, r = my - 5, my + 7, L - 2, R + 2
        inner = [(l, my), (mx - 6, top), (mx + 6, top), (r, my - 1), (mx + 6, bot), (mx - 6, bot)]
    else:  # "U": a small round pout
        top, bot, l, r = my - 6, my + 9, mx - 8, mx + 8
        inner = [(l, my + 1), (mx - 4, top), (mx + 4, top), (r, my + 1), (mx + 4, bot), (mx - 4, bot)]
    # The lips round the opening (thicker for the pout), then the opening.
    pad = 5.5 if state == "U" else 4.0
    outer = [(x + (x - mx) * 0.22 + (pad if x > mx else -pad) * 0.4,
              y + (y - my) * 0.1 + (pad if y > my else -pad * 0.6)) for x, y in inner]
    smooth(cr, outer, tension=0.9)
    paint(cr, lc, 2.0)
    smooth(cr, inner, tension=0.9)
    paint(cr, MOUTH_IN)
    cr.save()
    smooth(cr, inner, tension=0.9)
    cr.clip()
    if state in ("A", "E"):
        cr.rectangle(l - 2, top - 2, r - l + 4, 5.5 if state == "A" else 4.5)
        paint(cr, TEETH)
    if state == "E":
        cr.rectangle(l - 2, bot - 3.5, r - l + 4, 4)
        paint(cr, mixc(TEETH, MOUTH_IN, 0.15))
    if state in ("A", "U"):
        cr.arc(mx + 1, bot + 2, (r - l) * 0.3, 0, 2 * math.pi)
        paint(cr, TONGUE)
    cr.restore()
    smooth(cr, inner, tension=0.9)
    paint(cr, None, 2.4)
    stroke(cr, [(mx - 4, bot + 10), (mx + 5, bot + 9.5)], 1.4, P["skin_dark"])


def face(cr, P, eyes, mouth_state):
    skull_path(cr, P)
    paint(cr, P["skin"])
    # Painted shading: the back of the head and the underside of the jaw turn away.
    shade(cr, lambda: skull_path(cr, P), -80, 0, 10, 0, P["skin_dark"], 0.65, 0.0)
    shade(cr, lambda: skull_path(cr, P), 0, -52, 0, -80, P["skin_dark"], 0.55, 0.0)
    # Cheek colour.
    cr.save()
    skull_path(cr, P)
    cr.clip()
    g = cairo.RadialGradient(4, -112, 0, 4, -112, 26)
    g.add_color_stop_rgba(0, 0.85, 0.30, 0.22, P.get("blush", 0.18))
    g.add_color_stop_rgba(1, 0.85, 0.30, 0.22, 0)
    cr.set_source(g)
    cr.paint()
    cr.restore()
    if P.get("age", 0) > 0.3:
        a = P["age"]
        stroke(cr, [(20, -108), (14, -96), (13, -86)], 1.5, (*P["skin_dark"], a))
        stroke(cr, [(-16, -152), (-22, -146)], 1.3, (*P["skin_dark"], a))
        stroke(cr, [(14, -186), (34, -189)], 1.3, (*P["skin_dark"], a * 0.8))
        stroke(cr, [(10, -178), (36, -180)], 1.3, (*P["skin_dark"], a * 0.8))
    for hook in P.get("face_extras", []):
        hook(cr, P)
    brows(cr, P)
    eye(cr, P, EYE_NEAR, 27, False, eyes)
    eye(cr, P, EYE_FAR, 19, True, eyes)
    nose(cr, P)
    if not P.get("beard"):
        mouth(cr, P, mouth_state)


HEAD_SCALE = 1.15
HEAD_DROP = 14  # the head sits this much lower than drawn, which shortens the neck


def draw_head(cr, P, eyes="open", mouth_state="closed"):
    # The head is drawn a little large for the body, as portraits want it.
    cr.translate(0, HEAD_DROP)
    cr.scale(HEAD_SCALE, HEAD_SCALE)
    for f in P.get("head_back", []):
        f(cr, P)
    neck(cr, P)
    for f in P.get("head_neck", []):
        f(cr, P)
    face(cr, P, eyes, mouth_state)
    skull_path(cr, P)
    paint(cr, None, 3.6)
    if not P.get("no_ear"):
        ear(cr, P)
    for f in P.get("hair_front", []):
        f(cr, P)
    if P.get("beard"):
        # Beard first, then the mouth on it, then the moustache over the upper lip.
        P["beard"](cr, P)
        mouth(cr, P, mouth_state)
        if P.get("moustache"):
            P["moustache"](cr, P)
    for f in P.get("head_front", []):
        f(cr, P)


# --- hair and beards -------------------------------------------------------------------------

def hair_mass(cr, P, pts, seed, curls=True, strands=True):
    col = P.get("hair", HAIR_BLACK)
    hi = P.get("hair_hi", mixc(col, (1, 1, 1), 0.22))
    smooth(cr, pts)
    paint(cr, col, 3.2)
    rng = np.random.default_rng(seed)
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    if strands:
        cr.save()
        smooth(cr, pts)
        cr.clip()
        for _ in range(26):
            x = rng.uniform(min(xs), max(xs))
            y = rng.uniform(min(ys), max(ys))
            stroke(cr, [(x, y), (x - 10, y + 8), (x - 18, y + 20)], 1.6, hi)
        cr.restore()
    return col, hi


def hair_waves(cr, P, c, radii, a0, a1, amp=4.0):
    """Wavy lock lines following the round of the head (arcs about c, degrees a0..a1)."""
    for k, r in enumerate(radii):
        pts = []
        for i in range(25):
            a = math.radians(a0 + (a1 - a0) * i / 24)
            rr = r + amp * math.sin(i * 1.3 + k)
            pts.append((c[0] + rr * math.cos(a), c[1] + rr * math.sin(a)))
        stroke(cr, pts, 2.0, P.get("hair_line", mixc(P.get("hair", HAIR_BLACK), (1, 1, 1), 0.3)))


def curl_fringe(cr, P, pts, r=5.5, color=None):
    """A row of spiral locks along a curve (the pottery way of drawing a hairline)."""
    col = color or P.get("hair", HAIR_BLACK)
    line = bezier_points(pts)
    for x, y, a in sample_curve(line, r * 2.0):
        cr.arc(x, y, r, 0, 2 * math.pi)
        paint(cr, col, 1.8)
        curl(cr, x, y, r * 0.75, P.get("curl_line", mixc(col, (1, 1, 1), 0.35)), 1.3)


# --- figures ---------------------------------------------------------------------------------

def torso_outline(P):
    """The body silhouette below the neck, shoulders and hanging arms."""
    near = P.get("near_arm", "down")
    pts = [(-44, 18), (-112, 40), (-160, 66)]
    if near == "down":
        pts += [(-182, 106), (-192, 200), (-196, 330), (-196, 440)]
    else:
        pts += [(-170, 100), (-166, 190), (-170, 330), (-172, 440)]
    pts += [(176, 440), (180, 330), (178, 200), (170, 110), (150, 64), (100, 38), (30, 18)]
    return pts


def body_base(cr, P):
    """Neck base, garment, folds and the painted hem; characters add mantles and more."""
    # The neck runs on from the head's neck picture (same edges, same colour).
    # (the head's neck edges, scaled and dropped with the head, pass these points)
    npts = [(-49, -40), (-46, 40), (33, 40), (27, -40)]
    polygon(cr, npts)
    paint(cr, P["skin"])
    shade(cr, lambda: polygon(cr, npts), -49, 0, 31, 0, P["skin_dark"], 0.55, 0.05)
    stroke(cr, [(-49, -40), (-46, 18), (-46, 40)], 3.2)
    stroke(cr, [(27, -40), (31, 18), (33, 40)], 3.2)
    body = torso_outline(P)
    cloth = P.get("chiton", CREAM)
    cdark = P.get("chiton_dark", mixc(cloth, LINE, 0.35))
    neckline = P.get("neckline", [(-60, 32), (-30, 64), (6, 70), (40, 30)])

    def gpath():
        smooth(cr, body, tension=0.7)

    # Skin first (it shows where the neckline opens), then the cloth below the neckline.
    gpath()
    paint(cr, P["skin"])
    shade(cr, gpath, -200, 0, 60, 0, P["skin_dark"], 0.6, 0.0)
    if P.get("bare"):
        chest_muscles(cr, P)
    else:
        cr.save()
        gpath()
        cr.clip()
        smooth(cr, [(-300, 0), (-112, 30)] + neckline + [(150, 30), (300, 0), (300, 600), (-300, 600)],
               tension=0.5)
        g = cairo.LinearGradient(-190, 0, 180, 0)
        g.add_color_stop_rgb(0, *mixc(cloth, cdark, 0.55))
        g.add_color_stop_rgb(0.45, *cloth)
        g.add_color_stop_rgb(1, *mixc(cloth, cdark, 0.35))
        paint(cr, g)
        rng = np.random.default_rng(P.get("seed", 1))
        for i in range(9):
            x = -150 + i * 36 + rng.uniform(-8, 8)
            stroke(cr, [(x, 100 + rng.uniform(0, 40)), (x + rng.uniform(-12, 12), 260),
                        (x + rng.uniform(-18, 18), 440)], 2.0, (*cdark, 0.75))
        cr.restore()
        band(cr, neckline, 13, P.get("hem_bg", LINE), P.get("hem_fg", GOLD), P.get("hem", "meander"))
    # Arm lines.
    if P.get("near_arm", "down") == "down":
        stroke(cr, [(-150, 118), (-154, 260), (-150, 440)], 2.6)
    if P.get("far_arm", True):
        stroke(cr, [(140, 120), (142, 260), (138, 440)], 2.6)
    for f in P.get("body_extras", []):
        f(cr, P)
    # The silhouette, except across the neck, where the head's neck carries on.
    cr.save()
    cr.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    cr.rectangle(-400, -400, 800, 1000)
    cr.rectangle(-45, -100, 75, 128)
    cr.clip()
    gpath()
    paint(cr, None, 4.0)
    cr.restore()


def chest_muscles(cr, P):
    d = P["skin_dark"]
    g = cairo.RadialGradient(-30, 150, 10, -30, 150, 170)
    g.add_color_stop_rgba(0, 1, 0.85, 0.7, 0.16)
    g.add_color_stop_rgba(1, 1, 0.85, 0.7, 0.0)
    cr.save()
    smooth(cr, torso_outline(P), tension=0.7)
    cr.clip()
    cr.set_source(g)
    cr.paint()
    cr.restore()
    for sign, x0 in ((-1, -150), (1, 138)):
        stroke(cr, [(x0, 74), (x0 + sign * -30, 120), (x0 + sign * -8, 170)], 1.8, d)
    stroke(cr, [(-130, 150), (-90, 172), (-40, 168), (-8, 150)], 2.6)
    stroke(cr, [(-8, 150), (30, 168), (80, 170), (112, 150)], 2.4)
    stroke(cr, [(-8, 80), (-8, 150), (-6, 200)], 1.8, d)
    stroke(cr, [(-70, 80), (-30, 96), (-10, 92)], 1.6, d)
    stroke(cr, [(0, 92), (30, 98), (70, 84)], 1.6, d)
    for x, y in ((-72, 158), (58, 158)):
        cr.arc(x, y, 3.5, 0, 2 * math.pi)
        paint(cr, LINE)
    stroke(cr, [(-60, 220), (-20, 228), (20, 220)], 1.6, d)
    stroke(cr, [(-130, 110), (-140, 200)], 1.6, d)

# --- the character sheet ---------------------------------------------------------------------

def render(draw, flip, *args):
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, CANVAS, CANVAS)
    cr = cairo.Context(surf)
    cr.set_antialias(cairo.ANTIALIAS_BEST)
    if flip:
        cr.translate(CANVAS - ORIGIN[0], ORIGIN[1])
        cr.scale(-1, 1)
    else:
        cr.translate(*ORIGIN)
    draw(cr, *args)
    surf.flush()
    return surf


def as_array(surf):
    h, w = surf.get_height(), surf.get_width()
    a = np.frombuffer(surf.get_data(), dtype=np.uint8).reshape(h, surf.get_stride())
    return a[:, : w * 4].reshape(h, w, 4).astype(np.float32) / 255.0


def from_array(arr):
    """Premultiplied BGRA floats back to a cairo surface."""
    h, w = arr.shape[:2]
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    buf = np.frombuffer(surf.get_data(), dtype=np.uint8).reshape(h, surf.get_stride())
    buf[:, : w * 4] = np.clip(np.round(arr * 255), 0, 255).astype(np.uint8).reshape(h, w * 4)
    surf.mark_dirty()
    return surf


def bbox(arr, margin=4):
    ys, xs = np.nonzero(arr[..., 3] > 0.004)
    return (max(0, xs.min() - margin), max(0, ys.min() - margin),
            min(arr.shape[1], xs.max() + 1 + margin), min(arr.shape[0], ys.max() + 1 + margin))


def crop(arr, box):
    x0, y0, x1, y1 = box
    return arr[y0:y1, x0:x1]


def origin_x(flip):
    return CANVAS - ORIGIN[0] if flip else ORIGIN[0]


def overlay_of(base, variant):
    """The variant kept only where it differs from the base, with a soft margin."""
    diff = np.abs(variant - base).max(axis=2)
    mask = (diff > 0.002).astype(np.float32)
    if mask.any():
        ys, xs = np.nonzero(mask)
        y0, y1 = max(0, ys.min() - 12), ys.max() + 13
        x0, x1 = max(0, xs.min() - 12), xs.max() + 13
        sub = mask[y0:y1, x0:x1]
        grown = blur(sub, 2.0)
        grown = np.clip(grown * 6.0, 0, 1)
        mask[y0:y1, x0:x1] = np.maximum(sub, grown)
    return variant * mask[..., None]


class Part:
    def __init__(self, name, arr, hx, hy):
        self.name, self.arr, self.hx, self.hy = name, arr, hx, hy
        self.surf = from_array(arr)


def build(P):
    """Draws every picture of one character; returns its parts and skeleton."""
    flip = P["faces"] == "left"
    ox, oy = origin_x(flip), ORIGIN[1]
    sx = -1 if flip else 1

    body = as_array(render(lambda cr: body_base(cr, P), flip))
    bb = bbox(body)
    parts = {"body": Part("body", crop(body, bb), ox - bb[0], oy - bb[1])}

    def head_with(eyes, m):
        return as_array(render(lambda cr: draw_head(cr, P, eyes, m), flip))

    head = head_with("open", "closed")
    hb = bbox(head)
    parts["head"] = Part("head", crop(head, hb), ox - hb[0], oy - hb[1])
    for name, eyes, m in (("eyes", "closed", "closed"), ("lipsa", "open", "A"),
                          ("lipse", "open", "E"), ("lipsu", "open", "U")):
        over = overlay_of(head, head_with(eyes, m))
        # Cut to what it covers (eyelids, a mouth): the handle moves with the cut, so it
        # still lands on the head's neck point, and the picture stays small.
        ob = bbox(over) if (over[..., 3] > 0.004).any() else hb
        parts[name] = Part(name, crop(over, ob), ox - ob[0], oy - ob[1])
    arm = None
    if "arm" in P:
        ax, ay = P["arm"]["pivot"]
        draw_arm = P["arm"]["draw"]

        def arm_draw(cr):
            draw_arm(cr, P)
        a = as_array(render(arm_draw, flip))
        ab = bbox(a)
        parts["arm"] = Part("arm", crop(a, ab), ox + sx * ax - ab[0], oy + ay - ab[1])
        arm = (sx * ax, ay)
    return parts, arm


# --- block files ---------------------------------------------------------------------------

def fmt(v):
    if isinstance(v, str):
        return '"' + v + '"'
    if isinstance(v, float):
        return ("%.3f" % v).rstrip("0").rstrip(".") if v != int(v) else "%d.0" % v
    return str(v)


def block_text(name, items, depth=0):
    """items: list of (key, values) entries or (name, [items]) sub-blocks (tagged)."""
    tab = "\t" * depth
    out = [tab + name + " {"]
    for it in items:
        if it[0] == "block":
            out.append(block_text(it[1], it[2], depth + 1))
        else:
            key, vals = it
            out.append(tab + "\t" + key + " = " + ", ".join(fmt(v) for v in vals))
    out.append(tab + "}")
    return "\n".join(out)


def state(name, dist, angle, rot, sx, sy, n, hx, hy):
    return ("block", "STATE", [("name", [name]), ("DistAngle", [float(dist), float(angle)]),
                               ("Transform", [float(rot), float(sx), float(sy)]),
                               ("RGB", [1.0, 255, 255, 255]), ("n", [n]),
                               ("Handle", [int(round(hx)), int(round(hy))])])


def vector(name, layer, states, subs=()):
    items = [("Name", [name]), ("Layer", [layer]), ("block", "States", list(states))]
    items.append(("block", "SubVectors", [v for v in subs]))
    return ("block", "VECTOR", items)


def skeleton(P, parts, arm):
    """The vector tree: Root, Body on the neck, Head and its overlays, the arm."""
    idx = {}
    names = ["body", "head", "eyes", "lipsa", "lipse", "lipsu"] + (["arm"] if arm else [])
    for i, n in enumerate(names):
        idx[n] = i
    breath = P.get("breath", {})
    tilt = breath.get("head_rot", 1.5) * (-1 if P["faces"] == "left" else 1)
    head_dist = breath.get("head_dist", 2.0)
    b, h = parts["body"], parts["head"]
    # Body: from the root to the neck; its rotation puts the picture upright again.
    nx, ny = neck_offset(P)
    body_dist = round(math.hypot(nx, ny), 3)
    body_ang = round(math.degrees(math.atan2(ny, nx)), 3)
    body_states = [state("rest", body_dist, body_ang, -body_ang, 1, 1, idx["body"], b.hx, b.hy),
                   state("breath", body_dist, body_ang, -body_ang, 1.003, 1.012, idx["body"],
                         b.hx, b.hy)]
    # Head: the angle points its small distance upward (-90 on screen), the rotation
    # turns the picture upright; the overlays inherit the angle and copy the rotation.
    head_ang = round(-90 - body_ang, 3)
    head_states = [state("rest", 0, head_ang, 90, 1, 1, idx["head"], h.hx, h.hy),
                   state("breath", head_dist, head_ang, 90 + tilt, 1, 1, idx["head"], h.hx, h.hy)]
    overlays = []
    for name, part in (("EYES", "eyes"), ("LIPSA", "lipsa"), ("LIPSE", "lipse"), ("LIPSU", "lipsu")):
        p = parts[part]
        overlays.append(vector(name, 3, [state("rest", 0, 0, 90, 1, 1, idx[part], p.hx, p.hy),
                                         state("breath", 0, 0, 90 + tilt, 1, 1, idx[part], p.hx, p.hy)]))
    subs = [vector("Head", 2, head_states, overlays)]
    if arm:
        ax, ay = arm
        dist = math.hypot(ax, ay)
        ang = math.degrees(math.atan2(ay, ax)) - body_ang
        rot = -(body_ang + ang)
        sway = P["arm"].get("sway", 2.5) * (-1 if P["faces"] == "left" else 1)
        a = parts["arm"]
        subs.append(vector("Arm", P["arm"].get("layer", 4),
                           [state("rest", round(dist, 3), round(ang, 3), round(rot, 3), 1, 1,
                                  idx["arm"], a.hx, a.hy),
                            state("breath", round(dist, 3), round(ang, 3), round(rot + sway, 3), 1, 1,
                                  idx["arm"], a.hx, a.hy)]))
    body = vector("Body", 1, body_states, subs)
    root = vector("Root", 0, [state("rest", 0, 0, 0, 1, 1, -1, 0, 0),
                              state("breath", 0, 0, 0, 1, 1, -1, 0, 0)], [body])
    return names, root


def write_avo(ctx, folder, files, root):
    """The object's three files: its pictures (names under images/), its vector tree, and
    the one animation "idle" from pose 0 to pose 1."""
    gfx = [("gfxs", [len(files)])] + [("img%d" % i, [f]) for i, f in enumerate(files)]
    texts = {
        "gfxs.avo": block_text("GFX", gfx),
        "vectors.avo": block_text(root[1], root[2]),
        "Anims.avo": block_text("Anims", [("block", "ANIM", [("Name", ["idle"]),
                                                           ("StatesInd", [2, 0, 1]),
                                                           ("StatesPer", [0.0, 1.0])])]),
    }
    for fname, txt in texts.items():
        with open(ctx.out(folder + fname), "w", newline="\n") as f:
            f.write(txt + "\n")


def write_object(ctx, P, parts, names, root):
    folder = BASE + P["folder"] + "/"
    files = []
    for i, n in enumerate(names):
        fname = P["folder"] + "-" + n + ".png"
        parts[n].surf.write_to_png(ctx.out(folder + "images/" + fname))
        files.append(fname)
    write_avo(ctx, folder, files, root)


# --- preview: the same composition the game makes, read back from the files ---------------

def read_blocks(path):
    """A small reader for the block files written above (enough to check them)."""
    root = {"name": "ROOT", "entries": {}, "blocks": []}
    stack = [root]
    for line in open(path).read().split("\n"):
        s = line.strip()
        if s.endswith("{"):
            b = {"name": s[:-1].strip().upper(), "entries": {}, "blocks": []}
            stack[-1]["blocks"].append(b)
            stack.append(b)
        elif s == "}":
            stack.pop()
        elif "=" in s:
            k, v = s.split("=", 1)
            vals = [x.strip().strip('"') for x in v.split(",")]
            stack[-1]["entries"][k.strip().lower()] = vals
    return root


def load_object(folder):
    gfx = read_blocks(os.path.join(folder, "gfxs.avo"))["blocks"][0]["entries"]
    images = [cairo.ImageSurface.create_from_png(os.path.join(folder, "images", gfx["img%d" % i][0]))
              for i in range(int(gfx["gfxs"][0]))]
    root = read_blocks(os.path.join(folder, "vectors.avo"))["blocks"][0]

    def vec(b):
        states = []
        for s in next(x for x in b["blocks"] if x["name"] == "STATES")["blocks"]:
            e = s["entries"]
            states.append(dict(dist=float(e["distangle"][0]), angle=float(e["distangle"][1]),
                               rot=float(e["transform"][0]), sx=float(e["transform"][1]),
                               sy=float(e["transform"][2]), n=int(e["n"][0]),
                               hx=float(e["handle"][0]), hy=float(e["handle"][1])))
        subs = next(x for x in b["blocks"] if x["name"] == "SUBVECTORS")["blocks"]
        return dict(name=b["entries"]["name"][0], layer=int(b["entries"]["layer"][0]),
                    states=states, subs=[vec(s) for s in subs])
    return images, vec(root)


def draw_object(cr, images, root, x, y, per=0.0, hidden=()):
    """Poses the tree at point `per` between states 0 and 1 and draws it like the game."""
    flat = []

    def walk(v, parent, order):
        s0, s1 = v["states"][0], v["states"][1]
        st = {k: s0[k] + (s1[k] - s0[k]) * per if k != "n" else s0[k] for k in s0}
        if parent is None:
            ang, px, py = 0.0, x, y
        else:
            ang = parent["ang"] + st["angle"]
            px = parent["x"] + math.cos(math.radians(ang)) * st["dist"]
            py = parent["y"] + math.sin(math.radians(ang)) * st["dist"]
        node = dict(x=px, y=py, ang=ang, rot=ang + st["rot"], st=st, v=v, order=len(flat))
        flat.append(node)
        for s in v["subs"]:
            walk(s, node, order)
    walk(root, None, 0)
    for node in sorted(flat, key=lambda n: (n["v"]["layer"], n["order"])):
        st = node["st"]
        if st["n"] < 0 or node["v"]["name"].upper() in hidden:
            continue
        cr.save()
        cr.translate(node["x"], node["y"])
        cr.rotate(math.radians(node["rot"]))
        cr.scale(st["sx"], st["sy"])
        cr.set_source_surface(images[st["n"]], -round(st["hx"]), -round(st["hy"]))
        cr.paint()
        cr.restore()


OVERLAYS = ("EYES", "LIPSA", "LIPSE", "LIPSU")


def backdrop(ctx, w, h):
    """A dusky ground for the previews. It is drawn here rather than taken from the map's
    baked picture: that picture is another job's, and may be half written while this one
    runs beside it."""
    surf, cr = new(w, h)
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgb(0, 0.16, 0.22, 0.32)
    g.add_color_stop_rgb(0.55, 0.20, 0.26, 0.24)
    g.add_color_stop_rgb(1, 0.10, 0.12, 0.12)
    cr.set_source(g)
    cr.paint()
    cr.set_source_rgba(0.02, 0.03, 0.06, 0.45)
    cr.paint()
    return surf


def preview(ctx, objs):
    cell_w, cell_h, strip = 460, 760, 150
    cols = 7
    rows = (len(objs) + cols - 1) // cols
    W, H = cols * cell_w, rows * (cell_h + strip)
    sheet = backdrop(ctx, W, H)
    cr = cairo.Context(sheet)
    for i, (P, images, root) in enumerate(objs):
        cx = (i % cols) * cell_w
        cy = (i // cols) * (cell_h + strip)
        cr.save()
        cr.rectangle(cx, cy, cell_w, cell_h)
        cr.clip()
        # The neck lands 340 px above the cell's bottom, as at y = 430 on a 768 screen.
        nx, ny = neck_offset(P)
        draw_object(cr, images, root, cx + cell_w / 2 - nx, cy + cell_h - 338 - ny,
                    hidden=OVERLAYS)
        cr.restore()
        head_part = P["_parts"]["head"]
        for j, over in enumerate(("eyes", "lipsa", "lipse", "lipsu")):
            sx = cx + 8 + j * 106
            sy = cy + cell_h + 6
            fx = head_part.hx + (-1 if P["faces"] == "left" else 1) * 24
            fy = head_part.hy - 118
            cr.save()
            cr.rectangle(sx, sy, 100, 136)
            cr.clip()
            cr.set_source_rgb(0.1, 0.1, 0.12)
            cr.paint()
            cr.translate(sx + 50 - fx, sy + 62 - fy)
            cr.set_source_surface(head_part.surf, 0, 0)
            cr.paint()
            cr.set_source_surface(P["_parts"][over].surf, 0, 0)
            cr.paint()
            cr.restore()
    sheet.write_to_png(ctx.out(PREVIEW + "characters.png"))


def dialog_preview(ctx, left, right, name):
    """Two portraits as a dialog shows them, at real size on a 1366 x 768 screen."""
    surf = backdrop(ctx, 1366, 768)
    cr = cairo.Context(surf)
    for (P, images, root), x, hide in ((left, 400, ("LIPSA", "LIPSE", "LIPSU", "EYES")),
                                       (right, 966, ("LIPSE", "LIPSU", "EYES"))):
        nx, ny = neck_offset(P)
        draw_object(cr, images, root, x - nx, 430 - ny, hidden=hide)
    surf.write_to_png(ctx.out(PREVIEW + name))



# --- the characters ---------------------------------------------------------------------------

def male(**kw):
    P = dict(skin=SKIN_M, skin_dark=SKIN_M_DARK, faces="right", seed=1)
    P.update(kw)
    return P


def female(**kw):
    P = dict(skin=SKIN_F, skin_dark=SKIN_F_DARK, faces="right", female=True, seed=1,
             lips=(0.80, 0.36, 0.34), blush=0.22, mouth_w=0.9, brow_w=3.0)
    P.update(kw)
    return P


def wreath(points, leaf_fill, light, size=13, every=14.0, lw=1.0, berries=None):
    """A wreath of leaves along a curve, leaves pointing back along it."""
    def draw(cr, P):
        line = bezier_points(points)
        stroke(cr, points, 2.2, mixc(leaf_fill, LINE, 0.5))
        for i, (x, y, a) in enumerate(sample_curve(line, every)):
            for side in (-1, 1):
                leaf(cr, x, y, a + math.pi + side * 0.55, size * (1.0 if side > 0 else 0.85),
                     leaf_fill, light, lw)
            if berries and i % 2 == 0:
                cr.arc(x, y, 3.2, 0, 2 * math.pi)
                paint(cr, berries, 1.0)
    return draw


def arm_up(shoulder, elbow, hand, skin, dark, sleeve=None, width=34):
    """An arm raised from the shoulder: upper arm and forearm as tapered limbs."""
    def limb(cr, a, b, w0, w1):
        ang = math.atan2(b[1] - a[1], b[0] - a[0])
        nx, ny = -math.sin(ang), math.cos(ang)
        pts = [(a[0] + nx * w0, a[1] + ny * w0), (b[0] + nx * w1, b[1] + ny * w1),
               (b[0] - nx * w1, b[1] - ny * w1), (a[0] - nx * w0, a[1] - ny * w0)]
        smooth(cr, pts, tension=0.4)
        paint(cr, skin, 3.2)
        shade(cr, lambda: smooth(cr, pts, tension=0.4), a[0] + nx * w0, a[1] + ny * w0,
              a[0] - nx * w0, a[1] - ny * w0, dark, 0.5, 0.0)

    def draw(cr):
        limb(cr, elbow, hand, width * 0.40, width * 0.32)
        limb(cr, shoulder, elbow, width * 0.62, width * 0.44)
        cr.arc(elbow[0], elbow[1], width * 0.40, 0, 2 * math.pi)
        paint(cr, skin)
        # The shoulder joins the body without a seam: a patch of skin over the limb's end.
        sx, sy = shoulder
        cr.arc(sx, sy, width * 0.5, 0, 2 * math.pi)
        paint(cr, skin)
        if sleeve:
            smooth(cr, [(sx - 40, sy - 20), (sx - 10, sy - 50), (sx + 30, sy - 30), (sx + 34, sy + 20),
                        (sx - 20, sy + 40)], tension=0.8)
            paint(cr, sleeve, 3.0)
    return draw


# Zeus: king of the gods, white hair and beard, golden laurel, the thunderbolt raised.

ZEUS_HAIR = [(60, -186), (52, -216), (22, -244), (-18, -258), (-62, -244), (-90, -206), (-100, -160),
             (-98, -108), (-92, -56), (-86, -4), (-62, 14), (-50, -40), (-50, -100), (-40, -150),
             (-18, -160), (-6, -184), (14, -200), (38, -202)]


def zeus_hair_back(cr, P):
    hair_mass(cr, P, ZEUS_HAIR, seed=13)
    cr.save()
    smooth(cr, ZEUS_HAIR)
    cr.clip()
    hair_waves(cr, P, (-12, -150), [60, 78, 96], -200, 20)
    cr.restore()
    for i in range(5):
        y = -130 + i * 28
        stroke(cr, [(-58, y), (-76, y + 12), (-88, y + 30)], 2.0, P["hair_line"])
    for x, y in ((-84, 2), (-66, 8)):
        curl(cr, x, y - 6, 7, P["hair_line"], 1.8)


def zeus_fringe(cr, P):
    curl_fringe(cr, P, [(58, -190), (40, -200), (18, -202), (-2, -194), (-14, -178)], r=6.5)
    wreath([(58, -204), (30, -226), (-8, -240), (-50, -228), (-82, -200)], GOLD, GOLD_LIGHT,
           size=15, every=15)(cr, P)


def long_beard(points, strands=10):
    def draw(cr, P):
        col = P.get("hair", HAIR_WHITE)
        line = P["hair_line"]
        smooth(cr, points, tension=0.8)
        paint(cr, col, 3.2)
        cr.save()
        smooth(cr, points, tension=0.8)
        cr.clip()
        xs = [p[0] for p in points]
        for i in range(strands):
            x = min(xs) + 14 + i * (max(xs) - min(xs) - 28) / max(1, strands - 1)
            stroke(cr, [(x, -70), (x + 6, -10), (x - 4, 50), (x + 4, 110)], 1.8, line)
        cr.restore()
        # Curls at the tips.
        lo = max(p[1] for p in points)
        for k, (x, y) in enumerate(p for p in points if p[1] > lo - 50):
            curl(cr, x, y - 10, 8, line, 1.6)
    return draw


def moustache(pts, lines=True):
    def draw(cr, P):
        smooth(cr, pts, tension=0.8)
        paint(cr, P.get("hair", HAIR_WHITE), 2.4)
        if lines:
            mx, my = MOUTH
            for dx in (-10, -3, 4, 11):
                stroke(cr, [(mx + dx, my - 12), (mx + dx * 1.5, my - 5)], 1.3, P["hair_line"])
    return draw


def zeus_body(cr, P):
    # The blue himation over the far shoulder and round the waist, with a meander border
    # along its edge and gold stars on it.
    pts = [(58, 26), (120, 40), (168, 72), (186, 150), (188, 440), (-176, 440), (-172, 330),
           (-128, 300), (-40, 262), (40, 190), (70, 100)]
    blue, dark = P["mantle"], P["mantle_dark"]

    def mpath():
        smooth(cr, pts, tension=0.6)
    g = cairo.LinearGradient(-180, 0, 190, 0)
    g.add_color_stop_rgb(0, *dark)
    g.add_color_stop_rgb(0.6, *blue)
    g.add_color_stop_rgb(1, *mixc(blue, dark, 0.4))
    mpath()
    paint(cr, g, 3.4)
    dots_in(cr, mpath, -180, 20, 190, 440, 30, 2.4, GOLD, seed=5)
    cr.save()
    mpath()
    cr.clip()
    for i in range(7):
        x = -120 + i * 40
        stroke(cr, [(x + 140, 60 + i * 6), (x + 60, 250), (x - 10, 440)], 2.4, (*LINE, 0.55))
    cr.restore()
    band(cr, [(66, 96), (40, 190), (-40, 262), (-128, 300), (-172, 330)], 18, P["mantle_dark"], GOLD)


def zeus_arm(cr, P):
    skin, dark = P["skin"], P["skin_dark"]
    # The thunderbolt first: a gold spindle of zigzag flames held in the middle.
    cx, cy = -210, -88
    cr.save()
    cr.translate(cx, cy)
    cr.rotate(math.radians(-12))
    cr.scale(1.25, 1.25)
    cr.save()
    cr.scale(0.5, 1.0)
    g = cairo.RadialGradient(0, 0, 10, 0, 0, 150)
    g.add_color_stop_rgba(0, 1.0, 0.95, 0.6, 0.5)
    g.add_color_stop_rgba(1, 1.0, 0.95, 0.6, 0.0)
    cr.arc(0, 0, 150, 0, 2 * math.pi)
    cr.set_source(g)
    cr.fill()
    cr.restore()
    for sign in (-1, 1):
        pts = [(0, 0), (-14 * sign, sign * 40), (8 * sign, sign * 58), (-12 * sign, sign * 96),
               (6 * sign, sign * 112), (0, sign * 150), (-4 * sign, sign * 110), (18 * sign, sign * 92),
               (-2 * sign, sign * 58), (20 * sign, sign * 38)]
        polygon(cr, pts)
        paint(cr, gold(-150, 150), 3.0)
        polygon(cr, [(0, sign * 10), (-6 * sign, sign * 42), (6 * sign, sign * 58), (-4 * sign, sign * 92),
                  (1 * sign, sign * 128), (4 * sign, sign * 92), (12 * sign, sign * 60), (4 * sign, sign * 40)])
        paint(cr, (1.0, 0.98, 0.85))
    # Side prongs.
    for sign in (-1, 1):
        stroke(cr, [(0, sign * 30), (-26, sign * 70), (-20, sign * 92)], 4.0, GOLD_DARK)
        stroke(cr, [(0, sign * 30), (26, sign * 70), (20, sign * 92)], 4.0, GOLD_DARK)
    cr.restore()
    # Flat skin on the raised arm, so that its joints melt into one limb.
    arm_up((0, 0), (-70, -60), (-82, -168), skin, skin, width=54)(cr_shift(cr, -128, 84))
    cr.restore()
    fist(cr, cx + 0, cy + 2, skin, dark, 1.45, ang=math.radians(-12))


def cr_shift(cr, x, y):
    cr.save()
    cr.translate(x, y)
    return cr


ZEUS = male(
    name="Zeus", folder="ZeusChar", faces="left", seed=13,
    hair=HAIR_WHITE, hair_hi=(1, 1, 1), hair_line=(0.62, 0.60, 0.58), curl_line=(0.55, 0.52, 0.50),
    brow=(0.90, 0.88, 0.84), brow_w=5.0, brow_lift=1, age=0.5, iris=(0.20, 0.30, 0.50),
    bare=True, near_arm="raised", mantle=(0.16, 0.32, 0.62), mantle_dark=(0.06, 0.13, 0.32),
    hair_front=[zeus_hair_back, zeus_fringe],
    beard=long_beard([(-22, -150), (-8, -118), (6, -98), (18, -80), (31, -76), (46, -80),
                      (58, -94), (68, -92), (74, -56), (66, 2), (50, 56), (22, 100), (-8, 104),
                      (-34, 70), (-52, 20), (-58, -40), (-54, -96), (-42, -140)]),
    moustache=moustache([(12, -80), (16, -94), (28, -101), (40, -102), (52, -95), (58, -82),
                         (46, -90), (31, -92), (20, -89)]),
    body_extras=[zeus_body],
    arm=dict(pivot=(-128, 84), draw=zeus_arm, layer=4, sway=3.0),
    breath=dict(head_rot=1.2, head_dist=2.0),
)



# --- shared costume pieces ---------------------------------------------------------------------

def hair_cap(pts, seed=3, waves=None, strands=True):
    def draw(cr, P):
        hair_mass(cr, P, pts, seed, strands=strands)
        if waves:
            cr.save()
            smooth(cr, pts)
            cr.clip()
            hair_waves(cr, P, *waves)
            cr.restore()
    return draw


def fringe(pts, r=6.0, color=None):
    def draw(cr, P):
        curl_fringe(cr, P, pts, r, color)
    return draw


def mantle(pts, key="mantle", border=None, motif="meander", border_w=16, dots=None, folds=(),
           tension=0.6):
    """A draped cloth: gradient fill, fold lines, an optional border and dotted pattern."""
    def draw(cr, P):
        col, dark = P[key], P[key + "_dark"]

        def mpath():
            smooth(cr, pts, tension=tension)
        xs = [q[0] for q in pts]
        g = cairo.LinearGradient(min(xs), 0, max(xs), 0)
        g.add_color_stop_rgb(0, *dark)
        g.add_color_stop_rgb(0.55, *col)
        g.add_color_stop_rgb(1, *mixc(col, dark, 0.45))
        mpath()
        paint(cr, g)
        if dots:
            dots_in(cr, mpath, min(xs), -60, max(xs), 440, dots[0], dots[1], dots[2], seed=P["seed"])
        cr.save()
        mpath()
        cr.clip()
        for f in folds:
            stroke(cr, f, 2.4, (*LINE, 0.5))
        cr.restore()
        mpath()
        paint(cr, None, 3.4)
        if border:
            band(cr, border, border_w, P.get(key + "_band", dark), P.get("hem_fg", GOLD), motif)
    return draw


def limb(cr, a, b, w0, w1, fill, dark):
    ang = math.atan2(b[1] - a[1], b[0] - a[0])
    nx, ny = -math.sin(ang), math.cos(ang)
    pts = [(a[0] + nx * w0, a[1] + ny * w0), (b[0] + nx * w1, b[1] + ny * w1),
           (b[0] - nx * w1, b[1] - ny * w1), (a[0] - nx * w0, a[1] - ny * w0)]
    smooth(cr, pts, tension=0.4)
    paint(cr, fill, 3.0)
    shade(cr, lambda: smooth(cr, pts, tension=0.4), a[0] + nx * w0, a[1] + ny * w0,
          a[0] - nx * w0, a[1] - ny * w0, dark, 0.45, 0.0)


def cuff(cr, elbow, hand, colour):
    """The sleeve's end round the forearm, just above the elbow's bend."""
    ex, ey = elbow
    hx, hy = hand
    d = math.hypot(hx - ex, hy - ey)
    ux, uy = (hx - ex) / d, (hy - ey) / d
    b = (ex + ux * 34, ey + uy * 34)
    limb(cr, (ex - ux * 30, ey - uy * 30), b, 27, 23, colour, mixc(colour, LINE, 0.5))
    stroke(cr, [(b[0] - uy * 22, b[1] + ux * 22), (b[0] + uy * 22, b[1] - ux * 22)], 2.0,
           mixc(colour, LINE, 0.5))


def pole(cr, x0, y0, x1, y1, w, color, line=LINE):
    cr.move_to(x0, y0)
    cr.line_to(x1, y1)
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    cr.set_line_width(w + 5)
    cr.set_source_rgb(*line)
    cr.stroke_preserve()
    cr.set_line_width(w)
    if isinstance(color, cairo.Pattern):
        cr.set_source(color)
    else:
        cr.set_source_rgb(*color)
    cr.stroke()


ELBOW = (158, 292)
HAND = (118, 196)


def pole_arm(top, color, ornament=None, width=9, bottom=470, lean=0.06, sleeve_key="chiton",
             below=None, hand=HAND, elbow=ELBOW):
    """The far forearm raised from the elbow, the fist round a staff, spear or sceptre."""
    def draw(cr, P):
        hx, hy = hand
        tx, bx = hx + lean * (top - hy), hx + lean * (bottom - hy)
        pole(cr, bx, bottom, tx, top, width, color)
        if ornament:
            ornament(cr, P, tx, top)
        if below:
            below(cr, P, bx, bottom)
        limb(cr, elbow, hand, 21, 16, P["skin"], P["skin_dark"])
        cuff(cr, elbow, hand, P.get(sleeve_key, CREAM))
        fist(cr, hx, hy, P["skin"], P["skin_dark"], 1.25, ang=math.atan(lean))
    return draw


def gold_knob(r=11):
    def draw(cr, P, x, y):
        cr.arc(x, y, r, 0, 2 * math.pi)
        paint(cr, radial(x - 3, y - 3, r, GOLD_LIGHT, GOLD_DARK), 2.6)
    return draw


def spear_head(length=70, color=None):
    def draw(cr, P, x, y):
        c = color or (0.78, 0.62, 0.38)
        pts = [(x, y - length), (x + 12, y - length * 0.35), (x + 5, y + 6), (x - 5, y + 6),
               (x - 12, y - length * 0.35)]
        smooth(cr, pts, tension=0.35)
        paint(cr, radial(x - 4, y - length * 0.5, length * 0.7, (1, 0.93, 0.75), c), 2.6)
        stroke(cr, [(x, y - length + 8), (x, y)], 1.4, mixc(c, LINE, 0.5))
    return draw


def earring(x, y, color=GOLD):
    def draw(cr, P):
        stroke(cr, [(x, y), (x, y + 10)], 1.6, GOLD_DARK)
        cr.arc(x, y + 16, 6, 0, 2 * math.pi)
        paint(cr, radial(x - 2, y + 14, 6, GOLD_LIGHT, color), 1.6)
    return draw


def short_beard(pts, curls_rows=3, r=6.0):
    """A close curly beard: a dark shape along the jaw covered with spiral locks."""
    def draw(cr, P):
        col = P.get("hair", HAIR_BLACK)
        smooth(cr, pts, tension=0.8)
        paint(cr, col, 3.0)
        cr.save()
        smooth(cr, pts, tension=0.8)
        cr.clip()
        xs = [q[0] for q in pts]
        ys = [q[1] for q in pts]
        y = min(ys) + r
        k = 0
        while y < max(ys) + r:
            x = min(xs) + (r if k % 2 else 0)
            while x < max(xs) + r:
                curl(cr, x, y, r, P.get("curl_line", mixc(col, (1, 1, 1), 0.35)), 1.4)
                x += r * 2.2
            y += r * 1.9
            k += 1
        cr.restore()
    return draw


def collar_band(pts, width, bg, fg, motif):
    def draw(cr, P):
        band(cr, pts, width, bg, fg, motif)
    return draw


def brooch(x, y, r=13):
    def draw(cr, P):
        cr.arc(x, y, r, 0, 2 * math.pi)
        paint(cr, radial(x - 4, y - 4, r, GOLD_LIGHT, GOLD_DARK), 2.6)
        cr.arc(x, y, r * 0.45, 0, 2 * math.pi)
        paint(cr, (0.75, 0.15, 0.12), 1.4)
    return draw


# --- the cast ------------------------------------------------------------------------------------

# Aleksander: the young hero: short dark curls, a green laurel, red cloak, a raised sword.
def sword(cr, P, x, y):
    blade = [(x, y - 150), (x + 10, y - 120), (x + 9, y), (x - 9, y), (x - 10, y - 120)]
    smooth(cr, blade, tension=0.3)
    g = cairo.LinearGradient(x - 10, 0, x + 10, 0)
    g.add_color_stop_rgb(0, 0.62, 0.66, 0.72)
    g.add_color_stop_rgb(0.5, 0.95, 0.96, 0.98)
    g.add_color_stop_rgb(1, 0.55, 0.58, 0.64)
    paint(cr, g, 2.6)
    stroke(cr, [(x, y - 140), (x, y - 6)], 1.4, (0.5, 0.52, 0.58))
    cr.rectangle(x - 30, y - 4, 60, 12)
    paint(cr, gold(y - 4, y + 8), 2.4)


ALEKSANDER = male(
    name="Aleksander", folder="Aleksander", faces="left", seed=1,
    iris=(0.30, 0.20, 0.10), blush=0.22, nose="straight",
    skull=[(30, -58), (45, -64), (52, -78), (57, -94), (63, -113), (65, -128), (60, -141),
           (65, -157), (63, -181), (49, -207), (22, -227), (-12, -235), (-48, -223), (-70, -192),
           (-75, -156), (-66, -124), (-52, -106), (-34, -84), (-4, -62)],
    hair_front=[hair_cap([(60, -176), (66, -204), (40, -236), (-6, -254), (-54, -244), (-84, -212),
                          (-92, -168), (-84, -126), (-66, -100), (-52, -118), (-44, -150), (-22, -162),
                          (-6, -186), (16, -198), (40, -196)], seed=11),
                fringe([(62, -180), (44, -196), (22, -200), (2, -192), (-12, -176)], r=7.5),
                fringe([(-40, -232), (-70, -212), (-86, -180), (-84, -140), (-70, -112)], r=7.5),
                wreath([(60, -206), (28, -232), (-14, -246), (-56, -232), (-86, -200)],
                       (0.34, 0.50, 0.18), (0.62, 0.78, 0.34), size=15, every=15)],
    chiton=(0.93, 0.88, 0.78), hem_bg=(0.60, 0.12, 0.10), hem_fg=GOLD,
    mantle=(0.80, 0.16, 0.12), mantle_dark=(0.42, 0.06, 0.05),
    body_extras=[mantle([(60, 28), (130, 40), (172, 76), (186, 160), (188, 440), (120, 440), (110, 300),
                         (84, 170), (54, 80)], border=[(56, 84), (86, 172), (112, 300), (120, 440)],
                        folds=[[(150, 100), (150, 250), (160, 440)], [(120, 120), (130, 440)]]),
                 mantle([(-44, 20), (-110, 38), (-160, 66), (-184, 110), (-196, 250), (-198, 440),
                         (-120, 440), (-128, 300), (-120, 160), (-80, 70)],
                        folds=[[(-150, 100), (-160, 440)], [(-120, 120), (-150, 300)]]),
                 brooch(62, 52, 15)],
    arm=dict(pivot=ELBOW, draw=pole_arm(-20, (0.45, 0.30, 0.16), sword, width=10, bottom=250,
                                        lean=0.0, sleeve_key="mantle"), layer=4, sway=2.5),
)


# Angelo: the old master builder: bald crown, white fringe, long white beard, gold set-square.
def set_square(cr, P):
    x, y = HAND
    pts = [(x - 8, y - 10), (x - 8, y - 150), (x + 18, y - 150), (x + 18, y - 36), (x + 120, y - 36),
           (x + 120, y - 10)]
    polygon(cr, pts)
    paint(cr, gold(y - 150, y), 3.0)
    for k in range(6):
        stroke(cr, [(x + 18, y - 40 - k * 18), (x + 8, y - 40 - k * 18)], 1.4, GOLD_DARK)
        stroke(cr, [(x + 30 + k * 16, y - 36), (x + 30 + k * 16, y - 26)], 1.4, GOLD_DARK)


def angelo_arm(cr, P):
    set_square(cr, P)
    limb(cr, ELBOW, HAND, 21, 16, P["skin"], P["skin_dark"])
    cuff(cr, ELBOW, HAND, P["mantle"])
    fist(cr, HAND[0], HAND[1], P["skin"], P["skin_dark"], 1.25)


def scroll_under_arm(cr, P):
    cr.save()
    cr.translate(-150, 250)
    cr.rotate(math.radians(-20))
    cr.rectangle(-60, -18, 120, 36)
    paint(cr, (0.93, 0.86, 0.66), 2.6)
    for xx in (-60, 60):
        cr.save()
        cr.translate(xx, 0)
        cr.scale(0.45, 1)
        cr.arc(0, 0, 19, 0, 2 * math.pi)
        cr.restore()
        paint(cr, (0.85, 0.74, 0.50), 2.4)
    cr.restore()


ANGELO = male(
    name="Angelo", folder="Angelo", faces="right", seed=2,
    hair=HAIR_WHITE, hair_line=(0.60, 0.58, 0.55), curl_line=(0.6, 0.58, 0.55),
    brow=(0.95, 0.94, 0.9), brow_w=6.5, age=0.9, iris=(0.25, 0.22, 0.18), nose="straight",
    hair_front=[hair_cap([(-30, -196), (-64, -186), (-86, -150), (-86, -110), (-72, -84), (-52, -98),
                          (-44, -130), (-30, -154), (-14, -160), (-10, -176)], seed=5, strands=False),
                lambda cr, P: hair_waves(cr, P, (-20, -130), [48, 58], 140, 250, 3)],
    face_extras=[lambda cr, P: stroke(cr, [(-6, -214), (24, -222), (44, -210)], 1.6,
                                      (*P["skin_dark"], 0.7))],
    beard=long_beard([(-18, -146), (-6, -116), (8, -98), (18, -80), (31, -76), (46, -80), (58, -94),
                      (68, -92), (72, -50), (62, 10), (40, 70), (16, 118), (-4, 80), (-30, 30),
                      (-46, -30), (-48, -96), (-34, -140)], strands=8),
    moustache=moustache([(10, -78), (16, -94), (28, -100), (40, -101), (52, -95), (60, -78),
                         (46, -89), (31, -91), (20, -88)]),
    chiton=(0.90, 0.84, 0.70), hem_bg=(0.36, 0.24, 0.12), hem_fg=(0.93, 0.86, 0.66),
    mantle=(0.66, 0.46, 0.22), mantle_dark=(0.34, 0.20, 0.08),
    body_extras=[mantle([(-44, 20), (-110, 38), (-160, 66), (-184, 110), (-196, 250), (-198, 440),
                         (60, 440), (80, 330), (40, 260), (-40, 180), (-80, 90)],
                        border=[(-80, 90), (-40, 180), (40, 260), (80, 330), (70, 440)], motif="check",
                        folds=[[(-150, 100), (-100, 300), (-60, 440)], [(-110, 150), (-20, 440)]]),
                 scroll_under_arm],
    arm=dict(pivot=ELBOW, draw=angelo_arm, layer=4, sway=2.0),
)


# Leonidas: bronze helmet with a tall red transverse crest, bronze cuirass, round shield, spear.
BRONZE = (0.80, 0.58, 0.26)
BRONZE_DARK = (0.40, 0.24, 0.08)


def transverse_crest(cr, P):
    cx, cy = -8, -252
    pts = [(cx - 150, cy + 18), (cx - 130, cy - 50), (cx - 70, cy - 96), (cx, cy - 110),
           (cx + 70, cy - 96), (cx + 126, cy - 50), (cx + 142, cy + 18)]
    smooth(cr, pts + [(cx, cy + 10)], tension=0.7)
    g = cairo.LinearGradient(0, cy - 110, 0, cy + 18)
    g.add_color_stop_rgb(0, 0.92, 0.22, 0.14)
    g.add_color_stop_rgb(1, 0.55, 0.06, 0.04)
    paint(cr, g, 3.4)
    for k in range(15):
        a = math.radians(180 + 12 * k)
        stroke(cr, [(cx, cy + 6), (cx + 130 * math.cos(a) * 0.85, cy + 100 * math.sin(a) * 0.85)], 1.6,
               (0.35, 0.03, 0.02))
    cr.rectangle(cx - 60, cy - 6, 120, 14)
    paint(cr, BRONZE_DARK, 2.0)


def helmet(cr, P):
    pts = [(70, -160), (70, -196), (50, -228), (14, -250), (-30, -252), (-68, -232), (-90, -190),
           (-92, -140), (-80, -96), (-56, -78), (-28, -86), (-18, -120), (-14, -150), (4, -168),
           (36, -174)]
    smooth(cr, pts, tension=0.7)
    paint(cr, radial(0, -220, 120, (1.0, 0.86, 0.52), BRONZE), 3.6)
    shade(cr, lambda: smooth(cr, pts, tension=0.7), -90, 0, 0, 0, BRONZE_DARK, 0.6, 0.0)
    stroke(cr, [(70, -176), (36, -186), (4, -180), (-22, -162), (-30, -120), (-28, -92)], 2.0,
           BRONZE_DARK)
    stroke(cr, [(30, -210), (-10, -228), (-50, -220)], 3.0, (1, 0.95, 0.75, 0.7))
    for y in (-130, -112):
        cr.arc(-52, y, 3.0, 0, 2 * math.pi)
        paint(cr, BRONZE_DARK)


LEONIDAS = male(
    name="Leonidas", folder="Leonidas", faces="left", seed=3, iris=(0.25, 0.15, 0.08),
    frown=True, brow_w=5.0, no_ear=True,
    hair_front=[transverse_crest, helmet],
    beard=short_beard([(-20, -120), (-2, -100), (12, -84), (31, -76), (48, -82), (60, -96), (70, -90),
                       (70, -60), (54, -20), (30, 6), (0, -10), (-24, -50), (-30, -96)], r=5.5),
    moustache=moustache([(12, -82), (18, -95), (30, -100), (42, -100), (52, -94), (58, -84), (44, -90),
                         (31, -92), (20, -89)], lines=False),
    chiton=(0.72, 0.14, 0.10), hem_bg=LINE, hem_fg=(0.9, 0.2, 0.12), high_neck=True,
    neckline=[(-60, 34), (-20, 52), (14, 52), (44, 32)],
    body_extras=[lambda cr, P: cuirass(cr, P), lambda cr, P: shield(cr, P)],
    arm=dict(pivot=ELBOW, draw=pole_arm(-360, (0.50, 0.33, 0.17), spear_head(80), width=9),
             layer=4, sway=2.5),
)


def cuirass(cr, P):
    pts = [(-60, 40), (-120, 56), (-140, 120), (-136, 440), (130, 440), (132, 120), (110, 54), (50, 38),
           (14, 56), (-24, 56)]
    smooth(cr, pts, tension=0.6)
    paint(cr, radial(-10, 150, 230, (1.0, 0.86, 0.52), BRONZE), 3.4)
    for sign in (-1, 1):
        stroke(cr, [(-8 + sign * 10, 120), (-8 + sign * 60, 150), (-8 + sign * 100, 130)], 2.6, BRONZE_DARK)
    stroke(cr, [(-8, 110), (-8, 300)], 2.2, BRONZE_DARK)
    stroke(cr, [(-90, 250), (-8, 270), (80, 250)], 2.0, BRONZE_DARK)
    # Shoulder guards.
    for x in (-128, 122):
        smooth(cr, [(x - 40, 60), (x, 44), (x + 40, 60), (x + 40, 112), (x - 40, 112)], tension=0.5)
        paint(cr, (0.62, 0.12, 0.08), 3.0)
    band(cr, [(-60, 40), (-20, 58), (14, 58), (50, 38)], 12, BRONZE_DARK, GOLD_LIGHT, "dots")


def shield(cr, P):
    cx, cy, r = -120, 360, 150
    cr.save()
    cr.translate(cx, cy)
    cr.scale(0.9, 1.0)
    cr.arc(0, 0, r, 0, 2 * math.pi)
    paint(cr, radial(-40, -50, r * 1.2, (1.0, 0.86, 0.52), BRONZE), 4.0)
    cr.arc(0, 0, r - 18, 0, 2 * math.pi)
    paint(cr, (0.70, 0.12, 0.08), 3.0)
    cr.arc(0, 0, r - 10, 0, 2 * math.pi)
    cr.set_line_width(5)
    cr.set_source_rgb(*GOLD)
    cr.stroke()
    # A rayed sun on the face of the shield.
    for k in range(12):
        a = math.radians(k * 30)
        polygon(cr, [(math.cos(a - 0.12) * 34, math.sin(a - 0.12) * 34), (math.cos(a) * 92, math.sin(a) * 92),
                  (math.cos(a + 0.12) * 34, math.sin(a + 0.12) * 34)])
        paint(cr, GOLD, 1.6)
    cr.arc(0, 0, 34, 0, 2 * math.pi)
    paint(cr, radial(-8, -8, 34, GOLD_LIGHT, GOLD_DARK), 2.6)
    cr.restore()


# Poseidon: sea-green hair and beard, a crown of shells and coral, the trident.
def coral_crown(cr, P):
    rng = np.random.default_rng(4)
    base = [(58, -206), (30, -232), (-8, -246), (-48, -236), (-80, -206)]
    line = bezier_points(base)
    for k, (x, y, a) in enumerate(sample_curve(line, 26)):
        h = 40 + rng.uniform(0, 26)
        tip = (x + rng.uniform(-8, 8), y - h)
        stroke(cr, [(x, y), ((x + tip[0]) / 2 + 6, y - h / 2), tip], 7.5, LINE)
        stroke(cr, [(x, y), ((x + tip[0]) / 2 + 6, y - h / 2), tip], 4.5, (0.92, 0.32, 0.24))
        bx, by = (x + tip[0]) / 2 + 6, y - h / 2
        stroke(cr, [(bx, by), (bx + 12, by - 14)], 6.5, LINE)
        stroke(cr, [(bx, by), (bx + 12, by - 14)], 3.5, (0.92, 0.32, 0.24))
    stroke(cr, base, 9, LINE)
    stroke(cr, base, 6, GOLD)
    for x, y, a in sample_curve(line, 34):
        cr.save()
        cr.translate(x, y)
        smooth(cr, [(-12, 4), (-10, -10), (0, -16), (10, -10), (12, 4)], tension=0.7)
        paint(cr, (0.98, 0.88, 0.78), 2.0)
        for dx in (-6, 0, 6):
            stroke(cr, [(0, 4), (dx, -12)], 1.2, (0.7, 0.5, 0.4))
        cr.restore()


def trident(cr, P, x, y):
    c = (0.84, 0.66, 0.30)
    for dx in (-34, 0, 34):
        pts = [(x + dx * 0.8, y + 20), (x + dx, y - 10), (x + dx, y - (80 if dx == 0 else 60))]
        stroke(cr, pts, 11, LINE)
        stroke(cr, pts, 6.5, c)
        tx, ty = x + dx, y - (80 if dx == 0 else 60)
        polygon(cr, [(tx, ty - 22), (tx + 9, ty + 4), (tx - 9, ty + 4)])
        paint(cr, gold(ty - 22, ty + 4), 2.2)
    stroke(cr, [(x - 34, y - 10), (x - 20, y + 22), (x + 20, y + 22), (x + 34, y - 10)], 11, LINE)
    stroke(cr, [(x - 34, y - 10), (x - 20, y + 22), (x + 20, y + 22), (x + 34, y - 10)], 6.5, c)


POSEIDON = male(
    name="Poseidon", folder="Poseidon", faces="left", seed=4,
    hair=(0.22, 0.58, 0.52), hair_line=(0.10, 0.32, 0.30), curl_line=(0.62, 0.86, 0.78),
    brow=(0.18, 0.46, 0.42), brow_w=5.0, age=0.4, iris=(0.12, 0.42, 0.45),
    bare=True,
    hair_front=[hair_cap([(60, -186), (52, -216), (22, -244), (-18, -258), (-62, -244), (-92, -206),
                          (-104, -160), (-104, -100), (-98, -40), (-92, 16), (-70, 34), (-52, -30),
                          (-50, -100), (-40, -150), (-18, -160), (-6, -184), (14, -200), (38, -202)],
                         seed=14, waves=((-14, -150), [60, 76, 92], -200, 30, 6.0)),
                fringe([(58, -190), (36, -202), (12, -200), (-8, -186)], r=7.0),
                coral_crown],
    beard=long_beard([(-22, -150), (-8, -118), (6, -98), (18, -80), (31, -76), (46, -80), (58, -94),
                      (68, -92), (80, -50), (74, 10), (60, 70), (30, 120), (0, 96), (-30, 60),
                      (-50, 10), (-58, -50), (-54, -100), (-42, -140)], strands=9),
    moustache=moustache([(10, -78), (16, -94), (28, -101), (40, -102), (52, -95), (64, -76),
                         (46, -89), (31, -92), (20, -89)]),
    mantle=(0.10, 0.52, 0.50), mantle_dark=(0.03, 0.22, 0.24), hem_fg=(0.85, 0.95, 0.92),
    body_extras=[mantle([(-44, 20), (-110, 38), (-160, 66), (-184, 110), (-196, 250), (-198, 440),
                         (150, 440), (110, 330), (40, 270), (-60, 190), (-100, 100)],
                        border=[(-100, 100), (-60, 190), (40, 270), (110, 330), (150, 440)], motif="wave",
                        border_w=18, folds=[[(-150, 100), (-100, 300), (-40, 440)],
                                            [(-120, 160), (20, 440)]])],
    arm=dict(pivot=ELBOW, draw=pole_arm(-300, (0.50, 0.36, 0.20), trident, width=9, sleeve_key="skin"),
             layer=4, sway=2.5),
)


# Queen Amara: tall gold crown, black hair, cream robe, blue mantle and veil.
def polos(cr, P):
    pts = [(-52, -214), (-60, -318), (62, -318), (56, -214)]
    smooth(cr, [(-52, -214), (-60, -318), (0, -326), (62, -318), (56, -214), (0, -206)], tension=0.5)
    paint(cr, gold(-330, -200), 3.4)
    shade(cr, lambda: polygon(cr, pts), -60, 0, 60, 0, GOLD_DARK, 0.5, 0.0)
    for y in (-236, -296):
        stroke(cr, [(-54, y), (0, y + 8), (58, y)], 2.0, GOLD_DARK)
    for k in range(5):
        x = -40 + k * 22
        cx, cy = x, -266
        for a in range(6):
            ang = math.radians(a * 60)
            cr.arc(cx + math.cos(ang) * 6, cy + math.sin(ang) * 6, 4.5, 0, 2 * math.pi)
            paint(cr, (0.95, 0.92, 0.8), 1.0)
        cr.arc(cx, cy, 4, 0, 2 * math.pi)
        paint(cr, (0.15, 0.35, 0.65), 1.0)


def veil(cr, P):
    pts = [(-58, -300), (-96, -250), (-120, -150), (-130, -40), (-150, 60), (-60, 70), (-60, -60),
           (-64, -180)]
    smooth(cr, pts, tension=0.7)
    paint(cr, vertical(-300, 70, P["mantle"], P["mantle_dark"]), 3.4)
    for k in range(3):
        stroke(cr, [(-72 - k * 12, -250), (-96 - k * 12, -120), (-110 - k * 14, 40)], 2.0, (*LINE, 0.4))


def vertical(y0, y1, a, b):
    g = cairo.LinearGradient(0, y0, 0, y1)
    g.add_color_stop_rgb(0, *a)
    g.add_color_stop_rgb(1, *b)
    return g


QUEENAMARA = female(
    name="QueenAmara", folder="QueenAmara", faces="right", seed=5, iris=(0.18, 0.28, 0.48),
    mantle=(0.18, 0.40, 0.72), mantle_dark=(0.06, 0.16, 0.38),
    head_back=[veil],
    hair_front=[hair_cap([(62, -180), (60, -206), (34, -232), (-8, -246), (-52, -236), (-82, -204),
                          (-90, -160), (-84, -110), (-60, -94), (-50, -120), (-40, -152), (-20, -164),
                          (-4, -186), (16, -198), (40, -196)], seed=15,
                         waves=((-10, -150), [56, 70], -200, -110, 3.0)),
                fringe([(62, -184), (42, -198), (20, -202), (0, -194)], r=6.0),
                polos, earring(-34, -108)],
    chiton=(0.96, 0.92, 0.82), hem_bg=(0.15, 0.32, 0.62), hem_fg=GOLD,
    body_extras=[mantle([(-44, 20), (-110, 38), (-160, 66), (-184, 110), (-196, 250), (-198, 440),
                         (-30, 440), (-50, 330), (-90, 220), (-110, 120), (-90, 60)],
                        border=[(-90, 60), (-110, 120), (-90, 220), (-50, 330), (-30, 440)],
                        folds=[[(-150, 100), (-140, 440)], [(-120, 160), (-100, 440)]]),
                 mantle([(130, 40), (172, 76), (186, 160), (188, 440), (110, 440), (120, 300), (130, 160)],
                        folds=[[(160, 100), (160, 440)]]),
                 collar_band([(-58, 70), (-20, 100), (20, 100), (58, 66)], 12, GOLD_DARK, GOLD_LIGHT,
                             "dots")],
)


# The Queen of the South: striped headcloth, broad gold collar, kohl eyes, lotus sceptre.
NEMES_BLUE = (0.14, 0.30, 0.62)


def nemes_back(cr, P):
    pts = [(60, -190), (58, -222), (30, -248), (-12, -258), (-60, -246), (-96, -210), (-112, -140),
           (-126, -40), (-136, 40), (-60, 40), (-54, -40), (-48, -110), (-40, -150), (-16, -176),
           (20, -192)]

    def npath():
        smooth(cr, pts, tension=0.6)
    npath()
    paint(cr, GOLD, 3.4)
    cr.save()
    npath()
    cr.clip()
    for k in range(16):
        y = -260 + k * 20
        stroke(cr, [(-140, y + 30), (-40, y), (70, y - 8)], 9, NEMES_BLUE)
    cr.restore()
    npath()
    paint(cr, None, 3.4)
    # The gold band across the brow.
    stroke(cr, [(62, -192), (30, -200), (-10, -196), (-38, -176), (-46, -150)], 14, LINE)
    stroke(cr, [(62, -192), (30, -200), (-10, -196), (-38, -176), (-46, -150)], 10, GOLD)


def nemes_lappet(cr, P):
    pts = [(-40, -150), (-22, -150), (-14, -60), (-6, 60), (-56, 60), (-60, -60)]
    smooth(cr, pts, tension=0.4)
    paint(cr, GOLD, 3.0)
    cr.save()
    smooth(cr, pts, tension=0.4)
    cr.clip()
    for k in range(12):
        y = -150 + k * 20
        stroke(cr, [(-70, y + 4), (0, y)], 9, NEMES_BLUE)
    cr.restore()
    smooth(cr, pts, tension=0.4)
    paint(cr, None, 3.0)


def broad_collar(cr, P):
    rings = [((0.12, 0.55, 0.58), 0), (GOLD, 1), ((0.72, 0.20, 0.12), 0), (GOLD, 1), ((0.12, 0.55, 0.58), 0)]
    for k, (c, gld) in enumerate(reversed(rings)):
        r = 150 - k * 20
        cr.save()
        cr.translate(-8, 10)
        cr.scale(1.05, 0.75)
        cr.arc(0, 0, r, math.radians(10), math.radians(170))
        cr.restore()
        cr.line_to(-8, 10)
        cr.close_path()
        paint(cr, gold(10, 130) if gld else c, 2.4)
    for k in range(15):
        a = math.radians(14 + k * 10.9)
        x, y = -8 + math.cos(a) * 157, 10 + math.sin(a) * 118
        cr.save()
        cr.translate(x, y)
        cr.rotate(a - math.pi / 2)
        smooth(cr, [(-5, -4), (5, -4), (4, 8), (0, 14), (-4, 8)], tension=0.6)
        paint(cr, GOLD, 1.6)
        cr.restore()


def lotus(cr, P, x, y):
    for a, c in ((-0.5, (0.30, 0.60, 0.85)), (0.5, (0.30, 0.60, 0.85)), (0, (0.45, 0.75, 0.95))):
        cr.save()
        cr.translate(x, y)
        cr.rotate(a)
        smooth(cr, [(0, 4), (-12, -20), (0, -52), (12, -20)], tension=0.8)
        paint(cr, c, 2.4)
        cr.restore()
    cr.arc(x, y + 2, 9, 0, 2 * math.pi)
    paint(cr, GOLD, 2.2)


QUEENEGYPT = female(
    name="QueenEgypt", folder="QueenEgypt", faces="left", seed=6,
    skin=(0.66, 0.40, 0.24), skin_dark=(0.44, 0.24, 0.12), lips=(0.52, 0.20, 0.16), blush=0.1,
    iris=(0.16, 0.10, 0.06), kohl=True, brow_w=3.6, no_ear=True,
    hair_front=[nemes_back, nemes_lappet, earring(-34, -108)],
    chiton=(0.97, 0.95, 0.88), high_neck=False, hem="dots", hem_bg=GOLD_DARK, hem_fg=GOLD_LIGHT,
    body_extras=[broad_collar],
    arm=dict(pivot=ELBOW, draw=pole_arm(-150, gold(-150, 400), lotus, width=8, sleeve_key="chiton"),
             layer=4, sway=2.0),
)


# Tarquinius: the sorcerer: deep purple hood, hooked nose, pointed beard, a staff with a green eye.
HOOD = (0.30, 0.13, 0.36)
HOOD_DARK = (0.12, 0.04, 0.16)


def hood_back(cr, P):
    pts = [(92, -150), (96, -212), (70, -270), (10, -300), (-60, -300), (-120, -250), (-132, -170),
           (-140, -60), (-150, 40), (-40, 40), (60, 20), (80, -60)]
    smooth(cr, pts, tension=0.7)
    paint(cr, radial(-20, -160, 200, HOOD, HOOD_DARK), 3.6)


def hood_front(cr, P):
    rim = [(86, -120), (84, -196), (52, -246), (-4, -262), (-64, -244), (-96, -190), (-100, -110),
           (-92, -40), (-80, 30)]
    stroke(cr, rim, 34, LINE)
    stroke(cr, rim, 28, HOOD)
    stroke(cr, rim, 4, (*mixc(HOOD, (1, 1, 1), 0.3), 0.8))
    band(cr, [(-110, 30), (-30, 50), (60, 36)], 0.1 + 14, HOOD_DARK, (0.45, 0.85, 0.35), "dots")


def hood_shadow(cr, P):
    cr.save()
    skull_path(cr, P)
    cr.clip()
    g = cairo.LinearGradient(0, -240, 0, -140)
    g.add_color_stop_rgba(0, *HOOD_DARK, 0.75)
    g.add_color_stop_rgba(1, *HOOD_DARK, 0.0)
    cr.set_source(g)
    cr.paint()
    cr.restore()


def green_eye(cr, P, x, y):
    for k in range(2):
        stroke(cr, [(x, y + 40), (x - 30 + 60 * k, y), (x - 20 + 40 * k, y - 40)], 6, LINE)
        stroke(cr, [(x, y + 40), (x - 30 + 60 * k, y), (x - 20 + 40 * k, y - 40)], 3, (0.35, 0.25, 0.16))
    g = cairo.RadialGradient(x, y, 2, x, y, 60)
    g.add_color_stop_rgba(0, 0.6, 1.0, 0.4, 0.8)
    g.add_color_stop_rgba(1, 0.4, 1.0, 0.3, 0.0)
    cr.arc(x, y, 60, 0, 2 * math.pi)
    cr.set_source(g)
    cr.fill()
    cr.save()
    cr.translate(x, y)
    cr.scale(1.0, 0.62)
    cr.arc(0, 0, 20, 0, 2 * math.pi)
    cr.restore()
    paint(cr, radial(x, y, 20, (0.85, 1.0, 0.6), (0.15, 0.6, 0.15)), 3.0)
    cr.save()
    cr.translate(x, y)
    cr.scale(0.35, 1.0)
    cr.arc(0, 0, 11, 0, 2 * math.pi)
    cr.restore()
    paint(cr, (0.05, 0.12, 0.04))


TARQUINIUS = male(
    name="Tarquinius", folder="Tarquinius", faces="left", seed=7,
    skin=(0.72, 0.44, 0.30), skin_dark=(0.44, 0.22, 0.18), nose="hooked", frown=True, brow_w=5.5,
    iris=(0.40, 0.62, 0.18), age=0.6, no_ear=True,
    head_back=[hood_back], face_extras=[hood_shadow],
    beard=short_beard([(30, -72), (46, -76), (56, -86), (58, -50), (40, 10), (24, -30), (14, -70)], r=4.5),
    moustache=moustache([(12, -80), (18, -94), (30, -99), (42, -99), (52, -94), (60, -74), (46, -88),
                         (31, -91), (20, -88)], lines=False),
    head_front=[hood_front],
    chiton=(0.28, 0.12, 0.34), chiton_dark=(0.08, 0.02, 0.12), hem_bg=(0.08, 0.02, 0.12),
    hem_fg=(0.45, 0.85, 0.35), high_neck=True, neckline=[(-60, 30), (-20, 50), (14, 50), (44, 30)],
    arm=dict(pivot=ELBOW, draw=pole_arm(-300, (0.26, 0.18, 0.12), green_eye, width=10, lean=0.03),
             layer=4, sway=3.0),
)


# Themistocles: the admiral: sailor's conical cap, curly black beard, rope coil, the oar.
def pilos(cr, P):
    pts = [(68, -182), (40, -250), (-4, -322), (-26, -322), (-70, -250), (-92, -178), (-10, -196)]
    smooth(cr, pts, tension=0.5)
    paint(cr, radial(-10, -250, 110, (0.82, 0.62, 0.36), (0.48, 0.32, 0.16)), 3.6)
    stroke(cr, [(-86, -188), (-10, -208), (68, -194)], 12, LINE)
    stroke(cr, [(-86, -188), (-10, -208), (68, -194)], 8, (0.30, 0.18, 0.08))


def rope_coil(cr, P):
    cx, cy = -140, 170
    for rx, ry, w in ((62, 92, 20), (46, 74, 18)):
        cr.save()
        cr.translate(cx, cy)
        cr.scale(rx / ry, 1.0)
        cr.arc(0, 0, ry, 0, 2 * math.pi)
        cr.restore()
        cr.set_line_width(w + 5)
        cr.set_source_rgb(*LINE)
        cr.stroke_preserve()
        cr.set_line_width(w)
        cr.set_source_rgb(0.82, 0.68, 0.42)
        cr.stroke()
        for k in range(36):
            a = k * 2 * math.pi / 36
            x, y = cx + math.cos(a) * rx, cy + math.sin(a) * ry
            stroke(cr, [(x - 5, y - 5), (x + 5, y + 5)], 1.6, (0.48, 0.34, 0.18))


def oar_blade(cr, P, x, y):
    pts = [(x, y + 30), (x + 20, y - 20), (x + 18, y - 120), (x, y - 140), (x - 18, y - 120), (x - 20, y - 20)]
    smooth(cr, pts, tension=0.6)
    paint(cr, vertical(y - 140, y + 30, (0.80, 0.58, 0.34), (0.55, 0.36, 0.18)), 3.0)
    stroke(cr, [(x, y + 20), (x, y - 128)], 2.0, (0.40, 0.24, 0.10))
    band(cr, [(x - 18, y - 100), (x + 18, y - 100)], 10, AEGEAN_BAND, CREAM, "wave")


AEGEAN_BAND = (0.10, 0.30, 0.58)

THEMISTOCLES = male(
    name="Themistocles", folder="Themistocles", faces="right", seed=8, iris=(0.22, 0.14, 0.08),
    brow_w=5.0, no_ear=False,
    hair_front=[fringe([(-10, -190), (-40, -186), (-66, -176), (-84, -150), (-82, -120), (-70, -96)], r=7.5),
                pilos],
    beard=short_beard([(-24, -136), (-6, -104), (10, -86), (31, -76), (48, -82), (60, -96), (72, -90),
                       (74, -50), (58, 0), (26, 20), (-10, 0), (-30, -50), (-36, -110)], r=6.0),
    moustache=moustache([(10, -80), (16, -95), (28, -101), (40, -101), (52, -95), (60, -80), (46, -89),
                         (31, -91), (20, -88)], lines=False),
    chiton=(0.22, 0.42, 0.70), chiton_dark=(0.06, 0.16, 0.36), hem="wave", hem_bg=CREAM,
    hem_fg=(0.10, 0.30, 0.58),
    body_extras=[rope_coil],
    arm=dict(pivot=ELBOW, draw=pole_arm(-180, (0.62, 0.42, 0.22), oar_blade, width=11, lean=0.05),
             layer=4, sway=3.0),
)


# Xerxes: the warlord from the east: tall fluted tiara, long square curled beard, sceptre.
def tiara(cr, P):
    pts = [(-56, -206), (-66, -336), (64, -336), (58, -206)]
    smooth(cr, [(-56, -206), (-66, -336), (0, -344), (64, -336), (58, -206), (0, -198)], tension=0.4)
    paint(cr, gold(-344, -200), 3.6)
    shade(cr, lambda: polygon(cr, pts), -66, 0, 64, 0, GOLD_DARK, 0.55, 0.1)
    for k in range(9):
        x0 = -50 + k * 13
        stroke(cr, [(x0, -214), (x0 * 1.1, -322)], 2.0, GOLD_DARK)
    for y in (-212, -330):
        stroke(cr, [(-62, y), (0, y + 8), (62, y)], 10, LINE)
        stroke(cr, [(-62, y), (0, y + 8), (62, y)], 6, (0.62, 0.10, 0.12))
    for k in range(6):
        x = -54 + k * 22
        polygon(cr, [(x, -336), (x + 11, -360), (x + 22, -336)])
        paint(cr, gold(-360, -336), 2.2)


def xerxes_hair(cr, P):
    pts = [(-40, -200), (-70, -194), (-92, -160), (-100, -100), (-96, -40), (-60, -30), (-50, -90),
           (-44, -140), (-24, -170)]
    hair_mass(cr, P, pts, 9, strands=False)
    for y in range(-170, -40, 14):
        for x in range(-90, -50, 13):
            curl(cr, x + (y // 14 % 2) * 6, y, 5.5, (0.45, 0.36, 0.30), 1.3)


XERXES = male(
    name="Xerxes", folder="Xerxes", faces="left", seed=9, iris=(0.18, 0.12, 0.06), brow_w=5.5,
    kohl=True, frown=True,
    hair_front=[xerxes_hair, tiara],
    beard=short_beard([(-22, -140), (-6, -108), (10, -88), (31, -76), (48, -82), (60, -96), (72, -92),
                       (76, -40), (72, 80), (-30, 80), (-40, -20), (-40, -100)], r=6.5),
    moustache=moustache([(10, -80), (16, -95), (28, -101), (40, -101), (52, -95), (62, -80), (46, -89),
                         (31, -91), (20, -88)], lines=False),
    chiton=(0.66, 0.10, 0.16), chiton_dark=(0.30, 0.02, 0.06), hem_bg=(0.95, 0.72, 0.20),
    hem_fg=(0.40, 0.05, 0.08), hem="check", high_neck=True,
    neckline=[(-60, 32), (-20, 54), (14, 54), (44, 32)],
    mantle=(0.95, 0.70, 0.22), mantle_dark=(0.60, 0.38, 0.06),
    body_extras=[lambda cr, P: dots_in(cr, lambda: smooth(cr, torso_outline(P), tension=0.7),
                                       -200, 60, 190, 440, 34, 4.5, GOLD, seed=9),
                 mantle([(130, 40), (172, 76), (186, 160), (188, 440), (110, 440), (120, 300), (126, 160)]),
                 mantle([(-110, 38), (-160, 66), (-184, 110), (-196, 250), (-198, 440), (-130, 440),
                         (-134, 300), (-126, 160)])],
    arm=dict(pivot=ELBOW, draw=pole_arm(-120, gold(-120, 400), gold_knob(16), width=9, lean=0.1),
             layer=4, sway=2.0),
)


# Angelique: the young priestess: flower wreath, long black hair, white and saffron.
def flower_wreath(cr, P):
    base = [(62, -196), (34, -224), (-6, -240), (-48, -230), (-82, -200)]
    wreath(base, (0.32, 0.52, 0.22), (0.6, 0.8, 0.38), size=12, every=16)(cr, P)
    line = bezier_points(base)
    for k, (x, y, a) in enumerate(sample_curve(line, 22)):
        c = (1.0, 0.98, 0.94) if k % 2 == 0 else (0.98, 0.62, 0.66)
        for j in range(5):
            ang = j * 2 * math.pi / 5 + k
            cr.arc(x + math.cos(ang) * 6, y + math.sin(ang) * 6, 5.5, 0, 2 * math.pi)
            paint(cr, c, 1.4)
        cr.arc(x, y, 4, 0, 2 * math.pi)
        paint(cr, (0.98, 0.78, 0.2), 1.2)


def long_hair_back(cr, P):
    hair_mass(cr, P, [(40, -210), (0, -246), (-60, -240), (-100, -200), (-118, -130), (-126, -40),
                      (-140, 60), (-150, 140), (-70, 150), (-50, 40), (-44, -60), (20, -200)], 21)


def front_lock(cr, P):
    pts = [(-30, -160), (-16, -100), (-12, -40), (-6, 40), (-20, 120), (-44, 110), (-40, 30), (-44, -60),
           (-50, -130)]
    hair_mass(cr, P, pts, 22, strands=False)
    for dx in (-30, -22):
        stroke(cr, [(dx, -120), (dx + 6, -40), (dx, 40), (dx - 8, 100)], 1.6, P["hair_hi"])


ANGELIQUE = female(
    name="Angelique", folder="AngeliqueChar", faces="left", seed=10, iris=(0.30, 0.20, 0.10),
    neck_offset=(240, 1167),
    hair_hi=(0.36, 0.26, 0.20),
    head_back=[long_hair_back],
    hair_front=[hair_cap([(62, -180), (60, -208), (34, -234), (-8, -248), (-52, -238), (-82, -206),
                          (-90, -160), (-80, -110), (-60, -96), (-50, -120), (-40, -152), (-20, -164),
                          (-4, -186), (16, -198), (40, -196)], seed=16,
                         waves=((-10, -150), [56, 70], -200, -110, 3.0)),
                front_lock, flower_wreath],
    chiton=(0.98, 0.96, 0.92), hem_bg=(0.95, 0.62, 0.12), hem_fg=(0.98, 0.96, 0.92), hem="wave",
    mantle=(0.96, 0.64, 0.14), mantle_dark=(0.66, 0.34, 0.04), mantle_band=(0.66, 0.34, 0.04),
    body_extras=[mantle([(130, 40), (172, 76), (186, 160), (188, 440), (-60, 440), (-20, 320), (60, 230),
                         (110, 130)], border=[(110, 130), (60, 230), (-20, 320), (-60, 440)], motif="dots",
                        folds=[[(160, 100), (120, 300), (60, 440)], [(140, 200), (40, 440)]])],
    arm=dict(pivot=ELBOW, draw=lambda cr, P: sprig_arm(cr, P), layer=4, sway=3.0),
)


def sprig_arm(cr, P):
    x, y = HAND
    stroke(cr, [(x, y + 10), (x - 6, y - 60), (x - 24, y - 120)], 3.0, (0.30, 0.36, 0.14))
    for k in range(7):
        t = k / 6
        px, py = x - 6 - 18 * t, y - 20 - 100 * t
        leaf(cr, px, py, math.radians(-120 - 40 * (k % 2)), 16, (0.34, 0.52, 0.2), (0.62, 0.80, 0.36), 1.0)
        leaf(cr, px, py, math.radians(-40 + 30 * (k % 2)), 14, (0.34, 0.52, 0.2), (0.62, 0.80, 0.36), 1.0)
    limb(cr, ELBOW, HAND, 19, 14, P["skin"], P["skin_dark"])
    cuff(cr, ELBOW, HAND, P["mantle"])
    fist(cr, x, y, P["skin"], P["skin_dark"], 1.1)


# Atena: goddess of wisdom: crested helmet pushed up, owl on the shoulder, grey-blue aegis, spear.
def atena_helmet(cr, P):
    # The crest runs front to back, high over the helmet.
    crest = [(62, -262), (40, -318), (-20, -338), (-90, -310), (-124, -250), (-100, -262), (-40, -300),
             (20, -296)]
    smooth(cr, crest, tension=0.7)
    paint(cr, vertical(-340, -250, (0.20, 0.28, 0.50), (0.06, 0.08, 0.20)), 3.2)
    for k in range(12):
        t = k / 11
        x = 50 - 160 * t
        stroke(cr, [(x, -300 + 40 * abs(t - 0.4)), (x - 12, -328 + 30 * abs(t - 0.45))], 1.6,
               (0.75, 0.80, 0.92))
    pts = [(74, -214), (66, -252), (30, -282), (-20, -290), (-70, -270), (-98, -226), (-96, -190),
           (-40, -206), (20, -216)]
    smooth(cr, pts, tension=0.7)
    paint(cr, radial(-10, -260, 110, (1.0, 0.86, 0.52), BRONZE), 3.6)
    # The face guard, pushed up: eye holes and the nose guard pointing forward.
    smooth(cr, [(80, -216), (92, -232), (74, -252), (40, -246), (20, -224), (40, -212)], tension=0.6)
    paint(cr, radial(60, -232, 40, (1.0, 0.86, 0.52), BRONZE), 3.0)
    for cx in (36, 66):
        cr.save()
        cr.translate(cx, -232)
        cr.scale(1.0, 0.55)
        cr.arc(0, 0, 9, 0, 2 * math.pi)
        cr.restore()
        paint(cr, LINE)
    stroke(cr, [(-96, -196), (-40, -210), (20, -218), (74, -214)], 2.0, BRONZE_DARK)


def owl(cr, P):
    x, y = -128, 10
    smooth(cr, [(x - 34, y + 10), (x - 40, y - 40), (x - 24, y - 78), (x + 24, y - 78), (x + 40, y - 40),
                (x + 34, y + 10), (x, y + 30)], tension=0.7)
    paint(cr, radial(x, y - 30, 60, (0.78, 0.70, 0.58), (0.46, 0.38, 0.28)), 3.0)
    for k in range(10):
        px, py = x - 22 + (k % 4) * 14, y - 20 + (k // 4) * 12
        stroke(cr, [(px - 4, py), (px, py + 4), (px + 4, py)], 1.4, (0.30, 0.22, 0.14))
    for dx in (-13, 13):
        cr.arc(x + dx, y - 52, 12, 0, 2 * math.pi)
        paint(cr, (0.96, 0.92, 0.80), 2.0)
        cr.arc(x + dx + 2, y - 52, 6, 0, 2 * math.pi)
        paint(cr, (0.98, 0.75, 0.15), 1.2)
        cr.arc(x + dx + 2, y - 52, 3, 0, 2 * math.pi)
        paint(cr, LINE)
    polygon(cr, [(x - 3, y - 46), (x + 3, y - 46), (x, y - 36)])
    paint(cr, (0.3, 0.2, 0.1))
    for dx in (-22, 22):
        polygon(cr, [(x + dx - 6, y - 72), (x + dx * 1.2, y - 92), (x + dx + 6, y - 72)])
        paint(cr, (0.46, 0.38, 0.28), 2.0)


def aegis(cr, P):
    pts = [(-112, 40), (-60, 40), (0, 62), (60, 40), (112, 42), (150, 90), (120, 180), (40, 220),
           (-60, 220), (-150, 180), (-170, 100)]

    def apath():
        smooth(cr, pts, tension=0.6)
    apath()
    paint(cr, (0.48, 0.58, 0.68), 3.4)
    cr.save()
    apath()
    cr.clip()
    for row in range(10):
        for col in range(16):
            x = -180 + col * 22 + (11 if row % 2 else 0)
            y = 40 + row * 20
            cr.arc(x, y, 11, 0, math.pi)
            paint(cr, None, 1.4, (0.22, 0.30, 0.40))
    cr.restore()
    # A fringe of little snakes along the lower edge.
    for k in range(11):
        t = k / 10
        x = -150 + 270 * t
        y = 180 + 40 * math.sin(math.pi * t) - (20 if k in (0, 10) else 0)
        stroke(cr, [(x, y), (x - 6, y + 10), (x + 4, y + 18), (x, y + 26)], 4.5, LINE)
        stroke(cr, [(x, y), (x - 6, y + 10), (x + 4, y + 18), (x, y + 26)], 2.4, (0.40, 0.55, 0.30))
    cr.arc(-4, 120, 26, 0, 2 * math.pi)
    paint(cr, radial(-8, 114, 26, GOLD_LIGHT, GOLD_DARK), 2.6)
    cr.arc(-4, 120, 12, 0, 2 * math.pi)
    paint(cr, (0.48, 0.58, 0.68), 1.6)


ATENA = female(
    name="Atena", folder="AtenaChar", faces="right", seed=11, iris=(0.30, 0.42, 0.52), brow_w=3.4,
    head_back=[lambda cr, P: hair_mass(cr, P, [(-40, -220), (-96, -196), (-112, -130), (-110, -40),
                                               (-100, 40), (-60, 30), (-50, -60), (-46, -140)], 24)],
    hair_front=[hair_cap([(62, -184), (58, -206), (20, -216), (-40, -210), (-82, -196), (-90, -150),
                          (-80, -110), (-60, -96), (-50, -120), (-40, -152), (-20, -164), (-4, -186),
                          (16, -198), (40, -196)], seed=17),
                fringe([(62, -188), (42, -198), (20, -202), (0, -194)], r=5.5),
                atena_helmet, earring(-34, -108)],
    chiton=(0.94, 0.92, 0.86), hem_bg=(0.20, 0.28, 0.50), hem_fg=(0.94, 0.92, 0.86), high_neck=True,
    neckline=[(-60, 34), (-20, 52), (14, 52), (44, 32)],
    body_extras=[aegis, owl],
    arm=dict(pivot=ELBOW, draw=pole_arm(-360, (0.50, 0.33, 0.17), spear_head(76), width=9), layer=4,
             sway=2.0),
)


# The King: old, white hair and square beard, low gold diadem, purple cloak, staff.
def diadem(cr, P):
    pts = [(64, -200), (34, -214), (-8, -222), (-50, -212), (-86, -186)]
    stroke(cr, pts, 18, LINE)
    stroke(cr, pts, 13, GOLD)
    stroke(cr, pts, 3, GOLD_LIGHT)
    line = bezier_points(pts)
    for k, (x, y, a) in enumerate(sample_curve(line, 24)):
        cr.save()
        cr.translate(x, y)
        cr.rotate(a)
        polygon(cr, [(-8, -6), (0, -22), (8, -6)])
        paint(cr, gold(-22, -6), 2.0)
        cr.restore()
        if k % 2 == 0:
            cr.arc(x, y, 3.6, 0, 2 * math.pi)
            paint(cr, (0.70, 0.12, 0.16), 1.0)


KING = male(
    name="King", folder="KingChar", faces="right", seed=12,
    hair=HAIR_WHITE, hair_line=(0.60, 0.58, 0.55), curl_line=(0.6, 0.58, 0.55),
    brow=(0.95, 0.94, 0.9), brow_w=5.5, age=0.8, iris=(0.22, 0.26, 0.40),
    hair_front=[hair_cap([(60, -186), (52, -212), (22, -236), (-18, -248), (-60, -236), (-88, -200),
                          (-96, -150), (-90, -96), (-72, -70), (-52, -90), (-50, -120), (-40, -150),
                          (-18, -160), (-6, -184), (14, -198), (38, -200)], seed=18,
                         waves=((-14, -150), [56, 72], -220, -60, 4.0)),
                fringe([(60, -190), (40, -200), (18, -202), (-2, -194)], r=6.0),
                diadem],
    beard=long_beard([(-22, -150), (-8, -118), (6, -98), (18, -80), (31, -76), (46, -80), (58, -94),
                      (68, -92), (72, -50), (66, 30), (-30, 30), (-48, -20), (-54, -96), (-42, -140)],
                     strands=8),
    moustache=moustache([(10, -78), (16, -94), (28, -100), (40, -101), (52, -95), (60, -78),
                         (46, -89), (31, -91), (20, -88)]),
    chiton=(0.95, 0.92, 0.84), hem_bg=(0.36, 0.12, 0.40), hem_fg=GOLD,
    mantle=(0.46, 0.16, 0.52), mantle_dark=(0.20, 0.05, 0.26),
    body_extras=[mantle([(-44, 20), (-110, 38), (-160, 66), (-184, 110), (-196, 250), (-198, 440),
                         (-40, 440), (-60, 300), (-100, 160), (-90, 60)],
                        border=[(-90, 60), (-100, 160), (-60, 300), (-40, 440)],
                        folds=[[(-150, 100), (-140, 440)], [(-120, 160), (-100, 440)]]),
                 mantle([(50, 24), (130, 40), (172, 76), (186, 160), (188, 440), (70, 440), (80, 300),
                         (90, 160), (70, 60)], border=[(70, 60), (90, 160), (80, 300), (70, 440)],
                        folds=[[(150, 100), (150, 440)]]),
                 brooch(-74, 58, 14), brooch(70, 52, 14)],
    arm=dict(pivot=ELBOW, draw=pole_arm(-240, (0.45, 0.28, 0.14), gold_knob(14), width=11, lean=0.04,
                                        sleeve_key="mantle"), layer=4, sway=2.0),
)

CAST = [ALEKSANDER, ANGELO, LEONIDAS, POSEIDON, QUEENAMARA, QUEENEGYPT, TARQUINIUS, THEMISTOCLES,
        XERXES, ANGELIQUE, ATENA, KING, ZEUS]


def bake(ctx, only=None):
    objs = []
    for P in CAST:
        if only and P["folder"] not in only:
            continue
        parts, arm = build(P)
        P["_parts"] = parts
        names, root = skeleton(P, parts, arm)
        write_object(ctx, P, parts, names, root)
        images, tree = load_object(ctx.out(BASE + P["folder"] + "/vectors.avo").rsplit("/", 1)[0])
        objs.append((P, images, tree))
    preview(ctx, objs)
    # Two dialog screens at real size: a right-facing speaker on the left, a left-facing
    # one on the right.
    lefts = [o for o in objs if o[0]["faces"] == "right"]
    rights = [o for o in objs if o[0]["faces"] == "left"]
    for k in range(min(2, len(lefts), len(rights))):
        dialog_preview(ctx, lefts[-1 - k], rights[-1 - k], "characters-dialog-%d.png" % (k + 1))
