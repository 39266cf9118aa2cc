/*
 * Turns the day's remaining claim count into one of three card states and pays out keys when a
 * claim succeeds. Init reads the count afresh from shopflow::Allowance and switches the views; the
 * card keeps no copy of it. Both buttons check the count first, then meet in the static PayOut,
 * directly for the free claim and through the ad callback for a video. PayOut does not touch the
 * card: the view changes when EV_VIEW_ADS_KEY reaches the subscription made in OnEnable.
 */
#include "game/ui/shop/PackAdsFree.h"

#include "engine/prefs/Prefs.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameVocabulary.h"
#include "game/core/RootNotifications.h"
#include "game/rewards/FreeKeyAllowance.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/shop/ShopFlow.h"

using namespace engine;

void PackAdsFree::OnEnable() {
    // The flag keeps a repeated enable from subscribing twice, which would overwrite the first
    // handle.
    if (!InitCheck) {
        InitCheck = true;
        handle_ = RootNotifications::EV_VIEW_ADS_KEY.Subscribe([this] { Init(); });
    }
    Init();
}

void PackAdsFree::OnDisable() {
    if (InitCheck) RootNotifications::EV_VIEW_ADS_KEY.Unsubscribe(handle_);
    InitCheck = false;
}

// With a limit of 3, a count of 4 shows the free button and hides the remaining text, 3 down to 1
// show the video button, and 0 or less shows the empty state. Each widget is tested for null, so
// Init also works on a pack whose fields are not filled yet.
void PackAdsFree::Init() {
    constexpr int L = GameConfigManager::LIMITED_KEY_COUNT_ADS;
    const FreeKeyAllowance* allowance = shopflow::Allowance();
    // Without the root there is nothing to claim against: the pack shows none left.
    const int c = allowance ? allowance->countFreeAdsKey : 0;
    if (quantityKey) quantityKey->text = "+" + std::to_string(GameConfigManager::QUANTITY_KEY_SHOW_ADS_VIDEO);
    if (quantityRemaining) {
        // The clamp keeps the first number within 0 to L: 4 would print as 3, a negative count as
        // 0.
        quantityRemaining->SetKey("pack_ads_free.remaining",
                                  {std::to_string(std::max(0, std::min(c, L))), std::to_string(L)});
        quantityRemaining->gameObject()->SetActive(c <= L);
    }
    if (objectFree) objectFree->SetActive(c > L);
    if (objectAds) objectAds->SetActive(c > 0 && c <= L);
    if (objectNone) objectNone->SetActive(c <= 0);
}

void PackAdsFree::GetKeyFree() {
    // Only the state on show may claim: a stale press cannot take a free claim that is gone.
    const FreeKeyAllowance* allowance = shopflow::Allowance();
    if (!allowance || allowance->countFreeAdsKey <= GameConfigManager::LIMITED_KEY_COUNT_ADS) return;
    Rewarded();
}

void PackAdsFree::ShowAdsGetKey() {
    const FreeKeyAllowance* allowance = shopflow::Allowance();
    if (!allowance || allowance->countFreeAdsKey <= 0) return;
    AdsManager* ads = shopflow::Ads();
    // A missing ad service counts as no video, so the player gets the same notice as for a refused
    // one.
    const AdStatus status = ads ? ads->ShowRewardedAdsStatus([] { PayOut(); }, ConstantString::rw_ads_add_key)
                                : AdStatus::NoVideo;
    shopflow::ShowRefusal(status);
}

void PackAdsFree::Rewarded() {
    PayOut();
}

void PackAdsFree::PayOut() {
    // The video may end after the pack has gone (the player left the shop): the payout needs none.
    FreeKeyAllowance* allowance = shopflow::Allowance();
    // The count is read again because it may have changed while the video played; at 0 nothing is
    // paid.
    if (!allowance || allowance->countFreeAdsKey <= 0) return;
    const int keys = GameConfigManager::QUANTITY_KEY_SHOW_ADS_VIDEO;
    {
        // The keys and the offer used are written together: a kill can neither take the video's
        // keys nor leave an offer paid twice.
        engine::Prefs::Batch batch;
        // AddKeysSaved opens a Batch of its own inside this one, so the outer scope must stay
        // around both calls. The reward popup opens only after it closes.
        shopflow::AddKeysSaved(keys);
        allowance->ViewAdsKey();
    }
    shopflow::OpenReward(PackageReward(0, 0, keys, 0));
}

PackAdsFree* PackAdsFree::Create(Transform* parent, Vec2 pos) {
    UIImage* card = shopflow::MakeCard("Pack Ads Free", parent, pos, {kWidth, kHeight});
    Transform* c = &card->transform();
    auto* pack = card->gameObject()->AddComponent<PackAdsFree>();

    UIImage* disc = shopflow::MakeCard("Icon Back", c, {-330, 0}, {230, 230});
    disc->color = uishell::kSand;
    popupkit::MakeIcon("Icon", &disc->transform(), "icon_key", {0, 14}, 150)->raycastTarget = false;
    pack->quantityKey =
        uishell::MakeText("Quantity", &disc->transform(), {0, -78}, {200, 70}, "+3", 56, uishell::kCoral);
    pack->quantityKey->raycastTarget = false;

    // The texts' column runs between the key's disc (to -215) and the buttons (from 160), clear of
    // both, and "Remaining: 3/3" shrinks rather than run under the Watch button.
    uishell::MakeText("Title", c, {-25, 80}, {360, 80}, engine::TextKey("pack_ads_free.free_keys"), 58,
                      uishell::kBrown)
        ->raycastTarget = false;
    pack->quantityRemaining = uishell::MakeText("Remaining", c, {-25, 0}, {360, 60}, "", 42, uishell::kBrown);
    pack->quantityRemaining->raycastTarget = false;
    pack->quantityRemaining->shrinkToFit = true;
    uishell::MakeText("Note", c, {-25, -80}, {360, 60}, engine::TextKey("pack_ads_free.every_day"), 38,
                      uishell::kSky)
        ->raycastTarget = false;

    // The three views share one 300 x 160 spot centred at x 300, which works because Init
    // activates one at a time. A 280-wide button in it spans 160 to 440, inside the card's right
    // edge at 470.
    auto view = [c](const char* name) {
        GameObject* go = CreateUiObject(name, c);
        go->GetComponent<RectTransform>()->sizeDelta = {300, 160};
        go->GetComponent<RectTransform>()->anchoredPosition = {300, 0};
        return go;
    };
    pack->objectFree = view("Object Free");
    pack->buttonFree =
        popupkit::MakeButton("Button Free Keys", &pack->objectFree->transform(),
                             engine::TextKey("button.free"), "ui/play/button_green", {0, 0}, {280, 150});
    pack->buttonFree->onClick.AddListener([pack] { pack->GetKeyFree(); });

    pack->objectAds = view("Object Ads");
    pack->buttonAds =
        popupkit::MakeButton("Button Video Keys", &pack->objectAds->transform(),
                             engine::TextKey("button.watch"), "ui/play/button_blue", {0, 0}, {280, 150});
    pack->buttonAds->onClick.AddListener([pack] { pack->ShowAdsGetKey(); });

    pack->objectNone = view("Object None");
    uishell::MakeText("Text", &pack->objectNone->transform(), {0, 0}, {300, 140},
                      engine::TextKey("pack_ads_free.back_tomorrow"), 44, uishell::kBrown)
        ->raycastTarget = false;
    // The fields were still null when the component was added, so this call puts in the real
    // quantity and picks the view.
    pack->Init();
    return pack;
}
