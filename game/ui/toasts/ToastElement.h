#pragma once
// One toast: a short text on a soft background that fades in, glides a little, stays and fades
// out, then removes itself from its manager and is destroyed. It never blocks presses, and it
// runs on real time, so it carries on while the game's time scale is changed.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class Text;
class UIImage;
}  // namespace engine
class ToastManager;

class ToastElement : public engine::Component {
  public:
    engine::Ref<engine::UIImage> imgBackground;
    engine::Ref<engine::Text> txtContent;
    engine::Ref<ToastManager> manager;  // told when the toast goes

    static constexpr float kFadeInSeconds = 0.5f;
    static constexpr float kGlideSeconds = 1.0f;
    static constexpr float kFadeOutSeconds = 0.2f;

    // Shows `content` at local height `startPosY` gliding to `desPosY`; it goes `timeDestroy`
    // seconds after the start, plus the fade out.
    void ShowMsg(const std::string& content, float startPosY, float desPosY, float timeDestroy);
    void ShowMsg(const std::string& content, engine::Color color, float startPosY, float desPosY,
                 float timeDestroy);

  private:
    engine::Routine ToastRoutine(float desPosY, float timeDestroy);
    void FitText();
    void SetAlpha(float alpha);
};
