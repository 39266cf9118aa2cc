// The play HUD: a cleared level shows only the viewing interface, and each mode shows its own
// pieces (the items bar, the challenge hearts, the endless clock, the DIY group).

#include "HudFixture.h"

namespace hud_test {
namespace {

class HudTest : public HudFixture {
  protected:
    bool Shown(const char* path) const {
        Transform* t = hud->transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t && t->gameObject()->activeInHierarchy();
    }
};

TEST_F(HudTest, AClearedLevelShowsOnlyTheViewingInterface) {
    BuildScene();
    EXPECT_TRUE(Shown("Mode Normal/Items Bar/Select Bar"));
    EXPECT_TRUE(Shown("Button Quest"));
    EXPECT_FALSE(Shown("View Mode/Completed Banner"));

    store.SetClearMap(EModeGamePlay::MAIN, 2, true);
    hud->InitUIGame();
    EXPECT_FALSE(Shown("Mode Normal/Items Bar/Select Bar"));
    EXPECT_FALSE(Shown("Mode Normal/Hint Buttons"));
    EXPECT_FALSE(Shown("Button Quest"));
    EXPECT_FALSE(Shown("Button Shop"));
    EXPECT_TRUE(Shown("View Mode/Completed Banner"));
    EXPECT_TRUE(Shown("Button Home"));
    EXPECT_TRUE(Shown("Button Download"));
}

TEST_F(HudTest, EachModeShowsItsOwnPieces) {
    BuildScene();
    struct Case {
        EModeGamePlay mode;
        bool bar, hearts, clock, diy;
    };
    const Case cases[] = {
        {EModeGamePlay::MAIN, true, false, false, false},
        {EModeGamePlay::MODE_CHALLENGE, true, true, false, false},
        {EModeGamePlay::MODE_ENDLESS, true, false, true, false},
        {EModeGamePlay::MODE_DIY, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ModeName(c.mode));
        Play(c.mode, 0);
        hud->InitUIGame();
        EXPECT_EQ(Shown("Mode Normal/Items Bar/Select Bar"), c.bar);
        EXPECT_EQ(Shown("Mode Normal/Hint Buttons/Button Hint Glass"), c.bar);
        EXPECT_EQ(Shown("Hearts/Heart 2"), c.hearts);
        EXPECT_EQ(Shown("Endless Clock"), c.clock);
        EXPECT_EQ(Shown("Mode DIY"), c.diy);
    }
    // A challenge map already completed shows no hearts.
    store.SetDoneMapChallenge = [](int, bool) {};
    store.IsDoneMapChallenge = [](int i) { return i == 0; };
    Play(EModeGamePlay::MODE_CHALLENGE, 0);
    hud->InitUIGame();
    EXPECT_FALSE(Shown("Hearts"));
}

}  // namespace
}  // namespace hud_test
