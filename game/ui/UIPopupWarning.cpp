/*
 * Asks a yes-or-no question and runs the caller's callback for the answer. ShowWarning stores the
 * callbacks and texts, then shows the popup; a click takes the matching callback, runs it and
 * hides the popup. Disabling or destroying the popup drops whatever callbacks are left, so a
 * question closed without an answer runs none of them.
 */
#include "game/ui/UIPopupWarning.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/ui/PopupKit.h"
#include "game/ui/UiShellStyle.h"

using namespace engine;

void UIPopupWarning::OnEnable() {
    UIBase::OnEnable();
    if (buttonYes) buttonYes->onClick.AddListener([this] { ClickConfirm(); });
    if (buttonNo) buttonNo->onClick.AddListener([this] { ClickCancel(); });
}

void UIPopupWarning::OnDisable() {
    if (buttonYes) buttonYes->onClick.RemoveAllListeners();
    if (buttonNo) buttonNo->onClick.RemoveAllListeners();
    // Releases what the callbacks captured. It also keeps an old question's callbacks from being
    // answered when the popup is next enabled.
    aCancel = aConfirm = aOk = nullptr;
    UIBase::OnDisable();
}

void UIPopupWarning::OnDestroy() {
    aCancel = aConfirm = aOk = nullptr;
}

// The callbacks and texts are in place before Show. A call made while a question is still open
// replaces that question, and its callbacks are discarded without running.
void UIPopupWarning::ShowWarning(const std::string& title, const std::string& messenge,
                                 std::function<void()> Confirm, std::function<void()> Cancel) {
    aConfirm = std::move(Confirm);
    aCancel = std::move(Cancel);
    if (_title) _title->text = title;
    if (_messenge) _messenge->text = messenge;
    Show();
}

// Each answer runs at most once: the callback is taken before it runs, and the popup closes.
void UIPopupWarning::ClickConfirm() {
    // An empty callback tests false, so a caller may pass nullptr for an answer that needs no
    // action; the click then just closes the popup.
    if (auto confirm = std::exchange(aConfirm, nullptr)) confirm();
    Hide();
}

void UIPopupWarning::ClickCancel() {
    if (auto cancel = std::exchange(aCancel, nullptr)) cancel();
    Hide();
}

void UIPopupWarning::ClickOk() {
    if (auto ok = std::exchange(aOk, nullptr)) ok();
    Hide();
}

void UIPopupWarning::RegisterPrefab() {
    Prefabs::Register(kPath, [](Transform* parent) {
        popupkit::Frame f = popupkit::MakeFrame(kObjectName, parent, {900, 700}, "WARNING");
        auto* popup = f.root->AddComponent<UIPopupWarning>();
        popup->_title = f.title;
        f.close->gameObject()->SetActive(false);  // a question is answered, not dismissed
        Transform* p = &f.panel->transform();
        // The text stays empty until ShowWarning fills it, as does the frame's title, which starts
        // as WARNING.
        popup->_messenge = uishell::MakeText("Message", p, {0, 60}, {780, 260}, "", 52, uishell::kBrown);
        popup->buttonNo = popupkit::MakeButton("Button No", p, "No", "ui/play/button_blue", {-200, -220});
        popup->buttonYes = popupkit::MakeButton("Button Yes", p, "Yes", "ui/play/button_green", {200, -220});
        popup->Anim = f.root->AddComponent<Animator>();
        UIBase::AddDefaultAnimations(*popup->Anim, f.panel->gameObject());
        return f.root;
    });
}
