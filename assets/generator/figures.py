"""Animals built from stacked parts. Every full-size part of a figure shares one canvas, so the
parts compose one animal when the game places them at the same point; eye, mouth and ear parts
sit where the game puts them (the geometry below follows those places)."""
from __future__ import annotations

import math

from PIL import ImageDraw

import canvas as cv

INK = (50, 35, 35, 255)
PINK = (248, 187, 208, 255)


def _ell(draw, s, cx, cy, rx, ry, **kw):
    draw.ellipse(((cx - rx) * s, (cy - ry) * s, (cx + rx) * s, (cy + ry) * s), **kw)


def _tilted_ell(draw, s, cx, cy, rx, ry, degrees, **kw):
    """An ellipse turned by degrees (clockwise on screen) about its centre."""
    a = math.radians(degrees)
    points = []
    for k in range(48):
        t = 2 * math.pi * k / 48
        x, y = rx * math.cos(t), ry * math.sin(t)
        points.append(((cx + x * math.cos(a) - y * math.sin(a)) * s, (cy + x * math.sin(a) + y * math.cos(a)) * s))
    draw.polygon(points, **kw)


# The rabbit game scales each part by the mean of the reference scales, s = 0.4427 points a pixel on
# its 480 x 320-point window, and centres it where the table of parts puts it in the rabbit's layer
# (reference units, u = 0.46875 and v = 0.41667 points each). The figure is drawn in the layer's own
# pixels (x from its left edge, y up from its bottom edge) and each part keeps what falls in its
# picture. It stands in the lowest 58 pixels (62 reference units) of the layer: at the highest
# pop-up, on a 16:9 frame whose top is cropped to 708 reference units, that is all that fits under
# the window's top, and the ground is drawn low enough that the head shows at the lowest pop-up.
_RABBIT_PX_PER_REF = (0.46875 / 0.44271, 0.41667 / 0.44271)
_RABBIT_PART_PLACES = {  # where the game puts each picture's anchor in the layer (reference units), the anchor
    "body": (61.770741, 91.440155, 0.5, 0.5), "ear_left_back": (58.85244, 89.413551, 0.5, 0.5),
    "ear_right": (58.85244, 88.440788, 0.5, 0.5), "face": (58.85244, 88.440788, 0.5, 0.5),
    "leg": (58.85244, 88.440788, 0.5, 0.5), "hand": (58.85244, 88.440788, 0.5, 0.5),
    "hand_pick": (58.85244, 88.440788, 0.5, 0.5), "ear_left_front": (87, 125, 0.7, 0.7),
}
RABBIT_MIDDLE = 64  # the two eyeballs (one picture, mirrored) centre on this x


def _rabbit(draw, s, part, fur, w, h):
    """A small lop-eared rabbit sitting at the bottom of its layer, ears hanging beside its face."""
    ux, uy, ax, ay = _RABBIT_PART_PLACES[part]
    cx, cy = ux * _RABBIT_PX_PER_REF[0], uy * _RABBIT_PX_PER_REF[1]

    def at(x, y):  # layer pixels to this picture's pixels
        return x - cx + ax * w, cy - y + (1 - ay) * h

    def ell(x, y, rx, ry, **kw):
        px, py = at(x, y)
        _ell(draw, s, px, py, rx, ry, **kw)

    def tilted(x, y, rx, ry, degrees, **kw):
        px, py = at(x, y)
        _tilted_ell(draw, s, px, py, rx, ry, degrees, **kw)

    m = RABBIT_MIDDLE
    edge = cv.shade(fur, 0.7)
    lw = max(1, int(1.5 * s))
    if part == "body":
        ell(m, 18, 16, 14, fill=fur, outline=edge, width=lw)
        ell(m, 15, 9, 9, fill=cv.WHITE)
    elif part == "ear_right":
        tilted(m - 19, 33, 6, 14, 18, fill=fur, outline=edge, width=lw)
        tilted(m - 19, 32, 3, 10, 18, fill=PINK)
    elif part == "ear_left_back":
        tilted(m + 21, 33, 8, 14, -18, fill=fur, outline=edge, width=lw)
    elif part == "ear_left_front":
        # the pink of the ear, on its inner side: the wiggle turns it about a point far above, so
        # it slides outwards across the ear
        tilted(m + 18, 32, 2.5, 9, -18, fill=PINK)
    elif part == "face":
        ell(m, 37, 19, 16, fill=fur, outline=edge, width=lw)
        ell(m - 10, 31, 4, 3, fill=PINK)
        ell(m + 10, 31, 4, 3, fill=PINK)
        ell(m, 33.5, 2.2, 1.7, fill=(233, 30, 99, 255))
        for dy in (-1, 1.5):
            draw.line((*[v * s for v in at(m + 4, 33 + dy)], *[v * s for v in at(m + 15, 34 + dy * 2)]), fill=INK, width=max(1, int(0.6 * s)))
            draw.line((*[v * s for v in at(m - 4, 33 + dy)], *[v * s for v in at(m - 15, 34 + dy * 2)]), fill=INK, width=max(1, int(0.6 * s)))
    elif part == "leg":
        ell(m - 10, 5, 8, 4, fill=fur, outline=edge, width=lw)
        ell(m + 10, 5, 8, 4, fill=fur, outline=edge, width=lw)
    elif part in ("hand", "hand_pick"):
        y = 17 if part == "hand" else 24
        ell(m - 8, y, 5, 4.5, fill=fur, outline=edge, width=lw)
        ell(m + 8, y, 5, 4.5, fill=fur, outline=edge, width=lw)


