/*
 * Turns a map template into a still image, apart from the live scene. Both entry points go through
 * Draw, which sizes the frame from the map's corners, builds the map under a temporary root far to
 * the side, puts it in its won look, lets the caller add stickers and captures it with a camera of
 * its own. The temporary objects are destroyed and their assets unloaded before the image is
 * returned.
 */
#include "game/play/FinishedPicture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/resources/Resources.h"
#include "game/play/ItemInMap.h"
#include "game/play/ItemStickerDIY.h"
#include "game/play/Map.h"
#include "game/play/MapBackdrop.h"
#include "game/play/MapLoader.h"

using engine::Image;

namespace {

void SetActive(engine::Renderer* r, bool on) {
    if (r) r->gameObject()->SetActive(on);
}

// The map's pictures at one density for as long as it is built, whatever the screen's zoom.
class FixedDensity {
  public:
    // The density is set on MapLoader itself, not on one build, so the destructor puts it back to
    // 0 on every way out of the scope. A copy would reset it too early.
    explicit FixedDensity(float pixelsPerUnit) { MapLoader::SetFixedDensity(pixelsPerUnit); }
    ~FixedDensity() { MapLoader::SetFixedDensity(0); }
    FixedDensity(const FixedDensity&) = delete;
    FixedDensity& operator=(const FixedDensity&) = delete;
};

struct Frame {
    int width = 0, height = 0;
    float pixelsPerUnit = 0;
};

// The output's size for a map of these corners: `longSide` along its longer side.
Frame FrameFor(const nlohmann::json& mapTemplate, int longSide) {
    // A corner that is missing or is not a pair of numbers reads as (0, 0), so a template with
    // neither corner gets a size of zero and is refused below.
    auto corner = [&](const char* key) {
        const nlohmann::json& p = mapTemplate.value(key, nlohmann::json::array());
        return p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number()
                   ? engine::Vec2{p[0].get<float>(), p[1].get<float>()}
                   : engine::Vec2{};
    };
    const engine::Vec2 size = corner("UpRightPos") - corner("LeftDownPos");
    Frame f;
    // Written as a negated test so that NaN sizes are refused along with zero and negative ones.
    if (!(size.x > 0 && size.y > 0) || longSide <= 0) return f;
    // A map of 20 x 15 units with a long side of 2048 gives 2048 / 20 = 102.4 pixels per unit,
    // hence 2048 x 1536 pixels. The short side is rounded and kept to at least 1 pixel, so a very
    // thin map still has a target to draw into.
    f.pixelsPerUnit = longSide / std::max(size.x, size.y);
    f.width = std::max(1, static_cast<int>(std::lround(size.x * f.pixelsPerUnit)));
    f.height = std::max(1, static_cast<int>(std::lround(size.y * f.pixelsPerUnit)));
    return f;
}

// Builds the map off to the side, lets `decorate` add to it, draws it and lets it all go.
Image Draw(const nlohmann::json& mapTemplate, const std::string& source, int longSide, MapLoader::Kind kind,
           const std::function<void(Map&, float pixelsPerUnit)>& decorate) {
    engine::RenderDevice* device = engine::Resources::device();
    const Frame frame = FrameFor(mapTemplate, longSide);
    if (!device || frame.width <= 0) {
        engine::Log::Warning("picture", "{}: {}", source,
                             device ? "the map has no size" : "there is nothing to draw with");
        return {};
    }
    engine::GameObject* root = engine::GameObject::Create("Finished Picture");
    root->transform().localPosition = {FinishedPicture::kOffsetX, 0};
    Map* map = nullptr;
    {
        // The scope ends right after the build, so whatever `decorate` adds must be given the
        // density as an argument.
        FixedDensity density(frame.pixelsPerUnit);
        map = MapLoader::Build(mapTemplate, source, &root->transform(), kind);
    }
    Image out;
    if (map) {
        FinishedPicture::ShowFinished(*map);
        if (decorate) decorate(*map, frame.pixelsPerUnit);
        const engine::Vec2 lo = map->LeftDownPos->position(), hi = map->UpRightPos->position();
        engine::GameObject* eye = engine::GameObject::Create("Finished Picture Camera", &root->transform());
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->cullingMask = engine::Layers::Mask(engine::Layers::Map);
        camera->clearColor = true;
        camera->backgroundColor = {1, 1, 1, 1};
        camera->depth = 1000;  // last of all: never taken for the scene's main camera
        // The eye is a child of the root, so the root's offset is taken off the world midpoint of
        // the corners. The orthographic size is half the map's height, and the frame has the map's
        // own proportions.
        camera->transform().localPosition = (lo + hi) * 0.5f - root->transform().position();
        camera->orthographicSize = (hi.y - lo.y) * 0.5f;
        out = engine::RenderTexture::Capture(*device, frame.width, frame.height, {camera});
        if (out.empty()) engine::Log::Warning("picture", "{}: the picture could not be drawn", source);
    }
    // Gone before the scene draws again, and with it every texture made at this density.
    root->SetActive(false);
    engine::Destroy(root);
    // The destroyed objects have to be really gone before the unload, or their pictures would
    // still count as used.
    engine::World::FlushDestroyed();
    engine::Resources::UnloadUnusedAssets();
    return out;
}

}  // namespace

