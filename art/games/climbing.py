"""What Tiến lên, đếm lá and Sâm add to the table."""

from kit import *

RED_BADGE = linear("#ff6a52", RED, "#7d120c")


def count_badge():
    """A pin over the card back of an opponent: its round head holds the count, which the table writes in
    white a little above the middle of the picture."""
    pin = path("M22 2.5A15.5 15.5 0 0 1 31.5 30.2L22 45.5L12.5 30.2A15.5 15.5 0 0 1 22 2.5Z", RED_BADGE,
               stroke=GOLD_EDGE, stroke_width=2.4)
    shine = ellipse(18, 9.5, 8, 3.6, "#ffffff55")
    return shadow(pin, circle(22, 18, 11.5, "#00000026"), shine, blur=1.5, dy=1.5)


def assets():
    yield picture("lostturn.png", 260, 128, ribbon(130, 64, 244, 66, "BỎ LƯỢT"))
    yield picture("so_noc.png", 44, 48, count_badge(), scale=2)
    # A chuckle: four falling syllables.
    yield sound("laught.wav", *(tone(pitch, at=0.11 * beat, length=0.1) for beat, pitch in enumerate(["A5", "G5", "E5", "C5"])))
