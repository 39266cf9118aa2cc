// Mode names, saved enumeration values and the spelling of built keys.

#include <gtest/gtest.h>

#include <string>

#include "game/core/GameVocabulary.h"
#include "game/core/PrefKeys.h"
#include "game/util/HelperTool.h"

namespace {

// Holds the enumeration values, their names and the preference keys built from them against
// literal text, so that renumbering a member or respelling a prefix fails here before it can
// orphan saved data. The mode and animation tests fix the parts, and the record test joins them:
// one mode is written as a number in JSON and as its name inside a key. The key tests then cover
// the three ways a key is put together, from prefix, mode and index, from prefix and index, and
// from a pattern. The tests share no state and can run in any order.
TEST(GameVocabulary, ModeNamesAndValuesAreTheSavedOnes) {
    struct Case {
        EModeGamePlay mode;
        int value;
        const char* name;
        // Not one folder per mode: MODE_HARD and MODE_RANDOM_MAP read MAIN's maps, and NONE and
        // MODE_FIND have an empty folder.
        const char* folder;
    } cases[] = {
        {EModeGamePlay::NONE, 0, "NONE", ""},
        {EModeGamePlay::MAIN, 1, "MAIN", "MAIN"},
        {EModeGamePlay::MODE_COLLECT, 2, "MODE_COLLECT", "MODE_COLLECT"},
        {EModeGamePlay::MODE_HARD, 3, "MODE_HARD", "MAIN"},
        {EModeGamePlay::MODE_CLONE_LEVEL, 4, "MODE_CLONE_LEVEL", "MODE_CLONE_LEVEL"},
        {EModeGamePlay::MODE_RANDOM_MAP, 5, "MODE_RANDOM_MAP", "MAIN"},
        {EModeGamePlay::MODE_TEST, 6, "MODE_TEST", "MODE_TEST"},
        {EModeGamePlay::MODE_FIND, 7, "MODE_FIND", ""},
        {EModeGamePlay::MODE_CHALLENGE, 8, "MODE_CHALLENGE", "MODE_CHALLENGE"},
        {EModeGamePlay::MODE_ENDLESS, 9, "MODE_ENDLESS", "MODE_ENDLESS"},
        {EModeGamePlay::MODE_DIY, 10, "MODE_DIY", "MODE_DIY"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.mode), c.value) << c.name;
        EXPECT_EQ(ModeName(c.mode), c.name);
        EXPECT_EQ(ModeMapFolder(c.mode), c.folder) << c.name;
    }
    // A value from a damaged save still makes a key, never a crash.
    EXPECT_EQ(ModeName(static_cast<EModeGamePlay>(42)), "42");
}

TEST(GameVocabulary, AnimationNamesAreTheTriggerNames) {
    EXPECT_EQ(TypeAnimName(TypeAnim::None), "None");
    EXPECT_EQ(TypeAnimName(TypeAnim::HintColor1), "HintColor1");
    EXPECT_EQ(TypeAnimName(TypeAnim::NghiengNguoi), "NghiengNguoi");
    // The highest value in use, which is why GetMaxEnum<TypeAnim>() is expected to give 10 in the
    // next test.
    EXPECT_EQ(static_cast<int>(TypeAnim::NghiengNguoi), 9);
}

TEST(GameVocabulary, MaxEnumIsTheLargestMemberPlusOne) {
    EXPECT_EQ(HelperTool::GetMaxEnum<EItemHint>(), 2);
    // MODE_DIY is 10, so the result is 11: it works as an exclusive upper bound for a loop over
    // the values, not as the last value.
    EXPECT_EQ(HelperTool::GetMaxEnum<EModeGamePlay>(), 11);
    EXPECT_EQ(HelperTool::GetMaxEnum<EStateEvent>(), 3);
    EXPECT_EQ(HelperTool::GetMaxEnum<TypeAnim>(), 10);
}

// The test below fills this by position, {MODE_HARD, OPEN}, so the two fields cannot change places
// without changing that line too.
struct ModeRecord {
    EModeGamePlay mode = EModeGamePlay::NONE;
    EStateEvent state = EStateEvent::CLOSE;
};
PW_RECORD(ModeRecord, mode, state)

