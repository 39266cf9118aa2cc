/*
 * Spends hints when the two HUD buttons are pressed and shows the result: a marker beside an item
 * for the glass, a turning needle for the compass. Create builds the objects and wires the clicks,
 * and InitHintContainer has each button read its count and subscribe to changes. A press with a
 * hint in stock asks the map for a target, takes one off the count and ends in InitItem, which
 * redraws the badges. InitItem also runs when the add signal names the button's own kind.
 * Subscriptions end on disable, with checkInit recording whether they exist.
 */
#include "game/play/HintHandleContainer.h"

#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "game/core/GameConfigManager.h"
#include "game/hints/HintItemController.h"
#include "game/levels/TutorialManager.h"
#include "game/play/CameraController.h"
#include "game/play/GameplayManager.h"
#include "game/play/ItemInMap.h"
#include "game/play/Map.h"
#include "game/play/PlayServices.h"
#include "game/play/UIGamePlay.h"
#include "game/services/AdsManager.h"
#include "game/services/ControllerInfoLevelToLog.h"
#include "game/ui/kit/FlightTarget.h"
#include "game/ui/kit/InventoryCounters.h"
#include "game/ui/kit/OpenRegistry.h"
#include "game/ui/kit/SoundButton.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/util/TimerSystem.h"

using namespace engine;

namespace {

bool BonusPopupOpen() {
    return GameplayManager::Instance && GameplayManager::Instance->isExistPopup;
}

Map* CurrentMap() {
    return GameplayManager::Instance ? GameplayManager::Instance->map : nullptr;
}

bool HintLessonDone() {
    TutorialManager* tut = PlayServices::Tutorial();
    // With no tutorial service the lesson counts as done, so the reminder hand still works.
    return !tut || tut->IsDoneTutState(EStateTutorial::USE_HINT);
}

void OpenNoConnection(bool isNoInternet) {
    popups::InOpenRegistry([isNoInternet](auto& registry) { registry.OpenUINoInternet(isNoInternet); });
}

// `a` to `b` in degrees, counter-clockwise positive; 0 when either has no length.
float SignedAngle(Vec2 a, Vec2 b) {
    if ((a.x == 0 && a.y == 0) || (b.x == 0 && b.y == 0)) return 0;
    // The result runs from -180 to 180 whatever the two lengths are. From (0, 1) to (-1, 0) the
    // cross is 1 and the dot 0, which gives +90.
    const float cross = a.x * b.y - a.y * b.x;
    const float dot = a.x * b.x + a.y * b.y;
    return std::atan2(cross, dot) * 180.0f / 3.14159265f;
}

}  // namespace

// ---- ObjectHint

void ObjectHint::SetCacheItem(ItemInMap* item) {
    // Must come first, while CacheItem and hideListener_ still belong to the former item.
    // Afterwards its callback could not be removed and could hide the marker for the wrong item.
    Unsubscribe();
    CacheItem = item;
    if (item) {
        // The item may outlive the marker, so the callback holds a Ref and does nothing once the
        // marker is gone.
        Ref<ObjectHint> self(this);
        hideListener_ = item->AddHideCallBack([self] {
            if (self) self->Hide();
        });
    }
    CheckInit = true;
}

void ObjectHint::Hide() {
    // Deactivating runs OnDisable, which removes the callback, so no other cleanup is needed here.
    gameObject()->SetActive(false);
}

void ObjectHint::Unsubscribe() {
    if (CheckInit && CacheItem) CacheItem->RemoveHideCallBack(hideListener_);
    hideListener_ = 0;
    CheckInit = false;
}

// ---- BaseButtonHint

int BaseButtonHint::RefreshCount(GameObject* empty) {
    HintItemController* hints = PlayServices::Hints();
    const int count = hints ? hints->GetQuantityHint(EHint) : 0;
    if (txtQuantity) txtQuantity->SetCount(count);
    if (objQuantity) objQuantity->SetActive(count > 0);
    if (empty) empty->SetActive(count <= 0);
    // Without a hint service checkInit stays false, so a later refresh tries to subscribe again.
    if (!checkInit && hints) {
        checkInit = true;
        addHandle_ = hints->EV_ADD_ITEM_HINT.Subscribe([this](EItemHint kind) { AddItemHint(kind); });
    }
    return count;
}

void BaseButtonHint::Unsubscribe() {
    if (HintItemController* hints = PlayServices::Hints()) hints->EV_ADD_ITEM_HINT.Unsubscribe(addHandle_);
    checkInit = false;
}

