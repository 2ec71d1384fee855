"""Patterns and small objects. Objects are centred on (x, y)."""

import math

from .palette import GOLD, GOLD_EDGE, GOLD_FILL, GOLD_LIGHT, IVORY, NIGHT, NIGHT_LIGHT, OUTLINE, RED, TONES, WHITE
from .svg import around, circle, define, ellipse, group, line, linear, path, place, polygon, radial, rect
from .words import text


def star(x, y, radius, fill=GOLD_FILL, points=5, inner=0.48, **attributes):
    corners = ((math.pi * i / points, radius * (inner if i % 2 else 1)) for i in range(2 * points))
    return polygon([(x + r * math.sin(a), y - r * math.cos(a)) for a, r in corners], fill, **attributes)


def sparkle(x, y, radius, fill=WHITE):
    return place(circle(0, 0, 7, radial("#fff6c8cc", "#fff6c800"))
                 + path("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", fill), x, y, radius / 10)


def rays(x, y, radius, colour=GOLD_LIGHT, opacity=0.3, count=16):
    """A sunburst that fades outwards."""
    half = 100 * math.tan(math.pi / count / 2)
    ray = polygon([(0, 0), (-half, -100), (half, -100)], linear(colour + "00", colour))
    return place(around(count, ray), x, y, radius / 100, opacity=opacity)


def bronze_drum(x, y, radius, colour=GOLD, opacity=1):
    """The face of a Đông Sơn drum: the sun, bands of dots and teeth, and a ring of flying birds."""
    bird = path("M-17-64L-5-66L-9-74L-1-72L3-66.5L7-68L9-66L20-61L7-63.5L2-62L-2-56L-9-56L-5-62L-16-60Z",
                colour)
    rings = [circle(0, 0, r, "none", stroke=colour, stroke_width=0.9)
             for r in (31, 34, 43, 52, 77, 80, 89, 97, 99.5)]
    return place([star(0, 0, 29, colour, 14, 0.42), rings,
                  around(26, circle(0, -38.5, 2.4, "none", stroke=colour, stroke_width=1.1)),
                  around(48, line("M-1.5-45L1.5-50", colour, 1)), around(8, bird),
                  around(56, path("M-4-80.5L0-88L4-80.5Z", colour)), around(72, circle(0, -93, 1.5, colour))],
                 x, y, radius / 100, opacity=opacity)


def cloud(x, y, width, colour=GOLD, opacity=1, fill="none"):
    """A curling cloud, as on lacquerware."""
    return place([path("M-34 16C-54 16-54-8-36-8C-36-26-12-30-5-17C4-28 24-20 21-5C32-8 36 6 50 6C42 18 28 16 20 16Z",
                       fill, stroke=colour, stroke_width=2.4),
                  line("M-36-8C-24-8-23 6-32 6C-37 6-37 0-33 0M-5-17C-12-6-4 4 4 1C10-2 6-10 1-7M21-5C20 4 14 9 4 10",
                       colour, 2.4)], x, y, width / 100, opacity=opacity)


def cloud_pattern(colour=GOLD, opacity=0.08, size=160):
    """A fill of scattered clouds."""
    return define("pattern", cloud(size * 0.25, size * 0.2, size * 0.42, colour, opacity),
                  cloud(size * 0.75, size * 0.6, size * 0.42, colour, opacity),
                  width=size, height=size * 0.8, patternUnits="userSpaceOnUse")


def backdrop(width, height, light=NIGHT_LIGHT, dark=NIGHT):
    """A whole screen: a pool of light, a faint drum and a vignette."""
    return (rect(0, 0, width, height, radial(light, dark, centre=(0.5, 0.42), radius=0.75))
            + bronze_drum(width / 2, height / 2, height * 0.62, opacity=0.05)
            + rect(0, 0, width, height, radial((0.6, "#00000000"), (1, "#00000066"), radius=0.75)))


def _chip_face(tone):
    light, middle, dark = TONES[tone]
    return [circle(0, 0, 49, linear(light, middle, middle), stroke=dark, stroke_width=2),
            around(8, path("M-8-47.3Q0-48.7 8-47.3L6.5-36H-6.5Z", IVORY)),
            circle(0, 0, 31, linear(dark, middle), stroke=GOLD_LIGHT, stroke_width=2.5)]


def chip(x, y, radius, tone="red", label=""):
    """A gaming chip seen from above."""
    middle = text(label, 0, 0, 32, width=52) if label else star(0, 0, 20, GOLD_FILL, 8, 0.5)
    return place([_chip_face(tone), middle], x, y, radius / 50)


def _stack(x, y, radius, count, edge, face):
    layers = [place(edge(i), 3 * math.sin(i * 2.3), -14 * i) for i in range(count)]
    top = place(face, 3 * math.sin((count - 1) * 2.3), -14 * count, (1, 0.46))
    return place([layers, top], x, y, radius / 50)


_STACK_EDGE = "M-49-14V0A49 23 0 0 0 49 0V-14Z"


def chip_stack(x, y, radius, count=4, tone="red"):
    """A pile of chips seen from the side; (x, y) is the middle of its base."""
    light, middle, dark = TONES[tone]

    def edge(i):
        return [path(_STACK_EDGE, linear(dark, light, middle, dark, to=(1, 0)), stroke=dark, stroke_width=2),
                path("M-48-4A49 23 0 0 0 48-4", "none", stroke=IVORY, stroke_width=9,
                     stroke_dasharray="12 18",
                     stroke_dashoffset=i * 13 + 16)]

    return _stack(x, y, radius, count, edge, chip(0, 0, 50, tone))


def coin(x, y, radius, label=""):
    """A gold coin with a square hole, or with a label in its place."""
    hole = [rect(-12, -12, 24, 24, "#8a4a08", 3, stroke="#fff3bd", stroke_width=3),
            around(4, path("M0-33L6-25.5L0-18L-6-25.5Z", "#b9730e"))]
    return place([circle(0, 0, 48, GOLD_EDGE, stroke="#7a4104", stroke_width=3),
                  circle(0, 0, 38, linear("#f0ae22", "#ffe381"), stroke="#b9730e", stroke_width=2),
                  text(label, 0, 0, 50, "#8a4a08", width=60) if label else hole], x, y, radius / 50)


def coin_stack(x, y, radius, count=4):
    edge = path(_STACK_EDGE, linear("#a8650c", "#ffe9a0", "#eaa820", "#a8650c", to=(1, 0)), stroke="#7a4104",
                stroke_width=2.5)
    return _stack(x, y, radius, count, lambda _: edge, coin(0, 0, 51))


def crown(x, y, width, fill=GOLD_FILL):
    edge = {"stroke": OUTLINE, "stroke_width": 2.5}
    tips = [(-46, -17), (-24, -27), (0, -35), (24, -27), (46, -17)]
    return place([path("M-36 24L-46-17L-28 2L-24-27L-11-2L0-35L11-2L24-27L28 2L46-17L36 24Z", fill, **edge),
                  group((circle(*tip, 5, fill) for tip in tips), **edge),
                  rect(-39, 21, 78, 13, fill, 5, **edge),
                  ellipse(0, 9, 5.5, 7.5, RED), circle(-20, 12, 3.5, "#1f7fd8"),
                  circle(20, 12, 3.5, "#1f7fd8")],
                 x, y, width / 100)
