"""Every sound of the game: its id, its level and its recipe. Pitched effects share the music's key."""

from dataclasses import dataclass
from typing import Callable

import march
from band import (BASSOON, BRASS, CELESTA, DRUMS, HARP, MARIMBA, MUTED_TRUMPET, PIZZICATO, TROMBONE,
                  TRUMPET, XYLOPHONE)
from foley import crowd, cry, footsteps, knock, pea_whistle, phrase, ping, scatter, slide_whistle, thud, whoosh
from synth import SINE, faded, folded, mix, noise, samples, shaped, struck, swelled, tone

# The RMS level of a sound's loudest tenth of a second, in dBFS.
FAINT, GENTLE, SOFT, NORMAL, BIG, MUSIC = -33, -28, -25, -22, -21, -19

# Silence around an effect. The codec smears a sharp attack, which would click at the very edge of a file.
MARGIN = [0.0] * samples(0.006)


@dataclass(frozen=True)
class Sound:
    level: float
    channels: Callable[[], list]
    longest: float  # seconds
    shortest: float = 0.01
    loops: bool = False
    ceiling: float = 0.22  # leaves room for the music and five effects at once


def effect(level, longest, layers):
    """`layers` gives (start, peak level, signal) triples; `longest` is the time that the event leaves it."""
    return Sound(level, lambda: [MARGIN + faded(mix(*layers()), attack=0.002) + MARGIN], longest)


def loop(level, seconds, layers):
    return Sound(level, lambda: [folded(mix(*layers()), seconds)], seconds, seconds, loops=True)


RUNNER = {
    # A jump from the ground plays this twice at once, which doubles it.
    "Snd_Jump": effect(FAINT, 0.2, lambda: [(0, 1, struck(tone(0.16, (290, 470, 600, 660)), 2.5, 0.012))]),
    "Snd_Land": effect(GENTLE, 0.2, lambda: [(0, 1, thud(140, 0.12)), (0.01, 0.2, whoosh(0.08, 1400))]),
    "Snd_Boost": effect(BIG, 1.5, lambda: [
        (0, 1, whoosh(1.2, (300, 1500, 2600, 3000))), (0, 0.5, thud(110)),
        (0, 0.5, swelled(tone(1, (130, 390, 523, 587), (1, 0.6, 0.4, 0.2), (22, 0.03))))]),
    "Snd_BoostFull": effect(NORMAL, 1.2, lambda: [
        (0, 1, phrase(CELESTA, "C5 E5 G5 C6 E6 G6+C7:3", 0.06)), (0.1, 0.4, phrase(BRASS, "G4 C5+E5+G5:2", 0.16))]),
    "Snd_Special1": effect(NORMAL, 0.8, lambda: [
        (0, 0.7, whoosh(0.2, (600, 1800))), (0.16, 0.7, whoosh(0.22, (800, 2400))),
        (0.05, 1, phrase(XYLOPHONE, "G5 C6 E6 G6", 0.07, 0.25))]),
    "Snd_Special2": effect(NORMAL, 0.8, lambda: [
        (0, 0.6, slide_whistle(0.36, (520, 1050, 700, 1400))), (0.3, 1, phrase(CELESTA, "E6+C7", 0.1, 0.3))]),
    "Snd_GliderFly1": effect(SOFT, 2, lambda: [
        (0, 1, whoosh(1.7, (500, 1100, 800, 600))), (0, 0.6, phrase(HARP, "C5 E5 G5 A5 C6 E6:3", 0.09))]),
    "Snd_DieByCollision": effect(BIG, 1.5, lambda: [
        (0, 1, thud(120, 0.3)), (0, 0.7, knock(520)), (0.06, 0.7, cry(0.28, (720, 600, 330), "ah")),
        *((0.42 + 0.2 * i, 0.25 - 0.05 * i, swelled(tone(0.13, (1900, 2600, 2100), SINE))) for i in range(4))]),
    "Snd_DieByFall": effect(NORMAL, 1.5, lambda: [
        (0, 0.7, shaped(slide_whistle(0.95, (1400, 1050, 650, 300)), (1, 0.4))), (0.95, 1, thud(95, 0.3))]),
    "Snd_DieByMeute": effect(BIG, 2.2, lambda: [
        (0, 0.9, swelled(crowd(1.6, (1, 1.3, 1.2, 0.8), "oh"))), (0, 0.7, scatter(thud, (90, 170), 8, 0.7)),
        (0.05, 0.6, cry(0.25, (600, 850, 500), "eh")), (0.6, 0.8, phrase(TROMBONE, "G3 Eb3 D3 C3:3", 0.18, 0.3))]),
}

