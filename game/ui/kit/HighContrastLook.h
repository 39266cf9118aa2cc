#pragma once
// A graphic's colour in each look of the high-contrast setting (ComfortSettings): `normal`, and
// `contrast` while the setting is on. Applied when the graphic's object becomes active and at once
// whenever the setting changes while it is, so an open popup follows the switch. The alpha stays
// the graphic's own (a fade keeps fading); a colour the code gave it since is left alone. The shared widgets
// carry it: popup ribbons and button faces darken under their white labels, coral and sky-blue inks deepen on
// the pale panels.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace engine {
class Graphic;
}

class HighContrastLook : public engine::Component {
  public:
    engine::Color normal = engine::Color::White();
    engine::Color contrast = engine::Color::White();

    // Gives `graphic` its high-contrast colour; its colour now is its normal one.
    static HighContrastLook* Add(engine::Graphic* graphic, engine::Color contrast);

    // The tint that darkens a button face or ribbon whose art carries its colour enough for a
    // white label to read at 4.5:1 or better on it.
    static constexpr engine::Color kDarkenedFace{0.55f, 0.55f, 0.55f, 1};
    // The deep inks for coral and sky-blue texts on cream, white or sand.
    static constexpr engine::Color kDeepCoral = engine::Color::FromHex(0x9A3412);
    static constexpr engine::Color kDeepSky = engine::Color::FromHex(0x1A4F8F);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Apply();

    engine::Graphic* graphic_ = nullptr;
    engine::SignalHandle comfort_;
};
