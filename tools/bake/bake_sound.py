#!/usr/bin/env python3
"""Renders the recipes in assets/sound to audio files and their index. docs/sound.md describes the format."""

import argparse
import hashlib
import json
import math
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile
from array import array
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path
from xml.etree import ElementTree

RATE = 44100
FLOAT = ["-e", "float", "-b", "32"]

# All in dB below full scale. A loop is measured by its mean level, anything else by its loudest moment.
EFFECT_LEVEL = -17
LOOP_LEVEL = -28
PEAK_CEILING = -3
LAYER_PEAK = -18

RING_OUT_SECONDS = 1

# General MIDI programs, counted from 0.
INSTRUMENTS = {
    "celesta": 8, "glockenspiel": 9, "musicbox": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13,
    "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48, "horn": 60, "brass": 61, "bassoon": 70,
    "clarinet": 71, "flute": 73, "kalimba": 108, "agogo": 113, "steeldrum": 114, "woodblock": 115,
}

# Loudness over a layer's life, both from 0 to 1.
SHAPES = {
    "pluck": lambda x: math.exp(-3.5 * x) * (1 - x),
    "swell": lambda x: math.sin(math.pi * x) ** 2,
    "rise": lambda x: x * x * min(1, (1 - x) * 20),
    "hold": lambda x: min(1, x * 10, (1 - x) * 6),
}

LAYER_OPTIONS = {"gain": 0.0, "shape": "pluck", "bright": 0.0, "focus": 1.5, "wobble": 0.0, "flutter": 0.0,
                 "times": 1, "step": 0.06, "hold": 0.3}
SOUND_OPTIONS = {"category": "SFX", "gain": 0.0, "loop": 0.0, "reverb": 0.0}


class BakeError(Exception):
    pass


@dataclass
class Layer:
    start: float
    kind: str
    words: list
    options: dict


@dataclass
class Sound:
    ids: list
    options: dict
    source: Path
    layers: list = field(default_factory=list)

    @property
    def scores(self):
        return [self.source.parent / layer.words[0] for layer in self.layers if layer.kind == "tune"]

    @property
    def file(self):
        # Short effects stay uncompressed: they load at once and cost the build nothing to encode.
        long = self.scores or self.options["loop"] > 5
        return self.ids[0].replace(" ", "_") + (".ogg" if long else ".wav")


# Reading recipes

def split_options(words, defaults):
    """Parts `name=value` words from the plain ones; a value takes the type of its default."""
    options = dict(defaults)
    for name, value in (word.split("=", 1) for word in words if "=" in word):
        if name not in defaults:
            raise ValueError(f"unknown option '{name}'")
        options[name] = type(defaults[name])(value)
    return [word for word in words if "=" not in word], options


def read_recipes(path):
    sounds = []
    for number, line in enumerate(path.read_text().splitlines(), 1):
        line = re.sub(r"(^|\s)#.*", "", line).strip()
        try:
            if heading := re.fullmatch(r"\[(.+)\](.*)", line):
                ids = [name.strip() for name in heading[1].split(",")]
                sounds.append(Sound(ids, split_options(heading[2].split(), SOUND_OPTIONS)[1], path))
            elif line.startswith("also "):
                sounds[-1].ids += [name.strip() for name in line.removeprefix("also ").split(",")]
            elif line:
                (start, kind, *words), options = split_options(line.split(), LAYER_OPTIONS)
                sounds[-1].layers.append(Layer(float(start), kind, words, options))
        except (ValueError, IndexError) as error:
            raise BakeError(f"{path}:{number}: {error}") from None
    return sounds


def midi_key(note):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", note)
    if not match:
        raise ValueError(f"'{note}' is not a note")
    return "C.D.EF.G.A.B".index(match[1]) + {"#": 1, "b": -1, "": 0}[match[2]] + 12 * (int(match[3]) + 1)


def hertz(pitch):
    return float(pitch) if pitch[0].isdigit() else 440 * 2 ** ((midi_key(pitch) - 69) / 12)


# Synthesised layers

def contour(layer):
    """Yields the frequency, in radians a sample, and the loudness of each sample of a tone or noise."""
    glide, seconds = layer.words
    octaves = [math.log2(hertz(pitch) * math.tau / RATE) for pitch in glide.split(">")]
    legs = len(octaves) - 1
    octaves.append(octaves[-1])
    shape = SHAPES[layer.options["shape"]]
    wobble, flutter = (layer.options[name] * math.tau / RATE for name in ("wobble", "flutter"))
    count = int(float(seconds) * RATE)
    block, attack = 8, 0.003 * RATE
    for i in range(0, count, block):
        leg, along = divmod(i / count * legs, 1)
        low, high = octaves[int(leg)], octaves[int(leg) + 1]
        frequency = 2 ** (low + (high - low) * along + 0.12 * math.sin(wobble * i))
        loudness = shape(i / count) * min(1, i / attack) * (0.6 + 0.4 * math.cos(flutter * i))
        yield from [(frequency, loudness)] * block


