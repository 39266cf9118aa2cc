#include <gtest/gtest.h>

#include "PlayMapFixture.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/play/AnimSticker.h"
#include "game/play/ControllerAnimItem.h"
#include "game/play/GameplayManager.h"
#include "game/play/ItemInMap.h"
#include "game/play/Map.h"
#include "game/play/MapLoader.h"
#include "game/play/PopupBonusItem.h"

using nlohmann::json;
using play_test::Frames;
using play_test::kSquare;
using play_test::Template;

namespace {
// Looks at the object's own flag and not at its parents', so an item in a closed popup can still
// count as shown. A null component counts as hidden, so tests that care about the difference
// compare with nullptr instead.
bool Shown(const engine::Component* c) {
    return c && c->gameObject()->activeSelf();
}

// Writes the record under the key that mode and level give, each pair being an item's index and
// whether it is found. Call it before Load(), which reads the record.
void StoreFound(EModeGamePlay mode, int level, std::vector<std::pair<int, bool>> items) {
    InforLevel record;
    record.index = level;
    for (auto [index, found] : items) record.lstItem.push_back({index, found});
    QXPlayerPrefs::SaveRecord(ControllerItemModeNormal::KeyDataLevel(mode, level), record);
}
}  // namespace

class MapState : public play_test::PlayMapFixture {
  protected:
    // Follows a fixed order: select the mode and level, build the tree, read the saved progress,
    // then let InitMap() put that progress on the stickers. InitMap() comes last because it needs
    // both the items and the record. Returns null if the template is refused, so callers have to
    // test the result.
    Map* Load(json t, EModeGamePlay mode = EModeGamePlay::MAIN, int level = 0) {
        Play(mode, level);
        Map* map = MapLoader::Build(t, "test.json");
        if (!map) return nullptr;
        store.LoadDataLevelCurrent(mode, level);
        map->InitMap();
        return map;
    }
};

// Items 0 and 1 differ only in their record, so each pair of opposite expectations shows what the
// found flag alone changes.
TEST_F(MapState, FoundAndMissingItemsShowTheirSavedState) {
    StoreFound(EModeGamePlay::MAIN, 0, {{0, false}, {1, true}, {2, false}});
    Map* map = Load(Template(3));
    ASSERT_NE(map, nullptr);
    ItemInMap* missing = map->lstItem[0];
    ItemInMap* found = map->lstItem[1];
    EXPECT_TRUE(Shown(missing->IconMono));
    EXPECT_TRUE(Shown(missing->Number));
    EXPECT_FALSE(Shown(missing->IconFull));
    EXPECT_FALSE(Shown(missing->IconMonoClone));
    EXPECT_FALSE(missing->checkFind);
    EXPECT_FALSE(Shown(found->IconMono));
    EXPECT_FALSE(Shown(found->Number));
    EXPECT_TRUE(Shown(found->IconFull));
    EXPECT_TRUE(found->checkFind);
}

TEST_F(MapState, HardModeHidesNumbersAndTintsTheClone) {
    json t = Template(2);
    t["items"][0]["colorHardMode"] = "#336699";
    t["itemBGMap"] = {{"IconFull", kSquare}, {"height", 8}};
    Map* map = Load(t, EModeGamePlay::MODE_HARD, 0);
    ASSERT_NE(map, nullptr);
    // No progress is stored, so both items are missing and show their hard-mode look.
    for (ItemInMap* item : map->lstItem) {
        EXPECT_FALSE(Shown(item->Number));
        EXPECT_TRUE(Shown(item->IconMonoClone));
    }
    EXPECT_EQ(map->lstItem[0]->IconMonoClone->color, engine::Color::FromHex(0x336699));
    // The background is decoration: no clone, and its uncoloured look while not cleared.
    EXPECT_EQ(map->itemBGMap->IconMonoClone, nullptr);
    EXPECT_TRUE(Shown(map->itemBGMap->IconMono));
}

