#include "game/ui/lobby/ButtonSelectMap.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "game/core/ComfortSettings.h"
#include "game/core/GameContext.h"
#include "game/core/ModeRules.h"
#include "game/core/RootNotifications.h"
#include "game/hints/KeyItemController.h"
#include "game/levels/ControllerItemModeNormal.h"
#include "game/levels/DataSystem.h"
#include "game/modes/EventGameController.h"
#include "game/services/AdsManager.h"
#include "game/services/SDKQXManager.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/SoundButton.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/lobby/UILobbyController.h"

using namespace engine;

namespace {

constexpr float kInset = 14;
constexpr float kPictureW = ButtonSelectMap::kSize.x - 2 * kInset;
constexpr float kPictureH = kPictureW * 0.75f;
constexpr float kPictureY = ButtonSelectMap::kSize.y / 2 - kInset - kPictureH / 2;
constexpr float kNameY = kPictureY - kPictureH / 2 - 46;
constexpr Color kFace = Color::FromHex(0xFFFFFF);
constexpr Color kLockedFace = Color::FromHex(0xD9CDBA);
constexpr Color kPanelMiddle = Color::FromHex(0xFFF8EE);  // the panel art's inside
constexpr float kPanelBorder = 30;
// The event frame's ring and corners, in the frame art's pixels at the height it is loaded at.
constexpr float kEventBorder = 40;
constexpr int kEventArtHeight = 256;
constexpr Color kLockedPicture{0.58f, 0.56f, 0.54f, 1};
constexpr Color kGreen = Color::FromHex(0x4CBF5A);
constexpr Color kShade{0.16f, 0.12f, 0.10f, 0.55f};

ControllerItemModeNormal* Store() {
    return GameContext::Current().store;
}

UIImage* Picture(const char* name, Transform* parent) {
    UIImage* image = uishell::MakeImage(name, parent, {0, kPictureY}, {kPictureW, kPictureH}, uishell::kSand);
    image->raycastTarget = false;
    return image;
}

// A picture from the lobby's art, or a plain sand tile when the entry names none or it is missing.
void SetPicture(UIImage* image, const std::string& path) {
    if (!image) return;
    image->sprite = path.empty() ? nullptr : Resources::LoadSprite(path, 256);
    image->color = image->sprite ? Color::White() : uishell::kSand;
}

UIImage* Icon(const char* name, Transform* parent, const char* art, Vec2 pos, float side) {
    UIImage* icon = uishell::MakeImage(name, parent, pos, {side, side}, Color::White());
    icon->sprite = Resources::LoadSprite(art, static_cast<int>(side));
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    return icon;
}

Text* Label(const char* name, Transform* parent, Vec2 pos, Vec2 size, float fontSize, Color color) {
    Text* text = uishell::MakeText(name, parent, pos, size, "", fontSize, color);
    text->raycastTarget = false;
    text->wrap = false;
    return text;
}

}  // namespace

