"""Shared drawing code for Avalorn's pictures: the palette, marble, gold, the meander,
laurel, panels, buttons, lettering, and saving (PNG, JPEG, texture atlases).

Everything is drawn with cairo; textures come from numpy noise with fixed seeds, so a
bake always gives the same pixels."""

import math
import os
import tempfile

import cairo
import numpy as np

# --- palette (r, g, b in 0..1) ------------------------------------------------------------
MARBLE = (0.94, 0.92, 0.87)
MARBLE_VEIN = (0.62, 0.62, 0.66)
AEGEAN = (0.11, 0.36, 0.66)
AEGEAN_DARK = (0.05, 0.17, 0.36)
AEGEAN_LIGHT = (0.45, 0.68, 0.90)
GOLD = (0.86, 0.68, 0.25)
GOLD_LIGHT = (1.0, 0.91, 0.55)
GOLD_DARK = (0.50, 0.34, 0.08)
TERRACOTTA = (0.78, 0.37, 0.21)
TERRA_DARK = (0.45, 0.17, 0.08)
OLIVE = (0.40, 0.50, 0.20)
INK = (0.10, 0.07, 0.05)
WHITE = (1, 1, 1)

DISPLAY_FONT = "Cardo"
TEXT_FONT = "Open Sans"


def rgb(c, a=None):
    return (c[0], c[1], c[2]) if a is None else (c[0], c[1], c[2], a)


def mixc(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def new(w, h):
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, int(w), int(h))
    cr = cairo.Context(surf)
    cr.set_antialias(cairo.ANTIALIAS_BEST)
    return surf, cr


# --- textures -------------------------------------------------------------------------------

def fractal_noise(w, h, seed, octaves=5, base=4):
    """Smooth value noise in 0..1, made of bilinearly upsampled random grids."""
    rng = np.random.default_rng(seed)
    out = np.zeros((h, w))
    amp, total = 1.0, 0.0
    for o in range(octaves):
        cells = base * (2 ** o)
        grid = rng.random((cells + 2, cells + 2))
        ys = np.linspace(0, cells, h, endpoint=False)
        xs = np.linspace(0, cells, w, endpoint=False)
        y0 = ys.astype(int)
        x0 = xs.astype(int)
        fy = (ys - y0)[:, None]
        fx = (xs - x0)[None, :]
        fy = fy * fy * (3 - 2 * fy)
        fx = fx * fx * (3 - 2 * fx)
        a = grid[y0][:, x0]
        b = grid[y0][:, x0 + 1]
        c = grid[y0 + 1][:, x0]
        d = grid[y0 + 1][:, x0 + 1]
        out += amp * (a * (1 - fx) * (1 - fy) + b * fx * (1 - fy) + c * (1 - fx) * fy + d * fx * fy)
        total += amp
        amp *= 0.5
    return out / total


def blur(a, sigma):
    """Separable gaussian blur of a 2-D array (zero outside)."""
    r = max(1, int(3 * sigma))
    k = np.exp(-np.arange(-r, r + 1) ** 2 / (2 * sigma * sigma))
    k /= k.sum()
    pad = np.pad(a, r, mode="constant")
    tmp = np.apply_along_axis(lambda m: np.convolve(m, k, mode="valid"), 1, pad)
    return np.apply_along_axis(lambda m: np.convolve(m, k, mode="valid"), 0, tmp)


def marble_array(w, h, seed, base=MARBLE, vein=MARBLE_VEIN, veins=3.0, strength=0.55, scale=1.0):
    """RGB float array of veined marble."""
    n = fractal_noise(w, h, seed, octaves=6, base=max(2, int(3 * scale)))
    n2 = fractal_noise(w, h, seed + 1000, octaves=3, base=2)
    yy, xx = np.mgrid[0:h, 0:w]
    u = (xx * 0.6 + yy * 0.8) / max(w, h) * veins * math.pi * 2
    v = np.abs(np.sin(u + n * 9.0))
    vein_mask = (1 - v) ** 6 * strength + (1 - np.abs(np.sin(u * 2.3 + n * 14.0))) ** 10 * strength * 0.5
    cloud = (n2 - 0.5) * 0.10
    arr = np.zeros((h, w, 3))
    for i in range(3):
        arr[..., i] = base[i] + cloud - vein_mask * (base[i] - vein[i])
    return np.clip(arr, 0, 1)


