"""The jack, queen and king, as a general, a queen and a king of the old court at Huế."""

from .palette import GOLD_FILL, INK, IVORY, OUTLINE, TONES
from .suits import CLUBS, DIAMONDS, HEARTS, SPADES
from .svg import around, circle, ellipse, group, line, linear, mirrored, path, place

_ROBES = {CLUBS: "green", DIAMONDS: "orange", HEARTS: "red", SPADES: "blue"}
_SKIN = linear("#ffe8cf", "#f6c79c")
_HAIR = "#23202b"


def _robe(fill, shoulder):
    return [path(f"M-56 80C-56 44-{shoulder} 28-11 20H11C{shoulder} 28 56 44 56 80Z", fill),
            path("M-7 6V22L0 31L7 22V6Z", "#eebb8e")]


def _face(lips, brow):
    eye = [line(brow, _HAIR, 1.5),
           path("M3.5-7Q7.5-11 12-7.6Q8-4.6 3.5-7Z", IVORY, stroke=INK, stroke_width=0.8),
           circle(7.6, -7.5, 1.7, INK, stroke="none"), ellipse(10.5, 1, 3.6, 2.4, "#f0786444", stroke="none")]
    return [mirrored(ellipse(17, -5, 2.8, 4.6, _SKIN)),
            path("M-17-24H17V-6C17 6 8 15 0 15C-8 15-17 6-17-6Z", _SKIN), mirrored(eye),
            line("M-2 1.5Q0 3 2 1.5", "#b9784c", 1),
            path("M-4.6 6.8Q0 5.4 4.6 6.8Q0 11.6-4.6 6.8Z", lips, stroke="none")]


def _medallion(y, radius, colour):
    return place([around(8, ellipse(0, -7, 3.4, 4.6, GOLD_FILL)), circle(0, 0, 4.6, colour)], 0, y,
                 radius / 11)


def _king(fill, dark):
    return [mirrored(path("M14-36C28-48 46-47 46-39C46-31 28-30 14-31Z", GOLD_FILL),
                     line("M21-35L40-39", dark, 1.2)),
            _robe(fill, 46),
            mirrored(path("M10 19C24 22 38 28 45 37C43 47 34 46 31 43C31 53 20 55 16 50C12 58 0 58 0 58V31Z",
                          GOLD_FILL),
                                      circle(27, 34, 2.8, dark), line("M36 56Q42 66 38 80", "#ffe9a0", 1.6)),
            _medallion(68, 10, dark), _face("#b5483a", "M3.5-12L13-14.5"),
            path("M-7 11Q0 14 7 11C9 24 3 34 0 42C-3 34-9 24-7 11Z", _HAIR, stroke="none"),
            mirrored(path("M0 3.4C7 1.5 12 6 14 17C10 9 6 6.5 0 6Z", _HAIR, stroke="none")),
            path("M-14-40C-16-64 16-64 14-40Z", fill), path("M-19-20C-23-52 23-52 19-20Z", GOLD_FILL),
            path("M-20-17V-26Q0-32 20-26V-17Q0-23-20-17Z", fill), _medallion(-36, 7.5, "#d21f26"),
            circle(0, -60, 3.6, GOLD_FILL),
            [circle(x, -24.6 + x * x / 120, 1.5, IVORY, stroke="none") for x in range(-15, 16, 6)]]


def _queen(fill, dark):
    pearls = [circle(x, 46 - x * x / 18, 2.1, IVORY, stroke_width=0.5) for x in range(-18, 19, 4)]
    return [path("M-19-15C-27 8-26 26-20 36H20C26 26 27 8 19-15Z", _HAIR), ellipse(0, -24, 34, 31, GOLD_FILL),
            ellipse(0, -23, 29.5, 26.5, fill), ellipse(0, -21, 24.5, 22.5, "none", stroke="#ffe9a0"),
            _robe(fill, 36), path("M-9 17Q0 25 9 17L10 25Q0 34-10 25Z", GOLD_FILL),
            mirrored(path("M21 24L30 29L13 80H3Z", GOLD_FILL), place(_medallion(0, 6, IVORY), 37, 60)),
            pearls,
            _face("#d21f3c", "M4-12.6Q9-15.4 13-12.4"),
            mirrored(path("M0-25C4-17 12-15 17.5-8C23-28 12-37 0-37Z", _HAIR, stroke="none"),
                     line("M11-8L13.6-9.6", INK, 1), circle(18, 3, 2.4, "#2fc08a")),
            _medallion(-44, 8, "#d21f26")]


def _jack(fill, dark):
    scales = [path(f"M{x - 5} {y}a5 6 0 0 0 10 0Z", GOLD_FILL, stroke_width=0.6)
              for y, row in ((70, range(-20, 21, 10)), (63, range(-15, 16, 10)), (56, range(-20, 21, 10)))
              for x in row]
    return [path("M0-48C0-68 26-68 35-42C26-52 14-56 3-46Z", "#e23a2c"),
            mirrored(path("M16-26C26-16 26 0 30 14L14 12Z", fill)), _robe(fill, 46), scales,
            mirrored(path("M24 26C42 26 54 38 56 56C42 58 28 48 24 26Z", GOLD_FILL),
                     line("M32 33Q37 47 50 50", dark, 1.4)),
            path("M-15 17Q0 30 15 17L20 26Q10 37 3 38L9 52L0 47L-9 52L-3 38Q-10 37-20 26Z", IVORY),
            _face("#c2604c", "M3.5-11.6L13-15"), path("M-20-20C-22-52 22-52 20-20Z", fill),
            path("M-3-42L0-55L3-42V-26H-3Z", GOLD_FILL),
            path("M-22-13L-24-27Q-10-25 0-33Q10-25 24-27L22-13Q10-21 0-17Q-10-21-22-13Z", GOLD_FILL),
            circle(0, -24.5, 3, "#d21f26")]


def court_figure(rank, suit):
    """A bust about its chin's origin: 112 wide, from 65 above to 80 below."""
    light, middle, dark = TONES[_ROBES[suit]]
    figure = {"J": _jack, "Q": _queen, "K": _king}[rank]
    return group(figure(linear(light, middle, middle), dark), stroke=OUTLINE, stroke_width=0.9)