// ---- ButtonHintGlass

void ButtonHintGlass::InitItem() {
    // RefreshCount may set checkInit, so its earlier value is kept. The find and tick
    // subscriptions belong to the one call that turns it from false to true; made on each refresh,
    // they would pile up.
    const bool first = !checkInit;
    RefreshCount(objAds);
    ResetCountTime(-1);
    if (!first || !checkInit) return;
    findHandle_ = GameplayManager::EV_FIND_ITEM.Subscribe([this](int index) { ResetCountTime(index); });
    if (TimerSystem* ticker = PlayServices::Ticker())
        tickHandle_ = ticker->OnValueChange.Subscribe([this] { Tick(); });
}

void ButtonHintGlass::Unsubscribe() {
    // Has to run before the base version, which clears checkInit. In the other order this test
    // would fail and both handles would stay subscribed.
    if (checkInit) {
        GameplayManager::EV_FIND_ITEM.Unsubscribe(findHandle_);
        if (TimerSystem* ticker = PlayServices::Ticker()) ticker->OnValueChange.Unsubscribe(tickHandle_);
    }
    BaseButtonHint::Unsubscribe();
}

void ButtonHintGlass::Tick() {
    timeCount += 1;
    // Before the lesson is done the count rises without effect. Showing the hand restarts the
    // count, but the hand stays up until ResetCountTime hides it.
    if (timeCount >= GameConfigManager::TIME_CHECK_HAND_SHOW && HintLessonDone()) {
        if (hintHandTime) hintHandTime->SetActive(true);
        timeCount = 0;
    }
}

void ButtonHintGlass::ResetCountTime(int) {
    // The index is not used: any find restarts the wait, and InitItem passes -1 for a plain
    // refresh. During the lesson nothing is touched, so a refresh cannot take away the hand that
    // RunTutHint put up.
    if (!HintLessonDone()) return;
    timeCount = 0;
    if (hintHandTime) hintHandTime->SetActive(false);
}

void ButtonHintGlass::ExcuteItem() {
    if (!GameplayManager::Instance || BonusPopupOpen()) return;
    HintItemController* hints = PlayServices::Hints();
    if (hints && hints->CanUseItem(EHint)) {
        TutorialManager* tut = PlayServices::Tutorial();
        // The first glass used ends the lesson. The state is marked done before InitItem runs
        // below, so ResetCountTime no longer returns early and the wait for the hand starts from
        // zero.
        if (tut && !tut->IsDoneTutState(EStateTutorial::USE_HINT)) {
            tut->DoneState(EStateTutorial::USE_HINT);
            if (UIGamePlay* hud = GameplayManager::Instance->uiGamePlay) hud->SetActiveBlackMask(false);
            if (hintHandTime) hintHandTime->SetActive(false);
        }
        Map* map = CurrentMap();
        if (!map) return;
        // A glass is spent only when the map has an item to point at.
        if (ItemInMap* target = map->GetItemHint()) {
            hints->AddItem(EHint, -1);
            if (CameraController* cam = GameplayManager::Instance->cameraController)
                cam->MoveCamToPosHint(target->transform().position());
            target->ActiveAnimHint(false);
            ShowHintEffect(target);
            if (ControllerInfoLevelToLog* log = PlayServices::LevelLog()) log->AddHint(EItemHint::Glass, 1);
        }
        InitItem();
        return;
    }
    AdsManager* ads = PlayServices::Ads();
    if (!ads) {
        OpenNoConnection(false);
        return;
    }
    // Copied so the callback does not depend on this button, which may be gone when the video
    // ends. The services are looked up again inside it for the same reason.
    const EItemHint kind = EHint;
    const AdStatus status = ads->ShowRewardedAdsStatus(
        [kind] {
            // Written at once: a watched video is not lost to a kill before the next pause.
            if (HintItemController* h = PlayServices::Hints()) {
                h->AddItem(kind, 1);
                h->SaveData();
            }
            if (GameplayManager::Instance) GameplayManager::Instance->ResetAdsCount();
        },
        kPlacementVideo);
    if (status == AdStatus::NoVideo || status == AdStatus::NoInternet)
        OpenNoConnection(status == AdStatus::NoInternet);
    InitItem();
}

