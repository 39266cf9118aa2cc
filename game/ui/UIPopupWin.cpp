/*
 * Runs the popup after a finished level, and a second prefab of the same class that invites to the
 * event map. LoadData or LoadDataEvent stores the mode and level and then calls Show, which pays
 * the first-win rewards and marks the level as paid. From there the player goes on to the next
 * level, to the lobby, to the finished picture or to the event map. The two leaving buttons share
 * one latch and one routine, which may show an ad first. Since the two prefabs fill different
 * fields, widgets are tested for null before use.
 */
#include "game/ui/UIPopupWin.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/hints/KeyItemController.h"
#include "game/levels/ControllerItemModeNormal.h"
#include "game/levels/DataSystem.h"
#include "game/levels/RootPlayState.h"
#include "game/modes/ControllerItemDIY.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/SDKQXManager.h"
#include "game/ui/PopupKit.h"
#include "game/ui/SoundButton.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UIGameplayController.h"
#include "game/ui/UINoInternet.h"
#include "game/ui/UiShellStyle.h"

using namespace engine;

// One key for each mode and level. Show reads it to tell a first win from a repeat, so a changed
// key format would pay old wins again.
std::string UIPopupWin::KeyWinLogged(EModeGamePlay mode, int level) {
    return PrefKeys::ModeIndex(PrefKeys::KEY_SAVE_, mode, level);
}

void UIPopupWin::OnEnable() {
    UIBase::OnEnable();
    if (buttonNextMap) buttonNextMap->onClick.AddListener([this] { ClickNextMap(); });
    if (buttonLobby) buttonLobby->onClick.AddListener([this] { BackToHomeScreen(); });
    if (buttonView) buttonView->onClick.AddListener([this] { ViewMapCurrent(); });
    if (buttonDownload) buttonDownload->onClick.AddListener([this] { ClickDownloadImage(); });
    if (buttonPlayEvent_) buttonPlayEvent_->onClick.AddListener([this] { ClickMapEvent(); });
}

void UIPopupWin::OnDisable() {
    if (buttonNextMap) buttonNextMap->onClick.RemoveAllListeners();
    if (buttonLobby) buttonLobby->onClick.RemoveAllListeners();
    if (buttonView) buttonView->onClick.RemoveAllListeners();
    if (buttonDownload) buttonDownload->onClick.RemoveAllListeners();
    if (buttonPlayEvent_) buttonPlayEvent_->onClick.RemoveAllListeners();
    // Opens the latch again for the next showing. Without this, a popup used a second time would
    // ignore its Next and Lobby buttons.
    leaving_ = false;
    UIBase::OnDisable();
}

// Fills the popup, shows it, and only then opens what may come on top: the rate popup and the free
// chest. The mode and level must be cached before Show, which builds the reward key from them.
void UIPopupWin::LoadData(EModeGamePlay mode, int level) {
    if (mode == EModeGamePlay::MAIN) AnalyticsManager::LogFirstWinMap(level);
    cacheMode = mode;
    cacheLevel = level;
    DataSystem* catalogue = DataSystem::Instance;
    const InfoLevelShow* info = catalogue ? catalogue->DataConfigLevelInfo.GetLevel(mode, level) : nullptr;
    // The entry is copied, and a level the catalogue doesn't know gives a default one, so the
    // lines below need no further null check.
    cacheLevelInfo = info ? *info : InfoLevelShow{};
    if (nameMap) nameMap->text = cacheLevelInfo.name;
    if (iconMap && !cacheLevelInfo.imageMapFull.empty()) {
        iconMap->sprite = Resources::LoadSprite(cacheLevelInfo.imageMapFull, 512);
        // The image starts with a sand placeholder colour that would tint the picture. It turns
        // white only when a sprite was really loaded; otherwise the plain sand area stays.
        if (iconMap->sprite) iconMap->color = Color::White();
    }
    if (buttonNextMap) {
        EModeGamePlay current = RootPlayState::CurrentMode();
        // The missing catalogue is tested before the two calls that use it, so the order of these
        // conditions must stay. The first three look at the mode being played now, while
        // NextLevelOf goes by the mode passed in.
        bool noNext = current == EModeGamePlay::MODE_COLLECT || current == EModeGamePlay::MODE_CHALLENGE ||
                      current == EModeGamePlay::MODE_RANDOM_MAP || !catalogue ||
                      catalogue->DataConfigLevelInfo.IsEndLeveMain(level) ||
                      !NextLevelOf(mode, level, *catalogue);
        buttonNextMap->gameObject()->SetActive(!noNext);
    }
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundWinGame();
    Show();
    // The rate offer is used up only when its popup really opened.
    GameManager* root = GameManager::Instance;
    // OpenUIRate comes last in the chain, so the popup is opened only after the other conditions
    // have passed.
    if (offerRate && root && !root->IsShowRate(level) && UIGameplayController::Instance &&
        UIGameplayController::Instance->OpenUIRate())
        root->SetShowRate(true);
    // A challenge day, or the event's own map while the event is on, ends with a free chest.
    const bool eventOpen = catalogue && catalogue->EventOpen && catalogue->EventOpen();
    const bool eventMap = mode == EModeGamePlay::MODE_COLLECT && cacheLevelInfo.isEventMap && eventOpen;
    // For example, a MODE_COLLECT level marked as the event map gives a chest while the event is
    // open and none once it has closed. A MODE_CHALLENGE level gives one either way.
    if (UIGameplayController::Instance && (mode == EModeGamePlay::MODE_CHALLENGE || eventMap))
        UIGameplayController::Instance->OpenUIOpenChestNoKey();
}

