/*
 * Checks the peeling sticker at two levels: the mesh geometry alone, then the animated object that
 * plays it over a found item. PageCurl turns a progress from 0 to 1 into vertices, and AnimSticker
 * runs its size from sizeStart down to sizeEnd, ending with the mesh flat. It then reports
 * completion and goes inactive, ready for reuse. The template has to be registered before
 * spawning; without it no animation is made and the item completes immediately.
 */
#include <gtest/gtest.h>

#include "PlayMapFixture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/AnimSticker.h"
#include "game/play/ItemInMap.h"
#include "game/play/Map.h"
#include "game/play/MapLoader.h"
#include "game/play/PageCurl.h"

using play_test::Frame;
using play_test::Frames;

TEST(PageCurl, FlatAtZeroAndFoldedAtOne) {
    PageCurl curl;
    curl.Configure({-1, -1, 2, 2}, {0, 0, 1, 1}, {-1, 1}, 8, 8);
    std::vector<engine::Vertex> vertices;
    std::vector<int> indices;
    curl.Build(0, engine::Color::White(), vertices, indices);
    ASSERT_EQ(static_cast<int>(vertices.size()), curl.vertexCount());
    // Two triangles for each cell of the 8 by 8 grid: 64 * 6 = 384 indices.
    EXPECT_EQ(indices.size(), 8u * 8u * 6u);
    for (int i = 0; i < curl.vertexCount(); ++i) EXPECT_EQ(vertices[i].position, curl.RestPosition(i));

    curl.Build(1, engine::Color::White(), vertices, indices);
    // Counts vertices clearly off their rest position. More than half is enough, as a folded
    // vertex may land close to where it began.
    int moved = 0;
    for (int i = 0; i < curl.vertexCount(); ++i)
        if (engine::Vec2::Distance(vertices[i].position, curl.RestPosition(i)) > 1e-3f) ++moved;
    EXPECT_GT(moved, curl.vertexCount() / 2);
    // Halfway the part already laid down is flat and the rest is lifted.
    curl.Build(0.5f, engine::Color::White(), vertices, indices);
    EXPECT_EQ(vertices[curl.vertexCount() - 1].position,
              curl.RestPosition(curl.vertexCount() - 1));   // first corner down
    EXPECT_NE(vertices[0].position, curl.RestPosition(0));  // far corner up
}

class AnimStickerTest : public play_test::PlayMapFixture {};

TEST_F(AnimStickerTest, UncurlsToFlatThenReturnsToItsPool) {
    AnimSticker::RegisterPrefab();
    Map* map = MapLoader::Build(play_test::Template(1), "test.json");
    ASSERT_NE(map, nullptr);
    ItemInMap* item = map->lstItem[0];
    int done = 0;
    AnimSticker* anim = AnimSticker::SpawnFor(*item, [&done] { ++done; });
    ASSERT_NE(anim, nullptr);
    ASSERT_NE(anim->meshRenderer, nullptr);
    EXPECT_TRUE(anim->meshRenderer->IsValid());
    EXPECT_EQ(anim->meshRenderer->texture, item->IconFull->sprite->texture);
    // One above the icon's order, so the curl draws over the icon it covers.
    EXPECT_EQ(anim->meshRenderer->sortingOrder, item->IconFull->sortingOrder + 1);
    EXPECT_FLOAT_EQ(anim->tmpSize, anim->sizeStart);

    Frames(anim->timeSize * 0.5f);
    EXPECT_EQ(done, 0);
    EXPECT_LT(anim->tmpSize, anim->sizeStart);
    EXPECT_GT(anim->tmpSize, anim->sizeEnd);

    // Together with the half above this runs 1.5 times timeSize, so done staying at 1 also shows
    // that the callback does not repeat after the end.
    Frames(anim->timeSize);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(anim->tmpSize, anim->sizeEnd);
    for (int i = 0; i < anim->curl.vertexCount(); ++i)
        EXPECT_EQ(anim->meshRenderer->vertices[i].position, anim->curl.RestPosition(i));
    EXPECT_FALSE(anim->gameObject()->activeSelf());  // back in its pool

    // The pooled copy serves the next find.
    AnimSticker* again = AnimSticker::SpawnFor(*item, [&done] { ++done; });
    EXPECT_EQ(again, anim);
    // The extra tenth of a second carries the replay past its end despite frame rounding.
    Frames(anim->timeSize + 0.1f);
    EXPECT_EQ(done, 2);
}

TEST_F(AnimStickerTest, WithoutTheTemplateTheFindCompletesAtOnce) {
    Map* map = MapLoader::Build(play_test::Template(1), "test.json");
    ASSERT_NE(map, nullptr);
    ItemInMap* item = map->lstItem[0];
    // Relies on no registration surviving from the test above.
    EXPECT_EQ(AnimSticker::SpawnFor(*item, [] {}), nullptr);
    bool hidden = false;
    item->HideCallBack = [&hidden] { hidden = true; };
    // No frame is stepped before the checks, so the callback and the visible icon must both come
    // from within this call.
    item->SetIconFull(true, false);
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(item->IconFull->gameObject()->activeSelf());
}
