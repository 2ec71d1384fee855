"""The card table itself, and the sounds of sitting at it."""

from kit import *

WIDTH, HEIGHT = 960, 640


def oval(inset, fill, **attributes):
    """The table's outline, moved inwards. The seats stand on its rail."""
    x, y, width, height = 46 + inset, 74 + inset, 868 - 2 * inset, 490 - 2 * inset
    return rect(x, y, width, height, fill, height * 0.47, **attributes)


def rail():
    return [blurred(place(oval(-6, "#000000b0"), 0, 16), blur=14),
            place(oval(0, "#1c0b03"), 0, 9),
            oval(0, linear("#8d5228", (0.3, "#5e2f14"), (1, "#3d1c0a"))),
            [oval(inset, "none", stroke="#1c0b0330", stroke_width=1, stroke_dasharray=grain)
             for inset, grain in ((7, "190 40 60 25"), (12, "70 30 240 50"), (21, "130 60 90 20"))],
            blurred(oval(11, "none", stroke=linear("#ffd9a870", "#ffd9a81c"), stroke_width=5), blur=3),
            oval(1, "none", stroke="#ffd9a840", stroke_width=1.5),
            oval(29, "none", stroke=GOLD_EDGE, stroke_width=4)]


def felt():
    middle = (WIDTH / 2, 319)
    weave = define("pattern", rect(0, 0, 1.5, 1.5, "#ffffff0a"), rect(1.5, 1.5, 1.5, 1.5, "#00000012"),
                   width=3, height=3, patternUnits="userSpaceOnUse")
    return clip(oval(31, "#000"),
                oval(31, radial("#169468", (0.45, FELT), (1, FELT_DARK), radius=0.62)), oval(31, weave),
                bronze_drum(*middle, 138, GOLD_LIGHT, 0.075),
                mirrored(cloud(243, 322, 104, GOLD_LIGHT, 0.1), axis=WIDTH / 2),
                oval(74, "none", stroke="#ffe9a030", stroke_width=2),
                oval(80, "none", stroke="#ffe9a016", stroke_width=1),
                blurred(place(oval(27, "none", stroke="#00180ecc", stroke_width=18), 0, 3), blur=8))


def assets():
    room = [rect(0, 0, WIDTH, HEIGHT, radial(NIGHT_LIGHT, NIGHT, radius=0.78)),
            rect(0, 0, WIDTH, HEIGHT, cloud_pattern(opacity=0.06, size=130))]
    yield picture("table.png", WIDTH, HEIGHT, room, rail(), felt(), scale=1.5)
    yield sound("join_game.wav", melody("G4 D5", step=0.11, length=0.4, timbre=BELL), volume=0.7)
    yield sound("alert.wav", melody("E6 A6", step=0.06, length=0.22), noise(6500, length=0.04, gain=0.25), volume=0.6)
