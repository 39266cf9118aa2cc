/*
 * Places sections of level tiles down a scroll view and reflows them when the width or the set of
 * active sections changes. AddSection and AddTile create the objects and mark the layout stale
 * through laidOutWidth_; LateUpdate notices and calls Layout, which sets the column count, the
 * positions and the content height. Tile positions are negative downwards from their section's
 * top, and section tops are measured down from the content's top, so a tile's place in the content
 * is the section's top minus the tile's y.
 */
#include "game/ui/lobby/LobbyGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/lobby/ButtonSelectMap.h"

using namespace engine;

namespace {

void PinTop(RectTransform* rt, float top, float height) {
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->anchoredPosition = {0, -top};
    rt->sizeDelta = {0, height};
}

}  // namespace

LobbyGrid* LobbyGrid::Make(Transform* parent, float top) {
    GameObject* go = CreateUiObject("Scroll", parent);
    auto* rt = go->GetComponent<RectTransform>();
    rt->Stretch();
    // Shrinking by top and moving down by half of it lowers the upper edge alone: with top = 200
    // the height loses 200 and the centre drops 100, so the lower edge stays.
    rt->sizeDelta.y = -top;
    rt->anchoredPosition.y = -top / 2;
    auto* grid = go->AddComponent<LobbyGrid>();
    grid->view_ = go->AddComponent<ScrollView>();
    return grid;
}

Transform* LobbyGrid::AddSection(const std::string& name, engine::TextKey heading) {
    // The blank is not empty, so the other overload makes the Heading text that SetKey then fills.
    Transform* panel = AddSection(name, std::string(" "));
    if (Transform* text = panel->Find("Heading")) text->gameObject()->GetComponent<Text>()->SetKey(heading);
    return panel;
}

ScrollView* LobbyGrid::view() const {
    return view_.Get();
}

Transform* LobbyGrid::AddSection(const std::string& name, const std::string& heading) {
    ScrollView* v = view();
    GameObject* panel = CreateUiObject(name, &v->content()->transform());
    if (!heading.empty()) {
        Text* text = uishell::MakeText("Heading", &panel->transform(), {}, {}, heading, 56, uishell::kBrown);
        text->raycastTarget = false;
        text->wrap = false;
        auto* rt = text->rectTransform();
        rt->anchorMin = {0, 1};
        rt->anchorMax = {1, 1};
        rt->pivot = {0.5f, 1};
        rt->anchoredPosition = {0, -10};
        rt->sizeDelta = {-2 * kSideMargin, kHeadingHeight - 20};
    }
    sections_.push_back({panel, {}, 0, 0});
    // No real width matches -1, so the next LateUpdate lays out again; being negative, it also
    // skips the place-keeping in Layout.
    laidOutWidth_ = -1;
    return &panel->transform();
}

ButtonSelectMap* LobbyGrid::AddTile(EModeGamePlay mode, int index) {
    if (sections_.empty()) AddSection("Section", "");
    Section& s = sections_.back();
    ButtonSelectMap* tile = ButtonSelectMap::Make(&s.panel->transform(), mode, index);
    auto* rt = tile->gameObject()->GetComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0.5f, 1};
    rt->pivot = {0.5f, 1};
    s.tiles.push_back(tile);
    laidOutWidth_ = -1;
    return tile;
}

