"""The shop's objects and powers."""

from kit import *

from .shop_tile import shop_tile

OBJECTS = {"oto": ("teal", "🚘"), "xemay": ("gold", "🏍️"), "maybay": ("orange", "✈️"),
           "hondao": ("purple", "🛸"),
           "laudai": ("green", "🏡"), "tauthuy": ("blue", "🛳️"), "duthuyen": ("teal", "🚤")}
STRENGTHS = {2: "green", 5: "blue", 10: "purple"}


def _vip_card():
    return [place([rect(-62, -40, 124, 80, tone_fill("black"), 10, stroke=GOLD_EDGE, stroke_width=4),
                   bronze_drum(0, 0, 36, opacity=0.3), gold_text("VIP", 0, 2, 54)], 80, 96, rotate=-8),
            place(crown(0, 0, 62), 73, 40, rotate=-8), sparkle(136, 50, 11)]


def _shield():
    return [path("M80 16Q104 32 132 30C136 88 120 122 80 146C40 122 24 88 28 30Q56 32 80 16Z",
                 tone_fill("blue"),
                 stroke=GOLD_EDGE, stroke_width=8), emoji("🔒", 80, 76, 66)]


def _emblems():
    arrow = path("M80 12L124 58H101V104H59V58H36Z", linear("#d6ff8a", "#35b83c"), stroke="#0b3d12",
                 stroke_width=3)
    return {
        "exp_x": ("x",
                  [star(80, 62, 54, stroke=OUTLINE, stroke_width=3, inner=0.56),
                   text("EXP", 80, 64, 27, OUTLINE)]),
        "level_plus": ("+", [arrow, text("LV", 80, 58, 32, outline="#0b3d12")]),
        "bet_x": ("x",
                  [chip_stack(46, 88, 27, 6, "black"), chip_stack(114, 88, 27, 8, "orange"),
                   chip(80, 62, 34)]),
    }


def assets():
    for key, (tone, glyph) in OBJECTS.items():
        yield shop_tile(key, tone, emoji(glyph, 80, 72 if key == "xemay" else 78, 122), sparkle(26, 26, 10))
    yield shop_tile("vipcard", "red", _vip_card())
    yield shop_tile("unkickable", "teal", _shield())
    yield shop_tile("allowkick", "orange", emoji("💥", 114, 100, 76), emoji("🥾", 70, 76, 104))
    for key, (sign, emblem) in _emblems().items():
        for strength, tone in STRENGTHS.items():
            yield shop_tile(f"{key}{strength}", tone, emblem, gold_text(f"{sign}{strength}", 80, 123, 58))
