/*
 * Offers the player a choice at an ad break: watch a video for a multiplied reward, or decline and
 * get the base amount. LoadData must run first, as it picks the offer, resets the state of the
 * showing, fills the texts and opens the popup. ReceiverReward and ClickNoThanks then lead to
 * Grant, which pays and stores the pack in cachePack, and to Hide, which displays that pack and
 * runs the caller's close callback. showingUI, declining_ and videoPaid_ keep the two paths from
 * paying twice.
 */
#include "game/ui/ads/UIAdsBreak.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/GameConfigManager.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/levels/DataSystem.h"
#include "game/services/AdsManager.h"
#include "game/services/SDKQXManager.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/RewardGrant.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/popups/UIGameplayController.h"
#include "game/ui/popups/UIPopupReward.h"

using namespace engine;

namespace {

struct Offer {
    const char* name;
    const char* unit;
};
// The index is the offer's kind, used as hintRandom and in the switches of IconOf and OfferPack.
// The order here, those cases and kKinds have to change together.
const Offer kOffers[] = {{"ads_break.offer_key", "ads_break.unit_key"},
                         {"ads_break.offer_glass", "ads_break.unit_glass"},
                         {"ads_break.offer_compass", "ads_break.unit_compass"},
                         {"ads_break.offer_gem", "ads_break.unit_gem"}};
constexpr int kKinds = 4;

// Null when there is no manager. ReceiverReward then does nothing, while ClickNoThanks goes on as
// if no video were available.
AdsManager* Ads() {
    return SDKQXManager::Instance() ? SDKQXManager::Instance()->GetAdsManager() : nullptr;
}

// Opens the notice only for a missing video or a missing connection; the flag passed on tells the
// two apart. Other statuses are ignored.
void Notice(AdStatus status) {
    if (status != AdStatus::NoVideo && status != AdStatus::NoInternet) return;
    if (UIGameplayController::Instance)
        UIGameplayController::Instance->OpenUINoInternet(status == AdStatus::NoInternet);
}

// The shop data's icon of each kind (its own art; the gift icon when the data names none).
std::string IconOf(int kind) {
    const DataConfigShop* shop = DataSystem::Instance ? &DataSystem::Instance->DataConfigShop : nullptr;
    if (!shop) return {};
    switch (kind) {
        case 1:
            return shop->IconHintGlass;
        case 2:
            return shop->IconHintDirection;
        case 3:
            return shop->IconGem;
        default:
            return shop->IconKey;
    }
}

}  // namespace

// Returns an index into kOffers. Without a remote rate it is drawn at random; with one the result
// is 0, 1 or 2, so the gem offer comes up only when there is no rate.
int UIAdsBreak::ChooseOffer(const std::optional<AdsConfigRate>& rate, bool firstDone) {
    if (!rate) return Random::Range(0, kKinds);
    // Remote weights are not trusted: a negative one counts as 0, and the sum is taken wide so
    // weights at INT_MAX cannot overflow.
    const int64_t key = std::max(rate->rateKey, 0);
    const int64_t glass = std::max(rate->rateHintGlass, 0);
    const int64_t compass = std::max(rate->rateHintDirection, 0);
    // With no weight on either hint the key is offered, even if its own weight is 0. Past this
    // line the total is therefore above 0.
    if (glass == 0 && compass == 0) return 0;
    // Until the first-time flag is saved, the glass is offered whatever the weights are.
    if (!firstDone) return 1;
    const int64_t total = key + glass + compass;
    // Weights 50, 30 and 20 give a total of 100. A random value of 0.625 gives 62, which is not
    // below 50 but is below 80, so the glass (1) is chosen.
    const int64_t pick = static_cast<int64_t>(Random::Value() * static_cast<double>(total));
    if (pick < key) return 0;
    return pick < key + glass ? 1 : 2;
}

