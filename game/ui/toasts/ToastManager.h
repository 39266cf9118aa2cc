#pragma once
// Short messages near the top of the screen ("Photo saved to gallery"). The manager lives on
// the persistent root with its own canvas, so toasts survive scene changes; anything can raise
// one through `ToastManager::Instance` once the root has published it (`LoadData`). Several
// toasts may show at once; each runs on its own.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/util/Singletons.h"

namespace engine {
class Transform;
}
class ToastElement;

class ToastManager : public engine::Component {
  public:
    static inline ToastManager* Instance = nullptr;
    static inline const bool instanceRegistered_ = singletons::Register("ToastManager", &Instance);

    // The toast templates (prefab paths). The manager registers its own plain ones under these
    // paths when nothing else has.
    std::string element = "UI/Toast";
    std::string elementMiddle = "UI/Toast Middle";
    // Below the top bar's key and gem counters, in portrait and in landscape.
    float topStartPosY = 460;
    float topDesPosY = 420;
    float timeDestroy = 2;
    std::vector<engine::Ref<ToastElement>> lstToastElement;  // the toasts on screen

    // Publishes this manager as `Instance`.
    void LoadData();

    void ShowMessage(const std::string& msg);
    void ShowMessageMiddle(const std::string& msg, engine::Color color, float startPos, float destroyPos);

    void AddToast(ToastElement* toast);     // only if absent
    void RemoveToast(ToastElement* toast);  // only if present

    // The plain templates: a rounded dark strip with white text ("Toast"), and a larger,
    // lighter one for mid-screen messages ("Toast Middle"). Both have a "Text" child.
    static void RegisterDefaultTemplates();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    ToastElement* Make(const std::string& templatePath);
};

// The manager on its own canvas (above the loading screens, 720x1280 reference), as the object
// "Toast Manager".
ToastManager* CreateToastManager(engine::Transform* parent);
