"""Collection levels: opened with keys or by watching rewarded ads. Levels 3, 4 and 5 are the
seasonal event's maps: the event's win popup invites the player to level 3 with one rewarded video
and plays it at once, so level 3 opens on that one video; the other two open by video as well."""

from recipes import S

LEVELS = [
    dict(name="Fruit Market", scene="city_street", requireUnlock=10, stickers=[
        S("watermelon", "ground"), S("strawberry", "ground"), S("apple", "ground"), S("pear", "ground"),
        S("banana", "ground"), S("cherry", "ground"), S("pumpkin", "road"), S("carrot", "road"),
        S("truck", "road"), S("balloon", "sky"), S("bird", "sky"),
    ]),
    dict(name="Music Room", scene="diy_room", UnlockByAds=True, requireUnlock=2, stickers=[
        S("piano", "ground"), S("guitar", "ground"), S("drum", "ground"), S("trumpet", "wall"),
        S("lamp", "ground"), S("clock", "wall"), S("book", "wall"), S("chair", "ground"), S("cat", "ground"),
        S("teddy_bear", "ground", gift=True, inIcon=True),
    ]),
    dict(name="Pond Friends", scene="diy_park", requireUnlock=15, stickers=[
        S("duck", "pond"), S("frog", "ground"), S("turtle", "ground"), S("fish", "pond"),
        S("butterfly", "sky"), S("bee", "sky"), S("ladybug", "ground"),
        S("tulip", "ground"), S("sunflower", "ground"), S("bench", "ground"), S("kite", "sky"), S("cloud", "sky"),
    ]),
    dict(name="Treasure Island", scene="beach", isEventMap=True, UnlockByAds=True, requireUnlock=1, stickers=[
        S("treasure_chest", "ground", gift=True), S("key", "ground"), S("palm_tree", "ground"), S("ship", "sea"),
        S("anchor", "ground"), S("crab", "ground"), S("bird", "sky"), S("shell", "ground"),
        S("crown", "ground"), S("sun", "sky"),
    ]),
    dict(name="Snow Festival", scene="winter_village", isEventMap=True, UnlockByAds=True, requireUnlock=2, stickers=[
        S("snowman", "ground"), S("gift_box", "ground", gift=True, inIcon=True), S("pine", "ground"),
        S("candle", "ground"), S("sled", "ground"), S("star", "sky", anim="HintColor1"), S("mitten", "ground"),
        S("scarf", "ground"), S("penguin", "ground"), S("snowflake", "sky"), S("heart", "sky"),
        S("hot_air_balloon", "sky"),
    ]),
    dict(name="Pumpkin Night", scene="camping", isEventMap=True, UnlockByAds=True, requireUnlock=3, stickers=[
        S("pumpkin", "ground"), S("owl", "sky"), S("moon", "sky"), S("candle", "ground"), S("campfire", "ground"),
        S("mushroom", "ground"), S("cat", "ground"), S("lollipop", "ground"), S("star", "sky"),
        S("ufo", "sky"), S("fox", "ground"),
    ]),

    # Levels 6 to 11: the longer run's keys buy the larger ones; two open by videos.
    dict(name="Toy Workshop", scene="diy_room", requireUnlock=20, stickers=[
        S("train", "ground"), S("teddy_bear", "ground"), S("drum", "ground"), S("ball", "ground"),
        S("rocket", "wall"), S("kite", "wall"), S("crown", "wall"), S("paint_brush", "wall"), S("pencil", "wall"),
        S("lamp", "ground"), S("gift_box", "ground", gift=True, inIcon=True), S("dog", "ground"),
    ]),
    dict(name="Rainy Garden", scene="garden", UnlockByAds=True, requireUnlock=2, stickers=[
        S("rain_cloud", "sky"), S("rainbow", "sky"), S("umbrella", "ground"), S("snail", "fence"),
        S("frog", "ground"), S("tulip", "ground"), S("flower", "ground"), S("mushroom", "ground"),
        S("duck", "ground"), S("ladybug", "ground"), S("bird", "fence"), S("leaf", "sky"),
    ]),
    dict(name="Desert Night", scene="desert", requireUnlock=25, stickers=[
        S("camel", "ground"), S("lantern", "ground"), S("tumbleweed", "ground"), S("snake", "ground"),
        S("cactus", "ground"), S("jug", "ground"), S("moon", "sky"), S("star", "sky"),
        S("star", "sky", size="small"), S("owl", "sky"), S("ufo", "sky"), S("lizard", "ground"),
        S("treasure_chest", "ground", gift=True),
    ]),
    dict(name="Star Station", scene="space", UnlockByAds=True, requireUnlock=3, stickers=[
        S("rocket", "sky"), S("planet", "sky"), S("ufo", "sky"), S("moon", "sky"), S("star", "sky"),
        S("astronaut_helmet", "ground"), S("globe", "ground"), S("magnifier", "ground"), S("key", "ground"),
        S("snowflake", "sky", anim="HintColor1"), S("heart", "sky"), S("crown", "ground"),
    ]),
    dict(name="Ocean Parade", scene="under_the_sea", requireUnlock=30, stickers=[
        S("whale", "sea"), S("octopus", "sea"), S("turtle", "sea"), S("fish", "sea"), S("fish", "sea", size="small"),
        S("crab", "ground"), S("starfish", "ground"), S("shell", "ground"), S("anchor", "ground"),
        S("treasure_chest", "ground", gift=True, inIcon=True), S("ship", "sky"), S("crown", "ground"),
        S("heart", "sea", anim="HintColor2"),
    ]),
    dict(name="Painting Party", scene="classroom", requireUnlock=35, stickers=[
        S("easel", "ground"), S("palette", "wall"), S("paint_pot", "ground"), S("crayon", "ground"),
        S("scissors", "wall"), S("eraser", "ledge"), S("ruler", "ledge"), S("cake", "ground"),
        S("balloons", "wall"), S("party_hat", "ground"), S("cupcake", "ground"), S("cat", "ground"),
        S("gift_box", "ground", gift=True),
    ]),
]
