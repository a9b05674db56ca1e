"""Voices spoken by espeak-ng and effects synthesised by sox, encoded by ffmpeg in the format the
file's extension names (Ogg Vorbis, MP3 or AAC in an .m4a)."""
from __future__ import annotations

import os
import subprocess
import tempfile

RATE = "22050"
VOICE = ["-v", "en-us+f3", "-s", "140", "-p", "62"]
ENCODERS = {".ogg": ["-c:a", "libvorbis", "-q:a", "3"], ".mp3": ["-c:a", "libmp3lame", "-q:a", "5"],
            ".m4a": ["-c:a", "aac", "-b:a", "96k", "-movflags", "+faststart"]}


def _run(command: list[str]) -> None:
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {result.stderr.strip()[-400:]}")


def _segment(recipe: str, path: str) -> None:
    _run(["sox", "-n", "-r", RATE, "-c", "1", path] + recipe.split())


def _note(freq: float, length: float, kind: str = "pluck", volume: float = 0.6) -> str:
    return f"synth {length} {kind} {freq:.1f} fade 0.005 {length} {length * 0.6:.3f} vol {volume}"


def _effect_segments(style: str, pitch: float, seconds: float) -> list[str]:
    p = 2 ** (pitch / 2)
    simple = {
        "click": [f"synth 0.05 square {1400 * p} fade 0 0.05 0.04 vol 0.4"],
        "pop": [f"synth 0.12 sine {500 * p}-{1400 * p} fade 0 0.12 0.08 vol 0.7"],
        "whoosh": [f"synth 0.45 pinknoise fade 0.15 0.45 0.25 bandpass {900 * p} 1.5 vol 0.9"],
        "hum": [f"synth {seconds} sine 110 sine 165 tremolo 6 40 vol 0.35 remix -"],
        "squawk": [f"synth 0.3 sawtooth {700 * p}-{450 * p} tremolo 30 60 fade 0 0.3 0.1 vol 0.5"],
        "tweet": [f"synth 0.12 sine {2600 * p}-{3400 * p} fade 0 0.12 0.05 vol 0.5",
                  f"synth 0.12 sine {3000 * p}-{3800 * p} fade 0 0.12 0.05 vol 0.5",
                  f"synth 0.18 sine {2600 * p}-{3600 * p} fade 0 0.18 0.08 vol 0.5"],
        "thud": [f"synth 0.2 sine {120 * p}-{50 * p} fade 0 0.2 0.15 vol 0.9"],
        "bounce": [f"synth 0.15 sine {200 * p}-{90 * p} fade 0 0.15 0.1 vol 0.8",
                   f"synth 0.1 sine {180 * p}-{90 * p} fade 0 0.1 0.08 vol 0.5"],
        "cannon": ["synth 0.7 brownnoise fade 0 0.7 0.6 lowpass 400 vol 1.0 overdrive 10"],
        "explosion": ["synth 1.0 brownnoise fade 0 1.0 0.9 lowpass 300 overdrive 15 vol 1.0"],
        "quack": [f"synth 0.18 sawtooth {420 * p} tremolo 45 70 lowpass 1500 fade 0 0.18 0.06 vol 0.6"] * 2,
        "ding": [f"synth 0.6 sine {1320 * p} sine {1980 * p} fade 0 0.6 0.55 remix - vol 0.5"],
        "hit": [f"synth 0.15 whitenoise fade 0 0.15 0.13 lowpass 1200 vol 0.8"],
        "fuse": [f"synth 0.5 whitenoise highpass 3000 tremolo 20 50 fade 0 0.5 0.2 vol 0.4"],
        "reel": [f"synth {seconds} square 60 tremolo 25 90 lowpass 2000 vol 0.3"],
        "splash": [f"synth 0.6 whitenoise fade 0.01 0.6 0.5 lowpass {2500 * p} vol 0.7"],
        "falling": [f"synth 0.5 sine {900 * p}-{300 * p} fade 0 0.5 0.1 vol 0.6"],
        "rising": [f"synth 0.5 sine {400 * p}-{1200 * p} fade 0 0.5 0.1 vol 0.6"],
        "coin": [f"synth 0.08 square {988 * p} vol 0.3", f"synth 0.3 square {1319 * p} fade 0 0.3 0.25 vol 0.3"],
        "boing": [f"synth 0.35 sine {180 * p}-{700 * p} tremolo 18 40 fade 0 0.35 0.15 vol 0.6"],
        "munch": ["synth 0.07 brownnoise vol 0.8", "synth 0.05 sine 10 vol 0", "synth 0.07 brownnoise vol 0.8",
                  "synth 0.05 sine 10 vol 0", "synth 0.07 brownnoise vol 0.8"],
        "beep": [f"synth {seconds} sine {660 * p} fade 0.005 {seconds} 0.05 vol 0.6"],
    }
    if style in simple:
        return simple[style]
    if style == "jingle":
        return [_note(f, 0.18) for f in (523, 659, 784, 1047)] + [_note(1047, 0.5)]
    if style == "sad":
        return [_note(f, 0.35, "sine", 0.5) for f in (392, 370, 349)] + [_note(330, 0.8, "sine", 0.5)]
    if style == "sparkle":
        steps = max(1, int(seconds / 0.1))
        return [_note(1800 + 400 * ((i * 7) % 5), 0.1, "sine", 0.35) for i in range(steps)]
    if style == "music":
        chords = [(262, 330, 392), (220, 262, 330), (175, 220, 262), (196, 247, 294)]
        bar = seconds / 8
        segments = []
        for i in range(8):
            a, b, c = chords[i % 4]
            melody = [c * 2, b * 2, a * 2, b * 2][i % 4]
            segments.append(f"synth {bar} pluck {a} pluck {b} pluck {c} pluck {melody} remix - fade 0 {bar} 0.1 vol 0.5")
        return segments
    raise ValueError(f"unknown effect {style!r}")


def _encode(wav: str, target: str) -> None:
    ext = os.path.splitext(target)[1]
    _run(["ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-i", wav, "-ac", "1", "-ar", RATE]
         + ENCODERS[ext] + [target])


def make_voice(row, out_dir: str) -> None:
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "voice.wav")
        _run(["espeak-ng"] + VOICE + ["-w", wav, row.look.text])
        louder = os.path.join(tmp, "louder.wav")
        _run(["sox", wav, "-r", RATE, louder, "norm", "-1", "pad", "0.05", "0.1"])
        _encode(louder, os.path.join(out_dir, row.name))


def make_effect(row, out_dir: str) -> None:
    look = row.look
    segments = _effect_segments(look.style, look.number("pitch", 1) - 1, look.number("seconds", 1))
    with tempfile.TemporaryDirectory() as tmp:
        parts = []
        for i, recipe in enumerate(segments):
            part = os.path.join(tmp, f"part{i}.wav")
            _segment(recipe, part)
            parts.append(part)
        wav = os.path.join(tmp, "effect.wav")
        _run(["sox"] + parts + [wav, "norm", "-2"] if len(parts) > 1 else ["sox", parts[0], wav, "norm", "-2"])
        _encode(wav, os.path.join(out_dir, row.name))
