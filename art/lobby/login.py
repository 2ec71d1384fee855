"""The login screen, drawn on its 1920 x 1080 frame, and the account dialogs."""

from kit import *

ROW = (876, 112)
WELL = "#081226"


def lantern(x, y, size, cord):
    """A silk lantern centred on (x, y), on a cord that reaches `cord` units up."""
    ribs = [ellipse(0, 0, rx, 42, "none", stroke="#ffcf6a", stroke_width=1.2, opacity=0.55) for rx in (12, 29, 43)]
    tassel = [line(f"M{dx * 0.5} 56L{dx} 92", GOLD, 1.8) for dx in range(-8, 9, 4)]
    return [line(f"M{x} {y}v{-cord}", GOLD_DARK, 3),
            circle(x, y, size * 1.3, radial("#ff8a3c55", "#ff8a3c00")),
            place([line("M0 44V58", GOLD, 2.5), tassel, circle(0, 57, 4.5, GOLD_FILL),
                   ellipse(0, 0, 52, 42, radial("#ffc561", "#e8432a", "#8c1210", radius=0.6)), ribs,
                   rect(-19, -47, 38, 10, GOLD_FILL, 3), rect(-19, 37, 38, 10, GOLD_FILL, 3)], x, y, size / 100)]


def blossom(x, y, radius):
    """A flower of the yellow apricot that blooms at Tết."""
    petal = ellipse(0, -5.6, 3.9, 4.6, linear("#fff0a0", "#f6b81e"), stroke="#c98410", stroke_width=0.3)
    return place([around(5, petal), around(8, line("M0 0V-3.4", "#d9541e", 0.45)), circle(0, 0, 1.4, "#d9541e")],
                 x, y, radius / 10, rotate=x * 7 % 72)


def apricot_branch():
    wood = [line(d, "#4a2410", width) for d, width in [
        ("M-20 330C50 300 70 250 150 232S250 170 300 160", 12), ("M70 270C90 310 130 330 160 372", 7),
        ("M150 232C150 200 170 180 165 150", 6), ("M20 312C30 370 10 400 40 450", 7)]]
    flowers = [(36, 296, 30), (96, 250, 25), (158, 228, 32), (166, 152, 21), (236, 190, 25), (300, 160, 18),
               (108, 316, 23), (160, 372, 20), (24, 380, 25), (42, 450, 18)]
    return shadow(wood, [blossom(*flower) for flower in flowers], blur=5, dy=6)


def logo():
    """Centred on the origin, about 860 wide."""
    suits = card_fan("10s Jh Qc Kd As", 0, -170, 300, spread=15, reach=1.15)
    stacks = [chip_stack(-318, 366, 56, 6, "red"), chip_stack(-205, 388, 58, 4, "blue"),
              chip_stack(318, 366, 56, 6, "green"), coin_stack(205, 388, 54, 5), coin_stack(85, 400, 52, 3),
              chip_stack(-70, 402, 58, 3, "black"), coin(400, 384, 36), coin(-402, 386, 34)]
    return [circle(0, -40, 560, radial("#f2a63044", "#c4271e22", "#c4271e00")),
            rays(0, -40, 620, opacity=0.22, count=22),
            shadow(circle(0, -40, 372, radial("#d9372a", "#8c1210", "#4d0808", radius=0.55), stroke=GOLD_EDGE,
                          stroke_width=10), blur=22, dy=12, opacity=0.6),
            bronze_drum(0, -40, 354, opacity=0.5), suits,
            ribbon(0, 204, 620, 76, "SÂN CHƠI BÀI VIỆT", "green"),
            shadow(gold_text("Pelvaro", 0, 40, 236, width=850), blur=12, dy=10, opacity=0.7),
            shadow(stacks, blur=8, dy=6),
            [sparkle(*spot) for spot in [(-352, -36, 44), (330, 6, 34), (268, -330, 30), (-280, -300, 22),
                                         (168, 306, 22)]]]


def room():
    """The frame's picture, which goes on 180 units above and below it for squarer windows."""
    table = "M-60 1270V905Q960 760 1980 905V1270Z"
    rail = "M-60 905Q960 760 1980 905"
    return [rect(0, -180, 1920, 1440, radial("#24467e", NIGHT_LIGHT, NIGHT, centre=(0.27, 0.45), radius=0.85)),
            rect(0, -180, 1920, 1440, cloud_pattern(size=320, opacity=0.07)),
            bronze_drum(1500, 420, 560, opacity=0.07),
            path(table, radial(FELT, FELT_DARK, "#032a1d", centre=(0.27, 0.1), radius=0.6)),
            shadow(line(rail, "#3d1d0c", 44), blur=10, dy=10), place(line(rail, "#7a4420", 12), 0, -10),
            place(line(rail, GOLD, 3), 0, 22),
            lantern(810, 110, 130, 300), lantern(660, 30, 84, 220), lantern(1830, 10, 90, 200),
            place(logo(), 475, 545, 0.96), place(apricot_branch(), 0, -10, 0.85)]


