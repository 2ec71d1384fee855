"""The words that pop up over a seat, and the picture digits of gains and losses."""

from kit import *

# A splash is shown 192 high on a seat 83 from the window's edge, so it keeps to the middle of its picture.
SIZE = 192
MIDDLE = SIZE / 2
RED_FILL = linear((0.15, "#ffd9cf"), (0.5, "#ff6a52"), (0.9, RED))
ICE_FILL = linear(WHITE, "#c4ecff", "#5cb4f0")
BRONZE_FILL = linear("#ffe2c2", "#e79a55", "#a95a1e")

# file: (words, ribbon tone, lettering, emblem, rays)
SPLASHES = {
    "Nhat": ("NHẤT", "red", GOLD_FILL, "crown", True),
    "Nhi": ("NHÌ", "blue", SILVER_FILL, "2", True),
    "Ba": ("BA", "green", BRONZE_FILL, "3", False),
    "Bet": ("BÉT", "black", SILVER_FILL, "🐢", False),
    "Chay": ("CHÁY", "black", RED_FILL, "🔥", False),
    "U": ("Ù", "red", GOLD_FILL, "crown", True),
    "Uden": ("Ù ĐỀN", "purple", GOLD_FILL, "💰", True),
    "Den": ("ĐỀN", "black", RED_FILL, "💸", False),
    "Thangtrang": ("THẮNG TRẮNG", "red", GOLD_FILL, "💎", True),
    "Cong": ("CÓNG", "blue", ICE_FILL, "❄️", False),
    "Thang": ("THẮNG", "red", GOLD_FILL, "🏆", True),
    "Thua": ("THUA", "black", SILVER_FILL, "🌧️", False),
    "Denxam": ("ĐỀN SÂM", "black", RED_FILL, "💸", False),
    "Thangxam": ("THẮNG SÂM", "red", GOLD_FILL, "🏆", True),
    "maubinh": ("MẬU BINH", "purple", GOLD_FILL, "crown", True),
}


def emblem(kind, fill):
    y = 63
    if kind == "crown":
        return crown(MIDDLE, y, 70)
    if kind.isdigit():
        return [star(MIDDLE, y, 30, fill, 12, 0.84, stroke=INK, stroke_width=1.5),
                circle(MIDDLE, y, 20, "none", stroke="#00000040", stroke_width=1.5), text(kind, MIDDLE, y - 2, 28, INK)]
    return emoji(kind, MIDDLE, y, 54)


def banner(tone):
    """Short tails leave nearly the whole width to the words."""
    light, middle, dark = TONES[tone]
    edge = {"stroke": GOLD_EDGE, "stroke_width": 2}
    tail = path("M40 98H15L22 114L15 131H40Z", linear(middle, dark), **edge)
    return [mirrored(tail, axis=MIDDLE), rect(27, 85, SIZE - 54, 41, linear(light, (0.4, middle), (1.0, dark)), 6, **edge)]


def splash(words, tone, fill, kind, shining):
    halo = shining and [rays(MIDDLE, 88, 86, opacity=0.85), sparkle(46, 62, 9), sparkle(146, 52, 7)]
    outline = OUTLINE if fill is GOLD_FILL else INK
    return [halo, shadow(emblem(kind, fill), banner(tone),
                         gold_text(words, MIDDLE, 108, 30, width=130, fill=fill, outline=outline), blur=2.5)]


def number_set(names, fill, outline, sign):
    digits, dot, sign_name = names
    yield tile_sheet(digits, 60, 64,
                     [place(gold_text(str(digit), 0, -2, 68, fill=fill, outline=outline), 30, 32, (1.2, 1))
                      for digit in range(10)])
    edge = {"stroke": outline, "stroke_width": 10, "paint_order": "stroke"}
    yield picture(dot, 26, 52, circle(13, 36, 7, fill, **edge))
    yield picture(sign_name, 60, 64, path(sign, fill, **edge))


def assets():
    for name, parts in SPLASHES.items():
        yield picture(f"{name}.png", SIZE, SIZE, splash(*parts), scale=2)
    yield from number_set(("thang_number.png", "thang_numberdot.png", "thang_numbersign.png"), GOLD_FILL, OUTLINE,
                          "M24 13H36V26H49V38H36V51H24V38H11V26H24Z")
    yield from number_set(("thua_number.png", "thua_numberdot.png", "thua_numbersign.png"), RED_FILL, "#3d0605",
                          "M12 26H48V38H12Z")