void ButtonHintGlass::ShowHintEffect(ItemInMap* target) {
    if (!target) return;
    // Hiding makes the marker let go of its former item before it is moved to the new one.
    if (cacheObjectHint && cacheObjectHint->gameObject()->activeSelf()) cacheObjectHint->Hide();
    // One marker, reused: it sits on the target's number in the picture, so it pans with it.
    if (!cacheObjectHint) {
        GameObject* go = GameObject::Create("Hint Marker");
        auto* sprite = go->AddComponent<SpriteRenderer>();
        sprite->sprite = Resources::LoadSprite("ui/play/icon_glass_color", 96);
        sprite->drawSize = Vec2{0.9f, 0.9f};
        cacheObjectHint = go->AddComponent<ObjectHint>();
    }
    GameObject* marker = cacheObjectHint->gameObject();
    // The number is the anchor if there is one, otherwise the item itself. The marker becomes a
    // sibling of the item, or its child when the item has no parent.
    Transform* anchor = target->Number ? &target->Number->transform() : &target->transform();
    Transform* holder = target->transform().parent();
    marker->transform().SetParent(holder ? holder : &target->transform());
    marker->transform().SetPosition(anchor->position() + Vec2{0.45f, 0.45f});
    marker->transform().localRotation = 0;
    if (auto* sprite = marker->GetComponent<SpriteRenderer>())
        sprite->sortingOrder = (target->Number ? target->Number->sortingOrder : 0) + 5;
    // Activation comes before SetCacheItem because OnEnable clears CheckInit. In the other order
    // Unsubscribe would take the marker for unsubscribed and leave the callback on the item.
    marker->SetActive(true);
    cacheObjectHint->SetCacheItem(target);
}

// ---- ObjectCompass

void ObjectCompass::OnEnable() {
    if (!checkInit) {
        checkInit = true;
        findHandle_ = GameplayManager::EV_FIND_ITEM.Subscribe([this](int index) { FindItemCache(index); });
    }
}

void ObjectCompass::OnDisable() {
    StopRoutine(routine_);
    if (checkInit) GameplayManager::EV_FIND_ITEM.Unsubscribe(findHandle_);
    checkInit = false;
}

void ObjectCompass::SetCompass() {
    StopRoutine(routine_);
    // The dial must be active before the routine starts: Create leaves it inactive, and OnDisable
    // stops the routine. A second call begins a full countdown again.
    gameObject()->SetActive(true);
    routine_ = StartRoutine(IUseCompass());
}

void ObjectCompass::Hide() {
    StopRoutine(routine_);
    gameObject()->SetActive(false);
}

Routine ObjectCompass::IUseCompass() {
    float t = 0;
    while (t < TimeCompass) {
        // The ring empties from 1 towards 0: after 5 of 20 seconds it is 0.75 full.
        if (iconCountDown) iconCountDown->fillAmount = 1 - t / TimeCompass;
        t += Time::deltaTime();
        co_await NextFrame();
    }
    gameObject()->SetActive(false);
}

void ObjectCompass::ResetTarget() {
    Map* map = CurrentMap();
    // When the map offers nothing, the former target is kept rather than cleared.
    if (ItemInMap* next = map ? map->GetItemHint() : nullptr) TargetHint = next;
}

void ObjectCompass::FindItemCache(int) {
    // A find of any item picks the target anew, not only a find of the current one.
    ResetTarget();
}

void ObjectCompass::Update() {
    if (!GameplayManager::Instance) return;  // no level running: the needle rests
    ItemInMap* target = TargetHint.Get();
    // An item with containPopup set is followed even when checkFind is set. Any other item with
    // checkFind set, or a missing one, is replaced in this frame, and aiming resumes in the next.
    if (target && (target->containPopup || !target->checkFind))
        GetAiming();
    else
        ResetTarget();
}

