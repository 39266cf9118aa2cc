#include "app/StartScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"

using namespace engine;

namespace {

// A plain title screen: the picture camera, a backdrop, the title and one button.
void BuildTitleScene(Scene&) {
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    Camera* cam = camObj->AddComponent<Camera>();
    cam->backgroundColor = Color::FromHex(0xFFF4E0);
    cam->cullingMask = ~Layers::Mask(Layers::UI);

    GameObject* canvasObj = CreateUiObject("Canvas", nullptr);
    canvasObj->AddComponent<Canvas>();
    RectTransform* root = canvasObj->GetComponent<RectTransform>();
    (void)root;

    std::string font = Resources::FontPath("fonts/DejaVuSans-Bold");

    GameObject* band = CreateUiObject("Band", &canvasObj->transform());
    auto* bandRect = band->GetComponent<RectTransform>();
    bandRect->anchorMin = {0, 0.5f};
    bandRect->anchorMax = {1, 0.5f};
    bandRect->sizeDelta = {0, 420};
    band->AddComponent<UIImage>()->color = Color::FromHex(0xFF8A5B);

    GameObject* title = CreateUiObject("Title", &canvasObj->transform());
    auto* titleRect = title->GetComponent<RectTransform>();
    titleRect->sizeDelta = {1000, 200};
    titleRect->anchoredPosition = {0, 60};
    Text* titleText = title->AddComponent<Text>();
    titleText->text = "Peelworks";
    titleText->font = font;
    titleText->fontSize = 140;
    titleText->color = Color::White();

    GameObject* button = CreateUiObject("Button Start", &canvasObj->transform());
    auto* buttonRect = button->GetComponent<RectTransform>();
    buttonRect->sizeDelta = {520, 150};
    buttonRect->anchoredPosition = {0, -420};
    button->AddComponent<UIImage>()->color = Color::FromHex(0x3E8EDE);
    Button* b = button->AddComponent<Button>();

    GameObject* label = CreateUiObject("Label", &button->transform());
    auto* labelRect = label->GetComponent<RectTransform>();
    labelRect->anchorMin = {0, 0};
    labelRect->anchorMax = {1, 1};
    labelRect->sizeDelta = {0, 0};
    Text* labelText = label->AddComponent<Text>();
    labelText->text = "Play";
    labelText->font = font;
    labelText->fontSize = 70;

    Ref<Text> titleRef(titleText);
    b->onClick.AddListener([titleRef] {
        if (titleRef) titleRef->text = "<color=#3E8EDE>Let's peel!</color>";
    });
}

}  // namespace

void RegisterStartScenes(const StartOptions&) {
    SceneManager::Register("LoadingScene", BuildTitleScene);
    SceneManager::LoadSceneAsync("LoadingScene");
}
