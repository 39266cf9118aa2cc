#include "engine/sdk/AdMediation.h"

#include "engine/sdk/Sdk.h"

namespace engine {
namespace {

// Full-screen ads with nothing to serve: each load answers "no fill", each show fails.
class NoFillAds : public FullscreenAds {
public:
    void SetListener(FullscreenAdListener listener) override { listener_ = std::move(listener); }
    void Load(const std::string& adUnit) override {
        std::weak_ptr<int> alive = alive_;
        Sdk::Post(0, alive, [this, adUnit] {
            if (listener_.loadFailed) listener_.loadFailed(adUnit, "no fill");
        });
    }
    bool IsReady(const std::string&) const override { return false; }
    void Show(const std::string& adUnit, const std::string&) override {
        std::weak_ptr<int> alive = alive_;
        Sdk::Post(0, alive, [this, adUnit] {
            if (listener_.displayFailed) listener_.displayFailed(adUnit, "no ad loaded");
        });
    }

private:
    FullscreenAdListener listener_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class SilentBanners : public BannerAds {
public:
    void Create(const std::string&, BannerPosition, int) override {}
    void Show(const std::string&) override {}
    void Hide(const std::string&) override {}
    void Destroy(const std::string&) override {}
};

class LocalAdMediation : public AdMediationService {
public:
    void SetUserId(const std::string& id) override { userId_ = id; }
    void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
    void Initialize(std::function<void()> done) override {
        std::weak_ptr<int> alive = alive_;
        Sdk::Post(0, alive, [this, done = std::move(done)] {
            initialized_ = true;
            if (done) done();
        });
    }
    bool initialized() const override { return initialized_; }
    std::string countryCode() const override { return "US"; }
    FullscreenAds& rewarded() override { return rewarded_; }
    FullscreenAds& interstitial() override { return interstitial_; }
    FullscreenAds& appOpen() override { return appOpen_; }
    BannerAds& banner() override { return banner_; }

private:
    std::string userId_;
    std::string sdkKey_;
    bool initialized_ = false;
    NoFillAds rewarded_;
    NoFillAds interstitial_;
    NoFillAds appOpen_;
    SilentBanners banner_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace

std::unique_ptr<AdMediationService> CreateLocalAdMediationService() { return std::make_unique<LocalAdMediation>(); }

}  // namespace engine
