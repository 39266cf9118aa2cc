#pragma once
// A text label in the world. The text (with "<color=#RRGGBB>" rich-text tags when `richText`)
// is rasterised through TextRasterizer::Get() at `pixelSize` and kept as a texture until the
// text, font, size, colour or alignment changes; changing only the colour's alpha (fades) does
// not rasterise again. One raster pixel is 1 / pixelsPerUnit world units.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };  // of lines within the text block

class TextRenderer : public Renderer {
  public:
    std::string text;
    std::string fontPath;  // a .ttf file
    int pixelSize = 32;
    float pixelsPerUnit = 100;
    Color color = Color::White();
    TextAlignment alignment = TextAlignment::Center;
    Vec2 pivot{0.5f, 0.5f};  // of the text block, placed at the transform (0..1, origin bottom-left)
    bool richText = true;

    // The text block's size in world units (rasterises when the text changed; zero for none).
    Vec2 size();
    Rect LocalBounds();
    // How many times the text was rasterised (the cache's behaviour is visible to tests).
    int rasterizeCount() const { return rasterizeCount_; }

    void Draw(RenderContext& ctx) override;
    bool WorldBounds(Rect& out) const override;

  private:
    struct Key {
        std::string text, fontPath;
        int pixelSize = 0;
        Color color;
        TextAlignment alignment = TextAlignment::Left;
        bool richText = false;
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey() const;
    void Refresh();  // rasterises into pending_ when the key changed

    Key key_;
    bool hasKey_ = false;
    Image pending_;  // rasterised, not yet uploaded
    int rasterWidth_ = 0, rasterHeight_ = 0;
    std::shared_ptr<Texture> texture_;
    RenderDevice* textureDevice_ = nullptr;
    int rasterizeCount_ = 0;
};

// Stacks rendered lines into one image, each aligned within the widest.
Image ComposeTextLines(const std::vector<Image>& lines, const std::vector<int>& lineHeights,
                       TextAlignment alignment);

}  // namespace engine
