"""The contact sheet: every baked picture of Game/ on one page, at its own size (large
ones shrunk), each with its path under it, on a neutral grey, so the set can be judged
together."""

import os

import cairo
import numpy as np

CELL_MAX = 260
SHEET_W = 1600
PAD = 14
LABEL_H = 16


def load(path):
    if path.lower().endswith(".png"):
        return cairo.ImageSurface.create_from_png(path)
    import gi
    gi.require_version("GdkPixbuf", "2.0")
    from gi.repository import GdkPixbuf
    pb = GdkPixbuf.Pixbuf.new_from_file(path)
    w, h, n, stride = pb.get_width(), pb.get_height(), pb.get_n_channels(), pb.get_rowstride()
    px = np.frombuffer(pb.get_pixels(), dtype=np.uint8)
    rows = np.stack([px[y * stride: y * stride + w * n] for y in range(h)]).reshape(h, w, n)
    surf = cairo.ImageSurface(cairo.FORMAT_RGB24, w, h)
    buf = np.frombuffer(surf.get_data(), dtype=np.uint8).reshape(h, surf.get_stride())
    out = np.zeros((h, w, 4), dtype=np.uint8)
    out[..., 0], out[..., 1], out[..., 2], out[..., 3] = rows[..., 2], rows[..., 1], rows[..., 0], 255
    buf[:, : w * 4] = out.reshape(h, w * 4)
    surf.mark_dirty()
    return surf


