#!/usr/bin/env python3
"""Draws the lobby's two art themes and the shop's reward icons into assets/THEME/.

    assets/THEME/Default/*.svg   the ordinary theme (warm orange and cream)
    assets/THEME/Season/*.svg    the seasonal event's theme (winter blues and snow)
    assets/THEME/icons/*.svg     reward icons the stickers do not already give (gem, compass)

One picture per DataEventUI member (level-button frames per mode, title plate, second frame, key
badge, event button, loading background and icon, event banner, chest). Same SVG subset as the
stickers; deterministic, so running it again rewrites the same bytes.

    python3 tools/levels/make_theme.py [--assets DIR]
"""

import argparse
import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "stickers"))
from svgkit import Svg, dark, light, star_points, pts_str  # noqa: E402

THEMES = {
    "Default": dict(main="#FF8C5A", second="#FFD166", third="#7CC6F2", paper="#FFF4E0", ink="#5A3A1E",
                    hard="#B07CE8", collect="#4FC3A1", sky=("#FFE3C2", "#FFF6EA"), motif="flower"),
    "Season": dict(main="#5AA8E6", second="#E8F4FF", third="#FF8FB1", paper="#F2F8FF", ink="#1E3A5A",
                   hard="#8C7CE8", collect="#3FB5C8", sky=("#BFDDF5", "#F2F8FF"), motif="snowflake"),
}


def round_rect(x, y, w, h, r):
    """A rounded rectangle as path data (clockwise), for rings cut with fill-rule evenodd."""
    return (f"M{x + r} {y} H{x + w - r} A{r} {r} 0 0 1 {x + w} {y + r} V{y + h - r} "
            f"A{r} {r} 0 0 1 {x + w - r} {y + h} H{x + r} A{r} {r} 0 0 1 {x} {y + h - r} "
            f"V{y + r} A{r} {r} 0 0 1 {x + r} {y} Z")


def ring(s, outer, inner, **kw):
    s.el("path", d=round_rect(*outer) + " " + round_rect(*inner), fill_rule="evenodd", **kw)


def frame(p, col, w=300, h=300, inner=None):
    """A level button's frame: a thick rounded border with a soft inner rim and a star on each top
    corner. The middle is transparent: the frame is drawn over a level's tile (as
    a 9-slice) and must leave its picture, number, name and lock in sight."""
    s = Svg(w, h)
    hole = (26, 24, w - 52, h - 52, 20)
    ring(s, (8, 12, w - 16, h - 16, 34), (26, 30, w - 52, h - 52, 20), fill=dark(col, 0.3))
    ring(s, (8, 6, w - 16, h - 16, 34), hole, fill=col)
    ring(s, hole, (31, 29, w - 62, h - 62, 16), fill=inner or p["paper"])
    s.el("rect", x=40, y=12, width=w - 80, height=8, rx=4, fill="#FFFFFF", opacity=0.45)
    for cx in (22, w - 22):
        s.el("polygon", points=pts_str(star_points(cx, 20, 14, 6)), fill=p["second"], stroke=dark(col, 0.2),
             stroke_width=2)
    return s


def motif(s, p, cx, cy, r):
    if p["motif"] == "flower":
        for i in range(6):
            a = math.radians(i * 60)
            s.el("circle", cx=cx + math.cos(a) * r * 0.55, cy=cy + math.sin(a) * r * 0.55, r=r * 0.42,
                 fill=p["main"])
        s.el("circle", cx=cx, cy=cy, r=r * 0.4, fill=p["second"])
    else:
        for i in range(6):
            a = math.radians(i * 60)
            x, y = cx + math.cos(a) * r, cy + math.sin(a) * r
            s.el("line", x1=cx, y1=cy, x2=x, y2=y, stroke=p["main"], stroke_width=r * 0.22, stroke_linecap="round")
            for t in (0.55,):
                bx, by = cx + math.cos(a) * r * t, cy + math.sin(a) * r * t
                for da in (-40, 40):
                    b = a + math.radians(da)
                    s.el("line", x1=bx, y1=by, x2=bx + math.cos(b) * r * 0.35, y2=by + math.sin(b) * r * 0.35,
                         stroke=p["main"], stroke_width=r * 0.16, stroke_linecap="round")
        s.el("circle", cx=cx, cy=cy, r=r * 0.2, fill="#FFFFFF")


def key_shape(s, cx, cy, k, col):
    s.group(f"rotate(-35 {cx} {cy})")
    s.el("circle", cx=cx - 40 * k, cy=cy, r=26 * k, fill="none", stroke=dark(col), stroke_width=24 * k)
    s.el("circle", cx=cx - 40 * k, cy=cy, r=26 * k, fill="none", stroke=col, stroke_width=16 * k)
    s.el("rect", x=cx - 16 * k, y=cy - 8 * k, width=84 * k, height=16 * k, rx=4 * k, fill=col)
    s.el("rect", x=cx + 40 * k, y=cy + 6 * k, width=11 * k, height=20 * k, rx=2 * k, fill=col)
    s.el("rect", x=cx + 58 * k, y=cy + 6 * k, width=11 * k, height=26 * k, rx=2 * k, fill=col)
    s.end()


