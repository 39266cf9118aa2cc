/*
 * Shows today's find-item ladder and pays its rungs. LoadData builds the rung elements, then
 * refreshes them, the progress bar and the buttons from the quest, which holds the real state. A
 * claim goes from the popup to the first claimable element, through a rewarded video, to PayRung,
 * and back to LoadData to redraw. Since the video takes time, PayRung checks the rung again and
 * the callbacks hold references that may have gone empty.
 */
#include "game/ui/popups/UIPopupRewardFindItem.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/GameContext.h"
#include "game/core/RootNotifications.h"
#include "game/levels/DataSystem.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/RewardGrant.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/popups/UIGameplayController.h"

using namespace engine;

namespace {

// Looked up at each use instead of being stored; it can be null, so callers check it.
OnlineRewardFindItemController* Quest() {
    return GameContext::Current().findItemQuest;
}

}  // namespace

// ---- one rung ----

void ElementRewardFindItem::LoadData() {
    const OnlineRewardFindItemController* quest = Quest();
    // Empty when there is no quest or the quest has no rung at this index.
    cacheInfo = quest ? quest->GetItemFindInfo(index) : std::nullopt;
    if (!cacheInfo) return;  // no such rung today: left as laid out
    UpdateUI();
}

void ElementRewardFindItem::UpdateUI() {
    const OnlineRewardFindItemController* quest = Quest();
    if (!quest || !cacheInfo) return;
    // Read again because a claim changes the Claimed flag, which would leave the cached copy
    // stale.
    cacheInfo = quest->GetItemFindInfo(index);
    if (!cacheInfo) return;
    canClaim = quest->CanClaimIndex(index);
    const bool passed = quest->IsDone(index);
    if (QuantityItem) QuantityItem->text = std::to_string(cacheInfo->QuantityItem);
    // The three gift pictures share one spot. A rung neither claimed nor claimable shows GiftOn, a
    // claimable one Noti, a claimed one GiftOff. The passed marks are separate and depend only on
    // the threshold being done.
    if (GiftOn) GiftOn->SetActive(!cacheInfo->Claimed && !canClaim);
    if (GiftOff) GiftOff->SetActive(cacheInfo->Claimed);
    if (notPass) notPass->SetActive(!passed);
    if (doPass) doPass->SetActive(passed);
    if (Noti) Noti->SetActive(canClaim);
}

void ElementRewardFindItem::ClaimReward(std::function<void()> done) {
    // canClaim may date from an earlier refresh, so it is worked out again before a video is asked
    // for.
    UpdateUI();
    if (!canClaim) return;
    // The popup may be gone when the video ends. The rung number is captured by value, so the
    // payment works without the element; only the redraw needs it.
    Ref<ElementRewardFindItem> self(this);
    const int rung = index;
    rewardgrant::ShowVideo(UIPopupRewardFindItem::kPlacement, [self, rung, done] {
        // If the rung can no longer be claimed, nothing is redrawn, the ad-break count is not
        // restarted and done does not run.
        if (!UIPopupRewardFindItem::PayRung(rung)) return;
        if (ElementRewardFindItem* element = self.Get()) element->UpdateUI();
        if (rewardgrant::RestartAdBreakCount) rewardgrant::RestartAdBreakCount();
        if (done) done();
    });
}

// ---- the popup ----

bool UIPopupRewardFindItem::PayRung(int index) {
    OnlineRewardFindItemController* quest = Quest();
    // Checked here as well as before the video, because the rung's state may have changed while it
    // played.
    if (!quest || !quest->CanClaimIndex(index)) return false;
    const DataConfigShop* shop = DataSystem::Instance ? &DataSystem::Instance->DataConfigShop : nullptr;
    std::optional<PackageOpenChest> drawn = shop ? shop->GetRandomPackChestLowRate() : std::nullopt;
    if (!drawn) Log::Warning("rewards", "the low-rate chest table is empty; the rung pays nothing");
    // An empty draw becomes an empty pack, so the rung is still marked as claimed but grants
    // nothing.
    const PackageReward pack = rewardgrant::FromChest(drawn.value_or(PackageOpenChest{}), 1, false);
    {
        Prefs::Batch batch;  // the claim and its pay in one write
        // Claiming comes before granting: if the quest refuses the claim, the pack is dropped and
        // no reward is given.
        if (!quest->ClaimRewardIndex(index)) return false;
        rewardgrant::Grant(pack);
    }
    // Done after the batch has closed, so the reward popup and the event's listeners come after
    // the write. An empty pack opens no popup, but the event is still raised because the rung was
    // claimed.
    if (UIGameplayController::Instance && !pack.IsEmpty()) UIGameplayController::Instance->OpenUIReward(pack);
    RootNotifications::EV_CLAIM_FIND_ITEM_REWARD.Raise();
    return true;
}

