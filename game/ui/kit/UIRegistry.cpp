#include "game/ui/kit/UIRegistry.h"

#include "game/ui/ads/AdScreens.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/resources/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"
#include "game/ui/kit/UIBase.h"

using namespace engine;

UIBase* UIRegistry::GetUI(UIBase* ui) {
    if (!ui) return nullptr;
    Transform* container = ui->IsScreen ? canvasScene : canvasDialogPopup;
    Transform& t = ui->transform();
    if (container) t.SetParent(container, false);
    t.localPosition = {};
    t.localScale = {1, 1};
    // Fill the container.
    if (auto* rt = ui->gameObject()->GetComponent<RectTransform>()) {
        rt->Stretch();
        rt->anchoredPosition = {};
    }
    ui->AnimationCloseDone.Subscribe([self = Ref<UIRegistry>(this)](UIBase* closed) {
        if (self) self->MoveUIHide(closed);
    });
    ui->gameObject()->SetActive(true);
    lstUI.emplace_back(ui);
    return ui;
}

UIBase* UIRegistry::GetUIByPath(const std::string& resourcePath) {
    if (!Prefabs::Has(resourcePath)) return nullptr;
    // The copy is placed and tracked before it wakes, as a template copy placed by hand would be.
    World::DeferredAwake scope;
    GameObject* copy = Prefabs::Instantiate(resourcePath, canvasDialogPopup);
    if (!copy) return nullptr;
    UIBase* ui = copy->GetComponent<UIBase>();
    if (!ui) {
        Destroy(copy);
        return nullptr;
    }
    return GetUI(ui);
}

void UIRegistry::MoveUIHide(UIBase* ui) {
    auto it = std::find_if(lstUI.begin(), lstUI.end(), [ui](const Ref<UIBase>& r) { return r.Get() == ui; });
    const bool closed = it != lstUI.end();
    if (closed) lstUI.erase(it);
    // Popups destroyed by other means read as empty; drop them too.
    std::erase_if(lstUI, [](const Ref<UIBase>& r) { return !r; });
    if (closed) OnPopupClosed();
}

UIBase* UIRegistry::TopUI() const {
    // The popup drawn on top, not the one opened last: a popup opened later into a lower layer
    // (the event banner under the login calendar) lies under the one the player sees.
    UIBase* top = nullptr;
    for (const Ref<UIBase>& ref : lstUI) {
        UIBase* ui = ref.Get();
        if (!ui || !ui->gameObject()->activeInHierarchy()) continue;
        if (!top || UiDrawnAbove(ui->gameObject(), top->gameObject())) top = ui;
    }
    return top;
}

void UIRegistry::HandleBackKey() {
    // An ad or the consent form covers everything: the key belongs to them, not to the popups.
    if (AdScreens* ads = AdScreens::Instance) {
        if (ads->adOnScreen()) {
            ads->CloseEarly();
            return;
        }
        if (ads->consentOnScreen()) return;
    }
    if (UIBase* top = TopUI()) {
        top->OnBackKey();
        return;
    }
    OnBackKeyNoPopup();
}

void UIRegistry::Update() {
    if (Input::GetKeyDown("Escape")) HandleBackKey();
}

Transform* UIRegistry::MakeContainer(const char* name, Transform* parent) {
    GameObject* go = CreateUiObject(name, parent);
    go->GetComponent<RectTransform>()->Stretch();
    return &go->transform();
}

void UIRegistry::MoveTo(UIBase* ui, Transform* container) {
    if (!ui || !container) return;
    if (ui->transform().parent() != container) ui->transform().SetParent(container, true);
    // A popup opens above what its layer already shows: a scene-held one (the rate popup, the
    // notice) was made before the popups opened since and would otherwise stay under them.
    ui->transform().SetAsLastSibling();
}

void UIRegistry::Discard(UIBase* ui, const char* path) {
    if (!ui) {
        if (!Prefabs::Has(path)) Log::Warning("ui", "no popup template under \"{}\"", path);
        return;
    }
    // Something else was stored under the path: it does not stay on screen.
    MoveUIHide(ui);
    Destroy(ui->gameObject());
}
