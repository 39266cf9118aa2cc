#pragma once
// The windowed backend's sound output: SDL_mixer at 44.1 kHz with 16 mixing channels (more are
// added when every one is busy). When no audio device can be opened (no sound card, as on CI)
// it says so in one line and returns the silent device instead, so the game runs the same.

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

std::unique_ptr<AudioDevice> CreateSdlAudioDevice();

}  // namespace engine
