// The layout check over the screens of the screen atlas (tools/screen_atlas.sh): the whole game
// from its start-up scene, drawn by the headless backend with the real font, walked the way a
// player walks it: every lobby page, every popup each registry opens, the play HUD with its
// hints, the win and the challenge's lose popup. Each screen must pass ScreenAtlasChecks.h:
// texts inside their boxes and tall enough to read, pressable controls on screen, clear of the
// ad strip and of each other and a finger wide, pictures that show a picture.
//
// One process walks every screen (a few hundred frames a window) instead of one game process a
// screen, so the check is cheap enough for every test run; the atlas script takes the pictures.
// The windows: phones held either way at 360x640 and 640x360 (the smallest the touch-target
// rules hold for) and the atlas's 540x960 and 1280x720; each in the season and out of it. In
// English, and the small phone and the atlas's two windows again in German, whose texts are the
// longest.
// PEELWORKS_ATLAS_LANG=CODE runs every window in another shipped language (fr, es, pt-BR).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Strings.h"
#include "engine/core/World.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/TextRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "game/core/ComfortSettings.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/PrefKeys.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/hints/PackageReward.h"
#include "game/levels/ControllerItemModeNormal.h"
#include "game/levels/DataSystem.h"
#include "game/levels/TutorialManager.h"
#include "game/modes/EventGameController.h"
#include "game/play/GamePlayScene.h"
#include "game/play/GameplayManager.h"
#include "game/play/ItemInMap.h"
#include "game/play/ItemInSelectBar.h"
#include "game/play/Map.h"
#include "game/play/UIGamePlay.h"
#include "game/ui/kit/UIBase.h"
#include "game/ui/lobby/ButtonSelectDIY.h"
#include "game/ui/lobby/ButtonSelectMap.h"
#include "game/ui/lobby/LobbyScene.h"
#include "game/ui/lobby/UILobbyController.h"
#include "game/ui/popups/UIGameplayController.h"
#include "game/ui/popups/UIPopupLoseChallege.h"
#include "game/ui/popups/UIPopupNewSticker.h"
#include "game/ui/popups/UIPopupPause.h"
#include "game/ui/popups/UIPopupReward.h"
#include "game/ui/popups/UIPopupUnlockDIY.h"
#include "game/ui/popups/UIPopupWarning.h"
#include "game/ui/popups/UIPopupWin.h"
#include "support/GameTest.h"
#include "support/ScreenAtlasChecks.h"
#include "support/TempDir.h"

using namespace engine;
using M = EModeGamePlay;

