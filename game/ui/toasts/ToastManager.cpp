/*
 * Builds toasts from prefab templates and tracks those on screen. A show call makes a copy, starts
 * its animation and lists it; the toast then runs by itself and calls RemoveToast before
 * destroying itself. The list holds references and does not own the toasts.
 */
#include "game/ui/toasts/ToastManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/toasts/ToastElement.h"

using namespace engine;

namespace {

// The starting size is provisional, as ToastElement::ShowMsg resizes the toast to its text. The
// image and text references set at the end are what it fades and measures.
GameObject* BuildToast(Transform* parent, const char* name, Color background, Color textColor,
                       float fontSize) {
    GameObject* go = CreateUiObject(name, parent);
    go->GetComponent<RectTransform>()->sizeDelta = {220, 64};
    auto* bg = go->AddComponent<UIImage>();
    bg->color = background;
    bg->raycastTarget = false;
    // A toast never takes a press from what lies below it.
    auto* group = go->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;

    GameObject* label = CreateUiObject("Text", &go->transform());
    label->GetComponent<RectTransform>()->Stretch(8);
    auto* text = label->AddComponent<Text>();
    text->font = uishell::Font();
    text->fontSize = fontSize;
    text->color = textColor;
    text->raycastTarget = false;
    text->wrap = true;  // the toast grows downwards for a long message (ToastElement::FitText)
    text->shrinkToFit = true;

    auto* toast = go->AddComponent<ToastElement>();
    toast->imgBackground = bg;
    toast->txtContent = text;
    return go;
}

}  // namespace

void ToastManager::RegisterDefaultTemplates() {
    // A template already registered under this path is kept, which also makes repeated calls
    // harmless.
    if (!Prefabs::Has("UI/Toast"))
        Prefabs::Register("UI/Toast", [](Transform* parent) {
            return BuildToast(parent, "Toast", Color::FromHex(0x2B211B), Color::White(), 30);
        });
    if (!Prefabs::Has("UI/Toast Middle"))
        Prefabs::Register("UI/Toast Middle", [](Transform* parent) {
            return BuildToast(parent, "Toast Middle", uishell::kCream, uishell::kBrown, 38);
        });
}

void ToastManager::Awake() {
    RegisterDefaultTemplates();
}

void ToastManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Awake does not set Instance, so callers that go through Instance find null until this has run.
void ToastManager::LoadData() {
    Instance = this;
}

// Returns null when the template gives no object or one without a ToastElement; the useless copy
// is destroyed. The manager link set at the end lets the toast leave the list when it goes.
ToastElement* ToastManager::Make(const std::string& templatePath) {
    RegisterDefaultTemplates();  // also when a toast is raised before this manager woke
    GameObject* copy = Prefabs::Instantiate(templatePath, &transform());
    if (!copy) return nullptr;
    auto* toast = copy->GetComponent<ToastElement>();
    if (!toast) {
        engine::Log::Warning("toasts", "template \"{}\" has no ToastElement; nothing shown", templatePath);
        Destroy(copy);
        return nullptr;
    }
    copy->transform().localPosition = {};
    copy->transform().localRotation = 0;
    toast->manager = this;
    return toast;
}

// With the default values the toast glides from 460 to 420, starts fading after 2 seconds and is
// gone at about 2.2.
void ToastManager::ShowMessage(const std::string& msg) {
    ToastElement* toast = Make(element);
    if (!toast) return;
    toast->ShowMsg(msg, topStartPosY, topDesPosY, timeDestroy);
    AddToast(toast);
}

// destroyPos is the height the toast glides to, not a time. The alpha of color is not kept, since
// the toast fades from 0 to 1.
void ToastManager::ShowMessageMiddle(const std::string& msg, Color color, float startPos, float destroyPos) {
    ToastElement* toast = Make(elementMiddle);
    if (!toast) return;
    toast->ShowMsg(msg, color, startPos, destroyPos, timeDestroy);
    AddToast(toast);
}

void ToastManager::AddToast(ToastElement* toast) {
    // Clears out toasts destroyed without calling RemoveToast, for example along with a parent.
    std::erase_if(lstToastElement, [](const Ref<ToastElement>& t) { return !t; });
    if (!toast) return;
    if (std::find(lstToastElement.begin(), lstToastElement.end(), Ref<ToastElement>(toast)) ==
        lstToastElement.end())
        lstToastElement.emplace_back(toast);
}

// Only drops the reference; destroying the object is left to the toast.
void ToastManager::RemoveToast(ToastElement* toast) {
    std::erase_if(lstToastElement, [toast](const Ref<ToastElement>& t) { return !t || t.Get() == toast; });
}

// Does not publish the manager: LoadData still has to be called on the result.
ToastManager* CreateToastManager(Transform* parent) {
    World::DeferredAwake wireFirst;
    GameObject* root = CreateUiObject("Toast Manager", parent);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = uishell::kToastSortingOrder;
    // The toasts' heights (start 460, settle 420 above the centre) are laid out on a 720x1280
    // canvas: there they sit near the top of the screen, in portrait and in landscape.
    canvas->referenceResolution = {720, 1280};
    return root->AddComponent<ToastManager>();
}
