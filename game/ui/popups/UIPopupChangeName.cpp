/*
 * Lets the player type a new name and pay for it in keys, or change it for nothing when the price
 * is zero. Show reads the price and sets the confirm button to one of its looks: free, priced, or
 * priced and greyed. Confirming hands the typed text to RankController, which decides the outcome,
 * and SetNameUser then closes the popup, leaves it open or opens the shop. RegisterPrefab builds
 * the objects and connects the button to SetNameUser.
 */
#include "game/ui/popups/UIPopupChangeName.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UIImage.h"
#include "game/core/GameContext.h"
#include "game/hints/KeyItemController.h"
#include "game/modes/RankController.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/lobby/UILobbyController.h"
#include "game/ui/popups/UIGameplayController.h"

using namespace engine;

namespace {
KeyItemController* Keys() {
    return GameContext::Current().keys;
}
}  // namespace

void UIPopupChangeName::Show() {
    RankController* rank = RankController::Instance;
    // Read again at each opening, since a change of name can alter the price. Without a
    // RankController the price counts as 0 and the button shows its free look.
    quantityKeyChange = rank ? rank->PriceChangeName() : 0;
    KeyItemController* keys = Keys();
    const bool free = quantityKeyChange == 0;
    if (ButtonFreeChange) ButtonFreeChange->SetActive(free);
    if (ButtonKeyChange) ButtonKeyChange->SetActive(!free);
    // Written even when the change is free, which does no harm because its parent object is
    // inactive then. A price of 3 reads "-3".
    if (quantityKey) quantityKey->text = "-" + std::to_string(quantityKeyChange);
    // Greys the button when the keys don't cover the price: with a price of 3, 2 keys grey it and
    // 3 do not. A missing key controller counts as too few keys, and a free change is not greyed.
    if (ButtoNone) ButtoNone->SetActive(!free && (!keys || keys->QuantityKey() < quantityKeyChange));
    if (txtNameGet) {
        // Removes what was typed at an earlier opening, which also lets the placeholder show.
        txtNameGet->SetText("");
        // The name in use shows greyed in the empty field.
        if (txtNameGet->placeholder && rank) txtNameGet->placeholder->text = rank->userCurrent.Name;
    }
    UIBase::Show();
}

void UIPopupChangeName::SetNameUser() {
    RankController* rank = RankController::Instance;
    KeyItemController* keys = Keys();
    // The isClosing check stops a second press during the closing animation from buying another
    // change.
    if (!rank || !keys || isClosing()) return;
    // The displayed price isn't passed on, so quantityKeyChange serves the display alone and the
    // outcome rests with RankController. A missing field is treated as an empty name.
    switch (rank->BuyNameChange(txtNameGet ? txtNameGet->text() : std::string(), *keys)) {
        case RankController::NameChange::TooFewKeys:
            if (UILobbyController::Instance)
                UILobbyController::Instance->GoToShopKey();
            else if (UIGameplayController::Instance)
                UIGameplayController::Instance->OpenUIMiniShopKey();
            // Listeners hear of this after the shop has been requested; UIPopupEndless closes
            // itself on the signal, so the leaderboard doesn't stay open with the shop.
            RankController::GoToShop.Raise();
            Hide();
            break;
        case RankController::NameChange::Refused:
            break;  // the player sees the name is not taken and can fix it
        case RankController::NameChange::Changed:
            Hide();
            break;
    }
}

