"""What a seat is made of. The avatar fills the middle half, with the name above it and the cash below."""

from kit import *

WIDTH, HEIGHT = 108, 128
# The status frame is taller than the seat, to hold the tab of the frame text, and stands 0.06 higher.
FRAME_WIDTH, FRAME_HEIGHT = 116, 152
SEAT_X, SEAT_Y = (FRAME_WIDTH - WIDTH) / 2, (FRAME_HEIGHT - HEIGHT) / 2 + 0.06 * HEIGHT
LEVEL_TONES = ("grey", "green", "teal", "blue", "purple", "pink", "orange", "red", "gold")


def seat():
    body = rect(2, 2, WIDTH - 4, HEIGHT - 4, linear("#244680", PANEL, "#0f1d3a"), 14)
    return [body, clip(body, circle(WIDTH / 2, HEIGHT / 2, 46, radial("#7fb6ff66", "#7fb6ff00")),
                       rect(0, 0, WIDTH, 29, "#060d1eaa"), rect(0, HEIGHT - 29, WIDTH, 29, "#060d1eaa"))]


def frame(edge, tab=False):
    rim = rect(SEAT_X + 2, SEAT_Y + 2, WIDTH - 4, HEIGHT - 4, "none", 14, stroke=edge, stroke_width=3)
    # The frame text is red, so its tab is pale.
    label = rect(SEAT_X + 1, 2.5, WIDTH - 2, 24, tone_fill("ivory"), 12, stroke=GOLD_EDGE, stroke_width=2)
    return [shadow(rim, blur=1.5, dy=1, opacity=0.7), tab and label]


def level_star(tone):
    return star(12, 12.8, 11.5, linear(*TONES[tone][:2]), inner=0.52, stroke="#060d1e", stroke_width=1.2)


def hand_total():
    """The plate of a seat's total for the hand, which stays beside it till the next: a dark panel with a
    thin gold edge, its upper third a band for the caption and the rest for the amount."""
    width, height = 108, 54
    body = rect(2, 2, width - 4, height - 5, linear("#1c3766", PANEL, "#0d1b33"), 9)
    band = rect(0, 0, width, 18, "#060d1eb0")
    edge = rect(2, 2, width - 4, height - 5, "none", 9, stroke=GOLD_EDGE, stroke_width=1.6)
    return shadow(body, clip(body, band, line("M4 18H104", "#ffe9a060", 0.8)), edge, blur=1.2, dy=1.2)


def invite():
    person = [circle(36, 30, 9.5, GOLD_FILL), path("M18 57Q19 42 36 42Q53 42 54 57Z", GOLD_FILL)]
    return [circle(38, 38, 35, "#060d1ec0"),
            circle(38, 38, 35, "none", stroke=GOLD_EDGE, stroke_width=2.2), place(person, 2, 0, opacity=0.85),
            circle(61, 60, 12.5, tone_fill("green"), stroke=GOLD_LIGHT, stroke_width=1.8),
            line("M61 54V66M55 60H67", WHITE, 3.2)]


def assets():
    yield picture("bg_avatar.png", WIDTH, HEIGHT, seat(), scale=2)
    yield tile_sheet("player_frames.png", FRAME_WIDTH, FRAME_HEIGHT,
                     [frame("#6b7891"), frame(GOLD_EDGE), frame(GOLD_EDGE, tab=True)], scale=2)
    # White, because the turn clock tints it.
    ring = rect(7, 7, WIDTH - 2, HEIGHT - 2, "none", 15, stroke=WHITE, stroke_width=6)
    yield picture("time_frame.png", WIDTH + 12, HEIGHT + 12, glow(ring, blur=2, colour=WHITE), scale=2)
    yield tile_sheet("level_icon.png", 24, 24, map(level_star, LEVEL_TONES))
    yield picture("table_owner.png", 54, 54, shadow(place(crown(0, 0, 44), 26, 25, rotate=-24), blur=1.2, dy=1.5))
    yield picture("invite.png", 77, 77, invite(), scale=2)
    yield picture("hand_total.png", 108, 54, hand_total(), scale=2)
