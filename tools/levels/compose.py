#!/usr/bin/env python3
"""Composes the level map templates from the recipes in tools/levels/recipes/.

A recipe names a level's scene and its stickers (which, in which part of the scene, how large,
which idle animation, gifts, bonus popups). This program places them so that no sticker box
touches another or a number, sizes them by the catalogue's size class, and writes

    assets/MAP/<MODE>/Map_<i>.json       the map templates (format: game/play/MapLoader.h)
    assets/data/DataLevelItem.json       the item counts of every list
    assets/data/DataConfigLevelInfo.json the levels' lobby entries
    assets/data/DataItemDIY.json         the DIY catalogue (stickers and backgrounds)

Placement is deterministic (seeded per level), so running it again rewrites the same bytes.
Sticker boxes come from tools/levels/sticker_bounds.json, written by
`render_pictures --bounds` from the sticker art itself.

    python3 tools/levels/compose.py [--assets DIR] [--verbose]
"""

import argparse
import importlib
import json
import math
import os
import random
import re
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from scenes import SCENES, BG_W, BG_H  # noqa: E402

# Sticker heights (of the sticker's 256x256 box) in world units, by size class, for a map whose
# picture is 20 units high.
SIZE = {"large": 4.6, "medium": 3.5, "small": 2.6}
GAP = 0.45          # free space between two sticker boxes
EDGE = 0.5          # free space to the picture's edge
STEP = 0.25         # candidate grid
NUMBER_SIZE = 0.62  # world units, the number label's pixel size at the closest zoom / 120
POPUP_HEIGHT = 7.0
# A popup is a close-up: its stickers are larger against its picture than the map's are.
POPUP_STICKERS = 0.6
# The closest zoom shows 8 units of height (an orthographic size of 4). A level whose largest
# sticker would not fit the part of the window the play HUD leaves clear at that zoom gets a
# wider closest zoom of its own (`maxZoomIn`). The shares of the window the HUD leaves clear are
# read off the play HUD (a little under them); the play tests check every level against the
# real HUD, so a HUD that takes more of the window shows up there.
CLOSEST_ZOOM = 4.0
HUD_CLEAR = [
    # window width / height, share of the width and of the height left clear
    (540 / 960, 0.81, 0.70),    # portrait: the hint buttons' column, the top buttons, the bar
    (1280 / 720, 0.88, 0.47),   # landscape
]
ZOOM_STEP = 0.1
ANIMS = ["None", "Vertical", "Horizontal", "Car", "Kite", "HintColor", "HintColor1", "HintColor2",
         "HintColor3", "NghiengNguoi"]
SAFE_NAME = re.compile(r"^[A-Za-z][A-Za-z0-9 ]*[A-Za-z0-9]$")

# Recipe module, map folder, DataLevelItem list, DataConfigLevelInfo list.
MODES = [
    ("main", "MAIN", "lstDataLevelNormal", "lstLevelMain"),
    ("collect", "MODE_COLLECT", "lstDataLevelCollect", "lstLevelKey"),
    ("clone", "MODE_CLONE_LEVEL", "lstDataLevelClone", "lstLevelClone"),
    ("test", "MODE_TEST", "lstDataLevelTest", "lstLevelTest"),
    ("challenge", "MODE_CHALLENGE", "lstDataLevelChallege", "lstLevelChallenge"),
    ("endless", "MODE_ENDLESS", "lstDataLevelEndless", "lstLevelEndless"),
]


VERBOSE = False


class RecipeError(Exception):
    pass


def r2(v):
    return round(v + 0.0, 2)


def hex_mix(rgb, other, t):
    return "#%02X%02X%02X" % tuple(round(a + (b - a) * t) for a, b in zip(rgb, other))


