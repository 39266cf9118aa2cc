#pragma once
// Image files in, through SDL_image, in our own types. Nothing here needs a window. Failures
// return an empty image / false and, when `error` is given, say why there. Pictures go out
// through Platform::WritePNG.

#include <string>

#include "engine/render/Image.h"

namespace engine {

// What a bitmap's first bytes say, read without decoding it (so that a small file that would
// decode to gigabytes can be refused first). Only PNG and JPEG are read, by their content,
// whatever the file is named.
struct ImageHeader {
    enum class Kind { Png, Jpeg } kind = Kind::Png;
    int width = 0, height = 0;
};
bool ReadImageHeader(const std::string& path, ImageHeader& header, std::string* error = nullptr);

// A PNG or JPEG as straight-alpha RGBA, decoded as the kind its header says it is.
Image LoadImageFile(const std::string& path, std::string* error = nullptr);

// Rasterises SVG text. With both sides given the picture is scaled to fit inside them keeping
// its aspect; with one side 0 the other follows the aspect; with both 0 it keeps its own size.
Image RasterizeSvg(const std::string& svgText, int width, int height, std::string* error = nullptr);

// Rows [firstRow, firstRow + rowCount) of the picture as RasterizeSvg(svgText, 0, height) draws
// it, so that a large picture can be rasterised in bands on several threads. Empty (without an
// error) when the document cannot be cut so: it needs a viewBox of the same aspect as its size
// and no lengths in percent of the view (gradient stop offsets aside).
Image RasterizeSvgRows(const std::string& svgText, int height, int firstRow, int rowCount,
                       std::string* error = nullptr);

// The most an SVG may cost to rasterise, in the steps of SvgScan.h's estimate. A step measured
// 0.3 to 2.7 ns on a desktop core (dense edges cost the most per step), so this bounds one
// picture between a third of a second and three seconds; the heaviest shipped picture (the
// rainbow sticker at 2048 pixels high) estimates a quarter of it.
constexpr double kMaxSvgWork = 1e9;

// Empty when rasterising `svgText` into a `width` x `height` raster stays within kMaxSvgWork,
// else why not. RasterizeSvg and RasterizeSvgRows refuse such documents with this reason.
std::string SvgWorkProblem(const std::string& svgText, int width, int height);

// The size an SVG declares (width/height attributes in px, else its viewBox); false if unknown.
bool SvgNaturalSize(const std::string& svgText, float& width, float& height);

// Frees what SDL keeps per thread (the error text of every failed decode). A thread we start that
// calls into the functions above calls this just before it ends; SDL frees it only for threads
// it made itself.
void CleanUpThreadState();

// Called before threads start decoding: SDL shares one description of each pixel format among
// all surfaces, made when the first surface of that format is and freed with the last, under a
// lock of its own. Kept alive from here on, the ones decoded pictures use are made once, on this
// thread, instead of over and over by whichever worker comes first (which is also what the
// thread checker can follow: it does not see inside SDL's lock).
void PrepareDecodingThreads();

}  // namespace engine
