"""The pieces of the table's dialogs."""

from kit import *

WELL = linear("#060d1d", "#0d1b33")


def radio(name, on):
    dot = on and glow(circle(32, 32, 16, radial("#fffbe6", GOLD, GOLD_DARK, centre=(0.4, 0.3), radius=0.75)), blur=3)
    return picture(name, 64, 64, circle(32, 32, 28, WELL, stroke=GOLD_EDGE, stroke_width=5), dot)


def tab(name, fill, edge):
    """The right-hand tab; the left one is its mirror image."""
    return picture(name, 380, 110, path("M3 107V3H310Q338 3 346 30L375 107Z", fill, stroke=edge, stroke_width=4))


def well(name, width, height, *body):
    return picture(name, width, height,
                   rect(1, 1, width - 2, height - 2, WELL, 10, stroke="#e9ae3290", stroke_width=1.5), body)


def assets():
    yield radio("radiobutton_1.png", on=True)
    yield radio("radiobutton_2.png", on=False)

    yield picture("invite_background.png", 692, 480, panel(6, 5, 680, 466), scale=1.5)
    yield well("invite_list_background.png", 650, 240, [rect(12, 48 * row, 626, 1, "#ffffff14") for row in range(1, 5)])
    yield tab("invite_tab_normal.png", tone_fill("night"), "#e9ae3270")
    yield tab("invite_tab_selected.png", tone_fill("red"), GOLD_EDGE)
    yield from button_states("button_ok.png", 290, 110, "green", pressed_name="button_ok_pressed.png")
    yield from button_states("button_cancel.png", 290, 110, "red", pressed_name="button_cancel_pressed.png")

    yield well("badge_frame_bg.png", 738, 174, gold_text("Huy hiệu", 369, 26, 28),
               mirrored(line("M40 27H290", "#e9ae3270", 1.5), star(296, 27, 6), axis=369))
