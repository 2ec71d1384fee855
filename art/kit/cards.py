"""Playing cards. They are drawn in a box of CARD_WIDTH x CARD_HEIGHT, or placed by their centre."""

from .courts import court_figure
from .ornaments import bronze_drum
from .palette import GOLD, GOLD_LIGHT, IVORY
from .suits import CARD_RED, CLUBS, DIAMONDS, HEARTS, SPADES, suit_colour, suit_shape
from .svg import circle, clip, define, line, linear, place, radial, rect, shadow
from .words import text

CARD_WIDTH, CARD_HEIGHT = 150, 200
RANKS = ("A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K")
_SUIT_LETTERS = {"c": CLUBS, "d": DIAMONDS, "h": HEARTS, "s": SPADES}


def blank_card():
    return rect(1, 1, 148, 198, linear((0.5, IVORY), (1, "#f1e9d4")), 12, stroke="#8d8468", stroke_width=1.6)


# How much narrower, and how far right in sizes, the wide ranks are drawn, so that every rank keeps to the
# strip that the next card of a narrow row leaves in sight.
_NARROWED = {"10": (0.56, 0.12), "A": (0.74, 0.06), "Q": (0.78, 0.036), "K": (0.78, 0.012)}


def rank_mark(rank, x, y, size, colour):
    """A card's rank, centred on (x, y); the ten's two figures are set close, each by its own centre."""
    if rank == "10":
        mark = (text("1", -0.24 * size, 0, size, colour, weight=700)
                + text("0", 0.2 * size, 0, size, colour, weight=700))
    else:
        mark = text(rank, 0, 0, size, colour, weight=700)
    narrowed, nudge = _NARROWED.get(rank, (0.88, 0))
    return place(mark, x + nudge * size, y, (narrowed, 1))


def card_centre(rank, suit):
    """What a card shows right of its rank and small sign: a figure, the ace's drum, or one large sign."""
    if rank in ("J", "Q", "K"):
        return clip(rect(2, 2, 146, 196, radius=11), bronze_drum(96, 98, 50, GOLD, 0.4),
                    place(court_figure(rank, suit), 95, 110, 1.12))
    fill = linear("#ee3b38", "#b9141c") if suit_colour(suit) == CARD_RED else linear("#3d4052", "#111219")
    if rank == "A":
        return bronze_drum(90, 138, 54, "#d99a1c", 0.75) + suit_shape(suit, 90, 138, 72, fill, stroke=IVORY,
                                                                       stroke_width=8, paint_order="stroke")
    return suit_shape(suit, 92, 142, 88, fill)


def card_face(rank, suit):
    """Rank and suit stand in the corner, in the part that a row of overlapping cards leaves in sight: under a
    quarter of the card's width and two fifths of its height."""
    return (blank_card() + card_centre(rank, suit) + rank_mark(rank, 19, 27, 50, suit_colour(suit))
            + suit_shape(suit, 19, 65, 26))


def card_back():
    lattice = define("pattern", line("M0 7L7 0L14 7L7 14Z", "#ffd98a55", 0.9), width=14, height=14, x=5, y=2,
                     patternUnits="userSpaceOnUse")
    return (blank_card() + rect(8, 8, 134, 184, radial("#d3342a", "#86120f", radius=0.7), 7)
            + rect(14, 14, 122, 172, lattice, 4, stroke=GOLD, stroke_width=1.8)
            + circle(75, 100, 49, "#8f1411") + bronze_drum(75, 100, 48, GOLD_LIGHT))


def card(code, x, y, height, rotate=0):
    """A card with its shadow, centred on (x, y): "As", "10h", "Qd", "7c", or "back"."""
    body = card_back() if code == "back" else card_face(code[:-1], _SUIT_LETTERS[code[-1]])
    return place(shadow(place(body, -CARD_WIDTH / 2, -CARD_HEIGHT / 2), blur=4, dx=-2, dy=2, opacity=0.45),
                 x, y, height / CARD_HEIGHT, rotate)


def card_fan(codes, x, y, height, spread=16, reach=1.0):
    """Cards ("As Kh back") `spread` degrees apart, about a point `reach` heights below the middle card."""
    codes = codes.split()
    return place([place(card(code, 0, -height * reach, height), rotate=(i - (len(codes) - 1) / 2) * spread)
                  for i, code in enumerate(codes)], x, y + height * reach)