namespace {

// Elements not yet a finger's width or a readable height at 360x640 (portrait) or 640x360
// (landscape): the list that the touch-target work shrinks, by the test that meets each. An
// element is a path's end (or a popup's path, for all of that popup).
struct NotYet {
    bool landscape;
    const char* test;  // "lobby" or "play"
    const char* element;
};
const NotYet kNotYetSized[] = {
    {false, "lobby", "Top Bar/Key Counter:"},
    {false, "play", "UI Game Play/Key Counter:"},
    {false, "lobby", "Leaderboard Self/Avatar:"},
    // Landscape. The lobby's own screens take a portrait phone's pixels (its canvas scales a wide
    // window against 1920x1080); what is left: the counters above, the ad strip's caption, the
    // play HUD (still the portrait layout scaled by the height) and the popups too tall for the
    // short screen, which rest smaller (UIBase::RestScale).
    {true, "lobby", "Top Bar/Key Counter:"},
    {true, "lobby", "Ad Screens/Collapsible Banner/Label:"},
    {true, "lobby", "UI Lobby Popups/Canvas Dialog Popup/UI Popup Event Banner/"},
    {true, "lobby", "UI Lobby Popups/Canvas Dialog Popup/UI Popup Mini Shop/"},
    {true, "lobby", "UI Lobby Popups/Canvas Dialog Popup/UI Popup Open Chest/"},
    {true, "lobby", "UI Lobby Popups/Canvas Dialog Popup/UI Popup Setting/"},
    {true, "lobby", "UI Lobby Popups/Canvas UI Top/UI Popup Daily Login/"},
    {true, "lobby", "UI Lobby Popups/Canvas UI Top/UI Popup Endless/"},
    {true, "lobby", "UI Lobby Popups/Canvas UI Top/UI Popup Unlock Map DIY/"},
    {true, "play", "UI Game Play/Key Counter:"},
    {true, "play", "UI Game Play/Button Home:"},
    {true, "play", "UI Game Play/Button Download:"},
    {true, "play", "Ad Screens/Banner/Label:"},
    {true, "play", "UI Popups/Canvas Ads Break Popup/UI Popup Ads Break/"},
    {true, "play", "UI Popups/Canvas Dialog Popup/UI Popup Mini Shop/"},
    {true, "play", "UI Popups/Canvas Dialog Popup/UI Popup Setting/"},
};

struct AtlasWindow {
    int w, h;
    bool season;
    const char* lang = "en";
};
std::string Name(const AtlasWindow& a) {
    std::string name = std::to_string(a.w) + "x" + std::to_string(a.h) + (a.season ? "_season" : "_plain");
    if (std::string(a.lang) != "en") name += "_" + std::string(a.lang);
    return name;
}
// The language the window runs in: its own, or the one PEELWORKS_ATLAS_LANG asks for.
std::string Language(const AtlasWindow& a) {
    const char* forced = std::getenv("PEELWORKS_ATLAS_LANG");
    return forced && *forced ? forced : a.lang;
}

class ScreenAtlas : public testutil::GameTest, public testing::WithParamInterface<AtlasWindow> {
  protected:
    void SetUp() override {
        const AtlasWindow size = GetParam();
        backend = CreateBackend(BackendConfig{true, size.w, size.h, "screen atlas"});
        ASSERT_NE(backend, nullptr);
        testutil::GameTest::SetUp();
        Camera::SetScreenSize(size.w, size.h);
        Resources::SetDevice(&backend->device());
        ASSERT_TRUE(Strings::SetLanguage(Language(size))) << Language(size);
        dir = temp.path();
        Sdk::SetDataDirectory(dir.string());
        Prefs::Open((dir / "prefs.db").string());
        Prefs::DeleteAll();
        // A returning player with things to spend, so every page shows its full self.
        QXPlayerPrefs::SetString(TutorialManager::PREF_KEY_TUTORIAL,
                                 R"([{"state":0,"IsActive":false,"IsDone":true},)"
                                 R"({"state":1,"IsActive":false,"IsDone":true}])");
        QXPlayerPrefs::SetString(PrefKeys::PREF_INFO_DAILY_LOGIN,
                                 R"({"RealLoginDay":1,"CurrentNextDay":4102444800})");
        std::string claims = R"([{"indexDay":0,"isLogin":true,"isClaim":true})";
        for (int d = 1; d < 7; ++d)
            claims += R"(,{"indexDay":)" + std::to_string(d) + R"(,"isLogin":false,"isClaim":false})";
        QXPlayerPrefs::SetString(PrefKeys::PREF_INFO_DAILY_REWARD, claims + "]");
        QXPlayerPrefs::SetInt(PrefKeys::FIRST_PLAY_CHALLENGE, 1);
        QXPlayerPrefs::SetString("PREF_SAVE_INFO_KEY_ITEM", R"({"QuantityKey":12})");
        QXPlayerPrefs::SetInt("PREF_SAVE_INFO_GEM_ITEM", 40);
        for (int i = 0; i < 3; ++i)
            QXPlayerPrefs::SetString(
                ControllerItemModeNormal::KeyUnlockLevel(M::MAIN, i),
                "{\"index\":" + std::to_string(i) +
                    R"(,"isUnlock":true,"isClearLevel":true,"CountCurrent":1,"CountAll":1})");
        SceneManager::Register(GameManager::SCENE_LOADING, BuildLoadingScene);
        SceneManager::Register(GameManager::SCENE_LOBBY, BuildLobbyScene);
        SceneManager::Register(GameManager::SCENE_GAME_PLAY, BuildGamePlayScene);
    }
    void TearDown() override {
        testutil::GameTest::TearDown();  // cached textures go before the device
        Resources::SetDevice(nullptr);
        TextRasterizer::Set(nullptr);
        backend.reset();
        Prefs::Close();
    }
    static void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Engine::kHeadlessDelta); ++i)
            Engine::Step(Engine::kHeadlessDelta);
    }
    static GameObject* Object(const std::string& name) {
        GameObject* found = nullptr;
        World::ForEachObject([&](GameObject* go) {
            if (!found && go->name == name && !go->isDestroying() && go->activeInHierarchy()) found = go;
        });
        return found;
    }
    static void Press(const std::string& name) {
        GameObject* go = Object(name);
        ASSERT_NE(go, nullptr) << name;
        go->GetComponent<Button>()->Click();
    }
    void Boot() {
        SceneManager::LoadSceneAsync(GameManager::SCENE_LOADING);
        RunSeconds(12);
        ASSERT_EQ(SceneManager::GetActiveScene()->name(), "Lobby");
        ASSERT_EQ(Strings::Language(), Strings::Match(Language(GetParam())))
            << "the start-up keeps the language";
        if (GetParam().season) {
            GameManager::Instance->eventController->eventState = EStateEvent::OPEN;
            GameManager::Instance->LoadSceneLobby();
            RunSeconds(3);
        }
        CloseEveryPopup();
        // The local network's advertisement that the lobby may show on arrival, watched to its end.
        if (GameObject* ad = Object("Ad Overlay"); ad && UiIsVisible(ad)) {
            RunSeconds(8);
            Press("Button Close Ad");
            RunSeconds(1);
        }
    }
    static UIRegistry* Registry() {
        if (UILobbyController::Instance) return UILobbyController::Instance;
        return UIGameplayController::Instance;
    }
    static void CloseEveryPopup() {
        for (int i = 0; i < 8 && Registry() && Registry()->TopUI(); ++i) {
            Registry()->TopUI()->Hide();
            RunSeconds(0.6f);
        }
    }

    // The screen as it stands: the open popup on top if there is one, else every canvas.
    void Check(const std::string& screen) {
        SCOPED_TRACE(screen);
        Canvas::ForceUpdateCanvases();
        backend->device().SetRenderTarget(nullptr);
        RenderSystem::Render(backend->device());
        Image drawn;
        backend->device().ReadPixels(drawn);
        std::vector<GameObject*> roots;
        if (UIRegistry* registry = Registry(); registry && registry->TopUI()) {
            roots.push_back(registry->TopUI()->gameObject());
        } else {
            for (Canvas* canvas : Canvas::Ordered()) roots.push_back(canvas->gameObject());
        }
        std::vector<UIImage*> pictures;
        World::ForEachObject([&](GameObject* go) {
            if (go->isDestroying() || !go->activeInHierarchy()) return;
            if (auto* tile = go->GetComponent<ButtonSelectMap>()) {
                for (UIImage* image : {tile->bgSelectFull, tile->bgSelectMono})
                    if (image && image->gameObject()->activeInHierarchy()) pictures.push_back(image);
            }
        });
        testutil::AtlasRules rules;
        rules.width = GetParam().w;
        rules.height = GetParam().h;
        // The size rules hold for the smallest phone of each orientation; larger windows of the
        // same shape only scale it up.
        if (GetParam().w != 360 && GetParam().w != 640) rules.minTouchPx = rules.minTextPx = 0;
        if (GameObject* strip = Object("Banner"); strip && UiIsVisible(strip))
            rules.adStrip = UiScreenRect(strip);
        // Pictures under an open popup are not the screen's own.
        if (Registry() && Registry()->TopUI()) pictures.clear();
        const std::vector<std::string> findings = testutil::CheckScreen(roots, pictures, drawn, rules);
        for (const std::string& finding : findings) {
            if (finding.rfind(testutil::kSizeFinding, 0) == 0 && NotYetSized(finding)) continue;
            ADD_FAILURE() << screen << ": " << finding;
        }
        // PEELWORKS_ATLAS_DUMP=DIR keeps the picture of every screen with a finding, to look at.
        if (const char* out = std::getenv("PEELWORKS_ATLAS_DUMP"); out && !findings.empty()) {
            std::string file = std::string(out) + "/" + Name(GetParam()) + "-" + screen + ".png";
            Platform::WritePNG(file, drawn);
        }
        ++screens;
    }
    // The screen's texts against what is drawn behind them (the screen drawn again with every text
    // hidden): each must read at `minRatio` or better.
    void CheckTextContrast(const std::string& screen, float minRatio) {
        SCOPED_TRACE(screen);
        std::vector<GameObject*> roots;
        if (UIRegistry* registry = Registry(); registry && registry->TopUI()) {
            roots.push_back(registry->TopUI()->gameObject());
        } else {
            for (Canvas* canvas : Canvas::Ordered()) roots.push_back(canvas->gameObject());
        }
        Canvas::ForceUpdateCanvases();
        backend->device().SetRenderTarget(nullptr);
        RenderSystem::Render(backend->device());  // the texts' drawn sizes, as they stand
        std::vector<Text*> hidden;
        World::ForEachObject([&](GameObject* go) {
            if (auto* t = go->GetComponent<Text>(); t && t->enabled()) {
                t->SetEnabled(false);
                hidden.push_back(t);
            }
        });
        RenderSystem::Render(backend->device());
        Image background;
        backend->device().ReadPixels(background);
        for (Text* t : hidden) t->SetEnabled(true);
        int texts = 0;
        for (GameObject* root : roots)
            testutil::ForEachActive(root, [&](GameObject* go) {
                if (auto* t = go->GetComponent<Text>(); t && !t->PlainText().empty() && UiIsVisible(go))
                    ++texts;
            });
        EXPECT_GT(texts, 0) << "no text to read";
        for (const std::string& finding : testutil::CheckContrast(roots, background, minRatio))
            ADD_FAILURE() << screen << ": " << finding;
        if (const char* out = std::getenv("PEELWORKS_ATLAS_DUMP"); out) {
            Image drawn;
            RenderSystem::Render(backend->device());
            backend->device().ReadPixels(drawn);
            Platform::WritePNG(std::string(out) + "/contrast-" + Name(GetParam()) + "-" + screen + ".png",
                               drawn);
        }
    }

    // Opens a popup through `open`, checks it settled, closes it.
    void CheckPopup(const std::string& screen, const std::function<UIBase*()>& open) {
        UIBase* popup = open();
        ASSERT_NE(popup, nullptr) << screen;
        RunSeconds(2.5f);  // opened, and buttons that come late have come
        Check(screen);
        CloseEveryPopup();
    }

    // A size finding of an element on the list of those not yet a finger's width (or a readable
    // height) in this orientation is noted as still owed; any other fails.
    bool NotYetSized(const std::string& finding) {
        const bool landscape = GetParam().w > GetParam().h;
        for (const NotYet& item : kNotYetSized)
            if ((item.landscape == landscape) && finding.find(item.element) != std::string::npos) {
                owed.insert(item.element);
                return true;
            }
        return false;
    }
    // The list only shrinks: an element on it that now passes in the smallest window of its
    // orientation has to come off.
    void ExpectEveryOwedSizeStillOwed(const char* test) {
        if (GetParam().w != 360 && GetParam().w != 640) return;
        const bool landscape = GetParam().w > GetParam().h;
        for (const NotYet& item : kNotYetSized)
            if (item.landscape == landscape && item.test == std::string(test) && !owed.count(item.element))
                ADD_FAILURE() << item.element << " now passes the size rules: take it off kNotYetSized";
    }

    std::unique_ptr<Backend> backend;
    std::set<std::string> owed;
    testutil::TempDir temp{"pw-atlas"};
    std::filesystem::path dir;
    int screens = 0;
};

