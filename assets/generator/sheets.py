"""Sprite sheets: the frames drawn side by side into one texture and an XML property list
(format 2) that names each frame's rectangle."""
from __future__ import annotations

import math
import re
from xml.sax.saxutils import escape

import canvas as cv
import widgets


def frame_names(row) -> list[str]:
    """frames=Title1.png..Title12.png -> the twelve names."""
    text = row.look.get("frames", "")
    match = re.fullmatch(r"(.*?)([0-9]+)(\.png)\.\.(.*?)([0-9]+)(\.png)", text)
    if not match or match.group(1) != match.group(4):
        raise ValueError(f"frames={text!r} must look like Name1.png..Name12.png")
    first, last = int(match.group(2)), int(match.group(5))
    return [f"{match.group(1)}{k}.png" for k in range(first, last + 1)]


def layout(row, texture_row):
    names = frame_names(row)
    fw, fh = row.width, row.height
    columns = max(1, texture_row.width // fw)
    rows_needed = math.ceil(len(names) / columns)
    if rows_needed * fh > texture_row.height:
        raise ValueError(f"{len(names)} frames of {fw}x{fh} do not fit in {texture_row.width}x{texture_row.height}")
    return [(name, (i % columns) * fw, (i // columns) * fh) for i, name in enumerate(names)]


def _frame_picture(row, index, count):
    if row.look.style != "title":
        raise ValueError(f"sheet style {row.look.style!r} is not known")
    return widgets.title_frame(index, row.width, row.height)


def write_sheet(row, texture_row, out_dir):
    places = layout(row, texture_row)
    texture = cv.new(texture_row.width, texture_row.height)
    for index, (name, x, y) in enumerate(places, start=1):
        cv.paste(texture, _frame_picture(row, index, len(places)), x, y)
    texture.save(f"{out_dir}/{texture_row.name}", optimize=False)
    fw, fh = row.width, row.height
    frames = []
    for name, x, y in places:
        frames.append(
            f"\t\t<key>{escape(name)}</key>\n\t\t<dict>\n"
            f"\t\t\t<key>frame</key>\n\t\t\t<string>{{{{{x},{y}}},{{{fw},{fh}}}}}</string>\n"
            f"\t\t\t<key>offset</key>\n\t\t\t<string>{{0,0}}</string>\n"
            f"\t\t\t<key>rotated</key>\n\t\t\t<false/>\n"
            f"\t\t\t<key>sourceColorRect</key>\n\t\t\t<string>{{{{0,0}},{{{fw},{fh}}}}}</string>\n"
            f"\t\t\t<key>sourceSize</key>\n\t\t\t<string>{{{fw},{fh}}}</string>\n\t\t</dict>\n")
    text = ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
            '<plist version="1.0">\n<dict>\n\t<key>frames</key>\n\t<dict>\n' + "".join(frames) + '\t</dict>\n'
            '\t<key>metadata</key>\n\t<dict>\n\t\t<key>format</key>\n\t\t<integer>2</integer>\n'
            f'\t\t<key>realTextureFileName</key>\n\t\t<string>{escape(texture_row.name)}</string>\n'
            f'\t\t<key>size</key>\n\t\t<string>{{{texture_row.width},{texture_row.height}}}</string>\n'
            f'\t\t<key>textureFileName</key>\n\t\t<string>{escape(texture_row.name)}</string>\n'
            '\t</dict>\n</dict>\n</plist>\n')
    with open(f"{out_dir}/{row.name}", "w", encoding="utf-8") as handle:
        handle.write(text)