ELEMENTS = {
    "Snd_CoinCollect": effect(GENTLE - 2, 0.3, lambda: [(0, 0.6, ping(1319, 0.1)), (0.04, 1, ping(1568, 0.2))]),
    "Snd_BoostCollect": effect(SOFT, 0.7, lambda: [
        (0, 1, phrase(MARIMBA, "C5 G5 C6 E6", 0.05, 0.25)), (0, 0.3, whoosh(0.3, (900, 3000)))]),
    "Snd_GliderCollect": effect(SOFT, 0.7, lambda: [
        *((0.06 * i, 0.6 + 0.2 * i, whoosh(0.07, 600 + 250 * i)) for i in range(3)), (0.18, 0.8, ping(784, 0.35))]),
    "Snd_Trampolin": effect(NORMAL, 0.7, lambda: [
        (0, 0.6, thud(110)), (0.02, 1, struck(tone(0.6, (150, 290, 350, 392), (1, 0.7, 0.4, 0.2), (17, 0.16)), 3.5))]),
    "Snd_Cannon": effect(BIG, 1.2, lambda: [
        (0, 1, thud(80, 0.5)), (0, 1, struck(noise(0.8, (900, 250, 140), 0.8))),
        (0.12, 0.17, slide_whistle(0.7, (600, 1200, 1500)))]),
    "Snd_ObjectHit": effect(NORMAL, 0.5, lambda: [
        (0, 1, thud(190, 0.22)), (0, 0.7, knock(420)), (0.11, 0.4, knock(560)), (0.19, 0.2, knock(500))]),
    "Snd_ObjectDestroyed": effect(NORMAL, 0.7, lambda: [
        (0, 1, thud(130, 0.25)), (0, 1, struck(noise(0.35, (2400, 700), 0.9))),
        (0.04, 0.7, scatter(knock, (450, 1400), 10, 0.42))]),
    "Snd_Enemy_Steward": loop(GENTLE, 2, lambda: [
        (0.02, 1, footsteps(6, 1 / 3, 125)), (0.2, 0.22, pea_whistle(0.1)), (0.36, 0.25, pea_whistle(0.26)),
        (1.2, 0.7, cry(0.22, (150, 175, 120), "oh", 0.03))]),
    "Snd_Enemy_Dog": loop(GENTLE + 1, 1.8, lambda: [
        (0.1, 1, cry(0.14, (260, 430, 330, 190), "ah", 0.14)), (0.34, 0.9, cry(0.17, (250, 400, 300, 170), "oh", 0.14)),
        (0.85, 0.35, cry(0.55, (75, 95, 85, 70), "oh", 0.2)), (0.02, 0.2, footsteps(12, 0.15, 300))]),
    "Snd_Enemy_Flying": loop(GENTLE, 1.6, lambda: [
        *((0.2 * i, 0.8 - 0.2 * (i % 2), whoosh(0.15, (800, 350))) for i in range(8)),
        (0.3, 0.7, cry(0.26, (700, 980, 820, 640), "eh"))]),
}

