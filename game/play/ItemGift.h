#pragma once
// The gifts of the picture. A standing gift ("Gift") drops where a gift-carrying sticker was
// placed or where the find-item quest drops one; a press opens the free chest popup, at once for
// the player's very first gift ("First_gift_in_map" false) and after a rewarded video for every
// later one (its video badge shows then). A flying gift ("Flying Gift") crosses the view along a
// curve and leaves at its end; a press asks for a video that pays a low-rate chest pack.
//
// Both are pooled copies of their templates ("Play/Gifts", "Play/Flying Gifts"), drawn in front of
// the picture, and go back to the pool when claimed (or, for the flying one, at the end of its
// path). A flying gift's video pays even when the gift has flown off while it played; a standing
// gift's opens the chest only while that gift is still there.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/core/PrefKeys.h"
#include "game/util/ObjectPooler.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

class ItemGift : public engine::Component, public IPoolable {
  public:
    // The pool's holder takes the path's last part: it must not share the gift's name.
    static constexpr const char* kTemplatePath = "Play/Gifts";
    static constexpr const char* kObjectName = "Gift";
    static constexpr const char* kPrefFirstGift = PrefKeys::FIRST_GIFT_IN_MAP;

    std::vector<engine::GameObject*> iconADS;        // video badges
    std::vector<engine::GameObject*> lstRandomIcon;  // alternative looks, one shown
    bool ShowAds = false;                            // claiming needs a video
    engine::Collider2D* collider = nullptr;

    void InitGift();
    void ClickClaimThisGift();

    void Spawn() override;
    void Despawn() override;
    static void RegisterPrefab();

  protected:
    void Update() override;

  private:
    void Claim();
    int serial_ = 0;  // one per drop of this pooled copy
};

class ItemGiftFly : public engine::Component, public IPoolable {
  public:
    static constexpr const char* kTemplatePath = "Play/Flying Gifts";
    static constexpr const char* kObjectName = "Flying Gift";

    bool ShowAds = true;
    float speedMove = 2.5f;  // world units a second along the path
    std::vector<engine::Vec2> PathMove;
    engine::Collider2D* collider = nullptr;
    engine::Tween tweener;

    void InitGift();
    void ClickClaimThisGift();
    // Where a point of the path lies, t from 0 (start) to 1 (end): a smooth curve through them.
    engine::Vec2 PointOnPath(float t) const;

    void Spawn() override;
    void Despawn() override;
    static void RegisterPrefab();

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    int serial_ = 0;
};
