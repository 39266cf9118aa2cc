// Headless runs that draw one frame in N: the loop draws frames 0, N, 2N... and any frame a
// RequestDraw asked for, and every frame still runs its updates.

#include <gtest/gtest.h>

#include "engine/backend/Backend.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

class CountingRenderer : public Renderer {
  public:
    int draws = 0;
    void Draw(RenderContext&) override { ++draws; }
};

class CountingUpdate : public Component {
  public:
    int updates = 0;
    void Update() override { ++updates; }
};

struct HeadlessLoop : ::testing::Test {
    void SetUp() override {
        BackendConfig config;
        config.headless = true;
        config.width = 64;
        config.height = 64;
        ASSERT_TRUE(Engine::Init(config));
        GameObject::Create("Main Camera")->AddComponent<Camera>();
        drawn = GameObject::Create("Counted")->AddComponent<CountingRenderer>();
        updated = GameObject::Create("Updated")->AddComponent<CountingUpdate>();
    }
    void TearDown() override {
        Engine::Shutdown();
        ResetAll();
    }
    CountingRenderer* drawn = nullptr;
    CountingUpdate* updated = nullptr;
};

TEST_F(HeadlessLoop, DrawsOneFrameInNAndEveryFrameAskedFor) {
    struct Case {
        int interval;
        int askAt;  // the frame whose hook asks for a draw (-1: none)
        int draws;
    } cases[] = {
        {1, -1, 12},  // the default: every frame
        {4, -1, 3},   // frames 0, 4 and 8
        {4, 6, 4},    // and frame 6, asked for
        {4, 8, 3},    // a frame drawn anyway counts once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("interval " + std::to_string(c.interval) + ", asked at " + std::to_string(c.askAt));
        drawn->draws = 0;
        updated->updates = 0;
        Engine::SetHeadlessDrawInterval(c.interval);
        int frame = 0;
        Engine::SetFrameHook([&] {
            if (frame++ == c.askAt) Engine::RequestDraw();
        });
        Engine::Run(12);
        EXPECT_EQ(drawn->draws, c.draws);
        EXPECT_EQ(updated->updates, 12);
    }
}

TEST_F(HeadlessLoop, ResetAllDrawsEveryFrameAgain) {
    Engine::SetHeadlessDrawInterval(5);
    Engine::RequestDraw();
    ResetAll();
    drawn = GameObject::Create("Counted")->AddComponent<CountingRenderer>();
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    Engine::Run(3);
    EXPECT_EQ(drawn->draws, 3);
}

}  // namespace
