/*
 * Builds four reward tiles once, then reuses them for whatever bundle is shown. MakeRows must come
 * first, as it fills the object and text pointers that ShowRows and FlyRows read; a row still null
 * is skipped. ShowRows decides which tiles are active and where they stand, and FlyRows relies on
 * that result to choose where the icons start.
 */
#include "game/ui/kit/RewardRows.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/RewardGrant.h"
#include "game/ui/kit/UiShellStyle.h"

using namespace engine;

void RewardRows::MakeRows(Transform* panel, float y) {
    auto row = [panel, y](const char* name, const char* icon, GameObject*& rowField, Text*& quantity) {
        UIImage* tile = uishell::MakeImage(name, panel, {0, y}, {kRowWidth, 260}, uishell::kSand);
        // The tile is display only, so it lets presses through to what lies behind it.
        tile->raycastTarget = false;
        popupkit::MakeIcon("Icon", &tile->transform(), icon, {0, 40}, 150);
        quantity = uishell::MakeText("Quantity", &tile->transform(), {0, -90}, {kRowWidth, 70}, "", 56,
                                     uishell::kBrown);
        rowField = tile->gameObject();
    };
    row("Reward Glass", "icon_glass_color", rwGlass, quantityGlass);
    row("Reward Compass", "icon_compass_color", rwDirection, quantityDirection);
    row("Reward Key", "icon_key", rwKey, quantityKey);
    row("Reward Gem", "icon_gem", rwGem, quantityGem);
}

void RewardRows::ShowRows(const PackageReward& pack) {
    struct Row {
        GameObject* row;
        Text* quantity;
        int count;
    };
    const Row rows[] = {{rwGlass, quantityGlass, pack.QuantityGlass},
                        {rwDirection, quantityDirection, pack.QuantityDirection},
                        {rwKey, quantityKey, pack.QuantityKey},
                        {rwGem, quantityGem, pack.QuantityGem}};
    int shown = 0;
    for (const Row& r : rows) shown += r.count > 0 ? 1 : 0;
    // Centres the visible tiles, whose centres are 220 apart: three start at -220 and go on to 0
    // and 220, while a single one sits at 0. With none shown the value is not used.
    float x = -(shown - 1) * (kRowWidth + kRowGap) / 2;
    for (const Row& r : rows) {
        if (r.quantity) r.quantity->text = "x" + std::to_string(r.count);
        if (!r.row) continue;
        r.row->SetActive(r.count > 0);
        // A hidden row leaves without advancing `x`, so the visible ones close up with no hole
        // between them.
        if (r.count <= 0) continue;
        if (auto* rt = r.row->GetComponent<RectTransform>())
            rt->anchoredPosition = {x, rt->anchoredPosition.y};
        x += kRowWidth + kRowGap;
    }
}

void RewardRows::FlyRows(const PackageReward& granted, Transform* fallback) const {
    const Vec2 origin = fallback ? fallback->position() : Vec2{};
    // A row counts as shown only if its parents are active too. Call FlyRows while the panel is
    // still up, or every part starts from the fallback, or from the zero position when that is
    // null.
    auto at = [origin](GameObject* row) {
        return row && row->activeInHierarchy() ? row->transform().position() : origin;
    };
    rewardgrant::ShowReceived({granted, {at(rwGlass), at(rwDirection), at(rwKey), at(rwGem)}});
}
