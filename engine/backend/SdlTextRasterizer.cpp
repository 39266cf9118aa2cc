/*
 * Turns runs of coloured text into one RGBA image, or just its size, with SDL_ttf. The factory
 * starts the library and the rasterizer's destructor shuts it down, so the two calls pair up over
 * the object's lifetime. Render and Measure both take a font from a cache keyed by path and pixel
 * size, split the runs into lines and stack those lines at the same spacing. Render draws each run
 * into its own image to learn the canvas size, then copies the pieces in from left to right.
 */
#include "engine/backend/SdlTextRasterizer.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace engine {
namespace {

class SdlTextRasterizer : public TextRasterizer {
  public:
    ~SdlTextRasterizer() override {
        // Fonts have to be closed before TTF_Quit tears down the library beneath them. Failed
        // opens are kept in the map as null, hence the test.
        for (auto& [key, font] : fonts_)
            if (font) TTF_CloseFont(font);
        TTF_Quit();
    }

    Image Render(const std::vector<TextRun>& runs, const std::string& fontPath, int pixelSize) override {
        TTF_Font* font = Font(fontPath, pixelSize);
        if (!font) return {};
        std::vector<Line> lines = Layout(runs);
        // Some fonts report a line skip below their height; taking the larger keeps lines at least
        // a full font height apart.
        const int lineSkip = std::max(TTF_FontLineSkip(font), TTF_FontHeight(font));
        const int fontHeight = TTF_FontHeight(font);

        // Render every piece first: its surface gives the exact width.
        struct Piece {
            Image image;
            int line;
        };
        std::vector<Piece> pieces;
        std::vector<int> lineWidths(lines.size(), 0);
        for (size_t li = 0; li < lines.size(); ++li) {
            for (const TextRun& run : lines[li]) {
                Image img = RenderRun(font, run);
                // A run without an image adds no width, yet its line keeps its place, because the
                // height counts lines and not pieces.
                if (img.empty()) continue;
                lineWidths[li] += img.width;
                pieces.push_back({std::move(img), static_cast<int>(li)});
            }
        }
        const int width = lineWidths.empty() ? 0 : *std::max_element(lineWidths.begin(), lineWidths.end());
        // Also catches an empty line list, so lines.size() - 1 below cannot wrap around.
        if (width <= 0) return {};
        // The last line needs only the font height: three lines with a skip of 20 and a height of
        // 18 give 2 * 20 + 18 = 58.
        const int height = lineSkip * static_cast<int>(lines.size() - 1) + fontHeight;
        Image out(width, height);
        std::vector<int> penX(lines.size(), 0);
        for (const Piece& p : pieces) {
            const int x0 = penX[p.line], y0 = p.line * lineSkip;
            for (int y = 0; y < p.image.height && y0 + y < height; ++y) {
                for (int x = 0; x < p.image.width && x0 + x < width; ++x) {
                    const uint8_t* s = p.image.At(x, y);
                    uint8_t* d = out.At(x0 + x, y0 + y);
                    if (s[3] > d[3]) std::copy(s, s + 4, d);  // pieces touch at most at their edges
                }
            }
            penX[p.line] += p.image.width;
        }
        return out;
    }

    Vec2 Measure(const std::vector<TextRun>& runs, const std::string& fontPath, int pixelSize) override {
        TTF_Font* font = Font(fontPath, pixelSize);
        if (!font) return {};
        std::vector<Line> lines = Layout(runs);
        int width = 0;
        bool any = false;
        for (const Line& line : lines) {
            int lineWidth = 0;
            for (const TextRun& run : line) {
                int w = 0, h = 0;
                // TTF_SizeUTF8 returns 0 on success. One measured run is enough for a result whose
                // height covers blank lines too.
                if (!run.text.empty() && TTF_SizeUTF8(font, run.text.c_str(), &w, &h) == 0) {
                    lineWidth += w;
                    any = true;
                }
            }
            width = std::max(width, lineWidth);
        }
        if (!any) return {};
        const int lineSkip = std::max(TTF_FontLineSkip(font), TTF_FontHeight(font));
        return {static_cast<float>(width),
                static_cast<float>(lineSkip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font))};
    }

  private:
    using Line = std::vector<TextRun>;

    static std::vector<Line> Layout(const std::vector<TextRun>& runs) { return SplitTextLines(runs); }

    // One run in its colour, straight alpha. Rendered white, then tinted, so the run's alpha
    // scales the glyph coverage the same way in every SDL_ttf version.
    static Image RenderRun(TTF_Font* font, const TextRun& run) {
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surface) return {};
        // RGBA32 fixes the byte order on either endianness, so alpha is the fourth byte, as the
        // loop below expects.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!rgba) return {};
        Image img(rgba->w, rgba->h);
        // Adding 0.5 rounds to nearest: 0.5 becomes 128, and 1 becomes 255.5, which truncates to
        // 255.
        const uint8_t r = static_cast<uint8_t>(Clamp01(run.color.r) * 255 + 0.5f);
        const uint8_t g = static_cast<uint8_t>(Clamp01(run.color.g) * 255 + 0.5f);
        const uint8_t b = static_cast<uint8_t>(Clamp01(run.color.b) * 255 + 0.5f);
        const float a = Clamp01(run.color.a);
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y) {
            // Rows lie pitch bytes apart, which can be more than w * 4 because of padding.
            const auto* src =
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) {
                uint8_t* d = img.At(x, y);
                d[0] = r;
                d[1] = g;
                d[2] = b;
                // Coverage 128 with a run alpha of 0.5 is stored as 64.
                d[3] = static_cast<uint8_t>(src[x * 4 + 3] * a + 0.5f);
            }
        }
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        return img;
    }

    // The cache keeps ownership, so callers must not close the returned font. Null means an
    // unusable path or size, or a failed open.
    TTF_Font* Font(const std::string& path, int size) {
        if (path.empty() || size <= 0) return nullptr;
        auto key = std::make_pair(path, size);
        auto it = fonts_.find(key);
        if (it != fonts_.end()) return it->second;
        TTF_Font* font = TTF_OpenFont(path.c_str(), size);
        // The set is touched only on failure, so a bad path is reported once however many sizes
        // are asked for.
        if (!font && reported_.insert(path).second)
            Log::Warning("text", "cannot open font \"{}\": {}", path, TTF_GetError());
        fonts_[key] = font;  // a failure is remembered too, so it is not retried every frame
        return font;
    }

    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::set<std::string> reported_;
};

}  // namespace

std::unique_ptr<TextRasterizer> CreateSdlTextRasterizer() {
    // No rasterizer exists after a failed start, so TTF_Quit runs only to match a successful
    // TTF_Init.
    if (TTF_Init() != 0) {
        Log::Warning("text", "cannot start SDL_ttf: {}", TTF_GetError());
        return nullptr;
    }
    return std::make_unique<SdlTextRasterizer>();
}

}  // namespace engine
