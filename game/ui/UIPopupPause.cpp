/*
 * Keeps three sliders, their muted marks and the stored sound settings in step. Show copies the
 * stored values from the sound manager into the sliders; from then on a slider's change event
 * sends the new value back and refreshes the marks. Listeners live from OnEnable to OnDisable, and
 * the prefab built at the end supplies the widgets that these methods use. Without a sound manager
 * the sliders still move and the marks still follow them, but nothing is passed on.
 */
#include "game/ui/UIPopupPause.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameContext.h"
#include "game/ui/PopupKit.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UiShellStyle.h"

using namespace engine;

void UIPopupPause::OnEnable() {
    UIBase::OnEnable();
    // The listeners are lambdas that hold this popup's pointer. OnDisable has to remove them, or a
    // second enable would add another set and each change would be handled twice.
    if (sliderMusic) sliderMusic->onValueChanged.AddListener([this](float v) { OnMusicValueChanged(v); });
    if (sliderSound) sliderSound->onValueChanged.AddListener([this](float v) { OnSoundValueChanged(v); });
    if (sliderVibration)
        sliderVibration->onValueChanged.AddListener([this](float v) { OnVibrationValueChanged(v); });
    if (buttonLobby) buttonLobby->onClick.AddListener([this] { BackToHomeScreen(); });
}

void UIPopupPause::OnDisable() {
    for (Slider* s : {sliderMusic, sliderSound, sliderVibration})
        if (s) s->onValueChanged.RemoveAllListeners();
    if (buttonLobby) buttonLobby->onClick.RemoveAllListeners();
    UIBase::OnDisable();
}

// The order matters: the sliders take their stored values first, then the marks are drawn from the
// sliders. Because the values are set without notifying, no change handler runs, so ShowMuted has
// to be called here explicitly.
void UIPopupPause::Show() {
    UIBase::Show();
    if (const SoundManager* sound = SoundManager::Instance) {
        // Set quietly: showing the stored values is no change of them.
        if (sliderMusic) sliderMusic->SetValue(sound->ValueBGMusic(), false);
        if (sliderSound) sliderSound->SetValue(sound->ValueFXSound(), false);
        if (sliderVibration) sliderVibration->SetValue(sound->ValueVibration(), false);
    }
    ShowMuted();
    if (versionText) versionText->text = GameConfigManager::VersionText();
    // Home is where a level leads; the lobby is already there.
    if (buttonLobby) {
        // With no game root the button is hidden too, as there would be nothing to load the lobby
        // with.
        const GameContext context = GameContext::Current();
        buttonLobby->gameObject()->SetActive(context.root &&
                                             context.root->CurrentState() == EStateGame::InGame);
    }
}

void UIPopupPause::ShowMuted() {
    const std::pair<Slider*, GameObject*> rows[] = {
        {sliderMusic, mutedMusic}, {sliderSound, mutedSound}, {sliderVibration, mutedVibration}};
    // The mark follows the slider, not the sound manager: at 0 it appears, at 0.01 it is already
    // gone. A row missing its slider or its mark is skipped.
    for (const auto& [slider, mark] : rows)
        if (slider && mark) mark->SetActive(slider->value() <= 0);
}

// The value is handed over before the marks are refreshed, on each step of a drag and not only at
// its end. The other two handlers work the same way.
void UIPopupPause::OnMusicValueChanged(float value) {
    if (SoundManager::Instance) SoundManager::Instance->SettingMusic(value);
    ShowMuted();
}

void UIPopupPause::OnSoundValueChanged(float value) {
    if (SoundManager::Instance) SoundManager::Instance->SettingFxSound(value);
    ShowMuted();
}

void UIPopupPause::OnVibrationValueChanged(float value) {
    if (SoundManager::Instance) SoundManager::Instance->SettingVirbration(value);
    ShowMuted();
}

// The popup closes even when there is no game root to load the lobby.
void UIPopupPause::BackToHomeScreen() {
    if (IGameRoot* root = GameContext::Current().root) root->LoadSceneLobby();
    Hide();
}

void UIPopupPause::RegisterPrefab() {
    Prefabs::Register(kPath, [](Transform* parent) {
        popupkit::Frame f = popupkit::MakeFrame(kObjectName, parent, {900, 1060}, "SETTINGS");
        auto* popup = f.root->AddComponent<UIPopupPause>();
        popup->ButtonClose = f.close;
        Transform* p = &f.panel->transform();

        // One line of the settings table. The last two members point at the popup's own fields, so
        // the loop below can store each slider and mark it makes without naming them.
        struct Row {
            const char* slider;
            const char* icon;
            const char* label;
            Slider** field;
            GameObject** muted;
        };
        const Row rows[] = {
            {"Slider Music", "icon_music", "Music", &popup->sliderMusic, &popup->mutedMusic},
            {"Slider Sound", "icon_sound", "Sound", &popup->sliderSound, &popup->mutedSound},
            {"Slider Vibration", "icon_vibration", "Vibration", &popup->sliderVibration,
             &popup->mutedVibration},
        };
        // Rows are 190 apart: 260, 70 and -120. A fourth row would land at -310, on top of the
        // version text at -330, so adding one means moving what stands below.
        float y = 260;
        for (const Row& row : rows) {
            UIImage* badge = uishell::MakeImage(row.label, p, {-320, y}, {120, 120}, uishell::kSky);
            badge->sprite = Resources::LoadSprite("ui/play/round_button", 120);
            // The icon is made before the muted mark on the same badge, so the mark lies across
            // it. The mark starts hidden until ShowMuted decides.
            popupkit::MakeIcon("Icon", &badge->transform(), row.icon, {0, 4}, 80);
            *row.muted =
                popupkit::MakeIcon("Muted", &badge->transform(), "icon_muted", {0, 4}, 96)->gameObject();
            (*row.muted)->SetActive(false);
            Text* label =
                uishell::MakeText("Label", p, {60, y + 48}, {560, 60}, row.label, 44, uishell::kBrown);
            label->alignment = TextAnchor::MiddleLeft;
            *row.field = popupkit::MakeSlider(row.slider, p, {60, y - 22}, 560);
            y -= 190;
        }
        popup->versionText = uishell::MakeText("Version", p, {0, -330}, {600, 50},
                                               GameConfigManager::VersionText(), 36, uishell::kBrown);
        popup->buttonLobby =
            popupkit::MakeButton("Button Lobby", p, "Home", "ui/play/button_blue", {0, -440});

        popup->Anim = f.root->AddComponent<Animator>();
        UIBase::AddDefaultAnimations(*popup->Anim, f.panel->gameObject());
        return f.root;
    });
}
