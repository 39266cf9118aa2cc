/*
 * Draws one row of the endless ranking and handles the two taps the player's own row accepts:
 * rename and chest. Create builds an empty row; SetData then fills it, can be called again with
 * another entry, and keeps a copy in cacheInfo that both click handlers check. Ranks are
 * zero-based in the data and shown plus one. The claim flag in the prefs ties the halves together:
 * ClickClaimReward sets it, and SetData reads it to decide whether the player's chest still shows.
 */
#include "game/ui/lobby/ElementRank.h"

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Utf8.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "game/core/GameContext.h"
#include "game/core/PrefKeys.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/hints/HintItemController.h"
#include "game/hints/KeyItemController.h"
#include "game/modes/ChestPackTable.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/SoundButton.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/lobby/UILobbyController.h"
#include "game/util/HelperTool.h"

using namespace engine;

namespace {

constexpr Color kRowSelf = Color::FromHex(0xFFE7A3);
constexpr Color kRowTop = Color::FromHex(0xFFF1D6);
constexpr Color kRowNormal = uishell::kSand;
// Indexed by the zero-based rank, 0 to 2. Another rank would read outside the array, so SetData
// looks here only when top is true.
constexpr Color kMedals[] = {Color::FromHex(0xF2B631), Color::FromHex(0xB8C4CE), Color::FromHex(0xD08B4F)};
// Transparent instead of inactive, because the rank number is a child of the medal and would
// vanish with it.
constexpr Color kMedalNormal = Color(0, 0, 0, 0);
constexpr Color kNameSelf = Color::FromHex(0xB0412A);
constexpr Color kTimeSelf = Color::FromHex(0xB0412A);

// A missing RankController counts as not cleared, so the player's own time then shows as dashes.
bool Cleared() {
    RankController* rank = RankController::Instance;
    return rank && rank->IsClearMapEndless();
}

}  // namespace

// Length and cut go through the UTF-8 helpers, since cutting at a byte could split a character.
// The dots come on top of the limit: a name one character too long keeps kNameShown characters and
// gains three dots.
std::string ElementRank::ShownName(const std::string& name) {
    if (Utf8Length(name) <= static_cast<size_t>(kNameShown)) return name;
    return std::string(Utf8Prefix(name, kNameShown)) + "...";
}

void ElementRank::ShowRank(int shown) {
    if (userTop) userTop->text = std::to_string(shown);
}

void ElementRank::SetData(const UserDataRankView& info, bool fakeAnim) {
    cacheInfo = info;
    const bool self = info.IsSelf;
    const bool top = info.Rank >= 0 && info.Rank <= 2;
    if (userName) {
        userName->text = ShownName(info.Name);
        userName->color = self ? kNameSelf : uishell::kBrown;
    }
    if (background) background->color = self ? kRowSelf : top ? kRowTop : kRowNormal;
    if (avatar) {
        avatar->color = self ? uishell::kCoral : uishell::kSky;
        // Only the player's own avatar does something (it renames); the others are pictures.
        if (auto* button = avatar->gameObject()->GetComponent<Button>()) button->interactable = self;
    }
    if (initial) initial->text = std::string(Utf8Prefix(info.Name, 1));
    if (userScore) {
        userScore->color = self ? kTimeSelf : uishell::kBrown;
        // The player's own row shows dashes until the endless map is cleared; other rows show
        // Point, read as seconds.
        userScore->text = self && !Cleared() ? "---"
                                             : HelperTool::TimeEventToString_HMS_TWO_NEW(
                                                   std::chrono::seconds{info.Point}, true);
    }
    if (medal) medal->color = top ? kMedals[info.Rank] : kMedalNormal;
    if (userTop) userTop->color = top ? Color::White() : uishell::kBrown;
    // A countdown left from an earlier SetData would keep writing its old number over the new one,
    // so it is stopped before the rank is set.
    Tweens::Kill(gameObject());
    ShowRank(info.Rank + 1);
    if (iconChest) {
        const bool claimed = QXPlayerPrefs::GetInt(PrefKeys::CLAIM_REWARD_ENDLESS, 0) != 0;
        // Only the player's own claim hides a chest. With the flag set and the player at Rank 1,
        // that row loses its chest, while Rank 0 and Rank 2 keep theirs as pictures that cannot be
        // pressed.
        iconChest->gameObject()->SetActive(top && !(self && claimed));
        if (auto* button = iconChest->gameObject()->GetComponent<Button>()) button->interactable = self;
    }
    if (self && fakeAnim) {
        // The place counts down to where the player stands, as if the board had just moved.
        const int shown = info.Rank + 1;
        ShowRank(shown + 100);
        // For Rank 4, shown is 5 and the number runs from 105 to 5 in one second. The cast drops
        // the fraction, and OnComplete writes the exact place at the end.
        Tween::Value(gameObject(), static_cast<float>(shown + 100), static_cast<float>(shown), 1.0f,
                     [this](float v) { ShowRank(static_cast<int>(v)); })
            .OnComplete([this, shown] { ShowRank(shown); });
    }
}

