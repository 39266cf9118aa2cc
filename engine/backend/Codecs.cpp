#include "engine/backend/Codecs.h"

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
#include <regex>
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

// A number with an optional "px" suffix; false for other units or none at all.
bool ParsePixels(const std::string& s, float& out) {
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    if (end == s.c_str()) return false;
    std::string unit(end);
    while (!unit.empty() && unit.back() == ' ') unit.pop_back();
    if (!unit.empty() && unit != "px") return false;
    out = v;
    return v > 0;
}

}  // namespace

namespace {

enum class SvgSize { Known, OtherUnits, Missing };

// The size the <svg> tag declares in pixels. OtherUnits: a width or height in other units and no
// viewBox to fall back on (the rasteriser converts those itself).
SvgSize ReadSvgSize(const std::string& svgText, float& width, float& height) {
    size_t start = svgText.find("<svg");
    if (start == std::string::npos) return SvgSize::Missing;
    size_t end = svgText.find('>', start);
    if (end == std::string::npos) return SvgSize::Missing;
    const std::string tag = svgText.substr(start, end - start);
    // Compiled once: building a regex costs more than rasterising a small sticker's outline.
    auto pattern = [](const char* name) {
        return std::regex(std::string("\\s") + name + "\\s*=\\s*[\"']([^\"']*)[\"']");
    };
    static const std::regex kViewBox = pattern("viewBox"), kWidth = pattern("width"),
                            kHeight = pattern("height");
    auto attribute = [&](const std::regex& re, std::string& value) {
        std::smatch m;
        if (!std::regex_search(tag, m, re)) return false;
        value = m[1];
        return true;
    };
    std::string w, h, viewBox;
    float vw = 0, vh = 0;
    if (attribute(kViewBox, viewBox)) {
        for (char& c : viewBox)
            if (c == ',') c = ' ';
        float minX = 0, minY = 0;
        if (std::sscanf(viewBox.c_str(), "%f %f %f %f", &minX, &minY, &vw, &vh) != 4) vw = vh = 0;
    }
    float pw = 0, ph = 0;
    bool hasW = attribute(kWidth, w), hasH = attribute(kHeight, h);
    bool pxW = hasW && ParsePixels(w, pw), pxH = hasH && ParsePixels(h, ph);
    width = pxW ? pw : vw;
    height = pxH ? ph : vh;
    if (width > 0 && height > 0) return SvgSize::Known;
    bool otherUnits = (hasW && !pxW && std::strtof(w.c_str(), nullptr) > 0) ||
                      (hasH && !pxH && std::strtof(h.c_str(), nullptr) > 0);
    return otherUnits ? SvgSize::OtherUnits : SvgSize::Missing;
}

}  // namespace

Image LoadImageFile(const std::string& path, std::string* error) {
    SDL_Surface* surface = IMG_Load(path.c_str());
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
    if (svgText.find("<svg") == std::string::npos) {
        SetError(error, "not an SVG document");
        return {};
    }
    // SDL_image 2.6 leaks the parsed document when it has no size, so refuse those here.
    float declaredW = 0, declaredH = 0;
    if (ReadSvgSize(svgText, declaredW, declaredH) == SvgSize::Missing) {
        SetError(error, "the SVG declares no size (width/height or viewBox)");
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
    float w = 0, h = 0;
    if (height <= 0 || rowCount <= 0 || firstRow < 0 || firstRow + rowCount > height ||
        ReadSvgSize(svgText, w, h) != SvgSize::Known)
        return {};
    const size_t start = svgText.find("<svg"), end = svgText.find('>', start);
    std::string tag = svgText.substr(start, end - start);
    static const std::regex kViewBox("\\sviewBox\\s*=\\s*[\"']([^\"']*)[\"']");
    static const std::regex kSizing("\\s(width|height|viewBox)\\s*=\\s*[\"'][^\"']*[\"']");
    std::smatch m;
    if (!std::regex_search(tag, m, kViewBox) || tag.find("preserveAspectRatio") != std::string::npos)
        return {};
    std::string viewBox = m[1];
    std::replace(viewBox.begin(), viewBox.end(), ',', ' ');
    float minX = 0, minY = 0, vw = 0, vh = 0;
    if (std::sscanf(viewBox.c_str(), "%f %f %f %f", &minX, &minY, &vw, &vh) != 4 || vw <= 0 || vh <= 0)
        return {};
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
    tag = std::regex_replace(tag, kSizing, "");
    tag.insert(4, sizing);
    const std::string band = svgText.substr(0, start) + tag + svgText.substr(end);
    Image rows = RasterizeSvg(band, 0, rowCount, error);
    if (rows.empty() || rows.height < rowCount) return {};
    if (rows.height > rowCount) {  // a rounding row too many
        rows.pixels.resize(static_cast<size_t>(rows.width) * rowCount * 4);
        rows.height = rowCount;
    }
    return rows;
}

bool SvgNaturalSize(const std::string& svgText, float& width, float& height) {
    return ReadSvgSize(svgText, width, height) == SvgSize::Known;
}

void CleanUpThreadState() {
    SDL_TLSCleanup();
}

}  // namespace engine
