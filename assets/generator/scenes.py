"""Backgrounds and scenery: skies, ground with hills, water, clouds, sun, rainbows, gardens."""
from __future__ import annotations

import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

import canvas as cv


def _rng(row, extra: int = 0):
    return np.random.default_rng(int(row.look.number("seed", 7)) * 7919 + extra)


def gradient(row, w, h):
    look = row.look
    return cv.vertical_gradient(w, h, look.colour("top", "#4aa8f0"), look.colour("bottom", "#d8f1ff"))


def dim(row, w, h):
    alpha = int(row.look.number("alpha", 150))
    return cv.radial_gradient(w, h, (10, 10, 30, int(alpha * 0.8)), (0, 0, 0, alpha))


def _edge_from_points(text: str, w: int, h: int) -> np.ndarray:
    """A ground line through x:y points given in pixels from the bottom-left."""
    points = sorted((float(a), float(b)) for a, b in (pair.split(":") for pair in text.split(",")))
    xs, ys = zip(*points)
    return h - np.interp(np.arange(w), xs, ys)


def _hill_edge(w: int, h: int, horizon: float, hills: float, rng, span: float = 0, offset: float = 0) -> np.ndarray:
    """The ground line; pictures laid side by side share one line when they name the width of the
    whole row (span) and where each starts in it (offset), with the same hill seed."""
    x = np.arange(w, dtype=np.float64) + offset
    top = h * (1 - horizon)
    edge = np.full(w, top)
    for k in range(int(hills)):
        period = (span or w) / (1.3 + k * 1.7 + rng.random())
        edge -= h * 0.035 / (1 + k * 0.6) * (1 + np.sin(2 * math.pi * x / period + rng.random() * 6))
    return edge


def _ground_layer(w, h, edge, colour, rng) -> Image.Image:
    """Ground below edge (pixel rows from the top), shaded darker towards the bottom."""
    y = np.arange(h)[:, None]
    inside = y >= edge[None, :]
    depth = np.clip((y - edge[None, :]) / max(1.0, h * 0.6), 0, 1)
    base = np.array(colour[:3], dtype=np.float32)
    shade = (base[None, None, :] * (1.05 - 0.35 * depth[..., None]))
    noise = rng.normal(0, 5, (h, w, 1)).astype(np.float32)
    rgb = np.clip(shade + noise, 0, 255).astype(np.uint8)
    alpha = (inside * 255).astype(np.uint8)[..., None]
    image = Image.fromarray(np.concatenate([rgb, alpha], axis=2), "RGBA")
    rim = Image.fromarray(np.zeros((h, w, 4), np.uint8), "RGBA")
    draw = ImageDraw.Draw(rim)
    light = cv.shade(colour, 1.25)
    draw.line([(i, float(edge[i])) for i in range(0, w, 4)] + [(w - 1, float(edge[-1]))], fill=light, width=5)
    image.alpha_composite(rim)
    return image


def _water_patch(draw, box, rng):
    x0, y0, x1, y1 = box
    draw.rounded_rectangle(box, radius=min(x1 - x0, y1 - y0) * 0.45, fill=(66, 165, 245, 255),
                           outline=(187, 222, 251, 255), width=4)
    for _ in range(int((x1 - x0) * (y1 - y0) / 4000) + 2):
        cx = x0 + 20 + rng.random() * max(1, x1 - x0 - 40)
        cy = y0 + 12 + rng.random() * max(1, y1 - y0 - 24)
        draw.arc((cx - 18, cy - 5, cx + 18, cy + 5), 200, 340, fill=(227, 242, 253, 255), width=2)


def _scatter_emoji(image, chars, count, band, size, rng):
    for _ in range(count):
        ch = chars[int(rng.random() * len(chars))]
        glyph = cv.emoji(ch, size, size)
        x = rng.random() * (image.width - size)
        y = band[0] + rng.random() * max(1, band[1] - band[0])
        cv.paste(image, glyph, x, y - glyph.height)


def _trees_on_edge(image, edge, count, size, rng):
    """Trees standing on the ground line, spread across the picture."""
    for i in range(count):
        x = (i + 0.2 + 0.6 * rng.random()) * image.width / count
        glyph = cv.emoji("🌳🌲"[i % 2], size, size)
        base = float(edge[min(image.width - 1, int(x))]) + size * 0.12
        cv.paste(image, glyph, x - glyph.width / 2, base - glyph.height)


