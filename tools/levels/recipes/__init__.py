"""Level recipes, one module per mode. Each module has LEVELS: a list of dicts

    name          plain words (the display name and the saved picture's file name)
    scene         a background of tools/levels/scenes.py
    stickers      a list of S(...) entries, numbered in this order
    scale         optional, multiplies every sticker size (a gentle level: large stickers)
    height        optional picture height in world units (default 20)
    win           optional decorations shown once the level is cleared (map template format)
    requireUnlock, UnlockByAds, isEventMap   the lobby entry (collection levels)
"""


def S(sticker, zone="any", size=None, anim=None, gift=False, inIcon=False, popup=None):
    """One sticker: `zone` of the scene, `size` a size class or a height (default the
    catalogue's class), `anim` a TypeAnim name (default the catalogue's), `gift` a gift item
    (`inIcon`: the gift shows in the sticker's bar icon), `popup` a bonus popup the sticker
    opens: dict(scene=..., stickers=[S(...), ...])."""
    e = {"sticker": sticker, "zone": zone}
    if size is not None:
        e["size"] = size
    if anim is not None:
        e["anim"] = anim
    if gift:
        e["gift"] = True
        e["inIcon"] = bool(inIcon)
    if popup is not None:
        e["popup"] = popup
    return e
