"""Animals and objects drawn from colour emoji, their eye overlays, mouths, legs and shadows.

An animal whose eyes blink through separate pictures is drawn so that the emoji's eye lands where
the game puts the eye picture (eyeat=FX,FY, fractions of the picture from its bottom-left corner);
an eye overlay (style eyes) finds the eyes of its parent picture (of=NAME) and draws them open,
half shut or closed at the same place.
"""
from __future__ import annotations

import math

import numpy as np
from PIL import Image, ImageDraw, ImageOps

import canvas as cv

# Eye centres of the emoji glyphs (fractions of the glyph from its top-left corner).
EMOJI_EYES = {
    "🐕": [(0.272, 0.301), (0.531, 0.285)], "🦌": [(0.303, 0.30)], "🐅": [(0.18, 0.22)],
    "🐎": [(0.138, 0.24)], "🐑": [(0.188, 0.326), (0.38, 0.357)], "🐈": [(0.18, 0.30)],
    "🐧": [(0.445, 0.136)], "🐁": [(0.305, 0.341)], "🐸": [(0.246, 0.236), (0.756, 0.239)],
    "🦁": [(0.365, 0.375), (0.645, 0.38)], "🐍": [(0.405, 0.156)], "🐟": [(0.22, 0.514)],
    "🐠": [(0.2, 0.55)], "🐡": [(0.24, 0.33)], "🦀": [(0.416, 0.349), (0.571, 0.349)],
    "🦆": [(0.362, 0.126)], "🐰": [(0.327, 0.596), (0.676, 0.601)], "🐌": [(0.17, 0.081), (0.32, 0.082)],
    "🐥": [(0.349, 0.26), (0.646, 0.259)], "🐦": [(0.22, 0.22)], "⭐": [(0.4, 0.47), (0.6, 0.47)],
}


def _chars(text: str) -> list[str]:
    """Splits an emoji string into glyphs, keeping variation selectors and joiners with their base."""
    result: list[str] = []
    for ch in text:
        if result and (ch in "\ufe0f\u200d" or result[-1].endswith("\u200d")):
            result[-1] += ch
        else:
            result.append(ch)
    return result


def tinted(glyph: Image.Image, colour) -> Image.Image:
    """Recolours a glyph keeping its shading: dark parts stay dark, light parts take the colour."""
    alpha = glyph.getchannel("A")
    grey = ImageOps.autocontrast(glyph.convert("L"), cutoff=2)
    dark = cv.shade(colour, 0.35)[:3]
    light = cv.shade(colour, 1.35)[:3]
    coloured = ImageOps.colorize(grey, black=dark, white=light, mid=colour[:3]).convert("RGBA")
    # keep the glyph's near-black details (eyes, outlines) as they are
    lum = np.asarray(glyph.convert("L"), dtype=np.float32)
    keep = (lum < 50)[..., None]
    out = np.where(keep, np.asarray(glyph), np.asarray(coloured))
    result = Image.fromarray(out.astype(np.uint8), "RGBA")
    result.putalpha(alpha)
    return result


