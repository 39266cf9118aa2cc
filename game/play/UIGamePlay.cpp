#include "game/play/UIGamePlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "game/core/ModeRules.h"
#include "game/levels/ControllerItemModeNormal.h"
#include "game/levels/TutorialManager.h"
#include "game/play/ButtonRewardItem.h"
#include "game/play/CameraController.h"
#include "game/play/ControllerCountEndless.h"
#include "game/play/ControllerTurnHeartUI.h"
#include "game/play/GameplayManager.h"
#include "game/play/HintHandleContainer.h"
#include "game/play/ItemInMap.h"
#include "game/play/ItemInSelectBar.h"
#include "game/play/Map.h"
#include "game/play/MapLoader.h"
#include "game/play/PlayServices.h"
#include "game/play/SelectBar.h"
#include "game/play/SelectBarDIY.h"
#include "game/play/ViewInsets.h"
#include "game/ui/ads/AdScreens.h"
#include "game/ui/kit/InventoryCounters.h"
#include "game/ui/kit/SoundButton.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/popups/UIGameplayController.h"

using namespace engine;

namespace {

void SetActive(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Puts both anchors on one point, so the size stays fixed and positions count from that point of
// the parent: anchor {0, 1} with position {110, -110} is 110 right of and 110 below the top-left
// corner.
RectTransform* Pin(GameObject* go, Vec2 anchor) {
    auto* rt = go->GetComponent<RectTransform>();
    rt->SetAnchors(anchor, anchor);
    return rt;
}

GameObject* Group(const char* name, Transform* parent) {
    GameObject* go = CreateUiObject(name, parent);
    go->GetComponent<RectTransform>()->Stretch();
    return go;
}

UIImage* Icon(const char* name, Transform* parent, const char* sprite, Vec2 pos, Vec2 size) {
    UIImage* image = uishell::MakeImage(name, parent, pos, size, Color::White());
    image->sprite = Resources::LoadSprite(sprite, static_cast<int>(size.y));
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// The bottom controls stand above the ad banner's strip while it shows.
void LeaveBannerRoom(GameObject* group) {
    group->AddComponent<BannerRoom>();
}

// A round button with an icon, pinned to `anchor` of its parent.
Button* RoundButton(const char* name, Transform* parent, Vec2 anchor, Vec2 pos, const char* icon) {
    UIImage* bg = uishell::MakeImage(name, parent, pos, {150, 150}, Color::White());
    bg->sprite = Resources::LoadSprite("ui/play/round_button", 150);
    Pin(bg->gameObject(), anchor);
    Icon("Icon", &bg->transform(), icon, {0, 6}, {86, 86});
    bg->gameObject()->AddComponent<SoundButton>();
    return bg->gameObject()->AddComponent<Button>();
}

// A rounded banner with one line of text, hidden until asked for.
GameObject* Banner(const char* name, Transform* parent, Vec2 anchor, Vec2 pos, const char* text) {
    UIImage* bg = uishell::MakeImage(name, parent, pos, {760, 130}, Color::White());
    bg->sprite = Resources::LoadSprite("ui/play/panel", 128);
    bg->type = ImageType::Sliced;
    bg->border = {40, 40, 40, 40};
    bg->raycastTarget = false;
    Pin(bg->gameObject(), anchor);
    Text* label = uishell::MakeText("Text", &bg->transform(), {0, 4}, {700, 100}, engine::TextKey(text), 50,
                                    uishell::kBrown);
    label->raycastTarget = false;
    bg->gameObject()->SetActive(false);
    return bg->gameObject();
}

// A square of shade with a round hole the size of the square, for the mask over a round button.
std::shared_ptr<engine::Sprite> RoundHoleSprite() {
    constexpr int kSize = 128;
    engine::Image image(kSize, kSize);
    const float r = kSize / 2.0f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            uint8_t* p = image.At(x, y);
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(std::clamp(d - (r - 1.5f), 0.0f, 1.0f) * 255);  // a soft edge
        }
    return MapLoader::SpriteFromImage("round hole", std::move(image), 100);
}

bool FirstItemTutorialActive() {
    TutorialManager* tut = PlayServices::Tutorial();
    return tut && tut->IsActive(EStateTutorial::SELECT_ITEM_FIRST);
}

}  // namespace

// Binds a member function to a button and skips a button that is not set. The handler keeps a raw
// `this`, so it must not outlive the HUD; OnDisable removes it.
void UIGamePlay::Listen(Button* button, void (UIGamePlay::*action)()) {
    if (button) button->onClick.AddListener([this, action] { (this->*action)(); });
}

void UIGamePlay::OnEnable() {
    Time::SetTimeScale(1);
    Listen(buttonHome, &UIGamePlay::ButtonHomeClick);
    Listen(buttonDownload, &UIGamePlay::ButtonDownloadClick);
    Listen(buttonShop, &UIGamePlay::ButtonShopClick);
}

// Undoes what OnEnable and InitUIGame set up. The find subscription is made in InitUIGame and not
// in OnEnable, so it comes back when InitUIGame runs again. Stopping the routines keeps a pending
// WaitForShowTut from bringing up the mask later.
void UIGamePlay::OnDisable() {
    for (Button* b : {buttonHome, buttonDownload, buttonShop})
        if (b) b->onClick.RemoveAllListeners();
    if (InitEvet) GameplayManager::EV_FIND_ITEM.Unsubscribe(findHandle_);
    InitEvet = false;
    StopAllRoutines();
}

// Starts the step, then points the hand at the item the map gives as its hint. The camera is sent
// there before it is locked, and SelectItem releases the lock when the step ends.
void UIGamePlay::RunTutorial(EStateTutorial state) {
    TutorialManager* tut = PlayServices::Tutorial();
    if (!tut) return;
    tut->RunTut(state);
    Map* map = GameplayManager::Instance ? GameplayManager::Instance->map : nullptr;
    ItemInMap* target = map ? map->GetItemHint() : nullptr;
    endTr = target;
    if (!target) return;  // everything found: the step stays active with no hand
    CameraController* cam = GameplayManager::Instance->cameraController;
    if (cam) cam->MoveCamToPosHint(target->transform().position());
    // Start as if a loop had just ended, so the first frame puts the hand on the first slot.
    countDown = true;
    timeCount = 1;
    changeState = false;
    SetTutHintHandle(true);
    if (cam) cam->breakCamera = true;
}

// The flag and the object change together: isActiveTut lets Update move the hand and lets
// SelectItem end the step.
void UIGamePlay::SetTutHintHandle(bool on) {
    isActiveTut = on;
    SetActive(handTutorial, on);
}

// The index is ignored: whichever item is found while the hand is active ends the step. The hand
// goes first, then the step is closed, the camera freed and the hint lesson scheduled.
void UIGamePlay::SelectItem(int) {
    TutorialManager* tut = PlayServices::Tutorial();
    if (!tut || !isActiveTut || !tut->IsActive(EStateTutorial::SELECT_ITEM_FIRST)) return;
    SetTutHintHandle(false);
    tut->DoneState(EStateTutorial::SELECT_ITEM_FIRST);
    if (GameplayManager::Instance && GameplayManager::Instance->cameraController)
        GameplayManager::Instance->cameraController->breakCamera = false;
    StartRoutine(WaitForShowTut());
}

Routine UIGamePlay::WaitForShowTut() {
    co_await WaitSeconds(1);
    // The glass lesson only runs where the glass can be pressed: not over a won or cleared
    // picture, nor where the hint buttons are hidden. Otherwise it waits for the next level.
    if (!GlassLessonPossible()) co_return;
    hintButtons->RunTutHint();
    TutorialManager* tut = PlayServices::Tutorial();
    if (!tut || !tut->IsActive(EStateTutorial::USE_HINT)) co_return;
    maskHole_ = {};
    SetActiveBlackMask(true);
    FollowGlassWithMask();
}

bool UIGamePlay::GlassLessonPossible() const {
    if (!hintButtons || !hintButtons->buttonHintGlass) return false;
    if (!hintButtons->buttonHintGlass->gameObject()->activeInHierarchy()) return false;
    return !PlayServices::IsCurrentLevelCleared();
}

// While the mask shows it keeps its hole on the glass button (the window may change shape). It
// only points the way: a press anywhere but the glass lets it go, and the glass lesson waits for
// the next level; the glass itself ends the lesson. Should the glass go away (the level is won),
// the mask goes with it.
void UIGamePlay::FollowGlassWithMask() {
    if (!MaskBlack || !MaskBlack->activeSelf()) return;
    if (!GlassLessonPossible()) {
        SetActiveBlackMask(false);
        return;
    }
    auto hole = UiScreenRect(hintButtons->buttonHintGlass->gameObject());
    if (!hole) return;
    if (Input::pointerDown() && !hole->Contains(Input::pointerPosition())) {
        SetActiveBlackMask(false);
        return;
    }
    if (*hole == maskHole_) return;
    maskHole_ = *hole;
    SetupBlackMask(*hole);
}

void UIGamePlay::SetupBlackMask(Rect hole) {
    if (!MaskBlack) return;
    // On whole window pixels, so that the shades and the round cut meet without a seam.
    const float hx0 = std::floor(hole.x), hy0 = std::floor(hole.y);
    hole = {hx0, hy0, std::ceil(hole.xMax()) - hx0, std::ceil(hole.yMax()) - hy0};
    auto* rt = MaskBlack->GetComponent<RectTransform>();
    Vec2 a, b;  // the hole's top-left and bottom-right corners, in the mask's units
    if (!rt || !rt->ScreenToLocal({hole.x, hole.y}, a) ||
        !rt->ScreenToLocal({hole.x + hole.w, hole.y + hole.h}, b))
        return;
    const float x0 = a.x, x1 = b.x, y0 = b.y, y1 = a.y;
    const Rect r = rt->rect();
    // Shades reach well past the mask's edges, so no strip of play shows round them.
    const float left = r.x - r.w, right = r.x + 2 * r.w, bottom = r.y - r.h, top = r.y + 2 * r.h;
    const Rect shades[4] = {{left, bottom, x0 - left, top - bottom},
                            {x1, bottom, right - x1, top - bottom},
                            {x0, bottom, x1 - x0, y0 - bottom},
                            {x0, y1, x1 - x0, top - y1}};
    for (int i = 0; i < 4 && i < MaskBlack->transform().childCount(); ++i) {
        auto* shade = MaskBlack->transform().GetChild(i)->gameObject()->GetComponent<RectTransform>();
        if (!shade) continue;
        shade->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        shade->anchoredPosition = {shades[i].x + shades[i].w / 2, shades[i].y + shades[i].h / 2};
        shade->sizeDelta = {shades[i].w, shades[i].h};
    }
    // The hole's corners are shaded too: what shows is the round button alone.
    if (MaskBlack->transform().childCount() > 4)
        if (auto* ring = MaskBlack->transform().GetChild(4)->gameObject()->GetComponent<RectTransform>()) {
            ring->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            ring->anchoredPosition = {(x0 + x1) / 2, (y0 + y1) / 2};
            ring->sizeDelta = {x1 - x0, y1 - y0};
        }
}

// The lesson's line shows with the lesson's hand or mask: beside the glass, left of it (above it
// when there is no room), or for the hand at the top or the bottom of the part of the window
// the HUD leaves clear, whichever lies further from the hand's way and its target.
void UIGamePlay::PlaceLessonText() {
    if (!lessonText) return;
    Camera* cam = Camera::main();
    GameplayManager* play = GameplayManager::Instance;
    const char* key = nullptr;
    Vec2 from, to;  // the hand's way, window pixels
    Rect target;    // what the hand points at, window pixels (empty: only `to`)
    if (MaskBlack && MaskBlack->activeSelf()) {
        key = kLessonGlassKey;
    } else if (isActiveTut && handTutorial && handTutorial->activeSelf() && endTr && cam) {
        key = kLessonDragKey;
        to = cam->WorldToScreenPoint(endTr->transform().position());
        from = to;
        // The target's whole silhouette, not only its middle.
        Rect shape;
        if (endTr->IconMono && endTr->IconMono->WorldBounds(shape)) {
            const Vec2 a = cam->WorldToScreenPoint({shape.x, shape.y});
            const Vec2 b = cam->WorldToScreenPoint({shape.xMax(), shape.yMax()});
            target = Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        }
        if (ItemInSelectBar* slot = GetItemInSelect(0))
            if (auto r = UiScreenRect(slot->gameObject())) from = r->center();
    } else if (play && play->handSelectCustom && play->handSelectCustom->activeInHierarchy() && cam) {
        key = kLessonRoomKey;
        from = to = cam->WorldToScreenPoint(play->handSelectCustom->transform().position());
    }
    if (!key) {
        // Hidden as its lesson ends (and left alone otherwise).
        if (!lessonKey_.empty()) SetActive(lessonText, false);
        lessonKey_.clear();
        return;
    }
    Transform* panelT =
        lessonText->transform().childCount() > 0 ? lessonText->transform().GetChild(0) : nullptr;
    auto* group = lessonText->GetComponent<RectTransform>();
    auto* panel = panelT ? panelT->gameObject()->GetComponent<RectTransform>() : nullptr;
    if (!group || !panel) return;
    if (lessonKey_ != key) {
        lessonKey_ = key;
        if (auto* text = panelT->gameObject()->GetComponentInChildren<Text>(true))
            text->SetKey(engine::TextKey(key));
    }
    SetActive(lessonText, true);
    const auto box = UiScreenRect(panel->gameObject());
    if (!box) return;
    const Vec2 window{static_cast<float>(Camera::screenWidth()), static_cast<float>(Camera::screenHeight())};
    const float half_w = box->w / 2, half_h = box->h / 2, gap = box->h * 0.25f;
    Vec2 at;
    if (key == kLessonGlassKey) {
        auto hole = UiScreenRect(hintButtons->buttonHintGlass->gameObject());
        if (!hole) return;
        at = {hole->x - gap - half_w, hole->center().y};
        if (at.x - half_w < gap)
            at = {std::max(half_w + gap, std::min(hole->center().x, window.x - half_w - gap)),
                  hole->y - gap - half_h};
    } else {
        const Rect clear = ClearScreenRect(window, HudInsets(*gameObject()));
        auto distance = [&](Vec2 p) {
            const Vec2 d = to - from;
            const float len = d.LengthSq();
            const float t =
                len > 0 ? std::clamp(((p - from).x * d.x + (p - from).y * d.y) / len, 0.0f, 1.0f) : 0;
            return (p - (from + d * t)).LengthSq();
        };
        // At the top or the bottom, in the middle or to one side; one that covers the target
        // only when every one does.
        const float top = clear.y + gap + half_h, bottom = clear.yMax() - gap - half_h;
        const float left = clear.x + gap + half_w, right = clear.xMax() - gap - half_w,
                    middle = clear.center().x;
        const Vec2 places[6] = {{middle, top}, {middle, bottom}, {left, top},
                                {right, top},  {left, bottom},   {right, bottom}};
        float best = -1;
        for (const Vec2 p : places) {
            const Rect r{p.x - half_w - gap, p.y - half_h - gap, box->w + 2 * gap, box->h + 2 * gap};
            const bool covers = r.Contains(to) || (target.w > 0 && r.Overlaps(target));
            const float score = distance(p) + (covers ? 0 : 1e12f);
            if (score > best) {
                best = score;
                at = p;
            }
        }
    }
    Vec2 local;
    if (group->ScreenToLocal(at, local)) panel->anchoredPosition = local;
}

void UIGamePlay::Update() {
    if (isActiveTut) MoveHand();
    FollowGlassWithMask();
    PlaceLessonText();
}

// One loop has two phases, told apart by countDown. First the hand glides to the item. On arrival
// the clock starts: from 0 to 1 the hand fades, from 1 to 2 it waits on the first slot, and past 2
// it glides again. changeState records that the hand has already been put on the slot in this
// round.
void UIGamePlay::MoveHand() {
    ItemInMap* target = endTr.Get();
    Camera* cam = Camera::main();
    if (!handTutorial || !target || !cam) return;
    // Worked out afresh each frame, because the item's place on the screen changes when the camera
    // moves or zooms.
    endPosHint = UiScreenToWorld(cam->WorldToScreenPoint(target->transform().position()));
    Transform& hand = handTutorial->transform();
    auto* image = handTutorial->GetComponent<UIImage>();
    const float dt = Time::deltaTime();
    if (!countDown) {
        const Vec2 p = hand.position();
        // Covers a share of the remaining way, so the hand slows as it nears: with speedMove * dt
        // = 0.1 a gap of 10 becomes 9, then 8.1. The cap at 1 stops a long frame from overshooting
        // the item.
        hand.SetPosition(p + (endPosHint - p) * std::min(1.0f, speedMove * dt));
        const Vec2 d = endPosHint - hand.position();
        if (std::abs(d.x) < sizeCheck && std::abs(d.y) < sizeCheck) {
            timeCount = 0;
            countDown = true;
            changeState = true;
        }
        return;
    }
    // The sticker is down: the hand fades, then presses the first slot again and starts over.
    if (timeCount < 1) {
        changeState = false;
        if (image) image->color.a = 1 - timeCount;
    } else {
        // Runs once a round. The slot's rectangle is in screen units, so its centre is converted
        // before the hand is put there.
        if (!changeState) {
            if (ItemInSelectBar* slot = GetItemInSelect(0))
                if (auto r = UiScreenRect(slot->gameObject())) hand.SetPosition(UiScreenToWorld(r->center()));
            if (image) image->color.a = 1;
            changeState = true;
        }
    }
    timeCount += dt;
    if (timeCount > 2) {
        timeCount = 0;
        countDown = false;
    }
}

void UIGamePlay::InitUIGame() {
    InitHideView();
    if (keyCounter) keyCounter->LoadDataKeyItem();
    if (gemCounter) gemCounter->LoadDataGemItem();
    const ModeRule& rule = ModeRules::Of(PlayServices::Mode());
    if (rule.diy) {
        SetActive(normalModeAll, false);
        SetActive(normalModeDIY, true);
        if (selectBarDIY) selectBarDIY->LoadData();
        // Nothing to find, so no quest to count; the decorated background saves like a won picture.
        if (rewardItem) SetActive(rewardItem->gameObject(), false);
        if (buttonDownload) SetActive(buttonDownload->gameObject(), true);
    } else {
        SetActive(normalModeAll, true);
        SetActive(normalModeDIY, false);
        if (selectBar) selectBar->InitSlotSelect(false);
    }
    if (rewardItem) rewardItem->LoadData();
    if (hintButtons) hintButtons->InitHintContainer();

    // A cleared picture is only looked at: no lesson runs over it.
    TutorialManager* tut = PlayServices::Tutorial();
    if (tut && !tut->IsDoneAllTut && rule.showsTutorial && !PlayServices::IsCurrentLevelCleared()) {
        if (!InitEvet && !tut->IsDoneTutState(EStateTutorial::USE_HINT)) {
            InitEvet = true;
            findHandle_ = GameplayManager::EV_FIND_ITEM.Subscribe([this](int index) { SelectItem(index); });
        }
        if (!tut->IsDoneTutState(EStateTutorial::SELECT_ITEM_FIRST))
            RunTutorial(EStateTutorial::SELECT_ITEM_FIRST);
        else if (!tut->IsDoneTutState(EStateTutorial::USE_HINT))
            StartRoutine(WaitForShowTut());  // left during the glass lesson: it comes back
    }

    ControllerItemModeNormal* store = PlayServices::Store();
    bool challengeDone =
        store && store->IsClearMap(EModeGamePlay::MODE_CHALLENGE, PlayServices::IndexCurrent());
    SetActive(controllerHear, rule.heartsOnMiss && !challengeDone);
    if (heartUI && rule.heartsOnMiss && !challengeDone) heartUI->UpdateUI();
    SetActive(controllerEndless, rule.endlessClock);
    if (rule.endlessClock && countEndless)
        countEndless->LoadData(!(store && store->IsClearMap(EModeGamePlay::MODE_ENDLESS, 0)));
}

// The two lists are opposites: on a cleared level the first is hidden and the second shown,
// otherwise the reverse. Create puts the bar, hints, quest and shop buttons in the first and the
// completed banner in the second.
void UIGamePlay::InitHideView() {
    bool cleared = PlayServices::IsCurrentLevelCleared();
    for (GameObject* go : uiHideInView) SetActive(go, !cleared);
    for (GameObject* go : uiShowInView) SetActive(go, cleared);
}

void UIGamePlay::SelectIndex(int slot, bool check) {
    if (selectBar) selectBar->SelectIndex(slot, check);
}

ItemInMap* UIGamePlay::GetItemInMapIndex(int slot) const {
    return selectBar ? selectBar->GetItemIndex(slot) : nullptr;
}

ItemInSelectBar* UIGamePlay::GetItemInSelect(int slot) const {
    return selectBar ? selectBar->GetItemInBar(slot) : nullptr;
}

void UIGamePlay::SelectIndexDIY(int id, bool check) {
    if (selectBarDIY) selectBarDIY->SelectIndexDIY(id, check);
}

ItemSelectDIY* UIGamePlay::GetItemInMapDIY(int id) const {
    return selectBarDIY ? selectBarDIY->GetItemInMapDIY(id) : nullptr;
}

void UIGamePlay::MouseUpDIY() {
    if (selectBarDIY) selectBarDIY->MouseUpDIY();
}

void UIGamePlay::HideBarOnWin() {
    if (selectBar) selectBar->HideOnWin();
}

// The banner is inactive between showings, so it is activated before Play; the clip switches it
// off again at its end.
void UIGamePlay::ShowUIFlyGift() {
    if (!GiftFly) return;
    GiftFly->gameObject()->SetActive(true);
    GiftFly->Play("Show");
}

void UIGamePlay::AnimReward() {
    if (TopAnim) TopAnim->SetTrigger("Reward");
}

void UIGamePlay::SetActiveBlackMask(bool on) {
    SetActive(MaskBlack, on);
}

void UIGamePlay::ButtonHomeClick() {
    if (ModeRules::Of(PlayServices::Mode()).warnsOnLeave && UIGameplayController::Instance &&
        UIGameplayController::Instance->OpenUIWarning(
            engine::TextKey(kWarningTitleKey), engine::TextKey(kWarningLeaveChallengeKey),
            [] { PlayServices::LoadSceneLobby(); }, [] {}))
        return;
    PlayServices::LoadSceneLobby();
}

void UIGamePlay::ButtonDownloadClick() {
    PlayServices::DownloadImage(kPlacementDownload);
}

void UIGamePlay::ButtonShopClick() {
    // The first-item step waits for a find with the camera locked, so the shop stays shut until it
    // is over.
    if (FirstItemTutorialActive()) return;
    if (UIGameplayController::Instance) UIGameplayController::Instance->OpenUIMiniShop();
}

UIGamePlay* UIGamePlay::Create() {
    GameObject* root = GameObject::Create("UI Game Play");
    root->AddComponent<Canvas>();
    auto* hud = root->AddComponent<UIGamePlay>();
    Transform* t = &root->transform();

    hud->buttonHome = RoundButton("Button Home", t, {0, 1}, {110, -110}, "ui/play/icon_home");
    hud->buttonShop = RoundButton("Button Shop", t, {1, 1}, {-110, -110}, "ui/play/icon_shop");
    hud->buttonDownload = RoundButton("Button Download", t, {1, 1}, {-280, -110}, "ui/play/icon_download");

    Button* quest = RoundButton("Button Quest", t, {0, 1}, {280, -110}, "ui/play/icon_quest");
    hud->rewardItem = quest->gameObject()->AddComponent<ButtonRewardItem>();
    hud->rewardItem->button = quest;
    Transform* qt = &quest->transform();
    UIImage* dot = uishell::MakeImage("Noti", qt, {52, 52}, {40, 40}, uishell::kCoral);
    dot->sprite = Resources::LoadSprite("ui/play/badge", 40);
    dot->raycastTarget = false;
    dot->gameObject()->SetActive(false);
    hud->rewardItem->objectNoti = dot->gameObject();
    GameObject* pointer = Icon("Tut Pointer", qt, "ui/play/icon_quest", {0, -120}, {70, 70})->gameObject();
    pointer->SetActive(false);
    hud->rewardItem->handleTut = pointer;
    GameObject* hack = uishell::MakeText("Dev Controls", qt, {0, -100}, {200, 40},
                                         engine::TextKey("game_play.dev"), 28, uishell::kCoral)
                           ->gameObject();
    hack->SetActive(false);
    hud->rewardItem->objectHack = hack;
    // "Reward": the quest button's icon pops when the stars reach it.
    hud->TopAnim = quest->gameObject()->AddComponent<Animator>();
    AnimationClip reward;
    reward.build = [](Sequence& seq, GameObject& owner) {
        Transform* icon = owner.transform().Find("Icon");
        if (!icon) return;
        seq.Append(Tween::Scale(*icon, 1.3f, 0.12f))
            .Append(Tween::Scale(*icon, 1.0f, 0.2f).SetEase(Ease::OutBack));
    };
    hud->TopAnim->AddState("Reward", reward);
    hud->TopAnim->AddTransition(Animator::kAnyState, "Reward", "Reward");

    // Keys and gems between the top buttons; a press on the keys opens their shop.
    hud->keyCounter = counters::MakeKeyCounter(t, {0.5f, 1}, {-91, -110});
    hud->keyCounter->onPressed = [] {
        if (FirstItemTutorialActive()) return;
        if (UIGameplayController::Instance) UIGameplayController::Instance->OpenUIMiniShopKey();
    };
    hud->gemCounter = counters::MakeGemCounter(t, {0.5f, 1}, {91, -110});

    // Challenge hearts and the endless clock, below the counters: shown in their modes.
    UIImage* hearts = uishell::MakeImage("Hearts", t, {0, -240}, {330, 110}, Color(0, 0, 0, 0));
    hearts->raycastTarget = false;
    Pin(hearts->gameObject(), {0.5f, 1});
    hud->heartUI = hearts->gameObject()->AddComponent<ControllerTurnHeartUI>();
    hud->heartUI->scaleObj = &hearts->transform();
    for (int i = 0; i < 3; ++i)
        hud->heartUI->lstIconHeart.push_back(Icon(("Heart " + std::to_string(i)).c_str(),
                                                  &hearts->transform(), "ui/play/icon_heart",
                                                  {-105.0f + 105.0f * i, 0}, {92, 92})
                                                 ->gameObject());
    hearts->gameObject()->SetActive(false);
    hud->controllerHear = hearts->gameObject();

    UIImage* clock = uishell::MakeImage("Endless Clock", t, {0, -240}, {300, 110}, uishell::kCream);
    clock->sprite = Resources::LoadSprite("ui/play/panel", 110);
    clock->type = ImageType::Sliced;
    clock->border = {40, 40, 40, 40};
    clock->raycastTarget = false;
    Pin(clock->gameObject(), {0.5f, 1});
    Icon("Icon", &clock->transform(), "ui/play/icon_clock", {-95, 0}, {80, 80});
    Text* time =
        uishell::MakeText("Time", &clock->transform(), {40, 0}, {180, 80}, "00:00", 46, uishell::kBrown);
    time->raycastTarget = false;
    time->shrinkToFit = true;
    clock->gameObject()->SetActive(false);
    hud->controllerEndless = clock->gameObject();
    hud->countEndless = clock->gameObject()->AddComponent<ControllerCountEndless>();
    hud->countEndless->textCount = time;

    hud->normalModeAll = Group("Mode Normal", t);
    LeaveBannerRoom(hud->normalModeAll);
    Transform* normal = &hud->normalModeAll->transform();
    hud->selectBar = SelectBar::Create(normal);
    hud->hintHandleContainer = Group("Hint Buttons", normal);
    Transform* hints = &hud->hintHandleContainer->transform();
    hud->hintButtons = HintHandleContainer::Create(hints);
    hud->normalModeDIY = Group("Mode DIY", t);
    LeaveBannerRoom(hud->normalModeDIY);
    hud->selectBarDIY = SelectBarDIY::Create(&hud->normalModeDIY->transform());
    hud->normalModeDIY->SetActive(false);

    GameObject* gift = Banner("Gift Fly", t, {0.5f, 1}, {0, -300}, "play.gift_flying");
    hud->GiftFly = gift->AddComponent<Animator>();
    AnimationClip show;
    show.build = [](Sequence& seq, GameObject& owner) {
        owner.transform().localScale = {0.6f, 0.6f};
        seq.Append(Tween::Scale(owner.transform(), 1.0f, 0.3f).SetEase(Ease::OutBack))
            .AppendInterval(2.2f)
            .AppendCallback([target = Ref<GameObject>(&owner)] {
                if (target) target->SetActive(false);
            });
    };
    hud->GiftFly->AddState("Show", show);

    // Above the ad strip, as the bar it replaces was.
    GameObject* viewMode = Group("View Mode", t);
    LeaveBannerRoom(viewMode);
    GameObject* done =
        Banner("Completed Banner", &viewMode->transform(), {0.5f, 0}, {0, 170}, "play.picture_complete");
    hud->uiShowInView = {done};
    hud->uiHideInView = {hud->selectBar->gameObject(), hud->hintHandleContainer, quest->gameObject(),
                         hud->buttonShop->gameObject()};

    // The lesson's mask dims all but the glass button; it only shows the way and takes no
    // presses, so nothing under it stops working, and it lets go at the first press elsewhere.
    GameObject* mask = Group(kMaskName, t);
    for (int i = 0; i < 4; ++i) {
        UIImage* shade = uishell::MakeImage("Shade", &mask->transform(), {}, {0, 0}, Color(0, 0, 0, 0.6f));
        shade->raycastTarget = false;
    }
    // The hole's corners: a square shade with a round cut, laid over the hole.
    UIImage* ring = uishell::MakeImage("Round Hole", &mask->transform(), {}, {0, 0}, Color(0, 0, 0, 0.6f));
    ring->sprite = RoundHoleSprite();
    ring->raycastTarget = false;
    mask->SetActive(false);
    hud->MaskBlack = mask;

    // The lesson's line, above the mask and under the hand.
    GameObject* lesson = Group(kLessonTextName, t);
    UIImage* lessonPanel = uishell::MakeImage("Panel", &lesson->transform(), {}, {760, 150}, Color::White());
    lessonPanel->sprite = Resources::LoadSprite("ui/play/panel", 128);
    lessonPanel->type = ImageType::Sliced;
    lessonPanel->border = {40, 40, 40, 40};
    lessonPanel->raycastTarget = false;
    Text* lessonLine = uishell::MakeText("Text", &lessonPanel->transform(), {0, 4}, {700, 126},
                                         engine::TextKey(kLessonDragKey), 44, uishell::kBrown);
    lessonLine->raycastTarget = false;
    lessonLine->wrap = true;
    lessonLine->shrinkToFit = true;
    lesson->SetActive(false);
    hud->lessonText = lesson;

    UIImage* hand = Icon(kHandName, t, "ui/play/icon_hand", {0, 0}, {130, 130});
    hand->rectTransform()->pivot = {0.3f, 0.9f};  // the fingertip
    hand->gameObject()->SetActive(false);
    hud->handTutorial = hand->gameObject();
    return hud;
}
