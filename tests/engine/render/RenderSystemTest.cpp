/*
 * Runs RenderSystem::Render over small scenes and compares what the fake device recorded with the
 * expected draw order, culling, camera order and vertex data. The fixture supplies a 100x100
 * screen and one camera. Each sprite it makes has its own texture, so a texture id in the record
 * tells which renderer drew. The device only appends, so a test that renders again empties draws
 * first. The last test needs no scene: it destroys textures and devices in either order.
 */
#include <gtest/gtest.h>

#include "FakeDevice.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/LogicFrame.h"

using namespace engine;

namespace {

class RenderSystemTest : public testutil::CleanWorld {
  protected:
    void SetUp() override {
        CleanWorld::SetUp();
        Camera::SetScreenSize(100, 100);
        camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->orthographicSize = 5;  // 10 pixels per unit, view from -5 to 5
    }
    // The screen size is set through a static call and would carry over into later tests, so it is
    // put back here. The world is reset while the device member still exists.
    void TearDown() override {
        World::Reset();
        Camera::SetScreenSize(540, 960);
        CleanWorld::TearDown();
    }

    // A sprite renderer with a 10x10 texture of its own; returns the renderer.
    SpriteRenderer* MakeSprite(const char* name, Transform* parent = nullptr) {
        auto* go = GameObject::Create(name, parent);
        auto* sr = go->AddComponent<SpriteRenderer>();
        // Ten pixels at 10 pixels per unit make a 1x1 world sprite, which covers 10x10 pixels of
        // this camera's screen.
        sr->sprite = Sprite::Create(device.CreateTexture(Image(10, 10)), 10);
        return sr;
    }
    std::vector<uint32_t> DrawnTextures() {
        std::vector<uint32_t> ids;
        for (auto& d : device.draws) ids.push_back(d.texture);
        return ids;
    }
    // The renderer must have a sprite with a texture, as those from MakeSprite do.
    static uint32_t Id(SpriteRenderer* sr) { return sr->sprite->texture->id(); }

