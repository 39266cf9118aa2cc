#!/usr/bin/env python3
"""Draws the Peelworks sticker library into assets/stickers/.

One function per sticker, each on a 256x256 canvas, built from the shapes in svgkit. Also writes
assets/stickers/catalog.json (size class and idle animation for each sticker) and README.md.
The output depends on nothing but this code: running it again rewrites the same bytes.

    python3 tools/stickers/make_stickers.py [--out DIR]
"""

import argparse
import json
import math
import os
import sys

sys.dont_write_bytecode = True  # keep the tools folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import INK, Svg, dark, light, mix, num, star_points  # noqa: E402

RED = "#F25C54"
ORANGE = "#F79D3A"
YELLOW = "#FFD23F"
GOLD = "#F5B82E"
LIME = "#9BD65B"
GREEN = "#5DBB4F"
DKGREEN = "#3E9C55"
TEAL = "#2EC4B6"
SKY = "#7CC6F2"
BLUE = "#4A90E2"
NAVY = "#3D5A98"
PURPLE = "#9B6DD6"
LILAC = "#C6A7F0"
PINK = "#FF8FB1"
ROSE = "#FF6F91"
BROWN = "#A86B3C"
WOOD = "#C98B4F"
TAN = "#E8C08F"
CREAM = "#FFF1D6"
WHITE = "#FAF8F2"
GREY = "#A9B4C2"
SLATE = "#6B7A8F"
CHAR = "#4A4453"

STICKERS = []  # (name, size, anim, function)


def sticker(name, size, anim):
    def reg(fn):
        STICKERS.append((name, size, anim, fn))
        return fn
    return reg


def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


# ---------------------------------------------------------------------------------------------
# Sky and weather
# ---------------------------------------------------------------------------------------------
@sticker("sun", "large", "None")
def sun(s):
    for i in range(12):
        a = i * 30
        tip = polar(128, 128, 120, a)
        l, r = polar(128, 128, 72, a - 13), polar(128, 128, 72, a + 13)
        s.poly([l, tip, r], ORANGE, shade=False)
    s.circle(128, 128, 74, YELLOW)
    s.face(128, 128, 1.3)


@sticker("cloud", "large", "Horizontal")
def cloud(s):
    s.blob([("c", 80, 140, 46), ("c", 130, 108, 58), ("c", 182, 136, 48), ("r", 40, 130, 184, 56, 28)],
           WHITE, shade=[("r", 52, 168, 160, 14, 7)])
    s.oval(104, 92, 16, 8, "#FFFFFF", rot=-30)
    s.face(132, 142, 0.9)


@sticker("rain_cloud", "large", "Horizontal")
def rain_cloud(s):
    for x, y in ((78, 196), (118, 214), (158, 196), (198, 214)):
        s.path(f"M{x} {y - 22} Q{x + 12} {y - 2} {x + 12} {y + 6} A12 12 0 0 1 {x - 12} {y + 6} "
               f"Q{x - 12} {y - 2} {x} {y - 22} Z", SKY, shade=False)
    s.blob([("c", 82, 118, 40), ("c", 130, 88, 52), ("c", 180, 114, 42), ("r", 44, 110, 176, 50, 25)],
           "#C9D6E8", shade=[("r", 56, 146, 152, 12, 6)])
    s.face(130, 122, 0.8)


@sticker("rainbow", "large", "None")
def rainbow(s):
    for i, col in enumerate((RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE)):
        r = 108 - i * 13
        s.el("path", d=f"M{128 - r} 190 A{r} {r} 0 0 1 {128 + r} 190", fill="none", stroke=dark(col, 0.5),
             stroke_width=15)
        s.el("path", d=f"M{128 - r} 190 A{r} {r} 0 0 1 {128 + r} 190", fill="none", stroke=col,
             stroke_width=10)
    for cx in (38, 218):
        s.blob([("c", cx - 18, 196, 20), ("c", cx + 4, 184, 24), ("c", cx + 22, 198, 18)], WHITE)


@sticker("star", "medium", "Vertical")
def star(s):
    pts = star_points(128, 136, 118, 52)
    s.el("polygon", points=" ".join(f"{num(x)},{num(y)}" for x, y in pts), fill=dark(GOLD), stroke=dark(GOLD),
         stroke_width=16, stroke_linejoin="round")
    s.poly(pts, YELLOW, line=False)
    s.face(128, 138, 1.0)


@sticker("moon", "medium", "Vertical")
def moon(s):
    s.path("M150 22 A108 108 0 1 0 234 170 A86 86 0 1 1 150 22 Z", "#FFE07A",
           hl=(70, 110, 10, 26, 20))
    for x, y, r in ((84, 170, 9), (60, 120, 6), (110, 210, 7)):
        s.dot(x, y, r, "#F2C94C")
    s.eye(120, 150, 7)
    s.stroke("M74 138 Q82 146 90 138", INK, 4)
    s.oval(100, 172, 8, 5, "#FF7B9C", opacity=0.5)


@sticker("planet", "large", "None")
def planet(s):
    s.ellipse(128, 136, 118, 34, "#F6A66B", hl=False, rot=-18, shade=False)
    s.oval(128, 136, 92, 18, "#C27548", rot=-18)
    s.circle(128, 128, 74, PURPLE)
    s.oval(100, 110, 18, 8, LILAC, rot=-18)
    s.oval(150, 160, 24, 9, "#8457C4", rot=-18)
    # the front half of the ring, drawn over the planet
    s.thick("M20 171 Q128 200 236 101", "#F6A66B", 14)


@sticker("rocket", "large", "Vertical")
def rocket(s):
    s.path("M80 170 L44 214 L92 206 Z", RED, shade=False)
    s.path("M176 170 L212 214 L164 206 Z", RED, shade=False)
    s.path("M102 214 Q128 250 154 214 Z", ORANGE, shade=False)
    s.path("M128 14 C176 44 184 120 172 206 L84 206 C72 120 80 44 128 14 Z", WHITE,
           hl=(104, 90, 8, 34, 4))
    s.path("M128 14 C150 28 162 46 168 64 L88 64 C94 46 106 28 128 14 Z", RED, shade=False)
    s.circle(128, 118, 28, SKY)
    s.circle(128, 118, 16, "#BFE6FF", shade=False, line=False)
    s.rect(98, 190, 60, 16, GREY, rx=4, shade=False)


@sticker("ufo", "large", "Horizontal")
def ufo(s):
    s.path("M82 120 A46 50 0 0 1 174 120 Z", "#BDEBFF", shade=False, hl=(110, 98, 7, 14, 25))
    s.eye(112, 104, 6)
    s.eye(144, 104, 6)
    s.ellipse(128, 140, 118, 36, GREY)
    s.ellipse(128, 126, 70, 12, "#C9D2DD", shade=False, hl=False)
    for x in (58, 98, 138, 178, 210):
        s.circle(x if x != 210 else 200, 150, 8, YELLOW, shade=False, hl=False)
    s.path("M96 178 L84 210 L172 210 L160 178 Z", "#FFF59A", opacity=0.6, line=False, shade=False)


@sticker("astronaut_helmet", "medium", "None")
def astronaut_helmet(s):
    s.rect(60, 186, 136, 44, WHITE, rx=18)
    s.circle(128, 118, 98, WHITE)
    s.path("M60 110 Q60 60 128 58 Q196 60 196 110 Q196 170 128 172 Q60 170 60 110 Z", NAVY, shade=False)
    s.oval(98, 92, 22, 10, "#FFFFFF", opacity=0.55, rot=-25)
    s.oval(170, 140, 8, 5, "#FFFFFF", opacity=0.35, rot=-25)
    s.rect(118, 196, 20, 16, RED, rx=4, shade=False)


# ---------------------------------------------------------------------------------------------
# Plants
# ---------------------------------------------------------------------------------------------
@sticker("tree", "large", "NghiengNguoi")
def tree(s):
    s.path("M110 240 L116 150 L140 150 L146 240 Z", BROWN, shade=False)
    s.blob([("c", 128, 76, 56), ("c", 76, 118, 48), ("c", 180, 118, 48), ("c", 128, 140, 50)], GREEN,
           shade=[("e", 128, 170, 70, 16)])
    s.oval(100, 70, 18, 10, "#FFFFFF", opacity=0.35, rot=-30)
    for x, y in ((92, 120), (160, 96), (140, 150), (176, 140)):
        s.circle(x, y, 10, RED, shade=False, hl=False)


@sticker("pine", "large", "NghiengNguoi")
def pine(s):
    s.rect(114, 200, 28, 44, BROWN, shade=False)
    s.poly([(128, 90), (214, 212), (42, 212)], DKGREEN)
    s.poly([(128, 52), (196, 150), (60, 150)], DKGREEN)
    s.poly([(128, 12), (178, 94), (78, 94)], DKGREEN)
    s.oval(108, 56, 6, 14, "#FFFFFF", opacity=0.3, rot=30)


@sticker("palm_tree", "large", "NghiengNguoi")
def palm_tree(s):
    s.path("M120 244 Q112 160 132 86 L146 88 Q134 160 142 244 Z", WOOD, shade=False)
    for d in ("M136 80 Q90 40 24 78 Q86 66 136 90 Z", "M136 80 Q186 36 238 74 Q180 68 136 90 Z",
              "M136 86 Q78 96 52 148 Q96 106 138 94 Z", "M136 86 Q196 94 222 146 Q176 106 134 94 Z",
              "M134 84 Q128 30 158 14 Q140 52 142 86 Z"):
        s.path(d, GREEN, shade=False)
    for x, y in ((124, 96), (146, 98), (136, 108)):
        s.circle(x, y, 12, BROWN, shade=False)


@sticker("flower", "medium", "NghiengNguoi")
def flower(s):
    s.thick("M128 130 Q122 190 128 246", GREEN, 10)
    s.path("M126 206 Q90 170 70 196 Q96 222 126 206 Z", GREEN, shade=False)
    for i in range(6):
        x, y = polar(128, 94, 46, i * 60 - 90)
        s.circle(x, y, 32, PINK, hl=False)
    s.circle(128, 94, 30, YELLOW)
    s.face(128, 92, 0.7, gap=12)


@sticker("tulip", "medium", "NghiengNguoi")
def tulip(s):
    s.thick("M128 150 L128 246", GREEN, 10)
    s.path("M128 236 Q80 200 76 150 Q116 170 128 226 Z", GREEN, shade=False)
    s.path("M128 236 Q176 200 184 160 Q140 176 128 226 Z", GREEN, shade=False)
    s.path("M76 50 L104 78 L128 40 L152 78 L180 50 Q190 150 128 160 Q66 150 76 50 Z", RED,
           hl=(100, 100, 6, 18, 10))


@sticker("sunflower", "medium", "NghiengNguoi")
def sunflower(s):
    s.thick("M128 150 Q124 200 128 246", GREEN, 12)
    s.path("M126 210 Q84 176 62 204 Q94 230 126 210 Z", GREEN, shade=False)
    for i in range(14):
        a = i * (360 / 14)
        tip, l, r = polar(128, 96, 90, a), polar(128, 96, 40, a - 16), polar(128, 96, 40, a + 16)
        s.poly([l, tip, r], YELLOW, shade=False)
    s.circle(128, 96, 42, BROWN, hl=False)
    for i in range(8):
        x, y = polar(128, 96, 24, i * 45)
        s.dot(x, y, 4, "#7A4A28")


@sticker("cactus", "medium", "NghiengNguoi")
def cactus(s):
    s.rect(70, 200, 116, 46, "#E07A4B", rx=10)
    s.blob([("r", 104, 40, 48, 170, 24), ("r", 52, 110, 30, 60, 15), ("r", 56, 150, 60, 24, 12),
            ("r", 176, 80, 30, 70, 15), ("r", 140, 130, 60, 24, 12)], GREEN)
    s.stroke("M128 64 L128 196", DKGREEN, 4)
    s.circle(128, 40, 14, PINK, shade=False)
    s.rect(62, 196, 132, 16, "#C9643A", rx=6, shade=False)


@sticker("mushroom", "medium", "None")
def mushroom(s):
    s.path("M96 140 Q88 220 100 236 L156 236 Q168 220 160 140 Z", CREAM)
    s.path("M20 148 Q20 28 128 26 Q236 28 236 148 Q128 170 20 148 Z", RED, hl=(74, 76, 10, 20, 40))
    for x, y, r in ((84, 104, 16), (140, 70, 18), (190, 118, 14), (132, 124, 12)):
        s.circle(x, y, r, WHITE, shade=False, hl=False)
    s.face(128, 192, 0.8, gap=14)


@sticker("leaf", "small", "NghiengNguoi")
def leaf(s):
    s.path("M40 216 Q20 60 216 36 Q224 224 40 216 Z", LIME, hl=(90, 100, 10, 30, 40))
    s.stroke("M40 216 Q120 130 200 56", DKGREEN, 6)
    for a, b in ((90, 160), (120, 128), (150, 98)):
        s.stroke(f"M{a} {b} Q{a + 10} {b + 30} {a + 34} {b + 38}", DKGREEN, 4)


# ---------------------------------------------------------------------------------------------
# Buildings and places
# ---------------------------------------------------------------------------------------------
@sticker("house", "large", "None")
def house(s):
    s.rect(186, 36, 24, 56, "#B35A4A", shade=False)
    s.rect(48, 112, 160, 130, CREAM)
    s.poly([(128, 20), (236, 120), (20, 120)], RED)
    s.rect(108, 166, 40, 76, BROWN, rx=6, shade=False)
    s.dot(138, 206, 4, YELLOW)
    for x in (62, 164):
        s.rect(x, 140, 32, 32, SKY, rx=3, shade=False)
        s.stroke(f"M{x + 16} 140 L{x + 16} 172 M{x} 156 L{x + 32} 156", "#5B8DB8", 4)
    s.circle(128, 82, 14, YELLOW, shade=False, hl=False)


@sticker("barn", "large", "None")
def barn(s):
    s.poly([(30, 110), (70, 46), (186, 46), (226, 110), (226, 242), (30, 242)], RED)
    s.poly([(18, 116), (66, 38), (190, 38), (238, 116), (222, 116), (180, 54), (76, 54), (34, 116)], WHITE,
           shade=False)
    s.rect(84, 150, 88, 92, "#C2453F", shade=False)
    s.stroke("M84 150 L172 242 M172 150 L84 242", WHITE, 8)
    s.el("rect", x=84, y=150, width=88, height=92, fill="none", stroke=WHITE, stroke_width=8)
    s.rect(108, 78, 40, 34, "#6B3A2A", rx=4, shade=False)


@sticker("lighthouse", "large", "None")
def lighthouse(s):
    s.poly([(88, 236), (102, 86), (154, 86), (168, 236)], WHITE)
    s.flat([(97, 190), (102, 146), (154, 146), (159, 190)], RED)
    s.flat([(92, 236), (94, 222), (162, 222), (164, 236)], RED)
    s.rect(96, 70, 64, 20, CHAR, rx=4, shade=False)
    s.rect(106, 36, 44, 36, "#FFE07A", shade=False)
    s.path("M100 38 Q128 8 156 38 Z", RED, shade=False)
    s.flat([(106, 50), (20, 30), (20, 76), (106, 60)], "#FFF3A6", opacity=0.6)
    s.flat([(150, 50), (236, 30), (236, 76), (150, 60)], "#FFF3A6", opacity=0.6)
    s.rect(116, 110, 24, 26, SKY, rx=12, shade=False)
    s.rect(40, 232, 176, 14, GREY, rx=7, shade=False)


@sticker("tent", "large", "None")
def tent(s):
    s.poly([(128, 30), (236, 226), (20, 226)], ORANGE)
    s.poly([(128, 30), (168, 226), (88, 226)], "#D9702A", shade=False)
    s.path("M128 110 L160 226 L96 226 Z", "#5A3A2E", shade=False)
    s.stroke("M128 30 L128 14", BROWN, 6)
    s.flat([(128, 14), (156, 22), (128, 30)], RED)
    s.rect(14, 224, 228, 10, BROWN, rx=5, shade=False)


@sticker("sandcastle", "large", "None")
def sandcastle(s):
    s.rect(30, 140, 196, 100, TAN, rx=6)
    s.rect(90, 70, 76, 80, TAN)
    for x in (30, 70, 110, 150, 190):
        s.rect(x + 2, 124, 32, 22, TAN, shade=False, rx=3)
    for x in (90, 118, 146):
        s.rect(x, 54, 20, 22, TAN, shade=False, rx=3)
    s.path("M108 240 L108 196 A20 20 0 0 1 148 196 L148 240 Z", "#A97E50", shade=False)
    s.stroke("M128 54 L128 18", BROWN, 5)
    s.flat([(128, 18), (166, 28), (128, 40)], RED)
    for x, y in ((56, 176), (196, 180), (120, 104)):
        s.dot(x, y, 5, "#CFA06A")


@sticker("mailbox", "medium", "None")
def mailbox(s):
    s.rect(116, 140, 24, 104, WOOD, shade=False)
    s.path("M40 150 L40 86 A48 48 0 0 1 136 86 L216 86 L216 150 Z", BLUE)
    s.path("M40 150 L40 86 A48 48 0 0 1 136 86 L136 150 Z", "#3A78C2", shade=False)
    s.line(186, 86, 186, 40, RED, 8)
    s.rect(186, 40, 34, 22, RED, rx=3, shade=False)


@sticker("streetlamp", "large", "None")
def streetlamp(s):
    s.circle(128, 74, 70, "#FFF3A6", shade=False, line=False, hl=False, opacity=0.45)
    s.path("M82 244 L96 206 L160 206 L174 244 Z", CHAR, shade=False)
    s.rect(114, 110, 28, 100, SLATE, shade=False)
    s.rect(100, 104, 56, 16, CHAR, rx=6, shade=False)
    s.poly([(80, 44), (176, 44), (160, 108), (96, 108)], "#FFE07A")
    s.stroke("M128 46 L128 106", "#F2C94C", 5)
    s.path("M70 48 L128 10 L186 48 Z", CHAR, shade=False)


@sticker("traffic_light", "medium", "None")
def traffic_light(s):
    s.rect(116, 200, 24, 48, SLATE, shade=False)
    s.rect(78, 10, 100, 196, CHAR, rx=20)
    for y, col in ((50, RED), (108, YELLOW), (166, GREEN)):
        s.circle(128, y, 24, col, shade=False)


@sticker("fire_hydrant", "small", "None")
def fire_hydrant(s):
    s.rect(60, 222, 136, 22, "#C8453F", rx=6, shade=False)
    s.rect(76, 90, 104, 136, RED, rx=14)
    s.rect(40, 124, 176, 36, RED, rx=14)
    s.path("M72 94 Q76 36 128 34 Q180 36 184 94 Z", RED, shade=False)
    s.rect(116, 16, 24, 24, "#C8453F", rx=6, shade=False)
    s.circle(128, 142, 16, "#FFD0C8", shade=False, hl=False)
    s.rect(72, 86, 112, 14, "#C8453F", rx=6, shade=False)


@sticker("bench", "large", "None")
def bench(s):
    for x in (56, 184):
        s.rect(x - 8, 150, 16, 90, CHAR, rx=4, shade=False)
    for y in (60, 96):
        s.rect(22, y, 212, 26, WOOD, rx=8)
    s.rect(16, 138, 224, 28, WOOD, rx=8)


# ---------------------------------------------------------------------------------------------
# Vehicles
# ---------------------------------------------------------------------------------------------
def ellipse_band(cx, cy, rx, ry, x0, x1, steps=12):
    """The part of an ellipse between two verticals, as polygon points (stripes that stay inside)."""
    top, bottom = [], []
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i / steps
        h = ry * math.sqrt(max(0.0, 1 - ((x - cx) / rx) ** 2))
        top.append((x, cy - h))
        bottom.append((x, cy + h))
    return top + bottom[::-1]


def wheel(s, cx, cy, r=26):
    s.circle(cx, cy, r, CHAR, hl=False)
    s.circle(cx, cy, r * 0.45, GREY, shade=False, hl=False)


@sticker("car", "medium", "Car")
def car(s):
    s.path("M64 116 L92 62 L170 62 L200 116 Z", RED, shade=False)
    s.path("M90 110 L104 76 L126 76 L126 110 Z", "#BFE6FF", line=False, shade=False)
    s.path("M136 110 L136 76 L160 76 L180 110 Z", "#BFE6FF", line=False, shade=False)
    s.rect(16, 108, 224, 72, RED, rx=28, hl=True)
    s.rect(214, 126, 22, 16, YELLOW, rx=6, shade=False)
    s.rect(18, 130, 18, 12, ORANGE, rx=5, shade=False)
    wheel(s, 68, 180)
    wheel(s, 188, 180)


@sticker("bus", "large", "Car")
def bus(s):
    s.rect(14, 52, 228, 136, YELLOW, rx=22, hl=True)
    for x in (32, 84, 136):
        s.rect(x, 74, 42, 44, "#BFE6FF", rx=6, shade=False)
    s.rect(188, 74, 38, 90, "#BFE6FF", rx=6, shade=False)
    s.rect(14, 134, 174, 14, ORANGE, shade=False, line=False)
    s.rect(226, 148, 16, 14, "#FFF6B0", rx=4, shade=False)
    wheel(s, 62, 192, 27)
    wheel(s, 190, 192, 27)


@sticker("truck", "large", "Car")
def truck(s):
    s.rect(14, 56, 140, 118, BLUE, rx=10, hl=True)
    s.path("M154 92 L206 92 L240 132 L240 174 L154 174 Z", ORANGE)
    s.path("M166 102 L202 102 L226 132 L166 132 Z", "#BFE6FF", shade=False)
    s.rect(30, 74, 108, 8, "#FFFFFF", opacity=0.35, line=False, shade=False)
    wheel(s, 60, 184)
    wheel(s, 196, 184)


@sticker("bicycle", "medium", "Car")
def bicycle(s):
    for cx in (62, 194):
        s.el("circle", cx=cx, cy=168, r=50, fill="none", stroke=CHAR, stroke_width=14)
        s.el("circle", cx=cx, cy=168, r=50, fill="none", stroke=GREY, stroke_width=5)
        s.dot(cx, 168, 8, CHAR)
    s.thick("M62 168 L106 96 L170 96 L194 168 M106 96 L128 168 L170 96 M128 168 L62 168", RED, 9)
    s.thick("M170 96 L164 62 L188 56", SLATE, 8)
    s.thick("M100 80 L122 80", CHAR, 10)
    s.line(106, 96, 102, 82, SLATE, 6)


@sticker("train", "large", "Car")
def train(s):
    s.rect(20, 80, 128, 106, RED, rx=10, hl=True)
    s.rect(140, 112, 96, 74, BLUE, rx=12)
    s.rect(180, 52, 28, 62, CHAR, shade=False)
    s.rect(172, 44, 44, 16, CHAR, rx=6, shade=False)
    s.rect(38, 98, 44, 40, "#BFE6FF", rx=6, shade=False)
    s.rect(10, 64, 150, 22, CHAR, rx=8, shade=False)
    for x in (56, 118, 196):
        wheel(s, x, 192, 24)
    s.blob([("c", 200, 26, 14), ("c", 222, 18, 12)], WHITE)


@sticker("plane", "large", "Horizontal")
def plane(s):
    s.path("M110 116 L60 40 L92 40 L156 116 Z", RED)
    s.path("M18 110 L6 70 L30 70 L60 110 Z", RED, shade=False)
    s.path("M20 112 Q30 92 70 92 L200 92 Q246 100 246 128 Q246 150 200 152 L60 152 Q24 146 20 112 Z", WHITE,
           hl=(130, 104, 40, 4, 0))
    s.path("M202 98 Q232 104 238 124 L206 124 Z", SKY, shade=False)
    for x in (84, 112, 140, 168):
        s.circle(x, 120, 9, SKY, shade=False, hl=False)
    s.path("M112 136 L80 210 L116 210 L160 136 Z", RED)


