/*
 * Takes a chest from payment to the flight of its goods, across two popups. OpenChest (for keys)
 * and OpenNoKey (free) both go through PayAndGrant, which stores the goods first, and then start
 * IEOpenChest; the timeline's event leads to FxShowMove, which opens the contents popup. That
 * popup reads contents from the chest popup, sets its contentsShown flag and closes it along with
 * itself. The flag decides which of the two flies the goods, so it must be set before the contents
 * popup closes. Video rewards arrive in callbacks that may outlive their popup, so those hold a
 * Ref and test it.
 */
#include "game/ui/popups/UIPopupOpenChest.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/Timeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/ComfortSettings.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameContext.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/hints/KeyItemController.h"
#include "game/levels/DataSystem.h"
#include "game/ui/kit/OpenRegistry.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/RewardGrant.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/popups/UIPopupReward.h"
#include "game/ui/sound/SoundManager.h"

using namespace engine;

namespace {

// Looked up afresh on each call and may be null; callers treat a missing controller as a player
// without enough keys.
KeyItemController* Keys() {
    return GameContext::Current().keys;
}

// The lambda holds pack by reference, so it has to run before OpenReward returns.
void OpenReward(const PackageReward& pack) {
    popups::InOpenRegistry([&pack](auto& registry) { registry.OpenUIReward(pack); });
}

// A missing DataSystem or an EventOpen that was not plugged in counts as no season, so the
// ordinary chest is used.
bool SeasonOpen() {
    return DataSystem::Instance && DataSystem::Instance->EventOpen && DataSystem::Instance->EventOpen();
}

// ---- the chest's timeline ----

TimelineTrack Track(const char* bone, TimelineChannel channel, std::vector<TimelineKey> keys) {
    return TimelineTrack{bone, channel, std::move(keys)};
}

// The lid's resting height over the chest's centre. The layout and the keys of both animations
// share it, so the lid does not jump when a track takes over.
constexpr float kLidY = 95;

// A chest made of a body and a lid, with its two animations: "Appear" drops it in with a
// squash, "Open" lifts the lid (its "open" event at the moment the lid leaves the body).
Timeline* MakeChestGraphic(const char* name, Transform* parent, Color tint) {
    UIImage* root = uishell::MakeImage(name, parent, {}, {360, 360}, Color(0, 0, 0, 0));
    root->raycastTarget = false;
    Transform* t = &root->transform();
    UIImage* body = uishell::MakeImage("Body", t, {0, -30}, {340, 300}, tint);
    body->sprite = Resources::LoadSprite("stickers/treasure_chest", 300);
    body->preserveAspect = true;
    body->raycastTarget = false;
    UIImage* lid = uishell::MakeImage("Lid", t, {0, kLidY}, {300, 70}, Color::FromHex(0x8A5A2B));
    lid->sprite = Resources::LoadSprite("ui/play/panel", 70);
    lid->type = ImageType::Sliced;
    lid->border = {30, 30, 30, 30};
    lid->raycastTarget = false;

    auto* timeline = root->gameObject()->AddComponent<Timeline>();
    // The setter is stored in a component of the very object it changes, so it keeps a Ref and
    // does nothing once that object is gone.
    Ref<GameObject> self(root->gameObject());
    // The whole chest ("") is its two pieces; the holder itself stays clear.
    timeline->alphaSetter = [self](const std::string& bone, float alpha) {
        GameObject* go = self.Get();
        if (!go) return;
        for (const char* part : {"Body", "Lid"}) {
            // An empty bone name reaches both pieces, while "Lid" changes the lid alone. This lets
            // Open fade the lid and leave the body visible.
            if (!bone.empty() && bone != part) continue;
            Transform* p = go->transform().Find(part);
            if (UIImage* image = p ? p->gameObject()->GetComponent<UIImage>() : nullptr)
                image->color.a = alpha;
        }
    };
    // The chest falls from y 700 to 0 in 0.35 s, hops to 36 at 0.45 s and rests at 0.55 s. Its
    // widest, flattest scale (1.15 by 0.85) is keyed at 0.35 s, the moment of landing.
    TimelineAnimation appear;
    appear.tracks.push_back(Track("", TimelineChannel::Position,
                                  {{0, {0, 700}}, {0.35f, {0, 0}}, {0.45f, {0, 36}}, {0.55f, {0, 0}}}));
    appear.tracks.push_back(
        Track("", TimelineChannel::Scale, {{0, {0.9f, 1.1f}}, {0.35f, {1.15f, 0.85f}}, {0.5f, {1, 1}}}));
    // Single keys that pin the lid to its closed place and angle. Without them a lid left lifted
    // and turned by an earlier Open would drop in that way. Alpha has no key here; IEOpenChest
    // restores it.
    appear.tracks.push_back(Track("Lid", TimelineChannel::Position, {{0, {0, kLidY}}}));
    appear.tracks.push_back(Track("Lid", TimelineChannel::Rotation, {{0, {0, 0}}}));
    timeline->AddAnimation("Appear", appear);
    TimelineAnimation open;
    open.tracks.push_back(
        Track("", TimelineChannel::Scale,
              {{0, {1, 1}}, {0.12f, {1.08f, 0.92f}}, {0.2f, {0.95f, 1.05f}}, {0.35f, {1, 1}}}));
    // The lid first rises 20, from 95 to 115 at 0.15 s, then flies to x 140, y 395 by 0.4 s. The
    // rotation starts only at 0.15 s, so the lid lifts straight before it tips.
    open.tracks.push_back(Track("Lid", TimelineChannel::Position,
                                {{0, {0, kLidY}}, {0.15f, {0, kLidY + 20}}, {0.4f, {140, kLidY + 300}}}));
    open.tracks.push_back(Track("Lid", TimelineChannel::Rotation, {{0.15f, {0, 0}}, {0.4f, {-40, 0}}}));
    // The fade begins at 0.3 s, while the lid is still flying, and ends at 0.5 s, after it has
    // stopped at 0.4 s.
    open.tracks.push_back(Track("Lid", TimelineChannel::Alpha, {{0.3f, {1, 0}}, {0.5f, {0, 0}}}));
    // The name must equal the popup's eventOpen, or AnimationState_Event ignores it and the
    // contents popup is not opened. The time matches the key where the lid starts its flight.
    open.events.push_back({0.15f, "open"});
    // Set by hand to run 0.1 s past the last key, the end of the lid's fade at 0.5 s.
    open.duration = 0.6f;
    timeline->AddAnimation("Open", open);
    return timeline;
}

}  // namespace

