"""What Chắn adds to the table: the long cards, the stock's dish, the notice and declaration panels, the marks
and buttons of the table, its table, and the calls of the game as short musical cues."""

from kit import *
from table.felt import HEIGHT, WIDTH, rail

HAN = "WenQuanYi Micro Hei"
NUMERALS = "二三四五六七八九"
SUITS = ("萬", "文", "索")
TILE_W, TILE_H = 64, 256


def is_red(number, suit):
    return number == 10 or (number in (8, 9) and suit in (1, 2))


def long_card(glyphs, colour, ornament):
    """A light face with its mark at the top, where it shows when the cards overlap: a stacked column leaves
    the top 0.3 of each card in sight."""
    edge = "#8d8468"
    return [rect(1, 1, TILE_W - 2, TILE_H - 2, IVORY, 6, stroke=edge, stroke_width=1.5),
            rect(5, 5, TILE_W - 10, TILE_H - 10, "none", 4, stroke=colour, stroke_width=1, opacity=0.55),
            [text(glyph, TILE_W / 2, 24 + 32 * i, 31, colour, family=HAN, weight=700, outline=colour,
                  outline_width=0.8) for i, glyph in enumerate(glyphs)],
            rect(12, 86, TILE_W - 24, 1.5, colour, opacity=0.6),
            ornament,
            rect(12, TILE_H - 24, TILE_W - 24, 1.5, colour, opacity=0.6)]


def figure(colour, seed):
    """The picture below the mark: a robed figure drawn in a few strokes, varied by card."""
    lean = (seed % 5 - 2) * 2
    return [circle(TILE_W / 2 + lean, 124, 9, "none", stroke=INK, stroke_width=1.6),
            path(f"M{20 + lean} 200Q{32 + lean} 134 {44 + lean} 200Z", "none", stroke=colour, stroke_width=1.8),
            line(f"M{18 + lean} 160Q32 {148 + seed % 7} {46 + lean} 160", INK, 1.4),
            place(around(4, path("M0-2Q-5-6 0-11Q5-6 0-2Z", colour)), TILE_W / 2, 214, 0.8)]


def chi_chi():
    return long_card("千千", RED, [place(around(8, path("M0-3Q-6-12 0-22Q6-12 0-3Z", RED)), TILE_W / 2, 160, 1.1),
                                  circle(TILE_W / 2, 160, 6, GOLD_DARK)])


def number_card(number, suit):
    colour = RED if is_red(number, suit) else INK
    return long_card(NUMERALS[number - 2] + SUITS[suit], colour, figure(colour, number * 3 + suit))


def back():
    weave = define("pattern", path("M0 6L6 0L12 6L6 12Z", "none", stroke="#ffe9a055", stroke_width=1),
                   width=12, height=12, patternUnits="userSpaceOnUse")
    return [rect(1, 1, TILE_W - 2, TILE_H - 2, linear("#c4271e", "#7d1210"), 6, stroke="#3d0605", stroke_width=1.5),
            rect(6, 6, TILE_W - 12, TILE_H - 12, weave, 4),
            rect(6, 6, TILE_W - 12, TILE_H - 12, "none", 4, stroke=GOLD_EDGE, stroke_width=2),
            circle(TILE_W / 2, TILE_H / 2, 16, RED, stroke=GOLD_EDGE, stroke_width=2),
            text("牌", TILE_W / 2, TILE_H / 2, 18, GOLD_LIGHT, family=HAN, weight=700)]


def deck():
    tiles = [chi_chi()] + [number_card(number, suit) for number in range(2, 10) for suit in range(3)] + [back()]
    return tile_sheet("chan_card_deck.png", TILE_W, TILE_H, tiles, columns=13, scale=1.25)


def light_panel(width, height):
    """A pale lacquered board for black writing; it is stretched, so its border stays thin."""
    return [shadow(rect(4, 4, width - 8, height - 8, linear("#fff8e4", "#f1dfb4"), 14), blur=3, dy=2),
            rect(4, 4, width - 8, height - 8, "none", 14, stroke=GOLD_EDGE, stroke_width=3),
            rect(10, 10, width - 20, height - 20, "none", 10, stroke="#c4271e55", stroke_width=1.5)]


