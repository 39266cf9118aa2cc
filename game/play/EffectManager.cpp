/*
 * Shows rewards as icons that burst out of a point and fly to a counter, and spawns the gifts.
 * Loading registers the icon prefabs, creates two overlay canvases that outlive scene changes and
 * subscribes to received rewards. Stars fly on the picture canvas, the other rewards on the coin
 * canvas, each with its own reusable burst, and both kinds meet in one flight routine. That
 * routine flashes the burst, then either launches pooled icons or, under reduce motion, only
 * reports their arrival after a short delay. Callers hear of progress through a start callback per
 * icon and one finish callback.
 */
#include "game/play/EffectManager.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/core/ComfortSettings.h"
#include "game/play/ItemGift.h"
#include "game/ui/kit/FlightTarget.h"
#include "game/ui/kit/RewardGrant.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/sound/SoundManager.h"
#include "game/util/HelperTool.h"

using namespace engine;

namespace {

// Serves both as the icon's size in the layout and as the size its sprite is loaded at.
constexpr float kIconSide = 110;

// The factory keeps the `name` and `art` pointers, not copies of the text, and may run much later.
// Pass string literals or other text that lives as long as the registration.
void RegisterIcon(const char* path, const char* name, const char* art) {
    Prefabs::Register(path, [name, art](Transform* parent) {
        UIImage* icon = uishell::MakeImage(name, parent, {}, {kIconSide, kIconSide}, Color(1, 1, 1, 1));
        icon->sprite = Resources::LoadSprite(art, static_cast<int>(kIconSide));
        icon->preserveAspect = true;
        // Icons pass over the interface in flight, so they must not catch presses meant for what
        // lies below.
        icon->raycastTarget = false;
        return icon->gameObject();
    });
}

// Back to the pool; a copy with no pool to go back to (the pooler left with its scene) goes.
void GiveBack(const Ref<GameObject>& icon) {
    HelperTool::Despawn(icon);
    // An icon still active after the despawn was not taken back by a pool, so it is destroyed here
    // instead of staying on the canvas.
    if (GameObject* go = icon.Get(); go && go->activeSelf()) Destroy(go);
}

}  // namespace

void EffectManager::RegisterPrefabs() {
    RegisterIcon(prfEarnKey, "Earn Key", "ui/play/icon_key");
    RegisterIcon(prfEarnGlass, "Earn Glass", "ui/play/icon_glass_color");
    RegisterIcon(prfEarnDirection, "Earn Compass", "ui/play/icon_compass_color");
    RegisterIcon(prfEarnStar, "Earn Star", "stickers/star");
    RegisterIcon(prfEarnGem, "Earn Gem", "ui/play/icon_gem");
    ItemGift::RegisterPrefab();
    ItemGiftFly::RegisterPrefab();
}

void EffectManager::LoadData() {
    Instance = this;
    RegisterPrefabs();
    EnsureCanvas();
    // Loading again keeps the first subscription. A second one would launch each received reward
    // twice.
    if (!receivedHandle_)
        receivedHandle_ = rewardgrant::EV_REWARD_RECEIVED.Subscribe(
            [this](const rewardgrant::Received& received) { FlyReceived(received); });
}

void EffectManager::OnDestroy() {
    rewardgrant::EV_REWARD_RECEIVED.Unsubscribe(receivedHandle_);
    // Both canvases are marked to survive scene loads, so no scene change removes them and they
    // have to be destroyed together with their manager.
    if (GameObject* canvas = canvas_.Get()) Destroy(canvas);
    if (GameObject* canvas = pictureCanvas_.Get()) Destroy(canvas);
    // Cleared only when it still points here, so a manager that has taken over the role in the
    // meantime stays reachable.
    if (Instance == this) Instance = nullptr;
}

namespace {

GameObject* MakeBurst(Transform* parent) {
    UIImage* burst = uishell::MakeImage("Burst", parent, {}, {260, 260}, Color(1, 0.93f, 0.6f, 0.9f));
    burst->sprite = Resources::LoadSprite("stickers/star", 260);
    burst->preserveAspect = true;
    burst->raycastTarget = false;
    burst->gameObject()->SetActive(false);
    return burst->gameObject();
}

}  // namespace

