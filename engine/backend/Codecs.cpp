#include "engine/backend/Codecs.h"
#include "engine/backend/SvgScan.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

void SetError(std::string* error, const std::string& what) {
    if (error) *error = what;
}

// Copies any surface into a straight-alpha RGBA image (bytes R, G, B, A on every platform).
Image SurfaceToImage(SDL_Surface* surface) {
    Image out;
    // Already in that layout (as rasterised SVGs are): copied as it is, without a converted twin.
    SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return out;
    out = Image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.At(0, y), src + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    if (rgba != surface) SDL_FreeSurface(rgba);
    return out;
}

// A number in pixels: with a "px" suffix, none, or one the rasteriser does not know (it reads
// those as pixels too); false for the units it converts (in, cm, mm, pt, pc, em, ex, %).
bool ParsePixels(const std::string& s, float& out) {
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    if (end == s.c_str()) return false;
    const std::string unit(end);
    for (const char* other : {"in", "cm", "mm", "pt", "pc", "em", "ex", "%"})
        if (unit.rfind(other, 0) == 0) return false;
    out = v;
    return v > 0;
}

}  // namespace

namespace {

// The four numbers of a viewBox ("0 0 100 50", commas allowed); false unless there are four.
bool ParseViewBox(std::string_view value, float box[4]) {
    std::string text(value);
    for (char& c : text)
        if (c == ',') c = ' ';
    return std::sscanf(text.c_str(), "%f %f %f %f", &box[0], &box[1], &box[2], &box[3]) == 4;
}

// The size the <svg> tags declare in pixels (a number with a unit the rasteriser does not know
// is pixels to it), else their viewBox's; false when neither gives one.
bool ReadSvgSize(const std::string& text, float& width, float& height) {
    const std::string_view svgText(text.c_str());  // up to a NUL byte, as the rasteriser reads it
    const SvgRootSize root = ReadSvgRoot(svgText);
    if (root.svgTags == 0 || !root.plain) return false;
    float vw = 0, vh = 0;
    if (root.hasViewBox) {
        float box[4] = {};
        if (ParseViewBox(root.viewBox, box)) vw = box[2], vh = box[3];
    }
    float pw = 0, ph = 0;
    const bool pxW = root.hasWidth && ParsePixels(std::string(root.width), pw);
    const bool pxH = root.hasHeight && ParsePixels(std::string(root.height), ph);
    width = pxW ? pw : vw;
    height = pxH ? ph : vh;
    return width > 0 && height > 0;
}

// The raster IMG_LoadSizedSVG_RW makes for a picture of `w` x `h` asked for at `width` x
// `height` (0: follows the other side, or the picture's own).
void SdlRasterSize(double w, double h, int width, int height, int& outW, int& outH) {
    double scale = 1;
    if (width > 0 && height > 0)
        scale = std::min(width / static_cast<double>(w), height / static_cast<double>(h));
    else if (width > 0)
        scale = width / static_cast<double>(w);
    else if (height > 0)
        scale = height / static_cast<double>(h);
    outW = static_cast<int>(std::min(std::ceil(w * scale), 1e9));
    outH = static_cast<int>(std::min(std::ceil(h * scale), 1e9));
}

}  // namespace

std::string SvgWorkProblem(const std::string& svgText, int width, int height) {
    const SvgWork work = EstimateSvgWork(svgText, width, height);
    if (!work.unsafe.empty()) return work.unsafe;
    if (work.work > kMaxSvgWork) {
        char text[200];
        std::snprintf(text, sizeof text,
                      "rasterising it %dx%d would take about %.3g steps (%.3g edges, %.3g dashes), more "
                      "than %.3g",
                      width, height, work.work, work.edges, work.dashes, kMaxSvgWork);
        return text;
    }
    return {};
}

