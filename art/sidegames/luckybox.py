"""The lucky box: a room of red lacquer and gold, and a gift box shut and open."""

from kit import *

WIDTH, HEIGHT = 340, 360
LACQUER = linear("#e8453a", RED, "#7a1210")
LID = linear("#f25a48", "#d0302a", "#8a1612")


def lantern(x, y, size):
    """A round paper lantern with its tassel, hanging from a cord."""
    body = [line(f"M{x} 0V{y - size * 0.62}", GOLD_DARK, 2),
            rect(x - size * 0.22, y - size * 0.66, size * 0.44, size * 0.14, GOLD_FILL, 3),
            ellipse(x, y, size * 0.62, size * 0.52, radial("#ff7a52", RED, "#7a1210")),
            path(f"M{x} {y - size * 0.52}Q{x - size * 0.5} {y} {x} {y + size * 0.52}", "none",
                 stroke="#8a1612", stroke_width=2),
            path(f"M{x} {y - size * 0.52}Q{x + size * 0.5} {y} {x} {y + size * 0.52}", "none",
                 stroke="#8a1612", stroke_width=2),
            rect(x - size * 0.22, y + size * 0.5, size * 0.44, size * 0.12, GOLD_FILL, 3),
            line(f"M{x} {y + size * 0.62}V{y + size * 1.05}", GOLD, 5)]
    return glow(body, blur=10, colour="#ff9a4a", opacity=0.6)


def ribbon_bands(top, bottom, x0, x1):
    """The gold cross of ribbon over the box's front."""
    middle = (x0 + x1) / 2
    return [rect(middle - 20, top, 40, bottom - top, GOLD_FILL), line(f"M{middle - 20} {top}V{bottom}", "#a8650c", 2),
            line(f"M{middle + 20} {top}V{bottom}", "#a8650c", 2)]


def box_body():
    """The lower part of the box, open at the top."""
    return [rect(40, 170, 260, 170, LACQUER, 14, stroke="#5a0c0a", stroke_width=3),
            clip(rect(40, 170, 260, 170, radius=14), cloud(170, 300, 200, GOLD, 0.25),
                 rect(40, 170, 260, 24, "#00000033")),
            *ribbon_bands(170, 340, 40, 300)]


def bow(x, y):
    loop = "M0 0C-70 -60 -96 10 -40 18C-20 20 -8 10 0 0Z"
    return [path(loop, GOLD_FILL, transform=f"translate({x} {y})", stroke="#a8650c", stroke_width=2),
            path(loop, GOLD_FILL, transform=f"translate({x} {y}) scale(-1 1)", stroke="#a8650c", stroke_width=2),
            circle(x, y + 4, 16, GOLD_FILL, stroke="#a8650c", stroke_width=2)]


def closed_box():
    lid = [rect(26, 122, 288, 60, LID, 12, stroke="#5a0c0a", stroke_width=3),
           rect(150, 122, 40, 60, GOLD_FILL)]
    mark = gold_text("?", 170, 282, 86)
    return shadow(box_body(), lid, bow(170, 118), mark, blur=6, dy=6)


def opened_box():
    treasure = [coin_stack(120, 176, 26, 4), coin_stack(220, 180, 26, 5), coin_stack(170, 160, 28, 6),
                coin(108, 150, 22), coin(232, 146, 22)]
    lid = place([rect(-144, -30, 288, 60, LID, 12, stroke="#5a0c0a", stroke_width=3),
                 rect(-20, -30, 40, 60, GOLD_FILL), bow(0, -34)], 96, 112, rotate=-22)
    light = rays(170, 160, 170, GOLD_LIGHT, 0.55, 20)
    return [light, shadow(lid, blur=5, dy=5), glow(treasure, blur=12, opacity=0.8),
            shadow(box_body(), blur=6, dy=6), sparkle(80, 80, 18), sparkle(270, 60, 14), sparkle(300, 130, 10)]


def room(width, height):
    return [backdrop(width, height, "#8a2418", "#2a0806"),
            rect(0, 0, width, height, cloud_pattern(GOLD, 0.08, 220)),
            lantern(70, 140, 64), lantern(width - 70, 130, 58),
            rect(0, height * 0.78, width, height * 0.22, linear("#00000000", "#00000088"))]


def assets():
    yield picture("luckybox_bg.png", 1280, 800, room(1280, 800))
    yield picture("luckybox_closed.png", WIDTH, HEIGHT, closed_box())
    yield picture("luckybox_opened.png", WIDTH, HEIGHT, opened_box())
