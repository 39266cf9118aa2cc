/*
 * Shows a cross that fades out and returns itself to the pool. The registered template supplies
 * the object and its icon; startFade runs the fade, and both pool callbacks only stop it, so
 * whoever takes a copy must call startFade.
 */
#include "game/play/XNoneButton.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "game/util/HelperTool.h"

using namespace engine;

void XNoneButton::startFade() {
    fade_.Kill();
    if (!icon) {
        HelperTool::Despawn(gameObject());
        return;
    }
    // A reused copy still has the zero alpha its last fade ended on.
    icon->color.a = 1;
    Ref<XNoneButton> self(this);
    SpriteRenderer* target = icon;
    fade_ = Tween::To<float>(
                gameObject(), [target] { return target->color.a; },
                [target](float a) { target->color.a = a; }, 0.0f, TimeFade)
                .SetDelay(TimeFDelay)
                .SetEase(Ease::Linear)
                .OnComplete([self] {
                    // The reference is tested because the cross may be gone when the tween ends,
                    // 0.75 seconds after the start by default.
                    if (self) HelperTool::Despawn(self->gameObject());
                });
}

void XNoneButton::Spawn() {
    fade_.Kill();
}

void XNoneButton::Despawn() {
    // A fade left running could despawn the copy again after its reuse.
    fade_.Kill();
}

void XNoneButton::RegisterPrefab() {
    Prefabs::Register(kTemplatePath, [](Transform* parent) {
        GameObject* root = GameObject::Create(kObjectName, parent);
        auto* cross = root->AddComponent<XNoneButton>();
        auto* sr = root->AddComponent<SpriteRenderer>();
        sr->sprite = Resources::LoadSprite("ui/play/miss_cross", 128);
        // Two and a half world units across at the widest zoom; the caller scales it with the zoom.
        sr->drawSize = Vec2{2.5f, 2.5f};
        sr->sortingLayer = 5;
        sr->sortingOrder = 100;
        cross->icon = sr;
        return root;
    });
}
