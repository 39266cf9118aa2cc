// The DIY screens of the real game: the lobby's DIY page with a tile for each background, the gem
// purchase (enough gems, exactly enough, too few, a free background), and the sticker a main
// level's first win pays, shown on the win popup and handed over on the next DIY visit.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/hints/KeyItemController.h"
#include "game/levels/DataSystem.h"
#include "game/levels/TutorialManager.h"
#include "game/modes/ControllerItemDIY.h"
#include "game/play/GameplayManager.h"
#include "game/ui/kit/PopupTemplates.h"
#include "game/ui/lobby/ButtonSelectDIY.h"
#include "game/ui/lobby/LobbyScene.h"
#include "game/ui/lobby/PageModeDIY.h"
#include "game/ui/lobby/UILobbyController.h"
#include "game/ui/popups/UIGameplayController.h"
#include "game/ui/popups/UIPopupNewSticker.h"
#include "game/ui/popups/UIPopupUnlockDIY.h"
#include "game/ui/popups/UIPopupWin.h"
#include "support/GameTest.h"
#include "support/ScreenLayout.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Boots the game into its real lobby on a fresh save, then follows backgrounds and stickers from
// the screens down to what is stored. A purchase runs from a tile through the lobby's popup to
// BuyClick, after which the gem balance, the unlock state and the lobby page must agree. Stickers
// run from the win popup into the DIY item controller, whose queue of new stickers the gameplay
// manager later empties popup by popup. The tests work on live singletons, so a test that repeats
// a flow resets gems, unlock keys, page and open popups between rounds.
class DIYInTheGame : public testutil::GameTest {
  protected:
    void SetUp() override {
        testutil::GameTest::SetUp();
        Camera::SetScreenSize(540, 960);
        Sdk::SetDataDirectory(temp.str());
        // The store is opened first because the tutorial record below is written into it, and the
        // loading scene must find that record to go on to the lobby.
        ASSERT_TRUE(Prefs::Open(temp.File("prefs.db")));
        // A returning player: the game opens on the lobby.
        QXPlayerPrefs::SetString(TutorialManager::PREF_KEY_TUTORIAL,
                                 R"([{"state":0,"IsActive":false,"IsDone":true},)"
                                 R"({"state":1,"IsActive":false,"IsDone":true}])");
        SceneManager::Register(GameManager::SCENE_LOADING, BuildLoadingScene);
        SceneManager::Register(GameManager::SCENE_LOBBY, BuildLobbyScene);
        // The DIY scene gets a builder that creates nothing and counts its loads, so a test can
        // tell whether a tile really started the mode.
        SceneManager::Register(GameManager::SCENE_GAME_DIY, [this](Scene&) { ++diyLoads; });
        SceneManager::LoadSceneAsync(GameManager::SCENE_LOADING);
        // The load is asynchronous, so frames have to be stepped before the lobby exists. The
        // singletons are read only after that, and the asserts end the set-up if the lobby was not
        // reached.
        RunSeconds(12);
        root = GameManager::Instance;
        ASSERT_NE(root, nullptr);
        ASSERT_NE(UILobbyController::Instance, nullptr);
    }
    void TearDown() override {
        // The base teardown runs while the prefs are still open, so anything saved during it still
        // has a store to go to.
        testutil::GameTest::TearDown();
        Prefs::Close();
    }
    static void RunSeconds(float seconds) {
        // The frame count is cut to a whole number, so a run can fall short of `seconds` by part
        // of a frame. Waits in the tests leave slack for this.
        for (int i = 0; i < static_cast<int>(seconds / Engine::kHeadlessDelta); ++i)
            Engine::Step(Engine::kHeadlessDelta);
    }
    // The DIY page built into a panel filling a canvas of its own, as the lobby's page view does.
    PageModeDIY* BuildPage() {
        GameObject* canvas = CreateUiObject("Test Page Canvas", nullptr);
        canvas->AddComponent<Canvas>();
        GameObject* panel = CreateUiObject("Page DIY", &canvas->transform());
        panel->GetComponent<RectTransform>()->Stretch();
        PageModeDIY* page = PageModeDIY::Build(&panel->transform());
        // The new page gets a few frames to start and lay itself out before a test reads its
        // tiles.
        RunSeconds(0.1f);
        return page;
    }
    void SetGems(int gems) {
        // Adds the difference, which may be negative, instead of setting a total: going from 15
        // gems to 25 adds 10, and from 24 to 0 adds -24. The balance is then saved, so the stored
        // number starts out equal to the live one.
        root->keyController->AddGem(gems - root->keyController->QuantityGem());
        root->keyController->SaveData();
    }
    static bool Open(const char* name) {
        bool found = false;
        // An object that exists but is inactive, or sits under an inactive parent, does not count
        // as open.
        World::ForEachObject([&](GameObject* go) { found |= go->name == name && go->activeInHierarchy(); });
        return found;
    }