@sticker("hot_air_balloon", "large", "Vertical")
def hot_air_balloon(s):
    s.stroke("M74 148 L104 200 M182 148 L152 200", BROWN, 5)
    s.path("M128 10 C200 10 228 70 210 118 C196 150 160 170 148 182 L108 182 C96 170 60 150 46 118 "
           "C28 70 56 10 128 10 Z", RED, hl=(80, 62, 10, 26, 30))
    s.path("M128 10 C156 10 168 70 162 118 C158 150 150 170 142 182 L114 182 C106 170 98 150 94 118 "
           "C88 70 100 10 128 10 Z", YELLOW, shade=False)
    s.rect(100, 198, 56, 44, WOOD, rx=8)
    s.stroke("M100 214 L156 214", BROWN, 4)


# ---------------------------------------------------------------------------------------------
# Sea
# ---------------------------------------------------------------------------------------------
def water(s, y=210):
    s.path(f"M10 {y} Q42 {y - 16} 74 {y} T138 {y} T202 {y} T246 {y} L246 {y + 22} L10 {y + 22} Z", SKY,
           shade=False)


@sticker("boat", "medium", "Horizontal")
def boat(s):
    s.rect(118, 70, 58, 60, WHITE, rx=6)
    s.rect(130, 84, 34, 22, SKY, rx=4, shade=False)
    s.rect(140, 44, 16, 30, RED, shade=False)
    s.path("M14 126 L242 126 L206 200 L52 200 Z", RED)
    s.rect(28, 140, 200, 12, WHITE, line=False, shade=False)
    for x in (72, 104):
        s.circle(x, 170, 10, WHITE, shade=False, hl=False)
    water(s, 214)


@sticker("sailboat", "medium", "Horizontal")
def sailboat(s):
    s.rect(122, 22, 10, 168, BROWN, shade=False)
    s.path("M140 28 Q208 90 214 168 L140 168 Z", WHITE, hl=(160, 110, 5, 30, -10))
    s.path("M116 58 Q66 110 48 168 L116 168 Z", "#FFE2C9")
    s.flat([(132, 22), (160, 30), (132, 38)], RED)
    s.path("M22 170 L236 170 L206 214 L50 214 Z", BLUE)
    s.rect(40, 180, 176, 8, "#FFFFFF", opacity=0.5, line=False, shade=False)


@sticker("ship", "large", "Horizontal")
def ship(s):
    for x in (92, 148):
        s.rect(x, 40, 34, 74, RED, rx=4, hl=True)
        s.rect(x, 40, 34, 14, CHAR, shade=False)
    s.rect(56, 100, 150, 50, WHITE, rx=6)
    for x in (74, 106, 138, 170):
        s.circle(x, 124, 9, SKY, shade=False, hl=False)
    s.path("M10 140 L246 140 L218 212 L40 212 Z", NAVY)
    s.rect(22, 150, 212, 12, RED, line=False, shade=False)
    s.blob([("c", 106, 22, 12), ("c", 126, 16, 10)], "#E6E6EE")


@sticker("anchor", "medium", "Vertical")
def anchor(s):
    s.el("circle", cx=128, cy=46, r=24, fill="none", stroke=dark(SLATE), stroke_width=26)
    s.el("circle", cx=128, cy=46, r=24, fill="none", stroke=SLATE, stroke_width=16)
    s.thick("M128 70 L128 224", SLATE, 22)
    s.thick("M80 104 L176 104", SLATE, 18)
    s.thick("M36 150 Q48 222 128 226 Q208 222 220 150", SLATE, 20)
    s.poly([(22, 164), (36, 132), (54, 160)], SLATE, shade=False)
    s.poly([(234, 164), (220, 132), (202, 160)], SLATE, shade=False)
    s.stroke("M122 84 L122 200", "#FFFFFF", 4, opacity=0.35)


@sticker("fish", "medium", "Horizontal")
def fish(s):
    s.path("M196 128 L246 76 L238 128 L246 180 Z", ORANGE)
    s.path("M104 72 Q130 34 168 70 Z", ORANGE, shade=False)
    s.ellipse(118, 130, 96, 66, ORANGE)
    s.stroke("M130 84 Q148 130 130 176", "#E07B22", 5)
    s.stroke("M156 96 Q170 130 156 164", "#E07B22", 5)
    s.eye(70, 118, 11)
    s.stroke("M36 146 Q46 154 56 146", INK, 4)
    s.path("M104 150 Q118 174 96 178 Q92 160 104 150 Z", "#FFB868", shade=False)


@sticker("whale", "large", "Horizontal")
def whale(s):
    s.path("M200 130 Q222 96 232 56 Q254 70 246 96 Q250 120 226 130 Z", BLUE, shade=False)
    s.path("M20 140 Q20 64 110 64 Q190 64 212 132 Q212 206 110 208 Q20 206 20 140 Z", BLUE,
           hl=(80, 88, 22, 10, -15))
    s.path("M22 150 Q60 200 130 196 Q196 190 212 140 Q212 206 110 208 Q24 206 22 150 Z", "#CDE6FA",
           shade=False, line=False)
    s.eye(70, 126, 9)
    s.stroke("M36 150 Q56 162 80 152", INK, 4)
    s.oval(96, 146, 8, 5, "#FF7B9C", opacity=0.5)
    s.stroke("M96 56 Q90 30 70 24 M96 56 Q104 28 124 22 M96 56 L96 22", SKY, 6)


@sticker("octopus", "medium", "Vertical")
def octopus(s):
    arms = []
    for i in range(6):
        x = 44 + i * 34
        bend = 16 if i % 2 else -16
        arms.append(("d", f"M{x - 14} 130 Q{x - 14 + bend} 200 {x + bend} 236 Q{x + 14 + bend} 236 {x + 14} 180 "
                          f"Q{x + 16} 150 {x + 14} 130 Z"))
    s.blob([("e", 128, 96, 88, 80)] + arms, PURPLE)
    s.oval(92, 54, 20, 11, "#FFFFFF", opacity=0.4, rot=-30)
    s.face(128, 100, 1.3)
    for x, y in ((56, 200), (170, 210), (118, 222)):
        s.dot(x, y, 6, LILAC)


@sticker("crab", "medium", "Horizontal")
def crab(s):
    for sx in (1, -1):
        for i in range(3):
            x0 = 128 + sx * 60
            s.thick(f"M{x0} {150 + i * 18} L{x0 + sx * 40} {170 + i * 22}", RED, 9)
        s.thick(f"M{128 + sx * 56} 118 Q{128 + sx * 86} 96 {128 + sx * 90} 78", RED, 12)
        s.path(f"M{128 + sx * 90} 90 Q{128 + sx * 122} 80 {128 + sx * 112} 36 L{128 + sx * 96} 58 "
               f"L{128 + sx * 86} 30 Q{128 + sx * 56} 56 {128 + sx * 90} 90 Z", RED, shade=False)
    s.ellipse(128, 150, 82, 56, RED)
    for x in (104, 152):
        s.line(x, 104, x, 78, RED, 6)
        s.circle(x, 72, 13, WHITE, shade=False, hl=False)
        s.eye(x, 72, 6)
    s.stroke("M114 166 Q128 178 142 166", INK, 5)


@sticker("starfish", "small", "None")
def starfish(s):
    pts = star_points(128, 136, 118, 56)
    s.el("polygon", points=" ".join(f"{num(x)},{num(y)}" for x, y in pts), fill=dark(ORANGE),
         stroke=dark(ORANGE), stroke_width=22, stroke_linejoin="round")
    s.el("polygon", points=" ".join(f"{num(x)},{num(y)}" for x, y in pts), fill=ORANGE,
         stroke=ORANGE, stroke_width=10, stroke_linejoin="round")
    for i in range(5):
        for k in (0.45, 0.7):
            x, y = polar(128, 136, 118 * k, -90 + i * 72)
            s.dot(x, y, 5, "#FFC98A")
    s.face(128, 136, 0.9, gap=14)


@sticker("shell", "small", "None")
def shell(s):
    s.path("M128 226 L30 110 Q40 30 128 28 Q216 30 226 110 Z", "#FFC2B0", hl=(84, 74, 8, 20, 40))
    for x in (60, 94, 128, 162, 196):
        s.stroke(f"M128 220 L{x} {44 if x == 128 else 60 + abs(x - 128) * 0.3}", "#E08C7A", 5)
    s.path("M100 226 L128 200 L156 226 Z", "#FFB09A", shade=False)


@sticker("bucket", "small", "None")
def bucket(s):
    s.el("path", d="M54 92 Q128 -10 202 92", fill="none", stroke=CHAR, stroke_width=8)
    s.path("M40 88 L216 88 L196 236 L60 236 Z", TEAL, hl=(76, 130, 6, 30, 8))
    s.rect(34, 80, 188, 22, "#26A89C", rx=8, shade=False)
    pts = star_points(128, 168, 34, 15)
    s.poly(pts, YELLOW, shade=False)


# ---------------------------------------------------------------------------------------------
# Animals
# ---------------------------------------------------------------------------------------------
@sticker("cat", "medium", "None")
def cat(s):
    s.thick("M186 206 Q246 200 230 130", GOLD, 18)
    s.ellipse(128, 196, 70, 46, ORANGE, hl=False)
    s.blob([("e", 128, 112, 84, 70), ("p", [(50, 90), (60, 18), (112, 56)]),
            ("p", [(206, 90), (196, 18), (144, 56)])], ORANGE)
    s.flat([(64, 70), (68, 38), (94, 58)], PINK)
    s.flat([(192, 70), (188, 38), (162, 58)], PINK)
    s.stroke("M116 52 L120 72 M128 50 L128 72 M140 52 L136 72", "#E07B22", 5)
    s.face(128, 118, 1.2)
    s.stroke("M40 120 L76 126 M40 140 L76 136 M216 120 L180 126 M216 140 L180 136", INK, 3)
    s.flat([(120, 128), (136, 128), (128, 136)], ROSE)


@sticker("dog", "medium", "None")
def dog(s):
    s.ellipse(128, 200, 68, 44, TAN, hl=False)
    s.ellipse(128, 114, 80, 72, TAN)
    s.ellipse(50, 112, 26, 54, BROWN, rot=18, hl=False, shade=False)
    s.ellipse(206, 112, 26, 54, BROWN, rot=-18, hl=False, shade=False)
    s.oval(160, 88, 26, 22, "#D9A86C")
    s.ellipse(128, 146, 40, 28, CREAM, hl=False, shade=False, line=False)
    s.face(128, 112, 1.1, cheeks=True, mouth=False)
    s.ellipse(128, 136, 14, 10, INK, hl=False, shade=False, line=False)
    s.stroke("M116 154 Q128 164 140 154", INK, 4)
    s.path("M124 160 L132 160 Q136 178 128 178 Q120 178 124 160 Z", ROSE, shade=False)


@sticker("bird", "small", "Vertical")
def bird(s):
    s.poly([(196, 126), (244, 104), (238, 150)], BLUE, shade=False)
    s.ellipse(122, 138, 86, 74, BLUE)
    s.ellipse(126, 166, 50, 34, "#CDE6FA", hl=False, shade=False, line=False)
    s.path("M120 130 Q168 110 196 146 Q160 176 120 130 Z", "#3A78C2", shade=False)
    s.poly([(38, 130), (8, 142), (38, 152)], ORANGE, shade=False)
    s.eye(70, 118, 9)
    s.oval(76, 148, 8, 5, "#FF7B9C", opacity=0.55)
    s.stroke("M108 212 L104 236 M140 212 L144 236", ORANGE, 6)


@sticker("duck", "small", "Horizontal")
def duck(s):
    s.path("M28 160 Q28 120 80 118 Q90 70 136 70 Q184 70 186 118 Q240 114 236 160 Q230 220 128 222 "
           "Q30 220 28 160 Z", YELLOW, hl=(110, 92, 14, 8, -20))
    s.path("M92 164 Q130 150 170 164 Q150 196 100 186 Z", GOLD, shade=False)
    s.path("M178 114 L226 108 Q232 124 196 134 Z", ORANGE, shade=False)
    s.eye(150, 100, 9)
    s.oval(158, 126, 8, 5, "#FF7B9C", opacity=0.55)
    water(s, 216)


@sticker("owl", "medium", "None")
def owl(s):
    s.blob([("e", 128, 140, 92, 100), ("p", [(44, 80), (52, 18), (100, 56)]),
            ("p", [(212, 80), (204, 18), (156, 56)])], BROWN)
    s.ellipse(128, 174, 58, 62, TAN, hl=False, shade=False, line=False)
    for x in (92, 164):
        s.circle(x, 106, 32, CREAM, hl=False, shade=False)
        s.eye(x, 108, 13)
    s.poly([(118, 130), (138, 130), (128, 150)], ORANGE, shade=False)
    for x, y in ((106, 180), (150, 180), (128, 204)):
        s.stroke(f"M{x - 10} {y} Q{x} {y + 10} {x + 10} {y}", "#B98B5E", 4)
    s.stroke("M104 240 L104 228 M152 240 L152 228", ORANGE, 8)


@sticker("rabbit", "medium", "None")
def rabbit(s):
    s.ellipse(128, 200, 66, 44, WHITE, hl=False)
    for x, r in ((96, -10), (160, 10)):
        s.ellipse(x, 64, 22, 56, WHITE, rot=r, hl=False)
        s.oval(x, 68, 10, 40, PINK, rot=r)
    s.ellipse(128, 136, 72, 62, WHITE)
    s.face(128, 132, 1.1)
    s.flat([(120, 140), (136, 140), (128, 148)], ROSE)


@sticker("cow", "medium", "None")
def cow(s):
    s.ellipse(36, 92, 28, 14, WHITE, rot=-20, hl=False)
    s.ellipse(220, 92, 28, 14, WHITE, rot=20, hl=False)
    s.path("M74 64 Q66 30 86 22 Q86 48 96 60 Z", CREAM, shade=False)
    s.path("M182 64 Q190 30 170 22 Q170 48 160 60 Z", CREAM, shade=False)
    s.ellipse(128, 112, 80, 74, WHITE, hl=False)
    s.oval(86, 82, 24, 20, CHAR, rot=-20)
    s.oval(172, 128, 14, 18, CHAR)
    s.ellipse(128, 186, 72, 46, PINK, hl=False)
    s.oval(104, 186, 10, 14, "#D96A8C")
    s.oval(152, 186, 10, 14, "#D96A8C")
    s.eye(96, 118, 9)
    s.eye(160, 118, 9)


@sticker("pig", "medium", "None")
def pig(s):
    s.poly([(50, 90), (54, 30), (104, 56)], PINK)
    s.poly([(206, 90), (202, 30), (152, 56)], PINK)
    s.circle(128, 132, 100, PINK)
    s.ellipse(128, 156, 44, 32, "#FFB3C9", hl=False)
    s.oval(112, 156, 8, 12, "#D96A8C")
    s.oval(144, 156, 8, 12, "#D96A8C")
    s.eye(88, 112, 9)
    s.eye(168, 112, 9)
    s.oval(70, 150, 10, 6, ROSE, opacity=0.6)
    s.oval(186, 150, 10, 6, ROSE, opacity=0.6)


@sticker("sheep", "medium", "None")
def sheep(s):
    for x in (84, 112, 144, 172):
        s.rect(x - 8, 186, 16, 50, CHAR, rx=6, shade=False)
    wool = [("c", 128 + 80 * math.cos(math.radians(a)), 132 + 60 * math.sin(math.radians(a)), 34)
            for a in range(0, 360, 40)] + [("e", 128, 132, 90, 66)]
    s.blob(wool, WHITE)
    s.ellipse(66, 110, 42, 48, CHAR)
    s.ellipse(34, 86, 16, 9, CHAR, rot=-30, hl=False, shade=False)
    s.blob([("c", 56, 62, 14), ("c", 78, 58, 16), ("c", 96, 70, 12)], WHITE)
    s.eye(54, 110, 7)
    s.eye(82, 110, 7)
    s.dot(54, 108, 8, "#FFFFFF")
    s.dot(82, 108, 8, "#FFFFFF")
    s.eye(55, 110, 5)
    s.eye(83, 110, 5)
    s.oval(68, 136, 10, 5, "#FF9CB8", opacity=0.7)


@sticker("chicken", "small", "None")
def chicken(s):
    s.stroke("M112 214 L108 240 M144 214 L148 240", ORANGE, 7)
    s.path("M188 120 Q236 80 232 140 Q228 160 196 160 Z", WHITE, shade=False)
    s.path("M60 120 Q60 40 110 40 Q160 40 160 104 Q210 110 206 160 Q200 220 128 220 Q56 218 60 120 Z",
           WHITE, hl=(90, 70, 8, 16, 20))
    s.blob([("c", 92, 36, 14), ("c", 112, 28, 14), ("c", 130, 40, 12)], RED)
    s.poly([(56, 92), (28, 104), (56, 114)], ORANGE, shade=False)
    s.path("M64 116 Q62 136 74 138 Q82 128 76 116 Z", RED, shade=False)
    s.eye(88, 82, 8)
    s.path("M110 140 Q150 130 176 160 Q140 186 110 140 Z", "#E6E1D6", shade=False)


@sticker("chick", "small", "Vertical")
def chick(s):
    s.circle(128, 140, 96, YELLOW)
    s.path("M50 60 Q68 40 88 60 Q76 62 70 70 Z", GOLD, shade=False)
    s.face(128, 130, 1.4, mouth=False)
    s.poly([(114, 150), (142, 150), (128, 168)], ORANGE, shade=False)
    s.path("M184 150 Q222 150 214 192 Q190 188 178 166 Z", GOLD, shade=False)


@sticker("horse", "large", "None")
def horse(s):
    for x in (70, 102, 172, 204):
        s.rect(x - 9, 160, 18, 76, BROWN, rx=6, shade=False)
        s.rect(x - 11, 224, 22, 14, CHAR, rx=4, shade=False)
    s.path("M222 96 Q250 140 230 180 Q222 150 210 130 Z", CHAR, shade=False)
    s.ellipse(140, 140, 90, 46, BROWN, hl=False)
    s.path("M70 124 L40 60 Q36 30 66 26 L92 34 Q112 60 112 120 Z", BROWN, shade=False)
    s.ellipse(38, 70, 26, 20, "#C08A5C", rot=-30, hl=False)
    s.poly([(70, 34), (76, 8), (88, 34)], BROWN, shade=False)
    s.path("M84 28 Q122 50 118 118 L102 112 Q104 60 78 40 Z", CHAR, shade=False)
    s.eye(62, 50, 7)
    s.dot(28, 74, 4, INK)


@sticker("frog", "small", "Vertical")
def frog(s):
    s.ellipse(128, 158, 100, 70, GREEN)
    for x in (80, 176):
        s.circle(x, 84, 34, GREEN, hl=False)
        s.circle(x, 84, 20, WHITE, shade=False, hl=False)
        s.eye(x, 86, 11)
    s.stroke("M76 164 Q128 200 180 164", DKGREEN, 7)
    s.oval(62, 150, 12, 7, "#FF7B9C", opacity=0.5)
    s.oval(194, 150, 12, 7, "#FF7B9C", opacity=0.5)
    s.ellipse(60, 218, 36, 16, LIME, hl=False, shade=False)
    s.ellipse(196, 218, 36, 16, LIME, hl=False, shade=False)


@sticker("butterfly", "small", "Vertical")
def butterfly(s):
    for sx in (1, -1):
        s.ellipse(128 + sx * 58, 82, 56, 64, PINK, rot=sx * 20, hl=False)
        s.ellipse(128 + sx * 50, 178, 40, 46, LILAC, rot=-sx * 20, hl=False)
        s.circle(128 + sx * 62, 80, 18, YELLOW, shade=False, hl=False)
        s.circle(128 + sx * 50, 182, 12, "#FFFFFF", shade=False, hl=False)
    s.ellipse(128, 130, 16, 74, CHAR, hl=False, shade=False)
    s.stroke("M122 60 Q104 30 90 24 M134 60 Q152 30 166 24", CHAR, 5)
    s.dot(90, 24, 7, CHAR)
    s.dot(166, 24, 7, CHAR)


@sticker("bee", "small", "Vertical")
def bee(s):
    s.ellipse(100, 64, 38, 48, "#DFF3FF", rot=-20, hl=False, shade=False)
    s.ellipse(156, 64, 38, 48, "#DFF3FF", rot=20, hl=False, shade=False)
    s.path("M220 150 L246 156 L220 166 Z", CHAR, shade=False)
    s.ellipse(128, 150, 98, 72, YELLOW)
    for x in (110, 150, 190):
        s.flat(ellipse_band(128, 150, 95, 69, x, x + 18), CHAR)
    s.face(76, 144, 1.0, gap=16)
    s.stroke("M66 82 Q56 50 40 44 M86 80 Q92 50 106 42", CHAR, 5)


@sticker("ladybug", "small", "Vertical")
def ladybug(s):
    for i, y in enumerate((120, 160, 200)):
        s.stroke(f"M60 {y} L24 {y + 10 - i * 4} M196 {y} L232 {y + 10 - i * 4}", CHAR, 7)
    s.circle(128, 62, 42, CHAR, hl=False)
    s.eye(112, 56, 6)
    s.eye(144, 56, 6)
    s.circle(128, 150, 92, RED)
    s.stroke("M128 62 L128 240", CHAR, 6)
    for x, y, r in ((88, 120, 15), (168, 120, 15), (82, 184, 13), (174, 184, 13), (128, 212, 10)):
        s.dot(x, y, r, CHAR)


@sticker("snail", "small", "Horizontal")
def snail(s):
    s.path("M16 216 Q20 180 64 178 L220 178 Q246 180 244 216 Z", "#B8D96B")
    s.path("M44 184 Q24 140 32 110 L52 110 Q50 150 70 180 Z", "#B8D96B", shade=False)
    for x in (30, 60):
        s.line(x + 6, 112, x, 74, "#B8D96B", 6)
        s.circle(x, 66, 14, "#B8D96B", shade=False, hl=False)
        s.eye(x + 2, 66, 6)
    s.circle(156, 126, 80, ORANGE)
    s.stroke("M156 126 m0 0 Q150 106 170 108 Q194 116 186 146 Q172 178 136 168 Q100 150 112 106 "
             "Q132 62 184 70", "#D86C22", 7)
    s.stroke("M34 150 Q42 158 52 150", INK, 4)


@sticker("fox", "medium", "None")
def fox(s):
    s.path("M196 196 Q256 170 236 110 Q226 160 186 168 Z", ORANGE, shade=False)
    s.ellipse(128, 198, 64, 42, ORANGE, hl=False)
    s.blob([("e", 128, 112, 90, 62), ("p", [(40, 116), (128, 192), (216, 116)]),
            ("p", [(44, 90), (54, 14), (110, 58)]), ("p", [(212, 90), (202, 14), (146, 58)])], ORANGE)
    s.flat([(58, 70), (62, 34), (90, 58)], CHAR)
    s.flat([(198, 70), (194, 34), (166, 58)], CHAR)
    s.flatpath("M42 118 Q92 112 128 184 Q164 112 214 118 Q196 150 128 186 Q60 150 42 118 Z", CREAM)
    s.eye(94, 104, 9)
    s.eye(162, 104, 9)
    s.oval(76, 130, 9, 5, "#FF7B9C", opacity=0.5)
    s.oval(180, 130, 9, 5, "#FF7B9C", opacity=0.5)
    s.dot(128, 178, 10, INK)


@sticker("bear", "medium", "None")
def bear(s):
    for x in (56, 200):
        s.circle(x, 60, 34, BROWN, hl=False)
        s.circle(x, 60, 16, "#D9A86C", shade=False, hl=False, line=False)
    s.circle(128, 132, 98, BROWN)
    s.ellipse(128, 162, 40, 32, "#D9A86C", hl=False)
    s.ellipse(128, 146, 14, 10, INK, hl=False, shade=False, line=False)
    s.stroke("M116 172 Q128 182 140 172", INK, 4)
    s.eye(90, 118, 9)
    s.eye(166, 118, 9)