bool ReadImageHeader(const std::string& path, ImageHeader& header, std::string* error) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        SetError(error, SDL_GetError());
        return false;
    }
    const Sint64 size = SDL_RWsize(rw);
    auto read = [&](Sint64 at, unsigned char* out, size_t n) {
        return SDL_RWseek(rw, at, RW_SEEK_SET) == at && SDL_RWread(rw, out, 1, n) == n;
    };
    auto be16 = [](const unsigned char* p) { return (p[0] << 8) | p[1]; };
    unsigned char head[24] = {};
    bool ok = false;
    if (read(0, head, 24) && std::memcmp(head, "\x89PNG\r\n\x1a\n", 8) == 0 &&
        std::memcmp(head + 12, "IHDR", 4) == 0) {
        auto be32 = [](const unsigned char* p) {
            return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
        };
        header = {ImageHeader::Kind::Png, static_cast<int>(std::min<uint32_t>(be32(head + 16), INT32_MAX)),
                  static_cast<int>(std::min<uint32_t>(be32(head + 20), INT32_MAX))};
        ok = true;
    } else if (read(0, head, 3) && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) {
        // JPEG: segments of marker and length up to the frame header that gives the size.
        for (Sint64 at = 2; at + 4 <= size;) {
            unsigned char m[4];
            if (!read(at, m, 4) || m[0] != 0xFF) break;
            const int marker = m[1];
            if (marker == 0xFF) {  // fill byte
                ++at;
                continue;
            }
            if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // no length
                at += 2;
                continue;
            }
            const int length = be16(m + 2);
            const bool frame =
                marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (frame) {
                unsigned char sof[5];
                if (length >= 7 && read(at + 4, sof, 5)) {
                    header = {ImageHeader::Kind::Jpeg, be16(sof + 3), be16(sof + 1)};
                    ok = true;
                }
                break;
            }
            if (marker == 0xDA || marker == 0xD9 || length < 2) break;  // image data before any frame
            at += 2 + length;
        }
        if (!ok) SetError(error, "a JPEG without a frame header");
        SDL_RWclose(rw);
        return ok;
    }
    SDL_RWclose(rw);
    if (!ok) SetError(error, "not a PNG or JPEG picture");
    return ok;
}

Image LoadImageFile(const std::string& path, std::string* error) {
    ImageHeader header;
    if (!ReadImageHeader(path, header, error)) return {};
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        SetError(error, SDL_GetError());
        return {};
    }
    // The decoder of the kind the header was read as, whatever the file is named.
    SDL_Surface* surface = header.kind == ImageHeader::Kind::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    if (!surface) {
        SetError(error, IMG_GetError());
        return {};
    }
    Image out = SurfaceToImage(surface);
    SDL_FreeSurface(surface);
    if (out.empty()) SetError(error, SDL_GetError());
    return out;
}

Image RasterizeSvg(const std::string& svgText, int width, int height, std::string* error) {
    // The rasteriser reads the text as a C string: what follows a NUL byte is not there for it,
    // nor for the checks below.
    if (const size_t nul = svgText.find('\0'); nul != std::string::npos)
        return RasterizeSvg(svgText.substr(0, nul), width, height, error);
    if (svgText.find("<svg") == std::string::npos) {
        SetError(error, "not an SVG document");
        return {};
    }
    // SDL_image 2.6 leaks the parsed document when it has no size, so refuse those here; the
    // size is the rasteriser's own (a nested <svg> may set it, in any unit).
    double declaredW = 0, declaredH = 0;
    if (!SvgRasterizerSize(svgText, declaredW, declaredH)) {
        SetError(error, "the SVG declares no plain size (width/height or viewBox)");
        return {};
    }
    int rasterW = 0, rasterH = 0;
    SdlRasterSize(declaredW, declaredH, width, height, rasterW, rasterH);
    if (std::string problem = SvgWorkProblem(svgText, rasterW, rasterH); !problem.empty()) {
        SetError(error, problem);
        return {};
    }
    SDL_RWops* rw = SDL_RWFromConstMem(svgText.data(), static_cast<int>(svgText.size()));
    if (!rw) {
        SetError(error, SDL_GetError());
        return {};
    }
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, std::max(0, width), std::max(0, height));
    SDL_RWclose(rw);
    if (!surface) {
        SetError(error, IMG_GetError());
        return {};
    }
    Image out = SurfaceToImage(surface);
    SDL_FreeSurface(surface);
    return out;
}

