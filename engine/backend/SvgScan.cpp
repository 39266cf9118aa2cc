#include "engine/backend/SvgScan.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace engine {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

void ForEachSvgTag(std::string_view doc, const std::function<void(const SvgTag&)>& visit) {
    for (size_t open = doc.find('<'); open != std::string_view::npos;) {
        const size_t close = doc.find('>', open + 1);
        if (close == std::string_view::npos) return;
        SvgTag tag;
        tag.text = doc.substr(open + 1, close - open - 1);
        size_t i = 0;
        while (i < tag.text.size() && IsSpace(tag.text[i])) ++i;
        if (i < tag.text.size() && tag.text[i] == '/') {
            tag.closing = true;
            ++i;
        }
        if (i < tag.text.size() && tag.text[i] != '?' && tag.text[i] != '!') {
            // The name runs to the first space: "<rect/>" is no rect to the rasteriser.
            size_t end = i;
            while (end < tag.text.size() && !IsSpace(tag.text[end])) ++end;
            tag.name = tag.text.substr(i, end - i);
            // A '/' where an attribute would start ends the element.
            if (!tag.closing) {
                bool ended = false;
                ForEachSvgAttribute(
                    tag.text, [](const SvgAttribute&) {}, &ended);
                tag.selfClosing = ended;
            }
        }
        visit(tag);
        open = doc.find('<', close + 1);
    }
}

void ForEachSvgAttribute(std::string_view text, const std::function<void(const SvgAttribute&)>& visit,
                         bool* ended) {
    size_t i = 0;
    // Past the tag's name.
    while (i < text.size() && IsSpace(text[i])) ++i;
    if (i < text.size() && text[i] == '/') ++i;
    while (i < text.size() && !IsSpace(text[i])) ++i;
    while (i < text.size()) {
        const size_t begin = i;
        while (i < text.size() && IsSpace(text[i])) ++i;
        if (i >= text.size()) break;
        if (text[i] == '/') {
            if (ended) *ended = true;
            break;
        }
        const size_t nameStart = i;
        while (i < text.size() && !IsSpace(text[i]) && text[i] != '=') ++i;
        const std::string_view name = text.substr(nameStart, i - nameStart);
        if (i < text.size()) ++i;  // the space or '=' after the name
        // Whatever comes before the first quote is skipped, as the rasteriser's reader does.
        while (i < text.size() && text[i] != '"' && text[i] != '\'') ++i;
        if (i >= text.size()) break;
        const char quote = text[i++];
        const size_t valueStart = i;
        size_t valueEnd = text.find(quote, valueStart);
        if (valueEnd == std::string_view::npos) valueEnd = text.size();
        i = std::min(valueEnd + 1, text.size());
        visit({name, text.substr(valueStart, valueEnd - valueStart), begin, i});
    }
}

bool FindSvgAttribute(std::string_view text, std::string_view name, std::string_view& value) {
    bool found = false;
    ForEachSvgAttribute(text, [&](const SvgAttribute& a) {
        if (!found && a.name == name) {
            value = a.value;
            found = true;
        }
    });
    return found;
}

namespace {

// A number written plainly: sign, digits, fraction, exponent, and no more than 32 characters
// (the rasteriser's reader keeps 63 and has its own conversion; within this both agree).
size_t PlainNumber(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const size_t digits = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    size_t whole = i - digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        const size_t fraction = i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
        whole += i - fraction;
    }
    if (whole == 0) return 0;
    if (i + 1 < s.size() && (s[i] == 'e' || s[i] == 'E') && s[i + 1] != 'm' && s[i + 1] != 'x') {
        size_t e = i + 1;
        if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
        const size_t expDigits = e;
        while (e < s.size() && std::isdigit(static_cast<unsigned char>(s[e]))) ++e;
        if (e == expDigits) return 0;
        i = e;
    }
    return i <= 32 ? i : 0;
}