class Placer:
    """Boxes already placed in one picture (world units, y up)."""

    def __init__(self, x0, y0, x1, y1, keep_out=()):
        self.area = (x0, y0, x1, y1)
        self.boxes = list(keep_out)

    def clearance(self, box):
        best = 99.0
        for b in self.boxes:
            dx = max(b[0] - box[2], box[0] - b[2], 0.0)
            dy = max(b[1] - box[3], box[1] - b[3], 0.0)
            if dx == 0.0 and dy == 0.0:
                return -1.0
            best = min(best, math.hypot(dx, dy) if dx > 0 and dy > 0 else max(dx, dy))
        return best

    def place(self, rel, zones, target):
        """Centre for a sticker whose box is `rel` (offsets from its centre) inside one of
        `zones` (rectangles its centre may take), or None. Prefers room around it, then the
        target point."""
        ax0, ay0, ax1, ay1 = self.area
        best = None
        for zx0, zy0, zx1, zy1 in zones:
            nx = max(0, int((zx1 - zx0) / STEP))
            ny = max(0, int((zy1 - zy0) / STEP))
            for j in range(ny + 1):
                for i in range(nx + 1):
                    cx, cy = zx0 + i * STEP, zy0 + j * STEP
                    box = (cx + rel[0], cy + rel[1], cx + rel[2], cy + rel[3])
                    if box[0] < ax0 + EDGE or box[1] < ay0 + EDGE or box[2] > ax1 - EDGE or box[3] > ay1 - EDGE:
                        continue
                    c = self.clearance(box)
                    if c < GAP:
                        continue
                    score = min(c, 1.4) * 4.0 - math.hypot(cx - target[0], cy - target[1])
                    if best is None or score > best[0] + 1e-9:
                        best = (score, cx, cy, box)
        if best is None:
            return None
        self.boxes.append(best[3])
        return best[1], best[2]


