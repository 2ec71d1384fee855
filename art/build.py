#!/usr/bin/env python3
"""Builds every picture and sound from its source. See README.md."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from pipeline import BuildError, contact_sheet, pack, render, sources


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, help="folder for the plain files")
    parser.add_argument("--pack", type=Path, help="folder for the masked files that the client runs from")
    parser.add_argument("--sheet", type=Path, help="write a contact sheet of the chosen pictures")
    parser.add_argument("--cell", type=int, default=190, help="side of a contact sheet's cell")
    parser.add_argument("only", nargs="*", help="for --sheet: folders, source files or globs of asset names")
    args = parser.parse_args()
    if not (args.out or args.pack or args.sheet):
        parser.error("give --out, --pack or --sheet")
    if args.only and (args.out or args.pack):
        parser.error("a selection goes with --sheet alone")

    files = render.render_all(sources.collect(args.only))
    if args.out:
        pack.write_plain(files, args.out)
    if args.pack:
        pack.write_masked(files, args.pack)
    if args.sheet:
        contact_sheet.write(files, args.sheet, args.cell)


if __name__ == "__main__":
    try:
        main()
    except BuildError as error:
        sys.exit(f"art: {error}")
