/*
 * Drives one banner through asking, loading, showing and hiding. ShowAd is the entry: it keeps the
 * wish while consent is open, starts a load if no banner object exists, or shows the existing one.
 * After a load, the listener set in Awake does the showing, so Awake must have run first.
 * bannerView_ says that a banner object was created, not that it has loaded.
 */
#include "game/services/CollapsibleBanner.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/Sdk.h"
#include "game/core/GameContext.h"
#include "game/services/RequestConsent.h"

namespace {
engine::BannerAds& Network() {
    return engine::Sdk::collapsibleBanners();
}
}  // namespace

void CollapsibleBanner::Awake() {
    engine::BannerListener listener;
    // The callbacks hold a raw this, so they test this token before touching any member; OnDestroy
    // makes it expire.
    std::weak_ptr<int> alive = alive_;
    listener.loaded = [this, alive](const std::string& unit) {
        if (alive.expired() || unit != BannerAdUnitId) return;
        _isShowing = true;
        Network().Show(BannerAdUnitId);
    };
    listener.loadFailed = [this, alive](const std::string& unit, const std::string&) {
        if (alive.expired() || unit != BannerAdUnitId) return;
        const IGameRoot* root = GameContext::Current().root;
        if (!root || root->CurrentState() != EStateGame::InLobby) return;
        engine::Sdk::Post(kRetrySeconds, alive_, [this] { ShowAd(); });
    };
    Network().SetListener(std::move(listener));
    consentHandle_ = RequestConsent::InitSuccess().Subscribe([this, alive] {
        if (alive.expired() || !wanted_) return;
        // Cleared before the call because ShowAd may set it again if consent still counts as open.
        wanted_ = false;
        ShowAd();
    });
}

// The consent component is looked up on the same game object; if it is absent, consent counts as
// open and the banner keeps waiting.
bool CollapsibleBanner::ConsentSettled() const {
    const RequestConsent* consent = gameObject()->GetComponent<RequestConsent>();
    return consent && consent->finished();
}

void CollapsibleBanner::OnDestroy() {
    RequestConsent::InitSuccess().Unsubscribe(consentHandle_);
    // Dropped before the network calls below, so a callback raised by them returns at once.
    alive_.reset();
    if (bannerView_) Network().Destroy(BannerAdUnitId);
    bannerView_ = false;
    Network().SetListener({});
}

void CollapsibleBanner::ShowAd() {
    if (_isShowing) return;
    // No ad is asked for before the player has answered the consent form: the wish is kept and
    // the banner comes once the answer is in (unless something hid it meanwhile).
    if (!ConsentSettled()) {
        wanted_ = true;
        return;
    }
    if (!bannerView_) {
        LoadAd();  // it shows once it has loaded
        return;
    }
    // A banner hidden by HideAd comes back here without a new load and keeps its request id.
    Network().Show(BannerAdUnitId);
    _isShowing = true;
}

void CollapsibleBanner::LoadAd() {
    if (bannerView_) Network().Destroy(BannerAdUnitId);
    requestId_ = NewGuid();
    // Both parameters are set before Create so that the new banner's request can carry them.
    Network().SetExtraParameter(BannerAdUnitId, "collapsible", "bottom");
    Network().SetExtraParameter(BannerAdUnitId, "collapsible_request_id", requestId_);
    Network().Create(BannerAdUnitId, engine::BannerPosition::BottomCenter, 320);
    bannerView_ = true;
}

// Keeps the banner object for a later ShowAd, and drops a waiting wish so the end of consent does
// not bring the banner back.
void CollapsibleBanner::HideAd() {
    wanted_ = false;
    if (bannerView_) Network().Hide(BannerAdUnitId);
    _isShowing = false;
}

void CollapsibleBanner::DestroyAd() {
    wanted_ = false;
    if (bannerView_) Network().Destroy(BannerAdUnitId);
    bannerView_ = false;
    _isShowing = false;
}

bool CollapsibleBanner::IsVisible() const {
    return bannerView_ && Network().IsVisible(BannerAdUnitId);
}

std::string CollapsibleBanner::NewGuid() {
    auto& rng = engine::Random::Engine();
    const uint64_t hi = rng(), lo = rng();
    uint8_t bytes[16];
    for (int i = 0; i < 8; ++i) {
        // The highest byte comes first: i = 0 shifts by 56, i = 7 by 0.
        bytes[i] = static_cast<uint8_t>(hi >> (56 - 8 * i));
        bytes[8 + i] = static_cast<uint8_t>(lo >> (56 - 8 * i));
    }
    // Only the high four bits are replaced: 0xAB becomes 0x4B here, and 0xFF becomes 0xBF in the
    // next line.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // the standard variant
    static const char* kHex = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 16; ++i) {
        // Dashes before bytes 4, 6, 8 and 10 turn 32 digits into 36 characters.
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 0x0F];
    }
    return out;
}
