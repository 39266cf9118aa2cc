"""Where stickers may go on each scene background (assets/backgrounds/*.svg).

Coordinates are the background's own pixels (2048x1536, x right, y down), read off the drawing
in tools/stickers/make_backgrounds.py. A zone is a list of rectangles (x0, y0, x1, y1) that a
sticker's centre may take; a recipe asks for a zone by name. `keep_out` rectangles are parts of
the drawing that stickers leave visible (a painted sun, a window).
"""

BG_W, BG_H = 2048, 1536


def tree(x, y, k):
    """The box of a round tree drawn by make_backgrounds.round_tree(x, y, k)."""
    return (x - 140 * k, y - 245 * k, x + 140 * k, y + 110 * k)


SCENES = {
    "garden": {
        "zones": {
            "sky": [(120, 90, 1580, 620)],
            "fence": [(120, 880, 1930, 1000)],
            "ground": [(90, 1120, 1960, 1450)],
            # The middle of the picture that a phone shows at the start, clear of the HUD and
            # the sticker bar: the first level keeps every sticker in view there.
            "first_view_sky": [(620, 150, 1430, 600)],
            "first_view_ground": [(620, 640, 1330, 1010)],
        },
        "keep_out": [(1640, 100, 1880, 340), tree(180, 820, 1), tree(1500, 820, 1), tree(1900, 820, 0.8)],
    },
    "beach": {
        "zones": {
            "sky": [(560, 80, 1960, 520)],
            "sea": [(90, 700, 1960, 960)],
            "ground": [(90, 1110, 1960, 1450)],
        },
        "keep_out": [(190, 90, 410, 310)],
    },
    "kitchen": {
        "zones": {
            "shelf": {"stand": [(140, 296, 560, 306), (140, 516, 560, 526), (1490, 296, 1910, 306),
                                (1490, 516, 1910, 526)]},
            "wall": [(130, 640, 700, 800), (1340, 640, 1920, 800)],
            "counter": {"stand": [(90, 990, 1960, 1004)]},
            "ground": [(110, 1160, 1940, 1440)],
        },
        "keep_out": [(780, 170, 1260, 580)],
    },
    "city_street": {
        "zones": {
            "sky": [(140, 80, 1910, 300)],
            "ground": {"stand": [(90, 1090, 1960, 1225)]},
            "road": [(150, 1280, 1900, 1470)],
        },
    },
    "farm": {
        "zones": {
            "sky": [(120, 80, 1560, 560)],
            "field": [(200, 760, 1860, 900)],
            "ground": [(90, 1120, 1960, 1460)],
        },
        "keep_out": [(1600, 80, 1800, 280), tree(160, 930, 0.9), tree(1900, 930, 1)],
    },
    "under_the_sea": {
        "zones": {
            "sky": [(130, 90, 1910, 700)],
            "sea": [(130, 520, 1910, 1060)],
            "ground": [(130, 1250, 1910, 1450)],
        },
    },
    "space": {
        "zones": {
            "sky": [(130, 90, 1910, 1000)],
            "ground": [(150, 1240, 1900, 1450)],
        },
        "keep_out": [(1490, 130, 1910, 470), (220, 340, 380, 500)],
    },
    "camping": {
        "zones": {
            "sky": [(130, 80, 1910, 420)],
            "sea": [(780, 910, 1260, 1040)],
            "ground": [(100, 1190, 1950, 1450)],
        },
    },
    "birthday_party": {
        "zones": {
            "sky": [(140, 270, 1910, 640)],
            "table": {"stand": [(470, 900, 1580, 912)]},
            "ground": [(110, 1150, 1940, 1450)],
        },
    },
    "winter_village": {
        "zones": {
            "sky": [(130, 90, 1910, 480)],
            "ground": [(100, 1000, 1950, 1450)],
        },
    },
    "playground": {
        "zones": {
            "sky": [(480, 80, 1920, 560)],
            "ground": [(100, 900, 1950, 1450)],
            "sand": [(1150, 1140, 1810, 1350)],
        },
        "keep_out": [(180, 100, 380, 300), tree(120, 800, 1.1), tree(520, 800, 0.8), tree(1560, 800, 0.9),
                     tree(1940, 800, 1.1)],
    },
    "harbour": {
        "zones": {
            "sky": [(130, 80, 1910, 460)],
            "pier": {"stand": [(60, 1010, 900, 1040)]},
            "sea": [(1020, 790, 1950, 1450), (100, 1180, 980, 1450)],
        },
    },
    "diy_room": {
        "zones": {
            "wall": [(140, 120, 700, 900), (1340, 120, 1910, 900)],
            "ground": [(120, 1110, 1930, 1450)],
        },
        "keep_out": [(800, 160, 1260, 580)],
    },
    "diy_park": {
        "zones": {
            "sky": [(130, 90, 1620, 520)],
            "pond": [(1230, 1040, 1790, 1170)],
            "ground": [(100, 900, 1950, 1450)],
        },
    },
    "forest": {
        "zones": {
            "sky": [(130, 80, 1910, 500)],
            "ground": [(100, 1060, 1950, 1450)],
        },
    },
    "desert": {
        "zones": {
            "sky": [(130, 80, 1560, 560)],
            "ground": [(100, 1000, 1950, 1450)],
        },
        "keep_out": [(1620, 80, 1940, 380)],
    },
    "classroom": {
        "zones": {
            "ledge": {"stand": [(700, 566, 1360, 574)]},
            "wall": [(140, 660, 1910, 940)],
            "ground": [(110, 1120, 1940, 1450)],
        },
        "keep_out": [(116, 146, 504, 594), (1546, 146, 1934, 594)],
    },
    "orchard": {
        "zones": {
            "sky": [(130, 80, 1910, 420)],
            "trees": [(130, 560, 1910, 840)],
            "ground": [(100, 1000, 1950, 1450)],
        },
    },
    "stage": {
        "zones": {
            "air": [(360, 240, 1690, 860)],
            "floor": {"stand": [(120, 1150, 1930, 1330)]},
        },
    },
    "mountains": {
        "zones": {
            "sky": [(130, 80, 1910, 400)],
            "slopes": [(130, 460, 1910, 840)],
            "lake": [(1120, 960, 1840, 1040)],
            "ground": [(100, 1080, 1950, 1450)],
        },
    },
    "bakery": {
        "zones": {
            "shelf": {"stand": [(120, 296, 560, 306), (120, 516, 560, 526)]},
            "wall": [(130, 640, 1930, 940)],
            "counter": {"stand": [(90, 990, 1960, 1004)]},
            "ground": [(110, 1160, 1940, 1440)],
        },
        "keep_out": [(680, 110, 1360, 600), (1560, 160, 1940, 590)],
    },
    "rainforest": {
        "zones": {
            "canopy": [(130, 80, 1910, 560)],
            "ground": [(100, 960, 1950, 1180)],
            "stream": [(150, 1200, 1900, 1270)],
            "bank": [(100, 1330, 1950, 1450)],
        },
    },
    "polar_bay": {
        "zones": {
            "sky": [(130, 80, 1910, 560)],
            "sea": [(130, 800, 1910, 1060)],
            "ice": [(100, 1130, 1950, 1450)],
        },
    },
    "pirate_cove": {
        "zones": {
            "sky": [(480, 80, 1600, 480)],
            "sea": [(460, 720, 1600, 940)],
            "jetty": {"stand": [(1220, 950, 1740, 962)]},
            "sand": [(100, 1150, 1950, 1450)],
        },
        "keep_out": [(884, 500, 1164, 680)],
    },
    "building_site": {
        "zones": {
            "sky": [(130, 80, 1910, 260)],
            "scaffold": {"stand": [(520, 512, 1520, 520), (520, 732, 1520, 740)]},
            "yard": [(100, 1020, 1950, 1450)],
        },
    },
    "dino_valley": {
        "zones": {
            "sky": [(130, 80, 1250, 560)],
            "ground": [(100, 980, 1950, 1450)],
            "swamp": [(300, 1210, 1100, 1300)],
        },
        "keep_out": [(1300, 60, 1960, 760)],
    },
    "castle_fair": {
        "zones": {
            "sky": [(130, 80, 1910, 300)],
            "wall": [(320, 460, 1730, 800)],
            "meadow": [(100, 960, 1950, 1450)],
        },
    },
    "airport": {
        "zones": {
            "sky": [(130, 80, 1910, 460)],
            "apron": [(100, 880, 1950, 990)],
            "runway": [(100, 1040, 1950, 1460)],
        },
    },
    "fire_station": {
        "zones": {
            "wall": [(130, 360, 1910, 560)],
            "garage": [(720, 620, 1320, 990)],
            "yard": [(100, 1060, 1950, 1450)],
        },
        "keep_out": [(760, 230, 1288, 320)],
    },
    "candy_shop": {
        "zones": {
            "shelf": {"stand": [(110, 296, 710, 306), (110, 516, 710, 526), (1340, 296, 1940, 306),
                                (1340, 516, 1940, 526)]},
            "wall": [(130, 640, 1930, 940)],
            "counter": {"stand": [(90, 990, 1960, 1004)]},
            "ground": [(110, 1160, 1940, 1440)],
        },
        "keep_out": [(820, 120, 1230, 580)],
    },
    "sports_field": {
        "zones": {
            "sky": [(130, 80, 1910, 300)],
            "track": [(100, 720, 1950, 880)],
            "field": [(100, 960, 1950, 1450)],
        },
    },
}
