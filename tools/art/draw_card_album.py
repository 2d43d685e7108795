#!/usr/bin/env python3
"""Writes the card album's seasons: its tables and the cards' and groups' pictures, and prints the English names of the
seasons, groups and cards for content/text/en/card_album.json.

Each of the twelve seasons has three groups of six cards, taken from six themes in turn and drawn in the season's own
colours. Run it from the project's root after changing the themes or the seasons; it rewrites what it owns.
"""
import json
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
ART = ROOT / "content/art/cards"

# Name, description, background colours (top, bottom) and an accent, for each season in turn.
SEASONS = [
    ("Spring Blossom", "Petals on the breeze and the first warm days.", "#ffd6e7", "#f7a8c8", "#d9457e"),
    ("Meadow Song", "Long grass, wild flowers and humming bees.", "#e4f7c8", "#a9dc7a", "#4f9a2c"),
    ("Mushroom Glade", "Damp moss and caps of every colour.", "#f3e1c7", "#d6b08a", "#8a5a32"),
    ("Orchard Days", "Boughs bent low with ripening fruit.", "#fff0c4", "#ffd27a", "#d98a12"),
    ("Pond Life", "Lily pads, reeds and a splash now and then.", "#d3f1f5", "#8fd3df", "#227f93"),
    ("Midsummer", "The longest days and the warmest nights.", "#fff6b8", "#ffe066", "#e0a100"),
    ("Harvest Moon", "Baskets full and a big round moon.", "#ffe0c2", "#f5a96a", "#c25a12"),
    ("Falling Leaves", "Crisp leaves in red, rust and gold.", "#fbd9c0", "#e89a6a", "#a8421c"),
    ("Woodland Friends", "Who lives under the old oak?", "#dcefd9", "#9cc79a", "#3f7a4a"),
    ("First Frost", "Silver mornings and sparkling grass.", "#e3eefc", "#a9c8ef", "#3d6fb8"),
    ("Winter Lights", "Lanterns glowing in the snow.", "#e7e3fa", "#b4a8ea", "#5a45b5"),
    ("Starry Nights", "Fireflies, owls and a sky full of stars.", "#d8dcf5", "#8f98d8", "#2c3380"),
]

# Each theme's group name and its six cards, from the most common to the rarest.
THEMES = [
    ("Flowers", ["Daisy", "Tulip", "Poppy", "Bluebell", "Rose", "Sunflower"]),
    ("Fruit", ["Apple", "Pear", "Cherry", "Plum", "Strawberry", "Blueberry"]),
    ("Mushrooms", ["Button", "Toadstool", "Chanterelle", "Morel", "Puffball", "Porcini"]),
    ("Critters", ["Hedgehog", "Rabbit", "Squirrel", "Frog", "Snail", "Mouse"]),
    ("Birds", ["Robin", "Owl", "Sparrow", "Duck", "Wren", "Jay"]),
    ("Treasures", ["Acorn", "Pinecone", "Feather", "Pebble", "Shell", "Lantern"]),
]
RARITY = [1, 1, 2, 2, 3, 4]
VARIANT_COLOURS = ["#f05a5a", "#ffb43c", "#ffe14d", "#6cc644", "#4aa8ff", "#a66cff"]

# When each season first runs and for how many weeks, in the order of SEASONS. Every season comes back 52 weeks later,
# on the same weekday, so the seasons keep to the time of year they show (a day a year behind, five in four years).
CALENDAR = [
    ("2026-02-16", 6),  # Spring Blossom, to the end of March
    ("2026-03-30", 5),  # Meadow Song, April
    ("2026-09-21", 3),  # Mushroom Glade, autumn's first weeks
    ("2026-07-27", 4),  # Orchard Days, August
    ("2026-05-04", 4),  # Pond Life, May
    ("2026-06-01", 4),  # Midsummer, June
    ("2026-08-24", 4),  # Harvest Moon, September
    ("2026-10-12", 4),  # Falling Leaves, October
    ("2026-01-12", 5),  # Woodland Friends, January
    ("2025-11-10", 4),  # First Frost, November
    ("2025-12-08", 5),  # Winter Lights, December
    ("2026-06-29", 4),  # Starry Nights, July
]
CYCLE_DAYS = 52 * 7


def season_id(index):
    return f"Season{index + 1}"


def themes_of(index):
    return [THEMES[(index + k * 2) % len(THEMES)] for k in range(3)]


def card_id(season, theme, n):
    return f"{season}_{theme}_{n + 1}"


# --- Pictures ---

