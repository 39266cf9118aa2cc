/*
 * Offers one locked DIY background for gems. LoadData caches the catalogue record and fills in the
 * picture and the offer text; it does not show the popup itself. BuyClick pays and unlocks in one
 * batch, closes the popup and, when the gems fall short, leads to a gem shop. hasData guards both
 * the text and the purchase, so without a record nothing is written or sold.
 */
#include "game/ui/popups/UIPopupUnlockDIY.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/GameContext.h"
#include "game/hints/KeyItemController.h"
#include "game/levels/DataSystem.h"
#include "game/modes/ControllerItemDIY.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/lobby/UILobbyController.h"
#include "game/ui/popups/UIGameplayController.h"

using namespace engine;

namespace {

// Replaces only the first occurrence of the key; text without the key comes back unchanged.
std::string Fill(std::string text, const std::string& key, const std::string& value) {
    if (size_t at = text.find(key); at != std::string::npos) text.replace(at, key.size(), value);
    return text;
}

}  // namespace

void UIPopupUnlockDIY::OnEnable() {
    UIBase::OnEnable();
    if (buttonBuy) buttonBuy->onClick.AddListener([this] { BuyClick(); });
    // The background's name is written into the offer: it is filled again in a new language.
    language_ = Strings::Changed().Subscribe([this] { ShowOffer(); });
}

void UIPopupUnlockDIY::OnDisable() {
    // The callback captures this popup, so it must not stay subscribed once the popup is disabled.
    Strings::Changed().Unsubscribe(language_);
    if (buttonBuy) buttonBuy->onClick.RemoveAllListeners();
    UIBase::OnDisable();
}

bool UIPopupUnlockDIY::LoadData(int index) {
    indexMapCache = index;
    const DataSystem* catalogue = DataSystem::Instance;
    const BackgroundDIYData* bg = catalogue ? catalogue->DataDIY.GetDataLevel(index) : nullptr;
    // Cleared on a failed lookup too, so a record cached for an earlier background cannot be sold
    // under the new index.
    hasData = bg != nullptr;
    if (!bg) {
        Log::Warning("diy", "no DIY background {} in the catalogue to offer", index);
        return false;
    }
    // Copied, so later redraws and the purchase do not go back to the catalogue.
    dataLvCache = *bg;
    ShowOffer();
    if (imgItem && !bg->Icon.empty()) {
        imgItem->sprite = Resources::LoadSprite(bg->Icon, 360);
        if (imgItem->sprite) imgItem->color = Color::White();
    }
    return true;
}

void UIPopupUnlockDIY::ShowOffer() {
    // A language change can arrive before any background was loaded. Otherwise a price of 50 is
    // shown as "-50", and the description receives the translated name and "50".
    if (!hasData) return;
    const std::string price = std::to_string(dataLvCache.GemUnlock);
    if (txtPrice) txtPrice->text = Fill("-{0}", "{0}", price);
    if (txtPriceDesc)
        txtPriceDesc->SetKey("popup_unlock_diy.unlock_with_gems",
                             {uishell::DataName(uishell::kBackgroundNamePrefix, dataLvCache.Name), price});
}

bool UIPopupUnlockDIY::BuyClick() {
    // A second press while the popup is closing must not pay again.
    if (isClosing()) return false;
    const GameContext context = GameContext::Current();
    KeyItemController* wallet = context.keys;
    ControllerItemDIY* diy = context.diy;
    bool bought = false;
    if (hasData && wallet && diy) {
        const int price = dataLvCache.GemUnlock;
        // The exact price is enough: with a price of 50, 50 gems buy it and 49 do not.
        if (wallet->QuantityGem() >= price) {
            // The gems and the background change hands together: a crash can neither take the
            // gems and leave it locked nor open it unpaid.
            Prefs::Batch batch;
            // A free background leaves the wallet untouched and is simply unlocked.
            if (price > 0) {
                wallet->AddGem(-price);
                wallet->SaveData();
            }
            diy->SetUnlockMapDIY(indexMapCache, true);
            bought = true;
        }
    }
    // The popup closes whatever the outcome, and before any shop is opened.
    Hide();
    // Without a record there was no offer, so the player is not sent to buy gems for it.
    if (bought || !hasData) return bought;
    // Too few gems: to where gems come from.
    if (UIGameplayController* play = UIGameplayController::Instance)
        play->OpenUIMiniShopGem();
    else if (UILobbyController* lobby = UILobbyController::Instance)
        lobby->GoToShopGem();
    return false;
}

void UIPopupUnlockDIY::RegisterPrefab() {
    Prefabs::Register(kPath, [](Transform* parent) {
        popupkit::Frame f =
            popupkit::MakeFrame(kObjectName, parent, {900, 1000}, engine::TextKey("title.new_background"));
        auto* popup = f.root->AddComponent<UIPopupUnlockDIY>();
        popup->ButtonClose = f.close;
        Transform* p = &f.panel->transform();
        popup->imgItem = uishell::MakeImage("Icon Map", p, {0, 150}, {640, 360}, uishell::kSand);
        popup->imgItem->preserveAspect = true;
        popup->imgItem->raycastTarget = false;
        UIImage* price = uishell::MakeImage("Price", p, {0, -90}, {260, 90}, uishell::kSand);
        price->raycastTarget = false;
        popupkit::MakeIcon("Icon", &price->transform(), "icon_gem", {-70, 0}, 70);
        // Moved right of centre to leave room for the gem icon; empty until ShowOffer writes the
        // price.
        popup->txtPrice =
            uishell::MakeText("Text", &price->transform(), {35, 2}, {160, 80}, "", 54, uishell::kBrown);
        popup->txtPriceDesc =
            uishell::MakeText("Price Desc", p, {0, -220}, {800, 140}, "", 46, uishell::kBrown);
        popup->buttonBuy = popupkit::MakeButton("Button Buy", p, engine::TextKey("button.buy"),
                                                "ui/play/button_green", {0, -390});
        popup->Anim = f.root->AddComponent<Animator>();
        UIBase::AddDefaultAnimations(*popup->Anim, f.panel->gameObject());
        return f.root;
    });
}
