"""Draws the window's 634 x 404 background.

The window draws its counters, score and messages straight over this picture
in fixed colours, so each place gets a ground that suits its text:
- top left, a snow-white plate for the stage badge and the black "回目",
  with a night-blue window in it for the magenta attempt number;
- top right, a night-blue plate for the pale yellow "残り パネル" and the
  magenta count;
- right, the tray: a dark band for the pale green result heading, and a
  frosted pane below it for the purple score and the red messages;
- bottom, snowy hills in evening shade, dark enough for the yellow buttons.
Writes the SVG to stdout.
"""

from svgkit import *  # noqa: F401,F403 - the shared palette and shapes

W, H = 634, 404
PLATE = "#f4f8ff"  # the stage badges are drawn on this same colour


def sky(rng):
    out = [linear("bgSky", [(0, SKY_TOP), (0.45, SKY_MID), (0.8, SKY_LOW), (1, SKY_GLOW)]),
           f'<rect width="{W}" height="{H}" fill="url(#bgSky)"/>']
    # Keep the stars off the plates, so the ground behind every text stays calm.
    out.append(starfield(rng, 0, 0, W, 330, 260, 1.3,
                         avoid=[(108, 26, 110), (492, 26, 100), (463, 190, 165), (160, 190, 150)]))
    out.append(starfield(rng, 0, 0, 12, 340, 14, 1.2) + starfield(rng, 612, 0, W, 340, 14, 1.2))
    for x, y, s in ((228, 20, 6), (300, 34, 4.5), (612, 12, 5), (8, 60, 4), (250, 6, 3.5), (620, 300, 4)):
        out.append(twinkle(x, y, s))
    # A crescent moon between the two top plates.
    out.append(glow(356, 24, 34, "glowMoon"))
    out.append('<mask id="bgMoon"><rect width="634" height="100" fill="#ffffff"/>'
               '<circle cx="363" cy="19" r="12" fill="#000000"/></mask>'
               f'<circle cx="356" cy="24" r="14" fill="{MOON}" mask="url(#bgMoon)"/>\n')
    return "".join(out) + "\n"


def plates():
    out = [linear("trayPane", [(0, "#eef3fc"), (1, "#dfe8f8")]),
           linear("trayBand", [(0, "#101644"), (1, "#1a2258")]),
           '<filter id="soft" x="-10%" y="-10%" width="120%" height="130%">'
           '<feGaussianBlur stdDeviation="3"/></filter>\n']
    # Top left plate.
    out.append('<rect x="14" y="6" width="192" height="45" rx="10" fill="#000018" opacity="0.35" filter="url(#soft)"/>'
               f'<rect x="12" y="3" width="192" height="47" rx="10" fill="{PLATE}" stroke="#b7c6ea" stroke-width="1.5"/>'
               # The attempt number is magenta: it gets a night-blue window of its own.
               f'<rect x="98" y="9" width="44" height="34" rx="7" fill="#121840" stroke="{GOLD}" stroke-width="1.2"/>')
    # Top right plate.
    out.append('<rect x="404" y="8" width="180" height="42" rx="10" fill="#000018" opacity="0.4" filter="url(#soft)"/>'
               f'<rect x="402" y="5" width="180" height="42" rx="10" fill="#121840" stroke="{GOLD}" stroke-width="1.5"/>'
               + star(572, 14, 4, GOLD, 0.45) + star(412, 38, 3, GOLD, 0.45))
    # The tray: a dark heading band over a frosted pane.
    out.append('<rect x="316" y="44" width="311" height="302" rx="12" fill="#000018" opacity="0.45" filter="url(#soft)"/>'
               '<rect x="313" y="41" width="311" height="302" rx="12" fill="url(#trayPane)" stroke="#b7c6ea" stroke-width="1.5"/>'
               '<path d="M313,78 L313,53 Q313,41 325,41 L612,41 Q624,41 624,53 L624,78 Z" fill="url(#trayBand)"/>'
               f'<line x1="314" y1="78" x2="623" y2="78" stroke="{GOLD}" stroke-width="1.5"/>')
    for x in (328, 609):
        out.append(snowflake(x, 60, 7, "#9fb1da", 1.2, 0.9))
    # A faint lattice of snow crystals in the pane, too pale to disturb a text.
    for x in range(344, 620, 52):
        for y in range(112, 340, 56):
            out.append(snowflake(x, y, 8, "#d3ddf2", 1.1, 0.9))
    # A soft glow behind the board, whatever size the picture gives it.
    out.append('<rect x="12" y="45" width="296" height="296" rx="12" fill="#dfe8ff" opacity="0.12"/>')
    return "".join(out) + "\n"


