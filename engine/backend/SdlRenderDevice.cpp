#include "engine/backend/SdlRenderDevice.h"
#include "engine/core/Log.h"

#include <functional>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

Uint8 ToByte(float v) {
    return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f);
}

// A row of RGBA bytes as the textures hold it (ARGB8888 words), and whether every pixel of it is
// opaque. The same pixels SDL_ConvertPixels gives, in a loop the compiler can vectorise.
bool ToTextureOrder(const uint8_t* from, uint8_t* to, int pixels) {
    uint32_t alphas = 0xFFFFFFFFu;
    for (int i = 0; i < pixels; ++i) {
        const uint32_t r = from[4 * i], g = from[4 * i + 1], b = from[4 * i + 2], a = from[4 * i + 3];
        alphas &= a;
        const uint32_t word = a << 24 | r << 16 | g << 8 | b;
        std::memcpy(to + 4 * static_cast<size_t>(i), &word, 4);
    }
    return alphas == 255;
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderDevice::~SdlRenderDevice() {
    SDL_SetRenderTarget(renderer_, nullptr);
    if (tileScratch_) SDL_DestroyTexture(tileScratch_);
    if (turnScratch_) SDL_DestroyTexture(turnScratch_);
    for (auto& [key, copy] : scaled_)
        if (copy.texture) SDL_DestroyTexture(copy.texture);
    for (auto& [id, e] : textures_) SDL_DestroyTexture(e.texture);
}

void SdlRenderDevice::EndFrame() {
    ++frame_;
    tilesMade_ = 0;
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (frame_ - it->second.lastFrame > kScaledKeepFrames) {
            scaledPixels_ -= it->second.pixels;
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
}

SDL_Texture* SdlRenderDevice::ScaledCopy(uint32_t id, const Entry& entry, const SDL_Rect& src, int w, int h) {
    // Only on the screen (switching targets there keeps its clip), and at most two screens' worth.
    if (entry.target || target_ != 0 || w <= 0 || h <= 0 ||
        static_cast<size_t>(w) * h > 2 * static_cast<size_t>(outputWidth()) * outputHeight())
        return nullptr;
    const ScaledKey key{id, src.x, src.y, src.w, src.h, w, h};
    auto [it, added] = scaled_.try_emplace(key);
    Scaled& copy = it->second;
    // Drawn so in one of the two frames before: a picture moving by fractions of a pixel rounds
    // to one of two sizes, frame by frame.
    const bool again = !added && copy.lastFrame + 2 >= frame_;
    copy.lastFrame = frame_;
    if (copy.texture || !again) return copy.texture;
    const size_t pixels = static_cast<size_t>(w) * h;
    if (scaledPixels_ + pixels > kScaledPixelBudget) return nullptr;
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!tex) return nullptr;
    // The renderer's own scaling, done once: the copy keeps straight alpha, as the source does.
    SDL_SetRenderTarget(renderer_, tex);
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(entry.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(entry.texture, 255);
    SDL_RenderCopy(renderer_, entry.texture, &src, nullptr);
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, nullptr);
    copy.texture = tex;
    copy.pixels = pixels;
    scaledPixels_ += pixels;
    return tex;
}

std::shared_ptr<Texture> SdlRenderDevice::CreateTexture(const Image& image) {
    if (image.empty() || image.pixels.size() < static_cast<size_t>(image.width) * image.height * 4)
        return nullptr;
    // Held in the layout of the screen and the render targets: the software renderer then copies
    // and blends with its fastest loops instead of converting every pixel of every draw.
    // On the software renderer a streaming texture is the same surface as a static one, and
    // locking it hands over that surface's pixels: large pictures are scaled from them in tiles.
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                         image.width, image.height);
    if (!tex) {
        Log::Warning("render", "cannot create a {}x{} texture: {}", image.width, image.height,
                     SDL_GetError());
        return nullptr;
    }
    bool opaque = true;
    const int pitch = image.width * 4;
    void* locked = nullptr;
    int lockedPitch = 0;
    if (software_ && SDL_LockTexture(tex, nullptr, &locked, &lockedPitch) == 0) {
        // The texture's own pixels: converted straight into them.
        for (int y = 0; y < image.height; ++y)
            opaque &= ToTextureOrder(image.At(0, y),
                                     static_cast<uint8_t*>(locked) + static_cast<size_t>(y) * lockedPitch,
                                     image.width);
        SDL_UnlockTexture(tex);
    } else {
        // A band of rows at a time, so that a large picture needs no second copy of itself.
        const int rows = std::max(1, std::min(image.height, kConvertBytes / pitch));
        convert_.resize(static_cast<size_t>(pitch) * rows);
        for (int y = 0; y < image.height; y += rows) {
            SDL_Rect band{0, y, image.width, std::min(rows, image.height - y)};
            for (int r = 0; r < band.h; ++r)
                opaque &= ToTextureOrder(image.At(0, y + r), convert_.data() + static_cast<size_t>(r) * pitch,
                                         image.width);
            SDL_UpdateTexture(tex, &band, convert_.data(), pitch);
        }
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    uint32_t id = NewTextureId();
    textures_[id] = {tex, image.width, image.height, opaque, false, software_};
    return std::make_shared<Texture>(this, id, image.width, image.height);
}

std::shared_ptr<Texture> SdlRenderDevice::CreateRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Texture* tex =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!tex) {
        Log::Warning("render", "cannot create a {}x{} render target: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    uint32_t id = NewTextureId();
    textures_[id] = {tex, width, height, false, true, false};
    // Start transparent, then go back to whatever was being drawn to.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, tex);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, previous);
    return std::make_shared<Texture>(this, id, width, height);
}

void SdlRenderDevice::SetRenderTarget(Texture* target) {
    SDL_Texture* tex = nullptr;
    uint32_t id = 0;
    if (target) {
        auto it = textures_.find(target->id());
        if (it != textures_.end()) {
            tex = it->second.texture;
            id = it->first;
        }
    }
    if (SDL_SetRenderTarget(renderer_, tex) != 0) {
        Log::Warning("render", "cannot set the render target: {}", SDL_GetError());
        SDL_SetRenderTarget(renderer_, nullptr);
        id = 0;
    }
    target_ = id;
    clipEmpty_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderDevice::Clear(Color color) {
    // Targets hold premultiplied colour (see the header).
    float a = Clamp01(color.a);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r * a), ToByte(color.g * a), ToByte(color.b * a),
                           ToByte(a));
    SDL_RenderClear(renderer_);
}