def form_button(fill, edge, *extra):
    width, height = ROW
    return [shadow(rect(6, 4, width - 12, height - 14, fill, 26, stroke=edge, stroke_width=4), blur=2.5, dy=4),
            rect(16, 11, width - 32, 36, linear("#ffffff55", "#ffffff00"), 18), extra]


def people(x, y):
    def person(dx, scale, opacity):
        return place([circle(0, -14, 14, WHITE), path("M-24 28C-24-4 24-4 24 28Z", WHITE)], x + dx, y, scale,
                     opacity=opacity)

    return [person(-32, 0.78, 0.6), person(32, 0.78, 0.6), person(0, 1.05, 1)]


def tab(width, height, selected, left=22, right=22, edge=4):
    """A tab that stands on the picture's bottom edge, with its two top corners rounded as given."""
    x0, x1, top = edge, width - edge, edge
    shape = f"M{x0} {height}V{top + left}q0 {-left} {left} {-left}H{x1 - right}q{right} 0 {right} {right}V{height}Z"
    if selected:
        return path(shape, linear("#e8503a", RED, "#8c1210"), stroke=GOLD_EDGE, stroke_width=edge)
    return path(shape, linear("#101f3f", WELL), stroke="#3b5488", stroke_width=edge * 0.7)


def check_box(*mark):
    return [rect(4, 4, 56, 56, WELL, 12, stroke=GOLD_EDGE, stroke_width=4), mark]


def login_form():
    yield picture("LoginBng.png", 1920, 1080, room())
    # Fitted to the window's width, so at 960 wide it shows at 1.5 pixels to the pixel, and decodes sooner.
    yield picture("LoginBngIPad.png", 1920, 1440, place(room(), 0, 180), scale=0.75)
    yield picture("LoginTabBorder.png", 950, 750,
                  rect(3, 3, 944, 744, linear("#1a3260f5", "#0d1b33f5"), 32, stroke=GOLD_EDGE, stroke_width=5))
    yield picture("LoginTab.png", 430, 104, tab(430, 104, False))
    yield picture("LoginTabSelected.png", 430, 104, tab(430, 104, True))
    yield picture("LoginText.png", *ROW, rect(6, 4, ROW[0] - 12, ROW[1] - 8, WELL, 24, stroke="#4a68a3", stroke_width=3))
    yield picture("LoginCheckbox.png", 64, 64, check_box())
    yield picture("LoginCheckboxSelected.png", 64, 64, check_box(line("M17 33L28 44L48 20", GOLD_LIGHT, 8)))
    # The caption is dark gold, and white while pressed.
    yield picture("LoginBtnOrange.png", *ROW, form_button(linear("#fffdf0", "#fff3c4", "#ffdf86"), GOLD_DARK))
    yield picture("LoginBtnOrangePress.png", *ROW, place(form_button(linear(GOLD_DARK, "#b4600c"), GOLD), 0, 2))
    yield from states("LoginBtnFacebook.png", *ROW, form_button(linear("#3f86dc", "#1a4f9e"), "#8cc0f8", people(108, 50)),
                      pressed_name="LoginBtnFacebookPress.png")


def chooser():
    yield picture("account_list_bg.png", 640, 576, panel(6, 0, 628, 574), scale=1.5)
    yield picture("account_list_cell.png", 576, 404, rect(1, 1, 574, 402, WELL, 10, stroke="#3b5488", stroke_width=1.5))
    yield from button_states("account_btn_choingay.png", 400, 58, "blue", pressed_name="account_btn_choingay_press.png", scale=2)
    bin_ = [path("M27 32H57L54 61Q54 64 51 64H33Q30 64 30 61Z", WHITE), line("M24 26H60M37 20H47", WHITE, 5),
            line("M37 39V56M47 39V56", RED, 3.5)]
    yield from states("account_delete_account.png", 84, 84, button(1, 1, 82, 80, "red"), place(bin_, 0, -2),
                      pressed_name="account_delete_account_press.png")


def account_dialog():
    yield picture("dialog_tab_bg.png", 612, 378, panel(4, 3, 604, 372), line("M24 68H588", GOLD, 1.2), scale=2)
    for place_, corners in {"left": (14, 3), "center": (3, 3), "right": (3, 14)}.items():
        for state, selected in {"selected": True, "deselect": False}.items():
            yield picture(f"tab_{place_}_{state}.png", 153, 44, tab(153, 44, selected, *corners, edge=1.6), scale=2)
    yield picture("text_fb_input_field.png", 48, 48, rect(1, 1, 46, 46, IVORY, 9, stroke=GOLD_DARK, stroke_width=1.6))


def assets():
    yield from login_form()
    yield from chooser()
    yield from account_dialog()