TEST_P(ScreenAtlas, EveryLobbyScreenPassesTheLayoutCheck) {
    Boot();
    Check("lobby levels");
    Press("Button Hard");
    RunSeconds(1);
    Check("lobby levels hard");
    Press("Button Normal");
    for (const char* tab : {"Tab Keys", "Tab Shop", "Tab DIY", "Tab Challenge"}) {
        Press(tab);
        RunSeconds(1.2f);
        Check(std::string("lobby ") + tab);
    }
    Press("Tab Levels");
    RunSeconds(1.2f);
    UILobbyController* lobby = UILobbyController::Instance;
    ASSERT_NE(lobby, nullptr);
    CheckPopup("daily login", [&] { return lobby->OpenUIDailyLogin(); });
    CheckPopup("event banner", [&] { return lobby->OpenUIBannerEvent(); });
    CheckPopup("more keys", [&] { return lobby->OpenUIMoreKey(); });
    CheckPopup("mini shop", [&] { return lobby->OpenUIMiniShop(); });
    CheckPopup("rate", [&] { return lobby->OpenUIRate(); });
    CheckPopup("info key", [&] { return lobby->OpenUIInfoKey(); });
    CheckPopup("endless", [&] { return lobby->OpenUIEventEndless(); });
    CheckPopup("change name", [&] { return lobby->OpenUIChangeName(); });
    CheckPopup("new sticker", [&] { return lobby->OpenUINewSticker(0); });
    CheckPopup("unlock DIY", [&] { return lobby->OpenUIBuyMapDIY(1); });
    CheckPopup("open chest", [&] { return lobby->OpenUIOpenChest(); });
    CheckPopup("settings", [&] { return lobby->OpenUIPause(); });
    CheckPopup("reward", [&] { return lobby->OpenUIReward(PackageReward(2, 3, 10, 5)); });
    CheckPopup("no internet", [&] { return lobby->OpenUINoInternet(true); });
    EXPECT_GE(screens, 20);
    ExpectEveryOwedSizeStillOwed("lobby");

    // The check sees a text laid across a control it is no part of: the shop's free-keys card with
    // its title moved onto its own Free button.
    Press("Tab Shop");
    RunSeconds(1.2f);
    GameObject* card = Object("Pack Ads Free");
    ASSERT_NE(card, nullptr);
    Transform* title = card->transform().Find("Title");
    ASSERT_NE(title, nullptr);
    testutil::AtlasRules rules;
    rules.width = GetParam().w;
    rules.height = GetParam().h;
    rules.minTouchPx = rules.minTextPx = 0;
    auto across = [&] {
        Canvas::ForceUpdateCanvases();
        for (const std::string& finding : testutil::CheckScreen({card}, {}, Image{}, rules))
            if (finding.find("\"" + Strings::Get("pack_ads_free.free_keys") + "\" is drawn across") !=
                std::string::npos)
                return true;
        return false;
    };
    EXPECT_FALSE(across()) << "where it belongs";
    title->gameObject()->GetComponent<RectTransform>()->anchoredPosition = {300, 0};
    EXPECT_TRUE(across()) << "on the button";
}

