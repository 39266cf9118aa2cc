// The play HUD's endless clock: it counts the player's time a second a tick, stops at the win,
// and keeps every counted second in the store.

#include "EndlessFixture.h"
#include "engine/ui/Text.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/levels/DataSystem.h"
#include "game/modes/RankController.h"
#include "game/play/ControllerCountEndless.h"
#include "game/play/PlayServices.h"

namespace endless_test {
namespace {

class Clock : public EndlessFixture {
  protected:
    void SetUp() override {
        EndlessFixture::SetUp();
        data = engine::GameObject::Create("Data System")->AddComponent<DataSystem>();
        data->LoadData();
        data->lstDataLevelEndless = {{0, 3}};
        store.LoadData();
        PlayServices::InstallStore(&store);
        board.progress = &store;
        board.Init();
        board.LoadData();
        engine::GameObject* go = engine::GameObject::Create("Endless Clock");
        clock = go->AddComponent<ControllerCountEndless>();
        clock->textCount = engine::GameObject::Create("Time", &go->transform())->AddComponent<engine::Text>();
    }
    void TearDown() override {
        PlayServices::InstallStore(nullptr);
        owned.reset();  // the board goes with the root controller, before the scene
        EndlessFixture::TearDown();
    }
    int SavedPoint() { return QXPlayerPrefs::LoadRecord<UserDataRankView>("Pref_Save_User_Point").Point; }

    DataSystem* data = nullptr;
    ControllerItemModeNormal store;
    std::unique_ptr<RankController> owned = std::make_unique<RankController>();
    RankController& board = *owned;
    ControllerCountEndless* clock = nullptr;
};

TEST_F(Clock, CountsEachTickAndStopsAtTheWin) {
    board.userCurrent.Point = 3598;  // a visit that stopped just short of an hour
    clock->LoadData(true);
    EXPECT_EQ(clock->textCount->text, "00:59:58");
    ticker->Tick();
    ticker->Tick();
    EXPECT_EQ(clock->textCount->text, "00:59:59");  // shown, then counted
    EXPECT_EQ(board.userCurrent.Point, 3600);
    ticker->Tick();
    EXPECT_EQ(clock->textCount->text, "1:0:0");

    store.SetClearMap(EModeGamePlay::MODE_ENDLESS, 0, true);
    ticker->Tick();
    EXPECT_FALSE(clock->counting());
    EXPECT_EQ(board.userCurrent.Point, 3601);
    EXPECT_EQ(clock->textCount->text, "1h:0m:1s");
    EXPECT_EQ(SavedPoint(), 3601);  // written at the win
    ticker->Tick();
    EXPECT_EQ(board.userCurrent.Point, 3601);
    EXPECT_EQ(ticker->OnValueChange.ListenerCount(), 0u);
}

TEST_F(Clock, LeavingTheLevelKeepsTheCountedSecondsAndComingBackGoesOn) {
    clock->LoadData(true);
    for (int i = 0; i < 5; ++i) ticker->Tick();
    clock->gameObject()->SetActive(false);
    EXPECT_EQ(SavedPoint(), 5);
    ticker->Tick();  // not listening while disabled
    EXPECT_EQ(board.userCurrent.Point, 5);
    clock->gameObject()->SetActive(true);
    ticker->Tick();
    EXPECT_EQ(board.userCurrent.Point, 6);
    // Moving the calendar changes nothing: the clock counts game seconds.
    nowSeconds -= 86400 * 3;
    ticker->Tick();
    nowSeconds += 86400 * 30;
    ticker->Tick();
    EXPECT_EQ(board.userCurrent.Point, 8);
}

TEST_F(Clock, AClearedMapShowsItsFinalTimeAndNeverCounts) {
    board.userCurrent.Point = 90061;  // 1 day, 1 hour, 1 minute, 1 second
    clock->LoadData(false);
    EXPECT_EQ(clock->textCount->text, "1d:1h:1m");
    ticker->Tick();
    EXPECT_EQ(board.userCurrent.Point, 90061);
    EXPECT_EQ(ticker->OnValueChange.ListenerCount(), 0u);
}

}  // namespace
}  // namespace endless_test