class Layout:
    """Where the emoji glyphs of a sprite sit in its picture, and where their eyes are."""

    def __init__(self, row, w, h):
        look = row.look
        self.chars = _chars(look.get("emoji", "❓"))
        self.w, self.h = w, h
        self.flip = bool(look.get("flip"))
        pad = 0.0 if look.get("fit") == "full" else 0.06
        if look.get("disc"):
            pad = 0.16
        self.boxes = []
        if len(self.chars) == 1:
            self._single(look, pad)
        else:
            self._several(look, pad)

    def _single(self, look, pad):
        gw, gh = cv.emoji_size(self.chars[0])
        aspect = gw / gh
        inner_w, inner_h = self.w * (1 - 2 * pad), self.h * (1 - 2 * pad)
        height = min(inner_h, inner_w / aspect)
        eyeat = look.get("eyeat")
        if eyeat and self.chars[0] in EMOJI_EYES:
            fx, fy = EMOJI_EYES[self.chars[0]][0]
            ex, ey = (float(v) for v in eyeat.split(","))
            ex, ey = ex * self.w, (1 - ey) * self.h
            if self.flip:
                fx = 1 - fx
            margin = 0.12
            limits = [height]
            if fx > 0:
                limits.append((ex + margin * self.w) / (fx * aspect))
            if fx < 1:
                limits.append((self.w * (1 + margin) - ex) / ((1 - fx) * aspect))
            if fy > 0:
                limits.append((ey + margin * self.h) / fy)
            limits.append((self.h * (1 + margin) - ey) / (1 - fy))
            # clear=F keeps the bottom F of the picture empty (something stands in front of it there)
            if look.get("clear"):
                limits.append((self.h * (1 - look.number("clear", 0)) - ey) / (1 - fy))
            height = max(8.0, min(limits))
            width = height * aspect
            self.boxes.append((ex - fx * width, ey - fy * height, width, height))
        else:
            width = height * aspect
            self.boxes.append(((self.w - width) / 2, (self.h - height) / 2, width, height))

    def _several(self, look, pad):
        count = len(self.chars)
        if look.get("stack"):
            cell_w, cell_h = self.w * (1 - 2 * pad), self.h * (1 - 2 * pad) / count
            for i, ch in enumerate(self.chars):
                gw, gh = cv.emoji_size(ch)
                f = min(cell_w / gw, cell_h / gh)
                self.boxes.append(((self.w - gw * f) / 2, self.h * pad + i * cell_h + (cell_h - gh * f) / 2, gw * f, gh * f))
            return
        overlap = 0.75 if look.get("fan") else 1.0
        cell_w = self.w * (1 - 2 * pad) / (1 + (count - 1) * overlap)
        for i, ch in enumerate(self.chars):
            gw, gh = cv.emoji_size(ch)
            f = min(cell_w / gw, self.h * (1 - 2 * pad) / gh)
            x = self.w * pad + i * cell_w * overlap + (cell_w - gw * f) / 2
            self.boxes.append((x, (self.h - gh * f) / 2, gw * f, gh * f))

    def eyes(self) -> list[tuple[float, float, float]]:
        """(x, y, radius) of every known eye, in picture pixels from the top-left corner."""
        result = []
        for ch, (x, y, w, h) in zip(self.chars, self.boxes):
            for fx, fy in EMOJI_EYES.get(ch, []):
                if self.flip:
                    fx = 1 - fx
                result.append((x + fx * w, y + fy * h, max(2.5, 0.055 * h)))
        return result


def _frame_motion(look, k, n):
    """(rotation, dx, dy) of a frame of an animated sprite, as a fraction of its size."""
    anim = look.get("anim")
    phase = 2 * math.pi * (k - 1) / max(1, n)
    if anim in ("run", "walk"):
        amp = 0.05 if anim == "run" else 0.03
        return 7 * math.sin(phase), 0.0, -amp * abs(math.sin(phase))
    if anim == "swim":
        return 6 * math.sin(phase), 0.0, 0.02 * math.sin(phase)
    if anim == "flap":
        return 0.0, 0.0, 0.04 * math.sin(phase)
    if anim == "leap":
        return -25.0, 0.0, -0.06
    return 0.0, 0.0, 0.0


