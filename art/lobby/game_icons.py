"""The icons of the main screen's grid: each game's typical hand or pieces, each feature's emblem."""

from core.icon_frame import SCALE, SIDE, framed_icon
from kit import *

HAN = "WenQuanYi Micro Hei"


def seal(x, y, radius, label, tone="red"):
    """A gold-rimmed roundel with a game's winning call or number."""
    return shadow(star(x, y, radius * 1.16, GOLD_EDGE, 14, 0.84, stroke=OUTLINE, stroke_width=1),
                  circle(x, y, radius * 0.86, tone_fill(tone), stroke=OUTLINE, stroke_width=1),
                  gold_text(label, x, y + radius * 0.03, radius * 1.1, width=radius * 1.55), blur=2, dy=2)


def ball(x, y, radius, label, tone):
    light, middle, dark = TONES[tone]
    return place([circle(0, 0, 50, radial(light, (0.55, middle), (1, dark), centre=(0.38, 0.3), radius=0.75)),
                  circle(0, 0, 31, linear(WHITE, "#e3e3ea")), text(label, 0, 0, 42, INK, width=50),
                  place(ellipse(0, 0, 15, 6, "#ffffff99"), -22, -34, rotate=-32)], x, y, radius / 50)


def chess_piece(x, y, radius, glyph="", colour=RED):
    """Without a glyph the piece lies face down."""
    face = radial("#fff3d2", "#e9bd75", centre=(0.4, 0.3), radius=0.8) if glyph else linear("#c9352a",
                                                                                            "#7d1210")
    mark = (text(glyph, 0, -2, 56, colour, family=HAN, weight=400, outline=colour, outline_width=2.2) if glyph
            else gold_text("?", 0, 0, 58))
    return place(shadow(circle(0, 9, 50, linear("#b9772e", "#6b3a12")),
                        circle(0, 0, 50, face, stroke="#8a5420", stroke_width=2),
                        circle(0, 0, 41, "none", stroke=colour if glyph else GOLD, stroke_width=2.6), mark),
                 x, y, radius / 50)


def chess_board():
    grid = "".join(f"M{100 + 17 * i} 74L{100 + 27 * i} 160" for i in range(-3, 4))
    grid += "".join(f"M{49 - (y - 74) * 0.349} {y}H{151 + (y - 74) * 0.349}" for y in (74, 90, 109, 132))
    return (path("M42 67H158L188 160H12Z", linear("#f0c982", "#c98d43"), stroke="#6b3a12", stroke_width=3)
            + line(grid, "#7a4420", 1.2))


def chan_card(glyph, colour):
    """A narrow Chắn card, standing on the origin."""
    return shadow(rect(-16, -150, 32, 118, IVORY, 5, stroke="#8d8468", stroke_width=0.8),
                  text(glyph[0], 0, -136, 20, colour, family=HAN, outline=colour, outline_width=0.6),
                  text(glyph[1], 0, -115, 20, colour, family=HAN, outline=colour, outline_width=0.6),
                  rect(-11, -100, 22, 46, "none", 2, stroke=INK, stroke_width=1.4),
                  place(around(4, path("M0-2Q-7-7 0-13Q7-7 0-2Z", colour)), 0, -84, (0.72, 1)),
                  line("M-7-66H7M-7-61H7", INK, 1.6), blur=2, dx=-1, dy=1)


def chan_fan():
    cards = (("二萬", INK), ("三索", INK), ("八萬", RED), ("九索", RED), ("九萬", RED))
    return [place(chan_card(*each), 100, 172, rotate=(i - 2) * 14) for i, each in enumerate(cards)]


def three_hands():
    rows = (("Qs Qh Qd", 46), ("5c 6c 7c 8c 9c", 84), ("10h Jh Qh Kh Ah", 122))
    return [card_fan(codes, 100, y, 68, 5, 3.9) for codes, y in rows]


def fruit_machine():
    reels = [[rect(x - 19, 68, 38, 56, linear("#b9b4a6", WHITE, WHITE, "#b9b4a6"), 5),
              emoji(fruit, x, 96, 34)]
             for x, fruit in ((54, "🍒"), (95, "🔔"), (136, "🍉"))]
    return [line("M160 112H174V66", "#d5dde8", 6), circle(174, 58, 10, tone_fill("red"), stroke=OUTLINE),
            path("M44 58C44 8 146 8 146 58Z", tone_fill("red"), stroke=GOLD_EDGE, stroke_width=4),
            gold_text("777", 95, 41, 28),
            rect(26, 56, 138, 94, tone_fill("red"), 14, stroke=GOLD_EDGE, stroke_width=4),
            rect(31, 64, 128, 64, "#3a1c02", 8), reels,
            [circle(x, 136, 3, GOLD_LIGHT) for x in range(40, 155, 11)]]


