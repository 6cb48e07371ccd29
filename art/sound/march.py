"""The main music, "Off With the Cup": a swung terrace march in C.

Sixteen bars of trumpet tune (A), sixteen for the terrace to sing (B), four of claps that lead back.
"""

from band import (BAR, BASS, BRASS, DRUMS, GLOCKENSPIEL, HORN, PICCOLO, TROMBONE, TRUMPET, TUBA, XYLOPHONE,
                  Part, key_of, perform, read)
from synth import folded

BEAT_SECONDS = 60 / 140
SWING = 0.62  # the share of a beat that its first quaver takes
A, B, BREAK, END = 0, 16, 32, 36  # first bars

TUNE_A = """
    G4 C5 - C5 E5:2 D5 C5 | G5:3 E5 C5:2 - E5  | F5 A5 - A5 G5:2 F5:2    | E5:3 D#5 E5:2 -:2   |
    G4 C5 - C5 E5:2 D5 C5 | A5:3 E5 C5:2 - E5  | D5 F#5 - F#5 A5:2 F#5:2 | G5:2 - G4 A4:2 B4:2 |
    G4 C5 - C5 E5:2 D5 C5 | G5:3 E5 Bb5:2 - G5 | A5 A5 - G5 F5:2 A5:2    | Ab5:3 G5 F5:2 - D5  |
    E5 G5 - E5 C#5:2 E5:2 | F5:2 D5 A4 B4:2 D5:2 | C5:2 E5 C5 D5:2 B4:2  | C5:2 -:6            |"""
CHORDS_A = "C C F C  C Am D7 G7  C C7 F Fm  C/A7 Dm/G7 C/G7 C"
ANSWER_A = "-:24 | -:4 G3 A3 G3 E3 | -:24 | G3:2 F3:2 E3:2 D3:2 | -:56 | -:2 C3:2 E3:2 G3:2 |"

TUNE_B = """
    A4:4 C5:3 A4        | B4:2 D5:4 B4:2      | G4:3 A4 B4:2 G4:2   | E4:2 A4:4 -:2 |
    F4:3 G4 A4:2 D5:2   | B4:3 A4 G4:2 F4:2   | E4:2 G4:2 C5:2 D5:2 | E5:4 -:4      |
    A4:4 C5:3 A4        | B4:2 D5:4 B4:2      | G#4:3 A4 B4:2 E5:2  | C5:2 A4:4 -:2 |
    F#4:3 G4 A4:2 C5:2  | D5:3 C5 A4:2 F#4:2  | G4:2 B4:2 D5:2 E5:2 | D5:4 -:4      |"""
CHORDS_B = "F G Em Am  Dm G7 C C7  F G E7 Am  D7 D7 G G7"
DESCANT_B = """
    -:24 | -:3 E6 A6 E6 C6 A5 | -:24 | -:3 G5 Bb5 C6 E6 G6 |
    A6 F6 C6 F6 A6:2 -:2 | G6 D6 B5 D6 G6:2 -:2 | G#6 E6 B5 E6 G#6:2 -:2 | A6:2 - E6 A6 E6 C6 A5 |
    D6:2 - D6 F#6:2 A6:2 | F#6:2 - F#6 D6:2 C6:2 | B5 D6 G6 D6 B5 D6 G6 A6 | B6:2 - G6 F6 D6 B5 G5 |"""

CALL = "C4+E4+G4:2 -:6 | -:5 E4+G4 E4+G4+C5 - | C4+F4+A4:2 -:6 | D4+G4+B4:2 -:2 D4+F4+B4 D4+F4+B4 -:2 |"
CALL_BASS = "C2:2 -:6 | -:5 G1 C2 - | F2:2 -:6 | G2:2 G1:2 A1:2 B1:2 |"

# A chord is its bass note, the note the bass swings to, and the notes of the off-beat.
CHORDS = {
    "C": "C2 G1 G3 C4 E4", "C7": "C2 G2 G3 Bb3 C4 E4", "Dm": "D2 A1 A3 D4 F4", "D7": "D2 A1 A3 C4 D4 F#4",
    "Em": "E2 B1 G3 B3 E4", "E7": "E2 B1 G#3 B3 D4 E4", "F": "F2 C2 A3 C4 F4", "Fm": "F2 C2 Ab3 C4 F4",
    "G": "G2 D2 G3 B3 D4", "G7": "G2 D2 G3 B3 D4 F4", "Am": "A1 E2 A3 C4 E4", "A7": "A1 E2 G3 A3 C#4 E4",
}


