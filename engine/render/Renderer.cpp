/*
 * Draws the scene once per camera. Both RenderSystem entry points end in DrawCameras, which
 * collects and sorts the renderers once, then for each camera filters them by layer mask and world
 * box before calling Draw.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/RenderDevice.h"

namespace engine {
namespace {

int gLastDrawCount = 0;

// Every drawable renderer in draw order: sorting layer, then order, then hierarchy order.
std::vector<Renderer*> CollectRenderers() {
    std::vector<Renderer*> out;
    World::ForEachObject([&](GameObject* go) {
        if (!go->activeInHierarchy() || go->isDestroying()) return;
        for (auto& c : go->components()) {
            auto* r = dynamic_cast<Renderer*>(c.get());
            if (r && r->visible && r->isActiveAndEnabled() && !r->isDestroying()) out.push_back(r);
        }
    });
    // Stable, so renderers with equal layer and order keep the order in which the world was
    // walked.
    std::stable_sort(out.begin(), out.end(), [](const Renderer* a, const Renderer* b) {
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

bool InMask(unsigned mask, int layer) {
    // The range check comes first because shifting by a negative amount or by 32 and more is
    // undefined.
    return layer >= 0 && layer < Layers::Count && (mask & Layers::Mask(layer)) != 0;
}

void DrawCameras(RenderDevice& device, const std::vector<Camera*>& cameras) {
    gLastDrawCount = 0;
    if (cameras.empty()) return;
    const std::vector<Renderer*> renderers = CollectRenderers();
    for (Camera* cam : cameras) {
        if (!cam) continue;
        // This wipes what earlier cameras drew, so a camera meant to overlay others needs
        // `clearColor` off.
        if (cam->clearColor) device.Clear(cam->backgroundColor);
        RenderContext ctx{device, *cam, cam->WorldToScreenMatrix()};
        const Rect view = cam->ViewRect();
        for (Renderer* r : renderers) {
            if (!InMask(cam->cullingMask, r->gameObject()->layer)) continue;
            Rect bounds;
            if (r->WorldBounds(bounds) && !bounds.Overlaps(view)) continue;
            r->Draw(ctx);
            // Counted per camera: a renderer drawn by two cameras adds 2.
            ++gLastDrawCount;
        }
    }
}

}  // namespace

// All four corners are needed since rotation can make any of them the extreme: a 1 x 1 square
// turned by 45 degrees gets a box about 1.41 wide.
Rect TransformedBounds(const Mat3& m, const Rect& local) {
    const Vec2 corners[4] = {m.Apply({local.x, local.y}), m.Apply({local.xMax(), local.y}),
                             m.Apply({local.xMax(), local.yMax()}), m.Apply({local.x, local.yMax()})};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void RenderSystem::Render(RenderDevice& device) {
    // A copy, because any call to `Camera::all()` or `Camera::main()` during drawing rebuilds the
    // shared list.
    std::vector<Camera*> cameras = Camera::all();
    DrawCameras(device, cameras);
}

void RenderSystem::RenderCameras(RenderDevice& device, const std::vector<Camera*>& cameras) {
    DrawCameras(device, cameras);
}

int RenderSystem::lastDrawCount() {
    return gLastDrawCount;
}

}  // namespace engine
