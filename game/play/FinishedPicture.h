#pragma once
// The picture a player saves (Download): a level's map as it looks once won (every sticker in
// colour, the win decorations out, no numbers), or a DIY background with the stickers placed on
// it, drawn from the map's own vector art at the size of the saved file rather than scaled up
// from the screen.
//
// Made once, when asked: the map is built from its template a long way off to the side of the
// live scene (so no scene camera sees it and it sees nothing of the scene), its pictures
// rasterised at the output's density, drawn by a camera of its own into an offscreen target, read
// back, and everything made for it let go before returning. The cost is one frame's work (the
// rasterising runs on several cores; with the PNG's encoding about a quarter of a second at
// 2048 x 1536) and, at the peak, the target, its copy, the map's textures at that density and the
// encoder's buffers: about 45 MB more than the scene itself, gone once the file is written.

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/Image.h"
#include "game/modes/ControllerItemDIY.h"

class Map;

class FinishedPicture {
  public:
    // The saved picture's long side in pixels.
    static constexpr int kLongSide = 2048;
    // Where the picture is built, in world units to the right of the scene's origin: far past
    // any map (whose coordinates stay within MapLoader::kMaxCoordinate), near enough that float
    // positions there still land well within a pixel.
    static constexpr float kOffsetX = 4096;

    // The finished look of a built map: every sticker in colour, no silhouettes or numbers, the
    // background in colour, what shows only after the win out and what shows only before it in.
    // The bonus popups and the surroundings drawn past the picture's edges are hidden.
    static void ShowFinished(Map& map);

    // A level's picture from its template (`source` names it in messages); empty with one line
    // when the template does not build or nothing can be drawn (no render device).
    static engine::Image OfLevel(const nlohmann::json& mapTemplate, const std::string& source,
                                 int longSide = kLongSide);

    // A DIY background with `layout`'s stickers where they were placed, in placement order;
    // `iconOf` gives a sticker's picture path and its height in world units (empty path: not drawn).
    struct StickerArt {
        std::string icon;
        float height = 0;
    };
    static engine::Image OfDIY(const nlohmann::json& mapTemplate, const std::string& source,
                               const MapDIYSaveKey& layout, const std::function<StickerArt(int id)>& iconOf,
                               int longSide = kLongSide);
};
