#pragma once
// RenderDevice over an SDL_Renderer: textures, render targets, triangles (SDL_RenderGeometry),
// clip rects and read-back. Textures hold straight alpha and blend with SDL_BLENDMODE_BLEND;
// targets therefore accumulate premultiplied colour, which ReadPixels undoes.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class SdlRenderDevice : public RenderDevice {
public:
    explicit SdlRenderDevice(SDL_Renderer* renderer);  // does not own the renderer
    ~SdlRenderDevice() override;                       // destroys every texture it made

    std::shared_ptr<Texture> CreateTexture(const Image& image) override;
    std::shared_ptr<Texture> CreateRenderTarget(int width, int height) override;
    void SetRenderTarget(Texture* target) override;
    void Clear(Color color) override;
    void DrawGeometry(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount) override;
    void SetClipRect(const RectI* rect) override;
    bool ReadPixels(Image& out) override;
    int outputWidth() const override;
    int outputHeight() const override;
    void ReleaseTexture(uint32_t id) override;

    size_t textureCount() const { return textures_.size(); }

private:
    struct Entry {
        SDL_Texture* texture;
        int width, height;
        bool opaque;  // every pixel of the picture fully opaque
    };
    SDL_Renderer* renderer_;
    std::unordered_map<uint32_t, Entry> textures_;
    uint32_t target_ = 0;     // 0: the screen
    bool clipEmpty_ = false;  // an empty clip rect: draw nothing
    static bool SameVertex(const SDL_Vertex& p, const SDL_Vertex& q);
    bool IsCopyableRect(const SDL_Vertex& tl, const SDL_Vertex& tr, const SDL_Vertex& br, const SDL_Vertex& bl) const;
    void CopyRect(const Entry* entry, const SDL_Vertex& tl, const SDL_Vertex& tr, const SDL_Vertex& bl);
    void FlushGeometry(SDL_Texture* tex);
    static void ClipTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const Rect& r,
                             std::vector<SDL_Vertex>& out);
    std::vector<SDL_Vertex> scratch_;
    std::vector<SDL_Vertex> clipped_;
    std::vector<SDL_Vertex> pending_;
};

}  // namespace engine
