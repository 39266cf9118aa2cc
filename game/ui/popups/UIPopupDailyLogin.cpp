/*
 * Shows the login calendar and pays out its days. UIPopupDailyLogin::LoadData joins two sources
 * for each tile, the configured reward and the player's claim state, and shows the claim buttons
 * if some tile is claimable. Both buttons end in ClaimOldestDay, which marks the day, grants the
 * pack and raises a signal. The open popup listens to that signal and reloads its tiles, so the
 * claim code doesn't touch the tiles itself.
 */
#include "game/ui/popups/UIPopupDailyLogin.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameContext.h"
#include "game/core/RootNotifications.h"
#include "game/levels/DataSystem.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/RewardGrant.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/lobby/UILobbyController.h"

using namespace engine;

namespace {

constexpr Vec2 kTileSize{220, 300};

DailyLoginRewardController* Controller() {
    return GameContext::Current().dailyLogin;
}

// Points into the DataSystem instance, so it is fetched for each use and not kept. It is null
// while there is no instance.
const DataDailyLoginReward* Calendar() {
    return DataSystem::Instance ? &DataSystem::Instance->DataConfigRewardLogin : nullptr;
}

const DataConfigShop* Shop() {
    return DataSystem::Instance ? &DataSystem::Instance->DataConfigShop : nullptr;
}

void SetIcon(UIImage* icon, const std::string& path) {
    // An empty path leaves the present sprite in place.
    if (!icon || path.empty()) return;
    icon->sprite = Resources::LoadSprite(path, 160);
}

}  // namespace

// Here reward is what the day pays and control is the player's state for it. Either may be absent:
// without control the tile is neither claimable nor claimed.
void LoginElement::LoadData(const std::optional<RewardLogin>& reward,
                            const std::optional<RewardClaim>& control) {
    cacheReward = reward;
    canClaim = control && control->isLogin && !control->isClaim;
    const bool claimed = control && control->isClaim;
    if (backgroundOff) backgroundOff->SetActive(claimed);
    if (backgroundFx) backgroundFx->SetActive(canClaim);
    // Day indexes start at 0 and titles at 1, so index 0 is shown as day 1. The index in the claim
    // state is preferred, with the tile's own as the fallback.
    if (title) title->SetKey("common.day_n", {std::to_string((control ? control->indexDay : indexDay) + 1)});
    // The title and both highlights are already set, so a day without a configured reward still
    // shows its state; its icon and amount stay as they were.
    if (!reward) return;
    const LoginPack& pack = reward->packReward;
    const DataConfigShop* shop = Shop();
    // A pack with all three kinds gets the gift icon and no number, as one figure couldn't
    // describe it. Otherwise the first kind present decides, in the order glass, direction, key: 2
    // glasses alone read "+2".
    if (pack.QuantityGlass > 0 && pack.QuantityDirection > 0 && pack.QuantityKey > 0) {
        if (shop) SetIcon(iconItem, shop->IconGift);
        if (quantity) quantity->text = "";
    } else if (pack.QuantityGlass > 0) {
        if (shop) SetIcon(iconItem, shop->IconHintGlass);
        if (quantity) quantity->text = "+" + std::to_string(pack.QuantityGlass);
    } else if (pack.QuantityDirection > 0) {
        if (shop) SetIcon(iconItem, shop->IconHintDirection);
        if (quantity) quantity->text = "+" + std::to_string(pack.QuantityDirection);
    } else if (pack.QuantityKey > 0) {
        if (shop) SetIcon(iconItem, shop->IconKey);
        if (quantity) quantity->text = "+" + std::to_string(pack.QuantityKey);
    }
}

void UIPopupDailyLogin::OnEnable() {
    UIBase::OnEnable();
    if (buttonClaim) buttonClaim->onClick.AddListener([this] { ClaimX1(); });
    if (buttonClaimX2) buttonClaimX2->onClick.AddListener([this] { ClaimX2(); });
    // The flag keeps one subscription per enabled period, so claimHandle_ isn't overwritten while
    // it is still needed.
    if (!subscribed_) {
        subscribed_ = true;
        claimHandle_ = RootNotifications::EV_CLAIM_DAILY_LOGIN.Subscribe([this] { LoadData(); });
    }
}

