#pragma once
// The pictures of a map's stickers, at the density the view needs. MapLoader has them rasterised
// for the camera's zoom when it builds the map (the widest zoom, as a level starts), where they
// cost little memory and draw pixel for pixel. When the player zooms in and the view rests for a
// moment (settleSeconds), the stickers in and near the view are rasterised again for that zoom,
// up to the closest zoom's density, so they stay sharp; those the view leaves again go back to
// the pictures the map was built with. Only what a sticker shows, or may show next, is made
// again: a found one's full picture; the silhouettes of one not found; and for the stickers in
// the bar, which the player may place next, their full and outlined pictures too. The number
// labels follow the same density.
//
// Art the template leaves out is derived from the full sticker's raster: the silhouette (its
// alpha filled with a soft grey, darker along the inside of its outline), the hard-mode
// silhouette (its alpha in white with a grey edge, tinted at run time), the outlined bar picture (the sticker
// on a white, dilated border of the same world thickness at every density) and, for a background, the
// washed-out look. Pictures are rasterised on several cores; a picture already made at the same size for a
// map still standing is shared. A sprite's world size does not depend on its raster size, so swapping one for
// another of a different density leaves every transform and collider as it is.
//
// The high-contrast setting (ComfortSettings) changes the silhouettes' look: switched while the
// map stands, every silhouette is made again in the new look at the map's own density (those near
// the view follow the zoom again once it rests) and the number labels take their new colour.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"

namespace engine {
struct Sprite;
}
class ItemInMap;

// What a template says about one item's pictures.
struct MapArtSource {
    std::string where;                       // for messages: "item 3", "itemBGMap"
    std::string full, mono, clone, outline;  // resource paths; empty: derived from `full`
    bool noClone = false;                    // no hard-mode silhouette at all
    bool ignoreItem = false;                 // a background: washed look, no silhouettes
    std::optional<float> height;             // world height; else the picture's own size x scale
    float scale = 1;
    float labelSize = 0;    // the number label's world height (its text size)
    bool fullOnly = false;  // only the full picture (a found sticker: nothing else of it shows)
    // Only the silhouettes (a sticker not found and not in the bar: it cannot be placed next, so
    // neither its full picture nor its outline shows before it comes to the bar).
    bool silhouetteOnly = false;
    // A level's background: its washed-out look alone, the colour made when the level is cleared
    // (Map::MakeBackgroundColour).
    bool colourLater = false;
};

struct ItemArt {
    std::shared_ptr<engine::Sprite> full, mono, clone, outline;
    float iconScale = 1;  // of the "Icon" node: the wanted height over the sprite's own
};

class MapArt : public engine::Component {
  public:
    // Seconds the view must rest before the stickers in it are rasterised for its zoom.
    float settleSeconds = 0.3f;

    // Every source's art at its density (screen pixels per world unit), rasterised on several
    // cores; false with the reason of the first picture that cannot be read.
    static bool Load(const std::vector<MapArtSource>& sources, const std::vector<float>& densities,
                     std::vector<ItemArt>& out, std::string& reason);
    // The same in two steps, for art wanted a moment from now: LoadLater has the pictures
    // rasterised on a worker thread while the frames go on (in a build without threads, when
    // Finish comes); Finish waits for them if need be, then makes the textures and gives the art
    // as Load does. Null (with the reason) when a source cannot be planned. A batch dropped
    // unfinished waits for its worker.
    struct Batch;
    static std::shared_ptr<Batch> LoadLater(const std::vector<MapArtSource>& sources,
                                            const std::vector<float>& densities, std::string& reason);
    static bool Finish(Batch& batch, std::vector<ItemArt>& out, std::string& reason);
    // Whether Finish would not wait.
    static bool Ready(const Batch& batch);

    // The density a map camera of this orthographic size needs: the first step at or above
    // what the screen shows, the steps running from the widest zoom's density up by factors of
    // the square root of two to the closest zoom's.
    static float DensityFor(float orthographicSize);

    // From now on `item` (built with `art` at `density`) follows the view.
    void Track(ItemInMap* item, const MapArtSource& source, const ItemArt& art, float density);
    size_t trackedCount() const { return tracked_.size(); }
    // The density `item`'s pictures have now (0 for an item not tracked).
    float DensityOf(const ItemInMap* item) const;

  protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

  private:
    static bool Plan(Batch& batch, const std::vector<float>& densities, std::string& reason);
    static bool Take(Batch& batch, std::vector<ItemArt>& out, std::string& reason);
    // Which of a sticker's pictures are at its density.
    enum class Made { All, Full, Silhouettes };
    struct Tracked {
        engine::Ref<ItemInMap> item;
        MapArtSource source;
        ItemArt base, current;
        float baseDensity = 0, density = 0;
        Made made = Made::All;
    };
    void Apply(Tracked& t, const ItemArt& art, float density);
    void FollowView(float orthographicSize, const engine::Rect& view);
    // The stickers in the bar now (the map's next three not found).
    std::vector<const ItemInMap*> BarItems() const;
    // The silhouettes and numbers in the high-contrast look as it is set now.
    void FollowContrast();

    std::vector<Tracked> tracked_;
    float lastSize_ = -1;
    engine::Vec2 lastPosition_;
    float restingFor_ = 0;
    bool pending_ = true;
    std::vector<const ItemInMap*> bar_;  // the stickers in the bar when the view was last followed
    bool highContrast_ = false;          // the look the silhouettes were made in
    engine::SignalHandle comfort_;
};
