// The play scene's seam reads the game context: a test's context stands in for the root, the
// root's own controllers win while it lives, and the reset drops whatever a test installed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameContext.h"
#include "game/core/GameGlobals.h"
#include "game/hints/HintItemController.h"
#include "game/levels/ControllerItemModeNormal.h"
#include "game/play/PlayServices.h"
#include "support/GameTest.h"

namespace {

// A root that only notes which of its moves were asked for.
class RecordingRoot : public IGameRoot {
  public:
    // Moves in call order, each with its argument where the test needs it. The tests compare the
    // whole list, so an extra, missing or reordered call fails too.
    std::vector<std::string> asked;
    EStateGame CurrentState() const override { return EStateGame::InGame; }
    bool PlayLevelNormal(EModeGamePlay, int index) override {
        // The index goes into the note, so a call with 3 is recorded as "normal 3" and a wrongly
        // forwarded index would show. The mode is not recorded.
        return Note("normal " + std::to_string(index));
    }
    bool PlayLevelPreview(EModeGamePlay, int) override { return Note("preview"); }
    bool PlayLevelReset(EModeGamePlay, int) override { return Note("reset"); }
    void PlayLevelRandom(EModeGamePlay, int) override { Note("random"); }
    bool UnlockLevelForKeys(EModeGamePlay, int, int) override { return Note("unlock"); }
    void LoadSceneLobby() override { Note("lobby"); }
    void SaveData(int) override { Note("save"); }
    void SetWinLevelMax() override { Note("win max"); }
    void ShowLogLevelWin() override { Note("log win"); }
    bool IsShowRate(int) const override { return false; }
    void SetShowRate(bool) override { Note("rate"); }
    void DownloadImage(const std::string& placement) override { Note("download " + placement); }
    void ShowIntroduceChallege() override { Note("challenge"); }
    bool ShowBannerEventOnce() override { return Note("banner"); }
    void ShowGiftInPos(engine::Vec2) override { Note("gift"); }
    void ShowFxStar(engine::Vec2, engine::Transform*) override { Note("stars"); }

  private:
    // The result is true for every note, so a move that returns it reports success. That sets a
    // call which reached this root apart from the false that PlayLevelNormal gives when there is
    // no root.
    bool Note(std::string what) {
        asked.push_back(std::move(what));
        return true;
    }
};

class PlayServicesContextTest : public testutil::GameTest {};

TEST_F(PlayServicesContextTest, WithoutRootOrContextEverythingReadsAbsent) {
    EXPECT_EQ(PlayServices::Store(), nullptr);
    EXPECT_EQ(PlayServices::Hints(), nullptr);
    EXPECT_FALSE(PlayServices::PlayLevelNormal(EModeGamePlay::MAIN, 3));
    // Unlike the other reads here, the absent answer is true: with nobody to ask, the quests count
    // as done.
    EXPECT_TRUE(PlayServices::IsQuestDoneAll());
    PlayServices::LoadSceneLobby();  // nothing to ask: no crash
}

TEST_F(PlayServicesContextTest, AnInstalledContextStandsInForTheRoot) {
    RecordingRoot root;
    ControllerItemModeNormal store;
    HintItemController hints;
    GameContext context;
    context.root = &root;
    context.store = &store;
    context.hints = &hints;
    // The time settings are a plain member rather than a pointer, so this flag, not null, tells
    // that they are present.
    context.hasConfigTime = true;
    context.configTime.QuantityTimeInter = 7;
    GameContext::Install(&context);

    EXPECT_EQ(PlayServices::Store(), &store);
    EXPECT_EQ(PlayServices::Hints(), &hints);
    EXPECT_EQ(PlayServices::ConfigTime().QuantityTimeInter, 7);
    EXPECT_TRUE(PlayServices::PlayLevelNormal(EModeGamePlay::MAIN, 3));
    PlayServices::LoadSceneLobby();
    PlayServices::DownloadImage("win");
    EXPECT_EQ(root.asked, (std::vector<std::string>{"normal 3", "lobby", "download win"}));

    // A store installed the older way yields to the context's.
    ControllerItemModeNormal other;
    PlayServices::InstallStore(&other);
    EXPECT_EQ(PlayServices::Store(), &store);

    // Both the context's store and the one given to InstallStore are in place here. The null store
    // below therefore shows that the reset drops both; otherwise the second would show through
    // once the context is gone.
    game::ResetGlobals();
    EXPECT_EQ(GameContext::Current().root, nullptr);
    EXPECT_EQ(PlayServices::Store(), nullptr);
}

TEST_F(PlayServicesContextTest, AProvidedContextWinsOverAnInstalledOne) {
    ControllerItemModeNormal installedStore, providedStore;
    GameContext installed;
    installed.store = &installedStore;
    GameContext::Install(&installed);
    // The callable builds a context by value on request but captures the store by reference, so it
    // must not be called after this test's locals are gone.
    GameContext::Provide([&providedStore] {
        GameContext provided;
        provided.store = &providedStore;
        provided.level = {EModeGamePlay::MODE_HARD, 4};
        return provided;
    });
    EXPECT_EQ(PlayServices::Store(), &providedStore);
    // The installed context never sets a level, so this pair can only come from the provider.
    EXPECT_EQ(GameContext::Current().level, (PlayLevel{EModeGamePlay::MODE_HARD, 4}));
    // Drops the provider while the store it refers to is still alive.
    game::ResetGlobals();
}

}  // namespace
