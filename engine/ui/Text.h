#pragma once
// A label of the interface. `text` may carry "<color=#RRGGBB>...</color>" tags; `fontSize` is in
// canvas units. The label is rasterised (engine/render/TextRasterizer) at the size it has on
// screen and kept as a texture until the text, font, size, colour or screen scale changes.
// Without a rasterizer (no backend) it draws nothing. The text is one block aligned in the rect;
// "\n" starts a new line. With shrinkToFit a label too wide for its rect is scaled down to fit.

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
  public:
    std::string text;
    std::string font;  // font file path
    float fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool shrinkToFit = false;

    // The text without its tags, as a player reads it.
    std::string PlainText() const;
    // Size the text needs, in canvas units (zero without a rasterizer).
    Vec2 PreferredSize() const;

    Text() { raycastTarget = false; }

  protected:
    void DrawGraphic(RenderDevice& device, const Mat3& localToScreen, Color tint) override;

  private:
    struct CacheKey {
        std::string text, font;
        int pixelSize = 0;
        Color color;
        RenderDevice* device = nullptr;
        bool operator==(const CacheKey&) const = default;
    };
    CacheKey key_;
    std::shared_ptr<Texture> texture_;
    int texWidth_ = 0, texHeight_ = 0;
};

}  // namespace engine
