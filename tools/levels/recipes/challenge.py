"""Challenge levels, one per day of a month: the calendar gives day d the level d - 1, so 31 levels
never repeat within a month."""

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
    # The rest of the month.
    dict(name="Garden Gnomes", scene="garden", stickers=[
        S("tulip", "ground"), S("flower", "ground"), S("ladybug", "ground"), S("snail", "fence"), S("bee", "sky"),
        S("butterfly", "sky"), S("rabbit", "ground"), S("house", "ground"), S("cloud", "sky"),
        S("bird", "sky"), S("strawberry", "ground"),
    ]),
    dict(name="Harbour Hustle", scene="harbour", stickers=[
        S("ship", "sea"), S("boat", "sea"), S("lighthouse", "pier"), S("anchor", "pier"), S("crab", "sea"),
        S("fish", "sea"), S("duck", "sea"), S("bird", "sky"), S("cloud", "sky"), S("plane", "sky"),
        S("treasure_chest", "pier"),
    ]),
    dict(name="Barnyard Breakfast", scene="farm", stickers=[
        S("cow", "ground"), S("chicken", "ground"), S("chick", "ground"), S("pig", "ground"), S("bread", "ground"),
        S("cheese", "ground"), S("cup", "ground"), S("sun", "sky"), S("cloud", "sky"), S("tree", "field"),
        S("horse", "ground"),
    ]),
    dict(name="Deep Blue", scene="under_the_sea", stickers=[
        S("octopus", "sea"), S("whale", "sea"), S("turtle", "sea"), S("fish", "sea"), S("fish", "sky", size="small"),
        S("starfish", "ground"), S("shell", "ground"), S("anchor", "ground"), S("key", "ground"),
        S("crown", "ground"), S("heart", "sky"),
    ]),
    dict(name="Camp Cookout", scene="camping", stickers=[
        S("campfire", "ground"), S("tent", "ground"), S("pot", "ground"), S("backpack", "ground"),
        S("pine", "ground"), S("owl", "sky"), S("moon", "sky"), S("boat", "sea"), S("frog", "ground"),
        S("fox", "ground"), S("star", "sky"),
    ]),
    dict(name="Party Time", scene="birthday_party", stickers=[
        S("cake", "table"), S("candle", "table"), S("party_hat", "table"), S("cupcake", "table"),
        S("balloons", "sky"), S("balloon", "sky"), S("gift_box", "ground"), S("drum", "ground"),
        S("trumpet", "sky"), S("teddy_bear", "ground"), S("dog", "ground"),
    ]),
    dict(name="Room Tidy", scene="diy_room", stickers=[
        S("lamp", "ground"), S("chair", "ground"), S("table", "ground"), S("book", "wall"), S("clock", "wall"),
        S("teddy_bear", "ground"), S("ball", "ground"), S("pencil", "wall"), S("paint_brush", "wall"),
        S("cat", "ground"),
    ]),
    dict(name="Park Picnic", scene="diy_park", stickers=[
        S("duck", "pond"), S("bench", "ground"), S("apple", "ground"), S("cheese", "ground"),
        S("kite", "sky"), S("butterfly", "sky"), S("dog", "ground"), S("ball", "ground"), S("tulip", "ground"),
        S("cloud", "sky"), S("bee", "sky"),
    ]),
    dict(name="Rocket Race", scene="space", stickers=[
        S("rocket", "sky"), S("ufo", "sky"), S("planet", "sky"), S("moon", "sky"), S("star", "sky"),
        S("star", "sky", size="small"), S("snowflake", "sky"), S("astronaut_helmet", "ground"),
        S("magnifier", "ground"), S("crown", "ground"),
    ]),
    dict(name="Snowball Fight", scene="winter_village", stickers=[
        S("snowman", "ground"), S("sled", "ground"), S("mitten", "ground"), S("scarf", "ground"),
        S("penguin", "ground"), S("pine", "ground"), S("snowflake", "sky"), S("snowflake", "sky", size="small"),
        S("cloud", "sky"), S("fox", "ground"), S("house", "ground"),
    ]),
    dict(name="Playtime Puzzle", scene="playground", stickers=[
        S("slide", "ground"), S("swing", "ground"), S("seesaw", "ground"), S("ball", "ground"),
        S("sandbox_shovel", "sand"), S("bucket", "sand"), S("kite", "sky"), S("balloon", "sky"),
        S("bicycle", "ground"), S("ladybug", "ground"), S("cat", "ground"),
    ]),
    dict(name="Seaside Stroll", scene="beach", stickers=[
        S("sailboat", "sea"), S("ship", "sea"), S("palm_tree", "ground"), S("umbrella", "ground"),
        S("ice_cream", "ground"), S("shell", "ground"), S("crab", "ground"), S("starfish", "ground"),
        S("cloud", "sky"), S("bird", "sky"), S("beach_ball", "ground"),
    ]),
    dict(name="Baking Day", scene="kitchen", stickers=[
        S("bread", "shelf"), S("pot", "counter"), S("cake", "counter"), S("teapot", "counter"),
        S("cupcake", "shelf"), S("donut", "shelf"), S("pear", "shelf"), S("clock", "wall"),
        S("carrot", "wall"), S("chair", "ground"), S("cat", "ground"),
    ]),
    dict(name="Rush Hour", scene="city_street", stickers=[
        S("bus", "road"), S("truck", "road"), S("car", "road"), S("traffic_light", "ground"),
        S("fire_hydrant", "ground"), S("streetlamp", "ground"), S("mailbox", "ground"), S("bench", "ground"),
        S("plane", "sky"), S("hot_air_balloon", "sky"), S("bird", "sky"),
    ]),
    dict(name="Woodland Hide", scene="forest", stickers=[
        S("bear", "ground"), S("fox", "ground"), S("rabbit", "ground"), S("owl", "sky"), S("mushroom", "ground"),
        S("snail", "ground"), S("frog", "ground"), S("leaf", "sky"), S("bird", "sky"), S("cherry", "ground"),
        S("backpack", "ground"),
    ]),
    dict(name="Flower Show", scene="garden", stickers=[
        S("sunflower", "ground"), S("tulip", "ground"), S("flower", "ground"), S("cactus", "ground"),
        S("butterfly", "sky"), S("bee", "sky"), S("rainbow", "sky"), S("snail", "fence"), S("ladybug", "ground"),
        S("bird", "fence"), S("sun", "sky"),
    ]),
    dict(name="Pony Ride", scene="farm", stickers=[
        S("horse", "ground"), S("sheep", "ground"), S("duck", "ground"), S("pumpkin", "ground"),
        S("carrot", "ground"), S("apple", "ground"), S("barn", "field"), S("sunflower", "ground"),
        S("cloud", "sky"), S("kite", "sky"), S("dog", "ground"),
    ]),
    dict(name="Lighthouse Lookout", scene="harbour", stickers=[
        S("lighthouse", "pier"), S("crane", "pier"), S("sailboat", "sea"), S("whale", "sea"), S("fish", "sea"),
        S("turtle", "sea"), S("anchor", "pier"), S("bird", "sky"), S("moon", "sky"), S("star", "sky"),
    ]),
    dict(name="Reef Secrets", scene="under_the_sea", stickers=[
        S("treasure_chest", "ground"), S("crab", "ground"), S("octopus", "sea"), S("turtle", "sea"),
        S("fish", "sea"), S("whale", "sea"), S("shell", "ground"), S("starfish", "ground"), S("ship", "sky"),
        S("heart", "sea"), S("key", "ground"),
    ]),
    dict(name="Starry Camp", scene="camping", stickers=[
        S("tent", "ground"), S("guitar", "ground"), S("lamp", "ground"), S("campfire", "ground"),
        S("moon", "sky"), S("star", "sky"), S("owl", "sky"), S("boat", "sea"), S("snail", "ground"),
        S("mushroom", "ground"), S("bear", "ground"),
    ]),
    dict(name="Toy Box", scene="diy_room", stickers=[
        S("teddy_bear", "ground"), S("ball", "ground"), S("drum", "ground"), S("train", "ground"),
        S("kite", "wall"), S("rocket", "wall"), S("book", "wall"), S("piano", "ground"), S("crown", "wall"),
        S("dog", "ground"),
    ]),
    dict(name="Rainy Park", scene="diy_park", stickers=[
        S("rain_cloud", "sky"), S("umbrella", "ground"), S("duck", "pond"), S("frog", "ground"),
        S("snail", "ground"), S("rainbow", "sky"), S("tulip", "ground"), S("bench", "ground"),
        S("mushroom", "ground"), S("bird", "sky"), S("leaf", "sky"),
    ]),
    dict(name="Winter Market", scene="winter_village", stickers=[
        S("house", "ground"), S("candle", "ground"), S("gift_box", "ground"), S("teapot", "ground"),
        S("bread", "ground"), S("mitten", "ground"), S("scarf", "ground"), S("star", "sky"),
        S("snowflake", "sky"), S("rabbit", "ground"), S("bear", "ground"),
    ]),
    dict(name="Month End Party", scene="birthday_party", stickers=[
        S("cake", "table"), S("donut", "table"), S("lollipop", "table"), S("ice_cream", "table"),
        S("balloons", "sky"), S("star", "sky"), S("heart", "sky"), S("party_hat", "ground"),
        S("guitar", "ground"), S("gift_box", "ground"), S("cat", "ground"), S("trumpet", "sky"),
    ]),
]
