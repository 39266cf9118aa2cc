#pragma once
// The endless event popup ("Popup/UI Popup Endless"): the time left in the event, the milestones
// with a bar of the stickers found in the endless map, the leaderboard (a recycling list of
// ElementRank rows, "Leaderboard Row <place>" with the place from 1; rows scrolled off may not
// exist) with the player's own row pinned below it ("Leaderboard Self"), and a play button that
// starts the endless map (to look at it again once cleared). It closes itself when the event
// closes and when the change-name popup sends the player to the shop; the board reloads after a
// name change.
//
// Object layout (RegisterPrefab): "UI Popup Endless" (backdrop and "Panel" with "Title", "Button
// Close", "CountDown", "Milestones" with "Milestone 0".., "Progress" with "Fill" and "Found",
// "Leaderboard" with its rows, "Leaderboard Self", "Button Play").

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "game/ui/kit/UIBase.h"

namespace engine {
class Button;
class ScrollList;
class Text;
class UIImage;
}  // namespace engine
class ElementRank;
class QuestEndlessEvent;
class TimerSystem;
class EventEndlessController;
class RankController;

class UIPopupEndless : public UIBase {
  public:
    static constexpr const char* kPath = "Popup/UI Popup Endless";
    static constexpr const char* kObjectName = "UI Popup Endless";
    static constexpr float kRowHeight = 130;  // SizeViewChild

    engine::Text* CountDown = nullptr;
    std::vector<QuestEndlessEvent*> questEndless;
    engine::UIImage* progress = nullptr;
    engine::Text* found = nullptr;
    engine::ScrollList* EnhancedRank = nullptr;
    ElementRank* SelfInfo = nullptr;
    engine::Button* buttonPlay = nullptr;
    float sizeStock = 820;
    int maxItem = 62;
    bool FakeAnim = false;

    void LoadData();
    // Shows the popup with its data (the lobby's registry opens it with Show).
    void Show() override;
    void Tick();
    void ClickPlayGame();
    // Fills the board from the leaderboard: rows, then the pinned row.
    void InitData();

    static void RegisterPrefab();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::SignalHandle goToShop_{}, close_{}, tick_{}, changeName_{};
    engine::Ref<TimerSystem> ticker_;
    // What it listens to, to let go only of what still exists.
    EventEndlessController* event_ = nullptr;
    RankController* rank_ = nullptr;
};
