"""Sounds as lists of voices. The build mixes them and brings every sound to the same loudness."""

from dataclasses import dataclass

# A timbre is its partials: (multiple of the pitch, gain).
SINE = ((1, 1),)
BELL = ((1, 1), (2, 0.35), (3.01, 0.18), (4.2, 0.08))
PLUCK = ((1, 1), (2, 0.5), (3, 0.28), (4, 0.12), (5, 0.06))
REED = ((1, 1), (3, 0.33), (5, 0.16), (7, 0.07))
BRASS = ((1, 1), (2, 0.7), (3, 0.5), (4, 0.3), (5, 0.18), (6, 0.1))
WOOD = ((1, 1), (2.57, 0.45), (4.1, 0.2))
GONG = ((1, 1), (1.48, 0.6), (2.05, 0.5), (2.74, 0.35), (3.6, 0.2), (5.1, 0.1))


@dataclass(frozen=True)
class Voice:
    at: float
    length: float
    pitch: float
    glide: float
    partials: tuple
    gain: float
    attack: float
    decay: float
    vibrato: float


@dataclass(frozen=True)
class Sound:
    name: str
    voices: tuple
    volume: float
    loop: float


def hertz(pitch):
    """A frequency, from a number or a note such as "C5", "F#4" or "Bb3"."""
    if not isinstance(pitch, str):
        return pitch
    semitone = "C D EF G A B".index(pitch[0]) + pitch.count("#") - pitch.count("b")
    return 440 * 2 ** ((semitone - 9) / 12 + int(pitch[-1]) - 4)


def tone(pitch, at=0, length=0.3, timbre=BELL, gain=1, glide=0, attack=0.004, decay=5, vibrato=0):
    """One note. It slides to the pitch `glide`; decay 0 holds it and 5 lets it die away."""
    return [Voice(at, length, hertz(pitch), hertz(glide), timbre, gain, attack, decay, vibrato)]


def noise(pitch=3000, at=0, length=0.08, gain=1, glide=0, attack=0.002, decay=5):
    """A hiss around a frequency: clicks, swishes and rattles."""
    return tone(pitch, at, length, (), gain, glide, attack, decay)


def melody(notes, step=0.12, at=0, length=0.35, **voice):
    """Notes separated by spaces, one every `step` seconds; "-" is a rest."""
    return [each for i, note in enumerate(notes.split()) if note != "-"
            for each in tone(note, at + i * step, length, **voice)]


def sound(name, *voices, volume=1, loop=0):
    """A .wav or .mp3. `loop` cuts it to that many seconds and wraps the tails round to the start."""
    return Sound(name, tuple(voice for part in voices for voice in part), volume, loop)
