"""The room strip, the tables of a room and the stake buttons."""

from kit import *

# Seats in the order they fill, as offsets from the table's middle in table radii.
SEATS = {2: [(-1, 0), (1, 0)], 4: [(-1, 0), (1, 0), (0, -1), (0, 1)],
         6: [(-1, 0), (1, 0), (-0.36, -1), (0.36, 1), (0.36, -1), (-0.36, 1)]}
SHIRTS = ["red", "blue", "orange", "purple", "teal", "pink"]


def seat(x, y, shirt=None):
    if not shirt:
        return circle(x, y, 23, linear("#24406f", "#0f1d3a"), stroke="#7d93bd", stroke_width=2.5)
    disc = circle(x, y, 30, linear("#fff8d6", GOLD))
    guest = place([ellipse(0, 28, 24, 20, tone_fill(shirt)), circle(0, -5, 14, "#f7c9a0"),
                   path("M-15-4C-19-27 19-27 15-4Q9-9 5-14Q-3-7-15-4Z", "#2a1a14")], x, y)
    return shadow(disc, blur=2, dy=2) + clip(disc, guest) + circle(x, y, 30, "none", stroke=GOLD_EDGE, stroke_width=4)


def tables(stem, count, width, height, top, reach):
    x, y = width / 2, height / 2
    for taken in range(count + 1):
        seats = [seat(x + dx * reach[0], y + dy * reach[1], SHIRTS[i] if i < taken else None)
                 for i, (dx, dy) in enumerate(SEATS[count])]
        furniture = place(top, x, y)
        yield picture(f"{stem}_{taken}.png", width, height, furniture if taken else toned(furniture, brightness=0.8), seats)


def card_table():
    return [shadow(rect(-160, -74, 320, 160, "#241004", 80), blur=6, dy=6), rect(-160, -82, 320, 160, WOOD_FILL, 80),
            rect(-158, -80, 316, 156, "none", 78, stroke="#b9773a88", stroke_width=2),
            rect(-144, -66, 288, 128, radial("#1aa574", FELT_DARK, radius=0.68), 64, stroke=GOLD_EDGE, stroke_width=3),
            bronze_drum(0, -2, 46, GOLD_LIGHT, 0.28)]


def sedge_mat():
    weave = define("pattern", line("M0 3H6", "#00000022", 1.5), width=6, height=6, patternUnits="userSpaceOnUse")
    return [shadow(rect(-156, -84, 312, 168, linear("#ecd08e", "#c79b4e"), 8), blur=6, dy=6),
            rect(-145, -73, 290, 146, "none", 3, stroke=RED, stroke_width=10),
            rect(-132, -60, 264, 120, "none", stroke=FELT, stroke_width=3), bronze_drum(0, 0, 50, RED, 0.7),
            rect(-156, -84, 312, 168, weave, 8)]


def chess_board():
    files = "".join(f"M{x} -72V72" for x in range(-96, 97, 24))
    ranks = "".join(f"M-96 {y}H96" for y in range(-72, 73, 24))
    return [shadow(rect(-122, -96, 244, 192, WOOD_FILL, 14), blur=6, dy=6),
            rect(-110, -84, 220, 168, linear("#f7dea2", "#dcae62"), 6, stroke=GOLD_EDGE, stroke_width=3),
            line(files + ranks + "M-96-24L-48 24M-96 24L-48-24M96-24L48 24M96 24L48-24", "#7a4420", 1.6),
            rect(-11, -71, 22, 142, "#eac681")]


def piece(glyph, x, y, colour):
    return [shadow(circle(x, y, 33, IVORY, stroke=OUTLINE, stroke_width=2), blur=2, dy=2),
            circle(x, y, 27, "none", stroke=colour, stroke_width=2.5),
            text(glyph, x, y, 38, colour, family="WenQuanYi Micro Hei")]


def running_marks():
    yield picture("game_running.png", 130, 80, card_fan("As Kh Ac", 65, 38, 62, spread=20))
    yield picture("chess_running.png", 140, 80, piece("將", 98, 38, INK), piece("帥", 42, 38, RED))
    slips = [place([rect(-11, -104, 22, 68, IVORY, 3, stroke=OUTLINE, stroke_width=1.5),
                    text(glyph, 0, -90, 16, colour, family="WenQuanYi Micro Hei"), rect(-5, -76, 10, 32, colour, 4)],
                   65, 107, rotate=angle)
             for glyph, colour, angle in (("二", INK, -27), ("八", RED, -9), ("九", INK, 9), ("萬", RED, 27))]
    yield picture("chan_playingcard.png", 130, 80, shadow(slips, blur=1.5, dy=1))


def controls():
    yield from states("button_play.png", 340, 128, button(6, 12, 318, 106, "green"),
                      path("M38 42L72 62L38 82Z", GOLD_FILL, stroke=OUTLINE, stroke_width=4),
                      gold_text("CHƠI NGAY", 190, 63, 44, 216), pressed_name="button_play_pressed.png")
    yield picture("button_play_shadow.png", 40, 140, ellipse(30, 116, 10, 24, radial("#00000040", "#00000000")))
    for name, tone, sign in (("spin_down", "night", "M38 40H82M38 57H82M38 74H82"),
                             ("spin_up", "red", "M38 68L60 44L82 68")):
        yield picture(name + ".png", 120, 120, button(6, 6, 108, 108, tone, radius=26), line(sign, GOLD_LIGHT, 9))
    yield picture("active_room.png", 426, 160,
                  rect(14, 6, 398, 128, linear("#1aa574", FELT_DARK), 22, stroke=GOLD_EDGE, stroke_width=4))
    # White, because the room strip tints it; the shading gives the tint a rounded, lit face.
    yield picture("progress_bar.png", 300, 16,
                  rect(0, 0, 300, 16, linear((0, WHITE), (0.55, "#e4e4e4"), (1, "#a8a8a8")), 8),
                  rect(6, 3, 288, 3.5, "#ffffffb0", 1.75))
    yield from states("button_bet_money.png", 440, 180, button(4, 4, 432, 168, "red", radius=40),
                      mirrored(coin(48, 83, 22), axis=220), pressed_name="button_bet_money_pressed.png")
    box = rect(30, 30, 100, 100, linear("#e9e2cc", IVORY), 20, stroke=GOLD_EDGE, stroke_width=8)
    yield picture("checkbox_2.png", 160, 160, box, scale=0.7)
    yield picture("checkbox_1.png", 160, 160, box, line("M54 80L74 102L108 58", FELT, 16), scale=0.7)


def assets():
    for count in SEATS:
        yield from tables(f"icon_table{count}", count, 400, 230, card_table(), (160, 80))
    for count in (2, 4):
        yield from tables(f"chan_table{count}", count, 400, 300, sedge_mat(), (160, 84))
    yield from tables("icon_banco", 2, 400, 230, chess_board(), (146, 0))
    yield from running_marks()
    yield from controls()
