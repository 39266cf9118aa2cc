#pragma once
// A label of the interface. `text` may carry "<color=#RRGGBB>...</color>" tags; `fontSize` is in
// canvas units. The label is rasterised (engine/render/TextRasterizer) at the size it has on
// screen and kept as a texture until the text, font, size, colour or screen scale changes.
// Without a rasterizer (no backend) it draws nothing. The text is one block aligned in the rect;
// "\n" starts a new line. With wrap, a text wider than its rect breaks its lines at spaces when
// that lets it show larger than on one line (a short box keeps one line and shrinks instead). With
// shrinkToFit a label too wide or too tall for its rect is scaled down to fit.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Strings.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;
class TextRasterizer;
struct TextRun;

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
    bool wrap = false;
    // Off: `text` is shown as written, tags and all (text a player typed).
    bool richText = true;

    // Shows the string table's text for `key` and follows it when the language changes (at the
    // next draw). Writing `text` by hand afterwards lets the key go.
    void SetKey(TextKey key) { SetKey(std::string(key.key)); }
    // With "{0}", "{1}"... of the text filled by `args` (Strings::Format), again in each language.
    void SetKey(const std::string& key, std::vector<std::string> args = {});
    // The plural form of `key` for `n` (Strings::Plural).
    void SetPlural(const std::string& key, int64_t n);
    const std::string& textKey() const { return textKey_; }
    // Takes the shown language's text for the key when the language changed since.
    void RefreshKey();

    // The text without its tags, as a player reads it.
    std::string PlainText() const;
    // Size the text needs on one line per "\n", in canvas units (zero without a rasterizer).
    Vec2 PreferredSize() const;
    // Size the text needs when its lines may not be wider than `maxWidth` (broken at spaces as
    // wrap breaks them; without wrap, as PreferredSize()).
    Vec2 PreferredSize(float maxWidth) const;
    // Width `s` takes on one line in this label's font and size, before any shrinking, in canvas
    // units (zero without a rasterizer); read as this label reads its text.
    float WidthOf(const std::string& s) const;
    // Size the text took at its last draw, in the rect's units, after wrapping and shrinking
    // (zero before it is drawn).
    Vec2 DrawnSize() const { return drawnSize_; }
    // How much shrinkToFit scaled the text down at its last draw (1: not at all).
    float DrawnScale() const { return drawnScale_; }

    Text() { raycastTarget = false; }

  protected:
    void DrawGraphic(RenderDevice& device, const Mat3& localToScreen, Color tint) override;

  private:
    std::vector<TextRun> Runs(const std::string& s, Color rgb) const;
    struct CacheKey {
        std::string text, font;
        int pixelSize = 0;
        int boxWidth = 0, boxHeight = 0;  // pixels; only while wrapping
        Color color;
        RenderDevice* device = nullptr;
        bool rich = true;
        bool operator==(const CacheKey&) const = default;
    };
    // The runs to draw at `px` pixels in a box of `box` pixels: broken into lines when wrapping
    // shows the text larger.
    std::vector<TextRun> RunsFor(TextRasterizer& rasterizer, Color rgb, int px, Vec2 box) const;

    std::string textKey_, keyedText_;
    std::vector<std::string> keyArgs_;
    bool plural_ = false;
    int64_t pluralN_ = 0;
    uint64_t keyVersion_ = 0;
    CacheKey key_;
    Vec2 drawnSize_;
    float drawnScale_ = 1;
    std::shared_ptr<Texture> texture_;
    int texWidth_ = 0, texHeight_ = 0;
};

}  // namespace engine