@sticker("penguin", "small", "Vertical")
def penguin(s):
    s.ellipse(98, 234, 26, 10, ORANGE, hl=False, shade=False)
    s.ellipse(158, 234, 26, 10, ORANGE, hl=False, shade=False)
    s.ellipse(46, 150, 20, 52, CHAR, rot=20, hl=False, shade=False)
    s.ellipse(210, 150, 20, 52, CHAR, rot=-20, hl=False, shade=False)
    s.ellipse(128, 136, 80, 104, CHAR)
    s.flatpath("M78 100 Q78 64 110 64 Q128 80 146 64 Q178 64 178 100 Q196 200 128 224 Q60 200 78 100 Z", WHITE)
    s.face(128, 104, 1.0, mouth=False, gap=20)
    s.poly([(114, 118), (142, 118), (128, 136)], ORANGE, shade=False)


@sticker("turtle", "medium", "Horizontal")
def turtle(s):
    for x in (70, 180):
        s.ellipse(x, 196, 24, 20, LIME, hl=False, shade=False)
    s.ellipse(226, 150, 30, 24, LIME, hl=False)
    s.eye(234, 144, 6)
    s.poly([(20, 176), (38, 164), (40, 184)], LIME, shade=False)
    s.path("M30 180 Q36 60 128 60 Q220 60 224 180 Z", DKGREEN, hl=(74, 110, 8, 24, 30))
    for cx, cy in ((84, 146), (128, 110), (172, 146), (128, 160)):
        s.poly([polar(cx, cy, 22, a) for a in range(0, 360, 60)], "#5BB36A", shade=False, line=False)
    s.rect(26, 176, 204, 14, "#6CBB5C", rx=7, shade=False)


# ---------------------------------------------------------------------------------------------
# Food
# ---------------------------------------------------------------------------------------------
@sticker("cake", "medium", "None")
def cake(s):
    s.ellipse(128, 228, 112, 18, WHITE, hl=False, shade=False)
    s.rect(36, 96, 184, 130, "#FFB3C9", rx=16, hl=True)
    s.rect(36, 150, 184, 20, CREAM, shade=False, line=False)
    s.path("M36 116 Q36 94 56 94 L200 94 Q220 94 220 116 L220 126 Q204 146 188 126 Q172 146 156 126 "
           "Q140 146 124 126 Q108 146 92 126 Q76 146 60 126 Q48 140 36 126 Z", WHITE, shade=False)
    for x, col in ((80, SKY), (128, YELLOW), (176, LIME)):
        s.rect(x - 7, 44, 14, 52, col, rx=4, shade=False)
        s.path(f"M{x} 14 Q{x + 12} 30 {x} 40 Q{x - 12} 30 {x} 14 Z", ORANGE, shade=False)
    s.circle(128, 196, 10, RED, shade=False, hl=False)
    s.circle(80, 196, 10, RED, shade=False, hl=False)
    s.circle(176, 196, 10, RED, shade=False, hl=False)


@sticker("cupcake", "small", "None")
def cupcake(s):
    s.path("M54 128 L202 128 L180 238 L76 238 Z", SKY)
    for x in (90, 128, 166):
        s.stroke(f"M{x} 134 L{x + (128 - x) * 0.15} 232", "#5BA7D8", 5)
    s.blob([("e", 128, 124, 92, 30), ("e", 128, 92, 70, 34), ("e", 128, 64, 44, 26)], PINK)
    s.oval(96, 80, 14, 7, "#FFFFFF", opacity=0.45, rot=-20)
    s.circle(128, 30, 16, RED)
    for x, y, c in ((90, 110, YELLOW), (150, 96, LIME), (120, 74, SKY), (176, 120, YELLOW)):
        s.rect(x, y, 12, 5, c, rx=2, shade=False, line=False)


@sticker("ice_cream", "small", "None")
def ice_cream(s):
    s.poly([(66, 118), (190, 118), (128, 248)], "#E8A860")
    s.stroke("M86 136 L150 222 M122 132 L164 188 M172 136 L108 222 M138 130 L96 184", "#C98540", 4)
    s.blob([("c", 96, 108, 38), ("c", 160, 108, 38), ("c", 128, 80, 46)], PINK)
    s.circle(128, 50, 40, "#FFF0C8", hl=True)
    s.circle(140, 14, 12, RED, hl=False)
    s.flatpath("M70 120 Q80 140 90 122 Q100 150 114 124 Q128 140 142 124 Q156 150 168 122 Q178 140 188 120 Z",
               PINK)


@sticker("lollipop", "small", "NghiengNguoi")
def lollipop(s):
    s.rect(120, 140, 16, 108, WHITE, rx=6, shade=False)
    s.circle(128, 96, 84, ROSE)
    s.el("path", d="M128 96 m-6 0 A6 6 0 0 1 134 96 A12 12 0 0 1 116 96 A20 20 0 0 1 148 96 A28 28 0 0 1 "
         "100 96 A36 36 0 0 1 164 96 A44 44 0 0 1 84 96 A52 52 0 0 1 180 96 A60 60 0 0 1 68 96",
         fill="none", stroke="#FFFFFF", stroke_width=9, stroke_linecap="round")
    s.oval(84, 56, 16, 9, "#FFFFFF", opacity=0.5, rot=-35)


@sticker("donut", "small", "None")
def donut(s):
    s.circle(128, 128, 110, "#D9A066", hl=False)
    s.blob([("c", 128, 122, 96)], PINK)
    s.circle(128, 122, 30, "#D9A066", shade=False, hl=False)
    s.dot(128, 122, 24, "#FFFFFF")
    s.el("circle", cx=128, cy=122, r=24, fill="#FFFFFF", stroke=dark("#D9A066"), stroke_width=6)
    for i in range(14):
        x, y = polar(128, 122, 60 + (i % 3) * 8, i * 26)
        s.rect(x - 7, y - 2.5, 14, 5, (YELLOW, SKY, LIME, WHITE)[i % 4], rx=2, shade=False, line=False,
               rot=(i * 47 % 180, x, y))


@sticker("pizza", "small", "None")
def pizza(s):
    s.poly([(128, 240), (26, 44), (230, 44)], "#FFD27A")
    s.path("M20 50 Q128 0 236 50 L226 70 Q128 30 30 70 Z", "#D98B3A", shade=False)
    for x, y in ((100, 100), (156, 104), (128, 160), (90, 60), (174, 62)):
        s.circle(x, y, 17, RED, shade=False, hl=False)


@sticker("watermelon", "small", "None")
def watermelon(s):
    s.path("M12 90 A116 116 0 0 0 244 90 Z", GREEN, shade=False)
    s.path("M28 90 A100 100 0 0 0 228 90 Z", "#FFF1D6", shade=False, line=False)
    s.path("M38 90 A90 90 0 0 0 218 90 Z", "#FF5F6D", shade=False, line=False)
    for x, y in ((80, 116), (128, 134), (176, 116), (104, 150), (152, 150), (128, 104)):
        s.flatpath(f"M{x} {y - 8} Q{x + 6} {y + 2} {x} {y + 8} Q{x - 6} {y + 2} {x} {y - 8} Z", INK)


@sticker("strawberry", "small", "None")
def strawberry(s):
    s.path("M128 244 Q30 170 40 100 Q48 60 128 66 Q208 60 216 100 Q226 170 128 244 Z", RED,
           hl=(80, 100, 10, 22, 30))
    for x, y in ((88, 112), (128, 104), (168, 112), (104, 148), (152, 148), (128, 186), (80, 150), (176, 150)):
        s.oval(x, y, 4, 6, "#FFE07A")
    s.poly(star_points(128, 64, 58, 22, 6), GREEN, shade=False)
    s.line(128, 40, 136, 14, DKGREEN, 8)


@sticker("apple", "small", "None")
def apple(s):
    s.path("M128 60 Q180 30 214 72 Q246 130 206 196 Q176 242 128 222 Q80 242 50 196 Q10 130 42 72 "
           "Q76 30 128 60 Z", RED, hl=(70, 90, 10, 22, 30))
    s.thick("M128 66 Q126 40 140 20", BROWN, 8)
    s.path("M140 36 Q170 8 200 28 Q176 52 140 36 Z", GREEN, shade=False)


@sticker("pear", "small", "None")
def pear(s):
    s.path("M128 40 Q160 40 162 90 Q168 120 200 150 Q230 196 196 226 Q128 256 60 226 Q26 196 56 150 "
           "Q88 120 94 90 Q96 40 128 40 Z", LIME, hl=(96, 110, 8, 22, 20))
    s.thick("M128 44 Q124 26 134 12", BROWN, 8)
    s.path("M132 28 Q160 6 186 22 Q162 44 132 28 Z", GREEN, shade=False)


@sticker("cherry", "small", "NghiengNguoi")
def cherry(s):
    s.thick("M80 160 Q96 80 160 28 Q168 100 176 168", DKGREEN, 8)
    s.path("M160 28 Q200 10 228 36 Q196 60 160 28 Z", GREEN, shade=False)
    s.circle(76, 182, 54, RED)
    s.circle(180, 184, 54, "#E0384A")


@sticker("banana", "small", "NghiengNguoi")
def banana(s):
    s.path("M30 84 Q40 200 150 214 Q214 220 240 178 Q190 196 140 180 Q70 150 58 70 Z", YELLOW,
           hl=(100, 172, 20, 6, 30))
    s.path("M30 84 L22 60 L50 56 L58 70 Z", BROWN, shade=False)
    s.path("M240 178 L246 190 L232 190 Z", BROWN, shade=False)


@sticker("carrot", "small", "None")
def carrot(s):
    for d in ("M128 70 Q100 20 74 18 Q100 50 116 74 Z", "M128 70 Q128 10 144 4 Q140 40 140 72 Z",
              "M134 74 Q170 24 198 28 Q168 60 146 80 Z"):
        s.path(d, GREEN, shade=False)
    s.path("M80 84 Q128 54 176 84 Q180 110 136 236 Q128 252 120 236 Q76 110 80 84 Z", ORANGE,
           hl=(104, 112, 6, 22, 10))
    for y in (120, 158, 196):
        s.stroke(f"M{104 + (y - 120) * 0.22} {y} L{126} {y + 4}", "#D86C22", 5)


@sticker("pumpkin", "medium", "None")
def pumpkin(s):
    s.ellipse(66, 150, 52, 76, ORANGE, hl=False)
    s.ellipse(190, 150, 52, 76, ORANGE, hl=False)
    s.ellipse(128, 150, 60, 84, "#FFA94D")
    s.rect(116, 40, 24, 40, BROWN, rx=6, shade=False)
    s.path("M140 56 Q180 30 204 58 Q176 76 140 56 Z", GREEN, shade=False)
    s.face(128, 150, 1.1, gap=22)


@sticker("bread", "small", "None")
def bread(s):
    s.path("M40 230 L40 130 Q10 120 20 80 Q40 30 128 30 Q216 30 236 80 Q246 120 216 130 L216 230 Z", "#D9A066")
    s.path("M56 214 L56 120 Q30 110 38 86 Q56 50 128 50 Q200 50 218 86 Q226 110 200 120 L200 214 Z",
           "#FFE3B3", shade=False)
    s.face(128, 140, 1.1)


@sticker("cheese", "small", "None")
def cheese(s):
    s.poly([(24, 110), (200, 46), (232, 110), (232, 206), (24, 206)], YELLOW)
    s.flat([(24, 110), (200, 46), (232, 110)], "#FFE88A")
    for x, y, r in ((70, 150, 14), (140, 168, 18), (196, 140, 11), (110, 132, 8), (186, 186, 8)):
        s.circle(x, y, r, GOLD, shade=False, hl=False)


# ---------------------------------------------------------------------------------------------
# Home
# ---------------------------------------------------------------------------------------------
@sticker("teapot", "medium", "None")
def teapot(s):
    s.thick("M186 96 Q246 100 224 172 Q210 196 190 196", TEAL, 14)
    s.path("M66 150 L18 86 L30 80 L86 128 Z", TEAL, shade=False)
    s.ellipse(128, 156, 88, 74, TEAL)
    s.ellipse(128, 86, 58, 16, "#26A89C", hl=False, shade=False)
    s.circle(128, 66, 14, "#26A89C", hl=False, shade=False)
    for x in (96, 128, 160):
        s.dot(x, 164, 10, "#FFFFFF", opacity=0.7)
    s.rect(62, 220, 132, 14, "#26A89C", rx=7, shade=False)


@sticker("cup", "small", "None")
def cup(s):
    s.el("ellipse", cx=188, cy=140, rx=34, ry=36, fill="none", stroke=dark(RED), stroke_width=26)
    s.el("ellipse", cx=188, cy=140, rx=34, ry=36, fill="none", stroke=RED, stroke_width=16)
    s.path("M40 74 L200 74 Q196 210 146 220 L94 220 Q44 210 40 74 Z", RED, hl=(74, 120, 6, 26, 10))
    s.ellipse(120, 74, 80, 14, "#7A4A28", hl=False, shade=False, outline=dark(RED))
    s.ellipse(120, 234, 96, 14, WHITE, hl=False, shade=False)
    s.stroke("M100 50 Q90 30 104 14 M140 50 Q130 30 144 14", GREY, 6, opacity=0.8)
    s.circle(120, 150, 18, WHITE, shade=False, hl=False, line=False)


@sticker("pot", "medium", "None")
def pot(s):
    s.rect(12, 104, 40, 18, CHAR, rx=9, shade=False)
    s.rect(204, 104, 40, 18, CHAR, rx=9, shade=False)
    s.path("M40 100 L216 100 L206 214 Q204 230 186 230 L70 230 Q52 230 50 214 Z", SLATE,
           hl=(76, 150, 6, 26, 5))
    s.ellipse(128, 96, 96, 20, GREY, hl=False, shade=False)
    s.path("M60 94 Q128 40 196 94 Z", GREY, shade=False)
    s.circle(128, 52, 12, CHAR, shade=False, hl=False)
    s.stroke("M92 30 Q84 14 96 2 M164 30 Q156 14 168 2", GREY, 5, opacity=0.7)


@sticker("lamp", "medium", "None")
def lamp(s):
    s.ellipse(128, 228, 64, 16, WOOD, hl=False)
    s.rect(120, 120, 16, 110, WOOD, shade=False)
    s.poly([(72, 22), (184, 22), (224, 128), (32, 128)], YELLOW)
    s.rect(40, 118, 176, 12, GOLD, rx=6, shade=False)
    s.stroke("M140 130 L140 170", CHAR, 3)
    s.dot(140, 176, 6, CHAR)


@sticker("chair", "medium", "None")
def chair(s):
    for x in (54, 186):
        s.rect(x, 136, 16, 106, BROWN, rx=5, shade=False)
    s.rect(54, 14, 16, 130, BROWN, rx=5, shade=False)
    s.rect(186, 14, 16, 130, BROWN, rx=5, shade=False)
    for y in (26, 60):
        s.rect(54, y, 148, 22, WOOD, rx=6, shade=False)
    s.rect(36, 126, 184, 30, WOOD, rx=10)
    s.rect(62, 196, 132, 12, BROWN, rx=5, shade=False)


@sticker("table", "large", "None")
def table(s):
    for x in (40, 200):
        s.rect(x, 100, 18, 140, BROWN, rx=6, shade=False)
    s.rect(14, 72, 228, 34, WOOD, rx=10, hl=True)
    s.path("M30 106 L226 106 L214 130 L42 130 Z", "#FF8FB1", shade=False)
    s.stroke("M60 110 L60 126 M100 110 L100 126 M140 110 L140 126 M180 110 L180 126", "#FFFFFF", 5)


@sticker("clock", "small", "Horizontal")
def clock(s):
    s.circle(72, 36, 30, GOLD, hl=False)
    s.circle(184, 36, 30, GOLD, hl=False)
    s.thick("M72 226 L56 246 M184 226 L200 246", CHAR, 10)
    s.circle(128, 136, 104, RED)
    s.circle(128, 136, 82, WHITE, shade=False, hl=False)
    for i in range(12):
        x, y = polar(128, 136, 68, i * 30)
        s.dot(x, y, 6 if i % 3 == 0 else 3.5, INK)
    s.stroke("M128 136 L128 86 M128 136 L164 150", INK, 8)
    s.dot(128, 136, 9, RED)


@sticker("book", "small", "None")
def book(s):
    s.path("M22 60 Q74 36 128 62 Q182 36 234 60 L234 214 Q182 192 128 216 Q74 192 22 214 Z", WHITE)
    s.path("M22 214 Q74 192 128 216 Q182 192 234 214 L234 230 Q182 210 128 234 Q74 210 22 230 Z", BLUE,
           shade=False)
    s.stroke("M128 62 L128 216", GREY, 5)
    for y in (90, 116, 142, 168):
        s.stroke(f"M48 {y - 4} Q76 {y - 14} 108 {y} M148 {y} Q180 {y - 14} 210 {y - 4}", "#C5CBD6", 5)


@sticker("gift_box", "medium", "None")
def gift_box(s):
    s.rect(32, 112, 192, 128, PURPLE, rx=8, hl=True)
    s.rect(20, 84, 216, 42, "#B58AE6", rx=8)
    s.rect(112, 84, 32, 156, YELLOW, shade=False)
    s.path("M128 84 Q70 10 56 60 Q58 86 128 84 Z", YELLOW, shade=False)
    s.path("M128 84 Q186 10 200 60 Q198 86 128 84 Z", YELLOW, shade=False)
    s.circle(128, 82, 14, GOLD, shade=False, hl=False)


@sticker("candle", "small", "NghiengNguoi")
def candle(s):
    s.ellipse(128, 232, 76, 16, GOLD, hl=False, shade=False)
    s.rect(92, 86, 72, 146, "#FFB3C9", rx=10, hl=True)
    s.path("M92 98 Q110 110 112 130 Q120 110 128 104 Q138 122 144 104 Q152 112 164 98 L164 90 L92 90 Z",
           "#FFE0EA", shade=False, line=False)
    s.stroke("M128 86 L128 66", INK, 4)
    s.path("M128 8 Q160 48 146 64 Q128 80 110 64 Q96 48 128 8 Z", ORANGE, shade=False)
    s.path("M128 34 Q142 54 136 62 Q128 70 120 62 Q114 54 128 34 Z", YELLOW, shade=False, line=False)


@sticker("balloon", "small", "Vertical")
def balloon(s):
    s.stroke("M128 180 Q110 210 132 230 Q146 244 126 254", CHAR, 4)
    s.path("M128 14 Q208 14 210 92 Q210 160 138 184 L118 184 Q46 160 46 92 Q48 14 128 14 Z", RED,
           hl=(86, 66, 12, 26, 30))
    s.poly([(114, 192), (142, 192), (128, 178)], RED, shade=False)


@sticker("balloons", "medium", "Vertical")
def balloons(s):
    s.stroke("M128 240 Q80 200 72 124 M128 240 Q128 180 128 104 M128 240 Q176 200 186 124", CHAR, 4)
    for cx, cy, col in ((72, 84, BLUE), (186, 84, YELLOW), (128, 68, RED)):
        s.ellipse(cx, cy, 48, 56, col)
        s.poly([(cx - 8, cy + 62), (cx + 8, cy + 62), (cx, cy + 52)], col, shade=False)
    s.rect(116, 226, 24, 20, PINK, rx=6, shade=False)


@sticker("party_hat", "small", "None")
def party_hat(s):
    s.poly([(128, 28), (212, 226), (44, 226)], PURPLE)
    for f, col in ((0.35, YELLOW), (0.6, TEAL), (0.85, PINK)):
        y = 28 + 198 * f
        half = 84 * f
        s.flat([(128 - half + 6, y - 10), (128 + half - 6, y - 10), (128 + half + 2, y + 6), (128 - half - 2, y + 6)],
               col)
    s.blob([("c", 128, 26, 20)], YELLOW)
    s.rect(36, 218, 184, 18, PINK, rx=9, shade=False)


@sticker("umbrella", "medium", "NghiengNguoi")
def umbrella(s):
    s.thick("M128 120 L128 214 Q128 236 148 236 Q166 236 166 218", CHAR, 10)
    s.path("M14 122 Q20 20 128 18 Q236 20 242 122 Q214 104 186 122 Q158 104 128 122 Q98 104 70 122 "
           "Q42 104 14 122 Z", BLUE, hl=(70, 62, 10, 22, 40))
    s.flatpath("M128 18 Q100 60 100 114 Q114 106 128 122 Q142 106 156 114 Q156 60 128 18 Z", YELLOW)
    s.dot(128, 14, 8, CHAR)


@sticker("teddy_bear", "medium", "None")
def teddy_bear(s):
    s.ellipse(128, 186, 70, 60, WOOD)
    s.circle(60, 226, 26, WOOD, hl=False)
    s.circle(196, 226, 26, WOOD, hl=False)
    s.ellipse(58, 168, 22, 34, WOOD, rot=30, hl=False)
    s.ellipse(198, 168, 22, 34, WOOD, rot=-30, hl=False)
    s.ellipse(128, 194, 40, 36, TAN, hl=False, shade=False, line=False)
    for x in (70, 186):
        s.circle(x, 44, 28, WOOD, hl=False)
        s.circle(x, 44, 12, TAN, shade=False, hl=False, line=False)
    s.circle(128, 90, 70, WOOD)
    s.ellipse(128, 112, 30, 22, TAN, hl=False)
    s.ellipse(128, 102, 11, 8, INK, hl=False, shade=False, line=False)
    s.stroke("M118 118 Q128 126 138 118", INK, 4)
    s.eye(100, 80, 8)
    s.eye(156, 80, 8)
    s.path("M96 146 L128 160 L160 146 L160 168 L128 156 L96 168 Z", RED, shade=False)


@sticker("ball", "small", "Vertical")
def ball(s):
    s.circle(128, 128, 108, WHITE)
    s.flatpath("M36 84 Q128 40 220 84 Q232 106 234 128 Q128 84 22 128 Q24 106 36 84 Z", RED)
    s.flatpath("M22 150 Q128 108 234 150 Q226 178 210 196 Q128 156 46 196 Q30 178 22 150 Z", BLUE)
    s.el("circle", cx=128, cy=128, r=108, fill="none", stroke=dark(WHITE), stroke_width=6)
    s.oval(84, 60, 20, 10, "#FFFFFF", opacity=0.7, rot=-35)


@sticker("beach_ball", "small", "Vertical")
def beach_ball(s):
    s.circle(128, 128, 108, RED, hl=False, line=False, shade=False)
    for rx, col in ((84, WHITE), (60, YELLOW), (36, WHITE), (14, BLUE)):
        s.oval(128, 128, rx, 106, col)
    s.flatpath("M58 208 A108 108 0 0 0 198 208 Q128 236 58 208 Z", "#D8D2CC", opacity=0.35)
    s.el("circle", cx=128, cy=128, r=108, fill="none", stroke=dark(WHITE), stroke_width=6)
    s.oval(80, 70, 18, 9, "#FFFFFF", opacity=0.6, rot=-40)


@sticker("kite", "medium", "Kite")
def kite(s):
    s.stroke("M128 200 Q100 220 120 236 Q140 250 110 254", CHAR, 4)
    for x, y, col in ((104, 222, RED), (126, 238, YELLOW)):
        s.path(f"M{x} {y} L{x - 14} {y - 10} L{x - 14} {y + 10} Z M{x} {y} L{x + 14} {y - 10} L{x + 14} {y + 10} Z",
               col, shade=False)
    s.poly([(128, 10), (214, 92), (128, 204), (42, 92)], PINK)
    s.flat([(128, 10), (214, 92), (128, 92)], YELLOW)
    s.flat([(128, 92), (42, 92), (128, 204)], YELLOW)
    s.el("polygon", points="128,10 214,92 128,204 42,92", fill="none", stroke=dark(PINK), stroke_width=6,
         stroke_linejoin="round")
    s.stroke("M128 14 L128 200 M46 92 L210 92", dark(PINK), 4)


