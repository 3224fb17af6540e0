"""Draws the default puzzle picture: a red sleigh on a snowy night.

The picture is cut into sixteen 100 x 75 pieces that the player must tell
apart from memory, so every piece gets a landmark of its own and no part of
the picture is left plain.
Writes the SVG to stdout.
"""

from svgkit import *  # noqa: F401,F403 - the shared palette and shapes

W, H = 400, 300


def sky(rng):
    out = [linear("sky", [(0, SKY_TOP), (0.25, SKY_MID), (0.5, SKY_LOW), (0.62, SKY_GLOW)]),
           linear("tint", [(0, "#8a4fc0", 0.35), (0.5, "#000000", 0), (1, "#2fb0b0", 0.3)], 0, 0, 1, 0),
           linear("aurora", [(0, "#7dffb0", 0), (0.15, "#7dffb0", 0.55), (0.5, "#5fd8ff", 0.5),
                              (0.8, "#e68cff", 0.5), (1, "#ff8cc8", 0)], 0, 0, 1, 0),
           f'<rect width="{W}" height="{H}" fill="url(#sky)"/>',
           f'<rect width="{W}" height="190" fill="url(#tint)"/>\n']
    # Aurora ribbons across the upper sky, a different colour over each piece.
    out.append('<path d="M95,40 C150,10 190,58 250,28 C300,4 340,44 400,18 L400,40 '
               'C345,66 300,26 252,52 C190,80 150,34 95,62 Z" fill="url(#aurora)"/>')
    out.append('<path d="M120,62 C170,40 210,78 262,55 C310,36 350,66 400,50 L400,60 '
               'C352,78 310,48 262,68 C210,90 170,54 120,72 Z" fill="url(#aurora)" opacity="0.6"/>\n')
    out.append(starfield(rng, 0, 0, W, 120, 170, 1.3, avoid=[(52, 38, 34), (250, 30, 20)]))
    # The moon, top left.
    out.append(glow(52, 38, 60, "glowMoon"))
    out.append('<mask id="crescent"><rect width="120" height="90" fill="#ffffff"/>'
               '<circle cx="64" cy="30" r="21" fill="#000000"/></mask>'
               f'<g mask="url(#crescent)"><circle cx="52" cy="38" r="24" fill="{MOON}"/>'
               f'<circle cx="38" cy="44" r="3" fill="#e8d48e"/><circle cx="44" cy="55" r="2" fill="#e8d48e"/></g>\n')
    # A shooting star over the second piece.
    out.append(linear("trail", [(0, "#ffffff", 0), (1, "#fff6d2", 0.95)], 0, 0, 1, 1))
    out.append('<path d="M112,8 L178,44 L172,48 Z" fill="url(#trail)"/>')
    out.append(twinkle(176, 46, 9))
    # The bright star of the night over the third piece.
    out.append(glow(250, 30, 30, "glowWhite"))
    out.append(star(250, 30, 15, STAR, 0.28, 4, -90) + star(250, 30, 9, "#ffffff", 0.3, 4, -45))
    # A little constellation over the fourth piece.
    pts = [(318, 14), (336, 26), (356, 20), (372, 34), (388, 28), (362, 48)]
    out.append('<polyline points="' + " ".join(f"{x},{y}" for x, y in pts[:5]) +
               '" fill="none" stroke="#cfe0ff" stroke-width="0.8" opacity="0.6"/>')
    out.append('<line x1="372" y1="34" x2="362" y2="48" stroke="#cfe0ff" stroke-width="0.8" opacity="0.6"/>')
    for x, y in pts:
        out.append(star(x, y, 3.6, "#ffffff", 0.45))
    return "".join(out) + "\n"


def mountains():
    return (f'<path d="M0,128 L30,104 L52,116 L88,84 L120,112 L150,98 L190,124 L228,96 L262,118 '
            f'L300,92 L336,112 L370,100 L400,112 L400,160 L0,160 Z" fill="#4c5aa0"/>'
            f'<path d="M88,84 L100,95 L94,94 L88,99 L82,94 L76,95 Z M228,96 L238,105 L232,104 L226,108 L220,104 Z '
            f'M300,92 L311,102 L305,101 L299,106 L293,101 L289,102 Z" fill="#dfe6ff"/>\n'
            f'<path d="M0,142 Q60,122 120,138 Q190,152 250,136 Q320,120 400,140 L400,300 L0,300 Z" '
            f'fill="{SNOW_SHADE}"/>\n')


