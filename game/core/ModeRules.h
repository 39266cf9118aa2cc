#pragma once
// What each mode of play does, in one table: which lists it reads, what it unlocks and saves,
// what the play scene shows, what a win pays and logs, and where Next goes. Code that used to
// ask `if (mode == ...)` asks the mode's rule instead (`ModeRules::Of(mode).showsNumbers`), so a
// new mode is one row here (and its name in GameVocabulary) rather than a dozen scattered edits.
//
// The rows follow the game's design; a value out of the enum's range reads the row of NONE
// (nothing unlocked, shown or saved).

#include <span>

#include "game/core/GameVocabulary.h"

// The level list of the catalogue a mode reads (names, pictures, item counts).
enum class ModeList { None, Main, Collect, Clone, Test, Challenge, Endless };
// The progress store's unlock table a mode keeps (the hard mode replays the main maps with a
// table of its own).
enum class ModeUnlocks { None, Main, Collect, Hard, Clone, Test, Endless };
// Where the win popup's Next goes.
enum class ModeNext {
    None,           // no Next: the lobby only
    SameList,       // the next level of the same list
    MainThenClone,  // the next main level; after the last main level, clone level 0
    TestThenMain,   // the next test level; after the last test level, main level 0
};

// The lobby page a mode's levels are on, and the tab or place on it.
enum class ModePage { None, Modes, Collection, DIY, Challenge };
enum class ModeTab { None, Normal, Hard, RandomAtEnd };

struct ModeRule {
    EModeGamePlay mode = EModeGamePlay::NONE;
    const char* name = "NONE";  // ModeName: in keys and resource paths
    // The catalogue.
    bool hasMaps = true;            // maps of its own ("MAP/{name}/Map_{i}")
    bool mapsInMainFolder = false;  // replays the main run's maps ("MAP/MAIN/Map_{i}")
    ModeList list = ModeList::None;
    bool countedList = true;           // LevelModeCount answers; the random map has no count
    bool itemsOfCurrentLevel = false;  // the item counts are looked up by the level being played
    bool levelsWrap = false;           // its levels are days: past the list's end it starts over
    // Progress.
    ModeUnlocks unlocks = ModeUnlocks::None;
    bool winUnlocksNext = false;          // a win opens the next level of the list (or clone level 0)
    bool fullCountUnlocksNext = true;     // a level counted complete opens the next record
    bool savesFoundItems = true;          // the level's found items are saved (the challenge keeps days)
    bool clearedByChallengeDays = false;  // "cleared" is the challenge's record of days won
    bool countsItemsInLobby = true;       // the lobby shows found/all (endless shows none)
    bool unlocksByKeysOrAds = false;      // a locked level is bought with keys or videos
    bool playsRandomLevel = false;        // its button plays a random main level
    // The lobby.
    ModePage page = ModePage::None;
    ModeTab tab = ModeTab::None;
    // The play scene.
    bool diy = false;  // "GamePlay DIY": backgrounds bought with gems, stickers placed freely,
                       // no pan or zoom, nothing to find
    float transitionSeconds = 2.5f;
    bool showsNumbers = true;   // the silhouettes' and the bar's numbers
    bool heartsOnMiss = false;  // a wrong drop costs a heart; three lose the day
    bool warnsOnLeave = false;  // Home asks first: leaving loses the day's try
    bool endlessClock = false;  // the endless event's countdown in the HUD
    bool showsTutorial = true;  // the first-play lessons run in this mode
    // Winning.
    bool recordsLevelReach = false;  // "level_reach" and the first-win analytics (main only)
    bool firstWinGems = false;
    bool firstWinSticker = false;  // DIY stickers from the picture with the first win
    bool freeChestOnWin = false;
    bool eventInviteOnWin = true;  // the seasonal invitation may open above the win popup
    ModeNext next = ModeNext::None;
    bool hidesNext = false;  // while this mode is played the win popup shows no Next at all
};

namespace ModeRules {
// The row of `mode` (NONE's row for a value out of range).
const ModeRule& Of(EModeGamePlay mode);
// Whether `mode` is one of the enum's values.
bool Known(EModeGamePlay mode);
// Every row, in the enum's order (NONE first).
std::span<const ModeRule> All();
}  // namespace ModeRules
