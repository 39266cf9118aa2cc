// In every shipped language, every fixed text of the screens around play fits its box on a portrait phone and
// a landscape window: every popup the game registers (filled as the game fills it), the play HUD with its
// hidden banners shown, and every toast the game raises. Drawn with the real font, so a message
// that is too long for its box, or a box that cannot hold its one line, fails here.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Strings.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/core/GameManager.h"
#include "game/hints/PackageReward.h"
#include "game/levels/DataSystem.h"
#include "game/play/UIGamePlay.h"
#include "game/ui/kit/PopupTemplates.h"
#include "game/ui/kit/UIBase.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/popups/PopupRate.h"
#include "game/ui/popups/UIGameplayController.h"
#include "game/ui/popups/UIPopupNewSticker.h"
#include "game/ui/popups/UIPopupPause.h"
#include "game/ui/popups/UIPopupReward.h"
#include "game/ui/popups/UIPopupUnlockDIY.h"
#include "game/ui/popups/UIPopupWarning.h"
#include "game/ui/popups/UIPopupWin.h"
#include "game/ui/shop/PageShop.h"
#include "game/ui/toasts/ToastElement.h"
#include "game/ui/toasts/ToastManager.h"
#include "support/LogicFrame.h"
#include "support/ScreenLayout.h"

using namespace engine;
using testutil::WindowSize;

namespace {

const std::filesystem::path kAssets = std::filesystem::path(PEELWORKS_SOURCE_DIR) / "assets";

// Every popup template the game registers.
const char* const kPopupPaths[] = {
    "Popup/UI Popup Mini Shop",    "Popup/UI Popup Item Find Reward", "Popup/UI Popup Open Chest",
    "Popup/UI Popup CHEST REWARD", "Popup/UI Popup Info Key",         "Popup/UI Popup Lose Challenge",
    "Popup/UI Popup NEW STICKER",  "Popup/UI Popup Daily Login",      "Popup/UI Popup Event Banner",
    "Popup/UI Popup More key",     "Popup/UI Introduce Feature",      "Popup/UI Popup Endless",
    "Popup/UI Popup Change Name",  "Popup/UI Popup Unlock Map DIY",
};

// A window size and a shipped language.
using FitParam = std::tuple<WindowSize, std::string>;

class TextFit : public testutil::CleanWorld, public testing::WithParamInterface<FitParam> {
  protected:
    static WindowSize Size() { return std::get<0>(GetParam()); }
    void SetUp() override {
        const WindowSize size = Size();
        backend = CreateBackend(BackendConfig{true, size.w, size.h, "text fit test"});
        ASSERT_NE(backend, nullptr);
        CleanWorld::SetUp();
        Camera::SetScreenSize(size.w, size.h);
        Resources::SetDevice(&backend->device());
        Resources::SetRoot(kAssets.string());
        ASSERT_TRUE(Strings::SetLanguage(std::get<1>(GetParam())));
        Tweens::Reset();
        Prefabs::Clear();
        char pattern[] = "/tmp/textfit_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        ASSERT_TRUE(Prefs::Open(dir + "/prefs.db"));
        data = GameObject::Create("Data System")->AddComponent<DataSystem>();
        data->LoadData();
        data->LoadDesignerData();
        RegisterPopupTemplates();
        ToastManager::RegisterDefaultTemplates();
    }
    void TearDown() override {
        CleanWorld::TearDown();  // cached textures go before the device
        DataSystem::Instance = nullptr;
        Tweens::Reset();
        Prefabs::Clear();
        Resources::Clear();
        Resources::SetDevice(nullptr);
        TextRasterizer::Set(nullptr);
        backend.reset();
        Prefs::Close();
        Strings::Reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::Step(Engine::kHeadlessDelta);
    }
    void Render() {
        backend->device().SetRenderTarget(nullptr);
        RenderSystem::Render(backend->device());
    }