def church():
    return (f'<g><rect x="22" y="112" width="56" height="34" fill="#c8c3e8"/>'
            f'<polygon points="18,114 50,96 82,114" fill="{SNOW}"/>'
            f'<rect x="56" y="84" width="18" height="40" fill="#b5aedc"/>'
            f'<polygon points="52,86 65,58 78,86" fill="{RED_DEEP}"/>'
            f'<polygon points="52,86 65,58 60,86" fill="{SNOW}" opacity="0.8"/>'
            f'<line x1="65" y1="58" x2="65" y2="48" stroke="{GOLD}" stroke-width="1.6"/>'
            + star(65, 47, 4.5, GOLD, 0.45) +
            glow(65, 100, 14) +
            f'<circle cx="65" cy="100" r="5" fill="{WARM}" stroke="{WOOD_DEEP}" stroke-width="1"/>'
            f'<rect x="30" y="122" width="8" height="12" rx="4" fill="{WARM}"/>'
            f'<rect x="44" y="122" width="8" height="12" rx="4" fill="{WARM}"/>'
            f'<rect x="59" y="128" width="12" height="18" rx="6" fill="{WOOD}"/></g>\n')


def village():
    out = []
    houses = [(104, 126, 22, 16, "#e2a76f"), (132, 120, 26, 20, "#c96f5a"), (164, 128, 20, 14, "#8fa6d8"),
              (186, 124, 18, 16, "#e6c27a")]
    for x, y, w, h, colour in houses:
        out.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{colour}"/>'
                   f'<polygon points="{x - 3},{y + 1} {x + w / 2},{y - 9} {x + w + 3},{y + 1}" fill="{SNOW}"/>'
                   + glow(x + w / 2, y + h / 2, 10) +
                   f'<rect x="{x + w / 2 - 3}" y="{y + 5}" width="6" height="6" fill="{WARM}"/>')
    # A pine between the houses, lights and all.
    out.append(f'<polygon points="158,132 168,104 178,132" fill="{PINE_DEEP}"/>'
               f'<circle cx="165" cy="120" r="1.4" fill="{RED}"/><circle cx="171" cy="126" r="1.4" fill="{GOLD}"/>')
    return "".join(out) + "\n"


def big_tree():
    out = [glow(252, 130, 55)]
    tiers = [(168, 52, 150), (150, 44, 128), (128, 34, 106), (106, 22, 88)]
    for base, half, top in tiers:
        out.append(f'<polygon points="{252 - half},{base} 252,{top} {252 + half},{base}" fill="{PINE}"/>'
                   f'<path d="M{252 - half},{base} Q252,{base - 8} {252 + half},{base} Q252,{base + 3} {252 - half},{base} Z" '
                   f'fill="{SNOW}"/>')
    out.append(f'<rect x="246" y="168" width="12" height="10" fill="{WOOD_DEEP}"/>')
    garland = ('M226,102 Q252,112 274,100 M216,124 Q252,138 286,122 M206,146 Q252,160 298,144')
    out.append(f'<path d="{garland}" stroke="{GOLD}" stroke-width="1.6" fill="none"/>')
    baubles = [(240, 98, RED), (262, 104, "#4fb0ff"), (232, 118, GOLD), (270, 126, RED), (250, 120, "#ff7fd0"),
               (222, 140, "#4fb0ff"), (246, 142, RED), (280, 142, GOLD), (262, 156, "#ff7fd0"), (236, 160, GOLD),
               (290, 160, RED), (214, 162, "#7dffb0")]
    for x, y, colour in baubles:
        out.append(f'<circle cx="{x}" cy="{y}" r="3.2" fill="{colour}" stroke="#ffffff" stroke-width="0.5"/>')
    out.append(glow(252, 80, 16, "glowWhite") + star(252, 80, 9, GOLD, 0.45) + star(252, 80, 5, "#fff3b0", 0.45))
    return "".join(out) + "\n"


