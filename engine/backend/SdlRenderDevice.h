#pragma once
// RenderDevice over an SDL_Renderer: textures, render targets, triangles (SDL_RenderGeometry),
// clip rects and read-back. Textures hold straight alpha and blend with SDL_BLENDMODE_BLEND;
// targets therefore accumulate premultiplied colour, which ReadPixels undoes.
//
// Kept fast on the software renderer: textures share the screen's pixel layout; unrotated
// rectangles go as copies (one drawn within half a pixel of its size as a plain copy; an opaque
// picture drawn opaque without blending); a picture drawn scaled to the same size frame after
// frame is copied from a copy made at that size (dropped when unused for a while, or with its
// texture); a scaled copy reaching past the target otherwise is cut to it first. On the software
// renderer a large picture scaled past the target (a map's background under a closer zoom) is
// scaled by LinearScale in tiles of the whole scaled picture, only those that show, kept while they
// are drawn: every pixel is the one SDL gives when it scales the whole picture at once, at any zoom
// and position, and the cost follows the screen rather than the picture's drawn size. A picture
// drawn turned (a found sticker's idle tilt) is, on the software renderer, filled texel for texel
// as SDL fills its two triangles (TriangleCopy) into a scratch picture, then drawn with one
// blended copy: the pixels SDL gives, at about the cost of a copy.

#include <compare>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/backend/LinearScale.h"
#include "engine/backend/TriangleCopy.h"
#include "engine/render/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Rect;
struct SDL_Color;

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
    // The end of a frame: scaled copies not drawn for a while are dropped.
    void EndFrame();
    size_t scaledCopyCount() const { return scaled_.size(); }
    // Turned pictures drawn as a fill and a copy rather than as SDL's triangles, since the start.
    size_t turnedCopies() const { return turnedCopies_; }
    // The side of the tiles a large scaled picture is made in.
    static constexpr int kTileSize = 256;
    // Pixel bytes held: every texture and render target, the scaled copies and the scratch pictures.
    size_t textureBytes() const;

  private:
    struct Entry {
        SDL_Texture* texture;
        int width, height;
        bool opaque;    // every pixel of the picture fully opaque
        bool target;    // a render target: its pixels change
        bool readable;  // a streaming texture of the software renderer: its pixels can be read
    };
    SDL_Renderer* renderer_;
    std::unordered_map<uint32_t, Entry> textures_;
    uint32_t target_ = 0;     // 0: the screen
    bool clipEmpty_ = false;  // an empty clip rect: draw nothing
    static bool SameVertex(const SDL_Vertex& p, const SDL_Vertex& q);
    bool IsCopyableRect(const SDL_Vertex& tl, const SDL_Vertex& tr, const SDL_Vertex& br,
                        const SDL_Vertex& bl) const;
    void CopyRect(uint32_t id, const Entry* entry, const SDL_Vertex& tl, const SDL_Vertex& tr,
                  const SDL_Vertex& bl);
    void Blit(SDL_Texture* tex, bool opaquePicture, const SDL_Color& color, const SDL_Rect& src,
              const SDL_Rect& dst, int flip);
    // A texture's part scaled to w x h, for pictures drawn so frame after frame: made when asked
    // for again within two frames; null until then (or over budget, or not on the screen).
    SDL_Texture* ScaledCopy(uint32_t id, const Entry& entry, const SDL_Rect& src, int w, int h);
    // The texture's part `src` scaled to whole.w x whole.h, placed at whole's corner; drawn where it
    // meets the target, in tiles. False when the texture's pixels cannot be read.
    bool DrawScaledTiles(uint32_t id, const Entry& entry, const SDL_Rect& src, const SDL_Rect& whole,
                         const SDL_Color& color);
    // Drops copies not drawn lately until `pixels` more fit in `budget`; false if they still do not.
    bool MakeRoom(size_t pixels, size_t budget);
    struct ScaledKey {
        uint32_t id;
        int x, y, w, h, toW, toH;
        int tile = -1;  // a tile's number, row by row; -1: the whole
        auto operator<=>(const ScaledKey&) const = default;
    };
    struct Scaled {
        SDL_Texture* texture = nullptr;
        uint64_t lastFrame = 0;
        size_t pixels = 0;
    };
    static constexpr uint64_t kScaledKeepFrames = 90;
    // Tiles made in one frame at most (the rest of the view scaled afresh until later frames):
    // a zoom coming to rest fills the view with tiles over a few frames instead of in one.
    static constexpr int kTilesPerFrame = 3;
    int tilesMade_ = 0;  // this frame
    // Geometry with a corner farther than this from the target's origin is dropped: no scene
    // reaches it (the largest map at the closest zoom of a 4K screen spans under a million
    // pixels), and cuts of edges that long lose the pixel even in double precision.
    static constexpr float kFarPixels = 1e9f;
    // Triangles reaching farther past the target than this are cut to it before SDL draws them.
    static constexpr float kGeometryMargin = 64;
    static constexpr size_t kScaledPixelBudget = 4 * 540 * 960;  // about four screens
    std::map<ScaledKey, Scaled> scaled_;
    bool software_ = false;  // SDL's software renderer: textures are surfaces in memory
    LinearScale scaler_;
    SDL_Texture* tileScratch_ = nullptr;  // a tile's part scaled for one draw
    size_t scaledPixels_ = 0;
    uint64_t frame_ = 1;
    void FlushGeometry(SDL_Texture* tex);
    // The quad (a, b, c) + (a, c, d) of a readable texture, in one colour, drawn turned or
    // sheared: filled into the scratch picture as SDL would fill its triangles, then copied with
    // blending. False (nothing drawn) when SDL must draw it itself.
    bool DrawTurnedQuad(const Entry& entry, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                        const SDL_Vertex& d);
    // Where geometry may reach before it is cut to the target: kGeometryMargin around it.
    Rect GeometryBounds() const;
    std::vector<SDL_Vertex> turnTriangles_;
    std::vector<TriangleCopy> turnPieces_;
    SDL_Texture* turnScratch_ = nullptr;  // grows to the largest turned picture drawn, at most the target
    int turnScratchW_ = 0, turnScratchH_ = 0;
    size_t turnedCopies_ = 0;
    static void ClipTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const Rect& r,
                             std::vector<SDL_Vertex>& out);
    std::vector<SDL_Vertex> scratch_;
    std::vector<SDL_Vertex> clipped_;
    std::vector<SDL_Vertex> pending_;
    static constexpr int kConvertBytes = 64 * 1024;
    std::vector<uint8_t> convert_;  // rows of a picture in the textures' layout, on their way in
};

}  // namespace engine
