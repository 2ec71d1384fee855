"""The falling-letters event: the board that holds a week's target letters, the count of drops and the icon
of a history row."""

from kit import *

LACQUER = linear("#d73a2e", RED, "#6b0d0c")


def target_board():
    """Two rows of letters stand on it, at its middle and a third of its height lower."""
    width, height = 1240, 320
    body = [panel(10, 10, width - 20, height - 20, LACQUER, 26, 5),
            clip(rect(16, 16, width - 32, height - 32, radius=22), cloud_pattern(GOLD, 0.12, 200),
                 rays(width / 2, height * 0.58, width * 0.6, GOLD_LIGHT, 0.12, 24)),
            cloud(90, 52, 110, GOLD, 0.8), cloud(width - 90, 52, 110, GOLD, 0.8)]
    return picture("target_word.png", width, height, body)


def drop_counter():
    width, height = 240, 128
    return picture("inhand_word.png", width, height,
                   panel(6, 6, width - 12, height - 12, linear("#1f3b70", PANEL), 30, 4),
                   sparkle(30, 30, 12), sparkle(width - 28, height - 30, 10))


def event_icon():
    """A falling letter on a red envelope."""
    envelope = [rect(34, 22, 92, 122, LACQUER, 12, stroke=GOLD_DARK, stroke_width=4),
                path("M34 50Q80 86 126 50", "none", stroke=GOLD, stroke_width=4), circle(80, 70, 16, GOLD_FILL)]
    letter = gold_text("Chữ", 80, 128, 30)
    return picture("icon_event.png", 160, 160, shadow(place(envelope, 0, 0, 1, -8)), letter,
                   sparkle(130, 26, 12), sparkle(24, 120, 9))


def assets():
    yield target_board()
    yield drop_counter()
    yield event_icon()
