/*
 * Checks the level catalogue behind `data`: counts and lookups per mode, map paths, loading of one
 * map template at a time, the event theme, and the reading of designer files with bad input.
 * Lookup tests run on the small lists set up by the fixture; loading tests write their own files
 * with WriteAsset, which moves the resource root, and then drive the load with RunUntil until its
 * callback sets a flag. The root is shared by the whole process, so TearDown puts it back. Some
 * answers depend on the mode being played, so Play has to come before those questions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "LevelsFixture.h"
#include "engine/resources/Resources.h"

using levels_test::LevelsFixture;
using M = EModeGamePlay;

class Catalogue : public LevelsFixture {
  protected:
    // Loaded resources are dropped before the root changes back to the shipped assets, so the next
    // test neither sees this test's files nor looks for its own in this test's folder.
    void TearDown() override {
        engine::Resources::Clear();
        engine::Resources::SetRoot(PEELWORKS_SOURCE_DIR "/assets");
        LevelsFixture::TearDown();
    }

    // An asset root of our own under the test's folder.
    void WriteAsset(const std::string& path, const std::string& text) {
        const auto file = std::filesystem::path(dir) / "assets" / path;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // anything can load it.
        std::ofstream(file) << text;
        engine::Resources::SetRoot(dir + "/assets");
    }

    // Runs `routine` on the catalogue until `done`, polling the asynchronous loads each frame.
    // Returns the number of frames it took.
    int RunUntil(engine::Routine routine, const bool& done) {
        // `done` is a reference to the caller's flag, which the load's callback sets while frames
        // run; a copy would never change and the loop would run to its limit. The flag must be
        // false on entry, or no frame runs at all. After 100 frames the loop gives up, so callers
        // still have to check `done` themselves.
        data->StartRoutine(std::move(routine));
        int frames = 0;
        while (!done && frames < 100) {
            engine::Resources::Poll();
            testutil::Frame();
            ++frames;
        }
        return frames;
    }
};

TEST_F(Catalogue, LevelModeCountPerMode) {
    // -1 means the mode has no item list of its own to count, which differs from the 0 of a list
    // that is there but empty. MODE_HARD reports the same 4 as MAIN.
    const std::pair<M, int> cases[] = {
        {M::NONE, -1},
        {M::MAIN, 4},
        {M::MODE_COLLECT, 3},
        {M::MODE_HARD, 4},
        {M::MODE_CLONE_LEVEL, 2},
        {M::MODE_RANDOM_MAP, -1},
        {M::MODE_TEST, 2},
        {M::MODE_FIND, -1},
        {M::MODE_CHALLENGE, 1},
        {M::MODE_ENDLESS, 2},
        {M::MODE_DIY, -1},
    };
    for (auto [mode, count] : cases) EXPECT_EQ(data->LevelModeCount(mode), count) << ModeName(mode);
}

TEST_F(Catalogue, ItemCountLookupAndItsFallback) {
    // The indexes 5 and 1 are out of step with the positions 0 and 1. Asking for 0 shows which one
    // counts: position 0 is taken, but no entry has indexLevel 0, so the lookup falls back to the
    // first normal entry.
    data->lstDataLevelClone = {{5, 11}, {1, 7}};
    EXPECT_EQ(data->GetItemLevelMode(M::MODE_HARD, 2)->countLevel, 5);
    EXPECT_EQ(data->GetItemLevelMode(M::MODE_CLONE_LEVEL, 1)->countLevel, 7);  // by indexLevel, not position
    EXPECT_EQ(data->GetItemLevelMode(M::MODE_CLONE_LEVEL, 0), &data->lstDataLevelNormal[0]);
    // FindItemLevelMode has no fallback, so it is the one to use when a missing entry must be
    // noticed.
    EXPECT_EQ(data->FindItemLevelMode(M::MODE_CLONE_LEVEL, 0), nullptr);
    EXPECT_EQ(data->GetItemLevelMode(M::MODE_DIY, 0), &data->lstDataLevelNormal[0]);
    // These modes look up the level being played, whatever index they are given.
    Play(M::MODE_TEST, 1);
    // Index 0 is passed while level 1 is being played; the answer belongs to level 1.
    EXPECT_EQ(data->GetItemLevelMode(M::MODE_TEST, 0)->countLevel, 0);
    Play(M::MODE_RANDOM_MAP, 3);
    EXPECT_EQ(data->GetItemLevelMode(M::MODE_RANDOM_MAP, 0)->countLevel, 6);
    // The fallback is the first normal entry itself, so once that list is empty even
    // GetItemLevelMode returns null.
    data->lstDataLevelNormal.clear();
    EXPECT_EQ(data->GetItemLevelMode(M::MODE_DIY, 0), nullptr);
}

TEST_F(Catalogue, GetLevelAnswersNullForWhatItCannotServe) {
    const DataConfigLevelInfo& info = data->DataConfigLevelInfo;
    // The main list has four entries, so 4 is the first index past its end.
    EXPECT_EQ(info.GetLevel(M::MAIN, 4), nullptr);
    EXPECT_EQ(info.GetLevel(M::MAIN, -1), nullptr);
    EXPECT_EQ(info.GetLevel(M::NONE, 0), nullptr);
    EXPECT_EQ(info.GetLevel(M::MODE_FIND, 0), nullptr);
    EXPECT_EQ(info.GetLevel(M::MODE_DIY, 0), nullptr);
    // Comparing addresses shows that hard mode hands out the main list's own entry rather than a
    // separate one; a change to one is a change to both.
    EXPECT_EQ(info.GetLevel(M::MODE_HARD, 2), &info.lstLevelMain[2]);
    EXPECT_EQ(info.GetLevel(M::MODE_COLLECT, 1), &info.lstLevelKey[1]);
    EXPECT_EQ(info.GetLevel(M::MODE_COLLECT, 1)->Name(), "Level 1");
}

TEST_F(Catalogue, LastLevelQuestionsDependOnTheCurrentMode) {
    const DataConfigLevelInfo& info = data->DataConfigLevelInfo;
    Play(M::MAIN, 3);
    EXPECT_TRUE(info.IsLastestLevelMain(3));
    EXPECT_FALSE(info.IsLastestLevelMain(2));
    // Hard mode shares the main list, yet index 3 is not the last main level here, because the
    // question also requires MAIN to be the current mode.
    Play(M::MODE_HARD, 3);
    EXPECT_FALSE(info.IsLastestLevelMain(3));
    Play(M::MODE_TEST, 1);
    EXPECT_TRUE(info.IsLastestLevelTest(1));
    // The end is judged against the current mode's list: the clone list has two levels, so 1 is
    // already the end, though the main list runs to 3. An index past the end, such as 5, counts as
    // the end too.
    Play(M::MODE_CLONE_LEVEL, 1);
    EXPECT_TRUE(info.IsEndLeveMain(1));
    EXPECT_TRUE(info.IsEndLeveMain(5));
    EXPECT_FALSE(info.IsEndLeveMain(0));
    // This one ignores the current mode: it gives the last index of the main list, 3 for four
    // levels, even while a clone level is played.
    EXPECT_EQ(info.GestLastestLevelMain(), 3);
    DataConfigLevelInfo empty;
    // An empty list answers 0 instead of -1, so 0 alone does not prove that a level exists;
    // IsEndLeveMain still says false for it.
    EXPECT_EQ(empty.GestLastestLevelMain(), 0);
    EXPECT_FALSE(empty.IsEndLeveMain(0));
}

TEST_F(Catalogue, MapPathsUseTheMainFolderForHardAndRandom) {
    EXPECT_EQ(DataSystem::MapPath(M::MODE_HARD, 3), "MAP/MAIN/Map_3");
    EXPECT_EQ(DataSystem::MapPath(M::MODE_RANDOM_MAP, 4), "MAP/MAIN/Map_4");
    EXPECT_EQ(DataSystem::MapPath(M::MODE_COLLECT, 2), "MAP/MODE_COLLECT/Map_2");
    EXPECT_EQ(DataSystem::MapPathDIY(M::MODE_DIY, 1), "MAP/MODE_DIY/Map_1");
}

TEST_F(Catalogue, GetMapLoadsAsynchronouslyAndHoldsOneTemplate) {
    WriteAsset("MAP/MAIN/Map_3.json", R"({"items": [], "name": "main 3"})");
    WriteAsset("MAP/MODE_COLLECT/Map_2.json", R"({"items": [], "name": "collect 2"})");
    bool done = false;
    // A weak pointer watches the template without keeping it alive; a shared one would make the
    // expiry check below fail.
    std::weak_ptr<MapTemplate> first;
    std::string name;
    // Hard level 3 is asked for, and the file it gets is the one written under MAIN.
    int frames = RunUntil(data->GetMap(3, M::MODE_HARD,
                                       [&](std::shared_ptr<MapTemplate> map) {
                                           done = true;
                                           first = map;
                                           if (map) name = map->json.value("name", "");
                                       }),
                          done);
    ASSERT_TRUE(done);
    // RunUntil returns 0 when the callback fires as the routine starts, so 1 or more means that
    // the load waited for a frame.
    EXPECT_GE(frames, 1);  // not on the spot
    EXPECT_EQ(name, "main 3");
    // The callback receives the very template the catalogue holds, not a second copy.
    EXPECT_EQ(data->prefMap, first.lock());

    // Without this reset RunUntil would return before the second load had a frame to run in.
    done = false;
    RunUntil(data->GetMap(2, M::MODE_COLLECT,
                          [&](std::shared_ptr<MapTemplate> map) {
                              done = true;
                              name = map ? map->json.value("name", "") : "";
                          }),
             done);
    EXPECT_EQ(name, "collect 2");
    EXPECT_TRUE(first.expired());  // the previous template was released

    // Taken before unloading, since `prefMap` is null afterwards and could no longer tell whether
    // the template was freed.
    std::weak_ptr<MapTemplate> second = data->prefMap;
    data->UnloadCurrentMap();
    EXPECT_EQ(data->prefMap, nullptr);
    EXPECT_TRUE(second.expired());
}

TEST_F(Catalogue, AMissingOrMalformedMapCallsBackWithNothing) {
    WriteAsset("MAP/MAIN/Map_1.json", "[1, 2]");
    WriteAsset("MAP/MAIN/Map_0.json", R"({"items": []})");
    // Index 1 is valid JSON of the wrong shape; index 9 was never written.
    for (int index : {1, 9}) {
        SCOPED_TRACE(index);
        bool done = false;
        // A good map is loaded first so that `prefMap` is set; finding it null at the end then
        // proves that a failed load also releases the map held before.
        RunUntil(data->GetMap(0, M::MAIN, [&](std::shared_ptr<MapTemplate>) { done = true; }), done);
        ASSERT_NE(data->prefMap, nullptr);
        done = false;
        // Starts as true so that only a callback with a null map can turn it false.
        bool gotMap = true;
        RunUntil(data->GetMap(index, M::MAIN,
                              [&](std::shared_ptr<MapTemplate> map) {
                                  done = true;
                                  gotMap = map != nullptr;
                              }),
                 done);
        EXPECT_TRUE(done);
        EXPECT_FALSE(gotMap);
        EXPECT_EQ(data->prefMap, nullptr);
    }
}

// Whatever is wrong with a map file, the player's way back to the lobby comes with one line in
// the same words: "map: <file>: <reason>".
TEST_F(Catalogue, EveryRejectedMapSaysWhichFileAndWhy) {
    struct Case {
        const char* name;
        std::string content;  // empty: no such file
        const char* reason;
    };
    // In the second case the text after the line break is two spaces and then the object; counting
    // from 1, its first comma is column 14 and the unexpected second one column 15. The third case
    // opens 100 arrays inside an object, well past the limit of 64.
    const Case cases[] = {
        {"valid JSON, not an object", "[1, 2]", "the template is not a JSON object"},
        {"not JSON", "{\"items\": [\n  {\"index\": 0,,}\n]}", "not valid JSON at line 2, column 15"},
        {"nested too deep", "{\"items\": " + std::string(100, '[') + std::string(100, ']') + "}",
         "nested deeper than 64 levels"},
        {"missing", "", "no such asset under"},
    };
    WriteAsset("MAP/MAIN/unrelated.json", "{}");  // the test's own asset root, whatever the cases write
    for (int index = 0; index < static_cast<int>(std::size(cases)); ++index) {
        const Case& c = cases[index];
        SCOPED_TRACE(c.name);
        const std::string path = "MAP/MAIN/Map_" + std::to_string(index) + ".json";
        if (!c.content.empty()) WriteAsset(path, c.content);
        bool done = false, gotMap = true;
        // Capture has to span the whole run, because the message may be written in any of the
        // polled frames.
        testing::internal::CaptureStderr();
        RunUntil(data->GetMap(index, M::MAIN,
                              [&](std::shared_ptr<MapTemplate> map) {
                                  done = true;
                                  gotMap = map != nullptr;
                              }),
                 done);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(done);
        EXPECT_FALSE(gotMap);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // check; the message may go on after the reason, for instance with the folder searched.
        EXPECT_EQ(err.rfind("map: " + path + ": " + c.reason, 0), 0u) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

TEST_F(Catalogue, DiyTemplatesAreKeptApartFromMaps) {
    WriteAsset("MAP/MODE_DIY/Map_1.json", R"({"items": []})");
    WriteAsset("MAP/MAIN/Map_0.json", R"({"items": []})");
    bool done = false;
    // Loads an ordinary map first, so that there is one for the DIY load to release.
    RunUntil(data->GetMap(0, M::MAIN, [&](std::shared_ptr<MapTemplate>) { done = true; }), done);
    done = false;
    RunUntil(data->GetMapDIY(1, M::MODE_DIY, [&](std::shared_ptr<MapTemplate>) { done = true; }), done);
    EXPECT_NE(data->prefMapDIY, nullptr);
    EXPECT_EQ(data->prefMap, nullptr);  // a DIY load releases the held map first
}

TEST_F(Catalogue, EventThemeFollowsTheSeasonalEvent) {
    data->DataEventDefault.nameEvent = "Default";
    data->DataEventSeason.nameEvent = "Winter";
    // With no EventOpen callback set, the default theme is used.
    EXPECT_EQ(data->GetEventCurrent().nameEvent, "Default");
    bool open = true;
    // The lambda reads `open` by reference, so flipping the variable changes the next answer: the
    // event state is asked for on each call and not remembered.
    data->EventOpen = [&] { return open; };
    EXPECT_EQ(data->GetEventCurrent().nameEvent, "Winter");
    open = false;
    EXPECT_EQ(data->GetEventCurrent().nameEvent, "Default");
}

// --- Designer data -----------------------------------------------------------------------

TEST_F(Catalogue, ShippedDataCoversEveryModeAndHasAMapPerLevel) {
    engine::Resources::SetRoot(PEELWORKS_SOURCE_DIR "/assets");
    testing::internal::CaptureStderr();
    data->LoadDesignerData();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // MODE_HARD is left out because it plays the main list and the main maps, which are already
    // covered.
    for (M mode :
         {M::MAIN, M::MODE_COLLECT, M::MODE_CLONE_LEVEL, M::MODE_TEST, M::MODE_CHALLENGE, M::MODE_ENDLESS}) {
        SCOPED_TRACE(ModeName(mode));
        const int n = data->LevelModeCount(mode);
        EXPECT_GE(n, mode == M::MODE_ENDLESS ? 1 : 2);  // the endless event has one big map
        ASSERT_NE(data->DataConfigLevelInfo.ListOf(mode), nullptr);
        // Item counts and level infos are separate lists that are matched by index, so a level
        // added to one has to be added to the other.
        EXPECT_EQ(static_cast<int>(data->DataConfigLevelInfo.ListOf(mode)->size()), n);
        for (int i = 0; i < n; ++i) {
            // GetItemLevelMode would hide a gap here by returning the first normal entry.
            EXPECT_NE(data->FindItemLevelMode(mode, i), nullptr) << i;
            EXPECT_EQ(data->DataConfigLevelInfo.GetLevel(mode, i)->index, i);
            EXPECT_FALSE(engine::Resources::Locate(DataSystem::MapPath(mode, i), {".json"}).empty()) << i;
        }
    }
    // Collection levels must offer both ways of unlocking, by ads and otherwise, so neither flag
    // value may be missing from the list.
    const auto& keys = data->DataConfigLevelInfo.lstLevelKey;
    EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [](const InfoLevelShow& l) { return l.UnlockByAds; }));
    EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [](const InfoLevelShow& l) { return !l.UnlockByAds; }));
    EXPECT_NE(data->DataEventDefault.nameEvent, data->DataEventSeason.nameEvent);
}

TEST_F(Catalogue, MalformedEntriesGetDefaultsAndOneLineEach) {
    testing::internal::CaptureStderr();
    // Four things are wrong: the bare 7, the count "x", the count -4, and an object where the
    // collect list should be an array. The four empty lists are valid and add no line.
    data->ReadDataLevelItem(R"({
        "lstDataLevelNormal": [{"indexLevel": 0, "countLevel": 5}, 7, {"indexLevel": 2, "countLevel": "x"},
                               {"indexLevel": 3, "countLevel": -4}],
        "lstDataLevelCollect": {"indexLevel": 0},
        "lstDataLevelClone": [], "lstDataLevelTest": [], "lstDataLevelChallege": [], "lstDataLevelEndless": []
    })",
                            "levels.json");
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(data->lstDataLevelNormal.size(), 4u);
    EXPECT_EQ(data->lstDataLevelNormal[0].countLevel, 5);
    // A bad entry is replaced and not removed: it takes its position, 1, as its index and 0 as its
    // count. Dropping it would shift each later level down by one.
    EXPECT_EQ(data->lstDataLevelNormal[1].indexLevel, 1);  // position kept
    EXPECT_EQ(data->lstDataLevelNormal[1].countLevel, 0);
    EXPECT_EQ(data->lstDataLevelNormal[2].indexLevel, 2);
    EXPECT_EQ(data->lstDataLevelNormal[2].countLevel, 0);
    EXPECT_EQ(data->lstDataLevelNormal[3].countLevel, 0);
    EXPECT_TRUE(data->lstDataLevelCollect.empty());
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 4);  // three bad entries, one bad list
    EXPECT_NE(err.find("lstDataLevelNormal[1]"), std::string::npos);
    EXPECT_NE(err.find("lstDataLevelCollect"), std::string::npos);

    testing::internal::CaptureStderr();
    // The numeric name is emptied and reported while the rest of that entry survives, including
    // its unlock price of 2; the null entry becomes a default one at index 1. That makes two
    // lines.
    data->ReadDataConfigLevelInfo(R"({"lstLevelMain": [{"index": 0, "name": 3, "requireUnlock": 2}, null],
        "lstLevelKey": [], "lstLevelClone": [], "lstLevelTest": [], "lstLevelChallenge": [],
        "lstLevelEndless": []})",
                                  "info.json");
    const std::string infoErr = testing::internal::GetCapturedStderr();
    const auto& main = data->DataConfigLevelInfo.lstLevelMain;
    ASSERT_EQ(main.size(), 2u);
    EXPECT_EQ(main[0].name, "");
    EXPECT_EQ(main[0].RequireUnlock(), 2);
    EXPECT_EQ(main[1].index, 1);
    EXPECT_EQ(std::count(infoErr.begin(), infoErr.end(), '\n'), 2);
}

TEST_F(Catalogue, AnUnreadableOrMissingFileLeavesItsListsEmpty) {
    testing::internal::CaptureStderr();
    // The text breaks off inside the first list, so nothing can be read from it. The lists the
    // fixture had filled are emptied rather than kept, and the file gets one line, not one per
    // list.
    data->ReadDataLevelItem("{\"lstDataLevelNormal\": [", "levels.json");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(data->LevelModeCount(M::MAIN), 0);
    EXPECT_EQ(data->LevelModeCount(M::MODE_ENDLESS), 0);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);

    // This is the only designer file under the test's root, so each other file that
    // LoadDesignerData asks for is missing.
    WriteAsset("data/DataLevelItem.json", R"({"lstDataLevelNormal": [{"indexLevel": 0, "countLevel": 2}],
        "lstDataLevelCollect": [], "lstDataLevelClone": [], "lstDataLevelTest": [], "lstDataLevelChallege": [],
        "lstDataLevelEndless": []})");
    testing::internal::CaptureStderr();
    data->LoadDesignerData();
    err = testing::internal::GetCapturedStderr();
    // The count was 0 after the broken read above, so this 1 comes from the new file: the missing
    // files do not stop the one that exists from being read.
    EXPECT_EQ(data->LevelModeCount(M::MAIN), 1);
    EXPECT_TRUE(data->DataConfigLevelInfo.lstLevelMain.empty());
    // A missing event file still leaves a usable text colour, white, instead of an empty string.
    EXPECT_EQ(data->DataEventSeason.colorOutLineText, "#FFFFFF");
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 7);  // seven files missing, once each
    EXPECT_EQ(data->QuantityGemWinLevel, 0);
}