class Composer:
    def __init__(self, assets):
        self.assets = assets
        with open(os.path.join(assets, "stickers", "catalog.json")) as f:
            self.catalog = {s["name"]: s for s in json.load(f)["stickers"]}
        with open(os.path.join(HERE, "sticker_bounds.json")) as f:
            self.bounds = json.load(f)

    def sticker(self, name, where):
        if name not in self.catalog or name not in self.bounds:
            raise RecipeError("%s: no sticker %r" % (where, name))
        return self.catalog[name], self.bounds[name]

    # -- one picture ---------------------------------------------------------------------------

    def picture_frame(self, scene, height):
        """World rectangle of a scene drawn `height` units high and centred on the origin, and a
        function turning the scene's pixel coordinates into world ones."""
        k = height / BG_H
        w = BG_W * k

        def to_world(px, py):
            return (px - BG_W / 2) * k, (BG_H / 2 - py) * k

        return (-w / 2, -height / 2, w / 2, height / 2), to_world

    def zones_of(self, scene, zone, to_world, where):
        """The zone's world rectangles, and whether they hold the sticker's foot (a shelf, a
        table top: the bottom of its box) rather than its centre."""
        scene_zones = SCENES.get(scene)
        if scene_zones is None:
            raise RecipeError("%s: no scene %r" % (where, scene))
        if zone not in scene_zones["zones"]:
            raise RecipeError("%s: scene %r has no zone %r" % (where, scene, zone))
        z = scene_zones["zones"][zone]
        stand = isinstance(z, dict)
        out = []
        for (x0, y0, x1, y1) in (z["stand"] if stand else z):
            a, b = to_world(x0, y1), to_world(x1, y0)
            out.append((a[0], a[1], b[0], b[1]))
        return out, stand

    def lay_out(self, entries, scene, height, scale, rng, where, keep_out_px=(), size_k=None, keep_world=()):
        """Positions for `entries` (recipe stickers) on `scene` drawn `height` units high."""
        area, to_world = self.picture_frame(scene, height)
        keep = []
        for (x0, y0, x1, y1) in list(SCENES[scene].get("keep_out", ())) + list(keep_out_px):
            a, b = to_world(x0, y1), to_world(x1, y0)
            keep.append((a[0], a[1], b[0], b[1]))
        placer = Placer(*area, keep_out=keep + list(keep_world))
        k = height / 20.0 if size_k is None else size_k
        sized = []
        for n, e in enumerate(entries):
            cat, bnd = self.sticker(e["sticker"], "%s sticker %d" % (where, n))
            size = e.get("size", cat["size"])
            h = (SIZE[size] if isinstance(size, str) else float(size)) * scale * k
            sized.append((n, e, h, bnd))
        placed = {}
        # Biggest first: they need the most room.
        for n, e, h, bnd in sorted(sized, key=lambda t: (-t[2] * (t[3][2] - t[3][0]) * (t[3][3] - t[3][1]), t[0])):
            zone = e.get("zone", "any")
            feet, stand = self.zones_of(scene, zone, to_world, where) if zone != "any" else ([area], False)
            pick = rng.randrange(len(feet))
            tx, ty = rng.random(), rng.random()
            hh = h
            spot = None
            for _ in range(3):
                rel = ((bnd[0] - 0.5) * hh, (0.5 - bnd[3]) * hh, (bnd[2] - 0.5) * hh, (0.5 - bnd[1]) * hh)
                # Centres for foot zones: the box's bottom on the zone.
                zones = [(z[0], z[1] - rel[1], z[2], z[3] - rel[1]) for z in feet] if stand else feet
                z = zones[pick]
                target = (z[0] + tx * (z[2] - z[0]), z[1] + ty * (z[3] - z[1]))
                spot = placer.place(rel, zones, target)
                if spot:
                    break
                hh *= 0.92
            if spot is None and zone != "any":
                # The zone is full: next to it rather than smaller still.
                if VERBOSE:
                    print("compose: %s: zone %r is full, sticker %d (%s) goes next to it" % (where, zone, n, e["sticker"]),
                          file=sys.stderr)
                rel = ((bnd[0] - 0.5) * hh, (0.5 - bnd[3]) * hh, (bnd[2] - 0.5) * hh, (0.5 - bnd[1]) * hh)
                for grow in (1.0, 2.0, 3.5):
                    wider = [(z[0] - grow, z[1] - grow, z[2] + grow, z[3] + grow) for z in zones]
                    spot = placer.place(rel, wider, target)
                    if spot:
                        break
            if spot is None:
                raise RecipeError("%s: no room for sticker %d (%s) in zone %r" % (where, n, e["sticker"], zone))
            placed[n] = (spot, hh, bnd)
        return placed, area

    # -- one level -----------------------------------------------------------------------------

    def item(self, index, e, spot, h, bnd, where):
        cat, _ = self.sticker(e["sticker"], where)
        anim = e.get("anim", cat["anim"])
        if anim not in ANIMS:
            raise RecipeError("%s: no animation %r" % (where, anim))
        (cx, cy) = spot
        # The opaque box, relative to the item's centre.
        bx0, by0 = (bnd[0] - 0.5) * h, (0.5 - bnd[3]) * h
        bx1, by1 = (bnd[2] - 0.5) * h, (0.5 - bnd[1]) * h
        rgb = bnd_colour(self.bounds_colour(e["sticker"]))
        out = {
            "index": index,
            "IconFull": "stickers/" + e["sticker"],
            "position": [r2(cx), r2(cy)],
            "height": r2(h),
            "TypeAnim": anim,
            "numberPos": [r2((bx0 + bx1) / 2), r2((by0 + by1) / 2)],
            "numberSize": NUMBER_SIZE if h >= 2.0 else 0.5,
            "collider": {"type": "box", "size": [r2(bx1 - bx0), r2(by1 - by0)],
                         "offset": [r2((bx0 + bx1) / 2), r2((by0 + by1) / 2)]},
            # The hard mode shows the white silhouette tinted with a deep shade of the sticker's
            # own colour, so the shape reads without giving the picture away.
            "colorHardMode": hex_mix(rgb, (70, 76, 96), 0.55),
        }
        if e.get("gift"):
            out["ContainGift"] = True
            if e.get("inIcon"):
                out["inIcon"] = True
        return out

    def bounds_colour(self, name):
        return self.colours.get(name, (150, 150, 160))

    def level(self, mode_folder, index, recipe):
        where = "%s level %d" % (mode_folder, index)
        name = recipe.get("name", "")
        if not SAFE_NAME.match(name):
            raise RecipeError("%s: name %r is not plain words" % (where, name))
        scene = recipe["scene"]
        height = float(recipe.get("height", 20))
        scale = float(recipe.get("scale", 1.0))
        rng = random.Random("%s/%d/%s" % (mode_folder, index, name))
        stickers = recipe["stickers"]
        # Stickers leave room for the decorations that appear on the win.
        decor = []
        for d in recipe.get("win", ()):
            name = d["sprite"].split("/")[-1]
            b = self.bounds.get(name, (0, 0, 1, 1)) if d["sprite"].startswith("stickers/") else (0, 0, 1, 1)
            (x, y), h = d["position"], d["height"]
            decor.append((x + (b[0] - 0.5) * h, y + (0.5 - b[3]) * h, x + (b[2] - 0.5) * h, y + (0.5 - b[1]) * h))
        placed, area = self.lay_out(stickers, scene, height, scale, rng, where, keep_world=decor)

        items, popups = [], []
        next_index = 0
        index_of = {}
        for n, e in enumerate(stickers):
            index_of[n] = next_index
            next_index += 1
        # Popup contents are numbered after the picture's own stickers.
        for n, e in enumerate(stickers):
            spot, h, bnd = placed[n]
            it = self.item(index_of[n], e, spot, h, bnd, "%s sticker %d" % (where, n))
            if "popup" in e:
                it["containPopup"] = True
                it["indexPopup"] = len(popups)
                popups.append((e["popup"], len(popups)))
            items.append(it)
        popup_json = []
        for p, pi in popups:
            pscene = p["scene"]
            pwhere = "%s popup %d" % (where, pi)
            # The close button sits at the top-right corner: keep stickers clear of it.
            close_px = (BG_W - 260, 0, BG_W, 260)
            pplaced, parea = self.lay_out(p["stickers"], pscene, POPUP_HEIGHT, p.get("scale", 1.0), rng, pwhere,
                                          keep_out_px=[close_px], size_k=POPUP_STICKERS)
            for n, e in enumerate(p["stickers"]):
                spot, h, bnd = pplaced[n]
                it = self.item(next_index, e, spot, h, bnd, "%s sticker %d" % (pwhere, n))
                it["OnPopup"] = True
                it["numberSize"] = 0.42  # the popup is drawn at its own size, larger than the map
                it["indexParentPopup"] = pi
                items.append(it)
                next_index += 1
            popup_json.append({
                "indexBonusPopup": pi,
                "BGPopup": {"IconFull": "backgrounds/" + pscene, "position": [0, 0], "height": POPUP_HEIGHT},
                "closePos": [r2(parea[2] - 0.6), r2(parea[3] - 0.6)],
                "closeSize": 0.9,
            })
        tmpl = {
            "name": name,
            "itemBGMap": {"IconFull": "backgrounds/" + scene, "position": [0, 0], "height": r2(height)},
        }
        if recipe.get("win"):
            tmpl["lstBGShowOnWin"] = recipe["win"]
        tmpl["items"] = items
        if popup_json:
            tmpl["popups"] = popup_json
        zoom_in = closest_zoom(items)
        if zoom_in > CLOSEST_ZOOM:
            tmpl["maxZoomIn"] = zoom_in
        tmpl["LeftDownPos"] = [r2(area[0]), r2(area[1])]
        tmpl["UpRightPos"] = [r2(area[2]), r2(area[3])]
        tmpl["centerMap"] = [0, 0]
        return tmpl

    # -- everything ----------------------------------------------------------------------------

    def run(self):
        colours_path = os.path.join(HERE, "sticker_bounds.json")
        self.colours = {}
        raw = self.bounds
        self.bounds = {}
        for k, v in raw.items():
            self.bounds[k] = v["box"]
            self.colours[k] = tuple(int(v["colour"][i:i + 2], 16) for i in (1, 3, 5))
        level_items = {}
        level_info = {}
        composed = []  # the main templates, which clone levels copy
        written = []
        for module, folder, items_list, info_list in MODES:
            recipes = importlib.import_module("recipes." + module).LEVELS
            out_dir = os.path.join(self.assets, "MAP", folder)
            os.makedirs(out_dir, exist_ok=True)
            counts, infos = [], []
            for i, recipe in enumerate(recipes):
                if "clone_of" in recipe:
                    if not SAFE_NAME.match(recipe.get("name", "")) or not 0 <= recipe["clone_of"] < len(composed):
                        raise RecipeError("%s level %d: bad clone" % (folder, i))
                    tmpl = clone(composed[recipe["clone_of"]], recipe["name"])
                else:
                    tmpl = self.level(folder, i, recipe)
                lobby = ("MAIN", recipe["clone_of"]) if "clone_of" in recipe else (folder, i)
                if folder == "MAIN":
                    composed.append(tmpl)
                path = os.path.join(out_dir, "Map_%d.json" % i)
                write_json(path, tmpl)
                written.append(path)
                counts.append({"indexLevel": i, "countLevel": len(tmpl["items"])})
                infos.append({
                    "index": i,
                    "name": recipe["name"],
                    "UnlockByAds": bool(recipe.get("UnlockByAds", False)),
                    "requireUnlock": int(recipe.get("requireUnlock", 0)),
                    # A clone level looks like its main level when finished: it shows the
                    # main level's lobby pictures rather than shipping copies of them.
                    "imageMapMono": "LOBBY/%s/Map_%d_mono" % lobby,
                    "imageMapFull": "LOBBY/%s/Map_%d_full" % lobby,
                    "isEventMap": bool(recipe.get("isEventMap", False)),
                })
            remove_stale(out_dir, len(recipes))
            level_items[items_list] = counts
            level_info[info_list] = infos
        data = os.path.join(self.assets, "data")
        write_json(os.path.join(data, "DataLevelItem.json"),
                   {k: level_items[k] for _, _, k, _ in MODES}, indent=2)
        write_json(os.path.join(data, "DataConfigLevelInfo.json"),
                   {k: level_info[k] for _, _, _, k in MODES}, indent=2)
        self.diy()
        return written

    def diy(self):
        diy = importlib.import_module("recipes.diy")
        out_dir = os.path.join(self.assets, "MAP", "MODE_DIY")
        os.makedirs(out_dir, exist_ok=True)
        bgs = []
        for i, bg in enumerate(diy.BACKGROUNDS):
            if not SAFE_NAME.match(bg["name"]) or bg["scene"] not in SCENES:
                raise RecipeError("DIY background %d: bad name or scene" % i)
            area, _ = self.picture_frame(bg["scene"], 20)
            write_json(os.path.join(out_dir, "Map_%d.json" % i), {
                "name": bg["name"],
                "itemBGMap": {"IconFull": "backgrounds/" + bg["scene"], "position": [0, 0], "height": 20},
                "items": [],
                "LeftDownPos": [r2(area[0]), r2(area[1])],
                "UpRightPos": [r2(area[2]), r2(area[3])],
                "centerMap": [0, 0],
            })
            bgs.append({"ID": i, "Name": bg["name"], "Icon": "LOBBY/MODE_DIY/Map_%d_full" % i,
                        "Map": "MAP/MODE_DIY/Map_%d" % i, "GemUnlock": int(bg["GemUnlock"])})
        remove_stale(out_dir, len(diy.BACKGROUNDS))
        # Every sticker of the game can be won for DIY: the recipe's list first (their ids are in
        # players' saves and stay), then the rest of the catalogue in its own order.
        names = list(diy.STICKERS)
        if len(set(names)) != len(names):
            raise RecipeError("DIY stickers: a sticker is listed twice")
        names += [s["name"] for s in self.catalog.values() if s["name"] not in set(diy.STICKERS)]
        items = []
        for i, name in enumerate(names):
            entry, _ = self.sticker(name, "DIY sticker %d" % i)
            # The size it has in the level pictures, a little larger: the whole background shows
            # at once, never closer.
            height = r2(SIZE[entry.get("size", "medium")] * diy.STICKER_SCALE)
            items.append({"ID": i, "Name": name.replace("_", " ").title(), "Icon": "stickers/" + name,
                          "Height": height})
        write_json(os.path.join(self.assets, "data", "DataItemDIY.json"),
                   {"DictItem": items, "DictBG": bgs}, indent=2)