// ---- UIPopupOpenChest ----

void UIPopupOpenChest::OnEnable() {
    UIBase::OnEnable();
    if (btnOpen) btnOpen->onClick.AddListener([this] { OpenChest(); });
    if (btnAdsKey) btnAdsKey->onClick.AddListener([this] { ShowAds(); });
}

void UIPopupOpenChest::OnDisable() {
    // Undoes OnEnable. If the listeners stayed, the next enable would add them a second time and
    // one press would run its action twice. The timeline's handler goes too, because it holds a
    // bare this.
    if (btnOpen) btnOpen->onClick.RemoveAllListeners();
    if (btnAdsKey) btnAdsKey->onClick.RemoveAllListeners();
    Unsubscribe();
    UIBase::OnDisable();
}

// Brings chest, prices and buttons in line with the season and the current key count. It can
// switch the open button back on, so the opening paths call it first and hide the buttons
// afterwards.
void UIPopupOpenChest::LoadData() {
    const bool season = SeasonOpen() && skelGraphic2;
    // skelGraphic is the chest that IEOpenChest will animate, so it has to follow the same choice
    // as the two SetActive calls below; otherwise the animation would play on a hidden chest.
    skelGraphic = season ? skelGraphic2 : skelGraphic1;
    if (skelGraphic1) skelGraphic1->gameObject()->SetActive(!season);
    if (skelGraphic2) skelGraphic2->gameObject()->SetActive(season);

    if (quantityAds)
        quantityAds->SetKey("popup_open_chest.free_plus",
                            {std::to_string(GameConfigManager::QUANTITY_KEY_SHOW_ADS_VIDEO)});
    const std::string price = "-" + std::to_string(GameConfigManager::QUANTITY_KEY_OPEN_CHEST);
    if (quantityOpenChest) quantityOpenChest->text = price;
    if (quantityOpenChest2) quantityOpenChest2->text = price;

    KeyItemController* keys = Keys();
    // Holding exactly the price is enough. With a price of 5, 5 keys show the open button and 4
    // keys show the locked one; the two share one spot, so just one of them may be active.
    const bool enough = keys && keys->QuantityKey() >= GameConfigManager::QUANTITY_KEY_OPEN_CHEST;
    if (btnXam) btnXam->SetActive(!enough);
    if (btnOpen) {
        btnOpen->interactable = enough;
        btnOpen->gameObject()->SetActive(enough);
    }
    if (descOpenChest) descOpenChest->SetKey(enough ? openByKey : notOpenChest);
    if (btnAdsKey) btnAdsKey->gameObject()->SetActive(FreeKeyOffersLeft && FreeKeyOffersLeft() > 0);
}

