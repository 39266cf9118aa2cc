#pragma once
// The lobby's challenge page: a calendar of daily maps and the day-count milestones under it.
// The calendar shows the week the day counter is in (days 1-7, then 8-14, ...), one tile a day:
// the tile of day d ("Level MODE_CHALLENGE <d-1>") shows "Day d" and plays challenge level d - 1,
// whose picture is the challenge list's map (d - 1) mod its length, so the day of the counter
// always has its free map however long the player keeps coming. What a tile shows and does
// follows its state (ControllerChallenge::TileState):
//   ACTIVE   the current day, not yet started: plays at once (its first, free start);
//   VIDEO    a missed day, or the current day started before: plays after a rewarded video
//            ("rw_replay_challenge");
//   COMPLETE a day won: after an interstitial ("inter_view_challenge") the finished map opens
//            to be looked at;
//   LOCK     a day still to come: nothing.
// The milestones ("Milestone <i>") sit along a bar that nine days fill; one whose day count has
// come pays a random low-rate chest pack once, shown in the reward popup.
//
// The lobby builds the page with `Build` and calls `LoadData` each time it becomes active. The
// lobby's button to this page comes from `MakeButtonModeChallenge` (the challenge introduction
// flies to it).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "game/core/GameVocabulary.h"
#include "game/modes/ControllerChallenge.h"
#include "game/ui/lobby/LobbyPage.h"

namespace engine {
class Button;
class RectTransform;
class GameObject;
class Text;
class Transform;
class UIImage;
struct Sprite;
}  // namespace engine

enum class AdStatus;
class PageModeChallenge;

// One day tile.
class UIItemMapChallenge : public engine::Component {
  public:
    EModeGamePlay modeCache = EModeGamePlay::MODE_CHALLENGE;
    int index = 0;  // the challenge level it plays (day - 1)
    engine::GameObject* _gVideo = nullptr;
    engine::GameObject* _gComplete = nullptr;
    engine::GameObject* _gActive = nullptr;
    engine::GameObject* _gLock = nullptr;
    engine::Text* _txtDay = nullptr;
    engine::UIImage* _iconMap = nullptr;
    std::shared_ptr<engine::Sprite> _sprComplete, _sprLock, _sprUnLock;
    int _day = 0;
    StateItemMapChallenge _state = StateItemMapChallenge::LOCK;
    PageModeChallenge* pageModeChallenge = nullptr;

    void InitInfo(int day);
    void OnClick();
    void OnPlayGame();

  private:
    engine::Routine ViewRoutine();
};

// One day-count milestone.
class ElementQuestModeChallenge : public engine::Component {
  public:
    int index = 0;
    int quantityDay = 0;
    engine::GameObject* GiftOn = nullptr;
    engine::GameObject* GiftOff = nullptr;
    engine::GameObject* Noti = nullptr;
    engine::GameObject* notPass = nullptr;
    engine::GameObject* doPass = nullptr;
    engine::Text* QuantityItem = nullptr;
    bool canClaim = false;

    void LoadData() { UpdateUI(); }
    void UpdateUI();
    void ClaimGift();
};

class PageModeChallenge : public LobbyPage {
  public:
    static constexpr const char* kButtonModeChallenge = "Button Mode Challenge";

    std::vector<UIItemMapChallenge*> _maps;
    int _currentDay = 0;
    bool _isDataLoaded = false;
    std::vector<ElementQuestModeChallenge*> lstElement;
    engine::UIImage* progress = nullptr;
    float sizeStock = 900;

    // How the tiles ask for ads (placement, reward or close action); empty: the game's ads.
    std::function<AdStatus(const std::string&, std::function<void()>)> showRewarded;
    std::function<AdStatus(const std::string&, std::function<void()>)> showInterstitial;

    static constexpr int kDaysPerWeek = 7;

    int CurrentDay() const { return _currentDay; }
    // The first day of the week the calendar shows for a counter value (1, 8, 15, ...).
    static int FirstDayShown(int currentDay);

    // Reads the counter (starting it at 1 on the first visit) and refreshes tiles and milestones.
    // Unlike a page built once, it refreshes on every call: the lobby calls it on each return.
    void LoadData() override;
    void InitMap();
    void InitUIQuest();

    // Builds the page's content into `page` (a panel that fills the page) and returns it.
    static PageModeChallenge* Build(engine::Transform* page);
    // Places the calendar and the streak for the page's shape: upright, the week's tiles four to
    // a line over the streak; on a landscape page (short and wide) the tiles on the left and the
    // title over the streak on the right. Normally done when the shape changes.
    void Arrange();
    // The lobby's button to this page, named "Button Mode Challenge", at `pos` of `parent`;
    // `goToPage` brings the page into view.
    static engine::Button* MakeButtonModeChallenge(engine::Transform* parent, engine::Vec2 pos,
                                                   std::function<void()> goToPage);

  protected:
    void LateUpdate() override;

  private:
    struct Placed {
        engine::RectTransform* rt;
        engine::Vec2 upright;  // its place in portrait, from the page's centre
    };
    std::vector<Placed> streak_;  // the streak's caption, bar and milestones
    engine::RectTransform* title_ = nullptr;
    engine::RectTransform* back_ = nullptr;  // the bar's track
    engine::Vec2 arrangedFor_{-1, -1};
};
