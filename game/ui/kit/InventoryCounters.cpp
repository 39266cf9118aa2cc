/*
 * Builds the counters and keeps their numbers current. While enabled, a counter listens to its
 * inventory's signal; the signal carries no count, so the handler reads the total again and passes
 * it to SetCount, which writes the text and plays the pop. The three subclasses differ in where
 * they read and what they listen to, and the base class decides when. The functions in `counters`
 * assemble the objects and connect the text to the component.
 */
#include "game/ui/kit/InventoryCounters.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/ComfortSettings.h"
#include "game/core/GameContext.h"
#include "game/core/RootNotifications.h"
#include "game/hints/HintItemController.h"
#include "game/hints/KeyItemController.h"
#include "game/ui/kit/FlightTarget.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/SoundButton.h"
#include "game/ui/kit/UiShellStyle.h"

using namespace engine;

namespace {

KeyItemController* Keys() {
    return GameContext::Current().keys;
}
HintItemController* Hints() {
    return GameContext::Current().hints;
}

// Narrow enough for two between the play HUD's top buttons.
constexpr Vec2 kPillSize{172, 96};

// Builds the shared pill and hands its text back through `text`, so the caller can give it to the
// counter it adds. The icon's centre lies 40 in from the left edge: -172 / 2 + 40 = -46.
GameObject* Pill(const char* name, Transform* parent, const char* icon, Vec2 anchor, Vec2 pos, Text*& text) {
    UIImage* bg = uishell::MakeImage(name, parent, pos, kPillSize, Color::White());
    bg->sprite = Resources::LoadSprite("ui/play/panel", 100);
    bg->type = ImageType::Sliced;
    bg->border = {40, 40, 40, 40};
    auto* rt = bg->rectTransform();
    // Both anchors on one point pin the pill there at a fixed size, whatever the size of the
    // parent.
    rt->anchorMin = rt->anchorMax = anchor;
    popupkit::MakeIcon("Icon", &bg->transform(), icon, {-kPillSize.x / 2 + 40, 4}, 64);
    text = uishell::MakeText("Text", &bg->transform(), {30, 4}, {100, 70}, "0", 46, uishell::kBrown);
    text->raycastTarget = false;
    return bg->gameObject();
}

}  // namespace

void InventoryCounter::OnEnable() {
    // The refresh picks up whatever changed while the counter was disabled and not listening.
    Subscribe();
    Refresh();
}

void InventoryCounter::OnDisable() {
    Unsubscribe();
}

void InventoryCounter::SetCount(int count) {
    // Worked out before shown_ and checkInit are overwritten. A first fill from 0 to 5 does not
    // pop; a later 5 to 6 does, and a repeated 6 does not.
    const bool changed = checkInit && count != shown_;
    shown_ = count;
    checkInit = true;
    if (txtQuantity) txtQuantity->text = std::to_string(count);
    // With reduced motion the number has already been updated above; only the animation is
    // skipped.
    if (!changed || ComfortSettings::ReduceMotion()) return;
    // A little pop, so the eye catches the change.
    Transform& t = transform();
    // A second change can arrive during the 0.28 seconds of a pop. The running one is killed and
    // the scale put back to 1, or the new pop would start from a half-grown size.
    Tweens::Kill(gameObject());
    t.localScale = {1, 1};
    Sequence::Create(gameObject())
        .Append(Tween::Scale(t, 1.2f, 0.1f).SetEase(Ease::OutQuad))
        .Append(Tween::Scale(t, 1.0f, 0.18f).SetEase(Ease::OutBack));
}

// Without an inventory the counter reads 0.
int UIKeyItemController::ReadCount() const {
    KeyItemController* keys = Keys();
    return keys ? keys->QuantityKey() : 0;
}
void UIKeyItemController::Subscribe() {
    handle_ = RootNotifications::EV_ADD_KEY_ITEM.Subscribe([this] { Refresh(); });
}
void UIKeyItemController::Unsubscribe() {
    RootNotifications::EV_ADD_KEY_ITEM.Unsubscribe(handle_);
}

int UIGemController::ReadCount() const {
    KeyItemController* keys = Keys();
    return keys ? keys->QuantityGem() : 0;
}
void UIGemController::Subscribe() {
    handle_ = RootNotifications::EV_ADD_GEM_ITEM.Subscribe([this] { Refresh(); });
}
void UIGemController::Unsubscribe() {
    RootNotifications::EV_ADD_GEM_ITEM.Unsubscribe(handle_);
}

int UIHintItemControl::ReadCount() const {
    HintItemController* hints = Hints();
    return hints ? hints->GetQuantityHint(eHint) : 0;
}
void UIHintItemControl::Subscribe() {
    // Unlike the key and gem signals, this one belongs to the hint inventory itself, so there is
    // something to subscribe to only when that exists. It reports the kind that changed, and
    // AddItemHint ignores the other kind.
    if (HintItemController* hints = Hints())
        handle_ = hints->EV_ADD_ITEM_HINT.Subscribe([this](EItemHint kind) { AddItemHint(kind); });
}
void UIHintItemControl::Unsubscribe() {
    if (HintItemController* hints = Hints()) hints->EV_ADD_ITEM_HINT.Unsubscribe(handle_);
}

namespace counters {

UIKeyItemController* MakeKeyCounter(Transform* parent, Vec2 anchor, Vec2 pos) {
    Text* text = nullptr;
    GameObject* go = Pill("Key Counter", parent, "icon_key", anchor, pos, text);
    auto* counter = go->AddComponent<UIKeyItemController>();
    counter->txtQuantity = text;
    go->AddComponent<FlightTarget>()->kind = FlightKind::Key;
    Button* button = go->AddComponent<Button>();
    go->AddComponent<SoundButton>();
    // onPressed is looked up at the moment of the press, so the screen may set or replace it after
    // the counter is built; while it is empty a press does nothing more here.
    button->onClick.AddListener([counter] {
        if (counter->onPressed) counter->onPressed();
    });
    return counter;
}

UIGemController* MakeGemCounter(Transform* parent, Vec2 anchor, Vec2 pos) {
    Text* text = nullptr;
    GameObject* go = Pill("Gem Counter", parent, "icon_gem", anchor, pos, text);
    go->GetComponent<UIImage>()->raycastTarget = false;  // shows only
    auto* counter = go->AddComponent<UIGemController>();
    counter->txtQuantity = text;
    go->AddComponent<FlightTarget>()->kind = FlightKind::Gem;
    return counter;
}

UIHintItemControl* MakeHintBadge(const char* name, Transform* button, EItemHint kind) {
    UIImage* badge = uishell::MakeImage(name, button, {52, -52}, {64, 64}, uishell::kCoral);
    badge->sprite = Resources::LoadSprite("ui/play/badge", 64);
    // Badge and number let presses through to the hint button they cover.
    badge->raycastTarget = false;
    auto* counter = badge->gameObject()->AddComponent<UIHintItemControl>();
    counter->eHint = kind;
    counter->txtQuantity =
        uishell::MakeText("Text", &badge->transform(), {0, 2}, {56, 50}, "0", 36, Color::White());
    counter->txtQuantity->raycastTarget = false;
    return counter;
}

}  // namespace counters
