"""The lacquer tile that every game and feature icon stands on. Scenes are drawn in a box of 200 x 200."""

from kit import *

SIDE = 200
SCALE = 1.3


def _name_plate(name, tone):
    light, middle, dark = TONES[tone]
    plate = path("M22 147Q100 139 178 147L194 166L178 185Q100 193 22 185L6 166Z", linear(middle, dark),
                 stroke=GOLD_EDGE, stroke_width=3.2)
    return shadow(plate, blur=2, dy=1) + gold_text(name, 100, 168, 29, width=156, outline="#2b1000")


def framed_icon(tone, name, *scene):
    """The scene may break out over the frame's top and sides; the name plate covers its foot."""
    light, middle, dark = TONES[tone]
    tile = rect(17, 17, 166, 158, radius=31)
    return join(
        shadow(rect(10, 10, 180, 172, GOLD_EDGE, 38, stroke=OUTLINE, stroke_width=1.2), blur=3, dy=3),
        clip(tile,
             rect(0, 0, SIDE, SIDE, radial(light, (0.5, middle), (1, dark), centre=(0.5, 0.42), radius=0.58)),
             bronze_drum(100, 92, 92, GOLD_LIGHT, 0.2), rays(100, 92, 120, WHITE, 0.3),
             path("M0 0H200V38Q100 44 0 84Z", "#ffffff14")),
        rect(17, 17, 166, 158, "none", 31, stroke="#3a1c02", stroke_width=1.8),
        clip(rect(0, 0, SIDE, 168), shadow(scene, blur=3, dy=3, opacity=0.45)),
        _name_plate(name, "night" if tone in ("red", "pink", "orange") else "red"),
        sparkle(27, 21, 10), sparkle(187, 128, 6))
