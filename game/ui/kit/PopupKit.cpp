/*
 * Assembles popup parts from images, texts and components, and returns the pieces a caller still
 * has to wire up. Frames, buttons and the slider share one nine-slice helper, and icons come from
 * MakeIcon, which makes them ignore presses. The overloads taking a text key build the string
 * version with an empty text and then set the key on it. Click handlers are left to the caller.
 */
#include "game/ui/kit/PopupKit.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "game/ui/kit/HighContrastLook.h"
#include "game/ui/kit/SoundButton.h"
#include "game/ui/kit/UiShellStyle.h"

using namespace engine;

namespace popupkit {
namespace {

constexpr Color kDim(0.08f, 0.05f, 0.15f, 0.6f);
constexpr float kRibbonHeight = 150;

// `border` is in the sprite's pixels, rasterised `pixelHeight` high (its drawing's own height).
UIImage* Sliced(const char* name, Transform* parent, const char* art, Vec2 pos, Vec2 size, float border,
                int pixelHeight = 128) {
    UIImage* image = uishell::MakeImage(name, parent, pos, size, Color::White());
    image->sprite = Resources::LoadSprite(art, pixelHeight);
    image->type = ImageType::Sliced;
    image->border = {border, border, border, border};
    return image;
}

}  // namespace

// The ribbon and close button are placed from the panel's size. For 860 x 600 the top is 300, so
// the ribbon is centred at y 290 and about 619 wide, and the close button sits at (400, 270).
Frame MakeFrame(const std::string& name, Transform* parent, Vec2 size, const std::string& title) {
    Frame f;
    f.root = CreateUiObject(name, parent);
    f.root->GetComponent<RectTransform>()->Stretch();
    Transform* t = &f.root->transform();

    UIImage* dim = uishell::MakeImage("Dim", t, {}, {}, kDim);
    dim->rectTransform()->Stretch();

    f.panel = Sliced("Panel", t, "ui/play/panel", {0, 0}, size, 40);
    Transform* p = &f.panel->transform();
    const float top = size.y / 2;
    // Centred 10 below the panel's top edge and 150 high, the ribbon stands 65 above the panel.
    UIImage* ribbon =
        Sliced("Ribbon", p, "ui/play/ribbon", {0, top - 10}, {size.x * 0.72f, kRibbonHeight}, 44);
    ribbon->raycastTarget = false;
    // Add takes the graphic's present colour as the normal one, so it has to follow the colouring
    // of the image.
    HighContrastLook::Add(ribbon, HighContrastLook::kDarkenedFace);
    f.title = uishell::MakeText("Title", &ribbon->transform(), {0, 6}, {size.x * 0.66f, 110}, title, 70,
                                Color::White());
    f.title->raycastTarget = false;

    // 140 units: a finger's 44 px on the smallest phone the game serves (360x640).
    UIImage* close = MakeIcon("Button Close", p, "icon_close", {size.x / 2 - 30, top - 30}, 140);
    // MakeIcon turns presses off; without this line the button would get none.
    close->raycastTarget = true;
    f.close = close->gameObject()->AddComponent<Button>();
    close->gameObject()->AddComponent<SoundButton>();
    return f;
}

Button* MakeRoundButton(const char* name, Transform* parent, const char* icon, Vec2 pos) {
    UIImage* bg = uishell::MakeImage(name, parent, pos, {140, 140}, Color::White());
    bg->sprite = Resources::LoadSprite("ui/play/round_button", 140);
    MakeIcon("Icon", &bg->transform(), icon, {0, 6}, 80);
    bg->gameObject()->AddComponent<SoundButton>();
    return bg->gameObject()->AddComponent<Button>();
}

// The label's box is 40 smaller than the button each way, so the default 360 x 150 leaves 320 x
// 110 for the text.
Button* MakeButton(const char* name, Transform* parent, const std::string& label, const char* art, Vec2 pos,
                   Vec2 size) {
    UIImage* bg = Sliced(name, parent, art, pos, size, 44);
    HighContrastLook::Add(bg, HighContrastLook::kDarkenedFace);
    Text* text =
        uishell::MakeText("Label", &bg->transform(), {0, 6}, size - Vec2{40, 40}, label, 56, Color::White());
    text->raycastTarget = false;
    bg->gameObject()->AddComponent<SoundButton>();
    return bg->gameObject()->AddComponent<Button>();
}

Button* MakeButton(const char* name, Transform* parent, engine::TextKey label, const char* art, Vec2 pos,
                   Vec2 size) {
    // The explicit std::string selects the other overload; passing `label` on would call this
    // function again without end.
    Button* button = MakeButton(name, parent, std::string(), art, pos, size);
    // The child is looked up by the name the string overload gives it, and the result is used
    // unchecked, so the two names must change together.
    button->transform().Find("Label")->gameObject()->GetComponent<Text>()->SetKey(label);
    return button;
}

Frame MakeFrame(const std::string& name, Transform* parent, Vec2 size, engine::TextKey title) {
    Frame f = MakeFrame(name, parent, size, std::string());
    f.title->SetKey(title);
    return f;
}

// The track carries the Slider and is the part that takes presses, since fill and knob both let
// them through.
Slider* MakeSlider(const char* name, Transform* parent, Vec2 pos, float width) {
    constexpr float kHeight = 56;
    UIImage* track = Sliced(name, parent, "ui/play/slider_track", pos, {width, kHeight}, 22, 48);
    Transform* t = &track->transform();

    UIImage* fill = Sliced("Fill", t, "ui/play/slider_fill", {}, {}, 22, 48);
    fill->raycastTarget = false;
    auto* fillRect = fill->rectTransform();
    // Anchored to the track's corners with no extra size, the fill starts out covering the whole
    // track, and its pivot is on the left edge.
    fillRect->anchorMin = {0, 0};
    fillRect->anchorMax = {1, 1};
    fillRect->pivot = {0, 0.5f};
    fillRect->sizeDelta = {};
    fillRect->anchoredPosition = {};

    // An empty area as large as the track, so that the knob's anchor is measured along the full
    // width. It starts at the left end, vertically centred.
    GameObject* handleArea = CreateUiObject("Handle Area", t);
    handleArea->GetComponent<RectTransform>()->Stretch();
    UIImage* knob = MakeIcon("Handle", &handleArea->transform(), "slider_knob", {}, 96);
    knob->raycastTarget = false;
    auto* knobRect = knob->rectTransform();
    knobRect->anchorMin = knobRect->anchorMax = {0, 0.5f};

    Slider* slider = track->gameObject()->AddComponent<Slider>();
    slider->fillRect = Ref<RectTransform>(fillRect);
    slider->handleRect = Ref<RectTransform>(knobRect);
    return slider;
}

// The sprite is loaded at a pixel height equal to `side`, with any fraction cut off, and art that
// is not square keeps its proportions inside the square.
UIImage* MakeIcon(const char* name, Transform* parent, const char* icon, Vec2 pos, float side) {
    UIImage* image = uishell::MakeImage(name, parent, pos, {side, side}, Color::White());
    image->sprite = Resources::LoadSprite(std::string("ui/play/") + icon, static_cast<int>(side));
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

}  // namespace popupkit