def bird(n, cx, cy, r):
    """One of the six birds, each of its own shape and colours, centred at (cx, cy) and about 2r across."""
    def p(x, y):
        return f"{cx + r * x:.1f},{cy + r * y:.1f}"

    def e(x, y, rx, ry, fill, extra=""):
        return (f'<ellipse cx="{cx + r * x:.1f}" cy="{cy + r * y:.1f}" rx="{r * rx:.1f}" ry="{r * ry:.1f}" '
                f'fill="{fill}" {extra}/>')

    def path(d, fill, extra=""):
        return f'<path d="{d}" fill="{fill}" {extra}/>'

    line = 'stroke="#3a2418" stroke-width="2.5" stroke-linejoin="round"'
    soft = 'stroke="#00000040" stroke-width="2"'

    def eye(x, y, size=0.09):
        return (f'<circle cx="{cx + r * x:.1f}" cy="{cy + r * y:.1f}" r="{r * size:.1f}" fill="#2a2030"/>'
                f'<circle cx="{cx + r * (x + size * 0.35):.1f}" cy="{cy + r * (y - size * 0.35):.1f}" '
                f'r="{r * size * 0.38:.1f}" fill="#ffffff"/>')

    def legs(x0, x1, y0, y1):
        return "".join(f'<path d="M{p(x, y0)} L{p(x, y1)} m{-r * 0.08:.1f},0 h{r * 0.16:.1f}" stroke="#d07a2a" '
                       f'stroke-width="{r * 0.06:.1f}" stroke-linecap="round" fill="none"/>' for x in (x0, x1))

    shadow = e(0, 0.86, 0.6, 0.09, "#00000022")
    if n == 0:  # Robin: a round brown bird with a red-orange breast, a fine beak and a short tail.
        return (shadow + legs(-0.12, 0.1, 0.55, 0.82)
                + path(f"M{p(-0.5, 0.2)} L{p(-0.95, 0.45)} L{p(-0.85, 0.1)} Z", "#8a5a32", line)
                + e(0, 0.1, 0.62, 0.55, "#9a6a3e", line)
                + path(f"M{p(0.15, -0.42)} Q{p(0.62, -0.2)} {p(0.5, 0.3)} Q{p(0.2, 0.62)} {p(-0.1, 0.4)} "
                       f"Q{p(0.05, -0.05)} {p(0.15, -0.42)} Z", "#f0642a")
                + path(f"M{p(-0.45, -0.05)} Q{p(-0.15, 0.0)} {p(-0.05, 0.35)} Q{p(-0.4, 0.35)} {p(-0.45, -0.05)} Z",
                       "#7a4a26")
                + path(f"M{p(0.55, -0.12)} l{r * 0.28:.1f},{r * 0.05:.1f} l{-r * 0.28:.1f},{r * 0.07:.1f} Z",
                       "#3a2418")
                + eye(0.32, -0.2))
    if n == 1:  # Owl: upright, a pale face disc with great ringed eyes, ear tufts, a hooked beak and barred chest.
        return (shadow
                + path(f"M{p(-0.5, -0.55)} L{p(-0.42, -0.95)} L{p(-0.18, -0.62)} Z", "#7a5230", line)
                + path(f"M{p(0.5, -0.55)} L{p(0.42, -0.95)} L{p(0.18, -0.62)} Z", "#7a5230", line)
                + e(0, 0.05, 0.58, 0.78, "#9a6a3e", line)
                + e(0, 0.38, 0.36, 0.38, "#e8cfa0")
                + "".join(path(f"M{p(x - 0.08, y)} q{r * 0.08:.1f},{r * 0.08:.1f} {r * 0.16:.1f},0", "none",
                               'stroke="#9a6a3e" stroke-width="2.5" stroke-linecap="round"')
                          for x, y in ((-0.15, 0.22), (0.15, 0.22), (0, 0.36), (-0.18, 0.5), (0.18, 0.5), (0, 0.62)))
                + path(f"M{p(-0.58, 0.0)} Q{p(-0.72, 0.45)} {p(-0.35, 0.75)} Q{p(-0.45, 0.3)} {p(-0.58, 0.0)} Z",
                       "#7a5230")
                + path(f"M{p(0.58, 0.0)} Q{p(0.72, 0.45)} {p(0.35, 0.75)} Q{p(0.45, 0.3)} {p(0.58, 0.0)} Z",
                       "#7a5230")
                + e(-0.22, -0.3, 0.26, 0.26, "#f4e4c4", soft) + e(0.22, -0.3, 0.26, 0.26, "#f4e4c4", soft)
                + e(-0.22, -0.3, 0.15, 0.15, "#ffb43c") + e(0.22, -0.3, 0.15, 0.15, "#ffb43c")
                + eye(-0.22, -0.3, 0.09) + eye(0.22, -0.3, 0.09)
                + path(f"M{p(-0.07, -0.15)} L{p(0.07, -0.15)} L{p(0, 0.02)} Z", "#e0a040", line)
                + "".join(f'<path d="M{p(x - 0.1, 0.8)} l{r * 0.1:.1f},{-r * 0.06:.1f} l{r * 0.1:.1f},{r * 0.06:.1f}" '
                          f'stroke="#e0a040" stroke-width="{r * 0.06:.1f}" stroke-linecap="round" fill="none"/>'
                          for x in (-0.2, 0.2)))
    if n == 2:  # Sparrow: streaked brown back, a grey cap and cheek, a black bib and a stubby seed-cracking beak.
        return (shadow + legs(-0.1, 0.12, 0.5, 0.82)
                + path(f"M{p(-0.45, 0.15)} L{p(-1.0, 0.0)} L{p(-0.95, 0.25)} Z", "#6e4a2a", line)
                + e(-0.05, 0.15, 0.6, 0.45, "#c8a47a", line)
                + path(f"M{p(-0.6, 0.1)} Q{p(-0.2, -0.25)} {p(0.3, 0.0)} Q{p(0.0, 0.35)} {p(-0.6, 0.1)} Z",
                       "#8a5a32", line)
                + "".join(path(f"M{p(x, y)} l{r * 0.16:.1f},{r * 0.04:.1f}", "none",
                               'stroke="#3a2418" stroke-width="2.5" stroke-linecap="round"')
                          for x, y in ((-0.4, 0.05), (-0.2, 0.0), (-0.3, 0.16), (-0.05, 0.12)))
                + e(0.38, -0.25, 0.32, 0.3, "#b07a48", line)
                + path(f"M{p(0.12, -0.4)} Q{p(0.38, -0.62)} {p(0.62, -0.38)} Q{p(0.4, -0.35)} {p(0.12, -0.4)} Z",
                       "#9a9aa8")
                + e(0.4, -0.1, 0.16, 0.1, "#e8e4dc")
                + path(f"M{p(0.5, -0.02)} Q{p(0.62, 0.08)} {p(0.5, 0.16)} Q{p(0.42, 0.06)} {p(0.5, -0.02)} Z",
                       "#2a2030")
                + path(f"M{p(0.66, -0.3)} l{r * 0.18:.1f},{r * 0.08:.1f} l{-r * 0.16:.1f},{r * 0.1:.1f} Z",
                       "#4a4048", line)
                + eye(0.46, -0.3, 0.07))
    if n == 3:  # Duck: afloat, a boat of a body, a green head on a white collar and a broad flat bill.
        return (e(0, 0.6, 0.85, 0.12, "#4aa8ff60")
                + path(f"M{p(-0.75, 0.0)} Q{p(-0.8, 0.55)} {p(-0.2, 0.6)} L{p(0.45, 0.6)} Q{p(0.8, 0.5)} "
                       f"{p(0.62, 0.05)} Q{p(0.0, -0.08)} {p(-0.75, 0.0)} Z", "#d8d0c4", line)
                + path(f"M{p(-0.75, 0.0)} L{p(-0.95, -0.2)} L{p(-0.7, 0.15)} Z", "#3a3a40", line)
                + path(f"M{p(-0.45, 0.15)} Q{p(0.0, 0.0)} {p(0.35, 0.25)} Q{p(0.0, 0.45)} {p(-0.45, 0.15)} Z",
                       "#8a7a6a")
                + path(f"M{p(-0.32, 0.22)} L{p(-0.05, 0.25)} L{p(-0.1, 0.32)} Z", "#4a6aff")
                + path(f"M{p(0.35, 0.1)} Q{p(0.6, 0.2)} {p(0.62, 0.05)}", "#8a4a2a")
                + path(f"M{p(0.28, 0.1)} L{p(0.3, -0.3)} L{p(0.55, -0.3)} L{p(0.6, 0.1)} Z", "#2e8a4a", line)
                + e(0.42, 0.08, 0.2, 0.05, "#ffffff")
                + e(0.45, -0.45, 0.28, 0.25, "#2e8a4a", line)
                + path(f"M{p(0.65, -0.48)} Q{p(1.02, -0.5)} {p(1.0, -0.36)} Q{p(0.85, -0.3)} {p(0.66, -0.36)} Z",
                       "#ffb43c", line)
                + eye(0.5, -0.52, 0.07))
    if n == 4:  # Wren: a tiny round bird, tail cocked straight up, a pale eyebrow and a thin curved beak.
        return (shadow + legs(-0.1, 0.1, 0.5, 0.82)
                + path(f"M{p(-0.35, -0.05)} Q{p(-0.55, -0.55)} {p(-0.42, -0.95)} L{p(-0.2, -0.9)} "
                       f"Q{p(-0.28, -0.45)} {p(-0.1, -0.12)} Z", "#8a5a32", line)
                + "".join(path(f"M{p(-0.46, y)} l{r * 0.18:.1f},{r * 0.02:.1f}", "none",
                               'stroke="#3a2418" stroke-width="2" stroke-linecap="round"') for y in (-0.7, -0.52, -0.34))
                + e(0.05, 0.15, 0.5, 0.42, "#a87448", line)
                + e(0.12, 0.32, 0.3, 0.2, "#e8cfa0")
                + "".join(path(f"M{p(x, 0.05)} l{r * 0.06:.1f},{r * 0.14:.1f}", "none",
                               'stroke="#5a3a1e" stroke-width="2" stroke-linecap="round"') for x in (-0.3, -0.15, 0.0))
                + path(f"M{p(0.2, -0.12)} Q{p(0.38, -0.22)} {p(0.52, -0.08)}", "none",
                       'stroke="#f4e4c4" stroke-width="3" stroke-linecap="round"')
                + path(f"M{p(0.52, -0.02)} Q{p(0.75, 0.0)} {p(0.82, 0.1)} Q{p(0.7, 0.06)} {p(0.52, 0.06)} Z",
                       "#3a2418")
                + eye(0.38, -0.02, 0.06))
    # Jay: a pinkish-brown bird with a raised crest, a black moustache, and a bright blue wing patch barred in black.
    return (shadow + legs(-0.1, 0.12, 0.55, 0.82)
            + path(f"M{p(-0.5, 0.2)} L{p(-1.0, 0.3)} L{p(-0.95, 0.05)} Z", "#2a2030", line)
            + e(0, 0.15, 0.6, 0.48, "#d4a89a", line)
            + path(f"M{p(0.12, -0.4)} L{p(-0.02, -0.88)} L{p(0.22, -0.6)} L{p(0.26, -0.95)} L{p(0.4, -0.62)} "
                   f"L{p(0.55, -0.82)} L{p(0.55, -0.42)} Z", "#e8d8d0", line)
            + "".join(path(f"M{p(x, y)} l{r * 0.04:.1f},{r * 0.14:.1f}", "none",
                           'stroke="#2a2030" stroke-width="2.5" stroke-linecap="round"')
                      for x, y in ((0.12, -0.66), (0.28, -0.7), (0.44, -0.62)))
            + e(0.35, -0.22, 0.3, 0.28, "#d4a89a", line)
            + path(f"M{p(-0.5, 0.05)} Q{p(-0.1, -0.15)} {p(0.2, 0.1)} Q{p(-0.1, 0.45)} {p(-0.5, 0.05)} Z",
                   "#2a2030")
            + path(f"M{p(-0.35, 0.02)} Q{p(-0.1, -0.08)} {p(0.12, 0.08)} L{p(-0.05, 0.2)} Z", "#3a7ae0")
            + "".join(path(f"M{p(x, -0.05 + 0.06 * k)} l{r * 0.06:.1f},{r * 0.12:.1f}", "none",
                           'stroke="#1a1a30" stroke-width="2.5"') for k, x in enumerate((-0.25, -0.12, 0.0)))
            + path(f"M{p(0.38, -0.08)} Q{p(0.5, 0.02)} {p(0.62, 0.0)}", "none",
                   'stroke="#2a2030" stroke-width="4" stroke-linecap="round"')
            + path(f"M{p(0.62, -0.28)} l{r * 0.22:.1f},{r * 0.06:.1f} l{-r * 0.22:.1f},{r * 0.08:.1f} Z", "#3a3040")
            + eye(0.45, -0.28, 0.07))


