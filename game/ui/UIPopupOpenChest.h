#pragma once
// The chest popups.
//
// "Popup/UI Popup Open Chest" (`UIPopupOpenChest`): a chest opened either for
// QUANTITY_KEY_OPEN_CHEST keys ("Button Open", greyed by "Button Open Locked" while the player
// holds fewer) or for free (a challenge win, an event map, a gift in the picture: `OpenNoKey`
// starts at once). Opening drops the chest in and opens it ("Appear" then "Open" of its
// timeline); at the lid's event the chest sound plays, a trail rises, a burst replaces it and,
// half a second after the lid, the contents popup opens. "Button Chest Free Keys" offers
// QUANTITY_KEY_SHOW_ADS_VIDEO keys for a rewarded video while the day's offers last.
//
// "Popup/UI Popup CHEST REWARD" (`UIPopupRewardChest`): what the chest held, drawn from the shop
// data's chest table (the player's very first chest always holds entry 0, "first_open_chest").
// "Button Claim x2" doubles the glasses, compasses and keys after a video; "Button No Thanks",
// shown after 2 s, takes them plainly. Taking them closes both popups and flies the amounts to
// their counters. Gems are shown but never granted: chests hold none.
//
// Object layouts (RegisterPrefabs): "UI Popup Open Chest" (backdrop, "Panel" with "Title",
// "Button Close", "Description", "Chest" holding the timeline's "Body" and "Lid", "Trail",
// "Burst", "Button Open" with "Price", "Button Open Locked" with "Price", "Button Chest Free Keys" with
// "Amount"); "UI Popup CHEST REWARD" (backdrop, "Panel" with "Title", the rows "Reward Glass",
// "Reward Compass", "Reward Key", "Reward Gem" each with "Icon" and "Quantity", "Button Claim
// x2", "Button No Thanks").

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/core/GameVocabulary.h"
#include "game/core/PrefKeys.h"
#include "game/hints/PackageReward.h"
#include "game/levels/DataRewardTables.h"
#include "game/ui/UIBase.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Timeline;
}  // namespace engine

class UIPopupOpenChest : public UIBase {
  public:
    static constexpr const char* kPath = "Popup/UI Popup Open Chest";
    static constexpr const char* kObjectName = "UI Popup Open Chest";
    static constexpr const char* kPlacementAddKey = ConstantString::rw_ads_add_key;

    // The day's free-key offers belong to the ads allowance; its owner plugs them in here. With
    // nothing plugged in there is no offer (the button stays hidden).
    static inline std::function<int()> FreeKeyOffersLeft;
    static inline std::function<void()> UseFreeKeyOffer;

    engine::Text* quantityAds = nullptr;
    engine::Text* quantityOpenChest = nullptr;
    engine::Text* quantityOpenChest2 = nullptr;
    engine::Text* descOpenChest = nullptr;
    engine::Button* btnOpen = nullptr;
    engine::GameObject* btnXam = nullptr;
    engine::Button* btnAdsKey = nullptr;
    engine::GameObject* chestObj = nullptr;
    engine::GameObject* chestPreview = nullptr;  // the still chest shown until it opens
    engine::Timeline* skelGraphic = nullptr;     // the one animated
    engine::Timeline* skelGraphic1 = nullptr;    // ordinary chest
    engine::Timeline* skelGraphic2 = nullptr;    // seasonal-event chest
    std::string eventOpen = "open";
    std::string animChestDrop = "Appear";
    std::string animChestOpenStand = "Open";
    std::string openByKey = "Open the chest for 10 keys.";
    std::string notOpenChest = "You need 10 keys to open the chest.";
    engine::GameObject* goEff = nullptr;
    engine::GameObject* goEffTrail = nullptr;
    bool showingUI = true;

    void Show() override;
    void OpenNoKey();
    void LoadData();
    void OpenChest();
    void ShowAds();
    void Hide() override;
    void AnimationState_Event(const std::string& event);

    // Opening routines started and lids opened, for tests.
    bool opening() const { return opening_; }

    static void RegisterPrefab();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine IEOpenChest();
    void FxShowMove();
    void Unsubscribe();

    engine::SignalHandle eventHandle_;
    engine::Ref<engine::Timeline> subscribed_;
    bool opening_ = false;
    bool revealed_ = false;
};

class UIPopupRewardChest : public UIBase {
  public:
    static constexpr const char* kPath = "Popup/UI Popup CHEST REWARD";
    static constexpr const char* kObjectName = "UI Popup CHEST REWARD";
    static constexpr const char* kPrefFirstOpenChest = PrefKeys::FIRST_OPEN_CHEST;
    static constexpr const char* kPlacementX2 = ConstantString::rw_ads_x2_chest;

    engine::GameObject* NoThankButton = nullptr;
    engine::Button* buttonNoThanks = nullptr;
    engine::Button* buttonClaimX2 = nullptr;
    engine::GameObject* rwGlass = nullptr;
    engine::GameObject* rwDirection = nullptr;
    engine::GameObject* rwKey = nullptr;
    engine::GameObject* rwGem = nullptr;
    engine::Text* quantityGlass = nullptr;
    engine::Text* quantityDirection = nullptr;
    engine::Text* quantityKey = nullptr;
    engine::Text* quantityGem = nullptr;
    std::optional<PackageOpenChest> cachePack;
    PackageReward granted;  // what was paid (and flies), once taken
    engine::Ref<UIPopupOpenChest> cacheUIOpenChest;
    bool showingUI = true;

    void ShowReceiverReward(UIPopupOpenChest* ui);
    void ClaimX1();
    void ClaimX2();
    void Hide() override;

    // The pack the next chest holds: entry 0 the first time ever (and marks it), else a uniform
    // draw. None when the table is empty.
    static std::optional<PackageOpenChest> DrawChest();

    static void RegisterPrefab();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine ShowNoThanksLater();
    bool paid_ = false;
};
