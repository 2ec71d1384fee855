"""Lettering. (x, y) is the middle of the capitals; `width` shrinks the words until they fit."""

import functools
import struct
import subprocess
from pathlib import Path
from xml.sax.saxutils import escape

from .palette import GOLD_FILL, OUTLINE, WHITE
from .svg import tag

_CAP_HEIGHT = 0.711


@functools.cache
def _advances():
    """The advance of each character of Roboto Black, in ems, from the font's cmap and hmtx tables."""
    found = subprocess.run(["fc-match", "-f", "%{file}", "Roboto:black"], capture_output=True, text=True,
                           check=True)
    font = Path(found.stdout).read_bytes()

    def word(at):
        return struct.unpack_from(">H", font, at)[0]

    tables = dict(struct.unpack_from(">4s4xI", font, 12 + 16 * i) for i in range(word(4)))
    cmap = tables[b"cmap"]
    maps = (cmap + struct.unpack_from(">I", font, cmap + 8 + 8 * i)[0] for i in range(word(cmap + 2)))
    table = next(at for at in maps if word(at) == 4)
    stride, em, last = word(table + 6), word(tables[b"head"] + 18), word(tables[b"hhea"] + 34) - 1
    advances = {}
    for at in range(table + 14, table + 12 + stride, 2):
        first, delta, indirect = (word(at + 2 + stride * column) for column in (1, 2, 3))
        for code in range(first, word(at) + 1):
            glyph = word(at + 2 + 3 * stride + indirect + 2 * (code - first)) if indirect else code
            advances[chr(code)] = word(tables[b"hmtx"] + 4 * min((glyph + delta) & 0xFFFF, last)) / em
    return advances


def text_width(words, size):
    return size * sum(_advances().get(character, 1) for character in words)


def fitted_size(words, size, width):
    return min(size, width / text_width(words, 1)) if width and words else size


def text(words, x, y, size, fill=WHITE, width=None, outline=None, outline_width=None, weight=900,
         anchor="middle", family="Roboto", **attributes):
    size = fitted_size(words, size, width)
    if outline:
        attributes.update(stroke=outline, stroke_width=outline_width or size * 0.17, stroke_linejoin="round",
                          paint_order="stroke")
    return tag("text", escape(words), x=x, y=y + size * _CAP_HEIGHT / 2, font_family=family, font_size=size,
               font_weight=weight, text_anchor=anchor, fill=fill, **attributes)


def gold_text(words, x, y, size, width=None, fill=GOLD_FILL, outline=OUTLINE, **attributes):
    """Title lettering: a gold face, a dark outline and a little depth. The outline fits the width too."""
    if width and words:
        size = min(size, width / (text_width(words, 1) + 0.2))
    return (text(words, x, y + size * 0.06, size, outline, outline=outline, **attributes)
            + text(words, x, y, size, fill, outline=outline, **attributes))
