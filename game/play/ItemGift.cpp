/*
 * Runs two kinds of pooled gift that pay the player when pressed. RegisterPrefab builds the
 * template of each, and InitGift prepares a copy for one drop: the standing gift gets a look and
 * its badge state, the flying one a path and a tween that carries it along. Update watches for a
 * press and passes it to ClickClaimThisGift. A video may end after the copy has been reused, so
 * each claim remembers serial_ and compares it when the reward comes. Both kinds set the same
 * first-gift preference, which InitGift reads to decide whether a standing gift needs a video.
 */
#include "game/play/ItemGift.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "game/core/ComfortSettings.h"
#include "game/core/GameVocabulary.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/levels/DataSystem.h"
#include "game/play/GameplayManager.h"
#include "game/play/ItemInMap.h"
#include "game/ui/kit/RewardGrant.h"
#include "game/ui/popups/UIGameplayController.h"
#include "game/util/HelperTool.h"

using namespace engine;

namespace {

// In front of the picture and its stickers, behind the miss cross.
constexpr int kSortingLayer = 5;
constexpr int kSortingOrder = 90;
// World units. It also sets the collider radii and how far past the view's edge a flight ends.
constexpr float kGiftSize = 1.8f;

SpriteRenderer* AddLook(GameObject* parent, const char* name, const char* art, Color tint, Vec2 size,
                        int order) {
    GameObject* go = GameObject::Create(name, &parent->transform());
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Resources::LoadSprite(art, 256);
    sr->drawSize = size;
    sr->color = tint;
    sr->sortingLayer = kSortingLayer;
    sr->sortingOrder = order;
    return sr;
}

}  // namespace

// ---- standing gift ----

void ItemGift::InitGift() {
    ShowAds = QXPlayerPrefs::GetBool(kPrefFirstGift, false);
    // Spawn raises this too, so one drop may advance it twice. Only equality is tested, so gaps do
    // no harm.
    ++serial_;
    // The index of the one look to show, or -1 for an empty list.
    const int look = lstRandomIcon.empty() ? -1 : Random::Range(0, static_cast<int>(lstRandomIcon.size()));
    for (size_t i = 0; i < lstRandomIcon.size(); ++i)
        if (lstRandomIcon[i]) lstRandomIcon[i]->SetActive(static_cast<int>(i) == look);
    for (GameObject* badge : iconADS)
        if (badge) badge->SetActive(ShowAds);
    // A little hop as it lands (none with reduce motion).
    transform().localScale = {1, 1};
    if (ComfortSettings::ReduceMotion()) return;
    // Starts small and grows to full size. The reset to 1 above also serves the reduce-motion
    // case, where a reused copy could otherwise keep a scale left by a hop cut short.
    transform().localScale = {0.4f, 0.4f};
    Tween::Scale(transform(), 1.0f, 0.35f).SetEase(Ease::OutBack);
}

void ItemGift::Update() {
    if (PressedOnCollider(collider)) ClickClaimThisGift();
}

void ItemGift::ClickClaimThisGift() {
    if (!ShowAds) {
        Claim();
        return;
    }
    // A pooled copy may be a new gift by the time the video pays: only this drop claims.
    Ref<ItemGift> self(this);
    const int drop = serial_;
    rewardgrant::ShowVideo(ConstantString::rw_claim_gift, [self, drop] {
        // Three things can have changed during the video: the copy was destroyed, it was dropped
        // again under a new serial_, or it went back to the pool inactive. In each case nothing is
        // claimed.
        if (ItemGift* gift = self.Get(); gift && gift->serial_ == drop && gift->gameObject()->activeSelf())
            gift->Claim();
    });
}

