"""Challenge levels, one per day of the week."""

from recipes import S

LEVELS = [
    dict(name="Monday Market", scene="city_street", stickers=[
        S("bus", "road"), S("car", "road"), S("mailbox", "ground"), S("bench", "ground"), S("dog", "ground"),
        S("apple", "ground"), S("streetlamp", "ground"), S("cloud", "sky"), S("plane", "sky"), S("bicycle", "ground"),
    ]),
    dict(name="Tuesday Tides", scene="beach", stickers=[
        S("whale", "sea"), S("boat", "sea"), S("sandcastle", "ground"), S("bucket", "ground"), S("crab", "ground"),
        S("starfish", "ground"), S("beach_ball", "ground"), S("sun", "sky"), S("bird", "sky"), S("umbrella", "ground"),
    ]),
    dict(name="Wednesday Woods", scene="forest", stickers=[
        S("owl", "sky"), S("fox", "ground"), S("mushroom", "ground"), S("snail", "ground"), S("leaf", "sky"),
        S("rabbit", "ground"), S("frog", "ground"), S("bear", "ground"), S("bee", "sky"), S("strawberry", "ground"),
        S("butterfly", "sky"),
    ]),
    dict(name="Thursday Treats", scene="kitchen", stickers=[
        S("cake", "counter"), S("cupcake", "shelf"), S("donut", "shelf"), S("ice_cream", "wall"),
        S("lollipop", "wall"), S("teapot", "counter"), S("cup", "counter"), S("cherry", "shelf"),
        S("strawberry", "shelf"), S("bread", "ground"), S("cat", "ground"),
    ]),
    dict(name="Friday Stars", scene="space", stickers=[
        S("rocket", "sky"), S("ufo", "sky"), S("planet", "sky"), S("moon", "sky"), S("star", "sky"),
        S("astronaut_helmet", "ground"), S("star", "sky", size="small"), S("heart", "sky"), S("snowflake", "sky"),
        S("key", "ground"),
    ]),
    dict(name="Saturday Snow", scene="winter_village", stickers=[
        S("snowman", "ground"), S("penguin", "ground"), S("sled", "ground"), S("mitten", "ground"),
        S("scarf", "ground"), S("pine", "ground"), S("snowflake", "sky"), S("star", "sky"), S("bear", "ground"),
        S("rabbit", "ground"), S("cloud", "sky"),
    ]),
    dict(name="Sunday Fair", scene="playground", stickers=[
        S("balloons", "sky"), S("hot_air_balloon", "sky"), S("swing", "ground"), S("seesaw", "ground"),
        S("ice_cream", "ground"), S("kite", "sky"), S("ball", "ground"), S("dog", "ground"),
        S("sandbox_shovel", "sand"), S("bucket", "sand"), S("tulip", "ground"), S("drum", "ground"),
    ]),
]