@sticker("drum", "medium", "None")
def drum(s):
    s.line(60, 30, 112, 76, WOOD, 10)
    s.line(196, 30, 144, 76, WOOD, 10)
    s.dot(60, 30, 12, "#FFE3B3")
    s.dot(196, 30, 12, "#FFE3B3")
    s.path("M28 100 L228 100 L228 196 Q128 240 28 196 Z", RED, hl=(60, 150, 6, 26, 0))
    s.stroke("M28 110 L78 196 L128 110 L178 196 L228 110", YELLOW, 7)
    s.ellipse(128, 100, 100, 30, WHITE, hl=False, shade=False)
    s.path("M28 186 Q128 230 228 186 L228 200 Q128 244 28 200 Z", YELLOW, shade=False)


@sticker("guitar", "medium", "NghiengNguoi")
def guitar(s):
    s.group("rotate(35 128 128)")
    s.rect(116, 0, 24, 120, BROWN, shade=False)
    s.rect(106, -14, 44, 34, "#7A4A28", rx=8, shade=False)
    s.path("M128 110 Q182 96 184 140 Q182 166 168 172 Q204 190 196 230 Q188 268 128 268 Q68 268 60 230 "
           "Q52 190 88 172 Q74 166 72 140 Q74 96 128 110 Z", ORANGE, hl=(90, 200, 8, 22, 10))
    s.circle(128, 184, 20, "#7A4A28", shade=False, hl=False)
    s.rect(104, 224, 48, 12, "#7A4A28", rx=5, shade=False)
    s.stroke("M122 10 L122 228 M134 10 L134 228", "#FFF3D6", 2)
    s.end()


@sticker("trumpet", "small", "Horizontal")
def trumpet(s):
    s.path("M170 128 L232 60 L232 196 Z", GOLD)
    s.rect(26, 112, 160, 32, GOLD, rx=8)
    s.rect(14, 104, 24, 48, "#E3A322", rx=8, shade=False)
    for x in (80, 110, 140):
        s.rect(x - 7, 80, 14, 34, "#E3A322", rx=4, shade=False)
        s.circle(x, 76, 10, "#FFE07A", shade=False, hl=False)
    s.thick("M60 144 Q60 186 110 186 Q160 186 160 144", GOLD, 14)


@sticker("piano", "large", "None")
def piano(s):
    s.rect(20, 40, 216, 196, CHAR, rx=16)
    s.rect(34, 120, 188, 80, WHITE, shade=False)
    for i in range(1, 8):
        s.stroke(f"M{34 + i * 23.5} 120 L{34 + i * 23.5} 200", GREY, 3)
    for i in (1, 2, 4, 5, 6):
        s.rect(34 + i * 23.5 - 7, 120, 14, 46, INK, shade=False, line=False)
    s.rect(50, 58, 156, 44, "#5E5668", rx=8, shade=False)


# ---------------------------------------------------------------------------------------------
# Outdoors, winter and play
# ---------------------------------------------------------------------------------------------
@sticker("campfire", "medium", "NghiengNguoi")
def campfire(s):
    s.path("M128 20 Q200 90 190 160 Q180 204 128 206 Q76 204 66 160 Q56 90 96 60 Q100 100 116 110 "
           "Q108 60 128 20 Z", ORANGE, shade=False)
    s.path("M128 86 Q170 130 162 170 Q152 196 128 196 Q104 196 96 170 Q90 130 128 86 Z", YELLOW, shade=False,
           line=False)
    s.line(40, 226, 216, 190, BROWN, 26)
    s.line(40, 190, 216, 226, WOOD, 26)
    for x in (30, 226):
        s.circle(x, 230, 14, GREY, hl=False, shade=False)


@sticker("backpack", "medium", "None")
def backpack(s):
    s.thick("M92 64 Q92 20 128 20 Q164 20 164 64", "#2F7A5C", 14)
    s.rect(44, 56, 168, 186, DKGREEN, rx=44, hl=True)
    s.rect(72, 150, 112, 74, "#3A8F60", rx=18)
    s.rect(72, 150, 112, 26, "#2F7A5C", rx=12, shade=False)
    s.rect(116, 160, 24, 14, YELLOW, rx=4, shade=False)
    s.stroke("M76 96 L180 96", "#2F7A5C", 6)


@sticker("snowman", "medium", "None")
def snowman(s):
    s.circle(128, 184, 66, WHITE)
    s.circle(128, 88, 50, WHITE)
    s.thick("M70 150 L30 118 M186 150 L226 118", BROWN, 8)
    s.path("M76 120 Q128 146 180 120 L184 136 Q128 162 72 136 Z", RED, shade=False)
    s.rect(150, 128, 24, 54, RED, rx=6, shade=False)
    s.rect(80, 40, 96, 16, CHAR, rx=6, shade=False)
    s.rect(96, 2, 64, 44, CHAR, rx=6, shade=False)
    s.eye(110, 82, 7)
    s.eye(146, 82, 7)
    s.poly([(128, 92), (172, 104), (128, 106)], ORANGE, shade=False)
    for y in (166, 192, 218):
        s.dot(128, y, 7, CHAR)


@sticker("mitten", "small", "None")
def mitten(s):
    s.path("M62 200 L52 96 Q48 30 116 22 Q184 20 188 96 L194 130 Q232 106 238 140 Q244 176 196 200 Z", RED,
           hl=(92, 66, 10, 24, 20))
    s.rect(52, 192, 152, 48, WHITE, rx=14)
    for x in (76, 106, 136, 166):
        s.stroke(f"M{x} 204 L{x + 12} 228", "#D8DCE4", 5)
    for x, y in ((90, 110), (140, 90), (120, 150)):
        s.dot(x, y, 8, "#FFFFFF", opacity=0.8)


@sticker("sled", "medium", "Horizontal")
def sled(s):
    s.thick("M18 150 Q10 198 46 206 L226 206 Q248 200 240 186", SLATE, 10)
    s.stroke("M70 176 L70 206 M128 176 L128 206 M186 176 L186 206", SLATE, 8)
    s.rect(30, 130, 196, 48, RED, rx=12, hl=True)
    for x in (70, 128, 186):
        s.stroke(f"M{x} 138 L{x} 170", "#C8453F", 4)
    s.thick("M30 140 Q4 130 14 96", "#E8C08F", 6)


@sticker("scarf", "medium", "NghiengNguoi")
def scarf(s):
    s.path("M30 70 Q128 120 226 70 L232 110 Q128 170 24 110 Z", TEAL)
    s.path("M150 120 L190 128 L200 230 L156 238 Z", TEAL)
    for y in (150, 180, 210):
        s.stroke(f"M{160 + (y - 150) * 0.04} {y} L{194 + (y - 150) * 0.06} {y - 6}", YELLOW, 8)
    s.stroke("M70 96 L64 126 M110 110 L106 140 M150 110 L152 140 M190 96 L196 126", YELLOW, 8)
    s.stroke("M160 240 L160 252 M172 238 L174 252 M184 236 L188 250 M196 234 L200 248", TEAL, 5)


@sticker("snowflake", "small", "Vertical")
def snowflake(s):
    for i in range(6):
        a = i * 60
        x, y = polar(128, 128, 108, a)
        s.line(128, 128, x, y, "#BFE6FF", 12)
        for k in (0.55, 0.8):
            bx, by = polar(128, 128, 108 * k, a)
            for da in (-45, 45):
                tx, ty = polar(bx, by, 26 * (1.2 - k * 0.4), a + da)
                s.line(bx, by, tx, ty, "#BFE6FF", 9)
    s.circle(128, 128, 20, "#DFF3FF", hl=False, shade=False)


@sticker("swing", "large", "NghiengNguoi")
def swing(s):
    s.thick("M28 244 L70 20 M228 244 L186 20", RED, 14)
    s.rect(40, 12, 176, 24, BLUE, rx=10)
    s.stroke("M96 36 L96 176 M160 36 L160 176", CHAR, 5)
    s.rect(80, 170, 96, 20, YELLOW, rx=6)


@sticker("slide", "large", "None")
def slide(s):
    s.thick("M60 240 L60 50 M100 240 L100 50", SLATE, 10)
    for y in (80, 120, 160, 200):
        s.line(60, y, 100, y, GREY, 8)
    s.path("M94 44 L120 44 Q150 150 236 208 L236 236 L214 236 Q142 184 94 76 Z", YELLOW)
    s.rect(44, 34, 72, 18, RED, rx=8)


@sticker("seesaw", "large", "None")
def seesaw(s):
    s.poly([(128, 150), (176, 236), (80, 236)], RED)
    s.rect(14, 132, 228, 22, BLUE, rx=10, rot=(-14, 128, 143))
    for x, y in ((40, 160), (216, 116)):
        s.thick(f"M{x} {y} L{x} {y - 40}", YELLOW, 10)


@sticker("sandbox_shovel", "small", "NghiengNguoi")
def sandbox_shovel(s):
    s.group("rotate(30 128 128)")
    s.rect(118, 10, 20, 140, YELLOW, rx=8)
    s.rect(98, 6, 60, 20, YELLOW, rx=10, shade=False)
    s.path("M84 140 L172 140 L172 200 Q172 250 128 254 Q84 250 84 200 Z", RED, hl=(104, 180, 6, 20, 0))
    s.end()


@sticker("crane", "large", "None")
def crane(s):
    s.rect(40, 220, 120, 24, CHAR, rx=6, shade=False)
    s.rect(84, 40, 32, 184, YELLOW, shade=False)
    s.stroke("M84 60 L116 90 L84 120 L116 150 L84 180 L116 210", "#E3A322", 5)
    s.rect(20, 30, 224, 24, YELLOW)
    s.stroke("M30 42 L240 42", "#E3A322", 4)
    s.rect(28, 54, 40, 36, CHAR, rx=4, shade=False)
    s.rect(92, 54, 40, 40, ORANGE, rx=6, shade=False)
    s.rect(100, 60, 24, 16, SKY, rx=3, shade=False)
    s.stroke("M214 54 L214 150", CHAR, 4)
    s.thick("M204 150 L204 164 Q204 180 216 180 Q228 180 228 168", SLATE, 7)
    s.rect(176, 186, 64, 40, BLUE, rx=4)


# ---------------------------------------------------------------------------------------------
# Bits and pieces
# ---------------------------------------------------------------------------------------------
@sticker("heart", "small", "Vertical")
def heart(s):
    s.path("M128 232 Q20 160 22 86 Q26 26 80 24 Q114 24 128 60 Q142 24 176 24 Q230 26 234 86 Q236 160 128 232 Z",
           ROSE, hl=(70, 68, 12, 24, 40))


@sticker("crown", "small", "None")
def crown(s):
    s.poly([(22, 200), (30, 68), (84, 130), (128, 40), (172, 130), (226, 68), (234, 200)], GOLD)
    s.rect(22, 186, 212, 36, "#E3A322", rx=8, shade=False)
    for x, col in ((74, RED), (128, BLUE), (182, GREEN)):
        s.circle(x, 204, 11, col, shade=False, hl=False)
    for x, y in ((30, 68), (128, 40), (226, 68)):
        s.circle(x, y, 12, YELLOW, shade=False, hl=False)


@sticker("treasure_chest", "medium", "None")
def treasure_chest(s):
    s.rect(28, 112, 200, 120, BROWN, rx=10, hl=True)
    s.path("M28 112 Q28 40 128 40 Q228 40 228 112 Z", WOOD)
    for x in (60, 196):
        s.rect(x - 10, 46, 20, 186, GOLD, shade=False)
    s.rect(28, 104, 200, 18, GOLD, shade=False)
    s.rect(110, 110, 36, 44, YELLOW, rx=6, shade=False)
    s.circle(128, 128, 6, INK, shade=False, hl=False, line=False)


@sticker("key", "small", "NghiengNguoi")
def key(s):
    s.group("rotate(-35 128 128)")
    s.el("circle", cx=70, cy=128, r=38, fill="none", stroke=dark(GOLD), stroke_width=34)
    s.el("circle", cx=70, cy=128, r=38, fill="none", stroke=GOLD, stroke_width=24)
    s.rect(104, 116, 140, 24, GOLD, rx=6, shade=False)
    s.rect(196, 138, 16, 30, GOLD, rx=3, shade=False)
    s.rect(224, 138, 16, 38, GOLD, rx=3, shade=False)
    s.end()


@sticker("magnifier", "small", "None")
def magnifier(s):
    s.line(160, 160, 230, 230, BROWN, 28)
    s.circle(104, 104, 82, "#BFE6FF", hl=False, shade=False, line=False, opacity=0.8)
    s.el("circle", cx=104, cy=104, r=82, fill="none", stroke=dark(SLATE), stroke_width=30)
    s.el("circle", cx=104, cy=104, r=82, fill="none", stroke=SLATE, stroke_width=20)
    s.stroke("M60 80 Q72 56 98 50", "#FFFFFF", 10, opacity=0.9)


@sticker("paint_brush", "small", "NghiengNguoi")
def paint_brush(s):
    s.group("rotate(40 128 128)")
    s.rect(114, 96, 28, 160, WOOD, rx=10)
    s.rect(108, 70, 40, 34, GREY, rx=4, shade=False)
    s.path("M108 72 Q106 20 128 0 Q150 20 148 72 Z", BLUE, shade=False)
    s.end()


@sticker("pencil", "small", "NghiengNguoi")
def pencil(s):
    s.group("rotate(45 128 128)")
    s.rect(104, 60, 48, 160, YELLOW, hl=False)
    s.rect(104, 60, 16, 160, "#FFE07A", line=False, shade=False)
    s.poly([(104, 220), (152, 220), (128, 268)], TAN, shade=False)
    s.poly([(120, 252), (136, 252), (128, 268)], CHAR, shade=False, line=False)
    s.rect(104, 30, 48, 34, PINK, rx=6, shade=False)
    s.rect(104, 54, 48, 12, GREY, shade=False)
    s.end()


# ---------------------------------------------------------------------------------------------
# Desert trail
# ---------------------------------------------------------------------------------------------
@sticker("camel", "large", "NghiengNguoi")
def camel(s):
    for x in (70, 100, 160, 190):
        s.rect(x - 9, 150, 18, 90, TAN, rx=8)
    s.blob([("e", 130, 150, 84, 40), ("c", 104, 108, 36), ("c", 160, 112, 32),
            ("r", 196, 70, 24, 86, 12), ("e", 222, 66, 28, 18)], TAN, shade=[("e", 130, 178, 70, 10)])
    s.oval(108, 92, 14, 8, "#FFFFFF", opacity=0.5, rot=-30)
    s.eye(228, 60, 6)
    s.stroke("M236 76 Q242 80 248 76", INK, 4)
    s.thick("M48 150 Q34 170 40 196", TAN, 8)


@sticker("lizard", "small", "Horizontal")
def lizard(s):
    s.thick("M60 150 Q30 180 40 220", LIME, 18)
    for x1, y1, x2, y2 in ((100, 150, 78, 190), (160, 150, 184, 190), (96, 110, 70, 80), (160, 110, 190, 84)):
        s.line(x1, y1, x2, y2, LIME, 14)
    s.blob([("e", 128, 130, 44, 56), ("c", 128, 64, 40)], LIME, shade=[("e", 128, 170, 30, 10)])
    for x, y in ((112, 120), (146, 136), (124, 160)):
        s.dot(x, y, 8, GREEN)
    s.face(128, 60, 0.9)


@sticker("cowboy_hat", "medium", "NghiengNguoi")
def cowboy_hat(s):
    s.path("M16 168 Q40 196 128 196 Q216 196 240 168 Q216 150 128 154 Q40 150 16 168 Z", BROWN)
    s.path("M74 158 Q70 80 100 70 Q128 86 156 70 Q186 80 182 158 Q128 168 74 158 Z", WOOD,
           hl=(98, 96, 8, 20, 10))
    s.rect(74, 138, 108, 18, RED, rx=6, shade=False)
    s.dot(128, 147, 7, YELLOW)


@sticker("jug", "medium", "None")
def jug(s):
    s.thick("M180 90 Q228 100 214 150 Q204 180 176 176", "#D9804F", 14)
    s.path("M100 40 L156 40 L160 70 Q212 110 196 190 Q186 236 128 236 Q70 236 60 190 Q44 110 96 70 Z",
           "#E8925E", hl=(90, 120, 10, 30, 20))
    s.rect(92, 30, 72, 18, "#C9643A", rx=8, shade=False)
    s.stroke("M70 150 Q128 170 186 150", CREAM, 8)


@sticker("tumbleweed", "small", "Car")
def tumbleweed(s):
    s.circle(128, 128, 96, "#D8B878", hl=False)
    for i in range(9):
        a = i * 40
        x1, y1 = polar(128, 128, 90, a)
        x2, y2 = polar(128, 128, 90, a + 140)
        s.stroke(f"M{num(x1)} {num(y1)} Q128 128 {num(x2)} {num(y2)}", "#A8844A", 6)
    s.face(128, 128, 1.0)


@sticker("snake", "medium", "Horizontal")
def snake(s):
    s.thick("M30 210 Q80 160 128 200 Q176 240 210 190 Q236 150 200 120", ORANGE, 30)
    for x, y in ((60, 190), (128, 202), (196, 196)):
        s.dot(x, y, 7, YELLOW)
    s.blob([("e", 190, 92, 42, 34)], ORANGE)
    s.face(190, 88, 0.8, cheeks=False)
    s.thick("M230 104 L244 112", RED, 4)


@sticker("wagon_wheel", "medium", "Car")
def wagon_wheel(s):
    s.circle(128, 128, 104, WOOD, hl=False)
    s.circle(128, 128, 80, CREAM, hl=False, line=False)
    for a in range(0, 360, 45):
        x, y = polar(128, 128, 80, a)
        s.line(128, 128, x, y, BROWN, 10, outline=False)
    s.circle(128, 128, 20, BROWN)


@sticker("lantern", "small", "NghiengNguoi")
def lantern(s):
    s.thick("M96 50 Q128 10 160 50", SLATE, 8)
    s.rect(84, 50, 88, 24, SLATE, rx=8)
    s.rect(92, 74, 72, 120, "#FFE9A8", rx=14, hl=True)
    s.oval(128, 134, 18, 30, ORANGE)
    s.oval(128, 140, 9, 16, YELLOW)
    s.rect(80, 194, 96, 26, SLATE, rx=8)


# ---------------------------------------------------------------------------------------------
# Art class
# ---------------------------------------------------------------------------------------------
@sticker("palette", "medium", "NghiengNguoi")
def palette(s):
    s.path("M128 34 C216 34 246 100 230 150 C216 196 176 170 160 196 C144 230 104 232 72 214 "
           "C24 186 14 120 44 82 C66 52 96 34 128 34 Z", TAN, hl=(80, 70, 10, 26, 40))
    s.circle(170, 150, 16, CREAM, hl=False)
    for x, y, col in ((76, 110, RED), (112, 74, YELLOW), (158, 72, BLUE), (196, 104, GREEN), (88, 164, PURPLE)):
        s.circle(x, y, 17, col, shade=False)


@sticker("crayon", "small", "NghiengNguoi")
def crayon(s):
    s.group(transform="rotate(-35 128 128)")
    s.path("M96 60 L128 14 L160 60 Z", BLUE, shade=False)
    s.rect(96, 60, 64, 180, BLUE, rx=8, hl=True)
    s.rect(96, 96, 64, 22, NAVY, shade=False)
    s.rect(96, 190, 64, 22, NAVY, shade=False)
    s.end()


@sticker("scissors", "small", "Horizontal")
def scissors(s):
    s.path("M120 130 L236 60 L240 76 L136 142 Z", GREY, shade=False)
    s.path("M120 130 L236 200 L240 184 L136 118 Z", GREY, shade=False)
    for y in (82, 178):
        s.circle(64, y, 40, RED, hl=False)
        s.circle(64, y, 20, "#FFFFFF", hl=False, line=False)
    s.dot(128, 130, 8, SLATE)


@sticker("ruler", "small", "NghiengNguoi")
def ruler(s):
    s.rect(20, 96, 216, 64, YELLOW, rx=8, rot=(-20, 128, 128), hl=True)
    s.group(transform="rotate(-20 128 128)")
    for i in range(9):
        x = 40 + i * 22
        s.el("line", x1=x, y1=96, x2=x, y2=96 + (30 if i % 2 == 0 else 18), stroke=INK, stroke_width=4)
    s.end()


@sticker("easel", "large", "None")
def easel(s):
    s.line(80, 60, 40, 244, WOOD, 14)
    s.line(176, 60, 216, 244, WOOD, 14)
    s.line(128, 60, 128, 244, WOOD, 12)
    s.rect(50, 30, 156, 120, WHITE, rx=6)
    s.dot(100, 80, 22, YELLOW)
    s.flat([(60, 140), (110, 96), (150, 130), (180, 104), (196, 140)], GREEN)
    s.rect(40, 150, 176, 16, BROWN, rx=6)


@sticker("globe", "medium", "NghiengNguoi")
def globe(s):
    s.rect(84, 222, 88, 20, SLATE, rx=8)
    s.line(128, 200, 128, 222, SLATE, 12)
    s.thick("M44 160 A92 92 0 0 0 196 196", GOLD, 10)
    s.circle(128, 112, 84, SKY)
    s.blob([("e", 100, 92, 34, 24, -20), ("e", 150, 150, 26, 34, 20), ("c", 170, 80, 16)], GREEN)
    s.face(128, 118, 0.8, cheeks=False)


@sticker("paint_pot", "small", "None")
def paint_pot(s):
    s.path("M60 90 L196 90 L184 230 Q128 246 72 230 Z", "#D9E2EC", hl=(86, 130, 8, 28, 0))
    s.ellipse(128, 90, 68, 18, PINK, hl=False)
    s.path("M70 92 Q72 140 86 150 Q98 140 100 100 Z", PINK, shade=False)
    s.face(128, 170, 1.0)


@sticker("eraser", "small", "Horizontal")
def eraser(s):
    s.rect(36, 92, 184, 84, ROSE, rx=18, hl=True)
    s.rect(150, 92, 70, 84, "#5BA8E0", rx=18, shade=False)
    s.face(96, 130, 0.9)


# ---------------------------------------------------------------------------------------------
# Orchard harvest
# ---------------------------------------------------------------------------------------------
@sticker("basket", "medium", "None")
def basket(s):
    s.thick("M60 120 Q128 20 196 120", WOOD, 14)
    s.path("M36 118 L220 118 L196 230 Q128 244 60 230 Z", TAN, hl=(80, 150, 8, 26, 10))
    for y in (150, 185, 215):
        s.stroke(f"M{44 + (y - 118) * 0.2:.0f} {y} L{212 - (y - 118) * 0.2:.0f} {y}", WOOD, 5)
    for x, col in ((90, RED), (128, GREEN), (166, RED)):
        s.circle(x, 110, 24, col)


@sticker("wheelbarrow", "large", "Car")
def wheelbarrow(s):
    s.line(150, 150, 240, 110, WOOD, 12)
    s.line(90, 200, 80, 236, SLATE, 10)
    s.path("M20 90 L190 90 L160 190 L60 190 Z", GREEN, hl=(60, 110, 10, 30, 10))
    for x, col in ((70, ORANGE), (110, ORANGE), (150, YELLOW)):
        s.circle(x, 84, 22, col)
    s.circle(170, 210, 30, CHAR)
    s.circle(170, 210, 12, GREY, hl=False)


@sticker("ladder", "large", "NghiengNguoi")
def ladder(s):
    s.line(84, 20, 64, 240, WOOD, 14)
    s.line(172, 20, 192, 240, WOOD, 14)
    for i in range(5):
        y = 50 + i * 44
        s.line(84 - (y - 20) * 0.09, y, 172 + (y - 20) * 0.09, y, TAN, 10)


@sticker("scarecrow", "large", "NghiengNguoi")
def scarecrow(s):
    s.line(128, 120, 128, 246, BROWN, 14)
    s.line(30, 130, 226, 130, BROWN, 12)
    s.path("M72 112 L184 112 L170 200 L86 200 Z", BLUE, hl=(96, 140, 8, 24, 10))
    s.rect(86, 140, 26, 26, RED, rx=4, shade=False)
    for x in (30, 226):
        s.flat([(x - 14, 140), (x, 120), (x + 14, 140), (x, 160)], YELLOW)
    s.circle(128, 74, 40, TAN)
    s.face(128, 78, 0.9)
    s.path("M72 50 L184 50 L160 38 L150 6 L106 6 L96 38 Z", WOOD)


