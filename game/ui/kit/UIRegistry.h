#pragma once
// What the two popup registries (the lobby's `UILobbyController`, the play scene's
// `UIGameplayController`) share: fetching a popup by the resource path of its template (a fresh
// copy each opening) or by reference (a popup kept in the scene), placing it in a container,
// tracking it in `lstUI` while it is open and forgetting it when it closes, and the back key.
//
// An opening asks for the popup class it expects (`Open<T>`); a template that cannot be made is a
// missing asset and says so in one line, a template of another class is discarded at once, and
// the opening returns null so the caller carries on.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}
class UIBase;

class UIRegistry : public engine::Component {
  public:
    engine::Transform* canvasScene = nullptr;
    engine::Transform* canvasDialogPopup = nullptr;
    std::vector<engine::Ref<UIBase>> lstUI;  // opened here and not yet closed, in opening order
    // Scene-held popups (KeepInScene), opened by reference.
    UIBase* uiNoInternet = nullptr;
    UIBase* uiRate = nullptr;

    // Places and tracks a popup: a scene-held one itself, any other as the fresh copy it is.
    // Null for null.
    UIBase* GetUI(UIBase* ui);
    // A fresh copy of the template registered under `resourcePath`, placed and tracked; null
    // when nothing is registered there or the template is no popup.
    UIBase* GetUIByPath(const std::string& resourcePath);
    // Forgets `ui` (one occurrence).
    void MoveUIHide(UIBase* ui);
    // The open popup drawn on top (the highest layer, then the latest in it), or null.
    UIBase* TopUI() const;
    // The back key: the top open popup gets it (most close); with none, `OnBackKeyNoPopup`.
    void HandleBackKey();

  protected:
    void Update() override;
    virtual void OnBackKeyNoPopup() {}
    // A popup this registry opened has closed (and been forgotten).
    virtual void OnPopupClosed() {}

    // A container named `name` filling `parent` (a registry's layers are made of these).
    static engine::Transform* MakeContainer(const char* name, engine::Transform* parent);
    // Moves `ui` under `container`, keeping its place on screen, above the container's others.
    static void MoveTo(UIBase* ui, engine::Transform* container);
    // The popup under `path` if it is a `T`, moved into `container`; otherwise null (a popup of
    // another class is removed at once).
    template <class T>
    T* Open(const char* path, engine::Transform* container) {
        UIBase* ui = GetUIByPath(path);
        T* typed = dynamic_cast<T*>(ui);
        if (!typed) {
            Discard(ui, path);
            return nullptr;
        }
        MoveTo(typed, container);
        return typed;
    }
    // A scene-held popup, if it is a `T`, moved into `container`.
    template <class T>
    T* OpenHeld(UIBase* held, engine::Transform* container) {
        T* typed = dynamic_cast<T*>(held);
        if (!typed || !GetUI(typed)) return nullptr;
        MoveTo(typed, container);
        return typed;
    }

  private:
    void Discard(UIBase* ui, const char* path);
};