void LobbyGrid::Layout() {
    ScrollView* v = view();
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!v || !rt) return;
    const float width = rt->rect().w;
    const Vec2 tile = ButtonSelectMap::kSize;
    // The tile the player is looking at (the first one at least partly in view) keeps its place in
    // the view through the new layout, so turning the phone does not lose the place. While the
    // player has not scrolled since the last turn, the same tile stays the one kept, so turning
    // back returns to where they were.
    const ButtonSelectMap* kept = nullptr;
    float keptOffset = 0;
    if (laidOutWidth_ > 0 && std::abs(width - laidOutWidth_) > 0.5f) {
        if (keptTile_.Get() && std::abs(v->scrollPosition() - keptScroll_) < 0.5f) {
            kept = keptTile_.Get();
            keptOffset = keptOffset_;
        } else {
            for (const Section& s : sections_) {
                if (kept || !s.panel.Get() || !s.panel->activeSelf()) continue;
                for (const auto& ref : s.tiles)
                    if (const ButtonSelectMap* b = ref.Get()) {
                        // Read before anything moves: s.top and the tile's y still hold the old
                        // layout. With the tile at 1500 and the view scrolled to 1400 the offset
                        // kept is 100; it is negative for a tile cut off at the top.
                        const float top =
                            s.top - b->gameObject()->GetComponent<RectTransform>()->anchoredPosition.y;
                        if (top + tile.y > v->scrollPosition()) {
                            kept = b;
                            keptOffset = top - v->scrollPosition();
                            break;
                        }
                    }
            }
        }
    }
    // n tiles need n widths but n - 1 gaps, hence the extra gap added. For a tile 450 wide and a
    // page of 1080, (1080 - 60 + 36) / 486 gives 2; max keeps a very narrow page at one column,
    // which also keeps the divisions below from dividing by zero.
    columns_ = std::max(1, static_cast<int>((width - 2 * kSideMargin + kGap) / (tile.x + kGap)));
    float y = 0;
    laidOutActive_.clear();
    for (Section& s : sections_) {
        GameObject* panel = s.panel.Get();
        const bool active = panel && panel->activeSelf();
        // Pushed for inactive sections too, so the indices match sections_ when LateUpdate
        // compares.
        laidOutActive_.push_back(active);
        if (!active) continue;
        const bool heading = panel->transform().Find("Heading") != nullptr;
        const float gridTop = heading ? kHeadingHeight : kGap / 2;
        const int n = static_cast<int>(s.tiles.size());
        const int lines = (n + columns_ - 1) / columns_;
        for (int i = 0; i < n; ++i) {
            ButtonSelectMap* b = s.tiles[i].Get();
            if (!b) continue;
            const int line = i / columns_, col = i % columns_;
            const int inLine = std::min(columns_, n - line * columns_);
            // Centres the line on its own count: with 3 columns and 5 tiles, the second line holds
            // 2, placed half a step left and right of the middle.
            const float x = (col - (inLine - 1) / 2.0f) * (tile.x + kGap);
            auto* trt = b->gameObject()->GetComponent<RectTransform>();
            trt->anchoredPosition = {x, -(gridTop + line * (tile.y + kGap))};
            trt->sizeDelta = tile;
        }
        s.top = y;
        s.height = gridTop + lines * (tile.y + kGap);
        PinTop(panel->GetComponent<RectTransform>(), y, s.height);
        y += s.height;
    }
    v->contentHeight = y + kGap;
    laidOutWidth_ = width;
    if (kept) keptTile_ = nullptr;
    for (const Section& s : sections_)
        for (const auto& ref : s.tiles)
            if (kept && ref.Get() == kept && s.panel.Get() && s.panel->activeSelf()) {
                const float top =
                    s.top - kept->gameObject()->GetComponent<RectTransform>()->anchoredPosition.y;
                v->SetScrollPosition(top - keptOffset);
                keptTile_ = ref;
                keptOffset_ = keptOffset;
                // Read back rather than assumed, since the next turn compares the view's actual
                // position with it.
                keptScroll_ = v->scrollPosition();
            }
}

void LobbyGrid::LayoutNow() {
    // Asked before the first layout pass (the lobby's first frame), the sizes are not known yet.
    if (Canvas* canvas = RootCanvasOf(gameObject())) canvas->UpdateLayout();
    Layout();
}

void LobbyGrid::LateUpdate() {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    // The size test also guards the loop: laidOutActive_ is indexed below only when it has one
    // flag a section.
    bool changed = std::abs(rt->rect().w - laidOutWidth_) > 0.5f || laidOutActive_.size() != sections_.size();
    for (size_t i = 0; !changed && i < sections_.size(); ++i) {
        GameObject* panel = sections_[i].panel.Get();
        changed = (panel && panel->activeSelf()) != laidOutActive_[i];
    }
    if (changed) Layout();
}

void LobbyGrid::ScrollToTile(const ButtonSelectMap* tile) {
    if (!tile || !view()) return;
    // The section tops and tile positions used below are those of the last layout, so it is
    // brought up to date first.
    LayoutNow();
    for (const Section& s : sections_) {
        for (size_t i = 0; i < s.tiles.size(); ++i) {
            if (s.tiles[i].Get() != tile) continue;
            const float top = -tile->gameObject()->GetComponent<RectTransform>()->anchoredPosition.y;
            view()->ScrollToShow(s.top + top, ButtonSelectMap::kSize.y, ButtonSelectMap::kSize.y * 0.35f);
            return;
        }
    }
}
