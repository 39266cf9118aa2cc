#include "game/core/LoadingScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/levels/DataSystem.h"
#include "game/levels/TutorialManager.h"
#include "game/play/EffectManager.h"
#include "game/services/SDKQXManager.h"
#include "game/services/SocialSignInStarter.h"
#include "game/ui/ads/AdScreens.h"
#include "game/ui/loading/UIFakeLoading.h"
#include "game/ui/loading/UILoading.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/toasts/ToastManager.h"
#include "game/util/TimerSystem.h"

using namespace engine;

void BuildLoadingScene(Scene&) {
    // A plain camera so the screen is cleared behind the start-up screen.
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    Camera* cam = camObj->AddComponent<Camera>();
    cam->cullingMask = ~Layers::Mask(Layers::UI);
    cam->backgroundColor = Color::FromHex(0xFFF4E0);

    GameObject* root = GameObject::Create("GameManager");
    auto* gm = root->AddComponent<GameManager>();
    gm->timerSystem = root->AddComponent<TimerSystem>();
    gm->dataSystem = root->AddComponent<DataSystem>();
    gm->dataSystem->LoadDesignerData();
    gm->toastManager = CreateToastManager(&root->transform());
    gm->soundManager = root->AddComponent<SoundManager>();
    gm->effectManager = root->AddComponent<EffectManager>();
    gm->AdoptTutorial(std::make_unique<TutorialManager>());

    // Loading screens are canvases of their own (roots), kept across loads like the root.
    gm->uILoading = CreateUILoading(nullptr, false);
    gm->uILoading2 = CreateUILoading(nullptr, true);
    DontDestroyOnLoad(gm->uILoading->gameObject());
    DontDestroyOnLoad(gm->uILoading2->gameObject());

    // The ad network's screens come first: the consent step may want its form at once.
    DontDestroyOnLoad(AdScreens::Create()->gameObject());

    GameObject* services = GameObject::Create("SDKQXManager");
    services->AddComponent<SDKQXManager>();
    // The service root makes its fake loading screen from this template when first asked.
    UIFakeLoading::RegisterPrefab();

    // The social network's client starts with the first scene; nothing else uses it.
    GameObject::Create("Social Sign In")->AddComponent<SocialSignInStarter>();
}