    // As a member the folder outlives TearDown, which closes the prefs file inside it.
    testutil::TempDir temp{"pw-diy"};
    GameManager* root = nullptr;
    int diyLoads = 0;
};

TEST_F(DIYInTheGame, ThePageShowsEveryBackgroundWithItsPriceUntilBought) {
    const DataItemDIY& catalogue = DataSystem::Instance->DataDIY;
    ASSERT_GE(catalogue.DictBG.size(), 2u);
    PageModeDIY* page = BuildPage();
    ASSERT_EQ(page->lstButton.size(), catalogue.DictBG.size());
    for (ButtonSelectDIY* tile : page->lstButton) {
        SCOPED_TRACE(tile->index);
        const BackgroundDIYData& bg = catalogue.DictBG.at(tile->index);
        EXPECT_EQ(tile->gameObject()->name, "Level MODE_DIY " + std::to_string(tile->index));
        EXPECT_EQ(tile->txtNameMap->text, bg.Name);
        // The lock depends on the price alone here, because nothing has been bought on this save.
        // The price text is filled in for free tiles too, where it reads "0".
        EXPECT_EQ(tile->lockMap->activeSelf(), bg.GemUnlock > 0)
            << "a free background is open from the start";
        EXPECT_EQ(tile->txtPrice->text, std::to_string(bg.GemUnlock));
    }
    // One upright and one wide window, since a layout that fits 540x960 can still run off a
    // 1280x720 screen. The frames after each change let the canvas take the new size before
    // anything is measured.
    for (testutil::WindowSize size : {testutil::WindowSize{540, 960}, testutil::WindowSize{1280, 720}}) {
        SCOPED_TRACE(size.name());
        Camera::SetScreenSize(size.w, size.h);
        RunSeconds(0.1f);
        EXPECT_GT(testutil::ExpectDrawnInside(page->gameObject(), size.w, size.h), 0);
    }
}

TEST_F(DIYInTheGame, ALockedTileOffersItsBackgroundAndAnOpenOneStartsIt) {
    PageModeDIY* page = BuildPage();
    ButtonSelectDIY* locked = page->lstButton.at(1);
    // Clicks the button component directly, so no pointer position is involved and a popup lying
    // over the tile cannot block the later click on tile 0.
    locked->btnLevel->Click();
    RunSeconds(0.5f);
    EXPECT_TRUE(Open(UIPopupUnlockDIY::kObjectName));
    EXPECT_EQ(diyLoads, 0);
    // The plain lobby's buttons lead the same way: a locked background is never opened.
    EXPECT_FALSE(root->PlayLevelNormal(EModeGamePlay::MODE_DIY, 2));
    page->lstButton.at(0)->btnLevel->Click();
    RunSeconds(1);
    // Exactly one load also shows that the two refused attempts above did not start the scene
    // late.
    EXPECT_EQ(diyLoads, 1);
}

