#pragma once
// The in-play ad break ("UI Popup Ads Break"), kept in the play scene and reused: it offers one
// reward kind (0 key, 1 magnifying glass, 2 compass, 3 gem), each with its own icon. Claiming
// watches a rewarded video ("rw_break_ads") and grants twice the base amount once it pays (a
// watched video pays even if the popup has closed meanwhile); declining ("No thanks", held back
// half a second after the popup opens) plays an interstitial ("inter_break_ads") if one is ready
// and grants the base amount half a second later. Every grant is written at once. Closing flies
// what was granted from the offer's icon to its counter and, the first time keys arrive, opens
// the key-info popup.
//
// The offer: the very first ad break of an installation offers the glass; later ones draw by
// the weights of PRG_CONFIG_ADS_RATE (keys, glass, compass; a negative weight counts as 0), or
// uniformly among all four kinds when that setting does not read; with no weight for either
// hint the key is offered.

#include <functional>
#include <memory>
#include <optional>

#include "engine/routine/Routine.h"
#include "game/core/PrefKeys.h"
#include "game/core/RemoteConfigRecords.h"
#include "game/hints/PackageReward.h"
#include "game/ui/kit/UIBase.h"

namespace engine {
class Button;
class Text;
class Transform;
class UIImage;
}  // namespace engine

class UIAdsBreak : public UIBase {
  public:
    static constexpr const char* kObjectName = "UI Popup Ads Break";
    static constexpr const char* kPrefFirst = PrefKeys::FIRST_INTER_RATE;
    static constexpr float kNoThanksDelay = 0.5f;

    engine::Text* quantityAds = nullptr;
    engine::Text* quantityMultiply = nullptr;
    engine::Text* quantityMultiply2 = nullptr;
    engine::Text* quantityStock = nullptr;
    engine::UIImage* iconHint = nullptr;
    engine::Button* claimButton = nullptr;
    engine::Button* NoThankButton = nullptr;
    std::function<void()> CclosePopup;
    bool showingUI = false;
    int hintRandom = 1;
    PackageReward cachePack;

    void LoadData(std::function<void()> close);
    void ReceiverReward();
    void ClickNoThanks();
    void Hide() override;

    // The offer for the weights `rate` (none: the setting did not read), by the rules above.
    // `firstDone` is "1st_inter_rate".
    static int ChooseOffer(const std::optional<AdsConfigRate>& rate, bool firstDone);
    // `times` the base amount of `kind`, as a bundle.
    static PackageReward OfferPack(int kind, int times);

    static UIAdsBreak* Create(engine::Transform* parent);

  private:
    void Grant(const PackageReward& pack);
    engine::Routine DeclineRoutine();
    engine::Routine ShowNoThanksLater();
    bool declining_ = false;
    // Set when this showing's video has paid; shared with the video's reward action.
    std::shared_ptr<bool> videoPaid_;
};