def flower(n, cx, cy, r):
    """One of the six flowers, each of its own shape and colours, centred at (cx, cy) and about 2r across."""
    def p(x, y):
        return f"{cx + r * x:.1f},{cy + r * y:.1f}"

    def petal(angle, length, width, fill, stroke, ox=0.0, oy=0.0):
        # A petal from the flower's heart at (ox, oy) outwards, pointed at its tip.
        a = math.radians(angle)
        ux, uy = math.cos(a), math.sin(a)
        vx, vy = -uy, ux
        tip = (ox + ux * length, oy + uy * length)
        side = lambda k: (ox + ux * length * 0.45 + vx * width * k, oy + uy * length * 0.45 + vy * width * k)
        (lx, ly), (rx, ry) = side(1), side(-1)
        return (f'<path d="M{p(ox, oy)} Q{p(lx, ly)} {p(*tip)} Q{p(rx, ry)} {p(ox, oy)} Z" fill="{fill}" '
                f'stroke="{stroke}" stroke-width="2" stroke-linejoin="round"/>')

    def stem(d, width=0.09):
        return f'<path d="{d}" stroke="#3f8a24" stroke-width="{r * width:.1f}" stroke-linecap="round" fill="none"/>'

    def leaf(x, y, angle, length, fill="#5fb33a"):
        return petal(angle, length, length * 0.34, fill, "#2f6a1a", x, y)

    shadow = f'<ellipse cx="{cx:.1f}" cy="{cy + r * 0.9:.1f}" rx="{r * 0.42:.1f}" ry="{r * 0.07:.1f}" fill="#00000022"/>'
    out = [shadow]
    if n == 0:
        # A daisy: many narrow white petals round a small golden heart.
        out.append(stem(f"M{p(0, 0.88)} Q{p(-0.08, 0.4)} {p(0, -0.1)}"))
        out.append(leaf(-0.04, 0.55, 200, 0.38))
        for k in range(16):
            out.append(petal(k * 22.5, 0.62, 0.1, "#ffffff", "#c9c2d6", 0, -0.22))
        out.append(f'<circle cx="{cx:.1f}" cy="{cy - r * 0.22:.1f}" r="{r * 0.2:.1f}" fill="#ffc928" stroke="#c98a00" stroke-width="2"/>')
    elif n == 1:
        # A tulip: a closed cup of three pointed petals on a tall stem with one long leaf.
        out.append(stem(f"M{p(0, 0.88)} L{p(0, 0.0)}"))
        out.append(leaf(0.02, 0.78, -62, 0.78))
        out.append(f'<path d="M{p(-0.42, -0.5)} Q{p(-0.5, 0.12)} {p(0, 0.16)} Q{p(0.5, 0.12)} {p(0.42, -0.5)} '
                   f'L{p(0.24, -0.26)} L{p(0, -0.62)} L{p(-0.24, -0.26)} Z" fill="#e8364e" stroke="#8e1426" stroke-width="2.5" stroke-linejoin="round"/>')
        out.append(f'<path d="M{p(-0.2, -0.3)} Q{p(0, 0.1)} {p(0.2, -0.3)} L{p(0, -0.62)} Z" fill="#ff6b7d" stroke="#8e1426" stroke-width="2" stroke-linejoin="round"/>')
        out.append(f'<path d="M{p(-0.3, -0.3)} Q{p(-0.3, 0.0)} {p(-0.12, 0.06)}" stroke="#ffffff80" stroke-width="{r * 0.06:.1f}" stroke-linecap="round" fill="none"/>')
    elif n == 2:
        # A poppy: four broad scarlet petals, crinkled at the rim, round a dark heart ringed with stamens.
        out.append(stem(f"M{p(0, 0.88)} Q{p(0.12, 0.4)} {p(0, -0.1)}", 0.07))
        for angle in (45, 135, 225, 315):
            a = math.radians(angle)
            x, y = math.cos(a) * 0.34, -0.2 + math.sin(a) * 0.34
            out.append(f'<circle cx="{cx + r * x:.1f}" cy="{cy + r * y:.1f}" r="{r * 0.4:.1f}" fill="#e62e22" stroke="#8c140c" stroke-width="2.5"/>')
        for angle in (45, 135, 225, 315):
            a = math.radians(angle)
            out.append(f'<path d="M{p(math.cos(a) * 0.12, -0.2 + math.sin(a) * 0.12)} L{p(math.cos(a) * 0.5, -0.2 + math.sin(a) * 0.5)}" '
                       f'stroke="#b81e14" stroke-width="2" stroke-linecap="round"/>')
        for k in range(12):
            a = 2 * math.pi * k / 12
            out.append(f'<circle cx="{cx + r * math.cos(a) * 0.22:.1f}" cy="{cy + r * (-0.2 + math.sin(a) * 0.22):.1f}" r="{r * 0.04:.1f}" fill="#2a1a24"/>')
        out.append(f'<circle cx="{cx:.1f}" cy="{cy - r * 0.2:.1f}" r="{r * 0.15:.1f}" fill="#2a1a24" stroke="#000000" stroke-width="1.5"/>')
        out.append(f'<circle cx="{cx:.1f}" cy="{cy - r * 0.2:.1f}" r="{r * 0.06:.1f}" fill="#6a5a70"/>')
    elif n == 3:
        # A bluebell: an arching stem hung along its curve with violet-blue bells, smaller towards the tip, whose
        # rims curl out.
        (x0, y0), (x1, y1), (x2, y2) = (-0.3, 0.88), (-0.3, -0.8), (0.62, -0.42)
        out.append(stem(f"M{p(x0, y0)} Q{p(x1, y1)} {p(x2, y2)}", 0.07))
        out.append(leaf(-0.3, 0.85, -100, 0.8, "#4f9e30"))
        out.append(leaf(-0.26, 0.85, -70, 0.62))
        for t, k in ((0.5, 1.0), (0.72, 0.88), (0.93, 0.74)):
            x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * x1 + t * t * x2
            y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * y1 + t * t * y2 + 0.08 * k
            w, h = 0.15 * k, 0.42 * k
            out.append(f'<path d="M{p(x, y - 0.1 * k)} L{p(x, y)}" stroke="#3f8a24" stroke-width="3" fill="none"/>')
            out.append(f'<path d="M{p(x - w, y + 0.08 * k)} Q{p(x, y - 0.02 * k)} {p(x + w, y + 0.08 * k)} L{p(x + w * 1.1, y + h)} '
                       f'Q{p(x + w * 1.7, y + h * 1.12)} {p(x + w * 1.4, y + h * 1.28)} Q{p(x + w * 0.7, y + h * 1.05)} {p(x + w * 0.4, y + h * 1.28)} '
                       f'Q{p(x, y + h * 1.05)} {p(x - w * 0.4, y + h * 1.28)} Q{p(x - w * 0.7, y + h * 1.05)} {p(x - w * 1.4, y + h * 1.28)} '
                       f'Q{p(x - w * 1.7, y + h * 1.12)} {p(x - w * 1.1, y + h)} Z" fill="#5a6ee8" stroke="#2a348c" stroke-width="2" stroke-linejoin="round"/>')
            out.append(f'<path d="M{p(x - w * 0.5, y + h * 0.3)} L{p(x - w * 0.6, y + h * 0.85)}" stroke="#ffffff70" stroke-width="{r * 0.04:.1f}" stroke-linecap="round"/>')
    elif n == 4:
        # A rose: a tight swirl of crimson petals in a cup of green, with a thorny stem and a toothed leaf.
        out.append(stem(f"M{p(0, 0.88)} L{p(0, -0.05)}", 0.08))
        for y in (0.3, 0.6):
            out.append(f'<path d="M{p(0.03, y)} l{r * 0.1:.1f},{-r * 0.04:.1f} l{-r * 0.1:.1f},{-r * 0.04:.1f}" fill="#3f8a24"/>')
        out.append(leaf(0.02, 0.45, -30, 0.42))
        out.append(leaf(-0.02, 0.1, 210, 0.34))
        out.append(f'<circle cx="{cx:.1f}" cy="{cy - r * 0.28:.1f}" r="{r * 0.5:.1f}" fill="#c8203c" stroke="#6e0c1e" stroke-width="2.5"/>')
        out.append(f'<path d="M{p(-0.5, -0.2)} Q{p(-0.3, 0.28)} {p(0, 0.22)} Q{p(0.32, 0.26)} {p(0.5, -0.2)} '
                   f'Q{p(0.2, 0.04)} {p(0, 0.04)} Q{p(-0.2, 0.04)} {p(-0.5, -0.2)} Z" fill="#a8142e" stroke="#6e0c1e" stroke-width="2"/>')
        out.append(f'<path d="M{p(0.02, -0.3)} m{-r * 0.06:.1f},0 a{r * 0.06:.1f},{r * 0.06:.1f} 0 1 1 {r * 0.12:.1f},0 '
                   f'a{r * 0.14:.1f},{r * 0.14:.1f} 0 1 1 {-r * 0.26:.1f},0 a{r * 0.22:.1f},{r * 0.22:.1f} 0 1 1 {r * 0.42:.1f},0 '
                   f'a{r * 0.3:.1f},{r * 0.3:.1f} 0 1 1 {-r * 0.58:.1f},{r * 0.04:.1f}" stroke="#6e0c1e" stroke-width="2.5" fill="none" stroke-linecap="round"/>')
        out.append(f'<path d="M{p(-0.32, -0.52)} Q{p(-0.1, -0.72)} {p(0.16, -0.64)}" stroke="#ffffff60" stroke-width="{r * 0.06:.1f}" stroke-linecap="round" fill="none"/>')
    else:
        # A sunflower: a ring of golden pointed petals round a broad brown heart set with seeds, on a stout stem.
        out.append(stem(f"M{p(0, 0.88)} L{p(0, 0.0)}", 0.12))
        out.append(leaf(0.0, 0.55, -35, 0.45))
        out.append(leaf(0.0, 0.38, 215, 0.42))
        for k in range(18):
            out.append(petal(k * 20 + 10, 0.72, 0.13, "#f7b90f", "#b87400", 0, -0.25))
        out.append(f'<circle cx="{cx:.1f}" cy="{cy - r * 0.25:.1f}" r="{r * 0.36:.1f}" fill="#6b3d17" stroke="#3a1e08" stroke-width="2.5"/>')
        for k in range(14):
            a = k * 2.4
            d = 0.28 * math.sqrt((k + 0.5) / 14)
            out.append(f'<circle cx="{cx + r * math.cos(a) * d:.1f}" cy="{cy + r * (-0.25 + math.sin(a) * d):.1f}" r="{r * 0.035:.1f}" fill="#3a1e08"/>')
    return "".join(out)