def bake(ctx, out_rel):
    game = os.path.join(ctx.root, "Game")
    files = []
    for d, dirs, names in os.walk(game):
        dirs[:] = sorted(x for x in dirs if not x.startswith("."))
        for n in sorted(names):
            if n.lower().endswith((".png", ".jpg")):
                files.append(os.path.join(d, n))
    items = []
    for p in files:
        s = load(p)
        w, h = s.get_width(), s.get_height()
        k = min(1.0, CELL_MAX / max(w, h))
        items.append((os.path.relpath(p, game), s, k, int(w * k), int(h * k), w, h))
    # Shelf layout.
    x, y, row_h = PAD, PAD + 40, 0
    places = []
    probe = cairo.Context(cairo.ImageSurface(cairo.FORMAT_RGB24, 4, 4))
    probe.select_font_face("Open Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    probe.set_font_size(11)
    for it in items:
        label = f"{it[0]} {it[5]}x{it[6]}" + (f" @{it[2]:.2f}" if it[2] < 1 else "")
        cw = max(it[3], int(probe.text_extents(label).x_advance) + 4)
        ch = it[4] + LABEL_H + 4
        if x + cw + PAD > SHEET_W:
            x = PAD
            y += row_h + PAD
            row_h = 0
        places.append((it, x, y, cw))
        x += cw + PAD
        row_h = max(row_h, ch)
    total_h = y + row_h + PAD
    board = mock_board(game)
    board_y = total_h
    if board is not None:
        total_h += board.get_height() + PAD * 2 + 30
    screen = mock_level_screen(game)
    screen_y = total_h
    if screen is not None:
        total_h += screen.get_height() + PAD * 2 + 30
    previews = map_previews(game)
    previews_y = total_h
    for _, s in previews:
        total_h += int(s.get_height() * PREVIEW_K) + PAD * 2 + 30
    sheet = cairo.ImageSurface(cairo.FORMAT_RGB24, SHEET_W, total_h)
    cr = cairo.Context(sheet)
    cr.set_source_rgb(0.5, 0.5, 0.5)
    cr.paint()
    cr.select_font_face("Open Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    cr.set_font_size(22)
    cr.set_source_rgb(1, 1, 1)
    cr.move_to(PAD, 32)
    cr.show_text(f"Avalorn contact sheet: {len(items)} pictures (shrunk ones marked with their scale)")
    cr.set_font_size(11)
    for (rel, s, k, w, h, ow, oh), px, py, cw in places:
        cr.save()
        cr.translate(px, py)
        cr.scale(k, k)
        cr.set_source_surface(s, 0, 0)
        cr.get_source().set_filter(cairo.FILTER_GOOD if k < 1 else cairo.FILTER_NEAREST)
        cr.paint()
        cr.restore()
        label = f"{rel} {ow}x{oh}" + (f" @{k:.2f}" if k < 1 else "")
        cr.set_source_rgb(0.05, 0.05, 0.05)
        cr.move_to(px, py + h + 13)
        cr.show_text(label)
    if board is not None:
        cr.set_font_size(18)
        cr.set_source_rgb(1, 1, 1)
        cr.move_to(PAD, board_y + 24)
        cr.show_text("A board put together from the atlases and the frame rules (60 px cells):")
        cr.set_source_surface(board, PAD, board_y + 34)
        cr.paint()
    if screen is not None:
        cr.set_font_size(18)
        cr.set_source_rgb(1, 1, 1)
        cr.move_to(PAD, screen_y + 24)
        cr.show_text("The level play screen laid out as the game places its pictures (the loading "
                     "picture stands in for a level background), at 1366 x 768:")
        cr.set_source_surface(screen, PAD, screen_y + 34)
        cr.paint()
    y = previews_y
    for title, s in previews:
        cr.set_font_size(18)
        cr.set_source_rgb(1, 1, 1)
        cr.move_to(PAD, y + 24)
        cr.show_text(title)
        cr.save()
        cr.translate(PAD, y + 34)
        cr.scale(PREVIEW_K, PREVIEW_K)
        cr.set_source_surface(s, 0, 0)
        cr.get_source().set_filter(cairo.FILTER_GOOD)
        cr.paint()
        cr.restore()
        y += int(s.get_height() * PREVIEW_K) + PAD * 2 + 30
    sheet.write_to_png(ctx.out(out_rel))


PREVIEW_K = 0.75


def map_previews(game):
    """The city map put together by its picture module (sky, land, objects, covers and the
    dark layer) at three stages of the building queue."""
    out = []
    for name, stage in (("map-000.png", "at the start"), ("map-050.png", "with the first four rows bought"),
                        ("map-100.png", "with everything bought")):
        p = os.path.join(game, ".baked", "previews", name)
        if os.path.exists(p):
            out.append((f"The city map {stage} (whole panorama, 2048 x 768, shown at {PREVIEW_K:.2f}):",
                        load(p)))
    return out


def read_atlas(png):
    img = cairo.ImageSurface.create_from_png(png)
    lines = [ln.strip() for ln in open(png[:-4] + ".txt")]
    out = {}
    for i in range(1, len(lines) - 4, 5):
        out[lines[i].upper()] = (img, int(lines[i + 1]), int(lines[i + 2]), int(lines[i + 3]),
                                 int(lines[i + 4]))
    return out


def draw_entry(cr, entry, cx, cy):
    img, x, y, w, h = entry
    cr.save()
    cr.rectangle(cx - w / 2, cy - h / 2, w, h)
    cr.clip()
    cr.set_source_surface(img, cx - w / 2 - x, cy - h / 2 - y)
    cr.paint()
    cr.restore()


FRAME_RULES = [
    lambda H, i, j: not H(i - 1, j - 1) and not H(i - 1, j) and H(i, j - 1),
    lambda H, i, j: not H(i - 1, j + 1) and not H(i, j + 1) and H(i - 1, j),
    lambda H, i, j: not H(i + 1, j - 1) and not H(i + 1, j) and H(i, j - 1),
    lambda H, i, j: not H(i - 1, j - 1) and not H(i, j - 1) and H(i - 1, j),
    lambda H, i, j: not H(i - 1, j) and not H(i - 1, j + 1) and H(i, j + 1),
    lambda H, i, j: not H(i, j + 1) and not H(i + 1, j + 1) and H(i + 1, j),
    lambda H, i, j: not H(i + 1, j + 1) and not H(i + 1, j) and H(i, j + 1),
    lambda H, i, j: not H(i, j - 1) and not H(i + 1, j - 1) and H(i + 1, j),
    lambda H, i, j: H(i - 1, j - 1) and not H(i - 1, j),
    lambda H, i, j: not H(i - 1, j) and not H(i, j + 1) and not H(i - 1, j + 1),
    lambda H, i, j: not H(i + 1, j) and not H(i, j - 1),
    lambda H, i, j: not H(i, j - 1) and H(i - 1, j - 1),
    lambda H, i, j: not H(i - 1, j) and H(i - 1, j + 1),
    lambda H, i, j: not H(i, j + 1) and not H(i + 1, j + 1) and not H(i + 1, j),
    lambda H, i, j: not H(i + 1, j) and not H(i + 1, j + 1) and not H(i, j + 1),
    lambda H, i, j: not H(i, j - 1) and H(i + 1, j - 1),
    lambda H, i, j: not H(i - 1, j - 1) and not H(i - 1, j) and not H(i, j - 1),
    lambda H, i, j: not H(i, j + 1) and H(i - 1, j + 1),
    lambda H, i, j: not H(i + 1, j) and H(i, j - 1),
    lambda H, i, j: not H(i - 1, j - 1) and not H(i, j - 1) and not H(i - 1, j),
    lambda H, i, j: not H(i - 1, j) and not H(i, j + 1) and not H(i - 1, j + 1),
    lambda H, i, j: not H(i, j + 1) and H(i + 1, j + 1),
    lambda H, i, j: not H(i + 1, j) and H(i + 1, j + 1),
    lambda H, i, j: not H(i, j - 1) and not H(i + 1, j) and not H(i + 1, j - 1),
]

MOCK = [
    "..3333....",
    ".3222233..",
    "3211112233",
    "3211111223",
    ".21111112.",
    "..2211112.",
    "...2211...",
    "....22....",
]


def mock_board(game, transparent=False):
    try:
        chips = read_atlas(os.path.join(game, "gfx/Match3/Chips.png"))
        tiles = read_atlas(os.path.join(game, "gfx/Match3/Tiles.png"))
        obst = read_atlas(os.path.join(game, "gfx/Match3/Obstacles.png"))
        border = cairo.ImageSurface.create_from_png(os.path.join(game, "gfx/Match3/BoardBorder.png"))
    except (OSError, cairo.Error, KeyError):
        return None
    rows, cols = len(MOCK), len(MOCK[0])
    cell = 60
    w, h = cols * cell + 80, rows * cell + 80
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32 if transparent else cairo.FORMAT_RGB24, w, h)
    cr = cairo.Context(surf)
    if not transparent:
        g = cairo.LinearGradient(0, 0, 0, h)
        g.add_color_stop_rgb(0, 0.35, 0.55, 0.75)
        g.add_color_stop_rgb(1, 0.55, 0.45, 0.35)
        cr.set_source(g)
        cr.paint()

    def H(i, j):
        return 0 <= i < rows and 0 <= j < cols and MOCK[i][j] != "."

    ox, oy = 40 + cell / 2, 40 + cell / 2
    k = 0
    for i in range(rows):
        for j in range(cols):
            if not H(i, j):
                continue
            cx, cy = ox + j * cell, oy + i * cell
            draw_entry(cr, tiles["FLOOR" + MOCK[i][j]], cx, cy)
            if (i * 7 + j * 3) % 11 == 5:
                draw_entry(cr, tiles["OVERLAY1"], cx, cy)
            k += 1
            kind = (i * 5 + j * 3 + (i * j) % 4) % 7 + 1
            name = "CHIP%d" % kind
            if (i, j) == (3, 4):
                name = "CROSS"
            elif (i, j) == (4, 6):
                name = "LIGHTNING"
            elif (i, j) == (2, 7):
                name = "BOMB"
            if (i, j) in ((5, 3), (2, 2)):
                draw_entry(cr, obst["BOX1" if i == 5 else "BOX2"], cx, cy)
                continue
            if (i, j) == (6, 4):
                draw_entry(cr, obst["CHEST"], cx, cy)
                continue
            draw_entry(cr, chips[name], cx, cy)
            if (i, j) in ((3, 2), (4, 5)):
                draw_entry(cr, obst["CHAIN"], cx, cy)
            if (i, j) == (3, 6):
                draw_entry(cr, chips["SELECT"], cx, cy)
    for i in range(rows):
        for j in range(cols):
            if not H(i, j):
                continue
            cx, cy = ox + j * cell + 1, oy + i * cell
            for n, rule in enumerate(FRAME_RULES):
                if rule(H, i, j):
                    cr.save()
                    cr.rectangle(cx - 36, cy - 36, 72, 72)
                    cr.clip()
                    cr.set_source_surface(border, cx - 36 - (n % 6) * 72, cy - 36 - (n // 6) * 72)
                    cr.paint()
                    cr.restore()
    return surf


def mock_level_screen(game):
    """Panels, buttons, lines and a caption at the positions the level screen uses."""
    def img(rel):
        p = os.path.join(game, rel)
        return load(p) if os.path.exists(p) else None

    back = img("gfx/gui/loading/back.jpg")
    board = mock_board(game, transparent=True)
    if back is None or board is None:
        return None
    surf = cairo.ImageSurface(cairo.FORMAT_RGB24, 1366, 768)
    cr = cairo.Context(surf)
    cr.set_source_surface(back, 0, 0)
    cr.paint()
    ox = 171  # the 1024-wide frame inside the canvas

    def put(s, x, y):
        if s is not None:
            cr.set_source_surface(s, ox + x, y)
            cr.paint()

    # The board's middle at (512, 410), as for a level without a monster.
    put(board, 512 - board.get_width() / 2, 410 - board.get_height() / 2)
    loc = "Local/en/"
    put(img(loc + "gfx/MainGame/TopPanel.png"), -75, 0)
    put(img(loc + "gfx/MainGame/InGameMenuButton.png"), -75 + 24, 8)
    put(img("gfx/gui/mainGame/LeftPanel.png"), -171, 90)
    for i in range(6):
        state = ["Normal", "Disabled", "Normal", "Disabled", "Normal", "Normal"][i]
        put(img("gfx/gui/mainGame/PowerUp%d-%s.png" % (i, state)), -171, 90 + 106 * i)
        put(img("gfx/gui/mainGame/PowerUpRes.png"), -171 + 90, 90 + 106 * i + 75)
        put(img("gfx/gui/mainGame/Chip%d.png" % (i + 1)), -171 + 90, 90 + 106 * i + 75)
        if state == "Disabled" and i in (1, 3):
            lock = img("gfx/gui/mainGame/Lock.png")
            put(lock, -171 + 70 - 24, 90 + 106 * i + 52 - 28)
    put(img(loc + "gfx/MainGame/BonusPanel.png"), 1061, 194)
    line = img("gfx/gui/mainGame/timeline.png")
    if line is not None:
        cr.save()
        cr.rectangle(ox + 1061 + 90, 194 + 53 + 100, 24, 204)
        cr.clip()
        cr.set_source_surface(line, ox + 1061 + 90, 194 + 53)
        cr.paint()
        cr.restore()
    put(img("gfx/gui/mainGame/BottomPanel.png"), -171, 727)
    cap = img(loc + "gfx/captions/GetReady.png")
    if cap is not None:
        put(cap, 512 - cap.get_width() / 2, 384 - cap.get_height() / 2)
    cr.set_source_rgb(1, 1, 1)
    cr.select_font_face("Open Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    cr.set_font_size(16)
    for x, t in ((-75 + 1024 + 10, "1 - 3"), (-75 + 900 + 10, "1250"), (-75 + 544 + 6, "3/40")):
        cr.move_to(ox + x, 42)
        cr.show_text(t)
    return surf