// The cached mode and level are those of the level just won, not of the event map. Show therefore
// pays and marks that win here just as it does for the normal popup.
void UIPopupWin::LoadDataEvent(EModeGamePlay mode, int level) {
    if (mode == EModeGamePlay::MAIN) AnalyticsManager::LogFirstWinMap(level);
    cacheMode = mode;
    cacheLevel = level;
    // The buttons stay hidden until ShowEventButtonsLater brings them back after
    // kEventButtonsDelay seconds.
    if (handleButton) handleButton->SetActive(false);
    // The invitation shows the event's picture it leads to.
    const DataSystem* catalogue = DataSystem::Instance;
    const InfoLevelShow* event =
        catalogue ? catalogue->DataConfigLevelInfo.GetLevel(EModeGamePlay::MODE_COLLECT, kEventMapIndex)
                  : nullptr;
    if (iconMap && event && !event->imageMapFull.empty()) {
        iconMap->sprite = Resources::LoadSprite(event->imageMapFull, 512);
        if (iconMap->sprite) iconMap->color = Color::White();
    }
    StartRoutine(ShowEventButtonsLater());
    Show();
}

Routine UIPopupWin::ShowEventButtonsLater() {
    co_await WaitSeconds(kEventButtonsDelay);
    if (handleButton) handleButton->SetActive(true);
}

// Offers the event map for a rewarded video. Without an entry for it, or when that entry isn't
// unlocked by ads, the click does nothing.
void UIPopupWin::ClickMapEvent() {
    const DataSystem* catalogue = DataSystem::Instance;
    const InfoLevelShow* info =
        catalogue ? catalogue->DataConfigLevelInfo.GetLevel(EModeGamePlay::MODE_COLLECT, kEventMapIndex)
                  : nullptr;
    if (!info || !info->UnlockByAds) return;
    AdsManager* ads = SDKQXManager::Instance() ? SDKQXManager::Instance()->GetAdsManager() : nullptr;
    if (!ads) return;
    const int require = info->requireUnlock;
    const AdStatus status = ads->ShowRewardedAdsStatus(
        [require] {
            AnalyticsManager::LogEventByName("PGR_VIEW_VIDEO_NOEL");
            GameManager* root = GameManager::Instance;
            if (!root || !root->controllerItemModeGame) return;
            // The video is counted towards the map's unlock before the map is started.
            root->controllerItemModeGame->SeenAdsUnlockMapCollection(EModeGamePlay::MODE_COLLECT,
                                                                     kEventMapIndex, require);
            root->PlayLevelNormal(EModeGamePlay::MODE_COLLECT, kEventMapIndex);
        },
        ConstantString::rw_ads_unlock_map);
    // The flag tells the notice which case it is: true for no connection, false when there was
    // simply no video to show.
    if ((status == AdStatus::NoVideo || status == AdStatus::NoInternet) && UIGameplayController::Instance)
        UIGameplayController::Instance->OpenUINoInternet(status == AdStatus::NoInternet);
}