def hills(rng):
    out = [linear("hillFar", [(0, "#5a68b0"), (1, "#3d4a8c")]),
           linear("hillNear", [(0, "#4a5aa0"), (1, "#27306a")])]
    out.append('<path d="M0,352 Q80,330 170,346 Q260,360 330,344 Q420,326 520,348 Q580,360 634,340 '
               'L634,404 L0,404 Z" fill="url(#hillFar)"/>')
    # Little houses and pines at the two ends, clear of the buttons.
    out.append(f'<polygon points="544,352 556,322 568,352" fill="{PINE_DEEP}"/>'
               f'<polygon points="548,338 556,318 564,338" fill="{PINE}"/>')
    for x, y, w, h, colour in ((576, 340, 26, 22, "#c96f5a"), (604, 346, 22, 18, "#e2a76f"),
                               (6, 350, 26, 22, "#8fa6d8")):
        out.append(glow(x + w / 2, y + h / 2, 18) +
                   f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{colour}"/>'
                   f'<polygon points="{x - 4},{y + 1} {x + w / 2},{y - 11} {x + w + 4},{y + 1}" fill="{SNOW}"/>'
                   f'<rect x="{x + w / 2 - 4}" y="{y + 6}" width="8" height="8" fill="{WARM}"/>')
    out.append(f'<polygon points="36,364 46,334 56,364" fill="{PINE_DEEP}"/>'
               f'<polygon points="38,352 46,328 54,352" fill="{PINE}"/>'
               f'<polygon points="26,340 30,330 34,340" fill="{SNOW}"/>')
    out.append('<path d="M0,376 Q120,360 240,372 Q360,384 470,366 Q560,354 634,370 L634,404 L0,404 Z" '
               'fill="url(#hillNear)"/>')
    # Snow lit by the moon along the ridges.
    out.append(f'<path d="M0,352 Q80,330 170,346 Q260,360 330,344 Q420,326 520,348 Q580,360 634,340" '
               f'stroke="{SNOW_SHADE}" stroke-width="2" fill="none" opacity="0.7"/>'
               f'<path d="M0,376 Q120,360 240,372 Q360,384 470,366 Q560,354 634,370" '
               f'stroke="{SNOW_SHADE}" stroke-width="1.5" fill="none" opacity="0.5"/>')
    # A tiny sleigh crossing the far hill, right of the buttons.
    out.append(f'<g transform="translate(560,388) scale(0.42)">'
               f'<path d="M0,-14 Q0,-22 8,-22 L10,-10 L44,-10 Q50,-18 56,-14 Q52,0 40,2 L6,2 Q0,0 0,-14 Z" fill="{RED}"/>'
               f'<path d="M-4,6 L48,6 Q60,6 60,-4" stroke="{GOLD}" stroke-width="3" fill="none"/></g>')
    out.append(falling_snow(rng, 0, 330, W, H, 40, 1.6, 0.7))
    return "".join(out) + "\n"


def picture():
    rng = seeded("background")
    return "".join([svg_open(W, H), "<defs>", glow_defs(), "</defs>\n", sky(rng), plates(), hills(rng), svg_close()])


if __name__ == "__main__":
    print(picture(), end="")
