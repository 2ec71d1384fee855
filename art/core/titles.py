"""The game's name, as it lies on the felt."""

from kit import *

TITLES = {"phom": "PHỎM", "3cay": "BA CÂY", "xito": "XÌ TỐ", "poker": "POKER", "tlmn": "TIẾN LÊN MN",
          "xam": "SÂM",
          "lieng": "LIÊNG", "xidzach": "XÌ DZÁCH", "maubinh": "MẬU BINH", "tl_demla": "TLMN ĐẾM LÁ"}
HEIGHT, SIZE = 74, 50


def assets():
    for key, title in TITLES.items():
        width = round(text_width(title, SIZE)) + 20
        yield picture(f"text_{key}.png", width, HEIGHT, gold_text(title, width / 2, 44, SIZE))
