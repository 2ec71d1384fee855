"""Mixes the voices of a sound and brings it to the common loudness."""

import math
import random
from array import array

RATE = 44100
LOUDNESS = 0.16  # RMS of a sound's loudest 50 ms
CEILING = 0.85


def _tone(voice, count):
    end = voice.glide or voice.pitch
    partials = [(ratio, gain) for ratio, gain in voice.partials if ratio * max(voice.pitch, end) < RATE / 2]
    phase = 0.0
    for i in range(count):
        wobble = 1 + voice.vibrato * math.sin(math.tau * 6 * i / RATE)
        phase += math.tau * voice.pitch * (end / voice.pitch) ** (i / count) * wobble / RATE
        yield sum(gain * math.sin(phase * ratio) for ratio, gain in partials)


def _noise(voice, count):
    """White noise through a band-pass filter centred on the pitch."""
    chance = random.Random(repr(voice))
    end = voice.glide or voice.pitch
    low = band = 0.0
    for i in range(count):
        centre = min(voice.pitch * (end / voice.pitch) ** (i / count), RATE / 6.5)
        step = 2 * math.sin(math.pi * centre / RATE)
        low += step * band
        band += step * (chance.uniform(-1, 1) - low - 0.9 * band)
        yield band / math.sqrt(step)


def _level(mix):
    window = RATE // 20
    energy = max(sum(x * x for x in mix[at:at + window]) for at in range(0, len(mix), window // 2))
    return min(LOUDNESS / math.sqrt(energy / window), CEILING / max(map(abs, mix)))


def samples(sound):
    """The sound as 32-bit floats."""
    length = sound.loop or max(voice.at + voice.length for voice in sound.voices) + 0.02
    mix = [0.0] * int(length * RATE)
    for voice in sound.voices:
        start, count = int(voice.at * RATE), int(voice.length * RATE)
        attack, release = max(1, voice.attack * RATE), min(count / 4, RATE / 50)
        for i, value in enumerate((_tone if voice.partials else _noise)(voice, count)):
            envelope = min(1, i / attack, (count - i) / release) * math.exp(-voice.decay * i / count)
            mix[(start + i) % len(mix)] += voice.gain * envelope * value
    gain = _level(mix) * sound.volume
    return array("f", (x * gain for x in mix)).tobytes()
