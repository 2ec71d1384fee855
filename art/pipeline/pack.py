"""Writes the plain folder and the masked one. Files that are already right are left untouched."""

import hashlib

from . import write_atomically

INDEX_NAME = "1"
FILLER_THRESHOLD = 2
FILLER_MODULUS = 2


def mask(data, key):
    """Three header bytes (key, threshold, modulus), then the data and its filler, XOR the key."""
    for value in range(FILLER_THRESHOLD):
        filler = bytes([0x80 | key]) * (value % FILLER_MODULUS + 1)
        data = data.replace(bytes([value]), bytes([value]) + filler)
    return bytes([key, FILLER_THRESHOLD, FILLER_MODULUS]) + data.translate(bytes(b ^ key for b in range(256)))


def _mirror(folder, contents):
    """Makes the folder hold exactly the given (name, bytes) pairs."""
    folder.mkdir(parents=True, exist_ok=True)
    stale = {path for path in folder.iterdir() if path.is_file()}
    for name, data in contents:
        path = folder / name
        if path not in stale or path.read_bytes() != data:
            write_atomically(path, data)
        stale.discard(path)
    for path in stale:
        path.unlink()


def write_plain(files, folder):
    _mirror(folder, ((name, path.read_bytes()) for name, path in files.items()))


def _masked(files):
    index = ""
    for name, path in sorted(files.items()):
        digest = hashlib.sha256(name.encode()).digest()
        stored = digest[:8].hex()
        index += f"{name}:{stored}:"
        yield stored, mask(path.read_bytes(), digest[8] % 127 + 1)
    yield INDEX_NAME, mask(index.encode(), 0x5A)


def write_masked(files, folder):
    _mirror(folder, _masked(files))