@sticker("hedgehog", "small", "Horizontal")
def hedgehog(s):
    pts = []
    for i in range(15):
        a = 180 + i * 12.8
        r = 110 if i % 2 == 0 else 78
        pts.append(polar(124, 170, r, a))
    s.poly(pts + [(230, 170)], BROWN)
    s.blob([("e", 176, 176, 56, 44), ("c", 214, 178, 18)], TAN)
    s.dot(238, 176, 9, INK)
    s.eye(190, 160, 7)
    s.oval(190, 186, 8, 5, "#FF7B9C", opacity=0.55)


@sticker("squirrel", "medium", "NghiengNguoi")
def squirrel(s):
    s.path("M120 220 Q10 230 30 120 Q40 30 110 40 Q150 50 130 90 Q80 80 86 140 Q96 190 150 200 Z",
           ORANGE, hl=(60, 90, 10, 30, 20))
    s.blob([("e", 160, 180, 44, 52), ("c", 170, 100, 40), ("e", 150, 62, 12, 20, -20), ("e", 192, 66, 12, 20, 20)],
           "#E88A3C", shade=[("e", 160, 214, 30, 8)])
    s.oval(168, 190, 24, 32, CREAM)
    s.face(170, 100, 0.8)


@sticker("acorn", "small", "NghiengNguoi")
def acorn(s):
    s.path("M70 110 Q70 220 128 240 Q186 220 186 110 Z", "#D9904F", hl=(96, 150, 9, 26, 10))
    s.path("M52 116 Q52 56 128 52 Q204 56 204 116 Z", BROWN)
    s.line(128, 52, 140, 20, BROWN, 10)
    s.face(128, 170, 0.9)


@sticker("grapes", "small", "None")
def grapes(s):
    for x, y in ((92, 100), (128, 100), (164, 100), (110, 136), (146, 136), (92, 172), (128, 172),
                 (164, 172), (110, 208), (146, 208), (128, 240)):
        s.circle(x, y - 10, 22, PURPLE)
    s.line(128, 70, 136, 24, BROWN, 8)
    s.path("M136 40 Q190 10 210 50 Q170 70 136 40 Z", GREEN, shade=False)


# ---------------------------------------------------------------------------------------------
# Music stage
# ---------------------------------------------------------------------------------------------
@sticker("microphone", "medium", "NghiengNguoi")
def microphone(s):
    s.rect(84, 232, 88, 16, SLATE, rx=8)
    s.line(128, 150, 128, 232, GREY, 10)
    s.rect(104, 110, 48, 70, CHAR, rx=14)
    s.circle(128, 76, 52, GREY, hl=True)
    for y in (56, 76, 96):
        s.stroke(f"M92 {y} L164 {y}", SLATE, 4)


@sticker("violin", "medium", "NghiengNguoi")
def violin(s):
    s.group(transform="rotate(25 128 128)")
    s.rect(118, 6, 20, 90, CHAR, rx=6)
    s.blob([("e", 128, 126, 46, 40), ("e", 128, 196, 58, 50), ("r", 96, 130, 64, 60, 10)], "#C9723F")
    s.stroke("M108 170 Q116 180 108 190", INK, 5)
    s.stroke("M148 170 Q140 180 148 190", INK, 5)
    s.rect(120, 210, 16, 30, CHAR, rx=4, shade=False)
    s.end()


@sticker("maracas", "small", "Horizontal")
def maracas(s):
    for cx, rot, col in ((90, -20, RED), (166, 20, YELLOW)):
        s.group(transform=f"rotate({rot} {cx} 128)")
        s.line(cx, 130, cx, 236, WOOD, 14)
        s.ellipse(cx, 88, 44, 56, col)
        s.stroke(f"M{cx - 40} 88 Q{cx} 108 {cx + 40} 88", WHITE, 6)
        s.end()


@sticker("xylophone", "large", "None")
def xylophone(s):
    cols = (RED, ORANGE, YELLOW, GREEN, TEAL, BLUE, PURPLE)
    for i, col in enumerate(cols):
        h = 150 - i * 12
        x = 24 + i * 30
        s.rect(x, 128 - h / 2, 26, h, col, rx=6)
    s.line(24, 128, 230, 128, WOOD, 6, outline=False)
    s.line(150, 230, 220, 170, WOOD, 8)
    s.circle(150, 230, 12, RED)


@sticker("headphones", "small", "NghiengNguoi")
def headphones(s):
    s.thick("M50 160 Q50 40 128 40 Q206 40 206 160", SLATE, 18)
    for x in (50, 206):
        s.rect(x - 28, 140, 56, 84, PINK, rx=22, hl=True)


@sticker("music_note", "small", "Vertical")
def music_note(s):
    s.path("M90 60 L200 30 L200 180 L184 180 L184 70 L106 92 L106 200 L90 200 Z", NAVY, shade=False)
    s.ellipse(74, 200, 36, 28, NAVY, rot=-20)
    s.ellipse(168, 180, 36, 28, NAVY, rot=-20)


@sticker("speaker", "medium", "None")
def speaker(s):
    s.rect(56, 20, 144, 216, CHAR, rx=16, hl=True)
    s.circle(128, 160, 50, SLATE, hl=False)
    s.circle(128, 160, 22, GREY, hl=False)
    s.circle(128, 66, 24, SLATE, hl=False)


@sticker("spotlight", "medium", "NghiengNguoi")
def spotlight(s):
    s.flat([(150, 100), (250, 250), (40, 250)], "#FFF3B0", opacity=0.6)
    s.line(128, 20, 128, 60, SLATE, 10)
    s.path("M80 60 L176 60 L196 130 L60 130 Z", SLATE)
    s.ellipse(128, 132, 68, 16, YELLOW, hl=False)


# ---------------------------------------------------------------------------------------------
# Mountain hike
# ---------------------------------------------------------------------------------------------
@sticker("goat", "medium", "NghiengNguoi")
def goat(s):
    for x in (76, 104, 156, 182):
        s.rect(x - 9, 160, 18, 80, WHITE, rx=8)
    s.blob([("e", 128, 150, 76, 44), ("c", 196, 96, 36)], WHITE, shade=[("e", 128, 182, 60, 8)])
    s.thick("M186 66 Q170 30 150 40", GREY, 10)
    s.thick("M206 66 Q214 30 234 40", GREY, 10)
    s.path("M200 130 L210 170 L190 160 Z", GREY, shade=False)
    s.face(196, 98, 0.8)


@sticker("eagle", "medium", "Kite")
def eagle(s):
    s.path("M128 130 Q60 60 8 96 Q60 110 90 150 Z", BROWN)
    s.path("M128 130 Q196 60 248 96 Q196 110 166 150 Z", BROWN)
    s.ellipse(128, 150, 40, 54, BROWN)
    s.circle(128, 96, 30, WHITE)
    s.path("M120 106 L150 110 L128 124 Z", YELLOW, shade=False)
    s.eye(118, 90, 6)
    s.eye(140, 90, 6)


@sticker("binoculars", "small", "None")
def binoculars(s):
    for x in (80, 176):
        s.rect(x - 36, 70, 72, 120, CHAR, rx=20)
        s.circle(x, 196, 40, SLATE)
        s.circle(x, 196, 24, SKY, hl=True)
    s.rect(110, 100, 36, 50, GREY, rx=8)


@sticker("boots", "small", "None")
def boots(s):
    for x in (40, 136):
        s.path(f"M{x} 40 L{x + 60} 40 L{x + 64} 180 L{x + 90} 190 Q{x + 96} 230 {x + 80} 232 L{x} 232 Z",
               BROWN, hl=(x + 24, 80, 8, 20, 0))
        s.rect(x - 4, 222, 98, 16, CHAR, rx=6, shade=False)
        for y in (80, 110, 140):
            s.stroke(f"M{x + 14} {y} L{x + 46} {y}", TAN, 5)


@sticker("flag", "medium", "Horizontal")
def flag(s):
    s.line(60, 20, 60, 244, GREY, 10)
    s.path("M66 30 Q130 10 160 40 Q196 70 236 50 L236 140 Q196 160 160 130 Q130 100 66 120 Z", RED,
           hl=(110, 50, 8, 20, 70))
    s.poly(star_points(146, 84, 26, 11), YELLOW, line=False)
    s.dot(60, 20, 12, GOLD)


@sticker("compass", "small", "NghiengNguoi")
def compass(s):
    s.circle(128, 128, 100, GOLD)
    s.circle(128, 128, 78, CREAM, hl=False)
    s.flat([(128, 60), (146, 128), (110, 128)], RED)
    s.flat([(128, 196), (146, 128), (110, 128)], SLATE)
    s.dot(128, 128, 10, CHAR)


@sticker("map_scroll", "medium", "NghiengNguoi")
def map_scroll(s):
    s.rect(40, 56, 176, 150, CREAM, rx=8)
    s.stroke("M70 170 Q100 120 130 150 T190 90", RED, 6)
    s.dot(190, 90, 10, RED)
    s.thick("M70 176 L82 164 M82 176 L70 164", CHAR, 4)
    for x in (36, 220):
        s.rect(x - 14, 40, 28, 182, TAN, rx=14)


@sticker("waterfall_rock", "large", "None")
def waterfall_rock(s):
    s.path("M20 240 L40 100 Q70 40 128 50 Q190 40 220 110 L240 240 Z", GREY, hl=(60, 110, 10, 28, 20))
    s.path("M100 60 L156 60 L170 240 L86 240 Z", SKY, shade=False)
    for x in (110, 128, 146):
        s.stroke(f"M{x} 70 L{x + 4} 230", "#FFFFFF", 5, opacity=0.8)
    s.ellipse(128, 240, 70, 14, "#BFE3F7", hl=False, line=False)


# ---------------------------------------------------------------------------------------------
# Bakery
# ---------------------------------------------------------------------------------------------
@sticker("croissant", "small", "None")
def croissant(s):
    s.blob([("e", 128, 150, 50, 56), ("e", 70, 170, 40, 32, -30), ("e", 186, 170, 40, 32, 30),
            ("e", 34, 196, 24, 18, -50), ("e", 222, 196, 24, 18, 50)], GOLD, shade=[("e", 128, 196, 40, 10)])
    for x in (100, 156):
        s.stroke(f"M{x} 110 Q{x + (128 - x) * 0.3:.0f} 160 {x} 200", dark(GOLD, 0.3), 6)
    s.face(128, 150, 0.8)


@sticker("pie", "medium", "None")
def pie(s):
    s.ellipse(128, 170, 112, 50, "#D9904F", hl=False)
    s.path("M24 160 Q128 80 232 160 Q128 200 24 160 Z", TAN, hl=(90, 130, 10, 30, 80))
    for x in (80, 128, 176):
        s.stroke(f"M{x - 14} 140 L{x + 14} 160", BROWN, 6)
    for x, y in ((96, 124), (160, 124)):
        s.dot(x, y, 8, RED)


@sticker("rolling_pin", "small", "NghiengNguoi")
def rolling_pin(s):
    s.group(transform="rotate(-20 128 128)")
    s.line(14, 128, 60, 128, BROWN, 18)
    s.line(196, 128, 242, 128, BROWN, 18)
    s.rect(56, 92, 144, 72, WOOD, rx=30, hl=True)
    s.end()


@sticker("whisk", "small", "NghiengNguoi")
def whisk(s):
    s.rect(106, 170, 44, 80, RED, rx=18, hl=True)
    for dx in (-44, -20, 0, 20, 44):
        s.stroke(f"M128 180 Q{128 + dx * 1.6:.0f} 100 128 16", GREY, 10)


@sticker("cookie", "small", "Car")
def cookie(s):
    s.circle(128, 128, 96, "#D9A066")
    for x, y in ((90, 96), (156, 90), (120, 150), (176, 150), (84, 170)):
        s.dot(x, y, 12, BROWN)
    s.face(128, 124, 0.8, mouth=True)


@sticker("jam_jar", "small", "None")
def jam_jar(s):
    s.rect(62, 74, 132, 160, "#E8475C", rx=30, hl=True)
    s.rect(52, 36, 152, 48, RED, rx=10)
    s.path("M52 56 Q80 30 104 56 Q128 30 152 56 Q176 30 204 56 L204 84 L52 84 Z", WHITE, shade=False)
    s.rect(86, 130, 84, 60, CREAM, rx=8, shade=False)
    s.dot(128, 160, 14, "#E8475C")


@sticker("mixing_bowl", "medium", "None")
def mixing_bowl(s):
    s.path("M20 110 L236 110 Q230 230 128 230 Q26 230 20 110 Z", SKY, hl=(70, 150, 10, 30, 30))
    s.ellipse(128, 110, 108, 22, CREAM, hl=False)
    s.line(150, 100, 210, 20, WOOD, 12)
    s.face(128, 170, 1.0)


@sticker("pretzel", "small", "None")
def pretzel(s):
    s.thick("M128 200 Q40 120 80 70 Q120 40 140 110 Q150 170 200 210", "#B86B36", 26)
    s.thick("M128 200 Q216 120 176 70 Q136 40 116 110 Q106 170 56 210", "#B86B36", 26)
    for x, y in ((80, 90), (176, 90), (128, 150), (96, 180), (160, 180)):
        s.dot(x, y, 5, "#FFFFFF")


@sticker("milk_bottle", "small", "None")
def milk_bottle(s):
    s.path("M100 20 L156 20 L156 60 Q196 90 196 140 L196 236 L60 236 L60 140 Q60 90 100 60 Z", WHITE,
           hl=(84, 130, 8, 30, 0))
    s.rect(96, 12, 64, 26, BLUE, rx=8, shade=False)
    s.rect(72, 150, 112, 50, SKY, rx=8, shade=False)
    s.face(128, 170, 0.8, cheeks=False)


# ---------------------------------------------------------------------------------------------
# Rainforest
# ---------------------------------------------------------------------------------------------
@sticker("monkey", "medium", "NghiengNguoi")
def monkey(s):
    s.thick("M170 200 Q240 200 230 130 Q222 100 200 110", BROWN, 12)
    s.blob([("e", 128, 190, 50, 50), ("c", 128, 100, 62), ("c", 62, 96, 24), ("c", 194, 96, 24)], BROWN)
    s.blob([("e", 128, 116, 44, 34), ("e", 108, 88, 20, 22), ("e", 148, 88, 20, 22)], TAN)
    s.eye(110, 88, 7)
    s.eye(146, 88, 7)
    s.stroke("M114 122 Q128 134 142 122", INK, 5)
    s.oval(128, 196, 28, 30, TAN)


@sticker("parrot", "medium", "Kite")
def parrot(s):
    s.path("M120 180 L100 250 L130 250 L150 186 Z", BLUE, shade=False)
    s.blob([("e", 130, 140, 52, 68), ("c", 136, 70, 44)], RED, shade=[("e", 130, 190, 36, 10)])
    s.path("M86 120 Q60 170 100 210 Q130 170 120 120 Z", YELLOW, shade=False)
    s.path("M170 64 Q204 70 196 100 Q184 88 166 88 Z", CHAR, shade=False)
    s.circle(146, 62, 14, WHITE, hl=False)
    s.eye(148, 62, 7)


@sticker("elephant", "large", "NghiengNguoi")
def elephant(s):
    for x in (72, 110, 150, 188):
        s.rect(x - 14, 160, 28, 80, GREY, rx=10)
    s.blob([("e", 128, 146, 92, 60)], GREY, shade=[("e", 128, 186, 72, 10)])
    s.ellipse(188, 104, 46, 52, "#B9C3D0")
    s.thick("M216 120 Q244 170 226 210", GREY, 22)
    s.ellipse(178, 104, 28, 36, PINK, hl=False)
    s.eye(214, 96, 7)


@sticker("crocodile", "large", "Horizontal")
def crocodile(s):
    s.path("M10 170 Q40 120 110 130 L230 130 Q250 150 230 170 L110 180 Q60 200 10 170 Z", GREEN,
           hl=(80, 140, 8, 30, 80))
    for x in (130, 160, 190, 220):
        s.flat([(x, 168), (x + 10, 182), (x + 20, 168)], "#FFFFFF")
    for x in (60, 90):
        s.dot(x, 126, 10, DKGREEN)
    for x in (80, 150):
        s.rect(x, 176, 24, 40, GREEN, rx=10)
    s.circle(140, 118, 18, WHITE, hl=False)
    s.eye(142, 118, 8)


@sticker("tiger", "medium", "NghiengNguoi")
def tiger(s):
    s.blob([("c", 128, 136, 92), ("c", 54, 64, 28), ("c", 202, 64, 28)], ORANGE)
    for x1, y1, x2, y2 in ((128, 46, 128, 84), (92, 52, 100, 84), (164, 52, 156, 84), (40, 130, 80, 136),
                           (216, 130, 176, 136), (44, 160, 82, 158), (212, 160, 174, 158)):
        s.stroke(f"M{x1} {y1} L{x2} {y2}", CHAR, 10)
    s.oval(128, 176, 50, 36, CREAM)
    s.face(128, 132, 1.1)
    s.dot(128, 160, 9, PINK)


@sticker("coconut", "small", "None")
def coconut(s):
    s.circle(128, 140, 92, BROWN)
    s.path("M40 120 Q128 60 216 120 Q200 40 128 40 Q56 40 40 120 Z", "#8A5A34", shade=False)
    for x in (104, 128, 152):
        s.dot(x, 100, 9, "#5E3A20")
    s.face(128, 160, 0.9)


@sticker("hibiscus", "small", "Vertical")
def hibiscus(s):
    for a in range(0, 360, 72):
        x, y = polar(128, 128, 56, a - 90)
        s.circle(x, y, 50, ROSE, hl=False)
    s.circle(128, 128, 30, "#FFB3C7", hl=False)
    s.line(128, 128, 176, 70, YELLOW, 8)
    s.dot(176, 70, 12, ORANGE)


@sticker("beetle", "small", "Horizontal")
def beetle(s):
    for y in (110, 150, 190):
        s.line(40, y, 216, y, CHAR, 8)
    s.ellipse(128, 150, 74, 86, TEAL, hl=True)
    s.line(128, 70, 128, 236, dark(TEAL, 0.3), 6, outline=False)
    s.circle(128, 60, 36, CHAR)
    s.eye(114, 56, 6)
    s.eye(142, 56, 6)


@sticker("pineapple", "medium", "None")
def pineapple(s):
    for dx, h in ((-30, 80), (0, 100), (30, 80)):
        s.path(f"M{128 + dx - 14} 90 L{128 + dx} {90 - h} L{128 + dx + 14} 90 Z", GREEN, shade=False)
    s.ellipse(128, 166, 70, 86, GOLD)
    for k in range(-3, 4):
        s.stroke(f"M{128 + k * 28 - 40} 100 L{128 + k * 28 + 40} 236", dark(GOLD, 0.3), 4)
    s.face(128, 160, 1.0)


# ---------------------------------------------------------------------------------------------
# Polar bay
# ---------------------------------------------------------------------------------------------
@sticker("polar_bear", "large", "NghiengNguoi")
def polar_bear(s):
    for x in (70, 104, 160, 194):
        s.rect(x - 16, 150, 32, 84, WHITE, rx=14)
    s.blob([("e", 120, 150, 90, 54), ("c", 200, 110, 44), ("c", 188, 70, 14), ("c", 224, 76, 14)], WHITE,
           shade=[("e", 120, 190, 70, 10)])
    s.dot(236, 114, 9, INK)
    s.eye(206, 100, 7)
    s.oval(210, 124, 8, 5, "#FF7B9C", opacity=0.55)


@sticker("seal", "medium", "Horizontal")
def seal(s):
    s.path("M30 200 Q20 120 100 100 Q170 80 200 140 Q220 190 240 220 Q160 230 30 200 Z", GREY,
           hl=(80, 130, 10, 30, 70))
    s.circle(172, 80, 44, GREY)
    s.face(176, 80, 0.8)
    s.path("M90 190 L60 236 L120 214 Z", SLATE, shade=False)
    s.circle(160, 24, 20, RED)


@sticker("igloo", "large", "None")
def igloo(s):
    s.path("M20 220 Q20 50 128 50 Q236 50 236 220 Z", "#EAF6FF", hl=(70, 100, 10, 30, 40))
    for y in (100, 150, 190):
        s.stroke(f"M{30 + (220 - y) * 0.25:.0f} {y} L{226 - (220 - y) * 0.25:.0f} {y}", "#BFD7EA", 5)
    s.path("M90 220 Q90 150 128 150 Q166 150 166 220 Z", "#5E7C99", shade=False)


@sticker("iceberg", "large", "Vertical")
def iceberg(s):
    s.path("M10 200 L60 80 L100 110 L140 30 L200 120 L246 200 Z", "#DDF3FF", hl=(100, 90, 8, 30, 30))
    s.path("M140 30 L200 120 L170 130 Z", "#BCE4F7", shade=False)
    s.ellipse(128, 206, 120, 16, SKY, hl=False)


@sticker("husky", "medium", "NghiengNguoi")
def husky(s):
    s.blob([("e", 128, 190, 62, 52), ("c", 128, 110, 62), ("p", [(70, 80), (74, 20), (110, 56)]),
            ("p", [(186, 80), (182, 20), (146, 56)])], SLATE)
    s.path("M86 110 Q128 70 170 110 Q170 170 128 176 Q86 170 86 110 Z", WHITE, shade=False)
    s.face(128, 118, 0.9, cheeks=False)
    s.dot(128, 140, 10, INK)
    s.thick("M180 210 Q236 190 222 140", SLATE, 16)


@sticker("ice_skates", "small", "NghiengNguoi")
def ice_skates(s):
    s.path("M60 40 L130 40 L134 150 L200 160 Q216 190 196 200 L60 200 Z", WHITE, hl=(84, 80, 8, 24, 0))
    for y in (70, 100, 130):
        s.stroke(f"M80 {y} L116 {y}", RED, 6)
    s.line(50, 230, 214, 230, GREY, 8)
    s.line(80, 200, 80, 230, GREY, 6, outline=False)
    s.line(180, 200, 180, 230, GREY, 6, outline=False)


@sticker("earmuffs", "small", "NghiengNguoi")
def earmuffs(s):
    s.thick("M56 150 Q56 40 128 40 Q200 40 200 150", PURPLE, 14)
    for x in (56, 200):
        s.circle(x, 160, 46, PINK, hl=True)


@sticker("snow_globe", "small", "Vertical")
def snow_globe(s):
    s.path("M50 200 L206 200 L190 244 L66 244 Z", WOOD)
    s.circle(128, 116, 92, "#CFEFFF")
    s.path("M88 190 L128 120 L168 190 Z", DKGREEN, shade=False)
    for x, y in ((80, 80), (170, 70), (120, 60), (190, 130), (70, 140)):
        s.dot(x, y, 7, "#FFFFFF")
    s.oval(94, 70, 20, 10, "#FFFFFF", opacity=0.6, rot=-30)


# ---------------------------------------------------------------------------------------------
# Pirate cove
# ---------------------------------------------------------------------------------------------
@sticker("pirate_hat", "small", "NghiengNguoi")
def pirate_hat(s):
    s.path("M16 170 Q40 60 128 60 Q216 60 240 170 Q128 140 16 170 Z", CHAR, hl=(80, 100, 10, 30, 60))
    s.path("M16 170 Q128 140 240 170 L230 190 Q128 162 26 190 Z", GOLD, shade=False)
    s.circle(128, 110, 22, WHITE, hl=False)
    s.dot(120, 106, 5, INK)
    s.dot(136, 106, 5, INK)


@sticker("cannon", "medium", "None")
def cannon(s):
    s.rect(30, 60, 170, 70, CHAR, rx=30, rot=(-15, 128, 96), hl=True)
    s.circle(205, 70, 20, SLATE)
    s.rect(50, 150, 130, 40, WOOD, rx=8)
    for x in (80, 160):
        s.circle(x, 200, 36, BROWN)
        s.circle(x, 200, 10, TAN, hl=False)


