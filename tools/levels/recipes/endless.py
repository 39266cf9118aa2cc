"""The endless event's map: one very large picture full of stickers."""

from recipes import S

_SKY = ["sun", "cloud", "rain_cloud", "rainbow", "plane", "hot_air_balloon", "kite", "balloons", "bird",
        "butterfly", "bee", "rocket", "ufo", "star", "moon", "balloon", "owl", "leaf", "heart", "snowflake",
        "planet", "cloud", "star", "bird", "kite", "ladybug"]
_GROUND = ["house", "barn", "tree", "pine", "swing", "slide", "seesaw", "bench",
           "car", "bicycle", "cat", "dog", "cow", "pig", "sheep", "horse", "chicken", "duck", "rabbit",
           "fox", "bear", "frog", "flower", "tulip", "sunflower", "snowman", "teddy_bear", "ball",
           "gift_box", "cake", "ice_cream", "umbrella"]
_SAND = ["bucket", "sandbox_shovel", "shell", "starfish"]

LEVELS = [
    dict(name="Sticker Parade", scene="playground", height=32, scale=0.62,
         stickers=[S(n, "sky") for n in _SKY]
         + [S(n, "ground", gift=(n == "gift_box"), inIcon=(n == "gift_box")) for n in _GROUND]
         + [S(n, "ground") for n in _SAND]),
]
