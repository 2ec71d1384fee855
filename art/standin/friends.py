"""The practice friends of the social invitations, one portrait for each given name that they are called by,
in the order of the practice account's list, so that a face goes with its name."""

from core.avatars import BLACK, BLOND, BROWN, GINGER, portrait
from core.shop_tile import shop_tile

FRIENDS = (
    ("An", "blue", portrait("parted", BLACK, "teal", "shirt")),
    ("Bình", "orange", portrait("spiky", BLACK, "blue", "plain", mouth="grin")),
    ("Châu", "pink", portrait("long", BLACK, "ivory", "pearls", mouth="lips", girl=True)),
    ("Dũng", "green", portrait("quiff", BROWN, "red", "suit", "narrow", "smirk")),
    ("Giang", "purple", portrait("bob", BROWN, "gold", "plain", "wink", "grin", girl=True)),
    ("Hà", "teal", portrait("bunches", BLACK, "pink", "shirt", mouth="oh", girl=True)),
    ("Khánh", "night", portrait("tuft", BLACK, "orange", "tunic", "shut", "grin", cheeks=44)),
    ("Linh", "red", portrait("bun", GINGER, "night", "pearls", mouth="smile", girl=True, iris="#3f9be8")),
    ("Minh", "gold", portrait("parted", BLOND, "green", "chain", mouth="grin")),
)


def assets():
    for number, (_, tone, face) in enumerate(FRIENDS):
        yield shop_tile(f"social_friend_{number}", tone, face)