def scene(row, w, h):
    """Sky (optional), ground with rolling hills, ponds, banks, trees, flowers, fences, courts."""
    look = row.look
    rng = _rng(row)
    if look.get("sky"):
        top, bottom = look.colours("sky", "#4aa8f0,#d8f1ff")
        image = cv.vertical_gradient(w, h, top, bottom)
    else:
        image = cv.new(w, h)
    if look.get("wall"):
        wall = cv.vertical_gradient(w, int(h * 0.62), cv.shade(look.colour("wall", "#b0bec5"), 1.1),
                                    look.colour("wall", "#b0bec5"))
        cv.paste(image, wall, 0, h * 0.38)
    ground = look.colour("ground", "#6cc24a")
    if look.get("banks"):
        _banks(image, look.get("banks"), ground, rng, reeds=bool(look.get("reeds")))
    else:
        if look.get("edge"):
            edge = _edge_from_points(look.get("edge"), w, h)
        else:
            hill_rng = np.random.default_rng(int(look.number("hillseed", 0))) if look.get("hillseed") else rng
            edge = _hill_edge(w, h, look.number("horizon", 0.4), look.number("hills", 3), hill_rng,
                              look.number("span", 0), look.number("offset", 0))
        if look.get("trees"):
            _trees_on_edge(image, edge, int(look.number("trees", 4)), min(150, h * 0.2), rng)
        image.alpha_composite(_ground_layer(w, h, edge, ground, rng))
        if look.get("jungle"):
            _scatter_emoji(image, "🌴🌿🌴", 8, (float(edge.max()) + 10, float(edge.max()) + 40), min(160, h * 0.22), rng)
    draw = ImageDraw.Draw(image)
    for pond in filter(None, (look.get("ponds") or "").split(",")):
        x0, x1, y0, y1 = (float(v) for v in pond.split(":"))
        _water_patch(draw, (x0, h - y1, x1, h - y0), rng)
    if look.get("stripes"):
        for k in range(8):
            y0 = h * 0.4 + k * h * 0.075
            if k % 2:
                draw.rectangle((0, y0, w, y0 + h * 0.075), fill=cv.with_alpha(cv.shade(ground, 1.12), 110))
        draw.line((0, h * 0.6, w, h * 0.6), fill=(255, 255, 255, 200), width=4)
    if look.get("court"):
        draw.rectangle((0, h * 0.78, w, h), fill=(205, 133, 63, 255))
        draw.line((0, h * 0.78, w, h * 0.78), fill=(255, 255, 255, 255), width=5)
        draw.arc((w * 0.35, h * 0.7, w * 0.65, h * 1.1), 180, 360, fill=(255, 255, 255, 255), width=5)
    if look.get("fence"):
        top = h * (1 - look.number("horizon", 0.4)) + 8
        for x in range(0, w, 64):
            draw.rectangle((x, top, x + 8, top + 44), fill=(250, 250, 250, 255))
        draw.rectangle((0, top + 10, w, top + 16), fill=(250, 250, 250, 255))
        draw.rectangle((0, top + 30, w, top + 36), fill=(250, 250, 250, 255))
    if look.get("flowers"):
        band_top = h * (1 - look.number("horizon", 0.3)) + 40 if not look.get("edge") else h * 0.6
        _scatter_emoji(image, "🌼🌷🌸🌻", int(look.number("flowers", 6)), (band_top, h - 10), 40, rng)
    return image


def _banks(image, layout, ground, rng, reeds: bool):
    """Ground bands: 'y0:y1' rows from the bottom, or 'left:x0:x1'/'right:x0:x1' columns."""
    w, h = image.size
    for part in layout.split(","):
        fields = part.split(":")
        layer = cv.new(w, h)
        draw = ImageDraw.Draw(layer)
        if fields[0] in ("left", "right"):
            x0, x1 = float(fields[1]), float(fields[2])
            draw.rectangle((x0, h * 0.18, x1, h), fill=ground)
            draw.rounded_rectangle((x0 - 20 if fields[0] == "right" else x0, h * 0.42, x1 + 20 if fields[0] == "left" else x1,
                                    h * 0.52), radius=20, fill=cv.shade(ground, 1.2))
        else:
            y0, y1 = float(fields[0]), float(fields[1])
            top, bottom = h - y1, h - y0
            wobble = [(x, top + 10 * math.sin(x / 70.0 + rng.random())) for x in range(0, w + 40, 40)]
            draw.polygon(wobble + [(w, bottom), (0, bottom)], fill=ground)
            draw.line(wobble, fill=cv.shade(ground, 1.25), width=5)
            if reeds:
                for x in range(10, w, 55):
                    base = top + 12 + rng.random() * 10
                    draw.line((x, base, x - 6 + rng.random() * 12, base - 30 - rng.random() * 20),
                              fill=cv.shade(ground, 0.7), width=4)
        image.alpha_composite(layer)


