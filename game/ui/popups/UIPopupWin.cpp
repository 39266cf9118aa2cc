/*
 * Ends a won level: shows the finished picture, pays the first-win rewards once and leads the
 * player on to the next level, the lobby or the event's map. LoadData or LoadDataEvent fills the
 * popup and then calls Show, which uses the cached mode and level to decide whether rewards are
 * due. Leaving goes through LeaveRoutine, which may try an interstitial before NextMap or the
 * lobby. `leaving_` and `ShowVid` carry the player's choices between the button handlers and the
 * routines. Two prefabs share this class and each sets only some of the widgets, so the methods
 * test widget pointers before use.
 */
#include "game/ui/popups/UIPopupWin.h"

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
#include "game/core/GameContext.h"
#include "game/core/ModeRules.h"
#include "game/core/PrefKeys.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/hints/KeyItemController.h"
#include "game/levels/ControllerItemModeNormal.h"
#include "game/levels/DataSystem.h"
#include "game/modes/ControllerItemDIY.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/SDKQXManager.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/SoundButton.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/popups/UIGameplayController.h"
#include "game/ui/popups/UINoInternet.h"
#include "game/ui/sound/SoundManager.h"

using namespace engine;

std::string UIPopupWin::KeyWinLogged(EModeGamePlay mode, int level) {
    return PrefKeys::ModeIndex(PrefKeys::KEY_SAVE_, mode, level);
}

void UIPopupWin::OnEnable() {
    UIBase::OnEnable();
    // The plain prefab sets the first four buttons and the event prefab only `buttonPlayEvent_`,
    // so in either form some of these pointers are null.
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
    // Reset on closing, so that a popup object shown again accepts a new tap on "Next" or "Lobby";
    // otherwise both handlers would return at once.
    leaving_ = false;
    UIBase::OnDisable();
}

void UIPopupWin::LoadData(EModeGamePlay mode, int level) {
    if (ModeRules::Of(mode).recordsLevelReach) AnalyticsManager::LogFirstWinMap(level);
    // These two must be set before Show is called below, because Show builds the first-win key
    // from them and picks the rewards by `cacheMode`.
    cacheMode = mode;
    cacheLevel = level;
    DataSystem* catalogue = DataSystem::Instance;
    const InfoLevelShow* info = catalogue ? catalogue->DataConfigLevelInfo.GetLevel(mode, level) : nullptr;
    // A copy is kept, and a level the catalogue doesn't have gives a default entry, so the lines
    // below can read its fields without a null test.
    cacheLevelInfo = info ? *info : InfoLevelShow{};
    uishell::ShowDataName(nameMap, "level_name.", cacheLevelInfo.name);
    if (iconMap && !cacheLevelInfo.imageMapFull.empty()) {
        iconMap->sprite = Resources::LoadSprite(cacheLevelInfo.imageMapFull, 512);
        // The prefab tints the empty frame with kSand. White removes that tint from a loaded
        // picture; when loading fails, the sand colour stays as the placeholder.
        if (iconMap->sprite) iconMap->color = Color::White();
    }
    if (buttonNextMap) {
        // The mode being played decides, not the one the popup was given.
        const ModeRule& current = ModeRules::Of(GameContext::Current().level.mode);
        // One reason is enough to hide the button. The order matters too: the test for a missing
        // catalogue comes before the two calls that dereference it.
        bool noNext = current.hidesNext || !catalogue ||
                      catalogue->DataConfigLevelInfo.IsEndLeveMain(level) ||
                      !NextLevelOf(mode, level, *catalogue);
        buttonNextMap->gameObject()->SetActive(!noNext);
    }
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundWinGame();
    Show();
    // A challenge day, or the event's own map while the event is on, ends with a free chest.
    const bool eventOpen = catalogue && catalogue->EventOpen && catalogue->EventOpen();
    const bool eventMap = mode == EModeGamePlay::MODE_COLLECT && cacheLevelInfo.isEventMap && eventOpen;
    if (UIGameplayController::Instance && (ModeRules::Of(mode).freeChestOnWin || eventMap))
        UIGameplayController::Instance->OpenUIOpenChestNoKey();
    // The rate request opens by itself over the win popup, so it waits for whatever the player
    // has open over it (the chest and what it held) to close; with nothing there, at once.
    IGameRoot* root = GameContext::Current().root;
    // This check must stay below the chest: NothingOverIt looks at what is open now, so asked
    // earlier it would miss the chest and the rate request would open at once.
    if (offerRate && root && !root->IsShowRate(level)) {
        if (NothingOverIt())
            OfferRate(level);
        else
            StartRoutine(OfferRateLater(level));
    }
}

