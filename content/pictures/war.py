"""The war stories' paintings: Marathon (the bandits driven out of the woods), Plataea
(the battle with the eastern army on the plain below the walls), Salamis (the sea battle
with the sorcerer's pirate fleet) and Thermopylae (storming the sorcerer's camp on the
crag in a storm). Same pottery look and brushes as the story cutscenes (story.py); the
layers' sizes follow from their handles, scales and drifts in the war story pop-up."""

import math
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from _art import GOLD, mixc  # noqa: E402
from story import (CH, CLAY, CLAY_DARK, CLAY_LIGHT, CREAM, CW, EYE_GREEN, GLAZE, PURPLE, RED,  # noqa: E402
                   SLIP, Fig, Layer, banner, bolt, check_cover, cloud_band, col, crowd, figure, fill,
                   finish, fires, hoplite, incise_along, land, line, pine, previews, rgrad, ridge, sea,
                   ship, sky, vignette, walls, zigzag)

# The brushes live in the story module, which draws on the figure modules.
SOURCES = ["content/pictures/story.py", "content/pictures/characters.py",
           "content/pictures/monsters.py", "content/pictures/map.py",
           "Game/data/MapScreen/MapObjects.txt"]


def L(path, size, handle, p0, p1, s0, s1, opaque=False):
    return Layer(path, size, handle, p0, p1, s0, s1, opaque)


def marathon(ctx):
    d = "WarScene-Marathon/"
    B = L(d + "back.jpg", (CW, CH), (683, 0), (512, 0), (544, 0), 1.1, 1.1, True)
    F = L(d + "Front.png", (CW, CH), (683, 384), (512, 384), (480, 384), 1.1, 1.2)
    surf, cr = B.begin()
    sky(cr, CW, CH, [(0, (0.78, 0.46, 0.30)), (0.7, (0.98, 0.80, 0.55)), (1, (1.0, 0.92, 0.72))], horizon=420)
    land(cr, ridge(-40, CW + 40, 380, 30, 201), CH, mixc(SLIP, CLAY, 0.3))
    # the wood's far edge, pale, then nearer, darker
    for i, (base, c, hh) in enumerate(((430, mixc(SLIP, CLAY, 0.5), 90), (500, CLAY, 130))):
        rng = np.random.default_rng(202 + i)
        land(cr, ridge(-40, CW + 40, base, 10, 204 + i), CH, c)
        for x in np.arange(-40, CW + 40, hh * 0.35):
            pine(cr, x + rng.uniform(-10, 10), base + 10, hh * rng.uniform(0.8, 1.2), c)
    land(cr, ridge(-40, CW + 40, 560, 12, 206), CH, mixc(CLAY, CLAY_DARK, 0.5))
    # bandits running off into the trees on the left
    crowd(cr, 120, 520, 580, 80, 207, face=-1, kinds=("man",), body=CLAY_DARK, inc=SLIP,
          front=(20, 70), back=(-160, -120), stride=1.4, lean=1.0)
    vignette(cr, CW, CH, 0.22)
    finish(ctx, B, surf, 21)
    surf, cr = F.begin()
    ground = ridge(-60, CW + 60, 690, 14, 208)
    land(cr, ground, CH + 80, GLAZE)
    incise_along(cr, ground, 10, 1.6, CREAM, 0.5)
    for x, hh in ((40, 700), (170, 560), (1230, 640), (1330, 720)):
        pine(cr, x, 720, hh, GLAZE, inc=(CREAM, 0.4), lw=1.4)
    # the hoplites driving them out, from the right
    for i, x in enumerate(range(640, 1160, 95)):
        figure(cr, x, 700, 220, hoplite(spear=-10, front=(-10, 10), robe_col=RED if i % 2 else None,
                                        shield=(GOLD if i % 2 else CREAM)), face=-1)
    figure(cr, 470, 700, 200, Fig(front=(30, 80), back=(-150, -120), stride=1.5, lean=1.5, beard=True), face=-1)
    finish(ctx, F, surf, 22)
    return [B, F]


