"""The story dialogs: the speech cloud the speakers talk in, and the skip button.

The game draws the cloud by its middle and writes the speech (dark, 18 px, up to 400 px
wide) centred 48 px below that middle, so the cloud's body fills the lower part of the
picture. The same cloud serves speakers on either side, so it has no tail pointing at
one of them: it floats between the two portraits."""

import math
import os
import sys

import cairo
import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from _art import (INK, array_surface, blur, button, marble_array, rounded_rect, save_png,  # noqa: E402
                  text)

LOCAL = "Game/Local/en/"

CLOUD_W, CLOUD_H = 470, 300
PARCHMENT = (0.99, 0.96, 0.89)
PARCHMENT_DEEP = (0.94, 0.88, 0.76)
# The body: a rounded block that holds the text, ringed by puffs centred on its border.
BODY = (32, 134, 406, 126)  # x, y, w, h
TRAIL = ()  # x, y, r of puffs outside the body


def _body_puffs():
    """Circles (x, y, r) around the body's border. Radii and spacing vary a little, as
    a hand-drawn cloud's would; the list is fixed so the bake stays the same."""
    x, y, w, h = BODY
    puffs = []
    top = (0, 31, 58, 90, 124, 160, 196, 228, 262, 296, 330, 362, 392, 418)
    top_r = (24, 27, 30, 28, 31, 29, 26, 28, 31, 29, 27, 30, 28, 24)
    for dx, r in zip(top, top_r):
        # The top rises a little toward the middle, like a heaped cloud.
        dx *= w / 418.0
        puffs.append((x + dx, y + 2 - 9 * math.sin(math.pi * dx / w), r))
    bottom = (6, 40, 76, 114, 152, 190, 228, 266, 304, 342, 378, 412)
    bottom_r = (22, 25, 27, 25, 28, 26, 27, 25, 28, 26, 25, 22)
    for dx, r in zip(bottom, bottom_r):
        puffs.append((x + dx * w / 418.0, y + h - 2, r))
    for dy, r in ((30, 23), (63, 25), (96, 22)):
        puffs.append((x + 2, y + dy, r))
        puffs.append((x + w - 2, y + dy + 3, r))
    return puffs


def _shape(cr, grow=0.0):
    """The whole cloud (body and trail) as one path; `grow` < 0 insets it."""
    x, y, w, h = BODY
    inset = max(0.0, -grow)
    rounded_rect(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, 20)
    for px, py, r in _body_puffs() + list(TRAIL):
        rr = r + grow
        if rr > 0:
            cr.new_sub_path()
            cr.arc(px, py, rr, 0, 2 * math.pi)


def _mask(grow=0.0):
    """The cloud's coverage (0..1) as an array, with the shape grown or inset."""
    surf = cairo.ImageSurface(cairo.FORMAT_A8, CLOUD_W, CLOUD_H)
    cr = cairo.Context(surf)
    cr.set_antialias(cairo.ANTIALIAS_BEST)
    cr.set_fill_rule(cairo.FILL_RULE_WINDING)
    _shape(cr, grow)
    cr.set_source_rgba(0, 0, 0, 1)
    cr.fill()
    surf.flush()
    stride = surf.get_stride()
    data = np.frombuffer(surf.get_data(), dtype=np.uint8).reshape(CLOUD_H, stride)
    return data[:, :CLOUD_W].astype(float) / 255.0


def cloud():
    w, h = CLOUD_W, CLOUD_H
    outer = _mask(0)
    rim_in = _mask(-2.2)
    inner = _mask(-3.6)

    # Soft shadow below and a little to the right, so the cloud lifts off the scene.
    sh = np.zeros_like(outer)
    sh[5:, 3:] = outer[:-5, :-3]
    sh = blur(sh, 3.0) * 0.38

    # Warm parchment with a faint vein, lighter at the top; the text sits on the light.
    tex = marble_array(w, h, 71, base=PARCHMENT, vein=PARCHMENT_DEEP, veins=1.6,
                       strength=0.25)
    yy = np.mgrid[0:h, 0:w][0].astype(float)
    fall = np.clip((yy - 110) / 180.0, 0, 1)[..., None]
    tex = tex * (1 - 0.06 * fall) + 0.02 * (1 - fall)
    # A slightly deeper edge inside the rim, as if the page were curled.
    near_edge = np.clip(1 - blur(inner, 4.0), 0, 1)[..., None] * inner[..., None]
    tex = tex * (1 - 0.10 * near_edge) + np.array(PARCHMENT_DEEP) * 0.10 * near_edge

    # Gold rim: a lit band on top, darker below, drawn where the outer shape is and the
    # inner is not.
    gold = np.zeros((h, w, 3))
    t = np.clip(yy / h, 0, 1)[..., None]
    gold[...] = np.array((0.97, 0.84, 0.45)) * (1 - t) + np.array((0.62, 0.44, 0.13)) * t
    rim_line = np.clip(outer - rim_in, 0, 1)[..., None]
    gap = np.clip(rim_in - inner, 0, 1)[..., None]
    cream = np.array((1.0, 0.95, 0.80))

    # Composite: shadow, then the cloud over it.
    a_cloud = outer
    col = tex * inner[..., None] + cream * gap + gold * rim_line
    col = col / np.maximum(a_cloud, 1e-6)[..., None]
    col = np.clip(col, 0, 1)
    a = a_cloud + sh * (1 - a_cloud)
    out = col * (a_cloud / np.maximum(a, 1e-6))[..., None]
    return array_surface(out, a)


def _chevrons(cr, x, cy, size):
    """Two arrowheads pointing right, side by side, starting at x."""
    for i in range(2):
        ox = x + i * size * 0.62
        cr.move_to(ox, cy - size * 0.5)
        cr.line_to(ox + size * 0.5, cy)
        cr.line_to(ox, cy + size * 0.5)


def skip_button():
    # It stands in the lower right corner, its left edge 124 px from the screen's edge.
    w, h = 118, 50
    s = button(w, h, "", "blue")
    cr = cairo.Context(s)
    label, size = "Skip", 25
    cy = (h - 4) / 2
    # Measure the word so that word and chevrons sit together in the middle.
    cr.select_font_face("Cardo", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    cr.set_font_size(size)
    tw = cr.text_extents(label).x_advance
    ch = 14
    gap = 9
    total = tw + gap + ch * 0.62 + ch * 0.5
    x0 = (w - total) / 2
    text(cr, label, x0, cy, size, fill=(1, 0.97, 0.86), outline=INK, outline_w=1.3, shadow=1.5,
         align="left")
    cx = x0 + tw + gap
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    # Shadow, dark outline, then the cream stroke, the same build-up as the lettering.
    cr.save()
    cr.translate(1.5, 1.5)
    _chevrons(cr, cx, cy + 1, ch)
    cr.set_line_width(5.5)
    cr.set_source_rgba(0, 0, 0, 0.45)
    cr.stroke()
    cr.restore()
    _chevrons(cr, cx, cy + 1, ch)
    cr.set_line_width(6.2)
    cr.set_source_rgb(*INK)
    cr.stroke()
    _chevrons(cr, cx, cy + 1, ch)
    cr.set_line_width(3.6)
    cr.set_source_rgb(1, 0.97, 0.86)
    cr.stroke()
    return s


def bake(ctx):
    save_png(ctx, cloud(), "Game/gfx/gui/dialogs/cloud.png")
    save_png(ctx, skip_button(), LOCAL + "gfx/story/storyskipbutton.png")
