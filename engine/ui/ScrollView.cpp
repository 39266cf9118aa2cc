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

float ScrollView::viewHeight() {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    return rt ? std::max(0.0f, rt->rect().h) : 0.0f;
}

float ScrollView::maxScroll() {
    return std::max(0.0f, content()->sizeDelta.y - viewHeight());
}

float ScrollView::scrollPosition() {
    return content()->anchoredPosition.y;
}

void ScrollView::SetScrollPosition(float position) {
    if (!std::isfinite(position)) position = 0;
    RectTransform* c = content();
    c->anchoredPosition = {0, Clamp(position, 0, maxScroll())};
}

float ScrollView::pixelsPerUnit() const {
    float s = std::abs(transform().lossyScale().y);
    return s > 1e-6f ? s : 1.0f;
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
    tracker_.Add(Time::unscaledTime(), scrollPosition());
}

void ScrollView::OnDrag(PointerEventData& e) {
    // Screen y grows downwards; dragging up shows what lies further down.
    SetScrollPosition(scrollPosition() - e.delta.y / pixelsPerUnit());
    tracker_.Add(Time::unscaledTime(), scrollPosition());
}

void ScrollView::OnEndDrag(PointerEventData&) {
    dragging_ = false;
    tracker_.Add(Time::unscaledTime(), scrollPosition());
    velocity_ = inertia ? tracker_.Velocity() : 0;
}

void ScrollView::Update() {
    const float dt = Time::unscaledDeltaTime();
    if (dragging_) {
        tracker_.Add(Time::unscaledTime(), scrollPosition());
        return;
    }
    const float wheel = Input::wheelDelta();
    if (wheel != 0) {
        auto* rt = gameObject()->GetComponent<RectTransform>();
        if (rt && rt->ContainsScreenPoint(Input::wheelPosition()) &&
            Mask::PassesMasks(gameObject(), Input::wheelPosition())) {
            velocity_ = 0;
            SetScrollPosition(scrollPosition() - wheel * wheelStep);
        }
    }
    if (velocity_ != 0 && dt > 0) {
        const float before = scrollPosition();
        SetScrollPosition(before + velocity_ * dt);
        velocity_ *= std::pow(Clamp01(decelerationRate), dt);
        if (std::abs(velocity_) < 1 || scrollPosition() == before) velocity_ = 0;
    }
}

void ScrollView::LateUpdate() {
    // A position set from outside (a snap, a tween) stays within the content.
    if (!dragging_) SetScrollPosition(scrollPosition());
}

}  // namespace engine
