/*
 * Builds a DIY tile and keeps its lock in step with what the player owns. Create only lays out the
 * objects and wires the tap, so InitUIButton has to run afterwards to fill in name, picture and
 * price from the catalogue. ReloadUI is the one place that sets isUnlock, and SelectMap acts on
 * that stored value instead of asking again. The unlock subscription lasts from OnEnable to
 * OnDisable or OnDestroy, whichever comes first.
 */
#include "game/ui/lobby/ButtonSelectDIY.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/GameContext.h"
#include "game/levels/DataSystem.h"
#include "game/modes/ControllerItemDIY.h"
#include "game/ui/kit/PopupKit.h"
#include "game/ui/kit/SoundButton.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/lobby/UILobbyController.h"

using namespace engine;

namespace {

constexpr Vec2 kTileSize{460, 380};
constexpr Vec2 kPictureSize{360, 270};  // the backgrounds are 4:3

const DataItemDIY* Catalogue() {
    return DataSystem::Instance ? &DataSystem::Instance->DataDIY : nullptr;
}

}  // namespace

void ButtonSelectDIY::OnEnable() {
    // checkEvent is true just while unlockHandle_ is subscribed, so a repeated enable cannot
    // subscribe twice and lose the first handle.
    if (!checkEvent) {
        checkEvent = true;
        unlockHandle_ = ControllerItemDIY::EV_UNLOCK_LEVEL.Subscribe([this] { ReloadUI(); });
    }
    // Catches up with a purchase made while the tile was inactive and not listening.
    ReloadUI();
}

void ButtonSelectDIY::OnDisable() {
    Unsubscribe();
}

void ButtonSelectDIY::OnDestroy() {
    Unsubscribe();
}

void ButtonSelectDIY::Unsubscribe() {
    if (!checkEvent) return;
    checkEvent = false;
    ControllerItemDIY::EV_UNLOCK_LEVEL.Unsubscribe(unlockHandle_);
}

// With no catalogue, or no entry for index, the texts and picture stay as they were, but the lock
// is still refreshed.
void ButtonSelectDIY::InitUIButton() {
    const DataItemDIY* catalogue = Catalogue();
    if (const BackgroundDIYData* bg = catalogue ? catalogue->GetDataLevel(index) : nullptr) {
        uishell::ShowDataName(txtNameMap, uishell::kBackgroundNamePrefix, bg->Name);
        if (imgIcon && !bg->Icon.empty()) {
            imgIcon->sprite = Resources::LoadSprite(bg->Icon, static_cast<int>(kPictureSize.y));
            // White shows the sprite untinted; if loading fails, the sand placeholder colour
            // stays.
            if (imgIcon->sprite) imgIcon->color = Color::White();
        }
        if (txtPrice) txtPrice->text = std::to_string(bg->GemUnlock);
    }
    ReloadUI();
}

void ButtonSelectDIY::ReloadUI() {
    isUnlock = ControllerItemDIY::IsMapOpen(index, Catalogue());
    if (lockMap) lockMap->SetActive(!isUnlock);
}

void ButtonSelectDIY::SelectMap() {
    const GameContext context = GameContext::Current();
    if (isUnlock) {
        if (context.root) context.root->PlayLevelNormal(modeSelect, index);
    } else if (UILobbyController::Instance) {
        UILobbyController::Instance->OpenUIBuyMapDIY(index);
    }
}

ButtonSelectDIY* ButtonSelectDIY::Create(Transform* parent, int index) {
    const std::string name = "Level MODE_DIY " + std::to_string(index);
    UIImage* face = uishell::MakeImage(name.c_str(), parent, {}, kTileSize, Color::White());
    face->sprite = Resources::LoadSprite("ui/play/panel", 128);
    face->type = ImageType::Sliced;
    face->border = {40, 40, 40, 40};
    Transform* t = &face->transform();
    auto* tile = face->gameObject()->AddComponent<ButtonSelectDIY>();
    tile->index = index;
    tile->imgIcon = uishell::MakeImage("Icon", t, {0, 40}, kPictureSize, uishell::kSand);
    tile->imgIcon->preserveAspect = true;
    tile->imgIcon->raycastTarget = false;
    tile->txtNameMap = uishell::MakeText("Name", t, {0, -140}, {420, 70}, "", 44, uishell::kBrown);
    tile->txtNameMap->raycastTarget = false;

    // The shade and the price plate ignore raycasts so that a tap on them reaches the button on
    // the tile's face. The price hangs under the shade, so switching lockMap off hides both.
    UIImage* lock = uishell::MakeImage("Lock", t, {0, 40}, kPictureSize, Color(0.1f, 0.08f, 0.15f, 0.55f));
    lock->raycastTarget = false;
    UIImage* price = uishell::MakeImage("Price", &lock->transform(), {0, 0}, {220, 90}, uishell::kCream);
    price->raycastTarget = false;
    popupkit::MakeIcon("Icon", &price->transform(), "icon_gem", {-60, 0}, 64);
    tile->txtPrice =
        uishell::MakeText("Text", &price->transform(), {30, 2}, {130, 80}, "", 50, uishell::kBrown);
    tile->lockMap = lock->gameObject();

    face->gameObject()->AddComponent<SoundButton>();
    tile->btnLevel = face->gameObject()->AddComponent<Button>();
    // The listener holds a Ref and tests it first, so a click that comes after the tile is
    // destroyed does nothing.
    Ref<ButtonSelectDIY> self(tile);
    tile->btnLevel->onClick.AddListener([self] {
        if (self) self->SelectMap();
    });
    return tile;
}
