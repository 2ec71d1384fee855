"""The players' portraits, put together from one head and a wardrobe. The origin is between the eyes."""

from kit import *

from .shop_tile import shop_tile

DARK = "#2a1a1c"
SKIN, SKIN_SHADE = linear("#ffe6cf", "#fbcda6"), "#eab088"
BLACK, BROWN, BLOND = ("#4a4660", "#1c1a28"), ("#a5663a", "#542c16"), ("#ffe08a", "#dd9a2c")
GINGER, ROSE, SILVER = ("#ffa64a", "#d1501a"), ("#ffc2dc", "#ee6fa6"), ("#ffffff", "#a9b6cf")

# style: (behind the head, over the forehead)
HAIR = {
    "parted": ("", "M-37 2C-50-40-24-60 4-58C36-60 48-30 37 2L32-14Q24-20 20-31C6-18-16-18-30-19Z"),
    "spiky": ("",
              "M-37 2L-46-24L-40-28L-45-44L-29-46L-26-61L-9-55L3-68L14-55L32-61L32-46L46-41L40-27L45-20L37 2L31-19L22-13L16-27L4-15L-3-28L-17-15L-21-25L-31-16Z"),
    "quiff": ("",
              "M-37 2C-44-20-42-38-32-45C-30-66 10-70 36-58L31-50C44-40 43-18 37 2L31-14L28-29C10-22-10-36-27-28L-31-14Z"),
    "tuft": ("", "M-17-39C-22-54-6-60 0-56C4-66 16-62 12-54C22-52 20-42 16-37Q8-24 0-22Q-10-26-17-39Z"),
    "long": ("M-42-20C-54 20-46 44-56 74H56C46 44 54 20 42-20Z",
             "M-38 16C-54-34-28-57 0-56C28-57 54-34 38 16C34-10 16-18 6-35C-4-18-32-14-38 16Z"),
    "bob": ("M-43-20C-54 10-52 34-34 42H34C52 34 54 10 43-20Z",
            "M-37 18C-56-34-28-57 0-57C28-57 56-34 37 18L31-17L18-16L15-27L11-16H-9L-13-27L-16-16L-31-17Z"),
    "bunches": ("M-34-36C-70-48-72 10-58 42C-44 26-44 0-36-10H36C44 0 44 26 58 42C72 10 70-48 34-36Z",
                "M-37 8C-52-34-28-56 0-56C28-56 52-34 37 8L30-20Q18-14 10-28Q0-12-10-28Q-18-14-30-20Z"),
    "bun": ("M-20-50C-30-84 30-84 20-50Z",
            "M-37 12C-52-34-28-56 0-56C28-56 52-34 37 12C34-10 28-20 22-30C6-16-28-22-37 12Z"),
}
MOUTHS = {
    "smile": line("M-8 23Q0 30 8 23", "#a8442f", 2.2),
    "grin": path("M-10 21Q0 23 10 21C8 35-8 35-10 21Z", "#8f2626") + path("M-8 22Q0 24 8 22L7 25.5H-7Z",
                                                                          WHITE, stroke="none"),
    "smirk": line("M-6 26Q3 27 9 22", "#a8442f", 2.2),
    "lips": path("M-7 24Q-3 20.5 0 22.5Q3 20.5 7 24Q0 32-7 24Z", "#e0304c", stroke="none"),
    "oh": ellipse(0, 26, 3.6, 4.4, "#a83030"),
}


def _eye(kind, iris, lashes):
    if kind == "shut":
        return line("M8 4Q16-5 24 4", DARK, 2.8)
    top = -2 if kind == "narrow" else -7
    white = f"M7 5Q7 {top} 16 {top}Q25 {top} 25 4Q24 10 16 10Q9 10 7 5Z"
    return group(clip(path(white), path(white, WHITE), ellipse(15.5, 2, 6.2, 8, linear(DARK, iris)),
                      circle(15.5, 2, 3.2, DARK), circle(13, top + 4.5, 2.2, WHITE)),
                 line(f"M7 2Q9 {top} 16 {top}Q23 {top} 25.5 2" + ("l3.5 -4" if lashes else ""), DARK, 2.5),
                 stroke="none")