bool UIPopupWin::NothingOverIt() const {
    const UIGameplayController* registry = UIGameplayController::Instance;
    if (!registry) return true;
    // Empty slots and this popup are skipped, and so is a popup that is still active but already
    // closing. The wait in OfferRateLater can therefore end while a chest plays its closing
    // animation.
    for (const Ref<UIBase>& ui : registry->lstUI)
        if (ui && ui.Get() != this && ui->gameObject()->activeInHierarchy() && !ui->isClosing()) return false;
    return true;
}

// The offer is used up only when its popup really opened.
void UIPopupWin::OfferRate(int level) {
    IGameRoot* root = GameContext::Current().root;
    // IsShowRate is asked again although LoadData has just asked it, because OfferRateLater may
    // arrive here much later and the answer can have changed. The `&&` chain opens the popup last,
    // after the other tests have passed.
    if (root && !root->IsShowRate(level) && UIGameplayController::Instance &&
        UIGameplayController::Instance->OpenUIRate())
        root->SetShowRate(true);
}

Routine UIPopupWin::OfferRateLater(int level) {
    co_await WaitUntil([this] { return NothingOverIt(); });
    // Not while the player is leaving the won level.
    if (!leaving_) OfferRate(level);
}

// Mode and level are those of the level just won, not of the event's map, so Show pays the won
// level's first win here as well. Unlike LoadData, this path opens no chest and makes no rate
// request.
void UIPopupWin::LoadDataEvent(EModeGamePlay mode, int level) {
    if (ModeRules::Of(mode).recordsLevelReach) AnalyticsManager::LogFirstWinMap(level);
    cacheMode = mode;
    cacheLevel = level;
    // The whole button group is hidden before opening; ShowEventButtonsLater turns it on again
    // after kEventButtonsDelay.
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

void UIPopupWin::ClickMapEvent() {
    const DataSystem* catalogue = DataSystem::Instance;
    const InfoLevelShow* info =
        catalogue ? catalogue->DataConfigLevelInfo.GetLevel(EModeGamePlay::MODE_COLLECT, kEventMapIndex)
                  : nullptr;
    if (!info || !info->UnlockByAds) return;
    AdsManager* ads = SDKQXManager::Instance() ? SDKQXManager::Instance()->GetAdsManager() : nullptr;
    if (!ads) return;
    // The callback may run after this method has returned, so it takes the amount by value instead
    // of keeping `info`, and it fetches a new GameContext for the same reason.
    const int require = info->requireUnlock;
    const AdStatus status = ads->ShowRewardedAdsStatus(
        [require] {
            AnalyticsManager::LogEventByName("PGR_VIEW_VIDEO_NOEL");
            const GameContext context = GameContext::Current();
            // Both are needed before anything is recorded: the store notes the watched video and
            // the root then starts the map, so neither step happens alone.
            if (!context.root || !context.store) return;
            context.store->SeenAdsUnlockMapCollection(EModeGamePlay::MODE_COLLECT, kEventMapIndex, require);
            context.root->PlayLevelNormal(EModeGamePlay::MODE_COLLECT, kEventMapIndex);
        },
        ConstantString::rw_ads_unlock_map);
    // Just these two results bring up the no-internet popup, and its argument tells a missing
    // connection from a missing video. With other results the click ends here without a message.
    if ((status == AdStatus::NoVideo || status == AdStatus::NoInternet) && UIGameplayController::Instance)
        UIGameplayController::Instance->OpenUINoInternet(status == AdStatus::NoInternet);
}

void UIPopupWin::Show() {
    // A picture downloaded in an earlier opening must not spare this one its interstitial.
    ShowVid = false;
    const GameContext context = GameContext::Current();
    IGameRoot* root = context.root;
    std::string key = KeyWinLogged(cacheMode, cacheLevel);
    int gems = 0;
    std::vector<int> stickers;
    // A missing key reads as false, which means a first win. On a repeat win `gems` stays 0 and
    // `stickers` stays empty, so both reward rows are hidden below.
    if (!QXPlayerPrefs::GetBool(key, false)) {
        if (root) root->ShowLogLevelWin();
        // The first win pays its gems; they and the mark that they were paid land together.
        gems = root && context.keys ? FirstWinGems(cacheMode, DataSystem::Instance) : 0;
        // The batch lives until the end of this block, so the gems, the stickers and the SetBool
        // mark are all written inside it. Moving the mark out of the block would separate it from
        // the payment it stands for.
        engine::Prefs::Batch batch;
        if (gems > 0) {
            context.keys->AddGem(gems);
            context.keys->SaveData();
        }
        // And DIY stickers from the picture just finished, with the same mark.
        if (ModeRules::Of(cacheMode).firstWinSticker && root) {
            const DataSystem* catalogue = DataSystem::Instance;
            // A null template is allowed: FirstWinStickers then falls back to a random sticker.
            stickers = FirstWinStickers(
                context.diy, catalogue && catalogue->prefMap ? &catalogue->prefMap->json : nullptr);
        }
        QXPlayerPrefs::SetBool(key, true);
    }
    if (gemReward) gemReward->SetActive(gems > 0);
    if (gemRewardText) gemRewardText->text = "+" + std::to_string(gems);
    ShowStickerReward(stickers, gems > 0);
    // Outside the first-win block on purpose of the flow: it runs at each opening, repeat wins
    // included.
    if (root) root->SetWinLevelMax();
    // The base class opens the popup last, when the reward rows already have their final state.
    UIBase::Show();
}

void UIPopupWin::ShowStickerReward(const std::vector<int>& stickers, bool besideGems) {
    if (!stickerReward) return;
    stickerReward->SetActive(!stickers.empty());
    if (stickers.empty()) return;
    if (stickerRewardText) stickerRewardText->text = "+" + std::to_string(stickers.size());
    const DataSystem* catalogue = DataSystem::Instance;
    const std::string icon = catalogue ? catalogue->DataDIY.GetInfo(stickers.front()).Icon : std::string();
    // With no icon path the sprite is cleared, so a picture from an earlier reward cannot remain.
    if (stickerRewardIcon)
        stickerRewardIcon->sprite = icon.empty() ? nullptr : Resources::LoadSprite(icon, 64);
    // Side by side with the gems, else where the gems would be.
    auto place = [](GameObject* row, float x) {
        // Just x changes; the height set in RegisterPrefab is kept, so both rows stay on one line.
        if (auto* rt = row ? row->GetComponent<RectTransform>() : nullptr)
            rt->anchoredPosition = {x, rt->anchoredPosition.y};
    };
    // With both rewards the rows are centred at -110 and 110. Each is 200 wide, so they span -210
    // to -10 and 10 to 210, with 20 between them. A sticker alone is centred at 0.
    place(gemReward, besideGems ? -kRewardGap : 0);
    place(stickerReward, besideGems ? kRewardGap : 0);
}

std::vector<int> UIPopupWin::FirstWinStickers(ControllerItemDIY* diy, const nlohmann::json* mapTemplate) {
    const DataSystem* catalogue = DataSystem::Instance;
    // Without a collection to add to, or with an empty sticker catalogue, nothing is paid and the
    // caller gets an empty list. This also keeps GetRandomItem from being asked to draw from
    // nothing.
    if (!diy || !catalogue || catalogue->DataDIY.DictItem.empty()) return {};
    std::vector<int> ids;
    if (mapTemplate) ids = diy->PickWinStickers(catalogue->DataDIY.StickersOf(*mapTemplate));
    // Reached without a template, and also when PickWinStickers found nothing to give from the
    // picture.
    if (ids.empty()) {
        const int id = catalogue->DataDIY.GetRandomItem().ID;
        // The drawn id must exist in the catalogue before it is granted; otherwise the list stays
        // empty and the sticker row is hidden.
        if (catalogue->DataDIY.DictItem.count(id)) ids.push_back(id);
    }
    // The first is shown on the next DIY visit; the popup here shows how many came.
    for (size_t i = 0; i < ids.size(); ++i) diy->GrantItem(ids[i], i == 0);
    return ids;
}

int UIPopupWin::FirstWinGems(EModeGamePlay mode, const DataSystem* catalogue) {
    if (!catalogue || !ModeRules::Of(mode).firstWinGems) return 0;
    return catalogue->QuantityGemWinLevel;
}

void UIPopupWin::ClickNextMap() {
    if (leaving_) return;
    // Set before the routine starts, since the routine waits at least a frame and further taps can
    // arrive meanwhile. It also blocks ViewMapCurrent and a rate request that is still waiting.
    leaving_ = true;
    StartRoutine(LeaveRoutine(true));
}

void UIPopupWin::BackToHomeScreen() {
    if (leaving_) return;
    leaving_ = true;
    StartRoutine(LeaveRoutine(false));
}

Routine UIPopupWin::LeaveRoutine(bool nextLevel) {
    co_await NextFrame();
    // After a download the ad and the half-second wait are both skipped, and the player moves on
    // after one frame.
    if (!ShowVid) {
        AdsManager* ads = SDKQXManager::Instance() ? SDKQXManager::Instance()->GetAdsManager() : nullptr;
        // The ad's callback is empty, so the way out does not depend on it: after the fixed wait
        // below the routine goes on whatever the status was.
        if (ads && ads->ShowInterAdsStatus([] {}, kPlacementInter, true) == AdStatus::NoInternet)
            UINoInternet::OpenInScene(true);
        co_await WaitSeconds(0.5f);
    }
    if (nextLevel) {
        NextMap();
    } else {
        if (IGameRoot* root = GameContext::Current().root) root->LoadSceneLobby();
        Hide();
    }
}

std::optional<UIPopupWin::LevelRef> UIPopupWin::NextLevelOf(EModeGamePlay mode, int level,
                                                            const DataSystem& catalogue) {
    // Bounds check shared by all the cases: an index outside the list gives nullopt. That covers
    // both the end of a run and a following list that is empty.
    auto inList = [&catalogue](EModeGamePlay m, int i) -> std::optional<LevelRef> {
        if (i < 0 || i >= catalogue.LevelModeCount(m)) return std::nullopt;
        return LevelRef{m, i};
    };
    // With 100 levels in the list, index 99 is the last. From 99, MainThenClone goes to clone
    // level 0 and SameList asks for 100, which inList refuses; from 98 both go to 99.
    const bool last = level == catalogue.LevelModeCount(mode) - 1;
    switch (ModeRules::Of(mode).next) {
        case ModeNext::MainThenClone:
            return last ? inList(EModeGamePlay::MODE_CLONE_LEVEL, 0) : inList(mode, level + 1);
        case ModeNext::TestThenMain:
            return last ? inList(EModeGamePlay::MAIN, 0) : inList(mode, level + 1);
        case ModeNext::SameList:
            return inList(mode, level + 1);
        case ModeNext::None:
            break;
    }
    return std::nullopt;
}

void UIPopupWin::NextMap() {
    const GameContext context = GameContext::Current();
    IGameRoot* root = context.root;
    // The won level is saved before the next one is started, and also when no level follows.
    if (root) root->SaveData(cacheLevel);
    DataSystem* catalogue = DataSystem::Instance;
    // The target is worked out again from the cached level, not taken from the button's state.
    // Without one the popup is hidden and no level is started.
    std::optional<LevelRef> next = catalogue ? NextLevelOf(cacheMode, cacheLevel, *catalogue) : std::nullopt;
    if (root && next) {
        // A level already won opens as it was left, to look at; a new one starts afresh.
        const ControllerItemModeNormal* store = context.store;
        if (store && store->IsClearMap(next->mode, next->index))
            root->PlayLevelPreview(next->mode, next->index);
        else
            root->PlayLevelNormal(next->mode, next->index);
    }
    Hide();
}

void UIPopupWin::ViewMapCurrent() {
    // Looking at the picture keeps the player in this level, so it is refused once a way out has
    // begun. `leaving_` is not set here.
    if (leaving_) return;
    if (UIGameplayController* registry = UIGameplayController::Instance;
        registry && registry->showFinishedPicture)
        registry->showFinishedPicture();
    Hide();
}

void UIPopupWin::ClickDownloadImage() {
    if (IGameRoot* root = GameContext::Current().root) root->DownloadImage(ConstantString::image_win);
    // LeaveRoutine reads this flag; Show clears it at the next opening.
    ShowVid = true;
}

void UIPopupWin::RegisterPrefabEvent() {
    Prefabs::Register(kPathEvent, [](Transform* parent) {
        popupkit::Frame f =
            popupkit::MakeFrame(kObjectNameEvent, parent, {900, 1000}, engine::TextKey("title.season_event"));
        auto* popup = f.root->AddComponent<UIPopupWin>();
        popup->ButtonClose = f.close;
        Transform* p = &f.panel->transform();
        uishell::MakeText("Message", p, {0, 320}, {780, 130},
                          engine::TextKey("popup_win.a_special_picture_is_waiting"), 50, uishell::kBrown);
        popup->iconMap = uishell::MakeImage("Icon Map", p, {0, 50}, {640, 380}, uishell::kSand);
        popup->iconMap->preserveAspect = true;
        popup->iconMap->raycastTarget = false;
        // The button sits in a stretched container of its own, so that LoadDataEvent can hide and
        // show the group through `handleButton` without touching the picture or the message.
        GameObject* buttons = CreateUiObject("Buttons", p);
        buttons->GetComponent<RectTransform>()->Stretch();
        popup->handleButton = buttons;
        popup->buttonPlayEvent_ =
            popupkit::MakeButton("Button Play Event", &buttons->transform(), engine::TextKey("button.play"),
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

        UIImage* panel = uishell::MakeImage("Panel", t, {0, 40}, {900, 1180}, Color::White());
        panel->sprite = Resources::LoadSprite("ui/play/panel", 128);
        panel->type = ImageType::Sliced;
        panel->border = {40, 40, 40, 40};
        Transform* p = &panel->transform();

        uishell::MakeText("Title", p, {0, 480}, {800, 110}, engine::TextKey("popup_win.level_complete"), 76,
                          uishell::kCoral);
        popup->iconMap = uishell::MakeImage("Icon Map", p, {0, 110}, {760, 570}, uishell::kSand);
        popup->iconMap->preserveAspect = true;
        popup->iconMap->raycastTarget = false;
        // The rows below the picture are stacked by hand: the picture ends at -175, the name runs
        // from -205 to -295 and the reward rows from -295 to -365. A taller name would run into
        // the rewards. The round buttons at x -360 and 360 flank the name, which ends at -280 and
        // 280.
        popup->nameMap = uishell::MakeText("Name Map", p, {0, -250}, {560, 90}, "", 56, uishell::kBrown);
        // Both reward rows are built at the same centred place and start inactive. Show decides
        // which appear, and ShowStickerReward moves them apart when both do.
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
        popup->stickerRewardText =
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
            Text* text = uishell::MakeText("Label", &bg->transform(), {0, 6}, {320, 110},
                                           engine::TextKey(label), 56, Color::White());
            text->raycastTarget = false;
            bg->gameObject()->AddComponent<SoundButton>();
            return bg->gameObject()->AddComponent<Button>();
        };
        // A clear gap between the reward chips (to -365) and the buttons (from -390).
        popup->buttonLobby = makeButton("Button Lobby", "button.lobby", "ui/play/button_blue", {-200, -465});
        popup->buttonNextMap = makeButton("Button Next", "button.next", "ui/play/button_green", {200, -465});

        popup->Anim = root->AddComponent<Animator>();
        UIBase::AddDefaultAnimations(*popup->Anim, panel->gameObject());
        return root;
    });
}
