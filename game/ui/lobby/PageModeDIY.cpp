#include "game/ui/lobby/PageModeDIY.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/levels/DataSystem.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/lobby/ButtonSelectDIY.h"

using namespace engine;

namespace {

constexpr float kColumnX = 240;      // tile centres either side of the middle
constexpr float kTitleHeight = 120;  // the title above the view the tiles scroll in
constexpr float kFirstRowTop = 20, kRowPitch = 420, kTileHeight = 380;

}  // namespace

void PageModeDIY::LoadData() {
    for (ButtonSelectDIY* button : lstButton)
        if (button) button->InitUIButton();
}

PageModeDIY* PageModeDIY::Build(Transform* page) {
    // The title hangs from the page's top edge, just above the tiles.
    Text* title = uishell::MakeText("Title", page, {0, -8}, {900, 120},
                                    engine::TextKey("page_mode_d_i_y.diy"), 72, uishell::kCoral);
    title->rectTransform()->anchorMin = title->rectTransform()->anchorMax = {0.5f, 1};
    title->rectTransform()->pivot = {0.5f, 1};
    auto* diy = page->gameObject()->AddComponent<PageModeDIY>();
    // The tiles, two a row, in a view under the title that scrolls when they are more than it
    // shows.
    GameObject* tiles = CreateUiObject("Backgrounds", page);
    auto* rt = tiles->GetComponent<RectTransform>();
    rt->Stretch();
    rt->sizeDelta.y = -kTitleHeight;
    rt->anchoredPosition.y = -kTitleHeight / 2;
    auto* view = tiles->AddComponent<ScrollView>();
    int n = 0;
    if (const DataSystem* catalogue = DataSystem::Instance)
        for (const auto& [index, bg] : catalogue->DataDIY.DictBG) {
            ButtonSelectDIY* tile = ButtonSelectDIY::Create(&view->content()->transform(), index);
            auto* trt = tile->gameObject()->GetComponent<RectTransform>();
            trt->anchorMin = trt->anchorMax = {0.5f, 1};
            trt->pivot = {0.5f, 1};
            trt->anchoredPosition = {n % 2 == 0 ? -kColumnX : kColumnX,
                                     -(kFirstRowTop + (n / 2) * kRowPitch)};
            diy->lstButton.push_back(tile);
            ++n;
        }
    const int rows = (n + 1) / 2;
    view->contentHeight = rows > 0 ? kFirstRowTop + (rows - 1) * kRowPitch + kTileHeight + kFirstRowTop : 0;
    diy->LoadData();
    return diy;
}