def closest_zoom(items):
    """The closest zoom (an orthographic size) at which every sticker of the picture itself fits
    the part of every window shape that the HUD leaves clear; popups keep their own size."""
    need = CLOSEST_ZOOM
    for it in items:
        if it.get("OnPopup"):
            continue
        w, h = it["collider"]["size"]
        for aspect, share_w, share_h in HUD_CLEAR:
            # At orthographic size z the clear part is 2 z aspect share_w wide, 2 z share_h high.
            need = max(need, w / (2 * aspect * share_w), h / (2 * share_h))
    return round(math.ceil(need / ZOOM_STEP - 1e-9) * ZOOM_STEP, 2)


def bnd_colour(c):
    return c


def clone(tmpl, name):
    """A clone level: the same picture as a main level (its saved picture is the main one's),
    found in another order. The picture's own stickers are numbered the other way round; the
    stickers inside popups keep their numbers after them."""
    out = json.loads(json.dumps(tmpl))
    out["name"] = name
    own = [it for it in out["items"] if not it.get("OnPopup")]
    for k, it in enumerate(own):
        it["index"] = len(own) - 1 - k
    out["items"] = sorted(own, key=lambda it: it["index"]) + [it for it in out["items"] if it.get("OnPopup")]
    return out


def write_json(path, obj, indent=1):
    text = json.dumps(obj, indent=indent, ensure_ascii=False) + "\n"
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def remove_stale(folder, count):
    """Templates beyond the recipe list are left from an older recipe: remove them."""
    for f in os.listdir(folder):
        m = re.match(r"^Map_(\d+)\.json$", f)
        if m and int(m.group(1)) >= count:
            os.remove(os.path.join(folder, f))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--assets", default=os.path.join(HERE, "..", "..", "assets"))
    ap.add_argument("--verbose", action="store_true", help="say which stickers did not fit their zone")
    args = ap.parse_args()
    global VERBOSE
    VERBOSE = args.verbose
    try:
        written = Composer(os.path.normpath(args.assets)).run()
    except RecipeError as e:
        print("compose: " + str(e), file=sys.stderr)
        return 1
    print("compose: %d map templates written" % len(written))
    return 0


if __name__ == "__main__":
    sys.exit(main())
