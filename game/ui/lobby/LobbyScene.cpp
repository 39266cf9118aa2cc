/*
 * Builds the lobby's camera, canvas, five pages, tab bar and controller, and wires them together.
 * BuildLobbyScene makes the page view and its empty panels first, sizes them through LobbyLayout,
 * then hands each panel to the page that fills it. Afterwards two components keep the screen in
 * step: LobbyLayout refits the view and the bar to the banner and the orientation in Update, and
 * LobbyTabBar restyles the tabs from the page view's position in LateUpdate. The page index ties
 * it together: kPageInfo, the panels, the tabs and UILobbyController's page constants must share
 * one order.
 */
#include "game/ui/lobby/LobbyScene.h"

#include <array>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "game/core/ComfortSettings.h"
#include "game/services/AdsManager.h"
#include "game/ui/ads/AdScreens.h"
#include "game/ui/kit/PopupTemplates.h"
#include "game/ui/kit/SoundButton.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/lobby/PageGameMode.h"
#include "game/ui/lobby/PageModeChallenge.h"
#include "game/ui/lobby/PageModeDIY.h"
#include "game/ui/lobby/PageModeKey.h"
#include "game/ui/lobby/TopUIController.h"
#include "game/ui/lobby/UIHomeController.h"
#include "game/ui/lobby/UILobbyController.h"
#include "game/ui/popups/PopupRate.h"
#include "game/ui/popups/UINoInternet.h"
#include "game/ui/shop/IconShopController.h"
#include "game/ui/shop/PageShop.h"

using namespace engine;

namespace {

constexpr float kTabBarHeight = 190;
// Landscape: the canvas is a portrait phone's units turned on their side (1920x1080), short, so
// the bar is lower and each tab's icon sits beside its label in its wide cell.
constexpr float kTabBarHeightLandscape = 140;
constexpr int kPages = 5;

// Asked anew by its callers on each frame, so a turned phone is followed; without a root canvas
// the answer is portrait.
bool Wide(const Component* on) {
    const Canvas* canvas = RootCanvasOf(on->gameObject());
    return canvas && canvas->isLandscape();
}

// page and tab become object names, label is a string-table key and icon a sprite path for
// Resources.
struct PageInfo {
    const char* page;
    const char* tab;
    const char* label;
    const char* icon;
};
constexpr std::array<PageInfo, kPages> kPageInfo{{
    {"Page Shop", "Tab Shop", "lobby.tab_shop", "ui/play/icon_shop"},
    {"Page DIY", "Tab DIY", "lobby.tab_diy", "ui/lobby/brush"},
    {"Page Mode", "Tab Levels", "lobby.tab_levels", "ui/lobby/levels"},
    {"Page Key", "Tab Keys", "lobby.tab_keys", "ui/play/icon_key"},
    {"Page Challenge", "Tab Challenge", "lobby.tab_challenge", "ui/lobby/trophy"},
}};

// The tab bar: one tab a page, the page in view raised and coloured, and a marker that slides
// under the tabs with the pages as they move, so a drag shows where it will land.
class LobbyTabBar : public Component {
  public:
    Ref<PageView> pages;
    std::array<Ref<GameObject>, kPages> tabs;
    Ref<RectTransform> marker;

  protected:
    void LateUpdate() override {
        PageView* view = pages.Get();
        if (!view) return;
        if (RectTransform* m = marker.Get()) {
            // The position is fractional during a drag: at 1.5 the marker spans 0.3 to 0.5 of the
            // bar, halfway between the second and third tabs.
            const float at = view->position();
            m->anchorMin = {at / kPages, 0};
            m->anchorMax = {(at + 1) / kPages, 0};
        }
        const bool wide = Wide(this);
        for (int i = 0; i < kPages; ++i) {
            GameObject* tab = tabs[i].Get();
            if (!tab) continue;
            const bool on = i == view->currentPage();
            if (Transform* icon = tab->transform().Find("Icon")) {
                // Scale and offset are set for selected and unselected tabs alike, in both
                // orientations, so nothing lingers from the previous page or a turn.
                const float s = wide ? (on ? 1.0f : 0.85f) : (on ? 1.2f : 1.0f);
                icon->localScale = {s, s};
                icon->gameObject()->GetComponent<RectTransform>()->anchoredPosition =
                    wide ? Vec2{-120, on ? 6.0f : 0.0f} : Vec2{0, on ? 34.0f : 24.0f};
            }
            // The season's marker sits on the icon's top-right corner.
            if (Transform* marker = tab->transform().Find("Event Marker"))
                marker->gameObject()->GetComponent<RectTransform>()->anchoredPosition =
                    wide ? Vec2{-66, 32} : Vec2{54, 56};
            if (Transform* label = tab->transform().Find("Text")) {
                label->gameObject()->GetComponent<Text>()->color = on ? uishell::kCoral : uishell::kBrown;
                label->gameObject()->GetComponent<RectTransform>()->anchoredPosition =
                    wide ? Vec2{50, 0} : Vec2{0, -58};
            }
        }
    }
};

// Keeps the pages and the tab bar clear of the ad banner's strip while it shows.
class LobbyLayout : public Component {
  public:
    Ref<RectTransform> pageView, tabBar;

