"""The shared drawing and sound kit: `from kit import *`."""

from .cards import *
from .ornaments import *
from .palette import *
from .sounds import *
from .suits import *
from .svg import *
from .widgets import *
from .words import *