void ElementRank::ClickAvatar() {
    if (!cacheInfo.IsSelf || !UILobbyController::Instance) return;
    UILobbyController::Instance->OpenUIChangeName();
}

void ElementRank::ClickClaimReward() {
    if (!cacheInfo.IsSelf || cacheInfo.Rank < 0 || cacheInfo.Rank > 2) return;
    // The flag is read again at the tap, because the row may have been filled before the claim was
    // made.
    if (QXPlayerPrefs::GetInt(PrefKeys::CLAIM_REWARD_ENDLESS, 0) != 0) return;
    const GameContext context = GameContext::Current();
    // hints and keys are dereferenced below, so they are checked before the draw, along with the
    // lobby that shows the reward.
    if (!UILobbyController::Instance || !context.root || !context.hints || !context.keys) return;
    // The chest's contents are paid at once as a pack; gems are not part of this reward.
    PackageReward pack = ChestPackTable::Draw(ChestPackTable::Load().PackOpenChest);
    // An empty draw leaves the claim flag unset, so the chest can be tried again.
    if (pack.IsEmpty()) return;
    {
        Prefs::Batch batch;  // the reward and its claim together, so it is never paid twice
        GrantPackage(pack, *context.hints, *context.keys, false);
        context.hints->SaveData();
        context.keys->SaveData();
        QXPlayerPrefs::SetInt(PrefKeys::CLAIM_REWARD_ENDLESS, 1);
    }
    // The batch has ended with its block, so the popup opens after the reward and claim are
    // written.
    UILobbyController::Instance->OpenUIReward(pack);
    // SetData is not run again here, so the icon is hidden directly.
    if (iconChest) iconChest->gameObject()->SetActive(false);
}

ElementRank* ElementRank::Create(const std::string& name, Transform* parent) {
    GameObject* go = CreateUiObject(name, parent);
    auto* rt = go->GetComponent<RectTransform>();
    rt->sizeDelta = {kWidth, kHeight};
    auto* row = go->AddComponent<ElementRank>();
    Transform* t = &go->transform();
    row->background = uishell::MakeImage("Background", t, {0, 0}, {kWidth - 10, kHeight - 12}, kRowNormal);
    row->background->rectTransform()->Stretch(6);
    row->background->raycastTarget = false;
    row->medal = uishell::MakeImage("Medal", t, {-kWidth / 2 + 70, 0}, {96, 96}, kMedalNormal);
    row->medal->sprite = Resources::LoadSprite("ui/play/badge", 96);
    row->medal->preserveAspect = true;
    row->medal->raycastTarget = false;
    row->userTop =
        uishell::MakeText("Rank", &row->medal->transform(), {0, 0}, {140, 80}, "", 44, uishell::kBrown);
    row->userTop->shrinkToFit = true;
    row->avatar = uishell::MakeImage("Avatar", t, {-kWidth / 2 + 190, 0}, {96, 96}, uishell::kSky);
    row->avatar->sprite = Resources::LoadSprite("ui/play/round_button", 96);
    row->avatar->gameObject()->AddComponent<SoundButton>();
    row->avatar->gameObject()->AddComponent<Button>()->onClick.AddListener([row] { row->ClickAvatar(); });
    row->initial =
        uishell::MakeText("Initial", &row->avatar->transform(), {0, 4}, {80, 80}, "", 52, Color::White());
    // With rich text off, markup in a player's name is shown as typed; the name label does the
    // same.
    row->initial->richText = false;
    // Name, time and gift side by side with a gap between each (the gift from 330).
    row->userName = uishell::MakeText("Name", t, {-20, 0}, {280, 80}, "", 48, uishell::kBrown);
    row->userName->alignment = TextAnchor::MiddleLeft;
    row->userName->shrinkToFit = true;
    row->userName->richText = false;
    // Positions are centres: the name spans -160 to 120 and the time 130 to 320, which leaves 10
    // units on both sides of the time.
    row->userScore = uishell::MakeText("Score", t, {225, 0}, {190, 80}, "", 46, uishell::kBrown);
    row->userScore->shrinkToFit = true;
    row->iconChest = popupkit::MakeIcon("Chest", t, "icon_gift", {kWidth / 2 - 70, 0}, 100);
    row->iconChest->raycastTarget = true;
    row->iconChest->gameObject()->AddComponent<Button>()->onClick.AddListener(
        [row] { row->ClickClaimReward(); });
    return row;
}
