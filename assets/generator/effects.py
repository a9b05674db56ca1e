"""Frame sequences that visibly change (blasts grow, splashes rise and fall, ripples spread) and
the small textures of the particle descriptions."""
from __future__ import annotations

import math

import numpy as np
from PIL import Image, ImageDraw

import canvas as cv


def _t(row):
    k, n = row.look.frame()
    return k, n, (k - 1) / max(1, n - 1)


def blast(row, w, h, ctx):
    k, n, t = _t(row)
    core = row.look.colour("fill", "#ffd54f")

    def paint(draw, s, big):
        cx, cy, r = w * s / 2, h * s / 2, min(w, h) * s / 2
        grow = 0.25 + 0.75 * min(1, t * 1.6)
        fade = 1 - max(0, t - 0.6) / 0.4
        outer = r * grow
        draw.polygon(cv.star_points(cx, cy, outer, outer * 0.55, 10, rotation=k * 9), fill=(255, 111, 0, int(255 * fade)))
        draw.polygon(cv.star_points(cx, cy, outer * 0.72, outer * 0.4, 8, rotation=k * 13), fill=cv.with_alpha(core, int(255 * fade)))
        draw.ellipse((cx - outer * 0.3, cy - outer * 0.3, cx + outer * 0.3, cy + outer * 0.3), fill=(255, 255, 255, int(255 * fade)))
        if t > 0.5:
            for i in range(8):
                a = math.radians(i * 45 + k * 5)
                d = r * (0.6 + 0.4 * t)
                draw.ellipse((cx + math.cos(a) * d - r * 0.08, cy + math.sin(a) * d - r * 0.08,
                              cx + math.cos(a) * d + r * 0.08, cy + math.sin(a) * d + r * 0.08), fill=(120, 120, 120, int(200 * fade)))
    return cv.smooth(paint, w, h, 2)


def splash(row, w, h, ctx):
    k, n, t = _t(row)

    def paint(draw, s, big):
        W, H = w * s, h * s
        rise = math.sin(math.pi * min(1.0, t * 1.1))
        for i in range(9):
            x = W * (0.1 + 0.8 * i / 8)
            height = H * (0.25 + 0.5 * (1 - abs(i - 4) / 4)) * rise
            draw.line((x, H * 0.9, x + (i - 4) * W * 0.02, H * 0.9 - height), fill=(129, 212, 250, 230), width=int(8 * s))
            draw.ellipse((x - 7 * s, H * 0.9 - height - 7 * s, x + 7 * s, H * 0.9 - height + 7 * s), fill=(225, 245, 254, 240))
        draw.ellipse((W * 0.1, H * 0.82, W * 0.9, H * 0.98), fill=(79, 195, 247, 200))
    return cv.smooth(paint, w, h, 2)


def ripple(row, w, h, ctx):
    """A touch ripple that spreads and fades: its last frame has faded out, because the games leave
    the last frame where the touch was."""
    k, n, t = _t(row)

    def paint(draw, s, big):
        cx, cy, r = w * s / 2, h * s / 2, min(w, h) * s / 2 - 2 * s
        for i in range(3):
            rr = r * (0.2 + 0.8 * t) * (1 - i * 0.25)
            if rr > 2:
                draw.ellipse((cx - rr, cy - rr, cx + rr, cy + rr), outline=(255, 255, 255, int(255 * (1 - t))), width=int(5 * s))
        draw.ellipse((cx - r * 0.12, cy - r * 0.12, cx + r * 0.12, cy + r * 0.12), fill=(255, 235, 59, int(255 * (1 - t))))
    return cv.smooth(paint, w, h)


def waterring(row, w, h, ctx):
    k, n, t = _t(row)

    def paint(draw, s, big):
        W, H = w * s, h * s
        for i in range(2):
            f = (0.25 + 0.75 * t) * (1 - 0.35 * i)
            draw.ellipse((W / 2 - W / 2 * f, H / 2 - H / 2 * f, W / 2 + W / 2 * f, H / 2 + H / 2 * f),
                         outline=(255, 255, 255, int(230 * (1 - t * 0.7))), width=int(4 * s))
    return cv.smooth(paint, w, h)


