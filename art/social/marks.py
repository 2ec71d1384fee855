"""Round buttons and marks of the social screens, whose glyphs say what they do without a caption."""

from kit import *

CHECK = "M-21 1L-7 15L22-16"


def glyph_button(name, pressed_name, size, tone, *glyph):
    """A disc with a white glyph drawn about the origin for a disc of 100."""
    face = [button(2, 1, 96, 96, tone), place(shadow(rect(-40, -40, 80, 80, "none"), *glyph, blur=1, dy=2), 50, 46)]
    return states(name, 100, 100, face, pressed_name=pressed_name, scale=size / 100)


def pen(colour=WHITE):
    return [path("M-20 22L-15 6L12-21L22-11L-5 16Z", colour, stroke=OUTLINE, stroke_width=2, stroke_linejoin="round"),
            path("M-20 22L-15 6L-5 16Z", GOLD_DARK), line("M5-14L15-4", OUTLINE, 2)]


def chain():
    link = rect(-26, -9, 30, 18, "none", 9, stroke=WHITE, stroke_width=7)
    return [place(link, -2, 0, rotate=-35), place(link, 24, 0, rotate=-35)]


def assets():
    yield from glyph_button("btn_ok.png", "btn_ok_press.png", 96, "green", line(CHECK, WHITE, 11))
    yield from glyph_button("btn_edit.png", "btn_edit_press.png", 96, "gold", pen())
    yield from glyph_button("btn_fblink.png", "btn_fblink_press.png", 96, "blue", chain())
    yield picture("check.png", 100, 100,
                  shadow(circle(50, 50, 44, linear("#45cf92", FELT), stroke=GOLD_EDGE, stroke_width=5), blur=2, dy=2),
                  place(line(CHECK, WHITE, 12), 50, 50))
    # A nine-slice frame: the gold edge stays within the outer 10 units.
    yield picture("avatar_border.png", 80, 80,
                  rect(3, 3, 74, 74, "none", 12, stroke=GOLD_EDGE, stroke_width=5),
                  rect(8, 8, 64, 64, "none", 8, stroke="#ffe9a055", stroke_width=1.5))
    yield picture("txt_rename.png", 120, 48,
                  rect(1, 1, 118, 46, linear("#e9dfc4", (0.18, IVORY), (1, WHITE)), 12, stroke=GOLD_DARK,
                       stroke_width=2))