void ItemGift::Claim() {
    // Without the controller no chest can open, so the gift stays in place and the preference is
    // left unset.
    if (!UIGameplayController::Instance) return;
    ShowAds = true;
    {
        // The gift used up and the chest it holds (granted as the chest opens) in one write.
        engine::Prefs::Batch batch;
        QXPlayerPrefs::SetBool(kPrefFirstGift, true);
        UIGameplayController::Instance->OpenUIOpenChestNoKey();
    }
    HelperTool::Despawn(gameObject());
}

void ItemGift::Spawn() {
    ++serial_;
}

void ItemGift::Despawn() {
    // Ends a hop still in progress, so it cannot go on scaling a copy that is back in the pool.
    Tweens::Kill(gameObject());
}

void ItemGift::RegisterPrefab() {
    Prefabs::Register(kTemplatePath, [](Transform* parent) {
        GameObject* root = GameObject::Create(kObjectName, parent);
        auto* gift = root->AddComponent<ItemGift>();
        gift->lstRandomIcon.push_back(AddLook(root, "Look Box", "stickers/gift_box", Color(1, 1, 1, 1),
                                              {kGiftSize, kGiftSize}, kSortingOrder)
                                          ->gameObject());
        gift->lstRandomIcon.push_back(AddLook(root, "Look Chest", "stickers/treasure_chest",
                                              Color(1, 1, 1, 1), {kGiftSize, kGiftSize}, kSortingOrder)
                                          ->gameObject());
        SpriteRenderer* badge =
            AddLook(root, "Video Badge", "ui/play/badge", Color(1, 1, 1, 1), {0.7f, 0.7f}, kSortingOrder + 1);
        badge->transform().localPosition = {0.65f, 0.65f};
        gift->iconADS.push_back(badge->gameObject());
        auto* circle = root->AddComponent<CircleCollider2D>();
        circle->radius = kGiftSize * 0.5f;
        gift->collider = circle;
        return root;
    });
}

// ---- flying gift ----

Vec2 ItemGiftFly::PointOnPath(float t) const {
    if (PathMove.empty()) return transform().position();
    // One or two points give a straight line; a single point gives itself for every t.
    if (PathMove.size() < 3) return PathMove.front() + (PathMove.back() - PathMove.front()) * t;
    // A quadratic curve through the middle point (its control point is placed so the curve
    // passes through it at t = 0.5).
    const Vec2 a = PathMove[0], m = PathMove[1], b = PathMove[2];
    // With a = (0, 0), m = (2, 3) and b = (4, 0), c is (2, 6). At t = 0.5 the sum is c / 2 + b / 4
    // = (1, 3) + (1, 0) = (2, 3), which is m.
    const Vec2 c = m * 2.0f - (a + b) * 0.5f;
    const float u = 1 - t;
    return a * (u * u) + c * (2 * u * t) + b * (t * t);
}

void ItemGiftFly::InitGift() {
    ++serial_;
    // A flight left from an earlier drop would go on moving this copy and despawn it at its own
    // end.
    tweener.Kill();
    // The path: from where the gift appeared, up in an arc and out past the nearer side of the view.
    const Vec2 start = transform().position();
    const Camera* cam = Camera::main();
    const Vec2 centre = cam ? cam->transform().position() : start;
    const float halfH = cam ? cam->orthographicSize : 5.0f;
    const float halfW = cam ? halfH * cam->aspect() : halfH;
    const float side = start.x >= centre.x ? 1.0f : -1.0f;
    // A full gift size past the edge, so the sprite is out of view before it despawns. With the
    // centre at (0, 0), halfH 5, halfW 2.5 and a start at (1, 0), the end is (4.3, 2.5) and the
    // middle point (2.65, 4.25).
    const Vec2 end{centre.x + side * (halfW + kGiftSize), start.y + halfH * 0.5f};
    const Vec2 mid{(start.x + end.x) * 0.5f, std::max(start.y, end.y) + halfH * 0.35f};
    PathMove = {start, mid, end};

    // Ten straight pieces approximate the curve's length, which sets the flight time: 10 units at
    // speed 2.5 take 4 seconds. The easing makes that speed an average.
    float length = 0;
    Vec2 last = start;
    for (int i = 1; i <= 10; ++i) {  // resolution 10
        const Vec2 p = PointOnPath(i / 10.0f);
        length += std::hypot(p.x - last.x, p.y - last.y);
        last = p;
    }
    Ref<ItemGiftFly> self(this);
    // Reduce motion: it waits where it appeared for as long as it would have flown.
    const bool still = ComfortSettings::ReduceMotion();
    tweener = Tween::Value(gameObject(), 0, 1, length / std::max(speedMove, 0.01f),
                           [self, still](float t) {
                               if (still) return;
                               if (ItemGiftFly* gift = self.Get())
                                   gift->transform().SetPosition(gift->PointOnPath(t));
                           })
                  .SetEase(Ease::InOutSine)
                  .OnComplete([self] {
                      // Not caught: it flies away.
                      if (ItemGiftFly* gift = self.Get()) HelperTool::Despawn(gift->gameObject());
                  });
}