// A width or height written plainly: a number and at most a unit the reader knows by name.
bool PlainLength(std::string_view v) {
    const size_t n = PlainNumber(v);
    if (n == 0) return false;
    const std::string_view unit = v.substr(n);
    for (const char* known : {"", "px", "pt", "pc", "mm", "cm", "in"})
        if (unit == known) return true;
    return false;
}

// Four plain numbers apart by spaces or commas.
bool PlainViewBox(std::string_view v) {
    size_t i = 0;
    for (int k = 0; k < 4; ++k) {
        while (k > 0 && i < v.size() && (IsSpace(v[i]) || v[i] == ',')) ++i;
        const size_t n = PlainNumber(v.substr(i));
        if (n == 0) return false;
        i += n;
    }
    while (i < v.size() && IsSpace(v[i])) ++i;
    return i == v.size();
}

}  // namespace

SvgRootSize ReadSvgRoot(std::string_view doc) {
    SvgRootSize root;
    bool inDefs = false;  // the reader skips all but gradients (and style sheets) in <defs>
    ForEachSvgTag(doc, [&](const SvgTag& tag) {
        if (tag.name == "defs") inDefs = !tag.closing && !tag.selfClosing;
        if (inDefs || tag.closing || tag.name != "svg") return;
        if (root.svgTags++ == 0) root.firstTag = tag.text;
        ForEachSvgAttribute(tag.text, [&](const SvgAttribute& a) {
            if (a.name == "width") root.width = a.value, root.hasWidth = true;
            if (a.name == "height") root.height = a.value, root.hasHeight = true;
            if (a.name == "viewBox") root.viewBox = a.value, root.hasViewBox = true;
            if ((a.name == "width" || a.name == "height") && !PlainLength(a.value)) root.plain = false;
            if (a.name == "viewBox" && !PlainViewBox(a.value)) root.plain = false;
        });
    });
    return root;
}

namespace {

// --- Numbers and transforms -------------------------------------------------------------------

// A number as the rasteriser's reader takes one: sign, digits, fraction, exponent. False (and
// `pos` past one character) where none starts.
bool ReadNumber(std::string_view s, size_t& pos, double& out) {
    while (pos < s.size() && (IsSpace(s[pos]) || s[pos] == ',')) ++pos;
    const size_t start = pos;
    size_t i = pos;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const size_t digits = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    }
    if (i == digits || (i == digits + 1 && s[digits] == '.')) {
        pos = start;
        return false;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t e = i + 1;
        if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
        if (e < s.size() && std::isdigit(static_cast<unsigned char>(s[e]))) {
            i = e;
            while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
        }
    }
    // strtod wants a terminated string; numbers are short, anything longer is cut (and is
    // nonsense anyway).
    char buffer[64];
    const size_t n = std::min(i - start, sizeof buffer - 1);
    s.copy(buffer, n, start);
    buffer[n] = '\0';
    out = std::strtod(buffer, nullptr);
    pos = i;
    return true;
}

// The four numbers of a viewBox, separated by spaces, commas or '%' as the reader allows.
bool ReadViewBox(std::string_view value, double box[4]) {
    size_t pos = 0;
    for (int n = 0; n < 4; ++n) {
        while (pos < value.size() && value[pos] == '%') ++pos;
        if (!ReadNumber(value, pos, box[n])) return false;
    }
    return true;
}

struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;  // x' = a x + c y + e, y' = b x + d y + f
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,     a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.e + c * o.f + e, b * o.e + d * o.f + f};
    }
    void Apply(double x, double y, double& ox, double& oy) const {
        ox = a * x + c * y + e;
        oy = b * x + d * y + f;
    }
    // How much lengths grow, on average over the two axes (as the rasteriser scales strokes).
    double AverageScale() const { return (std::hypot(a, b) + std::hypot(c, d)) / 2; }
    double MaxScale() const { return std::max(std::hypot(a, b), std::hypot(c, d)); }
};

