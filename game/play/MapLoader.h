#pragma once
// Turns a map template (the JSON of "MAP/<mode>/Map_<i>", format in assets/MAP/README.md) into
// the placed Map object tree. The whole template is read and checked first; a malformed or
// inconsistent one (bad JSON shape, duplicate or missing item indexes, a popup reference that
// does not exist, a sprite path with no file) builds nothing: one line on stderr names the file
// and the reason, and the result is null, as for a missing template.
//
// Stickers are rasterised from their SVG at the pixel height the closest zoom needs
// (kPixelsPerUnitClosest), so they stay sharp when the player zooms in. Art the template leaves
// out is derived from the full sticker: the silhouette (its alpha filled with a soft grey), the
// hard-mode silhouette (its alpha in white, tinted at run time) and the outlined bar picture
// (the sticker on a white, dilated border). A background (an IgnoreItem) without its own
// uncoloured art gets the full picture washed out to pale greys.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {
class Transform;
struct Sprite;
}  // namespace engine
class Map;

class MapLoader {
  public:
    // Screen pixels per world unit at the closest zoom: a 960-pixel-high screen showing twice the
    // smallest orthographic size (4).
    static constexpr float kPixelsPerUnitClosest = 120;
    static constexpr int kMaxRasterHeight = 2048;
    static constexpr int kOutlinePixels = 6;
    static constexpr uint32_t kSilhouetteGrey = 0xC9CCD3;

    // The map under `parent` (null: a root of the active scene), or null with a message.
    // `source` names the template in messages ("MAP/MAIN/Map_0.json").
    static Map* Build(const nlohmann::json& mapTemplate, const std::string& source,
                      engine::Transform* parent = nullptr);
    // Only the checks of Build: empty when the template would build, else the reason.
    static std::string Check(const nlohmann::json& mapTemplate);

    // Derived art. Same size as the sticker (the outline grows by `border` on each side).
    static engine::Image SilhouetteImage(const engine::Image& full, engine::Color fill);
    static engine::Image OutlineImage(const engine::Image& full, int border);
    // A background's uncoloured look: the picture in pale greys, alpha kept.
    static engine::Image WashedImage(const engine::Image& full);
    // The same as sprites (a texture when a render device is set), cached per source sprite.
    static std::shared_ptr<engine::Sprite> Silhouette(const std::shared_ptr<engine::Sprite>& full,
                                                      engine::Color fill);
    static std::shared_ptr<engine::Sprite> Outline(const std::shared_ptr<engine::Sprite>& full, int border);
    static std::shared_ptr<engine::Sprite> Washed(const std::shared_ptr<engine::Sprite>& full);
};
