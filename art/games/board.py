"""Cờ tướng and Cờ úp: the board, the wooden pieces, the marks of a move and the banners."""

from kit import *

HAN = "WenQuanYi Micro Hei"
TILE = 68
# The piece sheet's columns, and each side's character for them.
COLUMNS = ["chariot", "horse", "elephant", "advisor", "king", "soldier", "cannon"]
GLYPHS = [
    {"chariot": "俥", "horse": "傌", "elephant": "相", "advisor": "仕", "king": "帥", "soldier": "兵", "cannon": "炮"},
    {"chariot": "車", "horse": "馬", "elephant": "象", "advisor": "士", "king": "將", "soldier": "卒", "cannon": "砲"},
]
INKS = [RED, INK]
WOOD_FACE = radial("#fff1cf", "#f0cf94", "#d9a65c", centre=(0.4, 0.32), radius=0.75)
WOOD_RIM = linear("#c98a45", "#7a4520")


def disc(*face, back=False):
    """A wooden disc filling a tile; the face sits within the inner ring."""
    fill = radial("#8e2a1c", "#5c140c", centre=(0.4, 0.32), radius=0.8) if back else WOOD_FACE
    return place(shadow(circle(0, 2.5, 31, WOOD_RIM), circle(0, 0, 31, fill, stroke="#6b3a12", stroke_width=1.4),
                        face, blur=1.2, dy=1.2), TILE / 2, TILE / 2 - 1)


def piece(glyph, colour):
    return disc(circle(0, 0, 25.5, "none", stroke=colour, stroke_width=1.8),
                text(glyph, 0, -0.5, 33, colour, family=HAN, weight=400, outline=colour, outline_width=1.1))


def piece_back():
    return disc(circle(0, 0, 25.5, "none", stroke=GOLD, stroke_width=1.6), bronze_drum(0, 0, 21, opacity=0.9),
                back=True)


def piece_sheet():
    tiles = []
    for row in range(2):
        tiles += [piece(GLYPHS[row][kind], INKS[row]) for kind in COLUMNS]
        tiles.append(piece_back() if row == 0 else piece_back())
    return tile_sheet("ccpiece.png", TILE, TILE, tiles, columns=8, scale=2)


# The board, 625 x 734: files at 0.057 + 0.110625 c of the width, ranks from the bottom at 0.073 + 0.094 r of
# the height up to the river and at 0.547 + 0.094 (r - 5) beyond it.
WIDTH, HEIGHT = 625, 734


def file_x(column):
    return WIDTH * (0.057 + 0.110625 * column)


def rank_y(row):
    up = 0.073 + 0.094 * row if row <= 4 else 0.547 + 0.094 * (row - 5)
    return HEIGHT * (1 - up)


def point_marks(column, row):
    """The little corners that mark where soldiers and cannons start."""
    x, y, gap, arm = file_x(column), rank_y(row), 5, 11
    marks = []
    for dx in (-1, 1):
        if 0 <= column + dx <= 8:
            for dy in (-1, 1):
                marks.append(f"M{x + dx * (gap + arm)} {y + dy * gap}H{x + dx * gap}V{y + dy * (gap + arm)}")
    return line("".join(marks), "#5a2e10", 1.6)


def board():
    ink = "#5a2e10"
    grid = "".join(f"M{file_x(0)} {rank_y(r)}H{file_x(8)}" for r in range(10))
    for c in range(9):
        if c in (0, 8):
            grid += f"M{file_x(c)} {rank_y(0)}V{rank_y(9)}"
        else:
            grid += f"M{file_x(c)} {rank_y(0)}V{rank_y(4)}M{file_x(c)} {rank_y(5)}V{rank_y(9)}"
    for low, high in ((0, 2), (7, 9)):
        grid += f"M{file_x(3)} {rank_y(low)}L{file_x(5)} {rank_y(high)}M{file_x(5)} {rank_y(low)}L{file_x(3)} {rank_y(high)}"
    marks = [point_marks(c, r) for r in (2, 7) for c in (1, 7)]
    marks += [point_marks(c, r) for r in (3, 6) for c in (0, 2, 4, 6, 8)]
    river = (rank_y(4) + rank_y(5)) / 2
    words = [text("楚 河", file_x(2), river, 40, "#6b3a12", family=HAN, weight=400, opacity=0.8),
             text("漢 界", file_x(6), river, 40, "#6b3a12", family=HAN, weight=400, opacity=0.8)]
    frame = 16
    return [rect(0, 0, WIDTH, HEIGHT, WOOD_FILL, 18),
            rect(5, 5, WIDTH - 10, HEIGHT - 10, "none", 14, stroke=GOLD_EDGE, stroke_width=3),
            rect(frame, frame, WIDTH - 2 * frame, HEIGHT - 2 * frame,
                 radial("#f7d9a0", "#e6b86c", "#cf9a4e", centre=(0.5, 0.45), radius=0.8), 6),
            rect(file_x(0) - 9, rank_y(9) - 9, file_x(8) - file_x(0) + 18, rank_y(0) - rank_y(9) + 18, "none",
                 stroke=ink, stroke_width=3),
            line(grid, ink, 2), marks, words]