void UIPopupChangeName::RegisterPrefab() {
    Prefabs::Register(kPath, [](Transform* parent) {
        popupkit::Frame f =
            popupkit::MakeFrame(kObjectName, parent, {900, 720}, engine::TextKey("title.change_name"));
        auto* popup = f.root->AddComponent<UIPopupChangeName>();
        popup->ButtonClose = f.close;
        Transform* p = &f.panel->transform();

        uishell::MakeText("Message", p, {0, 150}, {760, 80},
                          engine::TextKey("popup_change_name.choose_the_name_others_see"), 46,
                          uishell::kBrown);

        UIImage* box = uishell::MakeImage("Name Field", p, {0, 20}, {760, 130}, Color::White());
        auto* field = box->gameObject()->AddComponent<TextField>();
        field->characterLimit = kFieldLimit;
        Text* text =
            uishell::MakeText("Text", &box->transform(), {0, 0}, {700, 100}, "", 56, uishell::kBrown);
        text->alignment = TextAnchor::MiddleLeft;
        text->shrinkToFit = true;
        // Rich text is off here and in the placeholder, so markup characters in a player's name
        // appear as typed instead of styling the text.
        text->richText = false;
        field->textComponent = text;
        Text* hint = uishell::MakeText("Placeholder", &box->transform(), {0, 0}, {700, 100}, "", 56,
                                       Color(uishell::kBrown.r, uishell::kBrown.g, uishell::kBrown.b, 0.4f));
        hint->alignment = TextAnchor::MiddleLeft;
        hint->shrinkToFit = true;
        hint->richText = false;
        field->placeholder = hint;
        UIImage* caret = uishell::MakeImage("Caret", &text->transform(), {0, 0}, {5, 70}, uishell::kBrown);
        caret->raycastTarget = false;
        field->caret = caret->gameObject();
        popup->txtNameGet = field;

        Button* confirm =
            popupkit::MakeButton("Button Confirm", p, "", "ui/play/button_green", {0, -180}, {420, 150});
        popup->buttonConfirm = confirm;
        Transform* c = &confirm->transform();
        // The free label and the price group sit at the same place on the button; Show activates
        // exactly one of them.
        popup->ButtonFreeChange =
            uishell::MakeText("Free", c, {0, 6}, {360, 100}, engine::TextKey("popup_change_name.free"), 56,
                              Color::White())
                ->gameObject();
        // A fully transparent image that serves as the parent of the icon and the number, so that
        // one SetActive call switches both.
        UIImage* price = uishell::MakeImage("Price", c, {0, 6}, {360, 100}, Color(0, 0, 0, 0));
        price->raycastTarget = false;
        popupkit::MakeIcon("Icon", &price->transform(), "icon_key", {-60, 0}, 80);
        popup->quantityKey =
            uishell::MakeText("Quantity", &price->transform(), {50, 0}, {180, 90}, "", 56, Color::White());
        popup->ButtonKeyChange = price->gameObject();
        // Greys the button when the keys are short (it still leads to the shop).
        UIImage* none =
            uishell::MakeImage("Not Enough", c, {0, 0}, {420, 150}, Color(0.2f, 0.2f, 0.2f, 0.5f));
        // Uses the button's own sprite, sliced, so the dark tint follows the shape of the button
        // instead of covering a plain rectangle.
        none->sprite = Resources::LoadSprite("ui/play/button_green", 128);
        none->type = ImageType::Sliced;
        none->border = {44, 44, 44, 44};
        none->rectTransform()->Stretch();
        // Presses must pass through the overlay to the button, or a player short of keys could not
        // reach the TooFewKeys branch that opens the shop.
        none->raycastTarget = false;
        popup->ButtoNone = none->gameObject();
        // The label's text must not catch the button's presses. The price group is an image whose
        // flag was cleared above, so the null check is needed for it.
        for (GameObject* go : {popup->ButtonFreeChange, popup->ButtonKeyChange}) {
            if (auto* t = go->GetComponent<Text>()) t->raycastTarget = false;
        }
        // Connected once, when the object is built. The button is part of the popup's own
        // hierarchy, which is why the captured pointer is enough.
        confirm->onClick.AddListener([popup] { popup->SetNameUser(); });

        popup->Anim = f.root->AddComponent<Animator>();
        UIBase::AddDefaultAnimations(*popup->Anim, f.panel->gameObject());
        return f.root;
    });
}