@sticker("spyglass", "small", "NghiengNguoi")
def spyglass(s):
    s.group(transform="rotate(-30 128 128)")
    s.rect(20, 106, 70, 44, GOLD, rx=8)
    s.rect(86, 100, 80, 56, BROWN, rx=8)
    s.rect(162, 92, 76, 72, GOLD, rx=10, hl=True)
    s.end()


@sticker("barrel", "medium", "None")
def barrel(s):
    s.path("M60 30 L196 30 Q226 128 196 226 L60 226 Q30 128 60 30 Z", WOOD, hl=(80, 80, 8, 30, 0))
    for y in (60, 196):
        s.stroke(f"M52 {y} L204 {y}", SLATE, 10)
    for x in (100, 156):
        s.stroke(f"M{x} 34 Q{x + (x - 128) * 0.4:.0f} 128 {x} 222", BROWN, 4)


@sticker("gold_coin", "small", "Vertical")
def gold_coin(s):
    s.circle(128, 128, 100, GOLD)
    s.circle(128, 128, 72, YELLOW, hl=False)
    s.poly(star_points(128, 132, 46, 20), GOLD, line=False)


@sticker("rowboat", "medium", "Horizontal")
def rowboat(s):
    s.line(50, 80, 210, 200, TAN, 10)
    s.path("M16 140 L240 140 Q220 210 128 212 Q36 210 16 140 Z", RED, hl=(60, 160, 8, 30, 80))
    s.rect(16, 136, 224, 16, WOOD, rx=6, shade=False)


@sticker("pirate_flag", "medium", "Horizontal")
def pirate_flag(s):
    s.line(50, 14, 50, 246, BROWN, 10)
    s.path("M56 30 L226 40 Q200 90 226 140 L56 130 Z", CHAR, hl=(90, 50, 8, 20, 80))
    s.circle(140, 80, 24, WHITE, hl=False)
    s.dot(132, 76, 5, INK)
    s.dot(148, 76, 5, INK)
    s.stroke("M112 112 L168 112", WHITE, 8)


@sticker("bottle_message", "small", "NghiengNguoi")
def bottle_message(s):
    s.group(transform="rotate(-35 128 128)")
    s.rect(108, 16, 40, 40, BROWN, rx=6)
    s.path("M104 56 L152 56 L152 80 Q196 100 196 150 L196 230 L60 230 L60 150 Q60 100 104 80 Z", "#BFE8D8",
           hl=(80, 140, 8, 30, 0))
    s.rect(84, 130, 88, 60, CREAM, rx=10, shade=False)
    s.stroke("M96 150 L160 150 M96 170 L150 170", BROWN, 4)
    s.end()


# ---------------------------------------------------------------------------------------------
# Building site
# ---------------------------------------------------------------------------------------------
@sticker("digger", "large", "Car")
def digger(s):
    s.line(150, 110, 210, 40, YELLOW, 20)
    s.line(210, 40, 236, 120, YELLOW, 16)
    s.path("M220 120 L250 150 L214 168 Z", SLATE, shade=False)
    s.rect(30, 110, 140, 70, YELLOW, rx=12, hl=True)
    s.rect(40, 50, 80, 70, YELLOW, rx=10)
    s.rect(54, 62, 52, 40, SKY, rx=6, shade=False)
    s.rect(20, 180, 170, 50, CHAR, rx=25)
    for x in (46, 105, 164):
        s.circle(x, 205, 16, GREY, hl=False)


@sticker("cement_mixer", "large", "Car")
def cement_mixer(s):
    s.rect(160, 90, 80, 100, ORANGE, rx=12, hl=True)
    s.rect(176, 104, 48, 36, SKY, rx=6, shade=False)
    s.ellipse(94, 120, 84, 60, GREY, rot=-15)
    for k in range(3):
        s.stroke(f"M{50 + k * 36} 70 L{80 + k * 36} 176", SLATE, 8)
    s.rect(10, 180, 236, 26, SLATE, rx=8)
    for x in (50, 120, 200):
        s.circle(x, 214, 26, CHAR)


@sticker("hard_hat", "small", "NghiengNguoi")
def hard_hat(s):
    s.path("M40 170 Q40 60 128 60 Q216 60 216 170 Z", YELLOW, hl=(90, 96, 10, 30, 40))
    s.rect(16, 166, 224, 28, GOLD, rx=10)
    s.rect(112, 50, 32, 120, GOLD, rx=10, shade=False)


@sticker("traffic_cone", "small", "None")
def traffic_cone(s):
    s.path("M100 30 L156 30 L200 214 L56 214 Z", ORANGE, hl=(110, 90, 6, 30, 10))
    s.path("M86 100 L170 100 L180 140 L76 140 Z", WHITE, shade=False)
    s.rect(30, 210, 196, 30, ORANGE, rx=8)


@sticker("toolbox", "medium", "None")
def toolbox(s):
    s.thick("M90 80 L90 50 L166 50 L166 80", SLATE, 12)
    s.rect(28, 80, 200, 140, RED, rx=14, hl=True)
    s.rect(28, 126, 200, 20, dark(RED, 0.3), shade=False)
    s.rect(110, 120, 36, 32, GREY, rx=6)


@sticker("hammer", "small", "NghiengNguoi")
def hammer(s):
    s.line(70, 240, 160, 90, WOOD, 22)
    s.path("M100 80 L190 20 L240 80 L200 110 L170 80 L140 120 Z", GREY)


@sticker("wrench", "small", "NghiengNguoi")
def wrench(s):
    s.line(60, 200, 170, 90, SLATE, 30)
    s.path("M150 40 A56 56 0 1 0 216 106 L190 110 L170 86 L176 60 Z", GREY)
    s.circle(56, 204, 30, GREY)
    s.circle(56, 204, 12, CREAM, hl=False, line=False)


@sticker("bricks", "medium", "None")
def bricks(s):
    for row in range(4):
        off = 0 if row % 2 == 0 else 36
        for k in range(4):
            x = 24 + off + k * 72
            if x + 64 > 240:
                continue
            s.rect(x, 60 + row * 44, 64, 38, "#D9603E", rx=6)


# ---------------------------------------------------------------------------------------------
# Dinosaur valley
# ---------------------------------------------------------------------------------------------
@sticker("t_rex", "large", "NghiengNguoi")
def t_rex(s):
    s.thick("M60 160 Q10 200 20 240", GREEN, 30)
    for x in (100, 150):
        s.rect(x - 16, 170, 32, 70, GREEN, rx=12)
    s.blob([("e", 120, 150, 70, 56), ("e", 176, 76, 60, 44)], GREEN, shade=[("e", 120, 190, 50, 10)])
    s.line(150, 140, 176, 160, GREEN, 12)
    s.oval(120, 160, 40, 30, LIME)
    s.eye(190, 62, 8)
    s.stroke("M170 100 Q200 112 230 96", INK, 5)


@sticker("long_neck", "large", "Horizontal")
def long_neck(s):
    s.thick("M170 140 Q190 50 220 30", TEAL, 34)
    s.thick("M60 150 Q20 170 10 220", TEAL, 24)
    for x in (80, 110, 160, 190):
        s.rect(x - 14, 160, 28, 80, TEAL, rx=10)
    s.ellipse(130, 150, 80, 50, TEAL)
    s.ellipse(228, 28, 24, 16, TEAL)
    s.eye(232, 22, 5)
    for x in (110, 140, 170):
        s.dot(x, 120, 9, "#7FDDD2")


@sticker("triceratops", "large", "NghiengNguoi")
def triceratops(s):
    for x in (70, 110, 150, 180):
        s.rect(x - 14, 160, 28, 70, ORANGE, rx=10)
    s.ellipse(120, 150, 80, 50, ORANGE)
    s.path("M170 80 Q250 60 240 150 Q220 170 180 160 Z", "#F7B26A")
    s.circle(200, 140, 34, ORANGE)
    for x1, y1, x2, y2 in ((196, 110, 220, 60), (220, 130, 250, 100)):
        s.path(f"M{x1 - 6} {y1} L{x2} {y2} L{x1 + 8} {y1 + 6} Z", CREAM, shade=False)
    s.eye(206, 136, 7)


@sticker("dino_egg", "small", "Vertical")
def dino_egg(s):
    s.ellipse(128, 140, 80, 100, CREAM)
    for x, y, r in ((100, 100, 14), (150, 150, 18), (110, 190, 12), (160, 90, 10)):
        s.dot(x, y, r, LIME)
    s.stroke("M48 150 L80 130 L100 160 L130 130 L160 160 L180 130 L208 150", BROWN, 6)


@sticker("volcano", "large", "None")
def volcano(s):
    s.path("M10 240 L96 70 L160 70 L246 240 Z", BROWN, hl=(90, 130, 10, 40, 20))
    s.path("M96 70 L160 70 L150 120 Q128 100 110 130 Z", ORANGE, shade=False)
    for x, y, r in ((110, 40, 22), (146, 30, 26), (128, 10, 16)):
        s.circle(x, y, r, "#D9D2C6", hl=False)


@sticker("fern", "medium", "NghiengNguoi")
def fern(s):
    for dx, rot in ((-60, -30), (0, 0), (60, 30)):
        s.group(transform=f"rotate({rot} 128 240)")
        s.stroke("M128 240 L128 40", DKGREEN, 8)
        for k in range(8):
            y = 60 + k * 22
            w = 20 + k * 5
            s.oval(128 - w / 2, y, w / 2, 9, GREEN)
            s.oval(128 + w / 2, y, w / 2, 9, GREEN)
        s.end()


@sticker("pterodactyl", "medium", "Kite")
def pterodactyl(s):
    s.path("M128 120 L10 80 L60 150 Z", PURPLE)
    s.path("M128 120 L246 80 L196 150 Z", PURPLE)
    s.ellipse(128, 136, 30, 40, LILAC)
    s.path("M128 100 L200 80 L150 116 Z", LILAC, shade=False)
    s.eye(136, 100, 6)


@sticker("bone", "small", "NghiengNguoi")
def bone(s):
    s.blob([("r", 60, 110, 136, 36, 10), ("c", 56, 108, 24), ("c", 56, 148, 24), ("c", 200, 108, 24),
            ("c", 200, 148, 24)], CREAM)


# ---------------------------------------------------------------------------------------------
# Castle fair
# ---------------------------------------------------------------------------------------------
@sticker("castle", "large", "None")
def castle(s):
    for x in (20, 176):
        s.rect(x, 70, 60, 170, LILAC, hl=True)
        s.path(f"M{x - 8} 70 L{x + 30} 10 L{x + 68} 70 Z", PURPLE, shade=False)
    s.rect(70, 110, 116, 130, "#DCCBF5")
    for k in range(4):
        s.rect(70 + k * 32, 92, 20, 22, "#DCCBF5", shade=False)
    s.path("M104 240 L104 180 Q128 150 152 180 L152 240 Z", BROWN, shade=False)
    s.circle(128, 130, 12, SKY, hl=False)


@sticker("dragon", "large", "Kite")
def dragon(s):
    s.path("M120 110 L40 40 L70 130 Z", ORANGE)
    s.thick("M80 170 Q30 200 20 150", GREEN, 18)
    s.ellipse(120, 160, 60, 50, GREEN)
    s.blob([("c", 180, 100, 44), ("e", 220, 112, 28, 20)], GREEN)
    s.path("M166 60 L176 30 L190 60 Z", YELLOW, shade=False)
    s.oval(120, 170, 34, 28, LIME)
    s.face(182, 98, 0.8)


@sticker("shield", "medium", "None")
def shield(s):
    s.path("M128 20 L220 50 Q220 170 128 236 Q36 170 36 50 Z", BLUE, hl=(84, 70, 10, 24, 20))
    s.path("M128 48 L196 70 Q196 160 128 208 Z", YELLOW, shade=False)
    s.poly(star_points(128, 120, 36, 15), WHITE, line=False)


@sticker("knight_helmet", "medium", "None")
def knight_helmet(s):
    s.path("M56 240 L56 110 Q56 30 128 30 Q200 30 200 110 L200 240 Z", GREY, hl=(88, 80, 10, 30, 10))
    s.rect(80, 110, 96, 20, CHAR, rx=8, shade=False)
    for x in (100, 128, 156):
        s.dot(x, 170, 7, SLATE)
    s.path("M128 30 Q150 0 190 10 Q160 20 140 40 Z", RED, shade=False)


@sticker("unicorn", "large", "NghiengNguoi")
def unicorn(s):
    for x in (70, 100, 160, 186):
        s.rect(x - 10, 150, 20, 90, WHITE, rx=8)
    s.blob([("e", 128, 150, 80, 44), ("e", 196, 90, 34, 46, 20)], WHITE, shade=[("e", 128, 180, 60, 8)])
    s.path("M196 50 L214 4 L220 56 Z", GOLD, shade=False)
    for k, col in enumerate((PINK, LILAC, SKY)):
        s.thick(f"M{170 - k * 10} {60 + k * 20} Q{140 - k * 10} {90 + k * 20} {150 - k * 10} {130 + k * 10}", col, 14)
    s.thick("M50 140 Q20 160 30 210", PINK, 16)
    s.eye(206, 88, 7)


@sticker("magic_wand", "small", "NghiengNguoi")
def magic_wand(s):
    s.line(50, 220, 150, 110, CHAR, 14)
    s.poly(star_points(170, 86, 64, 28), YELLOW)
    for x, y in ((60, 80), (220, 170), (110, 40)):
        s.dot(x, y, 8, PINK)


@sticker("potion", "small", "Vertical")
def potion(s):
    s.rect(108, 20, 40, 30, BROWN, rx=6)
    s.path("M110 50 L146 50 L146 90 Q210 120 204 180 Q196 240 128 240 Q60 240 52 180 Q46 120 110 90 Z",
           "#E8F4FF", hl=(80, 140, 8, 26, 20))
    s.path("M58 170 Q128 140 198 170 Q196 234 128 234 Q60 234 58 170 Z", PURPLE, shade=False)
    for x, y in ((110, 190), (150, 200)):
        s.dot(x, y, 8, LILAC)


@sticker("tent_flag", "medium", "Horizontal")
def tent_flag(s):
    s.path("M20 240 L128 40 L236 240 Z", RED, hl=False)
    for k in range(3):
        s.flat([(128, 40), (84 + k * 44, 240), (106 + k * 44, 240)], WHITE)
    s.line(128, 40, 128, 10, BROWN, 6)
    s.flat([(132, 10), (176, 20), (132, 32)], YELLOW)


# ---------------------------------------------------------------------------------------------
# Airport
# ---------------------------------------------------------------------------------------------
@sticker("jet", "large", "Kite")
def jet(s):
    s.path("M110 120 L60 30 L90 30 L160 120 Z", NAVY, shade=False)
    s.path("M110 140 L60 230 L90 230 L160 140 Z", NAVY, shade=False)
    s.path("M16 110 Q16 100 40 100 L210 100 Q248 110 248 130 Q248 150 210 160 L40 160 Q16 160 16 150 Z", WHITE,
           hl=(80, 110, 8, 40, 90))
    s.path("M20 100 L10 60 L40 60 L60 100 Z", RED, shade=False)
    for x in (80, 110, 140, 170):
        s.dot(x, 124, 8, SKY)
    s.path("M212 112 Q236 116 240 128 L210 128 Z", SKY, shade=False)


@sticker("helicopter", "large", "Vertical")
def helicopter(s):
    s.line(20, 40, 236, 40, CHAR, 8)
    s.line(128, 40, 128, 80, CHAR, 10)
    s.line(150, 130, 240, 110, ORANGE, 16)
    s.rect(224, 86, 20, 40, ORANGE, rx=6)
    s.ellipse(110, 140, 80, 60, ORANGE)
    s.path("M60 120 Q70 90 110 90 L110 150 L50 150 Z", SKY, shade=False)
    s.line(50, 220, 170, 220, CHAR, 10)
    s.line(80, 200, 80, 220, CHAR, 8, outline=False)
    s.line(140, 200, 140, 220, CHAR, 8, outline=False)


@sticker("suitcase", "medium", "Car")
def suitcase(s):
    s.thick("M96 70 L96 40 L160 40 L160 70", CHAR, 12)
    s.rect(40, 70, 176, 150, PURPLE, rx=18, hl=True)
    for x in (84, 172):
        s.rect(x - 8, 70, 16, 150, LILAC, shade=False)
    s.rect(120, 130, 40, 30, YELLOW, rx=6, rot=(-10, 140, 145))
    for x in (70, 186):
        s.circle(x, 230, 12, CHAR, hl=False)


@sticker("control_tower", "large", "None")
def control_tower(s):
    s.path("M100 110 L156 110 L172 246 L84 246 Z", WHITE, hl=(110, 160, 6, 30, 0))
    s.path("M50 60 L206 60 L186 120 L70 120 Z", SKY)
    s.rect(40, 40, 176, 24, SLATE, rx=8)
    s.line(128, 40, 128, 10, SLATE, 6)
    s.dot(128, 10, 10, RED)
    for y in (150, 190, 230):
        s.rect(116, y - 14, 24, 16, SKY, rx=4, shade=False)


@sticker("windsock", "medium", "Horizontal")
def windsock(s):
    s.line(50, 30, 50, 246, GREY, 10)
    for k, col in enumerate((ORANGE, WHITE, ORANGE, WHITE)):
        x0 = 56 + k * 46
        h0, h1 = 40 - k * 6, 34 - k * 6
        s.path(f"M{x0} {80 - h0} L{x0 + 46} {80 - h1} L{x0 + 46} {80 + h1} L{x0} {80 + h0} Z", col)


@sticker("pilot_cap", "small", "NghiengNguoi")
def pilot_cap(s):
    s.path("M30 130 Q30 60 128 60 Q226 60 226 130 Z", NAVY, hl=(90, 84, 10, 30, 60))
    s.path("M40 130 L216 130 L236 170 Q128 196 20 170 Z", CHAR, shade=False)
    s.rect(60, 120, 136, 16, GOLD, rx=6, shade=False)
    s.poly([(128, 78), (150, 96), (128, 114), (106, 96)], GOLD, line=False)


@sticker("passport", "small", "NghiengNguoi")
def passport(s):
    s.rect(56, 30, 144, 196, "#2F6F8F", rx=14, hl=True)
    s.circle(128, 110, 40, GOLD, hl=False)
    s.stroke("M88 110 L168 110 M128 70 Q100 110 128 150 Q156 110 128 70", "#2F6F8F", 5)
    s.rect(80, 176, 96, 14, GOLD, rx=6, shade=False)


@sticker("luggage_cart", "medium", "Car")
def luggage_cart(s):
    s.line(30, 60, 60, 190, GREY, 10)
    s.line(60, 190, 226, 190, GREY, 12)
    s.rect(80, 120, 70, 64, RED, rx=10)
    s.rect(150, 80, 70, 104, GREEN, rx=10)
    s.rect(96, 100, 36, 24, YELLOW, rx=6)
    for x in (80, 200):
        s.circle(x, 214, 18, CHAR)


# ---------------------------------------------------------------------------------------------
# Fire station
# ---------------------------------------------------------------------------------------------
@sticker("fire_engine", "large", "Car")
def fire_engine(s):
    s.rect(16, 90, 200, 110, RED, rx=14, hl=True)
    s.rect(170, 110, 70, 90, RED, rx=12)
    s.rect(184, 122, 44, 36, SKY, rx=6, shade=False)
    s.line(30, 70, 170, 70, GREY, 10)
    for x in (50, 80, 110, 140):
        s.line(x, 62, x, 78, GREY, 6, outline=False)
    s.rect(40, 120, 100, 40, WHITE, rx=6, shade=False)
    s.rect(100, 60, 30, 20, SKY, rx=6)
    for x in (60, 190):
        s.circle(x, 206, 30, CHAR)
        s.circle(x, 206, 12, GREY, hl=False)


@sticker("fire_helmet", "small", "NghiengNguoi")
def fire_helmet(s):
    s.path("M40 160 Q40 60 128 60 Q216 60 216 160 Z", RED, hl=(90, 96, 10, 30, 40))
    s.path("M16 160 L240 160 L240 180 Q128 200 16 180 Z", dark(RED, 0.3), shade=False)
    s.poly([(128, 86), (150, 110), (128, 140), (106, 110)], GOLD)


@sticker("dalmatian", "medium", "NghiengNguoi")
def dalmatian(s):
    s.blob([("e", 128, 186, 64, 50), ("c", 128, 104, 62), ("e", 64, 100, 20, 44, 20), ("e", 192, 100, 20, 44, -20)],
           WHITE, shade=[("e", 128, 220, 50, 8)])
    for x, y, r in ((96, 80, 10), (160, 76, 8), (100, 180, 12), (160, 200, 10), (150, 150, 7)):
        s.dot(x, y, r, CHAR)
    s.ellipse(64, 100, 14, 34, CHAR, hl=False, line=False, rot=20)
    s.face(128, 108, 1.0)
    s.dot(128, 124, 9, INK)


@sticker("hose", "medium", "None")
def hose(s):
    for r in (92, 70, 48):
        s.el("circle", cx=128, cy=140, r=r, fill="none", stroke=dark(YELLOW, 0.4), stroke_width=20)
        s.el("circle", cx=128, cy=140, r=r, fill="none", stroke=YELLOW, stroke_width=14)
    s.line(200, 70, 240, 30, GREY, 16)


@sticker("extinguisher", "small", "None")
def extinguisher(s):
    s.rect(80, 70, 96, 170, RED, rx=40, hl=True)
    s.rect(100, 40, 56, 34, CHAR, rx=8)
    s.thick("M156 50 Q210 40 206 110", CHAR, 10)
    s.rect(96, 130, 64, 50, WHITE, rx=8, shade=False)


@sticker("fire_bell", "small", "NghiengNguoi")
def fire_bell(s):
    s.thick("M128 20 L128 50", GOLD, 10)
    s.path("M60 190 Q60 60 128 50 Q196 60 196 190 L216 210 L40 210 Z", GOLD, hl=(96, 100, 10, 30, 20))
    s.circle(128, 220, 18, dark(GOLD, 0.3))


@sticker("axe_badge", "small", "Vertical")
def axe_badge(s):
    s.poly(star_points(128, 128, 110, 70, 6), GOLD)
    s.circle(128, 128, 52, RED)
    s.poly(star_points(128, 128, 30, 14), WHITE, line=False)


@sticker("water_drop", "small", "Vertical")
def water_drop(s):
    s.path("M128 20 Q210 130 200 170 Q190 236 128 236 Q66 236 56 170 Q46 130 128 20 Z", SKY,
           hl=(96, 150, 10, 30, 20))
    s.face(128, 170, 1.0)


# ---------------------------------------------------------------------------------------------
# Candy shop
# ---------------------------------------------------------------------------------------------
@sticker("candy_cane", "small", "NghiengNguoi")
def candy_cane(s):
    s.thick("M150 240 L150 80 Q150 30 110 30 Q70 30 70 80", WHITE, 34)
    for y in (100, 150, 200):
        s.stroke(f"M134 {y} L166 {y - 24}", RED, 10)
    s.stroke("M80 56 L104 40", RED, 10)


@sticker("gumball_machine", "large", "None")
def gumball_machine(s):
    s.rect(80, 150, 96, 90, RED, rx=10, hl=True)
    s.circle(128, 96, 80, "#E8F6FF")
    for x, y, col in ((100, 80, RED), (140, 70, YELLOW), (160, 110, BLUE), (110, 120, GREEN), (130, 100, PINK)):
        s.circle(x, y, 16, col, hl=False)
    s.rect(108, 180, 40, 30, GREY, rx=6)
    s.rect(112, 12, 32, 16, RED, rx=6, shade=False)


@sticker("chocolate_bar", "small", "NghiengNguoi")
def chocolate_bar(s):
    s.rect(40, 40, 176, 110, BROWN, rx=10)
    for x in range(40, 216, 44):
        for y in (40, 95):
            s.rect(x + 6, y + 6, 32, 44, dark(BROWN, 0.2), rx=6, shade=False)
    s.rect(40, 130, 176, 90, BLUE, rx=10)
    s.face(128, 172, 1.0)


