"""Soccer prediction: the header's three round buttons and the jade panel of a coupon row."""

from kit import *

SIDE = 96


def badge(*inside):
    """A gold-rimmed night-blue disc, the common frame of the header buttons."""
    disc = [circle(48, 48, 44, GOLD_EDGE), circle(48, 48, 38.5, radial("#2a4f8f", NIGHT_LIGHT, NIGHT, radius=0.6)),
            circle(48, 48, 38.5, "none", stroke="#00000055", stroke_width=2)]
    return shadow(disc, *inside, blur=2, dy=2)


def statistics():
    """Three rising bars and a ball: the tickets and their results."""
    bars = [rect(24 + 17 * i, 66 - h, 12, h, tone_fill(tone), 2, stroke=OUTLINE, stroke_width=1.5)
            for i, (h, tone) in enumerate(((16, "blue"), (28, "green"), (40, "gold")))]
    trend = line("M22 52L40 42L56 46L74 26", WHITE, 3.5, stroke_linecap="round", stroke_linejoin="round")
    return picture("bongda_thongke.png", SIDE, SIDE, badge(line("M20 68H78", GOLD_LIGHT, 3, stroke_linecap="round"),
                                                          *bars, trend, circle(74, 26, 5, RED, stroke=WHITE,
                                                                               stroke_width=2)))


def live_score():
    """A ball with a red light beside it: the matches as they are played."""
    pulse = [circle(72, 26, 11, "#ff5a4a55"), circle(72, 26, 7, RED, stroke=WHITE, stroke_width=2.5)]
    return picture("bongda_livescore.png", SIDE, SIDE, badge(emoji("⚽", 46, 52, 46), *pulse))


def rules():
    """An open book under a whistle: how the bets are judged."""
    page = "M48 36Q36 28 20 30V70Q36 68 48 76Z"
    book = [mirrored(path(page, linear(IVORY, "#e8dcc0"), stroke=OUTLINE, stroke_width=2), axis=48),
            line("M48 36V76", OUTLINE, 2),
            line("".join(f"M25 {y}Q35 {y - 3} 43 {y + 2}" for y in (42, 50, 58)), "#8a7a5a", 1.6),
            line("".join(f"M53 {y + 2}Q61 {y - 3} 71 {y}" for y in (42, 50, 58)), "#8a7a5a", 1.6)]
    whistle = place([circle(0, 0, 8, SILVER_FILL, stroke="#4b5465", stroke_width=1.5),
                     rect(4, -7, 14, 6, SILVER_FILL, 2, stroke="#4b5465", stroke_width=1.5),
                     circle(0, 0, 2.5, "#4b5465")], 62, 70, rotate=-20)
    return picture("bongda_luat.png", SIDE, SIDE, badge(*book, whistle))


def coupon_row():
    """Stretched behind a coupon row, whose white texts it carries."""
    return picture("green.png", 400, 140,
                   rect(3, 3, 394, 134, linear("#1a9a6c", FELT, FELT_DARK), 16, stroke=GOLD_DARK, stroke_width=3),
                   rect(8, 8, 384, 124, "none", 12, stroke="#ffe9a044", stroke_width=1.5))


def waiting_logo():
    """What a tournament or a club shows until its own logo has come: a quiet shield with a ball."""
    shield = "M48 6L84 18V46C84 68 68 82 48 90C28 82 12 68 12 46V18Z"
    ball = [circle(48, 48, 20, "#ffffff30", stroke="#ffffff55", stroke_width=2),
            polygon([(48, 38), (57, 45), (54, 56), (42, 56), (39, 45)], "#ffffff45")]
    return picture("soccer_logo_waiting.png", SIDE, SIDE,
                   shadow(path(shield, linear(NIGHT_LIGHT, NIGHT), stroke=GOLD_EDGE, stroke_width=3), blur=2, dy=2),
                   ball, scale=2)


def assets():
    yield waiting_logo()
    yield statistics()
    yield live_score()
    yield rules()
    yield coupon_row()
