"""The small icons of the bars, menus and lists, each drawn on a square of 100 units."""

from kit import *

EDGE = {"stroke": OUTLINE, "stroke_width": 2.5}
RED_FILL = tone_fill("red")


def icon(name, *body):
    return picture(name + ".png", 100, 100, shadow(body, blur=1.6, dy=2), scale=1.28)


def gold_line(d, width=9):
    return line(d, OUTLINE, width + 4) + line(d, "#ffdc7a", width)


def person(x, y, scale, fill=GOLD_FILL):
    return place([path("M-26 38Q-27 6 0 6Q27 6 26 38Z", fill, **EDGE), circle(0, -12, 15, fill, **EDGE)], x, y, scale)


def envelope(fill):
    return [rect(10, 22, 80, 56, fill, 7, **EDGE), line("M13 75L39 50M87 75L61 50", "#a8650c", 2.5),
            path("M12 25L50 58L88 25Q86 22 83 22H17Q14 22 12 25Z", "#fff8d6", **EDGE)]


def gift(tone):
    return [rect(19, 46, 62, 43, tone_fill(tone), 4, **EDGE), rect(13, 32, 74, 17, TONES[tone][0], 4, **EDGE),
            rect(43, 32, 14, 57, GOLD_FILL, **EDGE),
            mirrored(path("M50 32C42 8 20 10 26 24C29 31 40 32 50 32Z", GOLD_FILL, **EDGE), axis=50)]


def padlock():
    return [line("M32 46V32A18 18 0 0 1 68 32V46", OUTLINE, 13), line("M32 46V32A18 18 0 0 1 68 32V46", "#e6ebf3", 9),
            rect(18, 43, 64, 48, GOLD_FILL, 9, **EDGE), circle(50, 62, 7, OUTLINE), rect(47, 62, 6, 18, OUTLINE, 3)]


def bar_icons():
    yield icon("help_logout_icon", gold_line("M31 25A33 33 0 1 0 69 25", 10), gold_line("M50 11V48", 10))
    yield icon("friends_icon", person(68, 42, 0.95, linear("#f2b630", "#a8650c")), person(38, 44, 1.2))
    teeth = place(around(8, rect(-9, -44, 18, 22, radius=4, fill=None)), 50, 50)
    yield icon("settings_icon", group(teeth, circle(50, 50, 32, None), fill=OUTLINE, stroke=OUTLINE, stroke_width=5),
               group(teeth, fill=GOLD), circle(50, 50, 32, GOLD_FILL), circle(50, 50, 14, PANEL, **EDGE))
    yield icon("mail_unread", envelope(GOLD_FILL))
    yield picture("inbox_message_box_full.png", 76, 64, rect(3, 3, 70, 58, RED_FILL, 29, stroke=GOLD_EDGE, stroke_width=4))
    yield icon("icon_home", path("M25 48H75V86H25Z", GOLD_FILL, **EDGE), rect(42, 60, 16, 26, "#6b0d0c", 3),
               path("M50 13Q64 36 89 42Q84 55 70 53H30Q16 55 11 42Q36 36 50 13Z", RED_FILL, stroke=GOLD_LIGHT,
                    stroke_width=3))
    yield icon("icon_daily_task", rect(18, 14, 64, 78, GOLD_FILL, 8, **EDGE), rect(25, 24, 50, 61, IVORY, 3),
               rect(35, 7, 30, 16, RED_FILL, 5, **EDGE),
               [line(f"M30 {y}l4 4l7 -9", FELT, 4.5) + line(f"M48 {y}H68", "#8b98ad", 4.5) for y in (39, 56, 73)])
    yield icon("credit_card", rect(8, 20, 72, 50, RED_FILL, 7, stroke=GOLD_LIGHT, stroke_width=3),
               rect(9.5, 30, 69, 10, "#3c0607"), rect(16, 49, 17, 12, GOLD_FILL, 3), coin(66, 67, 21))
    yield icon("gamehot", path("M48 6C52 28 80 36 80 62C80 82 64 93 48 93C30 93 16 80 16 62C16 50 22 42 29 35C30 44 33 48 37 49"
                               "C34 32 38 16 48 6Z", linear("#ffb652", "#d92d1c"), stroke=GOLD_LIGHT, stroke_width=2.5),
               star(48, 68, 19, GOLD_FILL))
    yield icon("icon_free_gold", coin_stack(34, 70, 23, 6), coin(63, 67, 23), sparkle(72, 26, 13))


def list_icons():
    yield icon("icon_fbgift", gift("blue"))
    yield icon("luckybox_icon", gift("red"), sparkle(86, 20, 11), sparkle(12, 22, 8))
    yield icon("edit_pen", star(42, 46, 38, GOLD_FILL, **EDGE),
               place([rect(-7, -34, 14, 50, RED_FILL, 3, **EDGE), path("M-7 16H7L0 32Z", IVORY, **EDGE)], 72, 64,
                     rotate=38))
    yield icon("icon_share_friend", person(42, 44, 1.2), circle(74, 68, 19, tone_fill("green"), stroke=GOLD_LIGHT,
               stroke_width=3), line("M74 58V78M64 68H84", WHITE, 6))
    yield icon("help_help_icon", circle(50, 50, 40, GOLD_FILL, **EDGE), text("?", 50, 50, 62, OUTLINE))
    yield icon("gmail_icon", envelope(IVORY), circle(50, 56, 11, RED_FILL, stroke=GOLD, stroke_width=2.5))
    yield icon("icon_change_password", person(42, 44, 1.2), place(padlock(), 48, 42, 0.52))
    yield icon("lock_icon", padlock())
    speaker = path("M12 37H28L50 17V83L28 63H12Z", GOLD_FILL, **EDGE)
    phone = [rect(31, 13, 38, 74, GOLD_FILL, 8, **EDGE), rect(36, 22, 28, 52, PANEL, 2), circle(50, 80, 3, OUTLINE)]
    for name, body, signal in (("sound", speaker, gold_line("M62 37Q71 50 62 63M73 25Q92 50 73 75", 6)),
                               ("vibration", phone, mirrored(gold_line("M20 30L11 40L20 50L11 60L20 70", 4), axis=50))):
        yield icon(f"help_{name}_icon", body, signal)
        yield icon(f"help_{name}_off_icon", disabled(body), line("M18 84L82 16", "#3c0607", 12),
                   line("M18 84L82 16", "#f4503c", 8))


def badges():
    yield picture("icon_notice.png", 100, 100, star(50, 50, 48, GOLD_EDGE, 14, 0.8, stroke=OUTLINE, stroke_width=2),
                  circle(50, 50, 33, IVORY))
    yield picture("icon_new_msg.png", 170, 170,
                  shadow(star(85, 83, 70, RED_FILL, 14, 0.82, stroke=GOLD_EDGE, stroke_width=4)),
                  place(gold_text("MỚI", 0, 0, 44), 85, 85, rotate=-12))


def assets():
    yield from bar_icons()
    yield from list_icons()
    yield from badges()
