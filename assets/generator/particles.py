"""Particle-emitter descriptions in the common XML property-list format.

Positions and speeds are in the units of the node that shows the emitter (the games scale those
nodes to the reference layout). Emitters that the games put at (0, 0) to cover the whole screen
(finish stars, rising stars) emit around the centre of the 1024 x 768 reference screen through
their own source position.
"""
from __future__ import annotations

from looks import parse_colour

ALPHA, ADD, ONE_MINUS_ALPHA = 770, 1, 771

BASE = dict(maxParticles=50, angle=90, angleVariance=10, duration=-1, blendFuncSource=ALPHA,
            blendFuncDestination=ONE_MINUS_ALPHA, startParticleSize=24, startParticleSizeVariance=8,
            finishParticleSize=12, finishParticleSizeVariance=4, sourcePositionx=0, sourcePositiony=0,
            sourcePositionVariancex=0, sourcePositionVariancey=0, emitterType=0, gravityx=0, gravityy=0,
            speed=100, speedVariance=30, radialAcceleration=0, radialAccelVariance=0, tangentialAcceleration=0,
            tangentialAccelVariance=0, particleLifespan=1.5, particleLifespanVariance=0.5, rotationStart=0,
            rotationStartVariance=0, rotationEnd=0, rotationEndVariance=0, maxRadius=0, maxRadiusVariance=0,
            minRadius=0, rotatePerSecond=0, rotatePerSecondVariance=0)

PRESETS = {
    "falling": dict(maxParticles=60, angle=270, angleVariance=15, speed=70, sourcePositionVariancex=512,
                    particleLifespan=7, startParticleSize=26, finishParticleSize=18, rotationEnd=360, rotationEndVariance=180),
    "burst": dict(maxParticles=300, duration=1.5, angleVariance=180, speed=320, speedVariance=120, gravityy=-220,
                  particleLifespan=2.2, startParticleSize=44, finishParticleSize=8, sourcePositionx=512, sourcePositiony=384,
                  sourcePositionVariancex=320, sourcePositionVariancey=160, blendFuncDestination=ADD, rotationEnd=540),
    "rising": dict(maxParticles=200, duration=2.0, angleVariance=15, speed=260, speedVariance=80, particleLifespan=2.8,
                   sourcePositionx=512, sourcePositiony=0, sourcePositionVariancex=512, startParticleSize=36,
                   blendFuncDestination=ADD, rotationEnd=360),
    "sparkle": dict(maxParticles=40, duration=0.6, angleVariance=180, speed=130, particleLifespan=0.8,
                    startParticleSize=30, finishParticleSize=4, blendFuncDestination=ADD),
    "fountain": dict(maxParticles=120, duration=1.0, angleVariance=45, speed=380, speedVariance=100, gravityy=-450,
                     particleLifespan=1.6, startParticleSize=34, finishParticleSize=10, blendFuncDestination=ADD),
    "muzzle": dict(maxParticles=40, duration=0.15, angleVariance=25, speed=260, speedVariance=80, particleLifespan=0.3,
                   particleLifespanVariance=0.1, startParticleSize=40, finishParticleSize=6, blendFuncDestination=ADD),
    "cracks": dict(maxParticles=25, duration=0.2, angleVariance=180, speed=220, speedVariance=80, gravityy=-600,
                   particleLifespan=0.8, startParticleSize=22, finishParticleSize=16, rotationEnd=720, rotationEndVariance=360),
    "bubbles": dict(maxParticles=40, angleVariance=8, speed=50, speedVariance=20, sourcePositionVariancex=512,
                    particleLifespan=8, particleLifespanVariance=2, startParticleSize=12, finishParticleSize=16,
                    tangentialAccelVariance=20),
    "trail": dict(maxParticles=30, angleVariance=180, speed=30, particleLifespan=1.0, startParticleSize=12, finishParticleSize=4),
    "fire": dict(maxParticles=150, duration=1.5, angleVariance=20, speed=130, speedVariance=40, particleLifespan=1.0,
                 sourcePositionVariancex=40, startParticleSize=54, finishParticleSize=10, blendFuncDestination=ADD),
    "confetti": dict(maxParticles=220, duration=2.0, angleVariance=20, speed=520, speedVariance=150, gravityy=-320,
                     particleLifespan=2.5, sourcePositionVariancey=200, startParticleSize=18, finishParticleSize=14,
                     rotationEnd=720, rotationEndVariance=360),
    "rain": dict(maxParticles=300, angle=250, angleVariance=4, speed=650, speedVariance=80, particleLifespan=1.5,
                 sourcePositionVariancex=700, startParticleSize=18, finishParticleSize=18),
    "wind": dict(maxParticles=40, angle=0, angleVariance=4, speed=520, speedVariance=120, particleLifespan=2.5,
                 sourcePositionVariancey=384, startParticleSize=60, finishParticleSize=40),
    "leaves": dict(maxParticles=30, angle=0, angleVariance=15, speed=260, speedVariance=80, particleLifespan=4,
                   sourcePositionVariancey=384, startParticleSize=30, finishParticleSize=26, rotatePerSecond=0,
                   rotationEnd=720, rotationEndVariance=360, gravityy=-30),
}


def settings(row) -> dict:
    look = row.look
    if look.style not in PRESETS:
        raise ValueError(f"unknown particle preset {look.style!r} (one of {', '.join(sorted(PRESETS))})")
    values = dict(BASE)
    values.update(PRESETS[look.style])
    if look.get("side") == "right" and look.style in ("wind", "leaves"):
        values["angle"] = 180
    if look.get("side") == "right" and look.style == "confetti":
        values["angle"] = 135
    if look.get("side") == "left" and look.style == "confetti":
        values["angle"] = 45
    if look.get("big"):
        values.update(maxParticles=20, startParticleSize=30, finishParticleSize=38, speed=70)
    if look.get("small"):
        values.update(maxParticles=15, startParticleSize=14, finishParticleSize=10)
    start, finish = [parse_colour(c) for c in look.get("colors", "#ffffff,#ffffff").split(",")]
    for prefix, colour, alpha in (("startColor", start, 1.0), ("finishColor", finish, 0.0 if look.style != "rain" else 0.6)):
        for channel, value in zip(("Red", "Green", "Blue"), colour[:3]):
            values[prefix + channel] = round(value / 255, 3)
            values[prefix + "Variance" + channel] = 0.1 if prefix == "startColor" else 0.0
        values[prefix + "Alpha"] = alpha
        values[prefix + "VarianceAlpha"] = 0.0
    values["textureFileName"] = look.get("texture")
    return values


def plist_text(values: dict) -> str:
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>"]
    for key in sorted(values):
        value = values[key]
        lines.append(f"\t<key>{key}</key>")
        if isinstance(value, str):
            lines.append(f"\t<string>{value}</string>")
        elif isinstance(value, int):
            lines.append(f"\t<integer>{value}</integer>")
        else:
            lines.append(f"\t<real>{value}</real>")
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)


def write_particle(row, out_dir):
    with open(f"{out_dir}/{row.name}", "w", encoding="utf-8") as handle:
        handle.write(plist_text(settings(row)))
