"""Reading and checking the asset manifest.

The manifest is a tab-separated text file with a header line
``name  kind  width  height  look``; blank lines and lines starting with ``#`` are ignored.
Every problem is reported as ``manifest:LINE: message`` so the reader can go straight to the row.
"""
from __future__ import annotations

import dataclasses
import re

from looks import Look, LookError, parse_look

KINDS = {
    "picture",        # a PNG drawn from its look
    "sheet",          # a sprite-sheet description (.plist) whose frames are drawn from its look
    "sheet-texture",  # the PNG that holds the frames of a sheet (look: of=SHEET)
    "particle",       # a particle-emitter description (.plist)
    "voice",          # a spoken line; look = the words
    "effect",         # a synthesised sound; look = the effect kind and its settings
    "font",           # a font name resolved through fonts.json; look = path of a Debian font
    "written",        # a file the program writes itself; nothing is generated
}
SIZED_KINDS = {"picture", "sheet", "sheet-texture"}
EXTENSIONS = {
    "picture": (".png",), "sheet": (".plist",), "sheet-texture": (".png",),
    "particle": (".plist",), "voice": (".ogg", ".mp3", ".m4a"),
    "effect": (".ogg", ".mp3", ".m4a"), "written": (".png",),
}
HEADER = ["name", "kind", "width", "height", "look"]
MAX_SIDE = 4096


class ManifestError(Exception):
    """A list of problems, each already prefixed with its manifest line."""

    def __init__(self, problems: list[str]):
        super().__init__("\n".join(problems))
        self.problems = problems


@dataclasses.dataclass(frozen=True)
class Row:
    line: int
    name: str
    kind: str
    width: int
    height: int
    look: Look

    @property
    def where(self) -> str:
        return f"manifest:{self.line}"

    @property
    def generated(self) -> bool:
        return self.kind not in ("font", "written")


def _size(text: str, kind: str) -> int:
    if kind not in SIZED_KINDS:
        if text not in ("-", ""):
            raise ValueError("only pictures and sheets have a size; write '-'")
        return 0
    if not re.fullmatch(r"[0-9]+", text):
        raise ValueError(f"size {text!r} is not a whole number of pixels")
    value = int(text)
    if not 1 <= value <= MAX_SIDE:
        raise ValueError(f"size {value} is outside 1..{MAX_SIDE}")
    return value


def _check_name(name: str, kind: str) -> None:
    if not name or name != name.strip():
        raise ValueError("the name is empty or has spaces at its ends")
    if "/" in name or "\\" in name or name.startswith("."):
        raise ValueError(f"{name!r}: names are plain file names in the pack folder")
    allowed = EXTENSIONS.get(kind)
    if allowed and not name.endswith(allowed):
        raise ValueError(f"{name!r}: a {kind} must end in {' or '.join(allowed)}")


def parse_row(line_no: int, text: str) -> Row:
    cells = text.split("\t")
    if len(cells) != len(HEADER):
        raise ValueError(f"expected {len(HEADER)} tab-separated cells, found {len(cells)}")
    name, kind, width, height, look_text = cells
    if kind not in KINDS:
        raise ValueError(f"unknown kind {kind!r} (one of {', '.join(sorted(KINDS))})")
    _check_name(name, kind)
    try:
        look = parse_look(look_text, kind)
    except LookError as error:
        raise ValueError(f"look: {error}") from None
    return Row(line_no, name, kind, _size(width, kind), _size(height, kind), look)


def read_manifest(path: str) -> list[Row]:
    """All rows of the manifest; raises ManifestError naming every bad line."""
    with open(path, encoding="utf-8") as handle:
        lines = handle.read().split("\n")
    problems: list[str] = []
    rows: list[Row] = []
    header_seen = False
    first_line_of: dict[str, int] = {}
    for number, raw in enumerate(lines, start=1):
        text = raw.rstrip("\r")
        if not text.strip() or text.startswith("#"):
            continue
        if not header_seen:
            header_seen = True
            if text.split("\t") != HEADER:
                problems.append(f"manifest:{number}: the first row must be the header "
                                f"{' / '.join(HEADER)} separated by tabs")
            continue
        try:
            row = parse_row(number, text)
        except ValueError as error:
            problems.append(f"manifest:{number}: {error}")
            continue
        if row.name in first_line_of:
            problems.append(f"manifest:{number}: {row.name!r} is already listed on line "
                            f"{first_line_of[row.name]}")
            continue
        first_line_of[row.name] = number
        rows.append(row)
    if not header_seen:
        problems.append("manifest:1: the file has no header row")
    problems += _cross_checks(rows)
    if problems:
        raise ManifestError(problems)
    return rows


def _cross_checks(rows: list[Row]) -> list[str]:
    """References between rows: sheets and their textures, overlays and their parents."""
    by_name = {row.name: row for row in rows}
    problems = []
    for row in rows:
        for key in ("of", "texture"):
            target = row.look.get(key)
            if target is None or row.kind in ("font", "voice", "effect"):
                continue
            if target not in by_name:
                problems.append(f"{row.where}: {key}={target!r} is not a row of the manifest")
            elif key == "of" and row.kind == "picture":
                parent = by_name[target]
                if parent.kind != "picture":
                    problems.append(f"{row.where}: of={target!r} must name a picture")
        if row.kind == "sheet" and "texture" not in row.look.params:
            problems.append(f"{row.where}: a sheet needs texture=FILE.png")
    return problems
