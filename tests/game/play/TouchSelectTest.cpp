// Dragging a sticker from the bar: a drop on its own silhouette finds the item, a drop on another
// silhouette is a miss (a cross, and nothing found), a drop back on the interface is neither, and
// the camera stays still while the sticker is held.

#include "HudFixture.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
#include "game/play/ItemInSelectBar.h"
#include "game/play/ItemSelect.h"
#include "game/ui/sound/SoundManager.h"

namespace hud_test {
namespace {

class TouchSelectTest : public HudFixture {};

TEST_F(TouchSelectTest, DropOnItsSilhouetteFindsTheItem) {
    BuildScene();
    ASSERT_TRUE(Slot(0)->activeSelf());
    Drag(SlotCentre(0), ItemOnScreen(0));

    EXPECT_TRUE(store.IsFindItem(0));
    EXPECT_EQ(store.GetCountFoundCurrent(), 1);
    EXPECT_EQ(CrossesShown(), 0);
    EXPECT_FALSE(touch->SelectingItem);
    EXPECT_FALSE(play->handleItemInTouch);
    EXPECT_FALSE(touch->itemSelect->gameObject()->activeSelf());
    // The bar moved on to the next missing stickers.
    EXPECT_EQ(hud->selectBar->GetItemIndex(0)->index, 1);
}

TEST_F(TouchSelectTest, TheStickersPivotNotTheFingerDecidesTheDrop) {
    BuildScene();
    // With the sticker held 2 world units (192 px at this zoom) to the right of the finger, a
    // release over item 0 puts the sticker on item 1: a miss; a release 192 px left of item 0 a find.
    touch->offsetTouch = {192.0f * 100 * camera->sizeCamera(), 0};
    Drag(SlotCentre(0), ItemOnScreen(0));
    EXPECT_FALSE(store.IsFindItem(0));
    EXPECT_EQ(CrossesShown(), 1);

    Drag(SlotCentre(0), ItemOnScreen(0) - Vec2{192, 0});
    EXPECT_TRUE(store.IsFindItem(0));
}

TEST_F(TouchSelectTest, WrongSilhouetteShowsACrossAndChangesNothing) {
    CreateSoundManager(nullptr);
    BuildScene();
    Drag(SlotCentre(0), ItemOnScreen(1));  // slot 0 holds item 0

    EXPECT_EQ(store.GetCountFoundCurrent(), 0);
    EXPECT_FALSE(store.IsFindItem(0));
    EXPECT_FALSE(store.IsFindItem(1));
    EXPECT_EQ(CrossesShown(), 1);
    EXPECT_EQ(Platform::vibrationCount(), 1);
    EXPECT_EQ(hud->selectBar->GetItemIndex(0)->index, 0);

    // The cross fades out and goes back to its pool.
    Step(static_cast<int>((1.0f + 0.5f) * 90));
    EXPECT_EQ(CrossesShown(), 0);
}

TEST_F(TouchSelectTest, StickerAndCrossKeepTheirScreenSizeAtEveryZoom) {
    BuildScene();
    camera->SetLimitPos({-100, -100}, {100, 100});
    ItemInMap* item = map->GetItemIndex(0);
    float crossPixels = -1;
    for (float size : {camera->maxZoomIn, 10.0f, camera->maxZoomOut}) {
        SCOPED_TRACE(size);
        camera->CameraMain->orthographicSize = size;
        float pixelsPerUnit = 960 / (2 * size);
        Press(SlotCentre(0));
        // Screen pixels per sprite unit: the floating sticker's (interface units are pixels) and
        // the silhouette's in the zoomed picture.
        float sticker = touch->itemSelect->transform().lossyScale().x;
        float silhouette = item->IconFull->transform().lossyScale().x * pixelsPerUnit;
        EXPECT_NEAR(sticker, silhouette, silhouette * 1e-4f);
        // Its number does not grow with it: the same few window pixels high at every zoom, one
        // raster pixel to a window pixel.
        const engine::TextRenderer* number = touch->itemSelect->Number;
        const float uiPixelsPerUnit = 960 / (2 * camera->UiCamera()->orthographicSize);
        EXPECT_EQ(number->pixelSize, ItemSelect::kNumberPixels);
        EXPECT_NEAR(number->transform().lossyScale().x / number->pixelsPerUnit * uiPixelsPerUnit, 1, 1e-3f);
        EXPECT_NEAR(number->transform().lossyScale().y / number->pixelsPerUnit * uiPixelsPerUnit, 1, 1e-3f);
        Release(ItemOnScreen(1));  // a miss: the cross
        XNoneButton* cross = nullptr;
        World::ForEachObject([&](GameObject* go) {
            if (auto* x = go->GetComponent<XNoneButton>(); x && go->activeInHierarchy()) cross = x;
        });
        ASSERT_NE(cross, nullptr);
        float pixels = cross->transform().lossyScale().x * pixelsPerUnit;
        if (crossPixels < 0) crossPixels = pixels;
        EXPECT_NEAR(pixels, crossPixels, 1e-3f);
        Step(2 * 90);  // the cross fades away
    }
}

TEST_F(TouchSelectTest, DropOverTheInterfaceIsNoMiss) {
    CreateSoundManager(nullptr);
    BuildScene();
    // Back on the bar (another slot), and on a button.
    Vec2 targets[] = {SlotCentre(1), UiScreenRect(hud->buttonHome->gameObject())->center()};
    for (Vec2 target : targets) {
        Drag(SlotCentre(0), target);
        EXPECT_EQ(CrossesShown(), 0);
        EXPECT_EQ(Platform::vibrationCount(), 0);
        EXPECT_EQ(store.GetCountFoundCurrent(), 0);
        EXPECT_FALSE(touch->SelectingItem);
        EXPECT_FALSE(play->handleItemInTouch);
    }
}

TEST_F(TouchSelectTest, ChallengeMissCostsALifeButADropOnTheBarDoesNot) {
    BuildScene();
    Play(EModeGamePlay::MODE_CHALLENGE, 0);
    play->CountTurnModeChallenge = 3;
    Drag(SlotCentre(0), SlotCentre(2));
    EXPECT_EQ(play->CountTurnModeChallenge, 3);
    Drag(SlotCentre(0), ItemOnScreen(1));
    EXPECT_EQ(play->CountTurnModeChallenge, 2);
}

TEST_F(TouchSelectTest, WithABonusPopupOpenOnlyItsOwnStickersCanBeFound) {
    // Item 0 is a found container opening popup 0; item 1 lies inside that popup; item 2 is on the
    // picture at the view's centre, right behind the open popup.
    nlohmann::json t = play_test::Template(10);
    t["items"][0].update({{"containPopup", true}, {"indexPopup", 0}});
    t["items"][1].update({{"OnPopup", true}, {"indexParentPopup", 0}, {"position", {0, 0}}});
    t["items"][2]["position"] = {0, 0};
    t["popups"] = {{{"indexBonusPopup", 0}, {"BGPopup", {{"IconFull", play_test::kSquare}, {"height", 8}}}}};
    BuildSceneFrom(t, {0});
    play->SelectPopupBonus(0);
    Step(30);
    ASSERT_TRUE(play->isExistPopup);
    auto slotOf = [&](int index) {
        for (int s = 0; s < 3; ++s)
            if (ItemInMap* item = hud->selectBar->GetItemIndex(s); item && item->index == index) return s;
        return -1;
    };
    ASSERT_GE(slotOf(2), 0);
    ASSERT_GE(slotOf(1), 0);

    Drag(SlotCentre(slotOf(2)), ItemOnScreen(2));  // its silhouette is there, but behind the popup
    EXPECT_FALSE(store.IsFindItem(2));
    EXPECT_EQ(CrossesShown(), 1);

    Drag(SlotCentre(slotOf(1)), ItemOnScreen(1));
    EXPECT_TRUE(store.IsFindItem(1));
}

TEST_F(TouchSelectTest, CameraStaysLockedWhileDragging) {
    BuildScene();
    camera->SetLimitPos({-50, -50}, {50, 50});
    Vec2 rigBefore = camera->Rig()->position();
    Press(SlotCentre(0));
    EXPECT_TRUE(touch->SelectingItem);
    EXPECT_TRUE(camera->breakCamera);
    // Sweep across the picture: the sticker follows, the picture does not move.
    for (Vec2 p : {Vec2{400, 500}, Vec2{100, 300}, Vec2{270, 480}}) {
        MoveTo(p);
        EXPECT_EQ(camera->Rig()->position(), rigBefore);
        Vec2 onScreen = camera->UiCamera()->WorldToScreenPoint(touch->itemSelect->transform().position());
        EXPECT_NEAR(onScreen.x, p.x, 0.01f);
        EXPECT_NEAR(onScreen.y, p.y, 0.01f);
    }
    Release({270, 480});
    EXPECT_FALSE(camera->breakCamera);

    // Once released, a press on the picture pans again.
    Drag({270, 480}, {370, 480});
    EXPECT_LT(camera->Rig()->position().x, rigBefore.x);
}

TEST_F(TouchSelectTest, ASecondSlotPressWhileHoldingIsIgnored) {
    BuildScene();
    int raised = 0;
    auto handle = GameplayManager::EV_SELECT_ITEM_IN_BAR.Subscribe([&](int) { ++raised; });
    Press(SlotCentre(0));
    EXPECT_EQ(raised, 1);
    // Another slot pressed while the sticker is still held (a second finger).
    PointerEventData e;
    hud->selectBar->GetItemInBar(2)->OnPointerDown(e);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(touch->itemSelect->indexCache, 0);
    GameplayManager::EV_SELECT_ITEM_IN_BAR.Unsubscribe(handle);
}

}  // namespace
}  // namespace hud_test