// Puts the popup in its waiting state: still picture on, animated chest and effects off. Nothing
// is paid or drawn until OpenChest.
void UIPopupOpenChest::Show() {
    showingUI = true;
    if (chestObj) chestObj->SetActive(false);
    if (chestPreview) chestPreview->SetActive(true);
    if (goEff) goEff->SetActive(false);
    if (goEffTrail) goEffTrail->SetActive(false);
    LoadData();
    UIBase::Show();
}

bool UIPopupOpenChest::PayAndGrant(int price) {
    KeyItemController* keys = Keys();
    // Tested before anything is written, so a refusal leaves keys, contents and store as they
    // were. A price of 0 skips the test and works without a key controller.
    if (price > 0 && (!keys || keys->QuantityKey() < price)) return false;
    // Declared ahead of the first write and alive until the return, so the keys, the first-chest
    // mark set inside DrawChest and the goods all fall into one batch.
    Prefs::Batch batch;
    if (price > 0) {
        keys->AddKey(-price);
        keys->SaveData();
    }
    contents = UIPopupRewardChest::DrawChest();
    // These are new goods that no popup has shown yet. Until the flag is set again, Hide takes on
    // the job of flying them.
    contentsShown = false;
    if (contents) rewardgrant::Grant(rewardgrant::FromChest(*contents));
    return true;
}

void UIPopupOpenChest::OpenNoKey() {
    showingUI = true;
    // Stops a second draw and grant while a chest is being opened. opening_ is not cleared
    // afterwards, so an instance opens one chest.
    if (opening_) return;
    PayAndGrant(0);  // given: the win or the gift already earned it
    LoadData();
    // Free: nothing to press, the chest opens at once.
    if (btnOpen) btnOpen->gameObject()->SetActive(false);
    if (btnXam) btnXam->SetActive(false);
    if (descOpenChest) descOpenChest->text = "";
    // Calls the base directly, because this class's own Show would put the still picture back and
    // run LoadData, which could bring the buttons back.
    UIBase::Show();
    if (chestObj) chestObj->SetActive(true);
    if (chestPreview) chestPreview->SetActive(false);
    opening_ = true;
    StartRoutine(IEOpenChest());
}

void UIPopupOpenChest::OpenChest() {
    if (opening_) return;
    KeyItemController* keys = Keys();
    // Payment comes before any animation. On a refusal nothing has changed on screen and opening_
    // is still false, so the player can press again.
    if (!keys || !PayAndGrant(GameConfigManager::QUANTITY_KEY_OPEN_CHEST)) return;
    LoadData();
    // Paid: the buttons step aside while it opens.
    if (btnOpen) btnOpen->gameObject()->SetActive(false);
    if (btnXam) btnXam->SetActive(false);
    opening_ = true;
    StartRoutine(IEOpenChest());
}

