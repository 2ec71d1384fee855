"""Panels and buttons. Boxes are given by their top left corner and size."""

from .palette import GOLD_EDGE, OUTLINE, PANEL, TONES, WHITE
from .svg import disabled, linear, mirrored, path, picture, place, pressed, rect, shadow
from .words import gold_text, text

PANEL_FILL = linear("#1c3766", PANEL, "#0f1d3a")


def panel(x, y, width, height, fill=PANEL_FILL, radius=16, edge=2.5):
    """A gold-edged panel. Its shadow needs about 8 units of room around the box."""
    return (shadow(rect(x, y, width, height, fill, radius), blur=3, dy=2)
            + rect(x, y, width, height, "none", radius, stroke=GOLD_EDGE, stroke_width=edge)
            + rect(x + edge + 2, y + edge + 2, width - 2 * edge - 4, height - 2 * edge - 4, "none",
                   max(0, radius - edge - 2), stroke="#ffe9a026"))


def button(x, y, width, height, tone="gold", label="", radius=None, size=None):
    """A glossy button that stays inside its box. Without a radius it is a pill, or a disc when square."""
    light, middle, dark = TONES[tone]
    lip, rim = height * 0.06, max(1.5, height * 0.04)
    face = height - lip
    radius = face / 2 if radius is None else radius
    inner = max(0, radius - rim)
    body = (rect(x, y + lip, width, face, "#3a1c02", radius) + rect(x, y, width, face, GOLD_EDGE, radius)
            + rect(x + rim, y + rim, width - 2 * rim, face - 2 * rim, linear(light, middle), inner,
                   stroke=dark,
                   stroke_width=rim * 0.45)
            + rect(x + 2 * rim, y + 2 * rim, width - 4 * rim, face - 4 * rim,
                   linear((0, "#ffffff80"), (0.48, "#ffffff1c"), (0.5, "#ffffff00")), max(0, inner - rim)))
    if not label:
        return body
    pale = tone in ("gold", "ivory", "grey")
    return body + text(label, x + width / 2, y + face / 2, size or height * 0.42, OUTLINE if pale else WHITE,
                       width=width - height * 0.45, outline=None if pale else dark)


def states(name, width, height, *body, pressed_name=None, disabled_name=None, scale=1):
    """The normal picture and the named states of it. Leave 2 units free below for the pressed one."""
    normal = place(body)
    yield picture(name, width, height, normal, scale=scale)
    if pressed_name:
        yield picture(pressed_name, width, height, pressed(normal), scale=scale)
    if disabled_name:
        yield picture(disabled_name, width, height, disabled(normal), scale=scale)


def button_states(name, width, height, tone="gold", label="", radius=None, size=None, **names):
    """A plain button that fills its picture, with the states named as for `states`."""
    return states(name, width, height, button(1, 1, width - 2, height - 4, tone, label, radius, size),
                  **names)


def ribbon(x, y, width, height, label="", tone="red"):
    """A banner with folded tails, centred on (x, y); it reaches 0.75 of its height below the centre."""
    light, middle, dark = TONES[tone]
    w, h = width / 2, height / 2
    edge = {"stroke": GOLD_EDGE, "stroke_width": max(1.5, height * 0.055)}
    tail = path(f"M{w - 3 * h} {-h * 0.5}H{w}L{w - h * 0.7} {h * 0.45}L{w} {h * 1.4}H{w - 3 * h}Z",
                linear(middle, dark), **edge)
    band = rect(1.3 * h - w, -h, width - 2.6 * h, height, linear(light, (0.4, middle), (1.0, dark)), h * 0.2,
                **edge)
    words = gold_text(label, 0, h * 0.08, height * 0.6, width - 3.4 * h) if label else ""
    return place([mirrored(tail), band, words], x, y)