def plataea(ctx):
    d = "WarScene-Plaetea/"
    B = L(d + "back.jpg", (CW, CH), (683, 384), (512, 384), (512, 384), 1.0, 1.0, True)
    M = L(d + "Field.png", (1380, 420), (690, 419), (512, 768), (480, 768), 1.0, 1.1)
    F = L(d + "FirstPlan.png", (620, 560), (619, 559), (1195, 768), (1195, 768), 1.0, 1.2)
    surf, cr = B.begin()
    sky(cr, CW, CH, [(0, (0.72, 0.40, 0.30)), (0.7, (0.97, 0.74, 0.50)), (1, (1.0, 0.88, 0.66))], horizon=400)
    land(cr, ridge(-20, CW + 20, 330, 30, 211), CH, mixc(SLIP, CLAY, 0.3))
    # the city walls on their hill, pale with distance
    land(cr, ridge(-20, 700, 360, 20, 212), CH, mixc(SLIP, CLAY, 0.45))
    walls(cr, 60, 620, 350, 50, mixc(SLIP, CLAY, 0.2), towers=4, inc=(CLAY, 0.5))
    land(cr, ridge(-20, CW + 20, 420, 8, 213), CH, mixc(CLAY_LIGHT, CLAY, 0.4))
    # the eastern host on the plain, rank on rank
    for r, (base, hh) in enumerate(((440, 28), (460, 34))):
        crowd(cr, 700 + r * 20, CW + 20, base, hh, 214 + r, face=-1, kinds=("eastern",),
              body=mixc(CLAY_DARK, SLIP, 0.3 - r * 0.15), inc=SLIP, step=0.4)
    for x in range(760, CW, 160):
        banner(cr, x, 350, 90, mixc(RED, SLIP, 0.35), face=-1)
    vignette(cr, CW, CH, 0.2)
    finish(ctx, B, surf, 23)
    surf, cr = M.begin()
    field = ridge(-100, 1500, 500, 10, 215)
    land(cr, field, 900, CLAY_DARK)
    incise_along(cr, field, 8, 1.4, SLIP, 0.4)
    crowd(cr, -40, 560, 560, 120, 216, face=1, kinds=("hoplite",), body=mixc(CLAY_DARK, GLAZE, 0.6), step=0.4,
          spear=0, front=(-10, 0))
    crowd(cr, 700, 1500, 560, 110, 217, face=-1, kinds=("eastern",), body=mixc(CLAY_DARK, GLAZE, 0.5), step=0.42)
    finish(ctx, M, surf, 24)
    surf, cr = F.begin()
    fill(cr, [(820, 768), (900, 650), (1100, 620), (1400, 600), (1400, 800), (820, 800)], GLAZE, tension=0.6)
    figure(cr, 1180, 740, 420, hoplite(spear=-15, front=(-15, 5), shield=GOLD, robe_col=RED), face=-1)
    finish(ctx, F, surf, 25)
    return [B, M, F]


def salamis(ctx):
    d = "WarScene-Salamis/"
    B = L(d + "back.jpg", (CW, CH), (683, 384), (512, 384), (512, 384), 1.0, 1.15, True)
    F = L(d + "Front.png", (CW, CH), (683, 384), (512, 384), (560, 384), 1.0, 1.2)
    surf, cr = B.begin()
    sky(cr, CW, CH, [(0, (0.50, 0.26, 0.26)), (0.6, (0.90, 0.60, 0.40)), (1, (0.99, 0.82, 0.58))], horizon=360)
    land(cr, ridge(-20, 500, 350, 30, 221), CH, mixc(SLIP, CLAY, 0.45))
    land(cr, ridge(900, CW + 20, 345, 20, 222), CH, mixc(SLIP, CLAY, 0.45))
    sea(cr, 360, CH, (0.85, 0.56, 0.40), (0.22, 0.12, 0.14), CREAM, 223, a=0.5, n=260)
    for x, c, L_ in ((200, (0.45, 0.24, 0.20), 80), (420, (0.45, 0.24, 0.20), 70), (900, (0.35, 0.18, 0.20), 90),
                     (1150, (0.35, 0.18, 0.20), 70)):
        ship(cr, x, 380, L_, c, sail=c if x > 800 else CREAM, oars=True, face=1 if x < 800 else -1)
    fires(cr, [(980, 360)], 14, 224)
    vignette(cr, CW, CH, 0.22)
    finish(ctx, B, surf, 26)
    surf, cr = F.begin()
    rng = np.random.default_rng(225)
    for row in range(6):
        y = 600 + row * 30
        pts = [(x, y + 10 * math.sin(x / 70.0 + row)) for x in range(-300, 1700, 20)]
        land(cr, pts, CH + 300, mixc((0.30, 0.14, 0.14), GLAZE, row / 5.0), 0.9 if row < 2 else 1.0)
        for x in range(-300 + row * 40 % 90, 1700, 100):
            cr.arc(x, y + 18 + 10 * math.sin(x / 70.0 + row), 7 + row, math.pi, 2.3 * math.pi)
            cr.set_line_width(1.5 + row * 0.3)
            col(cr, CREAM, 0.3 + row * 0.06)
            cr.stroke()
    # our galley ramming the pirate with the green-eyed sail
    ship(cr, 900, 620, 520, mixc(PURPLE, GLAZE, 0.5), sail=mixc(PURPLE, GLAZE, 0.6), inc=(CREAM, 0.5), face=-1,
         sail_mark=(EYE_GREEN, "eye"))
    fires(cr, [(820, 600), (980, 606)], 26, 226)
    ship(cr, 420, 660, 560, GLAZE, sail=CREAM, inc=(CREAM, 0.7), face=1, sail_mark=(GOLD, "sun"))
    finish(ctx, F, surf, 27)
    return [B, F]


