"""Icons of the social screens, on the lobby's square of 100 units."""

from kit import *
from lobby.icons import EDGE, RED_FILL, envelope, icon, person

BLUE_FILL = tone_fill("blue")


def open_envelope():
    """An opened letter: the flap folded back and the page standing out of it."""
    return [path("M12 44L50 16L88 44Z", "#e9ae32", **EDGE), rect(24, 26, 52, 44, IVORY, 3, **EDGE),
            [line(f"M32 {y}H68", "#8b98ad", 3.5) for y in (37, 47, 57)],
            path("M10 44L50 72L90 44V84Q90 88 86 88H14Q10 88 10 84Z", GOLD_FILL, **EDGE),
            line("M12 86L40 64M88 86L60 64", "#a8650c", 2.5)]


def arrow_in(x, y):
    """A green disc with an arrow pointing into the person beside it."""
    return [circle(x, y, 18, tone_fill("green"), stroke=GOLD_LIGHT, stroke_width=3),
            line(f"M{x + 9} {y}H{x - 8}M{x - 1} {y - 8}L{x - 9} {y}L{x - 1} {y + 8}", WHITE, 5)]


def thumb():
    return [path("M30 46H42L58 14Q70 14 68 30L64 42H84Q92 44 89 54L80 82Q77 88 70 88H42V46", GOLD_FILL,
                 stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round"),
            rect(12, 44, 24, 46, BLUE_FILL, 4, **EDGE), circle(24, 80, 4, GOLD_LIGHT)]


def social_badge():
    """A generic social-network mark: a blue tile with a speech bubble and a person, no real logo."""
    return [rect(10, 10, 80, 80, BLUE_FILL, 18, stroke=GOLD_LIGHT, stroke_width=3),
            path("M26 28H74Q80 28 80 34V60Q80 66 74 66H46L34 78V66H26Q20 66 20 60V34Q20 28 26 28Z", WHITE),
            place(person(0, 0, 0.55, tone_fill("blue")), 50, 48)]


def cup(metal, dark, number):
    """A trophy with its place on the bowl; the metal tells the place as well."""
    return [rect(34, 80, 32, 10, dark, 3, **EDGE), rect(44, 64, 12, 18, metal, **EDGE),
            mirrored(path("M22 22Q4 24 10 40Q16 54 32 52", "none", stroke=OUTLINE, stroke_width=8), axis=50),
            mirrored(path("M22 22Q4 24 10 40Q16 54 32 52", "none", stroke=GOLD_LIGHT, stroke_width=4), axis=50),
            path("M20 14H80V30Q80 66 50 66Q20 66 20 30Z", metal, **EDGE),
            path("M28 20H40V44Q34 40 30 30Z", "#ffffff55"),
            text(number, 50, 38, 30, OUTLINE)]


def assets():
    yield icon("mail_read", open_envelope())
    yield icon("friend_request_received", person(42, 48, 1.2), arrow_in(76, 70))
    yield icon("daily_task_close", rect(18, 14, 64, 78, GOLD_FILL, 8, **EDGE), rect(25, 24, 50, 61, IVORY, 3),
               rect(35, 7, 30, 16, RED_FILL, 5, **EDGE),
               [rect(30, y - 3, 38, 6, "#8b98ad", 3) for y in (40, 56, 72)], star(76, 78, 16, GOLD_FILL, **EDGE))
    yield icon("icon_like", thumb())
    yield icon("facebooklogin", social_badge())
    yield picture("avar_default_fb.png", 100, 100, rect(0, 0, 100, 100, linear("#35599a", "#091328"), 12),
                  place(person(0, 0, 1.4, linear("#c9d6ea", "#8b98ad")), 50, 56))
    gold = linear("#fff8d6", GOLD_LIGHT, GOLD_DARK)
    for name, metal, dark, number in (("champion_badge", gold, "#a8650c", "1"),
                                      ("second_champion_badge", SILVER_FILL, "#4b5465", "2"),
                                      ("third_champion_badge", linear("#f6c59a", "#c47a3c", "#84461c"), "#5e2c10", "3")):
        yield icon(name, cup(metal, dark, number))
