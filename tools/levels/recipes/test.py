"""Test levels: short pictures for trying the game out."""

from recipes import S

LEVELS = [
    dict(name="Quick Try", scene="playground", scale=1.2, stickers=[
        S("ball", "ground"), S("kite", "sky"), S("slide", "ground"),
    ]),
    dict(name="Tiny Pond", scene="diy_park", scale=1.1, stickers=[
        S("duck", "pond"), S("frog", "ground"), S("tulip", "ground"), S("cloud", "sky"), S("butterfly", "sky"),
    ]),
]
