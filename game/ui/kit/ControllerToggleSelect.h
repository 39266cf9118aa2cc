#pragma once
// A tab bar's highlight: `OnSelectToggleIndex(i)` shows only the i-th entry of `lstSelectOn`,
// and the event badges of `lstIconNotiEvent` show only while the seasonal event is open.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class ControllerToggleSelect : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> lstSelectOn;
    std::vector<engine::Ref<engine::GameObject>> lstIconNotiEvent;

    void OnSelectToggleIndex(int index);
};
