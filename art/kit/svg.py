"""SVG as strings. Shapes take further attributes as keywords: stroke_width=2 gives stroke-width="2"."""

import hashlib
import math
import re
from dataclasses import dataclass

_definitions = {}


@dataclass(frozen=True)
class Picture:
    name: str
    svg: str


def join(*parts):
    """Flattens strings, lists and generators of strings; None and False are skipped."""
    return "".join(part if isinstance(part, str) else join(*part) for part in parts if part)


def tag(name, *children, **attributes):
    pairs = "".join(f' {key.rstrip("_").replace("_", "-")}="{round(value, 3) if isinstance(value, float) else value}"'
                    for key, value in attributes.items() if value is not None)
    return f"<{name}{pairs}>{join(children)}</{name}>"


def define(name, *children, **attributes):
    """Registers a gradient, filter, clip or pattern. A picture carries the definitions that it refers to."""
    key = "d" + hashlib.sha1(tag(name, children, **attributes).encode()).hexdigest()[:10]
    _definitions[key] = tag(name, children, id=key, **attributes)
    return f"url(#{key})"


def _used_definitions(markup, found):
    for key in re.findall(r"url\(#(d[0-9a-f]{10})\)", markup):
        if key not in found:
            found[key] = _definitions[key]
            _used_definitions(found[key], found)
    return found


def picture(name, width, height, *body, scale=1):
    """A .png or .jpg of width x height units, rendered at `scale` pixels to the unit."""
    markup = join(body)
    return Picture(name, tag("svg", tag("defs", _used_definitions(markup, {}).values()), markup,
                             xmlns="http://www.w3.org/2000/svg", width=round(width * scale),
                             height=round(height * scale), viewBox=f"0 0 {width} {height}"))


def tile_sheet(name, width, height, tiles, columns=None, scale=1):
    """Tiles of width x height each, row by row; one row unless `columns` is given."""
    tiles = list(tiles)
    columns = columns or len(tiles)
    cells = [place(clip(rect(0, 0, width, height), tile), i % columns * width, i // columns * height)
             for i, tile in enumerate(tiles)]
    return picture(name, width * columns, height * math.ceil(len(tiles) / columns), cells, scale=scale)


def group(*body, **attributes):
    return tag("g", body, **attributes)


def place(body, x=0, y=0, scale=1, rotate=0, **attributes):
    """Moves the body's origin to (x, y), scaled (one factor or a pair) and turned about that origin."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    return group(body, transform=f"translate({x:.2f} {y:.2f}) rotate({rotate:.2f}) scale({sx:.4f} {sy:.4f})",
                 **attributes)


def mirrored(*body, axis=0):
    """The body and its reflection in the vertical line x = axis."""
    markup = join(body)
    return markup + place(markup, 2 * axis, 0, (-1, 1))


def around(count, *body, start=0):
    """Copies of the body turned evenly about the origin."""
    markup = join(body)
    return join(place(markup, rotate=start + 360 * i / count) for i in range(count))


def rect(x, y, width, height, fill="#000", radius=0, **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius or None, fill=fill, **attributes)


def circle(x, y, radius, fill="#000", **attributes):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill="#000", **attributes):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def path(d, fill="#000", **attributes):
    return tag("path", d=d, fill=fill, **{"stroke_linejoin": "round", **attributes})


def line(d, colour, width=2, **attributes):
    """A stroked path with round ends."""
    return path(d, "none", stroke=colour, stroke_width=width, **{"stroke_linecap": "round", **attributes})


def polygon(points, fill="#000", **attributes):
    return path("M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z", fill, **attributes)


def _stops(colours):
    """A stop is a colour ("#rrggbbaa" for a translucent one), spaced evenly, or an (offset, colour) pair."""
    pairs = [stop if isinstance(stop, tuple) else (i / (len(colours) - 1), stop)
             for i, stop in enumerate(colours)]
    return [tag("stop", offset=offset, stop_color=colour) for offset, colour in pairs]


def linear(*colours, to=(0, 1)):
    """Top to bottom; to=(1, 0) runs left to right and to=(1, 1) diagonally."""
    return define("linearGradient", _stops(colours), x1=0, y1=0, x2=to[0], y2=to[1])


def radial(*colours, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", _stops(colours), cx=centre[0], cy=centre[1], r=radius)


def clip(shape, *body):
    return group(body, clip_path=define("clipPath", shape))


def _filtered(body, *steps):
    return group(body, filter=define("filter", steps, x="-50%", y="-50%", width="200%", height="200%",
                                     color_interpolation_filters="sRGB"))


def blurred(*body, blur=4):
    return _filtered(body, tag("feGaussianBlur", stdDeviation=blur))


def shadow(*body, blur=3, dx=0, dy=3, colour="#000", opacity=0.5):
    """Spelt out step by step, because librsvg 2.54 draws nothing for feDropShadow."""
    return _filtered(body, tag("feGaussianBlur", in_="SourceAlpha", stdDeviation=blur),
                     tag("feOffset", dx=dx, dy=dy, result="shape"),
                     tag("feFlood", flood_color=colour, flood_opacity=opacity),
                     tag("feComposite", in2="shape", operator="in"),
                     tag("feMerge", tag("feMergeNode"), tag("feMergeNode", in_="SourceGraphic")))


def glow(*body, blur=6, colour="#ffd75e", opacity=0.9):
    return shadow(body, blur=blur, dy=0, colour=colour, opacity=opacity)


def toned(*body, brightness=1.0, saturation=1.0):
    channels = [tag(f"feFunc{channel}", type="linear", slope=brightness) for channel in "RGB"]
    return _filtered(body, tag("feColorMatrix", type="saturate", values=saturation),
                     tag("feComponentTransfer", channels))


def pressed(*body, drop=2):
    """The pressed state of anything: darker and a little lower."""
    return place(toned(body, brightness=0.74), 0, drop)


def disabled(*body):
    return toned(body, brightness=0.8, saturation=0)


def emoji(glyph, x, y, size, **attributes):
    """One colour emoji centred on (x, y). Its source is 128 pixels high: keep it under about 190."""
    codes = "-".join(f"{ord(character):x}" for character in glyph)
    return tag("image", x=x - size * 0.53, y=y - size / 2, width=size * 1.06, height=size,
               href=f"emoji:{codes}", **attributes)
