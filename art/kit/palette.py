"""The colours of a card room at Tết: lacquer red, gold, jade felt and night blue."""

from .svg import linear, radial

NIGHT, NIGHT_LIGHT, PANEL = "#0d1b33", "#16305a", "#14264a"
FELT, FELT_DARK = "#12805a", "#07452f"
GOLD_LIGHT, GOLD, GOLD_DARK, OUTLINE = "#ffe9a0", "#f6c445", "#e39b16", "#5a2a00"
RED, IVORY, INK, WHITE = "#c4271e", "#fffdf6", "#1b1c26", "#ffffff"

GOLD_FILL = linear((0.15, "#fff8d6"), (0.45, GOLD_LIGHT), (0.85, GOLD_DARK))
GOLD_EDGE = linear("#fff3bd", "#e9ae32", "#a8650c", "#f3cb62", to=(0.35, 1))
SILVER_FILL = linear("#ffffff", "#d5dde8", "#8b98ad")
WOOD_FILL = linear("#7a4420", "#4a2410", "#2e1508")
FELT_FILL = radial(FELT, FELT_DARK, radius=0.65)

# Each family is (light, middle, dark).
TONES = {
    "gold": (GOLD_LIGHT, "#f2b630", "#a8650c"),
    "red": ("#f4664f", RED, "#6b0d0c"),
    "green": ("#45cf92", FELT, "#053a27"),
    "blue": ("#5aa9f5", "#1f5fb8", "#0d2a5e"),
    "purple": ("#b678f0", "#6c2fb0", "#2e1058"),
    "teal": ("#4fd6dc", "#0f8394", "#063a48"),
    "orange": ("#ffb652", "#e0661a", "#7a2806"),
    "pink": ("#ff86b4", "#c92a6e", "#5e0c32"),
    "night": ("#35599a", NIGHT_LIGHT, "#091328"),
    "black": ("#5c6273", "#272a36", "#0c0d13"),
    "grey": ("#dfe4ec", "#98a2b3", "#4b5465"),
    "ivory": (WHITE, "#f6ecd0", "#b9a577"),
}


def tone_fill(tone):
    """The top-lit gradient of one of the TONES."""
    return linear(*TONES[tone][:2])
