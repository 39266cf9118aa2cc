#pragma once
// The daily find-item quest popup of the play scene ("Popup/UI Popup Item Find Reward"): today's
// ladder ("Rung 1" .. "Rung <n>", one per threshold, placed along a progress bar filled to
// today's count over the last threshold) and one claim button. "Button Claim" shows while a rung
// can be claimed and pays the oldest one after a rewarded video: a low-rate chest pack (its
// glasses, compasses and keys; no gems), shown in the reward popup. With nothing to claim the
// greyed "Button Claim Locked" stands in its place. There is no claim without the video.
//
// Object layout (RegisterPrefab; the rungs are made by LoadData from today's ladder): "UI Popup
// Item Find Reward" (backdrop and "Panel" with "Title", "Button Close", "Count", "Progress Bar"
// holding "Progress", the rungs, each with "Gift" (GiftOn), "Opened" (GiftOff), "Noti",
// "Not Passed" (notPass), "Passed" (doPass) and "Quantity", "Button Claim" and "Button Claim
// Locked").

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/GameVocabulary.h"
#include "game/rewards/OnlineRewardFindItemController.h"
#include "game/ui/kit/UIBase.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class ElementRewardFindItem : public engine::Component {
  public:
    int index = 0;
    engine::GameObject* GiftOn = nullptr;
    engine::GameObject* GiftOff = nullptr;
    engine::GameObject* Noti = nullptr;
    engine::GameObject* notPass = nullptr;
    engine::GameObject* doPass = nullptr;
    engine::Text* QuantityItem = nullptr;
    bool canClaim = false;
    std::optional<InfoItemFindReward> cacheInfo;

    void LoadData();
    void UpdateUI();
    // Asks for the video and pays this rung when it has played; `done` runs after a payment.
    void ClaimReward(std::function<void()> done);
};

class UIPopupRewardFindItem : public UIBase {
  public:
    static constexpr const char* kPath = "Popup/UI Popup Item Find Reward";
    static constexpr const char* kObjectName = "UI Popup Item Find Reward";
    static constexpr const char* kPlacement = ConstantString::rw_ads_x2_find_item;

    std::vector<ElementRewardFindItem*> lstElement;
    engine::RectTransform* progress = nullptr;
    engine::Transform* rungHolder = nullptr;
    engine::Text* countText = nullptr;
    float sizeStock = 760;
    engine::Button* ButtonClaim = nullptr;
    engine::GameObject* ButtonClaimXam = nullptr;

    void Show() override;
    void LoadData();
    void ClaimReward();

    // Pays rung `index` of today's ladder now (its video has played): draws a low-rate chest
    // pack, marks the rung, grants and saves, opens the reward popup and raises
    // EV_CLAIM_FIND_ITEM_REWARD. False when the rung cannot be claimed.
    static bool PayRung(int index);

    static void RegisterPrefab();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void BuildRungs(const OnlineRewardFindItemController& quest);
    void RefreshButtons();
};