def _clothes(tone, collar):
    body = path("M-60 96C-60 62-44 52-12 45H12C44 52 60 62 60 96Z", tone_fill(tone))
    neck = path("M-10 30V46Q0 60 10 46V30Z", SKIN_SHADE)
    collars = {
        "suit": [path("M-14 44L0 52L14 44L18 50L0 92L-18 50Z", WHITE),
                 path("M-4 53H4L3 59L6 76L0 88L-6 76L-3 59Z", RED),
                 mirrored(path("M14 44L28 52L22 62L26 66L2 94Z", TONES[tone][1]))],
        "shirt": mirrored(path("M11 41L23 50L13 65L0 54Z", WHITE)),
        "tunic": [path("M-12 39Q0 46 12 39L13 49Q0 57-13 49Z", GOLD_FILL),
                  line("M0 54Q10 66 32 66", GOLD_LIGHT, 2)],
        "pearls": [circle(x, 64 - x * x / 22, 3, IVORY, stroke_width=0.5) for x in range(-18, 19, 6)],
        "chain": [line("M-18 48Q0 84 18 48", GOLD, 4), coin(0, 71, 9)],
        "plain": line("M-14 47Q0 66 14 47", WHITE, 3),
    }
    return [body, neck, collars[collar]]


def _head(cheeks, eyes, iris, mouth, girl, brow):
    left, right = (eyes, eyes) if eyes != "wink" else ("open", "shut")
    return [mirrored(ellipse(36, 6, 6, 8, SKIN_SHADE)),
            path(f"M-35-14C-35-56 35-56 35-14C{cheeks} 22 {cheeks - 18} 39 0 39C{18 - cheeks} 39 {-cheeks} 22-35-14Z", SKIN),
            mirrored(ellipse(22, 17, 10, 7, radial("#ff6f6f" + ("99" if girl else "55"), "#ff6f6f00"),
                             stroke="none"),
                     line("M9-12Q16-15 24-12" if girl else "M8-10L24-13", brow, 1.6 if girl else 3)),
            place(_eye(left, iris, girl), scale=(-1, 1)), _eye(right, iris, girl),
            line("M-2 16Q0 17.5 2 16", "#cf8b60", 1.5),
            MOUTHS[mouth]]


def portrait(style, hair, tone, collar, eyes="open", mouth="smile", girl=False, iris="#a5663a", cheeks=38,
             behind="", over=""):
    back, fringe = HAIR[style]
    fill = linear(*hair)
    shine = style != "tuft" and line("M-25-40Q-16-48-4-48", "#ffffff55", 3.5)
    return place([behind, back and path(back, fill), _clothes(tone, collar),
                  _head(cheeks, eyes, iris, mouth, girl, hair[1]),
                  path(fringe, fill), shine, over], 80, 78, 1, stroke="#3a2018", stroke_width=1.1)


def _glasses(lens, rim):
    return [mirrored(path("M4-6H30C31 16 5 18 4-6Z", lens, stroke=rim, stroke_width=2.4),
                     line("M30-4L36-5", rim, 2.4)),
            line("M-4-3H4", rim, 2.4), line("M10 4L16-2M-24 4L-18-2", "#ffffff88", 1.6)]