void ObjectCompass::GetAiming() {
    ItemInMap* target = TargetHint.Get();
    Camera* cam = Camera::main();
    if (!IconCompass || !target || !cam) return;
    // The most the needle may turn in this frame, in degrees: at 45 a second, a frame of 0.02 s
    // allows 0.9.
    const float step = RotationSpeed * Time::deltaTime();
    // Angles count counter-clockwise from straight up: 0 gives the direction (0, 1) and 90 gives
    // (-1, 0). OffsetRotation allows for needle art drawn at another angle.
    const float up = (IconCompass->rotation() + OffsetRotation) * 3.14159265f / 180.0f;
    const Vec2 pointing{-std::sin(up), std::cos(up)};
    // Both ends on screen (y down there, so the wanted direction's y is flipped back up).
    const std::optional<Rect> needleRect = UiScreenRect(IconCompass->gameObject());
    if (!needleRect) return;
    const Vec2 needle = needleRect->center();
    const Vec2 targetScreen = cam->WorldToScreenPoint(target->transform().position());
    // A positive angle asks for a counter-clockwise turn. With the needle pointing up and the
    // target level with it on the right, the angle is -90, so the needle turns clockwise.
    const float a = SignedAngle(pointing, {targetScreen.x - needle.x, needle.y - targetScreen.y});
    // Kept within 0 to 360 so repeated steps cannot make the angle grow without limit; -30 becomes
    // 330.
    float z = std::fmod(IconCompass->localRotation, 360.0f);
    if (z < 0) z += 360;
    // Closer than one step the needle rests, since a full step would overshoot and make it shake
    // around the target.
    if (a > step)
        IconCompass->localRotation = z + step;
    else if (a < -step)
        IconCompass->localRotation = z - step;
}

// ---- ButtonHintDirection

void ButtonHintDirection::OnEnable() {
    // Create assigns compassObj near its end, so it can still be null when the button is first
    // enabled.
    if (compassObj) compassObj->Hide();
}

void ButtonHintDirection::InitItem() {
    RefreshCount(objAdd);
}

void ButtonHintDirection::ExcuteItem() {
    if (BonusPopupOpen()) return;
    HintItemController* hints = PlayServices::Hints();
    if (!hints || !hints->CanUseItem(EHint)) {
        if (UIGameplayController::Instance) UIGameplayController::Instance->OpenUIMiniShop();
        InitItem();
        return;
    }
    Map* map = CurrentMap();
    // Without a target or a dial no compass is spent. Hide ends a run in progress, and the target
    // is set before SetCompass so the new run does not start on the old one.
    if (ItemInMap* target = map ? map->GetItemHint() : nullptr; target && compassObj) {
        compassObj->Hide();
        compassObj->SetTarget(target);
        compassObj->SetCompass();
        hints->AddItem(EHint, -1);
        if (ControllerInfoLevelToLog* log = PlayServices::LevelLog()) log->AddHint(EItemHint::Direction, 1);
    }
    InitItem();
}

// ---- HintHandleContainer

void HintHandleContainer::InitHintContainer() {
    if (buttonHintGlass) buttonHintGlass->InitItem();
    if (buttonHintDirection) buttonHintDirection->InitItem();
}

void HintHandleContainer::RunTutHint() {
    TutorialManager* tut = PlayServices::Tutorial();
    if (!tut || tut->IsDoneAllTut || tut->IsDoneTutState(EStateTutorial::USE_HINT)) return;
    tut->RunTut(EStateTutorial::USE_HINT);
    HintItemController* hints = PlayServices::Hints();
    // Without a glass in stock, the press the lesson asks for would go to the video branch of
    // ExcuteItem instead of giving a hint.
    if (hints && hints->GetQuantityHint(EItemHint::Glass) <= 0) hints->AddItem(EItemHint::Glass, 1);
    if (buttonHintGlass && buttonHintGlass->hintHandTime) buttonHintGlass->hintHandTime->SetActive(true);
}

namespace {

template <class T>
T* HintButton(const char* name, Transform* parent, Vec2 pos, const char* icon, EItemHint kind) {
    UIImage* bg = uishell::MakeImage(name, parent, pos, {150, 150}, Color::White());
    bg->sprite = Resources::LoadSprite("ui/play/round_button", 150);
    auto* rt = bg->rectTransform();
    // Both anchors sit at x = 1, so the negative x offsets given in Create are measured leftward
    // from the parent's right edge.
    rt->SetAnchors({1, 0}, {1, 0});
    UIImage* image = uishell::MakeImage("Icon", &bg->transform(), {0, 6}, {86, 86}, Color::White());
    image->sprite = Resources::LoadSprite(icon, 86);
    image->preserveAspect = true;
    // Presses on the icon pass through to the background image, which carries the button.
    image->raycastTarget = false;
    bg->gameObject()->AddComponent<SoundButton>();
    auto* button = bg->gameObject()->AddComponent<Button>();
    T* hint = bg->gameObject()->AddComponent<T>();
    hint->EHint = kind;
    // The hint and the button share one object, so the captured pointer lasts as long as the
    // button that uses it.
    button->onClick.AddListener([hint] { hint->ExcuteItem(); });
    return hint;
}

// A small round badge on a button's corner with a short label (the video and plus badges).
GameObject* LabelBadge(const char* name, Transform* button, const char* label) {
    UIImage* badge = uishell::MakeImage(name, button, {52, -52}, {64, 64}, uishell::kCoral);
    badge->sprite = Resources::LoadSprite("ui/play/badge", 64);
    badge->raycastTarget = false;
    uishell::MakeText("Text", &badge->transform(), {0, 2}, {56, 50}, label, 30, Color::White())
        ->raycastTarget = false;
    // Starts hidden; RefreshCount shows it when the count is zero.
    badge->gameObject()->SetActive(false);
    return badge->gameObject();
}

}  // namespace

