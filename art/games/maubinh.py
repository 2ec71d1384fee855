"""The newer Mậu binh table: the names of rows and instant wins, the headings of the reveal, the badges of a
seat and the frames and backings that the table stretches. Most are shown by height alone, so their
proportions keep them inside a five-card row."""

from kit import *


ROW_WORDS = {"mauthau": "Mậu thầu", "doi": "Đôi", "thu": "Thú", "samco": "Sám cô", "sanh": "Sảnh",
             "thung": "Thùng", "culu": "Cù lũ"}
SPECIAL_WORDS = {"samchicuoi": "Sám chi cuối", "culuchigiua": "Cù lũ chi giữa", "tuquychidau": "Tứ quý chi đầu",
                 "tuquychigiua": "Tứ quý chi giữa", "thungphasanh": "Thùng phá sảnh", "basanh": "3 sảnh",
                 "bathung": "3 thùng", "lucphebon": "Lục phé bôn", "sanhrong": "Sảnh rồng"}
HEADINGS = {"chi1": "Chi 1", "chi2": "Chi 2", "chi3": "Chi 3", "ketthuc": "Kết thúc"}

# A row name is shown 0.3 card heights high: about 38 pixels.
WORD_HEIGHT = 64
WORD_SIZE = 38


def word_width(words, size, least):
    return max(least, text_width(words, size) + 1.4 * size)


def row_word(words):
    """A plain row: gold words on a dark pill, so they read over the cards."""
    width = word_width(words, WORD_SIZE, 2.2 * WORD_HEIGHT)
    pill = rect(3, 6, width - 6, WORD_HEIGHT - 12, linear("#1c3766e8", "#0b1730e8"), (WORD_HEIGHT - 12) / 2,
                stroke=GOLD_EDGE, stroke_width=2.5)
    return picture(f"{words_name(words)}.png", width, WORD_HEIGHT, shadow(pill, blur=2, dy=1.5),
                   gold_text(words, width / 2, WORD_HEIGHT / 2, WORD_SIZE, width=width - 0.9 * WORD_SIZE))


def words_name(words):
    return next(name for name, text in ROW_WORDS.items() if text == words)


def special_word(name, words):
    """A strong row or an instant win: red lacquer with a gold rim and sparkles; it lies on special_bg."""
    size = WORD_SIZE
    width = word_width(words, size, 3 * WORD_HEIGHT) + 20
    band = rect(4, 5, width - 8, WORD_HEIGHT - 10, linear("#f4664f", RED, "#6b0d0c"), 12, stroke=GOLD_EDGE,
                stroke_width=3)
    return picture(f"special_{name}.png", width, WORD_HEIGHT, shadow(band, blur=2, dy=1.5),
                   sparkle(16, 14, 6), sparkle(width - 16, WORD_HEIGHT - 14, 5),
                   gold_text(words, width / 2, WORD_HEIGHT / 2, size, width=width - 44))


def heading(name, words):
    """The heading of a step of the reveal, 0.16 of the window high."""
    width, height = 440, 160
    # The words keep to the upper part: the table's next-hand notice may stand just below.
    return picture(f"{name}.png", width, height, rays(width / 2, 66, 74, opacity=0.35),
                   ribbon(width / 2, 70, 400, 70, "", "red"), cloud(70, 26, 70, opacity=0.5),
                   cloud(width - 70, 26, 70, opacity=0.5),
                   shadow(gold_text(words.upper(), width / 2, 64, 62, width=300), blur=2.5))


def badge(name, words, tone):
    """A seat's state while the others arrange: 0.045 of the window high."""
    width, height = 256, 80
    return picture(name, width, height, button(4, 4, width - 8, height - 8, tone),
                   text(words, width / 2, height / 2 - 2, 36, WHITE, width=width - 50, outline=TONES[tone][2]))


def stamp(name, words, width, height, tone="red"):
    """Words pressed on the table like a seal: a rotated frame and heavy lettering."""
    light, middle, dark = TONES[tone]
    frame = rect(8, 8, width - 16, height - 16, linear(light, middle, dark), 14, stroke=GOLD_LIGHT, stroke_width=4)
    inner = rect(16, 16, width - 32, height - 32, "none", 9, stroke="#ffe9a080", stroke_width=2)
    return picture(name, width, height, shadow(frame, inner, blur=3, dy=2),
                   gold_text(words, width / 2, height / 2, height * 0.44, width=width - 50))