def _players():
    sunglasses = _glasses(linear("#0c0d13", "#4a5270"), DARK)
    conical_hat = [path("M0-74L68-24Q0-42-68-24Z", linear("#fff3c8", "#dcb66a")),
                   line("M-22-57Q0-61 22-57M-44-41Q0-51 44-41", "#b9924a", 1)]
    cowboy_hat = [path("M-32-34C-34-76-12-68 0-64C12-68 34-76 32-34Z", linear(*BROWN)),
                  rect(-32, -45, 64, 9, DARK),
                  path("M-64-44Q0-24 64-44C56-14-56-14-64-44Z", linear(*BROWN))]
    stubble = [circle(x, 34 - x * x / 60 + i % 2 * 2, 0.8, "#7a5238", stroke="none")
               for i, x in enumerate(range(-18, 19, 4))]
    fox_ears = mirrored(path("M12-50L44-74Q52-50 40-28Z", linear(*GINGER)),
                        path("M24-50L41-64Q44-50 38-38Z", IVORY))
    rabbit_ears = mirrored(place([ellipse(0, -18, 11, 24, WHITE),
                                  ellipse(0, -17, 5, 16, "#ffa6c6", stroke="none")], 20, -40, rotate=34))
    return {
        "TopAddedMoney": ("red", portrait("quiff", BLACK, "ivory", "chain", mouth="grin", cheeks=44,
                                          over=[_glasses(linear("#3a1c02", "#c9801a"), GOLD),
                                                crown(0, -54, 60)]),
                          ribbon(80, 139, 156, 25, "ĐẠI GIA", "night")),
        "TopWinningMoney": ("purple", card_fan("Ah back back back As", 80, 50, 64, 31, 0.8),
                            portrait("quiff", SILVER, "black", "suit", "narrow", "smirk"),
                            ribbon(80, 139, 156, 25, "THẦN BÀI")),
        "avatar_default1": ("blue", portrait("parted", BLACK, "orange", "shirt")),
        "avatar_default2": ("pink", portrait("long", BROWN, "teal", "shirt", girl=True)),
        "avatar_default3": ("green", portrait("spiky", BROWN, "red", "plain", mouth="grin")),
        "avatar_default4": ("gold", portrait("bob", BLACK, "purple", "plain", mouth="grin", girl=True)),
        "alien": ("orange",
                  portrait("parted", BROWN, "blue", "shirt", "narrow", "smirk", over=[stubble, cowboy_hat])),
        "caoboi": ("night", portrait("spiky", SILVER, "black", "shirt", mouth="smirk", over=sunglasses)),
        "chimcanhcut": ("pink", portrait("quiff", BLOND, "ivory", "suit", "wink", "grin", iris="#3f9be8"),
                        emoji("🌹", 128, 124, 50), emoji("💕", 24, 34, 30)),
        "hiepsy": ("teal",
                   portrait("parted", BLACK, "night", "suit", mouth="oh", over=_glasses("#ffffff33", DARK)),
                   place(emoji("📱", 0, 0, 46), 124, 98, rotate=14)),
        "kingkong": ("purple", portrait("bun", BLOND, "black", "pearls", "narrow", "lips", True, "#3fb58a",
                                        over=[crown(0, -52, 40), mirrored(star(37, 20, 6, points=4))])),
        "mangxa": ("green",
                   portrait("long", BLACK, "ivory", "tunic", mouth="lips", girl=True, over=conical_hat),
                   emoji("🌸", 130, 130, 36)),
        "meoden": ("blue",
                   portrait("bunches", BROWN, "gold", "shirt", mouth="oh", girl=True,
                            over=_glasses("#ffffff22", RED)),
                   gold_text("?", 138, 24, 32)),
        "nguoituyet": ("teal", portrait("tuft", BLACK, "red", "tunic", "shut", "grin", cheeks=56),
                       emoji("🍭", 130, 126, 46)),
        "phapsu": ("night",
                   portrait("long", GINGER, "red", "tunic", "narrow", "smirk", True, "#f2b630",
                            behind=fox_ears)),
        "sieunhan": ("ivory", portrait("bob", BROWN, "pink", "shirt", "shut", girl=True,
                                       over=mirrored(line("M17 19l2-5M22 19l2-5M27 18l2-5", "#e8506a", 1.2))),
                     emoji("🌼", 112, 42, 32)),
        "thieunu": ("blue",
                    portrait("bunches", ROSE, "ivory", "pearls", "wink", "grin", True, "#d8407c",
                             behind=rabbit_ears)),
    }


def assets():
    return [shop_tile(key, *design) for key, design in _players().items()]
