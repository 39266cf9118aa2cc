#pragma once
// The play scene's shared effects (flying stars, gift drops). Published by the root controller;
// the effects themselves come with the in-scene effects work.

#include "engine/core/Component.h"

class EffectManager : public engine::Component {
  public:
    static inline EffectManager* Instance = nullptr;
    void LoadData() { Instance = this; }

  protected:
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};
