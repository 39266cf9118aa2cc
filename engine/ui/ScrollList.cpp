/*
 * Shows a long list through a small pool of row objects. Scrolling, a new item count and the
 * per-frame Place all lead to UpdateRows, which finds the visible range, frees rows outside it,
 * and gives free rows to items that have none. A row with index -1 is spare and gets hidden.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ScrollList::SetItemCount(int count) {
    itemCount_ = std::max(0, count);
    for (Row& r : rows_)
        if (r.index >= itemCount_) r.index = -1;
    // Rows that keep their item aren't bound again; call Refresh when the items' data changed as
    // well.
    UpdateRows(false);
}

void ScrollList::ScrollTo(int index) {
    // Otherwise a glide still running would carry the list away from the item.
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
    // Rows whose object has been destroyed go first, so the later steps can use each row's object.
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
        // The small subtraction leaves out a row that only touches the bottom edge: with view 240,
        // height 120 and scroll 0, the last row is 1, not 2.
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
            // Without a new row the pass stops early; LateUpdate tries again next frame.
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
        // A row that already showed this item keeps its contents unless a rebind was asked for.
        if ((fresh || rebindAll) && bind) bind(i, go);
    }
    // Hiding waits until the end, so a row that is reused isn't switched off and on again.
    for (Row& r : rows_)
        if (r.index < 0)
            if (GameObject* go = r.object.Get()) go->SetActive(false);
}

}  // namespace engine