// Pays a level's first win once and shows what was paid. On a repeat win the key is already set,
// so gems stays 0, sticker stays -1 and both reward chips are hidden.
void UIPopupWin::Show() {
    // Forgets a download from an earlier showing, so leaving may show an ad again.
    ShowVid = false;
    GameManager* root = GameManager::Instance;
    std::string key = KeyWinLogged(cacheMode, cacheLevel);
    int gems = 0;
    int sticker = -1;
    if (!QXPlayerPrefs::GetBool(key, false)) {
        if (root) root->ShowLogLevelWin();
        // The first win pays its gems; they and the mark that they were paid land together.
        gems = root && root->keyController ? FirstWinGems(cacheMode, DataSystem::Instance) : 0;
        // The batch lasts to the end of this block, so the gems, the sticker and the mark must all
        // be written inside it. Moving the mark below the block would let a stop in between pay
        // the same win twice.
        engine::Prefs::Batch batch;
        // gems is above 0 only when the root and its key controller exist, which is why they are
        // used here without another check.
        if (gems > 0) {
            root->keyController->AddGem(gems);
            root->keyController->SaveData();
        }
        // A main level's first win also pays a DIY sticker, with the same mark.
        if (cacheMode == EModeGamePlay::MAIN && root) sticker = FirstWinSticker(*root);
        QXPlayerPrefs::SetBool(key, true);
    }
    if (gemReward) gemReward->SetActive(gems > 0);
    if (gemRewardText) gemRewardText->text = "+" + std::to_string(gems);
    ShowStickerReward(sticker, gems > 0);
    if (root) root->SetWinLevelMax();
    UIBase::Show();
}

// A sticker of -1 means none was granted, and the chip is hidden.
void UIPopupWin::ShowStickerReward(int sticker, bool besideGems) {
    if (!stickerReward) return;
    stickerReward->SetActive(sticker >= 0);
    if (sticker < 0) return;
    const DataSystem* catalogue = DataSystem::Instance;
    const std::string icon = catalogue ? catalogue->DataDIY.GetInfo(sticker).Icon : std::string();
    if (stickerRewardIcon)
        stickerRewardIcon->sprite = icon.empty() ? nullptr : Resources::LoadSprite(icon, 64);
    // Side by side with the gems, else where the gems would be.
    auto place = [](GameObject* row, float x) {
        if (auto* rt = row ? row->GetComponent<RectTransform>() : nullptr)
            rt->anchoredPosition = {x, rt->anchoredPosition.y};
    };
    place(gemReward, besideGems ? -kRewardGap : 0);
    place(stickerReward, besideGems ? kRewardGap : 0);
}

// Grants a random DIY item and returns its ID, or -1 when there was nothing to grant. The table is
// tested for being empty before the draw, and the drawn ID must really be in it before it is
// granted.
int UIPopupWin::FirstWinSticker(GameManager& root) {
    const DataSystem* catalogue = DataSystem::Instance;
    if (!root.controllerItemDIY || !catalogue || catalogue->DataDIY.DictItem.empty()) return -1;
    const int id = catalogue->DataDIY.GetRandomItem().ID;
    if (!catalogue->DataDIY.DictItem.count(id)) return -1;
    root.controllerItemDIY->GrantItem(id, true);
    return id;
}

// The listed modes all pay the same amount from the catalogue. Other modes, MODE_TEST and
// MODE_RANDOM_MAP among them, pay 0, and so does a missing catalogue.
int UIPopupWin::FirstWinGems(EModeGamePlay mode, const DataSystem* catalogue) {
    if (!catalogue) return 0;
    switch (mode) {
        case EModeGamePlay::MAIN:
        case EModeGamePlay::MODE_HARD:
        case EModeGamePlay::MODE_CLONE_LEVEL:
        case EModeGamePlay::MODE_COLLECT:
        case EModeGamePlay::MODE_CHALLENGE:
        case EModeGamePlay::MODE_ENDLESS:
            return catalogue->QuantityGemWinLevel;
        default:
            return 0;
    }
}

void UIPopupWin::ClickNextMap() {
    // The first press of Next or Lobby wins. Later presses of either are ignored until the popup
    // is disabled, so only one leaving routine runs and at most one ad is requested.
    if (leaving_) return;
    leaving_ = true;
    StartRoutine(LeaveRoutine(true));
}

void UIPopupWin::BackToHomeScreen() {
    if (leaving_) return;
    leaving_ = true;
    StartRoutine(LeaveRoutine(false));
}

// Shared way out for both buttons. Unless the player pressed Download during this showing, it asks
// for an interstitial and waits half a second before going on.
Routine UIPopupWin::LeaveRoutine(bool nextLevel) {
    co_await NextFrame();
    if (!ShowVid) {
        AdsManager* ads = SDKQXManager::Instance() ? SDKQXManager::Instance()->GetAdsManager() : nullptr;
        // The ad's callback is empty because leaving doesn't depend on it: the routine continues
        // after the fixed wait whatever the status was. A missing connection adds the notice but
        // doesn't stop the player from leaving.
        if (ads && ads->ShowInterAdsStatus([] {}, kPlacementInter, true) == AdStatus::NoInternet)
            UINoInternet::OpenInScene(true);
        co_await WaitSeconds(0.5f);
    }
    if (nextLevel) {
        NextMap();
    } else {
        if (GameManager::Instance) GameManager::Instance->LoadSceneLobby();
        Hide();
    }
}

