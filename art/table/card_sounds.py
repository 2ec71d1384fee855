"""What the cards sound like."""

from kit import *


def assets():
    # A swish across the felt, then the snap of the card coming to rest.
    yield sound("deal_card.wav", noise(2200, length=0.09, gain=0.6, glide=5200, attack=0.03, decay=2),
                noise(1500, at=0.08, length=0.035), volume=0.55)