void SdlRenderDevice::DrawGeometry(const Texture* texture, const Vertex* vertices, int vertexCount,
                                   const int* indices, int indexCount) {
    if (clipEmpty_ || !vertices || vertexCount <= 0) return;
    SDL_Texture* tex = nullptr;
    const Entry* entry = nullptr;
    if (texture) {
        auto it = textures_.find(texture->id());
        if (it == textures_.end()) return;  // released, or another device's
        entry = &it->second;
        tex = entry->texture;
    }
    scratch_.resize(static_cast<size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        scratch_[i].position = {v.position.x, v.position.y};
        scratch_[i].color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
        scratch_[i].tex_coord = {v.uv.x, v.uv.y};
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const int triangleCorners = indices ? indexCount : vertexCount;
    // A corner that is no finite point (a scale or camera gone to infinity, or 0 times it)
    // drops its triangles: SDL's software renderer crashes on a NaN corner. So does one beyond
    // kFarPixels, where no scene reaches and a cut could not be placed to the pixel.
    auto at = [&](int corner) -> const SDL_Vertex* {
        int i = indices ? indices[corner] : corner;
        if (i < 0 || i >= vertexCount) return nullptr;
        const SDL_Vertex& v = scratch_[static_cast<size_t>(i)];
        const bool near = std::abs(v.position.x) <= kFarPixels && std::abs(v.position.y) <= kFarPixels &&
                          std::isfinite(v.tex_coord.x) && std::isfinite(v.tex_coord.y);
        return near ? &v : nullptr;
    };
    // Sprites, images and text are mostly unrotated rectangles, drawn as two triangles
    // (tl, tr, br) + (tl, br, bl). The software renderer blits those many times faster than it
    // fills textured triangles, so they go as copies; everything else as geometry, in order.
    pending_.clear();
    for (int t = 0; t + 2 < triangleCorners; t += 3) {
        const SDL_Vertex *a = at(t), *b = at(t + 1), *c = at(t + 2);
        if (!a || !b || !c) continue;
        if (t + 5 < triangleCorners) {
            const SDL_Vertex *a2 = at(t + 3), *c2 = at(t + 4), *d = at(t + 5);
            if (a2 && c2 && d && SameVertex(*a, *a2) && SameVertex(*c, *c2)) {
                if (IsCopyableRect(*a, *b, *c, *d)) {
                    FlushGeometry(tex);  // keep the drawing order
                    CopyRect(texture ? texture->id() : 0, entry, *a, *b, *d);
                    t += 3;
                    continue;
                }
                if (entry && entry->readable) {
                    FlushGeometry(tex);
                    if (DrawTurnedQuad(*entry, *a, *b, *c, *d)) {
                        t += 3;
                        continue;
                    }
                }
            }
        }
        pending_.insert(pending_.end(), {*a, *b, *c});
    }
    FlushGeometry(tex);
}

bool SdlRenderDevice::SameVertex(const SDL_Vertex& p, const SDL_Vertex& q) {
    return p.position.x == q.position.x && p.position.y == q.position.y && p.tex_coord.x == q.tex_coord.x &&
           p.tex_coord.y == q.tex_coord.y && p.color.r == q.color.r && p.color.g == q.color.g &&
           p.color.b == q.color.b && p.color.a == q.color.a;
}

bool SdlRenderDevice::IsCopyableRect(const SDL_Vertex& tl, const SDL_Vertex& tr, const SDL_Vertex& br,
                                     const SDL_Vertex& bl) const {
    auto sameColor = [](const SDL_Color& x, const SDL_Color& y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    };
    if (!sameColor(tl.color, tr.color) || !sameColor(tl.color, br.color) || !sameColor(tl.color, bl.color))
        return false;
    // Axis-aligned on screen and in the texture, corner for corner.
    if (tl.position.y != tr.position.y || bl.position.y != br.position.y || tl.position.x != bl.position.x ||
        tr.position.x != br.position.x)
        return false;
    if (tl.tex_coord.y != tr.tex_coord.y || bl.tex_coord.y != br.tex_coord.y ||
        tl.tex_coord.x != bl.tex_coord.x || tr.tex_coord.x != br.tex_coord.x)
        return false;
    // Copies clip themselves; only absurd sizes (beyond what float pixels hold well) are refused.
    const float limit = 1e6f;
    for (const SDL_Vertex* v : {&tl, &br})
        if (!(std::abs(v->position.x) < limit && std::abs(v->position.y) < limit)) return false;
    return true;
}

void SdlRenderDevice::CopyRect(uint32_t id, const Entry* entry, const SDL_Vertex& tl, const SDL_Vertex& tr,
                               const SDL_Vertex& bl) {
    float x0 = std::min(tl.position.x, tr.position.x), x1 = std::max(tl.position.x, tr.position.x);
    float y0 = std::min(tl.position.y, bl.position.y), y1 = std::max(tl.position.y, bl.position.y);
    if (x1 - x0 <= 0 || y1 - y0 <= 0) return;  // nothing to draw
    const SDL_Color& col = tl.color;
    if (!entry) {
        SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
        // An opaque fill needs no blending: a plain fill is several times faster in software.
        SDL_SetRenderDrawBlendMode(renderer_, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    SDL_Texture* tex = entry->texture;
    const int tw = entry->width, th = entry->height;
    const float u0 = std::min(tl.tex_coord.x, tr.tex_coord.x) * tw,
                u1 = std::max(tl.tex_coord.x, tr.tex_coord.x) * tw;
    const float v0 = std::min(tl.tex_coord.y, bl.tex_coord.y) * th,
                v1 = std::max(tl.tex_coord.y, bl.tex_coord.y) * th;
    if (u1 - u0 < 0.5f || v1 - v0 < 0.5f) return;
    int flip = SDL_FLIP_NONE;
    if ((tl.position.x > tr.position.x) != (tl.tex_coord.x > tr.tex_coord.x)) flip |= SDL_FLIP_HORIZONTAL;
    if ((tl.position.y > bl.position.y) != (tl.tex_coord.y > bl.tex_coord.y)) flip |= SDL_FLIP_VERTICAL;

    SDL_Rect src{static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(v0)),
                 static_cast<int>(std::lround(u1 - u0)), static_cast<int>(std::lround(v1 - v0))};
    // Drawn within half a pixel of its own size: a plain copy to the nearest pixel. The software
    // renderer copies those directly; anything it has to scale goes through scratch surfaces.
    const bool unscaled = std::abs((x1 - x0) - src.w) < 1 && std::abs((y1 - y0) - src.h) < 1;
    SDL_Rect dst{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)), src.w, src.h};
    const SDL_Rect fullSrc = src;
    SDL_Rect fullDst = dst;
    if (!unscaled) {
        dst = {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
               static_cast<int>(std::lround(x1)) - static_cast<int>(std::lround(x0)),
               static_cast<int>(std::lround(y1)) - static_cast<int>(std::lround(y0))};
        if (dst.w <= 0 || dst.h <= 0) return;
        fullDst = dst;
        // Scaled copies reaching past the target are scaled whole into a scratch surface first
        // (a mirrored one far larger than the target is not drawn at all): cut them to the
        // target here, with the matching part of the texture, from its far end when mirrored.
        const int ow = outputWidth(), oh = outputHeight();
        if (dst.x < 0 || dst.y < 0 || dst.x + dst.w > ow || dst.y + dst.h > oh) {
            if (flip == SDL_FLIP_NONE && entry->readable && DrawScaledTiles(id, *entry, fullSrc, dst, col))
                return;
            if (flip == SDL_FLIP_NONE) {
                // A large picture drawn at one scale frame after frame (a map's background under a
                // closer zoom, at rest or panned): its part in view is copied pixel for pixel from a
                // copy made once at the drawn size, the size it has when it shows whole.
                const SDL_Rect whole = dst;
                const SDL_Rect screen{0, 0, ow, oh};
                SDL_Rect shown;
                if (!SDL_IntersectRect(&whole, &screen, &shown)) return;
                if (SDL_Texture* copy = ScaledCopy(id, *entry, fullSrc, whole.w, whole.h)) {
                    tex = copy;
                    src = {shown.x - whole.x, shown.y - whole.y, shown.w, shown.h};
                    dst = shown;
                    Blit(tex, entry->opaque, col, src, dst, flip);
                    return;
                }
            }
            const float sx = (u1 - u0) / (x1 - x0), sy = (v1 - v0) / (y1 - y0);
            const int cx0 = std::max(dst.x, 0), cy0 = std::max(dst.y, 0);
            const int cx1 = std::min(dst.x + dst.w, ow), cy1 = std::min(dst.y + dst.h, oh);
            if (cx1 <= cx0 || cy1 <= cy0) return;
            const bool flipX = flip & SDL_FLIP_HORIZONTAL, flipY = flip & SDL_FLIP_VERTICAL;
            const float su0 = flipX ? u1 - (cx1 - x0) * sx : u0 + (cx0 - x0) * sx;
            const float su1 = flipX ? u1 - (cx0 - x0) * sx : u0 + (cx1 - x0) * sx;
            const float sv0 = flipY ? v1 - (cy1 - y0) * sy : v0 + (cy0 - y0) * sy;
            const float sv1 = flipY ? v1 - (cy0 - y0) * sy : v0 + (cy1 - y0) * sy;
            src = {static_cast<int>(std::floor(su0)), static_cast<int>(std::floor(sv0)), 0, 0};
            src.w = std::max(1, static_cast<int>(std::ceil(su1)) - src.x);
            src.h = std::max(1, static_cast<int>(std::ceil(sv1)) - src.y);
            src.x = std::clamp(src.x, 0, tw - 1);
            src.y = std::clamp(src.y, 0, th - 1);
            src.w = std::min(src.w, tw - src.x);
            src.h = std::min(src.h, th - src.y);
            dst = {cx0, cy0, cx1 - cx0, cy1 - cy0};
        }
    }
    // Scaled the same way frame after frame (interface art, a sticker between two densities):
    // from a copy made at that size once.
    if (!unscaled && flip == SDL_FLIP_NONE && src.x == fullSrc.x && src.y == fullSrc.y &&
        src.w == fullSrc.w && src.h == fullSrc.h) {
        if (SDL_Texture* copy = ScaledCopy(id, *entry, fullSrc, fullDst.w, fullDst.h)) {
            tex = copy;
            src = {0, 0, fullDst.w, fullDst.h};
            dst = fullDst;
        }
    }
    Blit(tex, entry->opaque, col, src, dst, flip);
}

