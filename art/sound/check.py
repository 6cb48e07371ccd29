"""Measures the finished files as the game will hear them: decoded."""

import math
import random
from itertools import accumulate

import ogg
from catalogue import ELEMENTS, RUNNER, SOUNDS
from synth import RATE, mix, peak, samples

LEVEL_TOLERANCE = 1.5  # dB
CODEC_OVERSHOOT = 1.15
SILENCE = 0.004


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-6))


def level(channels):
    """The RMS amplitude of the loudest tenth of a second."""
    window = samples(0.1)
    energy = [0, *accumulate(sum(s * s for s in frame) for frame in zip(*channels))]
    loudest = max(energy[min(i + window, len(energy) - 1)] - energy[i] for i in range(0, len(energy), 64))
    return math.sqrt(loudest / window / len(channels))


def seam(signal):
    """The step from a loop's end to its start, over the largest step in the 5 ms on either side."""
    span = samples(0.005)
    steps = [abs(b - a) for side in (signal[-span:], signal[:span]) for a, b in zip(side, side[1:])]
    return abs(signal[0] - signal[-1]) / max(*steps, SILENCE / 4)


def faults_of(sound_id):
    if not ogg.path_of(sound_id).is_file():
        return ["the file is missing"]
    sound, channels = SOUNDS[sound_id], ogg.read(sound_id)
    seconds, loudness, top = len(channels[0]) / RATE, decibels(level(channels)), max(map(peak, channels))
    step = max(map(seam, channels)) if sound.loops else 0
    edge = 0 if sound.loops else max(abs(signal[i]) for signal in channels for i in (0, -1))
    print(f"{sound_id:22} {seconds:6.2f} s  level {loudness:5.1f} dB  peak {decibels(top):5.1f} dB"
          + (f"  seam {step:.2f}" if sound.loops else ""))
    rules = {
        "wrong length": sound.shortest - 0.001 <= seconds <= sound.longest + 0.001,
        "off its level": abs(loudness - sound.level) <= LEVEL_TOLERANCE,
        "peaks too high": top <= sound.ceiling * CODEC_OVERSHOOT,
        "clicks at the seam": step <= 1,
        "starts or ends with a click": edge <= SILENCE,
    }
    return [fault for fault, holds in rules.items() if not holds]


def pile_up_peak(trials=300):
    """The music's highest peak on top of the worst of many pile-ups of five sounds of a run."""
    chance = random.Random(1)
    signals = [ogg.read(sound_id)[0][:samples(0.4)] for sound_id in {**RUNNER, **ELEMENTS}]
    piles = (mix(*((chance.randrange(3) / 60, peak(s), s) for s in chance.sample(signals, 5))) for _ in range(trials))
    return max(map(peak, piles)) + max(map(peak, ogg.read("MainMusic")))


def faults(sound_ids):
    found = [f"{sound_id}: {fault}" for sound_id in sound_ids for fault in faults_of(sound_id)]
    if found:
        return found
    top = pile_up_peak()
    print(f"music and five effects together peak at {decibels(top):.1f} dB")
    return ["music and five effects clip together"] if top >= 1 else []
