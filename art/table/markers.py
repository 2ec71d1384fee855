"""The marker that a banker taps to show a player's hand: a glowing frame round the seat, and a finger that
points at it from below, since the top seat stands at the edge of the window."""

from kit import *

# Drawn 0.3 of the window high over a seat of 0.2, so the seat fills the middle.
SIZE = 192
SEAT_WIDTH, SEAT_HEIGHT = 116, 138


def corner_brackets(x, y, width, height, arm):
    corners = [(x, y, 1, 1), (x + width, y, -1, 1), (x, y + height, 1, -1), (x + width, y + height, -1, -1)]
    return [line(f"M{cx} {cy + dy * arm}V{cy}H{cx + dx * arm}", GOLD_LIGHT, 6, stroke_linecap="round",
                 stroke_linejoin="round") for cx, cy, dx, dy in corners]


def marker():
    x, y = (SIZE - SEAT_WIDTH) / 2, (SIZE - SEAT_HEIGHT) / 2
    rim = rect(x, y, SEAT_WIDTH, SEAT_HEIGHT, "#ffd75e22", 16, stroke=GOLD, stroke_width=3)
    return [glow(rim, blur=5), glow(*corner_brackets(x - 6, y - 6, SEAT_WIDTH + 12, SEAT_HEIGHT + 12, 26), blur=3),
            shadow(emoji("👆", SIZE - 30, SIZE - 24, 40), blur=2, dy=2, opacity=0.6)]


def assets():
    yield picture("active_icon.png", SIZE, SIZE, marker(), scale=2)
