#include "UiTestSupport.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/ui/OrientationScale.h"

namespace uitest {
namespace {

struct ScaleCase {
    int w, h;
    float match;
    float scale;
    Vec2 size;
};

TEST_F(UiWorld, CanvasScaleBlendsWidthAndHeight) {
    const ScaleCase cases[] = {
        {1080, 1920, 0.5f, 1, {1080, 1920}},   {540, 960, 0.5f, 0.5f, {1080, 1920}},
        {2160, 960, 0.5f, 1, {2160, 960}},      // wide window: the geometric mean of 2 and 0.5
        {2160, 960, 0.0f, 2, {1080, 480}},      // match width
        {2160, 960, 1.0f, 0.5f, {4320, 1920}},  // match height
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match);
        Camera::SetScreenSize(c.w, c.h);
        canvas->scaleMode = CanvasScaleMode::MatchWidthOrHeight;
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        EXPECT_NEAR(canvas->size().x, c.size.x, 0.05f);
        EXPECT_NEAR(canvas->size().y, c.size.y, 0.05f);
    }
}

struct LayoutCase {
    const char* name;
    Rect at540x960;   // expected screen rect, canvas 1080x1920 at scale 0.5
    Rect at2160x960;  // expected screen rect, canvas 2160x960 at scale 1
};

void ExpectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
    EXPECT_NEAR(got.w, want.w, 0.01f);
    EXPECT_NEAR(got.h, want.h, 0.01f);
}

// The default scaling: the reference rectangle always fits, whichever of the two sides limits it.
TEST_F(UiWorld, FitScaleKeepsTheWholeReferenceInTheWindow) {
    struct FitCase {
        int w, h;
        float scale;
        Vec2 size;
        bool landscape;
    };
    const FitCase cases[] = {
        {540, 960, 0.5f, {1080, 1920}, false},       {720, 1280, 2.0f / 3, {1080, 1920}, false},
        {1280, 720, 0.375f, {3413.33f, 1920}, true},  // the height limits it: the canvas widens
        {900, 600, 0.3125f, {2880, 1920}, true},     {1080, 2340, 1, {1080, 2340}, false},  // a tall phone
        {600, 600, 0.3125f, {1920, 1920}, false},  // square: not wider than tall
        {1, 1, 1.0f / 1920, {1920, 1920}, false},
    };
    GameObject* panel = Element("Reference Panel", root(), {0, 0}, {1080, 1920});
    for (const FitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        Camera::SetScreenSize(c.w, c.h);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
        EXPECT_NEAR(canvas->size().x, c.size.x, 0.05f);
        EXPECT_NEAR(canvas->size().y, c.size.y, 0.05f);
        EXPECT_EQ(canvas->isLandscape(), c.landscape);
        Frame();
        // A panel of the reference's full size touches two opposite edges and keeps 9:16.
        Rect r = panel->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_GE(r.x, -0.01f);
        EXPECT_GE(r.y, -0.01f);
        EXPECT_LE(r.xMax(), c.w + 0.01f);
        EXPECT_LE(r.yMax(), c.h + 0.01f);
        EXPECT_NEAR(r.w / r.h, 1080.0f / 1920.0f, 1e-3f);
        EXPECT_TRUE(std::abs(r.w - c.w) < 0.01f || std::abs(r.h - c.h) < 0.01f);
    }
}

// A canvas with a landscape reference of its own keeps a portrait phone's pixels per unit when the
// phone turns, and gets the width; portrait windows scale as before.
TEST_F(UiWorld, LandscapeReferenceScalesAWideWindowLikeAPhoneHeldUpright) {
    canvas->landscapeReference = {1920, 1080};
    struct Case {
        int w, h;
        float scale;
        Vec2 size;
    };
    const Case cases[] = {
        {540, 960, 0.5f, {1080, 1920}},     {360, 640, 1.0f / 3, {1080, 1920}},
        {640, 360, 1.0f / 3, {1920, 1080}}, {1280, 720, 2.0f / 3, {1920, 1080}},
        {2400, 1080, 1, {2400, 1080}},       // a long phone on its side: the height limits it
        {1200, 1000, 0.625f, {1920, 1600}},  // barely wide: the width limits it
        {600, 600, 0.3125f, {1920, 1920}},   // square is not landscape
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        Camera::SetScreenSize(c.w, c.h);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
        EXPECT_NEAR(canvas->size().x, c.size.x, 0.05f);
        EXPECT_NEAR(canvas->size().y, c.size.y, 0.05f);
    }
    canvas->landscapeReference = {};
    Camera::SetScreenSize(1280, 720);
    EXPECT_NEAR(canvas->scaleFactor(), 0.375f, 1e-5f) << "unset: the portrait reference fits the height";
}