void UIPopupRewardFindItem::OnEnable() {
    UIBase::OnEnable();
    if (ButtonClaim) ButtonClaim->onClick.AddListener([this] { ClaimReward(); });
}

void UIPopupRewardFindItem::OnDisable() {
    if (ButtonClaim) ButtonClaim->onClick.RemoveAllListeners();
    UIBase::OnDisable();
}

void UIPopupRewardFindItem::Show() {
    // The rungs, the bar and the buttons are brought up to date before the popup appears.
    LoadData();
    UIBase::Show();
}

void UIPopupRewardFindItem::BuildRungs(const OnlineRewardFindItemController& quest) {
    // Elements already made are kept when their number matches the ladder; the popup's LoadData
    // then only refreshes them.
    if (!rungHolder || lstElement.size() == quest.lstReward.size()) return;
    World::DeferredAwake scope;
    // At least 1, so that a total of zero cannot cause a division by zero. Example for the
    // positions below, with a width of 760 and a total of 20: threshold 5 gives -380 + 760 * 0.25
    // = -190, and threshold 20 gives 380, the right end.
    const float all = static_cast<float>(std::max(quest.GetItemAll(), 1));
    for (const InfoItemFindReward& info : quest.lstReward) {
        // Each rung stands on the bar where its threshold lies.
        const float x = -sizeStock / 2 + sizeStock * std::min(info.QuantityItem / all, 1.0f);
        const std::string name = "Rung " + std::to_string(info.index + 1);
        // A transparent holder that only groups the rung's parts; all of them are placed relative
        // to it.
        UIImage* holder = uishell::MakeImage(name.c_str(), rungHolder, {x, 0}, {130, 300}, Color(0, 0, 0, 0));
        holder->raycastTarget = false;
        Transform* t = &holder->transform();
        auto* element = holder->gameObject()->AddComponent<ElementRewardFindItem>();
        // The key for every later quest call about this rung; the object's name counts from 1
        // instead.
        element->index = info.index;
        UIImage* notPass =
            uishell::MakeImage("Not Passed", t, {0, 0}, {44, 44}, Color(0.75f, 0.7f, 0.65f, 1));
        notPass->sprite = Resources::LoadSprite("ui/play/badge", 44);
        notPass->raycastTarget = false;
        element->notPass = notPass->gameObject();
        UIImage* pass = uishell::MakeImage("Passed", t, {0, 0}, {44, 44}, Color::White());
        pass->sprite = Resources::LoadSprite("ui/play/badge", 44);
        pass->raycastTarget = false;
        element->doPass = pass->gameObject();
        UIImage* gift = uishell::MakeImage("Gift", t, {0, 100}, {110, 110}, Color::White());
        gift->sprite = Resources::LoadSprite("ui/play/icon_gift", 110);
        gift->preserveAspect = true;
        gift->raycastTarget = false;
        element->GiftOn = gift->gameObject();
        // The same picture on the same spot at 40% opacity, so a claimed gift looks faded.
        UIImage* opened = uishell::MakeImage("Opened", t, {0, 100}, {110, 110}, Color(1, 1, 1, 0.4f));
        opened->sprite = Resources::LoadSprite("ui/play/icon_gift", 110);
        opened->preserveAspect = true;
        opened->raycastTarget = false;
        element->GiftOff = opened->gameObject();
        // Claimable: the gift glows and bears the dot.
        UIImage* ready = uishell::MakeImage("Noti", t, {0, 100}, {130, 130}, Color::White());
        ready->sprite = Resources::LoadSprite("ui/play/icon_gift", 130);
        ready->preserveAspect = true;
        ready->raycastTarget = false;
        // A child of the glowing gift, so switching Noti shows or hides both together.
        UIImage* dot = uishell::MakeImage("Dot", &ready->transform(), {48, 48}, {40, 40}, uishell::kCoral);
        dot->sprite = Resources::LoadSprite("ui/play/badge", 40);
        dot->raycastTarget = false;
        element->Noti = ready->gameObject();
        element->QuantityItem =
            uishell::MakeText("Quantity", t, {0, -70}, {130, 56}, "", 40, uishell::kBrown);
        lstElement.push_back(element);
    }
}