bool SdlRenderDevice::MakeRoom(size_t pixels, size_t budget) {
    // Copies not drawn in this frame or the one before (the tiles of a zoom left behind) give way
    // to those in view; they would go by themselves only after kScaledKeepFrames.
    for (auto it = scaled_.begin(); it != scaled_.end() && scaledPixels_ + pixels > budget;) {
        if (it->second.texture && it->second.lastFrame + 1 < frame_) {
            scaledPixels_ -= it->second.pixels;
            SDL_DestroyTexture(it->second.texture);
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
    return scaledPixels_ + pixels <= budget;
}

bool SdlRenderDevice::DrawScaledTiles(uint32_t id, const Entry& entry, const SDL_Rect& src,
                                      const SDL_Rect& whole, const SDL_Color& color) {
    const int ow = outputWidth(), oh = outputHeight();
    const SDL_Rect target{0, 0, ow, oh};
    SDL_Rect shown;
    if (!SDL_IntersectRect(&whole, &target, &shown)) return true;  // nothing of it in view
    if (src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0 || src.x + src.w > entry.width ||
        src.y + src.h > entry.height)
        return false;
    if (!tileScratch_) {
        tileScratch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                         kTileSize, kTileSize);
        if (!tileScratch_) return false;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(entry.texture, nullptr, &pixels, &pitch) != 0) return false;
    const uint8_t* from = static_cast<const uint8_t*>(pixels) + static_cast<size_t>(src.y) * pitch +
                          static_cast<size_t>(src.x) * 4;
    // The part `part` (in the whole's coordinates) scaled into a texture of the tile's size.
    auto scaleInto = [&](SDL_Texture* tex, const RectI& part) {
        void* out = nullptr;
        int outPitch = 0;
        const SDL_Rect area{0, 0, part.w, part.h};
        if (SDL_LockTexture(tex, &area, &out, &outPitch) != 0) return false;
        scaler_.ScalePart(from, pitch, src.w, src.h, whole.w, whole.h, part, static_cast<uint8_t*>(out),
                          outPitch);
        SDL_UnlockTexture(tex);
        return true;
    };
    const size_t budget = std::max(kScaledPixelBudget, 4 * static_cast<size_t>(ow) * oh);
    const int columns = (whole.w + kTileSize - 1) / kTileSize;
    const int tx0 = (shown.x - whole.x) / kTileSize, tx1 = (shown.x + shown.w - 1 - whole.x) / kTileSize;
    const int ty0 = (shown.y - whole.y) / kTileSize, ty1 = (shown.y + shown.h - 1 - whole.y) / kTileSize;
    for (int ty = ty0; ty <= ty1; ++ty) {
        for (int tx = tx0; tx <= tx1; ++tx) {
            const RectI tile{tx * kTileSize, ty * kTileSize, std::min(kTileSize, whole.w - tx * kTileSize),
                             std::min(kTileSize, whole.h - ty * kTileSize)};
            // The tile's part in view, in the whole's coordinates.
            const int px0 = std::max(tile.x, shown.x - whole.x), py0 = std::max(tile.y, shown.y - whole.y);
            const int px1 = std::min(tile.x + tile.w, shown.x + shown.w - whole.x);
            const int py1 = std::min(tile.y + tile.h, shown.y + shown.h - whole.y);
            const RectI piece{px0, py0, px1 - px0, py1 - py0};
            // Kept when drawn again within two frames at the same size, as ScaledCopy keeps copies;
            // until then (and over budget) the part in view is scaled afresh.
            const ScaledKey key{id, src.x, src.y, src.w, src.h, whole.w, whole.h, ty * columns + tx};
            auto [it, added] = scaled_.try_emplace(key);
            Scaled& copy = it->second;
            const bool again = !added && copy.lastFrame + 2 >= frame_;
            copy.lastFrame = frame_;
            const size_t tilePixels = static_cast<size_t>(tile.w) * tile.h;
            if (!copy.texture && again && tilesMade_ < kTilesPerFrame &&
                (scaledPixels_ + tilePixels <= budget || MakeRoom(tilePixels, budget))) {
                ++tilesMade_;
                SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                      SDL_TEXTUREACCESS_STREAMING, tile.w, tile.h);
                if (made && scaleInto(made, tile)) {
                    copy.texture = made;
                    copy.pixels = tilePixels;
                    scaledPixels_ += tilePixels;
                } else if (made) {
                    SDL_DestroyTexture(made);
                }
            }
            const SDL_Rect to{whole.x + piece.x, whole.y + piece.y, piece.w, piece.h};
            if (copy.texture) {
                const SDL_Rect part{piece.x - tile.x, piece.y - tile.y, piece.w, piece.h};
                Blit(copy.texture, entry.opaque, color, part, to, SDL_FLIP_NONE);
            } else if (scaleInto(tileScratch_, piece)) {
                Blit(tileScratch_, entry.opaque, color, {0, 0, piece.w, piece.h}, to, SDL_FLIP_NONE);
            }
        }
    }
    SDL_UnlockTexture(entry.texture);
    return true;
}