Affine ParseTransform(std::string_view s) {
    constexpr double kDegrees = 3.14159265358979323846 / 180;
    Affine m;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && !std::isalpha(static_cast<unsigned char>(s[i]))) ++i;
        const size_t nameStart = i;
        while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i]))) ++i;
        const std::string_view name = s.substr(nameStart, i - nameStart);
        const size_t open = s.find('(', i), close = open == std::string_view::npos ? open : s.find(')', open);
        if (close == std::string_view::npos) break;
        const std::string_view args = s.substr(open + 1, close - open - 1);
        double v[6] = {};
        int n = 0;
        for (size_t p = 0; n < 6 && p < args.size();)
            if (ReadNumber(args, p, v[n]))
                ++n;
            else
                ++p;
        Affine t;
        if (name == "matrix" && n == 6) {
            t = {v[0], v[1], v[2], v[3], v[4], v[5]};
        } else if (name == "translate" && n >= 1) {
            t.e = v[0];
            t.f = n > 1 ? v[1] : 0;
        } else if (name == "scale" && n >= 1) {
            t.a = v[0];
            t.d = n > 1 ? v[1] : v[0];
        } else if (name == "rotate" && n >= 1) {
            const double cs = std::cos(v[0] * kDegrees), sn = std::sin(v[0] * kDegrees);
            const double cx = n >= 3 ? v[1] : 0, cy = n >= 3 ? v[2] : 0;
            t = Affine{1, 0, 0, 1, cx, cy} * Affine{cs, sn, -sn, cs, 0, 0} * Affine{1, 0, 0, 1, -cx, -cy};
        } else if (name == "skewX" && n >= 1) {
            t.c = std::tan(v[0] * kDegrees);
        } else if (name == "skewY" && n >= 1) {
            t.b = std::tan(v[0] * kDegrees);
        }
        m = m * t;
        i = close + 1;
    }
    return m;
}

// --- What a shape makes ------------------------------------------------------------------------

// The rasteriser's flatness tolerance in pixels, its deepest curve subdivision, its samples per
// pixel row.
constexpr double kTolerance = 0.25;
constexpr double kMaxCurveSegments = 1024;
constexpr double kSubsamples = 5;
constexpr double kHuge = 1e300;
// Filling a pixel (coverage, paint, blending) costs several steps of the edge loops.
constexpr double kAreaCost = 4;

double Finite(double v) {
    return std::isfinite(v) ? v : kHuge;
}

// Segments of a round join or cap of radius `r` pixels over half a turn (nsvg__curveDivs).
double CurveDivisions(double r) {
    const float rf = static_cast<float>(r);
    const float da = std::acos(rf / (rf + static_cast<float>(kTolerance))) * 2.0f;
    if (!(da > 0)) return r > 1 ? kHuge : 2;
    return std::max(2.0, std::ceil(3.14159265358979323846 / da));
}

struct Shape {
    double segments = 0;  // after flattening
    double subpaths = 0;
    double length = 0;   // pixels
    double rowSpan = 0;  // pixel rows the segments cross, within the raster
    double minX = kHuge, minY = kHuge, maxX = -kHuge, maxY = -kHuge;
    double maxAbs = 0;
};

class Estimator {
  public:
    Estimator(int width, int height) : width_(width), height_(height) {}

    Affine matrix;  // user units to raster pixels for the element being read

    void BeginShape() { shape_ = Shape{}; }

