#!/usr/bin/python3
"""Generates the placeholder asset pack from the manifest.

    assetgen.py MANIFEST OUTDIR [--jobs N] [--only NAME ...] [--no-contact-sheet]

Every row of the manifest becomes one file in OUTDIR (fonts become fonts.json, and a contact sheet
shows every picture with its name). Work is spread over N processes. A problem is reported with
the manifest line it comes from, and the exit status is 1.
"""
from __future__ import annotations

import argparse
import multiprocessing
import os
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import contact  # noqa: E402
import fonts  # noqa: E402
import particles  # noqa: E402
import pictures  # noqa: E402
import sheets  # noqa: E402
import sounds  # noqa: E402
from manifest import ManifestError, read_manifest  # noqa: E402

_state = {}


def _init_worker(manifest_path: str, out_dir: str) -> None:
    rows = read_manifest(manifest_path)
    _state["rows"] = {row.name: row for row in rows}
    _state["ctx"] = pictures.Context(rows)
    _state["out"] = out_dir


def _make(name: str):
    row = _state["rows"][name]
    out = _state["out"]
    try:
        if row.kind == "picture":
            _state["ctx"].draw(row).save(os.path.join(out, row.name), optimize=False, compress_level=6)
        elif row.kind == "sheet":
            sheets.write_sheet(row, _state["rows"][row.look.get("texture")], out)
        elif row.kind == "particle":
            particles.write_particle(row, out)
        elif row.kind == "voice":
            sounds.make_voice(row, out)
        elif row.kind == "effect":
            sounds.make_effect(row, out)
        return None
    except Exception as error:  # reported with its manifest line, the run goes on
        detail = "".join(traceback.format_exception_only(type(error), error)).strip()
        return f"{row.where}: {row.name}: {detail}"


def static_checks(rows) -> list[str]:
    """Problems that need no drawing: unknown styles, sheets without textures, particle textures."""
    by_name = {row.name: row for row in rows}
    problems = []
    for row in rows:
        if row.kind == "picture" and not pictures.known_style(row.look.style):
            problems.append(f"{row.where}: {row.name}: unknown picture style {row.look.style!r}")
        if row.kind == "particle":
            texture = row.look.get("texture")
            if texture not in by_name or by_name[texture].kind != "picture":
                problems.append(f"{row.where}: {row.name}: texture={texture!r} must be a picture row")
            if row.look.style not in particles.PRESETS:
                problems.append(f"{row.where}: {row.name}: unknown particle preset {row.look.style!r}")
        if row.kind == "sheet":
            try:
                sheets.layout(row, by_name[row.look.get("texture")])
            except (ValueError, KeyError) as error:
                problems.append(f"{row.where}: {row.name}: {error}")
    return problems


def _job_order(rows):
    """Slow jobs first (sounds, big pictures) so the pool finishes evenly."""
    def cost(row):
        if row.kind in ("voice", "effect"):
            return 3_000_000 if row.look.style == "music" else 600_000
        return row.width * row.height
    return [row.name for row in sorted(rows, key=cost, reverse=True)
            if row.generated and row.kind != "sheet-texture"]


def main(argv=None) -> int:
    parser = argparse.ArgumentParser(description="Generate the placeholder asset pack.")
    parser.add_argument("manifest")
    parser.add_argument("out_dir")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--only", nargs="*", help="generate only these names (for trying a look)")
    parser.add_argument("--no-contact-sheet", action="store_true")
    args = parser.parse_args(argv)
    started = time.monotonic()
    try:
        rows = read_manifest(args.manifest)
    except ManifestError as error:
        print(error, file=sys.stderr)
        return 1
    except OSError as error:
        print(f"assetgen: cannot read the manifest: {error}", file=sys.stderr)
        return 1
    problems = static_checks(rows)
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1
    os.makedirs(args.out_dir, exist_ok=True)
    names = _job_order(rows)
    if args.only:
        unknown = set(args.only) - {row.name for row in rows}
        if unknown:
            print(f"assetgen: not in the manifest: {', '.join(sorted(unknown))}", file=sys.stderr)
            return 1
        names = [n for n in names if n in set(args.only)]
    with multiprocessing.Pool(max(1, args.jobs), _init_worker, (args.manifest, args.out_dir)) as pool:
        problems = [p for p in pool.imap_unordered(_make, names, chunksize=4) if p]
    problems += fonts.write_fonts(rows, args.out_dir)
    if not args.only and not args.no_contact_sheet and not problems:
        contact.write_contact_sheet([r for r in rows if r.kind in ("picture", "sheet-texture")], args.out_dir)
    if problems:
        print("\n".join(sorted(problems)), file=sys.stderr)
        return 1
    print(f"assetgen: {len(names)} files in {args.out_dir} ({time.monotonic() - started:.1f} s, {args.jobs} jobs)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
