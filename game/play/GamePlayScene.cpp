#include "game/play/GamePlayScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/play/AnimSticker.h"
#include "game/play/CameraController.h"
#include "game/play/GameplayManager.h"
#include "game/play/HandleButtonRewardIngame.h"
#include "game/play/ItemSelect.h"
#include "game/play/MapLoader.h"
#include "game/play/TouchSelectController.h"
#include "game/play/UIGamePlay.h"
#include "game/play/XNoneButton.h"
#include "game/services/AdsManager.h"
#include "game/services/SDKQXManager.h"
#include "game/ui/ads/UIAdsBreak.h"
#include "game/ui/kit/PopupTemplates.h"
#include "game/ui/popups/PopupRate.h"
#include "game/ui/popups/UIGameplayController.h"
#include "game/ui/popups/UINoInternet.h"
#include "game/ui/popups/UIPopupWin.h"
#include "game/util/TimerSystem.h"

using engine::GameObject;

namespace {

constexpr const char* kHandArt = "MAP/art/hand_pointer";
constexpr float kHandHeight = 1.6f;

GameObject* MakeHand() {
    GameObject* hand = GameObject::Create("Hand Pointer");
    hand->layer = engine::Layers::Map;
    GameObject* art = GameObject::Create("Icon", &hand->transform());
    art->layer = engine::Layers::Map;
    // The fingertip touches the target: the picture hangs below and right of it.
    art->transform().localPosition = {0.35f, -0.75f};
    if (auto sprite = engine::Resources::LoadSprite(
            kHandArt, static_cast<int>(kHandHeight * MapLoader::kPixelsPerUnitClosest))) {
        const float s = kHandHeight / sprite->size().y;
        art->transform().localScale = {s, s};
        auto* renderer = art->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = sprite;
        renderer->sortingLayer = 2;  // above the picture and its popups
    }
    hand->SetActive(false);
    return hand;
}

}  // namespace

void BuildGamePlayScene(engine::Scene&) {
    AnimSticker::RegisterPrefab();
    XNoneButton::RegisterPrefab();
    RegisterPopupTemplates();

    // The one-second ticker normally lives with the root controller; a scene run on its own
    // brings its own.
    if (!TimerSystem::Instance) GameObject::Create("Timer System")->AddComponent<TimerSystem>();

    // The map camera on its rig.
    GameObject* rig = GameObject::Create("Camera Rig");
    GameObject* cameraObject = GameObject::Create("Main Camera", &rig->transform());
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = kPlayMaxZoomOut;
    camera->cullingMask = engine::Layers::Everything & ~engine::Layers::Mask(engine::Layers::UI);
    camera->backgroundColor = engine::Color::FromHex(0xF3EEE3);
    auto* cameraController = rig->AddComponent<CameraController>();
    cameraController->CameraMain = camera;
    cameraController->transformmer = &rig->transform();
    cameraController->maxZoomIn = kPlayMaxZoomIn;
    cameraController->maxZoomOut = kPlayMaxZoomOut;

    // The drag of stickers from the bar.
    auto* touch = GameObject::Create("Touch Select Controller")->AddComponent<TouchSelectController>();
    touch->itemSelect = ItemSelect::CreateFloatingSticker();
    touch->fillIcon = AnimSticker::kPrefabPath;
    touch->objectNone = XNoneButton::kTemplatePath;

    // The HUD and the popup registry, each on its canvas.
    UIGamePlay* hud = UIGamePlay::Create();
    UIGameplayController* registry = UIGameplayController::Create();
    // The back key closes a bonus close-up of the picture before it opens the settings.
    registry->closeScenePopup = [] {
        GameplayManager* play = GameplayManager::Instance;
        if (!play || !play->isExistPopup) return false;
        play->HidePopupBonus();
        return true;
    };
    registry->resetAdsCount = [] {
        if (GameplayManager::Instance) GameplayManager::Instance->ResetAdsCount();
    };
    registry->showFinishedPicture = [] {
        GameplayManager* play = GameplayManager::Instance;
        if (!play) return;
        if (play->uiGamePlay) play->uiGamePlay->InitHideView();
        if (play->cameraController) play->cameraController->ShowWholePicture();
    };

    // The popups the scene keeps and reuses: the ad break and the no-connection notice.
    registry->uiPopupAdsBreak = UIAdsBreak::Create(registry->canvasAdsBreakPopup);
    registry->uiNoInternet = UINoInternet::Create(registry->canvasDialogPopup);
    registry->uiRate = PopupRate::Create(registry->canvasDialogPopup);

    auto* manager = GameObject::Create("Gameplay Manager")->AddComponent<GameplayManager>();
    // An ad break is offered only when an interstitial could follow the decline.
    manager->isInterstitialReady = [] {
        SDKQXManager* services = SDKQXManager::Instance();
        AdsManager* ads = services ? services->GetAdsManager() : nullptr;
        return ads && ads->IsReadyInterstitial();
    };
    manager->openAdsBreakPopup = [](std::function<void()> close) {
        if (UIGameplayController::Instance)
            UIGameplayController::Instance->OpenUIPopupAdsBreak(std::move(close));
    };
    manager->touchController = touch;
    manager->uiGamePlay = hud;
    manager->handleButton = HandleButtonRewardIngame::Create(&hud->transform());
    manager->cameraController = cameraController;
    manager->handSelectCustom = MakeHand();
}
