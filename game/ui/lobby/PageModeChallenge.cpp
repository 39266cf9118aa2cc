/*
 * Runs a page with a week of day tiles and a bar of day-count gifts. Build creates the objects and
 * notes the upright place of each part of the bar; LoadData reads the day counter and passes each
 * tile its day, then refreshes the bar and gifts. A press acts on the state stored at that last
 * refresh, starting a level, an ad or a claim. LateUpdate watches the page's size and calls
 * Arrange, which moves everything and changes sizeStock, the bar length that the fill is measured
 * against.
 */
#include "game/ui/lobby/PageModeChallenge.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "game/core/GameContext.h"
#include "game/core/RootNotifications.h"
#include "game/hints/HintItemController.h"
#include "game/hints/KeyItemController.h"
#include "game/levels/DataSystem.h"
#include "game/modes/ChestPackTable.h"
#include "game/services/AdsManager.h"
#include "game/services/SDKQXManager.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/SoundButton.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/lobby/UILobbyController.h"

using namespace engine;

namespace {

// Layout, canvas units from the page's centre.
constexpr int kColumns = 4;
// Four tiles with their gaps span 4 * 230 + 3 * 20 = 980 units.
constexpr Vec2 kTile{230, 300};
constexpr float kGap = 20;
// Rows are 330 apart, so two rows run from 560 down to -70. The streak's caption starts at -85, so
// a taller tile or a third row would run into it.
constexpr float kCalendarTop = 560;
constexpr float kTitleWidth = 900;
constexpr float kBarY = -330;
constexpr float kBarLength = 900;
constexpr float kWideBarScale = 0.8f;  // beside the calendar on a landscape page
constexpr Color kLockTint = Color::FromHex(0x8C8C96);
constexpr Color kBarBack = Color::FromHex(0xEAD7B7);
constexpr Color kBarFill = Color::FromHex(0x5CB85C);

// Null when the SDK manager is absent; the callers then keep their NoVideo default.
AdsManager* Ads() {
    return SDKQXManager::Instance() ? SDKQXManager::Instance()->GetAdsManager() : nullptr;
}

void Show(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void Notice(bool noInternet) {
    if (UILobbyController::Instance) UILobbyController::Instance->OpenUINoInternet(noInternet);
}

// A small rounded badge with one word, hidden until its state shows it.
GameObject* Badge(const char* name, Transform* parent, const char* art, const char* word, Vec2 pos) {
    // Nearly the tile's width: the longer languages' words ("VERROUILLÉ", "BLOQUEADO") stay a
    // readable size on the smallest phone.
    UIImage* bg = uishell::MakeImage(name, parent, pos, {kTile.x - 16, 64}, Color::White());
    bg->sprite = Resources::LoadSprite(art, 64);
    bg->type = ImageType::Sliced;
    bg->border = {24, 24, 24, 24};
    bg->raycastTarget = false;
    Text* text = uishell::MakeText("Text", &bg->transform(), {0, 3}, {kTile.x - 26, 56},
                                   engine::TextKey(word), 34, Color::White());
    text->raycastTarget = false;
    bg->gameObject()->SetActive(false);
    return bg->gameObject();
}

}  // namespace

// ---- day tiles ----

void UIItemMapChallenge::InitInfo(int day) {
    // Runs again on the same tile at each load, so everything below has to overwrite what the last
    // day left. In the second week the first tile gets day 8, and so index 7 and a new name.
    _day = day;
    index = day - 1;
    gameObject()->name = "Level " + ModeName(modeCache) + " " + std::to_string(index);
    // The day's picture: the challenge list's map for this day (the list is a cycle).
    const DataSystem* data = DataSystem::Instance;
    // When no level is found the sprites stay as they were, which on a first call means empty.
    if (const InfoLevelShow* info = data ? data->DataConfigLevelInfo.GetLevel(modeCache, index) : nullptr) {
        _sprUnLock = Resources::LoadSprite(info->imageMapMono, 190);
        _sprComplete = Resources::LoadSprite(info->imageMapFull, 190);
        // A locked day uses the same picture as an open one; the tint set at the end tells them
        // apart.
        _sprLock = _sprUnLock;
    }
    if (_txtDay) _txtDay->SetKey("common.day_n", {std::to_string(day)});
    // All four markers go off first, since the tile may have shown a different state before.
    for (GameObject* marker : {_gVideo, _gComplete, _gActive, _gLock}) Show(marker, false);
    const int current = pageModeChallenge ? pageModeChallenge->CurrentDay() : 0;
    // OnClick uses this stored state and does not work it out again, so a change in progress
    // reaches the tile only at the next InitInfo.
    _state = ControllerChallenge::TileState(day, current);
    std::shared_ptr<Sprite> sprite;
    switch (_state) {
        case StateItemMapChallenge::COMPLETE:
            Show(_gComplete, true);
            sprite = _sprComplete;
            break;
        case StateItemMapChallenge::VIDEO:
            Show(_gVideo, true);
            sprite = _sprUnLock;
            break;
        case StateItemMapChallenge::ACTIVE:
            Show(_gActive, true);
            sprite = _sprUnLock;
            break;
        case StateItemMapChallenge::LOCK:
            Show(_gLock, true);
            sprite = _sprLock;
            break;
    }
    if (_iconMap) {
        _iconMap->sprite = sprite;
        // White is set explicitly to remove the tint from a tile that was locked at an earlier
        // load.
        _iconMap->color = _state == StateItemMapChallenge::LOCK ? kLockTint : Color::White();
    }
}

void UIItemMapChallenge::OnClick() {
    switch (_state) {
        case StateItemMapChallenge::ACTIVE:
            OnPlayGame();
            return;
        case StateItemMapChallenge::VIDEO: {
            // The tile may be gone by the time the video ends, so the reward holds a Ref and
            // checks it instead of using a plain pointer.
            Ref<UIItemMapChallenge> self(this);
            auto reward = [self] {
                if (self) self->OnPlayGame();
            };
            AdStatus status = AdStatus::NoVideo;
            // A callback set on the page takes the place of the game's ads. With neither, status
            // stays NoVideo and the player gets the notice instead of a press that does nothing.
            if (pageModeChallenge && pageModeChallenge->showRewarded)
                status = pageModeChallenge->showRewarded(ConstantString::rw_replay_challenge, reward);
            else if (AdsManager* ads = Ads())
                status = ads->ShowRewardedAdsStatus(reward, ConstantString::rw_replay_challenge);
            // Other results need nothing here, because the level starts from the reward callback
            // and not from the returned status.
            if (status == AdStatus::NoVideo || status == AdStatus::NoInternet)
                Notice(status == AdStatus::NoInternet);
            return;
        }
        case StateItemMapChallenge::COMPLETE:
            StartRoutine(ViewRoutine());
            return;
        case StateItemMapChallenge::LOCK:
            return;
    }
}

// Shows an interstitial and then opens the finished map. Only NoInternet stops it: with no ad to
// show, the preview still opens, unlike the rewarded path, where the level needs the reward.
Routine UIItemMapChallenge::ViewRoutine() {
    co_await NextFrame();
    AdStatus status = AdStatus::NoVideo;
    if (pageModeChallenge && pageModeChallenge->showInterstitial)
        status = pageModeChallenge->showInterstitial(ConstantString::inter_view_challenge, [] {});
    else if (AdsManager* ads = Ads())
        status = ads->ShowInterAdsStatus([] {}, ConstantString::inter_view_challenge);
    if (status == AdStatus::NoInternet) {
        Notice(true);
        co_return;
    }
    // The ad's close callback is empty, so the preview is timed by this wait and not by the ad
    // closing.
    co_await WaitSeconds(0.5f);
    if (IGameRoot* root = GameContext::Current().root) root->PlayLevelPreview(modeCache, index);
}

void UIItemMapChallenge::OnPlayGame() {
    // Records the start before the level opens. This uses up the day's free start, so the tile
    // asks for a video once it is refreshed.
    if (!ControllerChallenge::GetPlayLevelFirst(_day)) ControllerChallenge::SetPlayLevelFirst(_day, true);
    if (IGameRoot* root = GameContext::Current().root) root->PlayLevelNormal(modeCache, index);
}

// ---- milestones ----

void ElementQuestModeChallenge::UpdateUI() {
    // One of three gift pictures shows at a time: GiftOn while the day count is not reached, Noti
    // when the gift can be taken, GiftOff once it is claimed. The pass badges depend on the day
    // count alone, so a claimed milestone whose days are passed shows GiftOff with doPass.
    const bool claimed = ControllerChallenge::IsClaimedQuestIndex(index);
    const bool passed = ControllerChallenge::IsPassDay(quantityDay);
    canClaim = !claimed && passed;
    Show(GiftOn, !claimed && !canClaim);
    Show(GiftOff, claimed);
    Show(notPass, !passed);
    Show(doPass, passed);
    Show(Noti, canClaim);
    if (QuantityItem) QuantityItem->SetPlural("page_mode_challenge.days", quantityDay);
}

void ElementQuestModeChallenge::ClaimGift() {
    // Uses the flag from the last UpdateUI, so presses on a milestone that is not due or is
    // already claimed do nothing.
    if (!canClaim) return;
    const GameContext context = GameContext::Current();
    UILobbyController* lobby = UILobbyController::Instance;
    // Paying needs the lobby to show the reward and both the hint and key controllers to receive
    // it. If one is missing, ClaimQuest is told not to pay and gets an empty pack list and null
    // controllers.
    const bool pay = lobby && context.hints && context.keys;
    const std::optional<PackageReward> paid = ControllerChallenge::ClaimQuest(
        {index, quantityDay}, pay,
        pay ? ChestPackTable::Load().PackOpenChestLowRate : std::vector<PackageReward>{},
        pay ? context.hints : nullptr, pay ? context.keys : nullptr);
    canClaim = false;
    // The key event and the popup follow only when ClaimQuest returned a reward, so a claim that
    // paid nothing shows nothing.
    if (paid && lobby) {
        RootNotifications::EV_ADD_KEY_ITEM.Raise();
        lobby->OpenUIReward(*paid);
    }
    // Works out canClaim again from the saved claim state and swaps the gift picture.
    UpdateUI();
}

// ---- the page ----

void PageModeChallenge::LoadData() {
    // The counter is stored before InitMap because the tiles read it back through CurrentDay.
    _currentDay = ControllerChallenge::StartCounter();
    _isDataLoaded = true;
    InitMap();
}

// Integer division drops the days already gone in the week: day 10 gives 9 / 7 * 7 + 1 = 8, while
// day 7 gives 1. A value below 1 is treated as day 1.
int PageModeChallenge::FirstDayShown(int currentDay) {
    // A crafted counter near the top of the int range still leaves room for its week's tiles.
    currentDay = std::clamp(currentDay, 1, std::numeric_limits<int>::max() - kDaysPerWeek);
    return (currentDay - 1) / kDaysPerWeek * kDaysPerWeek + 1;
}

// Tile k shows day first + k, so on day 10 the seven tiles run from day 8 to day 14. The position
// in _maps is therefore the day's place in the week.
void PageModeChallenge::InitMap() {
    const int first = FirstDayShown(_currentDay);
    for (size_t k = 0; k < _maps.size(); ++k)
        if (_maps[k]) _maps[k]->InitInfo(first + static_cast<int>(k));
    InitUIQuest();
}

void PageModeChallenge::InitUIQuest() {
    if (progress) {
        auto* rt = progress->rectTransform();
        // The fill's pivot is at its left end, so changing the width alone makes it grow to the
        // right. The day comes from ControllerChallenge and not from _currentDay, so this also
        // works when Arrange calls it before the first LoadData.
        rt->sizeDelta.x =
            ControllerChallenge::ProgressFraction(ControllerChallenge::GetCurrentDayMapChallenge()) *
            sizeStock;
    }
    for (ElementQuestModeChallenge* element : lstElement)
        if (element) element->LoadData();
}

void PageModeChallenge::Arrange() {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    const Rect page = rt->rect();
    const Canvas* canvas = RootCanvasOf(gameObject());
    const bool wide = canvas && canvas->isLandscape();
    const int days = static_cast<int>(_maps.size());
    // Upright: the reference's calendar under the title, the streak below it. Wide: the calendar
    // from the page's top on the left, the title and the streak beside it on the right.
    const float calendarX = wide ? -page.w / 2 + 545 : 0;
    // On a wide page the calendar's centre is 545 from the left edge, and as it is 980 wide that
    // leaves a margin of 55. Its top stays 10 below the page's top.
    const float calendarTop = wide ? page.h / 2 - 10 : kCalendarTop;
    for (int k = 0; k < days; ++k) {
        if (!_maps[k]) continue;
        const int row = k / kColumns, col = k % kColumns;
        const int inRow = std::min(kColumns, days - row * kColumns);
        // Centres each row on calendarX by its own number of tiles. With seven days the first row
        // sits at -375, -125, 125 and 375, and the second, with three tiles, at -250, 0 and 250.
        const float x = calendarX + (col - (inRow - 1) / 2.0f) * (kTile.x + kGap);
        const float y = calendarTop - kTile.y / 2 - row * (kTile.y + kGap + 10);
        _maps[k]->gameObject()->GetComponent<RectTransform>()->anchoredPosition = {x, y};
    }
    // The streak's caption tops it; wide, it goes under the title, its bar a little shorter.
    const Vec2 shift = wide ? Vec2{page.w / 2 - 470, page.h / 2 - 138 - (kBarY + 245)} : Vec2{};
    // The vertical shift puts the caption's upper edge (kBarY + 245, its centre plus half its
    // height) 138 below the page's top, which is 10 under the title's lower edge. The bar's centre
    // lands 470 from the right edge.
    const float barScale = wide ? kWideBarScale : 1.0f;
    // Starts from the stored upright places and not the current ones, so repeated calls do not add
    // up. Only x is scaled: the bar's left end goes from -450 to -360, and the milestones keep
    // their places along the shorter bar.
    for (const Placed& part : streak_)
        part.rt->anchoredPosition = {part.upright.x * barScale + shift.x, part.upright.y + shift.y};
    if (title_) {
        // Wide, the title keeps to the room right of the calendar (a long language's title would
        // otherwise run across its tiles).
        const float calendarRight = calendarX + (kColumns - 1) / 2.0f * (kTile.x + kGap) + kTile.x / 2;
        // The 40 is 20 on each side of the title. On a page 1920 wide the calendar ends at x = 75,
        // so the room is 960 - 75 - 40 = 845 and the title shrinks from 900 to that.
        const float room = page.w / 2 - calendarRight - 40;
        title_->sizeDelta.x = wide ? std::min(kTitleWidth, room) : kTitleWidth;
        title_->anchoredPosition = {wide ? calendarRight + 20 + title_->sizeDelta.x / 2 : 0, -8};
    }
    // Must change before InitUIQuest below, which multiplies it by the progress; otherwise the
    // fill would keep the old bar's length.
    sizeStock = kBarLength * barScale;
    if (back_) back_->sizeDelta.x = sizeStock;
    InitUIQuest();
    // Remembering the size is what stops LateUpdate from arranging again on every frame.
    arrangedFor_ = {page.w, page.h};
}

void PageModeChallenge::LateUpdate() {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    const Rect page = rt->rect();
    // arrangedFor_ starts at -1, -1, so the first pass always arranges. The half-unit margin
    // ignores rounding noise, and a turn of the screen is noticed through the size it changes.
    if (std::abs(page.w - arrangedFor_.x) > 0.5f || std::abs(page.h - arrangedFor_.y) > 0.5f) Arrange();
}

PageModeChallenge* PageModeChallenge::Build(Transform* page) {
    auto* self = page->gameObject()->AddComponent<PageModeChallenge>();
    // The title hangs from the page's top edge, just above the tiles.
    Text* title =
        uishell::MakeText("Title", page, {0, -8}, {kTitleWidth, 120},
                          engine::TextKey("page_mode_challenge.daily_challenge"), 72, uishell::kCoral);
    title->rectTransform()->anchorMin = title->rectTransform()->anchorMax = {0.5f, 1};
    title->rectTransform()->pivot = {0.5f, 1};
    self->title_ = title->rectTransform();

    // One tile a day of the week, four to a line, the last line centred (with no challenge maps,
    // no tiles). Which days they show is set at each load.
    const DataSystem* data = DataSystem::Instance;
    // Without challenge maps _maps stays empty, and the loops in InitMap and Arrange then have
    // nothing to do; the streak is still built.
    const bool hasMaps = data && data->LevelModeCount(EModeGamePlay::MODE_CHALLENGE) > 0;
    const int days = hasMaps ? kDaysPerWeek : 0;
    for (int k = 0; k < days; ++k) {
        const int row = k / kColumns, col = k % kColumns;
        const int inRow = std::min(kColumns, days - row * kColumns);
        // The same upright placing that Arrange uses, so a change to the spacing has to be made in
        // both.
        const float x = (col - (inRow - 1) / 2.0f) * (kTile.x + kGap);
        const float y = kCalendarTop - kTile.y / 2 - row * (kTile.y + kGap + 10);
        UIImage* bg = uishell::MakeImage("", page, {x, y}, kTile, Color::White());
        GameObject* go = bg->gameObject();
        go->name = "Level " + ModeName(EModeGamePlay::MODE_CHALLENGE) + " " + std::to_string(k);
        bg->sprite = Resources::LoadSprite("ui/play/panel", 128);
        bg->type = ImageType::Sliced;
        bg->border = {40, 40, 40, 40};
        Transform* t = &go->transform();

        auto* tile = go->AddComponent<UIItemMapChallenge>();
        tile->index = k;
        // The tile needs its page for the current day and for the page's ad callbacks.
        tile->pageModeChallenge = self;
        tile->_iconMap = uishell::MakeImage("Icon Map", t, {0, 35}, {190, 190}, Color::White());
        tile->_iconMap->preserveAspect = true;
        tile->_iconMap->raycastTarget = false;
        tile->_txtDay = uishell::MakeText("Day", t, {0, -105}, {210, 60}, "", 44, uishell::kBrown);
        tile->_txtDay->raycastTarget = false;
        // The four badges share one spot, which works because InitInfo shows only the one for the
        // tile's state.
        tile->_gActive = Badge("Active", t, "ui/play/button_green", "badge.play", {0, -40});
        tile->_gVideo = Badge("Video", t, "ui/play/button_blue", "badge.video", {0, -40});
        tile->_gComplete = Badge("Complete", t, "ui/play/button_green", "badge.done", {0, -40});
        tile->_gLock = Badge("Lock", t, "ui/play/button_blue", "badge.locked", {0, -40});
        tile->_gLock->GetComponent<UIImage>()->color = kLockTint;
        go->AddComponent<SoundButton>();
        go->AddComponent<Button>()->onClick.AddListener([ref = Ref<UIItemMapChallenge>(tile)] {
            if (ref) ref->OnClick();
        });
        // Added in day order, which InitMap and Arrange both count on.
        self->_maps.push_back(tile);
    }

    // The milestones along the bar: nine days fill it.
    Text* caption = uishell::MakeText("Streak", page, {0, kBarY + 210}, {900, 70},
                                      engine::TextKey("page_mode_challenge.play_every_day_for_gifts"), 46,
                                      uishell::kBrown);
    caption->raycastTarget = false;
    UIImage* back = uishell::MakeImage("Progress Back", page, {0, kBarY}, {self->sizeStock, 40}, kBarBack);
    back->raycastTarget = false;
    self->back_ = back->rectTransform();
    // Starts with no width at the bar's left end, x = -450; InitUIQuest gives it its length.
    self->progress = uishell::MakeImage("Progress", page, {-self->sizeStock / 2, kBarY}, {0, 40}, kBarFill);
    self->progress->rectTransform()->pivot = {0, 0.5f};
    self->progress->raycastTarget = false;
    // Noted while sizeStock is still the full 900, as Arrange scales these places down itself. The
    // milestones are added to the same list below.
    for (Graphic* part :
         {static_cast<Graphic*>(caption), static_cast<Graphic*>(back), static_cast<Graphic*>(self->progress)})
        self->streak_.push_back({part->rectTransform(), part->rectTransform()->anchoredPosition});
    for (const QuestChallenge& quest : ControllerChallenge::Quests()) {
        // Places the milestone by its share of the full bar: 3 days out of 9 gives -450 + 900 / 3
        // = -150. A count above the full bar stops at the right end. The cast keeps the division
        // from being rounded down to whole numbers.
        const float x =
            -self->sizeStock / 2 + self->sizeStock * std::min(1.0f, static_cast<float>(quest.quantityDay) /
                                                                        ControllerChallenge::kDaysFullBar);
        // The clear image gives the milestone one press area of 140 by 200, larger than its small
        // badge.
        UIImage* spot = uishell::MakeImage("", page, {x, kBarY + 20}, {140, 200}, Color(0, 0, 0, 0));
        GameObject* go = spot->gameObject();
        go->name = "Milestone " + std::to_string(quest.index);
        Transform* t = &go->transform();
        auto* element = go->AddComponent<ElementQuestModeChallenge>();
        element->index = quest.index;
        element->quantityDay = quest.quantityDay;
        // Both badges are the same picture in the same place; the tint and UpdateUI's choice of
        // one tell passed from not passed.
        element->notPass = popupkit::MakeIcon("Not Pass", t, "badge", {0, 0}, 50)->gameObject();
        element->notPass->GetComponent<UIImage>()->color = kLockTint;
        element->doPass = popupkit::MakeIcon("Do Pass", t, "badge", {0, 0}, 50)->gameObject();
        element->doPass->GetComponent<UIImage>()->color = kBarFill;
        element->GiftOn = popupkit::MakeIcon("Gift On", t, "icon_gift", {0, 85}, 100)->gameObject();
        element->GiftOff = popupkit::MakeIcon("Gift Off", t, "icon_gift", {0, 85}, 100)->gameObject();
        element->GiftOff->GetComponent<UIImage>()->color = Color(1, 1, 1, 0.35f);
        // Claimable: the gift, larger, with a dot that says so.
        element->Noti = popupkit::MakeIcon("Noti", t, "icon_gift", {0, 90}, 120)->gameObject();
        // A child of Noti, so it appears and disappears with it and UpdateUI need not handle it.
        popupkit::MakeIcon("Dot", &element->Noti->transform(), "badge", {45, 45}, 40);
        element->QuantityItem = uishell::MakeText("Days", t, {0, -65}, {160, 50}, "", 36, uishell::kBrown);
        element->QuantityItem->raycastTarget = false;
        go->AddComponent<SoundButton>();
        go->AddComponent<Button>()->onClick.AddListener([ref = Ref<ElementQuestModeChallenge>(element)] {
            if (ref) ref->ClaimGift();
        });
        self->lstElement.push_back(element);
        self->streak_.push_back({spot->rectTransform(), spot->rectTransform()->anchoredPosition});
    }
    return self;
}

Button* PageModeChallenge::MakeButtonModeChallenge(Transform* parent, Vec2 pos,
                                                   std::function<void()> goToPage) {
    // Takes its name from the shared constant, so code that looks the button up by name should use
    // the same one.
    UIImage* bg = uishell::MakeImage(kButtonModeChallenge, parent, pos, {150, 150}, Color::White());
    bg->sprite = Resources::LoadSprite("ui/play/round_button", 150);
    popupkit::MakeIcon("Icon", &bg->transform(), "icon_heart", {0, 6}, 86);
    bg->gameObject()->AddComponent<SoundButton>();
    Button* button = bg->gameObject()->AddComponent<Button>();
    button->onClick.AddListener(std::move(goToPage));
    return button;
}
