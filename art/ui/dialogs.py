"""Dialog panels, their buttons, and the header bar of the portal's screens."""

from kit import *

BAR = linear("#213f75", (0.5, "#142852"), (1, "#0a142c"))
TRIM = linear("#fff3bd", GOLD_DARK, "#7a4104")
LACQUER = linear("#dc3a28", (0.45, "#a81a15"), (1, "#64090a"))
BODY = linear("#1f3d72", PANEL, "#0e1c39")


def frame(width, height, radius=16, edge=3):
    """The gold edge of a panel that fills its picture."""
    inset = edge + 3
    return [rect(edge / 2, edge / 2, width - edge, height - edge, "none", radius, stroke=GOLD_EDGE, stroke_width=edge),
            rect(inset, inset, width - 2 * inset, height - 2 * inset, "none", radius - 4, stroke="#ffe9a030")]


def standard_panel():
    """Shown as a nine-slice, so the ornament stays within the corner thirds."""
    curl = line("M11 34V20Q11 11 20 11H34M17 26V21Q17 17 21 17H26", GOLD, 1.5, opacity=0.55)
    return picture("dialog.png", 132, 132, rect(1, 1, 130, 130, BODY, 16), frame(132, 132),
                   mirrored(curl, place(curl, 0, 132, (1, -1)), axis=66))


def suggestion_panel():
    """The note under the title is written in dark blue, hence the ivory band."""
    outline = rect(1, 1, 862, 483, BODY, 16)
    bands = [bronze_drum(432, 330, 260, GOLD, 0.05), rect(0, 0, 864, 50, LACQUER),
             mirrored(cloud(310, 25, 56, GOLD_LIGHT, 0.6), axis=432),
             rect(0, 50, 864, 42, linear(IVORY, "#f0e0b4")), rect(0, 49, 864, 3, TRIM)]
    return picture("popup_bg.png", 864, 485, outline, clip(outline, bands), frame(864, 485), scale=1.5)


def cross(x, y, reach, width):
    return line(f"M{x - reach} {y - reach}L{x + reach} {y + reach}M{x + reach} {y - reach}L{x - reach} {y + reach}",
                WHITE, width)


def round_button(name, pressed_name, size, tone, glyph):
    """The glyph is drawn about the origin, for a button of 100."""
    face = [button(2, 1, 96, 96, tone), place(shadow(rect(-40, -40, 80, 80, "none"), glyph, blur=1, dy=2), 50, 46)]
    return states(name, 100, 100, face, pressed_name=pressed_name, scale=size / 100)


def slider():
    """The track runs from 0.335 to 0.665 of the width, a quarter of the way up."""
    outline = rect(1, 1, 607, 295, BODY, 16)
    yield picture("scroll_screen.png", 609, 297, outline, clip(outline, bronze_drum(304, 104, 230, GOLD, 0.06)),
                  frame(609, 297, edge=2.5),
                  rect(178, 68, 253, 72, linear("#050b19", "#0d1b33"), 14, stroke=GOLD_EDGE, stroke_width=2),
                  rect(188, 215, 233, 15, "#050b19", 7.5, stroke=GOLD_EDGE, stroke_width=1.5),
                  rect(192, 219, 225, 7, linear("#12805a", GOLD, RED, to=(1, 0)), 3.5),
                  [rect(203 + 20.1 * i, 238, 2, 6 if i % 5 else 11, "#ffe9a066") for i in range(11)], scale=2)
    yield picture("slider.png", 72, 72, shadow(coin(36, 35, 31), blur=2, dy=2))
    yield from round_button("btnOk.png", "btnOk_pressed.png", 160, "green", line("M-20 1L-6 15L21-15", WHITE, 11))
    yield from round_button("btnCancel.png", "btnCancel_pressed.png", 160, "red", cross(0, 0, 15, 11))
    yield from round_button("btn_plus.png", "btn_plus_pressed.png", 136, "blue", line("M-19 0H19M0-19V19", WHITE, 11))
    yield from round_button("btn_minus.png", "btn_minus_pressed.png", 136, "blue", rect(-24.5, -5.5, 49, 11, WHITE, 5.5))


def header():
    """The strips are the same all along, so they can be stretched and set side by side."""
    for name, fill in (("header_bg.png", BAR), ("header_center_pressed.png", LACQUER)):
        yield picture(name, 320, 160, rect(0, 0, 320, 160, fill), rect(0, 0, 320, 76, "#ffffff0a"),
                      rect(0, 154, 320, 6, TRIM))
    yield picture("btn_back.png", 96, 80,
                  path("M5 40L43 5V25H89V55H43V75Z", GOLD_FILL, stroke=OUTLINE, stroke_width=7, paint_order="stroke"))


def field(name, width, height, radius):
    return picture(name, width, height,
                   rect(1, 1, width - 2, height - 2, linear("#e9dfc4", (0.18, IVORY), (1, WHITE)), radius,
                        stroke=GOLD_DARK, stroke_width=2))


def suggestion_parts():
    yield picture("title_item_bg.png", 400, 60, path("M0 60V12Q0 0 12 0H372L400 60Z", LACQUER),
                  line("M1 60V12Q1 1.5 12 1.5H371L398 60", GOLD_EDGE, 3))
    yield field("txt_rename_popup.png", 820, 80, 16)
    yield from button_states("btn_rename.png", 240, 86, "green", pressed_name="btn_rename_press.png")
    link = place([rect(x, -11, 38, 22, "none", 11, stroke=WHITE, stroke_width=6) for x in (-33, -5)], 68, 45, rotate=-40)
    yield from states("btn_fblink_popup.png", 600, 98, button(1, 1, 598, 94, "blue"), link,
                      text("Liên kết với Facebook", 330, 45, 40, outline=TONES["blue"][2]),
                      pressed_name="btn_fblink_popup_press.png")


def assets():
    yield standard_panel()
    yield picture("bg_bonus.png", 96, 96, rect(1, 1, 94, 94, BODY, 10), frame(96, 96, 10))
    yield suggestion_panel()
    # The main action is gold, and the button that declines is red.
    yield from button_states("btn_dialog_normal.png", 320, 120, "gold", pressed_name="btn_dialog_clicked.png",
                             disabled_name="btn_dialog_inactive.png")
    yield from button_states("btn_dialog_red.png", 320, 120, "red", pressed_name="btn_dialog_red_clicked.png",
                             disabled_name="btn_dialog_red_inactive.png")
    yield from round_button("account_btn_close_popup.png", "account_btn_close_popup_press.png", 76, "red", cross(0, 0, 15, 11))
    yield from round_button("closebutton.png", None, 112, "red", cross(0, 0, 15, 11))
    yield field("editbox_bg.png", 48, 48, 10)
    yield from slider()
    yield from header()
    yield from suggestion_parts()
