"""The DIY catalogue: backgrounds to decorate (bought once with gems) and the stickers the player
collects for them."""

BACKGROUNDS = [
    dict(name="My Room", scene="diy_room", GemUnlock=0),
    dict(name="Park Day", scene="diy_park", GemUnlock=25),
    dict(name="Seaside", scene="beach", GemUnlock=50),
    dict(name="Snowy Town", scene="winter_village", GemUnlock=80),
]

STICKERS = [
    "cat", "dog", "rabbit", "fox", "bear", "owl", "duck", "penguin", "butterfly", "ladybug",
    "flower", "tulip", "sunflower", "tree", "mushroom", "house", "car", "bicycle", "kite", "balloons",
    "teddy_bear", "ball", "cake", "cupcake", "ice_cream", "gift_box", "heart", "star", "rainbow", "lamp",
    "chair", "table", "snowman", "sandcastle", "beach_ball", "umbrella",
    # From the desert and the art class.
    "camel", "lizard", "cowboy_hat", "cactus", "lantern", "palette", "easel", "globe", "paint_pot", "crayon",
]