// Finds the level that follows, or nothing at the end of a list. With 100 MAIN levels, 98 leads to
// MAIN 99, and 99 leads to MODE_CLONE_LEVEL 0. The last MODE_TEST level leads to MAIN 0, while
// MODE_HARD and MODE_CLONE_LEVEL simply end.
std::optional<UIPopupWin::LevelRef> UIPopupWin::NextLevelOf(EModeGamePlay mode, int level,
                                                            const DataSystem& catalogue) {
    auto inList = [&catalogue](EModeGamePlay m, int i) -> std::optional<LevelRef> {
        // This range check also covers the jumps to another mode: if that mode has no levels,
        // index 0 is already out of range and the result is empty.
        if (i < 0 || i >= catalogue.LevelModeCount(m)) return std::nullopt;
        return LevelRef{m, i};
    };
    switch (mode) {
        case EModeGamePlay::MAIN:
            if (level == catalogue.LevelModeCount(EModeGamePlay::MAIN) - 1)
                return inList(EModeGamePlay::MODE_CLONE_LEVEL, 0);
            return inList(mode, level + 1);
        case EModeGamePlay::MODE_HARD:
        case EModeGamePlay::MODE_CLONE_LEVEL:
            return inList(mode, level + 1);
        case EModeGamePlay::MODE_TEST:
            if (level == catalogue.LevelModeCount(EModeGamePlay::MODE_TEST) - 1)
                return inList(EModeGamePlay::MAIN, 0);
            return inList(mode, level + 1);
        default:
            return std::nullopt;
    }
}

// Saves the finished level first, then starts the next one. When there is no next level the popup
// just closes.
void UIPopupWin::NextMap() {
    GameManager* root = GameManager::Instance;
    if (root) root->SaveData(cacheLevel);
    DataSystem* catalogue = DataSystem::Instance;
    std::optional<LevelRef> next = catalogue ? NextLevelOf(cacheMode, cacheLevel, *catalogue) : std::nullopt;
    if (root && next) {
        // A level already won opens as it was left, to look at; a new one starts afresh.
        const ControllerItemModeNormal* store = root->controllerItemModeGame.get();
        // Without a store nothing is known to be cleared, so the level starts as a new one.
        if (store && store->IsClearMap(next->mode, next->index))
            root->PlayLevelPreview(next->mode, next->index);
        else
            root->PlayLevelNormal(next->mode, next->index);
    }
    Hide();
}

// Does nothing once leaving has begun, so the picture isn't brought up during the wait before the
// scene changes. If no picture callback is set, the popup only closes.
void UIPopupWin::ViewMapCurrent() {
    if (leaving_) return;
    if (UIGameplayController* registry = UIGameplayController::Instance;
        registry && registry->showFinishedPicture)
        registry->showFinishedPicture();
    Hide();
}

void UIPopupWin::ClickDownloadImage() {
    if (GameManager::Instance) GameManager::Instance->DownloadImage(ConstantString::image_win);
    // Tells LeaveRoutine to skip its ad and the half-second wait. Show clears it again.
    ShowVid = true;
}

void UIPopupWin::RegisterPrefabEvent() {
    Prefabs::Register(kPathEvent, [](Transform* parent) {
        popupkit::Frame f = popupkit::MakeFrame(kObjectNameEvent, parent, {900, 1000}, "SEASON EVENT");
        auto* popup = f.root->AddComponent<UIPopupWin>();
        popup->ButtonClose = f.close;
        Transform* p = &f.panel->transform();
        uishell::MakeText("Message", p, {0, 320}, {780, 130}, "A special picture is waiting for you!", 50,
                          uishell::kBrown);
        popup->iconMap = uishell::MakeImage("Icon Map", p, {0, 50}, {640, 380}, uishell::kSand);
        popup->iconMap->preserveAspect = true;
        popup->iconMap->raycastTarget = false;
        // A stretched holder for the button, so LoadDataEvent can hide and show it through
        // handleButton while the picture and message stay visible.
        GameObject* buttons = CreateUiObject("Buttons", p);
        buttons->GetComponent<RectTransform>()->Stretch();
        popup->handleButton = buttons;
        popup->buttonPlayEvent_ = popupkit::MakeButton("Button Play Event", &buttons->transform(), "Play",
                                                       "ui/play/button_green", {0, -300});
        popup->Anim = f.root->AddComponent<Animator>();
        UIBase::AddDefaultAnimations(*popup->Anim, f.panel->gameObject());
        return f.root;
    });
}