void SdlRenderDevice::Blit(SDL_Texture* tex, bool opaquePicture, const SDL_Color& col, const SDL_Rect& src,
                           const SDL_Rect& dst, int flip) {
    // Opaque pictures drawn opaque need no blending: a straight copy.
    const bool opaque = opaquePicture && col.a == 255;
    SDL_SetTextureBlendMode(tex, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopy(renderer_, tex, &src, &dst);
    else
        SDL_RenderCopyEx(renderer_, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    // Triangles of the same texture that follow take their colour from the vertices alone.
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
}

bool SdlRenderDevice::DrawTurnedQuad(const Entry& entry, const SDL_Vertex& a, const SDL_Vertex& b,
                                     const SDL_Vertex& c, const SDL_Vertex& d) {
    auto sameColor = [](const SDL_Color& x, const SDL_Color& y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    };
    // One colour: SDL then modulates every pixel by it alone, as the copy does.
    if (!sameColor(a.color, b.color) || !sameColor(a.color, c.color) || !sameColor(a.color, d.color))
        return false;
    // SDL places geometry through the renderer's scale and viewport; the game leaves both as
    // they are, and anything else is SDL's to draw.
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    if (scaleX != 1 || scaleY != 1 || viewport.x != 0 || viewport.y != 0) return false;
    const int ow = outputWidth(), oh = outputHeight();
    // The triangles SDL is handed for the quad: its halves, or, reaching far past the target,
    // the halves cut to it (as FlushGeometry cuts them).
    const Rect near = GeometryBounds();
    bool inside = true;
    for (const SDL_Vertex* v : {&a, &b, &c, &d})
        inside = inside && near.Contains({v->position.x, v->position.y});
    turnTriangles_.clear();
    if (inside) {
        turnTriangles_.insert(turnTriangles_.end(), {a, b, c, a, c, d});
    } else {
        ClipTriangle(a, b, c, near, turnTriangles_);
        ClipTriangle(a, c, d, near, turnTriangles_);
    }
    const size_t count = turnTriangles_.size() / 3;
    if (turnPieces_.size() < count) turnPieces_.resize(count);
    auto corner = [](const SDL_Vertex& v) {
        return TriangleCopy::Corner{v.position.x, v.position.y, v.tex_coord.x, v.tex_coord.y};
    };
    // All wound the same way: the pieces then never overlap and each pixel is taken by one of
    // them at most, as the copy needs (SDL would blend a pixel of two overlapping ones twice).
    int winding = 0;
    int x0 = ow, y0 = oh, x1 = 0, y1 = 0;
    for (size_t i = 0; i < count; ++i) {
        TriangleCopy& piece = turnPieces_[i];
        const SDL_Vertex* v = &turnTriangles_[i * 3];
        if (!piece.Prepare(corner(v[0]), corner(v[1]), corner(v[2]), entry.width, entry.height)) return false;
        if (piece.flat()) continue;
        if (winding != 0 && piece.winding() != winding) return false;
        winding = piece.winding();
        const RectI r = piece.bounds();
        x0 = std::min(x0, r.x), y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.x + r.w), y1 = std::max(y1, r.y + r.h);
    }
    x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, ow), y1 = std::min(y1, oh);
    if (x1 <= x0 || y1 <= y0) return true;  // nothing of it on the target
    const RectI area{x0, y0, x1 - x0, y1 - y0};
    if (area.w > turnScratchW_ || area.h > turnScratchH_) {
        // Grown in steps, so that a picture turning a little more does not make a new one.
        const int w = std::min(std::max(area.w + 63, turnScratchW_) / 64 * 64, std::max(ow, area.w));
        const int h = std::min(std::max(area.h + 63, turnScratchH_) / 64 * 64, std::max(oh, area.h));
        SDL_Texture* grown =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!grown) return false;
        if (turnScratch_) SDL_DestroyTexture(turnScratch_);
        turnScratch_ = grown;
        turnScratchW_ = w;
        turnScratchH_ = h;
    }
    void* from = nullptr;
    int fromPitch = 0;
    if (SDL_LockTexture(entry.texture, nullptr, &from, &fromPitch) != 0) return false;
    void* to = nullptr;
    int toPitch = 0;
    const SDL_Rect part{0, 0, area.w, area.h};
    if (SDL_LockTexture(turnScratch_, &part, &to, &toPitch) != 0) {
        SDL_UnlockTexture(entry.texture);
        return false;
    }
    uint8_t* out = static_cast<uint8_t*>(to);
    for (int y = 0; y < area.h; ++y)
        std::memset(out + static_cast<size_t>(y) * toPitch, 0, static_cast<size_t>(area.w) * 4);
    for (size_t i = 0; i < count; ++i)
        turnPieces_[i].Fill(static_cast<const uint8_t*>(from), fromPitch, area, out, toPitch);
    SDL_UnlockTexture(turnScratch_);
    SDL_UnlockTexture(entry.texture);
    // Blended, whatever the picture: the scratch is clear around the quad.
    Blit(turnScratch_, false, a.color, part, {area.x, area.y, area.w, area.h}, SDL_FLIP_NONE);
    ++turnedCopies_;
    return true;
}

