"""Draws the frames of the two clear animations, 322 x 200 each.

Usage: clear.py beginner|game 1|2 [ja|en] > frame.svg
The words are Japanese unless English is asked for; the pictures are the same.
The game shows the two frames of a pair in turn every 200 ms, so the second
frame moves the sparkles (and the fireworks) on and lights the title in the
other colour: together they twinkle.
"""

import math
import sys

from svgkit import *  # noqa: F401,F403 - the shared palette and shapes

W, H = 322, 200

# The title and the line under it, by language.
WORDS = {
    "ja": {"beginner": ("初級クリア！", "上級ステージへ"), "game": ("ゲームクリア！", "おめでとう！")},
    "en": {"beginner": ("Stage clear!", "Next up: the Hard stage"), "game": ("All clear!", "Congratulations!")},
}


def frame_ground(rng):
    return "".join([
        linear("clearSky", [(0, SKY_TOP), (0.6, SKY_MID), (1, SKY_LOW)]),
        f'<rect width="{W}" height="{H}" fill="url(#clearSky)"/>',
        starfield(rng, 0, 0, W, 150, 70, 1.2),
        f'<path d="M0,172 Q80,156 160,168 Q240,180 322,162 L322,200 L0,200 Z" fill="{SNOW_SHADE}"/>',
        f'<path d="M0,186 Q100,174 200,186 Q270,194 322,182 L322,200 L0,200 Z" fill="{SNOW}"/>'])


def snowfall(phase):
    """The same flakes, a few pixels lower in the second frame: the snow falls."""
    return (f'<g transform="translate({2 * phase},{6 * phase})">'
            + falling_snow(seeded("clear-snow"), 0, -10, W, 176, 45, 1.8) + "</g>")


def border():
    return (f'<rect x="2" y="2" width="{W - 4}" height="{H - 4}" rx="10" fill="none" stroke="{GOLD}" stroke-width="3"/>'
            f'<rect x="7" y="7" width="{W - 14}" height="{H - 14}" rx="7" fill="none" stroke="{GOLD}" '
            f'stroke-width="1" opacity="0.7"/>')


def sparkles(rng, count, phase, area):
    """Sparkles at fixed places; each frame lights the other half of them."""
    x0, y0, x1, y1 = area
    out = []
    for i in range(count):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        size = rng.uniform(4, 10)
        colour = rng.choice(["#ffffff", STAR, "#bfe8ff", "#ffd0f0"])
        if (i + phase) % 2 == 0:
            out.append(twinkle(x, y, size, colour))
        else:
            out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="1.4" fill="{colour}" opacity="0.8"/>')
    return "".join(out)


def little_sleigh(x, y, scale):
    return (f'<g transform="translate({x},{y}) scale({scale})">'
            f'<path d="M0,-16 Q0,-26 9,-26 Q16,-26 16,-16 L16,-10 L48,-10 Q52,-16 58,-16 Q64,-14 60,-6 '
            f'Q54,4 42,4 L8,4 Q0,2 0,-16 Z" fill="{RED}" stroke="{RED_DEEP}" stroke-width="1.5"/>'
            f'<rect x="20" y="-22" width="11" height="12" fill="#3f9f6a"/><rect x="24.5" y="-22" width="2.5" height="12" fill="{GOLD}"/>'
            f'<rect x="32" y="-18" width="10" height="8" fill="#4f7fe0"/>'
            f'<path d="M-3,10 L50,10 Q64,10 64,-2" stroke="{GOLD}" stroke-width="3" fill="none" stroke-linecap="round"/>'
            f'<path d="M8,4 L8,10 M40,4 L40,10" stroke="{GOLD_DEEP}" stroke-width="2.5"/>'
            f'<path d="M60,-8 Q72,-12 80,-8" stroke="{GOLD_DEEP}" stroke-width="1.5" fill="none"/>'
            f'<ellipse cx="88" cy="-8" rx="12" ry="6" fill="#a86a3c"/>'
            f'<path d="M94,-12 L100,-22 L104,-21 L100,-10 Z" fill="#a86a3c"/><ellipse cx="104" cy="-24" rx="6" ry="4.5" fill="#a86a3c"/>'
            f'<circle cx="109" cy="-23" r="2.2" fill="#ff2f3d"/>'
            f'<path d="M101,-27 L98,-35 M98,-31 L94,-33 M104,-27 L107,-35 M106,-31 L110,-32" stroke="#e9d4a8" '
            f'stroke-width="1.6" stroke-linecap="round"/>'
            f'<path d="M80,-4 L74,4 M84,-3 L82,6 M92,-3 L96,5 M96,-5 L102,2" stroke="#7a4724" stroke-width="2.2" '
            f'stroke-linecap="round"/></g>')


