// The DIY scene as a player meets it: the bar shows the stickers owned, a sticker dragged onto the
// background stays where it was dropped (and is written at once), a drop on the interface places
// nothing, a drop beside the background is a miss, and a background opened again shows its own
// stickers where they were. The camera never moves.

#include "HudFixture.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/modes/ControllerItemDIY.h"
#include "game/play/ItemSelectDIY.h"
#include "game/play/ItemStickerDIY.h"
#include "game/play/MapDIY.h"
#include "game/play/SelectBarDIY.h"

namespace hud_test {
namespace {

class DIYSceneTest : public HudFixture {
  protected:
    void SetUp() override {
        HudFixture::SetUp();
        for (int id = 0; id < 3; ++id)
            data->DataDIY.DictItem[id] = {id, "S" + std::to_string(id), play_test::kSquare};
        diy.LoadData();
        PlayServices::InstallDIY(&diy);
    }

    // A background of 4 x 4 units round the middle of the view.
    static nlohmann::json Background() {
        return {{"LeftDownPos", {-2, -2}}, {"UpRightPos", {2, 2}}, {"items", nlohmann::json::array()}};
    }

    void OpenBackground(int index) {
        Play(EModeGamePlay::MODE_DIY, index);
        if (!play) {
            World::DeferredAwake scope;
            MakeCamera(5);
            GameObject* playObject = GameObject::Create("Gameplay Manager");
            play = playObject->AddComponent<GameplayManager>();
            touch = playObject->AddComponent<TouchSelectController>();
            touch->itemSelect = ItemSelect::CreateFloatingSticker();
            hud = UIGamePlay::Create();
            play->touchController = touch;
            play->uiGamePlay = hud;
            play->cameraController = camera;
        }
        if (play->mapDIY) Destroy(play->mapDIY->gameObject());
        play->mapDIY = MapDIY::Build(Background(), "test background", index);
        ASSERT_NE(play->mapDIY, nullptr);
        play->InitMapDIY(index);
        Step();
    }

    SelectBarDIY* Bar() const { return hud->selectBarDIY; }
    ItemSelectDIY* Entry(int i) const { return Bar()->lstItemSelect.at(i); }
    Vec2 EntryCentre(int i) const { return UiScreenRect(Entry(i)->gameObject())->center(); }
    Vec2 OnScreen(Vec2 world) const { return camera->CameraMain->WorldToScreenPoint(world); }
    std::vector<ItemStickerDIY*> Placed() const {
        std::vector<ItemStickerDIY*> out;
        for (Transform* t : play->mapDIY->parentSpawn->children())
            if (auto* s = t->gameObject()->GetComponent<ItemStickerDIY>()) out.push_back(s);
        return out;
    }
    // Drops entry `i` at `world` and lets the sticking animation finish.
    void Place(int i, Vec2 world) {
        Drag(EntryCentre(i), OnScreen(world));
        Step(90);
    }

    ControllerItemDIY diy;
};

TEST_F(DIYSceneTest, AFreshBackgroundShowsAnEmptyBar) {
    OpenBackground(0);
    EXPECT_TRUE(hud->normalModeDIY->activeInHierarchy());
    EXPECT_FALSE(hud->normalModeAll->activeInHierarchy());
    EXPECT_TRUE(Bar()->lstItemSelect.empty());
    EXPECT_EQ(Bar()->quantityProgress->text, "<color=#FFBF00> Sticker: </color>0");
    EXPECT_TRUE(Placed().empty());
}

TEST_F(DIYSceneTest, TwoCopiesMakeOneEntryAndPlacingBothEmptiesIt) {
    diy.GrantItem(1);
    diy.GrantItem(1);
    OpenBackground(0);
    ASSERT_EQ(Bar()->lstItemSelect.size(), 1u);
    EXPECT_EQ(Entry(0)->gameObject()->name, "DIY Slot 0");
    EXPECT_EQ(Entry(0)->number->text, "2");

    // While held, the entry's picture is lifted out and the floating sticker carries it.
    Press(EntryCentre(0));
    MoveTo(OnScreen({-1, 1}));
    EXPECT_FALSE(Entry(0)->iconFull->gameObject()->activeSelf());
    EXPECT_EQ(touch->itemSelect->icon->sprite, Entry(0)->icon);
    EXPECT_EQ(touch->itemSelect->indexCache, 1);
    Release(OnScreen({-1, 1}));
    Step(90);
    EXPECT_TRUE(Entry(0)->iconFull->gameObject()->activeSelf());
    EXPECT_EQ(Entry(0)->number->text, "1");

    Place(0, {1.5f, -0.5f});
    EXPECT_FALSE(Entry(0)->gameObject()->activeSelf()) << "no copy left";
    EXPECT_EQ(Bar()->quantityProgress->text, "<color=#FFBF00> Sticker: </color>0");
    const std::vector<ItemStickerDIY*> placed = Placed();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0]->gameObject()->name, "DIY Item 0");
    EXPECT_EQ(placed[1]->gameObject()->name, "DIY Item 1");
    EXPECT_GT(placed[1]->iconFull->sortingOrder, placed[0]->iconFull->sortingOrder) << "the later one on top";
    EXPECT_NEAR(placed[0]->transform().position().x, -1, 0.02f);
    EXPECT_NEAR(placed[1]->transform().position().y, -0.5f, 0.02f);
    // Written at once: the stored layout and counts already hold both placements.
    const auto stored = QXPlayerPrefs::LoadRecord<MapDIYSaveKey>("PREF_SAVE_LEVEL_DIY_0");
    ASSERT_EQ(stored.LstItem.size(), 2u);
    EXPECT_EQ(stored.LstItem[1].posX, placed[1]->itemCache.posX);
    EXPECT_EQ(QXPlayerPrefs::GetString("PREF_SAVE_ITEM_DIY"), R"([{"ID":1,"Quantity":0}])");
}