void UIPopupRewardFindItem::LoadData() {
    OnlineRewardFindItemController* quest = Quest();
    if (!quest) return;
    BuildRungs(*quest);
    for (ElementRewardFindItem* element : lstElement)
        if (element) element->LoadData();
    const float all = static_cast<float>(std::max(quest->GetItemAll(), 1));
    // The bar's width is the share of today's total, capped at full: 5 of 20 gives 0.25 * 760 =
    // 190, and 25 of 20 stays at 760. The height is kept.
    if (progress)
        progress->sizeDelta = {std::min(quest->CountToday() / all, 1.0f) * sizeStock, progress->sizeDelta.y};
    if (countText)
        countText->SetKey("popup_reward_find_item.stickers_today",
                          {std::to_string(quest->CountToday()), std::to_string(quest->GetItemAll())});
    RefreshButtons();
}

void UIPopupRewardFindItem::RefreshButtons() {
    const OnlineRewardFindItemController* quest = Quest();
    // Without a quest nothing counts as claimable, so the locked button shows.
    const bool claimable = quest && quest->NotiButtonDaily();
    if (ButtonClaim) ButtonClaim->gameObject()->SetActive(claimable);
    if (ButtonClaimXam) ButtonClaimXam->SetActive(!claimable);
}

void UIPopupRewardFindItem::ClaimReward() {
    // Goes through the rungs in ladder order and stops at the first claimable one, so each press
    // asks for one video and pays at most one rung.
    for (ElementRewardFindItem* element : lstElement) {
        if (!element) continue;
        element->UpdateUI();
        if (!element->canClaim) continue;
        Ref<UIPopupRewardFindItem> self(this);
        element->ClaimReward([self] {
            // The whole popup is reloaded, not just the paid rung, because the claim button must
            // change once nothing is left to claim.
            if (UIPopupRewardFindItem* popup = self.Get()) popup->LoadData();
        });
        return;
    }
}

void UIPopupRewardFindItem::RegisterPrefab() {
    Prefabs::Register(kPath, [](Transform* parent) {
        popupkit::Frame f =
            popupkit::MakeFrame(kObjectName, parent, {960, 900}, engine::TextKey("title.daily_quest"));
        auto* popup = f.root->AddComponent<UIPopupRewardFindItem>();
        popup->ButtonClose = f.close;
        Transform* p = &f.panel->transform();
        popup->countText = uishell::MakeText("Count", p, {0, 270}, {820, 70}, "", 46, uishell::kBrown);
        UIImage* track =
            uishell::MakeImage("Progress Bar", p, {0, 20}, {popup->sizeStock, 40}, uishell::kSand);
        track->raycastTarget = false;
        UIImage* fill = uishell::MakeImage("Progress", &track->transform(), {0, 0}, {0, 40}, uishell::kCoral);
        fill->raycastTarget = false;
        RectTransform* rt = fill->rectTransform();
        // Anchor and pivot sit at the middle of the track's left edge, so widening the fill in
        // LoadData makes it grow to the right from the start of the bar.
        rt->SetAnchors({0, 0.5f}, {0, 0.5f});
        rt->pivot = {0, 0.5f};
        rt->anchoredPosition = {0, 0};
        popup->progress = rt;
        // Same centre and width as the track, so the rung positions, measured from the centre
        // (-380 to 380 at width 760), line up with the bar.
        UIImage* rungs = uishell::MakeImage("Rungs", p, {0, 20}, {popup->sizeStock, 300}, Color(0, 0, 0, 0));
        rungs->raycastTarget = false;
        popup->rungHolder = &rungs->transform();
        popup->ButtonClaim = popupkit::MakeButton("Button Claim", p, engine::TextKey("button.claim"),
                                                  "ui/play/button_green", {0, -280});
        // A child of the claim button, so the hint disappears with it when the locked button takes
        // over.
        uishell::MakeText("Video Hint", &popup->ButtonClaim->transform(), {0, -100}, {360, 44},
                          engine::TextKey("popup_reward_find_item.watch_a_video"), 32, uishell::kBrown);
        // Stands exactly where the claim button does; RefreshButtons keeps just one of the two
        // active.
        Button* locked = popupkit::MakeButton("Button Claim Locked", p, engine::TextKey("button.claim"),
                                              "ui/play/button_blue", {0, -280});
        locked->interactable = false;
        if (auto* image = locked->gameObject()->GetComponent<UIImage>())
            image->color = Color(0.6f, 0.6f, 0.6f, 1);
        popup->ButtonClaimXam = locked->gameObject();

        popup->Anim = f.root->AddComponent<Animator>();
        UIBase::AddDefaultAnimations(*popup->Anim, f.panel->gameObject());
        return f.root;
    });
}