    void Apply() {
        const float bottom = BannerStrip();
        const float barHeight = Wide(this) ? kTabBarHeightLandscape : kTabBarHeight;
        if (RectTransform* bar = tabBar.Get()) {
            bar->anchoredPosition.y = bottom;
            bar->sizeDelta.y = barHeight;
        }
        if (RectTransform* view = pageView.Get()) {
            // The view is stretched over the canvas, so a negative height cuts room for both bars
            // and the shift evens out their difference. With a top bar of 150 and low at 190, the
            // view is 340 shorter and 20 higher.
            const float top = TopUIController::kHeight, low = bottom + barHeight;
            view->sizeDelta = {0, -(top + low)};
            view->anchoredPosition = {0, (low - top) / 2};
        }
    }

  protected:
    void Update() override { Apply(); }

  private:
    // The banner's strip in this canvas's units (the ad screens' canvas scales its own way).
    float BannerStrip() const {
        // No ad screens yet or no banner showing means no strip, and the tab bar sits on the
        // bottom edge.
        const AdScreens* ads = AdScreens::Instance;
        if (!ads || !ads->bannerShown()) return 0;
        const Canvas* own = RootCanvasOf(gameObject());
        const Canvas* theirs = RootCanvasOf(ads->gameObject());
        // The ratio needs both canvases and a positive scale of our own; the negated test also
        // turns away NaN, and zero would divide. The plain height is used instead.
        if (!own || !theirs || !(own->scaleFactor() > 0)) return AdsManager::kBannerHeight;
        // Banner units times their scale give pixels, and dividing by our scale gives this
        // canvas's units: 100 units at 1.5 is 150 pixels, or 125 units at 1.2.
        return AdsManager::kBannerHeight * theirs->scaleFactor() / own->scaleFactor();
    }
};

RectTransform* BuildTabBar(Transform* canvas, PageView* view) {
    UIImage* bar = uishell::MakeImage("Tab Bar", canvas, {}, {}, Color::White());
    auto* rt = bar->rectTransform();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 0};
    rt->pivot = {0.5f, 0};
    // A starting height; LobbyLayout::Apply replaces it with the one for the orientation.
    rt->sizeDelta = {0, kTabBarHeight};
    auto* tabs = bar->gameObject()->AddComponent<LobbyTabBar>();
    tabs->pages = view;

    UIImage* marker = uishell::MakeImage("Marker", &bar->transform(), {}, {}, uishell::kCoral);
    marker->raycastTarget = false;
    auto* mrt = marker->rectTransform();
    mrt->pivot = {0.5f, 0};
    // LobbyTabBar sets the anchors one tab apart, so -60 leaves the marker 30 short of the tab's
    // width at either side.
    mrt->sizeDelta = {-60, 14};
    tabs->marker = mrt;

