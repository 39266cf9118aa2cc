/*
 * Gives the shop screens one place to reach the ad service, the key inventory and the free-key
 * allowance, and to build their cards and hint tiles. The three getters look their object up on
 * each call instead of caching it, so callers must test the result for null every time. Popups go
 * through whichever registry InOpenRegistry hands over, which is why the lambdas take `auto&`.
 */
#include "game/ui/shop/ShopFlow.h"

#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/GameContext.h"
#include "game/hints/KeyItemController.h"
#include "game/rewards/FreeKeyAllowance.h"
#include "game/services/SDKQXManager.h"
#include "game/ui/kit/FlightTarget.h"
#include "game/ui/kit/InventoryCounters.h"
#include "game/ui/kit/OpenRegistry.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/UiShellStyle.h"

namespace shopflow {

AdsManager* Ads() {
    SDKQXManager* root = SDKQXManager::Instance();
    return root ? root->GetAdsManager() : nullptr;
}

KeyItemController* Keys() {
    return GameContext::Current().keys;
}

FreeKeyAllowance* Allowance() {
    return GameContext::Current().freeKeys;
}

void AddKeysSaved(int count) {
    KeyItemController* keys = Keys();
    // Without a key inventory this does nothing and reports nothing.
    if (!keys) return;
    engine::Prefs::Batch batch;
    keys->AddKey(count);
    keys->SaveData();
}

void OpenReward(const PackageReward& pack) {
    // `pack` is captured by reference and callers pass a temporary, so the lambda must run before
    // this function returns.
    popups::InOpenRegistry([&pack](auto& registry) { registry.OpenUIReward(pack); });
}

bool ShowRefusal(AdStatus status) {
    // Other statuses open nothing, so callers can pass on whatever status they got.
    if (status != AdStatus::NoVideo && status != AdStatus::NoInternet) return false;
    const bool noInternet = status == AdStatus::NoInternet;
    popups::InOpenRegistry([noInternet](auto& registry) { registry.OpenUINoInternet(noInternet); });
    return true;
}

engine::UIImage* MakeCard(const char* name, engine::Transform* parent, engine::Vec2 pos, engine::Vec2 size) {
    engine::UIImage* card = uishell::MakeImage(name, parent, pos, size, engine::Color::White());
    card->sprite = engine::Resources::LoadSprite("ui/play/slot", 96);
    // Slicing with a 30-unit border keeps the rounded corners in shape while the middle stretches
    // to the card's size.
    card->type = engine::ImageType::Sliced;
    card->border = {30, 30, 30, 30};
    card->raycastTarget = false;
    return card;
}

UIHintItemControl* MakeHintTile(const char* name, engine::Transform* parent, engine::Vec2 pos,
                                const char* icon, const char* label, EItemHint kind) {
    engine::UIImage* tile = MakeCard(name, parent, pos, {450, 240});
    engine::Transform* t = &tile->transform();
    popupkit::MakeIcon("Icon", t, icon, {-130, 0}, 150)->raycastTarget = false;
    uishell::MakeText("Label", t, {80, 45}, {260, 90}, engine::TextKey(label), 40, uishell::kBrown)
        ->raycastTarget = false;
    engine::Text* count = uishell::MakeText("Count", t, {80, -50}, {260, 90}, "0", 64, uishell::kBrown);
    count->raycastTarget = false;
    auto* counter = tile->gameObject()->AddComponent<UIHintItemControl>();
    // Set after the component is added, so the tile depends on a later InitItem for its count; the
    // owning screen's LoadData calls it.
    counter->eHint = kind;
    counter->txtQuantity = count;
    tile->gameObject()->AddComponent<FlightTarget>()->kind =
        kind == EItemHint::Glass ? FlightKind::Glass : FlightKind::Compass;
    return counter;
}

}  // namespace shopflow
