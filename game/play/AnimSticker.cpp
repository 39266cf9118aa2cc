/*
 * Plays a sticker's uncurling onto the picture. Both setup entries store the completion, place the
 * mesh in the drawing order, fit it to the sprite and start a tween whose values rebuild the curl.
 * The tween's end and a setup with missing parts share one exit, which runs the completion and
 * then hands the object back to the pool.
 */
#include "game/play/AnimSticker.h"

#include "game/core/ComfortSettings.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Prefabs.h"
#include "game/play/ItemInMap.h"
#include "game/play/PopupBonusItem.h"
#include "game/util/HelperTool.h"

using engine::GameObject;
using engine::Vec2;

void AnimSticker::RegisterPrefab() {
    engine::Prefabs::Register(kPrefabPath, [](engine::Transform* parent) {
        GameObject* root = GameObject::Create("Anim Sticker", parent);
        auto* anim = root->AddComponent<AnimSticker>();
        GameObject* scale = GameObject::Create("Scale", &root->transform());
        anim->transformScale = &scale->transform();
        anim->meshRenderer = scale->AddComponent<engine::MeshRenderer>();
        return root;
    });
}

AnimSticker* AnimSticker::SpawnFor(ItemInMap& item, std::function<void()> done) {
    if (!item.IconFull || !item.IconFull->sprite || !engine::Prefabs::Has(kPrefabPath)) return nullptr;
    AnimSticker* anim = HelperTool::Spawn<AnimSticker>(kPrefabPath, item.IconFull->transform().position(), 0);
    if (!anim) return nullptr;
    anim->Setup(item.scaleOffset, item, std::move(done));
    return anim;
}

void AnimSticker::Setup(const PlaneScale& scale, ItemInMap& item, std::function<void()> done) {
    Done = std::move(done);
    // With a part missing the completion still runs, at once and inside this call, so a caller
    // waiting on it is not left hanging.
    if (!transformScale || !meshRenderer || !item.IconFull || !item.IconFull->sprite) {
        Finish();
        return;
    }
    Vec2 plane{scale.x, scale.z};
    // Inside a bonus popup the sticker is drawn at the popup's zoom-dependent size.
    if (item.OnPopup)
        if (auto* popup = item.gameObject()->GetComponentInParent<PopupBonusItem>())
            plane *= popup->transform().localScale.x;
    transformScale->localRotation = item.IconFull->transform().rotation();
    gameObject()->layer = item.IconFull->gameObject()->layer;
    transformScale->gameObject()->layer = gameObject()->layer;
    meshRenderer->sortingLayer = item.IconFull->sortingLayer;
    // One above the icon in the same sorting layer, so an icon at order 4 gets its sticker drawn
    // at 5, over it.
    meshRenderer->sortingOrder = item.IconFull->sortingOrder + 1;
    UseSprite(*item.IconFull->sprite, plane);
    AnimStart();
}

void AnimSticker::SetupDIY(const std::shared_ptr<engine::Sprite>& sprite, Vec2 size, int sortingLayer,
                           int sortingOrder, std::function<void()> done) {
    Done = std::move(done);
    if (!transformScale || !meshRenderer || !sprite) {
        Finish();
        return;
    }
    transformScale->localRotation = 0;
    meshRenderer->sortingLayer = sortingLayer;
    meshRenderer->sortingOrder = sortingOrder + 1;
    // The mesh is 10 units across at scale 1, so a 3 by 2 sticker needs a scale of 0.3 by 0.2.
    UseSprite(*sprite, size * (1 / kPlaneSize));
    AnimStart();
}

void AnimSticker::UseSprite(const engine::Sprite& sprite, Vec2 planeScale) {
    // The whole raster is the sticker here (every sprite owns its texture), so the texture is
    // shared, and the sprite's rectangle picks its part of it.
    cacheMaterial = sprite.texture;
    meshRenderer->texture = sprite.texture;
    transformScale->localScale = planeScale;
    const engine::Rect b = sprite.bounds();
    // An empty side counts as 1 to avoid dividing by zero. For a sprite 2 wide with bounds
    // starting at -1, the plane starts at -1 / 2 * 10 = -5 and ends at 5.
    const float w = b.w > 0 ? b.w : 1, h = b.h > 0 ? b.h : 1;
    // The plane is kPlaneSize wide and high; the sprite's pivot stays at the object's position.
    const engine::Rect local{b.x / w * kPlaneSize, b.y / h * kPlaneSize, kPlaneSize, kPlaneSize};
    curl.Configure(local, sprite.uv(), {-1, 1});
}

void AnimSticker::SetCurl(float amount) {
    tmpSize = amount;
    if (meshRenderer)
        curl.Build(amount, engine::Color::White(), meshRenderer->vertices, meshRenderer->indices);
}

void AnimSticker::AnimStart() {
    // An earlier tween must not go on writing the same mesh. The callbacks below test a Ref, so
    // they do nothing once the component is gone.
    tweener.Kill();
    engine::Ref<AnimSticker> self(this);
    if (ComfortSettings::ReduceMotion()) {
        // Less motion: the sticker lies flat at once and stays a moment before the picture takes it.
        SetCurl(sizeEnd);
        // Start and end are equal and the value is ignored: this tween serves only as a timer for
        // the completion.
        tweener = engine::Tween::Value(gameObject(), sizeEnd, sizeEnd, kFlatSeconds, [](float) {
                  }).OnComplete([self] {
            if (self) self->Finish();
        });
        return;
    }
    // Curled before the tween's first step, so a reused object does not show the mesh left by its
    // last run.
    SetCurl(sizeStart);
    tweener = engine::Tween::Value(gameObject(), sizeStart, sizeEnd, timeSize,
                                   [self](float v) {
                                       if (self) self->SetCurl(v);
                                   })
                  .SetEase(curve)
                  .OnComplete([self] {
                      if (self) self->Finish();
                  });
}

void AnimSticker::Finish() {
    // The completion is moved out and the field emptied before the call, so a callback that leads
    // back here cannot run it twice.
    if (auto done = std::move(Done)) {
        Done = nullptr;
        done();
    }
    tweener.Kill();
    HelperTool::Despawn(engine::Ref<GameObject>(gameObject()));
}

// Drops the completion without running it, so an object taken back early carries no old callback
// into its next use.
void AnimSticker::Despawn() {
    tweener.Kill();
    Done = nullptr;
}