    testutil::FakeDevice device;
    Camera* camera = nullptr;
};

TEST_F(RenderSystemTest, SortsByLayerThenOrderThenHierarchy) {
    Transform* root = &GameObject::Create("Root")->transform();
    SpriteRenderer* a = MakeSprite("A", root);
    SpriteRenderer* b = MakeSprite("B", root);
    SpriteRenderer* child = MakeSprite("B child", &b->transform());
    SpriteRenderer* c = MakeSprite("C", root);
    SpriteRenderer* d = MakeSprite("D", root);
    a->sortingOrder = 5;
    // Layer is compared before order: D draws first from layer -1 although its order, 100, is the
    // highest.
    d->sortingLayer = -1;
    d->sortingOrder = 100;
    // b, its child and c share (0, 0): hierarchy order decides; a is later by order.
    RenderSystem::Render(device);
    EXPECT_EQ(DrawnTextures(), (std::vector<uint32_t>{Id(d), Id(b), Id(child), Id(c), Id(a)}));

    device.draws.clear();
    c->transform().SetAsFirstSibling();  // before A and B in the hierarchy
    RenderSystem::Render(device);
    // Only C moves. B's child still follows B, and order 5 still puts A last although it now comes
    // after C in the hierarchy.
    EXPECT_EQ(DrawnTextures(), (std::vector<uint32_t>{Id(d), Id(c), Id(b), Id(child), Id(a)}));
}

TEST_F(RenderSystemTest, SkipsHiddenInactiveMaskedAndOffscreenRenderers) {
    SpriteRenderer* shown = MakeSprite("Shown");
    MakeSprite("Invisible")->visible = false;
    MakeSprite("Disabled")->SetEnabled(false);
    MakeSprite("Inactive")->gameObject()->SetActive(false);
    SpriteRenderer* ui = MakeSprite("UI");
    ui->gameObject()->layer = Layers::UI;
    SpriteRenderer* far = MakeSprite("Far");
    far->transform().localPosition = {20, 0};  // a 1x1 sprite well right of the view
    // Overlapping the view's edge is enough to be drawn; only sprites wholly outside are culled.
    SpriteRenderer* edge = MakeSprite("Edge");
    edge->transform().localPosition = {5.4f, 0};  // half inside the view

    camera->cullingMask = Layers::Everything & ~Layers::Mask(Layers::UI);
    RenderSystem::Render(device);
    EXPECT_EQ(DrawnTextures(), (std::vector<uint32_t>{Id(shown), Id(edge)}));
    // Culled and masked renderers do not count, so two of the seven remain.
    EXPECT_EQ(RenderSystem::lastDrawCount(), 2);
}

TEST_F(RenderSystemTest, CamerasDrawInDepthOrderAndClearWhenAsked) {
    auto* overlayGo = GameObject::Create("Overlay Camera");
    auto* overlay = overlayGo->AddComponent<Camera>();
    overlay->depth = 1;
    // Without this the overlay would log a second "clear" between the two draws, wiping the world
    // sprite the first camera drew.
    overlay->clearColor = false;
    overlay->cullingMask = Layers::Mask(Layers::UI);
    camera->cullingMask = Layers::Mask(Layers::Default);

    SpriteRenderer* ui = MakeSprite("UI");
    ui->gameObject()->layer = Layers::UI;
    ui->sortingOrder = -100;  // sorting never crosses cameras
    SpriteRenderer* world = MakeSprite("World");

    overlay->depth = 1;
    RenderSystem::Render(device);
    EXPECT_EQ(device.log, (std::vector<std::string>{"clear", "draw " + std::to_string(Id(world)),
                                                    "draw " + std::to_string(Id(ui))}));
}

TEST_F(RenderSystemTest, SpriteQuadLandsWhereTheCameraSaysWithPivotFlipAndSize) {
    SpriteRenderer* sr = MakeSprite("S");  // 10 px at 10 ppu: 1x1 world units
    sr->transform().localPosition = {1, 2};
    sr->sprite->pivot = {0, 0};  // bottom-left corner at the position
    RenderSystem::Render(device);
    ASSERT_EQ(device.draws.size(), 1u);
    const auto& v = device.draws[0].vertices;
    ASSERT_EQ(v.size(), 4u);
    // Corners top-left, top-right, bottom-right, bottom-left; world (1,2)-(2,3) -> pixels.
    EXPECT_EQ(v[0].position, (Vec2{60, 20}));
    // The view centre is pixel (50, 50) at 10 pixels per unit, and screen y grows downwards. The
    // bottom-right corner, world (2, 2), is therefore x = 50 + 20 = 70 and y = 50 - 20 = 30.
    EXPECT_EQ(v[2].position, (Vec2{70, 30}));
    EXPECT_EQ(v[0].uv, (Vec2{0, 0}));
    EXPECT_EQ(v[2].uv, (Vec2{1, 1}));

    device.draws.clear();
    sr->flipX = true;
    // Replaces the sprite's own 1x1 size and grows from the pivot: world x 1 to 3 gives pixels 60
    // to 80, and y 2 to 2.5 gives 30 up to 25. The flip swaps only the u coordinates, so the
    // corner positions keep their order.
    sr->drawSize = Vec2{2, 0.5f};
    sr->color = {1, 0, 0, 0.5f};
    RenderSystem::Render(device);
    ASSERT_EQ(device.draws.size(), 1u);
    const auto& f = device.draws[0].vertices;
    EXPECT_EQ(f[0].position, (Vec2{60, 25}));
    EXPECT_EQ(f[2].position, (Vec2{80, 30}));
    EXPECT_EQ(f[0].uv, (Vec2{1, 0}));  // mirrored horizontally
    EXPECT_EQ(f[2].uv, (Vec2{0, 1}));
    EXPECT_EQ(f[0].color, (Color{1, 0, 0, 0.5f}));
}

TEST_F(RenderSystemTest, MeshDrawsTransformedVerticesAndSkipsBadIndices) {
    auto* go = GameObject::Create("Curl");
    go->transform().localPosition = {-1, 0};
    auto* mesh = go->AddComponent<MeshRenderer>();
    mesh->vertices = {{{0, 0}, Color::White(), {0, 1}},
                      {{1, 0}, Color::White(), {1, 1}},
                      {{0, 1}, {1, 1, 1, 0.5f}, {0, 0}}};
    mesh->indices = {0, 1, 2};
    mesh->color = {0, 1, 0, 1};
    RenderSystem::Render(device);
    ASSERT_EQ(device.draws.size(), 1u);
    // Local (1, 0) moved by (-1, 0) is the world origin, the centre of the screen.
    EXPECT_EQ(device.draws[0].vertices[1].position, (Vec2{50, 50}));
    EXPECT_EQ(device.draws[0].vertices[2].position, (Vec2{40, 40}));
    // Vertex and mesh colours multiply per channel: (1, 1, 1, 0.5) times (0, 1, 0, 1).
    EXPECT_EQ(device.draws[0].vertices[2].color, (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(device.draws[0].indices, (std::vector<int>{0, 1, 2}));

    // An index past the three vertices, a count that is not a multiple of three, and a negative
    // index. In each case nothing is submitted for the mesh.
    for (std::vector<int> bad : {std::vector<int>{0, 1, 3}, {0, 1}, {-1, 0, 1}}) {
        device.draws.clear();
        mesh->indices = bad;
        RenderSystem::Render(device);
        EXPECT_TRUE(device.draws.empty());
    }
}

TEST(TextureLifetime, ReleasesThroughItsDeviceAndOutlivesIt) {
    auto device = std::make_unique<testutil::FakeDevice>();
    auto tex = device->CreateTexture(Image(2, 2));
    uint32_t id = tex->id();
    // Dropping the last reference makes the texture call ReleaseTexture on the device that created
    // it.
    tex.reset();
    EXPECT_EQ(device->released, (std::vector<uint32_t>{id}));

    auto orphan = device->CreateTexture(Image(2, 2));
    device.reset();
    orphan.reset();  // its device is gone: nothing to release, and no crash

    // Two devices alive at once, each with its first texture: ids counted per device would be
    // equal here.
    testutil::FakeDevice a, b;
    auto ta = a.CreateTexture(Image(1, 1));
    auto tb = b.CreateTexture(Image(1, 1));
    EXPECT_NE(ta->id(), tb->id());  // ids never repeat across devices
}

}  // namespace
