/*
 * Renders labels through a rasteriser that paints plain blocks, so sizes, positions and the number
 * of rasterisations can be worked out by hand. A label has its text turned into an image by the
 * installed rasteriser, uploads that image as a texture and draws it as a quad, which the fake
 * device records. The fixture installs the rasteriser through a static pointer and removes it
 * again. ComposeTextLines is tested directly on images, and one test runs a label with no
 * rasteriser installed.
 */
#include <gtest/gtest.h>

#include "FakeDevice.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/TextRenderer.h"
#include "support/LogicFrame.h"

using namespace engine;

namespace {

// Each character is a 4x8 block of its run's colour; lines are 10 pixels apart.
class BlockRasterizer : public TextRasterizer {
  public:
    int renders = 0;
    Image Render(const std::vector<TextRun>& runs, const std::string&, int) override {
        ++renders;
        int n = 0;
        for (auto& r : runs) n += static_cast<int>(r.text.size());
        // No characters means an empty image, from which FakeDevice makes no texture.
        if (n == 0) return {};
        Image img(n * 4, 8);
        int x = 0;
        for (auto& r : runs)
            for (size_t i = 0; i < r.text.size(); ++i, x += 4)
                for (int yy = 0; yy < 8; ++yy)
                    for (int xx = 0; xx < 4; ++xx) {
                        uint8_t* p = img.At(x + xx, yy);
                        p[0] = static_cast<uint8_t>(r.color.r * 255);
                        p[1] = static_cast<uint8_t>(r.color.g * 255);
                        p[2] = static_cast<uint8_t>(r.color.b * 255);
                        // Opaque whatever alpha the run has; a fade therefore has to reach the
                        // screen through the vertex colour.
                        p[3] = 255;
                    }
        return img;
    }
    // A newline counts as one more character here. "abcd\nxy" in a single call would measure 28 x
    // 10, so the 16 x 20 expected below holds only if the label is split into lines first.
    Vec2 Measure(const std::vector<TextRun>& runs, const std::string&, int) override {
        int n = 0;
        for (auto& r : runs) n += static_cast<int>(r.text.size());
        return {n * 4.0f, 10.0f};
    }
};

class TextRendererTest : public testutil::CleanWorld {
  protected:
    void SetUp() override {
        CleanWorld::SetUp();
        TextRasterizer::Set(&rasterizer);
        Camera::SetScreenSize(100, 100);
        GameObject::Create("Camera")->AddComponent<Camera>()->orthographicSize = 50;  // 1 px per unit
        label = GameObject::Create("Label")->AddComponent<TextRenderer>();
        // Together with the camera above, one raster pixel is one world unit and one screen pixel.
        label->pixelsPerUnit = 1;
    }
    // The rasteriser is a member of this fixture, so the static pointer to it must be cleared
    // before the fixture is destroyed. The world goes first, while labels can still reach it.
    void TearDown() override {
        World::Reset();
        TextRasterizer::Set(nullptr);
        Camera::SetScreenSize(540, 960);
        CleanWorld::TearDown();
    }
    BlockRasterizer rasterizer;
    testutil::FakeDevice device;
    TextRenderer* label = nullptr;
};

TEST_F(TextRendererTest, RasterisesOnceUntilSomethingVisibleChanges) {
    label->text = "ab";
    RenderSystem::Render(device);
    RenderSystem::Render(device);
    EXPECT_EQ(label->rasterizeCount(), 1);
    ASSERT_EQ(device.draws.size(), 2u);
    // Two frames drew, but both used the one texture that was uploaded.
    EXPECT_EQ(device.live.size(), 1u);
    EXPECT_EQ(device.draws[0].texture, device.draws[1].texture);

    label->color.a = 0.5f;  // a fade only changes the vertex alpha
    RenderSystem::Render(device);
    EXPECT_EQ(label->rasterizeCount(), 1);
    EXPECT_FLOAT_EQ(device.draws.back().vertices[0].color.a, 0.5f);

    label->text = "abc";
    RenderSystem::Render(device);
    EXPECT_EQ(label->rasterizeCount(), 2);
    EXPECT_EQ(device.live.size(), 1u);  // the old texture was released
    // Red, green and blue are painted into the raster, so unlike alpha a change of them needs a
    // new one.
    label->color = {1, 0, 0, 1};
    RenderSystem::Render(device);
    EXPECT_EQ(label->rasterizeCount(), 3);
}

// A label outside the view is culled from its very first frame, new or with a changed text: it is
// neither uploaded nor submitted until the view reaches it, and then drawn from the raster made.
TEST_F(TextRendererTest, ALabelOutsideTheViewIsNeverSubmitted) {
    label->text = "far";
    label->transform().localPosition = {200, 0};  // the view spans -50..50
    RenderSystem::Render(device);
    EXPECT_TRUE(device.draws.empty());
    // No texture was created either: culling comes before the upload, not just before the draw.
    EXPECT_TRUE(device.live.empty());
    label->text = "farther";
    RenderSystem::Render(device);
    EXPECT_TRUE(device.draws.empty());

    // The seven characters are 28 units wide, so the label now spans 34 to 62 and crosses the
    // view's edge at 50.
    label->transform().localPosition = {48, 0};  // half in
    RenderSystem::Render(device);
    ASSERT_EQ(device.draws.size(), 1u);
    EXPECT_EQ(device.draws[0].vertices[0].position, (Vec2{84, 45}));  // 28 x 10 px, centred on x = 98
    // One raster for each of the two texts; moving the label into view made no third.
    EXPECT_EQ(label->rasterizeCount(), 2);
}

TEST_F(TextRendererTest, SizeAndPlacementFollowPivotAndLines) {
    label->text = "abcd\nxy";  // 16 px wide, two lines of 10
    EXPECT_EQ(label->size(), (Vec2{16, 20}));
    label->pivot = {0, 1};  // top-left at the transform
    label->transform().localPosition = {-10, 10};
    RenderSystem::Render(device);
    ASSERT_EQ(device.draws.size(), 1u);
    // World (-10, 10) is pixel (50 - 10, 50 - 10) = (40, 40). The opposite corner adds the label's
    // 16 x 20 pixels.
    EXPECT_EQ(device.draws[0].vertices[0].position, (Vec2{40, 40}));
    EXPECT_EQ(device.draws[0].vertices[2].position, (Vec2{56, 60}));
}

TEST(ComposeTextLines, AlignsEachLineWithinTheWidest) {
    Image wide(6, 2), narrow(2, 2);
    // Only the narrow image is made opaque, so an alpha of 255 in the result marks where the
    // second line landed.
    for (auto& p : narrow.pixels) p = 255;
    // The narrow line leaves 6 - 2 = 4 columns free: none, half or all of them go to its left.
    for (auto [alignment, x] :
         {std::pair{TextAlignment::Left, 0}, {TextAlignment::Center, 2}, {TextAlignment::Right, 4}}) {
        // Each image is 2 rows high but each line takes 3, so the second line starts at row 3 and
        // row 2 stays empty.
        Image out = ComposeTextLines({wide, narrow}, {3, 3}, alignment);
        ASSERT_EQ(out.width, 6);
        ASSERT_EQ(out.height, 6);
        EXPECT_EQ(out.At(x, 3)[3], 255);
        EXPECT_EQ(out.At(x + 1, 4)[3], 255);
        // A column the narrow line does not cover: it fills 0 and 1 when left-aligned, and leaves
        // 0 free otherwise.
        EXPECT_EQ(out.At(x == 0 ? 2 : 0, 3)[3], 0);
        EXPECT_EQ(out.At(x, 2)[3], 0);  // the first line's gap
    }
}

// There is no fixture here, so the test sets up the shared world, screen size and rasteriser
// itself and restores the first two at its end.
TEST(TextRendererNoRasterizer, DrawsNothing) {
    TextRasterizer::Set(nullptr);
    World::Reset();
    Camera::SetScreenSize(100, 100);
    GameObject::Create("Camera")->AddComponent<Camera>();
    auto* label = GameObject::Create("Label")->AddComponent<TextRenderer>();
    label->text = "hello";
    testutil::FakeDevice device;
    RenderSystem::Render(device);
    EXPECT_TRUE(device.draws.empty());
    EXPECT_EQ(label->size(), (Vec2{0, 0}));
    World::Reset();
    Camera::SetScreenSize(540, 960);
}

}  // namespace
