"""The contact sheet: every picture of the pack as a thumbnail with its name, on a checkerboard so
that transparent parts show."""
from __future__ import annotations

import os

from PIL import Image, ImageDraw

import canvas as cv

CELL_W, CELL_H, LABEL_H, COLUMNS = 150, 120, 26, 14


def _checker(w, h):
    image = Image.new("RGBA", (w, h), (235, 235, 235, 255))
    draw = ImageDraw.Draw(image)
    for y in range(0, h, 12):
        for x in range((y // 12 % 2) * 12, w, 24):
            draw.rectangle((x, y, x + 11, y + 11), fill=(205, 205, 205, 255))
    return image


def write_contact_sheet(rows, out_dir: str, name: str = "contact-sheet.png") -> str:
    count = len(rows)
    lines = (count + COLUMNS - 1) // COLUMNS
    sheet = Image.new("RGBA", (COLUMNS * CELL_W, lines * (CELL_H + LABEL_H)), (255, 255, 255, 255))
    draw = ImageDraw.Draw(sheet)
    label_font = cv.font(cv.BOLD_FONT, 10)
    tile = _checker(CELL_W - 6, CELL_H - 6)
    for i, row in enumerate(rows):
        x, y = (i % COLUMNS) * CELL_W, (i // COLUMNS) * (CELL_H + LABEL_H)
        sheet.paste(tile, (x + 3, y + 3))
        with Image.open(os.path.join(out_dir, row.name)) as picture:
            thumb = picture.convert("RGBA")
            thumb.thumbnail((CELL_W - 10, CELL_H - 10), Image.LANCZOS)
        sheet.alpha_composite(thumb, (x + (CELL_W - thumb.width) // 2, y + (CELL_H - thumb.height) // 2))
        text = row.name if len(row.name) <= 24 else row.name[:22] + "…"
        draw.text((x + 4, y + CELL_H + 2), text, font=label_font, fill=(20, 20, 20, 255))
        draw.text((x + 4, y + CELL_H + 13), f"{row.width}x{row.height}", font=label_font, fill=(110, 110, 110, 255))
    path = os.path.join(out_dir, name)
    sheet.convert("RGB").save(path)
    return path
