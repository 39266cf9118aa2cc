// Which window events reach the game as the app going to the background and back: a window the
// player can no longer see (minimised, hidden), not a change of keyboard focus.

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/backend/Backend.h"
#include "support/LogicFrame.h"

namespace {

using namespace engine;

class WindowEvents : public testutil::CleanWorld {
  protected:
    void SetUp() override {
        CleanWorld::SetUp();
        BackendConfig config;
        config.headless = true;
        config.width = 200;
        config.height = 100;
        backend = CreateBackend(config);
        ASSERT_NE(backend, nullptr);
        AppEvents drained;  // what the window's own start sent
        backend->PollEvents(drained);
    }
    void TearDown() override {
        backend.reset();
        CleanWorld::TearDown();
    }
    // The events one window event turns into.
    AppEvents After(Uint8 windowEvent) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = windowEvent;
        SDL_PushEvent(&e);
        AppEvents events;
        backend->PollEvents(events);
        return events;
    }
    std::unique_ptr<Backend> backend;
};

TEST_F(WindowEvents, OnlyAWindowOutOfSightIsTheBackground) {
    struct Case {
        const char* name;
        Uint8 event;
        bool paused, resumed;
    };
    const Case cases[] = {
        {"focus lost", SDL_WINDOWEVENT_FOCUS_LOST, false, false},
        {"focus gained", SDL_WINDOWEVENT_FOCUS_GAINED, false, false},
        {"minimised", SDL_WINDOWEVENT_MINIMIZED, true, false},
        {"restored", SDL_WINDOWEVENT_RESTORED, false, true},
        {"hidden", SDL_WINDOWEVENT_HIDDEN, true, false},
        {"shown", SDL_WINDOWEVENT_SHOWN, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AppEvents events = After(c.event);
        EXPECT_EQ(events.paused, c.paused);
        EXPECT_EQ(events.resumed, c.resumed);
    }
}

}  // namespace