TEST_F(DIYInTheGame, BuyingTakesThePriceAndUnlocksOrLeadsToTheShop) {
    struct Case {
        const char* name;
        int index;  // Park Day costs 25, My Room nothing
        int gems;
        bool unlocked;
        int gemsAfter;
        bool shop;
    };
    // The balances follow from the price of 25: 40 leaves 15, 25 leaves 0, and 24 is one short, so
    // it stays 24 and the shop opens. The free background must unlock with an empty purse.
    const Case cases[] = {
        {"more than enough", 1, 40, true, 15, false},
        {"exactly enough", 1, 25, true, 0, false},
        {"one gem short", 1, 24, false, 24, true},
        {"a free background", 0, 0, true, 0, false},
    };
    // The table's numbers hold only for these two prices, so a change in the catalogue stops the
    // test here instead of failing in each case.
    ASSERT_EQ(DataSystem::Instance->DataDIY.GetDataLevel(1)->GemUnlock, 25);
    ASSERT_EQ(DataSystem::Instance->DataDIY.GetDataLevel(0)->GemUnlock, 0);
    PageModeDIY* page = BuildPage();
    ButtonSelectDIY* tile = page->lstButton.at(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets earlier purchases so that each case starts unbought. The tile is then reloaded,
        // because it would otherwise still show the previous case's unlocked state.
        for (int i : {0, 1}) QXPlayerPrefs::DeleteKey(ControllerItemDIY::KeyUnlock(i));
        tile->ReloadUI();
        SetGems(c.gems);
        UIPopupUnlockDIY* popup = UILobbyController::Instance->OpenUIBuyMapDIY(c.index);
        ASSERT_NE(popup, nullptr);
        RunSeconds(0.3f);
        // The price is shown as a cost with a minus sign, "-25" for tile 1 and "-0" for the free
        // background.
        EXPECT_EQ(popup->txtPrice->text, "-" + std::to_string(popup->dataLvCache.GemUnlock));
        EXPECT_EQ(popup->BuyClick(), c.unlocked);
        RunSeconds(0.5f);
        EXPECT_FALSE(Open(UIPopupUnlockDIY::kObjectName)) << "the popup closes either way";
        EXPECT_EQ(root->controllerItemDIY->GetUnlockMapDIY(c.index), c.unlocked);
        EXPECT_EQ(root->keyController->QuantityGem(), c.gemsAfter);
        // The stored balance is compared as well as the live one, so a purchase that is not saved
        // fails here.
        EXPECT_EQ(QXPlayerPrefs::GetInt(KeyItemController::PREF_SAVE_INFO_GEM_ITEM), c.gemsAfter);
        EXPECT_EQ(UILobbyController::Instance->scrollSnapUI->currentPage() == UILobbyController::kPageShop,
                  c.shop)
            << "too few gems turn the lobby to the shop's gems";
        // Leaves the shop without an animation. The short-of-gems case ends on the shop page, and
        // the free case after it would otherwise find that page still current and fail.
        UILobbyController::Instance->scrollSnapUI->ScrollToPage(UILobbyController::kPageDIY, false);
        if (c.index == 1) {
            EXPECT_EQ(tile->lockMap->activeSelf(), !c.unlocked) << "the tile follows at once";
        }
        // Walks a copy, because hiding a popup can change lstUI during the loop. Entries whose
        // object is already gone are skipped.
        for (const Ref<UIBase>& ui : std::vector<Ref<UIBase>>(UILobbyController::Instance->lstUI.begin(),
                                                              UILobbyController::Instance->lstUI.end()))
            if (ui) ui->Hide();
        RunSeconds(0.5f);
    }
}

