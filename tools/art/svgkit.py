"""Small helpers shared by the picture generators: one palette, SVG snippets.

Every picture of the game is drawn from these shapes so the art keeps one
look: a winter night, snow, warm lights, a red sleigh.
"""

import math
import random

FONT = "IPAPGothic"

# One palette for every picture.
SKY_TOP = "#0c1238"
SKY_MID = "#1d2b68"
SKY_LOW = "#3a4c98"
SKY_GLOW = "#7a6cc0"
STAR = "#fff6d2"
MOON = "#fff0b8"
SNOW = "#f5f8ff"
SNOW_SHADE = "#cdd9f0"
SNOW_DEEP = "#9fb1da"
WARM = "#ffd56b"
WARM_DEEP = "#ff9d3a"
RED = "#d7343d"
RED_DEEP = "#9c1f2c"
GOLD = "#f4c24f"
GOLD_DEEP = "#c68a22"
PINE = "#23785a"
PINE_DEEP = "#134a39"
WOOD = "#8b5a3a"
WOOD_DEEP = "#5e3a24"
INK = "#1b1f3a"


def svg_open(width, height):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" '
            f'xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n')


def svg_close():
    return "</svg>\n"


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1):
    """A linear gradient; stops are (offset, colour[, opacity])."""
    parts = [f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">']
    for stop in stops:
        opacity = stop[2] if len(stop) > 2 else 1
        parts.append(f'<stop offset="{stop[0]}" stop-color="{stop[1]}" stop-opacity="{opacity}"/>')
    parts.append("</linearGradient>")
    return "".join(parts) + "\n"


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5):
    parts = [f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">']
    for stop in stops:
        opacity = stop[2] if len(stop) > 2 else 1
        parts.append(f'<stop offset="{stop[0]}" stop-color="{stop[1]}" stop-opacity="{opacity}"/>')
    parts.append("</radialGradient>")
    return "".join(parts) + "\n"


def glow_defs():
    """Gradients used by glow() and by the warm windows."""
    return (radial("glowWarm", [(0, WARM, 0.85), (0.35, WARM_DEEP, 0.35), (1, WARM_DEEP, 0)])
            + radial("glowWhite", [(0, "#ffffff", 0.9), (0.3, "#dfe8ff", 0.35), (1, "#dfe8ff", 0)])
            + radial("glowMoon", [(0, MOON, 0.55), (0.5, "#c8c0ff", 0.18), (1, "#c8c0ff", 0)]))


def glow(x, y, r, kind="glowWarm"):
    return f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="url(#{kind})"/>\n'


def star_points(cx, cy, outer, inner, points=5, rotation=-90):
    coords = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(rotation + i * 180 / points)
        coords.append(f"{cx + radius * math.cos(angle):.2f},{cy + radius * math.sin(angle):.2f}")
    return " ".join(coords)


def star(cx, cy, outer, fill=STAR, inner_ratio=0.45, points=5, rotation=-90, extra=""):
    pts = star_points(cx, cy, outer, outer * inner_ratio, points, rotation)
    return f'<polygon points="{pts}" fill="{fill}" {extra}/>\n'


def twinkle(cx, cy, size, fill=STAR, opacity=1.0):
    """A four-pointed sparkle with a soft halo."""
    pts = star_points(cx, cy, size, size * 0.22, 4, -90)
    return (f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{size * 0.9:.1f}" fill="{fill}" opacity="{0.18 * opacity:.2f}"/>'
            f'<polygon points="{pts}" fill="{fill}" opacity="{opacity:.2f}"/>\n')


def snowflake(cx, cy, r, colour=SNOW, width=None, opacity=0.95):
    """A six-armed flake with little side branches."""
    width = width or max(0.8, r / 5)
    lines = []
    for k in range(6):
        a = math.radians(k * 60 + 90)
        ex, ey = cx + r * math.cos(a), cy + r * math.sin(a)
        lines.append(f"M{cx:.1f},{cy:.1f} L{ex:.1f},{ey:.1f}")
        bx, by = cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a)
        for side in (-1, 1):
            b = a + side * math.radians(45)
            lines.append(f"M{bx:.1f},{by:.1f} L{bx + r * 0.35 * math.cos(b):.1f},{by + r * 0.35 * math.sin(b):.1f}")
    return (f'<path d="{" ".join(lines)}" stroke="{colour}" stroke-width="{width:.2f}" '
            f'stroke-linecap="round" fill="none" opacity="{opacity}"/>\n')