void UIPopupWin::RegisterPrefab() {
    Prefabs::Register(kPath, [](Transform* parent) {
        GameObject* root = CreateUiObject(kObjectName, parent);
        root->GetComponent<RectTransform>()->Stretch();
        auto* popup = root->AddComponent<UIPopupWin>();
        Transform* t = &root->transform();

        // The backdrop takes every press, so nothing behind the popup reacts.
        UIImage* dim = uishell::MakeImage("Dim", t, {}, {}, Color(0.08f, 0.05f, 0.15f, 0.6f));
        dim->rectTransform()->Stretch();

        // The panel is drawn in slices with 40-wide borders, so its corners keep their shape at
        // this size.
        UIImage* panel = uishell::MakeImage("Panel", t, {0, 40}, {900, 1180}, Color::White());
        panel->sprite = Resources::LoadSprite("ui/play/panel", 128);
        panel->type = ImageType::Sliced;
        panel->border = {40, 40, 40, 40};
        Transform* p = &panel->transform();

        uishell::MakeText("Title", p, {0, 480}, {800, 110}, "LEVEL COMPLETE", 76, uishell::kCoral);
        popup->iconMap = uishell::MakeImage("Icon Map", p, {0, 110}, {760, 570}, uishell::kSand);
        popup->iconMap->preserveAspect = true;
        popup->iconMap->raycastTarget = false;
        popup->nameMap = uishell::MakeText("Name Map", p, {0, -250}, {560, 90}, "", 56, uishell::kBrown);
        // Both reward chips are made at the same spot and hidden. Show decides which appear, and
        // ShowStickerReward moves them apart when both do.
        UIImage* gem = uishell::MakeImage("Gem Reward", p, {0, -330}, {200, 70}, uishell::kSand);
        gem->raycastTarget = false;
        popupkit::MakeIcon("Icon", &gem->transform(), "icon_gem", {-55, 0}, 56);
        popup->gemRewardText =
            uishell::MakeText("Text", &gem->transform(), {30, 2}, {110, 60}, "", 44, uishell::kBrown);
        popup->gemReward = gem->gameObject();
        gem->gameObject()->SetActive(false);
        UIImage* sticker = uishell::MakeImage("Sticker Reward", p, {0, -330}, {200, 70}, uishell::kSand);
        sticker->raycastTarget = false;
        popup->stickerRewardIcon =
            uishell::MakeImage("Icon", &sticker->transform(), {-55, 0}, {60, 60}, Color::White());
        popup->stickerRewardIcon->preserveAspect = true;
        popup->stickerRewardIcon->raycastTarget = false;
        // The text is fixed because a first win grants a single sticker; only the icon changes.
        uishell::MakeText("Text", &sticker->transform(), {30, 2}, {110, 60}, "+1", 44, uishell::kBrown);
        popup->stickerReward = sticker->gameObject();
        sticker->gameObject()->SetActive(false);
        popup->buttonView = popupkit::MakeRoundButton("Button View", p, "icon_view", {-360, -250});
        popup->buttonDownload = popupkit::MakeRoundButton("Button Download", p, "icon_download", {360, -250});

        auto makeButton = [p](const char* name, const char* label, const char* art, Vec2 pos) {
            UIImage* bg = uishell::MakeImage(name, p, pos, {360, 150}, Color::White());
            bg->sprite = Resources::LoadSprite(art, 150);
            bg->type = ImageType::Sliced;
            bg->border = {44, 44, 44, 44};
            Text* text =
                uishell::MakeText("Label", &bg->transform(), {0, 6}, {320, 110}, label, 56, Color::White());
            // The label lies over the button's image, so it must not take presses itself.
            text->raycastTarget = false;
            bg->gameObject()->AddComponent<SoundButton>();
            return bg->gameObject()->AddComponent<Button>();
        };
        // A clear gap between the reward chips (to -365) and the buttons (from -390).
        popup->buttonLobby = makeButton("Button Lobby", "Lobby", "ui/play/button_blue", {-200, -465});
        popup->buttonNextMap = makeButton("Button Next", "Next", "ui/play/button_green", {200, -465});

        popup->Anim = root->AddComponent<Animator>();
        UIBase::AddDefaultAnimations(*popup->Anim, panel->gameObject());
        return root;
    });
}
