/*
 * Opens the play scene's popups, tracks them while they are open and routes the back key. An
 * opening by path runs through GetUIByPath, which copies the template, and GetUI, which places,
 * activates and tracks the copy; the opener then checks its type and passes it data or shows it.
 * The entry stays in lstUI until AnimationCloseDone leads to MoveUIHide. TopUI searches that list
 * from the back, so its order decides which popup gets the back key.
 */
#include "game/ui/UIGameplayController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/resources/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"
#include "game/play/GameplayManager.h"
#include "game/ui/UIBase.h"
#include "game/ui/UIPopupPause.h"
#include "game/ui/UIPopupWin.h"

using namespace engine;

namespace {

Transform* Container(const char* name, Transform* parent) {
    GameObject* go = CreateUiObject(name, parent);
    go->GetComponent<RectTransform>()->Stretch();
    return &go->transform();
}

}  // namespace

void UIGameplayController::Awake() {
    Instance = this;
}

void UIGameplayController::Update() {
    if (Input::GetKeyDown("Escape")) HandleBackKey();
}

UIBase* UIGameplayController::TopUI() const {
    for (auto it = lstUI.rbegin(); it != lstUI.rend(); ++it)
        if (UIBase* ui = it->Get(); ui && ui->gameObject()->activeInHierarchy()) return ui;
    return nullptr;
}

void UIGameplayController::HandleBackKey() {
    if (UIBase* top = TopUI()) {
        top->OnBackKey();
        return;
    }
    if (GameplayManager* play = GameplayManager::Instance; play && play->isExistPopup) {
        play->HidePopupBonus();
        return;
    }
    OpenUIPause();
}

void UIGameplayController::OnDestroy() {
    // Only the current holder clears the pointer, so an old registry destroyed after a new one
    // woke does not wipe the new one.
    if (Instance == this) Instance = nullptr;
}

UIBase* UIGameplayController::GetUI(UIBase* ui) {
    if (!ui) return nullptr;
    Transform* container = ui->IsScreen ? canvasScene : canvasDialogPopup;
    Transform& t = ui->transform();
    if (container) t.SetParent(container, false);
    // SetParent was told not to keep the world placement, and the local offset and scale are reset
    // too, so the template's own values do not shift the popup in its layer.
    t.localPosition = {};
    t.localScale = {1, 1};
    // Fill the container.
    if (auto* rt = ui->gameObject()->GetComponent<RectTransform>()) {
        rt->Stretch();
        rt->anchoredPosition = {};
    }
    // The popup may outlive the registry, so the handler holds a Ref and does nothing once the
    // registry is gone.
    ui->AnimationCloseDone.Subscribe([self = Ref<UIGameplayController>(this)](UIBase* closed) {
        if (self) self->MoveUIHide(closed);
    });
    ui->gameObject()->SetActive(true);
    lstUI.emplace_back(ui);
    return ui;
}

UIBase* UIGameplayController::GetUIByPath(const std::string& resourcePath) {
    if (!Prefabs::Has(resourcePath)) return nullptr;
    // The copy is placed and tracked before it wakes, as a template copy placed by hand would be.
    World::DeferredAwake scope;
    GameObject* copy = Prefabs::Instantiate(resourcePath, canvasDialogPopup);
    if (!copy) return nullptr;
    UIBase* ui = copy->GetComponent<UIBase>();
    if (!ui) {
        // A template without a UIBase could be neither tracked nor closed, so its copy is removed
        // at once.
        Destroy(copy);
        return nullptr;
    }
    return GetUI(ui);
}

// Only drops the entry; the popup is neither hidden nor destroyed here, so an opener that rejects
// a copy must also destroy it.
void UIGameplayController::MoveUIHide(UIBase* ui) {
    auto it = std::find_if(lstUI.begin(), lstUI.end(), [ui](const Ref<UIBase>& r) { return r.Get() == ui; });
    if (it != lstUI.end()) lstUI.erase(it);
    // Popups destroyed by other means read as empty; drop them too.
    std::erase_if(lstUI, [](const Ref<UIBase>& r) { return !r; });
}

void UIGameplayController::MoveTo(UIBase* ui, Transform* container) {
    if (ui && container && ui->transform().parent() != container) ui->transform().SetParent(container, true);
}

UIPopupWin* UIGameplayController::OpenUIPopupWin(EModeGamePlay mode, int level) {
    UIBase* ui = GetUIByPath(kPopupWin);
    auto* win = dynamic_cast<UIPopupWin*>(ui);
    // The cast gives null both for a failed opening and for a popup of another class; only the
    // second leaves a copy to clear away.
    if (!win) {
        if (ui) {
            // Something else was stored under the path: it does not stay on screen.
            MoveUIHide(ui);
            Destroy(ui->gameObject());
        }
        return nullptr;
    }
    MoveTo(win, canvasDialogPopup);
    win->LoadData(mode, level);
    return win;
}

// Opens a popup that needs no data. `isExpected`, when given, judges the copy before Show, as
// OpenUIPause does to insist on a UIPopupPause; without it any popup is accepted.
UIBase* UIGameplayController::OpenPlain(const char* path, const std::function<bool(UIBase*)>& isExpected) {
    UIBase* ui = GetUIByPath(path);
    if (!ui) return nullptr;
    if (isExpected && !isExpected(ui)) {
        // Not the popup this opening expects: it never shows.
        MoveUIHide(ui);
        engine::Destroy(ui->gameObject());
        return nullptr;
    }
    // GetUI puts an IsScreen popup into the scene layer; this brings it to the dialog layer like
    // the others.
    MoveTo(ui, canvasDialogPopup);
    ui->Show();
    return ui;
}

UIBase* UIGameplayController::OpenUIMiniShop() {
    return OpenPlain(kPopupMiniShop);
}

UIBase* UIGameplayController::OpenUIRewardFindItem() {
    return OpenPlain(kPopupRewardFindItem);
}

UIPopupPause* UIGameplayController::OpenUIPause() {
    return dynamic_cast<UIPopupPause*>(
        OpenPlain(kPopupSetting, [](UIBase* ui) { return dynamic_cast<UIPopupPause*>(ui) != nullptr; }));
}

UIBase* UIGameplayController::OpenUIRate() {
    // The rate popup is a reused instance, so it goes straight to GetUI without a copy; while
    // uiRate is unset the result is null.
    UIBase* ui = GetUI(uiRate);
    if (!ui) return nullptr;
    MoveTo(ui, canvasDialogPopup);
    ui->Show();
    return ui;
}

UIGameplayController* UIGameplayController::Create() {
    GameObject* root = GameObject::Create("UI Popups");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = kSortingOrder;
    // Awake may run inside this call, before the containers below are set, so it must not use
    // them; it only sets Instance.
    auto* registry = root->AddComponent<UIGameplayController>();
    Transform* t = &root->transform();
    registry->canvasScene = Container("Canvas Scene", t);
    registry->canvasDialogPopup = Container("Canvas Dialog Popup", t);
    registry->canvasAdsBreakPopup = Container("Canvas Ads Break Popup", t);
    return registry;
}
