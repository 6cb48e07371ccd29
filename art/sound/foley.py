"""The noises that the effects are put together from."""

import random

from band import Part, perform, read
from synth import SINE, buzz, faded, mix, noise, samples, shaped, spoken, struck, swelled, tone


def phrase(program, score, quaver, ring=0.4):
    """A few notes on one instrument, damped `ring` seconds after their written end."""
    notes = read(score)
    left, right = perform([Part(program, notes)], lambda quavers: quavers * quaver)
    seconds = max(start + length for start, length, _ in notes) * quaver + ring
    return faded([a + b for a, b in zip(left[:samples(seconds)], right)], release=ring)


def ping(pitch, seconds=0.25):
    return struck(tone(seconds, pitch, (1, 0.1, 0.03)))


def thud(pitch, seconds=0.18):
    """With overtones and a puff of noise, so that a phone's speaker has something to play."""
    body = tone(seconds, (pitch * 1.8, pitch, pitch * 0.8, pitch * 0.7), (1, 0.5, 0.25))
    return mix((0, 1, struck(body)), (0, 0.5, struck(noise(seconds / 2, pitch * 5))))


def knock(pitch):
    return mix((0, 1, struck(tone(0.07, pitch, SINE), 6, 0.002)),
               (0, 0.35, struck(tone(0.035, pitch * 2.7, SINE), 6, 0.002)))


def whoosh(seconds, centre):
    return swelled(noise(seconds, centre, 1.8))


def slide_whistle(seconds, pitch):
    return mix((0, 1, faded(tone(seconds, pitch, (1, 0.08, 0.05), (7, 0.015)), 0.025, seconds / 3)),
               (0, 0.12, swelled(noise(seconds, pitch, 6))))


def pea_whistle(seconds):
    return faded(tone(seconds, (2000, 2200, 2200, 2150), SINE, (34, 0.05)), 0.015, 0.04)


def cry(seconds, pitch, vowel, rasp=0.06):
    """A squawk, a bark or a grunt, depending on its pitch."""
    throat = mix((0, 1, buzz(seconds, pitch, (47, rasp))), (0, rasp * 8, noise(seconds, 1200)))
    return faded(shaped(spoken(throat, vowel), (1, 0.9, 0.6, 0.1)), 0.012, 0.03)


def crowd(seconds, contour, vowel):
    """Two dozen throats that roughly follow one pitch contour, and their breath."""
    def fan():
        pitch = random.uniform(130, 330)
        throat = buzz(seconds, [pitch * step * random.uniform(0.93, 1.07) for step in contour],
                      (random.uniform(3, 7), 0.025))
        return 0, 1, shaped(throat, [random.uniform(0.2, 1) for _ in range(8)])
    return spoken(mix(*(fan() for _ in range(24)), (0, 5, noise(seconds, 900, 0.8))), vowel)


def scatter(make, pitches, count, seconds):
    """Debris: `count` noises at random pitches within a range, dying away."""
    return mix(*((seconds * (i + random.random()) / count, 1 - 0.85 * i / count, make(random.uniform(*pitches)))
                 for i in range(count)))


def footsteps(count, interval, pitch):
    return mix(*((i * interval, 1 - 0.2 * (i % 2), thud(pitch * (1 - 0.13 * (i % 2)), 0.1)) for i in range(count)))
