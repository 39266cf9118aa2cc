#include "UiTestSupport.h"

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

TEST_F(UiWorld, AnchorsAndPivotPlaceElementsOnEveryScreen) {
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

}  // namespace
}  // namespace uitest
