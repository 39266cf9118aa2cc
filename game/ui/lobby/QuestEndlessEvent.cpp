/*
 * Draws one milestone tile of the endless event and pays its reward. Create builds the tile and
 * wires its press to ClaimGift. UpdateUI derives the whole look, and canClaim with it, from the
 * found count and the event controller's claim record, so the tile keeps no claim state of its
 * own. ClaimGift refreshes that state, draws a pack, saves the grant and the claim together, then
 * shows the reward and redraws the tile.
 */
#include "game/ui/lobby/QuestEndlessEvent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/GameContext.h"
#include "game/hints/HintItemController.h"
#include "game/hints/KeyItemController.h"
#include "game/levels/ControllerItemModeNormal.h"
#include "game/modes/ChestPackTable.h"
#include "game/modes/EventEndlessController.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/SoundButton.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/lobby/UILobbyController.h"

using namespace engine;

namespace {

constexpr Color kPassed = Color::FromHex(0xBFE3A1);

// Counts 0 when the root or the store is absent, so a milestone with a positive target then reads
// as not reached.
int FoundInEndless() {
    const GameContext context = GameContext::Current();
    if (!context.root || !context.store) return 0;
    return context.store->GetCountFoundItem(EModeGamePlay::MODE_ENDLESS, 0);
}

EventEndlessController* Event() {
    const GameContext context = GameContext::Current();
    return context.endless;
}

}  // namespace

void QuestEndlessEvent::UpdateUI() {
    const int found = FoundInEndless();
    EventEndlessController* event = Event();
    // With no event controller this is false and the tile may look claimable; ClaimGift tests the
    // controller itself before it pays.
    const bool claimed = event && event->IsClaimedQuestIndex(index);
    const bool reached = found >= quantityItemFind;
    canClaim = reached && !claimed;
    // For a target of 50 with 60 found and no claim, the gift and the dot show on a green tile.
    // After the claim the faded gift replaces them, and the tile stays green because its colour
    // follows reached alone.
    if (GiftOn) GiftOn->SetActive(!claimed);
    if (GiftOff) GiftOff->SetActive(claimed);
    if (Noti) Noti->SetActive(canClaim);
    if (tile) tile->color = reached ? kPassed : uishell::kSand;
    if (QuantityItem) QuantityItem->text = std::to_string(quantityItemFind);
}

bool QuestEndlessEvent::ClaimGift() {
    // canClaim may be out of date since the last redraw, so it is worked out again before the test
    // below.
    UpdateUI();
    const GameContext context = GameContext::Current();
    EventEndlessController* event = Event();
    // Everything the payment needs is tested before the draw, so no reward is granted that could
    // not be recorded as claimed or shown.
    if (!canClaim || !event || !UILobbyController::Instance || !context.root || !context.hints ||
        !context.keys)
        return false;
    PackageReward pack = ChestPackTable::Draw(ChestPackTable::Load().PackOpenChestLowRate);
    // An empty draw leaves the milestone unclaimed, so a later press can try again.
    if (pack.IsEmpty()) return false;
    {
        Prefs::Batch batch;  // the reward and its claim together, so it is never paid twice
        GrantPackage(pack, *context.hints, *context.keys, false);
        context.hints->SaveData();
        context.keys->SaveData();
        event->SetClaimedQuestIndex(index, true);
    }
    // The pack has already been granted and saved here. The braces above end the batch before the
    // popup opens.
    UILobbyController::Instance->OpenUIReward(pack);
    UpdateUI();
    return true;
}

QuestEndlessEvent* QuestEndlessEvent::Create(Transform* parent, int index, int quantityItemFind, float x) {
    UIImage* tile = uishell::MakeImage(("Milestone " + std::to_string(index)).c_str(), parent, {x, 0},
                                       {170, 150}, uishell::kSand);
    GameObject* go = tile->gameObject();
    auto* quest = go->AddComponent<QuestEndlessEvent>();
    quest->index = index;
    quest->quantityItemFind = quantityItemFind;
    quest->tile = tile;
    Transform* t = &go->transform();
    quest->GiftOn = popupkit::MakeIcon("Gift", t, "icon_gift", {0, 22}, 90)->gameObject();
    // Both gift pictures share one place, and UpdateUI shows one of them at a time. This one is
    // faded to 35% to mark a claimed milestone.
    quest->GiftOff = popupkit::MakeIcon("Done", t, "icon_gift", {0, 22}, 90)->gameObject();
    quest->GiftOff->GetComponent<UIImage>()->color = Color(1, 1, 1, 0.35f);
    UIImage* noti = uishell::MakeImage("Noti", t, {60, 55}, {40, 40}, Color::FromHex(0xE5392B));
    noti->sprite = Resources::LoadSprite("ui/play/round_button", 40);
    quest->Noti = noti->gameObject();
    quest->QuantityItem = uishell::MakeText("QuantityItem", t, {0, -48}, {150, 50}, "", 40, uishell::kBrown);
    // The pictures lie over the tile, so they must not take the presses meant for its button.
    for (GameObject* part : {quest->GiftOn, quest->GiftOff, quest->Noti})
        part->GetComponent<UIImage>()->raycastTarget = false;
    go->AddComponent<SoundButton>();
    go->AddComponent<Button>()->onClick.AddListener([quest] { quest->ClaimGift(); });
    // The count is blank and neither gift is switched off until UpdateUI runs, so it has to be
    // called before the tile is shown.
    return quest;
}
