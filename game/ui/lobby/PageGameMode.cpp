/*
 * Builds and runs a tabbed page of level tiles that share one scrolling grid. Build makes the
 * tabs, the tiles and the lock cover once; LoadData then refreshes them, works out which tiles are
 * the player's current ones and scrolls to the one for the selected tab. SelectTab swaps which
 * looks and which list are active and scrolls again. The lock cover's active flag doubles as
 * state: LoadData sets it and MarkCurrent reads it, so that order has to stay.
 */
#include "game/ui/lobby/PageGameMode.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameContext.h"
#include "game/levels/ControllerItemModeNormal.h"
#include "game/levels/DataSystem.h"
#include "game/ui/kit/SoundButton.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/lobby/ButtonSelectMap.h"
#include "game/ui/lobby/LobbyGrid.h"

using namespace engine;
using M = EModeGamePlay;

namespace {

constexpr float kTabsHeight = 150;
constexpr Vec2 kTabSize{380, 136};  // 136: a finger's 44 px on a 360x640 phone

// Gives 0 when there is no data system or the count is negative, so the loops and section checks
// in Build simply add nothing.
int Count(M mode) {
    return DataSystem::Instance ? std::max(0, DataSystem::Instance->LevelModeCount(mode)) : 0;
}

// A tab: its selected look ("On", coral) and its other look ("Off", sand) under one button.
Button* Tab(const char* name, Transform* parent, float x, const char* label /* string table key */,
            GameObject*& on, GameObject*& off) {
    // The clear image is the press area. The two looks inside it ignore presses, so the button
    // reacts the same whichever look is showing.
    UIImage* hit = uishell::MakeImage(name, parent, {x, 0}, kTabSize, Color::Clear());
    auto* rt = hit->rectTransform();
    rt->anchorMin = rt->anchorMax = {0.5f, 1};
    // Set again because the anchors have just moved to the strip's top edge; the tab now sits 75
    // units below that edge, half of the strip's 150.
    rt->anchoredPosition = {x, -kTabsHeight / 2};
    auto look = [&](const char* n, Color face, Color ink) {
        UIImage* img = uishell::MakeImage(n, &hit->transform(), {}, kTabSize, face);
        img->sprite = Resources::LoadSprite("ui/play/panel", 100);
        img->type = ImageType::Sliced;
        img->border = {30, 30, 30, 30};
        img->raycastTarget = false;
        Text* text = uishell::MakeText("Text", &img->transform(), {0, 2}, {kTabSize.x - 40, 80},
                                       engine::TextKey(label), 52, ink);
        text->raycastTarget = false;
        text->wrap = false;
        return img->gameObject();
    };
    // Both looks start out active; the SelectTab call that ends Build hides one of each pair.
    on = look("On", uishell::kCoral, Color::White());
    off = look("Off", uishell::kSand, uishell::kBrown);
    hit->gameObject()->AddComponent<SoundButton>();
    return hit->gameObject()->AddComponent<Button>();
}

}  // namespace

