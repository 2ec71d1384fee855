"""The top-up screen: the store's three packs, which carry their own captions, and the carrier cards."""

from kit import *


def hoard(piles):
    """Stacks of coins as (x, y, height), back to front."""
    return [coin_stack(x, y, 24, count) for x, y, count in piles]


def pack(name, tone, amount, price, treasure):
    width, height = 400, 240
    inside = rect(8, 8, width - 16, height - 18, radius=22)
    return picture(f"naptien_appstore_{name}.png", width, height,
                   panel(8, 8, width - 16, height - 18, linear(*TONES[tone][1:]), 22, 5),
                   clip(inside, rays(98, 130, 170, opacity=0.45)), shadow(treasure),
                   gold_text(amount, 280, 58, 56, width=200), gold_text("Xu", 280, 112, 44),
                   button(186, 150, 188, 64, "gold", f"${price}", size=38))


def carrier_card(name, chosen):
    """The carrier's name is written across the lower half."""
    signal = [rect(236 + 20 * i, 92 - 14 * (i + 1), 14, 14 * (i + 1), GOLD_FILL, 3) for i in range(4)]
    chip_plate = [rect(44, 42, 66, 50, GOLD_FILL, 8),
                  line("M44 59H66M44 75H66M88 59H110M88 75H110M66 42V92M88 42V92", "#a8650c", 2)]
    face = linear(*TONES["red" if chosen else "night"][:2])
    card_body = [panel(12, 12, 336, 216, face, 22, 6 if chosen else 2.5),
                 clip(rect(16, 16, 328, 208, radius=20), bronze_drum(180, 120, 150, opacity=0.12)),
                 group(chip_plate, signal, opacity=1 if chosen else 0.55)]
    return picture(name, 360, 240, glow(card_body, blur=4) if chosen else card_body)


def assets():
    yield pack("40", "green", "40.000", "0.99",
               [coin(96, 98, 50), hoard([(60, 186, 3), (136, 190, 2)]), coin(100, 200, 24)])
    yield pack("250", "blue", "250.000", "4.99",
               [emoji("💰", 100, 104, 118), hoard([(56, 188, 4), (144, 188, 3), (100, 198, 2)])])
    yield pack("1200", "red", "1.200.000", "19.99",
               [hoard([(76, 160, 8), (124, 160, 7), (50, 190, 5), (150, 190, 4), (100, 200, 4)]), crown(100, 62, 84)])
    yield picture("naptien_plate.png", 78, 78, panel(6, 5, 66, 66, PANEL + "e6", 14, 1.5))
    yield carrier_card("vt.png", chosen=False)
    yield carrier_card("vt_2.png", chosen=True)
