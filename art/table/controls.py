"""The table's buttons, its stopwatch, the count-down banner and the gold box."""

from kit import *

ICONS = {
    "btn_gameback": line("M35 19L23 31L35 43", GOLD_LIGHT, 6),
    "btn_chat": [path("M22 18H42Q48 18 48 24V34Q48 40 42 40H32L23 47V40H22Q16 40 16 34V24Q16 18 22 18Z", GOLD_FILL),
                 [circle(x, 29, 2.4, PANEL) for x in (24, 32, 40)]],
    "btn_setting": place([around(8, rect(-3.6, -17, 7.2, 8, GOLD_LIGHT, 1.6)),
                          circle(0, 0, 9, "none", stroke=GOLD_LIGHT, stroke_width=7)], 32, 31),
    "btn_payment": [coin(30, 30, 16, "$"), circle(44, 42, 8, tone_fill("green"), stroke=WHITE, stroke_width=1.2),
                    line("M44 38V46M40 42H48", WHITE, 2.4)],
}

# The bottom buttons are 166 x 64 unless a caption needs more. An inner one ends in a slope towards the middle
# of the table, and its caption stands 19 further out.
OUTER = "M2 66V16Q2 5 13 5H153Q164 5 164 16V66Z"
INNER = "M2 66V16Q2 5 13 5H116Q128 5 134 16L163 66Z"


def bottom_button(shape, tone, flipped=False):
    light, middle, dark = TONES[tone]
    body = [path(shape, linear(light, (0.45, middle), (1, dark))),
            clip(path(shape), rect(0, 5, 166, 26, linear("#ffffff55", "#ffffff0c"))),
            path(shape, "none", stroke=GOLD_EDGE, stroke_width=3)]
    return place(body, 166, 0, (-1, 1)) if flipped else body


def with_pressed(name, width, height, *body):
    return states(f"{name}.png", width, height, body, pressed_name=f"{name}_pressed.png", scale=2)


def stop_watch():
    """The number is written on the middle of the picture."""
    dial = [rect(-5, -56, 10, 12, GOLD_EDGE), rect(-12, -62, 24, 9, GOLD_FILL, 4, stroke=OUTLINE),
            mirrored(place(rect(-5, -55, 10, 12, GOLD_FILL, 3, stroke=OUTLINE), rotate=42)),
            circle(0, 0, 47, GOLD_EDGE, stroke=OUTLINE, stroke_width=1.5),
            circle(0, 0, 40, radial("#244680", NIGHT), stroke=OUTLINE, stroke_width=1.5),
            around(12, line("M0-37V-33", GOLD_LIGHT, 2))]
    return shadow(place(dial, 64, 64))


def continue_banner():
    """The strip fills the picture but for its shadow; the two digits end 154 right of the middle, level
    with the caption."""
    return [shadow(rect(8, 4, 346, 44, "#060d1ee0", 22, stroke=GOLD_EDGE, stroke_width=2), blur=1.5, dy=1),
            text("Ván mới bắt đầu sau", 150, 26, 26, GOLD_LIGHT, width=246, weight=700)]


def chest(is_open):
    edge = {"stroke": OUTLINE, "stroke_width": 1.5}
    lacquer = linear(*TONES["red"])
    if is_open:
        lid = [rays(36, 28, 34, opacity=1), path("M13 34L9 12Q36 3 63 12L59 34Z", "#6b0d0c", stroke=GOLD, stroke_width=3),
               [coin(x, y, 8) for x, y in ((36, 24), (25, 28), (47, 28), (18, 33), (54, 33), (31, 32), (42, 33))],
               sparkle(56, 14, 8)]
    else:
        lid = [path("M9 34V27Q9 12 24 12H48Q63 12 63 27V34Z", lacquer, **edge),
               mirrored(path("M17 34V24Q17 14 21 12H27Q24 15 24 24V34Z", GOLD_FILL, **edge), axis=36)]
    return shadow(lid, rect(9, 34, 54, 23, lacquer, 3, **edge), mirrored(rect(17, 34, 7, 23, GOLD_FILL, **edge), axis=36),
                  rect(7, 32, 58, 5, GOLD_FILL, 2, **edge), rect(30, 31, 12, 15, GOLD_FILL, 3, **edge),
                  circle(36, 37, 2, OUTLINE), line("M36 38V42", OUTLINE, 1.8), blur=1.5, dy=1.5)


def assets():
    for name, icon in ICONS.items():
        yield from with_pressed(name, 64, 64, button(3, 3, 58, 59, "night"), shadow(icon, blur=1, dy=1))
    yield from with_pressed("btn_left", 166, 64, bottom_button(OUTER, "green"))
    yield from with_pressed("btn_center_left", 166, 64, bottom_button(INNER, "green"))
    yield from with_pressed("btn_right", 166, 64, bottom_button(OUTER, "blue"))
    yield from with_pressed("btn_center_right", 166, 64, bottom_button(INNER, "red", flipped=True))
    yield from with_pressed("btn_center", 280, 96, shadow(button(8, 5, 264, 85, "gold"), blur=2, dy=1))
    yield picture("stop_watch.png", 128, 128, stop_watch(), scale=2)
    yield picture("continue_text.png", 362, 52, continue_banner(), scale=2)
    yield picture("goldbox_close.png", 72, 64, chest(False), scale=2)
    yield picture("goldbox_open.png", 72, 64, chest(True), scale=2)
    # The plate of the chest's count-down, which the chest overlaps at its right end; stretched to the time.
    yield picture("goldbox_timer.png", 120, 36,
                  shadow(rect(3, 3, 114, 30, linear("#1d3563", "#0d1b33"), 15, stroke=GOLD_EDGE, stroke_width=2.5),
                         blur=1.5, dy=1), scale=2)