// The reward does not depend on the popup: if it has been closed by the time the video pays, the
// keys are still granted and the reward popup still opens. Only the refresh of the buttons is
// skipped.
void UIPopupOpenChest::ShowAds() {
    Ref<UIPopupOpenChest> self(this);
    rewardgrant::ShowVideo(kPlacementAddKey, [self] {
        const PackageReward pack(0, 0, GameConfigManager::QUANTITY_KEY_SHOW_ADS_VIDEO, 0);
        {
            // The inner scope ends the batch before OpenReward, so the reward popup opens after
            // the writes rather than in the middle of them.
            Prefs::Batch batch;  // the keys and the offer used, together
            rewardgrant::Grant(pack);
            if (UseFreeKeyOffer) UseFreeKeyOffer();
        }
        OpenReward(pack);
        // The added keys may now cover the price and the offer count may have reached zero, so
        // both choices are made again.
        if (UIPopupOpenChest* popup = self.Get(); popup && popup->showingUI) popup->LoadData();
    });
}

Routine UIPopupOpenChest::IEOpenChest() {
    if (chestObj) chestObj->SetActive(true);
    if (chestPreview) chestPreview->SetActive(false);
    Timeline* graphic = skelGraphic;
    // Open fades the lid to alpha 0 and Appear has no alpha track, so both pieces are made visible
    // again before the drop.
    if (graphic && graphic->alphaSetter) graphic->alphaSetter("", 1);
    co_await NextFrame();
    // Read again after the wait, since LoadData may have switched the chest during that frame.
    graphic = skelGraphic;
    if (!graphic) {
        FxShowMove();  // no chest to animate: straight to the contents
        co_return;
    }
    // Drops an earlier subscription first; eventHandle_ has room for one handle, and overwriting
    // it would leave the old handler attached with no way to remove it.
    Unsubscribe();
    subscribed_ = graphic;
    eventHandle_ =
        graphic->onEvent.Subscribe([this](const std::string& name) { AnimationState_Event(name); });
    graphic->ClearTracks();
    // The subscription is already in place when playback starts, so the "open" event cannot slip
    // past. Open is queued behind Appear, which lets the chest land before its lid moves.
    graphic->SetAnimation(animChestDrop, false);
    graphic->QueueAnimation(animChestOpenStand, false, 0);
}

void UIPopupOpenChest::AnimationState_Event(const std::string& event) {
    if (event == eventOpen) FxShowMove();
}