def starfield(rng, x0, y0, x1, y1, count, max_r=1.4, avoid=()):
    """Scattered small stars; `avoid` holds (x, y, r) circles kept clear."""
    out = []
    for _ in range(count):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if any((x - ax) ** 2 + (y - ay) ** 2 < ar ** 2 for ax, ay, ar in avoid):
            continue
        r = rng.uniform(0.4, max_r)
        colour = rng.choice([STAR, "#ffffff", "#cfe0ff", "#ffe0f0"])
        out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.2f}" fill="{colour}" '
                   f'opacity="{rng.uniform(0.55, 1):.2f}"/>')
    return "".join(out) + "\n"


def falling_snow(rng, x0, y0, x1, y1, count, max_r=2.2, opacity=0.85):
    out = []
    for _ in range(count):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        r = rng.uniform(0.7, max_r)
        out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.2f}" fill="#ffffff" '
                   f'opacity="{rng.uniform(0.5, opacity):.2f}"/>')
    return "".join(out) + "\n"


def outlined_text(x, y, text, size, fill, stroke, stroke_width, anchor="middle",
                  weight="bold", extra="", letter_spacing=0):
    """Text with an outline behind the fill, so it reads on any ground."""
    spacing = f' letter-spacing="{letter_spacing}"' if letter_spacing else ""
    common = (f'x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" font-weight="{weight}" '
              f'text-anchor="{anchor}"{spacing}')
    return (f'<text {common} fill="{stroke}" stroke="{stroke}" stroke-width="{stroke_width}" '
            f'stroke-linejoin="round" {extra}>{text}</text>'
            f'<text {common} fill="{fill}" {extra}>{text}</text>\n')


def seeded(name):
    """A random generator seeded from a name, so every run draws the same picture."""
    return random.Random(sum(ord(c) * (i + 1) for i, c in enumerate(name)))


# One knob of a jigsaw edge, as cubic curves in edge coordinates: t runs along
# the edge from 0 to 1, n away from the piece (negative n points outwards).
_KNOB = [((0.34, 0), None, None),
         ((0.40, 0), (0.42, -0.03), (0.39, -0.08)),
         ((0.35, -0.15), (0.40, -0.24), (0.50, -0.24)),
         ((0.60, -0.24), (0.65, -0.15), (0.61, -0.08)),
         ((0.58, -0.03), (0.60, 0), (0.66, 0)),
         ((1, 0), None, None)]


def jigsaw_path(x, y, size, tabs=(1, 1, -1, -1)):
    """The outline of a jigsaw piece; tabs give top, right, bottom, left:
    1 a knob, -1 a hole, 0 a flat side."""
    def corner(edge, t, n):
        s = size
        return [(x + t * s, y + n * s), (x + s - n * s, y + t * s),
                (x + s - t * s, y + s - n * s), (x + n * s, y + s - t * s)][edge]

    d = [f"M{x:.2f},{y:.2f}"]
    for edge, tab in enumerate(tabs):
        for step in _KNOB if tab else _KNOB[-1:]:
            pts = [corner(edge, p[0], p[1] * tab) for p in step if p is not None]
            if len(pts) == 1:
                d.append(f"L{pts[0][0]:.2f},{pts[0][1]:.2f}")
            else:
                d.append("C" + " ".join(f"{px:.2f},{py:.2f}" for px, py in pts))
    return " ".join(d) + " Z"