void UIPopupDailyLogin::OnDisable() {
    if (buttonClaim) buttonClaim->onClick.RemoveAllListeners();
    if (buttonClaimX2) buttonClaimX2->onClick.RemoveAllListeners();
    if (subscribed_) {
        subscribed_ = false;
        RootNotifications::EV_CLAIM_DAILY_LOGIN.Unsubscribe(claimHandle_);
    }
    UIBase::OnDisable();
}

void UIPopupDailyLogin::Show() {
    // The tiles are brought up to date before the popup appears, since claims made while it was
    // disabled didn't reach it through the signal.
    LoadData();
    UIBase::Show();
}

void UIPopupDailyLogin::Hide() {
    UIBase::Hide();
    // The challenge introduction follows the calendar (the lobby's first-visit queue).
    if (UILobbyController::Instance) UILobbyController::Instance->PumpFirstVisit();
}

void UIPopupDailyLogin::LoadData() {
    const DailyLoginRewardController* controller = Controller();
    const DataDailyLoginReward* calendar = Calendar();
    bool any = false;
    for (LoginElement* element : loginElements) {
        if (!element) continue;
        // Both sources are asked with the same index, counted from 0. A missing source becomes an
        // empty optional, which the tile accepts.
        std::optional<RewardLogin> reward =
            calendar ? calendar->GetRewardDay(element->indexDay) : std::nullopt;
        std::optional<RewardClaim> claim =
            controller ? controller->GetRewardDay(element->indexDay) : std::nullopt;
        element->LoadData(reward, claim);
        // Must follow the tile's LoadData, which is what sets canClaim.
        any = any || element->canClaim;
    }
    if (handleButton) handleButton->SetActive(any);
}

// Static and free of popup state, so it can run after the popup is gone. The day is looked up at
// the time of the call, not when a button was pressed.
bool UIPopupDailyLogin::ClaimOldestDay(int multiplier) {
    DailyLoginRewardController* controller = Controller();
    if (!controller) return false;
    const int day = controller->FirstClaimableDay();
    // A negative index means that no day is waiting.
    if (day < 0) return false;
    const DataDailyLoginReward* calendar = Calendar();
    std::optional<RewardLogin> reward = calendar ? calendar->GetRewardDay(day) : std::nullopt;
    // A claimable day without a configured reward yields an empty pack: the day is still marked,
    // and the IsEmpty check below keeps the reward popup from opening.
    const LoginPack data = reward ? reward->packReward : LoginPack{};
    // The multiplier applies to the first three amounts, and the fourth is fixed at 0. A pack of 2
    // glasses, 0 directions and 1 key with a multiplier of 2 becomes 4, 0 and 2.
    const PackageReward pack(data.QuantityGlass * multiplier, data.QuantityDirection * multiplier,
                             data.QuantityKey * multiplier, 0);
    {
        // The day and its pay are written together: a day is never claimed unpaid, nor paid twice.
        Prefs::Batch batch;
        // Marking comes before granting, so a day the controller refuses returns here with nothing
        // paid.
        if (!controller->ClaimRewardDay(day)) return false;
        rewardgrant::Grant(pack);
    }
    // Runs after the batch has gone out of scope, so the reward popup and the signal's listeners
    // come after the claim and the grant are complete.
    if (UILobbyController::Instance && !pack.IsEmpty()) UILobbyController::Instance->OpenUIReward(pack);
    RootNotifications::EV_CLAIM_DAILY_LOGIN.Raise();
    return true;
}

void UIPopupDailyLogin::ClaimX1() {
    ClaimOldestDay(1);
}

void UIPopupDailyLogin::ClaimX2() {
    // The claim follows the video, even if the popup has closed meanwhile.
    rewardgrant::ShowVideo(kPlacementX2,
                           [] { ClaimOldestDay(GameConfigManager::MULTI_REWARD_LOGIN_SHOW_ADS); });
}