def fruit(n, cx, cy, r):
    """One of the six fruits, each of its own shape and colours, centred at (cx, cy) and about 2r across."""
    def p(x, y):
        return f"{cx + r * x:.1f},{cy + r * y:.1f}"

    def stalk(x0, y0, x1, y1, bend=0.08):
        return (f'<path d="M{p(x0, y0)} Q{p((x0 + x1) / 2 + bend, (y0 + y1) / 2)} {p(x1, y1)}" stroke="#6b4226" '
                f'stroke-width="{r * 0.07:.1f}" stroke-linecap="round" fill="none"/>')

    def leaf(x, y, angle, length):
        a = math.radians(angle)
        ux, uy = math.cos(a), math.sin(a)
        vx, vy = -uy * length * 0.32, ux * length * 0.32
        tip = (x + ux * length, y + uy * length)
        mid = (x + ux * length * 0.5, y + uy * length * 0.5)
        return (f'<path d="M{p(x, y)} Q{p(mid[0] + vx, mid[1] + vy)} {p(*tip)} Q{p(mid[0] - vx, mid[1] - vy)} {p(x, y)} Z" '
                f'fill="#5fb33a" stroke="#2f6a1a" stroke-width="2" stroke-linejoin="round"/>'
                f'<path d="M{p(x, y)} L{p(mid[0], mid[1])}" stroke="#2f6a1a80" stroke-width="1.5"/>')

    def shine(x, y, rx, ry, angle=-25):
        return (f'<ellipse cx="{cx + r * x:.1f}" cy="{cy + r * y:.1f}" rx="{r * rx:.1f}" ry="{r * ry:.1f}" fill="#ffffff90" '
                f'transform="rotate({angle} {cx + r * x:.1f} {cy + r * y:.1f})"/>')

    out = [f'<ellipse cx="{cx:.1f}" cy="{cy + r * 0.78:.1f}" rx="{r * 0.5:.1f}" ry="{r * 0.08:.1f}" fill="#00000022"/>']
    line = 'stroke-width="2.5" stroke-linejoin="round"'
    if n == 0:
        # An apple: round and red, dimpled at its stalk, with a leaf.
        out.append(f'<path d="M{p(0, -0.42)} Q{p(0.3, -0.64)} {p(0.55, -0.36)} Q{p(0.78, 0.1)} {p(0.4, 0.62)} '
                   f'Q{p(0.2, 0.78)} {p(0, 0.66)} Q{p(-0.2, 0.78)} {p(-0.4, 0.62)} Q{p(-0.78, 0.1)} {p(-0.55, -0.36)} '
                   f'Q{p(-0.3, -0.64)} {p(0, -0.42)} Z" fill="#e0302e" stroke="#7e1212" {line}/>')
        out.append(stalk(0, -0.4, 0.06, -0.74))
        out.append(leaf(0.06, -0.62, -30, 0.42))
        out.append(shine(-0.3, -0.1, 0.1, 0.2))
    elif n == 1:
        # A pear: narrow at the neck and full below, green turning gold, with a freckle or two.
        out.append(f'<path d="M{p(0, -0.6)} Q{p(0.24, -0.6)} {p(0.24, -0.24)} Q{p(0.62, 0.1)} {p(0.5, 0.46)} '
                   f'Q{p(0.34, 0.8)} {p(0, 0.78)} Q{p(-0.34, 0.8)} {p(-0.5, 0.46)} Q{p(-0.62, 0.1)} {p(-0.24, -0.24)} '
                   f'Q{p(-0.24, -0.6)} {p(0, -0.6)} Z" fill="#c8d83a" stroke="#6b7a12" {line}/>')
        out.append(stalk(0, -0.58, -0.08, -0.86, -0.06))
        out.append(leaf(-0.04, -0.76, -20, 0.36))
        out.append(shine(-0.26, 0.2, 0.08, 0.2, -10))
        for x, y in ((0.2, 0.3), (0.1, 0.5), (0.3, 0.52)):
            out.append(f'<circle cx="{cx + r * x:.1f}" cy="{cy + r * y:.1f}" r="{r * 0.025:.1f}" fill="#8a7a20"/>')
    elif n == 2:
        # Cherries: a dark red pair on long stalks that join under a leaf.
        for x, y in ((-0.32, 0.36), (0.3, 0.46)):
            out.append(stalk(x, y - 0.28, 0.04, -0.62, 0.1 if x < 0 else -0.05))
        out.append(leaf(0.04, -0.6, -10, 0.46))
        for x, y in ((-0.32, 0.36), (0.3, 0.46)):
            out.append(f'<circle cx="{cx + r * x:.1f}" cy="{cy + r * y:.1f}" r="{r * 0.3:.1f}" fill="#b3122e" stroke="#5a0414" {line}/>')
            out.append(shine(x - 0.12, y - 0.1, 0.06, 0.11))
    elif n == 3:
        # A plum: a deep purple oval with its seam and the dusty bloom on its skin.
        out.append(f'<ellipse cx="{cx:.1f}" cy="{cy + r * 0.1:.1f}" rx="{r * 0.56:.1f}" ry="{r * 0.62:.1f}" fill="#6a2a8a" stroke="#34104a" {line}/>')
        out.append(f'<path d="M{p(0.02, -0.5)} Q{p(0.3, 0.1)} {p(0.08, 0.7)}" stroke="#34104a" stroke-width="2" fill="none"/>')
        out.append(f'<ellipse cx="{cx - r * 0.2:.1f}" cy="{cy - r * 0.05:.1f}" rx="{r * 0.22:.1f}" ry="{r * 0.34:.1f}" fill="#b58ad050"/>')
        out.append(stalk(0.02, -0.5, 0.1, -0.76))
        out.append(leaf(0.08, -0.68, -40, 0.36))
        out.append(shine(-0.26, -0.18, 0.07, 0.14))
    elif n == 4:
        # A strawberry: a red heart-shaped berry flecked with golden seeds under a crown of leaves.
        out.append(f'<path d="M{p(0, 0.78)} Q{p(-0.34, 0.56)} {p(-0.56, 0.06)} Q{p(-0.64, -0.36)} {p(-0.3, -0.42)} '
                   f'Q{p(0, -0.46)} {p(0, -0.46)} Q{p(0, -0.46)} {p(0.3, -0.42)} Q{p(0.64, -0.36)} {p(0.56, 0.06)} '
                   f'Q{p(0.34, 0.56)} {p(0, 0.78)} Z" fill="#e8283a" stroke="#7e0c18" {line}/>')
        for k in range(13):
            x = ((k * 37) % 100) / 100 * 0.8 - 0.4
            y = -0.26 + ((k * 53) % 100) / 100 * 0.8
            if abs(x) < 0.52 - 0.4 * max(0.0, y):
                out.append(f'<ellipse cx="{cx + r * x:.1f}" cy="{cy + r * y:.1f}" rx="{r * 0.025:.1f}" ry="{r * 0.04:.1f}" fill="#ffe27a"/>')
        for angle in (-160, -120, -90, -60, -20):
            out.append(leaf(0, -0.44, angle, 0.32))
        out.append(stalk(0, -0.46, 0.04, -0.72, 0.02))
    else:
        # Blueberries: three round dusky blue berries, each with its little star-shaped crown.
        for x, y, k in ((-0.3, 0.34, 0.34), (0.32, 0.36, 0.32), (0.0, -0.12, 0.34)):
            out.append(f'<circle cx="{cx + r * x:.1f}" cy="{cy + r * y:.1f}" r="{r * k:.1f}" fill="#3b4fa8" stroke="#1a2258" {line}/>')
            out.append(f'<circle cx="{cx + r * (x - 0.1):.1f}" cy="{cy + r * (y - 0.1):.1f}" r="{r * k * 0.5:.1f}" fill="#8fa0e050"/>')
            star = " ".join(p(x + math.cos(math.radians(a)) * (0.08 if i % 2 == 0 else 0.035),
                              y - k * 0.45 + math.sin(math.radians(a)) * (0.08 if i % 2 == 0 else 0.035))
                            for i, a in enumerate(range(-90, 270, 36)))
            out.append(f'<polygon points="{star}" fill="#1a2258"/>')
        out.append(leaf(0.1, -0.44, -40, 0.4))
    return "".join(out)