TEST_F(MapState, IgnoreItemHasNoHardModeSilhouette) {
    json t = Template(2);
    t["items"][1]["IgnoreItem"] = true;
    Map* map = Load(t, EModeGamePlay::MODE_HARD, 0);
    ASSERT_NE(map, nullptr);
    ItemInMap* deco = map->lstItem[1];
    EXPECT_EQ(deco->IconMonoClone, nullptr);
    // With no border to draw, the outline is the coloured sprite itself instead of a separate
    // picture.
    EXPECT_EQ(deco->IconFullOutline, deco->IconFull->sprite);
    EXPECT_TRUE(Shown(deco->Number));  // the hard mode leaves an IgnoreItem as it is
}

TEST_F(MapState, ClearedLevelShowsEverythingAtOnce) {
    json t = Template(2);
    t["itemBGMap"] = {{"IconFull", kSquare}, {"height", 8}};
    t["lstBGShowOnWin"] = {{{"sprite", kSquare}, {"height", 1}}};
    t["lstBGShowOffWin"] = {{{"sprite", kSquare}, {"height", 1}}};
    StoreFound(EModeGamePlay::MAIN, 0, {{0, true}, {1, true}});
    // A cleared level is recorded apart from its found items, so the test stores both.
    store.SetClearMap(EModeGamePlay::MAIN, 0, true);
    Map* map = Load(t);
    ASSERT_NE(map, nullptr);
    for (ItemInMap* item : map->lstItem) EXPECT_TRUE(Shown(item->IconFull));
    EXPECT_TRUE(Shown(map->itemBGMap->IconFull));
    EXPECT_FALSE(Shown(map->itemBGMap->IconMono));
    EXPECT_TRUE(map->lstBGShowOnWin[0]->activeSelf());
    EXPECT_FALSE(map->lstBGShowOffWin[0]->activeSelf());
}

// The background's colour picture costs as much as its washed look and shows only once the level
// is cleared: a level not cleared is built without it, and the win has it rasterised on a worker
// while the camera glides, to show it in colour when the picture turns.
TEST_F(MapState, TheBackgroundsColourIsMadeWhenTheLevelIsWon) {
    json t = Template(2);
    t["itemBGMap"] = {{"IconFull", kSquare}, {"height", 8}};
    Map* map = Load(t);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->itemBGMap->IconFull->sprite, nullptr);
    ASSERT_NE(map->itemBGMap->IconMono->sprite, nullptr);
    EXPECT_TRUE(Shown(map->itemBGMap->IconMono));
    GameplayManager::EV_WIN_ACTION.Raise(true);
    Frames(0.5f);
    EXPECT_FALSE(Shown(map->itemBGMap->IconFull));  // still washed while the last sticker settles
    Frames(2.0f);
    ASSERT_NE(map->itemBGMap->IconFull->sprite, nullptr);
    EXPECT_EQ(map->itemBGMap->IconFull->sprite->rect.h, map->itemBGMap->IconMono->sprite->rect.h);
    EXPECT_TRUE(Shown(map->itemBGMap->IconFull));
}

// A level left during its win (the scene torn down while the colour picture is on its way) waits
// for the worker rather than leaving it writing into freed memory; started twice, one raster.
TEST_F(MapState, AMapGoneBeforeItsColourPictureCameWaitsForIt) {
    json t = Template(2);
    t["itemBGMap"] = {{"IconFull", kSquare}, {"height", 8}};
    Map* map = Load(t);
    ASSERT_NE(map, nullptr);
    map->StartBackgroundColour();
    map->StartBackgroundColour();
    engine::Destroy(map->gameObject());
    play_test::Frame();

    Map* again = Load(t);
    ASSERT_NE(again, nullptr);
    again->StartBackgroundColour();
    again->MakeBackgroundColour();
    ASSERT_NE(again->itemBGMap->IconFull->sprite, nullptr);
    EXPECT_EQ(again->itemBGMap->IconFull->sprite->rect.h, again->itemBGMap->IconMono->sprite->rect.h);
}

