#pragma once
// The map side of the play scene under test: a clean world, a real preference file in a temporary
// folder, a small catalogue, a published play state and an installed progress store. Frames run
// the loop's logic passes (loads, updates, routines, tweens) without a backend.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "game/levels/ControllerItemModeNormal.h"
#include "game/levels/DataSystem.h"
#include "game/levels/RootPlayState.h"
#include "game/play/GameplayManager.h"
#include "game/play/PlayServices.h"
#include "support/LogicFrame.h"

namespace play_test {

inline void Frame(float dt = 1.0f / 90.0f) {
    engine::Time::Advance(dt);
    engine::Resources::Poll();
    engine::SceneManager::ProcessPendingLoads();
    engine::World::RunUpdate();
    engine::Routines::Tick();
    engine::Tweens::Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
    engine::World::RunLateUpdate();
    engine::Routines::TickEndOfFrame();
    engine::World::FlushDestroyed();
}

inline void Frames(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 90.0f) Frame();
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

class PlayMapFixture : public testutil::CleanWorld {
  protected:
    void SetUp() override {
        CleanWorld::SetUp();
        engine::Tweens::Reset();
        engine::Prefabs::Clear();
        char pattern[] = "/tmp/playmap_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        ASSERT_TRUE(engine::Prefs::Open(dir + "/prefs.db"));
        data = engine::GameObject::Create("Data System")->AddComponent<DataSystem>();
        data->LoadData();
        data->lstDataLevelNormal = {{0, 3}, {1, 3}, {2, 10}};
        data->lstDataLevelChallege = {{0, 3}};
        RootPlayState::Publish(&root);
        Play(EModeGamePlay::MAIN, 0);
        store.LoadData();
        PlayServices::InstallStore(&store);
    }
    void TearDown() override {
        PlayServices::InstallStore(nullptr);
        RootPlayState::Publish(nullptr);
        GameplayManager::EV_SELECT_ITEM_IN_BAR.Clear();
        GameplayManager::EV_FIND_ITEM.Clear();
        GameplayManager::EV_OPEN_POPUP_BONUS.Clear();
        GameplayManager::EV_WIN_ACTION.Clear();
        GameplayManager::EV_CLOSE_POPUP_BONUS.Clear();
        CleanWorld::TearDown();
        GameplayManager::Instance = nullptr;
        DataSystem::Instance = nullptr;
        engine::Tweens::Reset();
        engine::Prefabs::Clear();
        engine::Prefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    void Play(EModeGamePlay mode, int index) {
        root.modeGame = mode;
        root.IndexCurrent = index;
    }

    std::string dir;
    DataSystem* data = nullptr;
    RootPlayState root;
    ControllerItemModeNormal store;
};

}  // namespace play_test