ButtonSelectMap* ButtonSelectMap::Make(Transform* parent, EModeGamePlay mode, int index, Vec2 pos) {
    UIImage* face = uishell::MakeImage("", parent, pos, kSize, kFace);
    GameObject* go = face->gameObject();
    go->name = "Level " + std::string(ModeName(mode)) + " " + std::to_string(index);
    face->sprite = Resources::LoadSprite("ui/play/panel", 100);
    face->type = ImageType::Sliced;
    face->border = {kPanelBorder, kPanelBorder, kPanelBorder, kPanelBorder};
    // The frame's middle is a flat opaque fill of its colour: a blended middle under the picture
    // would cost every pixel twice.
    face->fillCenter = false;
    Transform* t = &go->transform();
    UIImage* middle = uishell::MakeImage("Inside", t, {}, {}, kPanelMiddle);
    middle->rectTransform()->Stretch(kPanelBorder);
    middle->raycastTarget = false;

    auto* b = go->AddComponent<ButtonSelectMap>();
    b->modeSelect = mode;
    b->index = index;
    b->face_ = face;
    b->middle_ = middle;
    b->bgSelectMono = Picture("Picture Mono", t);
    b->bgSelectFull = Picture("Picture Full", t);

    // The seasonal event's frame, shown only while the event is open. It lies over the pictures'
    // edges and under everything the tile says (number, name, progress, lock, price, ribbon), and
    // its middle is left out: it decorates the tile, it never covers it.
    GameObject* event = CreateUiObject("Event", t);
    event->GetComponent<RectTransform>()->Stretch();
    b->objEvent = event;
    b->borderEvent = uishell::MakeImage("Border", &event->transform(), {}, kSize, Color::White());
    b->borderEvent->type = ImageType::Sliced;
    b->borderEvent->border = {kEventBorder, kEventBorder, kEventBorder, kEventBorder};
    b->borderEvent->fillCenter = false;
    b->borderEvent->raycastTarget = false;
    // The title plate straddles the tile's top edge, where the ribbon of the current level covers it.
    b->topBorderEvent =
        uishell::MakeImage("Top", &event->transform(), {0, kSize.y / 2 - 4}, {240, 56}, Color::White());
    b->topBorderEvent->preserveAspect = true;
    b->topBorderEvent->raycastTarget = false;
    // The event level's tag sits beside the number, clear of the name and the tick.
    b->tagEvent = Icon("Tag", &event->transform(), "ui/play/icon_gift",
                       {-kPictureW / 2 + 120, kPictureY + kPictureH / 2 - 44}, 64);
    event->SetActive(false);

    // The level's number, as the player counts, in the picture's corner.
    UIImage* badge = uishell::MakeImage("Number", t, {-kPictureW / 2 + 44, kPictureY + kPictureH / 2 - 44},
                                        {76, 76}, uishell::kCoral);
    badge->sprite = Resources::LoadSprite("ui/play/badge", 76);
    badge->raycastTarget = false;
    b->number_ = Label("Text", &badge->transform(), {0, 2}, {64, 56}, 40, Color::White());

    b->txtNameMap = Label("Name", t, {0, kNameY}, {kSize.x - 40, 64}, 40, uishell::kBrown);

    // Progress: a strip along the picture's foot.
    const float stripY = kPictureY - kPictureH / 2 + 34;
    UIImage* strip = uishell::MakeImage("Progress", t, {0, stripY}, {kPictureW, 68}, kShade);
    strip->raycastTarget = false;
    b->objectProgress = strip->gameObject();
    UIImage* bar = uishell::MakeImage("Bar", &strip->transform(), {-60, 0}, {280, 26}, Color::White());
    bar->sprite = Resources::LoadSprite("ui/play/slider_track", 48);
    bar->type = ImageType::Sliced;
    bar->border = {12, 12, 12, 12};
    bar->raycastTarget = false;
    b->fillProgress = uishell::MakeImage("Fill", &bar->transform(), {}, {280, 26}, kGreen);
    b->fillProgress->type = ImageType::Filled;
    b->fillProgress->fillMethod = FillMethod::Horizontal;
    b->fillProgress->raycastTarget = false;
    b->quantityProgress = Label("Text", &strip->transform(), {140, 0}, {130, 56}, 36, Color::White());

    // The lock: a padlock and the price under it (the picture itself is dimmed, see ShowPictures).
    GameObject* lock = CreateUiObject("Lock", t);
    auto* lockRect = lock->GetComponent<RectTransform>();
    lockRect->anchoredPosition = {0, kPictureY};
    lockRect->sizeDelta = {kPictureW, kPictureH};
    b->bgSelectLock = lock;
    Icon("Icon", &lock->transform(), "ui/lobby/lock", {0, 30}, 140);
    UIImage* price =
        uishell::MakeImage("Unlock Price", &lock->transform(), {0, -88}, {240, 80}, Color::White());
    price->sprite = Resources::LoadSprite("ui/play/panel", 80);
    price->type = ImageType::Sliced;
    price->border = {30, 30, 30, 30};
    price->raycastTarget = false;
    b->objectUnlockByKey = price->gameObject();
    b->iconKey = Icon("Icon Key", &price->transform(), "ui/play/icon_key", {-72, 2}, 64);
    b->iconAds = Icon("Icon Ads", &price->transform(), "ui/lobby/video", {-72, 2}, 64);
    b->quantityKeyRequire = Label("Text", &price->transform(), {30, 2}, {140, 60}, 42, uishell::kBrown);

    b->objectComplete =
        Icon("Complete", t, "ui/lobby/tick", {kSize.x / 2 - 46, kSize.y / 2 - 46}, 100)->gameObject();

    // The current level: a ribbon over the picture's top edge.
    UIImage* ribbon = uishell::MakeImage("Current", t, {0, kSize.y / 2 - 8}, {250, 84}, Color::White());
    ribbon->sprite = Resources::LoadSprite("ui/play/ribbon", 84);
    ribbon->type = ImageType::Sliced;
    ribbon->border = {44, 30, 44, 30};
    ribbon->raycastTarget = false;
    Label("Text", &ribbon->transform(), {0, 4}, {200, 60}, 44, Color::White())->SetKey("badge.play");
    b->currentMark_ = ribbon->gameObject();
    b->currentMark_->SetActive(false);

    b->gButton = go->AddComponent<Button>();
    go->AddComponent<SoundButton>();
    b->gButton->onClick.AddListener([b] { b->SelectMap(); });
    return b;
}