Rect SdlRenderDevice::GeometryBounds() const {
    const float margin = kGeometryMargin;
    return {-margin, -margin, outputWidth() + 2 * margin, outputHeight() + 2 * margin};
}

void SdlRenderDevice::FlushGeometry(SDL_Texture* tex) {
    if (pending_.empty()) return;
    const Rect bounds = GeometryBounds();
    bool inside = true;
    for (const SDL_Vertex& v : pending_) inside = inside && bounds.Contains({v.position.x, v.position.y});
    if (inside) {
        SDL_RenderGeometry(renderer_, tex, pending_.data(), static_cast<int>(pending_.size()), nullptr, 0);
    } else {
        // The software renderer misbehaves (and can crash) on triangles far larger than its
        // target, as a full-screen dimmer under a zoomed camera can be: clip those first.
        // Each clipped triangle goes on its own: handed over together, the software renderer
        // takes neighbouring ones for rectangles and maps the texture wrongly.
        for (size_t i = 0; i + 2 < pending_.size(); i += 3) {
            clipped_.clear();
            ClipTriangle(pending_[i], pending_[i + 1], pending_[i + 2], bounds, clipped_);
            for (size_t k = 0; k + 2 < clipped_.size(); k += 3)
                SDL_RenderGeometry(renderer_, tex, &clipped_[k], 3, nullptr, 0);
        }
    }
    pending_.clear();
}

