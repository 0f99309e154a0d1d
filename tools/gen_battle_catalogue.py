#!/usr/bin/env python3
"""Writes the battlefield figures' block of content/Catalogue.xml: every soldier, rider and
general picture template with its size and anchor, and each of its clips with frame count,
rate and looping.

    tools/gen_battle_catalogue.py            rewrite the block (between its two comments)
    tools/gen_battle_catalogue.py --check    only tell whether the block is what this writes

Everything outside the block is left as it stands. The pictures are drawn in src/art
(Soldiers.cpp, Generals.cpp, sizes in pixels in their FrameBox tables) for the field's
figure scale of 0.5, so a size here is twice the picture's pixels and one pixel covers one
screen unit; the mini-map marks are drawn for scale 1. A test in tests/art draws every frame
listed here and compares its size.

A clip's name is "<template>/<clip>" and its frames are the pictures "<template>/<clip>/0",
"/1", ...; every clip also carries its frames' size and anchor, which the engine gives the
sprite when the clip plays (a fall is drawn below a top anchor, everything else stands on a
bottom one).
"""
import os
import sys

CATALOGUE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Catalogue.xml")
BEGIN = "  <!-- Battlefield figures, written by tools/gen_battle_catalogue.py: change its tables there and rerun it -->\n"
END = "  <!-- end of the battlefield figures -->\n"

ARMIES = ("Red", "Green")

# Frame sizes in pixels: (width, height, anchor). Foot soldiers by troop type 0..10, each as
# small as its widest swing allows; every rider alike.
FOOT = [(46, 42, "Bottom"), (48, 44, "Bottom"), (48, 42, "Bottom"), (30, 36, "Bottom"), (32, 40, "Bottom"),
        (26, 36, "Bottom"), (28, 38, "Bottom"), (42, 40, "Bottom"), (44, 42, "Bottom"), (38, 38, "Bottom"),
        (42, 42, "Bottom")]
RIDER = (48, 48, "Bottom")
FALL = (44, 52, "Top")
GENERAL = (120, 96, "Bottom")          # head and body
GENERAL_HORSE = (80, 56, "Bottom")
WEAPON = (72, 72, "Center")
FIRE = (40, 52, "Bottom")

# (clip, frames, frames per second, loops, frame size or None for the template's)
SOLDIER_CLIPS = [
    ("Idle", 4, 6, True, None),
    ("Run", 4, 10, True, None),
    ("Attack", 5, 10, False, None),   # frame 2: the strike or the throw
    ("Parry", 1, 10, False, None),
    ("Dead", 3, 10, False, FALL),     # shown frame by frame by the fall
]
GENERAL_CLIPS = [
    ("Idle", 4, 5, True),
    ("Run", 4, 10, True),
    ("Hit", 3, 10, False),
    ("Dead", 3, 10, False),
    ("Misc", 3, 10, False),           # 0 and 1 the casting poses, 2 the parry
    ("AttackFront1", 5, 12, False),
    ("AttackFront2", 5, 12, False),
    ("AttackFront3", 5, 12, False),
    ("AttackFront4", 6, 10, False),   # the mighty blow
    ("AttackBack", 5, 12, False),
    ("Arrow", 5, 12, False),          # the shot leaves at frame 2
    ("Dart", 5, 12, False),           # the dart leaves at frame 2
]
HORSE_CLIPS = [("Idle", 4, 5, True), ("Run", 4, 10, True), ("Fight", 4, 8, True)]

FIGURE_SCALE = 2   # catalogue units per pixel for figures on the field


def sprite(name, size, per_pixel=FIGURE_SCALE):
    w, h, pivot = size
    return f'  <Sprite name="{name}" width="{w * per_pixel}" height="{h * per_pixel}" pivot="{pivot}"/>\n'


def clip(template, name, frames, fps, loop, size):
    w, h, pivot = size
    full = f"{template}/{name}"
    return (f'  <Clip name="{full}" prefix="{full}/" frames="{frames}" fps="{fps}" loop="{"true" if loop else "false"}"'
            f' width="{w * FIGURE_SCALE}" height="{h * FIGURE_SCALE}" pivot="{pivot}"/>\n')


def template(name, size, clips):
    out = [sprite(name, size)]
    for c in clips:
        own = c[4] if len(c) > 4 and c[4] else size
        out.append(clip(name, c[0], c[1], c[2], c[3], own))
    return out


def block():
    out = [BEGIN]
    out.append("  <!-- Soldiers and riders of the eleven troop types; Knight007 fights on foot -->\n")
    for army in ARMIES:
        for kind in ("Solider", "Knight"):
            for t in range(1, 12):
                size = RIDER if kind == "Knight" and t != 7 else FOOT[t - 1]
                out += template(f"Soliders/{army}/{kind}{t:03d}", size, SOLDIER_CLIPS)
        out += template(f"Soliders/{army}/Horse", RIDER, [("Run", 4, 10, True)])
        out.append(sprite(f"Soliders/{army}/MapPoint", (3, 3, "Center"), 1))
    out.append("  <!-- Burning, and the thrown arrow, flail ball and knife -->\n")
    out += template("Soliders/Other/SoliderFire", FIRE, [("Burn", 4, 12, True)])
    out.append(sprite("Soliders/Other/Arrow", (30, 6, "Center")))
    out.append(sprite("Soliders/Other/Flail", (18, 10, "Center")))
    out.append(sprite("Soliders/Other/Knife", (16, 6, "Center")))
    out.append("  <!-- Generals: heads, bodies with their weapons, horses, the weapon that flies at the fall, marks -->\n")
    for army in ARMIES:
        for n in range(1, 11):
            out += template(f"Generals/Head{army}/Head{n:02d}", GENERAL, GENERAL_CLIPS)
        for n in range(1, 18):
            out += template(f"Generals/Body{army}/Body{n:02d}", GENERAL, GENERAL_CLIPS)
        for n in range(1, 6):
            out += template(f"Generals/Horse{army}/Horse{n:03d}", GENERAL_HORSE, HORSE_CLIPS)
        out.append(sprite(f"Generals/MapPoint{army}", (7, 7, "Center"), 1))
    for n in range(1, 18):
        out += template(f"Generals/Weapon/Weapon{n:02d}", WEAPON, [("Spin", 8, 16, True)])
    out.append(END)
    return "".join(out)


def rewrite(text):
    """The catalogue with the block replaced, or appended before the closing tag."""
    new = block()
    if BEGIN in text:
        start = text.index(BEGIN)
        if END not in text[start:]:
            raise SystemExit("gen_battle_catalogue: the block's end comment is missing in " + CATALOGUE)
        stop = text.index(END, start) + len(END)
        return text[:start] + new + text[stop:]
    close = text.rindex("</Catalogue>")
    return text[:close] + new + text[close:]


def main(argv):
    with open(CATALOGUE, encoding="utf-8") as f:
        text = f.read()
    wanted = rewrite(text)
    if "--check" in argv:
        if wanted != text:
            print("gen_battle_catalogue: content/Catalogue.xml is stale; run tools/gen_battle_catalogue.py")
            return 1
        return 0
    if wanted != text:
        with open(CATALOGUE, "w", encoding="utf-8", newline="\n") as f:
            f.write(wanted)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
