#include "game/ui/lobby/PageModeDIY.h"

#include "engine/core/GameObject.h"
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