// Builds the reward for a kind: times is 1 for declining and the multiplier for a watched video.
// Glass and compass use the same base quantity as the key; only the gem has its own.
PackageReward UIAdsBreak::OfferPack(int kind, int times) {
    const int amount = times * (kind == 3 ? GameConfigManager::QUANTITY_GEM_SHOW_ADS_INTER
                                          : GameConfigManager::QUANTITY_KEY_SHOW_ADS_INTER);
    switch (kind) {
        case 1:
            return PackageReward(amount, 0, 0, 0);
        case 2:
            return PackageReward(0, amount, 0, 0);
        case 3:
            return PackageReward(0, 0, 0, amount);
        default:
            return PackageReward(0, 0, amount, 0);
    }
}

void UIAdsBreak::LoadData(std::function<void()> close) {
    const std::optional<AdsConfigRate> rate = GameConfigManager::ReadAdsConfigRate();
    const bool firstDone = QXPlayerPrefs::GetBool(kPrefFirst, false);
    // The result indexes kOffers below, so it is held to 0..3 whatever ChooseOffer returns.
    hintRandom = std::clamp(ChooseOffer(rate, firstDone), 0, kKinds - 1);
    // Saved only when a remote rate led to the glass. A random glass, or a key offered for lack of
    // hint weights, leaves the first-time offer still to come.
    if (rate && !firstDone && hintRandom == 1) QXPlayerPrefs::SetBool(kPrefFirst, true);
    CclosePopup = std::move(close);
    showingUI = true;
    declining_ = false;
    // A new flag for each showing. A video callback from an earlier showing keeps its own copy of
    // the old pointer, so it cannot mark this one as paid.
    videoPaid_ = std::make_shared<bool>(false);
    cachePack = PackageReward{};
    const Offer& o = kOffers[hintRandom];
    const int base = hintRandom == 3 ? GameConfigManager::QUANTITY_GEM_SHOW_ADS_INTER
                                     : GameConfigManager::QUANTITY_KEY_SHOW_ADS_INTER;
    const std::string m = std::to_string(GameConfigManager::MULTI_KEY_SHOW_ADS_BREAK);
    const std::string unit = engine::Strings::Get(o.unit);
    if (quantityAds) quantityAds->SetKey(o.name);
    if (quantityMultiply) quantityMultiply->SetKey("ads_break.watch_to_get", {m, unit});
    if (quantityMultiply2) quantityMultiply2->SetKey("ads_break.times", {m, unit});
    if (quantityStock) quantityStock->SetKey("ads_break.get", {std::to_string(base), unit});
    if (iconHint) {
        const std::string icon = IconOf(hintRandom);
        if (auto sprite = icon.empty() ? nullptr : Resources::LoadSprite(icon, 200))
            iconHint->sprite = sprite;
    }
    if (NoThankButton) NoThankButton->gameObject()->SetActive(false);
    // Ends any routine left from an earlier showing, such as a pending DeclineRoutine that would
    // pay for this one. It has to come before StartRoutine, or it would stop the new delay too.
    StopAllRoutines();
    StartRoutine(ShowNoThanksLater());
    Show();
}

Routine UIAdsBreak::ShowNoThanksLater() {
    co_await WaitSeconds(kNoThanksDelay);
    if (NoThankButton) NoThankButton->gameObject()->SetActive(true);
}

// Pays the pack and remembers it for Hide, which shows cachePack; so Grant has to come before
// Hide.
void UIAdsBreak::Grant(const PackageReward& pack) {
    cachePack = pack;
    rewardgrant::Grant(pack, true);
}

void UIAdsBreak::ReceiverReward() {
    AdsManager* ads = Ads();
    if (!ads || declining_ || !showingUI) return;
    Ref<UIAdsBreak> self(this);
    // Worked out now and captured by value, so the video pays what was offered at the press even
    // if the popup has loaded another offer since.
    const PackageReward pack = OfferPack(hintRandom, GameConfigManager::MULTI_KEY_SHOW_ADS_BREAK);
    AdStatus status = ads->ShowRewardedAdsStatus(
        [self, pack, paid = videoPaid_] {
            if (*paid) return;  // this showing's video has paid already
            *paid = true;
            UIAdsBreak* popup = self.Get();
            if (!popup) {
                rewardgrant::Grant(pack, true);  // watched: it pays whatever became of the popup
                return;
            }
            popup->Grant(pack);
            if (popup->showingUI) popup->Hide();
        },
        ConstantString::rw_break_ads);
    // If no video could be shown the popup stays open, and the player can try again or decline.
    Notice(status);
}