TEST_P(ScreenAtlas, EveryPlayScreenPassesTheLayoutCheck) {
    Boot();
    ASSERT_TRUE(GameManager::Instance->PlayLevelNormal(M::MAIN, 0));
    RunSeconds(5);
    ASSERT_EQ(SceneManager::GetActiveScene()->name(), "GamePlay");
    CloseEveryPopup();
    Check("hud main");
    UIGameplayController* play = UIGameplayController::Instance;
    ASSERT_NE(play, nullptr);
    CheckPopup("win", [&] { return play->OpenUIPopupWin(M::MAIN, 3); });
    CheckPopup("settings", [&] { return play->OpenUIPause(); });
    CheckPopup("mini shop", [&] { return play->OpenUIMiniShop(); });
    CheckPopup("mini shop keys", [&] { return play->OpenUIMiniShopKey(); });
    CheckPopup("mini shop gems", [&] { return play->OpenUIMiniShopGem(); });
    CheckPopup("reward", [&] { return play->OpenUIReward(PackageReward(2, 3, 10, 5)); });
    CheckPopup("find-item reward", [&] { return play->OpenUIRewardFindItem(); });
    CheckPopup("lose challenge", [&] { return play->OpenUIPopupLoseChallenge(M::MODE_CHALLENGE, 0, true); });
    CheckPopup("lose challenge again",
               [&] { return play->OpenUIPopupLoseChallenge(M::MODE_CHALLENGE, 0, false); });
    CheckPopup("ad break", [&] { return play->OpenUIPopupAdsBreak([] {}); });
    CheckPopup("new sticker", [&] { return play->OpenUIStickerGranted(0); });
    CheckPopup("chest without keys", [&] { return play->OpenUIOpenChestNoKey(); });
    CheckPopup("warning", [&] {
        return play->OpenUIWarning(TextKey(UIGamePlay::kWarningTitleKey),
                                   TextKey(UIGamePlay::kWarningLeaveChallengeKey), nullptr, nullptr);
    });
    EXPECT_GE(screens, 13);
    ExpectEveryOwedSizeStillOwed("play");
}

