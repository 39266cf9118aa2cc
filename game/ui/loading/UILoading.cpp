/*
 * Drives both loading screens with a tween whose setter moves the picture or the bar and whose
 * update counts seconds through CountSecond. A run begins with InitUI for the theme and StartAgain
 * to clear the previous run's tweens and counters, while the caller's end callback waits in Done.
 * Hide is the common exit: it drops Done and kills the object's tweens. CreateUILoading gives the
 * bar to the start-up screen alone, so the bar helpers accept its absence.
 */
#include "game/ui/loading/UILoading.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "game/levels/DataSystem.h"
#include "game/ui/kit/UiShellStyle.h"

using namespace engine;

namespace {

// Themed pictures are rasterised at this height: about their size on a phone screen.
constexpr int kThemePixelHeight = 512;

void ApplyThemeSprite(const Ref<UIImage>& image, const std::string& path,
                      int pixelHeight = kThemePixelHeight) {
    if (path.empty()) return;
    // A theme picture that is missing keeps the screen's own art (Resources says which path).
    if (auto sprite = Resources::LoadSprite(path, pixelHeight)) image->sprite = sprite;
}

// The portrait backdrop covering a landscape screen shows its middle band at the screen's width:
// rasterised taller there, so the band is not blown up from a phone-sized picture.
int BackdropPixelHeight() {
    const int w = Camera::screenWidth(), h = Camera::screenHeight();
    if (w <= h) return kThemePixelHeight;
    // A 9:16 picture as wide as the screen is w * 16 / 9 tall, so a width of 480 gives 853. From a
    // width of 576 the result is held at 1024.
    return std::clamp(w * 16 / 9, kThemePixelHeight, 2 * kThemePixelHeight);
}

}  // namespace

// --- Texts -----------------------------------------------------------------------------------

int UILoading::ProgressPercent(float width, float fullWidth) {
    // The negated comparison also turns a NaN full width into 0. The result is not clamped: a
    // width beyond the full one gives more than 100.
    if (!(fullWidth > 0) || !std::isfinite(width)) return 0;
    // width * 100 / full rather than width / full * 100: the same value, but exact for the
    // widths that land on a half, so those round the documented way.
    return static_cast<int>(std::nearbyint(static_cast<double>(width) * 100.0 / fullWidth));
}

std::string UILoading::ProgressText(float width, float fullWidth) {
    std::string text = engine::Strings::GetOr("loading.progress", "Loading {0}%");
    const std::string percent = std::to_string(ProgressPercent(width, fullWidth));
    // Only the first {0} is replaced; a translation without one is shown as it stands.
    if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, percent);
    return text;
}

std::string UILoading::DotsText(int seconds) {
    const std::string word = engine::Strings::GetOr("loading.word", "Loading");
    // A C++ remainder takes the sign of the dividend, so adding 3 brings negatives into range: -1
    // becomes 2 and gives one dot.
    switch (((seconds % 3) + 3) % 3) {
        case 0:
            return word + "..";
        case 1:
            return word + "...";
        default:
            return word + ".";
    }
}

void UILoading::SetText(const std::string& text) {
    if (auto* t = txtProgress.Get()) t->text = text;
    if (auto* t = textLoading.Get()) t->text = text;
}

// --- Bar -------------------------------------------------------------------------------------

void UILoading::SetBarWidth(float width) {
    if (auto* bar = LoadingIcon.Get()) bar->sizeDelta.x = width;
}

float UILoading::BarWidth() const {
    const RectTransform* bar = LoadingIcon.Get();
    return bar ? bar->sizeDelta.x : 0.0f;
}

// --- Seconds ---------------------------------------------------------------------------------

bool UILoading::CountSecond(const Action& updateOneSecond) {
    // At most one second is counted per call, and the timer restarts from zero: with 0.4 s steps
    // the first is counted at 1.2 s. countTmp grows before the callback runs, so the callback can
    // read the new count.
    secondTimer_ += Time::deltaTime();
    if (secondTimer_ < 1.0f) return false;
    secondTimer_ = 0;
    countTmp += 1;
    if (updateOneSecond) updateOneSecond();
    return true;
}

void UILoading::StartAgain() {
    // The earlier run is stopped before its counters are cleared, so its callbacks cannot touch
    // the new one. checkShowEarly3S is left alone: a StopShowEarly setting lasts across runs.
    tweener.Kill();
    Tweens::Kill(gameObject());
    earlyCheck = false;
    countTmp = 0;
    secondTimer_ = 0;
}

