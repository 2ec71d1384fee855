"""Turns assets into files, through a cache that every checkout of this user shares."""

import base64
import ctypes
import hashlib
import os
import re
import subprocess
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from kit import Picture

from . import BuildError, synth, write_atomically

CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "pelvaro-art"
# A change to the way things are rendered must not be answered from the cache.
PICTURE_RECIPE = hashlib.sha256(Path(__file__).read_bytes()).hexdigest()
SOUND_RECIPE = hashlib.sha256(Path(synth.__file__).read_bytes()).hexdigest() + PICTURE_RECIPE


def _run(command, data=b""):
    try:
        done = subprocess.run(command, input=data, capture_output=True, check=False)
    except FileNotFoundError:
        raise BuildError(f"{command[0]} is not installed") from None
    if done.returncode != 0:
        raise BuildError(done.stderr.decode(errors="replace").strip())
    return done.stdout


def png_uri(data):
    return "data:image/png;base64," + base64.b64encode(data).decode()


def _emoji_uri(match):
    """librsvg draws colour glyphs as black shapes, so Pango draws them and the picture embeds the result."""
    cached = CACHE / f"emoji-{match[1]}.png"
    if not cached.exists():
        glyph = "".join(chr(int(code, 16)) for code in match[1].split("-"))
        with tempfile.TemporaryDirectory() as folder:
            drawn = Path(folder) / "emoji.png"
            _run(["pango-view", "-q", "--background=transparent", "--margin=0", "--pixels",
                  "--font=Noto Color Emoji 109", "-o", drawn, "/dev/stdin"], glyph.encode())
            write_atomically(cached, drawn.read_bytes())
    return f'"{png_uri(cached.read_bytes())}"'


def rasterise(svg):
    return _run(["rsvg-convert", "--unlimited"], re.sub(r'"emoji:([0-9a-f-]+)"', _emoji_uri, svg).encode())


def _to_jpeg(png):
    """Uses gdk-pixbuf, which comes with librsvg."""
    pixbuf = ctypes.CDLL("libgdk_pixbuf-2.0.so.0")
    pixbuf.gdk_pixbuf_new_from_file.restype = ctypes.c_void_p
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder) / "in.png", Path(folder) / "out.jpg"
        source.write_bytes(png)
        image = ctypes.c_void_p(pixbuf.gdk_pixbuf_new_from_file(bytes(source), None))
        strings = ctypes.c_char_p * 2
        if not pixbuf.gdk_pixbuf_savev(image, bytes(target), b"jpeg", strings(b"quality"), strings(b"92"),
                                       None):
            raise BuildError("cannot write a JPEG")
        return target.read_bytes()


def _encode_sound(sound):
    with tempfile.TemporaryDirectory() as folder:
        target = Path(folder) / sound.name
        _run(["sox", "-R", "-t", "f32", "-r", str(synth.RATE), "-c", "1", "-",
              *(["-b", "16"] if target.suffix == ".wav" else ["-C", "96"]), target], synth.samples(sound))
        return target.read_bytes()


def _cache_path(asset):
    recipe = PICTURE_RECIPE + asset.svg if isinstance(asset, Picture) else SOUND_RECIPE + repr(asset)
    return CACHE / (hashlib.sha256(recipe.encode()).hexdigest()[:32] + Path(asset.name).suffix)


def _render(asset, path):
    try:
        if not isinstance(asset, Picture):
            data = _encode_sound(asset)
        elif path.suffix == ".jpg":
            data = _to_jpeg(rasterise(asset.svg))
        else:
            data = rasterise(asset.svg)
    except BuildError as error:
        raise BuildError(f"{asset.name}: {error}") from None
    write_atomically(path, data)


def render_all(assets):
    """Maps each asset's name to its file in the cache."""
    CACHE.mkdir(parents=True, exist_ok=True)
    files = {asset.name: _cache_path(asset) for asset in assets}
    missing = {files[asset.name]: asset for asset in assets if not files[asset.name].exists()}
    if missing:
        with ProcessPoolExecutor() as pool:
            list(pool.map(_render, missing.values(), missing.keys()))
    return files
