"""The hot-news dialog and the form that asks for a review."""

from kit import *


def phone():
    """The form writes the review at (369, 485) and (369, 554), and its heading over the empty top."""
    stars = [star(369 + 46 * i, 400, 20, GOLD_FILL, stroke=GOLD_DARK, stroke_width=2) for i in range(-2, 3)]
    return picture("iphone_rate.png", 520, 600,
                   shadow(rect(235, 140, 268, 452, tone_fill("black"), 26, stroke=GOLD_EDGE, stroke_width=3)),
                   rect(244, 164, 250, 418, "#eef1f7", 16), rect(344, 149, 50, 6, "#0c0d13", 3),
                   path("M244 222V180Q244 164 260 164H478Q494 164 494 180V222Z", RED), text("Đánh giá", 369, 194, 28),
                   rect(314, 246, 110, 110, tone_fill("green"), 24), card_fan("As Ah", 369, 300, 70), stars,
                   [rect(251, y, 236, height, WHITE, 8, stroke="#b8c0cf", stroke_width=2)
                    for y, height in ((456, 58), (530, 46))])


def assets():
    yield phone()
    yield from states("copy.png", 80, 80, button(2, 2, 76, 74, "green", radius=18),
                      rect(22, 17, 26, 32, "none", 4, stroke=WHITE, stroke_width=4),
                      rect(32, 26, 26, 32, WHITE, 4), pressed_name="copy_pressed.png")
    yield picture("textview_news_bg.png", 580, 314, rect(2, 2, 576, 310, "#081226e6", 14, stroke=GOLD_EDGE, stroke_width=2))
    tab = "M52 14H276Q290 14 290 28V62L299 80L290 98V131Q290 145 276 145H52Q38 145 38 131V28Q38 14 52 14Z"
    for name, tone, edge in (("title_newitems", "night", "#e39b1688"), ("title_newitems_pressed", "red", GOLD_EDGE)):
        yield picture(name + ".png", 300, 159, path(tab, linear(*TONES[tone][1:]), stroke=edge, stroke_width=3))