void UIPopupOpenChest::FxShowMove() {
    // Both the timeline's event and the path without a chest graphic lead here; the flag keeps the
    // sound, the effects and the contents popup to one run.
    if (revealed_) return;
    revealed_ = true;
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundOpenChest();
    if (goEffTrail) {
        goEffTrail->SetActive(true);
        // The prefab places the trail at y 60; it is moved to the origin so that the rise to y 200
        // starts from a known point.
        goEffTrail->transform().localPosition = {0, 0};
        if (auto* rt = goEffTrail->GetComponent<RectTransform>()) rt->anchoredPosition = {0, 0};
        Ref<GameObject> trail(goEffTrail), burst(goEff);
        const bool still = ComfortSettings::ReduceMotion();
        // Runs when the trail has finished. The burst takes over the trail's position before the
        // trail is hidden, and each object is tested on its own because either may be gone by
        // then.
        auto arrived = [trail, burst, still] {
            if (GameObject* b = burst.Get()) {
                if (GameObject* t = trail.Get()) b->transform().SetPosition(t->transform().position());
                b->SetActive(true);
                b->transform().localScale = {1, 1};
                if (!still) {
                    b->transform().localScale = {0.4f, 0.4f};
                    Tween::Scale(b->transform(), 1.0f, 0.3f).SetEase(Ease::OutBack);
                }
            }
            if (GameObject* t = trail.Get()) t->SetActive(false);
        };
        if (still) {
            // Reduce motion: the trail shows where it would have risen to, for as long.
            goEffTrail->transform().localPosition = {0, 200};
            Tween::DelayedCall(goEffTrail, 0.3f, std::move(arrived));
        } else {
            Tween::MoveLocal(goEffTrail->transform(), {0, 200}, 0.3f)
                .SetEase(Ease::OutQuad)
                .OnComplete(std::move(arrived));
        }
    }
    Ref<UIPopupOpenChest> self(this);
    // Counted from the lid's event, not from the end of the effects: the trail ends at 0.3 s and
    // the burst would reach full size at 0.6 s, so the contents popup opens over a burst that is
    // still growing.
    Tween::DelayedCall(gameObject(), 0.5f, [self] {
        UIPopupOpenChest* popup = self.Get();
        // If the player closed the chest within the half second, Hide has already flown the goods,
        // and a contents popup would show them again.
        if (!popup || !popup->showingUI) return;
        popups::InOpenRegistry([popup](auto& registry) { registry.OpenUIOpenChestReward(popup); });
    });
}

// Can be called repeatedly: subscribed_ is a Ref, so a destroyed timeline is skipped, and it is
// cleared after the first call.
void UIPopupOpenChest::Unsubscribe() {
    if (Timeline* graphic = subscribed_.Get()) graphic->onEvent.Unsubscribe(eventHandle_);
    subscribed_ = nullptr;
}

void UIPopupOpenChest::Hide() {
    // Closing can be asked for twice, by the player and by the contents popup's Hide. The second
    // call must not fly the goods or start the closing again.
    if (isClosing()) return;
    if (contents && !contentsShown) {
        // Closed before the contents showed: they are the player's already; show them arriving.
        contentsShown = true;
        const PackageReward granted = rewardgrant::FromChest(*contents);
        rewardgrant::ShowReceived(granted, chestObj ? &chestObj->transform() : &transform());
        UIPopupReward::ExplainKeysOnce(granted);
    }
    if (goEff) goEff->SetActive(false);
    if (goEffTrail) goEffTrail->SetActive(false);
    Unsubscribe();
    if (skelGraphic) skelGraphic->ClearTracks();
    showingUI = false;
    UIBase::Hide();
}

