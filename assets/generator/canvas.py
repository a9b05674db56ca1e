"""Drawing helpers shared by the picture styles: shapes, gradients, text and emoji glyphs."""
from __future__ import annotations

import functools
import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
EMOJI_SIZE = 109  # the only size at which the colour emoji font renders
BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
CONDENSED_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"
CJK_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"

WHITE = (255, 255, 255, 255)
BLACK = (0, 0, 0, 255)
CLEAR = (0, 0, 0, 0)


def new(width: int, height: int, colour=CLEAR) -> Image.Image:
    return Image.new("RGBA", (width, height), colour)


def mix(a, b, t: float):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(4))


def shade(colour, factor: float):
    """factor > 1 lightens towards white, < 1 darkens towards black."""
    if factor >= 1:
        return mix(colour, WHITE[:3] + (colour[3],), min(1.0, factor - 1))
    return mix(colour, (0, 0, 0, colour[3]), 1 - factor)


def with_alpha(colour, alpha: int):
    return colour[:3] + (alpha,)


def vertical_gradient(width: int, height: int, top, bottom) -> Image.Image:
    t = np.linspace(0.0, 1.0, height, dtype=np.float32)[:, None, None]
    a = np.array(top, dtype=np.float32)[None, None, :]
    b = np.array(bottom, dtype=np.float32)[None, None, :]
    rows = a + (b - a) * t
    pixels = np.repeat(rows, width, axis=1).astype(np.uint8)
    return Image.fromarray(pixels, "RGBA")


def radial_gradient(width: int, height: int, inner, outer) -> Image.Image:
    y, x = np.mgrid[0:height, 0:width].astype(np.float32)
    r = np.sqrt(((x - width / 2) / (width / 2)) ** 2 + ((y - height / 2) / (height / 2)) ** 2)
    t = np.clip(r, 0, 1)[..., None]
    a = np.array(inner, dtype=np.float32)
    b = np.array(outer, dtype=np.float32)
    return Image.fromarray((a + (b - a) * t).astype(np.uint8), "RGBA")


def smooth(draw_fn, width: int, height: int, scale: int = 3) -> Image.Image:
    """Draws at a larger size and scales down, for soft edges on small pictures."""
    big = new(width * scale, height * scale)
    draw_fn(ImageDraw.Draw(big), scale, big)
    return big.resize((width, height), Image.LANCZOS)


def paste(base: Image.Image, image: Image.Image, x: float, y: float) -> None:
    """Composites image with its top-left corner at (x, y), clipping at the edges."""
    x, y = int(round(x)), int(round(y))
    left, top = max(0, -x), max(0, -y)
    right, bottom = min(image.width, base.width - x), min(image.height, base.height - y)
    if right <= left or bottom <= top:
        return
    base.alpha_composite(image, dest=(x + left, y + top), source=(left, top, right, bottom))


def paste_centred(base: Image.Image, image: Image.Image, cx: float, cy: float) -> None:
    paste(base, image, cx - image.width / 2, cy - image.height / 2)


def drop_shadow(image: Image.Image, offset=(3, 3), blur=3, alpha=90) -> Image.Image:
    shadow = new(*image.size)
    mask = image.getchannel("A").point(lambda a: a * alpha // 255)
    shadow.putalpha(mask)
    shadow = shadow.filter(ImageFilter.GaussianBlur(blur))
    out = new(*image.size)
    out.alpha_composite(shadow, dest=offset)
    out.alpha_composite(image)
    return out


@functools.lru_cache(maxsize=64)
def _emoji_glyph(char: str) -> Image.Image:
    font = ImageFont.truetype(EMOJI_FONT, EMOJI_SIZE)
    size = EMOJI_SIZE * 2 * max(1, len(char))
    image = new(size, int(EMOJI_SIZE * 1.6))
    ImageDraw.Draw(image).text((0, 0), char, font=font, embedded_color=True)
    box = image.getbbox()
    if box is None:
        raise ValueError(f"the emoji font has no glyph for {char!r}")
    return image.crop(box)


def emoji_size(char: str) -> tuple[int, int]:
    return _emoji_glyph(char).size


def emoji(char: str, width: float, height: float) -> Image.Image:
    """The glyph scaled to fit inside width x height, keeping its proportions."""
    glyph = _emoji_glyph(char)
    factor = min(width / glyph.width, height / glyph.height)
    size = (max(1, int(round(glyph.width * factor))), max(1, int(round(glyph.height * factor))))
    return glyph.resize(size, Image.LANCZOS)


@functools.lru_cache(maxsize=32)
def font(path: str, size: int) -> ImageFont.FreeTypeFont:
    return ImageFont.truetype(path, max(4, size))


def needs_cjk(text: str) -> bool:
    return any(ord(ch) > 0x2E80 for ch in text)


def fitted_font(text: str, width: float, height: float, path: str = BOLD_FONT, limit: int = 400):
    """The largest font (by binary search) whose rendering of text fits width x height."""
    if needs_cjk(text):
        path = CJK_FONT
    probe = ImageDraw.Draw(new(1, 1))
    low, high = 4, max(5, int(min(limit, height * 1.3)))
    while low < high:
        mid = (low + high + 1) // 2
        box = probe.multiline_textbbox((0, 0), text, font=font(path, mid), align="center")
        if box[2] - box[0] <= width and box[3] - box[1] <= height:
            low = mid
        else:
            high = mid - 1
    return font(path, low)


def text_image(text: str, width: float, height: float, fill=WHITE, outline=BLACK,
               path: str = BOLD_FONT, stroke: float = 0.08) -> Image.Image:
    """Text fitted to width x height, centred, with an outline for readability on any ground."""
    width, height = max(4, int(width)), max(4, int(height))
    chosen = fitted_font(text, width * 0.94, height * 0.9, path)
    stroke_px = max(1, int(chosen.size * stroke)) if outline else 0
    image = new(width, height)
    draw = ImageDraw.Draw(image)
    box = draw.multiline_textbbox((0, 0), text, font=chosen, align="center", stroke_width=stroke_px)
    x = (width - (box[2] - box[0])) / 2 - box[0]
    y = (height - (box[3] - box[1])) / 2 - box[1]
    draw.multiline_text((x, y), text, font=chosen, fill=fill, align="center",
                        stroke_width=stroke_px, stroke_fill=outline)
    return image


def star_points(cx, cy, outer, inner, points=5, rotation=-90.0):
    result = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(rotation + i * 180.0 / points)
        result.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return result


def cloud_shape(draw: ImageDraw.ImageDraw, box, fill, seed: int = 0) -> None:
    """A puffy cloud filling box: a flat base with overlapping round puffs on top."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    rng = np.random.default_rng(seed)
    draw.rounded_rectangle((x0, y0 + h * 0.45, x1, y1), radius=h * 0.27, fill=fill)
    count = max(3, int(w / max(1, h) * 2.2))
    for i in range(count):
        t = (i + 0.5) / count
        r = h * (0.28 + 0.22 * math.sin(math.pi * t)) * (0.9 + 0.2 * rng.random())
        cx = x0 + w * (0.12 + 0.76 * t)
        cy = y0 + h * 0.62 - r * 0.55
        draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=fill)
