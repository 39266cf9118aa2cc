/*
 * Builds the shop page as a scroll view of four top-pinned sections and keeps it arranged for the
 * current orientation. Build creates the sections, stores the counters and the free-keys pack in
 * fields, then runs Arrange and LoadData once. From then on LateUpdate watches the canvas and
 * calls Arrange when the orientation flips, while LoadData refreshes only the numbers and the
 * pack. SnapTo depends on the same layout: it reads a section's anchored position as the scroll
 * distance, so the sections must stay anchored and pivoted at the top.
 */
#include "game/ui/shop/PageShop.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "game/core/GameVocabulary.h"
#include "game/levels/DataSystem.h"
#include "game/ui/kit/InventoryCounters.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/shop/PackAdsFree.h"
#include "game/ui/shop/ShopFlow.h"

using namespace engine;

namespace {

constexpr float kWidth = 960;
// Two columns on a landscape page: each area a little smaller, so both fit the 1920 units with a
// margin (its buttons stay a finger wide: 150 units are 48 px on a 640x360 phone).
constexpr float kWideScale = 0.95f;
constexpr float kTitleTop = 30, kTitleHeight = 160;
// Build makes these sections 340, 560 and 460 tall, so each leaves a gap of 40 before the next. A
// height changed there must be matched here.
constexpr float kHintsHeight = 380, kKeysHeight = 600, kGemsHeight = 500;  // each with its gap below

// A child of the content pinned `top` units below its top edge, `height` tall.
RectTransform* Section(const char* name, Transform* content, float top, float height) {
    GameObject* go = CreateUiObject(name, content);
    auto* rt = go->GetComponent<RectTransform>();
    // Anchor and pivot at the top centre make -anchoredPosition.y the distance from the content's
    // top, which SnapTo uses, and let Arrange scale a section without moving its top edge.
    rt->anchorMin = rt->anchorMax = {0.5f, 1};
    rt->pivot = {0.5f, 1};
    rt->anchoredPosition = {0, -top};
    rt->sizeDelta = {kWidth, height};
    return rt;
}

Text* Header(Transform* section, engine::TextKey text) {
    Text* t = uishell::MakeText("Header", section, {}, {}, text, 60, uishell::kCoral);
    auto* rt = t->rectTransform();
    rt->anchorMin = rt->anchorMax = {0.5f, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {kWidth, 80};
    rt->anchoredPosition = {0, 0};
    t->raycastTarget = false;
    return t;
}

}  // namespace

void PageShop::LoadData() {
    if (itemGlass) itemGlass->InitItem();
    if (itemDirection) itemDirection->InitItem();
    if (gemCount) gemCount->LoadDataGemItem();
    if (keyPackAds) keyPackAds->Init();
}

// A 1080 x 2400 screen has a ratio of 2.22 and gets 1600 - 1280 = 320; 1080 x 1920 has 1.78 and
// gets 0. The result steps from 0 to about 88 just past the threshold. The width test also guards
// the division.
float PageShop::TallScreenCorrection(float width, float height) {
    if (width <= 0 || height / width <= 1.9f) return 0;
    return height / width * 720 - 1280;
}

void PageShop::SnapTo(RectTransform* target, bool isAnimMove) {
    if (!scrollRect || !contentPanel || !target) return;
    scrollRect->StopMovement();
    // The target's distance below the content's top is where the content must scroll to.
    const float end = -target->anchoredPosition.y;
    // An earlier glide would keep writing the scroll position after this call, so it is killed
    // before a jump as well.
    Tweens::Kill(contentPanel->gameObject());
    if (isAnimMove) {
        // The tween may outlive the view, so both callbacks go through a Ref: the getter falls
        // back to 0 and the setter does nothing.
        Ref<ScrollView> view(scrollRect);
        Tween::To<float>(
            contentPanel->gameObject(), [view] { return view ? view->scrollPosition() : 0.0f; },
            [view](float y) {
                if (view) view->SetScrollPosition(y);
            },
            end, kSnapSeconds)
            .SetEase(Ease::Linear);
        return;
    }
    // Only the jump is corrected. In one column the key area lies at 570, so a 1080 x 2400 screen
    // asks for 570 - 320 = 250.
    const float correction = TallScreenCorrection(static_cast<float>(Camera::screenWidth()),
                                                  static_cast<float>(Camera::screenHeight()));
    scrollRect->SetScrollPosition(end - correction);
}

void PageShop::Arrange(bool wide) {
    // With a section missing, arranged_ stays as it was, so LateUpdate can try again on a later
    // frame.
    if (!title || !hints || !packKey || !packGem || !scrollRect) return;
    const float s = wide ? kWideScale : 1.0f;
    for (RectTransform* section : {title, hints, packKey, packGem}) section->transform().localScale = {s, s};
    auto place = [](RectTransform* rt, float x, float top) { rt->anchoredPosition = {x, -top}; };
    place(title, 0, kTitleTop);
    // One column gives tops of 190, 570 and 1170 and a content height of 1670.
    const float first = kTitleTop + kTitleHeight * s;
    if (!wide) {
        place(hints, 0, first);
        place(packKey, 0, first + kHintsHeight);
        place(packGem, 0, first + kHintsHeight + kKeysHeight);
        scrollRect->contentHeight = first + kHintsHeight + kKeysHeight + kGemsHeight;
    } else {
        // Half of 912 plus 24 is 480, so each column runs from 24 to 936 on its side of the
        // centre, leaving 24 spare at the edge of a 1920-unit page.
        const float x = (kWidth * s) / 2 + 24;
        place(hints, -x, first);
        place(packGem, -x, first + kHintsHeight * s);
        place(packKey, x, first);
        // The taller column sets the height: 182 + max(836, 570) = 1018.
        scrollRect->contentHeight = first + std::max((kHintsHeight + kGemsHeight) * s, kKeysHeight * s);
    }
    arranged_ = wide ? 1 : 0;
}

void PageShop::LateUpdate() {
    const Canvas* canvas = RootCanvasOf(gameObject());
    // Without a canvas the page counts as portrait. The comparison with arranged_ keeps the layout
    // work out of frames where nothing changed.
    const int wide = canvas && canvas->isLandscape() ? 1 : 0;
    if (wide != arranged_) Arrange(wide == 1);
}

PageShop* PageShop::Build(Transform* page) {
    auto* shop = page->gameObject()->AddComponent<PageShop>();

    GameObject* scrollObj = CreateUiObject("Shop Scroll", page);
    scrollObj->GetComponent<RectTransform>()->Stretch();
    shop->scrollRect = scrollObj->AddComponent<ScrollView>();
    shop->contentPanel = shop->scrollRect->content();
    Transform* content = &shop->contentPanel->transform();

    float top = kTitleTop;
    RectTransform* title = Section("Title", content, top, 140);
    uishell::MakeText("Text", &title->transform(), {0, -70}, {kWidth, 140}, engine::TextKey("page_shop.shop"),
                      96, uishell::kCoral)
        ->raycastTarget = false;
    top += kTitleHeight;

    RectTransform* hints = Section("Hints", content, top, 340);
    Header(&hints->transform(), engine::TextKey("shop.your_hints"));
    shop->itemGlass = shopflow::MakeHintTile("Hint Glass", &hints->transform(), {-240, -200},
                                             "icon_glass_color", "shop.hint_glass", EItemHint::Glass);
    shop->itemDirection =
        shopflow::MakeHintTile("Hint Compass", &hints->transform(), {240, -200}, "icon_compass_color",
                               "shop.hint_compass", EItemHint::Direction);
    top += kHintsHeight;

    shop->packKey = Section("Key Area", content, top, 560);
    Transform* keys = &shop->packKey->transform();
    Header(keys, engine::TextKey("shop.keys"));
    // The pack spans 100 to 430 below the section's top, under the 80-tall header and above the
    // note, which starts at 435.
    shop->keyPackAds = PackAdsFree::Create(keys, {0, -100 - PackAdsFree::kHeight / 2});
    uishell::MakeText("Note", keys, {0, -490}, {kWidth, 110},
                      engine::TextKey("page_shop.keys_open_collection_levels_and"), 42, uishell::kBrown)
        ->raycastTarget = false;
    top += kKeysHeight;

    shop->packGem = Section("Gem Area", content, top, 460);
    Transform* gems = &shop->packGem->transform();
    Header(gems, engine::TextKey("shop.gems"));
    UIImage* card = shopflow::MakeCard("Gem Card", gems, {0, -100 - 160}, {kWidth, 320});
    Transform* c = &card->transform();
    popupkit::MakeIcon("Icon", c, "icon_gem", {-340, 30}, 170)->raycastTarget = false;
    Text* count = uishell::MakeText("Gem Count", c, {-340, -105}, {240, 80}, "0", 60, uishell::kBrown);
    count->raycastTarget = false;
    shop->gemCount = count->gameObject()->AddComponent<UIGemController>();
    shop->gemCount->txtQuantity = count;
    // No DataSystem counts as a reward of 0, which selects the second text key.
    const int perWin = DataSystem::Instance ? DataSystem::Instance->QuantityGemWinLevel : 0;
    const std::string earnKey = perWin > 0 ? "page_shop.first_win_gems" : "shop.win_to_earn_gems";
    Text* earn = uishell::MakeText("Earn", c, {110, 55}, {620, 150}, "", 44, uishell::kBrown);
    earn->raycastTarget = false;
    earn->SetKey(earnKey, {std::to_string(perWin)});
    uishell::MakeText("Use", c, {110, -85}, {620, 110}, engine::TextKey("page_shop.gems_buy_diy_backgrounds"),
                      40, uishell::kSky)
        ->raycastTarget = false;
    // Each section's parts are placed by their centres' distance below the section's top.
    for (RectTransform* section : {title, hints, shop->packKey, shop->packGem})
        for (Transform* child : section->transform().children())
            if (auto* rt = child->gameObject()->GetComponent<RectTransform>())
                rt->anchorMin = rt->anchorMax = {0.5f, 1};
    // Arrange returns early unless both fields are set, so they must be assigned before the call
    // below.
    shop->title = title;
    shop->hints = hints;
    shop->Arrange(false);  // the page's orientation is known at its first layout
    shop->LoadData();
    return shop;
}
