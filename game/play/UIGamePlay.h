#pragma once
// The play scene's interface: the items bar, the home, download and shop buttons, the quest
// button, the hint buttons, the challenge hearts and the endless clock, the gift-fly banner and
// the first-play lesson's hand and mask. It prepares them when a level starts (InitUIGame),
// hides the play interface while a cleared picture is looked at (InitHideView), and forwards the
// play-scene controller's bar calls to the bar.
//
// The hint buttons ("Hint Buttons", see HintHandleContainer) work in every mode with a map; the
// challenge's hearts ("Hearts", see ControllerTurnHeartUI) show the lives left on a day not yet
// won; the endless clock ("Endless Clock", see ControllerCountEndless) shows in its mode. In the
// challenge the home button asks first ("UI Popup Warning"): leaving loses the day's progress.
//
// The lesson of a new player: the hand ("Tutorial Hand") drags from the first bar slot to the
// first sticker's spot while the camera stays on it; after the first find, a second later, the
// mask ("Tutorial Mask") dims everything but the glass button. Using the glass ends the lesson;
// a press anywhere else lets the mask go and the glass lesson waits for the next level where the
// glass button is there to press (never over a cleared or won picture).
//
// Object layout (made by Create): the canvas "UI Game Play" with "Button Home", "Button Shop",
// "Button Download", "Button Quest", "Key Counter", "Gem Counter", "Hearts", "Endless Clock", "Mode Normal"
// (the "Items Bar" holding the "Select Bar", and the hint buttons), "Mode DIY" (the "DIY Bar"), "Gift Fly",
// "Completed Banner", "Tutorial Mask", "Tutorial Hand" and "Tutorial Text".

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"
#include "game/core/GameVocabulary.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Transform;
}  // namespace engine
class SelectBar;
class SelectBarDIY;
class ItemSelectDIY;
class ItemInMap;
class ItemInSelectBar;
class ButtonRewardItem;
class UIGemController;
class UIKeyItemController;
class HintHandleContainer;
class ControllerTurnHeartUI;

class ControllerCountEndless;
class UIGamePlay : public engine::Component {
  public:
    static constexpr const char* kHandName = "Tutorial Hand";
    static constexpr const char* kMaskName = "Tutorial Mask";
    static constexpr const char* kPlacementDownload = ConstantString::ui_ingame;
    static constexpr const char* kWarningTitle = "WARNING";
    static constexpr const char* kWarningLeaveChallenge = "If you exit, your progress will not be saved.";
    // Their keys in the string table (the texts above are the English entries).
    static constexpr const char* kWarningTitleKey = "title.warning";
    static constexpr const char* kWarningLeaveChallengeKey = "play.leave_challenge";

    std::vector<engine::GameObject*> uiHideInView;  // shown while playing
    std::vector<engine::GameObject*> uiShowInView;  // shown while a cleared picture is viewed
    SelectBar* selectBar = nullptr;
    engine::GameObject* normalModeAll = nullptr;
    engine::GameObject* normalModeDIY = nullptr;
    SelectBarDIY* selectBarDIY = nullptr;  // in normalModeDIY
    engine::GameObject* hintHandleContainer = nullptr;
    HintHandleContainer* hintButtons = nullptr;  // on hintHandleContainer
    ButtonRewardItem* rewardItem = nullptr;
    engine::Animator* GiftFly = nullptr;      // state "Show"
    engine::Animator* TopAnim = nullptr;      // trigger "Reward"
    engine::GameObject* MaskBlack = nullptr;  // "Tutorial Mask": dark all round a hole
    engine::GameObject* controllerHear = nullptr;
    ControllerTurnHeartUI* heartUI = nullptr;  // on controllerHear
    engine::GameObject* controllerEndless = nullptr;
    ControllerCountEndless* countEndless = nullptr;  // the clock on controllerEndless
    engine::Button* buttonHome = nullptr;
    engine::Button* buttonDownload = nullptr;
    engine::Button* buttonShop = nullptr;
    UIKeyItemController* keyCounter = nullptr;  // "Key Counter"
    UIGemController* gemCounter = nullptr;      // "Gem Counter"

    void InitUIGame();
    void InitHideView();

    void SelectIndex(int slot, bool check);
    ItemInMap* GetItemInMapIndex(int slot) const;
    ItemInSelectBar* GetItemInSelect(int slot) const;
    void SelectIndexDIY(int id, bool check);
    ItemSelectDIY* GetItemInMapDIY(int id) const;
    void MouseUpDIY();

    // The win sequence: the items bar leaves as the picture turns to colour.
    void HideBarOnWin();

    void ShowUIFlyGift();
    void AnimReward();

    // The first-play lesson: the hand dragging from the first bar slot to the first sticker's
    // spot, then the mask around the glass button.
    engine::GameObject* handTutorial = nullptr;
    float speedMove = 3;   // the hand's approach rate (per second)
    float sizeCheck = 10;  // arrival distance, window pixels
    engine::Ref<ItemInMap> endTr;
    engine::Vec2 endPosHint;  // the target, in interface world units
    bool isActiveTut = false;
    bool countDown = false;  // fading out and back to the slot
    float timeCount = 0;
    bool changeState = false;
    bool InitEvet = false;

    void RunTutorial(EStateTutorial state);
    void SetTutHintHandle(bool on);
    void SelectItem(int index);
    engine::Routine WaitForShowTut();
    // Places the mask's hole over `screenRect` (window pixels): round, as the button it frames.
    void SetupBlackMask(engine::Rect screenRect);
    // The lesson's line of text ("Tutorial Text"), shown with each lesson's hand or mask and
    // placed clear of the hand's way and its target: the string table's key of the line showing,
    // empty for none.
    engine::GameObject* lessonText = nullptr;
    const std::string& LessonKey() const { return lessonKey_; }
    static constexpr const char* kLessonTextName = "Tutorial Text";
    static constexpr const char* kLessonDragKey = "tutorial.drag_sticker";
    static constexpr const char* kLessonGlassKey = "tutorial.use_glass";
    static constexpr const char* kLessonRoomKey = "tutorial.open_room";
    void SetActiveBlackMask(bool on);

    void ButtonHomeClick();
    void ButtonDownloadClick();
    void ButtonShopClick();

    // Builds the HUD on its own canvas (a root of the active scene).
    static UIGamePlay* Create();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Listen(engine::Button* button, void (UIGamePlay::*action)());
    void MoveHand();
    bool GlassLessonPossible() const;
    void FollowGlassWithMask();
    void PlaceLessonText();
    engine::SignalHandle findHandle_;
    std::string lessonKey_;
    engine::Rect maskHole_;  // where the mask's hole was last put
};
