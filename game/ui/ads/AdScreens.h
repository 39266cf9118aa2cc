#pragma once
// What the local ad network and the consent step put on screen, above everything else:
//   "Ad Overlay"  a full-screen advertisement card with a countdown; "Button Close Ad" appears
//                 when the countdown ends and closes the ad as watched. The back key closes it
//                 early (a video closed early pays nothing).
//   "Banner"      the strip at the bottom of the window while the banner shows.
//   "Collapsible Banner"  the same strip for the second network's banner (the lobby's until
//                 the player's first press there).
//   "UI Consent"  the consent form, with "Button Accept" and "Button Decline".
// Made once by the start-up scene and kept across loads; while it lives it is the network's
// presenter of ads and the consent client's form.

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/sdk/AdMediation.h"
#include "game/util/Singletons.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class AdScreens : public engine::Component {
  public:
    static inline AdScreens* Instance = nullptr;
    static inline const bool instanceRegistered_ = singletons::Register("AdScreens", &Instance);
    // Above the loading screens and the toasts: an app-open ad covers the start-up screen.
    static constexpr int kSortingOrder = 1200;

    // Builds the screens on their own canvas (a root object).
    static AdScreens* Create();

    void Present(engine::AdPlayback playback);
    void AskConsent(std::function<void(bool)> answered);
    bool adOnScreen() const { return playing_.has_value(); }
    bool consentOnScreen() const;
    // Either banner is on screen (the layouts leave its strip free).
    bool bannerShown() const;
    // The banner switch of a scene that has loaded (called on every scene load).
    void OnSceneLoaded(const std::string& scene);
    // The collapsible banner goes and the standard one shows.
    static void SwitchToStandardBanner();
    // Seconds left of the countdown of the ad on screen.
    float remaining() const { return remaining_; }
    void CloseEarly();

    engine::GameObject* overlay = nullptr;
    engine::Text* adKind = nullptr;
    engine::Text* countdown = nullptr;
    engine::Button* buttonCloseAd = nullptr;
    engine::GameObject* banner = nullptr;
    engine::GameObject* collapsibleBanner = nullptr;
    engine::GameObject* consentForm = nullptr;
    engine::Button* buttonAccept = nullptr;
    engine::Button* buttonDecline = nullptr;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void StartNext();
    void Finish(bool watchedToEnd);
    void Answer(bool given);
    void RefreshCountdown();

    std::optional<engine::AdPlayback> playing_;
    std::deque<engine::AdPlayback> queued_;
    float remaining_ = 0;
    std::function<void(bool)> consentAnswer_;
    engine::SignalHandle sceneHandle_;
    bool inLobby_ = false;
    bool firstPressDone_ = false;
};

// On a layout group stretched over its canvas: lifts the group's bottom edge above the banner's
// strip while the banner shows, and back down when it goes, so the controls under it (and the
// rectangles the camera reads from them) stay where they are drawn.
class BannerRoom : public engine::Component {
  protected:
    void LateUpdate() override;

  private:
    int applied_ = -1;
};
