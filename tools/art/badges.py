"""Draws the small pictures of the window: the two stage badges and the logo.

Usage: badges.py beginner|advanced|logo [ja|en] > picture.svg
The words (the stage, the game's name on the logo) are Japanese unless
English is asked for.
The badges sit on the snow-white plate of the background, so their corners
are painted in the plate's colour; the logo stands on its own dark banner.
"""

import sys

from svgkit import *  # noqa: F401,F403 - the shared palette and shapes

PLATE = "#f4f8ff"  # the colour of the background's top left plate

# The stage badges' word, by language.
WORDS = {"ja": {"beginner": "初級", "advanced": "上級"}, "en": {"beginner": "Easy", "advanced": "Hard"}}


def badge(width, height, text, face, face_deep, ornament):
    return "".join([
        svg_open(width, height), "<defs>",
        linear("face", [(0, face), (1, face_deep)]),
        linear("shine", [(0, "#ffffff", 0.45), (1, "#ffffff", 0)]),
        "</defs>",
        f'<rect width="{width}" height="{height}" fill="{PLATE}"/>',
        f'<rect x="1.5" y="1.5" width="{width - 3}" height="{height - 3}" rx="{(height - 3) / 2}" '
        f'fill="url(#face)" stroke="{face_deep}" stroke-width="1.5"/>',
        f'<rect x="5" y="3.5" width="{width - 10}" height="{height / 2 - 4}" rx="{height / 4 - 2}" fill="url(#shine)"/>',
        ornament,
        outlined_text(width / 2 + 7, height / 2 + 7, text, 20, "#ffffff", face_deep, 3.5, letter_spacing=1),
        svg_close()])


def beginner(word):
    return badge(70, 36, word, "#3fbf86", "#1d7a55", snowflake(13, 18, 6.5, "#ffffff", 1.6, 1))


def advanced(word):
    return badge(70, 40, word, "#e2464f", RED_DEEP, star(13, 20, 8, GOLD, 0.45)
                 + star(13, 20, 4, "#fff3b0", 0.45))


# The game's name on the logo, by language.
NAMES = {"ja": ("ソラトピース", 27, 0.5), "en": ("Soratopi", 30, 1.5)}


def logo(language):
    width, height = 200, 43
    name, size, spacing = NAMES[language]
    rng = seeded("logo")
    return "".join([
        svg_open(width, height), "<defs>",
        linear("banner", [(0, "#1a2560"), (1, "#0c1238")]),
        linear("letters", [(0, "#ffffff"), (0.55, "#fff3c4"), (1, GOLD)]),
        "</defs>",
        f'<rect width="{width}" height="{height}" fill="url(#banner)"/>',
        starfield(rng, 0, 0, width, height, 40, 1.0),
        f'<rect x="1.5" y="1.5" width="{width - 3}" height="{height - 3}" rx="6" fill="none" '
        f'stroke="{GOLD}" stroke-width="1.5"/>',
        f'<rect x="4.5" y="4.5" width="{width - 9}" height="{height - 9}" rx="4" fill="none" '
        f'stroke="{GOLD}" stroke-width="0.6" opacity="0.6"/>',
        star(14, 21, 6, GOLD, 0.45), star(186, 21, 6, GOLD, 0.45),
        outlined_text(100, 31, name, size, "url(#letters)", RED_DEEP, 4.5, letter_spacing=spacing),
        twinkle(174, 9, 4, "#ffffff"), twinkle(28, 35, 3, "#ffffff"),
        svg_close()])


if __name__ == "__main__":
    kind = sys.argv[1]
    language = sys.argv[2] if len(sys.argv) > 2 else "ja"
    print(logo(language) if kind == "logo" else {"beginner": beginner, "advanced": advanced}[kind](WORDS[language][kind]),
          end="")
