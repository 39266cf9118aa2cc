#pragma once
// Layout checks shared by the interface tests: the window sizes a layout must serve (phones held
// either way, desktop windows of other shapes) and "everything drawn lies inside the window".

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiQuery.h"

namespace testutil {

struct WindowSize {
    int w, h;
    bool landscape() const { return w > h; }
    std::string name() const { return std::to_string(w) + "x" + std::to_string(h); }
};

inline void PrintTo(const WindowSize& size, std::ostream* os) {
    *os << size.name();
}

// Portrait phones, landscape phones and a 3:2 desktop window.
inline constexpr WindowSize kLayoutSizes[] = {{540, 960}, {720, 1280}, {1280, 720}, {900, 600}};

// Calls `visit` for every active object under `root` (and `root` itself) that draws something.
inline void ForEachDrawn(engine::GameObject* root, const std::function<void(engine::GameObject*)>& visit) {
    if (!root || !root->activeInHierarchy()) return;
    for (auto& c : root->components())
        if (dynamic_cast<engine::Graphic*>(c.get())) {
            visit(root);
            break;
        }
    for (engine::Transform* child : root->transform().children()) ForEachDrawn(child->gameObject(), visit);
}

// Every drawn element under `root` lies inside a `w` x `h` window (half a pixel for rounding).
// Returns how many were checked, so a caller can tell an empty screen from a fitting one.
inline int ExpectDrawnInside(engine::GameObject* root, int w, int h) {
    int checked = 0;
    ForEachDrawn(root, [&](engine::GameObject* go) {
        auto r = engine::UiScreenRect(go);
        if (!r) return;
        ++checked;
        const float slack = 0.5f;
        EXPECT_TRUE(r->x >= -slack && r->y >= -slack && r->xMax() <= w + slack && r->yMax() <= h + slack)
            << go->name << " at " << r->x << "," << r->y << " size " << r->w << "x" << r->h << " in " << w
            << "x" << h;
    });
    return checked;
}

}  // namespace testutil
