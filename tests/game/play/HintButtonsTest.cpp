// The magnifying glass and the compass on the play HUD: what a press spends and points at, with
// a bonus popup open, with the next sticker inside a closed popup, at the picture's edges, and
// with nothing left to find; the compass needle's turning and the dial's lifetime.

#include <cmath>

#include "HudFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "game/hints/HintItemController.h"
#include "game/levels/TutorialManager.h"
#include "game/play/HintHandleContainer.h"
#include "game/play/ItemInSelectBar.h"
#include "game/ui/kit/InventoryCounters.h"

namespace hud_test {
namespace {

class HintButtonsTest : public HudFixture {
  protected:
    void SetUp() override {
        HudFixture::SetUp();
        hints.LoadData();
        PlayServices::InstallHints(&hints);
        tutorial.LoadData();
        tutorial.DoneState(EStateTutorial::SELECT_ITEM_FIRST);
        tutorial.DoneState(EStateTutorial::USE_HINT);
        PlayServices::InstallTutorial(&tutorial);
    }
    void Give(EItemHint kind, int n) { hints.AddItem(kind, n); }
    int Count(EItemHint kind) const { return hints.GetQuantityHint(kind); }
    ButtonHintGlass* Glass() const { return hud->hintButtons->buttonHintGlass; }
    ButtonHintDirection* Compass() const { return hud->hintButtons->buttonHintDirection; }
    ObjectCompass* Dial() const { return Compass()->compassObj; }
    // The marker a glass left, when shown.
    ItemInMap* Marked() const {
        ObjectHint* marker = Glass()->cacheObjectHint;
        return marker && marker->gameObject()->activeInHierarchy() ? marker->CacheItem.Get() : nullptr;
    }
    static int MarkersShown() {
        int n = 0;
        World::ForEachObject(
            [&](GameObject* go) { n += go->GetComponent<ObjectHint>() && go->activeInHierarchy(); });
        return n;
    }
    HintItemController hints;
    TutorialManager tutorial;
};

// A map whose item 0 is a container opening popup 0 and item 1 lies inside that popup.
nlohmann::json MapWithPopup() {
    nlohmann::json t = play_test::Template(4);
    t["items"][0].update({{"containPopup", true}, {"indexPopup", 0}});
    t["items"][1].update({{"OnPopup", true}, {"indexParentPopup", 0}, {"position", {0, 0}}});
    t["popups"] = {{{"indexBonusPopup", 0}, {"BGPopup", {{"IconFull", play_test::kSquare}, {"height", 8}}}}};
    return t;
}

struct PressCase {
    const char* name;
    bool popupMap;
    std::vector<int> found;
    bool openPopup;
    int spent;   // hint items spent by one press
    int target;  // the item marked / aimed at; -1 none
};

const PressCase kPressCases[] = {
    {"lowest missing on the picture", false, {0, 1}, false, 1, 2},
    {"lowest missing inside a closed popup: its container", true, {0}, false, 1, 0},
    {"a bonus popup open: the press is ignored", true, {0}, true, 0, -1},
    {"everything found: nothing spent", false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, false, 0, -1},
};

// One press case on a fresh scene: its map, its finds, its bonus popup open or not.
class HintPressTest : public HintButtonsTest {
  protected:
    void BuildCase(const PressCase& c) {
        ResetEverything();
        SetUp();
        if (c.popupMap)
            BuildSceneFrom(MapWithPopup(), c.found);
        else
            BuildScene(10, c.found);
        if (c.openPopup) {
            play->SelectPopupBonus(0);
            Step();
        }
    }
};

TEST_F(HintPressTest, GlassPressSpendsOnceAndMarksTheNextSticker) {
    for (const PressCase& c : kPressCases) {
        SCOPED_TRACE(c.name);
        BuildCase(c);
        if (c.openPopup) {
            ASSERT_TRUE(play->isExistPopup);
        }
        Give(EItemHint::Glass, 3);
        Glass()->ExcuteItem();
        Step();
        EXPECT_EQ(Count(EItemHint::Glass), 3 - c.spent);
        // (A bonus popup puts the HUD away; its badge catches up when it shows again.)
        if (!c.openPopup) {
            EXPECT_EQ(Glass()->txtQuantity->shownCount(), 3 - c.spent);
        }
        ItemInMap* want = c.target >= 0 ? map->GetItemIndex(c.target) : nullptr;
        EXPECT_EQ(Marked(), want);
    }
}

TEST_F(HintPressTest, CompassPressSpendsOnceAndAimsAtTheNextSticker) {
    for (const PressCase& c : kPressCases) {
        SCOPED_TRACE(c.name);
        BuildCase(c);
        Give(EItemHint::Direction, 2);
        Compass()->ExcuteItem();
        Step();
        EXPECT_EQ(Count(EItemHint::Direction), 2 - c.spent);
        EXPECT_EQ(Dial()->gameObject()->activeInHierarchy(), c.target >= 0);
        if (c.target >= 0) {
            EXPECT_EQ(Dial()->TargetHint.Get(), map->GetItemIndex(c.target));
        }
    }
}

TEST_F(HintButtonsTest, TheGlassGlidesToStickersAtThePicturesCorners) {
    // Stickers in the corners of a 10 x 10 picture, seen through a camera half its size.
    nlohmann::json t = play_test::Template(4);
    const float corners[4][2] = {{-4.5f, -4.5f}, {4.5f, -4.5f}, {-4.5f, 4.5f}, {4.5f, 4.5f}};
    for (int i = 0; i < 4; ++i) t["items"][i]["position"] = {corners[i][0], corners[i][1]};
    BuildSceneFrom(t);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Give(EItemHint::Glass, 1);
        Glass()->ExcuteItem();
        play_test::Frames(2.5f);
        const Vec2 p = ItemOnScreen(i);
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, 540);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.y, 960);
        const Vec2 cam = camera->transformmer->position();
        EXPECT_LE(std::abs(cam.x), 5.01f);
        EXPECT_LE(std::abs(cam.y), 5.01f);
        map->GetItemIndex(i)->SetIconFull(true, true);
        store.levelCurrent->FoundItem(i);
    }
}