def chest(p):
    s = Svg(256, 256)
    body = p["main"] if p["motif"] == "snowflake" else "#C9855A"
    lid = light(body, 0.25)
    band = "#FFD166" if p["motif"] == "flower" else "#FFFFFF"
    s.el("ellipse", cx=128, cy=236, rx=100, ry=14, fill="#000000", opacity=0.12)
    s.el("rect", x=28, y=112, width=200, height=118, rx=14, fill=body, stroke=dark(body), stroke_width=6)
    s.el("path", d="M28 118 Q28 38 128 38 Q228 38 228 118 Z", fill=lid, stroke=dark(body), stroke_width=6,
         stroke_linejoin="round")
    for x in (62, 194):
        s.el("rect", x=x - 11, y=44, width=22, height=186, fill=band, stroke=dark(band, 0.2), stroke_width=3)
    s.el("rect", x=28, y=104, width=200, height=20, fill=band, stroke=dark(band, 0.2), stroke_width=3)
    s.el("rect", x=108, y=108, width=40, height=48, rx=8, fill="#FFE27A", stroke=dark("#FFE27A"), stroke_width=4)
    s.el("circle", cx=128, cy=128, r=7, fill=p["ink"])
    if p["motif"] == "snowflake":
        s.el("path", d="M34 70 Q60 40 100 44 Q80 60 62 62 Q48 76 34 70 Z", fill="#FFFFFF")
        s.el("path", d="M150 42 Q200 40 222 74 Q200 66 186 70 Q170 52 150 42 Z", fill="#FFFFFF")
    s.el("path", d="M50 86 Q60 62 86 54", fill="none", stroke="#FFFFFF", stroke_width=8, stroke_linecap="round",
         opacity=0.7)
    return s


def banner(p):
    s = Svg(900, 300)
    m, ink = p["main"], p["ink"]
    s.el("path", d="M20 120 L120 120 L90 190 L120 260 L20 260 L50 190 Z", fill=dark(m, 0.25))
    s.el("path", d="M880 120 L780 120 L810 190 L780 260 L880 260 L850 190 Z", fill=dark(m, 0.25))
    s.el("path", d="M90 70 Q450 20 810 70 L810 220 Q450 170 90 220 Z", fill=m, stroke=dark(m), stroke_width=8,
         stroke_linejoin="round")
    s.el("path", d="M110 88 Q450 42 790 88", fill="none", stroke="#FFFFFF", stroke_width=10, opacity=0.5,
         stroke_linecap="round")
    for i, x in enumerate(range(190, 720, 105)):
        s.el("polygon", points=pts_str(star_points(x, 140 - 10 * math.sin(i), 22, 10)), fill=p["second"],
             stroke=dark(p["second"], 0.25), stroke_width=3)
    motif(s, p, 450, 40, 34)
    s.el("circle", cx=450, cy=40, r=4, fill=ink, opacity=0.0)
    return s


def loading_bg(p):
    s = Svg(1080, 1920)
    s.el("rect", x=0, y=0, width=1080, height=1920,
         fill=s.gradient(0, 0, 0, 1920, [(0, p["sky"][0]), (1, p["sky"][1])]))
    spots = [(120, 180, 60), (930, 260, 44), (200, 760, 36), (880, 900, 70), (140, 1420, 54), (960, 1600, 40),
             (540, 120, 30), (600, 1800, 48), (320, 1120, 26), (780, 1300, 30)]
    for i, (x, y, r) in enumerate(spots):
        if i % 2 == 0:
            motif(s, p, x, y, r)
        else:
            s.el("polygon", points=pts_str(star_points(x, y, r, r * 0.45)), fill=p["second"], opacity=0.9)
    s.el("path", d="M0 1700 Q270 1620 540 1690 Q810 1760 1080 1680 L1080 1920 L0 1920 Z", fill=light(p["main"], 0.6))
    s.el("path", d="M0 1780 Q300 1720 560 1780 Q820 1840 1080 1770 L1080 1920 L0 1920 Z", fill=light(p["main"], 0.35))
    return s


def loading_icon(p):
    s = Svg(256, 256)
    s.el("rect", x=28, y=36, width=200, height=200, rx=30, fill=dark(p["main"], 0.3))
    s.el("rect", x=28, y=28, width=200, height=200, rx=30, fill="#FFFFFF")
    s.el("rect", x=44, y=44, width=168, height=168, rx=20, fill=light(p["main"], 0.55))
    motif(s, p, 128, 120, 56)
    s.el("path", d="M228 168 L228 228 L168 228 Z", fill=p["paper"], stroke=dark(p["paper"], 0.2), stroke_width=4,
         stroke_linejoin="round")
    return s


def loading_icon_bg(p):
    s = Svg(512, 512)
    for r, o in ((250, 0.18), (200, 0.28), (150, 0.4)):
        s.el("circle", cx=256, cy=256, r=r, fill=p["second"], opacity=o)
    for i in range(12):
        a = math.radians(i * 30)
        s.el("polygon", points=pts_str([(256 + math.cos(a - 0.08) * 120, 256 + math.sin(a - 0.08) * 120),
                                         (256 + math.cos(a) * 250, 256 + math.sin(a) * 250),
                                         (256 + math.cos(a + 0.08) * 120, 256 + math.sin(a + 0.08) * 120)]),
             fill="#FFFFFF", opacity=0.35)
    return s