def _mouse(draw, s, part, fur, w, h):
    edge = cv.shade(fur, 0.65)
    lw = int(2 * s)
    if part == "ear":
        _ell(draw, s, 132, 26, 34, 34, fill=fur, outline=edge, width=lw)
        _ell(draw, s, 132, 26, 22, 22, fill=PINK)
    elif part == "face":
        _ell(draw, s, 86, 60, 56, 50, fill=fur, outline=edge, width=lw)
        _ell(draw, s, 36, 80, 8, 7, fill=(233, 30, 99, 255))
        for dy in (-4, 4):
            draw.line((44 * s, (80 + dy) * s, 8 * s, (76 + dy * 2) * s), fill=INK, width=int(s))
    elif part == "side_body":
        _ell(draw, s, 112, 172, 62, 70, fill=fur, outline=edge, width=lw)
        _ell(draw, s, 100, 238, 24, 12, fill=PINK)
        _ell(draw, s, 140, 240, 24, 12, fill=PINK)
    elif part == "front_body":
        _ell(draw, s, 100, 175, 58, 70, fill=fur, outline=edge, width=lw)
        _ell(draw, s, 100, 185, 32, 44, fill=cv.shade(fur, 1.3))
        _ell(draw, s, 72, 240, 22, 12, fill=PINK)
        _ell(draw, s, 128, 240, 22, 12, fill=PINK)
    elif part == "side_hand":
        _ell(draw, s, 72, 160, 14, 12, fill=PINK, outline=edge, width=lw)
    elif part == "front_hand":
        _ell(draw, s, 74, 160, 13, 11, fill=PINK, outline=edge, width=lw)
        _ell(draw, s, 126, 160, 13, 11, fill=PINK, outline=edge, width=lw)
    elif part in ("side_tail", "front_tail"):
        pts = [(30, 27), (44, 40), (50, 60), (40, 80), (22, 86)] if part == "side_tail" else [(30, 27), (18, 45), (30, 65), (45, 80)]
        draw.line([(x * s, y * s) for x, y in pts], fill=PINK, width=int(5 * s), joint="curve")


def _cat_geometry(w, h):
    return dict(hx=w * 0.5, hy=h * 0.34, hr=w * 0.3, ex=(w * 0.38, w * 0.62), ey=h * 0.32, er=w * 0.07,
                by=h * 0.7, brx=w * 0.34, bry=h * 0.26)