// An element with an OrientationScale takes its landscape size when the window turns wide and
// its portrait size again when it turns back; its screen rect says what is drawn.
TEST_F(UiWorld, OrientationScaleFollowsTheWindowBothWays) {
    GameObject* bar = Element("Bar", root(), {0, 0}, {1000, 400});
    auto* rt = bar->GetComponent<RectTransform>();
    rt->SetAnchors({0.5f, 0}, {0.5f, 0});
    rt->pivot = {0.5f, 0};
    auto* os = bar->AddComponent<OrientationScale>();
    os->landscape = 0.5f;
    struct Step {
        int w, h;
        Rect want;  // screen pixels
    };
    const Step steps[] = {
        {540, 960, {20, 760, 500, 200}},          // portrait, scale 0.5: 1000x400 units at the bottom
        {1280, 720, {546.25f, 645, 187.5f, 75}},  // canvas scale 0.375, times the landscape 0.5
        {720, 1280, {26.67f, 1013.33f, 666.67f, 266.67f}},  // back to portrait, at its full size
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        Camera::SetScreenSize(s.w, s.h);
        Frame();
        Rect got = rt->ScreenRect();
        EXPECT_NEAR(got.x, s.want.x, 0.02f);
        EXPECT_NEAR(got.y, s.want.y, 0.02f);
        EXPECT_NEAR(got.w, s.want.w, 0.02f);
        EXPECT_NEAR(got.h, s.want.h, 0.02f);
        // A point inside the drawn rect hits the element; one just above it, no longer.
        EXPECT_TRUE(rt->ContainsScreenPoint({got.x + got.w / 2, got.y + 2}));
        EXPECT_FALSE(rt->ContainsScreenPoint({got.x + got.w / 2, got.y - 2}));
    }
}

