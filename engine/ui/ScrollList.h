#pragma once
// A vertical list of many rows of one height that creates only the rows it can show (plus one
// for the row entering as another leaves) and reuses them as the list scrolls: `factory` makes
// a row under the list's content, `bind(index, row)` fills a row for an item whenever a row
// starts showing that item. Rows fill the width; row i's top is i * itemHeight below the top.
//
// It is a ScrollView (drags, glide, wheel, clipping) whose content is the rows.

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/ScrollView.h"

namespace engine {

class RectTransform;
class Transform;

class ScrollList : public ScrollView {
  public:
    std::function<GameObject*(Transform* parent)> factory;
    std::function<void(int index, GameObject* row)> bind;
    float itemHeight = 120;

    void SetItemCount(int count);
    int itemCount() const { return itemCount_; }
    // Puts item `index` at the top (as far as the list can scroll).
    void ScrollTo(int index);
    // Binds every showing row again (the items changed).
    void Refresh();

    int rowCount() const { return static_cast<int>(rows_.size()); }  // rows made so far
    GameObject* RowFor(int index) const;                             // the row showing item `index`, or null

  protected:
    float ContentHeight() const override { return itemCount_ * itemHeight; }
    float WheelStep() const override { return itemHeight; }  // a row a step
    void Place() override { UpdateRows(false); }

  private:
    struct Row {
        Ref<GameObject> object;
        int index = -1;
    };
    void UpdateRows(bool rebindAll);

    std::vector<Row> rows_;
    int itemCount_ = 0;
};

}  // namespace engine