void UIPopupOpenChest::RegisterPrefab() {
    Prefabs::Register(kPath, [](Transform* parent) {
        popupkit::Frame f =
            popupkit::MakeFrame(kObjectName, parent, {960, 1200}, engine::TextKey("title.chest"));
        auto* popup = f.root->AddComponent<UIPopupOpenChest>();
        popup->ButtonClose = f.close;
        Transform* p = &f.panel->transform();
        popup->descOpenChest =
            uishell::MakeText("Description", p, {0, 360}, {820, 90}, "", 44, uishell::kBrown);

        UIImage* preview = uishell::MakeImage("Preview", p, {0, 60}, {340, 300}, Color::White());
        preview->sprite = Resources::LoadSprite("stickers/treasure_chest", 300);
        preview->preserveAspect = true;
        preview->raycastTarget = false;
        UIImage* chest = uishell::MakeImage("Chest", p, {0, 60}, {360, 360}, Color(0, 0, 0, 0));
        chest->raycastTarget = false;
        popup->chestObj = chest->gameObject();
        popup->skelGraphic1 = MakeChestGraphic("Chest Normal", &chest->transform(), Color::White());
        popup->skelGraphic2 = MakeChestGraphic("Chest Event", &chest->transform(),
                                               Color::FromHex(0xBFE3FF));  // the winter chest
        popup->skelGraphic = popup->skelGraphic1;
        popup->chestPreview = preview->gameObject();

        UIImage* trail = uishell::MakeImage("Trail", p, {0, 60}, {90, 220}, Color(1, 0.95f, 0.7f, 0.85f));
        trail->raycastTarget = false;
        trail->gameObject()->SetActive(false);
        popup->goEffTrail = trail->gameObject();
        UIImage* burst = uishell::MakeImage("Burst", p, {0, 260}, {320, 320}, Color(1, 0.93f, 0.55f, 1));
        burst->sprite = Resources::LoadSprite("stickers/star", 320);
        burst->preserveAspect = true;
        burst->raycastTarget = false;
        burst->gameObject()->SetActive(false);
        popup->goEff = burst->gameObject();

        popup->btnOpen = popupkit::MakeButton("Button Open", p, engine::TextKey("button.open"),
                                              "ui/play/button_green", {-220, -360});
        popup->quantityOpenChest = uishell::MakeText("Price", &popup->btnOpen->transform(), {0, -105},
                                                     {300, 50}, "", 40, uishell::kBrown);
        // Sits exactly where the open button sits and cannot be pressed. LoadData swaps the two,
        // which is why the price is written to two texts.
        Button* locked = popupkit::MakeButton("Button Open Locked", p, engine::TextKey("button.open"),
                                              "ui/play/button_blue", {-220, -360});
        locked->interactable = false;
        if (auto* image = locked->gameObject()->GetComponent<UIImage>())
            image->color = Color(0.6f, 0.6f, 0.6f, 1);
        popup->quantityOpenChest2 =
            uishell::MakeText("Price", &locked->transform(), {0, -105}, {300, 50}, "", 40, uishell::kBrown);
        popup->btnXam = locked->gameObject();
        popup->btnAdsKey = popupkit::MakeButton("Button Chest Free Keys", p, engine::TextKey("button.keys"),
                                                "ui/play/button_blue", {220, -360});
        popup->quantityAds = uishell::MakeText("Amount", &popup->btnAdsKey->transform(), {0, -105}, {300, 50},
                                               "", 40, uishell::kBrown);

        popup->Anim = f.root->AddComponent<Animator>();
        UIBase::AddDefaultAnimations(*popup->Anim, f.panel->gameObject());
        return f.root;
    });
}

// ---- UIPopupRewardChest ----

std::optional<PackageOpenChest> UIPopupRewardChest::DrawChest() {
    const DataConfigShop* shop = DataSystem::Instance ? &DataSystem::Instance->DataConfigShop : nullptr;
    // Returns before the first-chest mark is touched, so an empty table does not use up the
    // player's special first chest.
    if (!shop || shop->PackOpenChest.empty()) {
        Log::Warning("rewards", "the chest table is empty; the chest holds nothing");
        return std::nullopt;
    }
    if (!QXPlayerPrefs::GetBool(kPrefFirstOpenChest, false)) {
        QXPlayerPrefs::SetBool(kPrefFirstOpenChest, true);
        return shop->GetPackHintChest();
    }
    return shop->GetRandomPackChest();
}

void UIPopupRewardChest::OnEnable() {
    UIBase::OnEnable();
    if (buttonNoThanks) buttonNoThanks->onClick.AddListener([this] { ClaimX1(); });
    if (buttonClaimX2) buttonClaimX2->onClick.AddListener([this] { ClaimX2(); });
}

void UIPopupRewardChest::OnDisable() {
    if (buttonNoThanks) buttonNoThanks->onClick.RemoveAllListeners();
    if (buttonClaimX2) buttonClaimX2->onClick.RemoveAllListeners();
    UIBase::OnDisable();
}