// --- Screens ---------------------------------------------------------------------------------

void UILoading::InitUI() {
    if (!BGEvent || !textLoading || !animSticker) return;
    const DataSystem* data = DataSystem::Instance;
    if (!data) return;
    const DataEventUI& skin = data->GetEventCurrent();
    ApplyThemeSprite(BGEvent, skin.BGLoading, BackdropPixelHeight());
    ApplyThemeSprite(animSticker, skin.iconLoadingEvent);
    if (animStickerBG) ApplyThemeSprite(animStickerBG, skin.iconLoadingEventBG);
    Color outline;
    if (uishell::ParseHexColor(skin.colorOutLineText, outline))
        textLoading->color = outline;
    else
        engine::Log::Warning("loading screen", "theme outline colour \"{}\" is not #RRGGBB; kept",
                             skin.colorOutLineText);
}

void UILoading::Loading(float TimeLoading, Action done, Action updateOneSecond, Action Early2Second) {
    InitUI();
    if (!animSticker) return;
    StartAgain();
    animSticker->fillAmount = 0;
    gameObject()->SetActive(true);
    Done = std::move(done);
    SetText(DotsText(2));

    Ref<UIImage> picture = animSticker;
    tweener = Tween::Value(gameObject(), 0, 1, TimeLoading,
                           [picture](float fill) {
                               if (picture) picture->fillAmount = fill;
                           })
                  .OnUpdate([this, TimeLoading, updateOneSecond, Early2Second] {
                      // CountSecond stands first because it must run at every update. For 5 s the
                      // early callback comes at countTmp 3. For 2 s or less the limit is 0 or
                      // below, so it comes with the first counted second, if the run lasts that
                      // long.
                      if (CountSecond(updateOneSecond) && !earlyCheck && countTmp >= TimeLoading - 2) {
                          earlyCheck = true;
                          if (Early2Second) Early2Second();
                      }
                      SetText(DotsText(static_cast<int>(countTmp)));
                  })
                  .OnComplete([this] {
                      // Done runs before Hide, which clears it and also kills tweens that Done may
                      // have started on this object.
                      if (Done) Done();
                      Hide();
                  });
}

void UILoading::LoadingStartGame(float TimeLoading, Action done, Action updateOneSecond,
                                 Action Early3Second) {
    InitUI();
    StartAgain();
    gameObject()->SetActive(true);
    Done = std::move(done);
    if (auto* bar = LoadingIcon.Get()) vectorSize = {0, bar->sizeDelta.y};
    SetBarWidth(0);
    SetText(ProgressText(0, sizeIcon));

    tweener = Tween::Value(gameObject(), 0, sizeIcon, TimeLoading,
                           [this](float width) {
                               SetText(ProgressText(width, sizeIcon));
                               SetBarWidth(width);
                           })
                  .OnUpdate([this, TimeLoading, updateOneSecond, Early3Second] {
                      if (CountSecond(updateOneSecond) && !earlyCheck && countTmp >= TimeLoading - 3) {
                          // The moment is used up even when StopShowEarly holds the callback back,
                          // so lifting the block later in the run does not bring it. The flag is
                          // read here, not at the start of the run; for 8 s that is at countTmp 5.
                          earlyCheck = true;
                          if (!checkShowEarly3S && Early3Second) Early3Second();
                      }
                  })
                  .OnComplete([this] {
                      // The screen stays at 100 % until the caller ends it.
                      if (Done) Done();
                  });
}

void UILoading::ForceLoaddingHide() {
    tweener.Kill();
    // The bar sweeps to full by the time the screen goes (at 0.2 s), then holds there for the
    // rest of its 0.3 s: the player always sees it reach 100 %.
    constexpr float arrive = kForceHideSeconds / kForceFillSeconds;
    // Starting from the current width keeps the bar from jumping. From 400 of 800, at 0.1 s t is
    // 1/3, t / arrive is 0.5 and OutQuad gives 0.75: the bar is 700 wide and the text says 88 %,
    // as 87.5 goes to the even side.
    tweener = Tween::Value(gameObject(), BarWidth(), sizeIcon, kForceFillSeconds, [this](float width) {
                  SetText(ProgressText(width, sizeIcon));
                  SetBarWidth(width);
              }).SetEase([](float t) { return t >= arrive ? 1.0f : EaseValue(Ease::OutQuad, t / arrive); });
    // The delayed call belongs to this object, so a StartAgain that comes earlier cancels it and
    // the new run is not closed by the old timer.
    Tween::DelayedCall(gameObject(), kForceHideSeconds, [this] { Hide(); });
}