def water(row, w, h):
    look = row.look
    image = cv.vertical_gradient(w, h, look.colour("top", "#4fc3f7"), look.colour("bottom", "#0277bd"))
    draw = ImageDraw.Draw(image)
    rng = _rng(row, 3)
    for _ in range(int(w * h / 9000) + 4):
        x, y = rng.random() * w, rng.random() * h
        length = 20 + rng.random() * 40
        draw.arc((x - length, y - 6, x + length, y + 6), 200, 340, fill=(255, 255, 255, 90), width=3)
    return image


def ripples(row, w, h):
    image = cv.new(w, h)
    draw = ImageDraw.Draw(image)
    alpha = int(row.look.number("alpha", 120))
    rng = _rng(row, 5)
    for band in range(6):
        y = h * (band + 0.5) / 6
        points = [(x, y + 5 * math.sin(x / 35.0 + band)) for x in range(0, w + 10, 10)]
        draw.line(points, fill=(255, 255, 255, alpha), width=3)
        for _ in range(w // 160):
            x = rng.random() * w
            draw.ellipse((x - 3, y - 10, x + 3, y - 4), fill=(255, 255, 255, alpha))
    return image


def shimmer(row, w, h):
    k, n = row.look.frame()
    image = cv.new(w, h)
    draw = ImageDraw.Draw(image)
    for band in range(7):
        y = h * (band + 0.5) / 7
        phase = 2 * math.pi * k / n + band
        points = [(x, y + 8 * math.sin(x / 45.0 + phase)) for x in range(0, w + 10, 10)]
        draw.line(points, fill=(255, 255, 255, 200), width=4)
    return image


def wave(row, w, h):
    image = cv.new(w, h)
    draw = ImageDraw.Draw(image)
    draw.arc((2, 2, w - 2, h * 2), 190, 350, fill=row.look.colour("fill", "#ffffff"), width=max(2, h // 5))
    return image


def cloud(row, w, h):
    def paint(draw, s, big):
        cv.cloud_shape(draw, (6 * s, 6 * s, (w - 6) * s, (h - 8) * s), (255, 255, 255, 255), int(row.look.number("seed", 1)))
    image = cv.smooth(paint, w, h, 2)
    shade = cv.vertical_gradient(w, h, (255, 255, 255, 0), (190, 205, 230, 120))
    shade.putalpha(Image.fromarray(np.minimum(np.asarray(shade.getchannel("A")), np.asarray(image.getchannel("A")))))
    image.alpha_composite(shade)
    return image


def cloudband(row, w, h):
    image = cv.new(w, h)
    draw = ImageDraw.Draw(image)
    rng = _rng(row, 9)
    x = -40.0
    while x < w:
        cw = 220 + rng.random() * 260
        ch = h * (0.5 + rng.random() * 0.45)
        cv.cloud_shape(draw, (x, h - ch, x + cw, h), (255, 255, 255, 235), int(rng.integers(1000)))
        x += cw * 0.7
    return image


def sun(row, w, h):
    fill = row.look.colour("fill", "#ffd23f")

    def paint(draw, s, big):
        cx, cy, r = w * s / 2, h * s / 2, min(w, h) * s * 0.3
        for k in range(12):
            a = math.radians(k * 30)
            draw.polygon([(cx + math.cos(a - 0.12) * r * 1.1, cy + math.sin(a - 0.12) * r * 1.1),
                          (cx + math.cos(a) * r * 1.62, cy + math.sin(a) * r * 1.62),
                          (cx + math.cos(a + 0.12) * r * 1.1, cy + math.sin(a + 0.12) * r * 1.1)],
                         fill=cv.shade(fill, 0.92))
        draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=fill, outline=cv.shade(fill, 0.8), width=int(3 * s))
        draw.ellipse((cx - r * 0.45, cy - r * 0.3, cx - r * 0.15, cy), fill=(90, 60, 20, 255))
        draw.ellipse((cx + r * 0.15, cy - r * 0.3, cx + r * 0.45, cy), fill=(90, 60, 20, 255))
        draw.arc((cx - r * 0.5, cy - r * 0.3, cx + r * 0.5, cy + r * 0.6), 20, 160, fill=(90, 60, 20, 255), width=int(4 * s))
    return cv.smooth(paint, w, h)


RAINBOW = [(229, 57, 53), (251, 140, 0), (253, 216, 53), (67, 160, 71), (30, 136, 229), (94, 53, 177)]


def rainbow(row, w, h):
    image = cv.new(w, h)
    draw = ImageDraw.Draw(image)
    band = h * 0.09
    for k, colour in enumerate(RAINBOW):
        inset = k * band
        draw.arc((inset, inset, w - inset, h * 2 - inset), 180, 360, fill=colour + (230,), width=int(band + 1))
    return image


def arch(row, w, h):
    """The fish pick rainbow: the whole arch faint, or one band (band=1..5) solid."""
    image = cv.new(w, h)
    draw = ImageDraw.Draw(image)
    thickness = h * 0.075
    only = int(row.look.number("band", 0))
    alpha = int(row.look.number("alpha", 255))
    for k in range(5):
        if only and k + 1 != only:
            continue
        inset = k * thickness + 4
        colour = RAINBOW[k] + ((alpha if not only else 255),)
        draw.arc((inset, inset, w - inset, h * 2 - inset), 180, 360, fill=colour, width=int(thickness))
    if not only:
        draw.arc((5 * thickness, 5 * thickness, w - 5 * thickness, h * 2 - 5 * thickness), 180, 360,
                 fill=(255, 255, 255, alpha), width=3)
    return image


def track(row, w, h):
    fill = row.look.colour("fill", "#c8915a")
    image = cv.new(w, h, fill)
    draw = ImageDraw.Draw(image)
    if row.look.get("rail"):
        draw.rectangle((0, 0, w, h * 0.35), fill=(250, 250, 250, 255))
        for x in range(0, w, 48):
            draw.rectangle((x, 0, x + 6, h), fill=(230, 230, 230, 255))
    else:
        for x in range(0, w, 60):
            draw.line((x, h / 2, x + 30, h / 2), fill=(255, 255, 255, 200), width=3)
        draw.rectangle((0, 0, w, 4), fill=cv.shade(fill, 0.7))
        draw.rectangle((0, h - 4, w, h), fill=cv.shade(fill, 0.7))
    return image


def panel(row, w, h):
    fill = row.look.colour("fill", "#6d4c41")
    image = cv.vertical_gradient(w, h, cv.shade(fill, 1.2), cv.shade(fill, 0.8))
    draw = ImageDraw.Draw(image)
    for x in range(0, w, 80):
        draw.line((x, 0, x, h), fill=cv.shade(fill, 0.7), width=2)
    draw.rectangle((0, 0, w - 1, h - 1), outline=row.look.colour("line", "#3e2723"), width=6)
    return image


def grassfront(row, w, h):
    image = cv.new(w, h)
    draw = ImageDraw.Draw(image)
    rng = _rng(row)
    height = row.look.number("height", 70)
    draw.rectangle((0, h - height * 0.4, w, h), fill=(85, 139, 47, 255))
    for x in range(0, w, 9):
        tip = h - height * (0.6 + 0.4 * rng.random())
        draw.polygon([(x - 6, h), (x + 6, h), (x + rng.random() * 8 - 4, tip)], fill=(104, 159, 56, 255))
    return image


def garden(row, w, h):
    """Teddy attack gardens: row 1 is the far garden, rows 2-4 hide the chimneys of the row above."""
    k = int(row.look.number("row", 1))
    rng = np.random.default_rng(200 + k)
    image = cv.new(w, h)
    draw = ImageDraw.Draw(image)
    tops = {1: 470, 2: 470, 3: 300, 4: 130}
    chimneys = {2: ((220, 450), (512, 450), (760, 450)), 3: ((215, 280), (512, 280), (760, 280)),
                4: ((210, 110), (512, 110), (760, 110))}
    green = [(139, 195, 74), (124, 179, 66), (104, 159, 56), (85, 139, 47)][k - 1]
    top = h - tops[k] - (30 if k == 1 else 0)
    draw.rectangle((0, top, w, h), fill=green + (255,))
    for x in range(0, w, 40):
        draw.ellipse((x - 30, top - 18 - rng.random() * 10, x + 30, top + 18), fill=green + (255,))
    if k == 1:
        for cx in (220, 512, 760):
            _chimney(draw, cx, h - 450, back=True)
    else:
        for cx, cy in chimneys[k]:
            _chimney(draw, cx, h - cy, back=False)
        for x in range(0, w, 130):
            glyph = cv.emoji("🌼🌷"[int(rng.random() * 2)], 36, 36)
            cv.paste(image, glyph, x + rng.random() * 60, top + 30)
    return image


def _chimney(draw, cx, cy, back: bool):
    brick = (176, 84, 58, 255)
    if back:
        draw.ellipse((cx - 62, cy - 26, cx + 62, cy + 14), fill=(40, 25, 20, 255))
        return
    draw.rectangle((cx - 60, cy - 10, cx + 60, cy + 60), fill=brick, outline=(110, 50, 35, 255), width=3)
    for y in range(int(cy), int(cy + 60), 16):
        draw.line((cx - 60, y, cx + 60, y), fill=(130, 60, 40, 255), width=2)
    draw.rectangle((cx - 70, cy - 26, cx + 70, cy - 8), fill=(150, 70, 48, 255), outline=(100, 45, 30, 255), width=3)


def mound(row, w, h):
    part = row.look.get("part", "back")
    image = cv.new(w, h)
    draw = ImageDraw.Draw(image)
    if part == "back":
        draw.ellipse((0, h * 0.35, w, h * 1.5), fill=(141, 110, 99, 255))
    elif part == "holes":
        for cx in (0.14, 0.43, 0.75):
            draw.ellipse((w * cx - 40, h * 0.55, w * cx + 40, h * 0.75), fill=(40, 25, 20, 255))
    else:
        draw.rectangle((0, h * 0.7, w, h), fill=(102, 187, 106, 255))
        for x in range(0, w, 10):
            draw.polygon([(x - 6, h * 0.72), (x + 6, h * 0.72), (x, h * 0.6)], fill=(76, 175, 80, 255))
    return image


def plants(row, w, h):
    k, n = row.look.frame()
    image = cv.new(w, h)
    draw = ImageDraw.Draw(image)
    sway = 14 if k == 1 else -14
    for i, x in enumerate(range(40, w, 90)):
        length = h * (0.5 + 0.4 * ((i * 37) % 10) / 10)
        points = [(x + sway * math.sin(t / 10 * math.pi) * t / 10, length * t / 10) for t in range(11)]
        draw.line(points, fill=(46, 125, 50, 230), width=9)
        for t in range(2, 10, 2):
            px, py = points[t]
            draw.ellipse((px - 10, py - 5, px + 10, py + 5), fill=(67, 160, 71, 230))
    return image


def vines(row, w, h):
    image = cv.new(w, h)
    draw = ImageDraw.Draw(image)
    fill = row.look.colour("fill", "#2e7d32")
    count = 1 if row.look.get("single") else 5
    for i in range(count):
        x = w / 2 if count == 1 else w * (i + 0.5) / count
        points = [(x + 8 * math.sin(y / 30.0 + i), y) for y in range(0, int(h * (0.7 + 0.3 * (i % 2))), 6)]
        draw.line(points, fill=fill, width=6)
        for px, py in points[::5]:
            draw.ellipse((px - 9, py - 5, px + 9, py + 5), fill=cv.shade(fill, 1.3))
    return image


def dots(row, w, h):
    image = cv.new(w, h)
    draw = ImageDraw.Draw(image)
    for x in range(8, w, 22):
        draw.ellipse((x - 4, h / 2 - 4, x + 4, h / 2 + 4), fill=cv.with_alpha(row.look.colour("fill", "#ffffff"), 150))
    return image


def poster(row, w, h):
    look = row.look
    image = cv.vertical_gradient(w, h, look.colour("top", "#1f4e9a"), look.colour("bottom", "#8fd0ff"))
    title = cv.text_image(look.get("text", ""), w * 0.8, h * 0.22, fill=(255, 255, 255, 255), outline=(20, 40, 90, 255))
    cv.paste_centred(image, cv.drop_shadow(title), w / 2, h * 0.3)
    sub = cv.text_image(look.get("sub", ""), w * 0.6, h * 0.07, fill=(255, 250, 220, 255), outline=(20, 40, 90, 255))
    cv.paste_centred(image, sub, w / 2, h * 0.45)
    chars = look.get("emoji", "")
    for i, ch in enumerate(chars):
        glyph = cv.emoji(ch, w * 0.12, h * 0.16)
        cv.paste_centred(image, glyph, w * (i + 1) / (len(chars) + 1), h * 0.85)
    return image


STYLES = {
    "gradient": gradient, "dim": dim, "scene": scene, "water": water, "ripples": ripples, "shimmer": shimmer,
    "wave": wave, "cloud": cloud, "cloudband": cloudband, "sun": sun, "rainbow": rainbow, "arch": arch,
    "track": track, "panel": panel, "grassfront": grassfront, "garden": garden, "mound": mound,
    "plants": plants, "vines": vines, "dots": dots, "poster": poster,
}
