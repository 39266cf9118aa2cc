// The DIY scene as a player meets it: the bar shows the stickers owned, a sticker dragged onto the
// background stays where it was dropped (and is written at once), a drop on the interface places
// nothing, a drop beside the background is a miss, and a background opened again shows its own
// stickers where they were. The camera never moves for the player; it frames the whole
// background clear of the HUD and the bar, and the framing follows the window.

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

    // A background of 4 x 4 units round the middle of the view (or `half` each way).
    static nlohmann::json Background(Vec2 half = {2, 2}) {
        return {{"LeftDownPos", {-half.x, -half.y}},
                {"UpRightPos", {half.x, half.y}},
                {"items", nlohmann::json::array()}};
    }

    void OpenBackground(int index, Vec2 half = {2, 2}) {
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
        play->mapDIY = MapDIY::Build(Background(half), "test background", index);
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

TEST_F(DIYSceneTest, TheWholeBackgroundIsFramedClearOfTheHudInEveryWindowAndACornerTakesAStickerThere) {
    // A background as wide as the shipped ones: in portrait at the play scene's widest zoom only
    // its middle would show.
    const Vec2 half{13.35f, 10};
    const Vec2 corners[] = {{-half.x, -half.y}, {half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}};
    struct Case {
        const char* name;
        std::vector<Vec2> windows;  // opened in the first, then resized through the others
    };
    const Case cases[] = {
        {"portrait", {{540, 960}}},
        {"landscape", {{1280, 720}}},
        {"portrait turned to landscape", {{540, 960}, {1280, 720}}},
        {"landscape turned to portrait and resized", {{1280, 720}, {540, 960}, {720, 1000}}},
    };
    for (int i = 0; i < 4 * static_cast<int>(std::size(cases)); ++i) diy.GrantItem(0);
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec2 first = c.windows.front();
        Camera::SetScreenSize(static_cast<int>(first.x), static_cast<int>(first.y));
        OpenBackground(index, half);
        for (Vec2 w : c.windows) {
            Camera::SetScreenSize(static_cast<int>(w.x), static_cast<int>(w.y));
            Step(2);
        }
        const Vec2 window = c.windows.back();
        const std::vector<Rect> controls = HudControlRects(*hud->gameObject());
        ASSERT_FALSE(controls.empty());
        const Rect clear = ClearScreenRect(window, HudInsets(*hud->gameObject()));
        for (Vec2 corner : corners) {
            const Vec2 p = OnScreen(corner);
            SCOPED_TRACE(testing::Message()
                         << "corner " << corner.x << "," << corner.y << " at " << p.x << "," << p.y);
            EXPECT_TRUE(p.x > 0 && p.x < window.x && p.y > 0 && p.y < window.y) << "on screen";
            EXPECT_TRUE(clear.Contains(p)) << "in the clear part";
            for (const Rect& r : controls) EXPECT_FALSE(r.Contains(p)) << "under a control";
        }
        // Not merely inside: the background fills the clear part one way.
        const Vec2 ld = OnScreen(corners[0]), ru = OnScreen(corners[3]);
        EXPECT_GT(std::max((ru.x - ld.x) / clear.w, (ld.y - ru.y) / clear.h), 0.9f);

        // A drop just inside each corner lands there, and the camera stays put.
        const Vec2 at = camera->transformmer->position();
        const float size = camera->CameraMain->orthographicSize;
        for (size_t k = 0; k < std::size(corners); ++k) {
            const Vec2 spot = corners[k] * 0.97f;
            Place(0, spot);
            const std::vector<ItemStickerDIY*> placed = Placed();
            ASSERT_EQ(placed.size(), k + 1);
            EXPECT_NEAR(placed.back()->transform().position().x, spot.x, 0.05f);
            EXPECT_NEAR(placed.back()->transform().position().y, spot.y, 0.05f);
        }
        EXPECT_EQ(camera->transformmer->position(), at);
        EXPECT_EQ(camera->CameraMain->orthographicSize, size);
        ++index;
    }
    Camera::SetScreenSize(540, 960);
}

TEST_F(DIYSceneTest, AResizeKeepsPlacedStickersOnTheirSpotsOfTheBackground) {
    diy.GrantItem(1);
    Camera::SetScreenSize(540, 960);
    OpenBackground(0, {13.35f, 10});
    Place(0, {-12, 9});
    ASSERT_EQ(Placed().size(), 1u);
    const Vec2 spot = Placed()[0]->transform().position();
    Camera::SetScreenSize(1280, 720);
    Step(2);
    // The picture is framed anew by the camera alone: the sticker keeps its spot on it, and the
    // layout stored is untouched.
    EXPECT_EQ(Placed()[0]->transform().position(), spot);
    const auto stored = QXPlayerPrefs::LoadRecord<MapDIYSaveKey>("PREF_SAVE_LEVEL_DIY_0");
    ASSERT_EQ(stored.LstItem.size(), 1u);
    EXPECT_EQ(stored.LstItem[0].posX, Placed()[0]->itemCache.posX);
    EXPECT_EQ(stored.LstItem[0].posY, Placed()[0]->itemCache.posY);
    Camera::SetScreenSize(540, 960);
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
