"""Reads scores and has FluidSynth play them.

A score is a line of notes such as "G4 C5 - C5 E5:2 C4+E4+G4:2 | ...": a pitch or a drum's name, "-" for
a rest, "+" between the notes of a chord, ":n" for a length of n quavers (one if left out), and "|" after
each bar of eight quavers.
"""

import os
import random
import struct
import subprocess
import tempfile
from array import array
from dataclasses import dataclass
from pathlib import Path

from synth import RATE

SOUNDFONT = Path(os.environ.get("SOUNDFONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2"))
BAR = 8
RELEASE_SECONDS = 2.5
DRUM_CHANNEL = 9

# General MIDI programs and drum keys.
CELESTA, GLOCKENSPIEL, MARIMBA, XYLOPHONE, BASS, PIZZICATO, HARP = 8, 9, 12, 13, 33, 45, 46
TRUMPET, TROMBONE, TUBA, MUTED_TRUMPET, HORN, BRASS, BASSOON, PICCOLO = 56, 57, 58, 59, 60, 61, 70, 72
DRUMS = -1
DRUM_KEYS = {"kick": 36, "snare": 38, "clap": 39, "hat": 42, "low": 43, "tom": 47, "crash": 49, "jingle": 54}
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


@dataclass
class Part:
    """One player. Notes are (start, length, key), timed in quavers; `hold` is the share that sounds."""
    program: int
    notes: list
    velocity: int = 96
    pan: int = 64
    hold: float = 0.85


def key_of(name):
    if name in DRUM_KEYS:
        return DRUM_KEYS[name]
    return 12 * (int(name[-1]) + 1) + STEPS[name[0]] + name.count("#") - name.count("b")


def read(score, bar=0, transpose=0):
    """The notes of a score that starts at the given bar."""
    notes, now = [], bar * BAR
    for word in score.replace("|", " | ").split():
        if word == "|":
            if now % BAR:
                raise ValueError(f"bar {int(now // BAR) + 1} is not {BAR} quavers long in: {score}")
            continue
        names, _, written_length = word.partition(":")
        length = float(written_length or 1)
        if names != "-":
            notes += [(now, length, key_of(name) + transpose) for name in names.split("+")]
        now += length
    return notes


def midi_events(parts, clock):
    """(seconds, message) pairs. Parts with the same instrument and seat share a channel."""
    free = [channel for channel in range(16) if channel != DRUM_CHANNEL]
    channels = {}
    for part in parts:
        seat = (part.program, part.pan)
        if part.program != DRUMS and seat not in channels:
            channels[seat] = channel = free.pop()
            yield 0, (0xC0 | channel, part.program)
            yield 0, (0xB0 | channel, 10, part.pan)
            yield 0, (0xB0 | channel, 91, 45)  # reverb send
        channel = channels.get(seat, DRUM_CHANNEL)
        for start, length, key in part.notes:
            accent = (5 if start % 2 == 0 else -4) + random.randint(-3, 3)
            yield clock(start), (0x90 | channel, key, min(127, part.velocity + accent))
            yield clock(start + length * part.hold), (0x80 | channel, key, 0)


def midi_file(events):
    """A one-track file at 500 ticks a beat and the default tempo, which makes a tick a millisecond."""
    events = sorted(events, key=lambda event: event[0])
    events.append((events[-1][0] + RELEASE_SECONDS, (0xFF, 0x2F, 0)))
    track, now = bytearray(), 0
    for seconds, message in events:
        wait = round(seconds * 1000) - now
        now += wait
        track += bytes((0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F, *message))
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track


def perform(parts, clock):
    """The left and right signals. `clock` turns a time in quavers into seconds."""
    if not SOUNDFONT.is_file():
        raise FileNotFoundError(f"no soundfont at {SOUNDFONT}; install it or set SOUNDFONT")
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "score.mid"), Path(folder, "take.raw")
        midi.write_bytes(midi_file(midi_events(parts, clock)))
        subprocess.run(["fluidsynth", "-niq", "-C0", "-r", str(RATE), "-o", "synth.dynamic-sample-loading=1",
                        "-T", "raw", "-O", "float", "-F", raw, SOUNDFONT, midi], check=True)
        take = array("f", raw.read_bytes())
    return take[0::2], take[1::2]
