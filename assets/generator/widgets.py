"""Buttons, plates, bars, boards, hit areas, word art and the game props drawn as vector shapes."""
from __future__ import annotations

import math

from PIL import Image, ImageDraw

import canvas as cv

INK = (33, 33, 33, 255)


def shape(row, w, h, ctx):
    look = row.look
    fill = look.colour("fill", "#90caf9")
    line = look.colour("line", "#00000000") if look.get("line") else cv.shade(fill, 0.65)
    kind = look.get("shape", "round")
    # size=FW,FH draws the shape that part of the picture, centred (the rest stays clear)
    fw, fh = look.numbers("size", (1.0, 1.0))

    def paint(draw, s, big):
        W, H = w * s, h * s
        lw = max(1, int(min(w, h) * 0.06 * s)) if min(w, h) > 12 else max(1, int(s))
        mx, my = W * (1 - fw) / 2, H * (1 - fh) / 2
        box = (mx + lw / 2, my + lw / 2, W - mx - lw / 2 - 1, H - my - lw / 2 - 1)
        if kind == "rect":
            draw.rectangle(box, fill=fill, outline=line, width=lw)
        elif kind in ("round", "stand"):
            draw.rounded_rectangle(box, radius=min(W, H) * 0.25, fill=fill, outline=line, width=lw)
            if kind == "stand":
                draw.rectangle((W * 0.4, 0, W * 0.6, H), fill=cv.shade(fill, 0.8))
        elif kind == "court":
            _court(draw, box, W, H, lw, fill, line)
        elif kind in ("ellipse", "circle"):
            draw.ellipse(box, fill=fill, outline=line, width=lw)
        elif kind == "stone":
            x0, y0, x1, y1 = box
            draw.rounded_rectangle(box, radius=min(x1 - x0, y1 - y0) * 0.4, fill=fill, outline=line, width=lw)
            draw.arc((x0 + (x1 - x0) * 0.15, y0 + (y1 - y0) * 0.2, x0 + (x1 - x0) * 0.5, y0 + (y1 - y0) * 0.6), 200, 300,
                     fill=cv.shade(fill, 1.3), width=lw)
        elif kind in ("arrow-up", "arrow-down"):
            pts = [(W * 0.5, H * 0.05), (W * 0.95, H * 0.5), (W * 0.68, H * 0.5), (W * 0.68, H * 0.95),
                   (W * 0.32, H * 0.95), (W * 0.32, H * 0.5), (W * 0.05, H * 0.5)]
            if kind == "arrow-down":
                pts = [(x, H - y) for x, y in pts]
            draw.polygon(pts, fill=fill, outline=line, width=lw)
        if look.get("clip") == "lower":
            draw.rectangle((0, 0, W, H / 2), fill=(0, 0, 0, 0))
        elif look.get("clip") == "upper":
            draw.rectangle((0, H / 2, W, H), fill=(0, 0, 0, 0))
    image = cv.smooth(paint, w, h, 2 if w * h < 250000 else 1)
    if look.get("emoji"):
        cv.paste_centred(image, cv.emoji(look.get("emoji"), w * 0.7, h * 0.7), w / 2, h / 2)
    return image


