/*
 * Registers the builders of the dialog popups under their prefab paths. Popups with their own
 * class register themselves; those that show just a title and a message are rows of a table, and
 * one shared builder makes them. That builder runs when a popup is instantiated, not at
 * registration, so RegisterPopupTemplates has to be called before the first of these popups is
 * asked for.
 */
#include "game/ui/kit/PopupTemplates.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefabs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/UIBase.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/popups/UIPopupBannerEvent.h"
#include "game/ui/popups/UIPopupChangeName.h"
#include "game/ui/popups/UIPopupDailyLogin.h"
#include "game/ui/popups/UIPopupEndless.h"
#include "game/ui/popups/UIPopupIntroduceFeature.h"
#include "game/ui/popups/UIPopupLoseChallege.h"
#include "game/ui/popups/UIPopupMoreKey.h"
#include "game/ui/popups/UIPopupNewSticker.h"
#include "game/ui/popups/UIPopupOpenChest.h"
#include "game/ui/popups/UIPopupPause.h"
#include "game/ui/popups/UIPopupPlayAgain.h"
#include "game/ui/popups/UIPopupReward.h"
#include "game/ui/popups/UIPopupRewardFindItem.h"
#include "game/ui/popups/UIPopupUnlockDIY.h"
#include "game/ui/popups/UIPopupWarning.h"
#include "game/ui/popups/UIPopupWin.h"
#include "game/ui/shop/UIPopupMiniShop.h"

using namespace engine;

namespace {

// Adds nothing to UIBase; it gives table popups a concrete component to carry.
class UIPopupPlain : public UIBase {};

struct Plain {
    const char* path;
    const char* title;  // string table keys
    const char* text;
};

// A further message popup needs only a row here.
const Plain kPlain[] = {
    {"Popup/UI Popup Info Key", "title.keys_info", "page_shop.keys_open_collection_levels_and"},
};

void RegisterPlain(const Plain& plain) {
    // The row is captured by copy, so the builder does not depend on the reference passed in. The
    // copied pointers refer to string literals, which live as long as the program.
    Prefabs::Register(plain.path, [plain](Transform* parent) {
        const std::string path = plain.path;
        // The object is named after the last part of the path: "Popup/UI Popup Info Key" gives "UI
        // Popup Info Key". With no slash, npos + 1 wraps to 0 and the whole path is used.
        popupkit::Frame f = popupkit::MakeFrame(path.substr(path.find('/') + 1), parent, {860, 600},
                                                engine::TextKey(plain.title));
        auto* popup = f.root->AddComponent<UIPopupPlain>();
        popup->ButtonClose = f.close;
        uishell::MakeText("Message", &f.panel->transform(), {0, -20}, {760, 240}, engine::TextKey(plain.text),
                          52, uishell::kBrown);
        popup->Anim = f.root->AddComponent<Animator>();
        // The animations are given the panel, not the root, so the backdrop is not what they are
        // built for.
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
    UIPopupLoseChallege::RegisterPrefab();
    UIPopupBannerEvent::RegisterPrefab();
    UIPopupIntroduceFeature::RegisterPrefab();
    UIPopupEndless::RegisterPrefab();
    UIPopupChangeName::RegisterPrefab();
    UIPopupNewSticker::RegisterPrefab();
    UIPopupUnlockDIY::RegisterPrefab();
    UIPopupDailyLogin::RegisterPrefab();
    UIPopupOpenChest::RegisterPrefab();
    UIPopupRewardChest::RegisterPrefab();
    UIPopupRewardFindItem::RegisterPrefab();
    UIPopupMiniShop::RegisterPrefab();
    UIPopupMoreKey::RegisterPrefab();
    for (const Plain& plain : kPlain) RegisterPlain(plain);
}
