/*
 * Holds one scroll offset, in canvas units from the top, and moves the content to match. Drags,
 * the wheel, glides and direct calls go through SetScrollPosition, which clamps the offset and
 * calls the virtual Place; ScrollList overrides Place to lay out rows. Update runs the wheel and
 * the glide on unscaled time, and LateUpdate places the content again after other changes in the
 * frame.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace engine {

void ScrollView::Awake() {
    gameObject()->GetOrAddComponent<RectTransform>();
    gameObject()->GetOrAddComponent<Mask>();
    if (!gameObject()->GetComponent<Graphic>()) gameObject()->AddComponent<UIImage>()->color = Color::Clear();
    content();
}

RectTransform* ScrollView::content() {
    if (RectTransform* c = content_.Get()) return c;
    GameObject* go = GameObject::Create("Content", &transform());
    go->layer = gameObject()->layer;
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {0, 0};
    content_ = rt;
    return rt;
}

float ScrollView::viewHeight() const {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    return rt ? std::max(0.0f, rt->rect().h) : 0.0f;
}

float ScrollView::maxScroll() const {
    // Content shorter than the view gives 0 rather than a negative limit, so it stays at the top.
    return std::max(0.0f, ContentHeight() - viewHeight());
}

float ScrollView::pixelsPerUnit() const {
    float s = std::abs(transform().lossyScale().y);
    // Falls back to 1 when the scale is almost nothing, so OnDrag can divide by it.
    return s > 1e-6f ? s : 1.0f;
}

void ScrollView::SetScrollPosition(float position) {
    scroll_ = std::isfinite(position) ? Clamp(position, 0, maxScroll()) : 0;
    Place();
}

void ScrollView::ScrollToShow(float top, float height, float margin) {
    const float view = viewHeight();
    float target = scroll_;
    if (top - margin < scroll_) target = top - margin;
    // With view 300, scroll 0 and margin 10, a band at 400 that is 100 high needs its end at 510,
    // so the target is 210. A band already in view leaves the target at the current scroll.
    if (top + height + margin > target + view) target = top + height + margin - view;
    // A band taller than the view shows its top.
    if (height + 2 * margin > view) target = top - margin;
    velocity_ = 0;
    // The clamp trims the margin for bands at the very start or end of the content.
    SetScrollPosition(target);
}

void ScrollView::Place() {
    RectTransform* c = content();
    // The layout may have changed the view's height since the last frame.
    scroll_ = Clamp(scroll_, 0, maxScroll());
    c->anchoredPosition = {0, scroll_};
    c->sizeDelta = {0, contentHeight};
}

void ScrollView::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = 0;
}

bool ScrollView::WantsDrag(const PointerEventData& e) const {
    Vec2 d = e.position - e.pressPosition;
    return std::abs(d.y) >= std::abs(d.x);
}

void ScrollView::OnBeginDrag(PointerEventData&) {
    dragging_ = true;
    velocity_ = 0;
    tracker_.Reset();
    // The starting offset is the first sample after the reset, so the release speed comes from
    // this drag alone.
    tracker_.Add(Time::unscaledTime(), scroll_);
}

void ScrollView::OnDrag(PointerEventData& e) {
    // Screen y grows downwards; dragging up shows what lies further down.
    SetScrollPosition(scroll_ - e.delta.y / pixelsPerUnit());
    tracker_.Add(Time::unscaledTime(), scroll_);
}

void ScrollView::OnEndDrag(PointerEventData&) {
    dragging_ = false;
    tracker_.Add(Time::unscaledTime(), scroll_);
    // The speed is in canvas units per second, since the samples are scroll offsets.
    velocity_ = inertia ? tracker_.Velocity() : 0;
}

void ScrollView::Update() {
    float dt = Time::unscaledDeltaTime();
    if (dragging_) {
        // Sampling goes on without pointer movement, and the return keeps the wheel and glide from
        // moving content that is being dragged.
        tracker_.Add(Time::unscaledTime(), scroll_);
        return;
    }
    float wheel = Input::wheelDelta();
    if (wheel != 0 && canScroll()) {
        auto* rt = gameObject()->GetComponent<RectTransform>();
        if (rt && rt->ContainsScreenPoint(Input::wheelPosition()) &&
            Mask::PassesMasks(gameObject(), Input::wheelPosition())) {
            // A wheel step replaces a glide instead of adding to it. A wheel of -1 with a step of
            // 160 moves 160 further down.
            velocity_ = 0;
            SetScrollPosition(scroll_ - wheel * WheelStep());
        }
    }
    if (velocity_ != 0 && dt > 0) {
        float before = scroll_;
        SetScrollPosition(scroll_ + velocity_ * dt);
        // The power makes slowing independent of frame rate: at a rate of 0.135, a speed of 1000
        // is about 135 after one second, however many frames that took.
        velocity_ *= std::pow(Clamp01(decelerationRate), dt);
        // An unchanged offset means the clamp stopped the move at an end, so the glide is over.
        if (std::abs(velocity_) < 1 || scroll_ == before) velocity_ = 0;
    }
}

}  // namespace engine
