#pragma once
// The platform under the engine: a window (or an offscreen surface), its events and its
// renderer, and the audio device. Both backends use SDL; the headless one uses SDL's dummy video
// driver with a software renderer drawing into a target texture, and no audio device. The window
// draws with the GPU, or with the same software renderer when the only OpenGL would be a CPU
// rasteriser (see OpenGlIsSoftware in Backend.cpp).

#include <memory>
#include <string>

#include "engine/render/RenderDevice.h"

namespace engine {

class AudioDevice;

struct BackendConfig {
    bool headless = false;
    int width = 540;  // window size in logical pixels
    int height = 960;
    std::string title = "Peelworks";
    bool vsync = true;  // the window waits for the display's refresh when presenting
};

// What happened to the application since the last poll (besides input).
struct AppEvents {
    bool quit = false;     // window closed
    bool paused = false;   // went to the background (minimised / hidden; not a focus change)
    bool resumed = false;  // came back
    bool lowMemory = false;
    bool resized = false;
};

class Backend {
  public:
    virtual ~Backend() = default;
    virtual bool headless() const = 0;
    // Reads pending window events; input events are queued into engine::Input.
    virtual void PollEvents(AppEvents& events) = 0;
    virtual RenderDevice& device() = 0;
    virtual AudioDevice& audio() = 0;
    virtual void Present() = 0;
    // Drawable size in pixels (HiDPI: may be larger than the window size).
    virtual int width() const = 0;
    virtual int height() const = 0;
};

// Returns null and prints why when the backend cannot start.
std::unique_ptr<Backend> CreateBackend(const BackendConfig& config);

}  // namespace engine