def cabin():
    out = [glow(330, 168, 40), glow(374, 168, 34)]
    out.append(f'<rect x="372" y="92" width="12" height="26" fill="#7c4e3a"/>'
               f'<rect x="370" y="88" width="16" height="6" fill="{SNOW}"/>')
    for i, (dx, r) in enumerate([(0, 5), (6, 7), (-2, 9), (8, 10)]):
        out.append(f'<circle cx="{378 + dx}" cy="{80 - i * 14}" r="{r}" fill="#dfe4f6" opacity="{0.75 - i * 0.15:.2f}"/>')
    out.append(f'<rect x="310" y="132" width="82" height="66" fill="{WOOD}"/>')
    for y in range(138, 198, 8):
        out.append(f'<line x1="310" y1="{y}" x2="392" y2="{y}" stroke="{WOOD_DEEP}" stroke-width="1.2"/>')
    out.append(f'<polygon points="298,138 351,100 404,138" fill="{RED_DEEP}"/>'
               f'<polygon points="304,134 351,101 398,134" fill="{RED}"/>'
               f'<path d="M306,124 L351,93 L396,124 Q390,129 384,123 Q376,130 368,122 Q360,128 351,121 '
               f'Q342,128 334,122 Q326,130 318,123 Q311,129 306,124 Z" fill="{SNOW}" stroke="{SNOW_DEEP}" stroke-width="1"/>'
               f'<path d="M298,138 L404,138" stroke="{WOOD_DEEP}" stroke-width="2"/>')
    for wx in (318, 364):
        out.append(f'<rect x="{wx}" y="146" width="24" height="22" fill="{WARM}" stroke="{WOOD_DEEP}" stroke-width="2"/>'
                   f'<line x1="{wx + 12}" y1="146" x2="{wx + 12}" y2="168" stroke="{WOOD_DEEP}" stroke-width="1.6"/>'
                   f'<line x1="{wx}" y1="157" x2="{wx + 24}" y2="157" stroke="{WOOD_DEEP}" stroke-width="1.6"/>'
                   f'<rect x="{wx - 2}" y="167" width="28" height="4" fill="{SNOW}"/>')
    out.append(f'<rect x="345" y="162" width="14" height="36" fill="{RED_DEEP}" stroke="{WOOD_DEEP}" stroke-width="1.5"/>'
               f'<circle cx="352" cy="172" r="5" fill="none" stroke="{PINE}" stroke-width="3"/>'
               f'<circle cx="352" cy="168" r="1.3" fill="{RED}"/>'
               f'<circle cx="356" cy="182" r="1.2" fill="{GOLD}"/>')
    # Lights along the eaves.
    for i, x in enumerate(range(306, 398, 8)):
        out.append(f'<circle cx="{x}" cy="{139 + (i % 2)}" r="1.8" fill="{[RED, GOLD, "#4fb0ff", "#7dffb0"][i % 4]}"/>')
    out.append(f'<path d="M300,204 Q350,190 400,200 L400,214 L300,214 Z" fill="{SNOW}"/>')
    return "".join(out) + "\n"


def snowman():
    return (f'<g><ellipse cx="48" cy="214" rx="28" ry="8" fill="{SNOW_DEEP}" opacity="0.6"/>'
            f'<circle cx="48" cy="196" r="22" fill="{SNOW}" stroke="{SNOW_DEEP}" stroke-width="1.5"/>'
            f'<circle cx="48" cy="162" r="15" fill="{SNOW}" stroke="{SNOW_DEEP}" stroke-width="1.5"/>'
            f'<path d="M34,172 Q48,180 62,172 L62,178 Q48,186 34,178 Z" fill="{RED}"/>'
            f'<path d="M56,176 L64,194 L57,195 L52,178 Z" fill="{RED}"/>'
            f'<path d="M57,185 L64,184 M58,189 L64,188" stroke="{SNOW}" stroke-width="1"/>'
            f'<rect x="36" y="142" width="24" height="4" rx="1" fill="{INK}"/>'
            f'<rect x="40" y="126" width="16" height="17" fill="{INK}"/>'
            f'<rect x="40" y="137" width="16" height="3" fill="{RED}"/>'
            f'<circle cx="43" cy="158" r="1.8" fill="{INK}"/><circle cx="53" cy="158" r="1.8" fill="{INK}"/>'
            f'<path d="M48,162 L60,165 L48,166 Z" fill="{WARM_DEEP}"/>'
            f'<path d="M43,168 Q48,171 53,168" stroke="{INK}" stroke-width="1.2" fill="none"/>'
            f'<circle cx="48" cy="190" r="2" fill="{INK}"/><circle cx="48" cy="200" r="2" fill="{INK}"/>'
            f'<circle cx="48" cy="210" r="2" fill="{INK}"/>'
            f'<path d="M28,186 L8,170 M16,176 L10,178 M16,176 L14,169" stroke="{WOOD_DEEP}" stroke-width="2.2" '
            f'stroke-linecap="round" fill="none"/>'
            f'<path d="M68,186 L88,170 M80,176 L86,178 M80,176 L82,169" stroke="{WOOD_DEEP}" stroke-width="2.2" '
            f'stroke-linecap="round" fill="none"/></g>\n')