// Item 0 is found and opens the popup holding item 1, which is missing. The player cannot reach
// item 1 directly, so the hint names the item to tap first, even though that one is already found.
TEST_F(MapState, HintGoesToTheLowestMissingItemOrItsPopupsContainer) {
    json t = Template(3);
    t["items"][0]["containPopup"] = true;
    t["items"][0]["indexPopup"] = 0;
    t["items"][1]["OnPopup"] = true;
    t["items"][1]["indexParentPopup"] = 0;
    t["popups"] = {{{"indexBonusPopup", 0}, {"BGPopup", {{"IconFull", kSquare}, {"height", 5}}}}};
    StoreFound(EModeGamePlay::MAIN, 0, {{0, true}, {1, false}, {2, false}});
    Map* map = Load(t);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetItemHint(), map->lstItem[0]);  // item 1 lies in the popup item 0 opens
    // Marks the item on the map only, without the store, and the hint moves on: it goes by the
    // state of the items themselves. When none is missing it is null.
    map->lstItem[1]->SetIconFull(true, true);
    EXPECT_EQ(map->GetItemHint(), map->lstItem[2]);
    map->lstItem[2]->SetIconFull(true, true);
    EXPECT_EQ(map->GetItemHint(), nullptr);
}

TEST_F(MapState, PopupBackgroundTurnsToColourWithItsLastItem) {
    // Finding an item below plays its sticking animation, so the prefab is registered beforehand.
    AnimSticker::RegisterPrefab();
    json t = Template(3);
    t["items"][0]["containPopup"] = true;
    for (int i : {1, 2}) t["items"][i].update({{"OnPopup", true}, {"indexParentPopup", 0}});
    t["popups"] = {{{"indexBonusPopup", 0}, {"BGPopup", {{"IconFull", kSquare}, {"height", 5}}}}};
    // One item of the popup is still missing, so the background must start uncoloured and a single
    // find completes it.
    StoreFound(EModeGamePlay::MAIN, 0, {{0, true}, {1, true}, {2, false}});
    Map* map = Load(t);
    ASSERT_NE(map, nullptr);
    play_test::Frame();  // the map subscribes to the play-scene notifications
    PopupBonusItem* popup = map->lstPopup[0];
    EXPECT_FALSE(popup->gameObject()->activeSelf());

    GameplayManager::EV_OPEN_POPUP_BONUS.Raise(7);  // no such popup: nothing opens
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    GameplayManager::EV_OPEN_POPUP_BONUS.Raise(0);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(popup->findAllDone);
    EXPECT_FALSE(Shown(popup->BGPopup->IconFull));

    // The store is updated before the event goes out, so whoever hears it finds the item already
    // recorded.
    store.FindItem(2);  // no play controller: raise the scene's notification by hand
    GameplayManager::EV_FIND_ITEM.Raise(2);
    Frames(1.5f);  // the item's sticking animation, then the background's
    EXPECT_TRUE(popup->findAllDone);
    EXPECT_TRUE(Shown(popup->BGPopup->IconFull));
    EXPECT_TRUE(Shown(map->lstItem[2]->IconFull));

    // The event carries no index: it closes whichever popup is open.
    GameplayManager::EV_CLOSE_POPUP_BONUS.Raise();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // Opened again, its background shows in colour at once.
    GameplayManager::EV_OPEN_POPUP_BONUS.Raise(0);
    EXPECT_TRUE(Shown(popup->BGPopup->IconFull));
}