void SdlRenderDevice::ClipTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                                   const Rect& r, std::vector<SDL_Vertex>& out) {
    // In double: a corner millions of pixels away (a sticker scaled far up under a close zoom)
    // would leave float cut points, and the texture mapping at them, wrong by whole pixels.
    struct P {
        double x, y, cr, cg, cb, ca, u, v;
    };
    auto toP = [](const SDL_Vertex& s) {
        return P{s.position.x,
                 s.position.y,
                 static_cast<double>(s.color.r),
                 static_cast<double>(s.color.g),
                 static_cast<double>(s.color.b),
                 static_cast<double>(s.color.a),
                 s.tex_coord.x,
                 s.tex_coord.y};
    };
    auto lerp = [](const P& p, const P& q, double t) {
        return P{p.x + (q.x - p.x) * t,    p.y + (q.y - p.y) * t,    p.cr + (q.cr - p.cr) * t,
                 p.cg + (q.cg - p.cg) * t, p.cb + (q.cb - p.cb) * t, p.ca + (q.ca - p.ca) * t,
                 p.u + (q.u - p.u) * t,    p.v + (q.v - p.v) * t};
    };
    // The cut point lies on the edge exactly: interpolated, it could land a little off it.
    const std::function<void(P&)> onEdge[4] = {[&](P& p) { p.x = r.x; }, [&](P& p) { p.x = r.xMax(); },
                                               [&](P& p) { p.y = r.y; }, [&](P& p) { p.y = r.yMax(); }};
    std::vector<P> poly{toP(a), toP(b), toP(c)};
    // Sutherland-Hodgman against the four edges: keep the side where f(p) >= 0.
    const std::function<double(const P&)> edges[4] = {
        [&](const P& p) { return p.x - r.x; }, [&](const P& p) { return r.xMax() - p.x; },
        [&](const P& p) { return p.y - r.y; }, [&](const P& p) { return r.yMax() - p.y; }};
    for (int e = 0; e < 4; ++e) {
        const auto& f = edges[e];
        std::vector<P> next;
        for (size_t i = 0; i < poly.size(); ++i) {
            const P& p = poly[i];
            const P& q = poly[(i + 1) % poly.size()];
            const double fp = f(p), fq = f(q);
            if (fp >= 0) next.push_back(p);
            if ((fp >= 0) != (fq >= 0)) {
                next.push_back(lerp(p, q, fp / (fp - fq)));
                onEdge[e](next.back());
            }
        }
        poly.swap(next);
        if (poly.size() < 3) return;
    }
    auto toV = [](const P& p) {
        auto byte = [](double x) { return static_cast<Uint8>(std::clamp(x, 0.0, 255.0) + 0.5); };
        return SDL_Vertex{{static_cast<float>(p.x), static_cast<float>(p.y)},
                          {byte(p.cr), byte(p.cg), byte(p.cb), byte(p.ca)},
                          {static_cast<float>(p.u), static_cast<float>(p.v)}};
    };
    for (size_t i = 1; i + 1 < poly.size(); ++i) {
        out.push_back(toV(poly[0]));
        out.push_back(toV(poly[i]));
        out.push_back(toV(poly[i + 1]));
    }
}

