#pragma once
// One row of the endless leaderboard: the place (a gold, silver or bronze medal for the first
// three, the number otherwise), the name (cut to 8 characters and "..."; shown as written, never
// as markup), the time, and the chest of the first three places. The player's own row is drawn in
// its own colours; its time reads "---" until the endless map is cleared, its chest hides once
// claimed, and a tap on its avatar opens the change-name popup (in the lobby). A tap on the
// player's chest claims it (ClickClaimReward).
//
// Object layout (Create): "<name>" with "Background", "Medal" (with "Rank"), "Avatar" (with "Initial"),
// "Name", "Score" and "Chest".

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/modes/RankController.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
class UIImage;
}  // namespace engine

class ElementRank : public engine::Component {
  public:
    static constexpr float kWidth = 900;
    static constexpr float kHeight = 130;
    static constexpr int kNameShown = 8;

    engine::Text* userName = nullptr;
    engine::Text* userTop = nullptr;
    engine::Text* userScore = nullptr;
    engine::UIImage* background = nullptr;  // bgCurrent / bgTop / bgNormal as a colour
    engine::UIImage* medal = nullptr;       // numTop1..3 / numTopNormal
    engine::UIImage* avatar = nullptr;      // bgUser and khungUser: a disc with the name's initial
    engine::Text* initial = nullptr;
    engine::UIImage* iconChest = nullptr;
    UserDataRankView cacheInfo;

    void SetData(const UserDataRankView& info, bool fakeAnim);
    void ClickAvatar();
    void ClickClaimReward();

    // "Mia" as is; "Sebastian" as "Sebastia...".
    static std::string ShownName(const std::string& name);

    static ElementRank* Create(const std::string& name, engine::Transform* parent);

  private:
    void ShowRank(int shown);
};
