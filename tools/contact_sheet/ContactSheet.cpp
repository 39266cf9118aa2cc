// contact_sheet OUT.png COLUMNS THUMB_WIDTH A.png [B.png ...]: every picture scaled to THUMB_WIDTH
// pixels wide (its own aspect kept), laid out COLUMNS to a row on a dark sheet, each with its file
// name (without the folder and ".png") written under it, so a person can look over every screen of
// the atlas at once and find the single picture by its name. Exit 0 when the sheet was written, 2
// when an argument is wrong, a picture does not load or the sheet cannot be written.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/backend/Codecs.h"
#include "engine/platform/Platform.h"

namespace {

// A 3x5 pixel font for the labels: upper-case letters, digits and a few marks, one row of three
// bits per line, top to bottom. Lower case is drawn as upper case; anything else as a space.
struct Glyph {
    char c;
    unsigned char rows[5];
};
const Glyph kFont[] = {
    {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}}, {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}},
    {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}}, {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}},
    {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 2}}, {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}},
    {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}}, {'O', {2, 5, 5, 5, 2}}, {'P', {6, 5, 6, 4, 4}},
    {'Q', {2, 5, 5, 6, 3}}, {'R', {6, 5, 6, 5, 5}}, {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}},
    {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}}, {'W', {5, 5, 7, 7, 5}}, {'X', {5, 5, 2, 5, 5}},
    {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}}, {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}},
    {'2', {6, 1, 2, 4, 7}}, {'3', {6, 1, 2, 1, 6}}, {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 6, 1, 6}},
    {'6', {3, 4, 7, 5, 7}}, {'7', {7, 1, 2, 2, 2}}, {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 6}},
    {'-', {0, 0, 7, 0, 0}}, {'_', {0, 0, 0, 0, 7}}, {'.', {0, 0, 0, 0, 2}}, {'x', {0, 5, 2, 5, 0}},
};

const Glyph* Find(char c) {
    if (c == 'x') return &kFont[sizeof kFont / sizeof kFont[0] - 1];  // "540x960" reads better small
    const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph& g : kFont)
        if (g.c == up) return &g;
    return nullptr;
}

void Fill(engine::Image& sheet, int x0, int y0, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    for (int y = std::max(0, y0); y < std::min(sheet.height, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(sheet.width, x0 + w); ++x) {
            uint8_t* p = sheet.At(x, y);
            p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
        }
}

// Writes `text` at (x, y) with each font pixel `px` sheet pixels square; stops at `maxWidth`.
void Label(engine::Image& sheet, int x, int y, int px, int maxWidth, const std::string& text) {
    const int advance = 4 * px;
    for (size_t i = 0; i < text.size() && static_cast<int>(i + 1) * advance <= maxWidth; ++i) {
        const Glyph* g = Find(text[i]);
        if (!g) continue;
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (g->rows[row] & (4 >> col))
                    Fill(sheet, x + static_cast<int>(i) * advance + col * px, y + row * px, px, px, 240, 240,
                         240);
    }
}

// Box-filtered copy of `src` into a `w` x `h` area of `sheet` at (x0, y0).
void Blit(engine::Image& sheet, const engine::Image& src, int x0, int y0, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx0 = x * src.width / w, sx1 = std::max(sx0 + 1, (x + 1) * src.width / w);
            const int sy0 = y * src.height / h, sy1 = std::max(sy0 + 1, (y + 1) * src.height / h);
            unsigned sum[3] = {0, 0, 0}, n = 0;
            for (int sy = sy0; sy < sy1; ++sy)
                for (int sx = sx0; sx < sx1; ++sx) {
                    const uint8_t* p = src.At(sx, sy);
                    for (int c = 0; c < 3; ++c) sum[c] += p[c];
                    ++n;
                }
            uint8_t* d = sheet.At(x0 + x, y0 + y);
            for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>(sum[c] / n);
            d[3] = 255;
        }
}

std::string Stem(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) name.resize(name.size() - 4);
    return name;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: contact_sheet OUT.png COLUMNS THUMB_WIDTH A.png [B.png ...]\n");
        return 2;
    }
    const int columns = std::atoi(argv[2]), thumbW = std::atoi(argv[3]);
    if (columns < 1 || columns > 64 || thumbW < 16 || thumbW > 2048) {
        std::fprintf(stderr, "contact_sheet: COLUMNS is 1..64 and THUMB_WIDTH 16..2048\n");
        return 2;
    }
    std::vector<engine::Image> pictures;
    std::vector<std::string> names;
    int thumbH = 0;
    for (int i = 4; i < argc; ++i) {
        std::string error;
        engine::Image image = engine::LoadImageFile(argv[i], &error);
        if (image.empty()) {
            std::fprintf(stderr, "contact_sheet: cannot read %s: %s\n", argv[i], error.c_str());
            return 2;
        }
        thumbH = std::max(thumbH, thumbW * image.height / image.width);
        pictures.push_back(std::move(image));
        names.push_back(Stem(argv[i]));
    }
    const int px = 2, labelH = 5 * px + 8, gap = 8;
    const int count = static_cast<int>(pictures.size());
    const int rows = (count + columns - 1) / columns, cols = std::min(columns, count);
    engine::Image sheet(gap + cols * (thumbW + gap), gap + rows * (thumbH + labelH + gap));
    Fill(sheet, 0, 0, sheet.width, sheet.height, 40, 40, 48);
    for (int i = 0; i < count; ++i) {
        const int x = gap + (i % columns) * (thumbW + gap), y = gap + (i / columns) * (thumbH + labelH + gap);
        const int h = thumbW * pictures[i].height / pictures[i].width;
        Blit(sheet, pictures[i], x, y, thumbW, h);
        Label(sheet, x, y + thumbH + 4, px, thumbW, names[i]);
    }
    if (!engine::Platform::WritePNG(argv[1], sheet)) {
        std::fprintf(stderr, "contact_sheet: cannot write %s\n", argv[1]);
        return 2;
    }
    return 0;
}