// The view cannot move while a popup is open: a popup larger than the view would leave stickers
// and its close button out of reach. It opens at the zoom's popup scale when that fits, shrunk to
// fit otherwise, in any window shape.
TEST_F(MapState, AnOpenPopupWithItsCloseButtonLiesInsideTheView) {
    struct Case {
        int w, h;
        float background;  // the close-up's height in its layout
        bool shrinks;
    };
    // With no play controller the popup scale is the camera size / 25 x 2 = 0.8.
    const Case cases[] = {
        {540, 960, 5, false},  {540, 960, 16, true},  // portrait: small, and wider than the view
        {360, 960, 8, false},  {360, 960, 12, true},  // a narrow window
        {900, 600, 16, false}, {900, 600, 26, true},  // landscape: taller than the view
    };
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // The size is half the view's height, so the view is 20 units high. Its width follows the
    // window: 11.25 units at 540 x 960, 7.5 at 360 x 960 and 30 at 900 x 600.
    camera->orthographicSize = 10;
    cameraObject->transform().SetPosition({1.5f, -2});  // the view is off the map's centre
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + ", close-up " +
                     std::to_string(c.background));
        // Set before the popup opens, because the fit is worked out for the window at that moment.
        engine::Camera::SetScreenSize(c.w, c.h);
        json t = Template(2);
        t["items"][0]["containPopup"] = true;
        t["items"][1].update({{"OnPopup", true}, {"indexParentPopup", 0}});
        t["popups"] = {
            {{"indexBonusPopup", 0}, {"BGPopup", {{"IconFull", kSquare}, {"height", c.background}}}}};
        Map* map = Load(t);
        ASSERT_NE(map, nullptr);
        play_test::Frame();
        GameplayManager::EV_OPEN_POPUP_BONUS.Raise(0);
        PopupBonusItem* popup = map->lstPopup[0];
        ASSERT_TRUE(popup->gameObject()->activeSelf());
        // A popup opens at the camera's position, not at the map's centre.
        EXPECT_EQ(popup->transform().position(), engine::Vec2(1.5f, -2));
        const float scale = popup->transform().localScale.x;
        // The margin makes sure the popup really shrank and did not just differ by rounding.
        if (c.shrinks)
            EXPECT_LT(scale, 0.8f - 1e-3f);
        else
            EXPECT_NEAR(scale, 0.8f, 1e-5f);

        const engine::Rect view = camera->ViewRect();
        // The button is looked up by its path below the popup, so renaming either object breaks
        // this test.
        engine::Transform* close = popup->transform().Find("Content/Close");
        ASSERT_NE(close, nullptr);
        // Both are measured in world space, after all scales: the button may reach past the
        // background and has to fit as well.
        for (const engine::Renderer* part :
             {static_cast<const engine::Renderer*>(popup->BGPopup->IconMono),
              static_cast<const engine::Renderer*>(
                  close->gameObject()->GetComponent<engine::SpriteRenderer>())}) {
            engine::Rect box;
            ASSERT_TRUE(part && part->WorldBounds(box));
            EXPECT_GE(box.x, view.x);
            EXPECT_LE(box.xMax(), view.xMax());
            EXPECT_GE(box.y, view.y);
            EXPECT_LE(box.yMax(), view.yMax());
        }
        GameplayManager::EV_CLOSE_POPUP_BONUS.Raise();
        // The events are static, so a map left alive would open its popup along with the next
        // case's. The frame lets the destruction take effect.
        engine::Destroy(map->gameObject());
        play_test::Frame();
    }
    // The screen size is shared by all tests, so it is put back for those that follow.
    engine::Camera::SetScreenSize(540, 960);
}

TEST_F(MapState, FoundItemsStartTheirIdleMotionWithinHalfASecond) {
    json t = Template(4);
    for (auto& item : t["items"]) item["TypeAnim"] = "Vertical";
    // The catalogue's count is brought in line with the four items of this template.
    data->lstDataLevelNormal[0].countLevel = 4;
    StoreFound(EModeGamePlay::MAIN, 0, {{0, true}, {1, true}, {2, true}, {3, false}});
    Map* map = Load(t);
    ASSERT_NE(map, nullptr);
    auto state = [&](int i) { return map->lstItem[i]->animController->animatorController->currentState(); };
    // Slightly more than the longest wait of half a second, so each found item has started
    // whatever moment it drew.
    Frames(0.55f);  // each waits its own moment of up to half a second
    for (int i = 0; i < 3; ++i) EXPECT_EQ(state(i), "Vertical") << i;
    EXPECT_NE(state(3), "Vertical");  // a missing sticker keeps still
}
