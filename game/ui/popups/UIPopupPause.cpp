/*
 * Shows and changes the player's settings: three sliders for music, sound and vibration, the
 * language, two comfort switches and a way home from a level. Show copies the stored values into
 * the controls, and from then on each control's listener writes its change straight to the owner
 * of the setting, so there is no separate confirm step. Listeners live from OnEnable to OnDisable.
 * RegisterPrefab builds the layout and fills the fields that the other methods test for null
 * before use.
 */
#include "game/ui/popups/UIPopupPause.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/ComfortSettings.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameContext.h"
#include "game/core/LanguageSettings.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/sound/SoundManager.h"

using namespace engine;

void UIPopupPause::OnEnable() {
    UIBase::OnEnable();
    if (sliderMusic) sliderMusic->onValueChanged.AddListener([this](float v) { OnMusicValueChanged(v); });
    if (sliderSound) sliderSound->onValueChanged.AddListener([this](float v) { OnSoundValueChanged(v); });
    if (sliderVibration)
        sliderVibration->onValueChanged.AddListener([this](float v) { OnVibrationValueChanged(v); });
    if (buttonLobby) buttonLobby->onClick.AddListener([this] { BackToHomeScreen(); });
    if (buttonLanguage) buttonLanguage->onClick.AddListener([this] { OnLanguageClicked(); });
    if (buttonReduceMotion) buttonReduceMotion->onClick.AddListener([this] { OnReduceMotionClicked(); });
    if (buttonHighContrast) buttonHighContrast->onClick.AddListener([this] { OnHighContrastClicked(); });
}

void UIPopupPause::OnDisable() {
    // Removes what OnEnable added; otherwise the next enable would add a second set and one press
    // on a switch would toggle it twice, leaving it as it was.
    for (Slider* s : {sliderMusic, sliderSound, sliderVibration})
        if (s) s->onValueChanged.RemoveAllListeners();
    if (buttonLobby) buttonLobby->onClick.RemoveAllListeners();
    for (Button* b : {buttonLanguage, buttonReduceMotion, buttonHighContrast})
        if (b) b->onClick.RemoveAllListeners();
    UIBase::OnDisable();
}

void UIPopupPause::Show() {
    UIBase::Show();
    // Without a sound manager the sliders keep the values they have; the rest of the popup is
    // still filled in.
    if (const SoundManager* sound = SoundManager::Instance) {
        // Set quietly: showing the stored values is no change of them.
        if (sliderMusic) sliderMusic->SetValue(sound->ValueBGMusic(), false);
        if (sliderSound) sliderSound->SetValue(sound->ValueFXSound(), false);
        if (sliderVibration) sliderVibration->SetValue(sound->ValueVibration(), false);
    }
    // Called by hand because the quiet SetValue calls above do not run the listeners that would
    // otherwise update the marks.
    ShowMuted();
    if (versionText) versionText->text = GameConfigManager::VersionText();
    if (textLanguage) textLanguage->text = engine::Strings::NativeName(engine::Strings::Language());
    ShowComfort();
    // Home is where a level leads; the lobby is already there.
    if (buttonLobby) {
        const GameContext context = GameContext::Current();
        // The button appears only during a level. A missing root counts as not being in one, so
        // the button stays hidden.
        buttonLobby->gameObject()->SetActive(context.root &&
                                             context.root->CurrentState() == EStateGame::InGame);
    }
}

// Compares the sliders themselves, not the stored settings, so the marks also work without a sound
// manager. A slider at 0 shows its mark and one at 0.01 hides it.
void UIPopupPause::ShowMuted() {
    const std::pair<Slider*, GameObject*> rows[] = {
        {sliderMusic, mutedMusic}, {sliderSound, mutedSound}, {sliderVibration, mutedVibration}};
    for (const auto& [slider, mark] : rows)
        if (slider && mark) mark->SetActive(slider->value() <= 0);
}

// Runs on each change while the player drags, so the new level is passed on at once. The two
// handlers below work the same way for their own setting.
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

void UIPopupPause::OnLanguageClicked() {
    // Every open screen follows at its next frame; the choice is saved.
    LanguageSettings::Choose(LanguageSettings::Next());
    // The language's own name is plain text, not a string table key, so it does not follow the
    // switch by itself and has to be written again.
    if (textLanguage) textLanguage->text = engine::Strings::NativeName(engine::Strings::Language());
}

// Sets keys instead of finished words, so the "On" and "Off" labels can follow a change of
// language.
void UIPopupPause::ShowComfort() {
    if (textReduceMotion)
        textReduceMotion->SetKey(ComfortSettings::ReduceMotion() ? "settings.on" : "settings.off");
    if (textHighContrast)
        textHighContrast->SetKey(ComfortSettings::HighContrast() ? "settings.on" : "settings.off");
}

void UIPopupPause::OnReduceMotionClicked() {
    // Flips the stored value and then reads it back through ShowComfort, so the label shows what
    // the setting now holds and not what the press intended.
    ComfortSettings::SetReduceMotion(!ComfortSettings::ReduceMotion());
    ShowComfort();
}

void UIPopupPause::OnHighContrastClicked() {
    ComfortSettings::SetHighContrast(!ComfortSettings::HighContrast());
    ShowComfort();
}

