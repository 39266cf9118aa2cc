/*
 * Builds one table with a row of rules per mode and answers lookups in it. Row fills in a mode's
 * identity, MakeRules changes the fields that differ from the ModeRule defaults, and Rules keeps
 * the finished table. Known, Of and All read that single copy, so the references and the span they
 * hand out stay valid and unchanged while the program runs.
 */
#include "game/core/ModeRules.h"

#include <array>

namespace {

using M = EModeGamePlay;

// Stores the pointer, not a copy of the text, so `name` must live as long as the table; the string
// literals below do.
ModeRule Row(M mode, const char* name) {
    ModeRule rule;
    rule.mode = mode;
    rule.name = name;
    return rule;
}

// Each row's index must equal its mode's enum value, because Of uses the value as the index:
// MODE_HARD is 3, so its row is rules[3]. A new mode also needs the array size raised here and in
// Rules; a slot left unfilled would hold the defaults, with mode NONE but hasMaps true.
std::array<ModeRule, 11> MakeRules() {
    std::array<ModeRule, 11> rules;

    ModeRule none = Row(M::NONE, "NONE");
    none.hasMaps = false;
    rules[0] = none;

    ModeRule main = Row(M::MAIN, "MAIN");
    main.mapsInMainFolder = true;
    main.list = ModeList::Main;
    main.unlocks = ModeUnlocks::Main;
    main.winUnlocksNext = true;
    main.page = ModePage::Modes;
    main.tab = ModeTab::Normal;
    main.recordsLevelReach = true;
    main.firstWinGems = true;
    main.firstWinSticker = true;
    main.next = ModeNext::MainThenClone;
    rules[1] = main;

    ModeRule collect = Row(M::MODE_COLLECT, "MODE_COLLECT");
    collect.list = ModeList::Collect;
    collect.unlocks = ModeUnlocks::Collect;
    collect.fullCountUnlocksNext = false;  // each collection level is bought on its own
    collect.unlocksByKeysOrAds = true;
    collect.page = ModePage::Collection;
    collect.firstWinGems = true;
    collect.firstWinSticker = true;
    collect.eventInviteOnWin = false;  // the invitation leads here
    collect.hidesNext = true;
    rules[2] = collect;

    ModeRule hard = Row(M::MODE_HARD, "MODE_HARD");
    hard.mapsInMainFolder = true;
    // A hard level's finished picture is its main level's (the same art, in colour): one copy ships.
    hard.list = ModeList::Main;
    hard.unlocks = ModeUnlocks::Hard;
    hard.winUnlocksNext = true;
    hard.page = ModePage::Modes;
    hard.tab = ModeTab::Hard;
    hard.showsNumbers = false;
    hard.firstWinGems = true;
    hard.firstWinSticker = true;
    hard.next = ModeNext::SameList;
    rules[3] = hard;

    ModeRule clone = Row(M::MODE_CLONE_LEVEL, "MODE_CLONE_LEVEL");
    // The page stays None, so this mode's levels belong to no lobby page; they are reached through
    // the main row's MainThenClone.
    clone.list = ModeList::Clone;
    clone.unlocks = ModeUnlocks::Clone;
    clone.winUnlocksNext = true;
    clone.firstWinGems = true;
    clone.firstWinSticker = true;
    clone.next = ModeNext::SameList;
    rules[4] = clone;

    ModeRule random = Row(M::MODE_RANDOM_MAP, "MODE_RANDOM_MAP");
    random.mapsInMainFolder = true;
    random.list = ModeList::Main;
    random.countedList = false;
    random.itemsOfCurrentLevel = true;
    random.playsRandomLevel = true;
    random.page = ModePage::Modes;
    random.tab = ModeTab::RandomAtEnd;
    random.hidesNext = true;
    rules[5] = random;

    ModeRule test = Row(M::MODE_TEST, "MODE_TEST");
    test.list = ModeList::Test;
    test.itemsOfCurrentLevel = true;
    test.unlocks = ModeUnlocks::Test;
    test.winUnlocksNext = true;
    test.next = ModeNext::TestThenMain;
    rules[6] = test;

    ModeRule find = Row(M::MODE_FIND, "MODE_FIND");  // reserved: its levels are DIY's page
    // Makes ModeMapFolder give an empty text for this mode, although its page is DIY's.
    find.hasMaps = false;
    find.page = ModePage::DIY;
    rules[7] = find;

    ModeRule challenge = Row(M::MODE_CHALLENGE, "MODE_CHALLENGE");
    challenge.list = ModeList::Challenge;
    challenge.itemsOfCurrentLevel = true;
    challenge.levelsWrap = true;
    challenge.savesFoundItems = false;
    challenge.clearedByChallengeDays = true;
    challenge.page = ModePage::Challenge;
    challenge.heartsOnMiss = true;
    challenge.warnsOnLeave = true;
    challenge.firstWinGems = true;
    challenge.firstWinSticker = true;
    challenge.freeChestOnWin = true;
    challenge.hidesNext = true;
    rules[8] = challenge;

    ModeRule endless = Row(M::MODE_ENDLESS, "MODE_ENDLESS");
    endless.list = ModeList::Endless;
    endless.itemsOfCurrentLevel = true;
    endless.unlocks = ModeUnlocks::Endless;
    endless.countsItemsInLobby = false;
    // One second longer than the default of 2.5.
    endless.transitionSeconds = 3.5f;
    endless.endlessClock = true;
    endless.firstWinGems = true;
    endless.firstWinSticker = true;
    rules[9] = endless;

    ModeRule diy = Row(M::MODE_DIY, "MODE_DIY");
    // hasMaps keeps its default of true while the list stays None, so the mode has a map folder,
    // "MODE_DIY", but no level list in the catalogue.
    diy.page = ModePage::DIY;
    diy.diy = true;
    diy.showsTutorial = false;
    rules[10] = diy;
    return rules;
}

const std::array<ModeRule, 11>& Rules() {
    // Built on the first call, so a lookup made while other globals are still being set up finds a
    // complete table.
    static const std::array<ModeRule, 11> rules = MakeRules();
    return rules;
}

}  // namespace

namespace ModeRules {

bool Known(EModeGamePlay mode) {
    const auto i = static_cast<int32_t>(mode);
    // With 11 rows, 0 to 10 pass, while -1 and 11 do not.
    return i >= 0 && i < static_cast<int32_t>(Rules().size());
}

const ModeRule& Of(EModeGamePlay mode) {
    // The value is checked before it becomes an unsigned index, so -1 reads row 0 rather than
    // memory outside the array.
    return Rules()[Known(mode) ? static_cast<size_t>(mode) : 0];
}

std::span<const ModeRule> All() {
    return Rules();
}

}  // namespace ModeRules
