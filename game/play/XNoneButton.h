#pragma once
// The cross shown where a sticker was dropped on the wrong spot. A pooled copy of the template
// "Play/Miss Cross" (object "Miss Cross"): it appears at full opacity, waits `TimeFDelay`
// seconds, fades out over `TimeFade` seconds and goes back to its pool.

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/util/ObjectPooler.h"

namespace engine {
class SpriteRenderer;
}

class XNoneButton : public engine::Component, public IPoolable {
  public:
    static constexpr const char* kTemplatePath = "Play/Miss Cross";
    static constexpr const char* kObjectName = "Miss Cross";

    float TimeFDelay = 0.4f;
    float TimeFade = 0.35f;
    engine::SpriteRenderer* icon = nullptr;

    void startFade();

    void Spawn() override;
    void Despawn() override;

    // Registers the cross template under kTemplatePath (again: replaces it).
    static void RegisterPrefab();

  private:
    engine::Tween fade_;
};