// Creates whichever canvas is absent, and renews its holder and burst pointers in the same step
// because both belong to that canvas. The flight entries call this before they read the holders,
// so a flight never starts on a canvas that is gone.
void EffectManager::EnsureCanvas() {
    if (!canvas_) {
        GameObject* root = GameObject::Create("Effects");
        root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
        DontDestroyOnLoad(root);
        canvas_ = root;
        coinHolder = &root->transform();
        _fxCoin = MakeBurst(coinHolder);
    }
    if (!pictureCanvas_) {
        GameObject* root = GameObject::Create("Picture Effects");
        root->AddComponent<Canvas>()->sortingOrder = kPictureSortingOrder;
        DontDestroyOnLoad(root);
        pictureCanvas_ = root;
        pictureHolder = &root->transform();
        _fxStar = MakeBurst(pictureHolder);
    }
}

// Converts the flight's distance unit into canvas pixels at the current scale. Flights on the
// picture canvas use the scale of the coin canvas too. Without a canvas the scale counts as 1.
float EffectManager::Unit() const {
    const Canvas* canvas = canvas_ ? canvas_->GetComponent<Canvas>() : nullptr;
    return kUnit * (canvas ? canvas->scaleFactor() : 1.0f);
}

// Each canvas has one burst object, so a new reward restarts it at the new place instead of adding
// another. Position, scale and alpha are all set again, because the previous flash may have been
// cut short at any point.
void EffectManager::PlayBurst(GameObject* burst, Vec2 at) {
    if (!burst) return;
    // The burst: a quick flash that swells and fades where the reward appeared.
    burst->SetActive(true);
    Transform& t = burst->transform();
    t.SetPosition(at);
    t.localScale = {0.3f, 0.3f};
    UIImage* image = burst->GetComponent<UIImage>();
    if (image) image->color.a = 0.9f;
    // Ends the fade of an earlier flash, whose completion would otherwise switch the burst off in
    // the middle of this one.
    Tweens::Kill(burst);
    if (ComfortSettings::ReduceMotion())
        t.localScale = {1, 1};  // a flash that fades, without the swell
    else
        Tween::Scale(t, 1.2f, 0.35f).SetEase(Ease::OutBack);
    // The fade takes 0.45 s against 0.35 s for the swell, so the burst reaches its full size
    // before it vanishes and is switched off.
    if (image)
        Tween::To<float>(
            burst, [image] { return image->color.a; }, [image](float a) { image->color.a = a; }, 0.0f, 0.45f)
            .SetEase(Ease::InQuad)
            .OnComplete([done = Ref<GameObject>(burst)] {
                if (done) done->SetActive(false);
            });
}

void EffectManager::ShowEffectEarnStar(Vec2 from, Transform* end, int quantityShow,
                                       std::function<void()> onStart, std::function<void()> onFinish) {
    EnsureCanvas();
    // Stars go straight to the flight without the receive sound that Earn plays. The number of
    // icons is capped, so `onStart` can run fewer times than `quantityShow` says.
    Fly(prfEarnStar, from, end, std::min(quantityShow, kMaxIcons), std::move(onStart), std::move(onFinish),
        pictureHolder, _fxStar);
}

void EffectManager::ShowEffectEarnHint(EItemHint hint, Transform* from, Transform* end, int quantityShow,
                                       std::function<void()> onStart, std::function<void()> onFinish) {
    // Without a source there is no place to start from, so the call ends here and neither callback
    // runs. The key and gem versions do the same.
    if (!from) return;
    // Any hint other than Glass flies as a compass.
    Earn(hint == EItemHint::Glass ? prfEarnGlass : prfEarnDirection, from->position(), end, quantityShow,
         std::move(onStart), std::move(onFinish));
}

void EffectManager::ShowEffectEarnKey(Transform* from, Transform* end, int quantityShow,
                                      std::function<void()> onStart, std::function<void()> onFinish) {
    if (!from) return;
    Earn(prfEarnKey, from->position(), end, quantityShow, std::move(onStart), std::move(onFinish));
}

