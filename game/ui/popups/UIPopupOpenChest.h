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
// The chest is paid for and its contents granted in one store transaction at the moment the
// player pays (the keys taken by "Button Open") or the chest is given (`OpenNoKey`: a win or a
// gift earned it): the keys, the draw from the shop data's chest table (the player's very first
// chest always holds entry 0 and uses up "first_open_chest") and the goods land together or not
// at all. The popups then only show what was granted, so no press, close or kill can lose it:
// closing the chest before its contents show flies the goods from the chest instead.
//
// "Popup/UI Popup CHEST REWARD" (`UIPopupRewardChest`): what the chest held. "Button Claim x2"
// adds the same amounts once more after a video (the second half of the doubled claim, exactly
// once however often it is pressed or however late the video pays); "Button No Thanks", shown
// after 2 s, the X and the back key take them as they are. Closing flies the amounts to their
// counters. Gems are shown but never granted: chests hold none.
//
// Object layouts (RegisterPrefabs): "UI Popup Open Chest" (backdrop, "Panel" with "Title",
// "Button Close", "Description", "Chest" holding the timeline's "Body" and "Lid", "Trail",
// "Burst", "Button Open" with "Price", "Button Open Locked" with "Price", "Button Chest Free Keys" with
// "Amount"); "UI Popup CHEST REWARD" (backdrop, "Panel" with "Title", the rows "Reward Glass",
// "Reward Compass", "Reward Key", "Reward Gem" each with "Icon" and "Quantity", "Button Claim
// x2", "Button No Thanks").

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/core/GameVocabulary.h"
#include "game/core/PrefKeys.h"
#include "game/hints/PackageReward.h"
#include "game/levels/DataRewardTables.h"
#include "game/ui/kit/RewardRows.h"
#include "game/ui/kit/UIBase.h"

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
    std::string openByKey = "popup_open_chest.open_for_keys";  // string table keys
    std::string notOpenChest = "popup_open_chest.need_keys";
    engine::GameObject* goEff = nullptr;
    engine::GameObject* goEffTrail = nullptr;
    bool showingUI = true;
    // What this chest holds, granted when it was paid for or given; none before.
    std::optional<PackageOpenChest> contents;
    bool contentsShown = false;  // handed to the contents popup, which shows it arriving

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
    // Takes `price` keys (none for a free chest), draws the contents and grants them, all in one
    // store transaction. False (and nothing changed) with too few keys.
    bool PayAndGrant(int price);
    engine::Routine IEOpenChest();
    void FxShowMove();
    void Unsubscribe();

    engine::SignalHandle eventHandle_;
    engine::Ref<engine::Timeline> subscribed_;
    bool opening_ = false;
    bool revealed_ = false;
};

class UIPopupRewardChest : public UIBase, public RewardRows {
  public:
    static constexpr const char* kPath = "Popup/UI Popup CHEST REWARD";
    static constexpr const char* kObjectName = "UI Popup CHEST REWARD";
    static constexpr const char* kPrefFirstOpenChest = PrefKeys::FIRST_OPEN_CHEST;
    static constexpr const char* kPlacementX2 = ConstantString::rw_ads_x2_chest;

    engine::GameObject* NoThankButton = nullptr;
    engine::Button* buttonNoThanks = nullptr;
    engine::Button* buttonClaimX2 = nullptr;
    std::optional<PackageOpenChest> cachePack;  // the chest's contents, already granted
    PackageReward granted;                      // what has been paid (and flies on closing)
    engine::Ref<UIPopupOpenChest> cacheUIOpenChest;
    bool showingUI = true;

    void ShowReceiverReward(UIPopupOpenChest* ui);
    void ClaimX1();
    void ClaimX2();
    void Hide() override;

    // The pack the next chest holds: entry 0 the first time ever (and marks it), else a uniform
    // draw. None when the table is empty. The caller writes it with the chest's payment.
    static std::optional<PackageOpenChest> DrawChest();

    static void RegisterPrefab();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine ShowNoThanksLater();
    // Set once the doubling's second half is paid; shared with the video's reward action, which
    // may run after this popup has gone.
    std::shared_ptr<bool> doubled_;
};