void UIPopupRewardChest::ShowReceiverReward(UIPopupOpenChest* ui) {
    showingUI = true;
    cacheUIOpenChest = ui;
    if (NoThankButton) NoThankButton->SetActive(false);
    StartRoutine(ShowNoThanksLater());
    // Only shows: the chest granted its contents when it was paid for or given.
    cachePack = ui ? ui->contents : std::nullopt;
    // Hands the flight of the goods over to this popup; Hide below closes the chest popup, which
    // would otherwise fly them as well.
    if (ui) ui->contentsShown = true;
    granted = rewardgrant::FromChest(cachePack.value_or(PackageOpenChest{}));
    // A fresh flag for each showing. A video started for an earlier chest keeps its own flag and
    // cannot mark this one as doubled.
    doubled_ = std::make_shared<bool>(false);
    ShowRows(granted);
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundPopup();
    Show();
}

Routine UIPopupRewardChest::ShowNoThanksLater() {
    co_await WaitSeconds(2);
    if (NoThankButton) NoThankButton->SetActive(true);
}

// Pays nothing, since the plain amounts were granted when the chest was opened; closing is all
// that is left.
void UIPopupRewardChest::ClaimX1() {
    if (showingUI) Hide();
}

void UIPopupRewardChest::ClaimX2() {
    if (!showingUI || !cachePack || !doubled_ || *doubled_) return;
    // The plain amounts are paid; the video adds them once more.
    const PackageReward extra = rewardgrant::FromChest(*cachePack, 1, false);
    Ref<UIPopupRewardChest> self(this);
    rewardgrant::ShowVideo(kPlacementX2, [self, extra, doubled = doubled_] {
        if (*doubled) return;  // asked twice, paid once
        *doubled = true;
        rewardgrant::Grant(extra);
        UIPopupRewardChest* popup = self.Get();
        if (popup && popup->showingUI) {
            // Changes only what is shown. For 3 keys in the chest, 3 were paid at opening and 3 by
            // the video, so 6 must fly.
            popup->granted = rewardgrant::FromChest(*popup->cachePack, 2);
            popup->Hide();  // the doubled amounts fly
            return;
        }
        // Closed while the video played: the second half is shown on its own.
        OpenReward(extra);
    });
}

void UIPopupRewardChest::Hide() {
    if (isClosing()) return;
    // Cleared early, so a video that pays after this point takes the branch that shows the extra
    // amounts on their own.
    showingUI = false;
    if (UIPopupOpenChest* chest = cacheUIOpenChest.Get()) chest->Hide();
    FlyRows(granted, &transform());
    UIPopupReward::ExplainKeysOnce(granted);
    UIBase::Hide();
}

// The close button is hidden and not assigned to ButtonClose, and "No, thanks" comes in 2 s after
// the popup, so at first the x2 button is the one on screen.
void UIPopupRewardChest::RegisterPrefab() {
    Prefabs::Register(kPath, [](Transform* parent) {
        // Tall enough that "No, thanks" sits inside the panel, clear of its edge.
        popupkit::Frame f =
            popupkit::MakeFrame(kObjectName, parent, {960, 880}, engine::TextKey("title.chest_reward"));
        auto* popup = f.root->AddComponent<UIPopupRewardChest>();
        // Taken with one of the two buttons (the back key takes them plainly).
        if (f.close) f.close->gameObject()->SetActive(false);
        Transform* p = &f.panel->transform();
        popup->MakeRows(p, 80);
        popup->buttonClaimX2 = popupkit::MakeButton("Button Claim x2", p, engine::TextKey("button.claim_x2"),
                                                    "ui/play/button_green", {0, -150});
        uishell::MakeText("Video Hint", p, {0, -250}, {400, 40},
                          engine::TextKey("popup_open_chest.watch_a_video"), 32, uishell::kBrown);
        popup->buttonNoThanks =
            popupkit::MakeButton("Button No Thanks", p, engine::TextKey("button.no_thanks2"),
                                 "ui/play/button_blue", {0, -330}, {300, 90});
        popup->NoThankButton = popup->buttonNoThanks->gameObject();

        popup->Anim = f.root->AddComponent<Animator>();
        UIBase::AddDefaultAnimations(*popup->Anim, f.panel->gameObject());
        return f.root;
    });
}
