#!/usr/bin/env python3
"""Draws the Peelworks scene backgrounds into assets/backgrounds/.

Each scene is a 2048x1536 picture of flat, soft layers (sky, far shapes, ground) that leaves open
room where stickers go. Random details (stars, snow, grass tufts) come from a generator seeded per
scene, so running this again rewrites the same bytes.

    python3 tools/stickers/make_backgrounds.py [--out DIR]
"""

import argparse
import math
import os
import random
import sys

sys.dont_write_bytecode = True  # keep the tools folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import Svg, mix, num  # noqa: E402

W, H = 2048, 1536
SCENES = []


def scene(name, title):
    def reg(fn):
        SCENES.append((name, title, fn))
        return fn
    return reg


# ---- layers ---------------------------------------------------------------------------------
def sky(s, top, bottom, y0=0, y1=H):
    s.el("rect", x=0, y=0, width=W, height=H, fill=s.gradient(0, y0, 0, y1, [(0, top), (1, bottom)]))


def wave_path(y, amp, waves, phase=0.0, bottom=H, steps=64):
    """A gently rolling top edge at height y, closed down to `bottom`."""
    pts = []
    for i in range(steps + 1):
        x = W * i / steps
        yy = y + amp * math.sin(2 * math.pi * waves * i / steps + phase) \
            + amp * 0.35 * math.sin(2 * math.pi * waves * 2.3 * i / steps + phase * 1.7)
        pts.append((x, yy))
    d = f"M-10 {num(bottom + 10)} L-10 {num(pts[0][1])} "
    d += " ".join(f"L{num(x)} {num(y)}" for x, y in pts)
    d += f" L{W + 10} {num(pts[-1][1])} L{W + 10} {num(bottom + 10)} Z"
    return d


def hills(s, y, amp, waves, col, phase=0.0, rim=None):
    s.el("path", d=wave_path(y, amp, waves, phase), fill=col)
    if rim:
        s.el("path", d=wave_path(y, amp, waves, phase), fill="none", stroke=rim, stroke_width=8)


def soft_cloud(s, x, y, k=1.0, col="#FFFFFF", opacity=0.95):
    s.group(opacity=opacity)
    for dx, dy, r in ((-90, 20, 60), (-20, -20, 80), (70, 10, 66), (130, 34, 44), (-150, 40, 40)):
        s.dot(x + dx * k, y + dy * k, r * k, col)
    s.el("rect", x=x - 190 * k, y=y + 30 * k, width=360 * k, height=50 * k, rx=25 * k, fill=col)
    s.end()


def soft_sun(s, x, y, r, col="#FFE27A"):
    for k, op in ((2.2, 0.15), (1.6, 0.25)):
        s.dot(x, y, r * k, col, opacity=op)
    s.dot(x, y, r, col)


def bush(s, x, y, k, col, rng):
    dark = mix(col, "#1E3A2A", 0.25)
    for dx, dy, r in ((-60, 10, 56), (0, -20, 70), (64, 6, 56)):
        s.dot(x + dx * k, y + dy * k + 8 * k, r * k, dark)
    for dx, dy, r in ((-60, 10, 56), (0, -20, 70), (64, 6, 56)):
        s.dot(x + dx * k, y + dy * k, r * k * 0.94, col)
    for _ in range(3):
        s.dot(x + rng.uniform(-70, 70) * k, y + rng.uniform(-50, 20) * k, 9 * k, mix(col, "#FFFFFF", 0.35))


def round_tree(s, x, y, k, col, trunk="#B98A5E"):
    s.el("rect", x=x - 18 * k, y=y - 40 * k, width=36 * k, height=150 * k, rx=10 * k, fill=trunk)
    for dx, dy, r in ((-60, -80, 80), (60, -80, 80), (0, -150, 95), (0, -60, 80)):
        s.dot(x + dx * k, y + dy * k, r * k, col)
    s.dot(x - 40 * k, y - 170 * k, 26 * k, mix(col, "#FFFFFF", 0.3), opacity=0.6)


def pine_tree(s, x, y, k, col, trunk="#8A6248"):
    s.el("rect", x=x - 14 * k, y=y - 30 * k, width=28 * k, height=60 * k, fill=trunk)
    for i, (w, h) in enumerate(((110, 120), (90, 110), (66, 100))):
        yy = y - 20 * k - i * 70 * k
        s.flat([(x - w * k, yy), (x + w * k, yy), (x, yy - h * k * 1.3)], col)


def grass_tufts(s, rng, y0, y1, col, n=40):
    for _ in range(n):
        x, y = rng.uniform(0, W), rng.uniform(y0, y1)
        k = rng.uniform(0.7, 1.3)
        s.stroke(f"M{num(x - 12 * k)} {num(y - 22 * k)} Q{num(x - 4 * k)} {num(y - 8 * k)} {num(x)} {num(y)} "
                 f"Q{num(x + 4 * k)} {num(y - 14 * k)} {num(x + 10 * k)} {num(y - 26 * k)}", col, 5)


def flowers_row(s, rng, y0, y1, n, cols):
    for _ in range(n):
        x, y = rng.uniform(20, W - 20), rng.uniform(y0, y1)
        col = rng.choice(cols)
        for a in range(0, 360, 72):
            s.dot(x + 11 * math.cos(math.radians(a)), y + 11 * math.sin(math.radians(a)), 9, col)
        s.dot(x, y, 7, "#FFE27A")


def window(s, x, y, w, h, frame="#FFFFFF", glass="#BFE3F7", cross=True):
    s.el("rect", x=x - 14, y=y - 14, width=w + 28, height=h + 28, rx=12, fill=frame)
    s.el("rect", x=x, y=y, width=w, height=h, rx=6, fill=glass)
    if cross:
        s.el("rect", x=x + w / 2 - 7, y=y, width=14, height=h, fill=frame)
        s.el("rect", x=x, y=y + h / 2 - 7, width=w, height=14, fill=frame)
    s.flat([(x + 20, y + h - 30), (x + w * 0.45, y + 20), (x + w * 0.45 + 40, y + 20), (x + 60, y + h - 30)],
           "#FFFFFF", opacity=0.35)


def planks(s, y, h, col, n=8):
    s.el("rect", x=0, y=y, width=W, height=h, fill=col)
    line = mix(col, "#3A2A20", 0.18)
    for i in range(1, n):
        yy = y + h * i / n
        s.el("line", x1=0, y1=yy, x2=W, y2=yy, stroke=line, stroke_width=4)
    rng = random.Random(int(y))
    for i in range(n):
        for _ in range(3):
            x = rng.uniform(40, W - 40)
            s.el("line", x1=x, y1=y + h * i / n, x2=x, y2=y + h * (i + 1) / n, stroke=line, stroke_width=4)


def bunting(s, x0, y0, x1, y1, sag, cols, n=12):
    s.stroke(f"M{x0} {y0} Q{(x0 + x1) / 2} {y0 + sag * 2} {x1} {y1}", "#8C7B9E", 5)
    for i in range(n):
        t = (i + 0.5) / n
        t2 = (i + 1.0) / n
        bx = lambda u: (1 - u) ** 2 * x0 + 2 * (1 - u) * u * (x0 + x1) / 2 + u * u * x1  # noqa: E731
        by = lambda u: (1 - u) ** 2 * y0 + 2 * (1 - u) * u * (y0 + sag * 2) + u * u * y1  # noqa: E731
        ax, ay = bx(t - 0.4 / n), by(t - 0.4 / n)
        cx, cy = bx(t2 - 0.1 / n), by(t2 - 0.1 / n)
        s.flat([(ax, ay), (cx, cy), ((ax + cx) / 2, (ay + cy) / 2 + 80)], cols[i % len(cols)])


def sea_waves(s, rng, y0, y1, col, n=30):
    for _ in range(n):
        x, y = rng.uniform(0, W), rng.uniform(y0, y1)
        w = rng.uniform(30, 70)
        s.stroke(f"M{num(x - w)} {num(y)} Q{num(x - w / 2)} {num(y - 14)} {num(x)} {num(y)} "
                 f"Q{num(x + w / 2)} {num(y - 14)} {num(x + w)} {num(y)}", col, 6, opacity=0.6)


# ---- scenes ---------------------------------------------------------------------------------
@scene("garden", "A sunny garden with a picket fence and flower beds")
def garden(s):
    rng = random.Random(11)
    sky(s, "#8FD3F4", "#E4F6FF", 0, 900)
    soft_sun(s, 1760, 220, 110)
    soft_cloud(s, 420, 220, 1.1)
    soft_cloud(s, 1180, 330, 0.8)
    hills(s, 760, 40, 1.5, "#B9E4A3", 0.5)
    hills(s, 860, 30, 2.2, "#9DD88A", 2.0)
    for x in (180, 1500, 1900):
        round_tree(s, x, 820, 1.0 if x != 1900 else 0.8, "#7CC46C")
    # picket fence
    fy = 900
    s.el("rect", x=0, y=fy + 40, width=W, height=26, fill="#F4F1EA")
    s.el("rect", x=0, y=fy + 120, width=W, height=26, fill="#F4F1EA")
    for x in range(10, W, 70):
        s.flat([(x, fy + 200), (x, fy + 10), (x + 22, fy - 16), (x + 44, fy + 10), (x + 44, fy + 200)], "#FFFFFF")
        s.el("rect", x=x + 36, y=fy + 10, width=8, height=190, fill="#E2DED5")
    s.el("rect", x=0, y=1060, width=W, height=H - 1060, fill="#8FD27A")
    hills(s, 1080, 14, 3, "#86CC70", 1.0)
    # curving path and flower beds
    s.flatpath("M820 1540 Q900 1300 1040 1190 Q1120 1120 1240 1090 L1340 1090 Q1220 1140 1160 1220 "
               "Q1060 1340 1080 1540 Z", "#F1DDB8")
    for x, y in ((260, 1180), (1660, 1210)):
        s.oval(x, y, 250, 70, "#B77D52")
        flowers_row(s, rng, y - 50, y + 30, 16, ("#FF8FB1", "#FFFFFF", "#C6A7F0", "#FF6F61"))
    for x, y, k in ((80, 1040, 0.9), (1980, 1050, 1.0), (640, 1040, 0.7)):
        bush(s, x, y, k, "#6DBE5E", rng)
    grass_tufts(s, rng, 1120, 1530, "#74BF60", 60)