HintHandleContainer* HintHandleContainer::Create(Transform* parent) {
    auto* container = parent->gameObject()->AddComponent<HintHandleContainer>();

    auto* glass = HintButton<ButtonHintGlass>("Button Hint Glass", parent, {-110, 560}, "ui/play/icon_glass",
                                              EItemHint::Glass);
    Transform* gt = &glass->transform();
    glass->gameObject()->AddComponent<FlightTarget>()->kind = FlightKind::Glass;
    glass->txtQuantity = counters::MakeHintBadge("Glass Counter", gt, EItemHint::Glass);
    // The same object as the counter, so hiding it at zero hides the number too.
    glass->objQuantity = glass->txtQuantity->gameObject();
    glass->objAds = LabelBadge("Video Badge", gt, "AD");
    glass->objAds->transform().Find("Text")->gameObject()->GetComponent<Text>()->SetKey(
        "popup_lose_challege.ad");
    UIImage* hand = uishell::MakeImage("Hint Hand", gt, {-20, -110}, {90, 90}, Color::White());
    hand->sprite = Resources::LoadSprite("ui/play/icon_hand", 90);
    hand->preserveAspect = true;
    hand->raycastTarget = false;
    hand->gameObject()->SetActive(false);
    glass->hintHandTime = hand->gameObject();
    container->buttonHintGlass = glass;

    auto* compass = HintButton<ButtonHintDirection>("Button Hint Compass", parent, {-110, 740},
                                                    "ui/play/icon_compass", EItemHint::Direction);
    Transform* ct = &compass->transform();
    compass->gameObject()->AddComponent<FlightTarget>()->kind = FlightKind::Compass;
    compass->txtQuantity = counters::MakeHintBadge("Compass Counter", ct, EItemHint::Direction);
    compass->objQuantity = compass->txtQuantity->gameObject();
    compass->objAdd = LabelBadge("Plus Badge", ct, "+");
    container->buttonHintDirection = compass;

    // The dial stands left of the buttons, clear of the picture's middle.
    UIImage* dial =
        uishell::MakeImage(ObjectCompass::kObjectName, parent, {-300, 650}, {190, 190}, uishell::kCream);
    dial->sprite = Resources::LoadSprite("ui/play/badge", 190);
    dial->raycastTarget = false;
    dial->rectTransform()->SetAnchors({1, 0}, {1, 0});
    // The ring lies between the dial and a smaller face in the dial's colour. At 176 against 150,
    // a band 13 wide stays visible, and IUseCompass empties it through fillAmount.
    UIImage* ring = uishell::MakeImage("Ring", &dial->transform(), {}, {176, 176}, uishell::kCoral);
    ring->sprite = Resources::LoadSprite("ui/play/badge", 176);
    ring->type = ImageType::Filled;
    ring->fillMethod = FillMethod::Radial360;
    ring->fillOrigin = 2;
    ring->raycastTarget = false;
    UIImage* face = uishell::MakeImage("Face", &dial->transform(), {}, {150, 150}, uishell::kCream);
    face->sprite = Resources::LoadSprite("ui/play/badge", 150);
    face->raycastTarget = false;
    UIImage* needle = uishell::MakeImage("Needle", &dial->transform(), {}, {120, 120}, Color::White());
    needle->sprite = Resources::LoadSprite("ui/play/icon_compass_color", 120);
    needle->preserveAspect = true;
    needle->raycastTarget = false;
    auto* compassDial = dial->gameObject()->AddComponent<ObjectCompass>();
    compassDial->IconCompass = &needle->transform();
    compassDial->iconCountDown = ring;
    // Stays hidden until SetCompass shows it.
    dial->gameObject()->SetActive(false);
    compass->compassObj = compassDial;
    return container;
}
