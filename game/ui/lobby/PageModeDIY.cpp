#include "game/ui/lobby/PageModeDIY.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/levels/DataSystem.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/lobby/ButtonSelectDIY.h"

using namespace engine;

namespace {

constexpr float kColumnX = 240;  // tile centres either side of the middle
constexpr float kFirstRowY = 380, kRowPitch = 420;
constexpr float kColumnPitch = 2 * kColumnX;
constexpr float kTitleRoom = 128;  // the title's height and its gap from the page's top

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
    const int n = static_cast<int>(lstButton.size());
    // Upright, two a line from the reference's first row; on a wide page as many as the width
    // holds, the first line under the title.
    columns_ = 2;
    float firstY = kFirstRowY;
    if (wide) {
        columns_ = std::clamp(static_cast<int>(page.w / kColumnPitch), 2, std::max(2, n));
        const float tileHeight = n > 0 && lstButton[0]
                                     ? lstButton[0]->gameObject()->GetComponent<RectTransform>()->sizeDelta.y
                                     : 0;
        firstY = page.h / 2 - kTitleRoom - tileHeight / 2 - 10;
    }
    for (int k = 0; k < n; ++k) {
        if (!lstButton[k]) continue;
        const int line = k / columns_, col = k % columns_;
        const int inLine = std::min(columns_, n - line * columns_);
        lstButton[k]->gameObject()->GetComponent<RectTransform>()->anchoredPosition = {
            (col - (inLine - 1) / 2.0f) * kColumnPitch, firstY - line * kRowPitch};
    }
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
    GameObject* tiles = CreateUiObject("Backgrounds", page);
    tiles->GetComponent<RectTransform>()->Stretch();
    int n = 0;
    if (const DataSystem* catalogue = DataSystem::Instance)
        for (const auto& [index, bg] : catalogue->DataDIY.DictBG) {
            ButtonSelectDIY* tile = ButtonSelectDIY::Create(&tiles->transform(), index);
            tile->gameObject()->GetComponent<RectTransform>()->anchoredPosition = {
                n % 2 == 0 ? -kColumnX : kColumnX, kFirstRowY - (n / 2) * kRowPitch};
            diy->lstButton.push_back(tile);
            ++n;
        }
    diy->LoadData();
    return diy;
}
