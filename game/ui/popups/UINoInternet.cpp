/*
 * Builds the scene's notice for a missing connection or a missing video and opens it on request.
 * Create wires the parts and leaves the object hidden; OpenInScene passes the request to the
 * controller of the current scene. LoadData picks the message and shows the popup itself, so it
 * needs no separate Show call after it.
 */
#include "game/ui/popups/UINoInternet.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/GameConfigManager.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/lobby/UILobbyController.h"
#include "game/ui/popups/UIGameplayController.h"

using namespace engine;

namespace {
// Joins the two config numbers with a dot: VersionDev 1 and Version 25 would give "Ver.1.25".
std::string VersionText() {
    return "Ver." + std::to_string(GameConfigManager::VersionDev) + "." +
           std::to_string(GameConfigManager::Version);
}
}  // namespace

void UINoInternet::LoadData(bool isNoInternet) {
    if (txtNoti) txtNoti->SetKey(isNoInternet ? kNoInternetKey : kNoVideoKey);
    Show();
}

void UINoInternet::Show() {
    UIBase::Show();
    if (versionText) versionText->text = VersionText();
}

UINoInternet* UINoInternet::Create(Transform* parent) {
    popupkit::Frame f = popupkit::MakeFrame(kObjectName, parent, {860, 620}, engine::TextKey("title.oops"));
    auto* popup = f.root->AddComponent<UINoInternet>();
    popup->KeepInScene = true;
    popup->ButtonClose = f.close;
    popup->txtNoti = uishell::MakeText("Message", &f.panel->transform(), {0, 0}, {760, 240}, kNoInternetKey,
                                       54, uishell::kBrown);
    popup->versionText = uishell::MakeText("Version", &f.panel->transform(), {0, -230}, {600, 60},
                                           VersionText(), 34, uishell::kBrown);
    popup->Anim = f.root->AddComponent<Animator>();
    UIBase::AddDefaultAnimations(*popup->Anim, f.panel->gameObject());
    // Hidden last, once the text, button and animator are wired, so the notice waits for LoadData
    // or Show.
    f.root->SetActive(false);
    return popup;
}

void UINoInternet::OpenInScene(bool isNoInternet) {
    // The lobby is asked first, so if both controllers exist a single notice opens.
    if (UILobbyController::Instance)
        UILobbyController::Instance->OpenUINoInternet(isNoInternet);
    else if (UIGameplayController::Instance)
        UIGameplayController::Instance->OpenUINoInternet(isNoInternet);
}