TEST(GameVocabulary, AHardModeRecordCarriesThreeInItsJsonAndTheNameInItsKey) {
    ModeRecord r{EModeGamePlay::MODE_HARD, EStateEvent::OPEN};
    // The whole string is compared, so field order and the absence of spaces count as well as the
    // values 3 and 2.
    EXPECT_EQ(HelperTool::ObjectToJson(r), "{\"mode\":3,\"state\":2}");
    // MODE_ stands twice on purpose: the prefix already ends in it and the mode's name begins with
    // it, giving PREF_DATA_LEVEL_MODE_ + MODE_HARD + _5.
    EXPECT_EQ(PrefKeys::ModeIndex(PrefKeys::PREF_DATA_LEVEL_MODE_, r.mode, 5),
              "PREF_DATA_LEVEL_MODE_MODE_HARD_5");
    auto back = HelperTool::JsonToObject<ModeRecord>("{\"mode\":9,\"state\":1}");
    // Stops here on an empty result, since the next lines dereference it.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->mode, EModeGamePlay::MODE_ENDLESS);
    EXPECT_EQ(back->state, EStateEvent::WAITING);
}

TEST(PrefKeys, ModeAndIndexKeys) {
    struct Case {
        const char* prefix;
        EModeGamePlay mode;
        int index;
        const char* key;
    } cases[] = {
        {PrefKeys::PREF_DATA_LEVEL_MODE_, EModeGamePlay::MAIN, 3, "PREF_DATA_LEVEL_MODE_MAIN_3"},
        {PrefKeys::PREF_DATA_LEVEL_MODE_, EModeGamePlay::MODE_RANDOM_MAP, 0,
         "PREF_DATA_LEVEL_MODE_MODE_RANDOM_MAP_0"},
        {PrefKeys::PREF_INFOR_UNLOCK_LEVEL_MODE_, EModeGamePlay::MODE_COLLECT, 12,
         "PREF_INFOR_UNLOCK_LEVEL_MODE_MODE_COLLECT_12"},
        {PrefKeys::PREF_INFOR_UNLOCK_LEVEL_MODE_, EModeGamePlay::MODE_CLONE_LEVEL, 140,
         "PREF_INFOR_UNLOCK_LEVEL_MODE_MODE_CLONE_LEVEL_140"},
        {PrefKeys::KEY_SAVE_, EModeGamePlay::MODE_ENDLESS, 7, "key_save_MODE_ENDLESS_7"},
        {PrefKeys::PREF_LEVEL_PLAY_, EModeGamePlay::MODE_TEST, 1, "PREF_LEVEL_PLAY_MODE_TEST_1"},
        {PrefKeys::PREF_LEVEL_PLAY_, EModeGamePlay::MAIN, -1, "PREF_LEVEL_PLAY_MAIN_-1"},
    };
    // The key is prefix, mode name, underscore and plain decimal index. Nothing is padded or
    // clamped, so -1 keeps its sign and ends the key in "_-1".
    for (const auto& c : cases) EXPECT_EQ(PrefKeys::ModeIndex(c.prefix, c.mode, c.index), c.key);
}

TEST(PrefKeys, IndexAndFormattedKeys) {
    EXPECT_EQ(PrefKeys::Index(PrefKeys::PREF_INFOR_UNLOCK_BY_ADS_, 4), "PREF_INFOR_UNLOCK_BY_ADS_4");
    EXPECT_EQ(PrefKeys::Index(PrefKeys::KEY_UNLOCK_DIY_, 0), "KEY_UNLOCK_DIY_0");
    EXPECT_EQ(PrefKeys::Index(PrefKeys::PREF_SAVE_LEVEL_DIY_, 1023), "PREF_SAVE_LEVEL_DIY_1023");

    EXPECT_EQ(PrefKeys::Format(PrefKeys::MAP_CHALLENGE_FMT, 12), "map_challenge_12");
    EXPECT_EQ(PrefKeys::Format(PrefKeys::CLAIMED_CHALLENGE_QUEST_FMT, 0), "claimed_challenge_quest_0");
    EXPECT_EQ(PrefKeys::Format(PrefKeys::FIRST_PLAY_MAP_CHALLENGE_FMT, 30), "1st_play_map_challenge_30");
    EXPECT_EQ(PrefKeys::Format(PrefKeys::CLAIMED_ENDLESS_QUEST_FMT, 2), "claimed_endless_quest_2");
    // A placeholder that occurs twice is filled twice, and a pattern without one comes back
    // unchanged.
    EXPECT_EQ(PrefKeys::Format("{0}-{0}", 5), "5-5");
    EXPECT_EQ(PrefKeys::Format("plain", 5), "plain");
}

}  // namespace
