"""The DIY catalogue: backgrounds to decorate (bought once with gems) and the stickers the player
collects for them."""

BACKGROUNDS = [
    dict(name="My Room", scene="diy_room", GemUnlock=0),
    dict(name="Park Day", scene="diy_park", GemUnlock=25),
    dict(name="Seaside", scene="beach", GemUnlock=50),
    dict(name="Snowy Town", scene="winter_village", GemUnlock=80),
    # The backdrops of main pictures, for a player who has collected their stickers.
    dict(name="Deep Blue Sea", scene="under_the_sea", GemUnlock=90),
    dict(name="Starry Space", scene="space", GemUnlock=100),
    dict(name="Green Forest", scene="forest", GemUnlock=110),
    dict(name="Sweet Shop", scene="candy_shop", GemUnlock=120),
]

# A DIY sticker's height against the size class it has in the level pictures (large 4.6, medium
# 3.5, small 2.6 units): the background is seen whole, so a little larger reads better.
STICKER_SCALE = 1.25

# The first stickers of the DIY catalogue, in the order of their ids (players' saves hold the ids:
# never reorder or remove). The composer adds every other sticker of the catalogue after them.
STICKERS = [
    "cat", "dog", "rabbit", "fox", "bear", "owl", "duck", "penguin", "butterfly", "ladybug",
    "flower", "tulip", "sunflower", "tree", "mushroom", "house", "car", "bicycle", "kite", "balloons",
    "teddy_bear", "ball", "cake", "cupcake", "ice_cream", "gift_box", "heart", "star", "rainbow", "lamp",
    "chair", "table", "snowman", "sandcastle", "beach_ball", "umbrella",
    # From the desert and the art class.
    "camel", "lizard", "cowboy_hat", "cactus", "lantern", "palette", "easel", "globe", "paint_pot", "crayon",
]
