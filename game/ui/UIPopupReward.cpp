/*
 * Displays a reward bundle that has already been paid out. ShowReceiverReward keeps a copy of the
 * bundle, turns on the rows with a positive count, spreads them around the centre and opens the
 * popup. The copy matters at the end: Hide reads it to decide whether keys must be explained
 * before the base class closes the popup. ExplainKeysOnce is static and depends on a stored flag,
 * so it also works without an open popup.
 */
#include "game/ui/UIPopupReward.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/ui/PopupKit.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UIGameplayController.h"
#include "game/ui/UILobbyController.h"
#include "game/ui/UiShellStyle.h"

using namespace engine;

namespace {

// Four rows with their gaps take 4 * 200 + 3 * 20 = 860, which fits the 960 wide panel. A fifth
// would need 1080.
constexpr float kRowWidth = 200;
constexpr float kRowGap = 20;

}  // namespace

void UIPopupReward::OnEnable() {
    UIBase::OnEnable();
    // Claim only closes the popup, since the reward is already granted.
    if (buttonClaim) buttonClaim->onClick.AddListener([this] { Hide(); });
}

void UIPopupReward::OnDisable() {
    if (buttonClaim) buttonClaim->onClick.RemoveAllListeners();
    UIBase::OnDisable();
}

void UIPopupReward::ShowReceiverReward(const PackageReward& pack) {
    cachePack = pack;
    struct Row {
        GameObject* row;
        Text* quantity;
        int count;
    };
    const Row rows[] = {{rwGlass, quantityGlass, pack.QuantityGlass},
                        {rwDirection, quantityDirection, pack.QuantityDirection},
                        {rwKey, quantityKey, pack.QuantityKey},
                        {rwGem, quantityGem, pack.QuantityGem}};
    // The rows that show sit side by side, centred.
    int shown = 0;
    for (const Row& r : rows) shown += r.count > 0 ? 1 : 0;
    // Centre of the first row. Two rows give -(2 - 1) * 220 / 2 = -110, then 110; four give -330,
    // -110, 110 and 330; a single row stands at 0.
    float x = -(shown - 1) * (kRowWidth + kRowGap) / 2;
    for (const Row& r : rows) {
        if (!r.row) continue;
        // Set both ways, because a row hidden for an earlier bundle may be needed for this one.
        r.row->SetActive(r.count > 0);
        // A hidden row must not advance x, or it would leave a hole between the visible ones.
        if (r.count <= 0) continue;
        if (r.quantity) r.quantity->text = "x" + std::to_string(r.count);
        if (auto* rt = r.row->GetComponent<RectTransform>())
            rt->anchoredPosition = {x, rt->anchoredPosition.y};
        x += kRowWidth + kRowGap;
    }
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundPopup();
    Show();
}

void UIPopupReward::ExplainKeysOnce(const PackageReward& pack) {
    // Bundles without keys leave the flag alone, so the explanation waits for the first one that
    // has some.
    if (pack.QuantityKey <= 0 || QXPlayerPrefs::GetBool(kPrefFirstInfo, false)) return;
    QXPlayerPrefs::SetBool(kPrefFirstInfo, true);
    // The gameplay controller is preferred when both exist.
    if (UIGameplayController::Instance)
        UIGameplayController::Instance->OpenUIInfoKey();
    else if (UILobbyController::Instance)
        UILobbyController::Instance->OpenUIInfoKey();
}

void UIPopupReward::Hide() {
    // A further call while the popup is closing is dropped, so the key check and the base close
    // run once for each closing.
    if (isClosing()) return;
    // Runs for the claim button too, because its listener calls this override.
    ExplainKeysOnce(cachePack);
    UIBase::Hide();
}

void UIPopupReward::RegisterPrefab() {
    Prefabs::Register(kPath, [](Transform* parent) {
        popupkit::Frame f = popupkit::MakeFrame(kObjectName, parent, {960, 760}, "REWARD");
        auto* popup = f.root->AddComponent<UIPopupReward>();
        popup->ButtonClose = f.close;
        Transform* p = &f.panel->transform();
        // The last two parameters are references to the popup's pointers, so each call below fills
        // in one row object and its text.
        auto row = [p](const char* name, const char* icon, GameObject*& rowField, Text*& quantity) {
            // All tiles start at x 0; ShowReceiverReward moves them apart once it knows how many
            // show.
            UIImage* tile = uishell::MakeImage(name, p, {0, 60}, {kRowWidth, 260}, uishell::kSand);
            tile->raycastTarget = false;
            popupkit::MakeIcon("Icon", &tile->transform(), icon, {0, 40}, 150);
            quantity = uishell::MakeText("Quantity", &tile->transform(), {0, -90}, {kRowWidth, 70}, "", 56,
                                         uishell::kBrown);
            rowField = tile->gameObject();
        };
        row("Reward Glass", "icon_glass_color", popup->rwGlass, popup->quantityGlass);
        row("Reward Compass", "icon_compass_color", popup->rwDirection, popup->quantityDirection);
        row("Reward Key", "icon_key", popup->rwKey, popup->quantityKey);
        row("Reward Gem", "icon_gem", popup->rwGem, popup->quantityGem);
        popup->buttonClaim =
            popupkit::MakeButton("Button Claim", p, "Claim", "ui/play/button_green", {0, -250});

        popup->Anim = f.root->AddComponent<Animator>();
        UIBase::AddDefaultAnimations(*popup->Anim, f.panel->gameObject());
        return f.root;
    });
}