def lottery_cage():
    bars = [ellipse(100, 76, rx, 54, "none", stroke=GOLD, stroke_width=2.2) for rx in (18, 38)]
    balls = ((74, 102, "2", "blue"), (126, 102, "9", "green"), (100, 112, "6", "orange"),
             (88, 80, "3", "purple"),
             (116, 72, "7", "red"))
    return [line("M44 76L58 150M156 76L142 150M40 76H172V96", "#e9ae32", 6), circle(100, 76, 54, "#2a0808aa"),
            [ball(x, y, 16, label, tone) for x, y, label, tone in balls], bars,
            circle(100, 76, 54, radial((0.7, "#ffffff00"), (1, "#ffffff55")), stroke=GOLD_EDGE,
                   stroke_width=5),
            ball(42, 128, 21, "68", "gold"), ball(158, 128, 21, "86", "teal")]


def number_ticket():
    cells = [[circle(x, y, 11, RED if n in (1, 3, 8) else "#eadfc2"),
              text(f"{n * 11 + 2:02}", x, y, 12, WHITE if n in (1, 3, 8) else OUTLINE)]
             for n, (x, y) in enumerate((x, y) for y in (-24, 2, 28) for x in (-27, 0, 27))]
    ticket = [rect(-46, -58, 92, 116, IVORY, 8), path("M-46-41V-50Q-46-58-38-58H38Q46-58 46-50V-41Z", RED),
              cells]
    return [place(ticket, 80, 82, rotate=-10), ball(150, 72, 24, "79", "blue"),
            ball(146, 120, 27, "68", "red")]


def goal():
    net = "".join(f"M{x} 38V120" for x in range(44, 165, 14)) + "".join(f"M32 {y}H168"
                                                                        for y in range(50, 120, 14))
    return [line(net, "#ffffff66", 1.2), line("M32 124V38H168V124", WHITE, 5),
            path("M18 118H182V160H18Z", linear("#4fc24a", "#1c7a2c")), emoji("⚽", 100, 96, 100),
            coin(42, 130, 16), coin(160, 128, 18)]


def guild_shield():
    outline = "M100 24Q122 40 148 38C152 90 138 124 100 146C62 124 48 90 52 38Q78 40 100 24Z"
    flag = [line("M74 150L30 30", "#e9ae32", 4),
            path("M31 36Q16 50 5 76Q26 72 47 82Z", tone_fill("gold"), stroke=OUTLINE)]
    return [mirrored(flag, axis=100), path(outline, tone_fill("red"), stroke=GOLD_EDGE, stroke_width=7),
            emoji("🐲", 100, 82, 72)]


def speech_bubbles():
    bubble = "M-22-18H22Q30-18 30-10V10Q30 18 22 18H-4L-18 29V18H-22Q-30 18-30 10V-10Q-30-18-22-18Z"
    return [emoji("🌏", 100, 94, 112), place(path(bubble, WHITE), 44, 48, (-1, 1)),
            suit_shape(HEARTS, 44, 48, 24),
            place([path(bubble, GOLD_FILL), [circle(x, 0, 4.4, OUTLINE) for x in (-14, 0, 14)]], 156, 66)]