// High-contrast silhouettes, switched on with a level open: its silhouettes and numbers change at
// once, and every text of the HUD and of the popups over it reads at WCAG's 4.5:1 against what is
// drawn behind it.
using HighContrastAtlas = ScreenAtlas;

TEST_P(HighContrastAtlas, AnOpenLevelTakesItAtOnceAndItsTextsReadAtFourAndAHalfToOne) {
    Boot();
    ASSERT_TRUE(GameManager::Instance->PlayLevelNormal(M::MAIN, 0));
    RunSeconds(5);
    ASSERT_EQ(SceneManager::GetActiveScene()->name(), "GamePlay");
    CloseEveryPopup();
    GameplayManager* play = GameplayManager::Instance;
    ASSERT_NE(play, nullptr);
    ASSERT_NE(play->map, nullptr);
    ItemInMap* item = nullptr;
    for (ItemInMap* candidate : play->map->lstItem)
        if (!item && candidate && !candidate->checkFind && candidate->IconMono && candidate->Number)
            item = candidate;
    ASSERT_NE(item, nullptr);
    const auto paleSilhouette = item->IconMono->sprite;
    const Color paleNumber = item->Number->color;

    UIGameplayController* ui = UIGameplayController::Instance;
    ASSERT_NE(ui, nullptr);
    // Switched on in the settings over the level, as a player does: the open popup follows too.
    ASSERT_NE(ui->OpenUIPause(), nullptr);
    RunSeconds(1);
    Press("Button High Contrast");
    Step();
    ASSERT_TRUE(ComfortSettings::HighContrast());
    EXPECT_NE(item->IconMono->sprite, paleSilhouette) << "made again in the dark look";
    ASSERT_TRUE(item->IconMono->sprite);
    EXPECT_EQ(item->Number->color, Color::White());
    EXPECT_NE(item->Number->color, paleNumber);
    CheckTextContrast("settings", 4.5f);
    CloseEveryPopup();
    CheckTextContrast("hud main", 4.5f);

    const std::pair<const char*, std::function<UIBase*()>> popups[] = {
        {"reward", [&] { return ui->OpenUIReward(PackageReward(2, 3, 10, 5)); }},
        {"mini shop", [&] { return ui->OpenUIMiniShop(); }},
        {"ad break", [&] { return ui->OpenUIPopupAdsBreak([] {}); }},
        {"warning",
         [&] {
             return ui->OpenUIWarning(TextKey(UIGamePlay::kWarningTitleKey),
                                      TextKey(UIGamePlay::kWarningLeaveChallengeKey), nullptr, nullptr);
         }},
        {"win", [&] { return ui->OpenUIPopupWin(M::MAIN, 3); }},
    };
    for (const auto& [screen, open] : popups) {
        ASSERT_NE(open(), nullptr) << screen;
        RunSeconds(2.5f);
        CheckTextContrast(screen, 4.5f);
        CloseEveryPopup();
    }

    // Off again: the pale look comes back on the open level.
    ASSERT_NE(ui->OpenUIPause(), nullptr);
    RunSeconds(1);
    Press("Button High Contrast");
    Step();
    EXPECT_FALSE(ComfortSettings::HighContrast());
    EXPECT_EQ(item->Number->color, paleNumber);
    EXPECT_FALSE(QXPlayerPrefs::GetBool(PrefKeys::PREF_HIGH_CONTRAST, true)) << "saved";
}

INSTANTIATE_TEST_SUITE_P(Windows, HighContrastAtlas, testing::Values(AtlasWindow{540, 960, false}),
                         [](const testing::TestParamInfo<AtlasWindow>& info) { return Name(info.param); });

INSTANTIATE_TEST_SUITE_P(Windows, ScreenAtlas,
                         testing::Values(AtlasWindow{360, 640, false}, AtlasWindow{640, 360, false},
                                         AtlasWindow{540, 960, false}, AtlasWindow{1280, 720, false},
                                         AtlasWindow{540, 960, true}, AtlasWindow{1280, 720, true},
                                         AtlasWindow{360, 640, false, "de"},
                                         AtlasWindow{540, 960, false, "de"},
                                         AtlasWindow{1280, 720, false, "de"}),
                         [](const testing::TestParamInfo<AtlasWindow>& info) { return Name(info.param); });

}  // namespace