@scene("beach", "A beach with calm sea, sand and a far island")
def beach(s):
    rng = random.Random(12)
    sky(s, "#6EC6F0", "#DDF4FF", 0, 700)
    soft_sun(s, 300, 200, 100)
    soft_cloud(s, 1300, 180, 1.0)
    soft_cloud(s, 1800, 320, 0.6)
    s.el("rect", x=0, y=640, width=W, height=500,
         fill=s.gradient(0, 640, 0, 1100, [(0, "#3FA9D9"), (1, "#7FD6E8")]))
    s.flatpath("M1300 646 Q1420 560 1540 600 Q1620 560 1700 646 Z", "#7CB98A")
    sea_waves(s, rng, 700, 1000, "#FFFFFF", 36)
    s.flatpath(wave_path(1010, 22, 2.5, 0.3), "#FFFFFF")
    s.flatpath(wave_path(1030, 22, 2.5, 0.3), "#F7DDAA")
    for _ in range(50):
        s.dot(rng.uniform(0, W), rng.uniform(1100, 1520), rng.uniform(4, 8), "#E8C688")
    for x, y in ((240, 1350), (1780, 1290)):
        s.oval(x, y, 90, 20, "#E8C688")


@scene("kitchen", "A warm kitchen: window, shelves and a long counter")
def kitchen(s):
    s.el("rect", x=0, y=0, width=W, height=H, fill="#FCEBD2")
    for x in range(0, W, 128):
        s.el("rect", x=x, y=0, width=64, height=700, fill="#F8E2C4")
    # tiled splashback
    s.el("rect", x=0, y=700, width=W, height=300, fill="#E4F2EE")
    for y in range(700, 1000, 60):
        s.el("line", x1=0, y1=y, x2=W, y2=y, stroke="#CFE4DE", stroke_width=4)
    for y in range(700, 1000, 60):
        off = 0 if (y // 60) % 2 == 0 else 60
        for x in range(off, W, 120):
            s.el("line", x1=x, y1=y, x2=x, y2=y + 60, stroke="#CFE4DE", stroke_width=4)
    window(s, 760, 150, 520, 440, "#FFFFFF", "#A9DBF5")
    s.dot(1120, 260, 50, "#FFE27A")
    s.flatpath("M760 590 L760 520 Q880 440 1000 520 Q1120 460 1280 520 L1280 590 Z", "#9AD48A")
    s.flatpath("M700 136 Q1020 260 1340 136 L1340 120 L700 120 Z", "#FF9BAE")
    # shelves
    for y in (300, 520):
        s.el("rect", x=120, y=y, width=460, height=28, rx=8, fill="#C9905A")
        s.el("rect", x=1470, y=y, width=460, height=28, rx=8, fill="#C9905A")
    # counter and cupboards
    s.el("rect", x=0, y=1000, width=W, height=60, fill="#D9A06B")
    s.el("rect", x=0, y=1060, width=W, height=H - 1060, fill="#8FC7B8")
    for x in range(40, W, 330):
        s.el("rect", x=x, y=1100, width=290, height=380, rx=16, fill="#A5D6C9")
        s.el("rect", x=x + 125, y=1140, width=40, height=14, rx=7, fill="#5E8F84")
    s.el("rect", x=0, y=1500, width=W, height=36, fill="#6FA597")


@scene("city_street", "A city street with shops, a pavement and a road")
def city_street(s):
    rng = random.Random(14)
    sky(s, "#9ED8F5", "#EAF7FF", 0, 900)
    soft_cloud(s, 500, 160, 0.9)
    soft_cloud(s, 1600, 240, 0.7)
    x = -20
    while x < W:
        w, h = rng.randint(160, 260), rng.randint(300, 560)
        s.el("rect", x=x, y=900 - h, width=w, height=h + 10, fill="#C5D3E6")
        x += w + rng.randint(-10, 20)
    cols = ["#F4A896", "#FFD38A", "#A7D8C9", "#C8B6EC", "#F7C6D9", "#9FC5F0"]
    x = 0
    i = 0
    while x < W:
        w, h = rng.randint(260, 380), rng.randint(420, 640)
        col = cols[i % len(cols)]
        s.el("rect", x=x, y=1060 - h, width=w, height=h, fill=col)
        s.el("rect", x=x - 6, y=1060 - h - 24, width=w + 12, height=30, fill=mix(col, "#3A2A40", 0.15))
        for wy in range(1060 - h + 50, 880, 130):
            for wx in range(x + 40, x + w - 90, 110):
                s.el("rect", x=wx, y=wy, width=70, height=80, rx=6, fill="#EAF6FF")
        s.el("rect", x=x + 30, y=900, width=w - 60, height=40, fill=mix(col, "#FFFFFF", 0.5))
        for k in range(int((w - 60) // 40)):
            if k % 2 == 0:
                s.el("rect", x=x + 30 + k * 40, y=900, width=40, height=40, fill=mix(col, "#3A2A40", 0.2))
        s.el("rect", x=x + w / 2 - 50, y=940, width=100, height=120, rx=8, fill=mix(col, "#3A2A40", 0.3))
        x += w
        i += 1
    s.el("rect", x=0, y=1060, width=W, height=170, fill="#E3DDD3")
    for xx in range(0, W, 160):
        s.el("line", x1=xx, y1=1060, x2=xx - 40, y2=1230, stroke="#D2CABD", stroke_width=4)
    s.el("rect", x=0, y=1230, width=W, height=24, fill="#C2B8AA")
    s.el("rect", x=0, y=1254, width=W, height=H - 1254, fill="#6E7480")
    for xx in range(40, W, 260):
        s.el("rect", x=xx, y=1384, width=150, height=20, rx=10, fill="#F2F2F2")


@scene("farm", "A farm with fields, rolling hills and a dirt track")
def farm(s):
    rng = random.Random(15)
    sky(s, "#8ED1F3", "#F0FAFF", 0, 800)
    soft_sun(s, 1700, 180, 90)
    soft_cloud(s, 560, 200, 1.0)
    hills(s, 700, 50, 1.2, "#BFE3A0", 0.2)
    hills(s, 780, 40, 1.8, "#A6D985", 1.4)
    # striped field on the far hill
    for i in range(8):
        y = 820 + i * 26
        s.el("rect", x=1200, y=y, width=848, height=12, fill="#C9E27D", opacity=0.8)
    hills(s, 920, 24, 1.0, "#8FCF6E", 2.4)
    s.flatpath("M700 1540 Q760 1260 940 1100 Q1000 1040 1080 1000 L1140 1000 Q1060 1080 1020 1160 "
               "Q940 1340 980 1540 Z", "#E2C08F")
    # wooden fence
    for x in range(20, W, 150):
        s.el("rect", x=x, y=930, width=22, height=140, rx=4, fill="#B88357")
    for y in (960, 1020):
        s.el("rect", x=0, y=y, width=W, height=18, fill="#C99566")
    for x, y, k in ((160, 930, 0.9), (1900, 930, 1.0)):
        round_tree(s, x, y, k, "#72BD62")
    grass_tufts(s, rng, 1100, 1530, "#7BC266", 60)
    flowers_row(s, rng, 1380, 1500, 14, ("#FFFFFF", "#FFE27A"))


@scene("under_the_sea", "The sea floor with light rays, rocks and weed")
def under_the_sea(s):
    rng = random.Random(16)
    sky(s, "#5EC8E5", "#1F6FA8", 0, H)
    for x in (200, 700, 1250, 1750):
        s.flat([(x, 0), (x + 180, 0), (x + 420, 1200), (x + 120, 1200)], "#FFFFFF", opacity=0.08)
    hills(s, 1150, 40, 1.4, "#3E8FB8", 0.4)
    hills(s, 1260, 30, 2.0, "#F2D7A0", 1.2)
    for x, y, k, col in ((140, 1260, 1.0, "#8C7FA8"), (1880, 1250, 1.2, "#7E8FA8"), (1020, 1300, 0.6, "#9A8CB3")):
        s.oval(x, y, 150 * k, 90 * k, col)
        s.oval(x - 40 * k, y - 40 * k, 50 * k, 20 * k, "#FFFFFF", opacity=0.15)
    for x in (90, 240, 330, 1740, 1960, 1100):
        h = rng.uniform(260, 420)
        col = rng.choice(("#48B36A", "#5CC27C", "#3E9C5F"))
        d = f"M{x} 1290 Q{x - 50} {1290 - h * 0.33} {x} {1290 - h * 0.6} Q{x + 50} {1290 - h * 0.85} {x} {1290 - h}"
        s.stroke(d, col, 26)
    for _ in range(40):
        s.dot(rng.uniform(0, W), rng.uniform(60, 1200), rng.uniform(5, 16), "#FFFFFF", opacity=0.35)
    for _ in range(40):
        s.dot(rng.uniform(0, W), rng.uniform(1300, 1520), rng.uniform(4, 8), "#E2C488")


@scene("space", "Deep space with stars, far planets and a moon surface")
def space(s):
    rng = random.Random(17)
    sky(s, "#1B1F4B", "#4A3B7C", 0, H)
    for _ in range(180):
        s.dot(rng.uniform(0, W), rng.uniform(0, 1200), rng.uniform(2, 6), "#FFFFFF", opacity=rng.uniform(0.4, 1))
    for _ in range(12):
        x, y = rng.uniform(0, W), rng.uniform(0, 1100)
        s.flat([(x, y - 18), (x + 5, y - 5), (x + 18, y), (x + 5, y + 5), (x, y + 18), (x - 5, y + 5), (x - 18, y),
                (x - 5, y - 5)], "#FFF3B0")
    s.dot(1700, 300, 150, "#F49A8C")
    s.oval(1700, 300, 250, 40, "#FFD7A8", opacity=0.7, rot=-15)
    s.dot(1660, 260, 40, "#F7B8A8")
    s.dot(300, 420, 70, "#7CC6F2")
    s.dot(280, 400, 20, "#BFE6FF")
    s.flatpath(wave_path(1180, 40, 1.2, 0.8), "#B9B3CF")
    for x, y, r in ((260, 1330, 90), (900, 1260, 50), (1400, 1400, 110), (1850, 1260, 60), (620, 1460, 40)):
        s.oval(x, y, r, r * 0.35, "#9C95B6")
        s.oval(x, y - r * 0.08, r * 0.8, r * 0.25, "#8A82A6")


@scene("camping", "A camp by a lake under evening hills and pines")
def camping(s):
    rng = random.Random(18)
    sky(s, "#FFB88C", "#FFE8C2", 0, 800)
    soft_sun(s, 1020, 600, 120, "#FFD27A")
    s.flatpath("M-10 820 L300 420 L520 660 L860 300 L1240 720 L1520 420 L1800 640 L2060 380 L2060 900 L-10 900 Z",
               "#B9A6D6")
    s.flatpath("M-10 860 L400 560 L700 780 L1000 600 L1400 860 L1700 620 L2060 820 L2060 960 L-10 960 Z",
               "#9C8CC4")
    s.el("rect", x=0, y=880, width=W, height=200, fill="#7FC3D8")
    sea_waves(s, rng, 900, 1060, "#FFFFFF", 16)
    for i, x in enumerate(range(-40, W, 110)):
        if 700 < x < 1300:
            continue
        pine_tree(s, x, 900 + (i % 2) * 20, 0.8 + (i % 3) * 0.12, "#4E8A6A")
    hills(s, 1060, 20, 1.5, "#8FCB78", 0.6)
    hills(s, 1150, 16, 2.5, "#82C26C", 2.0)
    grass_tufts(s, rng, 1180, 1530, "#6FB35C", 50)
    for _ in range(20):
        s.dot(rng.uniform(0, W), rng.uniform(40, 400), rng.uniform(2, 4), "#FFFFFF", opacity=0.7)


@scene("birthday_party", "A party room with bunting, a table and streamers")
def birthday_party(s):
    s.el("rect", x=0, y=0, width=W, height=H, fill="#FFE9F0")
    for x in range(0, W, 160):
        s.el("rect", x=x, y=0, width=80, height=1080, fill="#FFDDE8")
    for x, y in ((200, 500), (600, 260), (1500, 420), (1850, 220), (1100, 600), (400, 820), (1700, 800)):
        s.dot(x, y, 14, "#FFFFFF", opacity=0.7)
    bunting(s, -20, 80, 1060, 110, 90, ["#FF8FB1", "#FFD23F", "#7CC6F2", "#9BD65B", "#C6A7F0"])
    bunting(s, 980, 110, 2070, 70, 90, ["#7CC6F2", "#FF8FB1", "#9BD65B", "#FFD23F", "#C6A7F0"])
    s.stroke("M0 300 Q150 360 300 300 Q450 240 600 300", "#C6A7F0", 10)
    s.stroke("M1448 300 Q1598 360 1748 300 Q1898 240 2048 300", "#7CC6F2", 10)
    s.el("rect", x=0, y=1080, width=W, height=H - 1080, fill="#C99A6E")
    planks(s, 1080, H - 1080, "#D8AA7C", 6)
    # party table with cloth
    s.el("rect", x=440, y=900, width=1168, height=60, rx=14, fill="#FFFFFF")
    s.flatpath("M440 950 L1608 950 L1608 1210 Q1530 1170 1462 1210 Q1390 1170 1316 1210 Q1242 1170 1170 1210 "
               "Q1096 1170 1024 1210 Q950 1170 878 1210 Q804 1170 732 1210 Q658 1170 586 1210 Q512 1170 440 1210 Z",
               "#9FD8F0")
    for x in range(500, 1600, 146):
        s.dot(x + 30, 1050, 22, "#FFFFFF", opacity=0.7)


@scene("winter_village", "A snowy village with small houses and falling snow")
def winter_village(s):
    rng = random.Random(20)
    sky(s, "#B9D7EE", "#EEF6FC", 0, 900)
    hills(s, 700, 60, 1.1, "#DCE9F4", 0.3)
    for i, x in enumerate(range(60, W, 300)):
        y = 820 + (i % 2) * 40
        col = ("#F4A896", "#A7D8C9", "#FFD38A", "#C8B6EC")[i % 4]
        w, h = 200, 150
        s.el("rect", x=x, y=y - h, width=w, height=h, fill=col)
        s.flat([(x - 24, y - h), (x + w / 2, y - h - 110), (x + w + 24, y - h)], "#B46A5A")
        s.flatpath(f"M{x - 30} {y - h + 4} L{x + w / 2} {y - h - 118} L{x + w + 30} {y - h + 4} "
                   f"Q{x + w / 2} {y - h - 40} {x - 30} {y - h + 4} Z", "#FFFFFF")
        s.el("rect", x=x + 30, y=y - 100, width=50, height=50, rx=6, fill="#FFE9A0")
        s.el("rect", x=x + 120, y=y - 90, width=50, height=90, rx=6, fill=mix(col, "#3A2A40", 0.3))
    for x in (30, 1010, 1980):
        pine_tree(s, x, 900, 1.0, "#6FA58A")
    hills(s, 900, 30, 1.6, "#FFFFFF", 1.1)
    hills(s, 1100, 26, 1.2, "#F3F8FC", 2.6)
    for _ in range(130):
        s.dot(rng.uniform(0, W), rng.uniform(0, H), rng.uniform(4, 10), "#FFFFFF", opacity=0.85)
    for x, y in ((300, 1300), (1500, 1380), (900, 1450)):
        s.oval(x, y, 180, 24, "#DCE9F4")


@scene("playground", "A playground with trees, a sand pit and a path")
def playground(s):
    rng = random.Random(21)
    sky(s, "#8CD2F5", "#E8F7FF", 0, 800)
    soft_sun(s, 280, 200, 90)
    soft_cloud(s, 1200, 180, 1.0)
    soft_cloud(s, 1800, 300, 0.7)
    hills(s, 760, 30, 1.3, "#B5E09A", 0.4)
    for x, k in ((120, 1.1), (520, 0.8), (1560, 0.9), (1940, 1.1)):
        round_tree(s, x, 800, k, "#79C467")
    s.el("rect", x=0, y=880, width=W, height=H - 880, fill="#9AD67E")
    hills(s, 880, 12, 3, "#92D076", 0.6)
    s.oval(1480, 1260, 420, 150, "#E9CB94")
    s.oval(1480, 1250, 380, 126, "#F4DCA8")
    s.flatpath("M0 1090 Q500 1020 1000 1100 Q1300 1150 1000 1240 Q600 1360 0 1300 Z", "#F2C7A5")
    s.flatpath("M0 1110 Q500 1040 980 1112 Q1260 1150 980 1228 Q600 1340 0 1280 Z", "#F7D5B8")
    grass_tufts(s, rng, 920, 1530, "#7CC266", 50)
    flowers_row(s, rng, 940, 1000, 10, ("#FFFFFF", "#FF8FB1", "#FFE27A"))


@scene("harbour", "A harbour with a wooden pier, a far town and the sea")
def harbour(s):
    rng = random.Random(22)
    sky(s, "#9AD4F2", "#F0F9FF", 0, 700)
    soft_cloud(s, 400, 180, 0.9)
    soft_cloud(s, 1500, 140, 1.1)
    s.flatpath("M1100 700 Q1400 520 1700 560 Q1900 580 2060 520 L2060 720 L1100 720 Z", "#A8CF94")
    for i, x in enumerate(range(1260, 2040, 90)):
        h = 60 + (i * 37) % 60
        col = ("#F4A896", "#FFFFFF", "#FFD38A", "#A7D8C9")[i % 4]
        s.el("rect", x=x, y=660 - h, width=70, height=h + 20, fill=col)
        s.flat([(x - 8, 660 - h), (x + 35, 630 - h), (x + 78, 660 - h)], "#C96A5A")
    s.el("rect", x=0, y=700, width=W, height=H - 700,
         fill=s.gradient(0, 700, 0, H, [(0, "#5CB8E0"), (1, "#2F86BE")]))
    sea_waves(s, rng, 740, 1500, "#FFFFFF", 50)
    # pier on the left
    for x in range(60, 900, 120):
        s.el("rect", x=x, y=1080, width=36, height=400, fill="#8A6248")
    s.el("rect", x=0, y=1010, width=940, height=90, fill="#C9905A")
    for x in range(0, 940, 94):
        s.el("line", x1=x, y1=1010, x2=x, y2=1100, stroke="#A87548", stroke_width=4)
    s.el("rect", x=0, y=1100, width=940, height=16, fill="#A87548")
    for x in (120, 520, 880):
        s.el("rect", x=x - 24, y=930, width=48, height=90, rx=10, fill="#6F5444")
        s.el("rect", x=x - 30, y=924, width=60, height=18, rx=9, fill="#5A4336")


@scene("diy_room", "An empty bedroom to decorate: window, rug and wooden floor")
def diy_room(s):
    s.el("rect", x=0, y=0, width=W, height=1040, fill="#E6F0FA")
    for x in range(0, W, 120):
        s.el("rect", x=x, y=0, width=40, height=1040, fill="#DCE8F6")
    s.el("rect", x=0, y=1000, width=W, height=40, fill="#FFFFFF")
    window(s, 820, 180, 420, 380, "#FFFFFF", "#A9DBF5")
    s.dot(1130, 280, 40, "#FFE27A")
    s.flatpath("M780 160 Q700 420 760 640 L820 640 Q790 420 860 160 Z", "#FFB3C9")
    s.flatpath("M1280 160 Q1360 420 1300 640 L1240 640 Q1270 420 1200 160 Z", "#FFB3C9")
    s.el("rect", x=760, y=140, width=540, height=24, rx=12, fill="#C9905A")
    planks(s, 1040, H - 1040, "#E2B88A", 6)
    s.oval(1024, 1290, 640, 150, "#B7A3E3")
    s.oval(1024, 1290, 540, 114, "#C9B8EE")
    s.oval(1024, 1290, 420, 80, "#D8CBF3")


@scene("diy_park", "An open park to decorate: lawn, pond and a winding path")
def diy_park(s):
    rng = random.Random(24)
    sky(s, "#92D5F5", "#EAF8FF", 0, 760)
    soft_sun(s, 1760, 180, 90)
    soft_cloud(s, 500, 200, 1.0)
    soft_cloud(s, 1250, 120, 0.7)
    hills(s, 680, 50, 1.1, "#C2E7A8", 0.9)
    for x in range(-40, W, 170):
        round_tree(s, x, 760, 0.6 + (x // 170 % 3) * 0.1, "#86CA72")
    s.el("rect", x=0, y=820, width=W, height=H - 820, fill="#A4DB86")
    hills(s, 830, 14, 2.5, "#9AD67C", 1.5)
    s.oval(1520, 1120, 380, 140, "#7FC8E3")
    s.oval(1500, 1100, 320, 100, "#9ED8EC")
    s.flatpath("M-10 1400 Q400 1300 700 1160 Q980 1030 1160 900 L1260 900 Q1080 1060 800 1220 "
               "Q480 1400 -10 1520 Z", "#F1DDB8")
    grass_tufts(s, rng, 880, 1530, "#86C96C", 60)
    flowers_row(s, rng, 1300, 1500, 12, ("#FFFFFF", "#FF8FB1", "#FFE27A"))


@scene("forest", "A bright forest clearing with mushrooms of light and tall pines")
def forest(s):
    rng = random.Random(25)
    sky(s, "#BDE8D0", "#F2FBF4", 0, 800)
    for i, x in enumerate(range(-60, W + 60, 140)):
        pine_tree(s, x, 820 - (i % 3) * 20, 1.3 + (i % 2) * 0.2, "#8CC7A0")
    hills(s, 860, 24, 1.2, "#B4E0A0", 1.0)
    for i, x in enumerate(range(-20, W, 220)):
        if 700 < x < 1300:
            continue
        pine_tree(s, x, 960, 1.6, "#5DA57A")
    hills(s, 940, 20, 1.5, "#9ED68A", 0.2)
    s.flatpath("M900 1540 Q960 1260 1020 1000 L1080 1000 Q1120 1260 1240 1540 Z", "#E8D3A8")
    for x, y, k in ((200, 1060, 1.0), (1860, 1080, 1.1), (640, 1000, 0.7), (1460, 1000, 0.7)):
        bush(s, x, y, k, "#6DBE5E", rng)
    grass_tufts(s, rng, 1000, 1530, "#7CC266", 60)
    for x in (300, 700, 1200, 1700):
        s.flat([(x, 0), (x + 120, 0), (x + 300, 1000), (x + 140, 1000)], "#FFFFFF", opacity=0.12)


@scene("desert", "A desert trail with dunes, red mesas and a hot sun")
def desert(s):
    rng = random.Random(31)
    sky(s, "#FFC98A", "#FFF2D8", 0, 900)
    soft_sun(s, 1780, 230, 120, "#FFF0A0")
    soft_cloud(s, 700, 200, 0.7, "#FFF8EC")
    # mesas on the horizon
    for x0, w, h in ((-40, 420, 300), (520, 260, 200), (1240, 380, 260), (1700, 420, 180)):
        s.flat([(x0, 820), (x0 + 40, 820 - h), (x0 + w - 40, 820 - h), (x0 + w, 820)], "#E08A5E")
        s.el("rect", x=x0 + 40, y=820 - h, width=w - 80, height=24, fill="#C96F48")
    hills(s, 800, 30, 1.3, "#F7C98C", 0.6)
    hills(s, 960, 40, 0.9, "#F2B877", 2.2, rim="#E9A964")
    # the trail
    s.flatpath("M820 1540 Q900 1200 1000 960 L1060 960 Q1160 1200 1300 1540 Z", "#EBCB98")
    for _ in range(40):
        x, y = rng.uniform(0, W), rng.uniform(1000, 1520)
        s.dot(x, y, rng.uniform(4, 9), "#D9A066", opacity=0.7)
    for x in (160, 1900):
        s.el("rect", x=x - 20, y=900, width=40, height=180, rx=20, fill="#7CB86A")
        s.el("rect", x=x - 70, y=950, width=30, height=70, rx=15, fill="#7CB86A")
        s.el("rect", x=x + 40, y=930, width=30, height=80, rx=15, fill="#7CB86A")


@scene("classroom", "An art classroom with a chalkboard, windows and a wooden floor")
def classroom(s):
    s.el("rect", x=0, y=0, width=W, height=H, fill="#F3E7F7")
    for y in range(0, 1040, 80):
        s.el("line", x1=0, y1=y, x2=W, y2=y, stroke="#ECDDF2", stroke_width=6)
    # chalkboard
    s.el("rect", x=660, y=130, width=740, height=440, rx=18, fill="#A0764E")
    s.el("rect", x=690, y=160, width=680, height=380, rx=10, fill="#3F6B5A")
    s.stroke("M760 260 Q820 220 880 260 T1000 260", "#E8F4EE", 8, opacity=0.7)
    s.stroke("M760 360 L1080 360", "#E8F4EE", 8, opacity=0.5)
    s.stroke("M1140 240 L1160 300 L1220 300 L1170 340 L1190 400 L1140 364 L1090 400 L1110 340 L1060 300 "
             "L1120 300 Z", "#FFE27A", 6, opacity=0.8)
    s.el("rect", x=680, y=570, width=700, height=22, rx=8, fill="#C9905A")
    # windows
    window(s, 130, 160, 360, 420, "#FFFFFF", "#BFE3F7")
    window(s, 1560, 160, 360, 420, "#FFFFFF", "#BFE3F7")
    bunting(s, 60, 90, 1990, 90, 40, ["#FF8FB1", "#FFD23F", "#7CC6F2", "#9BD65B"], 16)
    # a low cupboard along the wall and the floor
    s.el("rect", x=0, y=1000, width=W, height=40, fill="#D6B48C")
    planks(s, 1040, H - 1040, "#E2B988", 6)
    s.el("rect", x=0, y=1040, width=W, height=14, fill="#B98A5E")


@scene("orchard", "An apple orchard on a hillside in autumn, with a stone wall")
def orchard(s):
    rng = random.Random(37)
    sky(s, "#A6DAF2", "#FFF4E0", 0, 900)
    soft_cloud(s, 420, 180, 0.8)
    soft_cloud(s, 1500, 140, 0.6)
    hills(s, 720, 40, 1.1, "#E9C46A", 0.4)
    hills(s, 820, 30, 1.6, "#C8D77A", 1.9)
    for i, x in enumerate(range(80, W, 300)):
        round_tree(s, x, 860 - (i % 2) * 30, 0.9, "#E58A4A" if i % 2 else "#B9C75A")
        for _ in range(5):
            s.dot(x + rng.uniform(-80, 80) * 0.9, 860 - (i % 2) * 30 + rng.uniform(-200, -60) * 0.9, 12, "#D94A3A")
    # a low stone wall and the grass in front
    s.el("rect", x=0, y=960, width=W, height=H - 960, fill="#A8CF6A")
    for x in range(-40, W, 110):
        s.el("rect", x=x, y=930, width=100, height=50, rx=20, fill="#C9C1B4")
    for x in range(15, W, 110):
        s.el("rect", x=x, y=900, width=90, height=40, rx=18, fill="#D9D2C6")
    grass_tufts(s, rng, 1000, 1520, "#8BBE55", 50)
    for _ in range(30):
        x, y = rng.uniform(0, W), rng.uniform(1010, 1520)
        s.oval(x, y, 14, 7, rng.choice(["#E58A4A", "#E9C46A", "#D94A3A"]), rot=rng.uniform(-40, 40))


@scene("stage", "A concert stage with red curtains, lights and a wooden floor")
def stage(s):
    s.el("rect", x=0, y=0, width=W, height=H, fill="#3B2E5A")
    for i, x in enumerate(range(300, W, 360)):
        s.flat([(x, 80), (x - 220, 1040), (x + 220, 1040)], "#FFF3B0", opacity=0.10 + 0.04 * (i % 2))
    # curtains
    for side in (0, 1):
        x0 = 0 if side == 0 else W - 300
        s.el("rect", x=x0, y=0, width=300, height=1080, fill="#C2374A")
        for k in range(5):
            s.el("rect", x=x0 + 20 + k * 56, y=0, width=18, height=1080, fill="#A32C3E")
    s.el("rect", x=0, y=0, width=W, height=110, fill="#C2374A")
    for x in range(0, W, 120):
        s.dot(x + 60, 110, 60, "#A32C3E")
    bunting(s, 320, 170, 1730, 170, 30, ["#FFD23F", "#7CC6F2", "#FF8FB1"], 14)
    # the stage floor, its front edge and the seats' silhouette
    planks(s, 1040, 300, "#C98B4F", 5)
    s.el("rect", x=0, y=1340, width=W, height=40, fill="#8A5A34")
    s.el("rect", x=0, y=1380, width=W, height=H - 1380, fill="#2A2140")
    for x in range(-40, W, 120):
        s.dot(x + 60, 1500, 56, "#1F1933")


@scene("mountains", "Snowy mountains over a green valley with a blue lake")
def mountains(s):
    rng = random.Random(41)
    sky(s, "#7EC8F0", "#E8F6FF", 0, 900)
    soft_cloud(s, 1600, 160, 0.8)
    for x0, w, h, col in ((-200, 900, 620, "#9AA9C9"), (450, 1000, 760, "#8597BD"), (1200, 1000, 640, "#9AA9C9")):
        tip = (x0 + w / 2, 900 - h)
        s.flat([(x0, 900), tip, (x0 + w, 900)], col)
        s.flat([(tip[0] - w * 0.12, tip[1] + h * 0.24), tip, (tip[0] + w * 0.12, tip[1] + h * 0.24),
                (tip[0] + w * 0.04, tip[1] + h * 0.2), (tip[0] - w * 0.03, tip[1] + h * 0.27)], "#FFFFFF")
    hills(s, 880, 30, 1.2, "#8CCB78", 0.7)
    s.el("ellipse", cx=1480, cy=1000, rx=420, ry=70, fill="#6FB8E8")
    s.el("ellipse", cx=1440, cy=990, rx=300, ry=30, fill="#9FD4F4")
    hills(s, 1060, 24, 1.0, "#7CC266", 2.4)
    for x in (120, 300, 1900):
        pine_tree(s, x, 1000, 1.1, "#3E8C5E")
    grass_tufts(s, rng, 1080, 1520, "#5FA84E", 50)
    flowers_row(s, rng, 1100, 1500, 24, ["#FFFFFF", "#FFD23F", "#C6A7F0"])


@scene("bakery", "A bakery with a shop window, an oven, shelves of bread and a counter")
def bakery(s):
    s.el("rect", x=0, y=0, width=W, height=H, fill="#FFF0E0")
    for x in range(0, W, 96):
        s.el("rect", x=x, y=0, width=48, height=1000, fill="#FCE6D0")
    # awning over the shop window
    window(s, 700, 200, 640, 380, "#FFFFFF", "#CDEBFA")
    for k in range(8):
        s.el("rect", x=680 + k * 85, y=120, width=85, height=80, fill="#F25C54" if k % 2 == 0 else "#FFFFFF")
    for k in range(8):
        s.dot(722 + k * 85, 200, 42, "#F25C54" if k % 2 == 0 else "#FFFFFF")
    # the oven in brick
    s.el("rect", x=1560, y=160, width=380, height=430, rx=160, fill="#D27B5A")
    s.el("rect", x=1640, y=330, width=220, height=200, rx=90, fill="#4A3A3A")
    s.el("rect", x=1660, y=440, width=180, height=80, rx=30, fill="#F79D3A", opacity=0.8)
    # shelves on the left
    for y in (300, 520):
        s.el("rect", x=110, y=y, width=460, height=28, rx=8, fill="#B07A48")
    # counter
    s.el("rect", x=0, y=1000, width=W, height=56, fill="#C98B4F")
    s.el("rect", x=0, y=1056, width=W, height=H - 1056, fill="#F2C9A0")
    for x in range(0, W, 256):
        s.el("rect", x=x + 20, y=1100, width=216, height=380, rx=14, fill="#F7D8B8")
    s.el("rect", x=0, y=1500, width=W, height=36, fill="#D9A87E")


@scene("rainforest", "A rainforest with tall trees, hanging vines and a stream")
def rainforest(s):
    rng = random.Random(43)
    sky(s, "#BFEBC9", "#F0FFF4", 0, 900)
    for i, x in enumerate(range(-80, W + 80, 260)):
        s.el("rect", x=x - 30, y=200, width=60, height=900, fill="#8A6A4A" if i % 2 else "#9B7A55")
        for dx, dy, r in ((-90, 0, 120), (90, 20, 120), (0, -60, 140)):
            s.dot(x + dx, 200 + dy, r, "#4FA66A" if i % 2 else "#5DBB77")
    for x in range(60, W, 180):
        L = rng.uniform(200, 520)
        s.stroke(f"M{x} 100 Q{x + 30} {100 + L / 2:.0f} {x} {100 + L:.0f}", "#3E8C55", 8)
        s.oval(x, 100 + L, 18, 10, "#5DBB4F")
    hills(s, 960, 30, 1.4, "#6DBE5E", 0.5)
    s.flatpath("M0 1200 Q500 1130 1000 1210 T2048 1180 L2048 1290 Q1500 1320 1000 1280 T0 1300 Z", "#6FC3E8")
    grass_tufts(s, rng, 980, 1180, "#4E9F47", 40)
    grass_tufts(s, rng, 1320, 1520, "#4E9F47", 40)
    for x, y in ((140, 1000), (1900, 1020), (1000, 1420)):
        bush(s, x, y, 0.9, "#3FA060", rng)


@scene("polar_bay", "A polar bay with ice floes, a dark sea and a green aurora")
def polar_bay(s):
    rng = random.Random(47)
    sky(s, "#22325A", "#5A78A8", 0, 900)
    for k, col in enumerate(("#7CF2C4", "#9BF7D6", "#C6A7F0")):
        s.stroke(f"M0 {240 + k * 50} Q520 {120 + k * 60} 1024 {260 + k * 40} T2048 {200 + k * 50}", col, 40,
                 opacity=0.35)
    for _ in range(60):
        s.dot(rng.uniform(0, W), rng.uniform(0, 700), rng.uniform(2, 5), "#FFFFFF", opacity=0.8)
    s.el("rect", x=0, y=760, width=W, height=360, fill="#3D6FA0")
    sea_waves(s, rng, 800, 1100, "#7FB2DE", 30)
    for x0, w in ((-40, 700), (820, 540), (1500, 600)):
        s.flatpath(f"M{x0} 800 L{x0 + 40} 700 L{x0 + w - 60} 690 L{x0 + w} 800 Z", "#E6F4FF")
    s.flatpath("M0 1100 Q520 1050 1024 1090 T2048 1080 L2048 1536 L0 1536 Z", "#F2FAFF")
    for _ in range(30):
        x, y = rng.uniform(0, W), rng.uniform(1140, 1520)
        s.oval(x, y, rng.uniform(30, 80), 8, "#D6EAF7")


@scene("pirate_cove", "A pirate cove at sunset with cliffs, a wooden jetty and a sandy shore")
def pirate_cove(s):
    rng = random.Random(53)
    sky(s, "#FF9F7A", "#FFE2A8", 0, 760)
    soft_sun(s, 1024, 640, 140, "#FFD27A")
    s.el("rect", x=0, y=680, width=W, height=420, fill="#3E7FB8")
    sea_waves(s, rng, 700, 1080, "#7FB8E0", 36)
    s.flatpath("M0 0 L420 0 Q460 300 380 520 Q420 800 300 1100 L0 1100 Z", "#8A6A5A")
    s.flatpath("M2048 0 L1660 0 Q1600 260 1700 500 Q1620 800 1760 1100 L2048 1100 Z", "#8A6A5A")
    s.flatpath("M0 200 L300 200 Q330 400 260 600 L0 600 Z", "#A3806C")
    # jetty
    s.el("rect", x=1200, y=960, width=560, height=40, rx=6, fill="#A8743E")
    for x in range(1220, 1760, 110):
        s.el("rect", x=x, y=1000, width=24, height=120, fill="#7A5232")
    s.flatpath("M0 1100 Q520 1040 1024 1090 T2048 1070 L2048 1536 L0 1536 Z", "#F2D49B")
    for _ in range(25):
        s.dot(rng.uniform(0, W), rng.uniform(1140, 1520), rng.uniform(4, 8), "#E0BC7E")


@scene("building_site", "A building site with scaffolding, a half-built house and a dirt yard")
def building_site(s):
    rng = random.Random(59)
    sky(s, "#9FD6F5", "#EAF7FF", 0, 900)
    soft_cloud(s, 1500, 180, 0.8)
    # a half-built house behind scaffolding
    s.el("rect", x=560, y=360, width=900, height=600, fill="#E9A07E")
    for y in range(380, 960, 60):
        off = 0 if (y // 60) % 2 == 0 else 50
        for x in range(560 + off, 1460, 100):
            s.el("rect", x=x, y=y, width=90, height=50, rx=4, fill="#E08A66")
    for x in range(520, 1520, 200):
        s.el("rect", x=x, y=300, width=16, height=680, fill="#8C98A8")
    for y in (300, 520, 740):
        s.el("rect", x=500, y=y, width=1040, height=24, fill="#C98B4F")
    # fence and yard
    s.el("rect", x=0, y=960, width=W, height=H - 960, fill="#C9A678")
    for x in range(0, W, 160):
        s.el("rect", x=x, y=900, width=150, height=70, fill="#F2C94C")
        s.el("rect", x=x + 20, y=920, width=110, height=14, fill="#4A4453")
    for _ in range(40):
        s.oval(rng.uniform(0, W), rng.uniform(1000, 1520), rng.uniform(10, 30), 6, "#B48E60")


@scene("dino_valley", "A valley of giant ferns with a smoking volcano and a warm swamp")
def dino_valley(s):
    rng = random.Random(61)
    sky(s, "#F7D7A8", "#FFF5E0", 0, 900)
    s.flat([(1300, 760), (1560, 300), (1700, 300), (1960, 760)], "#9A6A50")
    s.flat([(1560, 300), (1700, 300), (1660, 380), (1600, 360)], "#F79D3A")
    for x, y, r in ((1600, 230, 60), (1680, 170, 70), (1640, 90, 50)):
        s.dot(x, y, r, "#E6DDD0", opacity=0.8)
    hills(s, 760, 40, 1.0, "#9BC77A", 0.3)
    for x in range(-40, W, 200):
        for rot in (-30, 0, 30):
            s.group(transform=f"rotate({rot} {x} 900)")
            s.el("ellipse", cx=x, cy=760, rx=40, ry=150, fill="#6BAF5C")
            s.end()
    s.el("rect", x=0, y=920, width=W, height=H - 920, fill="#A5CF72")
    s.el("ellipse", cx=700, cy=1260, rx=520, ry=90, fill="#7AB3A0")
    grass_tufts(s, rng, 960, 1520, "#6FAF55", 50)


@scene("castle_fair", "A fair in a castle meadow with banners, tents and a moat")
def castle_fair(s):
    rng = random.Random(67)
    sky(s, "#A8D8F8", "#F4FBFF", 0, 900)
    soft_cloud(s, 380, 170, 0.9)
    # the castle wall across the back
    s.el("rect", x=300, y=380, width=1450, height=460, fill="#CFC6DD")
    for x in range(300, 1750, 90):
        s.el("rect", x=x, y=340, width=54, height=50, fill="#CFC6DD")
    for x in (260, 1020, 1700):
        s.el("rect", x=x, y=220, width=100, height=620, fill="#BDB2D0")
        s.flat([(x - 20, 220), (x + 50, 100), (x + 120, 220)], "#9B6DD6")
    s.el("rect", x=960, y=620, width=130, height=220, rx=60, fill="#7A5232")
    bunting(s, 300, 420, 1750, 420, 60, ["#F25C54", "#FFD23F", "#4A90E2", "#5DBB4F"], 18)
    s.el("rect", x=0, y=840, width=W, height=70, fill="#6FB8E8")
    s.el("rect", x=0, y=910, width=W, height=H - 910, fill="#9ED68A")
    grass_tufts(s, rng, 940, 1520, "#7CC266", 60)
    flowers_row(s, rng, 960, 1500, 30, ["#FF8FB1", "#FFD23F", "#FFFFFF"])


@scene("airport", "An airfield with a terminal, a runway and a windy blue sky")
def airport(s):
    rng = random.Random(71)
    sky(s, "#8CCFF5", "#EEF9FF", 0, 800)
    soft_cloud(s, 300, 200, 0.8)
    soft_cloud(s, 1200, 120, 0.6)
    # terminal with big windows
    s.el("rect", x=200, y=560, width=1650, height=300, fill="#DDE6F0")
    s.el("rect", x=200, y=540, width=1650, height=30, rx=10, fill="#A9B4C2")
    for x in range(240, 1820, 150):
        s.el("rect", x=x, y=600, width=120, height=200, rx=8, fill="#A9DBF5")
    s.el("rect", x=0, y=860, width=W, height=140, fill="#9ED68A")
    # runway
    s.el("rect", x=0, y=1000, width=W, height=H - 1000, fill="#7E8794")
    for x in range(40, W, 240):
        s.el("rect", x=x, y=1250, width=140, height=22, rx=8, fill="#F2F2F2")
    s.el("rect", x=0, y=1000, width=W, height=16, fill="#F2C94C")
    s.el("rect", x=0, y=1500, width=W, height=16, fill="#F2C94C")
    for _ in range(10):
        s.dot(rng.uniform(0, W), rng.uniform(880, 990), 10, "#FFFFFF", opacity=0.7)

# Capital letters as strokes on a 4 x 6 grid (x right, y down): the renderer draws no <text>, so a
# sign spells its words with these.
STROKE_LETTERS = {
    "A": [[(0, 6), (2, 0), (4, 6)], [(1, 4), (3, 4)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "F": [[(4, 0), (0, 0), (0, 6)], [(0, 3), (3, 3)]],
    "I": [[(2, 0), (2, 6)], [(1, 0), (3, 0)], [(1, 6), (3, 6)]],
    "N": [[(0, 6), (0, 0), (4, 6), (4, 0)]],
    "O": [[(1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0)]],
    "R": [[(0, 6), (0, 0), (3, 0), (4, 1), (4, 2), (3, 3), (0, 3)], [(2, 3), (4, 6)]],
    "S": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 2), (1, 3), (3, 3), (4, 4), (4, 5), (3, 6), (1, 6), (0, 5)]],
    "T": [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
}


def stroke_text(s, text, cx, cy, height, col, width):
    """`text` in STROKE_LETTERS centred on (cx, cy), `height` pixels tall."""
    k = height / 6
    advance = 5.5 * k
    x = cx - (len(text) * advance - 1.5 * k) / 2
    for ch in text:
        for line in STROKE_LETTERS.get(ch, []):
            pts = " ".join(f"{num(x + px * k)},{num(cy - height / 2 + py * k)}" for px, py in line)
            s.el("polyline", points=pts, fill="none", stroke=col, stroke_width=num(width),
                 stroke_linecap="round", stroke_linejoin="round")
        x += advance


@scene("fire_station", "A red brick fire station with open garage doors and a yard")
def fire_station(s):
    sky(s, "#A6DAF5", "#EEF9FF", 0, 700)
    soft_cloud(s, 1700, 150, 0.7)
    s.el("rect", x=0, y=200, width=W, height=820, fill="#C65A46")
    for y in range(220, 1020, 50):
        off = 0 if (y // 50) % 2 == 0 else 45
        for x in range(off, W, 90):
            s.el("rect", x=x, y=y, width=84, height=44, rx=3, fill="#B8503E")
    s.el("rect", x=0, y=170, width=W, height=50, fill="#8A3A2E")
    s.el("rect", x=760, y=230, width=528, height=90, rx=12, fill="#FFF1D6")
    stroke_text(s, "FIRE STATION", 1024, 275, 44, "#B8332A", 8)
    for x in (160, 1340):
        s.el("rect", x=x, y=600, width=540, height=420, rx=20, fill="#3A3440")
        for y in range(620, 1000, 60):
            s.el("rect", x=x + 20, y=y, width=500, height=40, rx=6, fill="#4A4453")
    s.el("rect", x=0, y=1020, width=W, height=H - 1020, fill="#D6D0C6")
    for x in range(0, W, 200):
        s.el("line", x1=x, y1=1020, x2=x - 60, y2=1536, stroke="#C2BBB0", stroke_width=5)


@scene("candy_shop", "A pastel candy shop with striped walls, shelves and a glass counter")
def candy_shop(s):
    s.el("rect", x=0, y=0, width=W, height=H, fill="#FFE4EF")
    for x in range(0, W, 120):
        s.el("rect", x=x, y=0, width=60, height=1000, fill="#FFD3E4")
    for y in (300, 520):
        s.el("rect", x=110, y=y, width=600, height=28, rx=10, fill="#C98B4F")
        s.el("rect", x=1340, y=y, width=600, height=28, rx=10, fill="#C98B4F")
    s.el("rect", x=820, y=120, width=410, height=460, rx=200, fill="#FFFFFF")
    s.el("rect", x=850, y=150, width=350, height=400, rx=175, fill="#BDE8F7")
    bunting(s, 40, 70, 2010, 70, 30, ["#FF8FB1", "#FFD23F", "#9BD65B", "#7CC6F2"], 18)
    s.el("rect", x=0, y=1000, width=W, height=60, fill="#FFFFFF")
    s.el("rect", x=0, y=1060, width=W, height=H - 1060, fill="#F7B7CF")
    for x in range(0, W, 256):
        s.el("rect", x=x + 24, y=1100, width=208, height=380, rx=20, fill="#FFD3E4")


@scene("sports_field", "A sports field with a running track, goal posts and stands")
def sports_field(s):
    rng = random.Random(73)
    sky(s, "#94D2F5", "#F0FAFF", 0, 700)
    # stands full of colour
    s.el("rect", x=0, y=360, width=W, height=340, fill="#8597BD")
    for row in range(5):
        for x in range(20, W, 60):
            s.dot(x + (row % 2) * 30, 400 + row * 60, 16, rng.choice(["#F25C54", "#FFD23F", "#7CC6F2", "#9BD65B",
                                                                      "#FF8FB1"]))
    s.el("rect", x=0, y=700, width=W, height=200, fill="#D9674A")
    for y in (740, 790, 840):
        s.el("line", x1=0, y1=y, x2=W, y2=y, stroke="#FFFFFF", stroke_width=5)
    s.el("rect", x=0, y=900, width=W, height=H - 900, fill="#7CC266")
    for x in range(0, W, 256):
        s.el("rect", x=x, y=900, width=128, height=H - 900, fill="#72B85C")
    s.el("circle", cx=1024, cy=1220, r=180, fill="none", stroke="#FFFFFF", stroke_width=8)
    s.el("line", x1=1024, y1=900, x2=1024, y2=1536, stroke="#FFFFFF", stroke_width=8)


@scene("orbit", "Deep space over the curve of a blue planet, with a ring of far stars")
def orbit(s):
    rng = random.Random(79)
    sky(s, "#141A3A", "#2C3770", 0, H)
    for _ in range(120):
        s.dot(rng.uniform(0, W), rng.uniform(0, 1100), rng.uniform(2, 5), "#FFFFFF", opacity=rng.uniform(0.4, 1))
    s.el("ellipse", cx=1024, cy=2300, rx=1700, ry=1200, fill="#3D7BD0")
    s.el("ellipse", cx=1024, cy=2300, rx=1640, ry=1160, fill="#4E90E2")
    for x, y, rx, ry in ((500, 1300, 260, 80), (1300, 1240, 320, 90), (1800, 1400, 200, 60)):
        s.el("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill="#6CC07A")
    for x, y in ((300, 1200), (900, 1180), (1600, 1300)):
        soft_cloud(s, x, y, 0.6, "#FFFFFF", 0.7)
    s.stroke("M-40 1120 Q1024 900 2088 1120", "#9FD4F4", 14, opacity=0.5)


@scene("pet_clinic", "A bright pet clinic with a reception desk, a poster and a tiled floor")
def pet_clinic(s):
    s.el("rect", x=0, y=0, width=W, height=H, fill="#E6F6F2")
    for x in range(0, W, 128):
        s.el("rect", x=x, y=0, width=64, height=1000, fill="#DCF1EC")
    window(s, 140, 150, 420, 380, "#FFFFFF", "#BFE3F7")
    s.el("rect", x=830, y=150, width=380, height=420, rx=20, fill="#FFFFFF")
    s.el("rect", x=980, y=240, width=80, height=240, rx=10, fill="#F25C54")
    s.el("rect", x=900, y=320, width=240, height=80, rx=10, fill="#F25C54")
    window(s, 1490, 150, 420, 380, "#FFFFFF", "#BFE3F7")
    s.el("rect", x=0, y=1000, width=W, height=56, fill="#7CC6B8")
    s.el("rect", x=0, y=1056, width=W, height=H - 1056, fill="#F4F1EA")
    for x in range(0, W, 128):
        for y in range(1056, H, 128):
            if (x // 128 + y // 128) % 2 == 0:
                s.el("rect", x=x, y=y, width=128, height=128, fill="#E8E2D6")


@scene("bathroom", "A sunny bathroom with tiles, a round mirror and a shelf")
def bathroom(s):
    s.el("rect", x=0, y=0, width=W, height=H, fill="#E4F4FB")
    for y in range(0, 1000, 100):
        for x in range(0, W, 100):
            s.el("rect", x=x + 4, y=y + 4, width=92, height=92, rx=8, fill="#D2ECF7")
    s.el("circle", cx=1024, cy=330, r=220, fill="#C9A26B")
    s.el("circle", cx=1024, cy=330, r=196, fill="#EAF8FF")
    s.flat([(920, 260), (1010, 180), (1040, 200), (950, 290)], "#FFFFFF", opacity=0.7)
    for x0 in (120, 1420):
        s.el("rect", x=x0, y=520, width=510, height=26, rx=10, fill="#FFFFFF")
    s.el("rect", x=0, y=1000, width=W, height=30, fill="#9FC5F0")
    s.el("rect", x=0, y=1030, width=W, height=H - 1030, fill="#F2E6D8")
    for x in range(0, W, 160):
        s.el("line", x1=x, y1=1030, x2=x, y2=H, stroke="#E4D4C2", stroke_width=5)


@scene("lantern_festival", "A night festival by a river, with strings of lanterns and a red bridge")
def lantern_festival(s):
    rng = random.Random(83)
    sky(s, "#1E2350", "#4A3A78", 0, 900)
    for _ in range(50):
        s.dot(rng.uniform(0, W), rng.uniform(0, 600), rng.uniform(2, 4), "#FFFFFF", opacity=0.8)
    s.dot(1760, 200, 80, "#FFF3B0")
    for k in range(3):
        x0 = 0 if k % 2 == 0 else 200
        y0 = 240 + k * 90
        s.stroke(f"M{x0} {y0} Q1024 {y0 + 120} 2048 {y0}", "#8A6A5A", 4)
        for i in range(14):
            t = (i + 0.5) / 14
            x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * 1024 + t * t * 2048
            y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (y0 + 120) + t * t * y0
            s.el("ellipse", cx=x, cy=y + 26, rx=22, ry=26, fill=("#F25C54", "#FFB347", "#FF8FB1")[i % 3])
    s.el("rect", x=0, y=780, width=W, height=200, fill="#3A3060")
    for x in range(0, W, 170):
        s.el("rect", x=x, y=700, width=150, height=90, fill="#51407A")
        s.flat([(x - 10, 700), (x + 75, 650), (x + 160, 700)], "#6A4F8A")
    s.el("rect", x=0, y=980, width=W, height=260, fill="#2E4A80")
    sea_waves(s, rng, 1000, 1220, "#5F82C0", 26)
    s.stroke("M700 1040 Q1024 860 1348 1040", "#D9483B", 30)
    for x in range(760, 1300, 90):
        s.el("rect", x=x, y=960, width=14, height=80, fill="#D9483B")
    s.el("rect", x=0, y=1240, width=W, height=H - 1240, fill="#5A4A6A")
    for x in range(0, W, 140):
        s.el("rect", x=x + 6, y=1250, width=128, height=60, rx=8, fill="#6A5A7A")


@scene("flower_market", "A market square with striped flower stalls and cobbles")
def flower_market(s):
    rng = random.Random(89)
    sky(s, "#9FD8F5", "#F2FBFF", 0, 700)
    soft_cloud(s, 1000, 150, 0.8)
    for x0, col in ((40, "#F25C54"), (720, "#4A90E2"), (1400, "#5DBB4F")):
        s.el("rect", x=x0, y=420, width=600, height=560, fill="#F7E6CC")
        for k in range(6):
            s.el("rect", x=x0 + k * 100, y=340, width=100, height=100, fill=col if k % 2 == 0 else "#FFFFFF")
            s.dot(x0 + k * 100 + 50, 440, 50, col if k % 2 == 0 else "#FFFFFF")
        s.el("rect", x=x0 + 20, y=860, width=560, height=120, rx=10, fill="#C98B4F")
    s.el("rect", x=0, y=980, width=W, height=H - 980, fill="#D9CFC0")
    for y in range(1000, H, 60):
        off = 0 if (y // 60) % 2 == 0 else 45
        for x in range(off, W, 90):
            s.el("rect", x=x, y=y, width=84, height=52, rx=16, fill="#CFC3B2")
    flowers_row(s, rng, 880, 960, 40, ["#FF8FB1", "#FFD23F", "#F25C54", "#C6A7F0"])


@scene("library", "A cosy library with tall bookshelves, a rug and a round window")
def library(s):
    rng = random.Random(97)
    s.el("rect", x=0, y=0, width=W, height=H, fill="#F2E2C8")
    for x0 in (60, 1460):
        s.el("rect", x=x0, y=80, width=530, height=920, fill="#A8743E")
        for y in (140, 360, 580, 800):
            x = x0 + 20
            while x < x0 + 500:
                w = rng.randint(24, 46)
                h = rng.randint(120, 180)
                s.el("rect", x=x, y=y + 190 - h, width=w, height=h, rx=4,
                     fill=rng.choice(["#F25C54", "#4A90E2", "#5DBB4F", "#FFD23F", "#9B6DD6", "#F79D3A"]))
                x += w + 4
            s.el("rect", x=x0, y=y + 190, width=530, height=20, fill="#7A5232")
    s.el("circle", cx=1024, cy=330, r=220, fill="#FFFFFF")
    s.el("circle", cx=1024, cy=330, r=196, fill="#BFE3F7")
    s.el("rect", x=1016, y=134, width=16, height=392, fill="#FFFFFF")
    s.el("rect", x=828, y=322, width=392, height=16, fill="#FFFFFF")
    s.el("rect", x=0, y=1000, width=W, height=H - 1000, fill="#C98B4F")
    s.el("ellipse", cx=1024, cy=1280, rx=760, ry=180, fill="#9B6DD6")
    s.el("ellipse", cx=1024, cy=1280, rx=680, ry=150, fill="#B48FE0")


@scene("rainy_street", "A rainy street with wet cobbles, puddles and grey clouds")
def rainy_street(s):
    rng = random.Random(101)
    sky(s, "#8C9BB5", "#CBD5E3", 0, 800)
    for x, y in ((300, 140), (900, 100), (1500, 160)):
        soft_cloud(s, x, y, 1.0, "#E3E8F0", 0.9)
    for x in range(0, W, 300):
        h = rng.randint(380, 560)
        s.el("rect", x=x, y=980 - h, width=280, height=h, fill=rng.choice(["#B9A6C8", "#A6B8C8", "#C8B4A6"]))
        for wy in range(980 - h + 40, 900, 120):
            for wx in (x + 40, x + 160):
                s.el("rect", x=wx, y=wy, width=80, height=80, rx=6, fill="#FFE9A8")
    s.el("rect", x=0, y=980, width=W, height=H - 980, fill="#7E8794")
    for x, y, rx in ((400, 1200, 200), (1200, 1350, 260), (1750, 1150, 160)):
        s.el("ellipse", cx=x, cy=y, rx=rx, ry=rx * 0.25, fill="#9FB8D6")
    for _ in range(160):
        x, y = rng.uniform(0, W), rng.uniform(0, 1500)
        s.el("line", x1=x, y1=y, x2=x - 10, y2=y + 40, stroke="#DDE8F5", stroke_width=3, opacity=0.6)


@scene("zoo", "A zoo path between green enclosures, a pond and a tall tree")
def zoo(s):
    rng = random.Random(103)
    sky(s, "#A2DBF5", "#F2FBFF", 0, 800)
    soft_cloud(s, 1500, 140, 0.8)
    hills(s, 640, 30, 1.2, "#A5D98A", 0.6)
    for x in range(0, W, 60):
        s.el("rect", x=x, y=740, width=14, height=200, fill="#A8743E")
    s.el("rect", x=0, y=760, width=W, height=14, fill="#A8743E")
    s.el("rect", x=0, y=860, width=W, height=14, fill="#A8743E")
    s.el("rect", x=0, y=940, width=W, height=H - 940, fill="#8CCB6A")
    s.flatpath("M0 1300 Q1024 1180 2048 1300 L2048 1420 Q1024 1300 0 1420 Z", "#E8D3A8")
    s.el("ellipse", cx=1700, cy=1080, rx=260, ry=70, fill="#6FB8E8")
    round_tree(s, 200, 900, 1.4, "#5DBB4F")
    grass_tufts(s, rng, 960, 1520, "#6FAF55", 50)


@scene("robot_lab", "A tidy science lab with a big screen, pipes and a long workbench")
def robot_lab(s):
    s.el("rect", x=0, y=0, width=W, height=H, fill="#E3ECF5")
    for x in range(0, W, 200):
        s.el("rect", x=x, y=0, width=8, height=1000, fill="#D2DDEA")
    s.el("rect", x=700, y=120, width=650, height=420, rx=24, fill="#4A4453")
    s.el("rect", x=730, y=150, width=590, height=360, rx=12, fill="#2EC4B6")
    s.stroke("M760 420 L860 300 L960 380 L1060 240 L1160 320 L1280 200", "#FFFFFF", 10, opacity=0.8)
    for y, col in ((620, "#A9B4C2"), (680, "#F79D3A")):
        s.el("rect", x=0, y=y, width=W, height=22, rx=11, fill=col)
    for x in (200, 1800):
        s.el("circle", cx=x, cy=300, r=120, fill="#FFFFFF")
        s.el("circle", cx=x, cy=300, r=96, fill="#F6F9FC")
    s.el("rect", x=0, y=1000, width=W, height=50, fill="#6B7A8F")
    s.el("rect", x=0, y=1050, width=W, height=H - 1050, fill="#C9D3DF")
    for x in range(0, W, 160):
        s.el("line", x1=x, y1=1050, x2=x, y2=H, stroke="#B9C4D2", stroke_width=5)


@scene("treehouse", "A treehouse in a great oak, with a rope ladder and a meadow below")
def treehouse(s):
    rng = random.Random(107)
    sky(s, "#A6DCF5", "#F2FBFF", 0, 900)
    s.el("rect", x=880, y=300, width=280, height=1000, rx=40, fill="#9B7A55")
    for dx, dy, r in ((-420, 120, 260), (420, 120, 260), (0, 0, 320), (-220, -80, 220), (220, -80, 220)):
        s.dot(1024 + dx, 260 + dy, r, "#6DBE5E")
    s.el("rect", x=700, y=520, width=640, height=30, fill="#A8743E")
    s.el("rect", x=760, y=380, width=520, height=150, rx=10, fill="#E8C08F")
    s.flat([(740, 390), (1020, 300), (1300, 390)], "#D9603E")
    s.el("rect", x=980, y=430, width=80, height=100, rx=10, fill="#7A5232")
    for y in range(560, 1000, 60):
        s.el("rect", x=1250, y=y, width=90, height=12, fill="#C98B4F")
    s.el("line", x1=1250, y1=550, x2=1250, y2=1000, stroke="#A8743E", stroke_width=6)
    s.el("line", x1=1340, y1=550, x2=1340, y2=1000, stroke="#A8743E", stroke_width=6)
    s.el("rect", x=0, y=1000, width=W, height=H - 1000, fill="#9ED68A")
    grass_tufts(s, rng, 1010, 1520, "#7CC266", 50)
    flowers_row(s, rng, 1050, 1500, 24, ["#FFFFFF", "#FFD23F", "#FF8FB1"])


@scene("carnival", "A carnival at dusk with a big top, string lights and a midway")
def carnival(s):
    rng = random.Random(109)
    sky(s, "#5A4A9A", "#FFB38A", 0, 900)
    s.flat([(500, 900), (1024, 240), (1548, 900)], "#F25C54")
    for k in range(6):
        s.flat([(1024, 240), (560 + k * 170, 900), (640 + k * 170, 900)], "#FFFFFF")
    s.el("rect", x=1010, y=180, width=28, height=70, fill="#8A5A34")
    s.flat([(1038, 180), (1110, 200), (1038, 220)], "#FFD23F")
    for k in range(2):
        y0 = 140 + k * 80
        s.stroke(f"M0 {y0} Q1024 {y0 + 140} 2048 {y0}", "#3A2A40", 4)
        for i in range(24):
            t = (i + 0.5) / 24
            x = t * 2048
            y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (y0 + 140) + t * t * y0
            s.dot(x, y + 10, 12, ("#FFE27A", "#FF8FB1", "#7CC6F2")[i % 3])
    s.el("rect", x=0, y=900, width=W, height=H - 900, fill="#D9B38C")
    for x in range(0, W, 220):
        s.el("rect", x=x, y=900, width=110, height=H - 900, fill="#CFA57C")
    for _ in range(30):
        s.dot(rng.uniform(0, W), rng.uniform(950, 1520), 8, rng.choice(["#F25C54", "#FFD23F", "#4A90E2"]))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--out", default=os.path.normpath(os.path.join(here, "..", "..", "assets", "backgrounds")))
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    known = set()
    for name, _, fn in SCENES:
        s = Svg(W, H)
        fn(s)
        with open(os.path.join(args.out, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(s.text())
        known.add(name + ".svg")
    for f in sorted(os.listdir(args.out)):
        if f.endswith(".svg") and f not in known:
            os.remove(os.path.join(args.out, f))
    rows = "\n".join(f"| `{n}` | {t} |" for n, t, _ in SCENES)
    with open(os.path.join(args.out, "README.md"), "w", encoding="utf-8", newline="\n") as f:
        f.write(f"""# Backgrounds

{len(SCENES)} scene backgrounds for level pictures, 2048x1536, flat soft layers with open room for
stickers. Generated: change `tools/stickers/make_backgrounds.py` and run

    python3 tools/stickers/make_backgrounds.py

which rewrites this folder byte for byte. Same SVG subset as the stickers (hex colours, basic
shapes, paths, opacity, transforms, user-space linear gradients).

| background | scene |
| --- | --- |
{rows}
""")
    print(f"{len(SCENES)} backgrounds written to {args.out}")


if __name__ == "__main__":
    main()
