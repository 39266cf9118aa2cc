#include "game/play/ItemSelect.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/core/ModeRules.h"
#include "game/play/CameraController.h"
#include "game/play/ItemInMap.h"
#include "game/play/ItemSelectDIY.h"
#include "game/play/PlayServices.h"

using namespace engine;

void ItemSelect::InitItem(ItemInMap* item) {
    if (!item) return;
    if (icon) icon->sprite = item->IconFullOutline;
    if (Number) {
        Number->text = std::to_string(item->index + 1);
        Number->gameObject()->SetActive(ModeRules::Of(PlayServices::Mode()).showsNumbers);
        // The label sits at the lower right of the sticker, wherever its pivot is; its size is
        // the window's, whatever the zoom (KeepNumberOnScreenSize).
        if (icon && icon->sprite) {
            Rect b = icon->sprite->bounds();
            Number->transform().localPosition = {b.xMax() * 0.8f, b.y * 0.8f};
        }
        KeepNumberOnScreenSize();
    }
    indexCache = item->index;
}

void ItemSelect::InitItem2Cache(ItemInMap* item, const CameraController* camera) {
    if (!item) return;
    // The sticker's size in the picture: the drawn sticker's own scale, which already carries a
    // bonus popup's zoom factor for an item inside one (sizeCameraInPopup), ...
    const Transform* drawn = item->IconFull ? &item->IconFull->transform() : &item->transform();
    Vec2 s = drawn->lossyScale();
    // ... turned into interface units by the interface and map cameras' sizes.
    float between = camera ? camera->sizeCameraBetweenUIcam() : 1;
    transform().localScale = s * between;
    transform().localRotation = drawn->rotation();
    KeepNumberOnScreenSize();
}

void ItemSelect::KeepNumberOnScreenSize() {
    if (!Number) return;
    Camera* ui = Canvas::uiCamera();
    const float h = static_cast<float>(Camera::screenHeight());
    if (!ui || h <= 0 || ui->orthographicSize <= 0) return;
    // Undo the sticker's scale, and draw one raster pixel to one window pixel: as sharp and as
    // large at the closest zoom as at the widest.
    const Vec2 s = transform().lossyScale();
    Number->transform().localScale = {s.x != 0 ? 1 / s.x : 1, s.y != 0 ? 1 / s.y : 1};
    Number->pixelSize = kNumberPixels;
    Number->pixelsPerUnit = h / (2 * ui->orthographicSize);
}

void ItemSelect::InitItemDIY(ItemSelectDIY* item, float worldHeight, const CameraController* camera) {
    if (!item) return;
    if (icon) icon->sprite = item->icon;
    if (Number) Number->gameObject()->SetActive(false);
    indexCache = item->itemCache.ID;
    const float between = camera ? camera->sizeCameraBetweenUIcam() : 1;
    const float height = item->icon ? item->icon->size().y : 0;
    const float s = height > 0 ? worldHeight * between / height : 1;
    transform().localScale = {s, s};
    transform().localRotation = 0;
}

ItemSelect* ItemSelect::CreateFloatingSticker(Transform* parent) {
    GameObject* root = GameObject::Create(kObjectName, parent);
    root->layer = Layers::UI;
    auto* select = root->AddComponent<ItemSelect>();

    GameObject* iconObject = GameObject::Create("Icon", &root->transform());
    iconObject->layer = Layers::UI;
    select->icon = iconObject->AddComponent<SpriteRenderer>();
    select->icon->sortingOrder = kSortingOrder;

    GameObject* number = GameObject::Create("Number", &root->transform());
    number->layer = Layers::UI;
    select->Number = number->AddComponent<TextRenderer>();
    select->Number->fontPath = Resources::FontPath("fonts/DejaVuSans-Bold");
    select->Number->pixelSize = kNumberPixels;
    select->Number->color = Color::FromHex(0xFF5722);
    select->Number->sortingOrder = kNumberSortingOrder;

    root->SetActive(false);
    return select;
}
