"""Finds the assets that the source folders describe."""

import importlib
from fnmatch import fnmatch
from pathlib import Path

from kit import Picture

from . import BuildError

ROOT = Path(__file__).resolve().parent.parent
MACHINERY = {"kit", "pipeline"}


def _source_files():
    found = (path.relative_to(ROOT) for pattern in ("*/**/*.py", "*/**/*.svg") for path in ROOT.glob(pattern))
    return sorted(path for path in found if path.parts[0] not in MACHINERY)


def _assets_of(source):
    if source.suffix == ".svg":
        name = source.stem if source.stem.endswith(".jpg") else source.stem + ".png"
        return [Picture(name, (ROOT / source).read_text(encoding="utf-8"))]
    module = importlib.import_module(".".join(source.with_suffix("").parts))
    return module.assets() if hasattr(module, "assets") else []


def collect(only=()):
    """Every asset, or those chosen by source folder, source file or a glob of names."""
    wanted = [choice.removeprefix("art/") for choice in only]
    places = [choice for choice in wanted if (ROOT / choice).exists()]
    globs = [choice for choice in wanted if choice not in places]
    origins, chosen = {}, []
    for source in _source_files():
        whole = not only or any(source.is_relative_to(place) for place in places)
        for asset in _assets_of(source) if whole or globs else []:
            if asset.name in origins:
                raise BuildError(f"{asset.name} is made by both {origins[asset.name]} and {source}")
            if not set(asset.name).isdisjoint(":/"):
                raise BuildError(f"{source}: the name {asset.name} holds a colon or a slash")
            origins[asset.name] = source
            if whole or any(fnmatch(asset.name, glob) for glob in globs):
                chosen.append(asset)
    return chosen