TEST_F(UiWorld, AnchorsAndPivotPlaceElementsOnEveryScreen) {
    // The blended scale gives a 2160x960 window a 2160x960 canvas, which keeps the numbers plain.
    canvas->scaleMode = CanvasScaleMode::MatchWidthOrHeight;
    auto make = [&](const char* name, Transform* parent, Vec2 amin, Vec2 amax, Vec2 pivot, Vec2 pos,
                    Vec2 size) {
        GameObject* go = CreateUiObject(name, parent);
        auto* rt = go->GetComponent<RectTransform>();
        rt->SetAnchors(amin, amax);
        rt->pivot = pivot;
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        return go;
    };
    make("Centred", root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    make("TopLeft", root(), {0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50});
    GameObject* bar = make("BottomBar", root(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 200});
    make("BarRightSlot", &bar->transform(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {80, 80});
    GameObject* inset = CreateUiObject("Inset", root());
    inset->GetComponent<RectTransform>()->Stretch(50);

    const LayoutCase cases[] = {
        {"Centred", {220, 455, 100, 50}, {980, 430, 200, 100}},
        {"TopLeft", {10, 15, 50, 25}, {20, 30, 100, 50}},
        {"BottomBar", {10, 855, 520, 100}, {20, 750, 2120, 200}},
        {"BottomBar/BarRightSlot", {485, 885, 40, 40}, {2050, 810, 80, 80}},
        {"Inset", {25, 25, 490, 910}, {50, 50, 2060, 860}},
    };
    for (int screen = 0; screen < 2; ++screen) {
        Camera::SetScreenSize(screen == 0 ? 540 : 2160, 960);
        Frame();  // the canvas lays out in LateUpdate
        for (const LayoutCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " on screen " << screen);
            Transform* t = root()->Find(c.name);
            ASSERT_NE(t, nullptr);
            ExpectRect(t->gameObject()->GetComponent<RectTransform>()->ScreenRect(),
                       screen == 0 ? c.at540x960 : c.at2160x960);
        }
    }
}

TEST_F(UiWorld, MovingTheTransformMovesTheAnchoredPosition) {
    // A tween or game code moving the Transform must survive the next layout, and the element
    // must stay anchored when the window changes.
    GameObject* go = CreateUiObject("Badge", root());
    auto* rt = go->GetComponent<RectTransform>();
    rt->SetAnchors({1, 1}, {1, 1});
    rt->sizeDelta = {100, 100};
    canvas->scaleMode = CanvasScaleMode::MatchWidthOrHeight;
    Frame();
    go->transform().localPosition += Vec2{-30, -40};
    Frame();
    EXPECT_EQ(rt->anchoredPosition, (Vec2{-30, -40}));
    Camera::SetScreenSize(2160, 960);  // canvas 2160x960: the top-right corner is at (1080, 480)
    Frame();
    EXPECT_NEAR(go->transform().localPosition.x, 1080 - 30, 1e-3f);
    EXPECT_NEAR(go->transform().localPosition.y, 480 - 40, 1e-3f);
}

TEST_F(UiWorld, ContainsScreenPointFollowsRotationAndScale) {
    GameObject* go = Element("Diamond", root(), {0, 0}, {200, 200});
    go->transform().localRotation = 45;
    Frame();
    auto* rt = go->GetComponent<RectTransform>();
    Vec2 c{270, 480};
    EXPECT_TRUE(rt->ContainsScreenPoint(c + Vec2{0, 65}));    // along the diagonal: reaches 70.7 px
    EXPECT_FALSE(rt->ContainsScreenPoint(c + Vec2{45, 45}));  // the unrotated corner is cut away
    go->transform().localScale = {0, 0};                      // a popup scaled shut catches nothing
    EXPECT_FALSE(rt->ContainsScreenPoint(c));
}

// A covering image fills its rect with one copy at the sprite's own aspect, its middle showing:
// the uv range is cut evenly on the two sides the rect is short of.
TEST_F(UiWorld, CoverImageFillsItsRectAtTheSpritesAspect) {
    struct CoverCase {
        const char* what;
        Vec2 size;
        Rect uv;  // expected: u0, v0, width, height of the sprite shown
    };
    const CoverCase cases[] = {
        {"the sprite's own shape: all of it", {50, 100}, {0, 0, 1, 1}},
        {"wider: a middle band", {200, 100}, {0, 0.375f, 1, 0.25f}},
        {"taller: a middle column", {50, 200}, {0.25f, 0, 0.5f, 1}},
    };
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = {0, 0, 100, 200};  // aspect 0.5
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.what);
        UIImage* image = Element("Backdrop", root(), {0, 0}, c.size)->AddComponent<UIImage>();
        image->sprite = sprite;
        image->coverAspect = true;
        auto tris = image->BuildTriangles();
        ASSERT_EQ(tris.size(), 6u);
        const auto& tl = tris[0];
        const auto& br = tris[2];
        // The whole rect is drawn, nothing past it.
        EXPECT_FLOAT_EQ(tl.position.x, -c.size.x / 2);
        EXPECT_FLOAT_EQ(br.position.x, c.size.x / 2);
        EXPECT_FLOAT_EQ(tl.position.y, c.size.y / 2);
        EXPECT_FLOAT_EQ(br.position.y, -c.size.y / 2);
        EXPECT_NEAR(tl.uv.x, c.uv.x, 1e-5f);
        EXPECT_NEAR(br.uv.x - tl.uv.x, c.uv.w, 1e-5f);
        EXPECT_NEAR(tl.uv.y, c.uv.y, 1e-5f);
        EXPECT_NEAR(br.uv.y - tl.uv.y, c.uv.h, 1e-5f);
        // The aspect drawn is the sprite's: rect width / rect height == shown width / shown height * 0.5.
        EXPECT_NEAR(c.size.x / c.size.y, (br.uv.x - tl.uv.x) / (br.uv.y - tl.uv.y) * 0.5f, 1e-4f);
    }
}

