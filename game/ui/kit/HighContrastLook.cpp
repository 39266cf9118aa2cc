/*
 * Swaps a graphic between two colours as the setting changes, listening only while enabled. Both
 * the signal and OnEnable lead to Apply, which catches up on changes missed while disabled.
 */
#include "game/ui/kit/HighContrastLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/core/ComfortSettings.h"

HighContrastLook* HighContrastLook::Add(engine::Graphic* graphic, engine::Color contrast) {
    if (!graphic) return nullptr;
    auto* look = graphic->gameObject()->AddComponent<HighContrastLook>();
    look->graphic_ = graphic;
    look->normal = graphic->color;
    look->contrast = contrast;
    // An OnEnable that ran inside AddComponent would have found graphic_ null and done nothing.
    look->Apply();
    return look;
}

void HighContrastLook::OnEnable() {
    comfort_ = ComfortSettings::Changed().Subscribe([this] { Apply(); });
    Apply();
}

void HighContrastLook::OnDisable() {
    ComfortSettings::Changed().Unsubscribe(comfort_);
}

void HighContrastLook::Apply() {
    if (!graphic_) return;
    // A colour the code gave the graphic since (a state of its own) is left as it is.
    const engine::Color now = graphic_->color;
    // Alpha is left out of the comparison, so a half-faded graphic still counts as wearing its own
    // colour.
    auto same = [&now](engine::Color c) { return c.r == now.r && c.g == now.g && c.b == now.b; };
    if (!same(normal) && !same(contrast)) return;
    const engine::Color want = ComfortSettings::HighContrast() ? contrast : normal;
    graphic_->color = {want.r, want.g, want.b, graphic_->color.a};
}