def array_surface(arr, alpha=None):
    h, w = arr.shape[:2]
    a = np.ones((h, w)) if alpha is None else np.clip(alpha, 0, 1)
    data = np.zeros((h, w, 4), dtype=np.uint8)
    data[..., 0] = np.round(arr[..., 2] * a * 255)
    data[..., 1] = np.round(arr[..., 1] * a * 255)
    data[..., 2] = np.round(arr[..., 0] * a * 255)
    data[..., 3] = np.round(a * 255)
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    stride = surf.get_stride()
    buf = surf.get_data()
    rows = np.frombuffer(buf, dtype=np.uint8).reshape(h, stride)
    rows[:, : w * 4] = data.reshape(h, w * 4)
    surf.mark_dirty()
    return surf


def marble_surface(w, h, seed, **kw):
    return array_surface(marble_array(w, h, seed, **kw))


# --- shapes ---------------------------------------------------------------------------------

def rounded_rect(cr, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    cr.new_sub_path()
    cr.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    cr.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    cr.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    cr.arc(x + r, y + r, r, math.pi, 1.5 * math.pi)
    cr.close_path()


def polygon(cr, pts):
    cr.move_to(*pts[0])
    for p in pts[1:]:
        cr.line_to(*p)
    cr.close_path()


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def gold_pattern(y0, y1, dark=GOLD_DARK, mid=GOLD, light=GOLD_LIGHT):
    g = cairo.LinearGradient(0, y0, 0, y1)
    g.add_color_stop_rgb(0.0, *light)
    g.add_color_stop_rgb(0.45, *mid)
    g.add_color_stop_rgb(0.55, *mixc(mid, dark, 0.35))
    g.add_color_stop_rgb(1.0, *dark)
    return g


def vertical(y0, y1, top, bottom):
    g = cairo.LinearGradient(0, y0, 0, y1)
    g.add_color_stop_rgb(0, *top)
    g.add_color_stop_rgb(1, *bottom)
    return g


def meander_path(cr, x, y, length, size):
    """A Greek key (meander) line along +x from (x, y), `size` tall; one unit per size."""
    s = size / 4.0
    n = max(1, int(length // size))
    cr.move_to(x, y + 4 * s)
    for i in range(n):
        ox = x + i * size
        pts = [(ox, y + 4 * s), (ox, y), (ox + 3 * s, y), (ox + 3 * s, y + 3 * s),
               (ox + s, y + 3 * s), (ox + s, y + s), (ox + 2 * s, y + s), (ox + 2 * s, y + 2 * s),
               ]
        for p in pts:
            cr.line_to(*p)
        cr.move_to(ox + 2 * s, y + 2 * s)
        cr.move_to(ox + size, y + 4 * s)
        cr.move_to(ox, y + 4 * s)
        cr.line_to(ox + size, y + 4 * s)
    return n * size


def meander_band(cr, x, y, length, height, color=GOLD, bg=None, line=None):
    """A band with a meander running along it; the band is `height` tall."""
    if bg is not None:
        cr.rectangle(x, y, length, height)
        cr.set_source_rgb(*bg)
        cr.fill()
    size = height * 0.8
    n = max(1, int(length // size))
    used = n * size
    ox = x + (length - used) / 2
    cr.save()
    cr.set_line_width(max(1.0, height * 0.09))
    cr.set_line_cap(cairo.LINE_CAP_SQUARE)
    cr.set_line_join(cairo.LINE_JOIN_MITER)
    s = size / 5.0
    top = y + (height - size) / 2
    for i in range(n):
        bx = ox + i * size
        pts = [(bx, top + 5 * s), (bx, top), (bx + 4 * s, top), (bx + 4 * s, top + 3 * s),
               (bx + 1.5 * s, top + 3 * s), (bx + 1.5 * s, top + 1.5 * s), (bx + 2.6 * s, top + 1.5 * s)]
        cr.move_to(*pts[0])
        for p in pts[1:]:
            cr.line_to(*p)
        cr.move_to(bx, top + 5 * s)
        cr.line_to(bx + size, top + 5 * s)
    cr.set_source_rgb(*color)
    cr.stroke()
    if line is not None:
        cr.set_line_width(max(1.0, height * 0.07))
        cr.move_to(x, y + 0.5)
        cr.line_to(x + length, y + 0.5)
        cr.move_to(x, y + height - 0.5)
        cr.line_to(x + length, y + height - 0.5)
        cr.set_source_rgb(*line)
        cr.stroke()
    cr.restore()


def laurel(cr, cx, cy, radius, start_deg, end_deg, leaves=9, leaf=10.0, color=OLIVE,
           light=(0.62, 0.72, 0.35), flip=False):
    """A laurel branch along an arc from start to end (degrees), leaves in pairs."""
    cr.save()
    cr.set_line_width(max(1.0, leaf * 0.15))
    cr.set_source_rgb(*mixc(color, INK, 0.3))
    a0, a1 = math.radians(start_deg), math.radians(end_deg)
    cr.arc(cx, cy, radius, min(a0, a1), max(a0, a1))
    cr.stroke()
    for i in range(leaves):
        t = (i + 0.5) / leaves
        a = a0 + (a1 - a0) * t
        px, py = cx + radius * math.cos(a), cy + radius * math.sin(a)
        tangent = a + (math.pi / 2 if a1 > a0 else -math.pi / 2)
        for side in (-1, 1):
            ang = tangent + side * 0.6
            size = leaf * (0.7 + 0.3 * (1 - t))
            cr.save()
            cr.translate(px, py)
            cr.rotate(ang)
            cr.move_to(0, 0)
            cr.curve_to(size * 0.3, -size * 0.35, size * 0.8, -size * 0.3, size * 1.2, 0)
            cr.curve_to(size * 0.8, size * 0.3, size * 0.3, size * 0.35, 0, 0)
            g = cairo.LinearGradient(0, -size * 0.3, 0, size * 0.3)
            g.add_color_stop_rgb(0, *light)
            g.add_color_stop_rgb(1, *color)
            cr.set_source(g)
            cr.fill_preserve()
            cr.set_source_rgba(*INK, 0.5)
            cr.set_line_width(0.6)
            cr.stroke()
            cr.restore()
    cr.restore()


# --- lettering ------------------------------------------------------------------------------

def font(cr, size, display=True, bold=True):
    cr.select_font_face(DISPLAY_FONT if display else TEXT_FONT, cairo.FONT_SLANT_NORMAL,
                        cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    cr.set_font_size(size)
    fo = cairo.FontOptions()
    fo.set_antialias(cairo.ANTIALIAS_GRAY)
    fo.set_hint_style(cairo.HINT_STYLE_NONE)
    fo.set_hint_metrics(cairo.HINT_METRICS_OFF)
    cr.set_font_options(fo)


def text_width(cr, s):
    return cr.text_extents(s).x_advance


def fit_font(cr, s, size, max_w, display=True, bold=True):
    font(cr, size, display, bold)
    while size > 8 and text_width(cr, s) > max_w:
        size -= 1
        font(cr, size, display, bold)
    return size


def text(cr, s, x, y, size, fill=WHITE, outline=None, outline_w=2.0, shadow=0.0, align="center",
         display=True, bold=True, max_w=None, fill_pattern=None):
    """Draws s with its baseline centred vertically on y (so y is the visual middle)."""
    if max_w:
        size = fit_font(cr, s, size, max_w, display, bold)
    else:
        font(cr, size, display, bold)
    ext = cr.text_extents(s)
    fe = cr.font_extents()
    w = ext.x_advance
    bx = x - w / 2 if align == "center" else (x - w if align == "right" else x)
    by = y + (fe[0] - fe[1]) / 2 - fe[1] * 0.05
    if shadow:
        cr.move_to(bx + shadow, by + shadow)
        cr.text_path(s)
        cr.set_source_rgba(0, 0, 0, 0.45)
        cr.fill()
    cr.move_to(bx, by)
    cr.text_path(s)
    if outline is not None:
        cr.set_source_rgb(*outline)
        cr.set_line_width(outline_w * 2)
        cr.set_line_join(cairo.LINE_JOIN_ROUND)
        cr.stroke_preserve()
    if fill_pattern is not None:
        cr.set_source(fill_pattern)
    else:
        cr.set_source_rgb(*fill)
    cr.fill()
    return size


# --- furniture ------------------------------------------------------------------------------

def gold_frame(cr, x, y, w, h, r, width):
    """A bevelled gold frame drawn inside the rectangle."""
    cr.save()
    rounded_rect(cr, x + width / 2, y + width / 2, w - width, h - width, max(1, r - width / 2))
    cr.set_line_width(width)
    cr.set_source(gold_pattern(y, y + h))
    cr.stroke()
    rounded_rect(cr, x + 0.5, y + 0.5, w - 1, h - 1, r)
    cr.set_line_width(1.2)
    cr.set_source_rgb(*GOLD_DARK)
    cr.stroke()
    rounded_rect(cr, x + width - 0.5, y + width - 0.5, w - 2 * width + 1, h - 2 * width + 1,
                 max(1, r - width))
    cr.set_line_width(1.0)
    cr.set_source_rgba(*GOLD_DARK, 0.9)
    cr.stroke()
    cr.restore()


def panel(w, h, seed=1, kind="marble", radius=18, frame=8, meander=True, band=None):
    """A window or panel: marble (or Aegean stone) with a gold frame and meander bands."""
    surf, cr = new(w, h)
    if kind == "marble":
        tex = marble_surface(w, h, seed)
    elif kind == "blue":
        tex = marble_surface(w, h, seed, base=(0.16, 0.38, 0.66), vein=(0.55, 0.72, 0.92),
                             strength=0.35)
    else:
        tex = marble_surface(w, h, seed, base=(0.72, 0.38, 0.24), vein=(0.45, 0.18, 0.08),
                             strength=0.3)
    # Soft shadow under the panel.
    rounded_rect(cr, 3, 5, w - 6, h - 6, radius)
    cr.set_source_rgba(0, 0, 0, 0.35)
    cr.fill()
    rounded_rect(cr, 0, 0, w - 3, h - 4, radius)
    cr.save()
    cr.clip()
    cr.set_source_surface(tex, 0, 0)
    cr.paint()
    # A gentle light from above.
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgba(0, 1, 1, 1, 0.18)
    g.add_color_stop_rgba(1, 0, 0, 0, 0.18)
    cr.set_source(g)
    cr.paint()
    if meander:
        bh = band or max(14, min(22, h // 14))
        meander_band(cr, frame + 4, frame + 4, w - 3 - 2 * frame - 8, bh, GOLD, AEGEAN_DARK, GOLD_DARK)
        meander_band(cr, frame + 4, h - 4 - frame - 4 - bh, w - 3 - 2 * frame - 8, bh, GOLD,
                     AEGEAN_DARK, GOLD_DARK)
    cr.restore()
    gold_frame(cr, 0, 0, w - 3, h - 4, radius, frame)
    return surf


def button(w, h, label, kind="blue", size=None, seed=3, display=True):
    """A stone button with a gold rim and a gilded or white label."""
    surf, cr = new(w, h)
    r = min(h / 2 - 1, 14)
    rounded_rect(cr, 2, 4, w - 4, h - 5, r)
    cr.set_source_rgba(0, 0, 0, 0.4)
    cr.fill()
    if kind == "blue":
        top, bot = (0.24, 0.52, 0.84), AEGEAN_DARK
    elif kind == "terracotta":
        top, bot = (0.90, 0.50, 0.30), TERRA_DARK
    else:
        top, bot = (0.98, 0.85, 0.45), GOLD_DARK
    rounded_rect(cr, 1, 1, w - 3, h - 5, r)
    cr.set_source(vertical(1, h - 4, top, bot))
    cr.fill()
    # Glassy highlight on the upper half.
    rounded_rect(cr, 5, 4, w - 11, (h - 5) * 0.45, r * 0.7)
    g = cairo.LinearGradient(0, 4, 0, 4 + (h - 5) * 0.45)
    g.add_color_stop_rgba(0, 1, 1, 1, 0.35)
    g.add_color_stop_rgba(1, 1, 1, 1, 0.05)
    cr.set_source(g)
    cr.fill()
    rounded_rect(cr, 2, 2, w - 5, h - 7, r)
    cr.set_line_width(2.5)
    cr.set_source(gold_pattern(0, h))
    cr.stroke()
    if label:
        fs = size or int(h * 0.52)
        if kind == "gold":
            text(cr, label, w / 2, (h - 4) / 2, fs, fill=(0.35, 0.18, 0.03), shadow=0,
                 display=display, max_w=w - 24)
        else:
            text(cr, label, w / 2, (h - 4) / 2, fs, fill=(1, 0.97, 0.86), outline=INK,
                 outline_w=1.3, shadow=1.5, display=display, max_w=w - 24)
    return surf


def glow(size, color=(1, 1, 1), inner=0.0, power=2.0):
    """A soft round glow, opaque colour with alpha falling off to the edge."""
    yy, xx = np.mgrid[0:size, 0:size]
    c = (size - 1) / 2
    d = np.sqrt((xx - c) ** 2 + (yy - c) ** 2) / (size / 2)
    a = np.clip(1 - np.clip((d - inner) / (1 - inner + 1e-9), 0, 1), 0, 1) ** power
    arr = np.zeros((size, size, 3))
    arr[...] = color
    return array_surface(arr, a)


# --- saving ---------------------------------------------------------------------------------

def save_png(ctx, surf, rel):
    surf.write_to_png(ctx.out(rel))


def save_jpg(ctx, surf, rel, quality=90):
    """Large opaque pictures go out as JPEG. No pixel may be pure black: black is the
    transparent colour of images without alpha."""
    import gi
    gi.require_version("GdkPixbuf", "2.0")
    from gi.repository import GdkPixbuf
    w, h = surf.get_width(), surf.get_height()
    flat, cr = new(w, h)
    cr.set_source_rgb(0.03, 0.03, 0.05)
    cr.paint()
    cr.set_source_surface(surf, 0, 0)
    cr.paint()
    flat.flush()
    stride = flat.get_stride()
    data = np.frombuffer(flat.get_data(), dtype=np.uint8).reshape(h, stride)[:, : w * 4]
    bgra = data.reshape(h, w, 4)
    rgbarr = np.ascontiguousarray(bgra[..., [2, 1, 0]])
    rgbarr = np.maximum(rgbarr, 10).astype(np.uint8)
    pb = GdkPixbuf.Pixbuf.new_from_data(rgbarr.tobytes(), GdkPixbuf.Colorspace.RGB, False, 8, w, h,
                                        w * 3)
    path = ctx.out(rel)
    tmp = path + ".tmp"
    pb.savev(tmp, "jpeg", ["quality"], [str(quality)])
    os.replace(tmp, path)


def save_atlas(ctx, entries, rel, width=512, pad=2):
    """Packs (name, surface) entries in rows into one PNG and writes its list file: the
    count, then five lines per entry (name, x, y, w, h)."""
    x = y = pad
    row_h = 0
    places = []
    for name, s in entries:
        w, h = s.get_width(), s.get_height()
        if x + w + pad > width:
            x = pad
            y += row_h + pad
            row_h = 0
        places.append((name, s, x, y, w, h))
        x += w + pad
        row_h = max(row_h, h)
    total_h = y + row_h + pad
    atlas, cr = new(width, total_h)
    lines = [str(len(places))]
    for name, s, px, py, w, h in places:
        cr.set_source_surface(s, px, py)
        cr.paint()
        lines += [name, str(px), str(py), str(w), str(h)]
    save_png(ctx, atlas, rel)
    txt = os.path.splitext(rel)[0] + ".txt"
    with open(ctx.out(txt), "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
