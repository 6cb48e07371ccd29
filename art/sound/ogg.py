"""Writes and reads the game's sound files through SoX."""

import subprocess
from array import array
from itertools import chain
from pathlib import Path

from synth import RATE

FOLDER = Path(__file__).resolve().parents[2] / "data" / "sounds"


def path_of(sound_id):
    return FOLDER / f"{sound_id}.ogg"


def write(sound_id, channels):
    FOLDER.mkdir(parents=True, exist_ok=True)
    frames = array("f", chain.from_iterable(zip(*channels)))
    # -R keeps the stream's serial number fixed, so that an unchanged sound gives an unchanged file.
    subprocess.run(["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", str(len(channels)), "-",
                    "-C", "5", "--comment", "", path_of(sound_id)], input=frames.tobytes(), check=True)


def read(sound_id):
    path = path_of(sound_id)
    count = int(subprocess.check_output(["sox", "--info", "-c", path]))
    frames = array("f", subprocess.check_output(["sox", path, "-t", "f32", "-"]))
    return [frames[channel::count] for channel in range(count)]