void UIPopupDailyLogin::RegisterPrefab() {
    Prefabs::Register(kPath, [](Transform* parent) {
        popupkit::Frame f =
            popupkit::MakeFrame(kObjectName, parent, {1000, 1300}, engine::TextKey("title.daily_reward"));
        auto* popup = f.root->AddComponent<UIPopupDailyLogin>();
        popup->ButtonClose = f.close;
        Transform* p = &f.panel->transform();
        for (int i = 0; i < DailyLoginRewardController::kDays; ++i) {
            // Four tiles on the first row, three on the second.
            const int row = i < 4 ? 0 : 1;
            // Position within the row: day index 5 falls on the second row at place 1.
            const int inRow = row == 0 ? i : i - 4;
            const int count = row == 0 ? 4 : 3;
            // Centres each row on the panel with a step of 230, the tile width plus a gap of 10.
            // Four tiles land at -345, -115, 115 and 345, three at -230, 0 and 230. Dividing by
            // 2.0f keeps the half step that four tiles need.
            const float x = (inRow - (count - 1) / 2.0f) * (kTileSize.x + 10);
            const float y = row == 0 ? 300.0f : -20.0f;
            const std::string name = "Day " + std::to_string(i + 1);
            UIImage* tile = uishell::MakeImage(name.c_str(), p, {x, y}, kTileSize, uishell::kSand);
            tile->raycastTarget = false;
            Transform* t = &tile->transform();
            auto* element = tile->gameObject()->AddComponent<LoginElement>();
            element->indexDay = i;
            // Sixteen units larger than the tile both ways, so 8 units show on every side as a rim
            // when the day is claimable.
            UIImage* glow = uishell::MakeImage("Glow", t, {}, kTileSize + Vec2{16, 16}, uishell::kCoral);
            glow->raycastTarget = false;
            glow->gameObject()->transform().SetAsFirstSibling();
            element->backgroundFx = glow->gameObject();
            UIImage* inner = uishell::MakeImage("Face", t, {}, kTileSize - Vec2{8, 8}, uishell::kCream);
            inner->raycastTarget = false;
            element->title = uishell::MakeText("Title", t, {0, 112}, {200, 60}, name, 42, uishell::kBrown);
            // Replaces the plain name given above with the translated title; LoadData sets it
            // again later.
            element->title->SetKey("common.day_n", {std::to_string(i + 1)});
            element->iconItem = uishell::MakeImage("Icon", t, {0, 5}, {130, 130}, Color::White());
            element->iconItem->preserveAspect = true;
            element->iconItem->raycastTarget = false;
            element->quantity =
                uishell::MakeText("Quantity", t, {0, -105}, {200, 60}, "", 46, uishell::kBrown);
            // Created after the icon and amount so that its half-transparent tint lies over them
            // once the day is claimed.
            UIImage* off = uishell::MakeImage("Claimed", t, {}, kTileSize, Color(0.35f, 0.3f, 0.25f, 0.6f));
            off->raycastTarget = false;
            uishell::MakeText("Label", &off->transform(), {0, 0}, {200, 60},
                              engine::TextKey("popup_daily_login.claimed"), 38, uishell::kCream);
            element->backgroundOff = off->gameObject();
            popup->loginElements.push_back(element);
        }
        // An invisible parent for both buttons and the video hint, so LoadData can show or hide
        // them together through handleButton.
        UIImage* group = uishell::MakeImage("Claim Buttons", p, {0, -420}, {900, 200}, Color(0, 0, 0, 0));
        group->raycastTarget = false;
        popup->handleButton = group->gameObject();
        Transform* g = &group->transform();
        popup->buttonClaim = popupkit::MakeButton("Button Claim", g, engine::TextKey("button.claim"),
                                                  "ui/play/button_blue", {-210, 0});
        popup->buttonClaimX2 = popupkit::MakeButton("Button Claim x2", g, engine::TextKey("button.claim_x2"),
                                                    "ui/play/button_green", {210, 0});
        uishell::MakeText("Video Hint", g, {210, -105}, {360, 50},
                          engine::TextKey("popup_daily_login.watch_a_video"), 32, uishell::kBrown);

        popup->Anim = f.root->AddComponent<Animator>();
        UIBase::AddDefaultAnimations(*popup->Anim, f.panel->gameObject());
        return f.root;
    });
}