void EffectManager::ShowEffectEarnGem(Transform* from, Transform* end, int quantityShow,
                                      std::function<void()> onStart, std::function<void()> onFinish) {
    if (!from) return;
    Earn(prfEarnGem, from->position(), end, quantityShow, std::move(onStart), std::move(onFinish));
}

// Adds the receive sound and the cap on icons to a flight on the coin canvas. The cap limits only
// what is shown, and with it the number of `onStart` calls.
void EffectManager::Earn(const char* prefab, Vec2 from, Transform* end, int quantityShow,
                         std::function<void()> onStart, std::function<void()> onFinish) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffectReceive();
    ShowEffectEarnCurrency(prefab, from, end, std::min(quantityShow, kMaxIcons), std::move(onStart),
                           std::move(onFinish));
}

void EffectManager::FlyReceived(const rewardgrant::Received& received) {
    struct Part {
        int count;
        FlightKind kind;
        const char* prefab;
    };
    const PackageReward& g = received.granted;
    // The order of this table must match that of `received.from`, as one index reads both. Three
    // keys and nothing else, for example, skip entries 0 and 1 and fly three icons from `from[2]`.
    const Part parts[] = {{g.QuantityGlass, FlightKind::Glass, prfEarnGlass},
                          {g.QuantityDirection, FlightKind::Compass, prfEarnDirection},
                          {g.QuantityKey, FlightKind::Key, prfEarnKey},
                          {g.QuantityGem, FlightKind::Gem, prfEarnGem}};
    for (size_t i = 0; i < std::size(parts); ++i) {
        if (parts[i].count <= 0) continue;
        FlightTarget* target = FlightTarget::Find(parts[i].kind);
        // Each kind granted makes its own call, so kinds are capped separately. With no counter on
        // screen the destination is null, and the player gets the sound and the burst but no
        // icons.
        Earn(parts[i].prefab, received.from[i], target ? &target->transform() : nullptr, parts[i].count,
             nullptr, nullptr);
    }
}

// Flies exactly `quantityShow` icons; the cap is applied by Earn, not here.
void EffectManager::ShowEffectEarnCurrency(const std::string& prefab, Vec2 from, Transform* transDes,
                                           int quantityShow, std::function<void()> onStart,
                                           std::function<void()> onFinish) {
    EnsureCanvas();
    Fly(prefab, from, transDes, quantityShow, std::move(onStart), std::move(onFinish), coinHolder, _fxCoin);
}

