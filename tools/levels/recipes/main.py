"""Main levels (also played as hard and random-map levels): one theme each."""

from recipes import S

LEVELS = [
    # Level 0 teaches the game: a handful of large, clearly different stickers.
    dict(name="Morning Garden", scene="garden", scale=1.0, stickers=[
        S("sun", "first_view_sky"), S("tree", "first_view_ground"), S("house", "first_view_ground"),
        S("cloud", "first_view_sky"), S("flower", "first_view_ground"),
    ], win=[{"name": "Rainbow", "sprite": "stickers/rainbow", "position": [-3.2, 6.2], "height": 4.2, "order": 2}]),

    dict(name="Sunny Beach", scene="beach", stickers=[
        S("palm_tree", "ground"), S("sandcastle", "ground"), S("sailboat", "sea"), S("crab", "ground", anim="Car"),
        S("beach_ball", "ground"), S("umbrella", "ground"), S("bucket", "ground"), S("shell", "ground"),
        S("starfish", "ground"), S("cloud", "sky"), S("bird", "sky", anim="Kite"), S("ice_cream", "ground"),
    ]),

    dict(name="Cosy Kitchen", scene="kitchen", stickers=[
        S("teapot", "counter"), S("cup", "counter"), S("pot", "counter"), S("bread", "shelf"),
        S("cheese", "shelf"), S("apple", "shelf"), S("pear", "shelf"), S("clock", "wall", anim="HintColor"),
        S("cat", "ground", gift=True, inIcon=True), S("chair", "ground"), S("cake", "counter"),
        S("banana", "wall"), S("carrot", "wall"), S("pizza", "ground"),
    ]),

    dict(name="City Street", scene="city_street", stickers=[
        S("bus", "road"), S("car", "road"), S("bicycle", "ground"), S("traffic_light", "ground"),
        S("streetlamp", "ground"), S("fire_hydrant", "ground"), S("mailbox", "ground"), S("bench", "ground"),
        S("dog", "ground"), S("plane", "sky"), S("cloud", "sky"), S("balloon", "sky"),
        S("bird", "sky"), S("truck", "road"),
    ]),

    dict(name="Happy Farm", scene="farm", stickers=[
        S("barn", "field", popup=dict(scene="farm", stickers=[
            S("chick", "ground"), S("horse", "ground"), S("carrot", "ground"), S("pumpkin", "ground"),
        ])),
        S("cow", "ground"), S("pig", "ground"), S("sheep", "ground"), S("chicken", "ground"),
        S("duck", "ground"), S("tree", "field"), S("sun", "sky"), S("cloud", "sky"), S("sunflower", "ground"),
        S("truck", "ground", anim="Car"), S("apple", "ground", gift=True),
    ]),

    dict(name="Under The Sea", scene="under_the_sea", stickers=[
        S("whale", "sea"), S("octopus", "sea"), S("fish", "sea"), S("turtle", "sea"), S("crab", "ground"),
        S("starfish", "ground"), S("shell", "ground"), S("treasure_chest", "ground", gift=True),
        S("anchor", "ground"), S("fish", "sky", size="small"), S("ship", "sky"),
        S("heart", "sea", anim="HintColor1"),
    ]),

    dict(name="Space Trip", scene="space", stickers=[
        S("rocket", "sky"), S("planet", "sky"), S("ufo", "sky"), S("astronaut_helmet", "ground"),
        S("moon", "sky"), S("star", "sky"), S("star", "sky", size="small", anim="HintColor2"),
        S("star", "sky", size="small"), S("sun", "sky"), S("snowflake", "sky", anim="HintColor3"),
        S("crown", "ground"),
    ]),

    dict(name="Lakeside Camp", scene="camping", stickers=[
        S("tent", "ground", popup=dict(scene="forest", stickers=[
            S("teddy_bear", "ground"), S("lamp", "ground"), S("book", "ground"), S("backpack", "ground"),
        ])),
        S("campfire", "ground"), S("backpack", "ground"), S("pine", "any"), S("owl", "sky"),
        S("boat", "sea"), S("fox", "ground"), S("mushroom", "ground"), S("moon", "sky"), S("guitar", "ground"),
        S("frog", "ground"), S("snail", "ground"),
    ]),

    dict(name="Birthday Party", scene="birthday_party", stickers=[
        S("cake", "table"), S("cupcake", "table"), S("gift_box", "ground", gift=True, inIcon=True),
        S("balloons", "sky"), S("balloon", "sky"), S("party_hat", "table"), S("candle", "table"),
        S("teddy_bear", "ground"), S("drum", "ground"), S("trumpet", "sky"), S("lollipop", "ground"),
        S("donut", "table"), S("heart", "sky", anim="HintColor"), S("star", "sky", anim="HintColor2"),
        S("clock", "sky"), S("cat", "ground"),
    ]),

    dict(name="Winter Village", scene="winter_village", stickers=[
        S("snowman", "ground"), S("sled", "ground"), S("pine", "ground"), S("mitten", "ground"),
        S("scarf", "ground"), S("penguin", "ground"), S("snowflake", "sky"), S("snowflake", "sky", size="small"),
        S("house", "ground", popup=dict(scene="kitchen", stickers=[
            S("teapot", "counter"), S("cup", "counter"), S("candle", "shelf"), S("book", "shelf"), S("cat", "ground"),
        ])),
        S("bear", "ground"), S("rabbit", "ground"), S("cloud", "sky"), S("star", "sky"),
    ]),

    dict(name="Playground Fun", scene="playground", stickers=[
        S("swing", "ground"), S("slide", "ground"), S("seesaw", "ground"), S("sandbox_shovel", "sand"),
        S("bucket", "ground"), S("ball", "ground"), S("kite", "sky"), S("bicycle", "ground"), S("dog", "ground"),
        S("butterfly", "sky"), S("bee", "sky"), S("ladybug", "ground"), S("tulip", "ground"), S("cloud", "sky"),
        S("ice_cream", "ground"), S("bird", "sky", anim="Kite"),
    ]),

    dict(name="Busy Harbour", scene="harbour", stickers=[
        S("ship", "sea"), S("sailboat", "sea"), S("boat", "sea"), S("lighthouse", "pier"), S("crane", "pier"),
        S("anchor", "pier"), S("fish", "sea"), S("whale", "sea"), S("bird", "sky"), S("cloud", "sky"),
        S("duck", "sea"), S("crab", "sea"), S("hot_air_balloon", "sky"),
    ]),

    dict(name="Forest Walk", scene="forest", stickers=[
        S("fox", "ground"), S("bear", "ground"), S("owl", "sky"), S("rabbit", "ground"), S("mushroom", "ground"),
        S("leaf", "sky"), S("butterfly", "sky"), S("snail", "ground"), S("frog", "ground"),
        S("hot_air_balloon", "sky"), S("bird", "sky"), S("strawberry", "ground"), S("cherry", "ground"),
        S("magnifier", "ground", gift=True), S("bee", "sky"),
    ]),

    dict(name="Desert Trail", scene="desert", stickers=[
        S("camel", "ground"), S("wagon_wheel", "ground"), S("cactus", "ground"), S("jug", "ground"),
        S("cowboy_hat", "ground"), S("snake", "ground"), S("lizard", "ground"), S("tumbleweed", "ground"),
        S("lantern", "ground", anim="HintColor2"), S("cactus", "ground", size="small"), S("train", "ground"),
        S("horse", "ground"), S("rain_cloud", "sky"), S("hot_air_balloon", "sky"), S("kite", "sky"),
        S("key", "ground", gift=True),
    ]),

    dict(name="Art Class", scene="classroom", stickers=[
        S("easel", "ground"), S("piano", "ground"), S("table", "ground"), S("globe", "ground"),
        S("palette", "wall"), S("rainbow", "wall"), S("lamp", "ground"), S("paint_pot", "ground"),
        S("crayon", "ground"), S("scissors", "wall"), S("paint_brush", "wall"), S("book", "wall"),
        S("clock", "wall", anim="HintColor3"), S("ruler", "ledge"), S("eraser", "ledge"), S("pencil", "ledge"),
        S("gift_box", "ground", gift=True, inIcon=True),
    ]),

    dict(name="Orchard Harvest", scene="orchard", stickers=[
        S("scarecrow", "ground"), S("wheelbarrow", "ground"), S("ladder", "ground"), S("tree", "ground"),
        S("basket", "ground"), S("squirrel", "ground"), S("pumpkin", "ground"), S("watermelon", "ground"),
        S("hedgehog", "ground"), S("grapes", "trees"), S("apple", "trees"), S("pear", "trees"),
        S("strawberry", "ground"), S("acorn", "ground", gift=True), S("owl", "trees"), S("kite", "sky"),
        S("leaf", "sky", anim="HintColor1"),
    ]),

    dict(name="Music Stage", scene="stage", stickers=[
        S("piano", "floor"), S("xylophone", "floor"), S("speaker", "floor"), S("drum", "floor"),
        S("guitar", "floor"), S("microphone", "floor"), S("gift_box", "floor", gift=True, inIcon=True),
        S("spotlight", "air"), S("violin", "air"), S("balloons", "air"), S("trumpet", "air"),
        S("maracas", "air"), S("headphones", "air"), S("music_note", "air", anim="HintColor"),
        S("music_note", "air", size="small"), S("star", "air", anim="HintColor2"), S("heart", "air"),
    ]),

    dict(name="Mountain Hike", scene="mountains", stickers=[
        S("waterfall_rock", "ground"), S("goat", "ground"), S("bear", "ground"), S("pine", "ground"),
        S("flag", "slopes"), S("map_scroll", "ground"), S("backpack", "ground"), S("fox", "ground"),
        S("rabbit", "slopes"), S("boots", "ground"), S("binoculars", "ground"), S("compass", "ground", gift=True),
        S("boat", "lake"), S("duck", "ground"), S("eagle", "sky"), S("butterfly", "sky"), S("snowflake", "sky"),
        S("goat", "slopes", size="small"),
    ]),

    dict(name="Bakery Morning", scene="bakery", stickers=[
        S("mixing_bowl", "counter"), S("pie", "counter"), S("teapot", "counter"), S("jam_jar", "counter"),
        S("milk_bottle", "counter"), S("bread", "shelf"), S("croissant", "shelf"), S("pretzel", "shelf"),
        S("cupcake", "shelf"), S("rolling_pin", "wall"), S("whisk", "wall"), S("cherry", "wall"),
        S("banana", "wall"), S("cookie", "ground", gift=True, inIcon=True), S("donut", "ground"),
        S("cheese", "ground"), S("lollipop", "ground"), S("candle", "wall", anim="HintColor3"),
    ]),

    dict(name="Rainforest River", scene="rainforest", stickers=[
        S("elephant", "ground"), S("tiger", "ground"), S("crocodile", "stream"), S("turtle", "bank"),
        S("monkey", "canopy"), S("parrot", "canopy"), S("beetle", "canopy"), S("butterfly", "canopy"),
        S("bee", "canopy", anim="HintColor1"), S("palm_tree", "ground"), S("pineapple", "ground"),
        S("coconut", "bank"), S("banana", "canopy"), S("hibiscus", "ground"), S("snake", "bank"),
        S("frog", "bank"), S("lizard", "ground", size="medium"), S("ladybug", "ground"), S("snail", "bank"),
    ]),

    dict(name="Polar Bay", scene="polar_bay", stickers=[
        S("polar_bear", "ice"), S("igloo", "ice"), S("iceberg", "sea"), S("whale", "sea"), S("seal", "ice"),
        S("husky", "ice"), S("penguin", "ice"), S("sled", "ice"), S("fish", "sea"), S("ice_skates", "ice"),
        S("earmuffs", "ice"), S("snow_globe", "ice", gift=True), S("mitten", "ice"), S("scarf", "ice"),
        S("lantern", "ice"), S("moon", "sky"), S("snowflake", "sky", anim="HintColor2"), S("star", "sky"),
        S("rainbow", "sky"),
    ]),

    dict(name="Pirate Cove", scene="pirate_cove", stickers=[
        S("ship", "sea"), S("rowboat", "sea"), S("barrel", "jetty"), S("cannon", "sand"),
        S("treasure_chest", "sand", gift=True, inIcon=True), S("pirate_flag", "sand"), S("parrot", "sky"),
        S("pirate_hat", "sand"), S("spyglass", "jetty"), S("gold_coin", "sand", anim="HintColor"),
        S("gold_coin", "sand", size="small"), S("bottle_message", "sea"), S("map_scroll", "sand"),
        S("crab", "sand"), S("starfish", "sand"), S("shell", "sand"), S("anchor", "sand"), S("key", "sand"),
        S("bird", "sky"),
    ]),

    dict(name="Building Site", scene="building_site", stickers=[
        S("digger", "yard"), S("cement_mixer", "yard"), S("crane", "yard"), S("truck", "yard"),
        S("bricks", "scaffold"), S("toolbox", "scaffold"), S("hard_hat", "scaffold"), S("hammer", "scaffold"),
        S("wrench", "scaffold"), S("traffic_cone", "yard"), S("traffic_cone", "yard", size="small"),
        S("ladder", "yard"), S("wheelbarrow", "yard"), S("jug", "yard"), S("dog", "yard"),
        S("plane", "sky"), S("hot_air_balloon", "sky"), S("magnifier", "yard", gift=True),
        S("clock", "scaffold", anim="HintColor1"),
    ]),

    dict(name="Dino Valley", scene="dino_valley", stickers=[
        S("long_neck", "ground"), S("t_rex", "ground"), S("triceratops", "ground"), S("volcano", "ground"),
        S("fern", "ground"), S("dino_egg", "ground", gift=True), S("dino_egg", "ground", size="small"),
        S("bone", "ground"), S("pterodactyl", "sky"), S("pterodactyl", "sky", size="small"),
        S("crocodile", "swamp"), S("turtle", "ground"), S("palm_tree", "ground"), S("mushroom", "ground"),
        S("magnifier", "ground", anim="HintColor2"), S("snail", "ground"), S("bee", "sky"),
    ]),

    dict(name="Castle Fair", scene="castle_fair", stickers=[
        S("castle", "meadow"), S("unicorn", "meadow"), S("knight_helmet", "meadow"), S("shield", "wall"),
        S("tent_flag", "meadow"), S("potion", "meadow"), S("magic_wand", "wall", anim="HintColor3"),
        S("crown", "wall", gift=True, inIcon=True), S("horse", "meadow"), S("flag", "wall"),
        S("gold_coin", "meadow"), S("drum", "meadow"), S("trumpet", "wall"), S("balloon", "sky"),
        S("kite", "sky"), S("cupcake", "meadow"), S("apple", "meadow"), S("duck", "meadow"),
        S("lollipop", "meadow"), S("dragon", "sky"),
    ]),

    dict(name="Airport Day", scene="airport", stickers=[
        S("jet", "runway"), S("helicopter", "sky"), S("control_tower", "runway"), S("luggage_cart", "runway"),
        S("suitcase", "runway"), S("suitcase", "apron", size="small"), S("windsock", "runway"),
        S("pilot_cap", "runway"), S("passport", "runway", gift=True, inIcon=True), S("bus", "runway"),
        S("traffic_cone", "runway"), S("hot_air_balloon", "sky"), S("kite", "sky"), S("backpack", "runway"),
        S("teddy_bear", "runway"), S("rain_cloud", "sky"), S("compass", "runway"), S("cup", "apron"),
        S("book", "apron", anim="HintColor"),
    ]),

    dict(name="Fire Station", scene="fire_station", stickers=[
        S("fire_engine", "garage"), S("dalmatian", "yard"), S("fire_helmet", "yard"), S("hose", "yard"),
        S("extinguisher", "yard"), S("fire_bell", "wall", anim="HintColor2"), S("axe_badge", "wall"),
        S("water_drop", "wall"), S("water_drop", "wall", size="small"), S("ladder", "yard"),
        S("fire_hydrant", "yard"), S("traffic_cone", "yard"), S("boots", "yard"), S("cat", "yard"),
        S("lantern", "yard"), S("bucket", "yard"),
        S("toolbox", "yard", gift=True), S("clock", "wall"), S("bicycle", "yard"), S("cup", "yard"),
    ]),

    dict(name="Candy Shop", scene="candy_shop", stickers=[
        S("gumball_machine", "counter"), S("candy_jar", "counter"), S("sundae", "counter"),
        S("cotton_candy", "counter"), S("macaron", "shelf"), S("chocolate_bar", "shelf"), S("candy_cane", "shelf"),
        S("popsicle", "shelf"), S("lollipop", "shelf"), S("donut", "wall"), S("cupcake", "wall"),
        S("ice_cream", "wall"), S("cookie", "wall"), S("pretzel", "ground"), S("gift_box", "ground", gift=True),
        S("balloons", "ground"), S("teddy_bear", "ground"), S("heart", "wall", anim="HintColor1"),
        S("party_hat", "ground"), S("star", "ground"),
    ]),

    dict(name="Sports Day", scene="sports_field", stickers=[
        S("trophy", "field"), S("soccer_ball", "field"), S("basketball", "field"), S("tennis_racket", "field"),
        S("medal", "field", gift=True, inIcon=True), S("whistle", "field"), S("sneaker", "track"),
        S("stopwatch", "track", anim="HintColor3"), S("ball", "field"), S("beach_ball", "field"),
        S("bicycle", "track"), S("flag", "field"), S("kite", "sky"), S("balloon", "sky"), S("dog", "field"),
        S("milk_bottle", "field"), S("apple", "field"), S("headphones", "field"), S("drum", "track"), S("plane", "sky"),
    ]),

    dict(name="Orbit Station", scene="orbit", stickers=[
        S("space_module", "space"), S("satellite", "space"), S("moon_rover", "planet"), S("telescope", "planet"),
        S("comet", "space"), S("alien", "space"), S("asteroid", "space"), S("asteroid", "space", size="small"),
        S("jetpack", "space"), S("rocket", "space"), S("ufo", "space"), S("astronaut_helmet", "planet"),
        S("planet", "space"), S("moon", "space"), S("star", "space", anim="HintColor1"), S("heart", "space"),
        S("snow_globe", "planet", gift=True, inIcon=True), S("compass", "planet"), S("flag", "planet"),
        S("magnifier", "planet"), S("ice_skates", "planet"),
    ]),

    dict(name="Pet Clinic", scene="pet_clinic", stickers=[
        S("pet_bed", "floor"), S("first_aid_kit", "desk"), S("fishbowl", "desk"), S("stethoscope", "wall"),
        S("bandage", "wall"), S("thermometer", "wall"), S("hamster", "floor"), S("pet_bowl", "floor"),
        S("dalmatian", "floor"), S("cat", "floor"), S("rabbit", "floor"), S("parrot", "wall"),
        S("turtle", "floor"), S("bone", "floor"), S("carrot", "floor"), S("clock", "wall", anim="HintColor2"),
        S("book", "desk"), S("cup", "desk"), S("lamp", "floor"), S("gift_box", "floor", gift=True),
        S("ball", "floor"),
    ]),

    dict(name="Bath Time", scene="bathroom", stickers=[
        S("bathtub", "floor"), S("towel", "wall"), S("rubber_duck", "floor"), S("soap", "shelf"),
        S("shampoo", "shelf"), S("toothbrush", "shelf"), S("sponge", "wall"), S("bubbles", "wall"),
        S("bubbles", "wall", size="small"), S("cup", "shelf"), S("bucket", "floor"), S("fishbowl", "shelf"),
        S("teddy_bear", "floor"), S("boat", "floor"), S("whale", "floor"), S("water_drop", "wall"),
        S("music_note", "wall", anim="HintColor3"), S("lamp", "floor"), S("shell", "floor"),
        S("treasure_chest", "floor", gift=True, inIcon=True), S("octopus", "floor"),
    ]),

    dict(name="Lantern Festival", scene="lantern_festival", stickers=[
        S("paper_lantern", "roofs"), S("fireworks", "sky"), S("sky_lantern", "sky"), S("dragon", "sky"),
        S("koi", "river"), S("koi", "river", size="small"), S("boat", "river"), S("noodle_bowl", "street"),
        S("dumpling", "street"), S("paper_fan", "street"), S("drum", "street"), S("lantern", "street"),
        S("kite", "sky"), S("cat", "street"), S("candle", "street", anim="HintColor"), S("gold_coin", "street"),
        S("cotton_candy", "street"), S("moon", "sky"), S("gift_box", "street", gift=True),
        S("sky_lantern", "roofs", size="small"), S("duck", "river"),
    ]),

    dict(name="Flower Market", scene="flower_market", stickers=[
        S("flower_cart", "square"), S("bouquet", "stalls"), S("watering_can", "square"), S("flower_pot", "stalls"),
        S("rose", "stalls"), S("daisy", "square"), S("seed_packet", "stalls"), S("garden_gloves", "square"),
        S("sunflower", "square"), S("tulip", "stalls"), S("flower", "square"), S("basket", "stalls"),
        S("bee", "awnings"), S("butterfly", "awnings"), S("ladybug", "square"), S("bicycle", "square"),
        S("dog", "square"), S("umbrella", "square"), S("bird", "sky"), S("hibiscus", "awnings", anim="HintColor"),
        S("gift_box", "square", gift=True),
    ]),

    dict(name="Cosy Library", scene="library", stickers=[
        S("armchair", "floor"), S("book_stack", "floor"), S("globe", "floor"), S("lamp", "floor"),
        S("glasses", "wall"), S("quill", "wall"), S("hourglass", "shelves"), S("letter", "wall"),
        S("ink_pot", "shelves"), S("puzzle_piece", "floor"), S("owl", "shelves"), S("cat", "floor"),
        S("book", "wall"), S("map_scroll", "wall"), S("magnifier", "floor", gift=True, inIcon=True),
        S("candle", "shelves", anim="HintColor1"), S("teapot", "floor"), S("cup", "floor"),
        S("clock", "wall"), S("telescope", "floor"), S("pencil", "floor"),
    ]),

    dict(name="Rainy Day", scene="rainy_street", stickers=[
        S("rain_boots", "street"), S("raincoat", "street"), S("rain_hat", "street"), S("umbrella", "street"),
        S("worm", "street"), S("paper_boat", "street"), S("weather_vane", "houses"), S("kettle", "houses"),
        S("hot_cocoa", "houses"), S("rain_cloud", "sky"), S("rainbow", "sky"), S("frog", "street"),
        S("snail", "street"), S("duck", "street"), S("mushroom", "street"), S("bus", "street"),
        S("streetlamp", "street"), S("mailbox", "street"), S("water_drop", "sky", anim="HintColor2"),
        S("letter", "houses", gift=True), S("dog", "street"), S("rain_cloud", "sky", size="small"),
    ]),

    dict(name="Zoo Day", scene="zoo", stickers=[
        S("giraffe", "pens"), S("elephant", "pens"), S("hippo", "pens"), S("zebra", "pens"), S("lion", "pens"),
        S("panda", "path"), S("kangaroo", "path"), S("flamingo", "pond"), S("monkey", "sky"),
        S("parrot", "sky"), S("zoo_sign", "path"), S("penguin", "path"),
        S("seal", "path"), S("ice_cream", "path"), S("balloon", "sky"),
        S("popsicle", "path", gift=True), S("sun", "sky"), S("eagle", "sky", anim="HintColor3"),
    ]),

    dict(name="Robot Lab", scene="robot_lab", stickers=[
        S("robot", "floor"), S("microscope", "bench"), S("laptop", "bench"), S("test_tube", "bench"),
        S("battery", "bench"), S("magnet", "wall"), S("gear", "wall"), S("gear", "wall", size="small"),
        S("light_bulb", "shelf", anim="HintColor"), S("telescope", "floor"), S("globe", "floor"),
        S("rocket", "floor"), S("satellite", "shelf"), S("toolbox", "floor"), S("wrench", "wall"),
        S("hammer", "wall"), S("stopwatch", "wall"), S("magnifier", "bench"), S("headphones", "bench"),
        S("puzzle_piece", "floor", gift=True, inIcon=True), S("hamster", "floor"), S("chair", "floor"),
    ]),

    dict(name="Treehouse Hideout", scene="treehouse", stickers=[
        S("hammock", "meadow"), S("bird_house", "meadow"), S("walkie_talkie", "deck"), S("comic_book", "deck"),
        S("torch", "deck"), S("nest", "sky"), S("caterpillar", "meadow"), S("pinecone", "meadow"),
        S("acorn", "meadow"), S("squirrel", "meadow"), S("owl", "sky"), S("binoculars", "meadow"),
        S("backpack", "meadow"), S("ladder", "meadow"), S("hot_air_balloon", "sky"), S("eagle", "sky"), S("teddy_bear", "meadow"),
        S("map_scroll", "meadow", gift=True), S("butterfly", "sky", anim="HintColor2"), S("ladybug", "meadow"),
        S("fox", "meadow"), S("sun", "sky"),
    ]),

    dict(name="Carnival Night", scene="carnival", stickers=[
        S("carousel", "midway"), S("ferris_wheel", "midway"), S("popcorn", "midway"), S("hot_dog", "midway"),
        S("ticket", "midway", gift=True, inIcon=True), S("juggling_balls", "sky"), S("ring_toss", "midway"),
        S("balloon_dog", "midway"), S("cotton_candy", "midway"), S("balloons", "sky"), S("balloon", "sky"),
        S("fireworks", "sky", anim="HintColor3"), S("drum", "midway"), S("trumpet", "sky"),
        S("candy_cane", "midway"), S("gold_coin", "midway"), S("tent_flag", "midway"), S("lollipop", "midway"),
        S("ice_cream", "midway"), S("popsicle", "midway"),
        S("comet", "sky"), S("cupcake", "midway"),
    ]),
]