    // Shows every text under `root` (hidden banners too), draws, and checks each text's drawn
    // size against its box. Returns how many texts were checked.
    int ExpectTextsFit(GameObject* root) {
        std::vector<Text*> texts;
        CollectTexts(root, texts);
        for (Text* t : texts)
            for (Transform* p = &t->transform(); p; p = p->parent()) p->gameObject()->SetActive(true);
        // A scroll view shows its content a part at a time: it is drawn scrolled to the top and
        // to the bottom, and each text is measured where it was drawn.
        std::vector<ScrollView*> scrolls = root->GetComponentsInChildren<ScrollView>(true);
        std::vector<Vec2> drawn(texts.size());
        std::vector<float> scale(texts.size(), 1.0f);
        for (int pass = 0; pass < (scrolls.empty() ? 1 : 2); ++pass) {
            for (ScrollView* scroll : scrolls) scroll->SetScrollPosition(pass == 0 ? 0 : scroll->maxScroll());
            Step();
            Render();
            for (size_t i = 0; i < texts.size(); ++i)
                if (texts[i]->DrawnSize().x > drawn[i].x) {
                    drawn[i] = texts[i]->DrawnSize();
                    scale[i] = texts[i]->DrawnScale();
                }
        }
        int checked = 0;
        for (size_t i = 0; i < texts.size(); ++i) {
            Text* t = texts[i];
            if (t->PlainText().empty()) continue;
            ++checked;
            const Rect box = t->rectTransform()->rect();
            const float slack = 0.5f;
            EXPECT_GT(drawn[i].x, 0) << Where(t) << " was not drawn";
            EXPECT_TRUE(drawn[i].x <= box.w + slack && drawn[i].y <= box.h + slack)
                << Where(t) << " draws " << drawn[i].x << "x" << drawn[i].y << " in a box of " << box.w << "x"
                << box.h;
            // Shrunk past two thirds of its size the text no longer reads as the one it was drawn
            // as: such a text needs a bigger box, lines or fewer words.
            EXPECT_GE(scale[i], 0.66f) << Where(t) << " shrinks to " << scale[i];
        }
        return checked;
    }

    static void CollectTexts(GameObject* go, std::vector<Text*>& out) {
        if (auto* t = go->GetComponent<Text>()) out.push_back(t);
        for (Transform* child : go->transform().children()) CollectTexts(child->gameObject(), out);
    }
    static std::string Where(Text* t) {
        std::string path = t->gameObject()->name;
        for (Transform* p = t->transform().parent(); p; p = p->parent())
            path = p->gameObject()->name + "/" + path;
        return "\"" + t->PlainText() + "\" (" + path + ")";
    }

    std::unique_ptr<Backend> backend;
    std::string dir;
    DataSystem* data = nullptr;
};

TEST_P(TextFit, EveryPopupTextFitsItsBox) {
    UIGameplayController* registry = UIGameplayController::Create();
    Step();
    Transform* canvas = &registry->transform();
    for (const char* path : kPopupPaths) {
        SCOPED_TRACE(path);
        GameObject* popup = Prefabs::Instantiate(path, canvas);
        ASSERT_NE(popup, nullptr);
        // The box at the scale its opening brings it to (smaller on a short landscape screen).
        if (Transform* panel = popup->transform().Find("Panel")) {
            const float rest = UIBase::RestScale(panel->gameObject());
            panel->localScale = {rest, rest};
        }
        EXPECT_GT(ExpectTextsFit(popup), 0);
        Destroy(popup);
        Step();
    }
    // The popups the game fills: the win popup with every level's name, the reward popup with
    // large amounts, the settings with its version, the warning with the challenge's message.
    const std::pair<EModeGamePlay, const char*> lists[] = {
        {EModeGamePlay::MAIN, "main"},
        {EModeGamePlay::MODE_COLLECT, "collect"},
        {EModeGamePlay::MODE_CLONE_LEVEL, "clone"},
        {EModeGamePlay::MODE_TEST, "test"},
        {EModeGamePlay::MODE_CHALLENGE, "challenge"},
        {EModeGamePlay::MODE_ENDLESS, "endless"},
    };
    for (const auto& [mode, name] : lists) {
        for (int i = 0; i < data->LevelModeCount(mode); ++i) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(i));
            UIPopupWin* win = registry->OpenUIPopupWin(mode, i);
            ASSERT_NE(win, nullptr);
            Step(30);
            EXPECT_GT(ExpectTextsFit(win->gameObject()), 0);
            Destroy(win->gameObject());
            Step();
        }
    }
    const std::vector<UIBase*> filled = {
        registry->OpenUIReward(PackageReward(99, 99, 999, 999)), registry->OpenUIPause(),
        registry->OpenUIWarning(TextKey(UIGamePlay::kWarningTitleKey),
                                TextKey(UIGamePlay::kWarningLeaveChallengeKey), nullptr, nullptr)};
    for (UIBase* popup : filled) {
        ASSERT_NE(popup, nullptr);
        SCOPED_TRACE(popup->gameObject()->name);
        Step(30);
        EXPECT_GT(ExpectTextsFit(popup->gameObject()), 0);
    }
}

