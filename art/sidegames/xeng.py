"""The fruit machine: ten fruits, the face's centre, its lamps, LED digits, the bet buttons, the payout strips,
and its sounds. The fruits are tinted grey when dimmed, so they stand on light tiles."""

from kit import *

FRUITS = ["🍒", "🍊", "🍋", "🍇", "🍉", "🍎", "🔔", "⭐", "💎", None]
LED_ON, LED_OFF = "#ff4d3a", "#5b1414"


def fruit(index):
    tile = rect(6, 6, 148, 148, radial(WHITE, "#fff4d6", "#f3d58c"), 26, stroke=GOLD_DARK, stroke_width=5)
    glyph = FRUITS[index]
    mark = emoji(glyph, 80, 82, 104) if glyph else text("77", 80, 110, 86, fill=linear("#ff6a4d", RED),
                                                              outline="#5a0c0a", outline_width=5)
    return picture(f"fruit{index}.png", 160, 160, shadow(tile, blur=2, dy=3), mark)


def digits():
    """0-4 on the upper row, 5-9 on the lower, red seven-segment figures on black."""
    segments = {"a": "M14 8H50", "b": "M52 10V38", "c": "M52 42V70", "d": "M14 72H50", "e": "M12 42V70",
                "f": "M12 10V38", "g": "M14 40H50"}
    lit = ["abcdef", "bc", "abged", "abgcd", "fgbc", "afgcd", "afgedc", "abc", "abcdefg", "abfgcd"]

    def figure(n):
        return [rect(0, 0, 64, 80, "#120606")] + [line(d, LED_ON if key in lit[n] else "#3a0d0d", 7)
                                                   for key, d in segments.items()]
    return tile_sheet("digital_number.png", 64, 80, [figure(n) for n in range(10)], columns=5)


def lamps():
    def lamp(colour, glowing):
        body = [circle(24, 24, 17, radial(WHITE if glowing else "#8a3a30", colour), stroke="#2a0606", stroke_width=3)]
        return glow(body, blur=5, colour="#ff8a5a", opacity=0.9) if glowing else body
    return tile_sheet("led.png", 48, 48, [lamp(LED_OFF, False), lamp(LED_ON, True)])


def centre():
    """Drawn upright as the player sees it, the machine being turned: the name near the top, then the credit
    and the win counters."""
    size = 640
    slot = lambda y: rect(176, y - 30, 312, 60, "#05080fe6", 10, stroke=GOLD_DARK, stroke_width=3)
    caption = lambda words, y: text(words, 164, y, 28, fill=GOLD_LIGHT, anchor="end")
    body = [panel(8, 8, size - 16, size - 16, radial("#2a4f8f", NIGHT), 40, 6),
            clip(rect(14, 14, size - 28, size - 28, radius=34), bronze_drum(size / 2, size / 2, 300, opacity=0.1)),
            gold_text("XÈNG", 320, 100, 84),
            rect(70, 146, 500, 84, "#0a1730c0", 16, stroke=GOLD_DARK, stroke_width=2),
            slot(339), slot(442), caption("TIỀN", 339), caption("THẮNG", 442),
            sparkle(570, 560, 16), sparkle(70, 560, 12)]
    return picture("xeng_center.png", size, size, body)


def bet_buttons():
    def knob(pressed_state):
        face = radial("#ffd36b", "#e0661a", "#7a2806") if not pressed_state else radial("#c98a2c", "#a8400e", "#4a1804")
        return [circle(60, 60 + (3 if pressed_state else 0), 50, face, stroke="#5a2a00", stroke_width=5),
                circle(60, 48 + (3 if pressed_state else 0), 26, "#ffffff40"),
                text("+", 60, 82 + (3 if pressed_state else 0), 64, outline="#5a2a00", outline_width=4)]
    yield picture("xeng_button_normal.png", 120, 120, shadow(knob(False), dy=4))
    yield picture("xeng_button_clicked.png", 120, 120, shadow(knob(True), dy=1))


def rate_strips():
    for index, tone in enumerate(["green", "blue", "purple", "red"]):
        yield picture(f"rate_bg{index}.png", 128, 128,
                      rect(4, 4, 120, 120, linear(*TONES[tone][:2]), 20, stroke=GOLD, stroke_width=4))


def sounds():
    yield sound("xeng_click.mp3", noise(4200, length=0.03, gain=0.5), tone("A6", length=0.05, timbre=WOOD, gain=0.4),
                volume=0.6)
    yield sound("xeng_spin.mp3", tone("E6", length=0.06, timbre=PLUCK, gain=0.5), volume=0.5)
    yield sound("xeng_shot.mp3", melody("C6 G6", step=0.05, length=0.2, timbre=BELL), noise(2500, length=0.1, gain=0.3),
                volume=0.7)
    yield sound("xeng_win.mp3", melody("C5 E5 G5 C6 E6 G6", step=0.09, length=0.4, timbre=BRASS), volume=0.7)
    yield sound("xeng_money.mp3", tone("B6", length=0.04, timbre=BELL, gain=0.5), noise(7000, length=0.02, gain=0.2),
                volume=0.45)
    tune = "C5 E5 G5 E5 A5 G5 E5 D5 C5 E5 G5 C6 B5 G5 A5 -"
    yield sound("xeng_music.mp3", melody(tune, step=0.25, length=0.3, timbre=PLUCK, gain=0.6),
                melody("C3 - G3 - A3 - E3 - F3 - C3 - G3 - G3 -", step=0.25, length=0.4, timbre=SINE, gain=0.4),
                volume=0.35, loop=4)


def assets():
    for index in range(10):
        yield fruit(index)
    yield digits()
    yield lamps()
    yield centre()
    yield from bet_buttons()
    yield from rate_strips()
    yield from sounds()