def title_plate(p):
    s = Svg(600, 140)
    s.el("rect", x=10, y=22, width=580, height=110, rx=55, fill=dark(p["main"], 0.3))
    s.el("rect", x=10, y=12, width=580, height=110, rx=55, fill=p["main"])
    s.el("rect", x=40, y=24, width=520, height=16, rx=8, fill="#FFFFFF", opacity=0.4)
    for x in (60, 540):
        s.el("polygon", points=pts_str(star_points(x, 67, 22, 10)), fill=p["second"])
    return s


def key_badge(p):
    s = Svg(256, 256)
    s.el("circle", cx=128, cy=136, r=112, fill=dark(p["collect"], 0.3))
    s.el("circle", cx=128, cy=128, r=112, fill=p["collect"])
    s.el("circle", cx=128, cy=128, r=90, fill=light(p["collect"], 0.6))
    key_shape(s, 128, 128, 1.2, "#FFC93C")
    return s


def paste_button(p):
    s = Svg(256, 256)
    s.el("circle", cx=128, cy=136, r=110, fill=dark(p["third"], 0.3))
    s.el("circle", cx=128, cy=128, r=110, fill=p["third"])
    s.el("rect", x=70, y=70, width=116, height=116, rx=18, fill="#FFFFFF")
    motif(s, p, 122, 122, 34)
    s.el("path", d="M186 140 L186 186 L140 186 Z", fill=light(p["third"], 0.5), stroke=dark(p["third"], 0.2),
         stroke_width=4, stroke_linejoin="round")
    return s


def gem():
    s = Svg(256, 256)
    col = "#4FC3F7"
    s.el("polygon", points="64,40 192,40 240,100 128,232 16,100", fill=col, stroke=dark(col), stroke_width=8,
         stroke_linejoin="round")
    s.el("polygon", points="64,40 96,100 16,100", fill=light(col, 0.35))
    s.el("polygon", points="192,40 160,100 240,100", fill=dark(col, 0.15))
    s.el("polygon", points="96,100 160,100 128,232", fill=light(col, 0.2))
    s.el("polygon", points="64,40 192,40 160,100 96,100", fill=light(col, 0.5))
    s.el("path", d="M84 56 L112 56", stroke="#FFFFFF", stroke_width=10, stroke_linecap="round")
    return s


def compass():
    s = Svg(256, 256)
    s.el("circle", cx=128, cy=132, r=110, fill="#C98A3C", stroke="#7A5224", stroke_width=8)
    s.el("circle", cx=128, cy=132, r=86, fill="#FFF6E0", stroke="#7A5224", stroke_width=5)
    for i in range(8):
        a = math.radians(i * 45)
        r0 = 70 if i % 2 else 62
        s.el("line", x1=128 + math.cos(a) * r0, y1=132 + math.sin(a) * r0, x2=128 + math.cos(a) * 80,
             y2=132 + math.sin(a) * 80, stroke="#7A5224", stroke_width=5, stroke_linecap="round")
    s.el("polygon", points="128,62 146,132 110,132", fill="#FF6F61", stroke="#A8423A", stroke_width=4,
         stroke_linejoin="round")
    s.el("polygon", points="128,202 146,132 110,132", fill="#9AA6B8", stroke="#5E6878", stroke_width=4,
         stroke_linejoin="round")
    s.el("circle", cx=128, cy=132, r=10, fill="#FFD166", stroke="#7A5224", stroke_width=4)
    s.el("rect", x=112, y=8, width=32, height=22, rx=8, fill="#C98A3C", stroke="#7A5224", stroke_width=6)
    return s


def theme(p):
    m = p["main"]
    return {
        "IconKhungNormal": frame(p, m),
        "IconKhungHardMode": frame(p, p["hard"]),
        "IconKhungCollectMode": frame(p, p["collect"]),
        "IconKhung2": frame(p, p["third"], inner="#FFFFFF"),
        "TopTileKhung": title_plate(p),
        "IconKeyMode": key_badge(p),
        "iconEventPasteButton": paste_button(p),
        "BGLoading": loading_bg(p),
        "iconLoadingEvent": loading_icon(p),
        "iconLoadingEventBG": loading_icon_bg(p),
        "BannerEvent": banner(p),
        "ChestEvent": chest(p),
    }


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--assets", default=os.path.normpath(os.path.join(HERE, "..", "..", "assets")))
    args = ap.parse_args()
    n = 0
    for name, p in THEMES.items():
        for member, svg in theme(p).items():
            write(os.path.join(args.assets, "THEME", name, member + ".svg"), svg.text())
            n += 1
    for member, svg in (("gem", gem()), ("compass", compass())):
        write(os.path.join(args.assets, "THEME", "icons", member + ".svg"), svg.text())
        n += 1
    print("make_theme: %d pictures written" % n)


if __name__ == "__main__":
    main()