PageGameMode* PageGameMode::Build(Transform* page) {
    auto* p = page->gameObject()->AddComponent<PageGameMode>();
    GameObject* tabs = CreateUiObject("Tabs", page);
    auto* trt = tabs->GetComponent<RectTransform>();
    trt->anchorMin = {0, 1};
    trt->anchorMax = {1, 1};
    trt->pivot = {0.5f, 1};
    trt->sizeDelta = {0, kTabsHeight};
    // The tabs sit at -206 and 206 (380 / 2 + 16), which leaves 32 units between them. The on and
    // off pointers are filled in by reference, straight into the page's fields.
    Tab("Button Normal", &tabs->transform(), -kTabSize.x / 2 - 16, "lobby.tab_normal", p->btnOnNormal,
        p->btnOffNormal)
        ->onClick.AddListener([p] { p->SelectTab(false); });
    Button* hardTab = Tab("Button Hard", &tabs->transform(), kTabSize.x / 2 + 16, "lobby.tab_hard",
                          p->btnOnHard, p->btnOffHard);
    hardTab->onClick.AddListener([p] { p->SelectTab(true); });
    // A small padlock on the tab itself while the Hard list is shut.
    UIImage* tabLock = uishell::MakeImage(
        "Lock", &hardTab->transform(), {kTabSize.x / 2 - 20, kTabSize.y / 2 - 14}, {70, 70}, Color::White());
    tabLock->sprite = Resources::LoadSprite("ui/lobby/lock", 70);
    tabLock->raycastTarget = false;
    p->hardTabLock_ = tabLock->gameObject();

    LobbyGrid* grid = LobbyGrid::Make(page, kTabsHeight);
    p->grid_ = grid;

    p->normalPanel = grid->AddSection("Normal Panel", "")->gameObject();
    // Main tiles go in first and Hard tiles after them, each in level order. MarkCurrent relies on
    // that order to find the first open level and tells the two lists apart by the tile's mode.
    for (int i = 0; i < Count(M::MAIN); ++i) p->lstButtonMode.push_back(grid->AddTile(M::MAIN, i));

    p->hardPanel = grid->AddSection("Hard Panel", "")->gameObject();
    for (int i = 0; i < Count(M::MODE_HARD); ++i) p->lstButtonMode.push_back(grid->AddTile(M::MODE_HARD, i));
    // The cover lies over the whole Hard list and takes its presses.
    UIImage* cover = uishell::MakeImage("Lock Mode Hard", &p->hardPanel->transform(), {}, {},
                                        Color{0.35f, 0.25f, 0.18f, 0.78f});
    cover->rectTransform()->Stretch();
    p->LockModeHard = cover->gameObject();
    UIImage* card = uishell::MakeImage("Card", &cover->transform(), {}, {880, 420}, Color::White());
    card->sprite = Resources::LoadSprite("ui/play/panel", 100);
    card->type = ImageType::Sliced;
    card->border = {40, 40, 40, 40};
    auto* crt = card->rectTransform();
    // Hung from the cover's top edge, 60 units down, so the message is seen when the list is
    // scrolled to its start, however long the Hard list is.
    crt->anchorMin = crt->anchorMax = {0.5f, 1};
    crt->pivot = {0.5f, 1};
    crt->anchoredPosition = {0, -60};
    UIImage* lock = uishell::MakeImage("Icon", &card->transform(), {0, 80}, {150, 150}, Color::White());
    lock->sprite = Resources::LoadSprite("ui/lobby/lock", 150);
    lock->raycastTarget = false;
    p->TextLockModeHard =
        uishell::MakeText("Text", &card->transform(), {0, -90}, {800, 160}, "", 52, uishell::kBrown);
    p->TextLockModeHard->raycastTarget = false;

    // The section is added only when it has levels, so no heading stands over an empty list. Clone
    // and test tiles share lstButtonModeClone, which is why MarkCurrent checks the mode there.
    if (Count(M::MODE_CLONE_LEVEL) > 0) {
        grid->AddSection("Clone Levels", engine::TextKey("lobby.more_levels"));
        for (int i = 0; i < Count(M::MODE_CLONE_LEVEL); ++i)
            p->lstButtonModeClone.push_back(grid->AddTile(M::MODE_CLONE_LEVEL, i));
    }
    if (Count(M::MODE_TEST) > 0) {
        grid->AddSection("Test Levels", engine::TextKey("lobby.quick_levels"));
        for (int i = 0; i < Count(M::MODE_TEST); ++i)
            p->lstButtonModeClone.push_back(grid->AddTile(M::MODE_TEST, i));
    }
    if (Count(M::MAIN) > 0) {
        grid->AddSection("Random Map", engine::TextKey("lobby.surprise_me"));
        ButtonSelectMap* random = grid->AddTile(M::MODE_RANDOM_MAP, 0);
        random->txtNameMap->SetKey("lobby.random_map");
        random->bgSelectMono->sprite = Resources::LoadSprite("ui/lobby/dice", 256);
        random->bgSelectMono->preserveAspect = true;
        random->bgSelectMono->color = Color::White();
        random->bgSelectFull->gameObject()->SetActive(false);
        if (Transform* number = random->transform().Find("Number")) number->gameObject()->SetActive(false);
        p->buttonRandom = random;
    }
    // Has to come last: it switches panels and looks that must already exist. No current level is
    // marked yet, so the view goes to its start.
    p->SelectTab(false);
    return p;
}

