"""The invented clubs and tournaments of the practice server's soccer: a crest for each club and a badge for each
tournament, numbered as the server numbers them."""

import math

from kit import *

# By club number from 1: the two colours, the pattern and the emblem of its crest.
TEAMS = (
    ("#5b6472", "#f2f2f2", "halves", "star"), ("#c4271e", "#ffd34d", "chevron", "ball"),
    ("#f2a516", "#1c3f8c", "band", "ring"), ("#f5f5f0", "#12805a", "stripes", "star"),
    ("#8c4a1c", "#f5e6c8", "quarters", "ball"), ("#1f5fb8", "#ffffff", "halves", "ring"),
    ("#e38b16", "#222222", "stripes", "ball"), ("#0e7c86", "#ffe9a0", "chevron", "star"),
    ("#5a2a8c", "#f6c445", "band", "star"), ("#ffffff", "#1f3f7a", "chevron", "ring"),
    ("#3e2a1a", "#9cc65b", "quarters", "star"), ("#2e9e4f", "#c4271e", "halves", "ball"),
    ("#9aa8b8", "#16305a", "stripes", "ring"), ("#e0474c", "#fff3cf", "band", "ball"),
    ("#1a1a1a", "#e3b23c", "chevron", "star"), ("#12805a", "#ffe9a0", "quarters", "ring"),
)
# By tournament number: the field of its badge and its stars.
TOURNAMENTS = {11: ("#c4271e", 3), 12: ("#1f3f7a", 5), 13: ("#12805a", 4), 14: ("#0e7c86", 2)}

SHIELD = "M48 5L87 16V44C87 69 70 85 48 93C26 85 9 69 9 44V16Z"
PATTERNS = {
    "halves": "M48 0H96V96H48Z",
    "band": "M0 30H96V52H0Z",
    "stripes": "M20 0H31V96H20ZM42 0H54V96H42ZM65 0H76V96H65Z",
    "chevron": "M0 48L48 70L96 48V64L48 86L0 64Z",
    "quarters": "M48 0H96V42H48ZM0 42H48V96H0Z",
}


def _lightness(colour):
    red, green, blue = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return 0.3 * red + 0.59 * green + 0.11 * blue


def _emblem(kind, first, second):
    ink = min(first, second, key=_lightness)  # the darker colour reads on the ivory disc
    disc = [circle(48, 42, 17, GOLD_FILL, stroke=OUTLINE, stroke_width=1.2), circle(48, 42, 14, IVORY)]
    if kind == "star":
        return disc + [star(48, 43, 10, ink)]
    if kind == "ball":
        patches = [polygon([(48 + 6 * math.cos(a), 42 + 6 * math.sin(a)) for a in
                            (math.radians(-90 + 72 * k) for k in range(5))], "#222222")]
        return disc + patches + [circle(48, 42, 14, "none", stroke="#222222", stroke_width=1.2)]
    return disc + [circle(48, 42, 8, "none", stroke=ink, stroke_width=4)]


def _inner(body):
    """Within the gold rim: the shield's own shape, a little smaller about its middle."""
    return place(place(body, -48, -49), 48, 49, 0.86)


def crest(number, first, second, pattern, emblem):
    field = clip(path(SHIELD), rect(0, 0, 96, 96, first), path(PATTERNS[pattern], second),
                 rect(0, 0, 96, 96, linear("#ffffff30", "#00000030")))
    return picture(f"soccer_team_{number}.png", 96, 96,
                   shadow([path(SHIELD, GOLD_EDGE, stroke=OUTLINE, stroke_width=2.5)], blur=2, dy=2),
                   _inner(field), _inner(path(SHIELD, "none", stroke=OUTLINE, stroke_width=1.5)),
                   _emblem(emblem, first, second), scale=1.2)


def cup(number, field, stars):
    spread = [(-(stars - 1) / 2 + k) * 13 for k in range(stars)]
    return picture(f"soccer_cup_{number}.png", 120, 120,
                   shadow(circle(60, 60, 56, GOLD_EDGE, stroke=OUTLINE, stroke_width=2), blur=2, dy=2),
                   circle(60, 60, 48, field),
                   circle(60, 60, 48, radial("#ffffff66", "#ffffff00", centre=(0.5, 0.3), radius=0.6)),
                   circle(60, 60, 48, "none", stroke=OUTLINE, stroke_width=1.5),
                   emoji("🏆", 60, 52, 50),
                   [star(60 + dx, 94 - abs(dx) * 0.25, 5.5, GOLD_LIGHT, stroke=OUTLINE, stroke_width=1)
                    for dx in spread], scale=4 / 3)


def assets():
    for number, design in enumerate(TEAMS, 1):
        yield crest(number, *design)
    for number, (field, stars) in TOURNAMENTS.items():
        yield cup(number, field, stars)