def sleigh():
    out = [f'<ellipse cx="170" cy="228" rx="72" ry="7" fill="{SNOW_DEEP}" opacity="0.7"/>']
    # Gifts riding in the sleigh.
    gifts = [(138, 168, 24, 22, "#3f9f6a", RED), (160, 160, 22, 30, "#4f7fe0", GOLD), (181, 172, 20, 18, GOLD, RED)]
    for x, y, w, h, box, ribbon in gifts:
        out.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{box}" stroke="#ffffff" stroke-width="0.6"/>'
                   f'<rect x="{x + w / 2 - 2}" y="{y}" width="4" height="{h}" fill="{ribbon}"/>'
                   f'<rect x="{x}" y="{y + h / 2 - 2}" width="{w}" height="4" fill="{ribbon}"/>'
                   f'<path d="M{x + w / 2},{y} q-7,-8 -8,-1 q2,4 8,1 q7,-8 8,-1 q-2,4 -8,1" fill="{ribbon}"/>')
    # A teddy bear passenger peeking out.
    out.append(f'<circle cx="208" cy="172" r="9" fill="#c98a55"/><circle cx="201" cy="164" r="3.5" fill="#c98a55"/>'
               f'<circle cx="215" cy="164" r="3.5" fill="#c98a55"/><ellipse cx="208" cy="175" rx="4" ry="3" fill="#f0d2a8"/>'
               f'<circle cx="205" cy="170" r="1.2" fill="{INK}"/><circle cx="211" cy="170" r="1.2" fill="{INK}"/>'
               f'<circle cx="208" cy="174" r="1.1" fill="{INK}"/>')
    # The body: a high back on the left, a curl in front.
    out.append(f'<path d="M112,170 Q110,160 120,158 Q130,157 132,168 L134,186 L214,186 Q222,186 226,178 '
               f'Q230,170 238,172 Q244,176 238,184 Q230,206 212,210 L124,210 Q112,206 112,190 Z" '
               f'fill="{RED}" stroke="{RED_DEEP}" stroke-width="2"/>')
    out.append(f'<path d="M118,196 L226,196" stroke="{GOLD}" stroke-width="3"/>'
               f'<path d="M120,168 Q122,162 127,164" stroke="{GOLD}" stroke-width="2" fill="none"/>')
    for x in (140, 165, 190):
        out.append(star(x, 203, 3.4, GOLD, 0.45))
    # Runners.
    out.append(f'<path d="M124,210 L128,220 M160,210 L160,220 M196,210 L194,220" stroke="{GOLD_DEEP}" stroke-width="3"/>'
               f'<path d="M104,214 Q104,222 114,222 L226,222 Q246,222 248,206 Q249,198 242,198" '
               f'stroke="{GOLD}" stroke-width="4" fill="none" stroke-linecap="round"/>')
    return "".join(out) + "\n"


def reindeer():
    body = "#a86a3c"
    dark = "#7a4724"
    out = [f'<ellipse cx="272" cy="224" rx="34" ry="5" fill="{SNOW_DEEP}" opacity="0.7"/>']
    # Reins from the sleigh to the collar.
    out.append(f'<path d="M240,180 Q256,172 278,180" stroke="{GOLD_DEEP}" stroke-width="1.8" fill="none"/>')
    for x1, x2 in ((252, 250), (262, 262), (282, 284), (292, 296)):
        out.append(f'<path d="M{x1},196 L{x2},222" stroke="{dark}" stroke-width="4.5" stroke-linecap="round"/>')
    out.append(f'<ellipse cx="272" cy="192" rx="26" ry="13" fill="{body}"/>'
               f'<ellipse cx="272" cy="198" rx="18" ry="6" fill="#e8c9a0"/>'
               f'<path d="M248,186 Q240,182 242,176 Q248,180 252,184 Z" fill="{body}"/>'
               f'<path d="M286,186 Q292,170 296,160 L306,164 Q300,180 296,192 Z" fill="{body}"/>'
               f'<ellipse cx="306" cy="158" rx="12" ry="9" fill="{body}"/>'
               f'<ellipse cx="316" cy="161" rx="6" ry="5" fill="{body}"/>'
               f'<circle cx="321" cy="160" r="4" fill="#ff2f3d"/><circle cx="322" cy="158.5" r="1.3" fill="#ffffff"/>'
               + glow(321, 160, 9) +
               f'<circle cx="306" cy="155" r="2" fill="{INK}"/><circle cx="306.6" cy="154.4" r="0.6" fill="#ffffff"/>'
               f'<path d="M298,152 Q292,146 294,142 Q299,146 302,150 Z" fill="{dark}"/>')
    antlers = ("M302,150 L298,136 L292,128 M298,136 L304,128 M298,140 L290,138 "
               "M308,150 L312,136 L310,126 M312,136 L320,130 M312,140 L318,142")
    out.append(f'<path d="{antlers}" stroke="#e9d4a8" stroke-width="2.6" stroke-linecap="round" '
               f'stroke-linejoin="round" fill="none"/>')
    # Collar with a bell.
    out.append(f'<path d="M288,182 Q296,188 302,178" stroke="{RED}" stroke-width="4" fill="none"/>'
               f'<circle cx="295" cy="188" r="3.4" fill="{GOLD}" stroke="{GOLD_DEEP}" stroke-width="0.8"/>')
    return "".join(out) + "\n"