def firework(cx, cy, radius, colour, phase):
    """A burst of rays; the second phase is wider and breaks into dots."""
    out = [glow(cx, cy, radius * 0.9, "glowWhite")]
    for k in range(14):
        a = math.radians(k * 360 / 14 + phase * 12)
        if phase == 0:
            r0, r1 = radius * 0.25, radius * 0.8
            out.append(f'<line x1="{cx + r0 * math.cos(a):.1f}" y1="{cy + r0 * math.sin(a):.1f}" '
                       f'x2="{cx + r1 * math.cos(a):.1f}" y2="{cy + r1 * math.sin(a):.1f}" stroke="{colour}" '
                       f'stroke-width="2.2" stroke-linecap="round"/>')
            out.append(f'<circle cx="{cx + r1 * math.cos(a):.1f}" cy="{cy + r1 * math.sin(a):.1f}" r="2.2" fill="#ffffff"/>')
        else:
            for f, r in ((0.55, 1.6), (0.8, 2.2), (1.0, 2.8)):
                out.append(f'<circle cx="{cx + radius * f * math.cos(a):.1f}" cy="{cy + radius * f * math.sin(a):.1f}" '
                           f'r="{r}" fill="{colour}"/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="{3 if phase == 0 else 2}" fill="#ffffff"/>')
    return "".join(out)


def beginner(phase, words):
    title, line = words
    rng = seeded("beginner-clear")
    title_fill, title_edge = (("url(#titleGold)", RED_DEEP), ("url(#titleWhite)", "#1d7a55"))[phase]
    return "".join([
        svg_open(W, H), "<defs>", glow_defs(),
        linear("titleGold", [(0, "#fffbe6"), (0.5, "#ffe27a"), (1, GOLD_DEEP)]),
        linear("titleWhite", [(0, "#ffffff"), (1, "#c9f5df")]),
        "</defs>",
        frame_ground(rng),
        snowfall(phase),
        glow(161, 92, 120, "glowWarm" if phase == 0 else "glowWhite"),
        sparkles(seeded("beginner-sparkles"), 26, phase, (14, 14, W - 14, 170)),
        little_sleigh(40 + phase * 8, 176, 0.55),
        snowflake(292, 178, 9, SNOW_DEEP, 1.6), snowflake(22, 150, 6, "#ffffff", 1.2),
        outlined_text(161, 108, title, 44, title_fill, title_edge, 8, letter_spacing=1),
        outlined_text(161, 142, line, 20, "#ffffff", SKY_TOP, 5),
        border(),
        svg_close()])


def game(phase, words):
    title, line = words
    rng = seeded("game-clear")
    title_fill, title_edge = (("url(#titleGold)", RED_DEEP), ("url(#titleRose)", "#5a1a7a"))[phase]
    bursts = [(58, 48, 38, "#ff6fa8"), (262, 44, 40, "#6fd8ff"), (160, 30, 28, GOLD), (292, 120, 24, "#8cff9c"),
              (30, 120, 22, "#ffb347")]
    return "".join([
        svg_open(W, H), "<defs>", glow_defs(),
        linear("titleGold", [(0, "#fffbe6"), (0.5, "#ffe27a"), (1, GOLD_DEEP)]),
        linear("titleRose", [(0, "#ffffff"), (0.5, "#ffd0ea"), (1, "#ff8cc8")]),
        "</defs>",
        frame_ground(rng),
        snowfall(phase),
        "".join(firework(x, y, r * (1 if phase == 0 else 1.2), c, (i + phase) % 2)
                for i, (x, y, r, c) in enumerate(bursts)),
        glow(161, 104, 130, "glowWarm"),
        sparkles(seeded("game-sparkles"), 30, phase, (14, 14, W - 14, 176)),
        glow(246, 160, 30, "glowMoon"),
        little_sleigh(178 + phase * 10, 180 - phase * 4, 0.6),
        outlined_text(161, 116, title, 40, title_fill, title_edge, 8),
        outlined_text(161, 148, line, 22, "#ffffff", SKY_TOP, 5),
        star(24, 24, 9, GOLD, 0.45), star(298, 176, 9, GOLD, 0.45),
        border(),
        svg_close()])


if __name__ == "__main__":
    kind, frame = sys.argv[1], int(sys.argv[2])
    language = sys.argv[3] if len(sys.argv) > 3 else "ja"
    print({"beginner": beginner, "game": game}[kind](frame - 1, WORDS[language][kind]), end="")
