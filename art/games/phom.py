"""What Phỏm and Chắn add to the table: the stock's dish and the button that shows what is left in it.
The meld numbers that mark a card are drawn with the cards."""

from kit import *


def _narrow_back(x, y, angle):
    """A long, narrow card seen from its back, as the stock of Chắn is dealt."""
    body = (rect(-13, -46, 26, 92, IVORY, 5, stroke="#8a6a2a", stroke_width=1.5)
            + rect(-9, -42, 18, 84, linear(RED, "#7d1410"), 3)
            + rect(-6, -39, 12, 78, "none", 2, stroke=GOLD, stroke_width=1.2)
            + circle(0, 0, 4, GOLD_FILL))
    return place(shadow(body, blur=2, dy=2, opacity=0.4), x, y, rotate=angle)


def _dish():
    rim = ellipse(110, 78, 104, 50, WOOD_FILL, stroke=GOLD_EDGE, stroke_width=4)
    lacquer = ellipse(110, 74, 88, 38, radial("#d8432f", RED, "#5e0c0a", radius=0.7))
    inner_line = ellipse(110, 74, 80, 32, "none", stroke="#ffd75e99", stroke_width=2)
    stack = join(*(_narrow_back(110 + dx, 70 + dy, angle)
                   for dx, dy, angle in ((-30, 8, -58), (-12, 2, -74), (8, 0, -90), (26, 4, -106), (40, 10, -122))))
    return shadow(rim, blur=4, dy=4, opacity=0.55) + lacquer + inner_line + stack


def assets():
    yield picture("dia_noc.png", 220, 140, _dish())
    yield picture("btn_xem_noc.png", 200, 72, button(2, 2, 196, 66, "red"), gold_text("XEM NỌC", 100, 33, 30, 150))