    for (int i = 0; i < kPages; ++i) {
        GameObject* tab = CreateUiObject(kPageInfo[i].tab, &bar->transform());
        auto* trt = tab->GetComponent<RectTransform>();
        // The casts keep the division from truncating to 0; the tab at index 2 of five spans 0.4
        // to 0.6.
        trt->anchorMin = {static_cast<float>(i) / kPages, 0};
        trt->anchorMax = {static_cast<float>(i + 1) / kPages, 1};
        trt->sizeDelta = {};
        tab->AddComponent<UIImage>()->color = Color::Clear();  // the whole cell takes the press
        UIImage* icon = uishell::MakeImage("Icon", &tab->transform(), {0, 24}, {96, 96}, Color::White());
        icon->sprite = Resources::LoadSprite(kPageInfo[i].icon, 96);
        // The shop bag is drawn white for the play HUD's coloured round buttons.
        if (i == UILobbyController::kPageShop) icon->color = uishell::kSky;
        icon->preserveAspect = true;
        // Icon and label let the press through to the cell's clear image, which shares its object
        // with the Button.
        icon->raycastTarget = false;
        Text* label = uishell::MakeText("Text", &tab->transform(), {0, -58}, {210, 56},
                                        engine::TextKey(kPageInfo[i].label), 40, uishell::kBrown);
        label->raycastTarget = false;
        label->wrap = false;
        tab->AddComponent<SoundButton>();
        // The listener holds a Ref, not the raw pointer, so a press after the page view is gone
        // does nothing.
        Ref<PageView> pages = view;
        tab->AddComponent<Button>()->onClick.AddListener([pages, i] {
            // Reduce motion: the page comes at once instead of sliding in.
            if (PageView* v = pages.Get()) v->ScrollToPage(i, !ComfortSettings::ReduceMotion());
        });
        tabs->tabs[i] = tab;
    }
    // The shop's tab carries the dot of the day's free keys.
    if (GameObject* shopTab = tabs->tabs[0].Get())
        IconShopController::Attach(shopTab->transform().Find("Icon")->gameObject());
    return rt;
}

}  // namespace

void BuildLobbyScene(Scene&) {
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    Camera* cam = camObj->AddComponent<Camera>();
    cam->backgroundColor = uishell::kCream;
    cam->cullingMask = ~Layers::Mask(Layers::UI);

    GameObject* canvasObj = CreateUiObject("Canvas Lobby", nullptr);
    canvasObj->AddComponent<Canvas>()->landscapeReference = uishell::kLandscapeReference;
    Transform* root = &canvasObj->transform();

    GameObject* viewObj = CreateUiObject("Page View", root);
    viewObj->GetComponent<RectTransform>()->Stretch();
    auto* view = viewObj->AddComponent<PageView>();
    std::array<Transform*, kPages> panels{};
    for (int i = 0; i < kPages; ++i) {
        GameObject* page = CreateUiObject(kPageInfo[i].page, &view->content()->transform());
        GameObject* panel = CreateUiObject("Panel", &page->transform());
        panel->GetComponent<RectTransform>()->Stretch();
        panels[i] = &panel->transform();
    }
    view->ScrollToPage(UILobbyController::kPageMode, false);  // places the pages, so they have their size

    TopUIController* top = TopUIController::Build(root);
    auto* layout = canvasObj->AddComponent<LobbyLayout>();
    layout->pageView = viewObj->GetComponent<RectTransform>();
    layout->tabBar = BuildTabBar(root, view);
    // Run once now, so the pages below are built into a view already clear of the bars instead of
    // waiting for the first Update.
    layout->Apply();

    RegisterPopupTemplates();
    // The controller comes before the popups and pages: the two popups are created on its
    // canvasDialogPopup, and its fields hold what is built here.
    UILobbyController* lobby = UILobbyController::Create();
    lobby->topUIController = top;
    lobby->scrollSnapUI = view;
    lobby->uiNoInternet = UINoInternet::Create(lobby->canvasDialogPopup);
    lobby->uiRate = PopupRate::Create(lobby->canvasDialogPopup);
    lobby->pageShop = PageShop::Build(panels[UILobbyController::kPageShop]);
    lobby->pageModeDIY = PageModeDIY::Build(panels[UILobbyController::kPageDIY]);
    lobby->pageMode = PageGameMode::Build(panels[UILobbyController::kPageMode]);
    lobby->pageKey = PageModeKey::Build(panels[UILobbyController::kPageKey]);
    lobby->pageChallenge = PageModeChallenge::Build(panels[UILobbyController::kPageChallenge]);
    // Home is built last because it takes the finished tab bar and the key page's heading; with no
    // key page it gets a null heading.
    PageModeKey* keyPage = lobby->pageKey.Get();
    lobby->uiHome = UIHomeController::Build(root, &layout->tabBar.Get()->transform(),
                                            keyPage ? keyPage->collectionHeading : nullptr);
}
