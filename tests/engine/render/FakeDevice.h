/*
 * Each DrawGeometry call is stored in draws as a copy and noted in log, where Clear also adds its
 * entry, so a test can check both the geometry and the order of clears and draws. Textures carry
 * only an id and a size: creating one puts its id in live, and ReleaseTexture moves it to
 * released.
 */
#pragma once
// A RenderDevice that records what is drawn, for tests of the render module without SDL.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace testutil {

class FakeDevice : public engine::RenderDevice {
  public:
    struct Draw {
        uint32_t texture = 0;  // 0: untextured
        std::vector<engine::Vertex> vertices;
        std::vector<int> indices;
    };
    std::vector<Draw> draws;
    std::vector<std::string> log;  // "clear", "draw <texture id>"
    std::vector<uint32_t> live, released;

    std::shared_ptr<engine::Texture> CreateTexture(const engine::Image& image) override {
        // An empty image gives null and uses up no id, so live lists only textures that were
        // really handed out.
        if (image.empty()) return nullptr;
        uint32_t id = NewTextureId();
        live.push_back(id);
        return std::make_shared<engine::Texture>(this, id, image.width, image.height);
    }
    std::shared_ptr<engine::Texture> CreateRenderTarget(int w, int h) override {
        return CreateTexture(engine::Image(w, h));
    }
    void SetRenderTarget(engine::Texture*) override {}
    void Clear(engine::Color) override { log.push_back("clear"); }
    void DrawGeometry(const engine::Texture* texture, const engine::Vertex* vertices, int vertexCount,
                      const int* indices, int indexCount) override {
        Draw d;
        d.texture = texture ? texture->id() : 0;
        // Copied, so a recorded draw stays readable after the caller's arrays change or go.
        d.vertices.assign(vertices, vertices + vertexCount);
        // A draw without an index array is recorded with an empty list.
        if (indices) d.indices.assign(indices, indices + indexCount);
        draws.push_back(d);
        log.push_back("draw " + std::to_string(d.texture));
    }
    void SetClipRect(const engine::RectI*) override {}
    bool ReadPixels(engine::Image&) override { return false; }
    int outputWidth() const override { return 100; }
    int outputHeight() const override { return 100; }
    void ReleaseTexture(uint32_t id) override {
        released.push_back(id);
        live.erase(std::remove(live.begin(), live.end(), id), live.end());
    }
};

}  // namespace testutil
