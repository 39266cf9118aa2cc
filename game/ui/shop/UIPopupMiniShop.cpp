/*
 * Registers the builder of the mini shop popup and handles its own video claim for keys. The
 * builder stacks four areas in one scroll view: the free-keys pack, keys by video, gems and hints.
 * It leaves the gem and hint counts at placeholder values; LoadData refreshes them and then calls
 * Show, so it is the call that brings the popup up with current numbers. The layout and the two
 * snap methods share kAreaScroll, the depth at which the key area begins.
 */
#include "game/ui/shop/UIPopupMiniShop.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameVocabulary.h"
#include "game/levels/DataSystem.h"
#include "game/ui/kit/InventoryCounters.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/popups/UIGameplayController.h"
#include "game/ui/shop/PackAdsFree.h"
#include "game/ui/shop/ShopFlow.h"

using namespace engine;

namespace {

constexpr Vec2 kPanel{980, 1500};
constexpr float kViewTop = 150;  // the scroll view's top edge below the panel's, clear of the ribbon
// The view runs from 150 to 1450 below the top of the 1500-tall panel, which leaves 50 at the
// bottom.
constexpr float kViewHeight = 1300;
constexpr float kInner = 900;

RectTransform* Area(const char* name, Transform* content, float top, float height) {
    GameObject* go = CreateUiObject(name, content);
    auto* rt = go->GetComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0.5f, 1};
    // With the pivot at the top, tops and heights simply add up: the key area's 420 plus a gap of
    // 40 puts the gem area 460 further down.
    rt->pivot = {0.5f, 1};
    rt->anchoredPosition = {0, -top};
    rt->sizeDelta = {kInner, height};
    return rt;
}

// Parts are first placed relative to the area's centre. Moving their anchors to its top edge turns
// the same y into a depth, so -250 means 250 below the top. Only direct children change; a card's
// contents stay relative to the card's centre.
void PinToTop(RectTransform* area) {
    for (Transform* child : area->transform().children())
        if (auto* rt = child->gameObject()->GetComponent<RectTransform>())
            rt->anchorMin = rt->anchorMax = {0.5f, 1};
}

void Header(Transform* area, engine::TextKey text) {
    // The -40 fits only once PinToTop has run on the area: the header then covers its top 80
    // units.
    Text* t = uishell::MakeText("Header", area, {0, -40}, {kInner, 80}, text, 56, uishell::kCoral);
    t->raycastTarget = false;
}

}  // namespace

// The counters are refreshed before Show, so the popup does not come up with old numbers.
void UIPopupMiniShop::LoadData() {
    if (keyPackAds) keyPackAds->Init();
    if (gemCount) gemCount->LoadDataGemItem();
    if (itemGlass) itemGlass->InitItem();
    if (itemDirection) itemDirection->InitItem();
    Show();
}

// Jumps whatever the argument says. StopMovement comes first so that leftover scrolling does not
// carry the view off the target.
void UIPopupMiniShop::SnapToKeyArea(bool) {
    if (scrollRect) {
        scrollRect->StopMovement();
        scrollRect->SetScrollPosition(kAreaScroll);
    }
}

void UIPopupMiniShop::SnapToGemArea(bool) {
    if (scrollRect) {
        scrollRect->StopMovement();
        // The same position serves for gems: their area starts 460 below it and is 420 tall, so it
        // ends at 880, within the 1300-tall view.
        scrollRect->SetScrollPosition(kAreaScroll);
    }
}

// Unlike the pack's claim, this neither checks the allowance nor calls ViewAdsKey, so it does not
// use up one of the day's offers.
void UIPopupMiniShop::ShowAdsGetKey() {
    AdsManager* ads = shopflow::Ads();
    // The video may end after the popup is destroyed. The keys and the reward need no popup; only
    // the pack's refresh goes through `self`.
    Ref<UIPopupMiniShop> self(this);
    const AdStatus status = ads ? ads->ShowRewardedAdsStatus(
                                      [self] {
                                          const int keys = GameConfigManager::QUANTITY_KEY_SHOW_ADS_VIDEO;
                                          // The keys are stored before the calls that touch the
                                          // level or open a popup.
                                          shopflow::AddKeysSaved(keys);
                                          // A level's next ad break waits a full interval again.
                                          if (UIGameplayController* play = UIGameplayController::Instance;
                                              play && play->resetAdsCount)
                                              play->resetAdsCount();
                                          shopflow::OpenReward(PackageReward(0, 0, keys, 0));
                                          if (UIPopupMiniShop* shop = self.Get(); shop && shop->keyPackAds)
                                              shop->keyPackAds->Init();
                                      },
                                      ConstantString::rw_ads_add_key)
                                : AdStatus::NoVideo;
    shopflow::ShowRefusal(status);
}