def _cat(draw, s, part, fur, w, h):
    g = _cat_geometry(w, h)
    edge = cv.shade(fur, 0.65)
    lw = max(1, int(1.5 * s))
    side = part[-1] if part.endswith(("_L", "_R")) else None
    ex = g["ex"][0] if side == "L" else g["ex"][1]
    if part == "body":
        _ell(draw, s, g["hx"], g["by"], g["brx"], g["bry"], fill=fur, outline=edge, width=lw)
        _ell(draw, s, g["hx"], g["by"] + g["bry"] * 0.2, g["brx"] * 0.55, g["bry"] * 0.6, fill=cv.shade(fur, 1.35))
    elif part == "tel":
        draw.line([(g["hx"] + g["brx"] * 0.8) * s, g["by"] * s, (w * 0.97) * s, (h * 0.5) * s], fill=fur, width=int(w * 0.08 * s))
    elif part == "ear":
        for sign in (-1, 1):
            x = g["hx"] + sign * g["hr"] * 0.6
            draw.polygon([((x - g["hr"] * 0.35) * s, (g["hy"] - g["hr"] * 0.5) * s), (x * s, (g["hy"] - g["hr"] * 1.35) * s),
                          ((x + g["hr"] * 0.35) * s, (g["hy"] - g["hr"] * 0.5) * s)], fill=fur, outline=edge)
    elif part == "face":
        _ell(draw, s, g["hx"], g["hy"], g["hr"], g["hr"] * 0.9, fill=fur, outline=edge, width=lw)
        _ell(draw, s, g["hx"], g["hy"] + g["hr"] * 0.25, g["hr"] * 0.12, g["hr"] * 0.09, fill=(233, 30, 99, 255))
    elif part == "happy":
        draw.arc(((g["hx"] - g["hr"] * 0.3) * s, (g["hy"] + g["hr"] * 0.15) * s, (g["hx"] + g["hr"] * 0.3) * s,
                  (g["hy"] + g["hr"] * 0.6) * s), 20, 160, fill=INK, width=lw)
    elif part.startswith("whitepart"):
        _ell(draw, s, ex, g["ey"], g["er"], g["er"] * 1.1, fill=cv.WHITE)
    elif part.startswith("eye_ball"):
        _ell(draw, s, ex, g["ey"] + g["er"] * 0.1, g["er"] * 0.55, g["er"] * 0.7, fill=(20, 20, 20, 255))
    elif part.startswith("eye_outpart"):
        _ell(draw, s, ex, g["ey"], g["er"], g["er"] * 1.1, outline=INK, width=lw)
    elif part == "eyeani_1":
        for x in g["ex"]:
            draw.arc(((x - g["er"]) * s, (g["ey"] - g["er"] * 1.6) * s, (x + g["er"]) * s, (g["ey"] + g["er"] * 0.4) * s),
                     200, 340, fill=INK, width=lw)


def _fishcat(draw, s, part, fur, w, h):
    edge = cv.shade(fur, 0.65)
    lw = int(2 * s)
    if part == "tel":
        draw.line([(150 * s, 210 * s), (190 * s, 180 * s), (185 * s, 140 * s)], fill=fur, width=int(14 * s), joint="curve")
    elif part == "body":
        _ell(draw, s, 100, 188, 62, 66, fill=fur, outline=edge, width=lw)
        _ell(draw, s, 98, 200, 34, 44, fill=cv.shade(fur, 1.4))
    elif part == "ear":
        for x in (58, 122):
            draw.polygon([((x - 18) * s, 58 * s), (x * s, 12 * s), ((x + 18) * s, 58 * s)], fill=fur, outline=edge)
            draw.polygon([((x - 9) * s, 52 * s), (x * s, 26 * s), ((x + 9) * s, 52 * s)], fill=PINK)
    elif part == "face":
        _ell(draw, s, 90, 76, 50, 44, fill=fur, outline=edge, width=lw)
        _ell(draw, s, 90, 88, 6, 5, fill=(233, 30, 99, 255))
    elif part in ("paw_L", "paw_R"):
        x, y = (84, 170) if part == "paw_L" else (110, 160)
        _ell(draw, s, x, y, 15, 12, fill=cv.shade(fur, 1.2), outline=edge, width=lw)


