"""The four suits."""

from .palette import INK
from .svg import path, place

CLUBS, DIAMONDS, HEARTS, SPADES = "clubs", "diamonds", "hearts", "spades"
CARD_RED = "#d21f26"

_SHAPES = {
    CLUBS: "M0-50A23 23 0 0 1 18-13A23 23 0 1 1 5 20Q6 40 18 50H-18Q-6 40-5 20A23 23 0 1 1-18-13A23 23 0 0 1 0-50Z",
    DIAMONDS: "M0-52Q18-23 41 0Q18 23 0 52Q-18 23-41 0Q-18-23 0-52Z",
    HEARTS: "M0 48C-12 28-48 8-48-20C-48-52-8-55 0-25C8-55 48-52 48-20C48 8 12 28 0 48Z",
    SPADES: "M0-52C12-31 46-14 46 12C46 37 15 41 5 22Q6 41 18 50H-18Q-6 41-5 22C-15 41-46 37-46 12C-46-14-12-31 0-52Z",
}


def suit_colour(suit):
    return CARD_RED if suit in (DIAMONDS, HEARTS) else INK


def suit_shape(suit, x, y, size, fill=None, rotate=0, **attributes):
    """A suit's sign, `size` high, centred on (x, y). A stroke's width is in hundredths of the size."""
    return place(path(_SHAPES[suit], fill or suit_colour(suit), **attributes), x, y, size / 100, rotate)
