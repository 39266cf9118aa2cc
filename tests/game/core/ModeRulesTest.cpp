// The mode table: every row where its mode's value says, a value out of range reading as NONE,
// and the rules the game's design gives each mode.

#include <gtest/gtest.h>

#include "game/core/ModeRules.h"

namespace {

using M = EModeGamePlay;

TEST(ModeRules, EachRowSitsAtItsModesValue) {
    int expected = 0;
    for (const ModeRule& rule : ModeRules::All()) {
        // Lookup by mode depends on this order: a row put in the wrong place would answer for
        // another mode.
        EXPECT_EQ(static_cast<int>(rule.mode), expected) << rule.name;
        // Comparing addresses shows that Of hands back the table's own row and not an equal copy.
        EXPECT_EQ(&ModeRules::Of(rule.mode), &rule) << rule.name;
        ++expected;
    }
    // NONE has the highest value, so the number of rows is its value plus one. A mode added
    // without a row makes the two differ.
    EXPECT_EQ(expected, EnumMaxValue(M::NONE) + 1);
    // The values lie on both sides of the range, as a negative one could slip past a check of the
    // upper end alone.
    for (int bad : {-1, 11, 42}) {
        EXPECT_FALSE(ModeRules::Known(static_cast<M>(bad)));
        EXPECT_EQ(ModeRules::Of(static_cast<M>(bad)).mode, M::NONE) << bad;
    }
}

TEST(ModeRules, AnswerWhatEachModeDoes) {
    // The expected rules are written out again here, so changing a mode in the table also means
    // changing its row in this list.
    struct Case {
        M mode;
        bool numbers, hearts, clock, diy, gems;
        ModeNext next;
        ModePage page;
        float loading;
    } cases[] = {
        {M::MAIN, true, false, false, false, true, ModeNext::MainThenClone, ModePage::Modes, 2.5f},
        {M::MODE_HARD, false, false, false, false, true, ModeNext::SameList, ModePage::Modes, 2.5f},
        {M::MODE_CLONE_LEVEL, true, false, false, false, true, ModeNext::SameList, ModePage::None, 2.5f},
        {M::MODE_TEST, true, false, false, false, false, ModeNext::TestThenMain, ModePage::None, 2.5f},
        {M::MODE_COLLECT, true, false, false, false, true, ModeNext::None, ModePage::Collection, 2.5f},
        {M::MODE_RANDOM_MAP, true, false, false, false, false, ModeNext::None, ModePage::Modes, 2.5f},
        {M::MODE_CHALLENGE, true, true, false, false, true, ModeNext::None, ModePage::Challenge, 2.5f},
        {M::MODE_ENDLESS, true, false, true, false, true, ModeNext::None, ModePage::None, 3.5f},
        {M::MODE_DIY, true, false, false, true, false, ModeNext::None, ModePage::DIY, 2.5f},
    };
    for (const Case& c : cases) {
        const ModeRule& rule = ModeRules::Of(c.mode);
        SCOPED_TRACE(rule.name);
        EXPECT_EQ(rule.showsNumbers, c.numbers);
        EXPECT_EQ(rule.heartsOnMiss, c.hearts);
        EXPECT_EQ(rule.endlessClock, c.clock);
        EXPECT_EQ(rule.diy, c.diy);
        EXPECT_EQ(rule.firstWinGems, c.gems);
        EXPECT_EQ(rule.next, c.next);
        EXPECT_EQ(rule.page, c.page);
        // 2.5 and 3.5 are exact in binary, so comparing the floats for equality is sound.
        EXPECT_EQ(rule.transitionSeconds, c.loading);
    }
    // Only the main run records how far the player got; only the challenge keeps days, not finds.
    for (const ModeRule& rule : ModeRules::All()) {
        // Comparing with a condition checks both directions: the one mode must have the flag, and
        // each other row, NONE included, must not.
        EXPECT_EQ(rule.recordsLevelReach, rule.mode == M::MAIN) << rule.name;
        EXPECT_EQ(rule.savesFoundItems, rule.mode != M::MODE_CHALLENGE) << rule.name;
    }
}

}  // namespace