def thermopylae(ctx):
    d = "WarScene-Thermopile/"
    B = L(d + "back.jpg", (CW, CH), (683, 0), (512, 0), (512, 0), 1.0, 1.0, True)
    M = L(d + "Second.png", (CW, CH), (683, 384), (512, 384), (512, 384), 1.0, 1.1)
    F = L(d + "Front.png", (CW, 400), (683, 399), (512, 768), (512, 768), 1.0, 1.25)
    surf, cr = B.begin()
    sky(cr, CW, CH, [(0, (0.14, 0.08, 0.14)), (0.6, (0.36, 0.18, 0.26)), (1, (0.66, 0.36, 0.34))], horizon=520)
    rng = np.random.default_rng(231)
    for k in range(8):
        cloud_band(cr, -100 + k * 190, 120 + rng.uniform(0, 80), 300, 70, (0.20, 0.10, 0.18), 0.9,
                   seed=int(rng.integers(999)), rim=((0.8, 0.6, 0.7), 1.4, 0.4))
    bolt(cr, zigzag(300, 120, 420, 420, 6, 232, 25), 3)
    # the crag and the sorcerer's camp on it
    crag = [(560, CH), (600, 420), (700, 300), (780, 260), (900, 250), (980, 300), (1060, 420), (1120, CH)]
    fill(cr, crag, (0.26, 0.12, 0.18), tension=0.5)
    for x in (720, 820, 920):
        fill(cr, [(x - 45, 270), (x + 45, 270), (x, 215)], (0.36, 0.14, 0.34))
    cr.arc(840, 200, 80, 0, 2 * math.pi)
    cr.set_source(rgrad(840, 200, 80, [(0, EYE_GREEN + (0.5,)), (1, EYE_GREEN + (0,))]))
    cr.fill()
    line(cr, [(840, 262), (840, 190)], 4, GLAZE)
    cr.arc(840, 190, 8, 0, 2 * math.pi)
    col(cr, EYE_GREEN)
    cr.fill()
    land(cr, ridge(-20, CW + 20, 560, 20, 233), CH, (0.30, 0.14, 0.18))
    vignette(cr, CW, CH, 0.3)
    finish(ctx, B, surf, 28)
    surf, cr = M.begin()
    # the attack climbing the crag's path
    path = [(300, 700), (480, 600), (620, 520), (700, 440)]
    for i in range(12):
        t = i / 11.0
        x = 300 + (700 - 300) * t
        y = 700 - (700 - 440) * t
        figure(cr, x, y, 110 - 40 * t, hoplite(spear=30, front=(20, 30), body=mixc(GLAZE, (0.3, 0.15, 0.2), t)), face=1)
    line(cr, path, 3, CREAM, 0.3, tension=1.0)
    for _ in range(200):
        x, y = rng.uniform(-100, CW + 100), rng.uniform(0, CH)
        line(cr, [(x, y), (x - 10, y + 36)], 1.0, (0.85, 0.80, 0.90), rng.uniform(0.08, 0.22))
    finish(ctx, M, surf, 29, grain=0.0)
    surf, cr = F.begin()
    rocks = ridge(-80, CW + 80, 640, 40, 234)
    land(cr, rocks, CH + 100, GLAZE)
    incise_along(cr, rocks, 10, 1.6, CREAM, 0.45)
    figure(cr, 200, 740, 330, hoplite(spear=-25, front=(20, 40), shield=GOLD, robe_col=RED), face=1)
    figure(cr, 1150, 760, 300, hoplite(spear=-20, front=(20, 40), shield=CREAM), face=1)
    finish(ctx, F, surf, 30)
    return [B, M, F]


WARS = [("Marathon", marathon), ("Plaetea", plataea), ("Salamis", salamis), ("Thermopile", thermopylae)]


def bake(ctx):
    out = []
    for key, fn in WARS:
        layers = fn(ctx)
        check_cover(layers, "WarScene-" + key)
        out.append((key, layers))
    previews(ctx, out, "story-war-sheet.png", poses=())
