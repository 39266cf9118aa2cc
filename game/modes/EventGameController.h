#pragma once
// The seasonal event. Its window (remote "PRG_CONFIG_EVENT") and art come with the seasonal
// event work; until then it reports the event as not open.

#include "game/core/GameVocabulary.h"

class EventGameController {
  public:
    EStateEvent state = EStateEvent{};
    void LoadData() {}
    bool EventOpen() const { return false; }
};