def games():
    return {
        "icon_game_phom": ("green", "PHỎM", card_fan("7h 8h 9h", 100, 82, 104, 19, 0.75),
                           seal(42, 122, 25, "Ù")),
        "icon_game_3cay": ("orange", "BA CÂY", card_fan("2s 7c Ad", 100, 82, 104, 20, 0.7),
                           seal(40, 124, 23, "10", "green")),
        "icon_game_xito": ("blue", "XÌ TỐ", card_fan("back Ks Kd Kh", 100, 80, 98, 15, 0.85),
                           chip_stack(38, 140, 21, 5, "green"), chip_stack(164, 140, 21, 3, "red")),
        "icon_game_poker": ("black", "POKER", card("Ah", 76, 76, 112, -15), card("As", 120, 76, 112, 11),
                            chip_stack(36, 138, 21, 7, "blue"), chip_stack(68, 146, 21, 4, "green"),
                            chip(158, 122, 27)),
        "icon_game_tlmn": ("red", "TIẾN LÊN", card_fan("2s 2c 2d 2h", 100, 82, 98, 15, 0.85),
                           seal(40, 124, 22, "MN", "blue")),
        "icon_game_xam": ("purple", "SÂM", card_fan("10s Jd Qc Kh", 100, 82, 98, 15, 0.85),
                          seal(42, 124, 24, "BÁO")),
        "icon_game_lieng": ("teal", "LIÊNG", card_fan("Jc Ks Qh", 100, 80, 104, 20, 0.7),
                            coin_stack(38, 140, 20, 5),
                            coin(66, 134, 15), coin_stack(166, 140, 18, 3)),
        "icon_game_xidzach": ("pink", "XÌ DZÁCH", card("As", 72, 84, 116, -14), card("Ks", 120, 82, 116, 10),
                              seal(40, 124, 24, "21", "black")),
        "icon_game_maubinh": ("green", "MẬU BINH", three_hands()),
        "icon_game_chan": ("red", "CHẮN", chan_fan(), coin(36, 130, 17), coin(164, 130, 17)),
        "icon_game_cotuong": ("green", "CỜ TƯỚNG", chess_board(), chess_piece(50, 108, 27, "馬", INK),
                              chess_piece(152, 110, 27, "車", INK), chess_piece(100, 70, 44, "帥")),
        "icon_game_coup": ("night", "CỜ ÚP", chess_board(), chess_piece(136, 64, 33, "將", INK),
                           chess_piece(146, 118, 22), chess_piece(76, 88, 44)),
        "icon_game_tl_demla": ("orange", "ĐẾM LÁ", card_fan("back back back 3s 2h", 100, 82, 96, 12, 0.85),
                               seal(42, 122, 24, "13", "blue")),
        "icon_game_xeng": ("purple", "XÈNG", fruit_machine()),
    }


def features():
    return {
        "icon_xoso": ("red", "XỔ SỐ", lottery_cage()),
        "icon_loalang": ("teal", "THÔNG BÁO", emoji("📣", 92, 88, 116), emoji("🔔", 154, 118, 52)),
        "icon_leaderboard": ("blue", "CAO THỦ", glow(emoji("🏆", 100, 84, 126)), star(100, 62, 17, RED),
                             star(38, 116, 17, stroke=OUTLINE), star(162, 116, 17, stroke=OUTLINE)),
        "icon_shop": ("green", "CỬA HÀNG", emoji("🛍️", 98, 80, 118), emoji("💎", 44, 122, 48),
                      coin_stack(158, 138, 21, 5)),
        "icon_mxh": ("purple", "MẠNG XH", speech_bubbles()),
        "icon_dropword": ("pink", "SỰ KIỆN", place(emoji("🧧", 0, 0, 72), 48, 76, rotate=-24),
                          place(emoji("🧧", 0, 0, 72), 152, 76, rotate=24), glow(emoji("🎁", 100, 92, 108)),
                          coin(42, 130, 15), coin(160, 130, 15)),
        "icon_soccer": ("blue", "BÓNG ĐÁ", goal()),
        "icon_lode": ("teal", "CHỌN SỐ", number_ticket()),
        "icon_pelvaro": ("night", "PELVARO",
                         circle(100, 92, 54, tone_fill("red"), stroke=GOLD_EDGE, stroke_width=5),
                         bronze_drum(100, 92, 49, GOLD_LIGHT, 0.55),
                         suit_shape(SPADES, 100, 94, 70, GOLD_FILL, stroke=OUTLINE, stroke_width=4),
                         crown(100, 33, 62), chip(36, 124, 19, "green"), chip(164, 124, 19, "blue")),
    }


def assets():
    for name, design in (games() | features()).items():
        yield from states(f"{name}.png", SIDE, SIDE, framed_icon(*design), pressed_name=f"{name}_pressed.png",
                          scale=SCALE)
    # Guilds are not open, so their icon has no pressed state.
    yield picture("icon_banghoi.png", SIDE, SIDE, framed_icon("black", "BANG HỘI", guild_shield()),
                  scale=SCALE)
