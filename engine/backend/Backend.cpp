#include "engine/backend/Backend.h"

#include <SDL.h>

#include <filesystem>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/audio/AudioDevice.h"
#include "engine/backend/QuitSignals.h"
#include "engine/backend/SdlAudioDevice.h"
#include "engine/backend/SdlRenderDevice.h"
#include "engine/backend/SdlTextRasterizer.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

// Whether the only OpenGL a window can get draws on the CPU (Mesa's llvmpipe and its kin, as
// on a machine without a GPU driver or in a container). That driver holds some 70 MB (its LLVM
// code and a rasterising thread per core) and draws slower than SDL's own software renderer, for
// which the render device is tuned. Told without making a context, which would load it: Mesa
// draws in software when asked to, and on Linux when there is no GPU device node to draw with.
bool OpenGlIsSoftware() {
    const char* forced = SDL_getenv("LIBGL_ALWAYS_SOFTWARE");
    if (forced && *forced && SDL_strcmp(forced, "0") != 0 && SDL_strcasecmp(forced, "false") != 0)
        return true;
#if defined(__linux__)
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return false;
    }
    return true;
#else
    return false;
#endif
}

// SDL's own software renderer, drawing straight into the window's image (SDL would otherwise put
// that image in an OpenGL texture of its own, bringing the driver back), each draw when it is
// made, as headless: a queue of draws gains nothing on the CPU.
SDL_Renderer* CreateWindowSoftwareRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

class SdlBackend : public Backend {
  public:
    ~SdlBackend() override {
        if (TextRasterizer::Get() == text_.get()) TextRasterizer::Set(nullptr);
        text_.reset();
        audio_.reset();
        device_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        if (window_) SDL_DestroyWindow(window_);
        if (initialized_) SDL_QuitSubSystem(kSubsystems);
    }

