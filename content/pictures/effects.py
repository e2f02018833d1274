"""The particle pictures: sparks, glows, a ray, a drop, a star and flame and smoke puffs.

They are white or grey and carry their shape in a soft alpha falloff that reaches zero
well inside the edge: the game tints them when it draws them and adds most of them as
light, so they must read as light, not as flat stickers. They stay small (16..64 px),
as hundreds of them can be on screen at once, and share one atlas picture: the drawing
layer batches quads of one texture, and a change of texture between two particles costs
a draw call. Their order is the list file's (Game/gfx/effects/Particles/ParticlesList.txt,
committed), which the effects name by index."""

import math
import os
import sys

import cairo
import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from _art import array_surface, blur, fractal_noise, save_atlas  # noqa: E402

ATLAS = "Game/gfx/effects/Particles/Particles.png"


def grid(w, h):
    """Coordinates -1..1 across the picture (pixel centres), y downward."""
    ys, xs = np.mgrid[0:h, 0:w]
    return (xs + 0.5) / w * 2 - 1, (ys + 0.5) / h * 2 - 1


def edge_window(x, y, start=0.8):
    """1 inside, falling smoothly to 0 at the picture's border: no hard square edges."""
    def ramp(v):
        t = np.clip((1 - np.abs(v)) / (1 - start), 0, 1)
        return t * t * (3 - 2 * t)
    return ramp(x) * ramp(y)


def picture(alpha, shade=None):
    """White (or shaded grey) pixels with the given alpha."""
    h, w = alpha.shape
    arr = np.ones((h, w, 3))
    if shade is not None:
        arr *= np.clip(shade, 0, 1)[..., None]
    return array_surface(arr, np.clip(alpha, 0, 1))


def mask_of(w, h, draw, scale=4):
    """A shape drawn with cairo at scale x the size, as an alpha array of w x h."""
    surf = cairo.ImageSurface(cairo.FORMAT_A8, w * scale, h * scale)
    cr = cairo.Context(surf)
    cr.scale(scale, scale)
    draw(cr)
    cr.set_source_rgba(1, 1, 1, 1)
    cr.fill()
    stride = surf.get_stride()
    buf = np.frombuffer(surf.get_data(), dtype=np.uint8).reshape(h * scale, stride)
    big = buf[:, : w * scale].astype(float) / 255
    return big.reshape(h, scale, w, scale).mean(axis=(1, 3))


# --- glows and sparks -------------------------------------------------------------------------

def glow(size, power=2.0, core=0.0, core_width=0.18):
    """A round glow: a long soft falloff, and optionally a hot core on top."""
    x, y = grid(size, size)
    d = np.sqrt(x * x + y * y)
    a = np.clip(1 - d, 0, 1) ** power
    if core:
        a = a + core * np.exp(-(d / core_width) ** 2)
    return a * edge_window(x, y, 0.85)


