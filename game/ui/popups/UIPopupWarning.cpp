/*
 * Asks the player a yes/no question and runs the callback that belongs to the answer. Both
 * ShowWarning overloads store the callbacks, fill in the texts and open the popup; the buttons
 * then go through ClickConfirm or ClickCancel into Answer, which runs the chosen callback and
 * hides the popup. The callback members are the shared state: they last for one question and are
 * cleared on an answer, on disable and on destroy.
 */
#include "game/ui/popups/UIPopupWarning.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/UiShellStyle.h"

using namespace engine;

void UIPopupWarning::OnEnable() {
    UIBase::OnEnable();
    if (buttonYes) buttonYes->onClick.AddListener([this] { ClickConfirm(); });
    if (buttonNo) buttonNo->onClick.AddListener([this] { ClickCancel(); });
}

void UIPopupWarning::OnDisable() {
    // OnEnable adds the listeners again at each opening, so they are dropped here; left in place,
    // one tap in the second opening would call ClickConfirm twice.
    if (buttonYes) buttonYes->onClick.RemoveAllListeners();
    if (buttonNo) buttonNo->onClick.RemoveAllListeners();
    aCancel = aConfirm = aOk = nullptr;
    UIBase::OnDisable();
}

void UIPopupWarning::OnDestroy() {
    aCancel = aConfirm = aOk = nullptr;
}

void UIPopupWarning::ShowWarning(const std::string& title, const std::string& messenge,
                                 std::function<void()> Confirm, std::function<void()> Cancel) {
    // Either callback may be empty, since Answer tests it before the call: with nullptr for
    // Cancel, "No" just closes the popup.
    aConfirm = std::move(Confirm);
    aCancel = std::move(Cancel);
    if (_title) _title->text = title;
    if (_messenge) _messenge->text = messenge;
    Show();
}

void UIPopupWarning::ShowWarning(engine::TextKey title, engine::TextKey messenge,
                                 std::function<void()> Confirm, std::function<void()> Cancel) {
    aConfirm = std::move(Confirm);
    aCancel = std::move(Cancel);
    if (_title) _title->SetKey(title);
    if (_messenge) _messenge->SetKey(messenge);
    Show();
}

// A question is answered once: the first answer takes its callback and drops the others, so a
// second tap while the popup closes changes nothing.
void UIPopupWarning::ClickConfirm() {
    Answer(aConfirm);
}
void UIPopupWarning::ClickCancel() {
    Answer(aCancel);
}
void UIPopupWarning::ClickOk() {
    Answer(aOk);
}

void UIPopupWarning::Answer(std::function<void()>& chosen) {
    // `chosen` refers to one of the three members cleared on the next line, so the callable moves
    // into a local first. The local also keeps it alive while it runs, even if the callback leads
    // to OnDisable and the members are cleared again.
    std::function<void()> run = std::exchange(chosen, nullptr);
    aCancel = aConfirm = aOk = nullptr;
    if (run) run();
    Hide();
}

void UIPopupWarning::RegisterPrefab() {
    Prefabs::Register(kPath, [](Transform* parent) {
        popupkit::Frame f =
            popupkit::MakeFrame(kObjectName, parent, {900, 700}, engine::TextKey("title.warning"));
        auto* popup = f.root->AddComponent<UIPopupWarning>();
        popup->_title = f.title;
        f.close->gameObject()->SetActive(false);  // a question is answered, not dismissed
        Transform* p = &f.panel->transform();
        // The text starts empty because ShowWarning writes it at each opening through `_messenge`.
        popup->_messenge = uishell::MakeText("Message", p, {0, 60}, {780, 260}, "", 52, uishell::kBrown);
        popup->buttonNo = popupkit::MakeButton("Button No", p, engine::TextKey("button.no"),
                                               "ui/play/button_blue", {-200, -220});
        popup->buttonYes = popupkit::MakeButton("Button Yes", p, engine::TextKey("button.yes"),
                                                "ui/play/button_green", {200, -220});
        popup->Anim = f.root->AddComponent<Animator>();
        UIBase::AddDefaultAnimations(*popup->Anim, f.panel->gameObject());
        return f.root;
    });
}
