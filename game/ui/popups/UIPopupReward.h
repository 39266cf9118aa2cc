#pragma once
// The reward popup ("Popup/UI Popup REWARD"): shows a bundle that has just been granted, one row
// per part that holds something (glasses, compasses, keys, gems). It grants nothing itself.
// Closing it hands the bundle over: each part's icons fly from its row to its counter
// (rewardgrant::ShowReceived). The first time it shows keys, closing it opens the key-info popup
// once per installation.
//
// Object layout (RegisterPrefab): "UI Popup REWARD" (backdrop and "Panel" with "Title", "Button
// Close", the rows "Reward Glass", "Reward Compass", "Reward Key", "Reward Gem", each with its
// "Icon" and "Quantity", and "Button Claim").

#include "game/core/PrefKeys.h"
#include "game/hints/PackageReward.h"
#include "game/ui/kit/RewardRows.h"
#include "game/ui/kit/UIBase.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class UIPopupReward : public UIBase, public RewardRows {
  public:
    static constexpr const char* kPath = "Popup/UI Popup REWARD";
    static constexpr const char* kObjectName = "UI Popup REWARD";
    // Set once the key-info popup has been offered.
    static constexpr const char* kPrefFirstInfo = PrefKeys::FIRST_INFO;

    engine::Button* buttonClaim = nullptr;
    PackageReward cachePack;

    void ShowReceiverReward(const PackageReward& pack);
    void Hide() override;

    static void RegisterPrefab();
    // Keys are explained the first time a player receives some: opens the key-info popup in the
    // scene's registry once per installation when `pack` holds keys.
    static void ExplainKeysOnce(const PackageReward& pack);

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