def sprite(row, w, h, ctx):
    look = row.look
    layout = Layout(row, w, h)
    image = cv.new(w, h)
    draw = ImageDraw.Draw(image)
    if look.get("disc"):
        c = look.colour("disc", "#ffffff")
        draw.ellipse((2, 2, w - 3, h - 3), fill=c, outline=cv.shade(c, 0.7), width=max(2, w // 30))
    k, n = look.frame()
    rot, dx, dy = _frame_motion(look, k, n)
    for ch, (x, y, gw, gh) in zip(layout.chars, layout.boxes):
        glyph = cv.emoji(ch, gw, gh)
        if look.get("tint"):
            glyph = tinted(glyph, look.colour("tint", "#ffffff"))
        if layout.flip:
            glyph = ImageOps.mirror(glyph)
        angle = rot + look.number("rotate", 0)
        if angle:
            glyph = glyph.rotate(angle, resample=Image.BICUBIC, expand=True)
        cx, cy = x + gw / 2 + dx * w, y + gh / 2 + dy * h
        cv.paste_centred(image, glyph, cx, cy)
    if look.get("head"):
        _head(image, *look.numbers("head", (0.5, 0.5, 0.2, 0.1)))
    if look.get("anim") in ("run", "walk") and n > 1:
        _motion_marks(draw, w, h, k, layout.flip)
    if look.get("anim") == "flap":
        _wing(draw, w, h, k, n)
    if look.get("water"):
        _waterline(image)
    if look.get("face"):
        for ex, ey, r in layout.eyes():
            draw.ellipse((ex - r * 1.5, ey - r * 1.5, ex + r * 1.5, ey + r * 1.5), fill=cv.WHITE)
            draw.ellipse((ex - r * 0.8, ey - r * 0.8, ex + r * 0.8, ey + r * 0.8), fill=cv.BLACK)
        mx, my = w / 2, h * 0.6
        draw.arc((mx - w * 0.1, my - h * 0.06, mx + w * 0.1, my + h * 0.06), 20, 160, fill=cv.BLACK, width=max(2, w // 30))
    if look.get("caption"):
        label = cv.text_image(look.get("caption"), w * 0.9, max(10, h * 0.16), fill=cv.WHITE, outline=(40, 40, 40, 255))
        cv.paste(image, label, w * 0.05, h - label.height)
    return image


def _head(image, fx, fy, frx, fry):
    """A rounded head seen from the front (centre FX,FY from the bottom-left, radii as fractions of
    the picture) in the colour of the glyph under it, wide enough for two eyes side by side."""
    w, h = image.size
    cx, cy, rx, ry = fx * w, (1 - fy) * h, frx * w, fry * h
    a = np.asarray(image)
    near = a[int(max(0, cy - ry)):int(min(h, cy + ry)), int(max(0, cx - rx)):int(min(w, cx + rx))].reshape(-1, 4)
    solid = near[near[:, 3] > 200]
    colour = tuple(int(v) for v in np.median(solid[:, :3], axis=0)) + (255,) if len(solid) else (124, 179, 66, 255)
    draw = ImageDraw.Draw(image)
    draw.ellipse((cx - rx, cy - ry, cx + rx, cy + ry), fill=colour, outline=cv.shade(colour, 0.7), width=max(1, w // 70))


def _motion_marks(draw, w, h, k, flip):
    x = w * 0.97 if not flip else w * 0.03
    sign = 1 if not flip else -1
    for i in range(3):
        y = h * (0.45 + 0.12 * i)
        length = w * (0.06 + 0.04 * ((k + i) % 3))
        draw.line((x, y, x - sign * length, y), fill=(255, 255, 255, 200), width=max(2, h // 40))


def _wing(draw, w, h, k, n):
    up = k in (1, 2) if n >= 4 else k == 1
    cx, cy = w * 0.55, h * 0.45
    tip = (cx + w * 0.15, cy - h * (0.4 if up else -0.2))
    draw.polygon([(cx - w * 0.12, cy), (cx + w * 0.12, cy), tip], fill=(41, 121, 255, 230))


def _waterline(image):
    w, h = image.size
    draw = ImageDraw.Draw(image)
    top = h * 0.8
    draw.rectangle((0, top, w, h), fill=(79, 195, 247, 170))
    draw.line([(x, top + 4 * math.sin(x / 8.0)) for x in range(0, w + 4, 4)], fill=(255, 255, 255, 230), width=3)


def _parent_eyes(row, w, h, ctx):
    """Eyes of the parent picture mapped into this overlay's pixels."""
    parent = ctx.rows[row.look.get("of")]
    if parent.look.style != "sprite":
        raise ValueError(f"of={parent.name!r} is not an emoji sprite")
    layout = Layout(parent, parent.width, parent.height)
    if row.look.get("centre"):
        fx, fy = (float(v) for v in row.look.get("centre").split(","))
        left, top = fx * parent.width - w / 2, (1 - fy) * parent.height - h / 2
    else:
        ax, ay = (float(v) for v in row.look.get("at", "0,0").split(","))
        left, top = ax, parent.height - ay - h
    return [(x - left, y - top, r) for x, y, r in layout.eyes()], parent


def _skin_near(parent_image, x, y, r):
    """The typical colour of the fur around an eye, for the eyelid."""
    a = np.asarray(parent_image)
    samples = []
    for angle in range(0, 360, 30):
        px = int(x + math.cos(math.radians(angle)) * r * 2.2)
        py = int(y + math.sin(math.radians(angle)) * r * 2.2)
        if 0 <= px < a.shape[1] and 0 <= py < a.shape[0] and a[py, px, 3] > 200:
            samples.append(a[py, px, :3])
    if not samples:
        return (230, 200, 160, 255)
    return tuple(int(v) for v in np.median(np.array(samples), axis=0)) + (255,)


def eyes(row, w, h, ctx):
    """An overlay of the parent's eyes: open (bright eye), half shut, closed (a lid line)."""
    points, parent = _parent_eyes(row, w, h, ctx)
    parent_image = ctx.draw(parent)
    parent_points = Layout(parent, parent.width, parent.height).eyes()
    state = row.look.get("state", "closed")
    image = cv.new(w, h)
    draw = ImageDraw.Draw(image)
    for (x, y, r), (px, py, _) in zip(points, parent_points):
        skin = _skin_near(parent_image, px, py, r)
        _one_eye(draw, x, y, r * 1.3, state, skin)
    return image


def _one_eye(draw, x, y, r, state, skin):
    box = (x - r, y - r, x + r, y + r)
    if state in ("open", "white", "rim", "pupil"):
        if state in ("open", "white"):
            draw.ellipse(box, fill=cv.WHITE, outline=(40, 40, 40, 255), width=max(1, int(r / 4)))
        if state in ("open", "pupil"):
            p = r * (0.55 if state == "open" else 0.8)
            draw.ellipse((x - p, y - p * 0.9, x + p, y + p * 1.1), fill=(20, 20, 20, 255))
            draw.ellipse((x - p * 0.5, y - p * 0.6, x - p * 0.1, y - p * 0.2), fill=cv.WHITE)
        if state == "rim":
            draw.ellipse(box, outline=(40, 40, 40, 255), width=max(2, int(r / 3)))
        return
    draw.ellipse(box, fill=skin)
    if state == "half":
        draw.ellipse((x - r * 0.8, y - r * 0.1, x + r * 0.8, y + r * 0.8), fill=cv.WHITE)
        draw.ellipse((x - r * 0.35, y + r * 0.05, x + r * 0.35, y + r * 0.6), fill=(20, 20, 20, 255))
        draw.line((x - r, y, x + r, y), fill=(40, 30, 30, 255), width=max(1, int(r / 3)))
    else:
        draw.arc((x - r * 0.85, y - r * 0.6, x + r * 0.85, y + r * 0.6), 10, 170, fill=(40, 30, 30, 255), width=max(2, int(r / 3)))


def _drawn_centre(look, w, h):
    """at=X,Y: where a part is drawn in its picture (pixels from the top-left), for a part whose
    picture the game centres away from where the figure wants it; the picture's middle otherwise."""
    return look.numbers("at", (w / 2, h / 2))


def eye(row, w, h, ctx):
    """A single eye part: open, white, pupil or rim (eyes built from stacked parts); radius=R in
    pixels (default: as large as the picture allows), drawn at at=X,Y."""
    state = row.look.get("state", "open")
    cx, cy = _drawn_centre(row.look, w, h)
    radius = row.look.number("radius", min(w, h) * 0.45)

    def paint(draw, s, big):
        r = radius * s
        x, y = cx * s, cy * s
        if state == "pupil" and row.look.get("look") == "right":
            x += r * 0.1
        _one_eye(draw, x, y, r, state, (0, 0, 0, 0))
    return cv.smooth(paint, w, h)


def lids(row, w, h, ctx):
    """A pair of eyelids gap pixels apart: open (thin lash lines only), half, mostly, closed."""
    state = row.look.get("state", "closed")
    fur = row.look.colour("fill", "#9e9e9e")
    gap = row.look.number("gap", w * 0.5)
    mx, my = _drawn_centre(row.look, w, h)
    radius = row.look.number("radius", min(h * 0.45, (w - gap) * 0.45))

    def paint(draw, s, big):
        r = radius * s
        for cx in (mx - gap / 2, mx + gap / 2):
            x, y = cx * s, my * s
            if state == "open":
                draw.arc((x - r, y - r * 1.4, x + r, y + r * 0.6), 200, 340, fill=(40, 30, 30, 255), width=int(2 * s))
                continue
            cover = {"half": 0.55, "mostly": 0.85, "closed": 1.0}[state]
            draw.chord((x - r, y - r, x + r, y + r), 180, 360, fill=fur)
            draw.rectangle((x - r, y - 1, x + r, y - r + 2 * r * cover), fill=fur)
            draw.ellipse((x - r, y - r, x + r, y + r), outline=cv.shade(fur, 0.6), width=int(1.5 * s))
            line_y = y - r + 2 * r * cover
            draw.arc((x - r * 0.9, line_y - r * 0.5, x + r * 0.9, line_y + r * 0.3), 10, 170,
                     fill=(40, 30, 30, 255), width=int(2.5 * s))
    return cv.smooth(paint, w, h)


def mouth(row, w, h, ctx):
    """A mouth in a box=W,H (pixels; default most of the picture) drawn at at=X,Y."""
    mood = row.look.get("mood", "normal")
    ink = (60, 30, 30, 255)

    cx, cy = _drawn_centre(row.look, w, h)
    bw, bh = row.look.numbers("box", (w * 0.76, h * 0.7))

    def paint(draw, s, big):
        x0, y0, x1, y1 = (cx - bw / 2) * s, (cy - bh / 2) * s, (cx + bw / 2) * s, (cy + bh / 2) * s
        width = int(max(2, bh * 0.17) * s)
        if mood == "happy":
            draw.chord((x0, y0 - (y1 - y0) * 0.4, x1, y1), 0, 180, fill=(200, 40, 60, 255), outline=ink, width=width)
        elif mood == "sad":
            draw.arc((x0, (y0 + y1) / 2, x1, y1 + (y1 - y0) * 0.8), 200, 340, fill=ink, width=width)
        elif mood == "confus":
            points = [(x0 + (x1 - x0) * t / 6, (y0 + y1) / 2 + (y1 - y0) * 0.25 * (-1) ** t) for t in range(7)]
            draw.line(points, fill=ink, width=width)
        elif mood == "lip_out":
            draw.ellipse(((x0 + x1) / 2 - (x1 - x0) * 0.22, y0, (x0 + x1) / 2 + (x1 - x0) * 0.22, y1), fill=(230, 90, 110, 255), outline=ink, width=width)
        elif mood == "weird":
            draw.line((x0, y1, (x0 + x1) / 2, y0, x1, y1 - (y1 - y0) * 0.25), fill=ink, width=width)
        else:
            draw.arc((x0, y0 - (y1 - y0), x1, y1), 30, 150, fill=ink, width=width)
    return cv.smooth(paint, w, h)


def legs(row, w, h, ctx):
    k, n = row.look.frame()

    def paint(draw, s, big):
        orange = (255, 143, 0, 255)
        swing = [-0.25, 0.0, 0.25][(k - 1) % 3]
        for base, sign in ((0.35, 1), (0.65, -1)):
            top = (w * base * s, 0)
            foot = (w * (base + swing * sign * 0.5) * s, h * 0.75 * s)
            draw.line((top, foot), fill=orange, width=int(5 * s))
            draw.ellipse((foot[0] - 9 * s, foot[1] - 4 * s, foot[0] + 9 * s, foot[1] + 6 * s), fill=orange)
    return cv.smooth(paint, w, h)


def shadow(row, w, h, ctx):
    image = cv.radial_gradient(w, h, (0, 0, 0, 110), (0, 0, 0, 0))
    return image


def creature(row, w, h, ctx):
    """A four-legged animal: a round body with a walking gait per frame and an emoji head."""
    look = row.look
    k, n = look.frame()
    body = look.colour("body", "#e3a33b")

    def paint(draw, s, big):
        phase = 2 * math.pi * (k - 1) / max(1, n)
        jump = (k == n and n >= 5)
        bx0, by0, bx1, by1 = w * 0.3 * s, h * 0.32 * s, w * 0.92 * s, h * 0.72 * s
        tail = [(bx1, (by0 + by1) / 2), (w * 0.99 * s, h * 0.2 * s)]
        draw.line(tail, fill=cv.shade(body, 0.8), width=int(8 * s))
        draw.ellipse((tail[1][0] - 10 * s, tail[1][1] - 10 * s, tail[1][0] + 10 * s, tail[1][1] + 10 * s), fill=(120, 70, 20, 255))
        for i, hip in enumerate((0.42, 0.52, 0.74, 0.84)):
            swing = (0.9 if jump else math.sin(phase + (i % 2) * math.pi)) * 0.08
            top = (w * hip * s, by1 - 10 * s)
            foot = (w * (hip + swing) * s, h * 0.97 * s) if not jump else (w * (hip + (0.12 if i < 2 else -0.12)) * s, h * 0.85 * s)
            draw.line((top, foot), fill=cv.shade(body, 0.85), width=int(14 * s))
        draw.ellipse((bx0, by0, bx1, by1), fill=body, outline=cv.shade(body, 0.7), width=int(3 * s))
    image = cv.smooth(paint, w, h, 2)
    head = cv.emoji(look.get("head", "🦁"), w * 0.46, h * 0.62)
    bob = -h * 0.03 * abs(math.sin(math.pi * (k - 1) / max(1, n)))
    cv.paste(image, head, w * 0.02, h * 0.04 + bob)
    # Drawn facing left; flip=yes turns it to face (and run) right.
    return ImageOps.mirror(image) if look.get("flip") else image


STYLES = {"sprite": sprite, "eyes": eyes, "eye": eye, "lids": lids, "mouth": mouth, "legs": legs,
          "shadow": shadow, "creature": creature}