void EffectManager::Fly(const std::string& prefab, Vec2 from, Transform* transDes, int quantityShow,
                        std::function<void()> onStart, std::function<void()> onFinish, Transform* holder,
                        GameObject* burst) {
    // The burst comes before the checks, so a reward with no icons or no destination still
    // flashes. In that case neither callback runs.
    PlayBurst(burst, from);
    if (quantityShow <= 0 || !transDes || !holder) return;
    if (ComfortSettings::ReduceMotion()) {
        Arrive(holder, transDes, quantityShow, std::move(onStart), std::move(onFinish));
        return;
    }
    const float unit = Unit();
    // The lower limit keeps the division by speed below from dividing by zero. Distance and speed
    // both scale with the unit, so a target 10 units away at a speed of 5 takes 2 s at every
    // canvas scale.
    const float speed = std::max(_speedMoveCoin, 0.01f) * unit;
    Ref<GameObject> dest(transDes->gameObject());
    // The callbacks are shared because the tweens of all icons need them after this function has
    // returned. The weak references to the destination and the manager serve the same delay, as
    // either may be destroyed while icons are in the air.
    auto start = std::make_shared<std::function<void()>>(std::move(onStart));
    auto finish = std::make_shared<std::function<void()>>(std::move(onFinish));
    Ref<EffectManager> self(this);
    for (int i = 0; i < quantityShow; ++i) {
        // Marks the icon launched last, which carries the finish callback.
        const bool last = i == quantityShow - 1;
        const Vec2 spread{from.x + Random::Range(-0.6f, 0.6f) * unit,
                          from.y + Random::Range(-0.6f, 0.6f) * unit};
        GameObject* copy = HelperTool::SpawnObject(prefab, from, 0, holder);
        if (!copy) continue;
        ++inFlight_;
        Ref<GameObject> icon(copy);
        Transform& t = copy->transform();
        t.localScale = {1, 1};
        Tween::Scale(t, 1.4f, 0.3f);
        // Out with a little overshoot, a pause of up to 0.3 s, then an accelerating flight in.
        Tween::Move(t, spread, _timeOutCoint)
            .SetEase(Ease::OutBack)
            .OnComplete([self, icon, dest, spread, speed, last, start, finish] {
                GameObject* go = icon.Get();
                if (!go) return;
                if (*start) (*start)();
                // A whole number from 0 to 6 sets the icon's pause in steps of 0.05 s, so that the
                // icons do not fly in one clump. With 4 the flight starts after 0.2 s and the
                // shrink to normal size 0.2 s later.
                const float a = static_cast<float>(Random::Range(0, 7));
                Tween::Scale(go->transform(), 1.0f, 0.2f).SetDelay(0.2f + 0.05f * a);
                GameObject* to = dest.Get();
                // The destination is read only now, so a counter that moved during the outward leg
                // is still met. If it has been destroyed, the icon's target is the place where it
                // already is, and the completion step below still runs.
                const Vec2 target = to ? to->transform().position() : spread;
                const float distance = std::hypot(target.x - spread.x, target.y - spread.y);
                Tween::Move(go->transform(), target, distance / speed)
                    .SetDelay(0.05f * a)
                    .SetEase(Ease::InCubic)
                    .OnComplete([self, icon, dest, last, finish] {
                        // The counter pops at each arrival; the last one settles it at once.
                        if (GameObject* d = dest.Get()) {
                            // The counter is told of the landing before `onFinish` runs, so the
                            // callback finds this arrival already reported.
                            if (auto* target = d->GetComponent<FlightTarget>()) target->Landed();
                            if (last)
                                Tween::Scale(d->transform(), 1.0f, 0.05f);
                            else
                                Tween::Scale(d->transform(), 1.2f, 0.1f).OnComplete([dest] {
                                    if (GameObject* back = dest.Get())
                                        Tween::Scale(back->transform(), 1.0f, 0.05f);
                                });
                        }
                        if (last && *finish) (*finish)();
                        if (EffectManager* manager = self.Get()) --manager->inFlight_;
                        GiveBack(icon);
                    });
            });
    }
}

void EffectManager::Arrive(Transform* holder, Transform* transDes, int quantity,
                           std::function<void()> onStart, std::function<void()> onFinish) {
    // No icon travels: after the burst's moment every icon counts as left and landed, in the order
    // a flight would have told them, and the counter does not pop.
    Ref<GameObject> dest(transDes->gameObject());
    // The delay is tied to the holder's object and the destination is checked again when it ends.
    // If the counter is gone by then, its landings are skipped but both callbacks still run. For a
    // quantity of 3 that means three starts, three landings and one finish.
    Tween::DelayedCall(holder->gameObject(), kArriveSeconds,
                       [dest, quantity, start = std::move(onStart), finish = std::move(onFinish)] {
                           for (int i = 0; i < quantity; ++i)
                               if (start) start();
                           if (GameObject* d = dest.Get())
                               if (auto* target = d->GetComponent<FlightTarget>())
                                   for (int i = 0; i < quantity; ++i) target->Landed();
                           if (finish) finish();
                       });
}

// Spawns one of two gift templates at `position` with no rotation, and initialises the copy only
// if the spawn gave one.
void EffectManager::ShowGift(Vec2 position, bool flying) {
    if (flying) {
        if (auto* gift = HelperTool::Spawn<ItemGiftFly>(ItemGiftFly::kTemplatePath, position, 0))
            gift->InitGift();
        return;
    }
    if (auto* gift = HelperTool::Spawn<ItemGift>(ItemGift::kTemplatePath, position, 0)) gift->InitGift();
}