// The DIY names in the popups that show them: the new-sticker popup with every sticker's name, the
// unlock popup with every background's name written into its offer.
TEST_P(TextFit, EveryDIYNameFitsThePopupsThatShowIt) {
    UIGameplayController* registry = UIGameplayController::Create();
    Step();
    Transform* canvas = &registry->transform();
    ASSERT_FALSE(data->DataDIY.DictItem.empty());
    ASSERT_FALSE(data->DataDIY.DictBG.empty());
    auto* sticker = Prefabs::Instantiate(UIPopupNewSticker::kPath, canvas)->GetComponent<UIPopupNewSticker>();
    ASSERT_NE(sticker, nullptr);
    for (const auto& [id, item] : data->DataDIY.DictItem) {
        SCOPED_TRACE(item.Name);
        sticker->ShowGranted(id);
        Step(30);
        EXPECT_GT(ExpectTextsFit(sticker->gameObject()), 0);
        EXPECT_EQ(sticker->nameSticker->text,
                  Strings::Get(uishell::DataNameKey(uishell::kStickerNamePrefix, item.Name)));
    }
    auto* unlock = Prefabs::Instantiate(UIPopupUnlockDIY::kPath, canvas)->GetComponent<UIPopupUnlockDIY>();
    ASSERT_NE(unlock, nullptr);
    for (const auto& [id, bg] : data->DataDIY.DictBG) {
        SCOPED_TRACE(bg.Name);
        ASSERT_TRUE(unlock->LoadData(id));
        unlock->Show();
        Step(30);
        EXPECT_GT(ExpectTextsFit(unlock->gameObject()), 0);
    }
}

TEST_P(TextFit, EveryShopAndRateTextFitsItsBox) {
    GameObject* canvas = CreateUiObject("Canvas Shop", nullptr);
    canvas->AddComponent<Canvas>();
    GameObject* page = CreateUiObject("Page Shop", &canvas->transform());
    page->GetComponent<RectTransform>()->sizeDelta = {1080, 1400};
    PageShop::Build(&page->transform());
    PopupRate* rate = PopupRate::Create(&canvas->transform());
    Step();
    EXPECT_GT(ExpectTextsFit(page), 10);
    EXPECT_GT(ExpectTextsFit(rate->gameObject()), 3);
}

TEST_P(TextFit, EveryHudTextFitsItsBox) {
    UIGamePlay* hud = UIGamePlay::Create();
    Step();
    EXPECT_GT(ExpectTextsFit(hud->gameObject()), 3);
    // The lessons' lines, each in turn in the one box.
    Text* lesson = hud->lessonText->GetComponentInChildren<Text>(true);
    ASSERT_NE(lesson, nullptr);
    for (const char* key :
         {UIGamePlay::kLessonDragKey, UIGamePlay::kLessonGlassKey, UIGamePlay::kLessonRoomKey}) {
        SCOPED_TRACE(key);
        lesson->SetKey(TextKey(key));
        EXPECT_EQ(ExpectTextsFit(hud->lessonText), 1);
    }
}

TEST_P(TextFit, EveryToastTheGameRaisesFitsTheScreen) {
    ToastManager* toasts = CreateToastManager(nullptr);
    toasts->LoadData();
    Step();
    for (const char* key :
         {GameManager::kToastSavedKey, GameManager::kToastSaveErrorKey, GameManager::kToastCannotSaveKey}) {
        SCOPED_TRACE(key);
        toasts->ShowMessage(Strings::Get(key));
        Step(60);
        ASSERT_FALSE(toasts->lstToastElement.empty());
        GameObject* toast = toasts->lstToastElement.back()->gameObject();
        EXPECT_EQ(ExpectTextsFit(toast), 1);
        testutil::ExpectDrawnInside(toast, Size().w, Size().h);
        Destroy(toast);
        Step();
    }
}

INSTANTIATE_TEST_SUITE_P(WindowsAndLanguages, TextFit,
                         testing::Combine(testing::Values(WindowSize{540, 960}, WindowSize{1280, 720}),
                                          testing::ValuesIn(Strings::Languages())),
                         [](const testing::TestParamInfo<FitParam>& info) {
                             std::string lang = std::get<1>(info.param);
                             lang.erase(std::remove(lang.begin(), lang.end(), '-'), lang.end());
                             return std::get<0>(info.param).name() + "_" + lang;
                         });

}  // namespace
