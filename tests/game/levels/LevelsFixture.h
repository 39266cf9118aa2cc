#pragma once
// A clean world with a real preference file in a temporary folder, a published catalogue with
// a small fixed set of levels, and an installed context holding the level being played.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GameContext.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/levels/DataSystem.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace levels_test {

inline std::vector<DataLevelItem> Counts(const std::vector<int>& counts) {
    std::vector<DataLevelItem> out;
    for (size_t i = 0; i < counts.size(); ++i) out.push_back({static_cast<int>(i), counts[i]});
    return out;
}

inline std::vector<InfoLevelShow> Shows(size_t n) {
    std::vector<InfoLevelShow> out(n);
    for (size_t i = 0; i < n; ++i) {
        out[i].index = static_cast<int>(i);
        out[i].name = "Level " + std::to_string(i);
    }
    return out;
}

class LevelsFixture : public testutil::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        dir = temp.str();
        ReopenPrefs();
        data = engine::GameObject::Create("Data System")->AddComponent<DataSystem>();
        data->LoadData();
        // Main 0..3, collection 0..2, clone 0..1, test 0..1 (level 1 has no items), challenge 0,
        // endless 0..1.
        data->lstDataLevelNormal = Counts({3, 4, 5, 6});
        data->lstDataLevelCollect = Counts({2, 2, 2});
        data->lstDataLevelClone = Counts({3, 3});
        data->lstDataLevelTest = Counts({2, 0});
        data->lstDataLevelChallege = Counts({4});
        data->lstDataLevelEndless = Counts({2, 2});
        data->DataConfigLevelInfo.lstLevelMain = Shows(4);
        data->DataConfigLevelInfo.lstLevelKey = Shows(3);
        data->DataConfigLevelInfo.lstLevelClone = Shows(2);
        data->DataConfigLevelInfo.lstLevelTest = Shows(2);
        data->DataConfigLevelInfo.lstLevelChallenge = Shows(1);
        data->DataConfigLevelInfo.lstLevelEndless = Shows(2);
        GameContext::Install(&context);
    }

    // Closes the store and opens the same file again, as a restart does.
    void ReopenPrefs() {
        engine::Prefs::Close();
        ASSERT_TRUE(engine::Prefs::Open(dir + "/prefs.db"));
    }

    void Play(EModeGamePlay mode, int index) { context.level = {mode, index}; }

    testutil::TempDir temp{"levels_test"};
    std::string dir;
    DataSystem* data = nullptr;
    GameContext context;  // the level being played
};

}  // namespace levels_test