def fire(row, w, h, ctx):
    k, n, t = _t(row)

    def paint(draw, s, big):
        W, H = w * s, h * s
        sway = [-0.08, 0.0, 0.08][(k - 1) % 3] * W
        for colour, scale in (((255, 87, 34, 255), 1.0), ((255, 160, 0, 255), 0.72), ((255, 235, 59, 255), 0.45)):
            base_w, top = W * 0.42 * scale, H * (1 - 0.95 * scale)
            pts = [(W / 2 - base_w, H * 0.95), (W / 2 - base_w * 0.7, H * 0.6), (W / 2 + sway, top),
                   (W / 2 + base_w * 0.7, H * 0.6), (W / 2 + base_w, H * 0.95)]
            draw.polygon(pts, fill=colour)
            draw.ellipse((W / 2 - base_w, H * 0.7, W / 2 + base_w, H * 0.98), fill=colour)
    return cv.smooth(paint, w, h, 2)


def sparkle(row, w, h, ctx):
    k, n, t = _t(row)

    def paint(draw, s, big):
        cx, cy, r = w * s / 2, h * s / 2, min(w, h) * s / 2
        for i in range(6):
            a = math.radians(i * 60 + k * 10)
            d = r * (0.2 + 0.65 * t)
            x, y = cx + math.cos(a) * d, cy + math.sin(a) * d
            size = r * 0.22 * (1 - 0.6 * t)
            draw.polygon(cv.star_points(x, y, size, size * 0.45), fill=[(255, 235, 59, 255), (255, 64, 129, 255), (64, 196, 255, 255)][i % 3])
    return cv.smooth(paint, w, h)


def texture(row, w, h, ctx):
    """Particle textures: white or light so the emitter's colours tint them."""
    kind = row.look.get("shape", "dot")
    if kind in ("dot", "smoke"):
        return cv.radial_gradient(w, h, (255, 255, 255, 255), (255, 255, 255, 0))
    if kind == "streak":
        return _soft_streak(w, h)

    def paint(draw, s, big):
        W, H = w * s, h * s
        white = (255, 255, 255, 255)
        if kind == "star":
            draw.polygon(cv.star_points(W / 2, H / 2, W * 0.48, W * 0.2), fill=white)
        elif kind == "drop":
            draw.ellipse((0, H * 0.4, W, H), fill=white)
            draw.polygon([(0, H * 0.7), (W / 2, 0), (W, H * 0.7)], fill=white)
        elif kind == "leaf":
            draw.ellipse((W * 0.1, H * 0.25, W * 0.9, H * 0.75), fill=white)
            draw.line((W * 0.1, H / 2, W * 0.95, H / 2), fill=(200, 200, 200, 255), width=int(s))
        elif kind == "bubble":
            draw.ellipse((s, s, W - s, H - s), outline=white, width=int(3 * s))
            draw.ellipse((W * 0.25, H * 0.25, W * 0.4, H * 0.4), fill=white)
        elif kind == "flame":
            draw.polygon([(W * 0.2, H * 0.9), (W / 2, H * 0.05), (W * 0.8, H * 0.9)], fill=white)
            draw.ellipse((W * 0.2, H * 0.55, W * 0.8, H * 0.98), fill=white)
        elif kind == "shard":
            draw.polygon([(W * 0.1, H * 0.2), (W * 0.9, H * 0.4), (W * 0.4, H * 0.95)], fill=white)
        elif kind == "confetti":
            draw.rectangle((W * 0.15, H * 0.3, W * 0.85, H * 0.7), fill=white)
    return cv.smooth(paint, w, h, 4)


def _soft_streak(w, h):
    """A wisp of air: a thin horizontal line of light that fades out towards every edge, so that
    emitters drawing it as a square show no box."""
    x = np.linspace(-1, 1, w)[None, :]
    y = np.linspace(-1, 1, h)[:, None]
    along = np.clip(1 - x * x, 0, 1) ** 1.5
    across = np.exp(-(y / 0.08) ** 2)
    alpha = (200 * along * across).astype(np.uint8)
    rgba = np.dstack([np.full((h, w), 255, np.uint8)] * 3 + [alpha])
    return Image.fromarray(rgba, "RGBA")


STYLES = {"blast": blast, "splash": splash, "ripple": ripple, "waterring": waterring, "fire": fire,
          "sparkle": sparkle, "texture": texture}
