#include "game/ui/toasts/ToastElement.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/ComfortSettings.h"
#include "game/ui/toasts/ToastManager.h"

using namespace engine;

namespace {

// Room around the text, and the limits of a toast's width, in units of the toasts' canvas
// (720 wide, see CreateToastManager).
constexpr float kPadX = 32, kPadY = 18;
constexpr float kMinWidth = 220, kMaxWidth = 680, kMinHeight = 64;

template <class G>
Tween FadeTo(GameObject* owner, const Ref<G>& graphic, float alpha, float seconds) {
    return Tween::To<float>(
               owner, [graphic] { return graphic ? graphic->color.a : 0.0f; },
               [graphic](float a) {
                   if (graphic) graphic->color.a = a;
               },
               alpha, seconds)
        .SetUpdate(true);
}

}  // namespace

void ToastElement::ShowMsg(const std::string& content, float startPosY, float desPosY, float timeDestroy) {
    if (auto* text = txtContent.Get()) text->text = content;
    FitText();
    auto* rt = gameObject()->GetOrAddComponent<RectTransform>();
    rt->anchoredPosition = {0, startPosY};
    rt->ApplyLayout(rt->ParentRect());
    transform().localRotation = 0;
    gameObject()->SetActive(true);
    SetAlpha(0);
    StopAllRoutines();
    Tweens::Kill(gameObject());
    StartRoutine(ToastRoutine(desPosY, timeDestroy));
}

void ToastElement::ShowMsg(const std::string& content, Color color, float startPosY, float desPosY,
                           float timeDestroy) {
    if (auto* text = txtContent.Get()) text->color = color;
    ShowMsg(content, startPosY, desPosY, timeDestroy);
}

void ToastElement::FitText() {
    // The background follows the text's size, within limits: a message wider than the widest
    // toast breaks into lines and the toast grows taller. Without a text rasteriser (no display)
    // the size is unknown and the toast keeps its smallest size.
    const Text* text = txtContent.Get();
    Vec2 need = text ? text->PreferredSize(kMaxWidth - 2 * kPadX) : Vec2{};
    auto* rt = gameObject()->GetOrAddComponent<RectTransform>();
    rt->sizeDelta = {std::clamp(need.x + 2 * kPadX, kMinWidth, kMaxWidth),
                     std::max(need.y + 2 * kPadY, kMinHeight)};
}

void ToastElement::SetAlpha(float alpha) {
    if (auto* bg = imgBackground.Get()) bg->color.a = alpha;
    if (auto* text = txtContent.Get()) text->color.a = alpha;
}

Routine ToastElement::ToastRoutine(float desPosY, float timeDestroy) {
    FadeTo(gameObject(), imgBackground, 1, kFadeInSeconds);
    FadeTo(gameObject(), txtContent, 1, kFadeInSeconds);
    if (ComfortSettings::ReduceMotion())
        transform().localPosition = {0, desPosY};  // fades in where it stays
    else
        Tween::MoveLocal(transform(), {0, desPosY}, kGlideSeconds).SetUpdate(true);

    co_await WaitSecondsRealtime(timeDestroy);

    FadeTo(gameObject(), txtContent, 0, kFadeOutSeconds);
    Ref<ToastElement> self(this);
    FadeTo(gameObject(), imgBackground, 0, kFadeOutSeconds).OnComplete([self] {
        ToastElement* toast = self.Get();
        if (!toast) return;
        if (ToastManager* owner = toast->manager.Get()) owner->RemoveToast(toast);
        Destroy(toast->gameObject());
    });
}