TEST_F(HintButtonsTest, TwoGlassesOnOneTargetLeaveOneMarkerUntilItIsFound) {
    BuildScene(10);
    Give(EItemHint::Glass, 2);
    Glass()->ExcuteItem();
    Glass()->ExcuteItem();
    Step();
    EXPECT_EQ(Count(EItemHint::Glass), 0);
    EXPECT_EQ(MarkersShown(), 1);
    EXPECT_EQ(Marked(), map->GetItemIndex(0));

    Drag(SlotCentre(0), ItemOnScreen(0));
    play_test::Frames(2);
    EXPECT_TRUE(map->GetItemIndex(0)->checkFind);
    EXPECT_EQ(MarkersShown(), 0);
}

TEST_F(HintButtonsTest, WithoutItemsTheGlassSpendsNothingAndTheCompassKeepsItsDialHidden) {
    BuildScene(10);
    Glass()->ExcuteItem();
    Compass()->ExcuteItem();
    Step();
    EXPECT_EQ(Count(EItemHint::Glass), 0);
    EXPECT_EQ(Count(EItemHint::Direction), 0);
    EXPECT_EQ(Marked(), nullptr);
    EXPECT_FALSE(Dial()->gameObject()->activeInHierarchy());
    // The empty badges stand in for the counts.
    EXPECT_TRUE(Glass()->objAds->activeSelf());
    EXPECT_FALSE(Glass()->objQuantity->activeSelf());
    EXPECT_TRUE(Compass()->objAdd->activeSelf());
}

TEST_F(HintButtonsTest, TwentyIdleSecondsShowTheReminderHandAndAFindHidesIt) {
    BuildScene(10);
    GameObject* hand = Glass()->hintHandTime;
    for (int i = 0; i < 19; ++i) Glass()->Tick();
    EXPECT_FALSE(hand->activeSelf());
    Glass()->Tick();
    EXPECT_TRUE(hand->activeSelf());
    for (int i = 0; i < 5; ++i) Glass()->Tick();
    Drag(SlotCentre(0), ItemOnScreen(0));
    Step();
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_EQ(Glass()->timeCount, 0);
    // Before the glass lesson is done, idling shows nothing.
    tutorial.RunTut(EStateTutorial::USE_HINT);
    for (int i = 0; i < 40; ++i) Glass()->Tick();
    EXPECT_FALSE(hand->activeSelf());
}