void ButtonSelectMap::OnEnable() {
    if (checkEvent) return;
    checkEvent = true;
    eventHandle_ = RootNotifications::EV_RELOAD_EVENT_REMOTE_EVENT.Subscribe([this] { InitUIEvent(); });
}

void ButtonSelectMap::OnDisable() {
    if (!checkEvent) return;
    checkEvent = false;
    RootNotifications::EV_RELOAD_EVENT_REMOTE_EVENT.Unsubscribe(eventHandle_);
}

void ButtonSelectMap::Init() {
    InitUIEvent();  // takes the current skin too
    const ControllerItemModeNormal* store = Store();
    const ModeRule& rule = ModeRules::Of(modeSelect);

    if (rule.playsRandomLevel) {
        const int clones =
            DataSystem::Instance ? DataSystem::Instance->LevelModeCount(EModeGamePlay::MODE_CLONE_LEVEL) : 0;
        unlocked_ = store && store->IsUnlockMap(EModeGamePlay::MODE_CLONE_LEVEL, clones - 1);
        cleared_ = false;
        if (bgSelectLock) bgSelectLock->SetActive(!unlocked_);
        if (objectUnlockByKey) objectUnlockByKey->SetActive(false);
        if (objectComplete) objectComplete->SetActive(false);
        if (objectProgress) objectProgress->SetActive(false);
        if (gButton) gButton->interactable = unlocked_;
        SetFace(unlocked_ ? kFace : kLockedFace);
        if (bgSelectMono) bgSelectMono->color = unlocked_ ? Color::White() : kLockedPicture;
        return;
    }

    const DataSystem* data = DataSystem::Instance;
    const InfoLevelShow* info = data ? data->DataConfigLevelInfo.GetLevel(modeSelect, index) : nullptr;
    hasCacheLevel = info != nullptr;
    if (!info) return;  // no entry: the tile keeps what it shows
    cacheLevel = *info;

    uishell::ShowDataName(txtNameMap, "level_name.",
                          cacheLevel.name.empty() ? std::to_string(index + 1) : cacheLevel.name);
    if (number_) number_->text = std::to_string(index + 1);
    SetPicture(bgSelectFull, cacheLevel.imageMapFull);
    SetPicture(bgSelectMono, cacheLevel.imageMapMono);

    cleared_ = store && store->IsClearMap(modeSelect, index);
    unlocked_ = store && store->IsUnlockMap(modeSelect, index);
    ShowPictures();
    if (objectComplete) objectComplete->SetActive(cleared_);
    if (bgSelectLock) bgSelectLock->SetActive(!unlocked_);
    // A locked collection tile stays pressable: the press is the purchase.
    if (gButton) gButton->interactable = unlocked_ || rule.unlocksByKeysOrAds;
    SetFace(current_ ? uishell::kCoral : unlocked_ ? kFace : kLockedFace);

    if (objectProgress) {
        const int found = store ? store->GetCountFoundItem(modeSelect, index) : 0;
        const int all = store ? store->GetCountAllItem(modeSelect, index) : 0;
        objectProgress->SetActive(found > 0);
        if (fillProgress) fillProgress->fillAmount = all > 0 ? Clamp01(static_cast<float>(found) / all) : 0;
        if (quantityProgress) quantityProgress->text = std::to_string(found) + "/" + std::to_string(all);
    }
    if (objectUnlockByKey) {
        objectUnlockByKey->SetActive(!unlocked_ && rule.unlocksByKeysOrAds);
        if (iconAds) iconAds->gameObject()->SetActive(cacheLevel.UnlockByAds);
        if (iconKey) iconKey->gameObject()->SetActive(!cacheLevel.UnlockByAds);
        if (quantityKeyRequire) {
            quantityKeyRequire->text =
                cacheLevel.UnlockByAds
                    ? std::to_string(store ? store->GetQuantityAdsUnlock(modeSelect, index) : 0) + "/" +
                          std::to_string(cacheLevel.requireUnlock)
                    : std::to_string(cacheLevel.requireUnlock);
        }
    }
}