def _penguin(draw, s, part, look, w, h):
    eyes = ((60, 51), (91, 51))
    if part == "body":
        dark = look.colour("fill", "#263238")
        _ell(draw, s, 75, 100, 68, 78, fill=dark)
        _ell(draw, s, 75, 118, 46, 56, fill=cv.WHITE)
        _ell(draw, s, 75, 56, 46, 32, fill=cv.WHITE)
        _ell(draw, s, 40, 176, 18, 7, fill=(255, 152, 0, 255))
        _ell(draw, s, 110, 176, 18, 7, fill=(255, 152, 0, 255))
        mood = look.get("mood", "happy")
        beak = (255, 152, 0, 255)
        if mood == "happy":
            draw.chord((62 * s, 66 * s, 88 * s, 90 * s), 0, 180, fill=(229, 57, 53, 255), outline=beak, width=int(4 * s))
        else:
            draw.polygon([(64 * s, 70 * s), (86 * s, 70 * s), (75 * s, 84 * s)], fill=beak)
        if mood == "sad":
            for (x, y), sign in zip(eyes, (1, -1)):
                draw.line(((x - 12) * s, (y - 14 - 5 * sign) * s, (x + 12) * s, (y - 14 + 5 * sign) * s), fill=INK, width=int(3 * s))
    elif part == "whites":
        for x, y in eyes:
            _ell(draw, s, x, y, 12, 13, fill=cv.WHITE, outline=INK, width=int(2 * s))
    elif part == "lids":
        state = look.get("state", "closed")
        for x, y in eyes:
            if state == "open":
                draw.arc(((x - 12) * s, (y - 18) * s, (x + 12) * s, (y + 2) * s), 200, 340, fill=INK, width=int(2 * s))
                continue
            cover = 0.55 if state == "half" else 1.0
            _ell(draw, s, x, y, 13, 14, fill=(255, 255, 255, 0))
            draw.chord(((x - 13) * s, (y - 14) * s, (x + 13) * s, (y + 14) * s), 180, 360, fill=(236, 239, 241, 255))
            draw.rectangle(((x - 13) * s, y * s, (x + 13) * s, (y - 14 + 28 * cover) * s), fill=(236, 239, 241, 255))
            draw.line(((x - 12) * s, (y - 14 + 28 * cover) * s, (x + 12) * s, (y - 14 + 28 * cover) * s), fill=INK, width=int(2 * s))


def _frog(draw, s, part, fur, w, h):
    edge = cv.shade(fur, 0.6)
    lw = int(2 * s)
    if part == "sit":
        _ell(draw, s, 24, 98, 22, 10, fill=fur, outline=edge, width=lw)
        _ell(draw, s, 66, 72, 58, 34, fill=fur, outline=edge, width=lw)
        _ell(draw, s, 96, 44, 34, 26, fill=fur, outline=edge, width=lw)
        for x, y in ((90, 17), (112, 14)):
            _ell(draw, s, x, y, 14, 13, fill=fur, outline=edge, width=lw)
        draw.arc((80 * s, 40 * s, 128 * s, 62 * s), 10, 120, fill=INK, width=lw)
        _ell(draw, s, 66, 84, 32, 18, fill=cv.shade(fur, 1.35))
        _ell(draw, s, 100, 98, 14, 8, fill=fur, outline=edge, width=lw)
    else:
        draw.line((20 * s, 110 * s, 60 * s, 80 * s), fill=fur, width=int(14 * s))
        draw.line((30 * s, 70 * s, 8 * s, 104 * s), fill=fur, width=int(12 * s))
        _ell(draw, s, 85, 66, 55, 30, fill=fur, outline=edge, width=lw)
        _ell(draw, s, 120, 40, 30, 22, fill=fur, outline=edge, width=lw)
        for x, y in ((114, 20), (125, 19)):
            _ell(draw, s, x, y, 12, 12, fill=fur, outline=edge, width=lw)
        draw.line((130 * s, 60 * s, 156 * s, 80 * s), fill=fur, width=int(10 * s))


def figure(row, w, h, ctx):
    look = row.look
    name, part = look.get("figure"), look.get("part")
    fur = look.colour("fill", "#9e9e9e")

    def paint(draw, s, big):
        if name == "rabbit":
            _rabbit(draw, s, part, fur, w, h)
        elif name == "mouse":
            _mouse(draw, s, part, fur, w, h)
        elif name == "cat":
            _cat(draw, s, part, fur, w, h)
        elif name == "fishcat":
            _fishcat(draw, s, part, fur, w, h)
        elif name == "penguin":
            _penguin(draw, s, part, look, w, h)
        elif name == "frog":
            _frog(draw, s, part, fur, w, h)
        else:
            raise ValueError(f"unknown figure {name!r}")
    return cv.smooth(paint, w, h)


STYLES = {"figure": figure}