void FinishedPicture::ShowFinished(Map& map) {
    for (ItemInMap* item : map.lstItem) {
        SetActive(item->IconFull, true);
        SetActive(item->IconMono, false);
        SetActive(item->IconMonoClone, false);
        SetActive(item->Number, false);
    }
    if (map.itemBGMap) {
        // Comes before the switch below, which skips a renderer that does not exist yet.
        map.MakeBackgroundColour();
        SetActive(map.itemBGMap->IconFull, true);
        SetActive(map.itemBGMap->IconMono, false);
    }
    for (engine::GameObject* go : map.lstBGShowOnWin) go->SetActive(true);
    for (engine::GameObject* go : map.lstBGShowOffWin) go->SetActive(false);
    if (engine::Transform* popups = map.transform().Find("Popups")) popups->gameObject()->SetActive(false);
    // The picture is the map alone: the surroundings the play view shows past its edges would
    // show through the edges' soft pixels.
    if (engine::Transform* backdrop = map.transform().Find(MapBackdrop::kObjectName))
        backdrop->gameObject()->SetActive(false);
}

Image FinishedPicture::OfLevel(const nlohmann::json& mapTemplate, const std::string& source, int longSide) {
    return Draw(mapTemplate, source, longSide, MapLoader::Kind::Level, nullptr);
}

Image FinishedPicture::OfDIY(const nlohmann::json& mapTemplate, const std::string& source,
                             const MapDIYSaveKey& layout, const std::function<StickerArt(int id)>& iconOf,
                             int longSide) {
    return Draw(mapTemplate, source, longSide, MapLoader::Kind::DiyBackground,
                [&](Map& map, float pixelsPerUnit) {
                    engine::GameObject* stickers = engine::GameObject::Create("Stickers", &map.transform());
                    // Draw's camera sees the Map layer alone, so stickers on another layer would
                    // be missing from the image.
                    stickers->layer = engine::Layers::Map;
                    for (const MapDIYSaveKey::InfoItem& item : layout.LstItem) {
                        const StickerArt art = iconOf ? iconOf(item.ID) : StickerArt{};
                        // A sticker with no art, or with a height that is zero, negative or NaN,
                        // is left out; the rest are still placed.
                        if (art.icon.empty() || !(art.height > 0)) continue;
                        ItemStickerDIY::Create(&stickers->transform(), item,
                                               ItemStickerDIY::LoadIcon(art.icon, art.height, pixelsPerUnit),
                                               art.height);
                    }
                });
}
