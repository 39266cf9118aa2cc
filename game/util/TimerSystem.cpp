/*
 * Publishes the ticker while it lives and raises its signal from gathered frame time; Tick raises
 * it too, without touching the gathered time.
 */
#include "game/util/TimerSystem.h"

#include "engine/core/Time.h"

UtcDateTime TimerSystem::UTCNow() {
    return UtcDateTime(std::chrono::milliseconds(engine::Time::UtcNowMs()));
}

void TimerSystem::Tick() {
    OnValueChange.Raise();
}

void TimerSystem::Awake() {
    Instance = this;
}

void TimerSystem::Update() {
    timeCount += engine::Time::deltaTime();
    if (timeCount >= 1.0f) {
        timeCount = 0;
        OnValueChange.Raise();
    }
}

void TimerSystem::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}