def _court(draw, box, W, H, lw, fill, line):
    """A wooden floor seen from above: planks, a centre line and circle, a key at each end."""
    draw.rounded_rectangle(box, radius=min(W, H) * 0.12, fill=fill, outline=line, width=lw)
    for k in range(1, 6):
        y = H * k / 6
        draw.line((lw * 2, y, W - lw * 2, y), fill=cv.shade(fill, 0.88), width=max(1, lw // 3))
    paint = (255, 255, 255, 235)
    inset = lw * 2.2
    thin = max(1, lw // 2)
    draw.rectangle((inset, inset, W - inset, H - inset), outline=paint, width=thin)
    draw.line((W / 2, inset, W / 2, H - inset), fill=paint, width=thin)
    r = H * 0.2
    draw.ellipse((W / 2 - r, H / 2 - r, W / 2 + r, H / 2 + r), outline=paint, width=thin)
    for x0, x1 in ((inset, W * 0.2), (W * 0.8, W - inset)):
        draw.rectangle((x0, H * 0.32, x1, H * 0.68), outline=paint, width=thin)


def line(row, w, h, ctx):
    look = row.look
    (x0, y0), (x1, y1) = (tuple(float(v) for v in look.get(k).split(",")) for k in ("start", "end"))

    def paint(draw, s, big):
        width = int(look.number("width", 8) * s)
        fill = look.colour("fill", "#8d5524")
        draw.line((x0 * w * s, y0 * h * s, x1 * w * s, y1 * h * s), fill=fill, width=width)
        draw.line((x0 * w * s, y0 * h * s, x1 * w * s, y1 * h * s), fill=cv.shade(fill, 1.3), width=max(1, width // 4))
    return cv.smooth(paint, w, h)


def _glyph(draw, name, cx, cy, r, colour):
    """Simple, readable pictograms for the buttons."""
    lw = max(2, int(r * 0.22))
    if name == "play":
        draw.polygon([(cx - r * 0.45, cy - r * 0.6), (cx - r * 0.45, cy + r * 0.6), (cx + r * 0.6, cy)], fill=colour)
    elif name == "pause":
        draw.rectangle((cx - r * 0.45, cy - r * 0.55, cx - r * 0.12, cy + r * 0.55), fill=colour)
        draw.rectangle((cx + r * 0.12, cy - r * 0.55, cx + r * 0.45, cy + r * 0.55), fill=colour)
    elif name == "home":
        draw.polygon([(cx, cy - r * 0.65), (cx - r * 0.65, cy), (cx + r * 0.65, cy)], fill=colour)
        draw.rectangle((cx - r * 0.45, cy, cx + r * 0.45, cy + r * 0.55), fill=colour)
    elif name in ("next", "forward"):
        draw.polygon([(cx - r * 0.6, cy - r * 0.55), (cx + r * 0.05, cy), (cx - r * 0.6, cy + r * 0.55)], fill=colour)
        draw.polygon([(cx - r * 0.05, cy - r * 0.55), (cx + r * 0.65, cy), (cx - r * 0.05, cy + r * 0.55)], fill=colour)
    elif name == "back":
        draw.polygon([(cx + r * 0.6, cy - r * 0.55), (cx - r * 0.05, cy), (cx + r * 0.6, cy + r * 0.55)], fill=colour)
        draw.polygon([(cx + r * 0.05, cy - r * 0.55), (cx - r * 0.65, cy), (cx + r * 0.05, cy + r * 0.55)], fill=colour)
    elif name == "replay":
        draw.arc((cx - r * 0.55, cy - r * 0.55, cx + r * 0.55, cy + r * 0.55), 40, 330, fill=colour, width=lw)
        draw.polygon([(cx + r * 0.35, cy - r * 0.75), (cx + r * 0.75, cy - r * 0.35), (cx + r * 0.2, cy - r * 0.2)], fill=colour)
    elif name in ("sound-on", "sound-off"):
        draw.polygon([(cx - r * 0.6, cy - r * 0.22), (cx - r * 0.3, cy - r * 0.22), (cx + r * 0.05, cy - r * 0.55),
                      (cx + r * 0.05, cy + r * 0.55), (cx - r * 0.3, cy + r * 0.22), (cx - r * 0.6, cy + r * 0.22)], fill=colour)
        if name == "sound-on":
            for k in (1, 2):
                rr = r * (0.25 + 0.22 * k)
                draw.arc((cx - rr + r * 0.1, cy - rr, cx + rr + r * 0.1, cy + rr), 300, 60, fill=colour, width=lw)
        else:
            draw.line((cx + r * 0.2, cy - r * 0.3, cx + r * 0.7, cy + r * 0.3), fill=(229, 57, 53, 255), width=lw)
            draw.line((cx + r * 0.2, cy + r * 0.3, cx + r * 0.7, cy - r * 0.3), fill=(229, 57, 53, 255), width=lw)
    elif name == "settings":
        for k in range(8):
            a = math.radians(k * 45)
            draw.line((cx, cy, cx + math.cos(a) * r * 0.7, cy + math.sin(a) * r * 0.7), fill=colour, width=int(lw * 1.6))
        draw.ellipse((cx - r * 0.48, cy - r * 0.48, cx + r * 0.48, cy + r * 0.48), fill=colour)
        draw.ellipse((cx - r * 0.2, cy - r * 0.2, cx + r * 0.2, cy + r * 0.2), fill=(0, 0, 0, 0))
    elif name == "close":
        draw.line((cx - r * 0.45, cy - r * 0.45, cx + r * 0.45, cy + r * 0.45), fill=colour, width=lw)
        draw.line((cx - r * 0.45, cy + r * 0.45, cx + r * 0.45, cy - r * 0.45), fill=colour, width=lw)
    elif name == "share":
        points = [(cx - r * 0.4, cy), (cx + r * 0.35, cy - r * 0.42), (cx + r * 0.35, cy + r * 0.42)]
        draw.line((points[1], points[0], points[2]), fill=colour, width=lw)
        for x, y in points:
            draw.ellipse((x - r * 0.18, y - r * 0.18, x + r * 0.18, y + r * 0.18), fill=colour)
    elif name == "menu":
        for dy in (-0.35, 0.35):
            for dx in (-0.35, 0.35):
                draw.rounded_rectangle((cx + dx * r - r * 0.25, cy + dy * r - r * 0.25, cx + dx * r + r * 0.25,
                                        cy + dy * r + r * 0.25), radius=r * 0.08, fill=colour)
    elif name == "down":
        draw.polygon([(cx - r * 0.55, cy - r * 0.2), (cx + r * 0.55, cy - r * 0.2), (cx, cy + r * 0.5)], fill=colour)
    elif name == "jump":
        draw.polygon([(cx - r * 0.55, cy + r * 0.2), (cx + r * 0.55, cy + r * 0.2), (cx, cy - r * 0.5)], fill=colour)


def button(row, w, h, ctx):
    look = row.look
    fill = look.colour("fill", "#43a047")
    text = look.get("text")
    round_shape = look.get("shape") == "round" or w != h
    # size=F draws the button F times as large as its picture, centred at centre=FX,FY (fractions
    # from the top-left corner), leaving the rest of the picture clear.
    size = look.number("size", 1.0)
    fx, fy = (float(v) for v in look.get("centre", "0.5,0.5").split(","))

    def paint(draw, s, big):
        W, H = w * s * size, h * s * size
        left, top = (fx * w * s - W / 2), (fy * h * s - H / 2)
        lw = max(2, int(min(W, H) * 0.06))
        box = (left + lw, top + lw, left + W - lw, top + H - lw)
        draw_shape = draw.rounded_rectangle if round_shape else draw.ellipse
        kwargs = {"radius": min(W, H) * 0.3} if round_shape else {}
        draw_shape((box[0], box[1] + lw, box[2], box[3]), fill=cv.shade(fill, 0.6), **kwargs)
        draw_shape((box[0], box[1], box[2], box[3] - lw), fill=fill, outline=cv.WHITE, width=lw, **kwargs)
        draw.ellipse((left + W * 0.25, top + H * 0.12, left + W * 0.75, top + H * 0.3), fill=cv.with_alpha(cv.WHITE, 60))
        r = min(W, H) * 0.36
        cx = left + W * (0.28 if text and w > h * 1.3 else 0.5)
        cy = top + H * (0.4 if text and w <= h * 1.3 else 0.48)
        _glyph(draw, look.get("glyph", "play"), cx, cy, r if not (text and w <= h * 1.3) else r * 0.8, cv.WHITE)
    image = cv.smooth(paint, w, h)
    if text:
        if w > h * 1.3:
            label = cv.text_image(text, w * 0.5, h * 0.5, fill=cv.WHITE, outline=cv.shade(fill, 0.5))
            cv.paste_centred(image, label, w * 0.66, h * 0.46)
        else:
            label = cv.text_image(text, w * 0.62, h * 0.22, fill=cv.WHITE, outline=cv.shade(fill, 0.5))
            cv.paste_centred(image, label, w / 2, h * 0.72)
    return image


def plate(row, w, h, ctx):
    """A label plate; size=FW,FH draws it that part of the picture, centred (for a plate the game
    places so near the window's edge that the whole picture would be cut)."""
    look = row.look
    fill = look.colour("fill", "#5d4037")
    fw, fh = look.numbers("size", (1.0, 1.0))

    def paint(draw, s, big):
        W, H = w * s * fw, h * s * fh
        x0, y0 = w * s * (1 - fw) / 2, h * s * (1 - fh) / 2
        lw = max(2, int(H * 0.07))
        draw.rounded_rectangle((x0 + lw, y0 + lw, x0 + W - lw, y0 + H - lw), radius=H * 0.35, fill=fill,
                               outline=look.colour("line", "#ffffff"), width=lw)
        draw.rounded_rectangle((x0 + lw * 3, y0 + lw * 2.5, x0 + W - lw * 3, y0 + H * 0.45), radius=H * 0.2,
                               fill=cv.with_alpha(cv.WHITE, 40))
    image = cv.smooth(paint, w, h)
    if look.get("emoji"):
        cv.paste_centred(image, cv.emoji(look.get("emoji"), h * 0.7, h * 0.7), h * 0.55, h / 2)
    return image


def bar(row, w, h, ctx):
    """A rounded bar with an optional caption; band=F draws the bar in the middle F of the height and
    the caption above it (for a bar the game covers with a second, filling bar of nearly its size)."""
    look = row.look
    fill = look.colour("fill", "#1e88e5")
    band = look.number("band", 1.0)
    image = cv.new(w, h)
    draw = ImageDraw.Draw(image)
    bh = h * band
    top = (h - bh) / 2
    lw = max(1, int(bh) // 8)
    draw.rounded_rectangle((0, top, w - 1, top + bh - 1), radius=bh / 2, fill=fill, outline=look.colour("line", "#ffffff"), width=lw)
    draw.rounded_rectangle((bh / 3, top + lw + 1, w - bh / 3, top + bh * 0.42), radius=bh / 5, fill=cv.with_alpha(cv.WHITE, 70))
    if look.get("caption"):
        if band < 1:
            caption = cv.text_image(look.get("caption"), w * 0.6, top * 0.95, fill=cv.WHITE, outline=fill)
            cv.paste_centred(image, caption, w / 2, top / 2)
        else:
            cv.paste_centred(image, cv.text_image(look.get("caption"), w * 0.6, h * 0.8), w / 2, h / 2)
    return image


def board(row, w, h, ctx):
    look = row.look
    fill, edge = look.colour("fill", "#fff3d6"), look.colour("line", "#a1662f")

    def paint(draw, s, big):
        W, H = w * s, h * s
        lw = int(14 * s)
        draw.rounded_rectangle((lw, lw * 1.5, W - lw, H - lw / 2), radius=40 * s, fill=cv.shade(edge, 0.6))
        draw.rounded_rectangle((lw, lw, W - lw, H - lw), radius=40 * s, fill=fill, outline=edge, width=lw)
        draw.rounded_rectangle((W * 0.12, H * 0.08, W * 0.88, H * 0.3), radius=24 * s, fill=cv.shade(fill, 0.92))
        for x in (W * 0.08, W * 0.92):
            draw.polygon(cv.star_points(x, H * 0.1, 26 * s, 11 * s), fill=(255, 202, 40, 255), outline=edge)
    return cv.smooth(paint, w, h, 2)


def hitarea(row, w, h, ctx):
    """Invisible in the games (opacity 0 or hidden); white so a tint shows, with a dashed border."""
    image = cv.new(w, h, (255, 255, 255, 70))
    draw = ImageDraw.Draw(image)
    dash = max(4, min(w, h) // 6)
    for x in range(0, w, dash * 2):
        draw.line((x, 0, min(w, x + dash), 0), fill=cv.WHITE, width=2)
        draw.line((x, h - 1, min(w, x + dash), h - 1), fill=cv.WHITE, width=2)
    for y in range(0, h, dash * 2):
        draw.line((0, y, 0, min(h, y + dash)), fill=cv.WHITE, width=2)
        draw.line((w - 1, y, w - 1, min(h, y + dash)), fill=cv.WHITE, width=2)
    if row.look.get("arrow") == "up":
        draw.polygon([(w / 2, h * 0.08), (w * 0.8, h * 0.3), (w * 0.2, h * 0.3)], fill=(255, 255, 255, 170))
        draw.rectangle((w * 0.42, h * 0.3, w * 0.58, h * 0.9), fill=(255, 255, 255, 170))
    if row.look.get("caption") and min(w, h) >= 20:
        cv.paste_centred(image, cv.text_image(row.look.get("caption"), w * 0.9, min(h * 0.3, 40), fill=cv.WHITE,
                                              outline=(90, 90, 90, 255)), w / 2, h / 2)
    return image


def textart(row, w, h, ctx):
    fill = row.look.colour("fill", "#e53935")
    art = cv.text_image(row.look.get("text", "?"), w, h, fill=fill, outline=cv.WHITE, stroke=0.1)
    return cv.drop_shadow(art, offset=(4, 5), blur=3)


TITLE = "Tamboree"
TITLE_COLOURS = [(229, 57, 53), (251, 140, 0), (253, 216, 53), (67, 160, 71), (30, 136, 229), (142, 36, 170),
                 (229, 57, 53), (251, 140, 0)]


def title_frame(k: int, w: int, h: int) -> Image.Image:
    """Frame k of 12: the letters of the title arrive one by one, then bounce and sparkle."""
    image = cv.new(w, h)
    shown = min(k, len(TITLE))
    chosen = cv.fitted_font(TITLE, w * 0.9, h * 0.5, cv.BOLD_FONT)
    draw = ImageDraw.Draw(image)
    total = draw.textlength(TITLE, font=chosen)
    x = (w - total) / 2
    for i, ch in enumerate(TITLE):
        advance = draw.textlength(ch, font=chosen)
        if i < shown:
            lift = 0
            if k > len(TITLE) and k < 12:
                lift = -h * 0.06 * math.sin(math.pi * ((i + k) % 4) / 3)
            colour = TITLE_COLOURS[(i + (k if k > len(TITLE) else 0)) % len(TITLE_COLOURS)]
            draw.text((x, h * 0.22 + lift), ch, font=chosen, fill=colour + (255,), stroke_width=max(2, chosen.size // 12),
                      stroke_fill=cv.WHITE)
        x += advance
    glyph = cv.emoji("🐰", h * 0.3, h * 0.3)
    cv.paste(image, glyph, w * 0.03, h * 0.66)
    if k >= 9:
        for i in range(k - 7):
            sx, sy = w * (0.1 + 0.16 * i), h * (0.12 if i % 2 else 0.86)
            draw.polygon(cv.star_points(sx, sy, h * 0.06, h * 0.025), fill=(255, 235, 59, 255))
    return image


def title(row, w, h, ctx):
    return title_frame(row.look.frame()[0], w, h)


def clock(row, w, h, ctx):
    """A dark face, so that the white digits the games write on it read, with a red rim and light
    hour marks. size=F shrinks the face about the picture's centre; alpha=A lets what stands behind
    the clock show through the face."""
    look = row.look
    part = look.get("part", "back")
    size = look.number("size", 1.0)
    face = (38, 50, 90, int(look.number("alpha", 235)))

    def paint(draw, s, big):
        W, H = w * s, h * s
        r = (min(W, H) / 2 - 2 * s) * size
        cx, cy = W / 2, H / 2
        if part == "back":
            rim = max(2, int(r * 0.14))
            draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=face, outline=(229, 57, 53, 255), width=rim)
            draw.rectangle((cx - r * 0.15, cy - r * 1.18, cx + r * 0.15, cy - r * 0.9), fill=(229, 57, 53, 255))
        else:
            for k in range(12):
                a = math.radians(k * 30)
                draw.line((cx + math.cos(a) * r * 0.7, cy + math.sin(a) * r * 0.7, cx + math.cos(a) * r * 0.82,
                           cy + math.sin(a) * r * 0.82), fill=(255, 255, 255, 200), width=max(1, int(r * 0.05)))
            draw.arc((cx - r * 0.95, cy - r * 0.95, cx + r * 0.95, cy + r * 0.95), 200, 250,
                     fill=cv.with_alpha(cv.WHITE, 120), width=max(1, int(r * 0.07)))
    return cv.smooth(paint, w, h)


def ringbar(row, w, h, ctx):
    fill = row.look.colour("fill", "#43a047")

    def paint(draw, s, big):
        r = min(w, h) * s / 2 - 3 * s
        draw.ellipse((w * s / 2 - r, h * s / 2 - r, w * s / 2 + r, h * s / 2 + r), outline=fill, width=int(r * 0.22))
    return cv.smooth(paint, w, h)


def meter(row, w, h, ctx):
    """The race speed meter: frame, fifty segments (each picture draws only its own) and cover."""
    part = row.look.get("part", "frame")
    image = cv.new(w, h)
    draw = ImageDraw.Draw(image)
    x0, x1, y0, y1 = w * 0.05, w * 0.95, h * 0.62, h * 0.88
    if part == "frame":
        draw.rounded_rectangle((2, 2, w - 3, h - 3), radius=h * 0.2, outline=(236, 239, 241, 255), width=4)
        draw.rounded_rectangle((x0 - 3, y0 - 3, x1 + 3, y1 + 3), radius=6, fill=(38, 50, 56, 255))
    elif part == "segment":
        k, n = row.look.frame()
        t = (k - 1) / max(1, n - 1)
        colour = cv.mix((76, 175, 80, 255), (253, 216, 53, 255), min(1, t * 2)) if t < 0.5 else \
            cv.mix((253, 216, 53, 255), (229, 57, 53, 255), (t - 0.5) * 2)
        step = (x1 - x0) / n
        top = y1 - (y1 - y0) * (0.45 + 0.55 * t)
        draw.rectangle((x0 + (k - 1) * step + 1, top, x0 + k * step - 1, y1), fill=colour)
    else:
        label = cv.text_image("SPEED", w * 0.3, h * 0.3, fill=cv.WHITE, outline=(38, 50, 56, 255))
        cv.paste(image, label, w * 0.05, h * 0.02)
        draw.rounded_rectangle((x0, y0, x1, y0 + (y1 - y0) * 0.3), radius=4, fill=(255, 255, 255, 60))
    return image


def glass(row, w, h, ctx):
    fill = row.look.colour("fill", "#b3e5fc")
    image = cv.new(w, h)
    draw = ImageDraw.Draw(image)
    draw.rounded_rectangle((2, 2, w - 3, h - 3), radius=14, fill=cv.with_alpha(fill, 70), outline=(255, 255, 255, 255), width=6)
    draw.line((w * 0.2, h * 0.85, w * 0.45, h * 0.15), fill=(255, 255, 255, 120), width=8)
    draw.line((w * 0.35, h * 0.85, w * 0.55, h * 0.3), fill=(255, 255, 255, 90), width=4)
    return image


def hoop(row, w, h, ctx):
    """Basketball hoop halves: the back rim and net, or the front rim and net strings."""
    front = row.look.get("part") == "front"
    rim_y = h * 0.37

    def paint(draw, s, big):
        W, H, ry = w * s, h * s, rim_y * s
        left, right = W * 0.1, W * 0.9
        net = (250, 250, 250, 255) if front else (200, 200, 200, 255)
        for i in range(7):
            t = i / 6
            xt = left + (right - left) * t
            xb = W * 0.28 + (W * 0.44) * t
            draw.line((xt, ry, xb, H * 0.97), fill=net, width=int(2 * s))
        for j in range(1, 4):
            y = ry + (H * 0.97 - ry) * j / 4
            inset = (W * 0.18) * j / 4
            draw.line((left + inset, y, right - inset, y), fill=net, width=int(2 * s))
        arc = (left, ry - H * 0.1, right, ry + H * 0.1)
        draw.arc(arc, 0 if front else 180, 180 if front else 360, fill=(244, 81, 30, 255), width=int(6 * s))
    return cv.smooth(paint, w, h)


def goal(row, w, h, ctx):
    image = cv.new(w, h)
    draw = ImageDraw.Draw(image)
    post = max(6, w // 40)
    for x in range(post, w - post, 18):
        draw.line((x, post, x, h), fill=(255, 255, 255, 150), width=2)
    for y in range(post, h, 18):
        draw.line((post, y, w - post, y), fill=(255, 255, 255, 150), width=2)
    draw.rectangle((0, 0, w, post), fill=cv.WHITE)
    if row.look.get("posts") != "no":
        draw.rectangle((0, 0, post, h), fill=cv.WHITE)
        draw.rectangle((w - post, 0, w, h), fill=cv.WHITE)
    return image


def target(row, w, h, ctx):
    def paint(draw, s, big):
        W, H = w * s, h * s
        for k, colour in enumerate([(229, 57, 53, 230), (255, 255, 255, 230), (229, 57, 53, 230), (255, 255, 255, 230)]):
            fx = 1 - k * 0.22
            draw.ellipse((W / 2 - W / 2 * fx + 2 * s, H / 2 - H / 2 * fx + 2 * s, W / 2 + W / 2 * fx - 2 * s,
                          H / 2 + H / 2 * fx - 2 * s), fill=colour)
    return cv.smooth(paint, w, h)


def cannon(row, w, h, ctx):
    look = row.look
    part = look.get("part", "side")
    k, n = look.frame()

    def paint(draw, s, big):
        W, H = w * s, h * s
        metal, dark = (84, 110, 122, 255), (38, 50, 56, 255)
        if part == "upright":
            draw.rounded_rectangle((W * 0.3, H * 0.02, W * 0.7, H * 0.75), radius=W * 0.15, fill=metal, outline=dark, width=int(4 * s))
            draw.ellipse((W * 0.26, 0, W * 0.74, H * 0.1), fill=dark)
            draw.ellipse((W * 0.08, H * 0.62, W * 0.92, H * 1.0), fill=(121, 85, 72, 255), outline=dark, width=int(4 * s))
            return
        recoil = {1: 0.0, 2: 0.06, 3: 0.12}.get(k, 0.0) if part == "side" else 0.0
        if part in ("side", "barrel"):
            cx, cy = W * (0.42 - recoil), H * 0.45
            pts = [(cx - W * 0.25, cy + H * 0.12), (cx + W * 0.45, cy - H * 0.28), (cx + W * 0.52, cy - H * 0.12),
                   (cx - W * 0.18, cy + H * 0.28)]
            draw.polygon(pts, fill=metal, outline=dark)
            if part == "side" and k >= 2:
                mx, my = cx + W * 0.52, cy - H * 0.22
                draw.polygon(cv.star_points(mx, my, H * 0.22 * (k - 1) / 2, H * 0.09), fill=(255, 171, 64, 255))
        if part in ("side", "base"):
            draw.ellipse((W * 0.18, H * 0.5, W * 0.55, H * 0.95), fill=(121, 85, 72, 255), outline=dark, width=int(4 * s))
            draw.ellipse((W * 0.32, H * 0.65, W * 0.41, H * 0.8), fill=dark)
    return cv.smooth(paint, w, h, 2)


def boat(row, w, h, ctx):
    part = row.look.get("part", "hull")
    image = cv.new(w, h)
    draw = ImageDraw.Draw(image)
    if part == "hull":
        draw.polygon([(w * 0.02, h * 0.55), (w * 0.98, h * 0.55), (w * 0.85, h * 0.92), (w * 0.15, h * 0.92)],
                     fill=(141, 85, 36, 255), outline=(78, 52, 46, 255))
        draw.line((w * 0.5, h * 0.55, w * 0.5, h * 0.02), fill=(78, 52, 46, 255), width=6)
        draw.polygon([(w * 0.52, h * 0.05), (w * 0.52, h * 0.45), (w * 0.85, h * 0.45)], fill=(255, 255, 255, 255))
    elif part == "front":
        draw.rectangle((w * 0.05, h * 0.6, w * 0.95, h * 0.72), fill=(255, 193, 7, 255), outline=(78, 52, 46, 255), width=3)
    else:
        draw.ellipse((0, h * 0.82, w, h), fill=(225, 245, 254, 200))
    return image


def pot(row, w, h, ctx):
    front = row.look.get("part") == "front"
    image = cv.new(w, h)
    draw = ImageDraw.Draw(image)
    if front:
        draw.polygon([(w * 0.08, h * 0.3), (w * 0.92, h * 0.3), (w * 0.75, h * 0.98), (w * 0.25, h * 0.98)],
                     fill=(109, 76, 65, 255), outline=(62, 39, 35, 255))
        draw.rectangle((w * 0.05, h * 0.25, w * 0.95, h * 0.38), fill=(141, 110, 99, 255), outline=(62, 39, 35, 255))
    else:
        draw.ellipse((w * 0.08, h * 0.18, w * 0.92, h * 0.42), fill=(62, 39, 35, 255))
    return image


def basket(row, w, h, ctx):
    front = row.look.get("part") == "front"
    weave, dark = (205, 133, 63, 255), (139, 90, 43, 255)

    def paint(draw, s, big):
        W, H = w * s, h * s
        if front:
            draw.polygon([(W * 0.05, H * 0.45), (W * 0.95, H * 0.45), (W * 0.82, H * 0.97), (W * 0.18, H * 0.97)], fill=weave, outline=dark)
            for y in range(int(H * 0.5), int(H * 0.95), int(10 * s)):
                draw.line((W * 0.1, y, W * 0.9, y), fill=dark, width=int(2 * s))
            draw.rounded_rectangle((W * 0.02, H * 0.4, W * 0.98, H * 0.52), radius=6 * s, fill=dark)
        else:
            draw.ellipse((W * 0.05, H * 0.3, W * 0.95, H * 0.6), fill=dark)
            draw.arc((W * 0.2, 0, W * 0.8, H * 0.9), 180, 360, fill=dark, width=int(6 * s))
    return cv.smooth(paint, w, h)


def nest(row, w, h, ctx):
    def paint(draw, s, big):
        W, H = w * s, h * s
        draw.ellipse((W * 0.02, H * 0.3, W * 0.98, H * 0.98), fill=(141, 110, 99, 255))
        draw.ellipse((W * 0.12, H * 0.3, W * 0.88, H * 0.62), fill=(93, 64, 55, 255))
        for i in range(14):
            y = H * (0.45 + 0.035 * (i % 7))
            draw.arc((W * 0.03, y - H * 0.1, W * 0.97, y + H * 0.25), 10, 170, fill=(188, 170, 164, 255), width=int(2 * s))
    return cv.smooth(paint, w, h)


def egg(row, w, h, ctx):
    """An egg in its colour; shells=N draws N shells (bands), the last one cracked."""
    look = row.look
    fill = look.colour("fill", "#fff8e1")
    shells = int(look.number("shells", 0))

    def paint(draw, s, big):
        W, H = w * s, h * s
        box = (W * 0.08, H * 0.04, W * 0.92, H * 0.96)
        if look.get("button"):
            draw.ellipse((W * 0.08, H * 0.08, W * 0.92, H * 1.0), fill=cv.shade(fill, 0.55))
            box = (W * 0.08, H * 0.02, W * 0.92, H * 0.92)
        draw.ellipse(box, fill=fill, outline=cv.shade(fill, 0.6), width=int(3 * s))
        draw.ellipse((W * 0.28, H * 0.16, W * 0.45, H * 0.36), fill=cv.with_alpha(cv.WHITE, 150))
        for k in range(1, shells):
            inset = W * 0.07 * k
            draw.ellipse((box[0] + inset, box[1] + inset * 1.2, box[2] - inset, box[3] - inset * 1.2),
                         outline=(255, 255, 255, 220), width=int(4 * s))
        if shells == 1:
            cx, cy = W / 2, H * 0.55
            zig = [(cx - W * 0.3 + i * W * 0.1, cy + (H * 0.06 if i % 2 else -H * 0.06)) for i in range(7)]
            draw.line(zig, fill=(60, 40, 30, 255), width=int(3 * s))
    image = cv.smooth(paint, w, h)
    if shells:
        label = cv.text_image(str(shells), w * 0.4, h * 0.25, fill=cv.WHITE, outline=(40, 40, 40, 255))
        cv.paste_centred(image, label, w / 2, h * 0.72)
    return image


def swimring(row, w, h, ctx):
    look = row.look
    fill = look.colour("fill", "#ff7043")

    def paint(draw, s, big):
        W, H = w * s, h * s
        top = H * 0.22 if look.get("string") else 0
        box = (3 * s, top + 3 * s, W - 3 * s, H - 3 * s)
        thick = min(W, H - top) * 0.28
        draw.ellipse(box, fill=fill, outline=cv.shade(fill, 0.6), width=int(2 * s))
        for k in range(4):
            draw.pieslice(box, k * 90 + 30, k * 90 + 60, fill=cv.WHITE)
        draw.ellipse((box[0] + thick, box[1] + thick * 0.8, box[2] - thick, box[3] - thick * 0.8), fill=(0, 0, 0, 0),
                     outline=cv.shade(fill, 0.6), width=int(2 * s))
        if look.get("string"):
            draw.line((W / 2, 0, W / 2, top + 4 * s), fill=(250, 250, 250, 255), width=int(3 * s))
        if look.get("clip") == "upper":
            draw.rectangle((0, (box[1] + box[3]) / 2, W, H), fill=(0, 0, 0, 0))
    return cv.smooth(paint, w, h)


def lilypad(row, w, h, ctx):
    fill = row.look.colour("fill", "#43a047")

    def paint(draw, s, big):
        W, H = w * s, h * s
        draw.ellipse((2 * s, H * 0.2, W - 2 * s, H - 2 * s), fill=cv.shade(fill, 0.7))
        draw.ellipse((2 * s, 2 * s, W - 2 * s, H * 0.85), fill=fill, outline=cv.shade(fill, 0.6), width=int(2 * s))
        draw.pieslice((2 * s, 2 * s, W - 2 * s, H * 0.85), 80, 100, fill=(0, 0, 0, 0))
        for a in (200, 250, 300, 340):
            r = math.radians(a)
            draw.line((W / 2, H * 0.43, W / 2 + math.cos(r) * W * 0.4, H * 0.43 + math.sin(r) * H * 0.35),
                      fill=cv.shade(fill, 1.3), width=int(2 * s))
    return cv.smooth(paint, w, h)


def bubble(row, w, h, ctx):
    look = row.look
    k, n = look.frame()
    burst = bool(look.get("burst"))

    def paint(draw, s, big):
        W, H = w * s, h * s
        r = min(W, H) * 0.44
        cx, cy = W / 2, H / 2
        if not burst:
            draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(179, 229, 252, 70), outline=(225, 245, 254, 230), width=int(4 * s))
            draw.arc((cx - r * 0.7, cy - r * 0.7, cx + r * 0.3, cy + r * 0.3), 190, 260, fill=cv.WHITE, width=int(6 * s))
            return
        t = k / n
        for i in range(10):
            a = math.radians(i * 36 + 10)
            d = r * (0.6 + 0.6 * t)
            x, y = cx + math.cos(a) * d, cy + math.sin(a) * d
            size = r * 0.16 * (1 - t * 0.8)
            draw.ellipse((x - size, y - size, x + size, y + size), fill=(225, 245, 254, int(230 * (1 - t * 0.7))))
    return cv.smooth(paint, w, h)


STYLES = {"shape": shape, "line": line, "button": button, "plate": plate, "bar": bar, "board": board,
          "hitarea": hitarea, "textart": textart, "title": title, "clock": clock, "ringbar": ringbar,
          "meter": meter, "glass": glass, "hoop": hoop, "goal": goal, "target": target, "cannon": cannon,
          "boat": boat, "pot": pot, "basket": basket, "nest": nest, "egg": egg, "swimring": swimring,
          "lilypad": lilypad, "bubble": bubble}
