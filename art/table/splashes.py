"""The words that pop up over a seat, and the picture digits of gains and losses."""

from kit import *

# A splash is a ribbon that stands beside its seat, as wide as the seat's places: the emblem at its left end,
# the words along the rest.
WIDTH, HEIGHT = 240, 72
MIDDLE = WIDTH / 2
BAND_TOP, BAND_HEIGHT = 10, 50
BAND_MIDDLE = BAND_TOP + BAND_HEIGHT / 2
EMBLEM_X = 40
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
    y = BAND_MIDDLE
    if kind == "crown":
        return crown(EMBLEM_X, y - 2, 40)
    if kind.isdigit():
        return [star(EMBLEM_X, y, 22, fill, 12, 0.84, stroke=INK, stroke_width=1.5),
                circle(EMBLEM_X, y, 14, "none", stroke="#00000040", stroke_width=1.5),
                text(kind, EMBLEM_X, y - 1, 20, INK)]
    return emoji(kind, EMBLEM_X, y, 36)


def banner(tone):
    """Short tails leave nearly the whole width to the words."""
    light, middle, dark = TONES[tone]
    edge = {"stroke": GOLD_EDGE, "stroke_width": 2}
    bottom = BAND_TOP + BAND_HEIGHT
    tail = path(f"M30 {BAND_TOP + 12}H6L14 {BAND_MIDDLE + 8}L6 {bottom + 4}H30Z", linear(middle, dark), **edge)
    return [mirrored(tail, axis=MIDDLE),
            rect(22, BAND_TOP, WIDTH - 44, BAND_HEIGHT, linear(light, (0.4, middle), (1.0, dark)), 7, **edge)]


def splash(words, tone, fill, kind, shining):
    halo = shining and [rays(EMBLEM_X, BAND_MIDDLE, 34, opacity=0.85), sparkle(72, 12, 6), sparkle(206, 62, 5)]
    outline = OUTLINE if fill is GOLD_FILL else INK
    return [halo, shadow(banner(tone), emblem(kind, fill),
                         gold_text(words, 140, BAND_MIDDLE + 3, 32, width=150, fill=fill, outline=outline),
                         blur=2.5)]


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
        yield picture(f"{name}.png", WIDTH, HEIGHT, splash(*parts), scale=2)
    yield from number_set(("thang_number.png", "thang_numberdot.png", "thang_numbersign.png"), GOLD_FILL, OUTLINE,
                          "M24 13H36V26H49V38H36V51H24V38H11V26H24Z")
    yield from number_set(("thua_number.png", "thua_numberdot.png", "thua_numbersign.png"), RED_FILL, "#3d0605",
                          "M12 26H48V38H12Z")