def result(name, words, tone, emblem):
    """A seat's final result, in the ribbon place beside its plate: the word on a ribbon, and under it a dark
    panel that the amount fills."""
    width, height = 168, 100
    plate = rect(10, 53, width - 20, 43, "#060d1ed0", 12, stroke=GOLD_EDGE, stroke_width=2)
    return picture(name, width, height, shadow(plate, blur=2, dy=1.5), rays(width / 2, 23, 42, opacity=0.4),
                   ribbon(width / 2, 24, 158, 38, "", tone), emoji(emblem, 23, 22, 24),
                   gold_text(words, width / 2, 23, 29, width=112), scale=2)


def frame(name, size, edge, radius, glowing):
    """A hollow frame that the table stretches: its corners keep to the outer thirds."""
    ring = rect(edge, edge, size - 2 * edge, size - 2 * edge, "none", radius, stroke=GOLD_EDGE, stroke_width=edge)
    shine = rect(edge * 2, edge * 2, size - 4 * edge, size - 4 * edge, "none", max(0, radius - edge),
                 stroke="#fff8d680", stroke_width=1.5)
    corners = [star(edge * 1.5, edge * 1.5, edge * 1.6), star(size - edge * 1.5, edge * 1.5, edge * 1.6),
               star(edge * 1.5, size - edge * 1.5, edge * 1.6), star(size - edge * 1.5, size - edge * 1.5, edge * 1.6)]
    body = [ring, shine, corners if glowing else ""]
    return picture(name, size, size, glow(body, blur=2.5) if glowing else shadow(body, blur=1.5, dy=1))


def assets():
    for words in ROW_WORDS.values():
        yield row_word(words)
    for name, words in SPECIAL_WORDS.items():
        yield special_word(name, words)
    for name, words in HEADINGS.items():
        yield heading(name, words)
    yield badge("xepxong.png", "Xếp xong", "green")
    yield badge("dangxep.png", "Đang xếp", "orange")
    yield stamp("binhlung.png", "Binh lủng", 340, 100, "black")
    yield stamp("sap3chi.png", "Sập 3 chi", 260, 100, "red")
    yield result("ketquathang.png", "Thắng", "red", "🏆")
    yield result("ketquathua.png", "Thua", "black", "🌧️")
    # 0.05 of the window high, and its two digits end 0.32 window heights right of its middle.
    yield picture("countdown_text.png", 560, 64, gold_text("Thời gian xếp bài:", 280, 32, 44, width=540))

    # Backings, which the table sizes to what they hold.
    yield picture("special_bg.png", 120, 60,
                  glow(rect(6, 6, 108, 48, linear("#7a1a12e0", "#3a0a08e0"), 14, stroke=GOLD_EDGE,
                            stroke_width=3), blur=3))
    yield picture("win_ribbon.png", 240, 72,
                  shadow(rect(4, 8, 232, 56, linear("#ffb652", "#e0661a", "#7a2806"), 10, stroke=GOLD_EDGE,
                              stroke_width=3), blur=2, dy=2),
                  sparkle(20, 18, 7), sparkle(220, 54, 6))
    yield picture("xepbai_bg.png", 740, 340,
                  # Opaque, so that the felt's name does not show through an empty place of the front row.
                  shadow(rect(8, 8, 724, 324, "#0a1a33", 26, stroke=GOLD_EDGE, stroke_width=3), blur=4, dy=3),
                  *(rect(250, 28 + 96 * lane, 400, 92, "#ffffff0c", 12, stroke="#ffe9a030", stroke_width=1.5)
                    for lane in range(3)),
                  rect(8, 8, 724, 324, cloud_pattern(opacity=0.06, size=120), 26))
    yield frame("borderChiMaubinh.png", 96, 5, 12, False)
    yield frame("border_gold_large.png", 150, 7, 18, True)