def tone(layer):
    bright, phase = layer.options["bright"], 0.0
    for frequency, loudness in contour(layer):
        phase += frequency
        yield loudness * math.sin(phase + 2 * bright * math.sin(phase))


def noise(layer):
    """White noise through a band-pass filter that follows the glide, then softened an octave above it."""
    chance = random.Random(" ".join(layer.words)).random
    damping, low, band, soft = 1 / layer.options["focus"], 0.0, 0.0, 0.0
    for frequency, loudness in contour(layer):
        frequency = min(frequency, 0.9)
        low += frequency * band
        band += frequency * (chance() - 0.5 - low - damping * band)
        soft += min(1, 2 * frequency) * (band - soft)
        yield loudness * soft


def write_synthesised(samples, layer, out):
    once = array("f", samples)
    gap = int(layer.options["step"] * RATE)
    mix = array("f", bytes(4 * (len(once) + gap * (layer.options["times"] - 1))))
    for offset in range(0, gap * layer.options["times"], gap):
        span = slice(offset, offset + len(once))
        mix[span] = array("f", map(float.__add__, mix[span], once))
    scale = 0.5 / max(map(abs, mix))
    sox("-t", "f32", "-r", RATE, "-c", 1, "-", out, feed=array("f", (s * scale for s in mix)).tobytes())


# Played layers

def write_midi(path, events):
    """Writes (seconds, message) pairs as a one-track file in which a tick is a millisecond."""
    track, now = b"", 0
    for seconds, message in sorted(events, key=lambda event: event[0]):
        wait = round(seconds * 1000) - now
        now += wait
        track += bytes([0x80 | wait >> 7, wait & 0x7F, *message])
    track += b"\x00\xff\x2f\x00"
    path.write_bytes(struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track)


def note_events(layer):
    instrument, *chords = layer.words
    events = [(0, [0xC0, INSTRUMENTS[instrument]])]
    for index, chord in enumerate(chords * layer.options["times"]):
        start = index * layer.options["step"]
        for key in map(midi_key, chord.split("+") if chord != "-" else []):
            events += [(start, [0x90, key, 90]), (start + layer.options["hold"], [0x80, key, 0])]
    return events


def play_midi(midi, font, out, room):
    settings = ["synth.dynamic-sample-loading=1", "synth.lock-memory=0", "synth.reverb.room-size=0.55",
                "synth.reverb.damp=0.4", "synth.reverb.level=0.6"]
    run("fluidsynth", "-niq", "-f", "/dev/null", "-C0", f"-R{int(room)}", "-r", RATE, "-O", "float", "-F", out,
        *(word for setting in settings for word in ("-o", setting)), font, midi)


# Mixing

def run(*command, feed=b""):
    done = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    printed = (done.stdout + done.stderr).decode(errors="replace")
    if done.returncode:
        raise ValueError(f"{command[0]} failed: {printed}")
    return printed


def sox(*arguments, feed=b""):
    return run("sox", "-R", "-D", *arguments, feed=feed)


def render_layer(sound, layer, font, out):
    raw, midi, tidy = out.with_name("raw.wav"), out.with_name("score.mid"), []
    if layer.kind == "tone":
        write_synthesised(tone(layer), layer, raw)
    elif layer.kind == "noise":
        write_synthesised(noise(layer), layer, raw)
    elif layer.kind == "notes":
        write_midi(midi, note_events(layer))
        play_midi(midi, font, raw, room=False)
        tidy = ["silence", 1, 1, "-80d", "reverse", "silence", 1, 1, "-85d", "reverse"]
    elif layer.kind == "tune":
        complaints = run("abc2midi", sound.source.parent / layer.words[0], "-o", midi)
        if "Error" in complaints or "Warning" in complaints:
            raise ValueError(complaints)
        play_midi(midi, font, raw, room=True)
    else:
        raise ValueError(f"unknown layer '{layer.kind}'")
    sox(raw, *FLOAT, out, "channels", 2 if sound.scores else 1, *tidy,
        "norm", LAYER_PEAK + layer.options["gain"], "pad", layer.start)


def mix(files, out, *effects):
    inputs = [word for file in files for word in ("-v", 1, file)]
    sox(*(["-m"] if len(files) > 1 else []), *inputs, out, *effects)


