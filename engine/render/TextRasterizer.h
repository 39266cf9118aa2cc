#pragma once
// Turns a line of styled text into pixels. The backend provides it (SDL_ttf); the render and ui
// modules lay text out with it and cache the result as a texture.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

// A run of text in one colour, from "<color=#RRGGBB>...</color>" rich text.
struct TextRun {
    std::string text;
    Color color;
};

// Splits rich text into runs. Unknown or malformed tags are kept as literal text.
std::vector<TextRun> ParseRichText(const std::string& text, Color defaultColor);
// Splits runs at "\n" into lines of runs (empty pieces dropped; always at least one line).
std::vector<std::vector<TextRun>> SplitTextLines(const std::vector<TextRun>& runs);

class TextRasterizer;

// Breaks the lines of `runs` at spaces so that none is wider than `maxWidth` pixels as
// `rasterizer` measures them at `pixelSize`; a word wider than that keeps a line of its own. The
// breaks become "\n" (the spaces there are dropped); runs of one colour on a line are merged.
std::vector<TextRun> WrapRuns(const std::vector<TextRun>& runs, TextRasterizer& rasterizer,
                              const std::string& fontPath, int pixelSize, float maxWidth);

class TextRasterizer {
  public:
    virtual ~TextRasterizer() = default;
    // Renders the runs on one line (a "\n" in a run starts a new line); an empty image for no text.
    virtual Image Render(const std::vector<TextRun>& runs, const std::string& fontPath, int pixelSize) = 0;
    // Width and height in pixels the text would take.
    virtual Vec2 Measure(const std::vector<TextRun>& runs, const std::string& fontPath, int pixelSize) = 0;

    static void Set(TextRasterizer* rasterizer);  // the backend installs its own
    static TextRasterizer* Get();                 // may be null (no backend): text draws nothing
};

}  // namespace engine
