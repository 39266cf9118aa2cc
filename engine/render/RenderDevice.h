#pragma once
// What the renderers draw with. Everything is triangles in screen pixels (origin top-left):
// sprites, text and meshes alike. The SDL backend implements it for the window and headless.

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

class RenderDevice;

class Texture {
  public:
    Texture(RenderDevice* device, uint32_t id, int w, int h)
        : device_(device), id_(id), width_(w), height_(h) {}
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    int width() const { return width_; }
    int height() const { return height_; }
    uint32_t id() const { return id_; }
    size_t ByteSize() const { return static_cast<size_t>(width_) * height_ * 4; }

  private:
    RenderDevice* device_;
    uint32_t id_;
    int width_, height_;
};

struct Vertex {
    Vec2 position;  // screen pixels
    Color color;
    Vec2 uv;  // 0..1 over the texture, origin top-left
};

class RenderDevice {
  public:
    RenderDevice();
    virtual ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;
    virtual std::shared_ptr<Texture> CreateTexture(const Image& image) = 0;
    virtual std::shared_ptr<Texture> CreateRenderTarget(int width, int height) = 0;
    virtual void SetRenderTarget(Texture* target) = 0;  // nullptr: the screen
    virtual void Clear(Color color) = 0;
    // Triangles; texture may be null (flat colour). Indices may be null (every 3 vertices).
    virtual void DrawGeometry(const Texture* texture, const Vertex* vertices, int vertexCount,
                              const int* indices, int indexCount) = 0;
    virtual void SetClipRect(const RectI* rect) = 0;  // nullptr: no clipping
    virtual bool ReadPixels(Image& out) = 0;          // the current target
    virtual int outputWidth() const = 0;
    virtual int outputHeight() const = 0;
    virtual void ReleaseTexture(uint32_t id) = 0;

    // A quad: corners in screen pixels, ordered top-left, top-right, bottom-right, bottom-left;
    // uv gives the texture sub-rectangle (0..1).
    void DrawQuad(const Texture* texture, const Vec2 corners[4], Rect uv, Color color);

    // Texture ids are unique across every device of the process, so a texture that outlives its
    // device (or meets a newer device at the same address) never releases someone else's texture.
    static uint32_t NewTextureId();
    // False once the device is destroyed; textures check it before releasing themselves.
    static bool IsAlive(const RenderDevice* device);
};

}  // namespace engine
