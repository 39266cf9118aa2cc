#pragma once
// The plain lobby ("Lobby"): a page titled "Lobby" with one labelled row per mode that has
// levels, each holding a button per level ("Level <MODE> <i>", showing the level's name, or its
// number when it has none). An open level's button starts it through the root controller
// (`PlayLevelNormal`; the random map's single button uses `PlayLevelRandom`); a locked level's
// button is greyed, says "Locked" and does nothing. Rows are stacked and the whole list is scaled
// down when it would not fit the screen.

#include <vector>

#include "game/core/GameVocabulary.h"

namespace engine {
class Scene;
}

// The modes the lobby lists, in the order shown.
const std::vector<EModeGamePlay>& LobbyModes();
// How many level buttons `mode` gets: the catalogue's count for the modes with a level list, one
// for the random map when there are main levels, the DIY backgrounds found under
// "MAP/MODE_DIY/", none otherwise or without a catalogue.
int LobbyLevelCount(EModeGamePlay mode);
// Whether the lobby lets the player start level `index` of `mode`: its unlock record says so (the
// hard levels also wait for main level 1 to open); the random map opens with the last clone
// level. Modes without unlock records (challenge, DIY) are open here.
bool LobbyLevelOpen(EModeGamePlay mode, int index);

void BuildLobbyScene(engine::Scene& scene);
