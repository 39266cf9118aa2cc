#pragma once
// The earn effect and the gifts. Every gain is shown by a burst of icons (stars, keys, gems,
// glasses, compasses) that spring out from where the reward appeared, hang for a moment and fly
// into the counter that receives it, which pops as each one lands. The same manager drops the
// picture's gifts (`ItemGift`, `ItemGiftFly`) for the root controller.
//
// Distances and speeds are in effect units of 100 canvas units (about a finger's width on a
// phone): the spread is ±0.6 units, the flight `_speedMoveCoin` units a second. The icons live on
// the manager's own canvas "Effects", above the HUD and the popups and below the loading screens,
// and come from the object pool. The stars a found sticker sends up belong to the picture: they
// live on a second canvas, "Picture Effects", under the HUD and the popups, so a popup or a hint
// button is never covered by them.
//
// Every reward handed over on screen (rewardgrant::EV_REWARD_RECEIVED) flies from where it was
// shown to the counters registered as flight targets (FlightTarget), with the receive sound;
// each icon that lands is counted by its target.
//
// Published as `Instance` by LoadData (the root controller calls it at start).

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "game/core/GameVocabulary.h"
#include "game/util/Singletons.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace rewardgrant {
struct Received;
}

class EffectManager : public engine::Component {
  public:
    static inline EffectManager* Instance = nullptr;
    static inline const bool instanceRegistered_ = singletons::Register("EffectManager", &Instance);

    // Icons "Earn Key", "Earn Glass", ... (their pools' holders take the plural paths' names).
    static constexpr const char* prfEarnKey = "FX/Earn Keys";
    static constexpr const char* prfEarnGlass = "FX/Earn Glasses";
    static constexpr const char* prfEarnDirection = "FX/Earn Compasses";
    static constexpr const char* prfEarnStar = "FX/Earn Stars";
    static constexpr const char* prfEarnGem = "FX/Earn Gems";
    static constexpr int kMaxIcons = 15;
    static constexpr float kUnit = 100;  // canvas units per effect unit
    static constexpr int kSortingOrder = 900;
    static constexpr int kPictureSortingOrder = -10;  // under the HUD (0) and the popups

    float _timeOutCoint = 0.55f;  // seconds of the spread-out move
    float _speedMoveCoin = 10;    // effect units per second of the flight
    engine::Transform* coinHolder = nullptr;
    engine::GameObject* _fxCoin = nullptr;       // the burst at the origin
    engine::Transform* pictureHolder = nullptr;  // the picture's stars ("Picture Effects")
    engine::GameObject* _fxStar = nullptr;       // their burst

    // Publishes the manager, makes its canvas and registers the icon and gift templates.
    void LoadData();

    // `from` is a point of the interface (UI world space); `end` the receiving counter. `onStart`
    // runs as each icon leaves for the counter, `onFinish` once, when the last one lands.
    void ShowEffectEarnStar(engine::Vec2 from, engine::Transform* end, int quantityShow,
                            std::function<void()> onStart, std::function<void()> onFinish);
    void ShowEffectEarnHint(EItemHint hint, engine::Transform* from, engine::Transform* end, int quantityShow,
                            std::function<void()> onStart = nullptr,
                            std::function<void()> onFinish = nullptr);
    void ShowEffectEarnKey(engine::Transform* from, engine::Transform* end, int quantityShow,
                           std::function<void()> onStart = nullptr, std::function<void()> onFinish = nullptr);
    void ShowEffectEarnGem(engine::Transform* from, engine::Transform* end, int quantityShow,
                           std::function<void()> onStart = nullptr, std::function<void()> onFinish = nullptr);
    // The common effect; the callers cap the count at kMaxIcons. With no icon to fly (a count of 0
    // or less, or no destination) only the burst plays.
    void ShowEffectEarnCurrency(const std::string& prefab, engine::Vec2 from, engine::Transform* transDes,
                                int quantityShow, std::function<void()> onStart,
                                std::function<void()> onFinish);

    // Flies every part of a handed-over reward to its flight target (nothing for a part with no
    // target on screen).
    void FlyReceived(const rewardgrant::Received& received);

    // A gift dropped on the picture at a world position: standing, or flying along its path.
    void ShowGift(engine::Vec2 position, bool flying);

    // Icons of the effect still on their way.
    int IconsInFlight() const { return inFlight_; }

    static void RegisterPrefabs();

  protected:
    void OnDestroy() override;

  private:
    void EnsureCanvas();
    void PlayBurst(engine::GameObject* burst, engine::Vec2 at);
    float Unit() const;
    void Fly(const std::string& prefab, engine::Vec2 from, engine::Transform* transDes, int quantityShow,
             std::function<void()> onStart, std::function<void()> onFinish, engine::Transform* holder,
             engine::GameObject* burst);

    // Reduce motion: the icons of a flight arrive without travelling (ComfortSettings).
    void Arrive(engine::Transform* holder, engine::Transform* transDes, int quantity,
                std::function<void()> onStart, std::function<void()> onFinish);
    static constexpr float kArriveSeconds = 0.25f;

    void Earn(const char* prefab, engine::Vec2 from, engine::Transform* end, int quantityShow,
              std::function<void()> onStart, std::function<void()> onFinish);

    engine::Ref<engine::GameObject> canvas_;
    engine::Ref<engine::GameObject> pictureCanvas_;
    int inFlight_ = 0;
    engine::SignalHandle receivedHandle_;
};
