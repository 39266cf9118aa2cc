#pragma once
// Turns a map template (the JSON of "MAP/<mode>/Map_<i>", format in assets/MAP/README.md) into
// the placed Map object tree. The whole template is read and checked first; a malformed or
// inconsistent one (bad JSON shape, no items, duplicate or missing item indexes, a popup
// reference that does not exist, a sprite path with no file, a number out of its range below)
// builds nothing: one line on stderr names the file and the reason, and the result is null, as
// for a missing template.
//
// The pictures come from MapArt (see there for the densities they are rasterised at and the
// derived art: silhouettes, outlines, a background's washed look); the map's background is
// rasterised for the widest zoom, where it fills the screen pixel for pixel.

#include <cstddef>
#include <cstdint>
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
    // Screen pixels per world unit at the closest zoom of a 960-pixel-high screen, showing twice
    // the smallest orthographic size (4).
    static constexpr float kPixelsPerUnitClosest = 120;
    // The same for the current screen (Camera::screenHeight), at the closest and the widest zoom.
    static float PixelsPerUnitClosest();
    static float PixelsPerUnitBackground();
    // Offline renders (pictures of whole maps, review sheets) have every picture rasterised at
    // one density instead of the view's; 0, the default, follows the view.
    static void SetFixedDensity(float pixelsPerUnit);
    // The text size of an item's number label of this world height at that density.
    static int LabelPixels(float worldSize, float pixelsPerUnit);
    static constexpr int kMaxRasterHeight = 2048;
    static constexpr int kOutlinePixels = 6;
    static constexpr uint32_t kSilhouetteGrey = 0xC9CCD3;
    // High-contrast silhouettes (ComfortSettings): a dark fill with a white rim and number.
    static constexpr uint32_t kSilhouetteHighContrast = 0x2E3340;
    // The colour of an item's number label under the setting as it stands.
    static engine::Color NumberColor();
    // A silhouette's edge is drawn darker, a few pixels (at the closest zoom's density) inside
    // its outline, so that the shape reads on a background of its own lightness: on a pale or
    // middling picture the dark edge shows, on a dark one the pale body does.
    static constexpr uint32_t kSilhouetteRim = 0x6E7484;
    static constexpr int kSilhouetteRimPixels = 5;
    // The hard mode's white silhouette gets its edge in this grey, which its tint then darkens.
    static constexpr uint32_t kHardModeRim = 0x6A6A6A;

    // The ranges a template's numbers must lie in (assets/MAP/README.md); a value outside makes
    // it malformed. Far beyond any picture, and small enough that nothing built from them
    // overflows or hands the renderer absurd sizes.
    static constexpr float kMaxCoordinate = 1000;  // |x| and |y| of every position, corner and point
    static constexpr float kMinSize = 0.01f;       // heights, collider sizes and radii, label and close sizes
    static constexpr float kMaxSize = 200;         // also |scaleOffset| components
    static constexpr float kMaxLabelSize = 5;
    static constexpr float kMinScale = 0.01f;
    static constexpr float kMaxScale = 100;
    static constexpr float kMaxRotation = 360;  // degrees either way
    static constexpr int kMaxOrder = 10000;     // |order|
    static constexpr int kMaxItems = 1000;      // items per map, so indexes 0 .. 999
    static constexpr int kMaxPopups = 100;      // popups per map, popup indexes 0 .. 99
    static constexpr size_t kMaxPolygonPoints = 256;
    static constexpr size_t kMaxDecor = 1000;  // entries of each decor list

    // A level's map must hold items to find; a DIY background is a picture the player fills.
    enum class Kind { Level, DiyBackground };

    // The map under `parent` (null: a root of the active scene), or null with a message.
    // `source` names the template in messages ("MAP/MAIN/Map_0.json").
    static Map* Build(const nlohmann::json& mapTemplate, const std::string& source,
                      engine::Transform* parent = nullptr, Kind kind = Kind::Level);
    // Only the checks of Build: empty when the template would build, else the reason.
    static std::string Check(const nlohmann::json& mapTemplate, Kind kind = Kind::Level);

    // A sprite over a picture made here: a texture when there is a render device, the pixels
    // kept only without one (nothing reads them back once the texture exists).
    static std::shared_ptr<engine::Sprite> SpriteFromImage(const std::string& name, engine::Image image,
                                                           float pixelsPerUnit);

    // Derived art. Same size as the sticker (the outline grows by `border` on each side). The
    // silhouette is the sticker's alpha in `fill`, turning to `rim` over the last `rimPixels`
    // inside its outline (none by default).
    static engine::Image SilhouetteImage(const engine::Image& full, engine::Color fill,
                                         engine::Color rim = engine::Color::White(), int rimPixels = 0);
    static engine::Image OutlineImage(const engine::Image& full, int border);
    // A background's uncoloured look: the picture in pale greys, alpha kept.
    static engine::Image WashedImage(engine::Image full);  // in place when handed over
    // The same as sprites (a texture when a render device is set), cached per source sprite.
    static std::shared_ptr<engine::Sprite> Silhouette(const std::shared_ptr<engine::Sprite>& full,
                                                      engine::Color fill);
    static std::shared_ptr<engine::Sprite> Outline(const std::shared_ptr<engine::Sprite>& full, int border);
    static std::shared_ptr<engine::Sprite> Washed(const std::shared_ptr<engine::Sprite>& full);
};