def foreground(rng):
    out = [f'<path d="M0,236 Q100,222 200,238 Q300,252 400,232 L400,300 L0,300 Z" fill="{SNOW}"/>']
    # Runner tracks leading back to the left.
    out.append(f'<path d="M104,222 Q70,236 40,262 Q20,282 10,300 M114,224 Q82,240 54,266 Q36,284 28,300" '
               f'stroke="{SNOW_SHADE}" stroke-width="3" fill="none"/>')
    # Snow drifts with blue shade.
    out.append(f'<path d="M0,270 Q40,258 80,272 Q60,284 0,286 Z" fill="{SNOW_SHADE}" opacity="0.8"/>'
               f'<path d="M250,292 Q300,270 360,286 Q330,298 250,300 Z" fill="{SNOW_SHADE}" opacity="0.8"/>')
    # A street lantern.
    out.append(glow(66, 238, 40) +
               f'<rect x="64" y="240" width="5" height="56" fill="{INK}"/>'
               f'<rect x="58" y="292" width="17" height="6" rx="2" fill="{INK}"/>'
               f'<path d="M56,228 L77,228 L74,250 L59,250 Z" fill="{WARM}" stroke="{INK}" stroke-width="2"/>'
               f'<polygon points="54,229 66.5,218 79,229" fill="{INK}"/>'
               f'<rect x="53" y="224" width="27" height="5" rx="2" fill="{SNOW}"/>'
               f'<circle cx="66.5" cy="216" r="3" fill="{INK}"/>'
               f'<path d="M66,258 L56,252 L56,264 Z M67,258 L77,252 L77,264 Z M66,258 L60,274 M67,258 L73,274" '
               f'fill="{RED}" stroke="{RED}" stroke-width="2.4" stroke-linejoin="round"/>'
               f'<circle cx="66.5" cy="258" r="3" fill="{RED_DEEP}"/>')
    # Footprints.
    for i in range(5):
        x, y = 14 + i * 9, 296 - i * 11 + (i % 2) * 4
        out.append(f'<ellipse cx="{x}" cy="{y}" rx="2.4" ry="3.6" fill="{SNOW_DEEP}" opacity="0.8"/>')
    # A pile of gifts.
    gifts = [(108, 258, 30, 26, "#b04fd0", GOLD), (136, 264, 26, 22, "#3f9f6a", "#ffffff"),
             (122, 240, 22, 20, "#ff7f50", "#4f7fe0"), (160, 270, 22, 18, "#4f7fe0", RED)]
    for x, y, w, h, box, ribbon in gifts:
        out.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{box}" stroke="{INK}" stroke-width="0.8"/>'
                   f'<rect x="{x + w / 2 - 2.5}" y="{y}" width="5" height="{h}" fill="{ribbon}"/>'
                   f'<rect x="{x}" y="{y + h / 2 - 2.5}" width="{w}" height="5" fill="{ribbon}"/>'
                   f'<path d="M{x + w / 2},{y} q-8,-9 -9,-1 q2,4 9,1 q8,-9 9,-1 q-2,4 -9,1" fill="{ribbon}" '
                   f'stroke="{INK}" stroke-width="0.5"/>'
                   f'<rect x="{x}" y="{y - 1}" width="{w}" height="3" rx="1.5" fill="{SNOW}"/>')
    # A fence with snow caps.
    out.append(f'<path d="M200,252 L304,246 M200,266 L304,260" stroke="{WOOD}" stroke-width="4"/>')
    for i, x in enumerate(range(204, 306, 16)):
        top = 242 - i
        out.append(f'<rect x="{x}" y="{top}" width="7" height="{34}" fill="{WOOD}" stroke="{WOOD_DEEP}" stroke-width="1"/>'
                   f'<ellipse cx="{x + 3.5}" cy="{top}" rx="5.5" ry="3" fill="{SNOW}"/>')
    # A robin on the fence and a snow hare in front of it.
    out.append(f'<ellipse cx="254" cy="236" rx="7" ry="5.5" fill="#6b4a3a"/><circle cx="260" cy="231" r="4" fill="#6b4a3a"/>'
               f'<ellipse cx="257" cy="238" rx="4.5" ry="3.5" fill="#ff6a3a"/>'
               f'<path d="M264,231 L268,232 L264,233 Z" fill="{GOLD}"/><circle cx="261" cy="230" r="0.9" fill="{INK}"/>'
               f'<path d="M247,235 L241,232 L246,238 Z" fill="#4a3226"/>')
    out.append(f'<ellipse cx="236" cy="286" rx="16" ry="11" fill="#ffffff" stroke="{SNOW_DEEP}" stroke-width="1.4"/>'
               f'<circle cx="250" cy="276" r="8" fill="#ffffff" stroke="{SNOW_DEEP}" stroke-width="1.4"/>'
               f'<ellipse cx="248" cy="262" rx="3" ry="9" fill="#ffffff" stroke="{SNOW_DEEP}" stroke-width="1.2" '
               f'transform="rotate(-12 248 262)"/>'
               f'<ellipse cx="255" cy="263" rx="3" ry="9" fill="#ffffff" stroke="{SNOW_DEEP}" stroke-width="1.2" '
               f'transform="rotate(14 255 263)"/>'
               f'<ellipse cx="255" cy="263" rx="1.2" ry="6" fill="#ffb0c8" transform="rotate(14 255 263)"/>'
               f'<circle cx="253" cy="275" r="1.4" fill="{INK}"/><circle cx="257.5" cy="278" r="1.2" fill="#ff8fb0"/>'
               f'<circle cx="221" cy="284" r="4" fill="#ffffff" stroke="{SNOW_DEEP}" stroke-width="1"/>')
    # A snowy pine with lights at the front right.
    out.append(glow(362, 262, 36))
    for base, half, top in ((300, 40, 254), (274, 32, 232), (250, 24, 212)):
        out.append(f'<polygon points="{362 - half},{base} 362,{top} {362 + half},{base}" fill="{PINE_DEEP}"/>'
                   f'<path d="M{362 - half},{base} Q{362 - half / 2},{base - 7} 362,{base - 3} Q{362 + half / 2},{base - 8} '
                   f'{362 + half},{base} Q362,{base - 2} {362 - half},{base} Z" fill="{SNOW}"/>')
    for x, y, colour in ((352, 240, WARM), (372, 244, RED), (362, 228, "#4fb0ff"), (346, 268, RED), (378, 266, WARM),
                         (360, 282, "#7dffb0"), (336, 292, WARM), (388, 290, "#4fb0ff"), (366, 260, "#ff7fd0")):
        out.append(f'<circle cx="{x}" cy="{y}" r="2.4" fill="{colour}"/>')
    out.append(star(362, 210, 6, GOLD, 0.45))
    # Flakes resting on the ground, drawn large.
    for x, y, r in ((92, 292, 6), (196, 292, 5), (300, 296, 4.5), (30, 246, 4)):
        out.append(snowflake(x, y, r, SNOW_DEEP, 1.2, 0.9))
    return "".join(out) + "\n"


def picture():
    rng = seeded("sori")
    parts = [svg_open(W, H), "<defs>", glow_defs(), "</defs>\n", sky(rng), mountains(), church(), village(),
             big_tree(), cabin(), snowman(), sleigh(), reindeer(), foreground(rng)]
    # Falling snow over everything, with a few large flakes.
    parts.append(falling_snow(rng, 0, 0, W, H, 120, 2.0))
    for x, y, r in ((100, 70, 5), (190, 150, 4), (290, 110, 4.5), (20, 110, 4), (140, 240, 4), (330, 230, 5),
                    (220, 20, 3.5), (390, 150, 4)):
        parts.append(snowflake(x, y, r))
    parts.append(svg_close())
    return "".join(parts)


if __name__ == "__main__":
    print(picture(), end="")
