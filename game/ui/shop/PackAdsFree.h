#pragma once
// The free-keys pack of the shop page and the mini shop. Each day's allowance (FreeKeyAllowance)
// brings one free claim and then three claims by rewarded video, each of
// `QUANTITY_KEY_SHOW_ADS_VIDEO` keys; the pack shows the state that applies:
//   objectFree  the free claim (more than `LIMITED_KEY_COUNT_ADS` claims left), no remaining text
//   objectAds   a claim by video ("Remaining: c/3")
//   objectNone  nothing left until tomorrow ("Remaining: 0/3")
// Every claim raises `GameManager::EV_VIEW_ADS_KEY`, on which every pack on screen refreshes.
//
// Object layout (Create): "Pack Ads Free" with "Icon", "Title", "Quantity", "Remaining", and the
// state views "Object Free" ("Button Free Keys"), "Object Ads" ("Button Video Keys") and
// "Object None".

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

class PackAdsFree : public engine::Component {
  public:
    static constexpr float kWidth = 940, kHeight = 330;

    engine::Text* quantityKey = nullptr;
    engine::Text* quantityRemaining = nullptr;
    engine::GameObject* objectFree = nullptr;
    engine::GameObject* objectAds = nullptr;
    engine::GameObject* objectNone = nullptr;
    engine::Button* buttonFree = nullptr;
    engine::Button* buttonAds = nullptr;
    bool InitCheck = false;  // subscribed

    void Init();
    // The free claim (of objectFree).
    void GetKeyFree();
    // The claim by rewarded video (of objectAds); a refused video shows the notice.
    void ShowAdsGetKey();
    // The payout of a claim: the keys, the reward popup, one offer used.
    void Rewarded();

    // The card, `kWidth` x `kHeight`, centred at `pos` of `parent`.
    static PackAdsFree* Create(engine::Transform* parent, engine::Vec2 pos);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    static void PayOut();
    engine::SignalHandle handle_;
};