def chan_table(height):
    stretch = height / HEIGHT
    room = [rect(0, 0, WIDTH, height, radial(NIGHT_LIGHT, NIGHT, radius=0.78)),
            rect(0, 0, WIDTH, height, cloud_pattern(opacity=0.06, size=130))]
    weave = define("pattern", line("M0 4H8", "#00000020", 2), width=8, height=8, patternUnits="userSpaceOnUse")
    mat = [rect(82, 110, 796, 418, linear("#ecd08e", "#c79b4e"), 200),
           rect(82, 110, 796, 418, weave, 200),
           rect(104, 132, 752, 374, "none", 180, stroke=RED, stroke_width=10),
           rect(124, 152, 712, 334, "none", 160, stroke=FELT, stroke_width=3),
           bronze_drum(WIDTH / 2, 319, 120, RED, 0.35)]
    return [room, place([rail(), mat], 0, 0, (1, stretch))]



def cue(name, notes, step=0.09, extra=(), volume=0.7):
    return sound(name, melody(notes, step=step, length=0.28), *extra, volume=volume)


def assets():
    yield deck()
    yield picture("thong_bao_chan.png", 480, 200, light_panel(480, 200), scale=1.5)
    yield picture("xuong_cuoc.png", 288, 640, light_panel(288, 640), rect(24, 86, 240, 2, "#c4271e66"),
                  rect(24, 552, 240, 2, "#c4271e66"))
    yield picture("danh_sai.png", 160, 160,
                  shadow(circle(80, 80, 70, "#ffffffee", stroke=RED, stroke_width=10), blur=3, dy=2),
                  line("M40 40L120 120M120 40L40 120", RED, 14, stroke_linecap="round"),
                  place(ribbon(80, 128, 150, 40, "PHẠM LỖI"), 0, 0))
    yield picture("doi_chiu.png", 300, 96, ribbon(150, 48, 290, 80, "ĐỢI CHÍU", tone="red"), scale=1.5)
    yield picture("dia_noc.png", 200, 200,
                  shadow(ellipse(100, 108, 92, 80, linear("#ffe9a0", "#b9772e"), stroke=OUTLINE, stroke_width=3), blur=4, dy=4),
                  ellipse(100, 104, 74, 62, radial("#7d1210", "#3d0605"), stroke=GOLD_EDGE, stroke_width=3),
                  [place(rect(-9, -44, 18, 88, IVORY, 3, stroke="#8d8468", stroke_width=1), 100 + 6 * i, 104 - 3 * i, 1, -20 + 12 * i)
                   for i in range(4)],
                  place(back(), 100, 104, 0.34, 18))
    # Held rather than tapped, so they have no pressed state.
    yield picture("btn_xem_noc.png", 220, 84, button(1, 1, 218, 80, "gold", "Xem nọc"))
    yield picture("btn_xem_ga.png", 200, 84, button(1, 1, 198, 80, "red", "Xem gà"))
    yield picture("chan_table.png", WIDTH, HEIGHT, chan_table(HEIGHT), scale=1.5)
    yield picture("chan_table_ipad.png", WIDTH, 720, chan_table(720), scale=1.5)

    # The calls of the game, each a short cue of its own.
    yield cue("chiu.mp3", "C5 E5 G5 C6", step=0.07, extra=(noise(5000, at=0.28, length=0.12, gain=0.3),))
    yield cue("uluon.mp3", "G4 C5 E5 G5 C6", step=0.08)
    yield cue("uroi.mp3", "C5 G5 E5 C6", step=0.1)
    yield cue("anchoso.mp3", "E5 A5", step=0.08)
    yield cue("anluon.mp3", "A4 E5 A5", step=0.07)
    yield cue("duoian.mp3", "G5 D5", step=0.1)
    yield cue("duoidung.mp3", "F5 C5", step=0.12)
    yield cue("duoiluon.mp3", "E5 B4 E4", step=0.08)
    yield cue("dinotluon.mp3", "D5 F5 A5 F5", step=0.07)
    yield cue("baovecheocanh.mp3", "C5 D5 C5 A4", step=0.08)
    for number, note in zip(range(2, 10), ("C5", "D5", "E5", "F5", "G5", "A5", "B5", "C6")):
        name = {2: "oihetnhiroi", 3: "hettamroi", 4: "hetturoi", 5: "hetnguroi", 6: "hetlucroi", 7: "hetthatroi",
                8: "hetbatroi", 9: "hetcuuroi"}[number]
        yield cue(f"{name}.mp3", f"{note} {note} G4", step=0.07)
