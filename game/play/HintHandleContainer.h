#pragma once
// The play HUD's two hint buttons and what they leave on screen.
//
// The magnifying glass ("Button Hint Glass") spends one glass, glides the camera to the sticker
// the player should place next, makes its spot pulse and leaves a marker ("Hint Marker") on its
// number until it is found; with none left it offers a video that grants one. After the first
// hint lesson, twenty seconds without a find show a hand over it ("Hint Hand").
//
// The compass ("Button Hint Compass") spends one compass and shows the dial ("Compass Arrow")
// whose needle turns, at a limited speed, toward the next sticker while its ring empties; with
// none left it opens the mini shop. Neither does anything while a bonus popup is open.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"
#include "game/core/GameVocabulary.h"
#include "game/play/ItemInMap.h"

namespace engine {
class GameObject;
class Text;
class Transform;
class UIImage;
}  // namespace engine
class UIHintItemControl;

// The marker a glass leaves on its target's number; gone when the target is found (or its
// popup's container tapped) or the next glass is used.
class ObjectHint : public engine::Component {
  public:
    engine::Ref<ItemInMap> CacheItem;
    bool CheckInit = false;

    void SetCacheItem(ItemInMap* item);
    void Hide();

  protected:
    void OnEnable() override { CheckInit = false; }
    void OnDisable() override { Unsubscribe(); }

  private:
    void Unsubscribe();
    int hideListener_ = 0;
};

class BaseButtonHint : public engine::Component {
  public:
    EItemHint EHint = EItemHint::Glass;
    UIHintItemControl* txtQuantity = nullptr;  // the count badge
    engine::GameObject* objQuantity = nullptr;
    engine::GameObject* objAds = nullptr;  // the video badge
    engine::GameObject* objAdd = nullptr;  // the plus badge
    bool checkInit = false;

    virtual void ExcuteItem() = 0;
    virtual void InitItem() = 0;
    virtual void AddItemHint(EItemHint eHint) {
        if (eHint == EHint) InitItem();
    }

  protected:
    void OnDisable() override { Unsubscribe(); }
    void OnDestroy() override { Unsubscribe(); }
    // Shows the count (or, at zero, `empty`) and makes the subscriptions once.
    int RefreshCount(engine::GameObject* empty);
    virtual void Unsubscribe();

    engine::SignalHandle addHandle_;
};

class ButtonHintGlass : public BaseButtonHint {
  public:
    static constexpr const char* kPlacementVideo = ConstantString::rw_hint_glass;

    engine::GameObject* hintHandTime = nullptr;  // the reminder hand
    ObjectHint* cacheObjectHint = nullptr;       // the marker now shown
    float timeCount = 0;                         // seconds since the last find

    void ExcuteItem() override;
    void InitItem() override;
    void ResetCountTime(int index);
    void Tick();
    void ShowHintEffect(ItemInMap* target);

  protected:
    void Unsubscribe() override;

  private:
    engine::SignalHandle findHandle_, tickHandle_;
};

class ObjectCompass : public engine::Component {
  public:
    static constexpr const char* kObjectName = "Compass Arrow";

    engine::Transform* IconCompass = nullptr;  // the needle
    engine::UIImage* iconCountDown = nullptr;  // the ring
    engine::Ref<ItemInMap> TargetHint;
    float TimeCompass = 20;
    float OffsetRotation = 0;
    float RotationSpeed = 45;
    bool checkInit = false;

    void SetCompass();
    void Hide();
    void SetTarget(ItemInMap* target) { TargetHint = target; }
    void ResetTarget();
    void FindItemCache(int index);
    void GetAiming();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    engine::Routine IUseCompass();
    engine::RoutineHandle routine_;
    engine::SignalHandle findHandle_;
};

class ButtonHintDirection : public BaseButtonHint {
  public:
    ObjectCompass* compassObj = nullptr;

    void ExcuteItem() override;
    void InitItem() override;

  protected:
    void OnEnable() override;
};

class HintHandleContainer : public engine::Component {
  public:
    ButtonHintGlass* buttonHintGlass = nullptr;
    ButtonHintDirection* buttonHintDirection = nullptr;

    void InitHintContainer();
    // The first-hint lesson: a free glass for a player without one and the hand on the glass.
    void RunTutHint();

    // Builds both buttons with their badges, the reminder hand and the dial under `parent`.
    static HintHandleContainer* Create(engine::Transform* parent);
};
