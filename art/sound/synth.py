"""A small synthesiser. A signal is a list of samples; times are in seconds and pitches in hertz.

A curve is a number, or a sequence of numbers spread evenly over the sound's length.
"""

import math
import random

RATE = 44100
SINE = (1,)
ROUND = (1, 0.25, 0.08)
VOWELS = {"ah": (780, 1200, 2600), "oh": (480, 850, 2500), "eh": (580, 1800, 2600)}


def samples(seconds):
    return round(seconds * RATE)


def peak(signal):
    return max(map(abs, signal))


def scaled(signal, gain):
    return [sample * gain for sample in signal]


def trace(curve, count):
    """The curve's value at each of `count` samples."""
    if isinstance(curve, (int, float)):
        return [curve] * count
    positions = (divmod(i * (len(curve) - 1) / count, 1) for i in range(count))
    return [curve[int(k)] * (1 - part) + curve[int(k) + 1] * part for k, part in positions]


def shaped(signal, curve):
    return [sample * gain for sample, gain in zip(signal, trace(curve, len(signal)))]


def faded(signal, attack=0.004, release=0.015):
    """Rounds off both ends, so that the sound neither starts nor stops with a click."""
    result = list(signal)
    for seconds, direction, first in ((attack, 1, 0), (release, -1, -1)):
        count = min(samples(seconds), len(result))
        for i in range(count):
            result[first + direction * i] *= math.sin(math.pi / 2 * i / count) ** 2
    return result


def struck(signal, decay=5, attack=0.003):
    """Dies away like something hit: by a factor of e^decay over its length."""
    return faded([s * math.exp(-decay * i / len(signal)) for i, s in enumerate(signal)], attack)


def swelled(signal):
    return faded(shaped(signal, (0, 0.8, 1, 0.45, 0.12, 0)))


def phases(seconds, pitch, vibrato=(0, 0)):
    """The running phase in cycles. A vibrato is (rate, depth as a share of the pitch)."""
    rate, depth = vibrato
    phase = 0
    for i, hertz in enumerate(trace(pitch, samples(seconds))):
        yield phase
        phase += hertz * (1 + depth * math.sin(math.tau * rate * i / RATE)) / RATE


def tone(seconds, pitch, harmonics=ROUND, vibrato=(0, 0)):
    return [sum(gain * math.sin(math.tau * n * phase) for n, gain in enumerate(harmonics, 1))
            for phase in phases(seconds, pitch, vibrato)]


def resonated(signal, centre, sharpness):
    """A band-pass (state-variable) filter whose centre may move. Stable up to about 5 kHz."""
    low = band = 0
    result = []
    for sample, hertz in zip(signal, trace(centre, len(signal))):
        step = 2 * math.sin(math.pi * hertz / RATE)
        low += step * band
        band += step * (sample - low - band / sharpness)
        result.append(band)
    return result


def noise(seconds, centre, sharpness=1.2):
    white = [random.uniform(-1, 1) for _ in range(samples(seconds))]
    return resonated(resonated(white, centre, sharpness), centre, sharpness)


def buzz(seconds, pitch, vibrato=(0, 0)):
    """A sawtooth: the raw sound of a throat."""
    return [2 * (phase % 1) - 1 for phase in phases(seconds, pitch, vibrato)]


def spoken(throat, vowel):
    formants = zip((1, 0.55, 0.12), VOWELS[vowel])
    return mix(*((0, gain, resonated(resonated(throat, hertz, 3), hertz, 3)) for gain, hertz in formants))


def mix(*layers):
    """Adds up (start, peak level, signal) layers."""
    result = [0.0] * max(samples(start) + len(signal) for start, _, signal in layers)
    for start, level, signal in layers:
        gain = level / peak(signal)
        for i, sample in enumerate(signal, samples(start)):
            result[i] += gain * sample
    return result


def folded(signal, seconds):
    """Makes a loop: whatever rings on past the end is laid over the start."""
    result = [0.0] * samples(seconds)
    for i, sample in enumerate(signal):
        result[i % len(result)] += sample
    return result
