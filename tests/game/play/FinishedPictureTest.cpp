// The saved picture, drawn from a map's own art at the saved size while a level stands in the
// scene: as large as promised, the right picture (it matches the lobby's image of the level,
// drawn by the picture tool), a DIY background with its stickers, and nothing left behind.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>

#include "PlayMapFixture.h"
#include "engine/backend/Backend.h"
#include "engine/backend/Codecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/RenderTexture.h"
#include "engine/resources/Resources.h"
#include "game/play/FinishedPicture.h"
#include "game/play/Map.h"
#include "game/play/MapBackdrop.h"
#include "game/play/MapLoader.h"

namespace {

class FinishedPictureTest : public play_test::PlayMapFixture {
  protected:
    void SetUp() override {
        backend = engine::CreateBackend(engine::BackendConfig{true, 540, 960, "finished picture test"});
        ASSERT_NE(backend, nullptr);
        PlayMapFixture::SetUp();
        engine::Resources::SetDevice(&backend->device());
        engine::GameObject* eye = engine::GameObject::Create("Main Camera");
        eye->tag = "MainCamera";
        camera = eye->AddComponent<engine::Camera>();
        camera->orthographicSize = 10;
        // A level standing in the scene, as when Download is pressed on the win popup.
        live = MapLoader::Build(play_test::Template(3), "live map");
        ASSERT_NE(live, nullptr);
    }
    void TearDown() override {
        PlayMapFixture::TearDown();
        engine::Resources::SetDevice(nullptr);
    }
    static nlohmann::json Read(const std::string& path) {
        auto t = engine::Resources::Load<engine::JsonAsset>(path);
        return t ? t->json : nlohmann::json();
    }
    // Distinct colours, to the nearest 8 levels a channel.
    static size_t Colours(const engine::Image& img) {
        std::set<int> seen;
        for (int y = 0; y < img.height; y += 3)
            for (int x = 0; x < img.width; x += 3) {
                const uint8_t* p = img.At(x, y);
                seen.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
            }
        return seen.size();
    }
    // The mean difference a channel between `big` averaged down to `small`'s size and `small`.
    static double MeanDifference(const engine::Image& big, const engine::Image& small) {
        const int f = big.width / small.width;
        double sum = 0;
        for (int y = 0; y < small.height; ++y)
            for (int x = 0; x < small.width; ++x)
                for (int k = 0; k < 3; ++k) {
                    double c = 0;
                    for (int dy = 0; dy < f; ++dy)
                        for (int dx = 0; dx < f; ++dx)
                            c += big.At(x * f + dx, std::min(y * f + dy, big.height - 1))[k];
                    sum += std::abs(c / (f * f) - small.At(x, y)[k]);
                }
        return sum / (3.0 * small.width * small.height);
    }