TEST_F(HintButtonsTest, TheNeedleTurnsClockwiseAtItsSpeedAndSettlesOnTheTarget) {
    BuildScene(10);
    Give(EItemHint::Direction, 1);
    Compass()->ExcuteItem();
    ObjectCompass* dial = Dial();
    // A target straight to the right of the needle, which points up.
    ItemInMap* target = map->GetItemIndex(0);
    const Vec2 needleScreen = UiScreenRect(dial->IconCompass->gameObject())->center();
    target->transform().SetPosition(
        camera->CameraMain->ScreenToWorldPoint({needleScreen.x + 200, needleScreen.y}));
    dial->IconCompass->localRotation = 0;
    Step();
    const float oneFrame = dial->RotationSpeed * Engine::kHeadlessDelta;
    float turned = dial->IconCompass->localRotation;
    EXPECT_NEAR(turned, -oneFrame, 1e-3f);  // clockwise: negative degrees
    play_test::Frames(3);
    // Within one step of pointing right (-90 degrees, that is 270).
    float z = std::fmod(dial->IconCompass->localRotation + 720.0f, 360.0f);
    EXPECT_NEAR(z, 270.0f, oneFrame + 1e-3f);
}

TEST_F(HintButtonsTest, TheRingEmptiesOverTheLifetimeAndASecondCompassRestartsIt) {
    BuildScene(10);
    Give(EItemHint::Direction, 2);
    Compass()->ExcuteItem();
    Step();
    ObjectCompass* dial = Dial();
    EXPECT_NEAR(dial->iconCountDown->fillAmount, 1.0f, 0.01f);
    play_test::Frames(10);
    EXPECT_NEAR(dial->iconCountDown->fillAmount, 0.5f, 0.02f);
    Compass()->ExcuteItem();
    Step();
    EXPECT_NEAR(dial->iconCountDown->fillAmount, 1.0f, 0.01f);
    play_test::Frames(19.5f);
    EXPECT_TRUE(dial->gameObject()->activeInHierarchy());
    EXPECT_LT(dial->iconCountDown->fillAmount, 0.05f);
    play_test::Frames(1);
    EXPECT_FALSE(dial->gameObject()->activeInHierarchy());
    EXPECT_EQ(Count(EItemHint::Direction), 0);
}

}  // namespace
}  // namespace hud_test

namespace hud_test {
namespace {

// A new player's lesson in the first level, over the HUD.
class LessonTest : public HintButtonsTest {
  protected:
    void SetUp() override {
        HintButtonsTest::SetUp();
        tutorial.lstTut.clear();
        tutorial.LoadData();  // nothing saved yet: both steps to do
        ASSERT_FALSE(tutorial.IsDoneAllTut);
    }
    bool MaskShown() const { return hud->MaskBlack->activeInHierarchy(); }
};

TEST_F(LessonTest, TheHandRunsWithTheCameraLockedUntilAStickerIsPlaced) {
    BuildScene(10);
    EXPECT_TRUE(tutorial.IsActive(EStateTutorial::SELECT_ITEM_FIRST));
    EXPECT_TRUE(hud->handTutorial->activeInHierarchy());
    EXPECT_EQ(hud->endTr.Get(), map->GetItemIndex(0));
    // The hand goes from the slot to the sticker's spot and back, again and again.
    const Vec2 slot = UiScreenToWorld(UiScreenRect(hud->GetItemInSelect(0)->gameObject())->center());
    const Vec2 spot = UiScreenToWorld(ItemOnScreen(0));
    int nearSpot = 0, backAtSlot = 0;
    bool wasAtSlot = true;
    for (float t = 0; t < 8; t += Engine::kHeadlessDelta) {
        Step();
        const Vec2 p = hud->handTutorial->transform().position();
        nearSpot += (p - spot).Length() < hud->sizeCheck * 1.5f;
        const bool atSlot = (p - slot).Length() < 25;
        backAtSlot += atSlot && !wasAtSlot;
        wasAtSlot = atSlot;
    }
    EXPECT_GT(nearSpot, 0);
    EXPECT_GE(backAtSlot, 2);
    EXPECT_TRUE(camera->breakCamera);
    // A line of text says what to do, clear of the slot and the spot the hand goes between.
    EXPECT_EQ(hud->LessonKey(), UIGamePlay::kLessonDragKey);
    ASSERT_TRUE(hud->lessonText->activeInHierarchy());
    auto line = UiScreenRect(hud->lessonText->transform().GetChild(0)->gameObject());
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->Contains(ItemOnScreen(0)));
    EXPECT_FALSE(line->Contains(SlotCentre(0)));

