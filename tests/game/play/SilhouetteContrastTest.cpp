// Every silhouette of every shipped level stands out from the picture around it. An unfound
// sticker is a flat silhouette on the uncoloured picture; where the picture next to its outline
// has nearly the silhouette's own lightness, the shape melts into it and the player cannot find
// it. The pictures are rasterised through the map loader's own art path (a modest, fixed
// density), as the player sees them before the win: the washed-out background (a popup's
// close-up for the stickers inside it) and the silhouette over it, in the normal look and, for
// the main levels that the hard mode replays, in the hard mode's tint.
//
// The measure is the contrast ratio of the web's accessibility guidelines,
// (L1 + 0.05) / (L2 + 0.05) of the two relative luminances, taken between the silhouette's
// colour and each pixel of the background in a ring just outside the silhouette's outline (what
// its edge is seen against). A silhouette passes when enough of its ring reaches the ratio.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "PlayMapFixture.h"
#include "SpritePixels.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/play/ItemInMap.h"
#include "game/play/Map.h"
#include "game/play/MapLoader.h"
#include "game/play/PopupBonusItem.h"

using engine::Color;
using engine::Image;
using engine::Vec2;

namespace {

constexpr float kDensity = 24;      // pixels per world unit: a 20-unit picture 480 pixels high
constexpr int kRingPixels = 5;      // about a fifth of a unit around the outline
constexpr float kMinRatio = 1.5f;   // a pixel of the ring that the edge stands out against
constexpr float kMinShare = 0.75f;  // of the ring, for the silhouette to read as a shape

const EModeGamePlay kLists[] = {
    EModeGamePlay::MAIN,      EModeGamePlay::MODE_COLLECT,   EModeGamePlay::MODE_CLONE_LEVEL,
    EModeGamePlay::MODE_TEST, EModeGamePlay::MODE_CHALLENGE, EModeGamePlay::MODE_ENDLESS};

float Linear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float Luminance(float r, float g, float b) {
    return 0.2126f * Linear(r) + 0.7152f * Linear(g) + 0.0722f * Linear(b);
}

float Ratio(float a, float b) {
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

struct RingStats {
    int pixels = 0;
    float share = 0;   // of the ring at kMinRatio or more
    float median = 0;  // ratio
};

// The ring of `silhouette` (a placed sprite, its colours times `tint`) against `background`.
// The silhouette's own tones next to its outline are its darkest and lightest within the ring's
// width inside it (one tone for a flat silhouette, two for one with a darker edge); a pixel of
// the ring counts with the better of its ratios to them, since the shape shows wherever either
// stands out.
RingStats Ring(const play_test::SpritePixels& silhouette, const play_test::SpritePixels& background,
               Color tint) {
    const Image& img = *silhouette.image;
    const Image grown = MapLoader::OutlineImage(img, kRingPixels);
    // Inside: opaque pixels with a clear one within the ring's width.
    Image clear(img.width, img.height);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) clear.At(x, y)[3] = img.At(x, y)[3] >= 64 ? 0 : 255;
    const Image nearEdge = MapLoader::OutlineImage(clear, kRingPixels);
    float dark = 2, light = -1;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const uint8_t* p = img.At(x, y);
            if (p[3] < 192 || nearEdge.At(x + kRingPixels, y + kRingPixels)[3] < 128) continue;
            const float lum =
                Luminance(p[0] / 255.0f * tint.r, p[1] / 255.0f * tint.g, p[2] / 255.0f * tint.b);
            dark = std::min(dark, lum);
            light = std::max(light, lum);
        }
    RingStats out;
    if (light < 0) return out;
    std::vector<float> ratios;
    for (int y = 0; y < grown.height; ++y)
        for (int x = 0; x < grown.width; ++x) {
            if (grown.At(x, y)[3] < 128) continue;
            const int sx = x - kRingPixels, sy = y - kRingPixels;
            const bool inside =
                sx >= 0 && sy >= 0 && sx < img.width && sy < img.height && img.At(sx, sy)[3] >= 64;
            if (inside) continue;
            const Vec2 world = silhouette.pixelToWorld.Apply({sx + 0.5f, sy + 0.5f});
            const uint8_t* p = background.At(world);
            if (!p || p[3] < 128) continue;
            const float bg = Luminance(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
            ratios.push_back(std::max(Ratio(dark, bg), Ratio(light, bg)));
        }
    out.pixels = static_cast<int>(ratios.size());
    if (ratios.empty()) return out;
    out.share = static_cast<float>(
                    std::count_if(ratios.begin(), ratios.end(), [](float r) { return r >= kMinRatio; })) /
                ratios.size();
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
    out.median = ratios[ratios.size() / 2];
    return out;
}

class SilhouetteContrastTest : public play_test::PlayMapFixture {
  protected:
    void SetUp() override {
        PlayMapFixture::SetUp();
        data->LoadDesignerData();
        MapLoader::SetFixedDensity(kDensity);
    }
    void TearDown() override {
        MapLoader::SetFixedDensity(0);
        engine::Resources::Clear();
        PlayMapFixture::TearDown();
    }
};

TEST_F(SilhouetteContrastTest, EverySilhouetteOfEveryShippedLevelStandsOutFromThePictureAroundIt) {
    std::vector<std::string> failures;
    int checked = 0;
    for (EModeGamePlay mode : kLists) {
        for (int index = 0; index < data->LevelModeCount(mode); ++index) {
            const std::string path = DataSystem::MapPath(mode, index);
            SCOPED_TRACE(path);
            auto asset = engine::Resources::Load<engine::JsonAsset>(path);
            ASSERT_NE(asset, nullptr);
            // Hard mode plays the main levels: built so, they have their hard-mode silhouettes.
            if (mode == EModeGamePlay::MAIN) Play(EModeGamePlay::MODE_HARD, index);
            Map* map = MapLoader::Build(asset->json, path + ".json");
            ASSERT_NE(map, nullptr);
            ASSERT_NE(map->itemBGMap, nullptr);
            auto picture = play_test::SpritePixels::Of(map->itemBGMap->IconMono);
            ASSERT_TRUE(picture);
            for (ItemInMap* item : map->lstItem) {
                const engine::SpriteRenderer* behind = map->itemBGMap->IconMono;
                if (item->OnPopup)
                    for (PopupBonusItem* popup : map->lstPopup)
                        if (popup->indexBonusPopup == item->indexParentPopup && popup->BGPopup)
                            behind = popup->BGPopup->IconMono;
                auto background = play_test::SpritePixels::Of(behind);
                auto mono = play_test::SpritePixels::Of(item->IconMono);
                ASSERT_TRUE(background && mono) << "item " << item->index;
                struct Look {
                    const char* name;
                    const engine::SpriteRenderer* renderer;
                    Color tint;
                };
                std::vector<Look> looks = {{"silhouette", item->IconMono, item->IconMono->color}};
                if (mode == EModeGamePlay::MAIN && !item->IgnoreItem) {
                    EXPECT_NE(item->IconMonoClone, nullptr) << "item " << item->index;
                    if (item->IconMonoClone)
                        looks.push_back({"hard-mode silhouette", item->IconMonoClone, item->colorHardMode});
                }
                for (const Look& look : looks) {
                    auto pixels = play_test::SpritePixels::Of(look.renderer);
                    ASSERT_TRUE(pixels);
                    const RingStats ring = Ring(*pixels, *background, look.tint);
                    ++checked;
                    char line[200];
                    std::snprintf(line, sizeof line,
                                  "%s %s %d (number %d): %.0f%% of its edge at %.2f:1 or more, median %.2f:1",
                                  path.c_str(), look.name, item->index, item->index + 1, ring.share * 100,
                                  kMinRatio, ring.median);
                    if (ring.pixels > 0 && ring.share < kMinShare) failures.push_back(line);
                }
            }
            engine::Destroy(map->gameObject());
            engine::World::FlushDestroyed();
            engine::Resources::UnloadUnusedAssets();
        }
    }
    EXPECT_GT(checked, 0);
    std::string all;
    for (const std::string& f : failures) all += f + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " faint silhouettes:\n" << all;
}

}  // namespace
