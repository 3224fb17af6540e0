"""Composes preview screenshots of the window from the rendered pictures.

Usage: mockup.py DIR STATE > mockup.svg, with STATE one of play, result,
clear. DIR holds background.png, sori.png, stage-beginner.png,
stage-advanced.png, logo.png and clear.png. The texts, colours and places
are those the window uses, so the preview shows whether every label can be
read on the background.
"""

import sys

from svgkit import FONT, svg_open, svg_close

MAGENTA, BLACK, PALE_YELLOW, PURPLE, PALE_GREEN, RED, YELLOW = (
    "#FF00FF", "#000000", "#FFFF80", "#C000C0", "#C0FFC0", "#FF0000", "#FFFF00")
PX_PER_PT = 96 / 72


def label(x, y, text, colour, pt, bold=True, italic=False, width=None, line_gap=1.2):
    size = pt * PX_PER_PT
    anchor, tx = ("middle", x + width / 2) if width else ("start", x)
    weight = ' font-weight="bold"' if bold else ""
    slant = ' font-style="italic"' if italic else ""
    style = f'font-family="{FONT}" font-size="{size:.1f}" fill="{colour}" text-anchor="{anchor}"{weight}{slant}'
    return "".join(f'<text x="{tx}" y="{y + size * (0.88 + i * line_gap):.1f}" {style}>{line}</text>'
                   for i, line in enumerate(text.split("\n")))


def button(x, caption, pt):
    return (f'<rect x="{x}" y="352" width="63" height="30" fill="{YELLOW}" stroke="#808000" stroke-width="1"/>'
            + label(x, 352 + (30 - pt * PX_PER_PT) / 2 - 1, caption, BLACK, pt, width=63))


def piece(source_col, source_row, x, y):
    return (f'<svg x="{x}" y="{y}" width="70" height="52" viewBox="{source_col * 100} {source_row * 75} 100 75" '
            f'preserveAspectRatio="none"><image href="sori.png" width="400" height="300"/></svg>')


def play():
    out = ['<rect x="19" y="52" width="282" height="210" fill="#E0E0E0" stroke="#000000"/>',
           label(88, 17, " 1", MAGENTA, 15.75, italic=True, width=55),
           label(144, 16, "回目", BLACK, 15.75),
           label(416, 16, "残り　　　パネル", PALE_YELLOW, 15.75),
           label(456, 16, "16", MAGENTA, 15.75, italic=True, width=47),
           '<image href="stage-beginner.png" x="24" y="8" width="70" height="36"/>']
    for n in range(16):
        row, col = divmod(n, 4)
        out.append(piece(col, row, 320 + col * 72, 52 + row * 54))
    out += [button(48, "表示", 12), button(128, "自動", 12), button(296, "ピクチャ読み込み", 8.25)]
    return out


def result():
    out = ['<rect x="19.5" y="52.5" width="281" height="209" fill="none" stroke="#000000"/>',
           label(88, 17, " 3", MAGENTA, 15.75, italic=True, width=55),
           label(144, 16, "回目", BLACK, 15.75),
           label(416, 16, "残り　　　パネル", PALE_YELLOW, 15.75),
           label(456, 16, " 0", MAGENTA, 15.75, italic=True, width=47),
           '<image href="stage-advanced.png" x="24" y="8" width="70" height="40"/>']
    for n in range(16):
        row, col = divmod(n, 4)
        where = n if n % 5 else (n + 3) % 16
        out.append(piece(where % 4, where // 4, 20 + col * 70, 53 + row * 52))
    out += [label(328, 48, "正解率", PALE_GREEN, 18, bold=False, width=192),
            label(400, 80, " 12/16 = 75%", PURPLE, 21.75, italic=True),
            label(344, 139, "努力が\n足りません！！", RED, 20, italic=True, width=188),
            button(296, "正解表示", 8.25), button(376, "もう一度", 8.25), button(472, "終了", 12),
            button(48, "表示", 12), button(128, "自動", 12)]
    return out


def clear():
    out = result()[:6]
    for n in range(16):
        row, col = divmod(n, 4)
        out.append(piece(col, row, 20 + col * 70, 53 + row * 52))
    out += [label(328, 48, "正解率", PALE_GREEN, 18, bold=False, width=192),
            label(400, 80, " 16/16 = 100%", PURPLE, 21.75, italic=True),
            '<image href="clear.png" x="312" y="112" width="322" height="200"/>',
            '<image href="logo.png" x="424" y="304" width="200" height="43"/>',
            button(48, "表示", 12), button(128, "自動", 12), button(296, "別の絵で", 8.25),
            button(376, "同じ絵で", 8.25), button(472, "終了", 12)]
    return out


def main():
    state = sys.argv[2]
    body = {"play": play, "result": result, "clear": clear}[state]()
    print(svg_open(634, 404) + '<image href="background.png" width="634" height="404"/>'
          + "".join(body) + svg_close(), end="")


if __name__ == "__main__":
    main()
