#pragma once
// The collapsible banner of the second banner network (engine::Sdk::collapsibleBanners()), held by
// the service root. The lobby shows it in place of the standard banner until the player's first
// press there; a level shows the standard banner and removes this one.
//
// Each load is a fresh banner object asked for with "collapsible" = "bottom" and a new
// "collapsible_request_id" (a random GUID). A load that fails while the game is in the lobby is
// tried again 3 s later. Nothing is asked for before the consent step has ended: a banner wanted
// earlier comes when it ends.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

class CollapsibleBanner : public engine::Component {
  public:
    static constexpr float kRetrySeconds = 3;

    std::string BannerAdUnitId = "peel-collapsible";
    bool _isShowing = false;

    void ShowAd();
    void LoadAd();
    void HideAd();
    void DestroyAd();
    bool hasBannerView() const { return bannerView_; }
    // On screen (loaded and shown).
    bool IsVisible() const;
    const std::string& requestId() const { return requestId_; }

    // A random GUID in its standard text form (8-4-4-4-12 lower-case hex digits, version 4).
    static std::string NewGuid();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    bool ConsentSettled() const;
    bool bannerView_ = false;
    bool wanted_ = false;  // asked to show before consent was settled
    engine::SignalHandle consentHandle_;
    std::string requestId_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