CUT_SCENE = {
    "Snd_Atmo": loop(GENTLE, 12, lambda: [
        *((3 * i, 1, faded(crowd(5, (1, 1.05, 0.95, 1), vowel), 1.5, 1.5))
          for i, vowel in enumerate(("oh", "ah", "oh", "ah"))),
        (1, 0.6, phrase(DRUMS, "low+clap:2 low+clap:2 clap clap low+clap:4 " * 4, 0.25)),
        (5, 0.2, phrase(TRUMPET, "G4 C5 - C5 E5:2 D5 C5 G5:3", 0.21))]),
    "Snd_Tucan_Walk": loop(GENTLE, 4 / 3, lambda: [
        (0.02, 0.6, footsteps(4, 1 / 3, 210)), (0.02, 1, phrase(PIZZICATO, "C4 G3 Eb4 G3", 1 / 3))]),
    "Snd_Tucan_Blink": effect(GENTLE, 0.3, lambda: [(0, 1, struck(tone(0.08, (1100, 1800, 2000), SINE), 4))]),
    "Snd_Tucan_Attend": effect(SOFT, 0.8, lambda: [
        (0, 0.7, cry(0.2, (330, 360, 560), "oh", 0.01)), (0.14, 1, phrase(CELESTA, "G6", 0.2))]),
    "Snd_Tucan_LookRight": effect(SOFT, 0.7, lambda: [
        (0, 0.4, whoosh(0.14, (800, 2000))), (0.03, 1, phrase(PIZZICATO, "D4 G4", 0.1, 0.3))]),
    "Snd_Tucan_LookLeft": effect(SOFT, 0.7, lambda: [
        (0, 0.4, whoosh(0.14, (2000, 800))), (0.03, 1, phrase(PIZZICATO, "Ab4 Eb4", 0.1, 0.3))]),
    "Snd_Tucan_JumpAndLove": effect(NORMAL, 1.1, lambda: [
        (0, 0.5, slide_whistle(0.22, (400, 900))), (0.1, 1, phrase(HARP, "F4 A4 C5 E5 F5 A5 C6 E6:2", 0.06)),
        (0.4, 0.45, cry(0.5, (520, 660, 560, 440), "ah", 0.01))]),
    "Snd_Tucan_Steal": effect(NORMAL, 1, lambda: [
        (0, 0.8, whoosh(0.16, (700, 3000))), (0.1, 1, ping(1047, 0.6)), (0.1, 0.45, ping(2790, 0.4)),
        (0.2, 0.7, phrase(BASSOON, "G3 C4", 0.1, 0.2))]),
    "Snd_Tucan_Upset": effect(NORMAL, 1, lambda: [
        (0, 1, cry(0.14, (560, 760), "ah")), (0.19, 1, cry(0.36, (680, 900, 760, 480), "eh")),
        (0, 0.6, phrase(MUTED_TRUMPET, "C5+F#5 C5+F#5:2", 0.19, 0.2))]),
    "Snd_Tucan_Turn": effect(SOFT, 0.5, lambda: [
        (0, 1, whoosh(0.28, (500, 2200, 900))), (0.12, 0.4, swelled(tone(0.16, (1100, 1500), vibrato=(60, 0.05))))]),
    "Snd_Tucan_Run": effect(NORMAL, 2, lambda: [
        (0, 1, scatter(knock, (380, 720), 24, 1.6)), (0, 0.6, shaped(footsteps(14, 0.12, 190), (1, 0.2))),
        (0.2, 0.5, whoosh(0.6, (600, 2600)))]),
    # Swells for the 2.9 s in which the crowd rushes in, and ebbs as it falls back.
    "Snd_Meute_Attack": effect(BIG, 6.6, lambda: [
        (0, 1, faded(shaped(crowd(6.4, (0.9, 1.25, 1.4, 1.3, 1.1, 0.9), "ah"), (0.3, 0.7, 1, 1, 0.7, 0.3, 0)), 0.2)),
        (0, 0.55, swelled(scatter(thud, (75, 150), 80, 6))),
        (0.1, 0.15, pea_whistle(0.14)), (0.32, 0.15, pea_whistle(0.5))]),
}

INTERFACE = {
    "BtnClickPress": effect(GENTLE, 0.15, lambda: [(0, 1, knock(660)), (0.025, 0.5, ping(990, 0.07))]),
    "Snd_Countdown": effect(NORMAL, 0.9, lambda: [
        (0, 1, phrase(MARIMBA, "G4+G5", 0.15, 0.25)), (0, 0.6, struck(tone(0.35, 784), 3))]),
    "Snd_GO": effect(BIG, 1.2, lambda: [
        (0, 1, phrase(BRASS, "C4+G4+C5+E5", 0.5)), (0, 0.3, pea_whistle(0.45)), (0, 0.5, thud(110))]),
    # Played on every frame of the count-up, so it has all but died away by the next one.
    "Snd_Counter": effect(FAINT - 5, 0.1, lambda: [(0, 1, struck(tone(0.07, 1568, SINE), 14))]),
    "Snd_CountDone": effect(NORMAL, 1.2, lambda: [
        (0, 1, phrase(MARIMBA, "G4 C5+E5:3", 0.11)), (0.11, 0.6, phrase(CELESTA, "C6+G6", 0.3, 0.5))]),
    "Snd_NewRecord": effect(BIG, 2, lambda: [
        (0, 1, phrase(TRUMPET, "G4 C5 E5 E5+G5:2 D5+F5 E5+G5+C6:6", 0.11, 0.5)),
        (0, 0.7, phrase(BRASS, "-:3 C4+G4:2 G3+B3 C3+G3+E4:6", 0.11, 0.5)),
        (0, 0.45, phrase(DRUMS, "snare snare snare kick:2 snare kick+crash:6", 0.11, 0.6)),
        (0.6, 0.3, swelled(crowd(1.3, (1.1, 1.5, 1.3), "eh")))]),
}

MAIN_MUSIC = Sound(MUSIC, march.main_music, longest=90, shortest=45, loops=True, ceiling=0.34)
SOUNDS = {"MainMusic": MAIN_MUSIC, **RUNNER, **ELEMENTS, **CUT_SCENE, **INTERFACE}