    void MoveTo(double x, double y) {
        cx_ = sx_ = x;
        cy_ = sy_ = y;
        shape_.subpaths += 1;
        Note(x, y);
    }
    void LineTo(double x, double y) {
        double p[4] = {cx_, cy_, x, y};
        Segment(p, 2, 1);
        cx_ = x, cy_ = y;
    }
    void CurveTo(const double* pts, int count) {  // control points after the current one
        double p[8] = {cx_, cy_};
        for (int i = 0; i < 2 * count; ++i) p[2 + i] = pts[i];
        double length = 0;
        for (int i = 0; i < count; ++i) length += Distance(p + 2 * i, p + 2 * i + 2);
        Segment(p, count + 1,
                std::min(kMaxCurveSegments, std::max(1.0, 2 * std::ceil(std::sqrt(Finite(length))))));
        cx_ = pts[2 * count - 2], cy_ = pts[2 * count - 1];
    }
    void Close() { LineTo(sx_, sy_); }
    double x() const { return cx_; }
    double y() const { return cy_; }

    // Adds the shape's cost, stroked (when the document strokes anything) with the widest
    // stroke and the shortest dash pattern the document names.
    void EndShape(bool stroked, double strokeWidth, double dashPeriod) {
        const Shape& s = shape_;
        if (s.segments <= 0) return;
        const double scale = Finite(matrix.AverageScale());
        double edges = s.segments + s.subpaths;
        double span = s.rowSpan * kSubsamples;
        double area = Area(s, 0);
        if (stroked) {
            const double w = Finite(strokeWidth * scale);
            const double divisions = CurveDivisions(w / 2);
            const double joinRows = std::min(std::max(w, 1.0), static_cast<double>(height_)) * kSubsamples;
            double dashes = 0;
            if (dashPeriod > 0) {
                const double period = dashPeriod * scale;
                dashes = period > 0 ? Finite(s.length / period) : kHuge;
                // A float position at |x| moves by at least |x| / 2^23: shorter dashes never
                // get anywhere.
                if (!(period > s.maxAbs * 1e-5) && result.unsafe.empty())
                    result.unsafe = "its dash pattern is too short for its coordinates";
                result.dashes += dashes;
            }
            const double joinEdges =
                s.segments * divisions + s.subpaths * 2 * divisions + dashes * (4 + 2 * divisions);
            edges += 2 * s.segments + joinEdges;
            span += 2 * s.rowSpan * kSubsamples + joinEdges * joinRows;
            area += Area(s, w / 2);
        }
        edges = Finite(edges);
        const double rows =
            std::max(kSubsamples, Rows(s, stroked ? strokeWidth * scale / 2 : 0) * kSubsamples);
        const double active = std::min(edges, Finite(span) / rows);
        result.shapes += 1;
        result.edges += edges;
        result.largestShapeEdges = std::max(result.largestShapeEdges, edges);
        // Sorting the edges, walking the active ones on every sample row, inserting each new one
        // in x order among those active, flattening, and filling the covered pixels.
        result.work +=
            Finite(edges * std::log2(edges + 2) + span + edges * active + 4 * s.segments + kAreaCost * area);
    }

    SvgWork result;

  private:
    static double Distance(const double* p, const double* q) { return std::hypot(q[0] - p[0], q[1] - p[1]); }

    void Note(double ux, double uy) {
        double x = 0, y = 0;
        matrix.Apply(ux, uy, x, y);
        Shape& s = shape_;
        if (!std::isfinite(x) || !std::isfinite(y)) {
            s.maxAbs = kHuge;
            s.minX = s.minY = -kHuge;
            s.maxX = s.maxY = kHuge;
            return;
        }
        s.minX = std::min(s.minX, x), s.maxX = std::max(s.maxX, x);
        s.minY = std::min(s.minY, y), s.maxY = std::max(s.maxY, y);
        s.maxAbs = std::max({s.maxAbs, std::abs(x), std::abs(y)});
    }