def wrap_round(file, seconds, out):
    """Lays whatever sounds past the end of a loop over its beginning, which hides the seam."""
    length, tail = f"{round(seconds * RATE)}s", out.with_name("tail.wav")
    sox(file, tail, "trim", length)
    mix([file, tail], out, "trim", 0, length)


def levelling_gain(sound, file):
    # The meter ignores its first moments, which is all there is of a click.
    stats = sox(file, "-n", "pad", 0 if sound.options["loop"] else 0.3, "stats", "-w", 0.05)
    levels = dict(re.findall(r"(.+) dB\s+(\S+)", stats))
    peak, mean, loudest = (float(levels[name]) for name in ("Pk lev", "RMS lev", "RMS Pk"))
    wanted = LOOP_LEVEL - mean if sound.options["loop"] else EFFECT_LEVEL - loudest
    return min(wanted + sound.options["gain"], PEAK_CEILING - peak)


def render(sound, font, out):
    with tempfile.TemporaryDirectory() as scratch:
        layers = [Path(scratch, f"{index}.wav") for index in range(len(sound.layers))]
        mixed, shaped = Path(scratch, "mixed.wav"), Path(scratch, "shaped.wav")
        for layer, file in zip(sound.layers, layers):
            render_layer(sound, layer, font, file)
        reverb = ["reverb", sound.options["reverb"], 60, 70, 0, 0, -4] if sound.options["reverb"] else []
        soften = [] if sound.scores else ["highpass", 40, "lowpass", 9000]
        mix(layers, mixed, "pad", 0, RING_OUT_SECONDS, *reverb, *soften)
        if sound.options["loop"]:
            wrap_round(mixed, sound.options["loop"], shaped)
        else:
            sox(mixed, shaped, "reverse", "silence", 1, 1, "-62d", "pad", 0.01, "fade", 0.04, "reverse")
        finished = Path(scratch, out.name)
        encoding = ["-C", 3] if out.suffix == ".ogg" else ["-e", "signed", "-b", 16]
        sox(shaped, *encoding, finished, "gain", f"{levelling_gain(sound, shaped):.2f}")
        shutil.move(finished, out)


# The whole folder

def bake(sound, font, folder):
    try:
        render(sound, font, folder / sound.file)
    except (ValueError, KeyError, OSError) as error:
        raise BakeError(f"{sound.source}: [{sound.ids[0]}]: {type(error).__name__}: {error}") from None


def fingerprint(sound, font):
    inputs = [path.read_text() for path in [Path(__file__), *sound.scores]]
    inputs.append(repr((sound.options, sound.layers, font)))
    return hashlib.sha256("".join(inputs).encode()).hexdigest()


def build_index(sounds):
    index, seen = ElementTree.Element("Sounds"), set()
    for sound in sounds:
        for name in sound.ids:
            if name in seen:
                raise BakeError(f"{sound.source}: '{name}' is defined twice")
            seen.add(name)
            ElementTree.SubElement(index, "Sound", id=name, file=sound.file, category=sound.options["category"],
                                   loop="true" if sound.options["loop"] else "false", volume="1")
    ElementTree.indent(index)
    return ElementTree.tostring(index, encoding="unicode") + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sources", type=Path)
    parser.add_argument("out", type=Path)
    parser.add_argument("--font", type=Path, required=True, help="a General MIDI sound font")
    parser.add_argument("--cache", type=Path, required=True, help="a file that remembers what is up to date")
    args = parser.parse_args()

    sounds = [sound for path in sorted(args.sources.glob("*.sounds")) for sound in read_recipes(path)]
    index = build_index(sounds)
    wanted = {sound.file: fingerprint(sound, args.font) for sound in sounds}
    baked = json.loads(args.cache.read_text()) if args.cache.exists() else {}

    # Outdated files go before the cache is written, so a bake that fails halfway leaves only gaps to fill.
    args.out.mkdir(parents=True, exist_ok=True)
    for file in args.out.iterdir():
        if file.name not in wanted or baked.get(file.name) != wanted[file.name]:
            file.unlink()
    args.cache.write_text(json.dumps(wanted))

    missing = [sound for sound in sounds if not (args.out / sound.file).exists()]
    with ProcessPoolExecutor(max_workers=4) as pool:
        for job in [pool.submit(bake, sound, args.font, args.out) for sound in missing]:
            job.result()
    (args.out / "sounds.xml").write_text(index)


if __name__ == "__main__":
    try:
        main()
    except BakeError as failure:
        sys.exit(str(failure))