def clock(quavers):
    beat, part = divmod(quavers, 2)
    return (beat + (part * SWING if part < 1 else SWING + (part - 1) * (1 - SWING))) * BEAT_SECONDS


def half_bars():
    """The keys of the chord in each half of a bar."""
    bars = (bar.split("/") for bar in f"{CHORDS_A} {CHORDS_B}".split())
    return [[key_of(name) for name in CHORDS[chord].split()] for bar in bars for chord in (bar[0], bar[-1])]


def oom_pah():
    bass, off_beats, chords = read(CALL_BASS, BREAK), [], half_bars()
    for half, (root, fifth, *upper) in enumerate(chords):
        stays = half % 2 == 1 and chords[half] == chords[half - 1]
        bass.append((half * 4, 2, fifth if stays else root))
        if half % 4 == 3:
            bass.append((half * 4 + 3, 1, root))
        off_beats += [(half * 4 + 2, 1, key) for key in upper]
    return bass, off_beats


def second_voice(tune):
    """Under each note, the nearest note of the chord that is at least a third lower."""
    chords = [{key % 12 for key in chord} for chord in half_bars()]
    return [(start, length, next(k for k in range(key - 3, 0, -1) if k % 12 in chords[int(start // 4)]))
            for start, length, key in tune]


def drums():
    march = "-:2 snare:2 - snare snare:2 | -:2 snare - snare:0.5 snare:0.5 snare snare snare |"
    fill = "-:2 snare:2 - snare snare:2 | snare:0.5 snare:0.5 snare snare snare tom tom low low |"
    chant = "-:2 clap clap - clap clap:2 | clap:2 clap:2 clap -:3 |"
    return [
        Part(DRUMS, read("kick:4 kick:4 | kick:3 kick kick:4 |" * (END // 2)), 112),
        Part(DRUMS, read((march * 3 + fill) * 4) + read(fill, BREAK + 2), 70),
        Part(DRUMS, read("-:2 clap:4 clap:2 |" * 8, A + 8) + read("-:2 clap clap -:2 clap:2 |" * 16, B), 92),
        Part(DRUMS, read(chant * 2, BREAK), 118),
        Part(DRUMS, read("hat " * BAR * 16, A) + read("jingle " * BAR * 20, B), 60),
        Part(DRUMS, read("crash:64 " * 5), 72),
    ]


def main_music():
    tune_a, tune_b = read(TUNE_A, A), read(TUNE_B, B)
    repeat_a = [note for note in tune_a if note[0] >= (A + 8) * BAR]
    repeat_b = [note for note in tune_b if note[0] >= (B + 8) * BAR]
    bass, off_beats = oom_pah()
    parts = [
        Part(TRUMPET, tune_a + repeat_b, 120, pan=58, hold=0.8),
        Part(TRUMPET, second_voice(repeat_a + repeat_b), 94, pan=84, hold=0.8),
        Part(XYLOPHONE, tune_a, 96, pan=40),
        Part(GLOCKENSPIEL, [(start, length, key + 12) for start, length, key in repeat_a], 58, pan=90),
        Part(HORN, tune_b, 78, pan=50, hold=0.94),
        Part(TROMBONE, read(ANSWER_A, A) + read(TUNE_B, B, transpose=-12), 82, pan=76, hold=0.9),
        Part(PICCOLO, read(DESCANT_B, B), 60, pan=36, hold=0.7),
        Part(BRASS, off_beats, 68, pan=44, hold=0.65),
        Part(BRASS, read(CALL, BREAK), 92, pan=44, hold=0.7),
        Part(TUBA, bass, 100, hold=0.65),
        Part(BASS, bass, 80, hold=0.7),
        *drums(),
    ]
    return [folded(side, clock(END * BAR)) for side in perform(parts, clock)]
