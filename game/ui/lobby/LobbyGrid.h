#pragma once
// The level grid the lobby's level pages share: a vertical view (`engine::ScrollView`) holding
// sections one under the other, each an optional heading over a grid of level tiles. The grid
// takes as many columns as the page's width holds (two on a phone held upright, more in
// landscape), centres each line, and lays itself out again whenever the width changes, so the
// pages follow a live resize (the tile at the top of the view stays there, so a phone turned
// keeps its place). Inactive sections take no room.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Strings.h"
#include "game/core/GameVocabulary.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollView;
class Transform;
}  // namespace engine
class ButtonSelectMap;

class LobbyGrid : public engine::Component {
  public:
    static constexpr float kGap = 36;
    static constexpr float kSideMargin = 30;
    static constexpr float kHeadingHeight = 110;

    struct Section {
        engine::Ref<engine::GameObject> panel;
        std::vector<engine::Ref<ButtonSelectMap>> tiles;
        float top = 0, height = 0;  // content units from the content's top, as last laid out
    };

    // A grid filling `parent` with `top` canvas units left free above it.
    static LobbyGrid* Make(engine::Transform* parent, float top);

    engine::ScrollView* view() const;
    // A new section, with a heading when `heading` is not empty; returns its panel.
    engine::Transform* AddSection(const std::string& name, const std::string& heading);
    // The same with the heading from the string table.
    engine::Transform* AddSection(const std::string& name, engine::TextKey heading);
    // A tile for level `index` of `mode` at the end of the last section.
    ButtonSelectMap* AddTile(EModeGamePlay mode, int index);
    std::vector<Section>& sections() { return sections_; }

    // Lays the sections out for the view's width now (normally done when the width changes).
    void Layout();
    // The same after the canvas's own layout, so the sizes are right even before the first frame.
    void LayoutNow();
    int columns() const { return columns_; }
    // Brings a tile's line into view, with some of the line before it where there is room.
    void ScrollToTile(const ButtonSelectMap* tile);

  protected:
    void LateUpdate() override;

  private:
    std::vector<Section> sections_;
    engine::Ref<engine::ScrollView> view_;
    float laidOutWidth_ = -1;
    std::vector<bool> laidOutActive_;
    int columns_ = 0;
    // The tile kept in place through the last new layout, its distance below the view's top then,
    // and the scroll position that left.
    engine::Ref<ButtonSelectMap> keptTile_;
    float keptOffset_ = 0, keptScroll_ = -1;
};