    Drag(SlotCentre(0), ItemOnScreen(0));
    Step();
    EXPECT_FALSE(hud->handTutorial->activeInHierarchy());
    EXPECT_TRUE(tutorial.IsDoneTutState(EStateTutorial::SELECT_ITEM_FIRST));
    EXPECT_FALSE(camera->breakCamera);
    EXPECT_FALSE(MaskShown());
    play_test::Frames(1.2f);
    EXPECT_TRUE(MaskShown());
    EXPECT_TRUE(tutorial.IsActive(EStateTutorial::USE_HINT));

    EXPECT_EQ(hud->LessonKey(), UIGamePlay::kLessonGlassKey);

    Glass()->ExcuteItem();
    EXPECT_FALSE(MaskShown());
    EXPECT_TRUE(tutorial.IsDoneAllTut);
    Step();
    EXPECT_EQ(hud->LessonKey(), "");
    EXPECT_FALSE(hud->lessonText->activeInHierarchy());
}

TEST_F(LessonTest, TheGlassLessonGivesAGlassOnlyToAPlayerWithout) {
    struct Case {
        int before, after;
    };
    for (Case c : {Case{0, 1}, Case{3, 3}}) {
        SCOPED_TRACE(c.before);
        ResetEverything();
        SetUp();
        Give(EItemHint::Glass, c.before);
        BuildScene(10);
        Drag(SlotCentre(0), ItemOnScreen(0));
        play_test::Frames(1.5f);
        EXPECT_EQ(Count(EItemHint::Glass), c.after);
        // Only once: another find gives nothing more.
        Drag(SlotCentre(0), ItemOnScreen(1));
        play_test::Frames(1.5f);
        EXPECT_EQ(Count(EItemHint::Glass), c.after);
    }
}

// The phone turns (or the window changes shape) while the mask shows: its hole moves with the
// glass button, wherever the new layout put it, and nothing else shows through.
TEST_F(LessonTest, TheMasksHoleFollowsTheGlassWhenTheWindowChangesShape) {
    BuildScene(10);
    Drag(SlotCentre(0), ItemOnScreen(0));
    play_test::Frames(1.2f);
    ASSERT_TRUE(MaskShown());
    // The round cut over the hole shades its square's corners, not the circle inside them.
    const auto shaded = [&](Vec2 p) {
        for (int i = 0; i < hud->MaskBlack->transform().childCount(); ++i) {
            GameObject* shade = hud->MaskBlack->transform().GetChild(i)->gameObject();
            auto r = UiScreenRect(shade);
            if (!r || !r->Contains(p)) continue;
            if (shade->name != "Round Hole") return true;
            if ((p - r->center()).Length() > std::min(r->w, r->h) / 2) return true;
        }
        return false;
    };
    struct Size {
        int w, h;
    };
    Rect before;
    for (const Size size :
         {Size{540, 960}, Size{960, 540}, Size{640, 360}, Size{1280, 720}, Size{360, 640}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        Camera::SetScreenSize(size.w, size.h);
        Step();
        Step();
        ASSERT_TRUE(MaskShown()) << "a new shape is no press elsewhere";
        auto glass = UiScreenRect(Glass()->gameObject());
        ASSERT_TRUE(glass);
        if (size.w == 960) {
            EXPECT_FALSE(*glass == before) << "the turn moved the glass";
        }
        before = *glass;
        EXPECT_FALSE(shaded(glass->center())) << "the glass shows through the hole";
        const float m = 4;  // just outside each of the glass's edges: dark
        EXPECT_TRUE(shaded({glass->x - m, glass->center().y}));
        EXPECT_TRUE(shaded({glass->xMax() + m, glass->center().y}));
        EXPECT_TRUE(shaded({glass->center().x, glass->y - m}));
        EXPECT_TRUE(shaded({glass->center().x, glass->yMax() + m}));
        // Round, as the button: its square's corners are dark, the button's own round face is not.
        const float corner = glass->w * 0.08f;
        EXPECT_TRUE(shaded({glass->x + corner, glass->y + corner})) << "a square hole";
        EXPECT_TRUE(shaded({glass->xMax() - corner, glass->yMax() - corner})) << "a square hole";
        EXPECT_FALSE(shaded({glass->x + glass->w * 0.2f, glass->center().y}));
        // The lesson's line is beside the glass, never over it.
        ASSERT_EQ(hud->LessonKey(), UIGamePlay::kLessonGlassKey);
        auto line = UiScreenRect(hud->lessonText->transform().GetChild(0)->gameObject());
        ASSERT_TRUE(line);
        EXPECT_FALSE(line->Overlaps(*glass));
        EXPECT_TRUE(Rect(0, 0, size.w, size.h).Contains(line->center()));
    }
    Glass()->ExcuteItem();
    EXPECT_FALSE(MaskShown());
}

TEST_F(LessonTest, APressElsewhereLetsTheMaskGoAndTheGlassLessonWaitsForTheNextLevel) {
    BuildScene(10);
    Drag(SlotCentre(0), ItemOnScreen(0));
    play_test::Frames(1.2f);
    ASSERT_TRUE(MaskShown());

    // The player plays on instead: the first press lets the mask go, and the drag still works.
    Drag(SlotCentre(0), ItemOnScreen(1));
    Step();
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(store.GetCountFoundCurrent(), 2) << "the press that let the mask go placed its sticker";
    EXPECT_FALSE(tutorial.IsDoneTutState(EStateTutorial::USE_HINT));
    play_test::Frames(3);
    EXPECT_FALSE(MaskShown()) << "not again in the same level";

    // The next level (a new scene over the same saved state) brings the lesson back, and the
    // glass ends it.
    tutorial.SaveData();
    ResetEverything();
    SetUp();
    BuildScene(10);
    EXPECT_FALSE(hud->handTutorial->activeInHierarchy());
    play_test::Frames(1.2f);
    ASSERT_TRUE(MaskShown());
    EXPECT_EQ(hud->LessonKey(), UIGamePlay::kLessonGlassKey);

    Glass()->ExcuteItem();
    EXPECT_FALSE(MaskShown());
    EXPECT_TRUE(tutorial.IsDoneAllTut);
    Step();
    EXPECT_EQ(hud->LessonKey(), "");
    EXPECT_FALSE(hud->lessonText->activeInHierarchy());
}

TEST_F(LessonTest, NoGlassLessonWhereTheGlassCannotBePressed) {
    struct Case {
        const char* name;
        bool cleared;      // the level is a cleared picture being looked at
        bool hideButtons;  // the hint buttons go away while the mask is up
    };
    for (Case c : {Case{"a cleared picture", true, false}, Case{"the glass button goes away", false, true}}) {
        SCOPED_TRACE(c.name);
        ResetEverything();
        SetUp();
        tutorial.DoneState(EStateTutorial::SELECT_ITEM_FIRST);
        store.SetClearMap(EModeGamePlay::MAIN, 2, c.cleared);
        BuildScene(10);
        play_test::Frames(c.hideButtons ? 1.2f : 3);
        if (c.cleared) {
            EXPECT_FALSE(MaskShown());
            EXPECT_FALSE(tutorial.IsActive(EStateTutorial::USE_HINT));
            EXPECT_EQ(Count(EItemHint::Glass), 0) << "no free glass for a lesson that does not run";
        } else {
            ASSERT_TRUE(MaskShown());
            hud->hintHandleContainer->SetActive(false);
            Step();
            EXPECT_FALSE(MaskShown()) << "no dim pointing at nothing";
        }
        EXPECT_FALSE(tutorial.IsDoneTutState(EStateTutorial::USE_HINT)) << "the lesson waits";
    }
}

TEST_F(LessonTest, WithEveryStickerFoundTheStepRunsWithoutAHand) {
    BuildScene(3, {0, 1, 2});
    EXPECT_TRUE(tutorial.IsActive(EStateTutorial::SELECT_ITEM_FIRST));
    EXPECT_FALSE(hud->handTutorial->activeInHierarchy());
}

}  // namespace
}  // namespace hud_test
