"""The chat's emoticons, its mode switch and its two panels."""

from kit import *

# In the order of the codes in ChatPhrases.cpp; where a code is well known, the face fits it.
EMOTICONS = ("👍😴🤥🤤🤡🙂👋😍😆😋"
             "🤣😁⏰😭😇😫😟🤓✋🤨"
             "🤙🤫😤🤩😪🙄😏🤔😛🤑"
             "😡😨😒👎🌹😘🤐😎🥳🙏")

INK_BLUE = "#16305a"


def mode_switch(name, sign):
    return picture(name, 96, 96, button(2, 2, 92, 92, "blue"), sign)


def speech_bubble():
    return [path("M32 24H64Q74 24 74 34V50Q74 60 64 60H46L33 71V60H32Q22 60 22 50V34Q22 24 32 24Z", WHITE,
                 stroke=INK_BLUE, stroke_width=3),
            [circle(x, 42, 3.6, INK_BLUE) for x in (36, 48, 60)]]


def assets():
    for number, glyph in enumerate(EMOTICONS, 1):
        yield picture(f"emo_{number}.png", 96, 96, emoji(glyph, 48, 48, 94))
    yield mode_switch("btn_smile.png", emoji("😊", 48, 45, 58))
    yield mode_switch("btn_autochat.png", speech_bubble())
    # The phrases are black, so their panel is pale.
    yield picture("auto_chat_bg.png", 960, 192, rect(0, 0, 960, 192, linear(IVORY, "#f3e3b8")),
                  rect(0, 0, 960, 192, cloud_pattern(GOLD_DARK, 0.12)),
                  [rect(0, y, 960, 3, GOLD_DARK) for y in (0, 189)])
    # The lowest 13 stay on screen while the box is up, over the top seat's frame text, so they are clear.
    yield picture("chat_dialog_bg.png", 512, 256,
                  rect(1.5, -20, 509, 261.5, "#02060f", 14, stroke=GOLD, stroke_width=2))