    // `count` points (user units) from the current one, flattened into `segments` segments.
    void Segment(const double* p, int count, double segments) {
        double px[8], py[8];
        for (int i = 0; i < count; ++i) {
            matrix.Apply(p[2 * i], p[2 * i + 1], px[i], py[i]);
            Note(p[2 * i], p[2 * i + 1]);
        }
        double length = 0, top = kHuge, bottom = -kHuge;
        for (int i = 0; i < count; ++i) {
            if (i > 0) length += std::hypot(px[i] - px[i - 1], py[i] - py[i - 1]);
            top = std::min(top, Finite(py[i]) == kHuge ? -kHuge : py[i]);
            bottom = std::max(bottom, Finite(py[i]));
        }
        Shape& s = shape_;
        s.segments += segments;
        s.length = Finite(s.length + Finite(length));
        s.rowSpan += std::max(0.0, std::min(bottom, static_cast<double>(height_)) - std::max(top, 0.0));
    }

    double Rows(const Shape& s, double grow) const {
        return std::max(0.0,
                        std::min(s.maxY + grow, static_cast<double>(height_)) - std::max(s.minY - grow, 0.0));
    }
    double Area(const Shape& s, double grow) const {
        const double w = std::max(
            0.0, std::min(s.maxX + grow, static_cast<double>(width_)) - std::max(s.minX - grow, 0.0));
        return w * Rows(s, grow);
    }

    int width_, height_;
    Shape shape_;
    double cx_ = 0, cy_ = 0, sx_ = 0, sy_ = 0;
};

// --- Geometry of the shape elements ----------------------------------------------------------

int Arguments(char command) {
    switch (std::tolower(static_cast<unsigned char>(command))) {
        case 'm':
        case 'l':
        case 't':
            return 2;
        case 'h':
        case 'v':
            return 1;
        case 'c':
            return 6;
        case 's':
        case 'q':
            return 4;
        case 'a':
            return 7;
        default:
            return 0;
    }
}

void ReadPath(std::string_view d, Estimator& out) {
    char command = 0;
    double args[7];
    size_t i = 0;
    while (i < d.size()) {
        while (i < d.size() && (IsSpace(d[i]) || d[i] == ',')) ++i;
        if (i >= d.size()) break;
        if (std::isalpha(static_cast<unsigned char>(d[i])) && d[i] != 'e' && d[i] != 'E') {
            command = d[i++];
            if (command == 'z' || command == 'Z') {
                out.Close();
                command = 0;
            } else if (Arguments(command) == 0) {
                command = 0;
            }
            continue;
        }
        if (!command) {  // numbers with no command: the reader skips them
            double skipped = 0;
            if (!ReadNumber(d, i, skipped)) ++i;
            continue;
        }
        const int n = Arguments(command);
        const size_t start = i;
        int got = 0;
        for (; got < n; ++got) {
            const bool flag =
                std::tolower(static_cast<unsigned char>(command)) == 'a' && (got == 3 || got == 4);
            while (i < d.size() && (IsSpace(d[i]) || d[i] == ',')) ++i;
            if (flag && i < d.size() && (d[i] == '0' || d[i] == '1')) {
                args[got] = d[i++] - '0';
            } else if (!ReadNumber(d, i, args[got])) {
                break;
            }
        }
        if (got < n) {
            // Not a number ('e' alone, a stray byte): step over it, unless it starts a command.
            if (i == start && !(std::isalpha(static_cast<unsigned char>(d[i])) && d[i] != 'e' && d[i] != 'E'))
                ++i;
            continue;
        }
        const bool rel = std::islower(static_cast<unsigned char>(command));
        const double x0 = rel ? out.x() : 0, y0 = rel ? out.y() : 0;
        switch (std::tolower(static_cast<unsigned char>(command))) {
            case 'm':
                out.MoveTo(x0 + args[0], y0 + args[1]);
                command = rel ? 'l' : 'L';  // further pairs are lines
                break;
            case 'l':
            case 't':
                out.LineTo(x0 + args[0], y0 + args[1]);
                break;
            case 'h':
                out.LineTo(x0 + args[0], out.y());
                break;
            case 'v':
                out.LineTo(out.x(), y0 + args[0]);
                break;
            case 'c': {
                const double p[6] = {x0 + args[0], y0 + args[1], x0 + args[2],
                                     y0 + args[3], x0 + args[4], y0 + args[5]};
                out.CurveTo(p, 3);
                break;
            }
            case 's':
            case 'q': {
                const double p[4] = {x0 + args[0], y0 + args[1], x0 + args[2], y0 + args[3]};
                out.CurveTo(p, 2);
                break;
            }
            case 'a': {
                // Up to four curves of a quarter turn each, around a circle no smaller than half
                // the chord: bounded by the circle's box.
                const double ex = x0 + args[5], ey = y0 + args[6];
                const double chord = std::hypot(ex - out.x(), ey - out.y());
                const double r = std::max({std::abs(args[0]), std::abs(args[1]), chord / 2});
                const double sx = out.x(), sy = out.y();
                for (int q = 0; q < 4; ++q) {
                    const double p[6] = {sx - r, sy - r, sx + r, sy + r, q == 3 ? ex : sx, q == 3 ? ey : sy};
                    out.CurveTo(p, 3);
                }
                break;
            }
        }
    }
}

