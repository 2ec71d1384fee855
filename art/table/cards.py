"""The cards of the game tables, whole and in parts."""

from kit import *

SUITS = (CLUBS, DIAMONDS, HEARTS, SPADES)  # in the order of the suit's number
WHOLE = (140, 188)
COMPOSED = (111, 153)
DETAIL = 4 / 3  # pixels to a unit of the composed card
# The card view enlarges these overlays, so they are drawn that much smaller than they appear on the card.
NUMBER_SCALE, SUIT_SCALE, MARK_SCALE = 1.4, 1.3, 1.3
MELD_TONES = ("blue", "green", "purple")
CENTRED = ("A", "J", "Q", "K")  # the ranks whose whole cards show more than a large sign


def _sized(body, width, height):
    return place(body, scale=(width / CARD_WIDTH, height / CARD_HEIGHT))


def _turning(width, height, size=1.0):
    """Six frames from the back to a blank face; the card fills `size` of the tile."""
    frames = ((card_back(), 1, 0), (card_back(), 0.7, -4), (card_back(), 0.28, -8),
              (blank_card(), 0.28, 8), (blank_card(), 0.7, 4), (blank_card(), 1, 0))
    for side, breadth, skew in frames:
        centred = place(_sized(side, width, height), -width / 2, -height / 2)
        turned = group(place(centred, scale=(breadth, 0.95 if skew else 1)), transform=f"skewY({skew})")
        yield place(turned, width / 2, height / 2, size)


# The corner marks of a composed card keep to the strip that the next card of a narrow row leaves in sight, a
# quarter of the card's width. In the units of COMPOSED.
INDEX_X, RANK_SIZE = 14, 42
SMALL_SIGN_Y, SMALL_SIGN_SIZE = 62, 22


def _numbers(name, colour):
    """The tile is centred at 0.35 of the card's width and starts just left of the card; the rank sits in the
    corner, where an overlap spares it."""
    tiles = [rank_mark(rank, INDEX_X + 1.5, 36, RANK_SIZE, colour) for rank in RANKS[1:] + RANKS[:1]]
    return tile_sheet(name, 57 * NUMBER_SCALE, 42 * NUMBER_SCALE, tiles, scale=DETAIL / NUMBER_SCALE)


def _suit_tile(suit):
    """A small sign under the rank, and a large one. The tile covers the lower part of the card, from just left
    of it and 51.4 units down."""
    return suit_shape(suit, INDEX_X - 0.6, SMALL_SIGN_Y - 51.4, SMALL_SIGN_SIZE) + suit_shape(suit, 68, 62, 62)


def _centre_tile(rank, suit):
    """The figure of a composed court card, or the ace's drum, in place of the large sign of the suit tile, as
    the whole cards have them. The small sign under the rank stands where the suit tile has it."""
    return _sized(card_centre(rank, suit), *COMPOSED) + suit_shape(suit, INDEX_X, SMALL_SIGN_Y, SMALL_SIGN_SIZE)


def assets():
    for number, rank in enumerate(RANKS, 1):
        for index, suit in enumerate(SUITS):
            yield picture(f"card{number}{index}.png", *WHOLE, _sized(card_face(rank, suit), *WHOLE))
    yield picture("behind_card.png", *WHOLE, _sized(card_back(), *WHOLE))
    # The flip is shown 1.1 times as high as its card, and the border 1.05 times.
    yield tile_sheet("card_flip.png", *WHOLE, _turning(*WHOLE, 1 / 1.1))
    yield picture("card_border.png", 150, 198,
                  rect(4, 4, 142, 190, "#ffd75e22", 14, stroke=OUTLINE, stroke_width=8),
                  rect(4, 4, 142, 190, "none", 14, stroke=linear("#ffe45c", "#ff9d14"), stroke_width=6))

    yield tile_sheet("vedivizodu_bg_card.png", *COMPOSED, _turning(*COMPOSED), scale=DETAIL)
    yield _numbers("card_red_number.png", CARD_RED)
    yield _numbers("card_black_number.png", INK)
    yield tile_sheet("card_type.png", 81 * SUIT_SCALE, 81 * SUIT_SCALE, map(_suit_tile, SUITS),
                     scale=DETAIL / SUIT_SCALE)
    yield tile_sheet("card_centre.png", *COMPOSED,
                     [_centre_tile(rank, suit) for rank in CENTRED for suit in SUITS], columns=len(SUITS),
                     scale=DETAIL)

    for meld, tone in enumerate(MELD_TONES, 1):
        yield picture(f"phom_{meld}.png", 44, 44,
                      circle(22, 22, 20, tone_fill(tone), stroke=GOLD_EDGE, stroke_width=3),
                      text(str(meld), 22, 22, 29, outline=TONES[tone][2]), scale=1 / MARK_SCALE)
