/*
 * Feeds JSON templates to MapLoader::Build and MapLoader::Check and compares what comes back with
 * values worked out by hand. The template tests start from Template(n), a small valid map, change
 * a few keys, and then look either at the built tree of items, popups and background or at the
 * null map and the message on stderr. In the zoom test the camera and the level store also decide
 * which pictures are remade while frames run. The image tests leave templates aside and check the
 * silhouette and outline pixel by pixel, the last two against slow reference loops. The fixed
 * density and the stderr capture are global state, so a test that sets one must end it before an
 * assertion can return early.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PlayMapFixture.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/play/ControllerAnimItem.h"
#include "game/play/GamePlayScene.h"
#include "game/play/ItemInMap.h"
#include "game/play/Map.h"
#include "game/play/MapLoader.h"
#include "game/play/PopupBonusItem.h"

using nlohmann::json;
using play_test::Item;
using play_test::kSquare;
using play_test::Template;

// Adds nothing to the shared fixture and only gives these tests their suite name. The two suites
// at the end use plain TEST, since they call nothing but static image functions and need neither a
// world nor a store.
class MapLoaderTest : public play_test::PlayMapFixture {};

// Each item takes another branch of the loader (circle collider and animation, popup opener,
// polygon inside a popup), so one build covers them all and a failed check points at one item.
TEST_F(MapLoaderTest, GoodTemplateBecomesTheMapTree) {
    json t = Template(3);
    // In nlohmann::json a braced list becomes an object when every element is a pair that starts
    // with a string, and an array otherwise. So {1, 2} is a vector here, while the lists of key
    // and value pairs below are objects.
    t["centerMap"] = {1, 2};
    t["itemBGMap"] = {{"IconFull", kSquare}, {"height", 10}};
    t["lstBGShowOnWin"] = {{{"name", "Banner"}, {"sprite", kSquare}, {"position", {0, 4}}, {"height", 1}}};
    // update() merges: the keys given replace or join the item's own, and the rest of what
    // Template wrote stays valid.
    t["items"][0].update({{"TypeAnim", "Kite"}, {"collider", {{"type", "circle"}, {"radius", 0.4}}}});
    // The 3 must match an indexBonusPopup below, or the loader refuses the map. The only popup
    // sits at place 0 of its list, so using 3 also shows that popups are matched by their index
    // and not by their place.
    t["items"][1].update({{"containPopup", true}, {"indexPopup", 3}, {"numberPos", {0.2, -0.3}}});
    t["items"][2].update({{"OnPopup", true},
                          {"indexParentPopup", 3},
                          {"position", {1, 1}},
                          {"collider", {{"type", "polygon"}, {"points", {{0, 0}, {1, 0}, {0, 1}}}}}});
    t["popups"] = {{{"indexBonusPopup", 3}, {"BGPopup", {{"IconFull", kSquare}, {"height", 6}}}}};

    Map* map = MapLoader::Build(t, "test.json");
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->lstItem.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Indices count from 0 and labels from 1, so item 0 reads "1".
        EXPECT_EQ(map->lstItem[i]->index, i);
        EXPECT_EQ(map->lstItem[i]->gameObject()->name, "Item " + std::to_string(i));
        ASSERT_NE(map->lstItem[i]->Number, nullptr);
        EXPECT_EQ(map->lstItem[i]->Number->text, std::to_string(i + 1));
        EXPECT_EQ(map->lstItem[i]->IconMonoClone, nullptr);  // hard mode's alone
        // The outline must be a picture of its own, not the full icon handed out a second time.
        EXPECT_NE(map->lstItem[i]->IconFullOutline, map->lstItem[i]->IconFull->sprite);
    }
    EXPECT_EQ(map->centerMap->position(), engine::Vec2(1, 2));
    EXPECT_EQ(map->LeftDownPos->position(), engine::Vec2(-5, -5));
    EXPECT_EQ(map->UpRightPos->position(), engine::Vec2(5, 5));
    // No zoom range of its own: the play scene's stands.
    EXPECT_EQ(map->maxZoomIn, 0);
    EXPECT_EQ(map->maxZoomOut, 0);
    ASSERT_EQ(map->lstBGShowOnWin.size(), 1u);
    EXPECT_EQ(map->lstBGShowOnWin[0]->name, "Banner");

    // Item 0: circle collider, Kite; item 1: default box of its 1-unit sticker; item 2: polygon,
    // inside popup 3.
    EXPECT_NE(dynamic_cast<engine::CircleCollider2D*>(map->lstItem[0]->collider), nullptr);
    EXPECT_EQ(map->lstItem[0]->animController->Type, TypeAnim::Kite);
    auto* box = dynamic_cast<engine::BoxCollider2D*>(map->lstItem[1]->collider);
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(box->size.x, 1.0f, 1e-3f);
    EXPECT_NEAR(box->size.y, 1.0f, 1e-3f);
    EXPECT_NEAR(map->lstItem[1]->scaleOffset.x, 0.1f, 1e-4f);
    EXPECT_NEAR(map->lstItem[1]->scaleOffset.z, 0.1f, 1e-4f);
    EXPECT_EQ(map->lstItem[1]->Number->transform().localPosition, engine::Vec2(0.2f, -0.3f));
    EXPECT_NE(dynamic_cast<engine::PolygonCollider2D*>(map->lstItem[2]->collider), nullptr);
    // The layer follows where the item lies: item 0 is on the open map, item 2 inside the popup.
    // Item 1 merely opens the popup.
    EXPECT_EQ(map->lstItem[0]->gameObject()->layer, engine::Layers::Map);
    EXPECT_EQ(map->lstItem[2]->gameObject()->layer, engine::Layers::Popup);

    ASSERT_EQ(map->lstPopup.size(), 1u);
    PopupBonusItem* popup = map->lstPopup[0];
    EXPECT_EQ(popup->indexBonusPopup, 3);
    ASSERT_EQ(popup->itemInMapPopup.size(), 1u);
    // The same object is in both lists: an item inside a popup keeps its place in lstItem, so code
    // that walks the map's items meets it too.
    EXPECT_EQ(popup->itemInMapPopup[0], map->lstItem[2]);
    EXPECT_TRUE(map->lstItem[2]->transform().IsChildOf(&popup->transform()));
    // The content is looked up as the popup's first child, so an object put in front of it would
    // break the two checks below.
    engine::Transform* content = popup->transform().GetChild(0);
    EXPECT_EQ(content->localPosition, engine::Vec2(0, 1.8f));
    EXPECT_EQ(content->localScale, engine::Vec2(0.9f, 0.9f));
    ASSERT_NE(popup->BGPopup, nullptr);
    EXPECT_TRUE(popup->BGPopup->IgnoreItem);

    ASSERT_NE(map->itemBGMap, nullptr);
    // Backgrounds are built with the same item type, so this flag is what sets them apart from
    // stickers; they also get no number label.
    EXPECT_TRUE(map->itemBGMap->IgnoreItem);
    EXPECT_EQ(map->itemBGMap->IconMonoClone, nullptr);
    EXPECT_EQ(map->itemBGMap->Number, nullptr);
}

// Stickers are rasterised for the view: with no camera yet, for the widest zoom (48 pixels per
// world unit of height on a 960-pixel screen). Once the camera rests at the closest zoom, the
// stickers in view have 120 and those far off keep theirs; zoomed out again, the first pictures
// come back. The world size never changes, nor does the label's.
TEST_F(MapLoaderTest, StickersAreRasterisedForTheZoomOfTheView) {
    // Items 0 and 3 are 2.5 units high so that their pixel heights (120 and 300) can't be mistaken
    // for those of a 1-unit sticker (48 and 120). Item 1 at x = 40 is far outside any view used
    // here.
    json t = Template(4);
    t["items"][0]["height"] = 2.5;
    t["items"][1]["position"] = {40, 0};
    t["items"][2]["position"] = {1.5, 1};
    t["items"][3].update({{"position", {-1.5, -1}}, {"height", 2.5}});
    Play(EModeGamePlay::MAIN, 2);
    Map* map = MapLoader::Build(t, "test.json");
    ASSERT_NE(map, nullptr);
    store.LoadDataLevelCurrent(EModeGamePlay::MAIN, 2);  // none found: items 0..2 in the bar
    ItemInMap* near = map->lstItem[0];
    ItemInMap* far = map->lstItem[1];
    ItemInMap* found = map->lstItem[2];
    ItemInMap* waiting = map->lstItem[3];
    // Only the item on the map is switched to its full picture; the store isn't told, so as far as
    // it knows nothing has been found yet.
    found->SetIconFull(true, true);
    // These handles are taken before a camera exists. Comparing them later by identity tells a
    // picture that was left alone from one that was made again at the same size.
    const auto foundMono = found->IconMono->sprite;
    const auto foundOutline = found->IconFullOutline;
    const auto waitingFull = waiting->IconFull->sprite;
    const auto waitingOutline = waiting->IconFullOutline;
    auto worldHeight = [](engine::SpriteRenderer* r) {
        // Sprite size in world units times the object's scale: the pixel count may change as long
        // as this product stays 2.5.
        return r->sprite->size().y * r->transform().lossyScale().y;
    };
    // A finer label has more pixels and more pixels per unit, and the quotient, its height in the
    // world, must hold still.
    auto labelHeight = [](engine::TextRenderer* label) { return label->pixelSize / label->pixelsPerUnit; };
    // 2.5 units at 48 pixels per unit make 120 pixels.
    EXPECT_EQ(near->IconMono->sprite->rect.h, 120);
    EXPECT_EQ(near->IconFull->sprite->rect.h, 120);
    EXPECT_NEAR(worldHeight(near->IconMono), 2.5f, 1e-3f);
    const float label = labelHeight(near->Number);
    const auto first = near->IconMono->sprite;

    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // The closest zoom has 120 pixels per unit, so a 960-pixel screen shows 8 units from top to
    // bottom, against 20 at the widest. Items 2 and 3, at heights 1 and -1, stay in view.
    camera->orthographicSize = kPlayMaxZoomIn;
    // Pictures are remade while frames run and once the camera rests, so time has to pass between
    // setting the zoom and checking the sprites.
    play_test::Frames(0.5f);
    EXPECT_EQ(near->IconMono->sprite->rect.h, 300);
    EXPECT_EQ(near->IconFull->sprite->rect.h, 300);
    // The outline adds a border on both sides of the picture, hence more than 300 rather than
    // exactly 300.
    EXPECT_GT(near->IconFullOutline->rect.h, 300);
    EXPECT_NEAR(worldHeight(near->IconMono), 2.5f, 1e-3f);
    EXPECT_NEAR(worldHeight(near->IconFull), 2.5f, 1e-3f);
    EXPECT_NEAR(labelHeight(near->Number), label, 0.01f);
    // The same 72 that the fixed-density test expects, because both draw at 120 pixels per unit.
    EXPECT_EQ(near->Number->pixelSize, 72);
    // Out of view, so still 1 unit at 48 pixels per unit.
    EXPECT_EQ(far->IconMono->sprite->rect.h, 48);
    // A found sticker shows its full picture alone: only that is made for the zoom.
    EXPECT_GT(found->IconFull->sprite->rect.h, foundMono->rect.h);
    EXPECT_EQ(found->IconMono->sprite, foundMono);
    EXPECT_EQ(found->IconFullOutline, foundOutline);
    // One not found and not in the bar shows its silhouette alone until it comes to the bar.
    EXPECT_EQ(waiting->IconMono->sprite->rect.h, 300);
    EXPECT_EQ(waiting->IconFull->sprite, waitingFull);
    EXPECT_EQ(waiting->IconFullOutline, waitingOutline);
    // Once the first is placed, it comes to the bar: its pictures for the zoom are made.
    store.levelCurrent->FoundItem(0);
    // FoundItem above changes the store's record and this call changes the item on the map. The
    // test makes both by hand, so that the two agree when the next frames run.
    near->SetIconFull(true, true);
    play_test::Frames(0.1f);
    EXPECT_EQ(waiting->IconFull->sprite->rect.h, 300);
    EXPECT_GT(waiting->IconFullOutline->rect.h, 300);

    camera->orthographicSize = kPlayMaxZoomOut;
    play_test::Frames(0.5f);
    // Identity and not size: a new raster of the same 120 pixels would fail here.
    EXPECT_EQ(near->IconMono->sprite, first);
    EXPECT_NEAR(labelHeight(near->Number), label, 0.01f);
}

// Offline renders fix one density for every picture, the background's too.
TEST_F(MapLoaderTest, AFixedDensityRastersEveryPictureAtIt) {
    json t = Template(1);
    t["items"][0]["height"] = 2.5;
    t["itemBGMap"] = {{"IconFull", kSquare}, {"height", 10}};
    MapLoader::SetFixedDensity(MapLoader::kPixelsPerUnitClosest);
    Map* map = MapLoader::Build(t, "test.json");
    // Reset right after the build and before the ASSERT, which leaves the test on failure and
    // would otherwise let the fixed density leak into later tests.
    MapLoader::SetFixedDensity(0);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->lstItem[0]->IconMono->sprite->rect.h, 300);
    // 10 units at 120 pixels per unit make 1200; the sticker's 2.5 units make 300.
    EXPECT_EQ(map->itemBGMap->IconMono->sprite->rect.h, 1200);
    EXPECT_EQ(map->lstItem[0]->Number->pixelSize, 72);

    // The same template built after the reset must be back at 48 pixels per unit: 120 for the
    // sticker and 480 for the background. A picture kept from the first build must not be served
    // in its place.
    Map* following = MapLoader::Build(t, "test.json");
    ASSERT_NE(following, nullptr);
    EXPECT_EQ(following->lstItem[0]->IconMono->sprite->rect.h, 120);
    EXPECT_EQ(following->itemBGMap->IconMono->sprite->rect.h, 480);
}

// Each case breaks one thing in an otherwise good template, so the reason printed can only come
// from that one fault.
TEST_F(MapLoaderTest, MalformedTemplatesLoadAsMissingWithTheFileAndReason) {
    struct Case {
        const char* name;
        std::function<void(json&)> spoil;
        // Part of the expected message, searched for anywhere in it, so the wording around it may
        // change.
        const char* reason;
    };
    const Case cases[] = {
        {"not an object",
         [](json& t) {
             t = json::array({1, 2});
         },
         "not a JSON object"},
        {"no items", [](json& t) { t.erase("items"); }, "\"items\" is missing"},
        {"an empty items list", [](json& t) { t["items"] = json::array(); }, "no items"},
        {"duplicate index", [](json& t) { t["items"][2]["index"] = 0; }, "index 0 is listed twice"},
        {"missing index", [](json& t) { t["items"][1]["index"] = 5; }, "index 1 is missing"},
        {"missing sprite", [](json& t) { t["items"][1]["IconFull"] = "stickers/no_such_sticker"; },
         "sprite \"stickers/no_such_sticker\" not found"},
        {"no IconFull", [](json& t) { t["items"][0].erase("IconFull"); }, "\"IconFull\" is missing"},
        {"unsafe path", [](json& t) { t["items"][0]["IconMono"] = "../secret"; }, "not found"},
        {"position shape", [](json& t) { t["items"][0]["position"] = "left"; }, "\"position\" is not [x, y]"},
        {"index type", [](json& t) { t["items"][0]["index"] = "zero"; }, "\"index\" is not an integer"},
        {"corners",
         [](json& t) {
             // (6, 6) lies beyond the template's upper right corner at (5, 5), which turns the
             // map's rectangle inside out.
             t["LeftDownPos"] = {6, 6};
         },
         "\"LeftDownPos\" must lie below"},
        {"no corner", [](json& t) { t.erase("UpRightPos"); }, "\"UpRightPos\" is missing"},
        {"unknown popup",
         [](json& t) {
             t["items"][0].update({{"containPopup", true}, {"indexPopup", 4}});
         },
         "opens popup 4"},
        {"unknown parent popup",
         [](json& t) {
             t["items"][1].update({{"OnPopup", true}, {"indexParentPopup", 1}});
         },
         "lies in popup 1"},
        {"animation name", [](json& t) { t["items"][0]["TypeAnim"] = "Spin"; }, "no animation name"},
        {"collider type",
         [](json& t) {
             t["items"][0]["collider"] = {{"type", "star"}};
         },
         "\"type\" must be"},
        {"colour", [](json& t) { t["items"][0]["colorHardMode"] = "grey"; }, "not a \"#RRGGBB\" colour"},
        {"height", [](json& t) { t["items"][0]["height"] = -1; }, "\"height\" must be positive"},
        {"zoom limit", [](json& t) { t["maxZoomIn"] = -2; }, "a zoom limit must be a positive size"},
        {"zoom type", [](json& t) { t["maxZoomOut"] = "wide"; }, "\"maxZoomOut\" is not a number"},
        {"zoom range",
         [](json& t) {
             // Each limit is acceptable alone; only the pair is wrong, because a larger size is a
             // wider view and 8 is wider than 6.
             t.update({{"maxZoomIn", 8}, {"maxZoomOut", 6}});
         },
         "\"maxZoomIn\" must not be wider than \"maxZoomOut\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json t = Template(3);
        c.spoil(t);
        // Counted before the build so that the check below catches a half-built tree left in the
        // world by a refused template.
        const size_t before = engine::World::ObjectCount();
        // Only one stderr capture can be open at a time, so it is closed straight after the build
        // and before anything is checked.
        testing::internal::CaptureStderr();
        Map* map = MapLoader::Build(t, "MAP/MAIN/Map_7.json");
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(map, nullptr);
        EXPECT_NE(err.find("MAP/MAIN/Map_7.json"), std::string::npos) << err;
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
        EXPECT_EQ(engine::World::ObjectCount(), before);
        // Check reaches the same verdict from the JSON alone and returns the reason as text, empty
        // for a good template.
        EXPECT_FALSE(MapLoader::Check(t).empty());
    }
}

// Every number of a template has a range; outside it the template is malformed like any other,
// before anything is built. Values at the edge of a range still build.
TEST_F(MapLoaderTest, NumbersOutsideTheirRangesAreMalformed) {
    struct Case {
        const char* name;
        std::function<void(json&)> set;
        const char* reason;  // null: builds
    };
    // The whole-number cases are chosen for what narrowing would make of them: 2^32 cut to 32 bits
    // is 0, a perfectly good index, and 2^64 - 1 becomes -1. The range must therefore be tested on
    // the wide value, and the message must print it unchanged.
    const Case cases[] = {
        {"a huge sticker height", [](json& t) { t["items"][0]["height"] = 1e7; },
         "items[0]: \"height\" 1e+07 is out of range (0.01 to 200)"},
        {"height at the bound", [](json& t) { t["items"][0]["height"] = MapLoader::kMaxSize; }, nullptr},
        {"a height beyond float", [](json& t) { t["items"][0]["height"] = 1e300; },
         "\"height\" 1e+300 is out of range"},
        {"a tiny height", [](json& t) { t["items"][0]["height"] = 1e-9; },
         "\"height\" 1e-09 is out of range"},
        {"a huge scale",
         [](json& t) {
             // The height goes first, so that the scale alone is left to size the sticker.
             t["items"][1].erase("height");
             t["items"][1]["scale"] = 1e6;
         },
         "items[1]: \"scale\" 1e+06 is out of range"},
        {"a far position",
         [](json& t) {
             t["items"][2]["position"] = {0, -5000};
         },
         "\"position\" y -5000 is out of range"},
        {"far corners",
         [](json& t) {
             // Still above and to the right of the lower corner, so the order check passes and
             // only the range can refuse it.
             t["UpRightPos"] = {1e6, 5};
         },
         "\"UpRightPos\" x 1e+06 is out of range"},
        {"a far number label",
         [](json& t) {
             t["items"][0]["numberPos"] = {2000, 0};
         },
         "\"numberPos\" x 2000"},
        {"a huge label", [](json& t) { t["items"][0]["numberSize"] = 50; },
         "\"numberSize\" 50 is out of range"},
        {"order INT_MAX", [](json& t) { t["items"][0]["order"] = 2147483647; },
         "\"order\" 2147483647 is out of range"},
        {"order at the bound", [](json& t) { t["items"][0]["order"] = -MapLoader::kMaxOrder; }, nullptr},
        {"index 2^32", [](json& t) { t["items"][0]["index"] = 4294967296; },
         "\"index\" 4294967296 is out of range"},
        {"index 2^64 - 1", [](json& t) { t["items"][0]["index"] = 18446744073709551615u; },
         "\"index\" 18446744073709551615 is out of range"},
        {"a negative index", [](json& t) { t["items"][0]["index"] = -1; }, "the index is negative"},
        {"index past the item limit", [](json& t) { t["items"][2]["index"] = MapLoader::kMaxItems; },
         "\"index\" 1000 is out of range"},
        {"TypeAnim 2^32", [](json& t) { t["items"][0]["TypeAnim"] = 4294967296; },
         "\"TypeAnim\" 4294967296 is no animation"},
        {"a popup index 2^32",
         [](json& t) {
             // Cut to 32 bits this would be popup 0. The message must be about the range, not
             // about a popup that doesn't exist.
             t["items"][0].update({{"containPopup", true}, {"indexPopup", 4294967296}});
         },
         "\"indexPopup\" 4294967296 is out of range"},
        {"a wild rotation", [](json& t) { t["items"][1]["rotation"] = 1e20; },
         "\"rotation\" 1e+20 is out of range"},
        {"a huge box collider",
         [](json& t) {
             t["items"][0]["collider"] = {{"type", "box"}, {"size", {1e6, 1}}};
         },
         "collider: \"size\" x 1e+06 is out of range"},
        {"a huge circle collider",
         [](json& t) {
             t["items"][0]["collider"] = {{"type", "circle"}, {"radius", 1e9}};
         },
         "\"radius\" 1e+09 is out of range"},
        {"a far polygon point",
         [](json& t) {
             // Only the last point is bad, and only in y, so the loader has to look at every point
             // and both axes.
             t["items"][0]["collider"] = {{"type", "polygon"}, {"points", {{0, 0}, {1, 0}, {0, 1e8}}}};
         },
         "a point's y 1e+08 is out of range"},
        {"a huge sticking plane",
         [](json& t) {
             t["items"][0]["scaleOffset"] = {1e9, 1, 1};
         },
         "\"scaleOffset\" x 1e+09 is out of range"},
        {"a huge decor",
         [](json& t) {
             // A decor without a name is reported by its place in the list; the next case has a
             // name and is reported by that.
             t["lstBGShowOnWin"] = {{{"sprite", kSquare}, {"height", 1e6}}};
         },
         "lstBGShowOnWin 0: \"height\" 1e+06 is out of range"},
        {"decor made huge by its scale",
         [](json& t) {
             // The limit applies to the resulting size, not only to the factor: 307.2 is 20 times
             // a picture 15.36 units high, and the bound is 200.
             t["lstBGShowOnWin"] = {{{"name", "Sky"}, {"sprite", "backgrounds/garden"}, {"scale", 20}}};
         },
         "Sky: \"scale\" makes it 307.2 units high, more than 200"},
        {"a huge close button",
         [](json& t) {
             t["popups"] = {
                 {{"indexBonusPopup", 0}, {"BGPopup", {{"IconFull", kSquare}}}, {"closeSize", 1e6}}};
         },
         "\"closeSize\" 1e+06 is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json t = Template(3);
        c.set(t);
        const size_t before = engine::World::ObjectCount();
        testing::internal::CaptureStderr();
        Map* map = MapLoader::Build(t, "MAP/MAIN/Map_7.json");
        const std::string err = testing::internal::GetCapturedStderr();
        if (!c.reason) {
            EXPECT_NE(map, nullptr) << err;
            // A map that did build has to go before the next case. Destroy leaves the removal to
            // FlushDestroyed, and without the flush leftovers could upset the next object count.
            if (map) engine::Destroy(map->gameObject());
            engine::World::FlushDestroyed();
            continue;
        }
        EXPECT_EQ(map, nullptr);
        // rfind with position 0 can only match at the very start, so this tests that the message
        // begins with the prefix.
        EXPECT_EQ(err.rfind("map: MAP/MAIN/Map_7.json: ", 0), 0u) << err;
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
        // Exactly one newline: one fault gives one line, not a trail of follow-up errors.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(engine::World::ObjectCount(), before);
    }
}

// One template, two verdicts: the kind passed in decides whether an empty items list is a fault,
// and the default kind refuses it.
TEST_F(MapLoaderTest, OnlyADiyBackgroundMayHaveNoItems) {
    json t = Template(1);
    t["items"] = json::array();
    t["itemBGMap"] = {{"IconFull", kSquare}, {"height", 10}};
    EXPECT_EQ(MapLoader::Check(t), "no items");
    EXPECT_EQ(MapLoader::Check(t, MapLoader::Kind::DiyBackground), "");
    Map* background = MapLoader::Build(t, "MAP/MODE_DIY/Map_0.json", nullptr, MapLoader::Kind::DiyBackground);
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->lstItem.empty());
}

// Walks the pixels of the silhouette and the outline made from a real sticker. Channel 3 is alpha
// and channel 0 is red.
TEST_F(MapLoaderTest, DerivedArtKeepsTheStickersAlpha) {
    auto full = engine::Resources::LoadSprite(kSquare, 64, 100, true);
    ASSERT_TRUE(full && full->pixels);
    const engine::Image& src = *full->pixels;
    const engine::Color grey = engine::Color::FromHex(MapLoader::kSilhouetteGrey);

    auto mono = MapLoader::Silhouette(full, grey);
    ASSERT_TRUE(mono && mono->pixels);
    ASSERT_EQ(mono->pixels->width, src.width);
    ASSERT_EQ(mono->pixels->height, src.height);
    int opaque = 0;
    for (int y = 0; y < src.height; ++y) {
        for (int x = 0; x < src.width; ++x) {
            // ASSERT rather than EXPECT, so a wrong picture stops at its first bad pixel instead
            // of reporting thousands.
            ASSERT_EQ(mono->pixels->At(x, y)[3], src.At(x, y)[3]) << x << "," << y;
            if (src.At(x, y)[3] == 255) {
                ++opaque;
                // 0xC9 is the red expected from kSilhouetteGrey. Colour is compared on fully
                // opaque pixels only.
                EXPECT_EQ(mono->pixels->At(x, y)[0], 0xC9);
            }
        }
    }
    // Without an opaque pixel the colour check above would never have run, and the test would pass
    // for nothing.
    EXPECT_GT(opaque, 0);
    EXPECT_LT(opaque, src.width * src.height);           // the square leaves a transparent margin
    EXPECT_EQ(MapLoader::Silhouette(full, grey), mono);  // cached per sticker

    const int b = 3;
    engine::Image outline = MapLoader::OutlineImage(src, b);
    // The picture grows by b on every side, so the sticker's pixel (x, y) is found at (x + b, y +
    // b) in the outline.
    ASSERT_EQ(outline.width, src.width + 2 * b);
    // Inside: the sticker's own colour. Just outside its edge: the white border. Far away: clear.
    const int cx = src.width / 2, cy = src.height / 2;
    EXPECT_EQ(outline.At(cx + b, cy + b)[0], src.At(cx, cy)[0]);
    EXPECT_EQ(outline.At(cx + b, cy + b)[2], src.At(cx, cy)[2]);
    int edge = 0;
    while (edge < src.width && src.At(edge, cy)[3] == 0) ++edge;
    // The clear margin must be wider than the border, or the column sampled next would not lie in
    // it.
    ASSERT_GT(edge, b);
    // Two columns outside the first visible pixel of the middle row. With b = 3 the border reaches
    // here from the column after that pixel too, so a soft first pixel need not make the rim
    // faint.
    const uint8_t* rim = outline.At(edge + b - 2, cy + b);
    EXPECT_EQ(rim[3], 255);
    EXPECT_EQ(rim[0], 255);
    EXPECT_EQ(outline.At(0, 0)[3], 0);
}

// The shipped maps pass every check of the loader, and their item counts agree with the
// catalogue's.
TEST_F(MapLoaderTest, ShippedMapsAreConsistent) {
    // Fills the catalogue that FindItemLevelMode searches below.
    data->LoadDesignerData();
    // A newly shipped map is covered only once it has a row here.
    const struct {
        EModeGamePlay mode;
        int index;
    } maps[] = {{EModeGamePlay::MAIN, 0},
                {EModeGamePlay::MAIN, 1},
                {EModeGamePlay::MAIN, 2},
                {EModeGamePlay::MODE_CHALLENGE, 0}};
    for (const auto& m : maps) {
        const std::string path = DataSystem::MapPath(m.mode, m.index);
        SCOPED_TRACE(path);
        auto asset = engine::Resources::Load<engine::JsonAsset>(path);
        ASSERT_NE(asset, nullptr);
        // Check also refuses sprites that can't be found, as the malformed cases show, so this
        // covers the pictures a map names without building it.
        EXPECT_EQ(MapLoader::Check(asset->json), "");
        const DataLevelItem* listed = data->FindItemLevelMode(m.mode, m.index);
        ASSERT_NE(listed, nullptr);
        EXPECT_EQ(static_cast<int>(asset->json["items"].size()), listed->countLevel);
    }
}

// The border is the sticker's alpha spread over a disc: checked against the plain definition.
TEST(MapLoaderOutline, BorderIsTheDiscDilationOfTheAlpha) {
    // Small enough for the loops below to try every source pixel for every output pixel; the
    // outline is 15 by 13.
    engine::Image src(9, 7);
    src.At(4, 3)[3] = 255;  // one opaque pixel
    src.At(1, 1)[3] = 90;   // and a faint one
    src.At(4, 3)[0] = 200;
    const int b = 3;
    engine::Image out = MapLoader::OutlineImage(src, b);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            int expected = 0;
            for (int sy = 0; sy < src.height; ++sy)
                for (int sx = 0; sx < src.width; ++sx) {
                    // Subtracting b takes the output pixel back to sticker coordinates, which run
                    // from -3 to 11 across and may lie outside the sticker.
                    const int dx = x - b - sx, dy = y - b - sy;
                    // The strongest alpha within distance b wins. With b = 3 the limit is 9: an
                    // offset of (2, 2) gives 8 and counts, while (3, 1) gives 10 and doesn't.
                    if (dx * dx + dy * dy <= b * b) expected = std::max<int>(expected, src.At(sx, sy)[3]);
                }
            const int sx = x - b, sy = y - b;
            // Where the sticker itself shows, its alpha is laid over the border's, so the plain
            // maximum doesn't hold; the two checks after the loops cover those pixels.
            const bool onSticker =
                sx >= 0 && sy >= 0 && sx < src.width && sy < src.height && src.At(sx, sy)[3] > 0;
            if (!onSticker) {
                ASSERT_EQ(out.At(x, y)[3], expected) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(out.At(4 + b, 3 + b)[0], 200);  // the sticker itself over the border
    // The opaque pixel is 3 across and 2 down from here, 13 against a limit of 9, so it adds
    // nothing. What remains is 90 + 90 * (255 - 90) / 255 = 148.
    EXPECT_EQ(out.At(1 + b, 1 + b)[3], 148);  // a faint pixel over its own faint border: 90 over 90
}

// A silhouette's darker edge: each opaque pixel takes the rim colour as far as the sticker gets
// transparent within the rim's width of it (outside the picture counts as transparent), checked
// against that plain definition on a sticker with a hole and a soft edge; the alpha is kept.
TEST(MapLoaderSilhouette, TheEdgeDarkensAsFarAsTheStickerClearsWithinTheRimsWidth) {
    engine::Image sticker(20, 16);
    for (int y = 0; y < sticker.height; ++y)
        for (int x = 0; x < sticker.width; ++x) {
            // Opaque in columns 2 to 17 and rows 1 to 14. The two lines after it override this, so
            // their order matters.
            uint8_t a = (x >= 2 && x < 18 && y >= 1 && y < 15) ? 255 : 0;
            // Applies to every row, so column 2 is half clear in rows 0 and 15 too, where the
            // rectangle is empty.
            if (x == 2) a = 128;                             // a soft left edge
            if (x >= 9 && x < 11 && y >= 7 && y < 9) a = 0;  // a hole
            sticker.At(x, y)[3] = a;
        }
    for (int y = 0; y < 16; ++y) sticker.At(19, y)[3] = 255;  // touching the picture's edge
    const engine::Color fill = engine::Color::FromHex(MapLoader::kSilhouetteGrey);
    const engine::Color rim = engine::Color::FromHex(MapLoader::kSilhouetteRim);
    // 0 asks for no rim, 1 reaches only the four direct neighbours, and 3 is wide enough for the
    // disc's shape to matter.
    for (int width : {0, 1, 3}) {
        SCOPED_TRACE("rim " + std::to_string(width));
        const engine::Image out = MapLoader::SilhouetteImage(sticker, fill, rim, width);
        for (int y = 0; y < sticker.height; ++y)
            for (int x = 0; x < sticker.width; ++x) {
                ASSERT_EQ(out.At(x, y)[3], sticker.At(x, y)[3]);
                if (sticker.At(x, y)[3] == 0) continue;
                // The greatest transparency found in the disc around the pixel, itself included: 0
                // deep inside the sticker, 255 beside a clear pixel.
                int clear = 0;
                for (int dy = -width; dy <= width; ++dy)
                    for (int dx = -width; dx <= width; ++dx) {
                        // Cuts the square's corners off, so distance is measured as on a disc.
                        if (dx * dx + dy * dy > width * width) continue;
                        const int sx = x + dx, sy = y + dy;
                        const bool outside = sx < 0 || sy < 0 || sx >= sticker.width || sy >= sticker.height;
                        clear = std::max(clear, outside ? 255 : 255 - sticker.At(sx, sy)[3]);
                    }
                // With width 0 the loop still visits the pixel itself, and a soft one of alpha 128
                // would give 127, almost half the rim colour. Hence the separate case.
                const float t = width == 0 ? 0 : clear / 255.0f;  // no rim: the fill throughout
                // Blends from fill to rim by t. In column 3 at row 4 with width 1, the nearest
                // transparency is column 2's 127, so t is about 0.5 and the red lies halfway. The
                // tolerance of 1 allows for rounding to a byte.
                const float want = (fill.r + (rim.r - fill.r) * t) * 255;
                EXPECT_NEAR(out.At(x, y)[0], want, 1.0f) << x << "," << y;
            }
    }
}