TEST_F(DIYInTheGame, AFirstWinPaysStickersOfItsPictureThatTheNextDIYVisitHandsOver) {
    RegisterPopupTemplates();
    // The game is still in the lobby, so the test creates the registry that opens the gameplay
    // popups itself.
    UIGameplayController* registry = UIGameplayController::Create();
    RunSeconds(0.1f);
    ControllerItemDIY& diy = *root->controllerItemDIY;
    const DataItemDIY& catalogue = DataSystem::Instance->DataDIY;
    // The win popup pays from the picture being played: the template the catalogue holds.
    auto play = [&](int level) {
        DataSystem::Instance->prefMap =
            Resources::Load<MapTemplate>(DataSystem::MapPath(EModeGamePlay::MAIN, level));
        // ASSERT macros return without a value and cannot be used in a lambda that returns one, so
        // this is an EXPECT.
        EXPECT_NE(DataSystem::Instance->prefMap, nullptr);
        return catalogue.StickersOf(DataSystem::Instance->prefMap->json);
    };
    auto win = [&](EModeGamePlay mode, int level) {
        UIPopupWin* popup = registry->OpenUIPopupWin(mode, level);
        EXPECT_NE(popup, nullptr);
        std::string paid;
        // The reward is read before the popup is hidden. `paid` stays empty when the reward row is
        // inactive, which is how a win that pays nothing shows up as "".
        if (popup && popup->stickerReward->activeSelf()) paid = popup->stickerRewardText->text;
        for (const Ref<UIBase>& ui : std::vector<Ref<UIBase>>(registry->lstUI.begin(), registry->lstUI.end()))
            if (ui) ui->Hide();
        RunSeconds(0.5f);
        return paid;
    };
    auto owned = [&](const std::vector<int>& ids) {
        // Counts the picture's stickers that were ever owned, not copies, so a sticker paid twice
        // would leave this below the amount on the popup.
        return std::count_if(ids.begin(), ids.end(), [&](int id) { return diy.EverOwned(id); });
    };
    const std::vector<int> picture4 = play(4);
    ASSERT_GE(picture4.size(), 10u) << "every sticker of a main picture is a DIY sticker";
    // Half, rounded up: 10 stickers would give 5, and 11 would give 6.
    const int half4 = static_cast<int>((picture4.size() + 1) / 2);
    EXPECT_EQ(win(EModeGamePlay::MAIN, 4), "+" + std::to_string(half4));
    EXPECT_EQ(owned(picture4), half4) << "half the picture, each sticker once";
    EXPECT_EQ(diy.GetCountSticker(), half4);
    EXPECT_EQ(win(EModeGamePlay::MAIN, 4), "") << "a replay pays nothing";
    // prefMap still holds the main picture of level 4, so the hard win draws on the same stickers.
    // It has its own first win, although the main mode was already won twice.
    EXPECT_EQ(win(EModeGamePlay::MODE_HARD, 4), "+" + std::to_string(half4));
    EXPECT_EQ(owned(picture4), static_cast<long>(picture4.size()))
        << "the hard win pays the stickers the main one did not: the whole picture reaches DIY";
    const std::vector<int> picture5 = play(5);
    EXPECT_EQ(win(EModeGamePlay::MAIN, 5), "+" + std::to_string((picture5.size() + 1) / 2));
    EXPECT_EQ(diy.GetCountSticker(), 2 * half4 + static_cast<int>((picture5.size() + 1) / 2));
    // One new-sticker popup a win, for the first sticker it paid.
    ASSERT_EQ(diy.lstNewSticker.size(), 3u);
    // A copy, because the queue is emptied as the popups are claimed and the ids are needed until
    // the end. Its three entries come from the main and hard wins of level 4 and the win of level
    // 5; the replay added none.
    const std::vector<int> won = diy.lstNewSticker;
    EXPECT_EQ(
        QXPlayerPrefs::GetString(ControllerItemDIY::PREF_DIY_NEW_STICKER),
        "[" + std::to_string(won[0]) + "," + std::to_string(won[1]) + "," + std::to_string(won[2]) + "]");
    const int count = diy.GetCountSticker();

    // The DIY visit: one popup a sticker, the next when the first closes, nothing granted twice.
    auto* manager = GameObject::Create("Gameplay Manager")->AddComponent<GameplayManager>();
    manager->ShowNewStickers();
    RunSeconds(0.3f);
    for (int id : won) {
        // Exactly one popup may be open in each round. Claiming closes it, and the half second
        // that follows lets the next one open.
        ASSERT_EQ(registry->lstUI.size(), 1u);
        auto* popup = dynamic_cast<UIPopupNewSticker*>(registry->lstUI[0].Get());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->shown.ID, id);
        EXPECT_EQ(popup->nameSticker->text, DataSystem::Instance->DataDIY.GetInfo(id).Name);
        popup->buttonClaim->Click();
        RunSeconds(0.5f);
    }
    EXPECT_TRUE(registry->lstUI.empty());
    EXPECT_EQ(diy.GetCountSticker(), count);
    EXPECT_TRUE(diy.lstNewSticker.empty());
    // The emptied queue is saved as an empty list, so a later start has nothing left to show.
    EXPECT_EQ(QXPlayerPrefs::GetString(ControllerItemDIY::PREF_DIY_NEW_STICKER), "[]");
}

TEST_F(DIYInTheGame, WithoutAPictureAFirstWinPaysOneRandomSticker) {
    RegisterPopupTemplates();
    UIGameplayController* registry = UIGameplayController::Create();
    RunSeconds(0.1f);
    // Without a template there is no picture to pay from, so the win falls back to a single
    // sticker.
    DataSystem::Instance->prefMap = nullptr;
    UIPopupWin* popup = registry->OpenUIPopupWin(EModeGamePlay::MODE_CHALLENGE, 2);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->stickerReward->activeSelf());
    EXPECT_EQ(popup->stickerRewardText->text, "+1");
    EXPECT_EQ(root->controllerItemDIY->GetCountSticker(), 1);
}

TEST_F(DIYInTheGame, TheNewStickerPopupsGrantOneCopyEach) {
    ControllerItemDIY& diy = *root->controllerItemDIY;
    const DataItemDIY& catalogue = DataSystem::Instance->DataDIY;
    UIPopupNewSticker* chosen = UILobbyController::Instance->OpenUINewSticker(3);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->nameSticker->text, catalogue.GetInfo(3).Name);
    EXPECT_EQ(diy.QuantityOf(3), 1);
    UILobbyController::Instance->OpenUINewSticker(100000);  // not in the catalogue: sticker 0
    // Checked before the random popup opens, since that draw could also land on sticker 0.
    EXPECT_EQ(diy.QuantityOf(0), 1);
    UIPopupNewSticker* random = UILobbyController::Instance->OpenUIRandomSticker();
    ASSERT_NE(random, nullptr);
    EXPECT_TRUE(catalogue.DictItem.count(random->shown.ID));
    // Three popups, three copies. The total is expected to be 3 even if the random draw repeats
    // sticker 0 or 3.
    EXPECT_EQ(diy.GetCountSticker(), 3);
    EXPECT_TRUE(diy.lstNewSticker.empty()) << "a sticker shown as it is given waits for no other popup";
    RunSeconds(0.5f);
}

}  // namespace
