// The items bar: the three lowest-numbered missing stickers, refilled after each find, the
// progress caption, fewer slots near the end, and no numbers in the hard mode.

#include "HudFixture.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/play/ItemInSelectBar.h"

namespace hud_test {
namespace {

class SelectBarTest : public HudFixture {
  protected:
    // The item numbers the visible slots show, left to right.
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (int i = 0; i < SelectBar::kSlotCount; ++i) {
            ItemInSelectBar* slot = hud->selectBar->GetItemInBar(i);
            if (slot->gameObject()->activeSelf()) out.push_back(std::stoi(slot->number->text));
        }
        return out;
    }
    std::string Caption() const { return hud->selectBar->quantityProgress->text; }
};

TEST_F(SelectBarTest, ShowsTheThreeLowestMissingItemsAndRefillsAfterAFind) {
    BuildScene(10, {0, 2});
    EXPECT_EQ(Shown(), (std::vector<int>{2, 4, 5}));  // items 1, 3, 4 (numbers are index + 1)
    EXPECT_EQ(Caption(), "<color=#FFBF00> Sticker: </color>2/10");
    EXPECT_EQ(hud->selectBar->anim->currentState(), "START");

    store.FindItem(3);  // through the store, as a correct drop does
    EXPECT_EQ(Shown(), (std::vector<int>{2, 5, 6}));
    EXPECT_EQ(Caption(), "<color=#FFBF00> Sticker: </color>3/10");
    EXPECT_EQ(hud->selectBar->GetItemIndex(1)->index, 4);
    Step();
    EXPECT_EQ(hud->selectBar->anim->currentState(), "END 3");
}

TEST_F(SelectBarTest, FewerSlotsNearTheEndAndNoneWhenAllAreFound) {
    BuildScene(10, {0, 1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(Shown(), (std::vector<int>{9, 10}));
    EXPECT_FALSE(hud->selectBar->GetItemInBar(2)->gameObject()->activeSelf());

    store.FindItem(8);
    Step();
    EXPECT_EQ(Shown(), (std::vector<int>{10}));
    EXPECT_EQ(hud->selectBar->anim->currentState(), "END 1");

    store.FindItem(9);
    Step();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(hud->selectBar->anim->currentState(), "END 1");  // nothing plays with none left
    EXPECT_EQ(Caption(), "<color=#FFBF00> Sticker: </color>10/10");
}

TEST_F(SelectBarTest, HardModeShowsNoNumbers) {
    BuildScene();
    for (EModeGamePlay mode : {EModeGamePlay::MODE_HARD, EModeGamePlay::MAIN}) {
        Play(mode, 2);
        hud->InitUIGame();
        for (int i = 0; i < SelectBar::kSlotCount; ++i)
            EXPECT_EQ(hud->selectBar->GetItemInBar(i)->handleNumber->activeInHierarchy(),
                      mode != EModeGamePlay::MODE_HARD)
                << ModeName(mode) << " slot " << i;
    }
}

TEST_F(SelectBarTest, LiftingOneSlotAndLoweringAll) {
    BuildScene();
    SelectBar* bar = hud->selectBar;
    bar->SelectIndex(1, true);
    bar->SelectIndex(7, true);  // outside the bar: ignored
    EXPECT_TRUE(bar->GetItemInBar(0)->iconFull->gameObject()->activeSelf());
    EXPECT_FALSE(bar->GetItemInBar(1)->iconFull->gameObject()->activeSelf());
    bar->SelectIndex(0, false);
    for (int i = 0; i < SelectBar::kSlotCount; ++i)
        EXPECT_TRUE(bar->GetItemInBar(i)->iconFull->gameObject()->activeSelf());
}

}  // namespace
}  // namespace hud_test