TEST_F(DIYSceneTest, ADropOnTheInterfacePlacesNothingAndADropBesideTheBackgroundIsAMiss) {
    diy.GrantItem(2);
    OpenBackground(0);
    for (Vec2 target : {EntryCentre(0), UiScreenRect(hud->buttonHome->gameObject())->center()}) {
        Drag(EntryCentre(0), target);
        Step(90);
        EXPECT_EQ(CrossesShown(), 0);
    }
    Drag(EntryCentre(0), OnScreen({1, 3.2f}));  // above the background's top edge
    EXPECT_EQ(CrossesShown(), 1);
    Step(90);
    EXPECT_TRUE(Placed().empty());
    EXPECT_EQ(diy.QuantityOf(2), 1);
    EXPECT_TRUE(Entry(0)->gameObject()->activeSelf());
    EXPECT_TRUE(diy.GetMapCurrent().LstItem.empty());
    EXPECT_FALSE(play->handleItemInTouch);
}

TEST_F(DIYSceneTest, ABackgroundOpenedAgainShowsItsOwnStickersWhereTheyWere) {
    for (int id : {0, 1, 2, 2}) diy.GrantItem(id);
    OpenBackground(1);
    Place(0, {-1.5f, 1.5f});
    Place(1, {0, 0});
    Place(2, {1.25f, -1.75f});
    std::vector<Vec2> spots;
    for (ItemStickerDIY* s : Placed()) spots.push_back(s->transform().position());
    ASSERT_EQ(spots.size(), 3u);

    OpenBackground(2);
    Step();
    EXPECT_TRUE(Placed().empty()) << "another background shows only its own";
    Place(2, {0.5f, 0.5f});

    // A new launch: the collection read again from the store.
    diy = ControllerItemDIY{};
    diy.LoadData();
    OpenBackground(1);
    Step();
    const std::vector<ItemStickerDIY*> again = Placed();
    ASSERT_EQ(again.size(), 3u);
    for (size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i]->gameObject()->name, "DIY Item " + std::to_string(i));
        EXPECT_EQ(again[i]->transform().position().x, spots[i].x);
        EXPECT_EQ(again[i]->transform().position().y, spots[i].y);
    }
    EXPECT_EQ(diy.GetCountSticker(), 0);
}

TEST_F(DIYSceneTest, TheCameraNeitherPansNorZooms) {
    diy.GrantItem(0);
    OpenBackground(0);
    const Vec2 at = camera->transformmer->position();
    const float size = camera->CameraMain->orthographicSize;
    Drag(OnScreen({-1, 1}), OnScreen({1, -1}));
    Input::QueueWheel(OnScreen({0, 0}), 3);
    Step(30);
    EXPECT_EQ(camera->transformmer->position().x, at.x);
    EXPECT_EQ(camera->transformmer->position().y, at.y);
    EXPECT_EQ(camera->CameraMain->orthographicSize, size);
}

TEST_F(DIYSceneTest, ABackgroundThatCannotBeLoadedSendsThePlayerBack) {
    OpenBackground(0);
    for (int index : {99, -1}) {
        SCOPED_TRACE(index);
        Play(EModeGamePlay::MODE_DIY, index);
        int loaded = 0, failed = 0;
        play->StartMapDIY(
            index, false, [&loaded] { ++loaded; }, [&failed] { ++failed; });
        Step(30);
        EXPECT_EQ(loaded, 0);
        EXPECT_EQ(failed, 1);
    }
}

}  // namespace
}  // namespace hud_test
