#include "game/play/MapBackdrop.h"

#include <algorithm>
#include <cstring>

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

std::shared_ptr<engine::Sprite> SpriteOf(const char* name, Image image) {
    return MapLoader::SpriteFromImage(std::string("backdrop ") + name, std::move(image), 100);
}

}  // namespace

MapBackdrop::Look MapBackdrop::Cut(const Image& raster) {
    const int w = raster.width, h = raster.height;
    Look look;
    // Two texels across, alike: stretched, a strip carries its edge's colours outward unchanged.
    look.side[0] = SpriteOf("left", Strip(raster, 2, h, [](int, int y) { return std::pair{0, y}; }));
    look.side[1] = SpriteOf("right", Strip(raster, 2, h, [w](int, int y) { return std::pair{w - 1, y}; }));
    look.side[2] = SpriteOf("bottom", Strip(raster, w, 2, [h](int x, int) { return std::pair{x, h - 1}; }));
    look.side[3] = SpriteOf("top", Strip(raster, w, 2, [](int x, int) { return std::pair{x, 0}; }));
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
