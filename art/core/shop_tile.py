"""The square that avatars, objects and powers are shown on."""

from kit import *

SIDE = 160


def shop_tile(key, tone, *scene):
    light, middle, dark = TONES[tone]
    return picture(f"{key}.png", SIDE, SIDE,
                   clip(rect(2, 2, 156, 156, radius=20),
                        rect(0, 0, SIDE, SIDE,
                             radial(light, (0.65, middle), (1, dark), centre=(0.5, 0.4), radius=0.85)),
                        rays(80, 74, 130, WHITE, 0.3), shadow(scene, blur=3, dy=2, opacity=0.35)),
                   rect(2.5, 2.5, 155, 155, "none", 20, stroke=GOLD_EDGE, stroke_width=4))
