#pragma once
// The map side of the play scene under test: a clean world, a real preference file in a temporary
// folder, a small catalogue, a published play state and an installed progress store. Frames are
// the loop's own (Engine::Step), headless.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/core/GameContext.h"
#include "game/levels/ControllerItemModeNormal.h"
#include "game/levels/DataSystem.h"
#include "game/play/GameplayManager.h"
#include "game/play/PlayServices.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace play_test {

inline void Frame() {
    testutil::Frame();
}

inline void Frames(float seconds) {
    for (float t = 0; t < seconds; t += engine::Engine::kHeadlessDelta) Frame();
}

// A small art file of the asset folder: a 64 x 64 picture with a 32 x 32 square in its middle.
constexpr const char* kSquare = "MAP/art/test_square";

inline nlohmann::json Item(int index, nlohmann::json extra = nlohmann::json::object()) {
    nlohmann::json item = {
        {"index", index}, {"IconFull", kSquare}, {"position", {index * 2.0, 0}}, {"height", 1.0}};
    item.update(extra);
    return item;
}

inline nlohmann::json Template(int items) {
    nlohmann::json t = {{"LeftDownPos", {-5, -5}}, {"UpRightPos", {5, 5}}, {"centerMap", {0, 0}}};
    t["items"] = nlohmann::json::array();
    for (int i = 0; i < items; ++i) t["items"].push_back(Item(i));
    return t;
}

class PlayMapFixture : public testutil::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        dir = temp.str();
        ASSERT_TRUE(engine::Prefs::Open(dir + "/prefs.db"));
        data = engine::GameObject::Create("Data System")->AddComponent<DataSystem>();
        data->LoadData();
        data->lstDataLevelNormal = {{0, 3}, {1, 3}, {2, 10}};
        data->lstDataLevelChallege = {{0, 3}};
        GameContext::Install(&context);
        Play(EModeGamePlay::MAIN, 0);
        store.LoadData();
        PlayServices::InstallStore(&store);
    }

    void Play(EModeGamePlay mode, int index) { context.level = {mode, index}; }

    testutil::TempDir temp{"playmap_test"};
    std::string dir;
    DataSystem* data = nullptr;
    GameContext context;  // the level being played
    ControllerItemModeNormal store;
};

}  // namespace play_test
