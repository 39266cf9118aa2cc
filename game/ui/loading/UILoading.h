#pragma once
// The game's loading screen, in two kinds. The root controller keeps one of each:
//
// - the transition screen (`Loading`): a sticker picture fills from bottom to top while the
//   dotted text cycles "Loading.." / "Loading..." / "Loading."; it hides itself when full;
// - the start-up screen (`LoadingStartGame`): a bar grows while "Loading {0}%" counts up; when
//   the bar is full it stays at 100 % until the caller ends it with `ForceLoaddingHide`.
//
// Both report each elapsed second of game time and a near-the-end moment (2 s before the end on
// the transition screen, 3 s on the start-up screen) so that the caller can time the app-open
// ad and the first scene. They take their background, sticker art and text outline colour from
// the current art theme of the catalogue (`InitUI`).

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
class UIImage;
}  // namespace engine

class UILoading : public engine::Component {
  public:
    using Action = std::function<void()>;

    // Scene fields.
    engine::Ref<engine::RectTransform> LoadingIcon;  // the start-up bar; its width grows to sizeIcon
    float sizeIcon = 0;                              // the bar's full width, in canvas units
    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::UIImage> animSticker;    // the transition picture, filled 0 -> 1
    engine::Ref<engine::UIImage> animStickerBG;  // the grey picture under it
    engine::Ref<engine::UIImage> BGEvent;        // background
    engine::Ref<engine::Text> textLoading;       // outline of the loading text (drawn behind it)

    // State.
    Action Done;
    engine::Tween tweener;
    engine::Vec2 vectorSize;  // the bar's size at the start (width 0)
    float countTmp = 0;       // whole seconds elapsed
    bool earlyCheck = false;  // the near-the-end callback has been given
    bool checkShowEarly3S = false;

    // The transition screen, for `TimeLoading` seconds of game time. Without a sticker picture
    // nothing is shown and `done` never runs.
    void Loading(float TimeLoading, Action done, Action updateOneSecond, Action Early2Second);
    // The start-up screen, for `TimeLoading` seconds of game time.
    void LoadingStartGame(float TimeLoading, Action done, Action updateOneSecond, Action Early3Second);
    // Runs the start-up bar to full in a moment and hides the screen.
    void ForceLoaddingHide();
    // Closes the screen without any callback.
    void Hide();
    // true: the start-up screen gives no near-the-end callback.
    void StopShowEarly(bool check) { checkShowEarly3S = check; }
    // Applies the current art theme, when the background, the outline and the picture are all there.
    void InitUI();

    // The whole percentage the start-up text shows for a bar `width` wide out of `fullWidth`:
    // the nearest integer, halves going to the even neighbour (0.5 -> 0, 2.5 -> 2, 3.5 -> 4).
    static int ProgressPercent(float width, float fullWidth);
    // "Loading {0}%" with that percentage.
    static std::string ProgressText(float width, float fullWidth);
    // The transition text after `seconds` whole seconds: "Loading..", "Loading...", "Loading.", ...
    static std::string DotsText(int seconds);

    static constexpr float kForceFillSeconds = 0.3f;
    static constexpr float kForceHideSeconds = 0.2f;

  protected:
    void OnDestroy() override;

  private:
    void StartAgain();
    void SetText(const std::string& text);
    void SetBarWidth(float width);
    float BarWidth() const;
    // Adds this step's game time; true when a whole second was completed (then `countTmp` grew
    // and `updateOneSecond` ran).
    bool CountSecond(const Action& updateOneSecond);

    float secondTimer_ = 0;
};

// Builds a loading screen: a full-screen canvas (sorting order 1000) with a background, the
// game's title, the sticker picture, and the bar (start-up screen) and the text. The object is
// "UI Loading Start" for the start-up screen, "UI Loading" for the transition screen; it starts
// hidden.
UILoading* CreateUILoading(engine::Transform* parent, bool startupScreen);
