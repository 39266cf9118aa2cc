#pragma once
// Reading an SVG document the way the rasteriser (SDL_image's nanosvg) reads it, without running
// it: its tags and attributes, and an estimate of what rasterising it would cost. Everything here
// is linear in the text and uses no recursion, so a hostile document (a 50 KB attribute, a
// million-point path) costs no more than reading it.
//
// The rasteriser has no bound of its own: a stroke dashed at a tenth of a pixel makes millions of
// dashes (or never ends, when the dashes are too short to move a float coordinate), and a shape
// with many long edges costs the square of their number (every edge is sorted into the list of
// those that cross each scanline). The estimate counts what it would make: flattened segments,
// edges (stroke sides, joins, caps, dashes), the scanlines they cross and the pixels they fill.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct SvgTag {
    std::string_view name;     // "path", "g", ...; empty for <?...?> and <!...>
    std::string_view text;     // between '<' and '>', the name included
    bool closing = false;      // </g>
    bool selfClosing = false;  // <path .../> (a '/' where an attribute would start)
};

// Every tag in document order, split as the rasteriser splits them: a tag ends at the first '>'
// (quotes do not protect one).
void ForEachSvgTag(std::string_view document, const std::function<void(const SvgTag&)>& visit);

// The attributes of a tag's text in order: `name`, `value` (without its quotes) and where the
// attribute lies in `text` (from the space before its name to its closing quote).
struct SvgAttribute {
    std::string_view name, value;
    size_t begin = 0, end = 0;
};
// As the rasteriser's reader: a name runs to a space or '='; whatever follows up to the first
// quote is skipped; the value runs to the same quote (or the tag's end). A '/' where a name
// would start ends the element (`*ended`, if given) and the attributes.
void ForEachSvgAttribute(std::string_view tagText, const std::function<void(const SvgAttribute&)>& visit,
                         bool* ended = nullptr);
// The value of attribute `name`, false when the tag has none.
bool FindSvgAttribute(std::string_view tagText, std::string_view name, std::string_view& value);

// The sizing of the document as the rasteriser ends up with it: every <svg> tag sets the
// attributes it names, a nested one overriding the outer one's.
struct SvgRootSize {
    std::string_view width, height, viewBox;
    bool hasWidth = false, hasHeight = false, hasViewBox = false;
    int svgTags = 0;
    std::string_view firstTag;  // the text of the first <svg> tag
    // Every width and height a plain number with at most px, pt, pc, mm, cm or in after it, every
    // viewBox four plain numbers: how the rasteriser reads anything else (leading spaces, long
    // numbers, em, %) is not worth copying, and such a size is refused.
    bool plain = true;
};
SvgRootSize ReadSvgRoot(std::string_view document);
// The size the rasteriser gives the picture before it is scaled: the width and height in their
// units, else the viewBox's. False when that is not a positive size or not written plainly (none
// at all: it would then guess from the shapes, which SDL_image 2.6 may leak).
bool SvgRasterizerSize(std::string_view document, double& width, double& height);

// What rasterising the document into a `width` x `height` raster would make. `work` is in steps
// of the rasteriser's inner loops (about a nanosecond each on a desktop core, a few on a phone).
struct SvgWork {
    double shapes = 0;
    double edges = 0;
    double dashes = 0;
    double largestShapeEdges = 0;
    double work = 0;
    // Set when the rasteriser must not see the document at all: a dash pattern so short against
    // its coordinates that a float position cannot advance by it (it would loop without end), or
    // a style rule left open (its reader follows a null pointer when a shape uses the class).
    std::string unsafe;
};
SvgWork EstimateSvgWork(std::string_view document, int width, int height);

}  // namespace engine
