#pragma once
// The picture's surroundings. The camera may show past the picture's edges (by what the HUD
// covers there, and beside a whole picture in a landscape window); there the picture carries on
// in its own colours instead of leaving an empty band: each edge of the background is stretched
// outward, softened, and each corner's colour fills the corner beyond it. The strips come from a
// small raster of the background (a few dozen pixels high), so they cost next to nothing and
// read as a blurred continuation rather than as more picture. They show the washed-out look
// while the background does and its colours once it has them.
//
// Object layout: "Backdrop" under the map's root, with eight sprites ("Left", "Right",
// "Bottom", "Top", and the four corners) drawn under the background.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
struct Sprite;
struct Image;
}  // namespace engine
class ItemInMap;

class MapBackdrop : public engine::Component {
  public:
    static constexpr const char* kObjectName = "Backdrop";
    // Pixels of height of the raster the strips are cut from.
    static constexpr int kRasterHeight = 48;

    // The backdrop of `background` (its colour art at resource `path`), under `parent`; null
    // (with one log line) when the picture cannot be read or the background has no size.
    static MapBackdrop* Build(ItemInMap* background, const std::string& path, engine::Transform* parent);

    // The world rectangle of the background the strips continue.
    engine::Rect pictureRect() const { return picture_; }
    bool showsColour() const { return colour_; }

  protected:
    void LateUpdate() override;

  private:
    // The eight pieces from one look of the background (washed or in colour).
    struct Look {
        std::shared_ptr<engine::Sprite> side[4];    // left, right, bottom, top
        std::shared_ptr<engine::Sprite> corner[4];  // bottom-left, bottom-right, top-left, top-right
    };
    static Look Cut(const engine::Image& raster);
    void Apply(const Look& look);

    engine::Ref<ItemInMap> background_;
    engine::Rect picture_;
    Look washed_, coloured_;
    bool colour_ = false;
    bool applied_ = false;
    engine::SpriteRenderer* pieces_[8] = {};
};
