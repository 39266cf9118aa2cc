#pragma once
// The one-second ticker of the start-up scene. Every frame it adds the frame's (scaled) duration
// to `timeCount`; on the first frame at which a whole second has gathered it resets the count to
// 0 (the excess is dropped, so ticks drift later by up to a frame each) and raises
// `OnValueChange`. Subscribers add themselves when they become active and remove themselves when
// they become inactive.

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/util/HelperTool.h"
#include "game/util/Singletons.h"

class TimerSystem : public engine::Component {
  public:
    // The published ticker: set when it wakes (or by the root controller), cleared when destroyed.
    static inline TimerSystem* Instance = nullptr;
    static inline const bool instanceRegistered_ = singletons::Register("TimerSystem", &Instance);

    engine::Signal<> OnValueChange;
    float timeCount = 0;  // seconds since the last tick

    // The current UTC moment (the engine's clock).
    static UtcDateTime UTCNow();
    // Raises OnValueChange at once.
    void Tick();

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
