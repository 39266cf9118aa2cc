#pragma once
// The counters on screen for keys, gems and the two hint items. Each shows its count, follows the
// notification its inventory raises on every change (subscribed while it is active) and gives a
// short pop when the number changes. The key counter opens the key shop when pressed (in a level
// the mini shop, in the lobby the shop page; `onPressed` is set by the screen that places it).
//
// The key and gem pills are flight targets of their kind (FlightTarget): rewards fly into them.
//
// Object layout (MakeCounter): "<name>" (a cream pill that takes presses) with "Icon" and "Text".

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "game/core/GameVocabulary.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

// What all three counters share: the text, the pop on a change, the subscription.
class InventoryCounter : public engine::Component {
  public:
    engine::Text* txtQuantity = nullptr;
    bool checkInit = false;  // the text has been filled once

    // Shows `count`; a change after the first fill pops the counter.
    void SetCount(int count);
    int shownCount() const { return shown_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual int ReadCount() const = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    void Refresh() { SetCount(ReadCount()); }

  private:
    int shown_ = 0;
};

class UIKeyItemController : public InventoryCounter {
  public:
    std::function<void()> onPressed;
    void LoadDataKeyItem() { Refresh(); }

  protected:
    int ReadCount() const override;
    void Subscribe() override;
    void Unsubscribe() override;

  private:
    engine::SignalHandle handle_;
};

class UIGemController : public InventoryCounter {
  public:
    void LoadDataGemItem() { Refresh(); }

  protected:
    int ReadCount() const override;
    void Subscribe() override;
    void Unsubscribe() override;

  private:
    engine::SignalHandle handle_;
};

class UIHintItemControl : public InventoryCounter {
  public:
    EItemHint eHint = EItemHint::Glass;
    void InitItem() { Refresh(); }
    void AddItemHint(EItemHint kind) {
        if (kind == eHint) Refresh();
    }

  protected:
    int ReadCount() const override;
    void Subscribe() override;
    void Unsubscribe() override;

  private:
    engine::SignalHandle handle_;
};

namespace counters {

// "Key Counter" and "Gem Counter": pills at `pos` of their parent, pinned at `anchor`.
UIKeyItemController* MakeKeyCounter(engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 pos);
UIGemController* MakeGemCounter(engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 pos);

// The small counter badge of a hint button ("Glass Counter", "Compass Counter").
UIHintItemControl* MakeHintBadge(const char* name, engine::Transform* button, EItemHint kind);

}  // namespace counters
