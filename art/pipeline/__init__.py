"""From sources to shipped files: find, render, pack."""

import os


class BuildError(Exception):
    """A fault in the artwork's sources, reported without a traceback."""


def write_atomically(path, data):
    """Readers see the old file or the new one, never half of one."""
    partial = path.with_name(f".{path.name}.{os.getpid()}")
    partial.write_bytes(data)
    partial.replace(path)
