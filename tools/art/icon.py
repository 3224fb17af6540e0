"""Draws the game's icon and the carrying cursor.

Usage: icon.py app|small|cursor > picture.svg
- app: the application icon, a jigsaw piece cut from the night sky with the
  moon, a star and the red sleigh (256 x 256, scaled for the other sizes);
- small: the same piece with fewer details, for the 32 x 32 window icon;
- cursor: the 32 x 32 carrying cursor, a gold piece with a dark outline and
  a white rim, so it shows on light and dark grounds alike.
"""

import sys

from svgkit import *  # noqa: F401,F403 - the shared palette and shapes


def piece_defs(path):
    return "".join([
        linear("iconSky", [(0, "#25367f"), (0.6, SKY_MID), (1, SKY_TOP)], 0, 1, 0, 0),
        f'<clipPath id="pieceClip"><path d="{path}"/></clipPath>'])


def app(detailed=True):
    size = 256
    path = jigsaw_path(35, 71, 150, (1, 1, 0, -1))
    sky = [f'<path d="{path}" fill="url(#iconSky)"/>', '<g clip-path="url(#pieceClip)">']
    if detailed:
        sky.append(starfield(seeded("icon"), 30, 20, 240, 150, 40, 2.2))
    sky += [glow(100, 114, 50, "glowMoon"),
            '<mask id="iconMoon"><rect width="256" height="256" fill="#ffffff"/>'
            '<circle cx="116" cy="102" r="30" fill="#000000"/></mask>',
            f'<circle cx="98" cy="114" r="32" fill="{MOON}" mask="url(#iconMoon)"/>',
            star(170, 100, 16, STAR, 0.4, 4) if detailed else star(166, 104, 24, STAR, 0.4, 4),
            f'<path d="M20,186 Q90,168 150,180 Q200,190 240,176 L240,256 L20,256 Z" fill="{SNOW}"/>']
    if detailed:
        sky += [twinkle(140, 140, 8), twinkle(196, 146, 6),
                f'<g transform="translate(72,198) scale(1.35)">'
                f'<path d="M0,-20 Q0,-30 10,-30 Q18,-30 18,-20 L18,-12 L56,-12 Q60,-20 68,-20 Q76,-18 70,-8 '
                f'Q64,4 50,4 L10,4 Q0,2 0,-20 Z" fill="{RED}" stroke="{RED_DEEP}" stroke-width="2"/>'
                f'<rect x="24" y="-26" width="13" height="14" fill="#3f9f6a"/><rect x="29" y="-26" width="3" height="14" fill="{GOLD}"/>'
                f'<rect x="39" y="-22" width="12" height="10" fill="#4f7fe0"/>'
                f'<path d="M-4,12 L60,12 Q76,12 76,-2" stroke="{GOLD}" stroke-width="4" fill="none" stroke-linecap="round"/>'
                f'<path d="M10,4 L10,12 M48,4 L48,12" stroke="{GOLD_DEEP}" stroke-width="3"/></g>']
    sky.append("</g>")
    outline = (f'<path d="{path}" fill="none" stroke="{SNOW}" stroke-width="{8 if detailed else 14}" '
               f'stroke-linejoin="round"/>'
               f'<path d="{path}" fill="none" stroke="{INK}" stroke-width="{3 if detailed else 6}" '
               f'stroke-linejoin="round" opacity="0.6"/>')
    shadow = (f'<path d="{path}" fill="#000000" opacity="0.3" transform="translate(6,8)"/>' if detailed else "")
    return "".join([svg_open(size, size), "<defs>", glow_defs(), piece_defs(path), "</defs>",
                    shadow] + sky + [outline, svg_close()])


def cursor():
    path = jigsaw_path(8, 9, 16, (1, 1, -1, -1))
    return "".join([
        svg_open(32, 32), "<defs>", linear("cursorFace", [(0, "#ffe89a"), (1, GOLD_DEEP)]), "</defs>",
        f'<path d="{path}" fill="none" stroke="#ffffff" stroke-width="4.5" stroke-linejoin="round"/>',
        f'<path d="{path}" fill="url(#cursorFace)" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>',
        star(16, 17, 4.5, RED, 0.45),
        svg_close()])


if __name__ == "__main__":
    print({"app": app, "small": lambda: app(False), "cursor": cursor}[sys.argv[1]](), end="")
