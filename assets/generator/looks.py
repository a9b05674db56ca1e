"""The look column: how a file is drawn or made.

Pictures, sheets, particles and effects: a style word followed by key=value settings, split like a
shell line (quote values with spaces: text="Level Up"). Voices: the words to speak. Fonts: the
path of a font file from a Debian font package.
"""
from __future__ import annotations

import dataclasses
import re
import shlex


class LookError(ValueError):
    pass


@dataclasses.dataclass(frozen=True)
class Look:
    style: str
    params: dict
    text: str

    def get(self, key: str, default=None):
        return self.params.get(key, default)

    def number(self, key: str, default: float) -> float:
        value = self.params.get(key)
        if value is None:
            return default
        try:
            return float(value)
        except ValueError:
            raise LookError(f"{key}={value!r} is not a number") from None

    def numbers(self, key: str, default: tuple) -> tuple:
        value = self.params.get(key)
        if value is None:
            return default
        try:
            return tuple(float(part) for part in value.split(","))
        except ValueError:
            raise LookError(f"{key}={value!r} is not a list of numbers") from None

    def colour(self, key: str, default: str) -> tuple:
        return parse_colour(self.params.get(key, default))

    def colours(self, key: str, default: str) -> list:
        return [parse_colour(part) for part in self.params.get(key, default).split(",")]

    def frame(self) -> tuple[int, int]:
        """frame=K/N -> (K, N); a picture that is not part of a sequence is frame 1 of 1."""
        value = self.params.get("frame", "1/1")
        match = re.fullmatch(r"([0-9]+)/([0-9]+)", value)
        if not match or not 1 <= int(match.group(1)) <= int(match.group(2)):
            raise LookError(f"frame={value!r} must be K/N with 1 <= K <= N")
        return int(match.group(1)), int(match.group(2))


def parse_colour(text: str) -> tuple:
    match = re.fullmatch(r"#([0-9a-fA-F]{6})([0-9a-fA-F]{2})?", text.strip())
    if not match:
        raise LookError(f"colour {text!r} must be #rrggbb or #rrggbbaa")
    value = match.group(1) + (match.group(2) or "ff")
    return tuple(int(value[i:i + 2], 16) for i in range(0, 8, 2))


def parse_look(text: str, kind: str) -> Look:
    text = text.strip()
    if not text:
        raise LookError("the look is empty")
    if kind == "voice":
        return Look("voice", {}, text)
    if kind in ("font", "written"):
        return Look(kind, {}, text)
    try:
        words = shlex.split(text)
    except ValueError as error:
        raise LookError(str(error)) from None
    style, params = words[0], {}
    if "=" in style:
        raise LookError(f"the look must start with a style word, not {style!r}")
    for word in words[1:]:
        key, sep, value = word.partition("=")
        if not sep or not key:
            raise LookError(f"{word!r} is not key=value")
        if key in params:
            raise LookError(f"{key} is given twice")
        params[key] = value
    look = Look(style, params, text)
    for key in params:
        if key in ("fill", "line", "top", "bottom", "ground", "color", "glow"):
            look.colour(key, "#000000")
    look.frame()
    return look
