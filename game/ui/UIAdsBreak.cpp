/*
 * Runs an ad break in which the player claims a larger reward with a video or declines for a
 * smaller one. LoadData picks the offer, resets the state, fills the texts and shows the popup.
 * Claiming grants from the video's callback, declining from a short routine, and both then call
 * Hide, which hands control back through the close callback. hintRandom carries the chosen offer
 * to Grant, and showingUI tells late callbacks whether the break is still open.
 */
#include "game/ui/UIAdsBreak.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameContext.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/hints/HintItemController.h"
#include "game/hints/KeyItemController.h"
#include "game/services/AdsManager.h"
#include "game/services/SDKQXManager.h"
#include "game/ui/PopupKit.h"
#include "game/ui/UIGameplayController.h"
#include "game/ui/UiShellStyle.h"

using namespace engine;

namespace {

struct Offer {
    const char* name;
    const char* unit;
};
// Indexed by hintRandom, so the rows must keep the order of the cases in Grant.
const Offer kOffers[] = {
    {"Free Key", "Key"}, {"Magnifying glass", "glass"}, {"Compass", "Compass"}, {"Gem", "Gem"}};

AdsManager* Ads() {
    return SDKQXManager::Instance() ? SDKQXManager::Instance()->GetAdsManager() : nullptr;
}

void Notice(AdStatus status) {
    if (status != AdStatus::NoVideo && status != AdStatus::NoInternet) return;
    if (UIGameplayController::Instance)
        UIGameplayController::Instance->OpenUINoInternet(status == AdStatus::NoInternet);
}

}  // namespace

// Draws an offer by weight, after two special cases: without glass and compass weights it is the
// key, even on the first break, and otherwise the first break gives the glass. With weights 50, 30
// and 20, a pick of 0 to 49 is the key, 50 to 79 the glass and 80 or more the compass.
int UIAdsBreak::ChooseOffer(int rateKey, int rateGlass, int rateCompass, bool firstDone) {
    if (rateGlass == 0 && rateCompass == 0) return 0;
    if (!firstDone) return 1;
    const int total = rateKey + rateGlass + rateCompass;
    // Glass or compass is non-zero by now, so only a negative weight can bring the total this low.
    if (total <= 0) return 0;
    int pick = Random::Range(0, total);
    if (pick < rateKey) return 0;
    return pick < rateKey + rateGlass ? 1 : 2;
}

void UIAdsBreak::LoadData(std::function<void()> close) {
    AdsConfigRate rate = GameConfigManager::GetAdsConfigRate();
    const bool firstDone = QXPlayerPrefs::GetBool(kPrefFirst, false);
    hintRandom = ChooseOffer(rate.rateKey, rate.rateHintGlass, rate.rateHintDirection, firstDone);
    // Mirrors the first test in ChooseOffer: the first-break flag is used up only when the glass
    // was really offered. While both weights are 0 the key is offered and the flag stays unset, so
    // the glass still comes first once a weight is set.
    if (!firstDone && !(rate.rateHintGlass == 0 && rate.rateHintDirection == 0))
        QXPlayerPrefs::SetBool(kPrefFirst, true);
    CclosePopup = std::move(close);
    showingUI = true;
    // The popup is reused, so the last break's state must go; with declining_ left true, both
    // buttons would ignore every press.
    declining_ = false;
    cachePack = PackageReward{};
    const Offer& o = kOffers[hintRandom];
    const int base = hintRandom == 3 ? GameConfigManager::QUANTITY_GEM_SHOW_ADS_INTER
                                     : GameConfigManager::QUANTITY_KEY_SHOW_ADS_INTER;
    const int m = GameConfigManager::MULTI_KEY_SHOW_ADS_BREAK;
    if (quantityAds) quantityAds->text = o.name;
    if (quantityMultiply) quantityMultiply->text = "Watch video to get x" + std::to_string(m) + " " + o.unit;
    if (quantityStock) quantityStock->text = "Get " + std::to_string(base) + " " + o.unit;
    Show();
}

