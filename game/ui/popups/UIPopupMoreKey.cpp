/*
 * Tells a player who is short of keys how many they have and offers two ways to get more.
 * RefreshHave writes the count when the popup shows and again each time EV_ADD_KEY_ITEM fires
 * while it is enabled. ShowAds adds keys from the video's reward, and GotoShopKey hands over to
 * the lobby's mini shop. The two buttons are wired once in RegisterPrefab, so OnEnable and
 * OnDisable only handle the event subscription.
 */
#include "game/ui/popups/UIPopupMoreKey.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Strings.h"
#include "engine/resources/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameVocabulary.h"
#include "game/core/RootNotifications.h"
#include "game/hints/KeyItemController.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/RewardGrant.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/lobby/UILobbyController.h"
#include "game/ui/shop/ShopFlow.h"

using namespace engine;

void UIPopupMoreKey::OnEnable() {
    UIBase::OnEnable();
    keyHandle_ = RootNotifications::EV_ADD_KEY_ITEM.Subscribe([this] { RefreshHave(); });
}

void UIPopupMoreKey::OnDisable() {
    // The subscribed lambda holds a plain `this`, so it must not outlive the enabled popup.
    RootNotifications::EV_ADD_KEY_ITEM.Unsubscribe(keyHandle_);
    UIBase::OnDisable();
}

void UIPopupMoreKey::Show() {
    // Refreshed before the base class shows the popup, so it does not open with an empty or old
    // count.
    RefreshHave();
    UIBase::Show();
}

void UIPopupMoreKey::RefreshHave() {
    if (!txtHave) return;
    KeyItemController* keys = shopflow::Keys();
    // Without a key controller the count reads 0.
    const int have = keys ? keys->QuantityKey() : 0;
    txtHave->SetPlural("popup_more_key.you_have_keys", have);
}

void UIPopupMoreKey::ShowAds() {
    AdsManager* ads = shopflow::Ads();
    // The reward may come after the popup is gone, so the lambda holds a Ref instead of `this`.
    engine::Ref<UIPopupMoreKey> self(this);
    const AdStatus status =
        ads ? ads->ShowRewardedAdsStatus(
                  [self] {
                      const int keys = GameConfigManager::QUANTITY_KEY_SHOW_ADS_VIDEO;
                      // Added before and outside the popup check: the player has watched the video
                      // and gets the keys even if the popup no longer exists. Only the display
                      // below needs it.
                      shopflow::AddKeysSaved(keys);
                      // No reward popup here: the keys fly from this popup to the key counter.
                      if (UIPopupMoreKey* popup = self.Get())
                          rewardgrant::ShowReceived(PackageReward(0, 0, keys, 0), &popup->transform());
                  },
                  ConstantString::rw_ads_add_key)
            : AdStatus::NoVideo;
    // Called for every status, including NoVideo when there is no ads manager; what to tell the
    // player is left to ShowRefusal.
    shopflow::ShowRefusal(status);
}

void UIPopupMoreKey::GotoShopKey() {
    // With no lobby there is no mini shop to open, and the button only closes the popup.
    if (UILobbyController::Instance) UILobbyController::Instance->OpenUIMiniShop();
    Hide();
}

void UIPopupMoreKey::RegisterPrefab() {
    Prefabs::Register(kPath, [](Transform* parent) {
        popupkit::Frame f =
            popupkit::MakeFrame(kObjectName, parent, {900, 880}, engine::TextKey("title.more_keys"));
        auto* popup = f.root->AddComponent<UIPopupMoreKey>();
        popup->ButtonClose = f.close;
        Transform* p = &f.panel->transform();
        popupkit::MakeIcon("Icon", p, "icon_key", {0, 200}, 170)->raycastTarget = false;
        uishell::MakeText("Message", p, {0, 40}, {800, 130},
                          engine::TextKey("popup_more_key.this_level_needs_more_keys"), 50, uishell::kBrown)
            ->raycastTarget = false;
        // Left empty here; RefreshHave fills it in.
        popup->txtHave = uishell::MakeText("Have", p, {0, -60}, {800, 80}, "", 44, uishell::kSky);
        popup->txtHave->raycastTarget = false;
        popup->buttonVideo =
            popupkit::MakeButton("Button Video Key", p, "", "ui/play/button_blue", {-200, -250});
        // The button is made with an empty text because its label takes an argument. The number is
        // the same constant ShowAds grants, so the offer and the reward cannot drift apart. This
        // relies on MakeButton naming its text child "Label".
        popup->buttonVideo->transform().Find("Label")->gameObject()->GetComponent<Text>()->SetKey(
            "popup_more_key.plus_video", {std::to_string(GameConfigManager::QUANTITY_KEY_SHOW_ADS_VIDEO)});
        popup->buttonShop = popupkit::MakeButton("Button Shop", p, engine::TextKey("button.shop"),
                                                 "ui/play/button_green", {200, -250});
        popup->buttonVideo->onClick.AddListener([popup] { popup->ShowAds(); });
        popup->buttonShop->onClick.AddListener([popup] { popup->GotoShopKey(); });
        popup->Anim = f.root->AddComponent<Animator>();
        UIBase::AddDefaultAnimations(*popup->Anim, f.panel->gameObject());
        return f.root;
    });
}
