#include "engine/ui/ScrollList.h"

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

void ScrollList::Awake() {
    gameObject()->GetOrAddComponent<RectTransform>();
    gameObject()->GetOrAddComponent<Mask>();
    if (!gameObject()->GetComponent<Graphic>()) gameObject()->AddComponent<UIImage>()->color = Color::Clear();
    content();
}

RectTransform* ScrollList::content() {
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

float ScrollList::viewHeight() {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    return rt ? std::max(0.0f, rt->rect().h) : 0.0f;
}

float ScrollList::maxScroll() const {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    float view = rt ? rt->rect().h : 0;
    return std::max(0.0f, itemCount_ * itemHeight - view);
}

float ScrollList::pixelsPerUnit() const {
    float s = std::abs(transform().lossyScale().y);
    return s > 1e-6f ? s : 1.0f;
}

void ScrollList::SetItemCount(int count) {
    itemCount_ = std::max(0, count);
    for (Row& r : rows_)
        if (r.index >= itemCount_) r.index = -1;
    UpdateRows(false);
}

void ScrollList::SetScrollPosition(float position) {
    if (!std::isfinite(position)) position = 0;
    scroll_ = Clamp(position, 0, maxScroll());
    UpdateRows(false);
}

void ScrollList::ScrollTo(int index) {
    velocity_ = 0;
    SetScrollPosition(std::clamp(index, 0, std::max(0, itemCount_ - 1)) * itemHeight);
}

void ScrollList::Refresh() {
    UpdateRows(true);
}

GameObject* ScrollList::RowFor(int index) const {
    for (const Row& r : rows_)
        if (r.index == index && index >= 0) return r.object.Get();
    return nullptr;
}

void ScrollList::UpdateRows(bool rebindAll) {
    rows_.erase(std::remove_if(rows_.begin(), rows_.end(), [](const Row& r) { return !r.object; }),
                rows_.end());
    RectTransform* c = content();
    float h = itemHeight > 0 ? itemHeight : 1;
    float view = viewHeight();
    scroll_ = Clamp(scroll_, 0, maxScroll());
    c->sizeDelta = {0, itemCount_ * h};
    c->anchoredPosition = {0, scroll_};

    int first = 0, last = -1;
    if (itemCount_ > 0 && view > 0) {
        first = std::clamp(static_cast<int>(std::floor(scroll_ / h)), 0, itemCount_ - 1);
        last = std::clamp(static_cast<int>(std::floor((scroll_ + view - 1e-3f) / h)), first, itemCount_ - 1);
    }
    for (Row& r : rows_)
        if (r.index < first || r.index > last) r.index = -1;

    for (int i = first; i <= last; ++i) {
        Row* row = nullptr;
        for (Row& r : rows_)
            if (r.index == i) row = &r;
        bool fresh = row == nullptr;
        if (!row) {
            for (Row& r : rows_)
                if (r.index < 0) {
                    row = &r;
                    break;
                }
        }
        if (!row) {
            if (!factory) break;
            GameObject* go = factory(&c->transform());
            if (!go) break;
            if (go->transform().parent() != &c->transform())
                go->transform().SetParent(&c->transform(), false);
            rows_.push_back({go, -1});
            row = &rows_.back();
        }
        GameObject* go = row->object.Get();
        row->index = i;
        auto* rt = go->GetOrAddComponent<RectTransform>();
        rt->anchorMin = {0, 1};
        rt->anchorMax = {1, 1};
        rt->pivot = {0.5f, 1};
        rt->sizeDelta = {0, h};
        rt->anchoredPosition = {0, -i * h};
        go->SetActive(true);
        if ((fresh || rebindAll) && bind) bind(i, go);
    }
    for (Row& r : rows_)
        if (r.index < 0)
            if (GameObject* go = r.object.Get()) go->SetActive(false);
}

void ScrollList::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = 0;
}

bool ScrollList::WantsDrag(const PointerEventData& e) const {
    Vec2 d = e.position - e.pressPosition;
    return std::abs(d.y) >= std::abs(d.x);
}

void ScrollList::OnBeginDrag(PointerEventData&) {
    dragging_ = true;
    velocity_ = 0;
    tracker_.Reset();
    tracker_.Add(Time::unscaledTime(), scroll_);
}

void ScrollList::OnDrag(PointerEventData& e) {
    // Screen y grows downwards; dragging up shows items further down.
    SetScrollPosition(scroll_ - e.delta.y / pixelsPerUnit());
    tracker_.Add(Time::unscaledTime(), scroll_);
}

void ScrollList::OnEndDrag(PointerEventData&) {
    dragging_ = false;
    tracker_.Add(Time::unscaledTime(), scroll_);
    velocity_ = inertia ? tracker_.Velocity() : 0;
}

void ScrollList::Update() {
    float dt = Time::unscaledDeltaTime();
    if (dragging_) {
        tracker_.Add(Time::unscaledTime(), scroll_);
        return;
    }
    float wheel = Input::wheelDelta();
    if (wheel != 0) {
        auto* rt = gameObject()->GetComponent<RectTransform>();
        if (rt && rt->ContainsScreenPoint(Input::wheelPosition()) &&
            Mask::PassesMasks(gameObject(), Input::wheelPosition())) {
            velocity_ = 0;
            SetScrollPosition(scroll_ - wheel * itemHeight);
        }
    }
    if (velocity_ != 0 && dt > 0) {
        float before = scroll_;
        SetScrollPosition(scroll_ + velocity_ * dt);
        velocity_ *= std::pow(Clamp01(decelerationRate), dt);
        if (std::abs(velocity_) < 1 || scroll_ == before) velocity_ = 0;
    }
}

void ScrollList::LateUpdate() {
    UpdateRows(false);
}

}  // namespace engine