@sticker("popsicle", "small", "Vertical")
def popsicle(s):
    s.rect(112, 180, 32, 66, TAN, rx=14)
    s.rect(64, 20, 128, 180, PINK, rx=60, hl=True)
    s.path("M64 90 L192 70 L192 120 L64 140 Z", YELLOW, shade=False)
    s.face(128, 150, 0.9)


@sticker("sundae", "medium", "None")
def sundae(s):
    s.path("M50 130 L206 130 L156 200 L100 200 Z", "#E8F6FF")
    s.rect(110, 200, 36, 30, "#E8F6FF")
    s.rect(80, 226, 96, 16, "#E8F6FF", rx=6)
    for x, col in ((90, PINK), (128, CREAM), (166, "#A86B3C")):
        s.circle(x, 110, 34, col, hl=False)
    s.circle(128, 64, 18, RED)
    s.line(128, 46, 140, 20, DKGREEN, 4)


@sticker("macaron", "small", "None")
def macaron(s):
    s.ellipse(128, 96, 96, 44, LILAC)
    s.rect(40, 118, 176, 24, CREAM, rx=12)
    s.ellipse(128, 166, 96, 44, LILAC)
    s.face(128, 170, 0.8)


@sticker("cotton_candy", "medium", "Vertical")
def cotton_candy(s):
    s.line(128, 150, 128, 246, TAN, 12)
    s.blob([("c", 96, 90, 50), ("c", 150, 80, 56), ("c", 128, 130, 50), ("c", 70, 130, 34), ("c", 186, 128, 36)],
           PINK)
    s.oval(110, 70, 18, 10, "#FFFFFF", opacity=0.5, rot=-30)


@sticker("candy_jar", "medium", "None")
def candy_jar(s):
    s.rect(60, 20, 136, 30, RED, rx=10)
    s.rect(50, 50, 156, 190, "#E8F6FF", rx=30, hl=True)
    for x, y, col in ((90, 200, RED), (128, 210, YELLOW), (166, 200, GREEN), (108, 170, BLUE), (150, 170, PINK),
                      (128, 140, ORANGE)):
        s.oval(x, y, 18, 12, col)


# ---------------------------------------------------------------------------------------------
# Sports day
# ---------------------------------------------------------------------------------------------
@sticker("soccer_ball", "small", "Car")
def soccer_ball(s):
    s.circle(128, 128, 100, WHITE)
    s.poly([polar(128, 128, 34, a - 90) for a in range(0, 360, 72)], CHAR, line=False)
    for a in range(0, 360, 72):
        x, y = polar(128, 128, 80, a - 90)
        s.dot(x, y, 18, CHAR)


@sticker("trophy", "medium", "None")
def trophy(s):
    s.thick("M60 70 Q16 70 30 120 Q44 150 80 150", GOLD, 12)
    s.thick("M196 70 Q240 70 226 120 Q212 150 176 150", GOLD, 12)
    s.path("M56 40 L200 40 Q200 150 128 170 Q56 150 56 40 Z", GOLD, hl=(90, 80, 10, 30, 10))
    s.rect(112, 170, 32, 34, GOLD)
    s.rect(70, 204, 116, 36, BROWN, rx=8)
    s.poly(star_points(128, 96, 28, 12), YELLOW, line=False)


@sticker("medal", "small", "Vertical")
def medal(s):
    s.path("M70 10 L110 110 L146 110 L106 10 Z", BLUE, shade=False)
    s.path("M186 10 L146 110 L110 110 L150 10 Z", RED, shade=False)
    s.circle(128, 170, 66, GOLD)
    s.circle(128, 170, 44, YELLOW, hl=False)
    s.poly(star_points(128, 172, 30, 13), GOLD, line=False)


@sticker("basketball", "small", "Car")
def basketball(s):
    s.circle(128, 128, 100, ORANGE)
    s.stroke("M28 128 L228 128 M128 28 L128 228", dark(ORANGE, 0.4), 6)
    s.stroke("M60 50 Q100 128 60 206 M196 50 Q156 128 196 206", dark(ORANGE, 0.4), 6)


@sticker("tennis_racket", "medium", "NghiengNguoi")
def tennis_racket(s):
    s.line(128, 170, 128, 246, CHAR, 20)
    s.ellipse(128, 96, 70, 86, "#FFF1D6", hl=False)
    for k in range(-3, 4):
        s.stroke(f"M{128 + k * 18} 20 L{128 + k * 18} 172", GREY, 3)
        s.stroke(f"M60 {96 + k * 20} L196 {96 + k * 20}", GREY, 3)
    s.el("ellipse", cx=128, cy=96, rx=70, ry=86, fill="none", stroke=GREEN, stroke_width=16)
    s.circle(210, 200, 26, LIME)


@sticker("whistle", "small", "NghiengNguoi")
def whistle(s):
    s.thick("M60 60 Q30 130 100 150", RED, 6)
    s.path("M70 110 L200 110 L200 150 L150 150 Q150 220 100 220 Q40 220 40 160 Q40 110 70 110 Z", GREY,
           hl=(70, 140, 8, 20, 0))
    s.circle(100, 170, 18, SLATE, hl=False)


@sticker("sneaker", "small", "Car")
def sneaker(s):
    s.path("M30 100 L100 90 Q130 130 180 140 Q236 150 236 190 L30 190 Z", BLUE, hl=(60, 120, 8, 20, 80))
    s.rect(24, 186, 216, 30, WHITE, rx=12)
    for x in (80, 104, 128):
        s.stroke(f"M{x} {100 + (x - 80) // 2} L{x + 10} {130 + (x - 80) // 2}", WHITE, 6)


@sticker("stopwatch", "small", "NghiengNguoi")
def stopwatch(s):
    s.rect(112, 16, 32, 30, GREY, rx=6)
    s.circle(128, 144, 96, GREEN)
    s.circle(128, 144, 74, WHITE, hl=False)
    s.line(128, 144, 128, 90, CHAR, 8, outline=False)
    s.line(128, 144, 168, 160, RED, 6, outline=False)
    s.dot(128, 144, 10, CHAR)


# ---------------------------------------------------------------------------------------------
# Orbit
# ---------------------------------------------------------------------------------------------
@sticker("satellite", "medium", "Vertical")
def satellite(s):
    for x in (16, 170):
        s.rect(x, 100, 70, 56, BLUE, rx=4)
        s.stroke(f"M{x + 35} 100 L{x + 35} 156 M{x} 128 L{x + 70} 128", NAVY, 4)
    s.line(86, 128, 170, 128, GREY, 8)
    s.rect(98, 88, 60, 80, GOLD, rx=10, hl=True)
    s.thick("M128 88 L128 50", GREY, 6)
    s.path("M100 50 Q128 20 156 50 Z", WHITE)


@sticker("telescope", "medium", "NghiengNguoi")
def telescope(s):
    s.line(128, 150, 70, 240, BROWN, 10)
    s.line(128, 150, 186, 240, BROWN, 10)
    s.line(128, 150, 128, 240, BROWN, 10)
    s.rect(40, 80, 170, 52, NAVY, rx=14, rot=(-25, 128, 106), hl=True)
    s.rect(180, 40, 50, 60, BLUE, rx=10, rot=(-25, 205, 70))


@sticker("comet", "medium", "Kite")
def comet(s):
    for k, col in enumerate((YELLOW, ORANGE, RED)):
        s.flat([(170, 86 + k * 6), (20 + k * 20, 230 - k * 10), (190, 130 - k * 4)], col, opacity=0.6)
    s.circle(180, 86, 52, YELLOW)
    s.face(180, 90, 0.9)


@sticker("alien", "medium", "NghiengNguoi")
def alien(s):
    s.thick("M100 60 L86 16", LIME, 8)
    s.thick("M156 60 L170 16", LIME, 8)
    s.dot(86, 16, 12, PINK)
    s.dot(170, 16, 12, PINK)
    s.blob([("e", 128, 110, 78, 62), ("e", 128, 196, 50, 46)], LIME, shade=[("e", 128, 226, 40, 8)])
    s.circle(128, 100, 28, WHITE, hl=False)
    s.eye(128, 100, 14)
    s.stroke("M108 140 Q128 154 148 140", INK, 5)


@sticker("moon_rover", "large", "Car")
def moon_rover(s):
    s.rect(40, 110, 180, 60, WHITE, rx=14, hl=True)
    s.rect(60, 70, 80, 44, SKY, rx=10)
    s.line(180, 110, 200, 40, GREY, 6)
    s.el("ellipse", cx=206, cy=36, rx=26, ry=14, fill=GREY)
    for x in (60, 128, 196):
        s.circle(x, 190, 28, CHAR)
        s.circle(x, 190, 10, GREY, hl=False)


@sticker("asteroid", "small", "Horizontal")
def asteroid(s):
    s.path("M60 70 Q110 20 170 50 Q230 70 220 140 Q210 220 130 226 Q50 220 36 150 Q30 100 60 70 Z", "#A79A8C",
           hl=(90, 70, 10, 26, 30))
    for x, y, r in ((100, 110, 20), (166, 150, 16), (120, 180, 12)):
        s.dot(x, y, r, "#8A7D70")


@sticker("jetpack", "medium", "Vertical")
def jetpack(s):
    for x in (64, 146):
        s.rect(x, 40, 46, 150, RED, rx=22, hl=True)
        s.flat([(x + 6, 190), (x + 40, 190), (x + 23, 246)], ORANGE)
    s.rect(104, 70, 48, 100, GREY, rx=10)


@sticker("space_module", "large", "Vertical")
def space_module(s):
    s.rect(50, 80, 156, 110, WHITE, rx=40, hl=True)
    for x in (90, 128, 166):
        s.circle(x, 135, 14, SKY, hl=False)
    for x in (10, 206):
        s.rect(x, 110, 40, 50, BLUE, rx=4)
    s.line(128, 80, 128, 30, GREY, 8)
    s.dot(128, 26, 10, RED)


# ---------------------------------------------------------------------------------------------
# Pet clinic
# ---------------------------------------------------------------------------------------------
@sticker("stethoscope", "small", "NghiengNguoi")
def stethoscope(s):
    s.thick("M70 30 Q60 150 128 160 Q196 150 186 30", SLATE, 10)
    s.thick("M128 160 Q130 210 180 210", SLATE, 10)
    s.circle(196, 206, 28, GREY)
    for x in (70, 186):
        s.dot(x, 30, 12, CHAR)


@sticker("bandage", "small", "NghiengNguoi")
def bandage(s):
    s.rect(20, 96, 216, 64, TAN, rx=32, rot=(-30, 128, 128))
    s.rect(96, 104, 64, 48, CREAM, rx=8, rot=(-30, 128, 128))
    s.face(128, 126, 0.7, cheeks=False)


@sticker("thermometer", "small", "NghiengNguoi")
def thermometer(s):
    s.rect(104, 20, 48, 170, WHITE, rx=24, hl=True)
    s.rect(118, 90, 20, 110, RED, rx=10, shade=False)
    s.circle(128, 206, 36, RED)
    for y in (50, 80, 110, 140):
        s.stroke(f"M152 {y} L166 {y}", SLATE, 4)


@sticker("pet_bed", "medium", "None")
def pet_bed(s):
    s.ellipse(128, 170, 116, 60, PURPLE)
    s.ellipse(128, 160, 86, 38, LILAC, hl=False)
    s.circle(110, 150, 26, TAN)
    s.ellipse(150, 156, 34, 22, TAN)
    s.eye(104, 146, 5)
    s.eye(118, 146, 5)


@sticker("first_aid_kit", "medium", "None")
def first_aid_kit(s):
    s.thick("M96 70 L96 44 L160 44 L160 70", SLATE, 10)
    s.rect(30, 70, 196, 150, WHITE, rx=16, hl=True)
    s.rect(108, 100, 40, 90, RED, rx=6, shade=False)
    s.rect(83, 125, 90, 40, RED, rx=6, shade=False)


@sticker("hamster", "small", "Horizontal")
def hamster(s):
    s.blob([("e", 128, 150, 92, 74), ("c", 70, 86, 22), ("c", 186, 86, 22)], "#F2B877",
           shade=[("e", 128, 206, 70, 10)])
    s.ellipse(128, 170, 60, 44, CREAM, hl=False)
    s.face(128, 130, 1.0)
    s.dot(128, 142, 7, PINK)


@sticker("fishbowl", "medium", "None")
def fishbowl(s):
    s.circle(128, 140, 100, "#CFEFFF")
    s.path("M34 150 Q128 120 222 150 Q214 236 128 240 Q42 236 34 150 Z", SKY, shade=False)
    s.ellipse(128, 44, 60, 12, "#E8F6FF", hl=False)
    s.path("M110 170 Q140 140 170 170 Q140 200 110 170 Z", ORANGE, shade=False)
    s.flat([(110, 170), (90, 154), (90, 186)], ORANGE)
    s.dot(154, 166, 5, INK)


@sticker("pet_bowl", "small", "None")
def pet_bowl(s):
    s.path("M30 130 L226 130 L200 210 L56 210 Z", RED, hl=(70, 150, 8, 24, 80))
    s.ellipse(128, 130, 98, 20, BROWN, hl=False)
    for x in (96, 128, 160):
        s.dot(x, 122, 9, "#C9905A")
    s.dot(128, 172, 14, WHITE)


# ---------------------------------------------------------------------------------------------
# Bath time
# ---------------------------------------------------------------------------------------------
@sticker("bathtub", "large", "None")
def bathtub(s):
    s.thick("M200 100 L200 50 Q200 30 180 30 L170 30", GREY, 10)
    s.path("M10 110 L246 110 Q240 210 190 214 L66 214 Q16 210 10 110 Z", WHITE, hl=(60, 140, 10, 30, 80))
    for x, y, r in ((60, 96, 26), (100, 86, 32), (146, 94, 28), (190, 96, 22)):
        s.circle(x, y, r, "#E8F6FF", hl=False)
    for x in (60, 196):
        s.rect(x - 10, 210, 20, 30, GOLD, rx=6)


@sticker("soap", "small", "Horizontal")
def soap(s):
    s.rect(40, 100, 176, 100, PINK, rx=30, hl=True)
    s.face(128, 146, 1.0)
    for x, y, r in ((80, 80, 20), (130, 60, 26), (180, 84, 16)):
        s.circle(x, y, r, "#E8F6FF", hl=False)


@sticker("toothbrush", "small", "NghiengNguoi")
def toothbrush(s):
    s.line(40, 220, 180, 80, TEAL, 20)
    s.rect(150, 30, 80, 40, WHITE, rx=8, rot=(-45, 190, 50))
    s.path("M150 90 Q170 40 220 40 Q200 70 150 90 Z", SKY, shade=False)


@sticker("towel", "medium", "None")
def towel(s):
    s.line(20, 40, 236, 40, GREY, 10)
    s.path("M50 40 L206 40 L206 230 L50 230 Z", SKY, hl=(80, 80, 8, 30, 0))
    for y in (190, 210):
        s.stroke(f"M50 {y} L206 {y}", WHITE, 8)


@sticker("shampoo", "small", "None")
def shampoo(s):
    s.rect(110, 20, 36, 30, GREY, rx=6)
    s.rect(70, 50, 116, 190, GREEN, rx=30, hl=True)
    s.rect(92, 110, 72, 70, WHITE, rx=10, shade=False)
    s.face(128, 140, 0.8)


@sticker("bubbles", "small", "Vertical")
def bubbles(s):
    for x, y, r in ((90, 150, 56), (170, 100, 40), (160, 200, 28), (70, 60, 24)):
        s.circle(x, y, r, "#DDF3FF")
        s.oval(x - r * 0.35, y - r * 0.4, r * 0.3, r * 0.16, "#FFFFFF", opacity=0.8, rot=-30)


@sticker("sponge", "small", "Horizontal")
def sponge(s):
    s.rect(40, 80, 176, 110, YELLOW, rx=20, hl=True)
    s.rect(40, 170, 176, 30, GREEN, rx=10)
    for x, y in ((80, 110), (130, 130), (176, 104), (100, 150)):
        s.dot(x, y, 9, GOLD)


@sticker("rubber_duck", "small", "Horizontal")
def rubber_duck(s):
    s.blob([("e", 120, 170, 96, 60), ("c", 150, 90, 52)], YELLOW, shade=[("e", 120, 210, 80, 10)])
    s.path("M196 92 L240 104 L196 116 Z", ORANGE, shade=False)
    s.eye(162, 80, 8)
    s.path("M60 150 Q100 120 130 170 Q90 190 60 150 Z", GOLD, shade=False)


# ---------------------------------------------------------------------------------------------
# Lantern festival
# ---------------------------------------------------------------------------------------------
@sticker("paper_lantern", "medium", "Vertical")
def paper_lantern(s):
    s.line(128, 10, 128, 40, GOLD, 6)
    s.rect(90, 34, 76, 20, GOLD, rx=6)
    s.ellipse(128, 130, 96, 80, RED)
    for dx in (-50, 0, 50):
        s.stroke(f"M{128 + dx * 0.2:.0f} 54 Q{128 + dx:.0f} 130 {128 + dx * 0.2:.0f} 206", dark(RED, 0.3), 5)
    s.rect(90, 206, 76, 20, GOLD, rx=6)
    s.line(128, 226, 128, 250, YELLOW, 6)


