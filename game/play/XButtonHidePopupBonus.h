#pragma once
// The close button of a bonus popup: a press on its collider closes the open popup.

#include "engine/core/Component.h"

namespace engine {
class Collider2D;
}

class XButtonHidePopupBonus : public engine::Component {
  public:
    engine::Collider2D* collider = nullptr;
    void OnMouseDown();

  protected:
    void Update() override;
};
