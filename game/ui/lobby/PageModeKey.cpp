/*
 * Shows a chest banner above a grid of collection level tiles. Build creates the banner, its
 * button and the tiles once; LoadData then fills in the key price, refreshes the tiles and picks
 * the chest picture through InitUIEvent. While the page is enabled, the remote event signal runs
 * InitUIEvent again, so a new skin appears without a full reload. Pressing the banner's button
 * asks the lobby controller for the chest popup.
 */
#include "game/ui/lobby/PageModeKey.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "game/core/GameConfigManager.h"
#include "game/core/RootNotifications.h"
#include "game/levels/DataSystem.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/lobby/ButtonSelectMap.h"
#include "game/ui/lobby/LobbyGrid.h"
#include "game/ui/lobby/UILobbyController.h"

using namespace engine;

namespace {

// The height kept free above the grid. The banner itself is 32 less, 218, and hangs 16 below the
// page's top, so it ends at 234 and leaves another 16 before the tiles.
constexpr float kBannerHeight = 250;
constexpr const char* kDefaultChest = "ui/lobby/chest";

}  // namespace

PageModeKey* PageModeKey::Build(Transform* page) {
    auto* p = page->gameObject()->AddComponent<PageModeKey>();
    UIImage* banner = uishell::MakeImage("Chest Banner", page, {}, {}, Color::White());
    banner->sprite = Resources::LoadSprite("ui/play/panel", 100);
    banner->type = ImageType::Sliced;
    banner->border = {40, 40, 40, 40};
    banner->raycastTarget = false;
    auto* rt = banner->rectTransform();
    rt->anchorMin = rt->anchorMax = {0.5f, 1};
    rt->pivot = {0.5f, 1};
    rt->anchoredPosition = {0, -16};
    rt->sizeDelta = {980, kBannerHeight - 32};

    p->iconChest =
        uishell::MakeImage("Icon Chest", &banner->transform(), {-370, 0}, {180, 180}, Color::White());
    p->iconChest->preserveAspect = true;
    p->iconChest->raycastTarget = false;
    Text* text =
        uishell::MakeText("Text", &banner->transform(), {-70, 0}, {400, 160},
                          engine::TextKey("page_mode_key.collect_keys_open_a_chest"), 44, uishell::kBrown);
    text->raycastTarget = false;

    Button* open = popupkit::MakeButton("Button Chest", &banner->transform(), "", "ui/play/button_green",
                                        {290, 0}, {300, 150});
    // The button shows a key icon and a count in place of a caption, so the label that comes with
    // it is switched off.
    if (Transform* label = open->transform().Find("Label")) label->gameObject()->SetActive(false);
    popupkit::MakeIcon("Icon Key", &open->transform(), "icon_key", {-60, 6}, 80);
    p->quantityOpenChest =
        uishell::MakeText("Count", &open->transform(), {40, 6}, {130, 90}, "", 60, Color::White());
    p->quantityOpenChest->raycastTarget = false;
    open->onClick.AddListener([p] { p->OpenPopupChest(); });

    LobbyGrid* grid = LobbyGrid::Make(page, kBannerHeight);
    p->collectionHeading =
        grid->AddSection("Collection Levels", engine::TextKey("lobby.collection"))->Find("Heading");
    // Without a data system the section is still made, with its heading and no tiles. The tiles
    // are counted only here, so LoadData refreshes the existing ones and does not add more.
    const int count =
        DataSystem::Instance ? DataSystem::Instance->LevelModeCount(EModeGamePlay::MODE_COLLECT) : 0;
    for (int i = 0; i < count; ++i) p->lstButtonMode.push_back(grid->AddTile(EModeGamePlay::MODE_COLLECT, i));
    return p;
}

void PageModeKey::OnEnable() {
    // A second subscription would overwrite eventHandle_, and the first could then no longer be
    // removed. checkEvent is true exactly while a subscription is held.
    if (checkEvent) return;
    checkEvent = true;
    eventHandle_ = RootNotifications::EV_RELOAD_EVENT_REMOTE_EVENT.Subscribe([this] { InitUIEvent(); });
}

void PageModeKey::OnDisable() {
    // Only a held subscription is given back. The callback captures this, so it must not stay
    // registered once the page is disabled.
    if (!checkEvent) return;
    checkEvent = false;
    RootNotifications::EV_RELOAD_EVENT_REMOTE_EVENT.Unsubscribe(eventHandle_);
}

void PageModeKey::LoadData() {
    if (quantityOpenChest)
        quantityOpenChest->text = std::to_string(GameConfigManager::QUANTITY_KEY_OPEN_CHEST);
    for (auto& b : lstButtonMode)
        if (b) b->Init();
    // A signal sent while the page was disabled did not reach it, so the picture is chosen again
    // with each load.
    InitUIEvent();
}

void PageModeKey::InitUIEvent() {
    if (!iconChest) return;
    const std::string skin = DataSystem::Instance ? DataSystem::Instance->GetEventCurrent().ChestEvent : "";
    // A skin without a chest picture (or one that fails to load) keeps the game's own chest.
    iconChest->sprite = skin.empty() ? nullptr : Resources::LoadSprite(skin, 180);
    // A null sprite stands for both an empty skin name and a failed load, so this one test covers
    // the two cases.
    if (!iconChest->sprite) iconChest->sprite = Resources::LoadSprite(kDefaultChest, 180);
}

UIBase* PageModeKey::OpenPopupChest() {
    // Returns null when no lobby exists or its popup does not open, so callers must test the
    // result.
    return UILobbyController::Instance ? UILobbyController::Instance->OpenUIOpenChest() : nullptr;
}
