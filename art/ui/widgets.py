"""Toasts, the pot and its chips, the digits of wins and losses, the spinner and the plain fills."""

from kit import *

CHIP_TONES = ("ivory", "red", "green", "blue", "black", "purple", "orange", "teal", "pink", "grey", "night",
              "gold", "red", "black", "gold")
LOSS_FILL = linear((0.15, "#ffffff"), (0.5, "#ffb4a6"), (0.85, "#f0452f"))


def strip(names, cap, height, fill, edge=None):
    """A rounded strip in three pieces (left, centre, right), of which the middle one is stretched."""
    shape = rect(1, 1, 2 * cap + 30, height - 2, fill, cap - 1, stroke=edge, stroke_width=2 if edge else None)
    for name, x, width in zip(names, (0, cap + 8, cap + 32), (cap, 16, cap)):
        yield picture(name, width, height, place(shape, -x))


def pot_chip(index):
    """The three dearest chips carry a star, since their colours come round a second time."""
    mark = place(star(0, 0, 13), 32, 24, (1, 0.5)) if index >= 12 else None
    return [chip_stack(32, 32, 30, 1, CHIP_TONES[index]), mark]


def figure(name, glyph, **colours):
    return picture(name, 42, 64, gold_text(glyph, 21, 30, 62, **colours))


def spinner():
    spokes = [place(rect(-5.5, -58, 11, 29, GOLD_LIGHT if i > 8 else GOLD, 5.5), 64, 64, rotate=30 * i,
                    opacity=0.15 + 0.85 * i / 11) for i in range(12)]
    return picture("busy_indicator.png", 128, 128, place(spokes, 9.6, 9.6, 0.85))


def assets():
    yield picture("line.png", 2, 2, rect(0, 0, 2, 2, WHITE))
    yield picture("black.jpg", 16, 16, rect(0, 0, 16, 16, "#000"))
    yield picture("clean.png", 16, 16)
    yield spinner()
    yield from strip(("toast_left_bg.png", "toast_center_bg.png", "toast_right_bg.png"), 28, 56, "#070e1ff2",
                     GOLD_DARK)
    yield from strip(("toast_left_bg_hb.png", "toast_center_bg_hb.png", "toast_right_bg_hb.png"), 28, 56, WHITE)
    yield from strip(("pot_left_bg.png", "pot_center_bg.png", "pot_right_bg.png"), 22, 44, "#03150ec8",
                     "#f6c445b0")
    yield tile_sheet("coin.png", 64, 48, map(pot_chip, range(len(CHIP_TONES))))
    loss = {"fill": LOSS_FILL, "outline": "#4a0706"}
    for digit in "0123456789":
        yield figure(f"char_{digit}.png", digit)
        yield figure(f"char_{digit}_2.png", digit, **loss)
    yield figure("char_plus.png", "+")
    yield figure("char_minus.png", "−", **loss)
