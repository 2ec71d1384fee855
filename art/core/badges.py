"""Medals: the shape and emblem tell the category; the metal, stars, laurel and crown tell the level."""

from kit import *

# name: (metal, enamel)
LEVELS = {
    "none": (linear("#8793a8", "#4b5465"), "black"),
    "beginner": (linear("#f6c59a", "#c47a3c", "#84461c"), "green"),
    "amateur": (SILVER_FILL, "blue"),
    "professional": (GOLD_EDGE, "red"),
    "expert": (GOLD_EDGE, "purple"),
    "super": (GOLD_EDGE, "pink"),
}


def _plate(category, radius, fill, **edge):
    if category == "win":
        return circle(0, 0, radius, fill, **edge)
    if category == "firstspecial":
        return star(0, 0, radius * 1.14, fill, 8, 0.78, **edge)
    return place(path("M0-52Q20-40 44-42C48 6 36 36 0 55C-36 36-48 6-44-42Q-20-40 0-52Z", fill, **edge),
                 scale=radius / 48)


def _emblem(category, metal):
    if category == "win":
        return [mirrored(path("M12-14H22Q22 2 9 3", "none", stroke=metal, stroke_width=3.5)),
                path("M-14-19H14C14 0 10 6 3 9V15L11 18V22H-11V18L-3 15V9C-10 6-14 0-14-19Z", metal)]
    if category == "firstspecial":
        return [path("M-13-16H13L23-5L0 22L-23-5Z", metal),
                line("M-23-5H23M-13-16L-8-5L0-16L8-5L13-16M-8-5L0 22L8-5", "#00000066", 1.2)]
    return suit_shape(SPADES, 0, 0, 44, metal)


def _laurel(metal):
    leaves = [place(place(path("M0 0Q-9-10 0-23Q9-10 0 0Z", metal, stroke=OUTLINE, stroke_width=0.8), 0, 47,
                          rotate=118),
                    rotate=-angle) for angle in range(20, 130, 17)]
    return mirrored(leaves)


def _medal(category, level, metal, enamel):
    light, middle, dark = TONES[enamel]
    edge = {"stroke": "#2b1704", "stroke_width": 1.4}
    tail = path("M4 30L30 20L44 66L29 61L19 73Z", linear(light, dark), stroke=metal, stroke_width=2.5)
    stars = [star((i - (level - 1) / 2) * 18, 47 - (i - (level - 1) / 2) ** 2 * 2.6, 10.5, GOLD_FILL, **edge)
             for i in range(level)]
    return [level == 5 and rays(0, 0, 80, opacity=1),
            shadow(mirrored(tail), level >= 3 and _laurel(metal), _plate(category, 46, metal, **edge),
                   _plate(category, 36, radial(light, middle, dark, centre=(0.5, 0.3), radius=0.8), **edge),
                   shadow(_emblem(category, metal if level < 3 else GOLD_FILL), blur=1, dy=1.5), stars,
                   level >= 4 and crown(0, -55, 26 + 7 * level), blur=2, dy=2),
            level == 5 and [sparkle(-44, -40, 10), sparkle(48, -28, 7)]]


def assets():
    for category in ("win", "firstspecial", "secondspecial"):
        for level, (word, (metal, enamel)) in enumerate(LEVELS.items()):
            yield picture(f"{category}_{word}.png", 160, 160,
                          place(_medal(category, level, metal, enamel), 80, 81, 0.96))
