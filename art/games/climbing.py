"""What Tiến lên, đếm lá and Sâm add to the table."""

from kit import *


def assets():
    yield picture("lostturn.png", 260, 128, ribbon(130, 64, 244, 66, "BỎ LƯỢT"))
    # A chuckle: four falling syllables.
    yield sound("laught.wav", *(tone(pitch, at=0.11 * beat, length=0.1) for beat, pitch in enumerate(["A5", "G5", "E5", "C5"])))
