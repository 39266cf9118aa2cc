#include "game/play/MapBackdrop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/play/ItemInMap.h"
#include "game/play/MapLoader.h"

using engine::Image;
using engine::Rect;
using engine::Vec2;

namespace {

// Under everything the map draws.
constexpr int kBackdropOrder = -1000;

// A picture `w` x `h` whose pixel (x, y) is `raster`'s pixel `at(x, y)`.
template <typename At>
Image Strip(const Image& raster, int w, int h, At at) {
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto [sx, sy] = at(x, y);
            std::memcpy(out.At(x, y), raster.At(sx, sy), 4);
        }
    return out;
}

// `line` (pixels along one edge) softened by two passes of a box blur `radius` pixels wide, so the
// stretched strips read as the picture's colours carried on, not as streaks of its details.
void Soften(std::vector<std::array<float, 4>>& line, int radius) {
    const int n = static_cast<int>(line.size());
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::array<float, 4>> out(line.size());
        for (int i = 0; i < n; ++i) {
            std::array<float, 4> sum{};
            int count = 0;
            for (int j = std::max(0, i - radius); j <= std::min(n - 1, i + radius); ++j, ++count)
                for (int c = 0; c < 4; ++c) sum[c] += line[j][c];
            for (int c = 0; c < 4; ++c) out[i][c] = sum[c] / count;
        }
        line = std::move(out);
    }
}

// The pixels of `raster` along one edge, from (x0, y0) in steps of (dx, dy), softened, as a picture
// two pixels across (`vertical`: a column) whose pixels are alike across.
Image EdgeStrip(const Image& raster, int x0, int y0, int dx, int dy, int n, bool vertical) {
    std::vector<std::array<float, 4>> line(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const uint8_t* p = raster.At(x0 + dx * i, y0 + dy * i);
        line[i] = {float(p[0]), float(p[1]), float(p[2]), float(p[3])};
    }
    Soften(line, 2);
    Image out(vertical ? 2 : n, vertical ? n : 2);
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 2; ++k) {
            uint8_t* q = vertical ? out.At(k, i) : out.At(i, k);
            for (int c = 0; c < 4; ++c)
                q[c] = static_cast<uint8_t>(std::lround(std::clamp(line[i][c], 0.0f, 255.0f)));
        }
    return out;
}

std::shared_ptr<engine::Sprite> SpriteOf(const char* name, Image image) {
    return MapLoader::SpriteFromImage(std::string("backdrop ") + name, std::move(image), 100);
}

}  // namespace

MapBackdrop::Look MapBackdrop::Cut(const Image& raster) {
    const int w = raster.width, h = raster.height;
    Look look;
    // Two texels across, alike: stretched, a strip carries its edge's colours outward unchanged.
    look.side[0] = SpriteOf("left", EdgeStrip(raster, 0, 0, 0, 1, h, true));
    look.side[1] = SpriteOf("right", EdgeStrip(raster, w - 1, 0, 0, 1, h, true));
    look.side[2] = SpriteOf("bottom", EdgeStrip(raster, 0, h - 1, 1, 0, w, false));
    look.side[3] = SpriteOf("top", EdgeStrip(raster, 0, 0, 1, 0, w, false));
    const std::pair<int, int> corners[4] = {{0, h - 1}, {w - 1, h - 1}, {0, 0}, {w - 1, 0}};
    static const char* kCornerNames[4] = {"bottom left", "bottom right", "top left", "top right"};
    for (int i = 0; i < 4; ++i)
        look.corner[i] =
            SpriteOf(kCornerNames[i], Strip(raster, 2, 2, [c = corners[i]](int, int) { return c; }));
    return look;
}

MapBackdrop* MapBackdrop::Build(ItemInMap* background, const std::string& path, engine::Transform* parent) {
    if (!background || path.empty()) return nullptr;
    Rect picture;
    bool sized = false;
    for (engine::SpriteRenderer* r : {background->IconMono, background->IconFull})
        if (!sized && r && r->sprite) sized = r->WorldBounds(picture);
    if (!sized || picture.w <= 0 || picture.h <= 0) return nullptr;
    Image raster = engine::Resources::LoadPixels(path, kRasterHeight);
    if (raster.empty()) {
        engine::Log::Warning("map", "no backdrop round the picture: \"{}\" cannot be read", path);
        return nullptr;
    }

    engine::GameObject* go = engine::GameObject::Create(kObjectName, parent);
    go->layer = background->gameObject()->layer;
    auto* backdrop = go->AddComponent<MapBackdrop>();
    backdrop->background_ = background;
    backdrop->picture_ = picture;
    backdrop->coloured_ = Cut(raster);
    backdrop->washed_ = Cut(MapLoader::WashedImage(std::move(raster)));

    // Far enough out for any view the camera can take; a sliver under the picture's edge, so no
    // seam of the clear colour shows between them whatever the rounding to pixels.
    const float reach = std::max(picture.w, picture.h) * 2;
    const float under = std::min(picture.w, picture.h) * 0.005f;
    const float x0 = picture.x, x1 = picture.xMax(), y0 = picture.y, y1 = picture.yMax();
    const Rect pieces[8] = {
        {x0 - reach, y0, reach + under, picture.h},  // left
        {x1 - under, y0, reach + under, picture.h},  // right
        {x0, y0 - reach, picture.w, reach + under},  // bottom
        {x0, y1 - under, picture.w, reach + under},  // top
        {x0 - reach, y0 - reach, reach, reach},      // corners
        {x1, y0 - reach, reach, reach},
        {x0 - reach, y1, reach, reach},
        {x1, y1, reach, reach},
    };
    static const char* kNames[8] = {"Left",        "Right",        "Bottom",   "Top",
                                    "Bottom Left", "Bottom Right", "Top Left", "Top Right"};
    const Vec2 scale = parent ? parent->lossyScale() : Vec2{1, 1};
    for (int i = 0; i < 8; ++i) {
        engine::GameObject* piece = engine::GameObject::Create(kNames[i], &go->transform());
        piece->layer = go->layer;
        piece->transform().SetPosition(pieces[i].center());
        auto* r = piece->AddComponent<engine::SpriteRenderer>();
        r->drawSize = Vec2{pieces[i].w / std::max(scale.x, 1e-6f), pieces[i].h / std::max(scale.y, 1e-6f)};
        r->sortingLayer = background->IconMono ? background->IconMono->sortingLayer : 0;
        r->sortingOrder = kBackdropOrder;
        backdrop->pieces_[i] = r;
    }
    backdrop->Apply(backdrop->washed_);
    return backdrop;
}

void MapBackdrop::Apply(const Look& look) {
    for (int i = 0; i < 4; ++i) {
        if (pieces_[i]) pieces_[i]->sprite = look.side[i];
        if (pieces_[4 + i]) pieces_[4 + i]->sprite = look.corner[i];
    }
}

// The backdrop takes the look the background shows: washed until the level is cleared, then in
// colour (and washed again should the map be reset).
void MapBackdrop::LateUpdate() {
    ItemInMap* bg = background_.Get();
    if (!bg) return;
    const bool colour =
        bg->IconFull && bg->IconFull->sprite && bg->IconFull->gameObject()->activeInHierarchy();
    if (applied_ && colour == colour_) return;
    applied_ = true;
    colour_ = colour;
    Apply(colour ? coloured_ : washed_);
}
