"""Draws a picture row: looks up its style and checks the result has the manifest's size."""
from __future__ import annotations

import effects
import figures
import scenes
import sprites
import widgets

STYLES = {}
for module in (widgets, sprites, effects, figures):
    STYLES.update(module.STYLES)
SCENE_STYLES = scenes.STYLES


class Context:
    """What a style may need beyond its own row: the other rows (overlays read their parent)."""

    def __init__(self, rows):
        self.rows = {row.name: row for row in rows}
        self._cache = {}

    def draw(self, row):
        if row.name not in self._cache:
            self._cache[row.name] = draw_picture(row, self)
        return self._cache[row.name]


def known_style(style: str) -> bool:
    return style in STYLES or style in SCENE_STYLES


def draw_picture(row, ctx):
    style = row.look.style
    w, h = row.width, row.height
    if style in SCENE_STYLES:
        image = SCENE_STYLES[style](row, w, h)
    elif style in STYLES:
        image = STYLES[style](row, w, h, ctx)
    else:
        raise ValueError(f"unknown picture style {style!r}")
    if image.size != (w, h):
        raise ValueError(f"style {style!r} drew {image.size[0]}x{image.size[1]}, not {w}x{h}")
    return image.convert("RGBA")