namespace {

// A "%" anywhere but in a gradient stop's offset: the name before the "=" it follows.
bool HasViewPercent(const std::string& text) {
    for (size_t p = text.find('%'); p != std::string::npos; p = text.find('%', p + 1)) {
        const size_t eq = text.rfind('=', p);
        if (eq == std::string::npos) return true;
        size_t nameEnd = eq;
        while (nameEnd > 0 && std::isspace(static_cast<unsigned char>(text[nameEnd - 1]))) --nameEnd;
        size_t nameStart = nameEnd;
        while (nameStart > 0 &&
               (std::isalnum(static_cast<unsigned char>(text[nameStart - 1])) || text[nameStart - 1] == '-'))
            --nameStart;
        if (text.compare(nameStart, nameEnd - nameStart, "offset") != 0) return true;
    }
    return false;
}

}  // namespace

Image RasterizeSvgRows(const std::string& svgText, int height, int firstRow, int rowCount,
                       std::string* error) {
    if (const size_t nul = svgText.find('\0'); nul != std::string::npos)
        return RasterizeSvgRows(svgText.substr(0, nul), height, firstRow, rowCount, error);
    float w = 0, h = 0;
    if (height <= 0 || rowCount <= 0 || firstRow < 0 || firstRow + rowCount > height ||
        !ReadSvgSize(svgText, w, h))
        return {};
    // One <svg> tag, which the band's sizing replaces.
    const SvgRootSize sizing0 = ReadSvgRoot(svgText);
    const std::string_view root = sizing0.firstTag;
    if (sizing0.svgTags != 1 || !sizing0.hasViewBox ||
        root.find("preserveAspectRatio") != std::string_view::npos)
        return {};
    float box[4] = {};
    if (!ParseViewBox(sizing0.viewBox, box) || box[2] <= 0 || box[3] <= 0) return {};
    const float minX = box[0], minY = box[1], vw = box[2], vh = box[3];
    if (std::abs(w / vw - h / vh) > 1e-4f * (w / vw)) return {};
    // Percent lengths would be taken of the band's view instead of the whole one.
    if (HasViewPercent(svgText)) return {};

    // The band as a document of its own: the same width, the rows' part of the view.
    const double pixelsPerUnit = static_cast<double>(height) / h;  // of the declared size
    const double unitsPerRow = static_cast<double>(vh) / height;   // of the view
    char sizing[256];
    std::snprintf(sizing, sizeof sizing, " width=\"%.9g\" height=\"%.9g\" viewBox=\"%.9g %.9g %.9g %.9g\"",
                  static_cast<double>(w), rowCount / pixelsPerUnit, static_cast<double>(minX),
                  minY + firstRow * unitsPerRow, static_cast<double>(vw), rowCount * unitsPerRow);
    // The root tag without its own sizing, the band's after its name.
    const size_t start = static_cast<size_t>(root.data() - svgText.data());  // just after '<'
    std::string tag;
    size_t copied = 0;
    ForEachSvgAttribute(root, [&](const SvgAttribute& a) {
        if (a.name != "width" && a.name != "height" && a.name != "viewBox") return;
        tag.append(root.substr(copied, a.begin - copied));
        copied = a.end;
    });
    tag.append(root.substr(copied));
    tag.insert(tag.find("svg") + 3, sizing);
    const std::string band = svgText.substr(0, start) + tag + svgText.substr(start + root.size());
    Image rows = RasterizeSvg(band, 0, rowCount, error);
    if (rows.empty() || rows.height < rowCount) return {};
    if (rows.height > rowCount) {  // a rounding row too many
        rows.pixels.resize(static_cast<size_t>(rows.width) * rowCount * 4);
        rows.height = rowCount;
    }
    return rows;
}

bool SvgNaturalSize(const std::string& svgText, float& width, float& height) {
    return ReadSvgSize(svgText, width, height);
}

void CleanUpThreadState() {
    SDL_TLSCleanup();
}

void PrepareDecodingThreads() {
    // Held for the whole run: a few dozen bytes each. Thread-safe (a function's static).
    [[maybe_unused]] static const bool kept = [] {
        for (Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888}) SDL_AllocFormat(format);
        return true;
    }();
}

}  // namespace engine
