"""Fails when a library includes a header of a library that it does not link."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SDL_USERS = {"engine", "desktop"}

folders, uses = {}, {}
for line in Path(sys.argv[1]).read_text().splitlines():
    name, folder, used = line.split("\t")
    folders[Path(folder).resolve()] = name
    uses[name] = {name}.union(*(uses[other] for other in used.split()))


def library_of(path):
    return next((folders[parent] for parent in path.parents if parent in folders), None)


faults = []
for source in sorted({path for folder in folders for path in folder.rglob("*") if path.suffix in (".h", ".cpp")}):
    library, text = library_of(source), source.read_text()
    if "#include <SDL" in text and library not in SDL_USERS:
        faults.append(f"{source.relative_to(ROOT)} includes SDL")
    for header in re.findall(r'^#include "(.+)"', text, re.MULTILINE):
        for path in (ROOT / "src" / header, ROOT / header):
            if path.exists() and library_of(path) not in uses[library]:
                faults.append(f"{source.relative_to(ROOT)} includes {header}, which {library} does not link")
sys.exit("\n".join(faults) or 0)
