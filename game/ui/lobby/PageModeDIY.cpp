/*
 * Lays out a scrolling grid of background tiles and lays it out again when the page changes size.
 * Build makes the title and the scroll view, adds one tile for each catalogue entry, then calls
 * Arrange before LoadData. Arrange works out the columns, the tile positions and the scroll
 * height, and records the page size it used. LateUpdate compares the current size with that
 * record.
 */
#include "game/ui/lobby/PageModeDIY.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/levels/DataSystem.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/lobby/ButtonSelectDIY.h"

using namespace engine;

namespace {

constexpr float kColumnX = 240;  // tile centres either side of the middle
constexpr float kColumnPitch = 2 * kColumnX;
constexpr float kTitleHeight = 120;  // the title above the view the tiles scroll in
constexpr float kFirstRowTop = 20, kRowPitch = 420, kTileHeight = 380;

}  // namespace

void PageModeDIY::LoadData() {
    for (ButtonSelectDIY* button : lstButton)
        if (button) button->InitUIButton();
}

void PageModeDIY::Arrange() {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    const Rect page = rt->rect();
    const Canvas* canvas = RootCanvasOf(gameObject());
    const bool wide = canvas && canvas->isLandscape();
    // On a wide page of 1500 units the next line gives 1500 / 480 = 3 columns. The upper bound is
    // max(2, n) because clamp needs its low bound not to exceed its high one, which n alone would
    // break with 0 or 1 tiles.
    const int n = static_cast<int>(lstButton.size());
    // Upright, two a line; on a wide page as many as the width holds.
    columns_ = wide ? std::clamp(static_cast<int>(page.w / kColumnPitch), 2, std::max(2, n)) : 2;
    for (int k = 0; k < n; ++k) {
        // An empty entry keeps its slot, so the later tiles do not move up.
        if (!lstButton[k]) continue;
        const int line = k / columns_, col = k % columns_;
        const int inLine = std::min(columns_, n - line * columns_);
        lstButton[k]->gameObject()->GetComponent<RectTransform>()->anchoredPosition = {
            (col - (inLine - 1) / 2.0f) * kColumnPitch, -(kFirstRowTop + line * kRowPitch)};
    }
    // Rounds up: 5 tiles in 2 columns make (5 + 1) / 2 = 3 rows, and so a content height of 20 + 2
    // * 420 + 380 + 20 = 1260.
    const int rows = (n + columns_ - 1) / columns_;
    if (view_)
        view_->contentHeight =
            rows > 0 ? kFirstRowTop + (rows - 1) * kRowPitch + kTileHeight + kFirstRowTop : 0;
    arrangedFor_ = page.w;
    arrangedHeight_ = page.h;
}

void PageModeDIY::LateUpdate() {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    const Rect page = rt->rect();
    if (std::abs(page.w - arrangedFor_) > 0.5f || std::abs(page.h - arrangedHeight_) > 0.5f) Arrange();
}

PageModeDIY* PageModeDIY::Build(Transform* page) {
    // The title hangs from the page's top edge, just above the tiles.
    Text* title = uishell::MakeText("Title", page, {0, -8}, {900, 120},
                                    engine::TextKey("page_mode_d_i_y.diy"), 72, uishell::kCoral);
    title->rectTransform()->anchorMin = title->rectTransform()->anchorMax = {0.5f, 1};
    title->rectTransform()->pivot = {0.5f, 1};
    auto* diy = page->gameObject()->AddComponent<PageModeDIY>();
    // The tiles in a view under the title that scrolls when they are more than it shows.
    GameObject* tiles = CreateUiObject("Backgrounds", page);
    auto* rt = tiles->GetComponent<RectTransform>();
    rt->Stretch();
    // Stretching ties the size to the page, so this takes 120 off its height. Moving the centre
    // down by 60 then puts the whole gap at the top, for the title.
    rt->sizeDelta.y = -kTitleHeight;
    rt->anchoredPosition.y = -kTitleHeight / 2;
    diy->view_ = tiles->AddComponent<ScrollView>();
    if (const DataSystem* catalogue = DataSystem::Instance)
        for (const auto& [index, bg] : catalogue->DataDIY.DictBG) {
            ButtonSelectDIY* tile = ButtonSelectDIY::Create(&diy->view_->content()->transform(), index);
            auto* trt = tile->gameObject()->GetComponent<RectTransform>();
            // Arrange counts y downwards from the content's top edge and x from its middle, which
            // holds only with these anchors and this pivot.
            trt->anchorMin = trt->anchorMax = {0.5f, 1};
            trt->pivot = {0.5f, 1};
            diy->lstButton.push_back(tile);
        }
    diy->Arrange();
    diy->LoadData();
    return diy;
}
