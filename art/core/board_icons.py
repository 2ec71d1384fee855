"""The two leaderboards that belong to no game. The games' boards use the lobby's icons."""

from kit import *

from .icon_frame import SCALE, SIDE, framed_icon


def assets():
    richest = framed_icon("purple", "ĐẠI GIA", coin_stack(44, 136, 22, 7), coin_stack(156, 136, 22, 9),
                          emoji("💰", 100, 96, 104), place(crown(0, 0, 62), 102, 36, rotate=8),
                          coin(64, 132, 15))
    keenest = framed_icon("blue", "NHIỆT TÌNH", card("Ah", 58, 100, 84, -22), card("As", 142, 100, 84, 22),
                          glow(emoji("🔥", 100, 80, 128)))
    yield picture("icon_dai_gia.png", SIDE, SIDE, richest, scale=SCALE)
    yield picture("icon_topnhiettinh.png", SIDE, SIDE, keenest, scale=SCALE)
