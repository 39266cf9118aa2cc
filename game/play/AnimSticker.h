#pragma once
// The sticking animation: a pooled object that draws a found sticker as a page-curl mesh over
// the item and uncurls it onto the picture over `timeSize` seconds along `curve`; then its
// completion runs and the object goes back to its pool.
//
// The template is registered under kPrefabPath (RegisterPrefab); the object "Anim Sticker" holds
// this component and the mesh node "Scale" (`transformScale`) with the MeshRenderer. The mesh is
// a plane of 10 x 10 units at unit scale, scaled by the item's `scaleOffset` (x, z).

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "game/play/PageCurl.h"
#include "game/util/ObjectPooler.h"

namespace engine {
class MeshRenderer;
class Texture;
struct Sprite;
}  // namespace engine
class ItemInMap;
struct PlaneScale;

class AnimSticker : public engine::Component, public IPoolable {
  public:
    static constexpr const char* kPrefabPath = "FX/Anim Sticker";
    static constexpr float kPlaneSize = 10;
    static void RegisterPrefab();

    // Spawns the animation over `item`'s IconFull and sets it up; null (and `done` not called)
    // when the item has no IconFull sprite or the template cannot be spawned.
    static AnimSticker* SpawnFor(ItemInMap& item, std::function<void()> done);

    engine::Transform* transformScale = nullptr;
    PageCurl curl;
    // With reduce motion, how long the flat sticker shows before it joins the picture.
    static constexpr float kFlatSeconds = 0.15f;
    float sizeStart = 0.9f;
    float sizeEnd = 0;
    float timeSize = 0.55f;
    std::shared_ptr<engine::Texture> cacheMaterial;
    std::shared_ptr<engine::Texture> NewcacheMaterial;
    engine::MeshRenderer* meshRenderer = nullptr;
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float tmpSize = 0;
    std::function<void()> Done;
    engine::Tween tweener;

    void Setup(const PlaneScale& scale, ItemInMap& item, std::function<void()> done);
    // A DIY sticker drawn `size` world units large (its pictures are rasterised for the screen,
    // so their pixel count says nothing of the size they are placed at).
    void SetupDIY(const std::shared_ptr<engine::Sprite>& sprite, engine::Vec2 size, int sortingLayer,
                  int sortingOrder, std::function<void()> done);
    void AnimStart();
    // Shows the mesh at curl amount `amount` (sizeStart .. sizeEnd).
    void SetCurl(float amount);

    void Spawn() override {}
    void Despawn() override;

  private:
    void UseSprite(const engine::Sprite& sprite, engine::Vec2 planeScale);
    void Finish();
};