    bool Start(const BackendConfig& config) {
#if defined(__GLIBC__)
        // Pictures are large, short-lived buffers (rasters, their derived copies, scratch
        // surfaces). Left to its own threshold, the allocator soon keeps such buffers in its
        // heaps once freed, so memory stays resident after every load; mapped directly they go
        // back to the system when freed.
        mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
        headless_ = config.headless;
        const int w = config.width > 0 ? config.width : 540;
        const int h = config.height > 0 ? config.height : 960;
        if (headless_) {
            // Before SDL_Init: the dummy driver needs no display.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
            SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        }
        // Our own handlers instead of SDL's: they also end a main thread that is busy loading.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        InstallQuitSignals();
        if (SDL_InitSubSystem(kSubsystems) != 0) return Fail("cannot start SDL video");
        initialized_ = true;

        if (headless_) {
            // A software renderer over a plain surface: no window, the same pixels on every machine.
            surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            if (!surface_) return Fail("cannot create the offscreen surface");
            renderer_ = SDL_CreateSoftwareRenderer(surface_);
            if (!renderer_) return Fail("cannot create the software renderer");
            audio_ = CreateSilentAudioDevice();
        } else {
            window_ =
                SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
            if (!window_) return Fail("cannot open a window");
            // SDL lets the hint (and its environment variable) win over the flag: an unwanted
            // vsync is turned off through both.
            if (!config.vsync) SDL_SetHintWithPriority(SDL_HINT_RENDER_VSYNC, "0", SDL_HINT_OVERRIDE);
            const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
            const bool software = driver ? SDL_strcasecmp(driver, "software") == 0 : OpenGlIsSoftware();
            if (!software)
                renderer_ = SDL_CreateRenderer(window_, -1,
                                               SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                                   (config.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
            if (!renderer_) {
                if (!software)
                    Log::Info("backend", "no accelerated renderer ({}), drawing in software", SDL_GetError());
                renderer_ = CreateWindowSoftwareRenderer(window_);
            }
            if (!renderer_) return Fail("cannot create a renderer");
            audio_ = CreateSdlAudioDevice();
            if (!audio_) audio_ = CreateSilentAudioDevice();
        }
        if (!audio_) return Fail("cannot create the audio device");
        device_ = std::make_unique<SdlRenderDevice>(renderer_);
        text_ = CreateSdlTextRasterizer();
        if (text_) TextRasterizer::Set(text_.get());
        return true;
    }

    bool headless() const override {
        return headless_;
    }
    RenderDevice& device() override {
        return *device_;
    }
    AudioDevice& audio() override {
        return *audio_;
    }

    void Present() override {
        SDL_RenderPresent(renderer_);
        device_->EndFrame();
    }

    int width() const override {
        return OutputSize().first;
    }
    int height() const override {
        return OutputSize().second;
    }

    void PollEvents(AppEvents& events) override {
        // SDL starts with text input on; it follows the game's text fields instead, so a phone
        // shows its keyboard only while a field is being edited.
        if (Input::textInputWanted() != textInputOn_) {
            textInputOn_ = Input::textInputWanted();
            if (textInputOn_)
                SDL_StartTextInput();
            else
                SDL_StopTextInput();
        }
        SDL_Event e;
        while (SDL_PollEvent(&e)) Translate(e, events);
        if (quitSignalled()) events.quit = true;
    }

  private:
    bool Fail(const char* what) {
        Log::Warning("backend", "{}: {}", what, SDL_GetError());
        return false;
    }

    std::pair<int, int> OutputSize() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        return {w, h};
    }

    // Window coordinates -> drawable pixels (they differ on HiDPI screens), so the pointer
    // and the cameras speak the same units.
    Vec2 ToPixels(float x, float y) const {
        if (!window_) return {x, y};
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        auto [pw, ph] = OutputSize();
        return {ww > 0 ? x * pw / ww : x, wh > 0 ? y * ph / wh : y};
    }

    void Translate(const SDL_Event& e, AppEvents& events) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                events.quit = true;
                break;
            case SDL_APP_LOWMEMORY:
                events.lowMemory = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                events.paused = true;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                events.resumed = true;
                break;
            case SDL_WINDOWEVENT:
                // Only a window the player can no longer see is the app in the background
                // (minimised, or hidden: another app or desktop in front on a phone, the page
                // hidden in a browser). Keyboard focus moving to another window is not: the game
                // stays in view and plays on, as a phone app does beside a notification.
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        events.paused = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        events.resumed = true;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED:
                        events.resized = true;
                        break;
                    default:
                        break;
                }
                break;
            // Mouse events that SDL synthesises from touches are skipped: the fingers arrive
            // as touches themselves, and Input makes the first one the pointer.
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    Input::QueuePointerDown(
                        ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    Input::QueuePointerUp(
                        ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    Input::QueuePointerMove(
                        ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                float steps = e.wheel.preciseY;
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                if (steps != 0)
                    Input::QueueWheel(ToPixels(static_cast<float>(mx), static_cast<float>(my)), steps);
                break;
            }
            case SDL_KEYDOWN:
                // A held key repeats; the game reacts to presses only. A phone's back button
                // reaches SDL as AC Back.
                // While a text field is edited, its editing keys repeat like typed characters.
                if (!e.key.repeat || (textInputOn_ && IsEditingKey(e.key.keysym.sym)))
                    Input::QueueKeyDown(e.key.keysym.sym == SDLK_AC_BACK ? "Escape"
                                                                         : SDL_GetKeyName(e.key.keysym.sym));
                break;
            case SDL_TEXTINPUT:
                if (textInputOn_) Input::QueueText(e.text.text);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                auto [pw, ph] = OutputSize();
                Vec2 pos{e.tfinger.x * pw, e.tfinger.y * ph};  // normalised 0..1 -> pixels
                TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                   : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
                Input::QueueTouch(static_cast<int>(e.tfinger.fingerId), phase, pos);
                break;
            }
            default:
                break;
        }
    }

    static bool IsEditingKey(SDL_Keycode key) {
        return key == SDLK_BACKSPACE || key == SDLK_DELETE || key == SDLK_LEFT || key == SDLK_RIGHT;
    }

    bool headless_ = false;
    bool initialized_ = false;
    bool textInputOn_ = true;  // SDL's own start state
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderDevice> device_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<TextRasterizer> text_;
};

}  // namespace

std::unique_ptr<Backend> CreateBackend(const BackendConfig& config) {
    auto backend = std::make_unique<SdlBackend>();
    if (!backend->Start(config)) return nullptr;
    return backend;
}

}  // namespace engine