void ReadPoints(std::string_view points, bool closed, Estimator& out) {
    size_t i = 0;
    bool first = true;
    double x = 0, y = 0;
    while (i < points.size()) {
        if (!ReadNumber(points, i, x)) {
            ++i;
            continue;
        }
        if (!ReadNumber(points, i, y)) break;
        if (first)
            out.MoveTo(x, y);
        else
            out.LineTo(x, y);
        first = false;
    }
    if (closed && !first) out.Close();
}

double Number(std::string_view tag, std::string_view name) {
    std::string_view value;
    double v = 0;
    size_t pos = 0;
    if (FindSvgAttribute(tag, name, value) && ReadNumber(value, pos, v)) return v;
    return 0;
}

// Four quarter curves around the box centred on (cx, cy).
void Ellipse(double cx, double cy, double rx, double ry, Estimator& out) {
    out.MoveTo(cx + rx, cy);
    const double corners[4][2] = {{cx, cy + ry}, {cx - rx, cy}, {cx, cy - ry}, {cx + rx, cy}};
    double px = cx + rx, py = cy;
    for (const auto& end : corners) {
        const double p[6] = {px, end[1], end[0], py, end[0], end[1]};
        out.CurveTo(p, 3);
        px = end[0], py = end[1];
    }
}

// --- Styles the whole document names ---------------------------------------------------------

// The values given to `property` anywhere: as an attribute, in a style attribute or in a
// style sheet.
template <class Fn>
void ForEachPropertyValue(std::string_view doc, std::string_view property, Fn fn) {
    for (size_t at = doc.find(property); at != std::string_view::npos; at = doc.find(property, at + 1)) {
        size_t i = at + property.size();
        if (i < doc.size() && (doc[i] == '-' || std::isalnum(static_cast<unsigned char>(doc[i]))))
            continue;  // a longer name ("stroke-width" when looking for "stroke")
        while (i < doc.size() && IsSpace(doc[i])) ++i;
        if (i >= doc.size() || (doc[i] != '=' && doc[i] != ':')) continue;
        ++i;
        while (i < doc.size() && (IsSpace(doc[i]) || doc[i] == '"' || doc[i] == '\'')) ++i;
        size_t end = i;
        while (end < doc.size() && doc[end] != '"' && doc[end] != '\'' && doc[end] != ';' &&
               doc[end] != '}' && doc[end] != '>')
            ++end;
        fn(doc.substr(i, end - i));
    }
}

struct DocumentStyle {
    bool stroked = false;
    double strokeWidth = 1;
    double dashPeriod = 0;  // the shortest dash pattern, 0: none
};