def ring(radius, colour, width, dashes=None):
    return circle(0, 0, radius, "none", stroke=colour, stroke_width=width, stroke_dasharray=dashes)


def marks():
    """The selection ring, the target dot, the last move and the piece that can be taken."""
    yield picture("cochonquan.png", 80, 80,
                  place(glow(ring(35, GOLD_LIGHT, 4, "14 6"), ring(30, "#fff8d6", 1.5), blur=2.5), 40, 40), scale=2)
    yield picture("nuocdi.png", 40, 40,
                  place(glow(circle(0, 0, 11, radial("#d8ffe9", "#3fd18b", "#0c7a4c"), stroke=WHITE, stroke_width=1.5),
                             colour="#5cffb0", blur=3), 20, 20), scale=2)
    yield picture("nuocvuadi.png", 80, 80,
                  place([ring(34, "#6ec3ff", 3.5), ring(34, "#ffffff90", 1)], 40, 40), scale=2)
    crosshair = "".join(f"M{x1} {y1}L{x2} {y2}" for x1, y1, x2, y2 in
                        ((0, -38, 0, -27), (0, 38, 0, 27), (-38, 0, -27, 0), (38, 0, 27, 0)))
    yield picture("trangthai_quananduoc.png", 80, 80,
                  place(glow(ring(33, "#ff5a45", 3.5), line(crosshair, "#ff5a45", 3.5), colour="#ff3b2a", blur=3),
                        40, 40), scale=2)


def round_button(normal, pressed, icon_glyph, tone):
    return states(normal, 64, 64, button(3, 3, 58, 59, tone), emoji(icon_glyph, 32, 30, 34), pressed_name=pressed,
                  scale=2)


def assets():
    yield piece_sheet()
    yield picture("ccboard.png", WIDTH, HEIGHT, board(), scale=1.2)
    yield picture("co_background.png", 640, 960, backdrop(640, 960), cloud_pattern(opacity=0.05))
    yield picture("hoa.png", 260, 128, rays(130, 64, 64, opacity=0.5), ribbon(130, 64, 244, 66, "HÒA", "blue"),
                  scale=1.5)
    yield picture("chieutuong.png", 300, 128, rays(150, 64, 64, opacity=0.6),
                  ribbon(150, 64, 290, 66, "CHIẾU TƯỚNG"), scale=1.5)
    yield picture("co_batdauchoi.png", 400, 150, rays(200, 75, 75, opacity=0.7),
                  ribbon(200, 70, 390, 84, "BẮT ĐẦU CHƠI"), scale=1.6)
    yield from round_button("btn_xinhoa_normal.png", "btn_xinhoa_pressed.png", "🤝", "blue")
    yield from round_button("btn_xinthua_normal.png", "btn_xinthua_pressed.png", "🏳️", "red")
    yield picture("co_button.png", 200, 64, shadow(button(4, 4, 192, 54, "green"), blur=1.5, dy=1), scale=2)
    yield from marks()
    # Wood on wood: a knock for a move, a harder one and a thud for a capture.
    yield sound("co_di_chuyen.mp3", noise(1800, length=0.05, gain=0.7), tone(420, length=0.12, timbre=WOOD, gain=0.6),
                volume=0.6)
    yield sound("co_an_quan.mp3", noise(2400, length=0.05), tone(520, length=0.1, timbre=WOOD),
                tone(180, at=0.06, length=0.25, timbre=WOOD, gain=0.8), volume=0.7)
    yield sound("co_gong.mp3", tone(130, length=1.4, timbre=GONG, decay=3, vibrato=0.01),
                tone(196, length=1.2, timbre=GONG, gain=0.3, decay=3), volume=0.7)
    yield sound("co_thang.mp3", melody("C5 E5 G5 C6", step=0.11, length=0.4, timbre=BELL),
                tone("G6", at=0.44, length=0.5, gain=0.4))
    yield sound("co_thua.mp3", melody("G4 Eb4 C4", step=0.2, length=0.45, timbre=REED, gain=0.7))