void ButtonSelectMap::ShowPictures() {
    if (bgSelectFull) bgSelectFull->gameObject()->SetActive(cleared_);
    if (bgSelectMono) {
        bgSelectMono->gameObject()->SetActive(!cleared_);
        // Dimmed while locked; a plain tile (no picture) keeps its own colour.
        if (bgSelectMono->sprite) bgSelectMono->color = unlocked_ ? Color::White() : kLockedPicture;
    }
}

void ButtonSelectMap::SetFace(Color color) {
    if (face_) face_->color = color;
    if (middle_) middle_->color = kPanelMiddle * color;
}

void ButtonSelectMap::InitUIEvent() {
    const EventGameController* event = GameContext::Current().event;
    if (!event) return;
    // The skin is read again each time: the event may have opened or closed since the tile was
    // loaded (remote settings arriving after the lobby, the clock passing the window's end).
    if (DataSystem::Instance) {
        dataCache = DataSystem::Instance->GetEventCurrent();
        hasDataCache = true;
    }
    const bool open = event->EventOpen();
    if (objEvent) objEvent->SetActive(open);
    if (!open || !hasDataCache) return;
    const std::string& border = modeSelect == EModeGamePlay::MODE_HARD      ? dataCache.IconKhungHardMode
                                : modeSelect == EModeGamePlay::MODE_COLLECT ? dataCache.IconKhungCollectMode
                                                                            : dataCache.IconKhungNormal;
    if (borderEvent) {
        borderEvent->sprite = border.empty() ? nullptr : Resources::LoadSprite(border, kEventArtHeight);
        borderEvent->SetEnabled(borderEvent->sprite != nullptr);
    }
    if (topBorderEvent) {
        topBorderEvent->sprite =
            dataCache.TopTileKhung.empty() ? nullptr : Resources::LoadSprite(dataCache.TopTileKhung, 64);
        topBorderEvent->SetEnabled(topBorderEvent->sprite != nullptr);
    }
    if (tagEvent) {
        if (!hasCacheLevel && DataSystem::Instance)
            if (const InfoLevelShow* info =
                    DataSystem::Instance->DataConfigLevelInfo.GetLevel(modeSelect, index)) {
                cacheLevel = *info;
                hasCacheLevel = true;
            }
        tagEvent->gameObject()->SetActive(hasCacheLevel && cacheLevel.isEventMap);
    }
}