def mushroom(n, cx, cy, r):
    """One of the six mushrooms, each of its own shape and colours, centred at (cx, cy) and about 2r across."""
    def p(x, y):
        return f"{cx + r * x:.1f},{cy + r * y:.1f}"

    line = 'stroke-width="2.5" stroke-linejoin="round"'
    out = [f'<ellipse cx="{cx:.1f}" cy="{cy + r * 0.8:.1f}" rx="{r * 0.55:.1f}" ry="{r * 0.08:.1f}" fill="#00000022"/>',
           f'<path d="M{p(-0.5, 0.8)} q{r * 0.2:.1f},{-r * 0.14:.1f} {r * 0.4:.1f},0 q{r * 0.2:.1f},{-r * 0.12:.1f} {r * 0.4:.1f},0 '
           f'q{r * 0.1:.1f},{-r * 0.1:.1f} {r * 0.2:.1f},0" stroke="#5fb33a" stroke-width="{r * 0.06:.1f}" fill="none" stroke-linecap="round"/>']
    if n == 0:
        # A button mushroom: small and plump, a smooth cream cap over a short white stalk.
        out.append(f'<path d="M{p(-0.18, 0.0)} L{p(-0.2, 0.72)} Q{p(0, 0.8)} {p(0.2, 0.72)} L{p(0.18, 0.0)} Z" fill="#fbf4e6" stroke="#8a7a62" {line}/>')
        out.append(f'<path d="M{p(-0.52, 0.1)} Q{p(-0.56, -0.5)} {p(0, -0.52)} Q{p(0.56, -0.5)} {p(0.52, 0.1)} '
                   f'Q{p(0, 0.24)} {p(-0.52, 0.1)} Z" fill="#efe3cc" stroke="#8a7a62" {line}/>')
        out.append(f'<path d="M{p(-0.3, -0.26)} Q{p(-0.14, -0.42)} {p(0.08, -0.42)}" stroke="#ffffffc0" stroke-width="{r * 0.07:.1f}" stroke-linecap="round" fill="none"/>')
    elif n == 1:
        # A toadstool: a scarlet dome flecked with white, a skirt round its tall white stalk.
        out.append(f'<path d="M{p(-0.14, -0.05)} L{p(-0.2, 0.74)} Q{p(0, 0.82)} {p(0.2, 0.74)} L{p(0.14, -0.05)} Z" fill="#fbf4e6" stroke="#8a7a62" {line}/>')
        out.append(f'<path d="M{p(-0.24, 0.24)} Q{p(0, 0.36)} {p(0.24, 0.24)} L{p(0.2, 0.34)} Q{p(0, 0.46)} {p(-0.2, 0.34)} Z" fill="#ffffff" stroke="#8a7a62" stroke-width="2"/>')
        out.append(f'<path d="M{p(-0.7, 0.02)} Q{p(-0.66, -0.7)} {p(0, -0.72)} Q{p(0.66, -0.7)} {p(0.7, 0.02)} '
                   f'Q{p(0, 0.1)} {p(-0.7, 0.02)} Z" fill="#e02a1e" stroke="#7a0c06" {line}/>')
        for x, y, k in ((-0.38, -0.22, 0.09), (-0.08, -0.5, 0.08), (0.26, -0.32, 0.1), (0.5, -0.1, 0.06), (0.0, -0.18, 0.06), (-0.56, -0.06, 0.05)):
            out.append(f'<ellipse cx="{cx + r * x:.1f}" cy="{cy + r * y:.1f}" rx="{r * k:.1f}" ry="{r * k * 0.8:.1f}" fill="#ffffff"/>')
    elif n == 2:
        # A chanterelle: a golden trumpet whose wavy rim curls over the ridges that run down its stalk.
        out.append(f'<path d="M{p(-0.62, -0.34)} Q{p(-0.4, -0.5)} {p(-0.2, -0.4)} Q{p(0, -0.54)} {p(0.2, -0.4)} '
                   f'Q{p(0.42, -0.52)} {p(0.62, -0.34)} Q{p(0.44, -0.06)} {p(0.14, 0.16)} L{p(0.12, 0.72)} '
                   f'Q{p(0, 0.8)} {p(-0.12, 0.72)} L{p(-0.14, 0.16)} Q{p(-0.44, -0.06)} {p(-0.62, -0.34)} Z" '
                   f'fill="#f4a81c" stroke="#8a5200" {line}/>')
        for x in (-0.36, -0.18, 0.0, 0.18, 0.36):
            out.append(f'<path d="M{p(x, -0.3)} Q{p(x * 0.5, 0.0)} {p(x * 0.2, 0.5)}" stroke="#c07a08" stroke-width="2" fill="none"/>')
        out.append(f'<path d="M{p(-0.5, -0.38)} Q{p(0, -0.5)} {p(0.5, -0.38)}" stroke="#ffe08a" stroke-width="{r * 0.05:.1f}" stroke-linecap="round" fill="none"/>')
    elif n == 3:
        # A morel: a tall cone of brown honeycomb pits on a pale hollow stalk.
        out.append(f'<path d="M{p(-0.2, 0.16)} L{p(-0.24, 0.74)} Q{p(0, 0.82)} {p(0.24, 0.74)} L{p(0.2, 0.16)} Z" fill="#f3e6c8" stroke="#8a7a62" {line}/>')
        out.append(f'<path d="M{p(0, -0.82)} Q{p(0.46, -0.6)} {p(0.4, 0.2)} Q{p(0, 0.3)} {p(-0.4, 0.2)} Q{p(-0.46, -0.6)} {p(0, -0.82)} Z" '
                   f'fill="#a8763e" stroke="#4a2e12" {line}/>')
        for row, y in enumerate((-0.56, -0.34, -0.12, 0.08)):
            half = 0.2 + 0.06 * row
            for k in range(3 + (row > 0)):
                x = -half + (2 * half) * (k + 0.5 * (row % 2 == 0)) / (3 + (row > 0)) + 0.04
                out.append(f'<ellipse cx="{cx + r * x:.1f}" cy="{cy + r * y:.1f}" rx="{r * 0.07:.1f}" ry="{r * 0.08:.1f}" fill="#5a3816"/>')
    elif n == 4:
        # A puffball: a round cream ball with a wrinkled foot, its skin speckled, a wisp of spores at its top.
        out.append(f'<circle cx="{cx:.1f}" cy="{cy + r * 0.1:.1f}" r="{r * 0.6:.1f}" fill="#f6efdc" stroke="#8a7a62" {line}/>')
        out.append(f'<path d="M{p(-0.34, 0.58)} Q{p(0, 0.86)} {p(0.34, 0.58)}" stroke="#8a7a62" stroke-width="2" fill="none"/>')
        for x, y in ((-0.24, -0.1), (0.12, -0.26), (0.3, 0.06), (-0.06, 0.22), (-0.34, 0.3), (0.22, 0.36), (0.02, -0.02)):
            out.append(f'<circle cx="{cx + r * x:.1f}" cy="{cy + r * y:.1f}" r="{r * 0.035:.1f}" fill="#c8b890"/>')
        out.append(f'<path d="M{p(-0.3, -0.3)} Q{p(-0.14, -0.44)} {p(0.06, -0.44)}" stroke="#ffffffd0" stroke-width="{r * 0.07:.1f}" stroke-linecap="round" fill="none"/>')
        for x, y in ((0.0, -0.66), (0.12, -0.78), (-0.1, -0.8)):
            out.append(f'<circle cx="{cx + r * x:.1f}" cy="{cy + r * y:.1f}" r="{r * 0.04:.1f}" fill="#b8a87880"/>')
    else:
        # A porcini: a broad glossy brown bun of a cap on a fat, pale, bulging stalk.
        out.append(f'<path d="M{p(-0.22, -0.02)} Q{p(-0.46, 0.4)} {p(-0.3, 0.72)} Q{p(0, 0.84)} {p(0.3, 0.72)} Q{p(0.46, 0.4)} {p(0.22, -0.02)} Z" '
                   f'fill="#efe0bc" stroke="#8a7a62" {line}/>')
        for y in (0.2, 0.36, 0.52):
            out.append(f'<path d="M{p(-0.2, y)} q{r * 0.1:.1f},{r * 0.04:.1f} {r * 0.2:.1f},0 m{r * 0.06:.1f},{r * 0.02:.1f} q{r * 0.08:.1f},{r * 0.04:.1f} {r * 0.14:.1f},0" '
                       f'stroke="#c8b48a" stroke-width="1.5" fill="none"/>')
        out.append(f'<path d="M{p(-0.72, 0.04)} Q{p(-0.74, -0.62)} {p(0, -0.64)} Q{p(0.74, -0.62)} {p(0.72, 0.04)} '
                   f'Q{p(0, 0.16)} {p(-0.72, 0.04)} Z" fill="#8a4e22" stroke="#3e1e08" {line}/>')
        out.append(f'<path d="M{p(-0.66, 0.04)} Q{p(0, 0.16)} {p(0.66, 0.04)}" stroke="#e8d49a" stroke-width="{r * 0.05:.1f}" fill="none"/>')
        out.append(f'<path d="M{p(-0.42, -0.3)} Q{p(-0.2, -0.52)} {p(0.14, -0.52)}" stroke="#ffffff70" stroke-width="{r * 0.08:.1f}" stroke-linecap="round" fill="none"/>')
    return "".join(out)


