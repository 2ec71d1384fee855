"""The portal's backdrop and the bars above and below it."""

import random

from kit import *

BAR = linear("#213f75", (0.5, "#142852"), (1, "#0a142c"))
BAR_PRESSED = linear("#4a0c0b", "#a31d17")
TRIM = linear("#fff3bd", GOLD_DARK, "#7a4104")
LACQUER = linear("#dc3a28", (0.45, "#a81a15"), (1, "#64090a"))


def background():
    chance = random.Random(7)
    lights = [circle(chance.uniform(0, 1280), chance.uniform(60, 760), chance.uniform(2, 9),
                     radial("#ffd77a", "#ffd77a00"), opacity=chance.uniform(0.1, 0.4)) for _ in range(70)]
    clouds = [cloud(x, y, width, GOLD, 0.11) for x, y, width in
              ((90, 170, 190), (215, 235, 120), (70, 560, 140), (190, 660, 220))]
    return picture("background.png", 1280, 800, backdrop(1280, 800, "#1f4480", "#0a1428"),
                   rays(640, 20, 820, opacity=0.05, count=28),
                   ellipse(640, 60, 620, 330, radial("#ffb84d2e", "#ffb84d00")),
                   ellipse(640, 800, 760, 260, radial("#c4271e38", "#c4271e00")),
                   mirrored(clouds, axis=640), lights)


def bar_piece(name, width, trim_y):
    """Pieces have no ends of their own, so any row of them makes one bar."""
    for suffix, fill in (("", BAR), ("_pressed", BAR_PRESSED)):
        yield picture(f"{name}{suffix}.png", width, 160, rect(0, 0, width, 160, fill),
                      rect(0, 0, width, 76, "#ffffff0a"), rect(0, trim_y, width, 6, TRIM))


def name_plate():
    outline = "M4 0H796C752 6 752 60 736 100C722 136 700 156 660 156H140C100 156 78 136 64 100C48 60 48 6 4 0Z"
    return picture("header_center.png", 800, 160, path(outline, LACQUER),
                   clip(path(outline), bronze_drum(400, 80, 230, GOLD_LIGHT, 0.1), rect(0, 0, 800, 70, "#ffffff12")),
                   cloud(138, 78, 96, GOLD_LIGHT, 0.6), place(cloud(0, 0, 64, GOLD_LIGHT, 0.45), 700, 44, (-1, 1)),
                   line("M796 0C752 6 752 60 736 100C722 136 700 156 660 156H140C100 156 78 136 64 100C48 60 48 6 4 0",
                        GOLD_EDGE, 7))


def room_header():
    yield picture("header_background.png", 960, 314, rect(0, 0, 960, 160, BAR),
                  rect(0, 160, 960, 154, linear("#060d1e", "#12244a")), rect(0, 156, 960, 5, TRIM),
                  rect(0, 311, 960, 3, "#e39b1699"))
    yield picture("header_background_2nd.png", 1920, 160,
                  rect(0, 0, 1920, 160, linear("#3c0607", "#a81a15", "#3c0607", to=(1, 0))),
                  mirrored(cloud(610, 78, 150, GOLD_LIGHT, 0.6), cloud(440, 84, 100, GOLD_LIGHT, 0.3), axis=960),
                  rect(0, 0, 1920, 5, TRIM), rect(0, 155, 1920, 5, TRIM))
    tab = "M6 160V48Q6 16 38 16H402Q434 16 434 48V160"
    yield picture("header_tab.png", 440, 160, path(tab, linear("#0b1730", "#050b19"), stroke="#e39b1655", stroke_width=3),
                  rect(0, 155, 440, 5, TRIM))
    yield picture("header_tab_selected.png", 440, 160, path(tab, LACQUER),
                  clip(path(tab), rect(0, 0, 440, 80, "#ffffff16")), line(tab, GOLD_EDGE, 6), rect(0, 155, 440, 5, TRIM))


def assets():
    yield background()
    yield name_plate()
    for name in ("header_left", "header_curve_left", "header_curve_right", "header_right"):
        yield from bar_piece(name, 320, 154)
    for name in ("footer_left_bg", "footer_center_bg", "footer_right_bg"):
        yield from bar_piece(name, 480, 0)
    yield from room_header()