void UIPopupMiniShop::RegisterPrefab() {
    // The lambda is only stored here. Values such as the gem reward are read when it runs, not at
    // registration.
    Prefabs::Register(kPath, [](Transform* parent) {
        popupkit::Frame f = popupkit::MakeFrame(kObjectName, parent, kPanel, engine::TextKey("title.shop"));
        auto* popup = f.root->AddComponent<UIPopupMiniShop>();
        popup->ButtonClose = f.close;
        Transform* p = &f.panel->transform();

        GameObject* scrollObj = CreateUiObject("Shop Scroll", p);
        auto* srt = scrollObj->GetComponent<RectTransform>();
        srt->sizeDelta = {kPanel.x - 40, kViewHeight};
        // The centre works out as 750 - 150 - 650 = -50, measured from the panel's centre.
        srt->anchoredPosition = {0, kPanel.y / 2 - kViewTop - kViewHeight / 2};
        popup->scrollRect = scrollObj->AddComponent<ScrollView>();
        popup->contentPanel = popup->scrollRect->content();
        Transform* content = &popup->contentPanel->transform();

        // The free-keys pack fills the first kAreaScroll units, so that position starts the key area.
        RectTransform* free = Area("Free Area", content, 40, kAreaScroll - 80);
        Header(&free->transform(), engine::TextKey("shop.free_keys"));
        // The pack covers 120 to 450 below the area's top, between the header and the note, which
        // starts at 490.
        popup->keyPackAds = PackAdsFree::Create(&free->transform(), {0, -120 - PackAdsFree::kHeight / 2});
        uishell::MakeText("Note", &free->transform(), {0, -540}, {kInner, 100},
                          engine::TextKey("popup_mini_shop.a_new_free_claim_every"), 40, uishell::kBrown)
            ->raycastTarget = false;

        popup->packKey = Area("Key Area", content, kAreaScroll, 420);
        Transform* keys = &popup->packKey->transform();
        Header(keys, engine::TextKey("title.more_keys"));
        // The card spans 100 to 400 of the area's 420. Inside it the text ends at x 140 and the
        // button starts at 150.
        UIImage* card = shopflow::MakeCard("Video Card", keys, {0, -250}, {kInner, 300});
        Transform* c = &card->transform();
        popupkit::MakeIcon("Icon", c, "icon_key", {-320, 10}, 150)->raycastTarget = false;
        uishell::MakeText("Quantity", c, {-320, -100}, {200, 70},
                          "+" + std::to_string(GameConfigManager::QUANTITY_KEY_SHOW_ADS_VIDEO), 54,
                          uishell::kCoral)
            ->raycastTarget = false;
        uishell::MakeText("Text", c, {-25, 0}, {330, 200},
                          engine::TextKey("popup_mini_shop.watch_a_video_for_keys"), 40, uishell::kBrown)
            ->raycastTarget = false;
        popup->buttonVideoKey = popupkit::MakeButton("Button Video Key", c, engine::TextKey("button.watch"),
                                                     "ui/play/button_blue", {290, 0}, {280, 150});
        popup->buttonVideoKey->onClick.AddListener([popup] { popup->ShowAdsGetKey(); });

        RectTransform* gemArea = Area("Gem Area", content, kAreaScroll + 460, 420);
        Transform* gems = &gemArea->transform();
        Header(gems, engine::TextKey("shop.gems"));
        UIImage* gemCard = shopflow::MakeCard("Gem Card", gems, {0, -250}, {kInner, 300});
        Transform* g = &gemCard->transform();
        popupkit::MakeIcon("Icon", g, "icon_gem", {-320, 20}, 150)->raycastTarget = false;
        Text* count = uishell::MakeText("Gem Count", g, {-320, -100}, {220, 70}, "0", 54, uishell::kBrown);
        count->raycastTarget = false;
        popup->gemCount = count->gameObject()->AddComponent<UIGemController>();
        popup->gemCount->txtQuantity = count;
        const int perWin = DataSystem::Instance ? DataSystem::Instance->QuantityGemWinLevel : 0;
        Text* earn = uishell::MakeText("Earn", g, {110, 0}, {600, 200}, "", 44, uishell::kBrown);
        earn->raycastTarget = false;
        // A missing DataSystem also ends up at 0 and so gets the text key without an amount.
        if (perWin > 0)
            earn->SetKey("mini_shop.first_win_gems", {std::to_string(perWin)});
        else
            earn->SetKey("shop.win_to_earn_gems");

        // The hints held, for a player sent here by a compass with none left.
        RectTransform* hintArea = Area("Hint Area", content, kAreaScroll + 920, 380);
        // This area ends 1300 below kAreaScroll. The content height set further down comes to
        // kAreaScroll + 1320, so a 1300-tall view can reach kAreaScroll with 20 units to spare.
        Header(&hintArea->transform(), engine::TextKey("shop.your_hints"));
        // Two 450-wide tiles centred at -225 and 225 fill the 900 units of inner width exactly, so
        // a wider tile would overlap its neighbour.
        popup->itemGlass = shopflow::MakeHintTile("Hint Glass", &hintArea->transform(), {-225, -230},
                                                  "icon_glass_color", "shop.hint_glass", EItemHint::Glass);
        popup->itemDirection =
            shopflow::MakeHintTile("Hint Compass", &hintArea->transform(), {225, -230}, "icon_compass_color",
                                   "shop.hint_compass", EItemHint::Direction);

        // Each area's parts are placed by their centres' distance below the area's top.
        for (RectTransform* area : {free, popup->packKey, gemArea, hintArea}) PinToTop(area);
        // Room below so that kAreaScroll is reachable whatever the view's height.
        popup->scrollRect->contentHeight = std::max(kAreaScroll + kViewHeight, kAreaScroll + 920 + 400);

        popup->Anim = f.root->AddComponent<Animator>();
        UIBase::AddDefaultAnimations(*popup->Anim, f.panel->gameObject());
        return f.root;
    });
}