void SdlRenderDevice::SetClipRect(const RectI* rect) {
    if (!rect) {
        clipEmpty_ = false;
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // SDL treats an empty clip rect as "no clipping" on some renderers; we mean "nothing".
    clipEmpty_ = rect->w <= 0 || rect->h <= 0;
    if (clipEmpty_) return;
    SDL_Rect r{rect->x, rect->y, rect->w, rect->h};
    SDL_RenderSetClipRect(renderer_, &r);
}

bool SdlRenderDevice::ReadPixels(Image& out) {
    const int w = outputWidth(), h = outputHeight();
    if (w <= 0 || h <= 0) return false;
    out = Image(w, h);
    SDL_Rect all{0, 0, w, h};
    if (SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), w * 4) != 0) {
        Log::Warning("render", "cannot read pixels: {}", SDL_GetError());
        out = {};
        return false;
    }
    for (size_t i = 0; i < out.pixels.size(); i += 4) {
        uint8_t* p = &out.pixels[i];
        const unsigned a = p[3];
        if (a == 255) continue;
        if (a == 0) {
            p[0] = p[1] = p[2] = 0;
            continue;
        }
        for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::min(255u, (p[c] * 255u + a / 2) / a));
    }
    return true;
}

int SdlRenderDevice::outputWidth() const {
    if (target_) return textures_.at(target_).width;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderDevice::outputHeight() const {
    if (target_) return textures_.at(target_).height;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

size_t SdlRenderDevice::textureBytes() const {
    size_t bytes = scaledPixels_ * 4;
    if (tileScratch_) bytes += static_cast<size_t>(kTileSize) * kTileSize * 4;
    bytes += static_cast<size_t>(turnScratchW_) * turnScratchH_ * 4;
    for (const auto& [id, e] : textures_) bytes += static_cast<size_t>(e.width) * e.height * 4;
    return bytes;
}

void SdlRenderDevice::ReleaseTexture(uint32_t id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    if (target_ == id) SetRenderTarget(nullptr);
    for (auto copy = scaled_.begin(); copy != scaled_.end();) {
        if (copy->first.id == id) {
            scaledPixels_ -= copy->second.pixels;
            if (copy->second.texture) SDL_DestroyTexture(copy->second.texture);
            copy = scaled_.erase(copy);
        } else {
            ++copy;
        }
    }
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
}

}  // namespace engine
