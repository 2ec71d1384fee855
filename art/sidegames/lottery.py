"""The lottery screens: the day arrows and the cells of the number grid."""

from kit import *


def arrow(name, pointing_left):
    tip = "M62 26L38 50L62 74" if pointing_left else "M38 26L62 50L38 74"
    body = [circle(50, 50, 44, tone_fill("red"), stroke=GOLD_DARK, stroke_width=5),
            line(tip, "#5a0c0a", 16, stroke_linecap="round", stroke_linejoin="round", opacity=0.5,
                 transform="translate(0 3)"),
            line(tip, GOLD_LIGHT, 12, stroke_linecap="round", stroke_linejoin="round")]
    return picture(name, 100, 100, shadow(body, blur=2, dy=2))


def number_cell():
    """Tinted blue when chosen, so it is drawn white; the digits on it are black."""
    return picture("lode_cell.png", 96, 96, shadow(rect(6, 5, 84, 84, linear(WHITE, "#e4e9f2"), 16,
                                                         stroke="#b9c3d6", stroke_width=2), blur=2, dy=2))


def assets():
    yield number_cell()
    yield arrow("prev_icon.png", True)
    yield arrow("next_icon.png", False)