void UIPopupPause::BackToHomeScreen() {
    // Asks for the lobby first and closes in either case; without a root the button merely closes
    // the popup.
    if (IGameRoot* root = GameContext::Current().root) root->LoadSceneLobby();
    Hide();
}

void UIPopupPause::RegisterPrefab() {
    Prefabs::Register(kPath, [](Transform* parent) {
        popupkit::Frame f =
            popupkit::MakeFrame(kObjectName, parent, {900, 1300}, engine::TextKey("settings.title"));
        auto* popup = f.root->AddComponent<UIPopupPause>();
        popup->ButtonClose = f.close;
        Transform* p = &f.panel->transform();

        // One line of the table below. field and muted point at the popup's own members, so the
        // loop can build a row and store its slider and mark without knowing which setting it is.
        struct Row {
            const char* slider;
            const char* badge;  // object names stay English for scripts
            const char* icon;
            const char* label;
            Slider** field;
            GameObject** muted;
        };
        const Row rows[] = {
            {"Slider Music", "Music", "icon_music", "settings.music", &popup->sliderMusic,
             &popup->mutedMusic},
            {"Slider Sound", "Sound", "icon_sound", "settings.sound", &popup->sliderSound,
             &popup->mutedSound},
            {"Slider Vibration", "Vibration", "icon_vibration", "settings.vibration", &popup->sliderVibration,
             &popup->mutedVibration},
        };
        // Rows are 150 apart: the sliders sit at 390, 240 and 90, and y leaves the loop at -60,
        // where the language row is placed. A further row here pushes down everything that uses y,
        // but not the version text or the home button, whose places are fixed.
        float y = 390;
        for (const Row& row : rows) {
            UIImage* badge = uishell::MakeImage(row.badge, p, {-320, y}, {120, 120}, uishell::kSky);
            badge->sprite = Resources::LoadSprite("ui/play/round_button", 120);
            popupkit::MakeIcon("Icon", &badge->transform(), row.icon, {0, 4}, 80);
            *row.muted =
                popupkit::MakeIcon("Muted", &badge->transform(), "icon_muted", {0, 4}, 96)->gameObject();
            (*row.muted)->SetActive(false);
            // Label and slider share the row's height: for the first row the label is at 438 and
            // the slider at 368, both beside the badge at 390.
            Text* label = uishell::MakeText("Label", p, {60, y + 48}, {560, 60}, engine::TextKey(row.label),
                                            44, uishell::kBrown);
            label->alignment = TextAnchor::MiddleLeft;
            *row.field = popupkit::MakeSlider(row.slider, p, {60, y - 22}, 560);
            y -= 150;
        }
        Text* language = uishell::MakeText("Label Language", p, {-200, y + 10}, {360, 70},
                                           engine::TextKey("settings.language"), 44, uishell::kBrown);
        language->alignment = TextAnchor::MiddleLeft;
        popup->buttonLanguage =
            popupkit::MakeButton("Button Language", p, "", "ui/play/button_blue", {170, y + 10}, {420, 140});
        // Relies on MakeButton giving its text the object name "Label"; the result of Find is used
        // without a test, so a rename there must be repeated here and in the switch loop.
        popup->textLanguage =
            popup->buttonLanguage->transform().Find("Label")->gameObject()->GetComponent<Text>();
        popup->textLanguage->fontSize = 44;
        // The comfort switches: a label and a button saying "On" or "Off".
        struct Switch {
            const char* label;
            const char* button;
            const char* key;
            engine::Button** field;
            engine::Text** state;
        };
        const Switch switches[] = {
            {"Label Reduce Motion", "Button Reduce Motion", "settings.reduce_motion",
             &popup->buttonReduceMotion, &popup->textReduceMotion},
            {"Label High Contrast", "Button High Contrast", "settings.high_contrast",
             &popup->buttonHighContrast, &popup->textHighContrast},
        };
        for (const Switch& s : switches) {
            // Steps before placing, unlike the slider loop, because y still belongs to the
            // language row. The switches land at -200 and -350 once the offset of 10 is added.
            y -= 150;
            Text* label = uishell::MakeText(s.label, p, {-200, y + 10}, {420, 100}, engine::TextKey(s.key),
                                            40, uishell::kBrown);
            label->alignment = TextAnchor::MiddleLeft;
            *s.field =
                popupkit::MakeButton(s.button, p, "", "ui/play/button_blue", {230, y + 10}, {300, 140});
            *s.state = (*s.field)->transform().Find("Label")->gameObject()->GetComponent<Text>();
            (*s.state)->fontSize = 44;
        }
        // Stands at a fixed height below the last switch, so adding a switch means moving this
        // text and the home button as well.
        popup->versionText = uishell::MakeText("Version", p, {0, -455}, {600, 50},
                                               GameConfigManager::VersionText(), 36, uishell::kBrown);
        popup->buttonLobby = popupkit::MakeButton("Button Lobby", p, engine::TextKey("settings.home"),
                                                  "ui/play/button_blue", {0, -560});

        popup->Anim = f.root->AddComponent<Animator>();
        UIBase::AddDefaultAnimations(*popup->Anim, f.panel->gameObject());
        return f.root;
    });
}