// Each tab has an "On" and an "Off" look, so the six objects form two groups that are always
// opposite. With hard true, the Hard list, the lit Hard tab and the dim Normal tab show, and the
// other three hide.
void PageGameMode::SelectTab(bool hard) {
    hard_ = hard;
    for (GameObject* go : {btnOnNormal, btnOffHard, normalPanel})
        if (go) go->SetActive(!hard);
    for (GameObject* go : {btnOnHard, btnOffNormal, hardPanel})
        if (go) go->SetActive(hard);
    if (grid_) ShowCurrent();
}

void PageGameMode::LoadData() {
    for (auto& b : lstButtonMode)
        if (b) b->Init();
    const ControllerItemModeNormal* store = GameContext::Current().store;
    // Without a store the Hard list counts as locked.
    const bool hardLocked = !store || !store->IsUnlockMap(M::MAIN, 1);
    if (LockModeHard) LockModeHard->SetActive(hardLocked);
    if (hardTabLock_) hardTabLock_->SetActive(hardLocked);
    if (TextLockModeHard)
        TextLockModeHard->SetKey(
            "lobby.unlock_hard",
            {std::to_string(GameConfigManager::Instance().LEVEL_CONFIG_UNLOCK_MODE_HARD)});
    for (auto& b : lstButtonModeClone)
        if (b) b->Init();
    if (buttonRandom) buttonRandom->Init();
    // Runs after the tiles' Init and after the cover is switched, because it reads the tiles'
    // state and the cover's active flag. ShowCurrent follows because it scrolls to the tile picked
    // here.
    MarkCurrent();
    ShowCurrent();
}

// Picks the first tile in list order that is unlocked and not cleared. With main levels 0 and 1
// cleared and 2 open, tile 2 is marked. If no main tile qualifies, the first such clone tile takes
// its place.
void PageGameMode::MarkCurrent() {
    ButtonSelectMap* normal = nullptr;
    ButtonSelectMap* hard = nullptr;
    auto firstOpen = [](ButtonSelectMap*& pick, ButtonSelectMap* b) {
        if (!pick && b->isUnlocked() && !b->isCleared()) pick = b;
    };
    for (auto& ref : lstButtonMode) {
        ButtonSelectMap* b = ref.Get();
        if (!b) continue;
        firstOpen(b->GetMode() == M::MAIN ? normal : hard, b);
    }
    // Past the last main level the run goes on in the clone levels.
    for (auto& ref : lstButtonModeClone)
        if (ButtonSelectMap* b = ref.Get(); b && b->GetMode() == M::MODE_CLONE_LEVEL) firstOpen(normal, b);
    // While the cover is up no Hard tile is marked, even an open one, so ShowCurrent goes to the
    // top of the list, where the lock card hangs.
    if (LockModeHard && LockModeHard->activeSelf()) hard = nullptr;
    // Every tile in both lists is told yes or no, which also takes the mark off the tile that had
    // it before.
    for (auto* list : {&lstButtonMode, &lstButtonModeClone})
        for (auto& ref : *list)
            if (ButtonSelectMap* b = ref.Get()) b->SetCurrent(b == normal || b == hard);
    currentNormal_ = normal;
    currentHard_ = hard;
}

// Follows the selected tab. With nothing to mark, as when every level is cleared or the list is
// locked, the view returns to its start.
void PageGameMode::ShowCurrent() {
    LobbyGrid* grid = grid_.Get();
    if (!grid) return;
    ButtonSelectMap* current = hard_ ? currentHard_.Get() : currentNormal_.Get();
    if (current)
        grid->ScrollToTile(current);
    else if (grid->view())
        grid->view()->SetScrollPosition(0);
}

void PageGameMode::ScrollToEnd() {
    LobbyGrid* grid = grid_.Get();
    if (!grid || !grid->view()) return;
    // The layout is brought up to date first, since maxScroll depends on the content's height and
    // a tab switch changes which list is counted in it.
    grid->LayoutNow();
    grid->view()->SetScrollPosition(grid->view()->maxScroll());
}

LobbyGrid* PageGameMode::mainPageRoll() const {
    return grid_.Get();
}
ButtonSelectMap* PageGameMode::currentNormal() const {
    return currentNormal_.Get();
}
ButtonSelectMap* PageGameMode::currentHard() const {
    return currentHard_.Get();
}
