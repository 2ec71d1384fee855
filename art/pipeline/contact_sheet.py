"""Lays pictures out side by side, with their names and sizes."""

import math
import struct

from kit import picture, rect, text

from . import BuildError
from .render import png_uri, rasterise

WIDTH = 1600
CAPTION = 30


def _cell(name, data, x, y, side):
    room = side - 8
    if name.endswith(".png"):
        width, height = struct.unpack(">II", data[16:24])
        size, uri = f"{width} × {height}", png_uri(data)
    else:
        width, height, size, uri = room, room, "", png_uri(data).replace("image/png", "image/jpeg", 1)
    scale = min(1, room / max(width, height))
    width, height = width * scale, height * scale
    return (rect(x + 2, y + 2, side - 4, side - 4, "#22406b")
            + f'<image x="{x + (side - width) / 2}" y="{y + (side - height) / 2}" width="{width}" '
            f'height="{height}" href="{uri}"/>'
            + text(name, x + side / 2, y + side + 6, 12, weight=400, width=room)
            + text(size, x + side / 2, y + side + 20, 10, "#8fa3c4", weight=400))


def write(files, target, side):
    names = [name for name in files if name.endswith((".png", ".jpg"))]
    if not names:
        raise BuildError("no picture matches")
    columns = max(1, min(len(names), WIDTH // side))
    width, height = columns * side, math.ceil(len(names) / columns) * (side + CAPTION)
    cells = [_cell(name, files[name].read_bytes(), i % columns * side, i // columns * (side + CAPTION), side)
             for i, name in enumerate(names)]
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(rasterise(picture("", width, height, rect(0, 0, width, height, "#0d1b33"), cells).svg))
