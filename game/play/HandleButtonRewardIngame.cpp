/*
 * Runs the floating gift as a series of showings. InitShow draws a pack, picks a look and a path,
 * and starts a tween whose progress PointOnPath turns into positions; Leave hides the button and
 * stops the tween. A press goes through ClickClaim, whose video callback may run much later, so
 * serial_ tells it whether its own showing is still the current one. Create has to build the
 * objects first, because InitShow gives up without ObjectMove and a path.
 */
#include "game/play/HandleButtonRewardIngame.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/core/ComfortSettings.h"
#include "game/core/GameVocabulary.h"
#include "game/levels/DataSystem.h"
#include "game/play/GameplayManager.h"
#include "game/ui/kit/OpenRegistry.h"
#include "game/ui/kit/RewardGrant.h"
#include "game/ui/kit/SoundButton.h"
#include "game/ui/kit/UiShellStyle.h"

using namespace engine;

namespace {

UIImage* Piece(const char* name, Transform* parent, const char* art, Vec2 size, Color tint) {
    UIImage* image = uishell::MakeImage(name, parent, {}, size, tint);
    image->sprite = Resources::LoadSprite(art, static_cast<int>(size.y));
    image->preserveAspect = true;
    // Pieces lie over the button's face, so they must not catch the press meant for it.
    image->raycastTarget = false;
    return image;
}

}  // namespace

void HandleButtonRewardIngame::OnEnable() {
    // Added on every enable, so OnDisable has to remove it again; otherwise one press would claim
    // once per earlier enable.
    if (button) button->onClick.AddListener([this] { ClickClaim(); });
}

void HandleButtonRewardIngame::OnDisable() {
    if (button) button->onClick.RemoveAllListeners();
    tweener.Kill();
}

void HandleButtonRewardIngame::OnDestroy() {
    tweener.Kill();
}

// Each stretch takes an equal share of t, whatever its length. With four points, t = 0.5 gives
// scaled = 1.5, so i = 1 and u = 0.5: halfway between the second and third points.
Vec2 HandleButtonRewardIngame::PointOnPath(float t) const {
    if (PathMove.empty()) return {};
    if (PathMove.size() == 1) return PathMove.front();
    // Through every point, evenly in t, each stretch eased into the next (a smooth 2D path).
    const float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(PathMove.size() - 1);
    // Capped so that i + 1 stays a valid index: at t = 1 with four points, scaled is 3 but i stays
    // 2 and u becomes 1, which lands on the last point. The early returns above keep size() - 2
    // from wrapping.
    const size_t i = std::min(static_cast<size_t>(scaled), PathMove.size() - 2);
    const float u = scaled - static_cast<float>(i);
    const float s = u * u * (3 - 2 * u);
    return PathMove[i] + (PathMove[i + 1] - PathMove[i]) * s;
}

void HandleButtonRewardIngame::InitShow() {
    const DataConfigShop* shop = DataSystem::Instance ? &DataSystem::Instance->DataConfigShop : nullptr;
    tmp = shop ? shop->GetRandomPackChestLowRate() : std::nullopt;
    if (!tmp || !ObjectMove || pointMove.empty()) return;  // nothing to offer
    // Counted only once a showing is certain, so a failed draw does not change the number a
    // pending video compares with.
    ++serial_;
    // One icon stands for the whole pack: with two glasses and one key, only the glass shows.
    if (tmp->HintGlass > 0 || tmp->HintDirection > 0 || tmp->QuantityKey > 0) {
        const bool glass = tmp->HintGlass > 0;
        const bool compass = !glass && tmp->HintDirection > 0;
        if (iconGlass) iconGlass->SetActive(glass);
        if (iconDirection) iconDirection->SetActive(compass);
        if (iconKey) iconKey->SetActive(!glass && !compass);
    }
    // Must come before PathMove changes: the earlier tween reads that field on each update, and
    // its completion would hide the new showing.
    tweener.Kill();
    const int look =
        lstButtonRandom.empty() ? -1 : Random::Range(0, static_cast<int>(lstButtonRandom.size()));
    for (size_t i = 0; i < lstButtonRandom.size(); ++i)
        if (lstButtonRandom[i]) lstButtonRandom[i]->SetActive(static_cast<int>(i) == look);
    // Each path needs at least one point, since front() is read below.
    PathMove = pointMove[static_cast<size_t>(Random::Range(0, static_cast<int>(pointMove.size())))];

    float length = 0;
    for (size_t i = 1; i < PathMove.size(); ++i)
        length += std::hypot(PathMove[i].x - PathMove[i - 1].x, PathMove[i].y - PathMove[i - 1].y);
    auto* rt = ObjectMove->GetComponent<RectTransform>();
    if (rt) rt->anchoredPosition = PathMove.front();
    ObjectMove->SetActive(true);
    Ref<HandleButtonRewardIngame> self(this);
    // The third path of Create measures about 1565 units, so at speed 5 (500 units a second) it
    // takes about 3.1 seconds. The lower bound keeps a zero speed from dividing by zero.
    const float seconds = length / (std::max(speedMove, 0.01f) * 100);
    // Reduce motion: it waits at the middle of its path for as long as it would have travelled.
    const bool still = ComfortSettings::ReduceMotion();
    if (still && rt) rt->anchoredPosition = PointOnPath(0.5f);
    // With reduced motion the tween serves only as a timer: updates return at once, and completion
    // still calls Leave.
    tweener = Tween::Value(gameObject(), 0, 1, seconds,
                           [self, rt, still](float t) {
                               if (still) return;
                               if (HandleButtonRewardIngame* h = self.Get(); h && rt)
                                   rt->anchoredPosition = h->PointOnPath(t);
                           })
                  .SetEase(Ease::Linear)
                  .OnComplete([self] {
                      if (HandleButtonRewardIngame* h = self.Get()) h->Leave();
                  });
}

