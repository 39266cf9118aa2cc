#pragma once
// The rows of a bundle on show, shared by the reward popup and the chest's contents: one tile per
// part that holds something ("Reward Glass", "Reward Compass", "Reward Key", "Reward Gem", each
// with its "Icon" and "Quantity"), side by side and centred.

#include "engine/core/Math.h"
#include "game/hints/PackageReward.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

struct RewardRows {
    static constexpr float kRowWidth = 200;
    static constexpr float kRowGap = 20;

    engine::GameObject* rwGlass = nullptr;
    engine::GameObject* rwDirection = nullptr;
    engine::GameObject* rwKey = nullptr;
    engine::GameObject* rwGem = nullptr;
    engine::Text* quantityGlass = nullptr;
    engine::Text* quantityDirection = nullptr;
    engine::Text* quantityKey = nullptr;
    engine::Text* quantityGem = nullptr;

    // The four tiles under `panel`, on the line at height `y`.
    void MakeRows(engine::Transform* panel, float y);
    // Shows the rows of the parts of `pack` above 0 with their amounts ("x5").
    void ShowRows(const PackageReward& pack);
    // Hands `granted` over on screen: each part's icons fly from its row (from `fallback` when
    // the row is not shown) to its counter (rewardgrant::ShowReceived).
    void FlyRows(const PackageReward& granted, engine::Transform* fallback) const;
};
