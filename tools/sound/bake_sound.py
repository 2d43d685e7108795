#!/usr/bin/python3
"""Bakes the scores of a folder into Ogg Vorbis clips. docs/sound.md describes the sources.

Each score goes through abc2midi, FluidSynth and sox. index.tsv then lists every name that the game may ask for with
its file and length. Clips are kept in the user's cache folder under a hash of the score, so only changed ones are played.
"""

import argparse
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
SAMPLE_RATE = "44100"
CACHE = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "fernhollow" / "sound"
BAKER_TEXT = Path(__file__).read_text()

# Name -> General MIDI program and place between the speakers (0 left, 127 right).
INSTRUMENTS = {
    "celesta": (8, 80), "glockenspiel": (9, 74), "musicbox": (10, 70), "vibraphone": (11, 58), "marimba": (12, 60),
    "xylophone": (13, 64), "bells": (14, 64), "guitar": (24, 44), "bass": (32, 64), "pizzicato": (45, 72),
    "harp": (46, 48), "timpani": (47, 64), "strings": (49, 64), "choir": (52, 64), "horn": (60, 56),
    "bassoon": (70, 60), "clarinet": (71, 72), "flute": (73, 68), "ocarina": (79, 66), "pad": (89, 64),
    "kalimba": (108, 64), "woodblock": (115, 64), "drum": (116, 64), "tom": (117, 64), "breath": (121, 64),
}
DEFAULTS = {"tempo": "150", "unit": "1/16", "meter": "none", "key": "C", "level": "-8", "room": "30", "ring": "no",
            "max": "4", "loop": ""}


class SourceError(Exception):
    pass


@dataclass
class Voice:
    instrument: str
    volume: int
    notes: list


@dataclass
class Score:
    name: str
    place: str
    options: dict
    voices: list = field(default_factory=list)


def source_lines(folder, pattern):
    """Yields ("file:line", text) for the lines that are neither blank nor comments."""
    for path in sorted(folder.rglob(pattern)):
        for number, line in enumerate(path.read_text().splitlines(), 1):
            if line.strip() and not line.lstrip().startswith("#"):
                yield f"{path}:{number}", line


def read_scores(folder):
    scores, score = {}, None
    for place, line in source_lines(folder, "*.score"):
        if heading := re.fullmatch(r"\[(\w+)\]((?:\s+\w+=\S+)*)\s*", line):
            options = dict(option.split("=") for option in heading[2].split())
            if heading[1] in scores or options.keys() - DEFAULTS.keys():
                raise SourceError(f"{place}: the name is taken or an option is unknown")
            score = scores[heading[1]] = Score(heading[1], place, DEFAULTS | options)
        elif score and (voice := re.fullmatch(r"(\w+)(?: (\d+))?:(.*)", line)) and voice[1] in INSTRUMENTS:
            score.voices.append(Voice(voice[1], int(voice[2] or 100), [voice[3].strip()]))
        elif score and score.voices and line[0].isspace():
            score.voices[-1].notes.append(line.strip())
        else:
            raise SourceError(f"{place}: expected [name], a known instrument or indented notes")
    return scores


def read_names(folder, scores):
    """Maps every name to its score's name. A score also answers to its own."""
    names = {name: name for name in scores}
    score = None
    for place, line in source_lines(folder, "*.names"):
        if not line[0].isspace():
            score, _, line = line.partition(":")
        if score not in scores:
            raise SourceError(f"{place}: there is no score '{score}'")
        for name in filter(None, map(str.strip, line.split(","))):
            if names.setdefault(name, score) != score:
                raise SourceError(f"{place}: '{name}' already plays '{names[name]}'")
    return names


