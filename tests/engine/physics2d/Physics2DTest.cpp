/*
 * Places box, circle and polygon colliders in an empty world and checks point and ray queries
 * against positions worked out by hand. The helpers create one object per collider; the tests then
 * move, scale, disable or destroy it and ask Physics2D again. Queries give their hits by distance,
 * and hits at the same distance in the order the colliders became active. Several tests compare
 * whole name lists, so the order in which they create objects matters.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "support/LogicFrame.h"

using namespace engine;

namespace {

// Builds on the shared clean-world fixture, so that colliders of one test are not found by the
// next.
class Physics2DTest : public testutil::CleanWorld {
  protected:
    // Creates an object with a centred box: with position (0,0) and size (2,2) it spans -1 to 1 on
    // both axes. The returned pointer belongs to the object and is not to be deleted.
    static BoxCollider2D* Box(const std::string& name, Vec2 pos, Vec2 size, int layer = Layers::Default) {
        GameObject* go = GameObject::Create(name);
        go->layer = layer;
        go->transform().localPosition = pos;
        auto* box = go->AddComponent<BoxCollider2D>();
        box->size = size;
        return box;
    }
    static CircleCollider2D* Circle(const std::string& name, Vec2 pos, float radius) {
        GameObject* go = GameObject::Create(name);
        go->transform().localPosition = pos;
        auto* circle = go->AddComponent<CircleCollider2D>();
        circle->radius = radius;
        return circle;
    }
};

TEST_F(Physics2DTest, LayerMasksSelectColliders) {
    Box("default", {0, 0}, {2, 2}, Layers::Default);
    Box("map", {0, 0}, {2, 2}, Layers::Map);
    Box("popup", {0, 0}, {2, 2}, Layers::Popup);
    Box("ignored", {0, 0}, {2, 2}, Layers::IgnoreRaycast);
    // A mask is an unsigned int with 32 bits, so layer 40 has no bit in it. The collider must
    // match no mask, not even Everything, and must not wrap round to another layer.
    Box("bad layer", {0, 0}, {2, 2}, 40);

    struct Case {
        unsigned mask;
        std::vector<std::string> expected;
    };
    // Expected names are in creation order. The default mask leaves out the IgnoreRaycast layer,
    // while Everything includes it.
    const Case cases[] = {
        {Layers::Mask(Layers::Map), {"map"}},
        {Layers::Mask(Layers::Map) | Layers::Mask(Layers::Popup), {"map", "popup"}},
        {Layers::Mask(Layers::UI), {}},
        {0, {}},
        {Physics2D::kDefaultRaycastLayers, {"default", "map", "popup"}},
        {Layers::Everything, {"default", "map", "popup", "ignored"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        // The point lies inside all five boxes, so the mask alone decides which are returned.
        for (Collider2D* hit : Physics2D::OverlapPointAll({0.5f, 0.5f}, c.mask))
            names.push_back(hit->gameObject()->name);
        EXPECT_EQ(names, c.expected) << "mask " << std::hex << c.mask;

        names.clear();
        // The ray meets every box at the same distance, 4, from x = -5 to the edge at x = -1. The
        // equal hits must keep creation order for the list to match.
        for (auto& hit : Physics2D::RaycastAll({-5, 0}, {1, 0}, 10, c.mask))
            names.push_back(hit.gameObject()->name);
        EXPECT_EQ(names, c.expected) << "ray, mask " << std::hex << c.mask;
    }
}

TEST_F(Physics2DTest, RotatedAndScaledBoxContainment) {
    BoxCollider2D* box = Box("box", {10, 5}, {2, 1});
    // An offset off the centre makes the order of scale, rotation and translation visible: a wrong
    // order puts the box somewhere else.
    box->offset = {1, 0};
    Transform& t = box->transform();
    t.localRotation = 90;   // local +x points to world +y
    t.localScale = {2, 3};  // the box spans 4 x 3 in local-scaled units

    struct Case {
        Vec2 point;
        bool inside;
    };
    // Centre: offset (1,0) scaled by 2 -> (2,0), rotated 90 -> (0,2), at (10,7). Extents: 2 along y, 1.5
    // along x.
    const Case cases[] = {
        {{10, 7}, true},    {{10, 8.9f}, true},  {{10, 9.1f}, false}, {{10, 5.1f}, true}, {{10, 4.9f}, false},
        {{11.4f, 7}, true}, {{11.6f, 7}, false}, {{8.6f, 7}, true},   {{8.4f, 7}, false}, {{12, 6}, false},
    };
    // The points sit 0.1 inside or outside the edges: y runs from 5 to 9 and x from 8.5 to 11.5.
    for (const Case& c : cases)
        EXPECT_EQ(box->OverlapPoint(c.point), c.inside) << c.point.x << "," << c.point.y;

    // The parent's transform counts too.
    GameObject* parent = GameObject::Create("parent");
    parent->transform().localPosition = {100, 0};
    // The second argument false keeps the local values, so the box moves along with its new
    // parent, from (10,7) to (110,7).
    t.SetParent(&parent->transform(), false);
    EXPECT_TRUE(box->OverlapPoint({110, 7}));
    EXPECT_FALSE(box->OverlapPoint({10, 7}));

    // The bounds are the upright rectangle around the rotated box: x from 110 - 1.5 = 108.5 with
    // width 3, y from 7 - 2 = 5 with height 4.
    Rect b = box->bounds();
    EXPECT_NEAR(b.x, 108.5f, 1e-4f);
    EXPECT_NEAR(b.y, 5, 1e-4f);
    EXPECT_NEAR(b.w, 3, 1e-4f);
    EXPECT_NEAR(b.h, 4, 1e-4f);
}

TEST_F(Physics2DTest, ZeroScaleColliderIsNeverHit) {
    BoxCollider2D* box = Box("flat", {0, 0}, {2, 2});
    // A scale of zero on one axis leaves no area and cannot be inverted to bring a point into
    // local space, so both kinds of query must report nothing.
    box->transform().localScale = {0, 1};
    EXPECT_FALSE(box->OverlapPoint({0, 0}));
    EXPECT_TRUE(Physics2D::RaycastAll({-5, 0}, {1, 0}, 10).empty());
}

TEST_F(Physics2DTest, ConcavePolygonPointTest) {
    // A "U": the notch between the arms is outside.
    GameObject* go = GameObject::Create("U");
    go->transform().localPosition = {0, 0};
    auto* poly = go->AddComponent<PolygonCollider2D>();
    // Eight corners, listed counter-clockwise. The notch lies between x = 1 and x = 2, above y =
    // 1.
    poly->points = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

    struct Case {
        Vec2 point;
        bool inside;
    };
    // Points on the outline count as inside: (1.5,1) on the notch's floor, (3,1.5) on the right
    // side and the corner (0,0). Just above the floor, (1.5,1.01) is outside.
    const Case cases[] = {
        {{0.5f, 2.5f}, true},   {{2.5f, 2.5f}, true}, {{1.5f, 0.5f}, true}, {{1.5f, 2}, false},
        {{1.5f, 1.01f}, false}, {{1.5f, 1}, true},    {{-0.1f, 1}, false},  {{3, 1.5f}, true},
        {{4, 4}, false},        {{0, 0}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(poly->OverlapPoint(c.point), c.inside) << c.point.x << "," << c.point.y;

    // Clockwise order is the same shape.
    std::reverse(poly->points.begin(), poly->points.end());
    for (const Case& c : cases) EXPECT_EQ(poly->OverlapPoint(c.point), c.inside) << "reversed " << c.point.x;

    // A ray down the notch enters at the notch's floor.
    auto hit = Physics2D::Raycast({1.5f, 5}, {0, -1}, 10);
    ASSERT_TRUE(hit);
    // From y = 5 down to the floor at y = 1 is 4. A test against the convex outline would stop at
    // y = 3, after 2.
    EXPECT_NEAR(hit.distance, 4, 1e-4f);
    EXPECT_NEAR(hit.point.y, 1, 1e-4f);

    poly->points.resize(2);
    EXPECT_FALSE(poly->OverlapPoint({0, 0})) << "fewer than three points: empty";
}

TEST_F(Physics2DTest, RayThroughSeveralCollidersIsSortedByDistance) {
    Box("far box", {8, 0}, {2, 2});
    Circle("near circle", {2, 0}, 1);
    Box("behind", {-6, 0}, {2, 2});
    Box("above", {5, 5}, {1, 1});
    GameObject* go = GameObject::Create("mid triangle");
    go->transform().localPosition = {5, 0};
    // The left side runs from (-0.5,-1) to (0,1) and crosses y = 0 at x = -0.25, which is 4.75 in
    // the world.
    go->AddComponent<PolygonCollider2D>()->points = {{-0.5f, -1}, {0.5f, -1}, {0, 1}};
    Box("beyond reach", {20, 0}, {2, 2});

    // The direction has length 3 but distances are in world units, so it has to be normalised. The
    // circle's edge at x = 1 is 3 away from x = -2, not 1.
    auto hits = Physics2D::RaycastAll({-2, 0}, {3, 0}, 15);
    // Left out are the box behind the start, the one above the line, and the last one, whose near
    // edge at x = 19 is 21 away.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject()->name, "near circle");
    EXPECT_EQ(hits[1].gameObject()->name, "mid triangle");
    EXPECT_EQ(hits[2].gameObject()->name, "far box");
    EXPECT_NEAR(hits[0].distance, 3, 1e-4f);
    EXPECT_NEAR(hits[0].point.x, 1, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 6.75f, 1e-4f) << "the triangle's slanted side at y=0";
    EXPECT_NEAR(hits[2].distance, 9, 1e-4f);
    // The fraction is the distance divided by the ray's full length, 9 / 15 = 0.6.
    EXPECT_NEAR(hits[2].fraction, 9.0f / 15.0f, 1e-5f);

    EXPECT_EQ(Physics2D::Raycast({-2, 0}, {1, 0}, 15).gameObject()->name, "near circle");
    // The fourth hit is the box at x = 20, which the length of 15 kept out before.
    EXPECT_EQ(Physics2D::RaycastAll({-2, 0}, {1, 0}, std::numeric_limits<float>::infinity()).size(), 4u)
        << "an infinite ray reaches everything ahead";
    EXPECT_FALSE(Physics2D::Raycast({-2, 0}, {1, 0}, 2.5f)) << "too short to reach the circle";

    // Starting inside a collider hits it at once.
    auto inside = Physics2D::RaycastAll({8, 0}, {1, 0}, 1);
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_EQ(inside[0].distance, 0);
    EXPECT_EQ(inside[0].point, (Vec2{8, 0}));
}

TEST_F(Physics2DTest, ZeroLengthRayIsAPointOverlap) {
    Box("a", {0, 0}, {4, 4});
    Circle("b", {1, 0}, 1);
    Box("c", {10, 0}, {1, 1});
    // Two ways to get a ray without extent: no direction, whatever the length, and a direction
    // with length zero. Neither may divide by zero.
    for (auto [dir, length] : {std::pair{Vec2{0, 0}, 100.0f}, std::pair{Vec2{0, 1}, 0.0f}}) {
        // The point x = 1.5 is inside the box, which reaches to 2, and inside the circle, which
        // covers 0 to 2.
        auto hits = Physics2D::RaycastAll({1.5f, 0}, dir, length);
        ASSERT_EQ(hits.size(), 2u);
        EXPECT_EQ(hits[0].gameObject()->name, "a");
        EXPECT_EQ(hits[1].gameObject()->name, "b");
        EXPECT_EQ(hits[0].point, (Vec2{1.5f, 0}));
        EXPECT_EQ(hits[0].distance, 0);
    }
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0})->gameObject()->name, "c");
    EXPECT_EQ(Physics2D::OverlapPoint({20, 0}), nullptr);
}

TEST_F(Physics2DTest, DisabledInactiveAndDestroyedCollidersAreIgnored) {
    BoxCollider2D* disabled = Box("disabled", {0, 0}, {2, 2});
    BoxCollider2D* inactive = Box("inactive", {0, 0}, {2, 2});
    BoxCollider2D* child = Box("child of inactive", {0, 0}, {2, 2});
    BoxCollider2D* destroyed = Box("destroyed", {0, 0}, {2, 2});
    Box("live", {0, 0}, {2, 2});
    // The child itself is never switched off; it drops out only because its parent is inactive.
    child->transform().SetParent(&inactive->transform());

    disabled->SetEnabled(false);
    inactive->gameObject()->SetActive(false);
    Destroy(destroyed->gameObject());
    // The checks are made after a full logic frame has run on the changed objects.
    testutil::LogicFrame();

    // A ray without direction or length lists everything that covers the origin, which here is
    // every box that takes part.
    auto names = [] {
        std::vector<std::string> out;
        for (auto& h : Physics2D::RaycastAll({0, 0}, {}, 0)) out.push_back(h.gameObject()->name);
        return out;
    };
    EXPECT_EQ(names(), std::vector<std::string>{"live"});
    // The count covers only colliders that take part in queries, not all those that exist.
    EXPECT_EQ(Physics2D::colliderCount(), 1u);

    disabled->SetEnabled(true);
    inactive->gameObject()->SetActive(true);
    // All four boxes cover the origin, so only the order of joining shows. The live one never left
    // and comes first, and activating the parent brings back its child as well.
    EXPECT_EQ(names(), (std::vector<std::string>{"live", "disabled", "inactive", "child of inactive"}))
        << "re-enabled colliders join again, in the order they were enabled";

    // A collider added to an inactive object waits until the object is active.
    GameObject* later = GameObject::Create("later");
    later->SetActive(false);
    later->AddComponent<CircleCollider2D>();
    EXPECT_EQ(Physics2D::colliderCount(), 4u);
    later->SetActive(true);
    EXPECT_EQ(Physics2D::colliderCount(), 5u);
}

}  // namespace
