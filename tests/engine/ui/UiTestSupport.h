#pragma once
// A clean world with a 540x960 window (canvas scale 0.5, so 1 pixel = 2 canvas units) and the
// shared logic frame with this module's passes put back: input state and pointer routing.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "support/LogicFrame.h"

namespace uitest {

using namespace engine;

class UiWorld : public testutil::CleanWorld {
  protected:
    void SetUp() override {
        testutil::CleanWorld::SetUp();
        Input::Reset();
        EventSystem::Reset();
        Camera::SetScreenSize(540, 960);
        GameObject* root = GameObject::Create("Canvas");
        canvas = root->AddComponent<Canvas>();
    }
    void TearDown() override {
        EventSystem::Reset();
        Input::Reset();
        testutil::CleanWorld::TearDown();
    }

    static void Frame(float dt = testutil::kFrameDelta) {
        testutil::LogicFrame(dt, {.input = [] {
                                 Input::BeginFrame();
                                 EventSystem::Process();
                             }});
    }
    static void Press(Vec2 p) {
        Input::QueuePointerDown(p);
        Frame();
    }
    static void MoveTo(Vec2 p) {
        Input::QueuePointerMove(p);
        Frame();
    }
    static void Release(Vec2 p) {
        Input::QueuePointerUp(p);
        Frame();
    }
    static void Tap(Vec2 p) {
        Press(p);
        Release(p);
    }

    // An element with a RectTransform of `size` (canvas units) pinned at `pos` from the parent's centre.
    static GameObject* Element(const char* name, Transform* parent, Vec2 pos, Vec2 size) {
        GameObject* go = CreateUiObject(name, parent);
        auto* rt = go->GetComponent<RectTransform>();
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        return go;
    }
    struct Clickable {
        GameObject* object;
        Button* button;
        int clicks = 0;
    };
    // A button with an image; counts its clicks. Kept in a list so the counters stay put.
    Clickable& MakeButton(const char* name, Transform* parent, Vec2 pos, Vec2 size) {
        GameObject* go = Element(name, parent, pos, size);
        go->AddComponent<UIImage>();
        auto* b = go->AddComponent<Button>();
        buttons.push_back(std::make_unique<Clickable>(Clickable{go, b, 0}));
        Clickable* c = buttons.back().get();
        b->onClick.AddListener([c] { ++c->clicks; });
        return *c;
    }
    static Vec2 Centre(GameObject* go) { return UiScreenRect(go)->center(); }
    Transform* root() { return &canvas->transform(); }

    Canvas* canvas = nullptr;
    std::vector<std::unique_ptr<Clickable>> buttons;
};

}  // namespace uitest