DocumentStyle ReadStyle(std::string_view doc) {
    DocumentStyle style;
    ForEachPropertyValue(doc, "stroke", [&](std::string_view v) {
        while (!v.empty() && IsSpace(v.back())) v.remove_suffix(1);
        if (!v.empty() && v != "none" && v != "transparent") style.stroked = true;
    });
    ForEachPropertyValue(doc, "stroke-width", [&](std::string_view v) {
        size_t pos = 0;
        double w = 0;
        if (ReadNumber(v, pos, w)) style.strokeWidth = std::max(style.strokeWidth, Finite(std::abs(w)));
    });
    ForEachPropertyValue(doc, "stroke-dasharray", [&](std::string_view v) {
        double sum = 0;
        int count = 0;
        for (size_t pos = 0; pos < v.size() && count < 8;) {
            double d = 0;
            if (ReadNumber(v, pos, d)) {
                sum += std::abs(d);
                ++count;
            } else {
                ++pos;
            }
        }
        if (!(sum > 1e-6)) return;  // the rasteriser draws such a stroke solid
        if (count & 1) sum *= 2;
        if (style.dashPeriod == 0 || sum < style.dashPeriod) style.dashPeriod = sum;
    });
    return style;
}

// The map from user units to raster pixels that the <svg> tags set: the viewBox fitted into
// the raster, centred (the default "xMidYMid meet"), else the declared size scaled to the raster.
Affine RasterMap(std::string_view doc, const SvgRootSize& root, int width, int height) {
    double box[4] = {};
    if (root.hasViewBox && ReadViewBox(root.viewBox, box) && box[2] > 0 && box[3] > 0) {
        const double s = std::min(width / box[2], height / box[3]);
        return {s, 0, 0, s, -box[0] * s + (width - box[2] * s) / 2, -box[1] * s + (height - box[3] * s) / 2};
    }
    double w = 0, h = 0;
    const double s = SvgRasterizerSize(doc, w, h) ? std::min(width / w, height / h) : 1;
    return {s, 0, 0, s, 0, 0};
}

// A length as the rasteriser reads one in pixels (96 a inch, 12-pixel type, a number with a
// unit it does not know taken as pixels); -1 for percent, 0 when there is no number.
double Length(std::string_view value) {
    size_t pos = 0;
    double v = 0;
    if (!ReadNumber(value, pos, v)) return 0;
    const std::string_view unit = value.substr(pos);
    auto is = [&](const char* u) { return unit.substr(0, std::strlen(u)) == u; };
    if (is("px")) return v;
    if (is("pt")) return v / 72 * 96;
    if (is("pc")) return v / 6 * 96;
    if (is("mm")) return v / 25.4 * 96;
    if (is("cm")) return v / 2.54 * 96;
    if (is("in")) return v * 96;
    if (is("em")) return v * 12;
    if (is("ex")) return v * 12 * 0.52;
    if (is("%")) return -1;
    return v;
}

}  // namespace

namespace {

// Whether a style sheet opens a rule with '{' and never closes it. The reader takes every text
// between two tags as a style sheet from a <style> tag until a </style> one, each on its own.
bool HasOpenStyleRule(std::string_view doc) {
    bool inStyle = false, open = false;
    size_t textStart = std::string_view::npos;  // where the text after the last tag starts
    auto checkText = [&](size_t end) {
        if (!inStyle || textStart == std::string_view::npos) return;
        bool inRule = false;
        for (size_t i = textStart; i < end && i < doc.size(); ++i) {
            if (doc[i] == '{') inRule = true;
            if (doc[i] == '}') inRule = false;
        }
        open = open || inRule;
    };
    ForEachSvgTag(doc, [&](const SvgTag& tag) {
        checkText(static_cast<size_t>(tag.text.data() - doc.data()) - 1);
        textStart = static_cast<size_t>(tag.text.data() + tag.text.size() - doc.data()) + 1;
        if (tag.name == "style") inStyle = !tag.closing && !tag.selfClosing;
    });
    checkText(doc.size());
    return open;
}

}  // namespace

