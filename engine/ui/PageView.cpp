/*
 * Keeps a fractional scroll position measured in pages and shows it by moving anchors. Drags,
 * wheel steps and ScrollToPage feed that one number through SetPosition, which clamps it and calls
 * PlacePages. A released drag or a wheel turn goes to ScrollToPage, which either jumps or records
 * a snap that Update then advances on unscaled time. The current page is announced when the target
 * is chosen, before the snap has finished. LateUpdate places the pages again, so children added or
 * reordered during a frame take their slot.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIImage.h"

namespace engine {

void PageView::Awake() {
    gameObject()->GetOrAddComponent<RectTransform>();
    gameObject()->GetOrAddComponent<Mask>();
    // Even a clear graphic lets empty parts of the view catch drags; one that is already there is
    // kept.
    if (!gameObject()->GetComponent<Graphic>()) gameObject()->AddComponent<UIImage>()->color = Color::Clear();
    content();
}

RectTransform* PageView::content() {
    // Created on first use, so callers may add pages before Awake has run.
    if (RectTransform* c = content_.Get()) return c;
    GameObject* go = GameObject::Create("Content", &transform());
    go->layer = gameObject()->layer;
    auto* rt = go->AddComponent<RectTransform>();
    rt->Stretch();
    content_ = rt;
    return rt;
}

int PageView::pageCount() {
    return content()->transform().childCount();
}

void PageView::SetCurrent(int page) {
    if (page == currentPage_) return;
    // Stored before the event, so a handler that reads currentPage() sees the new page, and asking
    // for that same page again raises nothing.
    currentPage_ = page;
    onPageChanged.Invoke(page);
}

void PageView::SetPosition(float p) {
    float last = static_cast<float>(std::max(0, pageCount() - 1));
    // Three pages give the range 0 to 2. With no pages the range is just 0, and NaN or infinity
    // also becomes 0.
    position_ = std::isfinite(p) ? Clamp(p, 0, last) : 0;
    PlacePages();
}

// Pages and content are placed by anchors alone (page i spans [i, i+1] of the content, the
// content is shifted by -position), so they follow the viewport's width on every screen.
void PageView::PlacePages() {
    RectTransform* c = content();
    // At position 1.5 the content spans -1.5 to -0.5 of the viewport, so page 1 covers -0.5 to
    // 0.5: its right half shows on the left side.
    c->anchorMin = {-position_, 0};
    c->anchorMax = {1 - position_, 1};
    c->anchoredPosition = {};
    c->sizeDelta = {};
    const auto& pages = c->transform().children();
    for (size_t i = 0; i < pages.size(); ++i) {
        auto* rt = pages[i]->gameObject()->GetOrAddComponent<RectTransform>();
        rt->anchorMin = {static_cast<float>(i), 0};
        rt->anchorMax = {static_cast<float>(i + 1), 1};
        rt->pivot = {0.5f, 0.5f};
        rt->anchoredPosition = {};
        rt->sizeDelta = {};
    }
}

void PageView::ScrollToPage(int page, bool animated) {
    int n = pageCount();
    if (n == 0) return;
    page = std::clamp(page, 0, n - 1);
    // Ends a drag in progress too, so the snap isn't held back by the dragging branch in Update.
    dragging_ = false;
    if (animated && position_ != static_cast<float>(page) && snapDuration > 0) {
        snapping_ = true;
        snapFrom_ = position_;
        snapTo_ = static_cast<float>(page);
        snapTime_ = 0;
    } else {
        snapping_ = false;
        SetPosition(static_cast<float>(page));
    }
    SetCurrent(page);
}

bool PageView::WantsDrag(const PointerEventData& e) const {
    Vec2 d = e.position - e.pressPosition;
    // A tie is refused here and accepted by ScrollView::WantsDrag, so a 30 by 30 diagonal scrolls
    // the list rather than turning the page.
    return std::abs(d.x) > std::abs(d.y);
}

void PageView::OnBeginDrag(PointerEventData&) {
    dragging_ = true;
    // A page can be caught in mid-snap; the drag goes on from wherever position_ is. Old samples
    // are dropped so an earlier drag can't affect this release.
    snapping_ = false;
    tracker_.Reset();
    tracker_.Add(Time::unscaledTime(), position_);
}

void PageView::OnDrag(PointerEventData& e) {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    float width = rt ? rt->rect().w : 0;
    float scale = std::abs(transform().lossyScale().x);
    // A view with no width or scale can't turn pixels into pages, and dividing by it would give a
    // non-finite position. With width 400 and scale 2, a move of -200 pixels adds 0.25 page.
    if (width <= 0 || scale <= 1e-6f) return;
    // Content follows the finger: moving it left shows later pages.
    SetPosition(position_ - e.delta.x / scale / width);
    tracker_.Add(Time::unscaledTime(), position_);
}

void PageView::OnEndDrag(PointerEventData&) {
    dragging_ = false;
    tracker_.Add(Time::unscaledTime(), position_);
    float v = tracker_.Velocity();
    int target;
    // At 1.3 a forward flick goes to 2 and a backward one to 1, while a slow release rounds to 1.
    // Targets past either end are clamped by ScrollToPage.
    if (v > flickSpeed)
        target = static_cast<int>(std::floor(position_)) + 1;
    else if (v < -flickSpeed)
        target = static_cast<int>(std::ceil(position_)) - 1;
    else
        target = static_cast<int>(std::lround(position_));
    ScrollToPage(target, true);
}

bool PageView::WheelTakenInside() const {
    const Vec2 at = Input::wheelPosition();
    auto over = [&](Component* c) {
        auto* rt = c->gameObject()->GetComponent<RectTransform>();
        // The mask test leaves out a list whose part under the pointer is clipped away.
        return c->enabled() && rt && rt->ContainsScreenPoint(at) && Mask::PassesMasks(c->gameObject(), at);
    };
    // Scroll lists are scroll views too.
    for (ScrollView* v : gameObject()->GetComponentsInChildren<ScrollView>())
        if (v->canScroll() && over(v)) return true;
    return false;
}

void PageView::Wheel() {
    const float wheel = Input::wheelDelta();
    if (!wheelPaging || wheel == 0 || dragging_) return;
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt || !rt->ContainsScreenPoint(Input::wheelPosition()) || WheelTakenInside()) return;
    // A touchpad sends fractions of a step: a page turns once they add up to one.
    if ((wheelSteps_ > 0) != (wheel > 0)) wheelSteps_ = 0;
    // Three events of -0.4 reach -1.2 and turn one page forward; the extra -0.2 is then discarded.
    // A change of direction starts the sum again.
    wheelSteps_ += wheel;
    if (std::abs(wheelSteps_) < 1) return;
    // Counts from the snap's destination, so a second step during a snap from 0 to 1 goes on to
    // page 2.
    const int target = (snapping_ ? static_cast<int>(snapTo_) : currentPage_) + (wheelSteps_ < 0 ? 1 : -1);
    wheelSteps_ = 0;
    ScrollToPage(target, true);
}

void PageView::Update() {
    Wheel();
    if (dragging_) {
        // Samples are added even while the pointer rests, so the tracker also records a hold
        // before the release.
        tracker_.Add(Time::unscaledTime(), position_);
        return;
    }
    if (!snapping_) return;
    snapTime_ += Time::unscaledDeltaTime();
    float t = snapDuration > 0 ? Clamp01(snapTime_ / snapDuration) : 1;
    float eased = 1 - (1 - t) * (1 - t) * (1 - t);  // ease out
    if (t >= 1) {
        snapping_ = false;
        // Lands on the exact whole number, which ScrollToPage compares with position_ to tell
        // whether a snap is needed.
        SetPosition(snapTo_);
    } else {
        SetPosition(Lerp(snapFrom_, snapTo_, eased));
    }
}

}  // namespace engine
