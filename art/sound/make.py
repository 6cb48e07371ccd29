#!/usr/bin/env python3
"""Builds the game's sounds into data/sounds, or checks the files there."""

import argparse
import math
import random
import sys
from concurrent.futures import ProcessPoolExecutor

import check
import ogg
from catalogue import SOUNDS


def limited(signal, gain, ceiling):
    """Amplifies, and bends whatever rises above the knee smoothly under the ceiling."""
    knee = 0.6 * ceiling
    room = ceiling - knee
    return [s if abs(s) <= knee else math.copysign(knee + room * math.tanh((abs(s) - knee) / room), s)
            for s in (gain * sample for sample in signal)]


def build(sound_id):
    random.seed(sound_id)
    sound = SOUNDS[sound_id]
    channels = sound.channels()
    gain = 10 ** (sound.level / 20) / check.level(channels)
    ogg.write(sound_id, [limited(signal, gain, sound.ceiling) for signal in channels])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("mode", choices=("build", "check"))
    parser.add_argument("ids", nargs="*", help="sound ids (default: all)")
    arguments = parser.parse_args()
    sound_ids = arguments.ids or list(SOUNDS)
    if unknown := [sound_id for sound_id in sound_ids if sound_id not in SOUNDS]:
        parser.error(f"no such sound: {', '.join(unknown)}")
    if arguments.mode == "build":
        with ProcessPoolExecutor(4) as pool:
            list(pool.map(build, sound_ids))
    elif faults := check.faults(sound_ids):
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    main()