bool SvgRasterizerSize(std::string_view doc, double& width, double& height) {
    const SvgRootSize root = ReadSvgRoot(doc);
    if (root.svgTags == 0 || !root.plain) return false;
    double box[4] = {};
    const bool viewBox = root.hasViewBox && ReadViewBox(root.viewBox, box);
    const double w = root.hasWidth ? Length(root.width) : 0, h = root.hasHeight ? Length(root.height) : 0;
    if (w < 0 || h < 0) return false;  // percent of something else
    width = w > 0 ? w : viewBox ? box[2] : 0;
    height = h > 0 ? h : viewBox ? box[3] : 0;
    return std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0;
}

SvgWork EstimateSvgWork(std::string_view doc, int width, int height) {
    width = std::max(width, 1), height = std::max(height, 1);
    const DocumentStyle style = ReadStyle(doc);
    Estimator est(width, height);
    const Affine root = RasterMap(doc, ReadSvgRoot(doc), width, height);
    // The transforms of the open groups: the rasteriser keeps them for <g> alone. In <defs> it
    // opens none, yet a </g> there still closes one (its shapes are counted all the same).
    std::vector<Affine> groups;
    bool inDefs = false;
    ForEachSvgTag(doc, [&](const SvgTag& tag) {
        if (tag.name.empty()) return;
        if (tag.name == "defs") inDefs = !tag.closing && !tag.selfClosing;
        const Affine parent = groups.empty() ? root : groups.back();
        if (tag.name == "g") {
            if (tag.closing) {
                if (!groups.empty()) groups.pop_back();
            } else if (!tag.selfClosing && !inDefs) {
                std::string_view transform;
                groups.push_back(FindSvgAttribute(tag.text, "transform", transform)
                                     ? parent * ParseTransform(transform)
                                     : parent);
            }
            return;
        }
        if (tag.closing) return;
        std::string_view transform;
        est.matrix =
            FindSvgAttribute(tag.text, "transform", transform) ? parent * ParseTransform(transform) : parent;
        const std::string_view name = tag.name;
        const std::string_view t = tag.text;
        est.BeginShape();
        std::string_view value;
        if (name == "path") {
            if (FindSvgAttribute(t, "d", value)) ReadPath(value, est);
        } else if (name == "polygon" || name == "polyline") {
            if (FindSvgAttribute(t, "points", value)) ReadPoints(value, name == "polygon", est);
        } else if (name == "line") {
            est.MoveTo(Number(t, "x1"), Number(t, "y1"));
            est.LineTo(Number(t, "x2"), Number(t, "y2"));
        } else if (name == "rect") {
            const double x = Number(t, "x"), y = Number(t, "y"), w = Number(t, "width"),
                         h = Number(t, "height");
            const double r = std::max(std::abs(Number(t, "rx")), std::abs(Number(t, "ry")));
            if (r > 0) Ellipse(x + w / 2, y + h / 2, w / 2, h / 2, est);  // the four corner curves
            est.MoveTo(x, y);
            est.LineTo(x + w, y);
            est.LineTo(x + w, y + h);
            est.LineTo(x, y + h);
            est.Close();
        } else if (name == "circle") {
            const double r = Number(t, "r");
            Ellipse(Number(t, "cx"), Number(t, "cy"), r, r, est);
        } else if (name == "ellipse") {
            Ellipse(Number(t, "cx"), Number(t, "cy"), Number(t, "rx"), Number(t, "ry"), est);
        } else {
            return;
        }
        est.EndShape(style.stroked, style.strokeWidth, style.dashPeriod);
    });
    SvgWork work = est.result;
    if (work.unsafe.empty() && HasOpenStyleRule(doc)) work.unsafe = "a style rule in it is not closed";
    work.work += 4.0 * width * height;  // clearing, and the colour pass over the finished raster
    return work;
}

}  // namespace engine
