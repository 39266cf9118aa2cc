/*
 * Renders a grid of 100 stickers from three camera positions and checks culling both ways: each
 * submitted draw touches the screen, and each visible sticker part that the view reaches has a
 * matching draw. A forwarding device stands between the render system and the headless device and
 * turns every geometry call into a screen box. The expected boxes come from the renderers' world
 * bounds and the camera's matrix, so the two sides are compared in pixels. The backend owns the
 * real device and has to outlive everything that refers to it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PlayMapFixture.h"
#include "engine/backend/Backend.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/play/ItemInMap.h"
#include "game/play/Map.h"
#include "game/play/MapLoader.h"

namespace {

// The headless device, with every submitted draw's screen box noted on the way through.
class NotingDevice : public engine::RenderDevice {
  public:
    explicit NotingDevice(engine::RenderDevice& inner) : inner_(inner) {}
    std::vector<engine::Rect> boxes;

    std::shared_ptr<engine::Texture> CreateTexture(const engine::Image& image) override {
        return inner_.CreateTexture(image);
    }
    std::shared_ptr<engine::Texture> CreateRenderTarget(int w, int h) override {
        return inner_.CreateRenderTarget(w, h);
    }
    void SetRenderTarget(engine::Texture* target) override { inner_.SetRenderTarget(target); }
    void Clear(engine::Color color) override { inner_.Clear(color); }
    void DrawGeometry(const engine::Texture* texture, const engine::Vertex* vertices, int vertexCount,
                      const int* indices, int indexCount) override {
        // The box grows from the first vertex, so a draw needs at least one. Corners (10, 20) and
        // (30, 50) give {10, 20, 20, 30}: position, then size. Indices are ignored, so a vertex
        // that no triangle uses still widens the box.
        engine::Vec2 lo = vertices[0].position, hi = lo;
        for (int i = 0; i < vertexCount; ++i) {
            lo = {std::min(lo.x, vertices[i].position.x), std::min(lo.y, vertices[i].position.y)};
            hi = {std::max(hi.x, vertices[i].position.x), std::max(hi.y, vertices[i].position.y)};
        }
        boxes.push_back({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
        inner_.DrawGeometry(texture, vertices, vertexCount, indices, indexCount);
    }
    void SetClipRect(const engine::RectI* rect) override { inner_.SetClipRect(rect); }
    bool ReadPixels(engine::Image& out) override { return inner_.ReadPixels(out); }
    int outputWidth() const override { return inner_.outputWidth(); }
    int outputHeight() const override { return inner_.outputHeight(); }
    void ReleaseTexture(uint32_t) override {}  // textures belong to the inner device

  private:
    // A reference without ownership: the wrapped device has to live longer than this one.
    engine::RenderDevice& inner_;
};

// A map of 100 stickers on a 10 x 10 grid, some found, drawn through the headless backend.
class CullingTest : public play_test::PlayMapFixture {
  protected:
    void SetUp() override {
        backend = engine::CreateBackend(engine::BackendConfig{true, 540, 960, "culling test"});
        ASSERT_NE(backend, nullptr);
        PlayMapFixture::SetUp();
        engine::Resources::SetDevice(&backend->device());
        // The camera gets the backend's own pixel size, so predicted boxes and submitted ones
        // share a scale.
        engine::Camera::SetScreenSize(backend->width(), backend->height());
    }
    void TearDown() override {
        // The order matters: the fixture lets go first, then Resources drops its device pointer,
        // and the owner of the device goes last. Resetting the backend earlier would leave that
        // pointer dangling.
        PlayMapFixture::TearDown();
        engine::Resources::SetDevice(nullptr);
        backend.reset();
    }
    std::unique_ptr<engine::Backend> backend;
};

// What the main camera's view does not reach is never handed to the device: silhouettes, found
// stickers and their number labels outside it are not submitted; those inside, and those half in,
// are, each where the camera puts it.
TEST_F(CullingTest, OnlyWhatTheViewReachesIsSubmitted) {
    nlohmann::json t = {{"LeftDownPos", {-22, -22}}, {"UpRightPos", {22, 22}}, {"centerMap", {0, 0}}};
    t["items"] = nlohmann::json::array();
    // Centres run from -18 to 18 in steps of 4: item 0 sits at (-18, -18), item 57 at (10, 2).
    for (int i = 0; i < 100; ++i)
        t["items"].push_back(
            play_test::Item(i, {{"position", {(i % 10) * 4.0 - 18, (i / 10) * 4.0 - 18}}, {"height", 2.0}}));
    Map* map = MapLoader::Build(t, "test/Map_grid.json");
    ASSERT_NE(map, nullptr);
    map->InitMap();
    for (int i = 0; i < 100; ++i) map->lstItem[static_cast<size_t>(i)]->SetIconFull(i % 3 == 0, true);
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->gameObject()->tag = "MainCamera";
    play_test::Frames(0.5f);  // labels rasterised, intro settled

    struct View {
        const char* name;
        engine::Vec2 at;
        float size;  // half the view's height, world units
        bool reachesMap;
    };
    // At 540 x 960 the half width is size * 0.5625. The first view spans x -17.69 to -14.31 and y
    // -18 to -12, so its lower edge cuts through the centres of the bottom row. The third begins
    // at y 76, far past the last centre at 18.
    const View views[] = {{"a corner, close", {-16, -15}, 3.0f, true},
                          {"between stickers, across edges", {1.3f, 2.1f}, 5.0f, true},
                          {"beyond the map: nothing of it", {80, 80}, 4.0f, false}};
    for (const View& v : views) {
        SCOPED_TRACE(v.name);
        camera->transform().localPosition = v.at;
        camera->orthographicSize = v.size;
        // A new wrapper for each view starts with no boxes, so no draw carries over from the view
        // before.
        NotingDevice device(backend->device());
        device.SetRenderTarget(nullptr);
        engine::RenderSystem::RenderCameras(device, {camera});
        const engine::Rect screen{0, 0, static_cast<float>(backend->width()),
                                  static_cast<float>(backend->height())};
        for (const engine::Rect& box : device.boxes)
            EXPECT_TRUE(box.Overlaps(screen))
                << "a draw at " << box.x << "," << box.y << " " << box.w << "x" << box.h;

        // Every part of an item the view reaches is among the draws, at its place on the screen.
        const engine::Rect view = camera->ViewRect();
        const engine::Mat3 toScreen = camera->WorldToScreenMatrix();
        int reached = 0, labels = 0;
        for (ItemInMap* item : map->lstItem) {
            for (engine::Renderer* part : {static_cast<engine::Renderer*>(item->IconMono),
                                           static_cast<engine::Renderer*>(item->IconFull),
                                           static_cast<engine::Renderer*>(item->Number)}) {
                engine::Rect world;
                // The order of the tests counts: the null check guards the calls after it, and
                // WorldBounds has to fill `world` before the overlap test reads it.
                if (!part || !part->visible || !part->isActiveAndEnabled() || !part->WorldBounds(world) ||
                    !world.Overlaps(view))
                    continue;
                ++reached;
                labels += part == item->Number;
                // In the first view a world unit is 960 / 6 = 160 pixels, so bounds 2 units high
                // should appear as a box 320 pixels high.
                const engine::Rect want =
                    engine::TransformedBounds(toScreen, {world.x, world.y, world.w, world.h});
                const bool drawn =
                    std::any_of(device.boxes.begin(), device.boxes.end(), [&](const engine::Rect& b) {
                        // Position and size must all agree within half a pixel, so a draw of the
                        // right size in the wrong place does not count.
                        return std::abs(b.x - want.x) < 0.5f && std::abs(b.y - want.y) < 0.5f &&
                               std::abs(b.w - want.w) < 0.5f && std::abs(b.h - want.h) < 0.5f;
                    });
                EXPECT_TRUE(drawn) << part->gameObject()->name << " of item " << item->index;
            }
        }
        // The grid's sticker parts alone are 100 or more; the view reaches a few.
        EXPECT_LT(device.boxes.size(), 60u);
        // Keeps the loop above from passing on nothing: had every part been skipped, no draw would
        // have been looked for.
        EXPECT_EQ(reached > 0, v.reachesMap) << reached << " parts reached";
        EXPECT_EQ(labels > 0, v.reachesMap) << labels << " labels reached";
        if (!v.reachesMap) {
            EXPECT_TRUE(device.boxes.empty());
        }
    }
}

}  // namespace