// Pays `times` base amounts of the current offer: 1 for declining, MULTI_KEY_SHOW_ADS_BREAK for
// claiming. cachePack records the bundle even when there is no root and the inventory stays
// untouched.
void UIAdsBreak::Grant(int times) {
    const GameContext context = GameContext::Current();
    const int amount = times * (hintRandom == 3 ? GameConfigManager::QUANTITY_GEM_SHOW_ADS_INTER
                                                : GameConfigManager::QUANTITY_KEY_SHOW_ADS_INTER);
    cachePack = PackageReward{};
    switch (hintRandom) {
        case 1:
            cachePack.QuantityGlass = amount;
            break;
        case 2:
            cachePack.QuantityDirection = amount;
            break;
        case 3:
            cachePack.QuantityGem = amount;
            break;
        default:
            cachePack.QuantityKey = amount;
            break;
    }
    if (!context.root) return;
    if (hintRandom == 1 && context.hints) context.hints->AddItem(EItemHint::Glass, amount);
    if (hintRandom == 2 && context.hints) context.hints->AddItem(EItemHint::Direction, amount);
    if (hintRandom == 3 && context.keys) context.keys->AddGem(amount);
    if (hintRandom == 0 && context.keys) context.keys->AddKey(amount);
}

void UIAdsBreak::ReceiverReward() {
    AdsManager* ads = Ads();
    if (!ads || declining_) return;
    // The video may finish after the popup is gone, so the callback holds a Ref instead of `this`.
    // It also checks showingUI, which Hide clears, so a second call cannot pay the same break
    // again.
    Ref<UIAdsBreak> self(this);
    AdStatus status = ads->ShowRewardedAdsStatus(
        [self] {
            UIAdsBreak* popup = self.Get();
            if (!popup || !popup->showingUI) return;
            popup->Grant(GameConfigManager::MULTI_KEY_SHOW_ADS_BREAK);
            popup->Hide();
        },
        ConstantString::rw_break_ads);
    // A refusal leaves the popup open, so the player can try again or decline.
    Notice(status);
}

void UIAdsBreak::ClickNoThanks() {
    if (declining_ || !showingUI) return;
    // Blocks a second press during the wait, which would start another routine, and also locks the
    // claim button, since ReceiverReward tests the same flag.
    declining_ = true;
    AdsManager* ads = Ads();
    // The callback is empty because the grant does not depend on the interstitial; DeclineRoutine
    // pays whether or not one plays.
    AdStatus status =
        ads ? ads->ShowInterAdsStatus([] {}, ConstantString::inter_break_ads) : AdStatus::NoVideo;
    // A missing interstitial passes without a word; only a lost connection is reported.
    if (status == AdStatus::NoInternet) Notice(status);
    StartRoutine(DeclineRoutine());
}

Routine UIAdsBreak::DeclineRoutine() {
    co_await WaitSeconds(0.5f);
    // A video claimed just before the decline may have paid and hidden the popup during the wait;
    // nothing more is granted then.
    if (showingUI) {
        Grant(1);
        Hide();
    }
}

void UIAdsBreak::Hide() {
    if (!showingUI) return;
    showingUI = false;
    // showingUI is already false and the callback is moved out before it runs, so a Hide called
    // from inside it returns at once and the callback runs only once per break.
    auto close = std::move(CclosePopup);
    CclosePopup = nullptr;
    if (close) close();
    UIBase::Hide();
}

UIAdsBreak* UIAdsBreak::Create(Transform* parent) {
    popupkit::Frame f = popupkit::MakeFrame(kObjectName, parent, {900, 1000}, "AD BREAK");
    auto* popup = f.root->AddComponent<UIAdsBreak>();
    popup->KeepInScene = true;
    f.close->gameObject()->SetActive(false);  // the choice is claim or decline
    Transform* p = &f.panel->transform();
    popup->quantityAds = uishell::MakeText("Offer", p, {0, 250}, {760, 100}, "", 64, uishell::kBrown);
    popupkit::MakeIcon("Icon", p, "icon_gift", {0, 80}, 200);
    popup->quantityMultiply = uishell::MakeText("Multiply", p, {0, -80}, {780, 80}, "", 46, uishell::kBrown);
    popup->claimButton =
        popupkit::MakeButton("Button Claim", p, "Watch", "ui/play/button_green", {0, -220}, {460, 150});
    popup->NoThankButton = popupkit::MakeButton("Button No Thanks", p, "No thanks", "ui/play/button_blue",
                                                {0, -390}, {460, 130});
    // A child of the decline button, so the line showing the smaller amount moves and hides with
    // it.
    popup->quantityStock = uishell::MakeText("Stock", &popup->NoThankButton->transform(), {0, -95}, {460, 50},
                                             "", 34, uishell::kBrown);
    popup->claimButton->onClick.AddListener([popup] { popup->ReceiverReward(); });
    popup->NoThankButton->onClick.AddListener([popup] { popup->ClickNoThanks(); });
    popup->Anim = f.root->AddComponent<Animator>();
    UIBase::AddDefaultAnimations(*popup->Anim, f.panel->gameObject());
    // Stays inactive until LoadData shows it.
    f.root->SetActive(false);
    return popup;
}