    std::unique_ptr<engine::Backend> backend;
    engine::Camera* camera = nullptr;
    Map* live = nullptr;
};

TEST_F(FinishedPictureTest, ALevelsPictureIsDrawnAtTheSavedSizeAndIsTheLevelsPicture) {
    const size_t objects = engine::World::ObjectCount();
    for (int level : {0, 13, 39}) {
        SCOPED_TRACE(level);
        const std::string path = "MAP/MAIN/Map_" + std::to_string(level);
        const engine::Image picture = FinishedPicture::OfLevel(Read(path), path);
        ASSERT_FALSE(picture.empty());
        EXPECT_EQ(std::max(picture.width, picture.height), FinishedPicture::kLongSide);
        EXPECT_EQ(picture.width * 3, picture.height * 4) << "the map's own shape";
        EXPECT_GT(Colours(picture), 300u) << "a picture, not a flat fill";
        const engine::Image lobby = engine::LoadImageFile(engine::Resources::root() + "/LOBBY/MAIN/Map_" +
                                                          std::to_string(level) + "_full.png");
        ASSERT_FALSE(lobby.empty());
        EXPECT_LT(MeanDifference(picture, lobby), 3.0)
            << "the level's finished picture, every sticker in colour";
    }
    // Nothing of it stays: the live level and its camera are as they were.
    EXPECT_EQ(engine::Camera::main(), camera);
    EXPECT_EQ(engine::Camera::all().size(), 1u);
    EXPECT_EQ(engine::World::ObjectCount(), objects);
    EXPECT_TRUE(live->gameObject()->activeSelf());
}

TEST_F(FinishedPictureTest, TheFinishedLookIsTheMapAloneWithoutWhatPlayShowsPastItsEdges) {
    // A level built off to the side (as the saved picture and the picture tool build it), in its
    // finished look, drawn by a camera that frames exactly the picture.
    const std::string path = "MAP/MAIN/Map_20";
    engine::GameObject* root = engine::GameObject::Create("Off to the side");
    root->transform().localPosition = {FinishedPicture::kOffsetX, 0};
    MapLoader::SetFixedDensity(MapLoader::kPixelsPerUnitClosest);
    Map* map = MapLoader::Build(Read(path), path, &root->transform());
    MapLoader::SetFixedDensity(0);
    ASSERT_NE(map, nullptr);
    engine::Transform* backdrop = map->transform().Find(MapBackdrop::kObjectName);
    ASSERT_NE(backdrop, nullptr) << "play shows the picture's surroundings";
    FinishedPicture::ShowFinished(*map);
    const engine::Vec2 lo = map->LeftDownPos->position(), hi = map->UpRightPos->position();
    engine::GameObject* eye = engine::GameObject::Create("Picture Camera", &root->transform());
    auto* picture = eye->AddComponent<engine::Camera>();
    picture->cullingMask = engine::Layers::Mask(engine::Layers::Map);
    picture->clearColor = true;
    picture->backgroundColor = {1, 1, 1, 1};
    picture->depth = 1000;
    picture->transform().localPosition = (lo + hi) * 0.5f - root->transform().position();
    picture->orthographicSize = (hi.y - lo.y) * 0.5f;
    const int w = 1024, h = static_cast<int>(std::lround(w * (hi.y - lo.y) / (hi.x - lo.x)));
    const engine::Image finished = engine::RenderTexture::Capture(backend->device(), w, h, {picture});
    // The same with the surroundings taken away by hand: not a pixel differs, not even in the
    // soft pixels along the picture's edges.
    backdrop->gameObject()->SetActive(false);
    const engine::Image alone = engine::RenderTexture::Capture(backend->device(), w, h, {picture});
    ASSERT_FALSE(finished.empty());
    ASSERT_EQ(finished.pixels.size(), alone.pixels.size());
    size_t differing = 0;
    for (size_t i = 0; i < finished.pixels.size(); ++i) differing += finished.pixels[i] != alone.pixels[i];
    EXPECT_EQ(differing, 0u) << "of " << finished.pixels.size() << " channels";
    engine::Destroy(root);
    engine::World::FlushDestroyed();
}

TEST_F(FinishedPictureTest, ADIYBackgroundShowsItsStickersWherePlaced) {
    const std::string path = "MAP/MODE_DIY/Map_1";
    const nlohmann::json tmpl = Read(path);
    auto icon = [](int) { return FinishedPicture::StickerArt{"stickers/ladybug", 4}; };
    const engine::Image bare = FinishedPicture::OfDIY(tmpl, path, {}, icon);
    MapDIYSaveKey layout;
    layout.ID = 1;
    layout.AddItem(9, 0, 0);
    layout.AddItem(9, -10, 6);
    const engine::Image decorated = FinishedPicture::OfDIY(tmpl, path, layout, icon);
    ASSERT_FALSE(bare.empty());
    ASSERT_EQ(decorated.width, FinishedPicture::kLongSide);
    ASSERT_EQ(decorated.height, bare.height);
    EXPECT_GT(Colours(bare), 100u);
    // Pixels that changed, inside each sticker's box and outside both.
    const float ppu = decorated.width / 26.66f;
    auto changed = [&](float cx, float cy, float half) {
        int n = 0, all = 0;
        const int x0 = static_cast<int>((cx - half + 13.33f) * ppu),
                  x1 = static_cast<int>((cx + half + 13.33f) * ppu);
        const int y0 = static_cast<int>((10 - cy - half) * ppu),
                  y1 = static_cast<int>((10 - cy + half) * ppu);
        for (int y = std::max(0, y0); y < std::min(bare.height, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(bare.width, x1); ++x, ++all)
                for (int k = 0; k < 3; ++k)
                    if (std::abs(decorated.At(x, y)[k] - bare.At(x, y)[k]) > 16) {
                        ++n;
                        break;
                    }
        return all ? static_cast<double>(n) / all : 0.0;
    };
    EXPECT_GT(changed(0, 0, 1.5f), 0.8) << "the sticker at the centre";
    EXPECT_GT(changed(-10, 6, 1.5f), 0.8) << "the one up on the left";
    EXPECT_EQ(changed(8, -6, 2), 0.0) << "elsewhere the background as it is";
}

TEST_F(FinishedPictureTest, ATemplateThatDoesNotBuildGivesNoPicture) {
    EXPECT_TRUE(FinishedPicture::OfLevel(nlohmann::json::object(), "empty").empty());
    nlohmann::json flat = play_test::Template(2);
    flat["UpRightPos"] = {-5, 5};  // no width
    EXPECT_TRUE(FinishedPicture::OfLevel(flat, "flat").empty());
    EXPECT_EQ(engine::Camera::main(), camera);
}

}  // namespace
