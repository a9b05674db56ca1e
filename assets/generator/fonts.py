"""fonts.json: every font name the app uses mapped to a Debian font file, and the fallback chain
(Latin, Cyrillic, Arabic, then Chinese and Japanese)."""
from __future__ import annotations

import json
import os

FALLBACK = [
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
]


def write_fonts(rows, out_dir: str) -> list[str]:
    problems = []
    aliases = {}
    for row in rows:
        if row.kind != "font":
            continue
        path = row.look.text
        if not os.path.isfile(path):
            problems.append(f"{row.where}: font file {path!r} is not installed")
        aliases[row.name] = path
    for path in FALLBACK:
        if not os.path.isfile(path):
            problems.append(f"fonts: fallback font {path!r} is not installed")
    with open(os.path.join(out_dir, "fonts.json"), "w", encoding="utf-8") as handle:
        json.dump({"aliases": aliases, "fallback": FALLBACK}, handle, ensure_ascii=False, indent=2)
        handle.write("\n")
    return problems