def flare(size, arms=4, arm_width=0.05, arm_power=2.0, halo=0.5, halo_power=2.5,
          core_width=0.12, turn=0.0):
    """A hot point with thin arms of light and a faint halo: a spark."""
    x, y = grid(size, size)
    d = np.sqrt(x * x + y * y)
    a = halo * np.clip(1 - d, 0, 1) ** halo_power + np.exp(-(d / core_width) ** 2)
    for k in range(arms // 2):
        ang = math.radians(turn + 180.0 * k / (arms // 2))
        along = x * math.cos(ang) + y * math.sin(ang)
        across = -x * math.sin(ang) + y * math.cos(ang)
        a = a + np.exp(-(across / arm_width) ** 2) * np.clip(1 - np.abs(along), 0, 1) ** arm_power
    return a * edge_window(x, y, 0.85)


def ray(w, h):
    """A streak along y: narrow, brightest at the middle, fading out to both ends. The
    effects stretch it further along y."""
    x, y = grid(w, h)
    across = np.exp(-(x / 0.42) ** 2)
    along = np.clip(1 - np.abs(y), 0, 1) ** 1.6
    core = np.exp(-(x / 0.16) ** 2) * np.clip(1 - np.abs(y), 0, 1) ** 3
    return (0.65 * across * along + 0.5 * core) * edge_window(x, y, 0.75)


def ring(size):
    x, y = grid(size, size)
    d = np.sqrt(x * x + y * y)
    a = 0.8 * np.exp(-((d - 0.6) / 0.2) ** 2) + 0.25 * np.clip(1 - d, 0, 1) ** 3
    return a * edge_window(x, y, 0.85)


# --- shapes -----------------------------------------------------------------------------------

def drop(w, h):
    """A water drop, round below and drawn to a point above (it falls), with a bright
    rim and a highlight; soft edged."""
    def path(cr):
        cx, r = w / 2, w * 0.36
        cy = h - r - h * 0.12
        cr.move_to(cx, h * 0.08)
        cr.curve_to(cx + r * 0.35, cy - r * 1.2, cx + r, cy - r * 0.45, cx + r, cy)
        cr.arc(cx, cy, r, 0, math.pi)
        cr.curve_to(cx - r, cy - r * 0.45, cx - r * 0.35, cy - r * 1.2, cx, h * 0.08)
        cr.close_path()
    m = blur(mask_of(w, h, path), 0.9)
    x, y = grid(w, h)
    # Light water: the body half clear, the rim and a highlight bright.
    rim = np.clip(m - blur(m, 1.6) * 0.9, 0, 1) * 2.2
    hl = np.exp(-(((x + 0.25) / 0.18) ** 2 + ((y - 0.25) / 0.14) ** 2))
    a = m * 0.3 + rim * 0.6 + 0.6 * hl * m
    a = a + 0.35 * glow(max(w, h), 2.5)[(max(w, h) - h) // 2:(max(w, h) - h) // 2 + h,
                                          (max(w, h) - w) // 2:(max(w, h) - w) // 2 + w]
    return a * edge_window(x, y, 0.8)


def star(size, points=5):
    """A soft five-pointed star in a halo."""
    def path(cr):
        c = size / 2
        for k in range(points * 2):
            r = size * (0.40 if k % 2 == 0 else 0.17)
            ang = math.radians(-90 + 180.0 * k / points)
            px, py = c + r * math.cos(ang), c + r * math.sin(ang)
            (cr.move_to if k == 0 else cr.line_to)(px, py)
        cr.close_path()
    m = blur(mask_of(size, size, path), size / 32)
    x, y = grid(size, size)
    d = np.sqrt(x * x + y * y)
    # Brightest at the heart, the points thinning out into the halo.
    a = m * (0.25 + 0.4 * np.clip(1 - d / 0.8, 0, 1)) + 0.3 * np.clip(1 - d, 0, 1) ** 2.5
    a = a + 0.4 * np.exp(-(d / 0.14) ** 2)
    return a * edge_window(x, y, 0.85)


def puff(size, seed, flame=False):
    """A cloud of smoke, or a tongue of flame, made of noise inside a soft round falloff.
    Smoke keeps some shading (it is also drawn with plain alpha); a flame is bright white
    at its heart and narrows upward."""
    x, y = grid(size, size)
    n = fractal_noise(size, size, seed, octaves=4, base=3)
    n2 = fractal_noise(size, size, seed + 77, octaves=3, base=5)
    if flame:
        # Narrow toward the top, round at the bottom.
        widen = 0.55 + 0.45 * np.clip((y + 1) / 1.6, 0, 1)
        d = np.sqrt((x / widen) ** 2 + ((y - 0.1) / 0.95) ** 2)
        body = np.clip(1 - d, 0, 1) ** 1.3
        # Kept below full strength: dozens of flames overlap in an arm of fire.
        heart = np.exp(-((x / 0.25) ** 2 + ((y - 0.25) / 0.3) ** 2))
        a = 0.75 * (body * (0.55 + 0.9 * (n - 0.5)) + 0.55 * heart)
        shade = None
    else:
        d = np.sqrt(x * x + y * y) + (n - 0.5) * 0.45
        body = np.clip(1 - d / 0.92, 0, 1) ** 1.1
        a = body * (0.45 + 0.9 * (n2 - 0.3))
        a = 0.8 * blur(a, size / 40)
        # Lit from above: the top of the cloud brighter than its underside.
        shade = 0.78 + 0.22 * np.clip(0.5 - y * 0.5, 0, 1) + (n2 - 0.5) * 0.15
    return picture(a * edge_window(x, y, 0.8), shade)


# The list file's order is the index each effect names; the atlas keeps the same order.
PICTURES = [
    ("spark", lambda: picture(flare(32, arms=4, arm_width=0.06, halo=0.45))),
    ("dot", lambda: picture(glow(16, 1.6))),
    ("linespark", lambda: picture(glow(32, 3.0, core=0.9, core_width=0.2))),
    ("drop", lambda: picture(drop(16, 24))),
    ("ring", lambda: picture(ring(48))),
    ("glow", lambda: picture(glow(64, 2.2) * 0.9)),
    ("flare", lambda: picture(flare(48, arms=4, arm_width=0.035, arm_power=1.5, halo=0.35,
                                        core_width=0.1))),
    ("ray", lambda: picture(ray(16, 64))),
    ("smoke0", lambda: puff(64, 801)),
    ("flame0", lambda: puff(64, 902, flame=True)),
    ("flame1", lambda: puff(64, 1003, flame=True)),
    ("smoke1", lambda: puff(64, 1104)),
    ("glowcore", lambda: picture(glow(32, 2.0, core=0.6, core_width=0.25))),
    ("star", lambda: picture(star(32))),
    ("twinkle", lambda: picture(flare(32, arms=8, arm_width=0.045, arm_power=2.5, halo=0.3,
                                          core_width=0.14, turn=0))),
    ("linerise", lambda: picture(glow(48, 2.6, core=0.7, core_width=0.15))),
]


def bake(ctx):
    save_atlas(ctx, [(name, make()) for name, make in PICTURES], ATLAS, width=256)