// Leaves tmp set, so ClickClaim also checks that ObjectMove is active.
void HandleButtonRewardIngame::Leave() {
    for (GameObject* look : lstButtonRandom)
        if (look) look->SetActive(false);
    if (ObjectMove) ObjectMove->SetActive(false);
    tweener.Kill();
}

void HandleButtonRewardIngame::ClickClaim() {
    if (!tmp || !ObjectMove || !ObjectMove->activeSelf()) return;
    // What this showing offered is what its video pays, even if the next showing has started
    // by the time it ends; each press's video pays once.
    const PackageOpenChest pack = *tmp;
    const int showing = serial_;
    // Shared, so that every copy of the callback sees the same flag.
    auto paid = std::make_shared<bool>(false);
    Ref<HandleButtonRewardIngame> self(this);
    rewardgrant::ShowVideo(ConstantString::rw_claim_gift, [self, pack, showing, paid] {
        if (*paid) return;
        *paid = true;
        // Paid from the copied pack before self is looked at, so the reward arrives even if this
        // component is gone by then.
        const PackageReward reward = rewardgrant::FromChest(pack);
        rewardgrant::Grant(reward);
        popups::InOpenRegistry([&reward](auto& registry) { registry.OpenUIReward(reward); });
        HandleButtonRewardIngame* h = self.Get();
        // If showing 3's video ends while showing 4 is up, pack 3 is paid and showing 4 keeps its
        // offer and its tween.
        if (h && h->serial_ == showing) {
            h->tmp.reset();
            h->Leave();
        }
        if (GameplayManager::Instance) GameplayManager::Instance->ResetAdsCount();
    });
}

HandleButtonRewardIngame* HandleButtonRewardIngame::Create(Transform* hud) {
    // Opened before AddComponent because OnEnable reads button, which is assigned only near the
    // end.
    World::DeferredAwake scope;
    UIImage* holder = uishell::MakeImage(kObjectName, hud, {}, {0, 0}, Color(0, 0, 0, 0));
    holder->raycastTarget = false;
    holder->rectTransform()->Stretch();
    auto* handle = holder->gameObject()->AddComponent<HandleButtonRewardIngame>();
    // Across the upper picture, clear of the top buttons and the bar: left to right, right to
    // left, and a dip through the middle.
    handle->pointMove = {{{-700, 420}, {-200, 520}, {200, 380}, {700, 480}},
                         {{700, 300}, {250, 420}, {-250, 280}, {-700, 380}},
                         {{-700, 600}, {0, 250}, {700, 600}}};
    // Fully transparent: the looks supply the picture, while this image carries the Button and is
    // what moves.
    UIImage* face =
        uishell::MakeImage("Button Floating Reward", &holder->transform(), {}, {170, 170}, Color(1, 1, 1, 0));
    Transform* f = &face->transform();
    handle->lstButtonRandom.push_back(
        Piece("Look 0", f, "ui/play/round_button", {170, 170}, Color::White())->gameObject());
    handle->lstButtonRandom.push_back(
        Piece("Look 1", f, "ui/play/round_button", {170, 170}, Color::FromHex(0xFFD36E))->gameObject());
    handle->iconGlass =
        Piece("Icon Glass", f, "ui/play/icon_glass_color", {100, 100}, Color::White())->gameObject();
    handle->iconDirection =
        Piece("Icon Compass", f, "ui/play/icon_compass_color", {100, 100}, Color::White())->gameObject();
    handle->iconKey = Piece("Icon Key", f, "ui/play/icon_key", {100, 100}, Color::White())->gameObject();
    UIImage* badge = Piece("Video Badge", f, "ui/play/badge", {50, 50}, Color::White());
    badge->rectTransform()->anchoredPosition = {60, 60};
    face->gameObject()->AddComponent<SoundButton>();
    handle->button = face->gameObject()->AddComponent<Button>();
    handle->ObjectMove = face->gameObject();
    // Stays hidden until InitShow activates it.
    face->gameObject()->SetActive(false);
    return handle;
}
