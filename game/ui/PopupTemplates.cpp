/*
 * Registers the popup templates with Prefabs, so that they can be opened by path. Popups with a
 * class of their own register themselves through static methods; the simple ones come from a table
 * of path, title and message and share one builder.
 */
#include "game/ui/PopupTemplates.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefabs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/ui/PopupKit.h"
#include "game/ui/UIBase.h"
#include "game/ui/UIPopupMiniShop.h"
#include "game/ui/UIPopupMoreKey.h"
#include "game/ui/UIPopupPause.h"
#include "game/ui/UIPopupPlayAgain.h"
#include "game/ui/UIPopupReward.h"
#include "game/ui/UIPopupWarning.h"
#include "game/ui/UIPopupWin.h"
#include "game/ui/UiShellStyle.h"

using namespace engine;

namespace {

// Adds nothing to UIBase, but gives the table popups the UIBase component that the registry looks
// for on a copy.
class UIPopupPlain : public UIBase {};

struct Plain {
    const char* path;
    const char* title;
    const char* text;
};

// A path must match the opener's string exactly, as the first row matches
// UIGameplayController::kPopupRewardFindItem; GetUIByPath returns null for an unregistered path.
const Plain kPlain[] = {
    {"Popup/UI Popup Item Find Reward", "QUEST", "Find stickers to fill the ladder."},
    {"Popup/UI Popup Open Chest", "CHEST", "A chest full of surprises."},
    {"Popup/UI Popup CHEST REWARD", "CHEST", "Here is what the chest held."},
    {"Popup/UI Popup Info Key", "KEYS", "Keys open collection levels and chests."},
    {"Popup/UI Popup Lose Challenge", "OUT OF HEARTS", "Try the day again."},
    {"Popup/UI Popup NEW STICKER", "NEW STICKER", "A new sticker for your pictures."},
    {"Popup/UI Popup Daily Login", "DAILY REWARD", "Come back every day for a gift."},
    {"Popup/UI Popup Event Banner", "EVENT", "Something special is on."},
    {"Popup/UI Introduce Feature", "NEW!", "A new way to play."},
    {"Popup/UI Popup Endless", "ENDLESS", "Find as many stickers as you can."},
    {"Popup/UI Popup Change Name", "CHANGE NAME", "Choose the name others see."},
    {"Popup/UI Popup Unlock Map DIY", "UNLOCK", "A new background to decorate."},
};

void RegisterPlain(const Plain& plain) {
    // The row is captured by value, so the builder does not depend on the `plain` reference; the
    // copied pointers stay valid because they point to string literals.
    Prefabs::Register(plain.path, [plain](Transform* parent) {
        const std::string path = plain.path;
        // The frame is named after the part of the path behind the first slash: "Popup/UI Popup
        // Info Key" gives "UI Popup Info Key".
        popupkit::Frame f =
            popupkit::MakeFrame(path.substr(path.find('/') + 1), parent, {860, 600}, plain.title);
        auto* popup = f.root->AddComponent<UIPopupPlain>();
        popup->ButtonClose = f.close;
        uishell::MakeText("Message", &f.panel->transform(), {0, -20}, {760, 240}, plain.text, 52,
                          uishell::kBrown);
        popup->Anim = f.root->AddComponent<Animator>();
        UIBase::AddDefaultAnimations(*popup->Anim, f.panel->gameObject());
        return f.root;
    });
}

}  // namespace

void RegisterPopupTemplates() {
    UIPopupWin::RegisterPrefab();
    UIPopupWin::RegisterPrefabEvent();
    UIPopupPause::RegisterPrefab();
    UIPopupReward::RegisterPrefab();
    UIPopupWarning::RegisterPrefab();
    UIPopupPlayAgain::RegisterPrefab();
    UIPopupMiniShop::RegisterPrefab();
    UIPopupMoreKey::RegisterPrefab();
    for (const Plain& plain : kPlain) RegisterPlain(plain);
}