def critter(n, cx, cy, r):
    """One of the six critters, each of its own shape and colours, centred at (cx, cy) and about 2r across."""
    def p(x, y):
        return f"{cx + r * x:.1f},{cy + r * y:.1f}"

    def e(x, y, rx, ry, fill, extra=""):
        return (f'<ellipse cx="{cx + r * x:.1f}" cy="{cy + r * y:.1f}" rx="{r * rx:.1f}" ry="{r * ry:.1f}" '
                f'fill="{fill}" {extra}/>')

    def eye(x, y, size=0.08):
        return (f'<circle cx="{cx + r * x:.1f}" cy="{cy + r * y:.1f}" r="{r * size:.1f}" fill="#2a2030"/>'
                f'<circle cx="{cx + r * (x + size * 0.35):.1f}" cy="{cy + r * (y - size * 0.35):.1f}" '
                f'r="{r * size * 0.38:.1f}" fill="#ffffff"/>')

    line = 'stroke="#3a2418" stroke-width="2.5" stroke-linejoin="round"'
    out = [e(0, 0.8, 0.62, 0.08, "#00000022")]
    if n == 0:
        # A hedgehog: a dome of brown spines over a pale face with a pointed snout and a black nose.
        spikes = " ".join(p(-0.64 + 1.1 * k / 16 + (0.035 if k % 2 else 0),
                            0.52 - math.sin(math.pi * k / 16) * (0.98 if k % 2 else 0.78)) for k in range(17))
        out.append(f'<polygon points="{p(-0.64, 0.62)} {spikes} {p(0.52, 0.62)}" fill="#7a4e2a" {line}/>')
        out.append(f'<path d="M{p(0.2, 0.62)} Q{p(0.18, 0.0)} {p(0.5, -0.02)} Q{p(0.72, 0.12)} {p(0.86, 0.34)} '
                   f'Q{p(0.8, 0.5)} {p(0.56, 0.6)} Z" fill="#e8c89a" {line}/>')
        out.append(e(0.86, 0.33, 0.07, 0.06, "#2a2030"))
        out.append(eye(0.56, 0.18, 0.06))
        out.append(e(0.36, -0.02, 0.08, 0.06, "#c8a070", line))
        for x in (-0.4, 0.3):
            out.append(e(x, 0.66, 0.1, 0.06, "#5a3416"))
    elif n == 1:
        # A rabbit: sitting up, long ears with pink inside, a round body and a white puff of a tail.
        for x, a in ((-0.02, -12), (0.2, 10)):
            out.append(f'<ellipse cx="{cx + r * x:.1f}" cy="{cy - r * 0.52:.1f}" rx="{r * 0.1:.1f}" ry="{r * 0.34:.1f}" fill="#b89a84" {line} '
                       f'transform="rotate({a} {cx + r * x:.1f} {cy - r * 0.28:.1f})"/>')
            out.append(f'<ellipse cx="{cx + r * x:.1f}" cy="{cy - r * 0.52:.1f}" rx="{r * 0.05:.1f}" ry="{r * 0.24:.1f}" fill="#f2a8b8" '
                       f'transform="rotate({a} {cx + r * x:.1f} {cy - r * 0.28:.1f})"/>')
        out.append(e(-0.12, 0.38, 0.46, 0.38, "#b89a84", line))
        out.append(e(-0.56, 0.42, 0.14, 0.13, "#ffffff", line))
        out.append(e(0.12, -0.04, 0.28, 0.26, "#b89a84", line))
        out.append(e(0.3, 0.66, 0.18, 0.07, "#a08670", line))
        out.append(eye(0.2, -0.1, 0.06))
        out.append(e(0.38, 0.04, 0.04, 0.03, "#e86a88"))
        out.append(f'<path d="M{p(0.38, 0.06)} l{r * 0.18:.1f},{-r * 0.03:.1f} M{p(0.38, 0.07)} l{r * 0.17:.1f},{r * 0.04:.1f}" stroke="#5a4030" stroke-width="1.5"/>')
    elif n == 2:
        # A squirrel: russet, sitting up behind its great curled tail, an acorn held to its chest.
        out.append(f'<path d="M{p(-0.2, 0.66)} Q{p(-0.9, 0.5)} {p(-0.7, -0.2)} Q{p(-0.56, -0.7)} {p(-0.16, -0.62)} '
                   f'Q{p(0.06, -0.5)} {p(-0.06, -0.34)} Q{p(-0.36, -0.4)} {p(-0.42, -0.08)} Q{p(-0.46, 0.3)} {p(-0.06, 0.5)} Z" '
                   f'fill="#d2682a" {line}/>')
        out.append(f'<path d="M{p(-0.6, -0.1)} Q{p(-0.5, -0.5)} {p(-0.2, -0.5)}" stroke="#f0a060" stroke-width="{r * 0.06:.1f}" fill="none" stroke-linecap="round"/>')
        out.append(e(0.14, 0.34, 0.3, 0.36, "#c45a22", line))
        out.append(e(0.2, 0.42, 0.16, 0.22, "#f6d2a8"))
        out.append(e(0.24, -0.1, 0.24, 0.2, "#c45a22", line))
        out.append(f'<path d="M{p(0.1, -0.24)} L{p(0.08, -0.46)} L{p(0.24, -0.28)} Z" fill="#c45a22" {line}/>')
        out.append(eye(0.3, -0.14, 0.055))
        out.append(e(0.47, -0.06, 0.04, 0.03, "#2a2030"))
        out.append(e(0.3, 0.3, 0.09, 0.1, "#b07a3a", line))
        out.append(f'<path d="M{p(0.2, 0.24)} Q{p(0.3, 0.14)} {p(0.4, 0.24)} Z" fill="#6a4420" {line}/>')
        out.append(e(0.2, 0.7, 0.16, 0.06, "#a84a1a", line))
    elif n == 3:
        # A frog: squat and green, its eyes up on top, a wide smile and a pale belly between its folded legs.
        for x in (-0.5, 0.5):
            out.append(e(x, 0.56, 0.26, 0.14, "#4a9a2c", line))
        out.append(e(0, 0.26, 0.6, 0.44, "#5cb83a", line))
        out.append(e(0, 0.4, 0.34, 0.26, "#d8ec9a"))
        for x in (-0.3, 0.3):
            out.append(e(x, -0.2, 0.2, 0.2, "#5cb83a", line))
            out.append(e(x, -0.2, 0.12, 0.12, "#ffffff"))
            out.append(e(x + 0.02, -0.19, 0.07, 0.08, "#2a2030"))
        out.append(f'<path d="M{p(-0.3, 0.14)} Q{p(0, 0.34)} {p(0.3, 0.14)}" stroke="#2a5a14" stroke-width="3" fill="none" stroke-linecap="round"/>')
        for x in (-0.2, 0.2):
            out.append(e(x, 0.7, 0.12, 0.06, "#4a9a2c", line))
        for x, y in ((-0.36, 0.06), (0.4, 0.1), (0.0, -0.06)):
            out.append(e(x, y, 0.04, 0.03, "#3a8a20"))
    elif n == 4:
        # A snail: a coiled shell of amber on its back and a soft grey-green body with two stalked eyes.
        out.append(f'<path d="M{p(-0.7, 0.66)} Q{p(-0.6, 0.46)} {p(-0.2, 0.5)} L{p(0.5, 0.44)} Q{p(0.6, 0.2)} {p(0.62, -0.1)} '
                   f'Q{p(0.8, -0.1)} {p(0.8, 0.2)} Q{p(0.8, 0.66)} {p(0.4, 0.68)} Z" fill="#a8bc8a" {line}/>')
        for x, tip in ((0.62, (0.56, -0.5)), (0.76, (0.86, -0.46))):
            out.append(f'<path d="M{p(x, -0.04)} L{p(*tip)}" stroke="#7a8c5a" stroke-width="{r * 0.05:.1f}" stroke-linecap="round"/>')
            out.append(f'<circle cx="{cx + r * tip[0]:.1f}" cy="{cy + r * tip[1]:.1f}" r="{r * 0.06:.1f}" fill="#2a2030"/>')
        out.append(f'<circle cx="{cx - r * 0.12:.1f}" cy="{cy + r * 0.06:.1f}" r="{r * 0.44:.1f}" fill="#d88a2a" {line}/>')
        spiral = []
        for k in range(40):
            a = k * 0.42
            d = 0.38 * (1 - k / 44)
            spiral.append(p(-0.12 + math.cos(a) * d, 0.06 + math.sin(a) * d))
        out.append(f'<polyline points="{" ".join(reversed(spiral))}" stroke="#7a3e0a" stroke-width="3" fill="none" stroke-linecap="round"/>')
        out.append(f'<path d="M{p(-0.42, -0.12)} Q{p(-0.3, -0.32)} {p(-0.08, -0.34)}" stroke="#ffffff70" stroke-width="{r * 0.06:.1f}" stroke-linecap="round" fill="none"/>')
    else:
        # A mouse: small and grey, big round pink-lined ears, a pointed snout with whiskers and a long thin tail.
        out.append(f'<path d="M{p(-0.5, 0.56)} Q{p(-0.9, 0.6)} {p(-0.86, 0.2)} Q{p(-0.8, -0.06)} {p(-0.6, 0.0)}" stroke="#d89aa8" '
                   f'stroke-width="{r * 0.05:.1f}" fill="none" stroke-linecap="round"/>')
        out.append(f'<path d="M{p(-0.56, 0.62)} Q{p(-0.66, 0.0)} {p(-0.06, -0.02)} Q{p(0.4, -0.04)} {p(0.78, 0.44)} '
                   f'Q{p(0.7, 0.64)} {p(0.3, 0.64)} Z" fill="#a8a4b4" {line}/>')
        for x, y, k in ((0.1, -0.2, 0.22), (0.42, -0.14, 0.2)):
            out.append(e(x, y, k, k, "#a8a4b4", line))
            out.append(e(x, y, k * 0.62, k * 0.62, "#f2a8b8"))
        out.append(e(0.8, 0.44, 0.05, 0.045, "#e86a88"))
        out.append(eye(0.5, 0.2, 0.06))
        out.append(f'<path d="M{p(0.72, 0.44)} l{r * 0.2:.1f},{-r * 0.08:.1f} M{p(0.72, 0.47)} l{r * 0.22:.1f},{r * 0.02:.1f} '
                   f'M{p(0.72, 0.5)} l{r * 0.18:.1f},{r * 0.1:.1f}" stroke="#5a5468" stroke-width="1.5" stroke-linecap="round"/>')
        for x in (-0.2, 0.3):
            out.append(e(x, 0.66, 0.1, 0.05, "#f2a8b8", line))
    return "".join(out)