void ButtonSelectMap::SetCurrent(bool current) {
    current_ = current;
    pulse_ = 0;
    if (currentMark_) {
        currentMark_->SetActive(current);
        currentMark_->transform().localScale = {1, 1};
    }
    SetFace(current ? uishell::kCoral : unlocked_ ? kFace : kLockedFace);
}

void ButtonSelectMap::Update() {
    if (!current_ || !currentMark_) return;
    if (ComfortSettings::ReduceMotion()) {
        // The ribbon's colour marks the level well enough; it stays still.
        pulse_ = 0;
        currentMark_->transform().localScale = {1, 1};
        return;
    }
    // A gentle beat on the ribbon, so the next level to play is found at a glance.
    pulse_ += Time::unscaledDeltaTime();
    const float s = 1 + 0.06f * std::sin(pulse_ * 5.0f);
    currentMark_->transform().localScale = {s, s};
}

void ButtonSelectMap::SelectMap() {
    IGameRoot* root = GameContext::Current().root;
    if (!root) return;
    const ModeRule& rule = ModeRules::Of(modeSelect);
    if (rule.playsRandomLevel) {
        if (unlocked_) root->PlayLevelRandom(modeSelect, index);
        return;
    }
    const ControllerItemModeNormal* store = Store();
    if (store && store->IsUnlockMap(modeSelect, index)) {
        if (store->IsClearMap(modeSelect, index) && UILobbyController::Instance &&
            UILobbyController::Instance->OpenUIPlayAgain(modeSelect, index))
            return;
        root->PlayLevelNormal(modeSelect, index);
        return;
    }
    if (!rule.unlocksByKeysOrAds || !hasCacheLevel) return;
    if (cacheLevel.UnlockByAds)
        UnlockByAds();
    else
        UnlockByKeys();
}

void ButtonSelectMap::UnlockByAds() {
    AdsManager* ads = SDKQXManager::Instance() ? SDKQXManager::Instance()->GetAdsManager() : nullptr;
    if (!ads) return;
    Ref<ButtonSelectMap> self(this);
    const EModeGamePlay mode = modeSelect;
    const int level = index;
    const int require = cacheLevel.requireUnlock;
    const AdStatus status = ads->ShowRewardedAdsStatus(
        [self, mode, level, require] {
            // The video may pay out after the lobby is gone: the count is the store's, not the tile's.
            if (ControllerItemModeNormal* store = Store()) {
                store->SeenAdsUnlockMapCollection(mode, level, require);
                if (store->IsUnlockMap(mode, level)) store->SaveDataUnlock(mode, level);
            }
            if (ButtonSelectMap* b = self.Get()) b->Init();
        },
        ConstantString::rw_ads_unlock_map);
    if (status == AdStatus::NoVideo || status == AdStatus::NoInternet)
        if (UILobbyController::Instance)
            UILobbyController::Instance->OpenUINoInternet(status == AdStatus::NoInternet);
}

void ButtonSelectMap::UnlockByKeys() {
    const GameContext context = GameContext::Current();
    KeyItemController* keys = context.keys;
    if (!keys || !context.root) return;
    if (keys->QuantityKey() < cacheLevel.requireUnlock) {
        if (UILobbyController::Instance) UILobbyController::Instance->OpenUIMoreKey();
        return;
    }
    // Keys and unlock land together: a crash between the two can neither take the keys and leave
    // the level shut nor open it unpaid.
    if (context.root->UnlockLevelForKeys(modeSelect, index, cacheLevel.requireUnlock)) Init();
}
