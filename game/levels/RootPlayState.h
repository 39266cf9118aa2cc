#pragma once
// The mode and level the root controller is playing, as the level catalogue and the progress
// store need to see them (which level a save belongs to, whether the last main level is being
// played). The root controller owns one and publishes it; with none published the current mode
// reads as NONE and the index as 0.

#include "game/core/GameVocabulary.h"

struct RootPlayState {
    EModeGamePlay modeGame = EModeGamePlay::NONE;
    int IndexCurrent = 0;

    static void Publish(RootPlayState* state) { published_ = state; }
    static RootPlayState* Published() { return published_; }
    static EModeGamePlay CurrentMode() { return published_ ? published_->modeGame : EModeGamePlay::NONE; }
    static int CurrentIndex() { return published_ ? published_->IndexCurrent : 0; }

  private:
    static inline RootPlayState* published_ = nullptr;
};