def motif(theme, n, accent, cx, cy, s):
    """One picture of a theme's card n, centred at (cx, cy), about s across."""
    c = VARIANT_COLOURS[n]
    r = s / 2
    out = []
    if theme == "Flowers":
        out.append(flower(n, cx, cy, r))
    elif theme == "Fruit":
        out.append(fruit(n, cx, cy, r))
    elif theme == "Mushrooms":
        out.append(mushroom(n, cx, cy, r))
    elif theme == "Birds":
        out.append(bird(n, cx, cy, r))
    elif theme == "Critters":
        out.append(critter(n, cx, cy, r))
    else:
        shapes = [
            # An acorn: a nut that tapers to its tip, a scaly cap and a stalk.
            f'<ellipse cx="{cx}" cy="{cy + r * 0.72}" rx="{r * 0.4}" ry="{r * 0.08}" fill="#00000022"/>'
            f'<path d="M{cx - r * 0.4},{cy - r * 0.12} q0,{r * 0.62} {r * 0.4},{r * 0.8} q{r * 0.4},{-r * 0.18} {r * 0.4},{-r * 0.8} z" fill="#c98a4a" stroke="#7a4a22" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M{cx - r * 0.22},{cy + r * 0.05} q{r * 0.02},{r * 0.3} {r * 0.14},{r * 0.42}" stroke="#ffffff70" stroke-width="{s * 0.05}" stroke-linecap="round" fill="none"/>'
            f'<path d="M{cx - r * 0.5},{cy - r * 0.1} q{r * 0.02},{-r * 0.46} {r * 0.5},{-r * 0.48} q{r * 0.48},{r * 0.02} {r * 0.5},{r * 0.48} q{-r * 0.5},{r * 0.14} {-r},0 z" fill="#8a5a32" stroke="#4a2a12" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M{cx - r * 0.3},{cy - r * 0.38} l{r * 0.2},{r * 0.24} M{cx - r * 0.05},{cy - r * 0.52} l{r * 0.28},{r * 0.36} M{cx + r * 0.22},{cy - r * 0.48} l{r * 0.18},{r * 0.28}" stroke="#4a2a1280" stroke-width="2"/>'
            f'<path d="M{cx},{cy - r * 0.56} q{r * 0.04},{-r * 0.18} {r * 0.16},{-r * 0.24}" stroke="#4a2a12" stroke-width="{s * 0.05}" stroke-linecap="round" fill="none"/>',
            # A pine cone: rows of overlapping scales, each with a lighter lip, under a sprig of needles.
            f'<ellipse cx="{cx}" cy="{cy + r * 0.78}" rx="{r * 0.36}" ry="{r * 0.07}" fill="#00000022"/>'
            f'<path d="M{cx},{cy - r * 0.72} q{r * 0.62},{r * 0.5} {r * 0.44},{r * 1.0} q{-r * 0.16},{r * 0.44} {-r * 0.44},{r * 0.5} q{-r * 0.28},{-r * 0.06} {-r * 0.44},{-r * 0.5} q{-r * 0.18},{-r * 0.5} {r * 0.44},{-r * 1.0} z" fill="#8a5a32" stroke="#4a2a12" stroke-width="3" stroke-linejoin="round"/>'
            + "".join(
                f'<path d="M{cx + r * dx - r * 0.13},{cy + r * dy} q{r * 0.13},{r * 0.16} {r * 0.26},0 q{-r * 0.13},{-r * 0.08} {-r * 0.26},0 z" fill="#c98a4a" stroke="#4a2a12" stroke-width="2"/>'
                for dx, dy in ((-0.15, -0.35), (0.15, -0.35), (-0.28, -0.05), (0, -0.05), (0.28, -0.05), (-0.22, 0.25), (0.06, 0.25), (0.3, 0.22), (-0.08, 0.52), (0.2, 0.5)))
            + f'<path d="M{cx},{cy - r * 0.7} l{-r * 0.3},{-r * 0.2} M{cx},{cy - r * 0.7} l{-r * 0.08},{-r * 0.3} M{cx},{cy - r * 0.7} l{r * 0.22},{-r * 0.24}" stroke="#4f9a2c" stroke-width="{s * 0.035}" stroke-linecap="round"/>',
            # A feather: a vane in the card's colour with a notch and barbs, on a pale quill.
            f'<path d="M{cx - r * 0.44},{cy + r * 0.62} q{r * 0.02},{-r * 0.9} {r * 0.86},{-r * 1.36} q{r * 0.08},{r * 0.6} {-r * 0.3},{r * 0.98} l{-r * 0.04},{-r * 0.1} l{-r * 0.12},{r * 0.2} q{-r * 0.2},{r * 0.14} {-r * 0.4},{r * 0.28} z" fill="{c}" stroke="#00000050" stroke-width="3" stroke-linejoin="round"/>'
            + "".join(
                f'<path d="M{cx + r * (-0.36 + 0.13 * k)},{cy + r * (0.5 - 0.2 * k)} l{r * (0.2 - 0.02 * k)},{-r * 0.04}" stroke="#ffffff90" stroke-width="2" stroke-linecap="round"/>'
                for k in range(6))
            + f'<path d="M{cx - r * 0.56},{cy + r * 0.8} q{r * 0.36},{-r * 0.66} {r * 0.96},{-r * 1.5}" stroke="#f4ead8" stroke-width="{s * 0.04}" stroke-linecap="round" fill="none"/>'
            f'<path d="M{cx - r * 0.56},{cy + r * 0.8} q{r * 0.36},{-r * 0.66} {r * 0.96},{-r * 1.5}" stroke="#00000040" stroke-width="1.5" fill="none"/>',
            # Two smooth river stones, the small one leaning on the large, with their shine and a speckle or two.
            f'<ellipse cx="{cx}" cy="{cy + r * 0.55}" rx="{r * 0.8}" ry="{r * 0.12}" fill="#00000022"/>'
            f'<ellipse cx="{cx + r * 0.42}" cy="{cy + r * 0.3}" rx="{r * 0.32}" ry="{r * 0.24}" fill="#b9a99a" stroke="#6f6152" stroke-width="3"/>'
            f'<path d="M{cx - r * 0.7},{cy + r * 0.2} q{r * 0.05},{-r * 0.6} {r * 0.7},{-r * 0.6} q{r * 0.62},0 {r * 0.62},{r * 0.5}'
            f' q0,{r * 0.42} {-r * 0.66},{r * 0.42} q{-r * 0.7},0 {-r * 0.66},{-r * 0.32} z" fill="#9a9cb4" stroke="#565872" stroke-width="3"/>'
            f'<path d="M{cx - r * 0.45},{cy - r * 0.12} q{r * 0.2},{-r * 0.26} {r * 0.5},{-r * 0.26}" stroke="#ffffffb0" stroke-width="{s * 0.06}" stroke-linecap="round" fill="none"/>'
            f'<circle cx="{cx + r * 0.15}" cy="{cy + r * 0.18}" r="{r * 0.05}" fill="#6f7090"/><circle cx="{cx - r * 0.2}" cy="{cy + r * 0.3}" r="{r * 0.035}" fill="#6f7090"/>'
            f'<circle cx="{cx + r * 0.48}" cy="{cy + r * 0.22}" r="{r * 0.04}" fill="#8a7a68"/>',
            # A scallop shell: a fan with a scalloped rim, ribs to its hinge, and the two little ears there.
            f'<ellipse cx="{cx}" cy="{cy + r * 0.68}" rx="{r * 0.5}" ry="{r * 0.08}" fill="#00000022"/>'
            f'<path d="M{cx - r * 0.2},{cy + r * 0.5} l{-r * 0.14},{r * 0.14} h{r * 0.68} l{-r * 0.14},{-r * 0.14} z" fill="#f0a888" stroke="#c8785a" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M{cx},{cy + r * 0.55} L{cx - r * 0.7},{cy - r * 0.15} q{-r * 0.02},{-r * 0.2} {r * 0.14},{-r * 0.28}'
            + "".join(f' q{r * 0.14},{-r * (0.14 if k % 2 else 0.1)} {r * 0.28},{-r * (0.04 if k < 2 else -0.04 if k > 2 else 0)}' for k in range(5))
            + f' q{r * 0.16},{r * 0.08} {r * 0.14},{r * 0.28} z" fill="#ffd2bc" stroke="#c8785a" stroke-width="3" stroke-linejoin="round"/>'
            + "".join(f'<path d="M{cx},{cy + r * 0.5} L{cx + r * x},{cy - r * 0.36}" stroke="#e09474" stroke-width="2.5" stroke-linecap="round"/>' for x in (-0.42, -0.16, 0.12, 0.38))
            + f'<path d="M{cx - r * 0.45},{cy - r * 0.1} q{r * 0.1},{-r * 0.14} {r * 0.24},{-r * 0.2}" stroke="#ffffffb0" stroke-width="{s * 0.04}" stroke-linecap="round" fill="none"/>',
            # A garden lantern: a ring to hang it by, a roof, warm glass with a flame behind the bars, and a foot.
            f'<circle cx="{cx}" cy="{cy + r * 0.05}" r="{r * 0.78}" fill="#ffe06650"/>'
            f'<circle cx="{cx}" cy="{cy - r * 0.8}" r="{r * 0.14}" fill="none" stroke="#5a3a1a" stroke-width="{s * 0.04}"/>'
            f'<rect x="{cx - r * 0.34}" y="{cy - r * 0.42}" width="{r * 0.68}" height="{r * 0.86}" rx="{r * 0.1}" fill="#ffe27a" stroke="#5a3a1a" stroke-width="3"/>'
            f'<path d="M{cx},{cy + r * 0.22} q{-r * 0.16},{-r * 0.12} 0,{-r * 0.42} q{r * 0.16},{r * 0.3} 0,{r * 0.42} z" fill="#ff8a2a"/>'
            f'<path d="M{cx},{cy + r * 0.16} q{-r * 0.07},{-r * 0.07} 0,{-r * 0.2} q{r * 0.07},{r * 0.13} 0,{r * 0.2} z" fill="#fff6c0"/>'
            f'<path d="M{cx - r * 0.12},{cy - r * 0.42} v{r * 0.86} M{cx + r * 0.12},{cy - r * 0.42} v{r * 0.86}" stroke="#5a3a1a90" stroke-width="2"/>'
            f'<path d="M{cx - r * 0.48},{cy - r * 0.4} l{r * 0.2},{-r * 0.28} h{r * 0.56} l{r * 0.2},{r * 0.28} z" fill="#8a5a32" stroke="#4a2a12" stroke-width="3" stroke-linejoin="round"/>'
            f'<rect x="{cx - r * 0.44}" y="{cy + r * 0.42}" width="{r * 0.88}" height="{r * 0.16}" rx="{r * 0.06}" fill="#8a5a32" stroke="#4a2a12" stroke-width="3"/>',
        ]
        out.append(shapes[n])
    return "".join(out)