void UILoading::Hide() {
    Done = nullptr;
    gameObject()->SetActive(false);
    tweener.Kill();
    Tweens::Kill(gameObject());
    StopAllRoutines();
}

void UILoading::OnDestroy() {
    // The tweens' callbacks point at this component.
    tweener.Kill();
    Tweens::Kill(gameObject());
}

// --- Layout ----------------------------------------------------------------------------------

UILoading* CreateUILoading(Transform* parent, bool startupScreen) {
    using namespace uishell;
    // Holds back the waking of the new components until the function returns, when their fields
    // are set and the root is inactive.
    World::DeferredAwake wireFirst;
    GameObject* root = CreateUiObject(startupScreen ? "UI Loading Start" : "UI Loading", parent);
    Canvas* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = kLoadingSortingOrder;
    UILoading* loading = root->AddComponent<UILoading>();
    Transform* t = &root->transform();

    // The background catches every press, so nothing below reacts while loading. Its themed
    // picture is portrait: across a wider screen it covers the screen at its own shape, its middle
    // band showing, rather than stretching or repeating.
    GameObject* bg = CreateUiObject("BG", t);
    bg->GetComponent<RectTransform>()->Stretch();
    UIImage* bgImage = bg->AddComponent<UIImage>();
    bgImage->color = kCream;
    bgImage->coverAspect = true;
    loading->BGEvent = bgImage;

    const float stickerY = startupScreen ? 260 : 120;
    const float stickerSize = startupScreen ? 520 : 620;
    UIImage* stickerBG =
        MakeImage("Sticker BG", t, {0, stickerY}, {stickerSize, stickerSize}, Color::White());
    // This and the sticker below are default pictures; InitUI swaps them when the theme has its
    // own.
    stickerBG->sprite = Resources::LoadSprite(kStickerBGSprite, kThemePixelHeight);
    stickerBG->preserveAspect = true;
    stickerBG->raycastTarget = false;
    loading->animStickerBG = stickerBG;

    UIImage* sticker = MakeImage("Sticker", t, {0, stickerY}, {stickerSize, stickerSize}, Color::White());
    sticker->sprite = Resources::LoadSprite(kStickerSprite, kThemePixelHeight);
    sticker->preserveAspect = true;
    sticker->raycastTarget = false;
    sticker->type = ImageType::Filled;
    sticker->fillMethod = FillMethod::Vertical;
    sticker->fillOrigin = 0;
    // Full from the outset: the start-up run does not change it, while Loading empties it first.
    sticker->fillAmount = 1;
    loading->animSticker = sticker;

    MakeText("Title", t, {0, startupScreen ? -130.0f : 660.0f}, {1000, 180}, "Peelworks", 130, kCoral);

    const float textY = startupScreen ? -560 : -380;
    // The brown copy is made first, 5 units right and down, so that the white text is drawn over
    // it.
    Text* outline = MakeText("Text Outline", t, {5, textY - 5}, {1000, 110}, "", 64, kBrown);
    loading->textLoading = outline;
    loading->txtProgress = MakeText("Text Progress", t, {0, textY}, {1000, 110}, "", 64, Color::White());

    if (startupScreen) {
        UIImage* frame = MakeImage("Bar BG", t, {0, -430}, {820, 64}, kSand);
        frame->raycastTarget = false;
        GameObject* bar = CreateUiObject("Loading Icon", &frame->gameObject()->transform());
        auto* rt = bar->GetComponent<RectTransform>();
        // Both anchors and the pivot sit at the left middle, so sizeDelta.x is the true width and
        // the bar grows to the right. The 820 by 64 frame less 10 units on each side leaves 800 by
        // 44, the full size.
        rt->anchorMin = {0, 0.5f};
        rt->anchorMax = {0, 0.5f};
        rt->pivot = {0, 0.5f};
        rt->anchoredPosition = {10, 0};
        rt->sizeDelta = {0, 44};
        UIImage* fill = bar->AddComponent<UIImage>();
        fill->color = kCoral;
        fill->raycastTarget = false;
        loading->LoadingIcon = rt;
        loading->sizeIcon = 800;
        loading->vectorSize = {0, 44};
    }
    root->SetActive(false);
    return loading;
}
