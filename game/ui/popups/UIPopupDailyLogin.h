#pragma once
// The seven-day login calendar ("Popup/UI Popup Daily Login"): one tile a day ("Day 1" ..
// "Day 7"), lit while claimable, greyed with a tick once claimed. Its two buttons claim the
// oldest claimable day, one day per press: "Button Claim" plainly, "Button Claim x2" after a
// rewarded video, with the day's glasses, compasses and keys doubled (the gems of a day are never
// granted). Each claim adds the pack to the inventory, shows it in the lobby's reward popup and
// raises GameManager::EV_CLAIM_DAILY_LOGIN; the popup refreshes itself on it. The buttons show
// only while a day can be claimed.
//
// Object layout (RegisterPrefab): "UI Popup Daily Login" (backdrop and "Panel" with "Title",
// "Button Close", the tiles "Day 1" .. "Day 7", each with "Glow" (backgroundFx), "Title",
// "Icon", "Quantity" and "Claimed" (backgroundOff), and "Claim Buttons" holding "Button Claim"
// and "Button Claim x2").

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/core/GameVocabulary.h"
#include "game/levels/DataRewardTables.h"
#include "game/rewards/DailyLoginRewardController.h"
#include "game/ui/kit/UIBase.h"

namespace engine {
class Button;
class GameObject;
class Text;
class UIImage;
}  // namespace engine

class LoginElement : public engine::Component {
  public:
    engine::Text* title = nullptr;
    engine::UIImage* iconItem = nullptr;
    engine::Text* quantity = nullptr;
    engine::GameObject* backgroundFx = nullptr;   // claimable highlight
    engine::GameObject* backgroundOff = nullptr;  // claimed look
    bool canClaim = false;
    std::optional<RewardLogin> cacheReward;
    int indexDay = 0;

    void LoadData(const std::optional<RewardLogin>& reward, const std::optional<RewardClaim>& control);
};

class UIPopupDailyLogin : public UIBase {
  public:
    static constexpr const char* kPath = "Popup/UI Popup Daily Login";
    static constexpr const char* kObjectName = "UI Popup Daily Login";
    static constexpr const char* kPlacementX2 = ConstantString::rw_ads_x2_daily_login;

    std::vector<LoginElement*> loginElements;
    engine::GameObject* handleButton = nullptr;
    engine::Button* buttonClaim = nullptr;
    engine::Button* buttonClaimX2 = nullptr;

    void Show() override;
    // Closing the calendar is the lobby's cue for its next first-visit popup.
    void Hide() override;
    void LoadData();
    void ClaimX1();
    void ClaimX2();

    // The claim itself, for the oldest claimable day with its amounts times `multiplier`: marks
    // the day, grants and saves in one store transaction, opens the lobby's reward popup and
    // raises EV_CLAIM_DAILY_LOGIN. False when no day can be claimed.
    static bool ClaimOldestDay(int multiplier);

    static void RegisterPrefab();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::SignalHandle claimHandle_;
    bool subscribed_ = false;
};