def card_face(season_index, theme, n):
    _, _, top, bottom, accent = SEASONS[season_index]
    w, h = 170, 186
    gid = f"g{season_index}"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<defs><linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>'
            f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="16" fill="url(#{gid})" stroke="{accent}" stroke-width="4"/>'
            f'<circle cx="{w / 2}" cy="{h / 2}" r="62" fill="#ffffff60"/>'
            + motif(theme, n, accent, w / 2, h / 2 + 4, 110) + "</svg>")


def group_picture(season_index, theme):
    _, _, top, bottom, accent = SEASONS[season_index]
    w, h = 260, 200
    gid = f"h{season_index}"
    parts = "".join(motif(theme, n, accent, x, 110, 90) for n, x in ((0, 60), (5, 200), (3, 130)))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<defs><linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>'
            f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="22" fill="url(#{gid})" stroke="{accent}" stroke-width="5"/>'
            + parts + "</svg>")


def season_icon(season_index):
    _, _, top, bottom, accent = SEASONS[season_index]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">'
            f'<rect x="30" y="10" width="52" height="70" rx="8" fill="{bottom}" stroke="{accent}" stroke-width="4" transform="rotate(12 56 45)"/>'
            f'<rect x="14" y="16" width="52" height="70" rx="8" fill="{top}" stroke="{accent}" stroke-width="4" transform="rotate(-8 40 51)"/>'
            f'<path d="M40,34 l5,11 12,1 -9,8 3,12 -11,-6 -11,6 3,-12 -9,-8 12,-1 z" fill="{accent}"/></svg>')


FIXED = {
    "credit": '<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">'
              '<circle cx="48" cy="48" r="42" fill="#b48cff" stroke="#5a3ab0" stroke-width="5"/>'
              '<rect x="32" y="24" width="32" height="46" rx="6" fill="#ffffff" stroke="#5a3ab0" stroke-width="4" transform="rotate(-10 48 47)"/>'
              '<path d="M48,36 l3,7 8,1 -6,5 2,8 -7,-4 -7,4 2,-8 -6,-5 8,-1 z" fill="#ffb43c" transform="rotate(-10 48 47)"/></svg>',
    "slot": '<svg xmlns="http://www.w3.org/2000/svg" width="200" height="270" viewBox="0 0 200 270" data-border="30,30,30,30">'
            '<rect x="4" y="4" width="192" height="262" rx="22" fill="#00000022" stroke="#ffffff90" stroke-width="5" stroke-dasharray="14 10"/></svg>',
    "slot_gold": '<svg xmlns="http://www.w3.org/2000/svg" width="200" height="270" viewBox="0 0 200 270" data-border="30,30,30,30">'
                 '<rect x="4" y="4" width="192" height="262" rx="22" fill="#ffc83c30" stroke="#ffd76a" stroke-width="5" stroke-dasharray="14 10"/></svg>',
}


def pack_picture(colour, trim):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="300" height="400" viewBox="0 0 300 400">'
            f'<path d="M30,40 q120,-30 240,0 l10,330 q-130,30 -260,0 z" fill="{colour}" stroke="#00000040" stroke-width="6"/>'
            f'<path d="M30,40 q120,-30 240,0 l2,40 q-122,-30 -244,0 z" fill="{trim}"/>'
            f'<path d="M22,330 q128,30 260,0 l-2,40 q-130,30 -256,0 z" fill="{trim}"/>'
            '<rect x="95" y="130" width="110" height="150" rx="14" fill="#ffffff" stroke="#00000030" stroke-width="5" transform="rotate(-8 150 205)"/>'
            f'<path d="M150,168 l12,26 28,3 -21,19 6,28 -25,-14 -25,14 6,-28 -21,-19 28,-3 z" fill="{trim}" transform="rotate(-8 150 205)"/></svg>')


def write_art():
    ART.mkdir(parents=True, exist_ok=True)
    for name, svg in FIXED.items():
        (ART / f"{name}.svg").write_text(svg + "\n")
    (ART / "pack_1.svg").write_text(pack_picture("#8a5ad8", "#ffd23c") + "\n")
    (ART / "pack_2.svg").write_text(pack_picture("#e0a100", "#fff2b0") + "\n")
    for i in range(len(SEASONS)):
        season = season_id(i)
        (ART / f"{season}_icon.svg").write_text(season_icon(i) + "\n")
        for theme, _ in themes_of(i):
            (ART / f"{season}_{theme}.svg").write_text(group_picture(i, theme) + "\n")
            for n in range(6):
                (ART / f"{card_id(season, theme, n)}.svg").write_text(card_face(i, theme, n) + "\n")


# --- Tables ---

def write_tables():
    cards, pools, rewards, seasons = [], [], {}, {}
    cards.append({"Prefab": "Season_Pack1", "Type": "pond", "Rarity": 1, "CreateCount": 3, "Pond": "Lootable_Season_Pack1"})
    cards.append({"Prefab": "Season_Pack2", "Type": "pond", "Rarity": 2, "CreateCount": 4, "Pond": "Lootable_Season_Pack2"})
    for i in range(len(SEASONS)):
        season = season_id(i)
        first, weeks = CALENDAR[i]
        seasons[f"season{i + 1}"] = {"season": season, "startTime": f"{first}T00:00:00+00:00", "lastDay": weeks * 7,
                                     "cycle": CYCLE_DAYS}
        for theme, _ in themes_of(i):
            group = f"{season}_{theme}"
            rewards[group] = [{"name": "gems", "num": 10 + 5 * (i % 3)}, {"name": "coins", "num": 300}]
            for n in range(6):
                row = {"Prefab": card_id(season, theme, n), "Type": "common", "Rarity": RARITY[n],
                       "Tag": f"{season}_r{RARITY[n]}", "Key_Name": f"CollectCards/Card/{theme}{n + 1}",
                       "Group_Icon": group, "Group_Name": f"CollectCards/Group/{theme}"}
                if n == 5:
                    row["Golden"] = "x"
                cards.append(row)
        number = season.removeprefix("Season")
        pools.append({"LootTable_Name": f"Lootable_Season{number}_Pack1", "Default_Item1": f"{season}_r1",
                      "Item_1": f"{season}_r1", "Chance_1": "55", "Item_2": f"{season}_r2", "Chance_2": "30",
                      "Item_3": f"{season}_r3", "Chance_3": "11", "Item_4": f"{season}_r4", "Chance_4": "4"})
        pools.append({"LootTable_Name": f"Lootable_Season{number}_Pack2", "Default_Item1": f"{season}_r1",
                      "Default_Item2": f"{season}_r2", "Item_1": f"{season}_r2", "Chance_1": "40",
                      "Item_2": f"{season}_r3", "Chance_2": "35", "Item_3": f"{season}_r4", "Chance_3": "25"})
    rewards["final"] = [{"name": "gems", "num": 200}, {"name": "coins", "num": 3000}]
    tables = ROOT / "content/tables/card_album"
    tables.mkdir(parents=True, exist_ok=True)
    for name, value in (("collectCard", seasons), ("collectCardReward", rewards), ("CollectCards", cards),
                        ("Lootable_CollectCards", pools)):
        (tables / f"{name}.json").write_text(json.dumps(value, indent=1) + "\n")


def write_terms():
    terms = {}
    for i, (name, desc, *_colours) in enumerate(SEASONS):
        terms[f"Obj/Name/{season_id(i)}"] = name
        terms[f"Obj/Desc/{season_id(i)}"] = desc
    for theme, names in THEMES:
        terms[f"CollectCards/Group/{theme}"] = theme
        for n, card in enumerate(names):
            terms[f"CollectCards/Card/{theme}{n + 1}"] = card
    return terms


if __name__ == "__main__":
    write_art()
    write_tables()
    print(json.dumps(write_terms(), indent=2, ensure_ascii=False))
