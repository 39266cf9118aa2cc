"""Clone levels: main pictures played again with the stickers in another order. Clone level i
copies main level i, because the game saves a clone level's picture from the main one's
("DOWNLOAD/MAIN/Map i")."""

LEVELS = [
    dict(name="Garden Again", clone_of=0),
    dict(name="Beach Again", clone_of=1),
    dict(name="Kitchen Again", clone_of=2),
    dict(name="City Again", clone_of=3),
]