void ItemGiftFly::Update() {
    if (PressedOnCollider(collider)) ClickClaimThisGift();
}

void ItemGiftFly::ClickClaimThisGift() {
    Ref<ItemGiftFly> self(this);
    const int drop = serial_;
    rewardgrant::ShowVideo(ConstantString::rw_claim_gift, [self, drop] {
        ItemGiftFly* gift = self.Get();
        // A copy that was reused or went inactive is dropped here, so the reward is still paid but
        // the despawn below cannot remove a newer gift.
        if (gift && (gift->serial_ != drop || !gift->gameObject()->activeSelf())) gift = nullptr;
        if (UIGameplayController::Instance && DataSystem::Instance) {
            // Declared outside the batch so the popup can open after the writes are closed.
            std::optional<PackageReward> reward;
            {
                engine::Prefs::Batch batch;  // the pack and the gift used up, together
                if (auto pack = DataSystem::Instance->DataConfigShop.GetRandomPackChestLowRate()) {
                    reward = rewardgrant::FromChest(*pack);
                    rewardgrant::Grant(*reward);
                }
                // Taking a flying gift also ends the free claim: standing gifts set up from now on
                // need a video.
                QXPlayerPrefs::SetBool(ItemGift::kPrefFirstGift, true);
            }
            if (reward) UIGameplayController::Instance->OpenUIReward(*reward);
        }
        // A video was just watched: no ad break straight after it.
        if (GameplayManager::Instance) GameplayManager::Instance->ResetAdsCount();
        if (gift) HelperTool::Despawn(gift->gameObject());
    });
}

void ItemGiftFly::OnDisable() {
    // Covers a copy switched off without going through the pool, whose tween would otherwise run
    // on.
    tweener.Kill();
}

void ItemGiftFly::Spawn() {
    ++serial_;
}

void ItemGiftFly::Despawn() {
    tweener.Kill();
}

void ItemGiftFly::RegisterPrefab() {
    Prefabs::Register(kTemplatePath, [](Transform* parent) {
        GameObject* root = GameObject::Create(kObjectName, parent);
        auto* gift = root->AddComponent<ItemGiftFly>();
        AddLook(root, "Look", "stickers/gift_box", Color(1, 1, 1, 1), {kGiftSize, kGiftSize}, kSortingOrder);
        SpriteRenderer* badge =
            AddLook(root, "Video Badge", "ui/play/badge", Color(1, 1, 1, 1), {0.7f, 0.7f}, kSortingOrder + 1);
        badge->transform().localPosition = {0.65f, 0.65f};
        auto* circle = root->AddComponent<CircleCollider2D>();
        circle->radius = kGiftSize * 0.6f;  // a moving target: a little more forgiving
        // Update tests presses against this collider, so a template without it could not be
        // claimed by a press.
        gift->collider = circle;
        return root;
    });
}