@sticker("fireworks", "medium", "Vertical")
def fireworks(s):
    for a in range(0, 360, 30):
        x, y = polar(128, 110, 90, a)
        s.line(128 + (x - 128) * 0.3, 110 + (y - 110) * 0.3, x, y, (PINK, YELLOW, SKY)[a // 30 % 3], 10)
    s.circle(128, 110, 24, YELLOW)
    s.line(128, 140, 128, 250, GREY, 6, outline=False)


@sticker("noodle_bowl", "medium", "None")
def noodle_bowl(s):
    s.line(150, 90, 230, 10, WOOD, 8)
    s.line(170, 90, 246, 20, WOOD, 8)
    s.path("M20 110 L236 110 Q228 226 128 230 Q28 226 20 110 Z", WHITE, hl=(70, 150, 10, 30, 30))
    s.ellipse(128, 110, 108, 22, "#F6D28A", hl=False)
    for x in (70, 110, 150):
        s.stroke(f"M{x} 100 Q{x + 10} 120 {x + 20} 100", "#E0A84A", 6)
    s.stroke("M40 170 Q128 190 216 170", RED, 8)


@sticker("dumpling", "small", "None")
def dumpling(s):
    s.path("M20 180 Q20 80 128 70 Q236 80 236 180 Q128 200 20 180 Z", CREAM, hl=(80, 110, 10, 30, 70))
    for x in (80, 110, 140, 170):
        s.stroke(f"M{x} 80 Q{x + 6} 100 {x} 120", TAN, 5)
    s.face(128, 150, 0.9)


@sticker("paper_fan", "small", "NghiengNguoi")
def paper_fan(s):
    pts = [(128, 220)] + [polar(128, 220, 190, a) for a in range(200, 341, 10)]
    s.poly(pts, ROSE)
    for a in range(200, 341, 20):
        x, y = polar(128, 220, 190, a)
        s.stroke(f"M128 220 L{num(x)} {num(y)}", dark(ROSE, 0.3), 4)
    s.dot(128, 220, 14, GOLD)


@sticker("koi", "medium", "Horizontal")
def koi(s):
    s.path("M30 128 Q90 60 170 100 L236 60 L220 128 L236 196 L170 156 Q90 196 30 128 Z", WHITE,
           hl=(80, 100, 8, 30, 80))
    for x, y, r in ((80, 110, 18), (120, 140, 22), (160, 112, 14)):
        s.dot(x, y, r, ORANGE)
    s.eye(56, 120, 6)


@sticker("sky_lantern", "small", "Vertical")
def sky_lantern(s):
    s.path("M70 40 L186 40 L206 200 L50 200 Z", "#FFD27A", hl=(96, 100, 8, 30, 0))
    s.ellipse(128, 200, 78, 14, ORANGE, hl=False)
    s.dot(128, 226, 12, YELLOW)


# ---------------------------------------------------------------------------------------------
# Flower market
# ---------------------------------------------------------------------------------------------
@sticker("bouquet", "medium", "NghiengNguoi")
def bouquet(s):
    for x, y, col in ((90, 70, RED), (140, 50, YELLOW), (180, 90, PINK), (110, 110, PURPLE), (160, 130, ORANGE)):
        s.circle(x, y, 28, col)
        s.dot(x, y, 9, YELLOW if col != YELLOW else ORANGE)
    s.path("M70 130 L190 130 L150 246 L110 246 Z", "#BFE8D8", hl=(100, 170, 6, 24, 0))
    s.rect(104, 190, 52, 20, RED, rx=8, shade=False)


@sticker("watering_can", "medium", "NghiengNguoi")
def watering_can(s):
    s.line(180, 150, 240, 80, GREEN, 16)
    s.circle(240, 76, 14, GREEN)
    s.thick("M70 100 Q60 40 128 40 Q196 40 186 100", DKGREEN, 12)
    s.rect(40, 90, 160, 140, GREEN, rx=24, hl=True)
    s.face(120, 160, 1.0)


@sticker("flower_pot", "small", "NghiengNguoi")
def flower_pot(s):
    s.stroke("M128 150 L128 70", DKGREEN, 8)
    s.oval(100, 110, 24, 10, GREEN, rot=-30)
    s.circle(128, 60, 34, ROSE)
    s.dot(128, 60, 12, YELLOW)
    s.path("M60 150 L196 150 L176 240 L80 240 Z", "#E07A4B", hl=(90, 180, 6, 24, 0))
    s.rect(52, 140, 152, 26, "#C9643A", rx=8)


@sticker("rose", "small", "Vertical")
def rose(s):
    s.stroke("M128 130 Q120 190 128 246", DKGREEN, 10)
    s.oval(100, 190, 28, 12, GREEN, rot=-30)
    s.oval(156, 210, 28, 12, GREEN, rot=30)
    s.circle(128, 90, 70, RED)
    s.stroke("M128 60 Q100 80 118 100 Q150 110 150 80 Q140 56 120 70", dark(RED, 0.3), 6)


@sticker("daisy", "small", "Vertical")
def daisy(s):
    s.stroke("M128 150 L128 246", DKGREEN, 8)
    for a in range(0, 360, 30):
        x, y = polar(128, 100, 56, a)
        s.oval(x, y, 26, 12, WHITE, rot=a)
    s.circle(128, 100, 30, YELLOW)
    s.face(128, 100, 0.6, cheeks=False)


@sticker("seed_packet", "small", "NghiengNguoi")
def seed_packet(s):
    s.rect(56, 24, 144, 210, CREAM, rx=10, hl=True)
    s.rect(56, 24, 144, 30, LIME, rx=8, shade=False)
    s.circle(128, 120, 40, ORANGE)
    s.dot(128, 120, 14, BROWN)
    for x in (96, 128, 160):
        s.oval(x, 196, 8, 12, BROWN)


@sticker("flower_cart", "large", "Car")
def flower_cart(s):
    s.line(200, 150, 250, 110, WOOD, 10)
    s.rect(30, 110, 180, 80, WOOD, rx=10, hl=True)
    for x, col in ((60, RED), (100, YELLOW), (140, PINK), (180, PURPLE)):
        s.circle(x, 96, 24, col)
    for x in (70, 170):
        s.circle(x, 206, 28, BROWN)
        s.circle(x, 206, 10, TAN, hl=False)


@sticker("garden_gloves", "small", "NghiengNguoi")
def garden_gloves(s):
    for cx, rot, col in ((96, -15, ORANGE), (160, 15, YELLOW)):
        s.group(transform=f"rotate({rot} {cx} 140)")
        s.blob([("r", cx - 34, 90, 68, 120, 24), ("r", cx - 34, 40, 16, 70, 8), ("r", cx - 14, 30, 16, 70, 8),
                ("r", cx + 6, 36, 16, 70, 8), ("e", cx + 40, 130, 14, 30, -30)], col)
        s.rect(cx - 38, 196, 76, 30, GREEN, rx=8)
        s.end()


# ---------------------------------------------------------------------------------------------
# Library
# ---------------------------------------------------------------------------------------------
@sticker("book_stack", "medium", "None")
def book_stack(s):
    for k, (col, w) in enumerate(((BLUE, 190), (RED, 170), (GREEN, 180), (PURPLE, 150))):
        y = 200 - k * 44
        s.rect(128 - w / 2 + (k % 2) * 8, y, w, 38, col, rx=6, hl=True)
        s.rect(128 - w / 2 + (k % 2) * 8 + 10, y + 14, w - 20, 8, CREAM, rx=3, shade=False)


@sticker("armchair", "large", "None")
def armchair(s):
    s.rect(50, 40, 156, 140, ROSE, rx=40, hl=True)
    s.rect(20, 110, 50, 110, ROSE, rx=24)
    s.rect(186, 110, 50, 110, ROSE, rx=24)
    s.rect(60, 150, 136, 60, "#FF9BB3", rx=20)
    for x in (40, 216):
        s.rect(x - 8, 220, 16, 26, BROWN, rx=4)


@sticker("glasses", "small", "Horizontal")
def glasses(s):
    for x in (76, 180):
        s.el("circle", cx=x, cy=128, r=48, fill="#E8F6FF", stroke=CHAR, stroke_width=12)
    s.stroke("M120 120 Q128 108 136 120", CHAR, 10)
    s.stroke("M30 118 L10 96 M226 118 L246 96", CHAR, 10)


@sticker("quill", "small", "NghiengNguoi")
def quill(s):
    s.path("M60 230 Q80 100 220 20 Q200 150 60 230 Z", WHITE, hl=(150, 80, 8, 30, 40))
    s.stroke("M60 230 Q130 130 210 34", GREY, 5)
    s.line(40, 246, 70, 210, CHAR, 8)


@sticker("hourglass", "small", "None")
def hourglass(s):
    for y in (20, 216):
        s.rect(50, y, 156, 20, WOOD, rx=8)
    s.path("M70 40 L186 40 Q186 100 140 128 Q186 156 186 216 L70 216 Q70 156 116 128 Q70 100 70 40 Z", "#E8F6FF")
    s.path("M90 80 L166 80 Q150 110 128 124 Q106 110 90 80 Z", GOLD, shade=False)
    s.path("M86 210 Q128 150 170 210 Z", GOLD, shade=False)


@sticker("letter", "small", "NghiengNguoi")
def letter(s):
    s.rect(30, 60, 196, 136, CREAM, rx=10, hl=True)
    s.stroke("M30 66 L128 140 L226 66", TAN, 8)
    s.circle(128, 140, 22, RED)


@sticker("ink_pot", "small", "None")
def ink_pot(s):
    s.rect(92, 40, 72, 36, NAVY, rx=8)
    s.path("M60 80 L196 80 Q220 160 196 236 L60 236 Q36 160 60 80 Z", "#3D4A8A", hl=(80, 130, 8, 30, 0))
    s.rect(80, 130, 96, 50, CREAM, rx=8, shade=False)


@sticker("puzzle_piece", "small", "NghiengNguoi")
def puzzle_piece(s):
    s.blob([("r", 50, 70, 140, 140, 12), ("c", 120, 60, 30), ("c", 196, 140, 30)], TEAL,
           shade=[("r", 60, 190, 120, 10, 5)])
    s.face(118, 140, 1.0)


# ---------------------------------------------------------------------------------------------
# Rainy day
# ---------------------------------------------------------------------------------------------
@sticker("rain_boots", "small", "None")
def rain_boots(s):
    for x in (40, 136):
        s.path(f"M{x} 40 L{x + 60} 40 L{x + 60} 170 L{x + 90} 180 Q{x + 96} 232 {x + 80} 232 L{x} 232 Z",
               YELLOW, hl=(x + 24, 80, 8, 20, 0))
        s.rect(x - 4, 34, 68, 20, GOLD, rx=6, shade=False)


@sticker("raincoat", "medium", "NghiengNguoi")
def raincoat(s):
    s.path("M128 20 Q60 30 60 100 L30 230 L226 230 L196 100 Q196 30 128 20 Z", YELLOW, hl=(90, 90, 10, 30, 10))
    s.path("M96 50 Q128 30 160 50 L160 90 L96 90 Z", GOLD, shade=False)
    for y in (130, 170, 210):
        s.dot(128, y, 9, CHAR)


@sticker("worm", "small", "Horizontal")
def worm(s):
    s.thick("M30 190 Q70 130 110 190 Q150 240 190 170", PINK, 36)
    s.circle(196, 130, 36, PINK)
    s.face(198, 130, 0.7, cheeks=False)


@sticker("paper_boat", "small", "Horizontal")
def paper_boat(s):
    s.path("M20 150 L236 150 L190 220 L66 220 Z", WHITE, hl=(70, 170, 6, 24, 80))
    s.path("M70 150 L128 40 L186 150 Z", "#E8F0FA")
    s.stroke("M128 40 L128 150", GREY, 4)


@sticker("rain_hat", "small", "NghiengNguoi")
def rain_hat(s):
    s.path("M10 170 Q128 120 246 170 Q128 210 10 170 Z", YELLOW)
    s.path("M60 150 Q60 60 128 60 Q196 60 196 150 Z", YELLOW, hl=(96, 96, 8, 24, 40))


@sticker("weather_vane", "medium", "NghiengNguoi")
def weather_vane(s):
    s.line(128, 60, 128, 246, CHAR, 8)
    s.line(40, 140, 216, 140, CHAR, 6)
    s.path("M60 70 L200 70 L220 90 L200 110 L60 110 Z", GOLD)
    s.path("M60 60 L30 90 L60 120 Z", GOLD)
    for x in (40, 216):
        s.dot(x, 140, 12, CHAR)


@sticker("kettle", "medium", "None")
def kettle(s):
    s.thick("M80 80 Q128 20 176 80", CHAR, 14)
    s.line(190, 150, 240, 110, RED, 18)
    s.path("M50 110 Q50 80 128 80 Q206 80 206 110 L216 220 Q128 240 40 220 Z", RED, hl=(80, 120, 10, 30, 10))
    s.face(128, 160, 1.0)


@sticker("hot_cocoa", "small", "None")
def hot_cocoa(s):
    s.thick("M190 120 Q240 130 226 170 Q214 200 186 196", WHITE, 14)
    s.path("M50 90 L196 90 L186 226 Q128 240 70 226 Z", WHITE, hl=(76, 130, 8, 30, 0))
    s.ellipse(123, 90, 73, 16, BROWN, hl=False)
    for x, y in ((100, 80), (130, 74), (150, 86)):
        s.circle(x, y, 14, "#FFFFFF", hl=False)
    s.stroke("M100 60 Q90 40 104 24 M146 60 Q136 40 150 24", GREY, 5, opacity=0.7)


# ---------------------------------------------------------------------------------------------
# Zoo
# ---------------------------------------------------------------------------------------------
@sticker("giraffe", "large", "NghiengNguoi")
def giraffe(s):
    for x in (80, 110, 150, 176):
        s.rect(x - 8, 170, 16, 76, GOLD, rx=6)
    s.ellipse(128, 170, 64, 36, GOLD)
    s.thick("M160 160 L196 50", GOLD, 34)
    s.ellipse(206, 40, 34, 24, GOLD)
    s.line(196, 20, 192, 4, BROWN, 6)
    s.line(216, 20, 220, 4, BROWN, 6)
    for x, y in ((110, 166), (140, 180), (176, 120), (186, 90)):
        s.dot(x, y, 10, BROWN)
    s.eye(212, 36, 6)


@sticker("zebra", "medium", "NghiengNguoi")
def zebra(s):
    for x in (70, 100, 160, 186):
        s.rect(x - 10, 150, 20, 86, WHITE, rx=8)
    s.blob([("e", 128, 146, 80, 44), ("e", 206, 90, 32, 46, 20)], WHITE, shade=[("e", 128, 176, 60, 8)])
    for x in (80, 110, 140, 170):
        s.stroke(f"M{x} 110 Q{x + 10} 146 {x} 180", CHAR, 12)
    s.stroke("M190 60 Q200 50 214 60", CHAR, 10)
    s.eye(210, 86, 6)


@sticker("lion", "medium", "NghiengNguoi")
def lion(s):
    for a in range(0, 360, 30):
        x, y = polar(128, 120, 80, a)
        s.circle(x, y, 34, ORANGE, hl=False)
    s.circle(128, 120, 70, GOLD)
    s.face(128, 118, 1.1)
    s.dot(128, 138, 10, BROWN)


@sticker("panda", "medium", "NghiengNguoi")
def panda(s):
    s.blob([("e", 128, 190, 70, 56), ("c", 128, 100, 66), ("c", 72, 46, 22), ("c", 184, 46, 22)], WHITE,
           shade=[("e", 128, 230, 60, 8)])
    for x in (72, 184):
        s.dot(x, 46, 16, CHAR)
    for x in (100, 156):
        s.oval(x, 96, 18, 22, CHAR, rot=(x - 128) * 0.6)
        s.dot(x + 2, 92, 6, WHITE)
    s.dot(128, 122, 9, CHAR)
    s.oval(128, 200, 40, 26, CHAR)


@sticker("kangaroo", "medium", "Vertical")
def kangaroo(s):
    s.thick("M80 200 Q20 220 10 180", "#C98B4F", 20)
    s.blob([("e", 120, 170, 50, 64), ("c", 150, 80, 36), ("e", 140, 36, 10, 26), ("e", 164, 36, 10, 26)],
           "#C98B4F", shade=[("e", 120, 220, 40, 8)])
    s.rect(100, 226, 70, 20, "#C98B4F", rx=8)
    s.oval(124, 190, 28, 24, TAN)
    s.eye(160, 76, 6)


@sticker("flamingo", "medium", "NghiengNguoi")
def flamingo(s):
    s.line(128, 160, 128, 246, ROSE, 8)
    s.line(128, 200, 150, 220, ROSE, 8)
    s.ellipse(128, 140, 60, 36, PINK)
    s.thick("M170 130 Q200 80 170 50 Q150 30 170 20", PINK, 16)
    s.path("M176 14 L206 26 L180 34 Z", CHAR, shade=False)
    s.eye(174, 20, 5)


@sticker("hippo", "large", "None")
def hippo(s):
    for x in (70, 110, 150, 190):
        s.rect(x - 14, 170, 28, 60, "#9B8FC0", rx=10)
    s.blob([("e", 128, 150, 100, 60), ("e", 190, 110, 56, 50), ("c", 180, 60, 14), ("c", 220, 64, 14)],
           "#9B8FC0", shade=[("e", 128, 200, 80, 10)])
    s.dot(210, 120, 6, INK)
    s.dot(230, 116, 6, INK)
    s.eye(178, 84, 7)


@sticker("zoo_sign", "medium", "NghiengNguoi")
def zoo_sign(s):
    s.line(128, 120, 128, 246, BROWN, 14)
    s.rect(30, 30, 196, 100, LIME, rx=16, hl=True)
    s.face(128, 76, 1.1)


# ---------------------------------------------------------------------------------------------
# Robot lab
# ---------------------------------------------------------------------------------------------
@sticker("robot", "large", "NghiengNguoi")
def robot(s):
    s.line(128, 30, 128, 6, GREY, 6)
    s.dot(128, 6, 10, RED)
    s.rect(70, 30, 116, 80, GREY, rx=16, hl=True)
    s.circle(104, 68, 14, SKY, hl=False)
    s.circle(152, 68, 14, SKY, hl=False)
    s.rect(106, 92, 44, 8, CHAR, rx=4, shade=False)
    s.rect(56, 116, 144, 100, BLUE, rx=18, hl=True)
    s.circle(128, 160, 20, YELLOW)
    for x in (36, 220):
        s.line(x, 130, x, 200, GREY, 16)
    for x in (90, 166):
        s.rect(x - 16, 216, 32, 30, CHAR, rx=6)


@sticker("gear", "small", "Car")
def gear(s):
    pts = []
    for i in range(24):
        a = i * 15
        r = 110 if (i // 2) % 2 == 0 else 84
        pts.append(polar(128, 128, r, a))
    s.poly(pts, GREY)
    s.circle(128, 128, 34, CREAM, hl=False)


@sticker("battery", "small", "NghiengNguoi")
def battery(s):
    s.rect(110, 20, 36, 24, GREY, rx=6)
    s.rect(68, 40, 120, 200, CHAR, rx=20)
    s.rect(80, 130, 96, 98, LIME, rx=12, shade=False)
    s.flat([(140, 60), (104, 130), (130, 130), (116, 190), (154, 114), (128, 114)], YELLOW)


@sticker("magnet", "small", "NghiengNguoi")
def magnet(s):
    s.thick("M70 60 L70 140 Q70 220 128 220 Q186 220 186 140 L186 60", RED, 50)
    for x in (70, 186):
        s.rect(x - 26, 30, 52, 40, GREY, rx=6)


@sticker("light_bulb", "small", "Vertical")
def light_bulb(s):
    s.rect(96, 190, 64, 50, GREY, rx=10)
    s.circle(128, 110, 86, YELLOW)
    s.stroke("M108 190 L108 140 Q128 110 148 140 L148 190", ORANGE, 6)
    s.face(128, 96, 0.9)


@sticker("laptop", "medium", "None")
def laptop(s):
    s.rect(40, 40, 176, 120, CHAR, rx=12)
    s.rect(54, 54, 148, 92, SKY, rx=6, shade=False)
    s.face(128, 96, 0.9)
    s.path("M10 170 L246 170 L230 210 L26 210 Z", GREY)


@sticker("test_tube", "small", "Vertical")
def test_tube(s):
    for x, col in ((84, GREEN), (172, PINK)):
        s.rect(x - 26, 30, 52, 200, "#E8F6FF", rx=26)
        s.rect(x - 20, 130, 40, 94, col, rx=20, shade=False)
        s.rect(x - 32, 24, 64, 16, GREY, rx=6)


@sticker("microscope", "medium", "NghiengNguoi")
def microscope(s):
    s.rect(40, 220, 176, 24, CHAR, rx=8)
    s.thick("M170 220 Q210 150 160 80", GREY, 20)
    s.rect(90, 40, 50, 120, WHITE, rx=12, rot=(-20, 115, 100), hl=True)
    s.rect(70, 170, 110, 14, CHAR, rx=6)


# ---------------------------------------------------------------------------------------------
# Treehouse
# ---------------------------------------------------------------------------------------------
@sticker("bird_house", "medium", "NghiengNguoi")
def bird_house(s):
    s.line(128, 180, 128, 246, BROWN, 12)
    s.rect(60, 90, 136, 100, SKY, rx=8, hl=True)
    s.path("M40 100 L128 20 L216 100 Z", RED)
    s.circle(128, 136, 22, CHAR, hl=False)
    s.line(128, 172, 128, 180, BROWN, 6)


@sticker("hammock", "large", "NghiengNguoi")
def hammock(s):
    s.stroke("M10 60 L50 120 M246 60 L206 120", BROWN, 6)
    s.path("M36 100 Q128 250 220 100 Q128 140 36 100 Z", ORANGE, hl=(90, 150, 8, 30, 80))
    s.ellipse(70, 112, 34, 20, CREAM, hl=False)
    for x in (80, 128, 176):
        s.stroke(f"M{x} {130 + (1 - abs(x - 128) / 64) * 20:.0f} L{x} {150 + (1 - abs(x - 128) / 64) * 30:.0f}",
                 YELLOW, 8)


@sticker("nest", "small", "None")
def nest(s):
    for x, col in ((100, SKY), (128, "#BFE8F7"), (156, SKY)):
        s.ellipse(x, 120, 26, 34, col)
    s.path("M20 130 Q128 100 236 130 Q220 220 128 226 Q36 220 20 130 Z", WOOD)
    for k in range(4):
        s.stroke(f"M{40 + k * 10} {150 + k * 16} Q128 {140 + k * 20} {216 - k * 10} {150 + k * 16}", BROWN, 5)


@sticker("caterpillar", "small", "Horizontal")
def caterpillar(s):
    for k, x in enumerate((40, 80, 120, 160)):
        s.circle(x, 170 - (k % 2) * 16, 32, LIME if k % 2 else GREEN)
    s.circle(206, 130, 40, GREEN)
    s.face(210, 128, 0.8)
    s.stroke("M196 92 L184 60 M222 92 L230 60", CHAR, 5)


@sticker("pinecone", "small", "None")
def pinecone(s):
    s.ellipse(128, 136, 66, 96, BROWN)
    for y in range(60, 220, 30):
        s.stroke(f"M{80} {y} Q128 {y + 20} {176} {y}", "#8A5A34", 6)
    s.rect(116, 26, 24, 20, DKGREEN, rx=6, shade=False)


@sticker("walkie_talkie", "small", "NghiengNguoi")
def walkie_talkie(s):
    s.line(160, 70, 160, 14, CHAR, 10)
    s.rect(72, 64, 112, 176, ORANGE, rx=20, hl=True)
    s.rect(88, 84, 80, 50, SKY, rx=8, shade=False)
    for y in (160, 186, 212):
        s.stroke(f"M96 {y} L160 {y}", dark(ORANGE, 0.4), 6)


@sticker("comic_book", "small", "NghiengNguoi")
def comic_book(s):
    s.rect(50, 24, 156, 210, YELLOW, rx=8, hl=True)
    s.poly(star_points(128, 110, 60, 30, 8), RED, line=False)
    s.rect(70, 180, 116, 30, BLUE, rx=6, shade=False)


@sticker("torch", "small", "NghiengNguoi")
def torch(s):
    s.flat([(170, 60), (250, 10), (250, 130)], "#FFF3B0", opacity=0.7)
    s.rect(30, 70, 140, 56, BLUE, rx=14, rot=(-20, 100, 98), hl=True)
    s.rect(150, 40, 44, 80, GREY, rx=10, rot=(-20, 172, 80))


# ---------------------------------------------------------------------------------------------
# Carnival
# ---------------------------------------------------------------------------------------------
@sticker("carousel", "large", "None")
def carousel(s):
    s.path("M20 80 L128 14 L236 80 Z", RED)
    s.rect(20, 80, 216, 20, YELLOW, rx=6)
    for x in (50, 128, 206):
        s.line(x, 100, x, 210, GOLD, 8)
    s.ellipse(90, 160, 30, 20, WHITE)
    s.ellipse(170, 150, 30, 20, PINK)
    s.rect(10, 210, 236, 30, BLUE, rx=10)


@sticker("ferris_wheel", "large", "Car")
def ferris_wheel(s):
    s.line(128, 128, 60, 246, GREY, 10)
    s.line(128, 128, 196, 246, GREY, 10)
    s.el("circle", cx=128, cy=110, r=96, fill="none", stroke=dark(GREY, 0.3), stroke_width=12)
    for a in range(0, 360, 45):
        x, y = polar(128, 110, 96, a)
        s.line(128, 110, x, y, GREY, 4, outline=False)
        s.rect(x - 14, y - 10, 28, 22, (RED, YELLOW, BLUE, GREEN)[a // 45 % 4], rx=6)
    s.circle(128, 110, 14, GOLD)


@sticker("ticket", "small", "NghiengNguoi")
def ticket(s):
    s.path("M20 80 L236 80 L236 110 Q216 128 236 146 L236 176 L20 176 L20 146 Q40 128 20 110 Z", ORANGE,
           rot=(-15, 128, 128), hl=(60, 100, 8, 24, 75))
    s.group(transform="rotate(-15 128 128)")
    s.stroke("M170 86 L170 170", CREAM, 4)
    s.poly(star_points(100, 128, 26, 11), YELLOW, line=False)
    s.end()


@sticker("popcorn", "medium", "None")
def popcorn(s):
    for x, y in ((80, 70), (120, 50), (160, 66), (196, 80), (100, 96), (150, 96), (60, 100)):
        s.circle(x, y, 28, CREAM)
    s.path("M50 100 L206 100 L186 240 L70 240 Z", WHITE, hl=(80, 150, 8, 30, 0))
    for x in (80, 128, 176):
        s.path(f"M{x - 14} 100 L{x + 14} 100 L{x + 10} 240 L{x - 10} 240 Z", RED, shade=False)


@sticker("hot_dog", "small", "Horizontal")
def hot_dog(s):
    s.ellipse(128, 150, 112, 50, TAN)
    s.rect(20, 112, 216, 40, "#D9603E", rx=20)
    s.stroke("M40 126 Q60 114 80 126 T120 126 T160 126 T200 126", YELLOW, 6)
    s.face(128, 176, 0.8)


@sticker("juggling_balls", "small", "Vertical")
def juggling_balls(s):
    for x, y, col in ((70, 170, RED), (128, 70, YELLOW), (186, 170, BLUE)):
        s.circle(x, y, 46, col)
    s.stroke("M70 120 Q80 60 110 60 M146 60 Q176 60 186 120", GREY, 4, opacity=0.6)


@sticker("ring_toss", "medium", "None")
def ring_toss(s):
    s.rect(30, 210, 196, 30, WOOD, rx=8)
    for x in (80, 128, 176):
        s.line(x, 210, x, 120, BROWN, 12)
    for x, y, col in ((80, 180, RED), (128, 150, YELLOW), (176, 190, TEAL)):
        s.el("ellipse", cx=x, cy=y, rx=34, ry=12, fill="none", stroke=col, stroke_width=10)


@sticker("balloon_dog", "medium", "NghiengNguoi")
def balloon_dog(s):
    s.blob([("e", 128, 130, 60, 26), ("e", 70, 180, 18, 44, 15), ("e", 110, 190, 18, 44, -10),
            ("e", 150, 190, 18, 44, 10), ("e", 186, 180, 18, 44, -15), ("e", 190, 80, 26, 40, 30),
            ("e", 214, 50, 30, 18), ("e", 50, 100, 26, 16, -40)], "#5BA8E0")
    s.oval(100, 120, 20, 8, "#FFFFFF", opacity=0.5, rot=-10)
    s.eye(214, 44, 5)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--out", default=os.path.normpath(os.path.join(here, "..", "..", "assets", "stickers")))
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    names = [n for n, *_ in STICKERS]
    dup = {n for n in names if names.count(n) > 1}
    if dup:
        sys.exit(f"sticker names used twice: {sorted(dup)}")
    known = set()
    for name, size, anim, fn in STICKERS:
        s = Svg()
        fn(s)
        write(os.path.join(args.out, name + ".svg"), s.text())
        known.add(name + ".svg")
    for f in sorted(os.listdir(args.out)):
        if f.endswith(".svg") and f not in known:
            os.remove(os.path.join(args.out, f))  # a sticker that was renamed or dropped
    catalog = {"stickers": [{"name": n, "size": sz, "anim": an} for n, sz, an, _ in STICKERS]}
    write(os.path.join(args.out, "catalog.json"), json.dumps(catalog, indent=2) + "\n")
    write(os.path.join(args.out, "README.md"), readme())
    print(f"{len(STICKERS)} stickers written to {args.out}")


def readme():
    rows = "\n".join(f"| `{n}` | {sz} | {an} |" for n, sz, an, _ in STICKERS)
    return f"""# Stickers

{len(STICKERS)} flat vector stickers, one object each, on a 256x256 view box with a transparent
background. They are generated: do not edit the SVG files by hand, change the drawing in
`tools/stickers/make_stickers.py` (shapes come from `tools/stickers/svgkit.py`) and run

    python3 tools/stickers/make_stickers.py

which rewrites this folder byte for byte (the output depends on nothing but the code).

The files use only what the game's rasteriser draws: hex colours, `path`, `rect`, `circle`,
`ellipse`, `polygon`, `line`, strokes, opacity, transforms and user-space linear gradients.

`catalog.json` gives each sticker a default size class (`small`, `medium`, `large`) and the idle
animation that suits it (`None`, `Vertical`, `Horizontal`, `Car`, `Kite`, `NghiengNguoi`).

| sticker | size | idle animation |
| --- | --- | --- |
{rows}
"""


def write(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


if __name__ == "__main__":
    main()