void UIAdsBreak::ClickNoThanks() {
    if (declining_ || !showingUI) return;
    // Set before the ad is requested: from here both buttons are ignored until the next LoadData.
    declining_ = true;
    AdsManager* ads = Ads();
    AdStatus status =
        ads ? ads->ShowInterAdsStatus([] {}, ConstantString::inter_break_ads) : AdStatus::NoVideo;
    // Declining pays whether or not an interstitial appears, so a missing video passes without a
    // notice.
    if (status == AdStatus::NoInternet) Notice(status);
    StartRoutine(DeclineRoutine());
}

Routine UIAdsBreak::DeclineRoutine() {
    co_await WaitSeconds(0.5f);
    // A video started earlier may have paid and closed the popup during the wait. The test keeps
    // the base reward from being added to it.
    if (showingUI) {
        Grant(OfferPack(hintRandom, 1));
        Hide();
    }
}

void UIAdsBreak::Hide() {
    if (!showingUI) return;
    // Cleared first, so a Hide call made from within the steps below returns at once and the close
    // callback runs once.
    showingUI = false;
    rewardgrant::ShowReceived(cachePack, iconHint ? &iconHint->transform() : &transform());
    UIPopupReward::ExplainKeysOnce(cachePack);
    auto close = std::move(CclosePopup);
    // Emptied explicitly, as a moved-from std::function has an unspecified value.
    CclosePopup = nullptr;
    if (close) close();
    UIBase::Hide();
}

UIAdsBreak* UIAdsBreak::Create(Transform* parent) {
    popupkit::Frame f =
        popupkit::MakeFrame(kObjectName, parent, {900, 1000}, engine::TextKey("title.ad_break"));
    auto* popup = f.root->AddComponent<UIAdsBreak>();
    popup->KeepInScene = true;
    f.close->gameObject()->SetActive(false);  // the choice is claim or decline
    Transform* p = &f.panel->transform();
    // The texts are created empty; LoadData fills them for each offer.
    popup->quantityAds = uishell::MakeText("Offer", p, {0, 270}, {760, 100}, "", 64, uishell::kBrown);
    popup->iconHint = popupkit::MakeIcon("Icon", p, "icon_gift", {0, 120}, 200);
    popup->iconHint->preserveAspect = true;
    popup->quantityMultiply2 =
        uishell::MakeText("Multiply Badge", p, {150, 40}, {220, 70}, "", 44, uishell::kCoral);
    popup->quantityMultiply = uishell::MakeText("Multiply", p, {0, -60}, {780, 80}, "", 46, uishell::kBrown);
    popup->claimButton = popupkit::MakeButton("Button Claim", p, engine::TextKey("button.watch"),
                                              "ui/play/button_green", {0, -200}, {460, 150});
    popup->NoThankButton = popupkit::MakeButton("Button No Thanks", p, engine::TextKey("button.no_thanks"),
                                                "ui/play/button_blue", {0, -365}, {460, 140});
    // "Get 1 glass" under No thanks, inside the panel (its bottom edge is at -500).
    popup->quantityStock = uishell::MakeText("Stock", &popup->NoThankButton->transform(), {0, -95}, {460, 50},
                                             "", 34, uishell::kBrown);
    popup->claimButton->onClick.AddListener([popup] { popup->ReceiverReward(); });
    popup->NoThankButton->onClick.AddListener([popup] { popup->ClickNoThanks(); });
    popup->Anim = f.root->AddComponent<Animator>();
    UIBase::AddDefaultAnimations(*popup->Anim, f.panel->gameObject());
    f.root->SetActive(false);
    return popup;
}
