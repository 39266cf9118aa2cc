#pragma once
// The lobby's shop page: a vertical scroll view holding the hint counters (magnifying glasses
// and compasses held), the key area with the free-keys pack (one free claim and three claims by
// rewarded video a day) and the gem area (the gems held and how they are earned). Everything is
// the game's own economy: nothing is sold for money.
//
// The lobby's GoToShopKey / GoToShopGem turn to this page and call SnapToKeyArea /
// SnapToGemArea. `LoadData` refreshes the counters and the pack each time the lobby is shown.
//
// Object layout (Build): "Shop Scroll" (the scroll view) with "Content" holding "Title",
// "Hints" ("Hint Glass", "Hint Compass", each with its "Count"), "Key Area" (with "Pack Ads Free")
// and "Gem Area" (with "Gem Count" and the note on earning gems).
//
// In portrait the areas stand one under the other; a landscape page is wide enough for two
// columns (the hints over the gems beside the keys), so it shows them all at once.

#include "game/ui/lobby/LobbyPage.h"

namespace engine {
class RectTransform;
class ScrollView;
class Transform;
}  // namespace engine
class PackAdsFree;
class UIGemController;
class UIHintItemControl;

class PageShop : public LobbyPage {
  public:
    static constexpr float kSnapSeconds = 0.2f;

    PackAdsFree* keyPackAds = nullptr;
    UIHintItemControl* itemGlass = nullptr;
    UIHintItemControl* itemDirection = nullptr;
    UIGemController* gemCount = nullptr;
    engine::ScrollView* scrollRect = nullptr;
    engine::RectTransform* contentPanel = nullptr;
    engine::RectTransform* packKey = nullptr;
    engine::RectTransform* packGem = nullptr;
    engine::RectTransform* title = nullptr;
    engine::RectTransform* hints = nullptr;

    void LoadData() override;
    // Places the areas in one column or (`wide`) two, and sets the scroll's height.
    void Arrange(bool wide);
    // Scrolls so that `target` (a child of the content pinned at its top) is at the top of the
    // view: glides over kSnapSeconds when `isAnimMove`, otherwise jumps, lowered on tall screens
    // by TallScreenCorrection.
    void SnapTo(engine::RectTransform* target, bool isAnimMove);
    void SnapToKeyArea(bool isAnimMove) { SnapTo(packKey, isAnimMove); }
    void SnapToGemArea(bool isAnimMove) { SnapTo(packGem, isAnimMove); }
    void SnapToKeys() { SnapToKeyArea(true); }
    void SnapToGems() { SnapToGemArea(true); }

    // How far an unanimated snap is lowered on a screen of `width` x `height` pixels: on screens
    // taller than 1.9 times their width, height / width * 720 - 1280; otherwise 0.
    static float TallScreenCorrection(float width, float height);

    // Builds the page's content into `page` (a panel that fills the page) and returns it.
    static PageShop* Build(engine::Transform* page);

  protected:
    void LateUpdate() override;

  private:
    int arranged_ = -1;  // the arrangement in place: 0 one column, 1 two
};