def to_abc(score):
    options = score.options
    lines = ["X:1", "T:clip", f"M:{options['meter']}", f"L:{options['unit']}", f"Q:1/4={options['tempo']}",
             f"K:{options['key']}"]
    for number, voice in enumerate(score.voices, 1):
        program, pan = INSTRUMENTS[voice.instrument]
        pedal = 127 if options["ring"] == "yes" and voice.instrument in ("celesta", "glockenspiel", "harp") else 0
        controls = {7: voice.volume, 10: pan, 64: pedal, 91: options["room"]}
        lines += [f"V:{number}", f"%%MIDI program {program}", "%%MIDI beat 92 86 78 1"]
        lines += [f"%%MIDI control {control} {value}" for control, value in controls.items()]
        lines += filter(None, voice.notes)
        # The synthesiser stops at the last event, so leave time for the notes to die away.
        lines += ["[M:none][L:1/4] z12 [I:MIDI=control 64 0] z"]
    return "\n".join(lines) + "\n"


def run(*command, cwd=None):
    result = subprocess.run([str(word) for word in command], cwd=cwd, capture_output=True, text=True)
    if result.returncode != 0:
        raise SourceError(f"{command[0]}: {result.stderr.strip()}")
    return result.stdout


def render(score, folder):
    """Leaves clip.ogg in `folder`."""
    options = score.options
    (folder / "clip.abc").write_text(to_abc(score))
    report = run("abc2midi", "clip.abc", "-o", "clip.mid", cwd=folder)
    if complaint := re.search(r"^(Error|Warning).*(time units|[Uu]nrecogni|Bad|Malformed|Missing).*|^Error.*", report, re.M):
        raise SourceError(complaint[0])
    run("fluidsynth", "-niq", "-C", "0", "-g", "0.5", "-r", SAMPLE_RATE, "-O", "float", "-F", "played.wav",
        "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.6", SOUND_FONT, "clip.mid", cwd=folder)

    soften = ["highpass", "45", "lowpass", "9000"]
    level = ["gain", "-n", options["level"]]
    if options["loop"]:
        # What rings on past the last beat is mixed into the first, so that the seam cannot be heard.
        seconds = int(options["loop"]) * 60 / int(options["tempo"])
        run("sox", "played.wav", "body.wav", *soften, "trim", 0, seconds, cwd=folder)
        run("sox", "played.wav", "tail.wav", *soften, "trim", seconds, min(seconds, 4), cwd=folder)
        run("sox", "-m", "body.wav", "tail.wav", "-C", 3, "clip.ogg", *level, cwd=folder)
    else:
        cut_silence = ["reverse", "silence", 1, 0.01, "0.4%", "reverse"]
        run("sox", "played.wav", "cut.wav", *soften, "gain", "-n", -1, *cut_silence, "trim", 0, options["max"], cwd=folder)
        fade = length_of(folder / "cut.wav") * 0.4
        run("sox", "cut.wav", "-C", 4, "clip.ogg", "fade", "h", 0.002, 0, fade, *level, cwd=folder)


def length_of(path):
    return float(run("sox", "--info", "-D", path))


def bake(score, output):
    """Puts the score's clip into `output` and returns its length in seconds."""
    key = hashlib.sha256(f"{BAKER_TEXT}{score.options}{score.voices}".encode()).hexdigest()[:24]
    cached = CACHE / f"{key}.ogg"
    if not cached.exists():
        with tempfile.TemporaryDirectory(dir=CACHE) as folder:
            try:
                render(score, Path(folder))
            except SourceError as error:
                raise SourceError(f"{score.place}: {error}") from None
            os.replace(Path(folder) / "clip.ogg", cached)
    shutil.copyfile(cached, output / f"{score.name}.ogg")
    return length_of(cached)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source", type=Path, help="folder of .score and .names files")
    parser.add_argument("output", type=Path, help="folder to fill")
    arguments = parser.parse_args()

    scores = read_scores(arguments.source)
    names = read_names(arguments.source, scores)
    shutil.rmtree(arguments.output, ignore_errors=True)
    arguments.output.mkdir(parents=True)
    CACHE.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        lengths = dict(zip(scores, pool.map(lambda score: bake(score, arguments.output), scores.values())))
    rows = [f"{name}\t{score}.ogg\t{lengths[score]:.3f}\n" for name, score in sorted(names.items())]
    (arguments.output / "index.tsv").write_text("".join(rows))


if __name__ == "__main__":
    try:
        main()
    except SourceError as error:
        sys.exit(f"error: {error}")
