#pragma once
// The change-name popup ("Popup/UI Popup Change Name"), opened from the player's row of the
// endless leaderboard: a text field for the new name ("Name Field") and "Button Confirm", which
// reads "Free" for the first change and the price in keys ("-3") after it, greyed when the player
// has fewer keys. Confirming with too few keys sends the player to buy keys (the lobby's mini
// shop), tells the leaderboard (`RankController::GoToShop`) and closes; otherwise a name that the
// leaderboard refuses (blank, longer than its row allows, control characters) leaves the popup
// open and changes nothing, and an accepted one is paid for, stored, and closes the popup. A name
// with no visible character (only U+200B, U+3000, U+00A0 and the like) is blank; control and
// direction characters (U+202E and its kin) are refused (RankController::AcceptName).
//
// Object layout (RegisterPrefab): "UI Popup Change Name" (backdrop and "Panel" with "Title",
// "Button Close", "Name Field" with "Text", "Placeholder" and "Text/Caret", and "Button Confirm"
// with "Free", "Price" (with "Icon" and "Quantity") and "Not Enough").

#include "game/ui/kit/UIBase.h"

namespace engine {
class Button;
class GameObject;
class Text;
class TextField;
}  // namespace engine

class UIPopupChangeName : public UIBase {
  public:
    static constexpr const char* kPath = "Popup/UI Popup Change Name";
    static constexpr const char* kObjectName = "UI Popup Change Name";
    // The field keeps a little more than a name may have, so a too-long name is seen and refused
    // rather than silently cut; a pasted page is cut here.
    static constexpr int kFieldLimit = 64;

    engine::TextField* txtNameGet = nullptr;
    engine::GameObject* ButtonFreeChange = nullptr;
    engine::GameObject* ButtonKeyChange = nullptr;
    engine::GameObject* ButtoNone = nullptr;
    engine::Text* quantityKey = nullptr;
    engine::Button* buttonConfirm = nullptr;
    int quantityKeyChange = 0;

    void Show() override;
    void SetNameUser();

    static void RegisterPrefab();
};
