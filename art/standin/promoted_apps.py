"""The icons of the apps that the practice server promotes, each a scene of its own on the games' frame."""

from kit import *

from core.icon_frame import SIDE, framed_icon

RENDER = 0.8  # shown about 80 pixels wide in a 960 x 640 window


def _crab_and_friends():
    return [circle(100, 94, 60, linear("#fff3cf", "#e9cf8f"), stroke=GOLD_EDGE, stroke_width=4),
            emoji("🦀", 100, 92, 74), emoji("🐟", 44, 128, 48), emoji("🦐", 158, 128, 48)]


def _five_in_a_row():
    board = [rect(42, 36, 116, 116, linear(IVORY, "#efe2bd"), 10, stroke=GOLD_EDGE, stroke_width=4)]
    board += [line(f"M{42 + 116 * i / 6:.1f} 40V148", "#b9a577", 1.6) for i in range(1, 6)]
    board += [line(f"M46 {36 + 116 * i / 6:.1f}H154", "#b9a577", 1.6) for i in range(1, 6)]
    cell = 116 / 6
    crosses = [line(f"M{x - 6:.1f} {y - 6:.1f}L{x + 6:.1f} {y + 6:.1f}M{x + 6:.1f} {y - 6:.1f}L{x - 6:.1f} {y + 6:.1f}",
                    RED, 4) for x, y in ((42 + cell * i, 36 + cell * i) for i in range(1, 6))]
    noughts = [circle(42 + cell * i, 36 + cell * j, 6.5, "none", stroke="#1f5fb8", stroke_width=3.5)
               for i, j in ((2, 1), (4, 2), (1, 4), (5, 3))]
    return board + noughts + crosses + [line(f"M{42 + cell - 8:.1f} {36 + cell - 8:.1f}L{42 + 5 * cell + 8:.1f} "
                                             f"{36 + 5 * cell + 8:.1f}", GOLD, 3)]


def _calendar_page():
    page = [rect(46, 34, 108, 118, linear(IVORY, "#f1e9d4"), 12, stroke=GOLD_EDGE, stroke_width=4),
            clip(rect(46, 34, 108, 118, radius=12), rect(46, 34, 108, 32, tone_fill("red"))),
            gold_text("MỒNG", 100, 51, 20, width=90),
            text("1", 100, 108, 62, RED, weight=900),
            path("M142 118A16 16 0 1 1 142 146A12 12 0 1 0 142 118Z", GOLD_FILL, stroke=OUTLINE, stroke_width=1.5)]
    return page + [circle(x, 34, 5, "#6b0d0c") for x in (70, 130)]


ICONS = {
    "vn.pelvaro.baucua": ("red", "BẦU CUA", _crab_and_friends()),
    "vn.pelvaro.caro": ("green", "CỜ CARO", _five_in_a_row()),
    "vn.pelvaro.lichviet": ("blue", "LỊCH VIỆT", _calendar_page()),
}


def assets():
    for app, (tone, name, scene) in ICONS.items():
        yield picture(f"app_{app.replace('.', '_')}.png", SIDE, SIDE, framed_icon(tone, name, scene), scale=RENDER)