// A tiled image covers its rect exactly with copies at the sprite's own aspect (nothing
// stretched), one centred, and with mirroring each seam joins a copy's edge to the same edge.
TEST_F(UiWorld, TiledImageRepeatsTheSpriteAtItsAspectWithoutGapsOrStretch) {
    struct TileCase {
        const char* what;
        Vec2 size;  // the rect, canvas units
        bool mirror;
        int copies;
    };
    const TileCase cases[] = {
        {"exactly one copy", {50, 100}, true, 1},
        {"narrower than a copy: cut on both sides", {30, 100}, false, 1},
        {"five copies, the outer ones cut", {230, 100}, true, 5},
        {"three whole copies, not mirrored", {150, 100}, false, 3},
        {"one and a bit: a cut copy each side", {60, 100}, true, 3},
    };
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = {0, 0, 100, 200};  // aspect 0.5: a copy as tall as the rect is half as wide
    for (const TileCase& c : cases) {
        SCOPED_TRACE(c.what);
        UIImage* image = Element("Backdrop", root(), {0, 0}, c.size)->AddComponent<UIImage>();
        image->sprite = sprite;
        image->type = ImageType::Tiled;
        image->mirrorTiles = c.mirror;
        auto tris = image->BuildTriangles();
        ASSERT_EQ(tris.size() % 6, 0u);
        struct Quad {
            float x0, x1, u0, u1;  // u at the quad's left and right edges
        };
        std::vector<Quad> quads;
        for (size_t i = 0; i < tris.size(); i += 6) {
            // AddQuad's order: top-left, top-right, bottom-right, ...
            const auto& tl = tris[i];
            const auto& tr = tris[i + 1];
            const auto& br = tris[i + 2];
            EXPECT_FLOAT_EQ(tl.position.y, c.size.y / 2);
            EXPECT_FLOAT_EQ(br.position.y, -c.size.y / 2);
            EXPECT_FLOAT_EQ(tl.uv.y, 0);
            EXPECT_FLOAT_EQ(br.uv.y, 1);
            quads.push_back({tl.position.x, tr.position.x, tl.uv.x, tr.uv.x});
        }
        ASSERT_EQ(static_cast<int>(quads.size()), c.copies);
        std::sort(quads.begin(), quads.end(), [](const Quad& a, const Quad& b) { return a.x0 < b.x0; });
        EXPECT_NEAR(quads.front().x0, -c.size.x / 2, 1e-4f);
        EXPECT_NEAR(quads.back().x1, c.size.x / 2, 1e-4f);
        for (size_t q = 0; q < quads.size(); ++q) {
            // 50 units of rect per whole sprite width: the aspect is kept.
            EXPECT_NEAR(std::abs(quads[q].u1 - quads[q].u0) * 50, quads[q].x1 - quads[q].x0, 1e-3f);
            if (q == 0) continue;
            EXPECT_NEAR(quads[q].x0, quads[q - 1].x1, 1e-4f);  // no gap, no overlap
            if (c.mirror) {
                EXPECT_NEAR(quads[q].u0, quads[q - 1].u1, 1e-4f);  // matching edges meet
            }
        }
        // The middle copy sits on the rect's middle and is never flipped.
        const Quad& mid = quads[quads.size() / 2];
        EXPECT_NEAR((mid.x0 + mid.x1) / 2, 0, 1e-4f);
        EXPECT_LT(mid.u0, mid.u1);
        Destroy(image->gameObject());
        World::FlushDestroyed();
    }
}

// A sliced frame without its middle: the eight border pieces only, and none covers the inside.
TEST_F(UiWorld, ASlicedFrameCanLeaveItsMiddleOut) {
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = {0, 0, 100, 100};
    sprite->texture = std::make_shared<Texture>(nullptr, 1, 100, 100);  // no device: never drawn
    UIImage* image = Element("Frame", root(), {0, 0}, {300, 200})->AddComponent<UIImage>();
    image->sprite = sprite;
    image->type = ImageType::Sliced;
    image->border = {20, 20, 20, 20};
    EXPECT_EQ(image->BuildTriangles().size(), 9u * 6);
    image->fillCenter = false;
    auto tris = image->BuildTriangles();
    ASSERT_EQ(tris.size(), 8u * 6);
    for (size_t i = 0; i < tris.size(); i += 6) {
        Rect box{tris[i].position.x, tris[i].position.y, 0, 0};
        float x1 = box.x, y1 = box.y;
        for (size_t k = i; k < i + 6; ++k) {
            box.x = std::min(box.x, tris[k].position.x);
            box.y = std::min(box.y, tris[k].position.y);
            x1 = std::max(x1, tris[k].position.x);
            y1 = std::max(y1, tris[k].position.y);
        }
        // Each piece lies in the 20-unit border band: outside the inner 260x160 rect.
        const bool inside =
            box.x >= -130 - 1e-3f && x1 <= 130 + 1e-3f && box.y >= -80 - 1e-3f && y1 <= 80 + 1e-3f;
        EXPECT_FALSE(inside) << "piece " << i / 6;
    }
}

}  // namespace
}  // namespace uitest
