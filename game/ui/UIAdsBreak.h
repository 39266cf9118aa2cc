#pragma once
// The in-play ad break ("UI Popup Ads Break"), kept in the play scene and reused: it offers one
// reward kind (0 key, 1 magnifying glass, 2 compass, 3 gem). Claiming watches a rewarded video
// ("rw_break_ads") and grants twice the base amount once it pays; declining plays an
// interstitial ("inter_break_ads") if one is ready and grants the base amount half a second
// later. The very first ad break of an installation offers the glass.

#include <functional>

#include "engine/routine/Routine.h"
#include "game/core/PrefKeys.h"
#include "game/hints/PackageReward.h"
#include "game/ui/UIBase.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

class UIAdsBreak : public UIBase {
  public:
    static constexpr const char* kObjectName = "UI Popup Ads Break";
    static constexpr const char* kPrefFirst = PrefKeys::FIRST_INTER_RATE;

    engine::Text* quantityAds = nullptr;
    engine::Text* quantityMultiply = nullptr;
    engine::Text* quantityStock = nullptr;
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

    // The offer for the weights `rateKey`, `rateGlass`, `rateCompass`, by the rules above.
    static int ChooseOffer(int rateKey, int rateGlass, int rateCompass, bool firstDone);

    static UIAdsBreak* Create(engine::Transform* parent);

  private:
    void Grant(int times);
    engine::Routine DeclineRoutine();
    bool declining_ = false;
};
