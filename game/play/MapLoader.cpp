/*
 * Turns a JSON map template into a scene tree of stickers, background, decor and popups, or gives
 * one reason why it cannot. Control runs in three stages: Parse copies the JSON into plain
 * descriptor structs and throws Fail at the first broken rule, Build then loads the pictures those
 * structs name, and last it creates the objects, popups before the items that lie in them.
 * MapLoader::Check runs the first stage alone. The image functions derive washed, silhouette and
 * outline pictures from a sprite's pixels, with a weak cache shared between callers that lets
 * unused results go.
 */
#include "game/play/MapLoader.h"

#include "game/core/ComfortSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/resources/Resources.h"
#include "game/play/ControllerAnimItem.h"
#include "game/play/GamePlayScene.h"
#include "game/play/ItemInMap.h"
#include "game/play/Map.h"
#include "game/play/MapArt.h"
#include "game/play/MapBackdrop.h"
#include "game/play/PlayServices.h"
#include "game/play/PopupBonusItem.h"
#include "game/play/XButtonHidePopupBonus.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Sprite;
using engine::Vec2;
using nlohmann::json;

namespace {

constexpr const char* kCloseIcon = "MAP/art/button_close";
constexpr const char* kNumberFont = "fonts/DejaVuSans-Bold";
const Color kNumberColor = Color::FromHex(0x4A4E5A);

// ---------------------------------------------------------------------------------------------
// The template, read and checked.

struct Fail {
    std::string reason;
};
// Throwing lets the nested readers give up without passing error codes back; MapLoader::Check and
// MapLoader::Build catch it. The noreturn mark lets ReadAnim end in a call to it without a return
// value.
[[noreturn]] void Bad(std::string reason) {
    throw Fail{std::move(reason)};
}

// kind decides which fields count: with Default MakeItem ignores the rest and takes the box from
// the sprite, Box uses size, Circle radius and Polygon points. offset applies to the three
// explicit shapes.
struct ColliderDesc {
    enum Kind { Default, Box, Circle, Polygon } kind = Default;
    Vec2 size{1, 1}, offset;
    float radius = 0.5f;
    std::vector<Vec2> points;
};

// Serves stickers as well as map and popup backgrounds; a negative index marks a background, for
// which MakeItem adds no number label and no collider.
struct ItemDesc {
    std::string where;  // "item 3", "background", ...
    int index = 0;
    Vec2 position;
    float rotation = 0;
    std::string full, mono, clone, outline;
    bool noClone = false;
    std::optional<float> height;
    float scale = 1;
    Vec2 numberPos;
    float numberSize = 0.6f;
    ColliderDesc collider;
    TypeAnim anim = TypeAnim::None;
    std::optional<PlaneScale> scaleOffset;
    bool containPopup = false;
    int indexPopup = 0;
    bool OnPopup = false;
    int indexParentPopup = 0;
    bool IgnoreItem = false;
    Color colorHardMode{0.55f, 0.55f, 0.6f, 1};
    Color colorModeNormal = Color::White();
    std::vector<Color> lstColor;
    bool ContainGift = false;
    bool inIcon = false;
    std::optional<int> order;
};

struct DecorDesc {
    std::string name, sprite;
    Vec2 position;
    float rotation = 0;
    std::optional<float> height;
    float scale = 1;
    int order = 5;
};

struct PopupDesc {
    int index = 0;
    ItemDesc background;
    Vec2 closePos{4.2f, 3.2f};
    float closeSize = 0.9f;
    std::string closeIcon = kCloseIcon;
};

struct MapDesc {
    Vec2 leftDown, upRight, center;
    float maxZoomIn = 0, maxZoomOut = 0;  // 0: the play scene's
    std::optional<ItemDesc> background;
    std::vector<DecorDesc> onWin, offWin;
    std::vector<ItemDesc> items;  // by index
    std::vector<PopupDesc> popups;
};

// A key holding null counts as absent, so the readers below fall back to their defaults or report
// it missing. The pointer leads into the caller's JSON, which must outlive it unchanged.
const json* Field(const json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// The closed range a number must lie in; a value outside makes the template malformed. The
// bounds (assets/MAP/README.md) are far beyond any picture, and close enough that nothing built
// from them can overflow or ask the renderer for absurd sizes.
struct Range {
    double lo, hi;
};
constexpr Range kCoordinate{-MapLoader::kMaxCoordinate, MapLoader::kMaxCoordinate};
constexpr Range kSize{MapLoader::kMinSize, MapLoader::kMaxSize};
constexpr Range kScale{MapLoader::kMinScale, MapLoader::kMaxScale};
constexpr Range kLabelSize{MapLoader::kMinSize, MapLoader::kMaxLabelSize};
constexpr Range kRotation{-MapLoader::kMaxRotation, MapLoader::kMaxRotation};
constexpr Range kPlane{-MapLoader::kMaxSize, MapLoader::kMaxSize};
constexpr Range kOrder{-MapLoader::kMaxOrder, MapLoader::kMaxOrder};
constexpr Range kItemIndex{0, MapLoader::kMaxItems - 1};
constexpr Range kPopupIndex{0, MapLoader::kMaxPopups - 1};

std::string Text(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// `what` with the value it holds when that lies outside `range`.
void Check(double v, Range range, const std::string& what) {
    // Written as a negated test so that a NaN, which fails both comparisons, is rejected too.
    if (!(v >= range.lo && v <= range.hi))
        Bad(what + " " + Text(v) + " is out of range (" + Text(range.lo) + " to " + Text(range.hi) + ")");
}

// A number of the template as a float: finite and within `range` (checked at double precision,
// so 1e300 is not first turned into infinity).
float Number(const json& v, Range range, const std::string& what) {
    const double d = v.get<double>();
    if (!std::isfinite(d)) Bad(what + " is not finite");
    Check(d, range, what);
    return static_cast<float>(d);
}

float ReadFloat(const json& o, const char* key, const std::string& where, float fallback, Range range) {
    const json* v = Field(o, key);
    if (!v) return fallback;
    if (!v->is_number()) Bad(where + ": \"" + key + "\" is not a number");
    return Number(*v, range, where + ": \"" + key + "\"");
}

// A size that must be above zero: "must be positive" for zero and below, else out of range.
float ReadPositive(const json& o, const char* key, const std::string& where, float fallback, Range range) {
    const json* v = Field(o, key);
    if (v && v->is_number() && !(v->get<double>() > 0)) Bad(where + ": \"" + key + "\" must be positive");
    return ReadFloat(o, key, where, fallback, range);
}

// An empty fallback makes the key required. nlohmann keeps 3.0 as a floating-point number, so it
// is refused here although its value is whole.
int ReadInt(const json& o, const char* key, const std::string& where, std::optional<int> fallback,
            Range range) {
    const json* v = Field(o, key);
    if (!v) {
        if (!fallback) Bad(where + ": \"" + key + "\" is missing");
        return *fallback;
    }
    if (!v->is_number_integer()) Bad(where + ": \"" + key + "\" is not an integer");
    // Read at full width first: 4294967296 must not wrap to 0 on its way into an int.
    const std::string what = where + ": \"" + key + "\"";
    // The parser stores non-negative integers as unsigned, so they take this branch and negatives
    // take the signed one below. range.hi is cast to unsigned, so a Range passed in here must not
    // have a negative upper bound.
    if (v->is_number_unsigned()) {
        const auto u = v->get<std::uint64_t>();
        if (static_cast<double>(u) < range.lo || u > static_cast<std::uint64_t>(range.hi))
            Bad(what + " " + std::to_string(u) + " is out of range (" + Text(range.lo) + " to " +
                Text(range.hi) + ")");
        return static_cast<int>(u);
    }
    const auto i = v->get<std::int64_t>();
    if (i < range.lo || i > range.hi)
        Bad(what + " " + std::to_string(i) + " is out of range (" + Text(range.lo) + " to " + Text(range.hi) +
            ")");
    return static_cast<int>(i);
}

bool ReadBool(const json& o, const char* key, const std::string& where) {
    const json* v = Field(o, key);
    if (!v) return false;
    if (!v->is_boolean()) Bad(where + ": \"" + key + "\" is not true or false");
    return v->get<bool>();
}

Vec2 ReadVec2(const json& o, const char* key, const std::string& where, std::optional<Vec2> fallback) {
    const json* v = Field(o, key);
    if (!v) {
        if (!fallback) Bad(where + ": \"" + key + "\" is missing");
        return *fallback;
    }
    if (!v->is_array() || v->size() < 2 || !(*v)[0].is_number() || !(*v)[1].is_number())
        Bad(where + ": \"" + key + "\" is not [x, y]");
    const std::string what = where + ": \"" + key + "\"";
    return {Number((*v)[0], kCoordinate, what + " x"), Number((*v)[1], kCoordinate, what + " y")};
}

// The path check comes first, so Locate is not asked about a path that IsSafePath refuses. Finding
// a file says nothing about whether it decodes; that shows up when Build loads it.
bool SpriteExists(const std::string& path) {
    return engine::Resources::IsSafePath(path) && !engine::Resources::Locate(path, {".svg", ".png"}).empty();
}

// For optional art an empty string means the same as a missing key, and both give back an empty
// path. A path that is given must exist even when the art is optional, so a typing slip fails the
// template instead of dropping the picture.
std::string ReadArt(const json& o, const char* key, const std::string& where, bool required) {
    const json* v = Field(o, key);
    if (!v) {
        if (required) Bad(where + ": \"" + key + "\" is missing");
        return {};
    }
    if (!v->is_string()) Bad(where + ": \"" + key + "\" is not a resource path");
    std::string path = v->get<std::string>();
    if (path.empty()) {
        if (required) Bad(where + ": \"" + key + "\" is empty");
        return {};
    }
    if (!SpriteExists(path)) Bad(where + ": sprite \"" + path + "\" not found");
    return path;
}

Color ParseColor(const json& v, const std::string& what) {
    if (!v.is_string()) Bad(what + " is not a \"#RRGGBB\" colour");
    const std::string s = v.get<std::string>();
    // Checking length and digits first keeps stoul within bounds: unchecked it would throw on a
    // word, or accept a sign or leading blanks. Eight hex digits at the most fit the 32 bits
    // below.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#' ||
        s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        Bad(what + " \"" + s + "\" is not a \"#RRGGBB\" colour");
    const uint32_t hex = static_cast<uint32_t>(std::stoul(s.substr(1), nullptr, 16));
    return Color::FromHex(hex, s.size() == 9);
}

Color ReadColor(const json& o, const char* key, const std::string& where, Color fallback) {
    const json* v = Field(o, key);
    return v ? ParseColor(*v, where + ": \"" + key + "\"") : fallback;
}

TypeAnim ReadAnim(const json& o, const std::string& where) {
    const json* v = Field(o, "TypeAnim");
    if (!v) return TypeAnim::None;
    // The number and the name form both lean on the enum's values running without gaps from 0 to
    // NghiengNguoi, so an animation added after it must also move last.
    const int last = static_cast<int>(TypeAnim::NghiengNguoi);
    if (v->is_number_integer()) {
        // Compared at full width: 4294967296 must not wrap to 0 (None) on its way into an int.
        const bool known = v->is_number_unsigned()
                               ? v->get<std::uint64_t>() <= static_cast<std::uint64_t>(last)
                               : v->get<std::int64_t>() >= 0 && v->get<std::int64_t>() <= last;
        if (!known) Bad(where + ": \"TypeAnim\" " + v->dump() + " is no animation");
        return static_cast<TypeAnim>(v->get<int>());
    }
    if (v->is_string())
        for (int i = 0; i <= last; ++i)
            if (TypeAnimName(static_cast<TypeAnim>(i)) == v->get<std::string>())
                return static_cast<TypeAnim>(i);
    Bad(where + ": \"TypeAnim\" is no animation name");
}

ColliderDesc ReadCollider(const json& o, const std::string& where) {
    ColliderDesc c;
    const json* v = Field(o, "collider");
    if (!v) return c;
    if (!v->is_object()) Bad(where + ": \"collider\" is not an object");
    const std::string what = where + " collider";
    const json* type = Field(*v, "type");
    if (!type || !type->is_string()) Bad(what + ": \"type\" must be \"box\", \"circle\" or \"polygon\"");
    const std::string t = type->get<std::string>();
    c.offset = ReadVec2(*v, "offset", what, Vec2{});
    if (t == "box") {
        c.kind = ColliderDesc::Box;
        // ReadVec2 checks against the coordinate range, which admits zero and negative numbers, so
        // the size needs the extra tests that follow.
        c.size = ReadVec2(*v, "size", what, std::nullopt);
        if (c.size.x <= 0 || c.size.y <= 0) Bad(what + ": \"size\" must be positive");
        Check(c.size.x, kSize, what + ": \"size\" x");
        Check(c.size.y, kSize, what + ": \"size\" y");
    } else if (t == "circle") {
        c.kind = ColliderDesc::Circle;
        // -1 stands for a missing radius: ReadPositive hands the fallback back unchecked and the
        // next line turns it into an error.
        c.radius = ReadPositive(*v, "radius", what, -1, kSize);
        if (c.radius <= 0) Bad(what + ": \"radius\" must be positive");
    } else if (t == "polygon") {
        c.kind = ColliderDesc::Polygon;
        const json* pts = Field(*v, "points");
        if (!pts || !pts->is_array() || pts->size() < 3)
            Bad(what + ": \"points\" needs at least three [x, y]");
        if (pts->size() > MapLoader::kMaxPolygonPoints)
            Bad(what + ": \"points\" has " + std::to_string(pts->size()) + " points, more than " +
                std::to_string(MapLoader::kMaxPolygonPoints));
        for (const json& p : *pts) {
            if (!p.is_array() || p.size() < 2 || !p[0].is_number() || !p[1].is_number())
                Bad(what + ": a point is not [x, y]");
            c.points.push_back({Number(p[0], kCoordinate, what + ": a point's x"),
                                Number(p[1], kCoordinate, what + ": a point's y")});
        }
    } else {
        Bad(what + ": \"type\" must be \"box\", \"circle\" or \"polygon\"");
    }
    return c;
}

void ReadSize(const json& o, const std::string& where, std::optional<float>& height, float& scale) {
    if (Field(o, "height")) height = ReadPositive(o, "height", where, 0, kSize);
    scale = ReadPositive(o, "scale", where, 1, kScale);
}

// An item's number: negative ones get their own wording, the rest the common range check.
int ReadIndex(const json& o, const std::string& where) {
    const json* v = Field(o, "index");
    if (v && v->is_number_integer() && !v->is_number_unsigned() && v->get<std::int64_t>() < 0)
        Bad(where + ": the index is negative");
    return ReadInt(o, "index", where, std::nullopt, kItemIndex);
}

// isItem is true for stickers and false for backgrounds. A sticker must state index and position;
// a background gets index -1, position (0, 0) when none is given, and IgnoreItem forced to true
// whatever the template says. Colours that are absent keep the defaults of the fresh descriptor.
ItemDesc ReadItem(const json& o, const std::string& where, bool isItem) {
    if (!o.is_object()) Bad(where + " is not an object");
    ItemDesc d;
    d.where = where;
    d.index = isItem ? ReadIndex(o, where) : -1;
    d.position = ReadVec2(o, "position", where, isItem ? std::nullopt : std::optional<Vec2>(Vec2{}));
    d.rotation = ReadFloat(o, "rotation", where, 0, kRotation);
    d.full = ReadArt(o, "IconFull", where, true);
    d.mono = ReadArt(o, "IconMono", where, false);
    d.outline = ReadArt(o, "IconFullOutline", where, false);
    // false here means the item goes without a clone picture, which is different from a missing
    // key, where clone stays empty and noClone stays false. true is no path, so ReadArt refuses
    // it.
    if (const json* clone = Field(o, "IconMonoClone"); clone && clone->is_boolean() && !clone->get<bool>())
        d.noClone = true;
    else
        d.clone = ReadArt(o, "IconMonoClone", where, false);
    ReadSize(o, where, d.height, d.scale);
    d.numberPos = ReadVec2(o, "numberPos", where, Vec2{});
    d.numberSize = ReadPositive(o, "numberSize", where, 0.6f, kLabelSize);
    d.collider = ReadCollider(o, where);
    d.anim = ReadAnim(o, where);
    if (const json* so = Field(o, "scaleOffset")) {
        if (!so->is_array() || so->size() != 3 || !(*so)[0].is_number() || !(*so)[1].is_number() ||
            !(*so)[2].is_number())
            Bad(where + ": \"scaleOffset\" is not [x, y, z]");
        const std::string what = where + ": \"scaleOffset\"";
        d.scaleOffset =
            PlaneScale{Number((*so)[0], kPlane, what + " x"), Number((*so)[1], kPlane, what + " y"),
                       Number((*so)[2], kPlane, what + " z")};
    }
    d.containPopup = ReadBool(o, "containPopup", where);
    d.indexPopup = ReadInt(o, "indexPopup", where, 0, kPopupIndex);
    d.OnPopup = ReadBool(o, "OnPopup", where);
    d.indexParentPopup = ReadInt(o, "indexParentPopup", where, 0, kPopupIndex);
    d.IgnoreItem = isItem ? ReadBool(o, "IgnoreItem", where) : true;
    d.colorHardMode = ReadColor(o, "colorHardMode", where, d.colorHardMode);
    d.colorModeNormal = ReadColor(o, "colorModeNormal", where, d.colorModeNormal);
    if (const json* colors = Field(o, "lstColor")) {
        if (!colors->is_array()) Bad(where + ": \"lstColor\" is not a list");
        for (const json& c : *colors) d.lstColor.push_back(ParseColor(c, where + ": \"lstColor\" entry"));
    }
    d.ContainGift = ReadBool(o, "ContainGift", where);
    d.inIcon = ReadBool(o, "inIcon", where);
    if (Field(o, "order")) d.order = ReadInt(o, "order", where, 0, kOrder);
    if (d.containPopup && d.OnPopup) Bad(where + ": an item inside a popup cannot open another popup");
    return d;
}

std::vector<DecorDesc> ReadDecor(const json& o, const char* key) {
    std::vector<DecorDesc> out;
    const json* list = Field(o, key);
    if (!list) return out;
    if (!list->is_array()) Bad(std::string("\"") + key + "\" is not a list");
    if (list->size() > MapLoader::kMaxDecor)
        Bad(std::string("\"") + key + "\" has " + std::to_string(list->size()) + " entries, more than " +
            std::to_string(MapLoader::kMaxDecor));
    for (size_t i = 0; i < list->size(); ++i) {
        const json& e = (*list)[i];
        const std::string where = std::string(key) + " " + std::to_string(i);
        if (!e.is_object()) Bad(where + " is not an object");
        DecorDesc d;
        const json* name = Field(e, "name");
        // A missing or non-text name is no error: the entry is then called by its list and place,
        // such as "lstBGShowOnWin 0", which also names it in DecorSprite's messages.
        d.name = name && name->is_string() ? name->get<std::string>() : where;
        d.sprite = ReadArt(e, "sprite", where, true);
        d.position = ReadVec2(e, "position", where, Vec2{});
        d.rotation = ReadFloat(e, "rotation", where, 0, kRotation);
        ReadSize(e, where, d.height, d.scale);
        // 5 puts decor above a background's default orders 0 to 2 and below the stickers, which
        // start at 10.
        d.order = ReadInt(e, "order", where, 5, kOrder);
        out.push_back(std::move(d));
    }
    return out;
}

// Reads the whole template without touching the scene, in an order that lets later steps rely on
// earlier ones: corners before the centre derived from them, single entries before the links
// between items and popups. The result has its items sorted, with items[i].index equal to i.
MapDesc Parse(const json& t, MapLoader::Kind kind) {
    if (!t.is_object()) Bad("the template is not a JSON object");
    MapDesc m;
    m.leftDown = ReadVec2(t, "LeftDownPos", "map", std::nullopt);
    m.upRight = ReadVec2(t, "UpRightPos", "map", std::nullopt);
    // Without centerMap the middle of the corners is used: (-4, -10) and (8, 10) give (2, 0).
    m.center = ReadVec2(t, "centerMap", "map", (m.leftDown + m.upRight) * 0.5f);
    if (m.leftDown.x >= m.upRight.x || m.leftDown.y >= m.upRight.y)
        Bad("\"LeftDownPos\" must lie below and left of \"UpRightPos\"");
    // 0 stands for no limit of the map's own. kPlane admits negative values, so the sign needs the
    // separate test below; the two limits are compared only when both are set.
    m.maxZoomIn = ReadFloat(t, "maxZoomIn", "map", 0, kPlane);
    m.maxZoomOut = ReadFloat(t, "maxZoomOut", "map", 0, kPlane);
    if (m.maxZoomIn < 0 || m.maxZoomOut < 0) Bad("a zoom limit must be a positive size");
    if (m.maxZoomIn > 0 && m.maxZoomOut > 0 && m.maxZoomIn > m.maxZoomOut)
        Bad("\"maxZoomIn\" must not be wider than \"maxZoomOut\"");
    if (const json* bg = Field(t, "itemBGMap")) m.background = ReadItem(*bg, "itemBGMap", false);
    m.onWin = ReadDecor(t, "lstBGShowOnWin");
    m.offWin = ReadDecor(t, "lstBGShowOffWin");

    const json* items = Field(t, "items");
    if (!items || !items->is_array()) Bad("\"items\" is missing or not a list");
    // A level without stickers would be won on arrival, and its empty record would replace the
    // finds stored for the level.
    if (items->empty() && kind == MapLoader::Kind::Level) Bad("no items");
    if (items->size() > static_cast<size_t>(MapLoader::kMaxItems))
        Bad("\"items\" has " + std::to_string(items->size()) + " entries, more than " +
            std::to_string(MapLoader::kMaxItems));
    std::map<int, ItemDesc> byIndex;
    for (size_t i = 0; i < items->size(); ++i) {
        ItemDesc d = ReadItem((*items)[i], "items[" + std::to_string(i) + "]", true);
        d.where = "item " + std::to_string(d.index);
        if (byIndex.count(d.index)) Bad("item index " + std::to_string(d.index) + " is listed twice");
        byIndex.emplace(d.index, std::move(d));
    }
    // With unique, non-negative indexes, finding 0 to count - 1 proves there are no gaps: three
    // items numbered 0, 1 and 3 fail at 2. The order in which the template lists them does not
    // matter.
    for (int i = 0; i < static_cast<int>(byIndex.size()); ++i)
        if (!byIndex.count(i))
            Bad("item index " + std::to_string(i) + " is missing (indexes run 0 to count - 1)");
    for (auto& [index, d] : byIndex) m.items.push_back(std::move(d));

    if (const json* popups = Field(t, "popups")) {
        if (!popups->is_array()) Bad("\"popups\" is not a list");
        if (popups->size() > static_cast<size_t>(MapLoader::kMaxPopups))
            Bad("\"popups\" has " + std::to_string(popups->size()) + " entries, more than " +
                std::to_string(MapLoader::kMaxPopups));
        for (size_t i = 0; i < popups->size(); ++i) {
            const json& p = (*popups)[i];
            const std::string where = "popups[" + std::to_string(i) + "]";
            if (!p.is_object()) Bad(where + " is not an object");
            PopupDesc d;
            d.index = ReadInt(p, "indexBonusPopup", where, std::nullopt, kPopupIndex);
            // Popup indexes must be unique but may have gaps, 2 and 5 for example, so a popup is
            // looked up by its index and not by its place in the list.
            for (const PopupDesc& other : m.popups)
                if (other.index == d.index)
                    Bad("popup index " + std::to_string(d.index) + " is listed twice");
            const json* bg = Field(p, "BGPopup");
            if (!bg) Bad(where + ": \"BGPopup\" is missing");
            d.background = ReadItem(*bg, where + " BGPopup", false);
            d.closePos = ReadVec2(p, "closePos", where, d.closePos);
            d.closeSize = ReadPositive(p, "closeSize", where, d.closeSize, kSize);
            // The default icon is checked as well, since it does not go through ReadArt and a
            // missing file would otherwise first show when Build loads it.
            if (Field(p, "closeIcon"))
                d.closeIcon = ReadArt(p, "closeIcon", where, true);
            else if (!SpriteExists(d.closeIcon))
                Bad(where + ": sprite \"" + d.closeIcon + "\" not found");
            m.popups.push_back(std::move(d));
        }
    }
    auto hasPopup = [&m](int index) {
        return std::any_of(m.popups.begin(), m.popups.end(),
                           [index](const PopupDesc& p) { return p.index == index; });
    };
    // Runs last because items are read before the popups they refer to. Build depends on it:
    // popupContent[d.indexParentPopup] would insert a null parent for an index the map does not
    // have.
    for (const ItemDesc& d : m.items) {
        if (d.containPopup && !hasPopup(d.indexPopup))
            Bad(d.where + ": opens popup " + std::to_string(d.indexPopup) + ", which the map does not have");
        if (d.OnPopup && !hasPopup(d.indexParentPopup))
            Bad(d.where + ": lies in popup " + std::to_string(d.indexParentPopup) +
                ", which the map does not have");
    }
    return m;
}

// ---------------------------------------------------------------------------------------------
// Building.

int RasterHeight(float worldHeight, float pixelsPerUnit = MapLoader::PixelsPerUnitClosest()) {
    // Rounds up so that art is not short of pixels, less a small allowance for float error: 2
    // units at 54 pixels give 108, and a product of 108.0005 also gives 108 rather than 109. The
    // result is then held between 8 and kMaxRasterHeight.
    const int px = static_cast<int>(std::ceil(worldHeight * pixelsPerUnit - 1e-3f));
    return std::clamp(px, 8, MapLoader::kMaxRasterHeight);
}

MapArtSource ArtSource(const ItemDesc& d) {
    MapArtSource s;
    s.where = d.where;
    s.full = d.full;
    s.mono = d.mono;
    s.clone = d.clone;
    s.outline = d.outline;
    s.noClone = d.noClone;
    s.ignoreItem = d.IgnoreItem;
    s.height = d.height;
    s.scale = d.scale;
    s.labelSize = d.numberSize;
    return s;
}

engine::SpriteRenderer* AddSprite(GameObject* parent, const char* name, std::shared_ptr<Sprite> sprite,
                                  int layer, int sortingLayer, int order) {
    GameObject* go = GameObject::Create(name, &parent->transform());
    go->layer = layer;
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingLayer = sortingLayer;
    r->sortingOrder = order;
    return r;
}

}  // namespace

engine::Color MapLoader::NumberColor() {
    return ComfortSettings::HighContrast() ? engine::Color::White() : kNumberColor;
}

namespace {

// Builds one object for a sticker or a background: the outer transform holds the position, the
// Icon child holds rotation and art scale, and the pictures hang below it. The number label and
// the collider sit outside Icon, so neither turns with the sticker. art needs a full or a mono
// picture, since its size is read without a further test.
ItemInMap* MakeItem(const ItemDesc& d, const ItemArt& art, float density, engine::Transform* parent,
                    const char* name, int layer, int sortingLayer) {
    GameObject* go = GameObject::Create(name, parent);
    go->layer = layer;
    go->transform().localPosition = d.position;
    auto* item = go->AddComponent<ItemInMap>();
    item->index = d.index;
    item->containPopup = d.containPopup;
    item->indexPopup = d.indexPopup;
    item->OnPopup = d.OnPopup;
    item->indexParentPopup = d.indexParentPopup;
    item->IgnoreItem = d.IgnoreItem;
    item->lstColor = d.lstColor;
    item->colorHardMode = d.colorHardMode;
    item->colorModeNormal = d.colorModeNormal;
    item->ContainGift = d.ContainGift;
    item->inIcon = d.inIcon;
    item->IconFullOutline = art.outline;

    GameObject* icon = GameObject::Create("Icon", &go->transform());
    icon->layer = layer;
    icon->transform().localScale = {art.iconScale, art.iconScale};
    icon->transform().localRotation = d.rotation;
    // A sticker takes four steps, for mono, clone, full and number, so neighbours do not
    // interleave: item 0 uses 10 to 13, item 1 uses 14 to 17. A background starts at 0. An order
    // from the template replaces the first step and the others follow from it.
    const int order = d.order.value_or(d.index < 0 ? 0 : 10 + 4 * d.index);
    // Built in the look of an item not found yet (Map::InitMap then shows what the level's
    // state says): the full sticker and the hard-mode silhouette start hidden, so nothing is drawn
    // under the silhouette that covers it.
    item->IconMono = AddSprite(icon, "IconMono", art.mono, layer, sortingLayer, order);
    if (art.clone) {
        item->IconMonoClone = AddSprite(icon, "IconMonoClone", art.clone, layer, sortingLayer, order + 1);
        item->IconMonoClone->gameObject()->SetActive(false);
    }
    // art.full may be null for a background whose colour is made later; the renderer is created
    // all the same, so the picture can be put in once it exists.
    item->IconFull = AddSprite(icon, "IconFull", art.full, layer, sortingLayer, order + 2);
    item->IconFull->gameObject()->SetActive(false);

    // The world size of the sticker at unit scale: the sticking animation's plane, and the bar's
    // size class.
    const Vec2 size = (art.full ? art.full : art.mono)->size() * art.iconScale * parent->lossyScale().x;
    // Without a scaleOffset in the template the plane gets a tenth of the sticker's size: 3 by 4
    // units give x 0.3, y 1, z 0.4.
    item->scaleOffset = d.scaleOffset.value_or(PlaneScale{size.x / 10, 1, size.y / 10});

    if (d.index >= 0) {
        GameObject* number = GameObject::Create("Number", &go->transform());
        number->layer = layer;
        number->transform().localPosition = d.numberPos;
        auto* text = number->AddComponent<engine::TextRenderer>();
        text->text = std::to_string(d.index + 1);
        text->fontPath = engine::Resources::FontPath(kNumberFont);
        // Pixel size and pixels per unit use the same density, so the label keeps its world size
        // while its sharpness follows the density: 0.6 units at 54 pixels per unit is 32 pixels,
        // or 0.59 units.
        text->pixelSize = MapLoader::LabelPixels(d.numberSize, density);
        text->pixelsPerUnit = density;
        text->color = MapLoader::NumberColor();
        text->sortingLayer = sortingLayer;
        text->sortingOrder = order + 3;
        item->Number = text;

        const Vec2 half = size * 0.5f;
        switch (d.collider.kind) {
            case ColliderDesc::Default: {
                // The sprite's box, turned with the icon (the box around the turned rectangle).
                const float r = d.rotation * engine::kDeg2Rad, c = std::abs(std::cos(r)),
                            s = std::abs(std::sin(r));
                auto* box = go->AddComponent<engine::BoxCollider2D>();
                // At 0 degrees c is 1 and s is 0, which gives the plain size. A sticker of 4 by 2
                // turned by 90 degrees has c 0 and s 1, so the box becomes 2 by 4. The absolute
                // values make negative angles work the same way.
                box->size = {2 * (half.x * c + half.y * s), 2 * (half.x * s + half.y * c)};
                item->collider = box;
                break;
            }
            case ColliderDesc::Box: {
                auto* box = go->AddComponent<engine::BoxCollider2D>();
                box->size = d.collider.size;
                box->offset = d.collider.offset;
                item->collider = box;
                break;
            }
            case ColliderDesc::Circle: {
                auto* circle = go->AddComponent<engine::CircleCollider2D>();
                circle->radius = d.collider.radius;
                circle->offset = d.collider.offset;
                item->collider = circle;
                break;
            }
            case ColliderDesc::Polygon: {
                auto* poly = go->AddComponent<engine::PolygonCollider2D>();
                poly->points = d.collider.points;
                poly->offset = d.collider.offset;
                item->collider = poly;
                break;
            }
        }
    }

    // Backgrounds get an animator as well. The states are built before the default one is named,
    // and the item's own TypeAnim goes to the controller while the animator itself starts from
    // None.
    auto* animator = go->AddComponent<engine::Animator>();
    ControllerAnimItem::BuildStates(*animator);
    animator->defaultState = TypeAnimName(TypeAnim::None);
    auto* anim = go->AddComponent<ControllerAnimItem>();
    anim->animatorController = animator;
    anim->Type = d.anim;
    item->animController = anim;
    return item;
}

// A decor's picture at the height it shows (its own "height", or its art's size times "scale"),
// or null with the reason.
std::shared_ptr<Sprite> DecorSprite(const DecorDesc& d, float& height, std::string& reason) {
    height = 0;
    if (d.height) {
        height = *d.height;
    } else {
        // Loaded without a raster height merely to learn the natural size, 2 units at scale 1.5
        // giving 3; the picture that is shown is loaded below for that height. An unreadable file
        // leaves height 0 and ends in the second message.
        auto natural = engine::Resources::LoadSprite(d.sprite);
        height = natural ? natural->size().y * d.scale : 0;
    }
    if (height > MapLoader::kMaxSize) {
        reason = d.name + ": \"scale\" makes it " + Text(height) + " units high, more than " +
                 Text(MapLoader::kMaxSize);
        return nullptr;
    }
    auto sprite = height > 0 ? engine::Resources::LoadSprite(d.sprite, RasterHeight(height)) : nullptr;
    if (!sprite || sprite->size().y <= 0) {
        reason = d.name + ": sprite \"" + d.sprite + "\" cannot be read";
        return nullptr;
    }
    return sprite;
}

GameObject* MakeDecor(const DecorDesc& d, std::shared_ptr<Sprite> sprite, float height,
                      engine::Transform* parent) {
    GameObject* go = GameObject::Create(d.name, parent);
    go->layer = engine::Layers::Map;
    go->transform().localPosition = d.position;
    go->transform().localRotation = d.rotation;
    // Divides out the sprite's own height, so the raster's resolution does not affect the size
    // shown: height 3 with a sprite 1.5 units high gives 2. DecorSprite has refused sprites of no
    // height, which keeps the divisor above zero.
    const float s = height / sprite->size().y;
    go->transform().localScale = {s, s};
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingOrder = d.order;
    return go;
}

// A small white picture to fill areas with a colour (the popup's dimming backdrop).
std::shared_ptr<Sprite> SolidSprite() {
    // The weak pointer lets the picture go once nothing uses it. The device is compared as well,
    // because a texture belongs to the device that made it and must not be used after that one is
    // replaced.
    static std::weak_ptr<Sprite> cached;
    static engine::RenderDevice* cachedDevice = nullptr;
    if (auto hit = cached.lock(); hit && cachedDevice == engine::Resources::device()) return hit;
    Image white(4, 4);
    std::fill(white.pixels.begin(), white.pixels.end(), uint8_t{255});
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "solid";
    sprite->rect = {0, 0, 4, 4};
    sprite->pixelsPerUnit = 4;
    if (engine::RenderDevice* device = engine::Resources::device())
        sprite->texture = device->CreateTexture(white);
    sprite->pixels = std::make_shared<Image>(std::move(white));
    cached = sprite;
    cachedDevice = engine::Resources::device();
    return sprite;
}

}  // namespace

std::shared_ptr<Sprite> MapLoader::SpriteFromImage(const std::string& name, Image image,
                                                   float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->rect = {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)};
    sprite->pixelsPerUnit = pixelsPerUnit;
    if (engine::RenderDevice* device = engine::Resources::device())
        sprite->texture = device->CreateTexture(image);
    // The pixels may be moved away only now, after CreateTexture has read them. They are kept when
    // there is no texture, so a sprite that got one has no pixels in memory and Derive returns
    // null for it.
    if (!sprite->texture) sprite->pixels = std::make_shared<Image>(std::move(image));
    return sprite;
}

namespace {

// Holds both sprites weakly, so the cache keeps neither alive: a caller has to hold the derived
// sprite for as long as it wants to use it.
struct DerivedEntry {
    std::weak_ptr<Sprite> source, derived;
    engine::RenderDevice* device = nullptr;
};
std::map<std::string, std::vector<DerivedEntry>>& DerivedCache() {
    static std::map<std::string, std::vector<DerivedEntry>> cache;
    return cache;
}

// Looks for an earlier result made from this very sprite object, of this kind and for the current
// device, and calls make when there is none. A sprite without pixels in memory gives null. kind
// must spell out each parameter that varies in make, or two different pictures would share one
// entry.
template <class Make>
std::shared_ptr<Sprite> Derive(const std::shared_ptr<Sprite>& full, const std::string& kind, Make make) {
    if (!full || !full->pixels || full->pixels->empty()) return nullptr;
    auto& entries = DerivedCache()[kind];
    std::erase_if(entries, [](const DerivedEntry& e) { return e.source.expired() || e.derived.expired(); });
    for (const DerivedEntry& e : entries)
        if (e.source.lock() == full && e.device == engine::Resources::device()) return e.derived.lock();
    auto sprite =
        MapLoader::SpriteFromImage(full->name + " " + kind, make(*full->pixels), full->pixelsPerUnit);
    sprite->pivot = full->pivot;
    entries.push_back({full, sprite, engine::Resources::device()});
    return sprite;
}

// Clamped before 0.5 is added, so the cast gives the nearest whole number and stays in range:
// 254.7 becomes 255, 300 becomes 255, -3 becomes 0.
uint8_t RoundByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}

}  // namespace

namespace {
// 0 means no density is fixed, and Build then works the densities out from the camera and the
// screen.
float& FixedDensity() {
    static float density = 0;
    return density;
}
}  // namespace

void MapLoader::SetFixedDensity(float pixelsPerUnit) {
    FixedDensity() = std::max(0.0f, pixelsPerUnit);
}

// Rounds to whole pixels with a floor of 8, so a tiny label or density does not end in a font of
// size 0.
int MapLoader::LabelPixels(float worldSize, float pixelsPerUnit) {
    return std::max(8, static_cast<int>(std::lround(worldSize * pixelsPerUnit)));
}

// An orthographic camera's size is half the view's height, hence the factor 2: a screen 1080
// pixels high and a size of 5 would give 108 pixels per world unit. The screen's height is read at
// each call, so the result can change with the window.
float MapLoader::PixelsPerUnitClosest() {
    return static_cast<float>(engine::Camera::screenHeight()) / (2 * kPlayMaxZoomIn);
}

float MapLoader::PixelsPerUnitBackground() {
    return static_cast<float>(engine::Camera::screenHeight()) / (2 * kPlayMaxZoomOut);
}

namespace {

// For each pixel of a w x h plane, the largest value within a disc of `radius` around it; the
// plane counts as `outside` beyond its edges. Rows first (the widest value along each row for
// every half-width up to the radius, each from the one before), then the disc's rows.
std::vector<uint8_t> DiscMax(const uint8_t* plane, int w, int h, int radius, uint8_t outside) {
    // The padding of radius on each side lets the reads below run without bounds tests: y + radius
    // + dy stays within 0 to H - 1.
    const int W = w + 2 * radius, H = h + 2 * radius;
    const size_t size = static_cast<size_t>(W) * H;
    // Holds radius + 1 whole planes, one per half-width, so memory grows with the radius: a plane
    // of 100 by 100 with radius 4 is padded to 108 by 108 and takes five of those.
    std::vector<uint8_t> rows(size * (radius + 1), outside);
    for (int y = 0; y < h; ++y)
        std::copy(plane + static_cast<size_t>(y) * w, plane + static_cast<size_t>(y + 1) * w,
                  &rows[static_cast<size_t>(y + radius) * W + radius]);
    // Level k at x is the largest value from x - k to x + k. Three neighbours of the level before
    // suffice: for k = 2 at x = 10, level 1 at 9 and 11 covers 8 to 10 and 10 to 12.
    for (int k = 1; k <= radius; ++k) {
        const uint8_t* prev = &rows[size * (k - 1)];
        uint8_t* cur = &rows[size * k];
        for (int y = 0; y < H; ++y) {
            const uint8_t* p = prev + static_cast<size_t>(y) * W;
            uint8_t* c = cur + static_cast<size_t>(y) * W;
            c[0] = std::max(p[0], W > 1 ? p[1] : outside);
            for (int x = 1; x + 1 < W; ++x) c[x] = std::max(p[x], std::max(p[x - 1], p[x + 1]));
            if (W > 1) c[W - 1] = std::max(p[W - 1], p[W - 2]);
        }
    }
    std::vector<uint8_t> out(static_cast<size_t>(w) * h, 0);
    for (int dy = -radius; dy <= radius; ++dy) {
        // The disc's half-width in this row: radius 5 gives 4 at dy 3, 3 at dy 4 and 0 at dy 5.
        const int half =
            static_cast<int>(std::floor(std::sqrt(static_cast<float>(radius * radius - dy * dy))));
        const uint8_t* level = &rows[size * half];
        for (int y = 0; y < h; ++y) {
            const uint8_t* src = level + static_cast<size_t>(y + radius + dy) * W + radius;
            uint8_t* dst = &out[static_cast<size_t>(y) * w];
            for (int x = 0; x < w; ++x) dst[x] = std::max(dst[x], src[x]);
        }
    }
    return out;
}

}  // namespace

// Paints the sticker's shape in one colour: the colour comes from fill, the alpha from the sticker
// times the fill's own. With rimPixels above 0 a second pass blends from fill to rim towards the
// outline and leaves the alpha as it is.
Image MapLoader::SilhouetteImage(const Image& full, Color fill, Color rim, int rimPixels) {
    Image out(full.width, full.height);
    const uint8_t r = RoundByte(fill.r * 255), g = RoundByte(fill.g * 255), b = RoundByte(fill.b * 255);
    uint8_t alpha[256];
    // A table for the 256 possible alpha values spares a float multiplication per pixel; with
    // fill.a 0.5 an alpha of 200 becomes 100.
    for (int a = 0; a < 256; ++a) alpha[a] = RoundByte(a * engine::Clamp01(fill.a));
    // n is the smaller of the two buffers, so a source with fewer bytes than its size calls for is
    // not read past its end; the rim pass is skipped for such an image.
    const size_t n = std::min(out.pixels.size(), full.pixels.size());
    for (size_t i = 0; i + 3 < n; i += 4) {
        out.pixels[i] = r;
        out.pixels[i + 1] = g;
        out.pixels[i + 2] = b;
        out.pixels[i + 3] = alpha[full.pixels[i + 3]];
    }
    if (rimPixels <= 0 || full.empty() || n < out.pixels.size()) return out;
    // How transparent the sticker gets within the rim's width of each pixel: 0 deep inside the
    // shape, 255 at its outline. The colour goes from the fill to the rim with it.
    const size_t count = static_cast<size_t>(full.width) * full.height;
    std::vector<uint8_t> clear(count);
    for (size_t i = 0; i < count; ++i) clear[i] = static_cast<uint8_t>(255 - full.pixels[4 * i + 3]);
    // The outside counts as fully transparent, so a sticker cut off by the image's edge gets its
    // rim there too.
    const std::vector<uint8_t> edge = DiscMax(clear.data(), full.width, full.height, rimPixels, 255);
    const float fr = fill.r * 255, fg = fill.g * 255, fb = fill.b * 255;
    const float dr = rim.r * 255 - fr, dg = rim.g * 255 - fg, db = rim.b * 255 - fb;
    for (size_t i = 0; i < count; ++i) {
        // Left as they are: pixels deep inside have the fill already, and fully transparent ones
        // would show no colour.
        if (edge[i] == 0 || out.pixels[4 * i + 3] == 0) continue;
        const float t = edge[i] / 255.0f;
        out.pixels[4 * i] = RoundByte(fr + dr * t);
        out.pixels[4 * i + 1] = RoundByte(fg + dg * t);
        out.pixels[4 * i + 2] = RoundByte(fb + db * t);
    }
    return out;
}

// Returns a picture larger by border on each side, 100 by 80 with border 4 becoming 108 by 88, so
// the outline has room. At the same pixels per unit a sprite made from it is larger in world units
// too.
Image MapLoader::OutlineImage(const Image& full, int border) {
    border = std::max(0, border);
    const int w = full.width + 2 * border, h = full.height + 2 * border;
    Image out(w, h);
    if (full.empty()) return out;
    // The border: the sticker's alpha spread over a disc of radius `border`, in white. First the
    // widest alpha along each row for every half-width up to `border` (each from the one before),
    // then, for each row offset of the disc, the row at the half-width the disc has there. Whole
    // rows at a time, so the compiler can take many pixels per instruction.
    const size_t plane = static_cast<size_t>(w) * h;
    // The same stepwise maxima as in DiscMax, but padded with 0, because here the sticker's alpha
    // spreads outward and the area around it is empty.
    std::vector<uint8_t> rows(plane * (border + 1), 0);
    for (int y = 0; y < full.height; ++y) {
        uint8_t* dst = &rows[static_cast<size_t>(y + border) * w + border];
        const uint8_t* src = full.At(0, y);
        for (int x = 0; x < full.width; ++x) dst[x] = src[4 * x + 3];
    }
    for (int hw = 1; hw <= border; ++hw) {
        for (int y = 0; y < h; ++y) {
            const uint8_t* prev = &rows[plane * (hw - 1) + static_cast<size_t>(y) * w];
            uint8_t* cur = &rows[plane * hw + static_cast<size_t>(y) * w];
            cur[0] = std::max(prev[0], w > 1 ? prev[1] : uint8_t{0});
            for (int x = 1; x + 1 < w; ++x) cur[x] = std::max(prev[x], std::max(prev[x - 1], prev[x + 1]));
            if (w > 1) cur[w - 1] = std::max(prev[w - 1], prev[w - 2]);
        }
    }
    std::vector<int> halfWidth(2 * border + 1);
    for (int dy = -border; dy <= border; ++dy)
        halfWidth[dy + border] =
            static_cast<int>(std::floor(std::sqrt(static_cast<float>(border * border - dy * dy))));
    std::vector<uint8_t> line(w);
    for (int y = 0; y < h; ++y) {
        std::fill(line.begin(), line.end(), uint8_t{0});
        for (int dy = -border; dy <= border; ++dy) {
            const int sy = y + dy;
            // Rows beyond the picture hold no alpha and can add nothing to a maximum.
            if (sy < 0 || sy >= h) continue;
            const uint8_t* row = &rows[plane * halfWidth[dy + border] + static_cast<size_t>(sy) * w];
            for (int x = 0; x < w; ++x) line[x] = std::max(line[x], row[x]);
        }
        uint8_t* o = out.At(0, y);
        for (int x = 0; x < w; ++x) {
            o[4 * x] = o[4 * x + 1] = o[4 * x + 2] = 255;
            o[4 * x + 3] = line[x];
        }
    }
    // The sticker over it.
    for (int y = 0; y < full.height; ++y) {
        const uint8_t* s = full.At(0, y);
        uint8_t* d = out.At(border, y + border);
        for (int x = 0; x < full.width; ++x, s += 4, d += 4) {
            // This case and the next give what the blend would, without its arithmetic: the border
            // unchanged, or the sticker's pixel as it is. Leaving here at alpha 0 also keeps oa
            // below from being 0.
            if (s[3] == 0) continue;
            if (s[3] == 255) {
                std::copy(s, s + 4, d);
                continue;
            }
            const float sa = s[3] / 255.0f, da = d[3] / 255.0f;
            // Source-over blending with straight alpha: the border shows through by 1 - sa, and
            // the sum is divided by the joint alpha so the colour is not darkened. Over a solid
            // border, sa 0.4 with a colour value of 55 gives 22 + 153 = 175.
            const float oa = sa + da * (1 - sa);
            for (int c = 0; c < 3; ++c) d[c] = RoundByte((s[c] * sa + d[c] * da * (1 - sa)) / oa);
            d[3] = RoundByte(oa * 255);
        }
    }
    return out;
}

Image MapLoader::WashedImage(Image out) {
    for (size_t i = 0; i + 3 < out.pixels.size(); i += 4) {
        uint8_t* p = &out.pixels[i];
        // The weighted brightness is brought halfway to a light grey of 238 and alpha is left
        // alone: luma 0 gives 119 and luma 100 gives 169, so contrast is halved and dark lines
        // turn mid-grey.
        const float luma = 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2];
        p[0] = p[1] = p[2] = RoundByte(0.5f * luma + 0.5f * 238);
    }
    return out;
}

std::shared_ptr<Sprite> MapLoader::Washed(const std::shared_ptr<Sprite>& full) {
    return Derive(full, "washed", [](const Image& image) { return WashedImage(image); });
}

std::shared_ptr<Sprite> MapLoader::Silhouette(const std::shared_ptr<Sprite>& full, Color fill) {
    char key[48];
    // Colours that agree to three decimals share one cached silhouette; 0.001 is about a quarter
    // of a byte step. The rim arguments are left at their defaults below, so they need no place in
    // the key.
    std::snprintf(key, sizeof key, "mono %.3f %.3f %.3f %.3f", fill.r, fill.g, fill.b, fill.a);
    return Derive(full, key, [fill](const Image& image) { return SilhouetteImage(image, fill); });
}

std::shared_ptr<Sprite> MapLoader::Outline(const std::shared_ptr<Sprite>& full, int border) {
    return Derive(full, "outline " + std::to_string(border),
                  [border](const Image& image) { return OutlineImage(image, border); });
}

// Applies the template rules of Build without loading a picture or creating an object; an empty
// string means the template passed. Files are looked up but not decoded, so a damaged picture can
// pass here and still make Build fail.
std::string MapLoader::Check(const json& mapTemplate, Kind kind) {
    try {
        Parse(mapTemplate, kind);
    } catch (const Fail& fail) {
        return fail.reason;
    } catch (const json::exception& e) {
        return std::string("bad JSON shape: ") + e.what();
    }
    return {};
}

// Up to the creation of the root each failure returns through report with nothing added to the
// scene, and after it nothing here returns null. A picture added to the build therefore has to be
// loaded in the first half.
Map* MapLoader::Build(const json& mapTemplate, const std::string& source, engine::Transform* parent,
                      Kind kind) {
    auto report = [&source](const std::string& reason) {
        engine::Log::Warning("map", "{}: {}", source, reason);
        return nullptr;
    };
    MapDesc desc;
    try {
        desc = Parse(mapTemplate, kind);
    } catch (const Fail& fail) {
        return report(fail.reason);
    } catch (const json::exception& e) {
        return report(std::string("bad JSON shape: ") + e.what());
    }

    // Every picture first, so that a broken one leaves nothing half-built in the scene. The
    // stickers for the map camera's zoom now (MapArt keeps them at what the view needs later);
    // the pictures of popups, which show at one size whatever the zoom, for the closest zoom; the
    // map's background, soft flat art filling the screen, for the widest zoom, where it is drawn
    // pixel for pixel.
    std::string reason;
    const engine::Camera* camera = engine::Camera::main();
    const float fixed = FixedDensity();
    const float itemDensity =
        fixed > 0 ? fixed : MapArt::DensityFor(camera ? camera->orthographicSize : kPlayMaxZoomOut);
    const float popupDensity = fixed > 0 ? fixed : PixelsPerUnitClosest();
    const float backgroundDensity = fixed > 0 ? fixed : PixelsPerUnitBackground();
    // Filled side by side in the order items, map background if there is one, popup backgrounds.
    // The slices taken from art below count on that order, and on one density per source.
    std::vector<MapArtSource> sources;
    std::vector<float> densities;
    // The hard-mode silhouettes show in hard mode alone.
    const bool hard = PlayServices::Mode() == EModeGamePlay::MODE_HARD;
    for (const ItemDesc& d : desc.items) {
        sources.push_back(ArtSource(d));
        if (!hard) {
            sources.back().clone.clear();
            sources.back().noClone = true;
        }
        densities.push_back(d.OnPopup ? popupDensity : itemDensity);
    }
    if (desc.background) {
        sources.push_back(ArtSource(*desc.background));
        // A level's background shows its colour only once the level is cleared: made then. A DIY
        // background is in colour from the start.
        sources.back().colourLater = kind == Kind::Level;
        densities.push_back(backgroundDensity);
    }
    for (const PopupDesc& p : desc.popups) {
        sources.push_back(ArtSource(p.background));
        densities.push_back(popupDensity);
    }
    std::vector<ItemArt> art;
    if (!MapArt::Load(sources, densities, art, reason)) return report(reason);
    // With 5 items, a background and 2 popups, art has the items at 0 to 4, the background at 5
    // and the popups at 6 and 7. Popups are cut from the end, so their line needs no test for the
    // background.
    std::vector<ItemArt> itemArt(art.begin(), art.begin() + desc.items.size());
    ItemArt bgArt = desc.background ? art[desc.items.size()] : ItemArt{};
    std::vector<ItemArt> popupArt(art.end() - desc.popups.size(), art.end());
    std::vector<std::shared_ptr<Sprite>> closeArt(desc.popups.size());
    for (size_t i = 0; i < desc.popups.size(); ++i) {
        closeArt[i] =
            engine::Resources::LoadSprite(desc.popups[i].closeIcon, RasterHeight(desc.popups[i].closeSize));
        if (!closeArt[i])
            return report("popup " + std::to_string(desc.popups[i].index) + ": close icon cannot be read");
    }

    using DecorArt = std::vector<std::pair<std::shared_ptr<Sprite>, float>>;
    DecorArt onWinArt, offWinArt;
    for (auto [list, out] : {std::pair{&desc.onWin, &onWinArt}, std::pair{&desc.offWin, &offWinArt}}) {
        for (const DecorDesc& d : *list) {
            float height = 0;
            auto sprite = DecorSprite(d, height, reason);
            if (!sprite) return report(reason);
            out->emplace_back(std::move(sprite), height);
        }
    }

    // Lives until Build returns and so spans the AddComponent calls below, whose fields are filled
    // in after the component has been added.
    engine::World::DeferredAwake scope;
    GameObject* root = GameObject::Create("Map", parent);
    root->layer = engine::Layers::IgnoreRaycast;
    auto* map = root->AddComponent<Map>();
    auto node = [root](const char* name, Vec2 at) {
        GameObject* go = GameObject::Create(name, &root->transform());
        go->transform().localPosition = at;
        return &go->transform();
    };
    map->LeftDownPos = node("LeftDownPos", desc.leftDown);
    map->UpRightPos = node("UpRightPos", desc.upRight);
    map->centerMap = node("centerMap", desc.center);
    map->maxZoomIn = desc.maxZoomIn;
    map->maxZoomOut = desc.maxZoomOut;
    auto* area = root->AddComponent<engine::BoxCollider2D>();
    area->offset = (desc.leftDown + desc.upRight) * 0.5f;
    area->size = desc.upRight - desc.leftDown;
    map->ColliderMap = area;

    if (desc.background) {
        map->itemBGMap = MakeItem(*desc.background, bgArt, backgroundDensity, &root->transform(),
                                  "Background", engine::Layers::Map, 0);
        map->backgroundSource = sources[desc.items.size()];
        map->backgroundDensity = backgroundDensity;
        // Where the view shows past the picture, the picture's own colours carry on.
        MapBackdrop::Build(map->itemBGMap, desc.background->full, &root->transform());
    }

    GameObject* onWin = GameObject::Create("ShowOnWin", &root->transform());
    for (size_t i = 0; i < desc.onWin.size(); ++i)
        map->lstBGShowOnWin.push_back(
            MakeDecor(desc.onWin[i], onWinArt[i].first, onWinArt[i].second, &onWin->transform()));
    GameObject* offWin = GameObject::Create("ShowOffWin", &root->transform());
    for (size_t i = 0; i < desc.offWin.size(); ++i)
        map->lstBGShowOffWin.push_back(
            MakeDecor(desc.offWin[i], offWinArt[i].first, offWinArt[i].second, &offWin->transform()));

    GameObject* popups = GameObject::Create("Popups", &root->transform());
    std::map<int, engine::Transform*> popupContent;
    for (size_t i = 0; i < desc.popups.size(); ++i) {
        const PopupDesc& p = desc.popups[i];
        GameObject* go = GameObject::Create("Popup " + std::to_string(p.index), &popups->transform());
        go->layer = engine::Layers::Popup;
        auto* popup = go->AddComponent<PopupBonusItem>();
        popup->indexBonusPopup = p.index;
        popup->objPopupBonusItem = go;
        GameObject* content = GameObject::Create("Content", &go->transform());
        content->layer = engine::Layers::Popup;
        // Comes after Content has been created and before anything is put in it: MakeItem reads
        // the parent's lossyScale at once, so a scale set on the content later would not reach the
        // sizes worked out there.
        popup->LayOut();

        GameObject* backdrop = GameObject::Create("Backdrop", &content->transform());
        backdrop->layer = engine::Layers::Popup;
        auto* dim = backdrop->AddComponent<engine::SpriteRenderer>();
        dim->sprite = SolidSprite();
        dim->drawSize = Vec2{40, 40};  // covers the view at every zoom (the popup scales with it)
        dim->color = {0.08f, 0.1f, 0.16f, 0.6f};
        dim->sortingLayer = 1;
        // Behind the popup's background, whose pictures start at 0 unless the template gives an
        // order; both are in sorting layer 1, apart from the map's layer 0.
        dim->sortingOrder = -10;

        popup->BGPopup = MakeItem(p.background, popupArt[i], popupDensity, &content->transform(),
                                  ("BG Popup " + std::to_string(p.index)).c_str(), engine::Layers::Popup, 1);

        GameObject* close = GameObject::Create("Close", &content->transform());
        close->layer = engine::Layers::Popup;
        close->transform().localPosition = p.closePos;
        // Scales the icon to closeSize whatever its raster: 0.9 for a sprite 1.8 units high gives
        // 0.5. The lower bound keeps a sprite of no height from causing a division by 0.
        const float s = p.closeSize / std::max(closeArt[i]->size().y, 1e-3f);
        close->transform().localScale = {s, s};
        auto* closeSprite = close->AddComponent<engine::SpriteRenderer>();
        closeSprite->sprite = closeArt[i];
        closeSprite->sortingLayer = 1;
        closeSprite->sortingOrder = 1000;
        auto* button = close->AddComponent<XButtonHidePopupBonus>();
        auto* closeCollider = close->AddComponent<engine::CircleCollider2D>();
        closeCollider->radius = closeArt[i]->size().y * 0.5f;
        button->collider = closeCollider;

        popupContent[p.index] = &content->transform();
        map->lstPopup.push_back(popup);
    }

    auto* mapArt = root->AddComponent<MapArt>();
    GameObject* items = GameObject::Create("Items", &root->transform());
    for (size_t i = 0; i < desc.items.size(); ++i) {
        const ItemDesc& d = desc.items[i];
        const bool inPopup = d.OnPopup;
        engine::Transform* parentNode = inPopup ? popupContent[d.indexParentPopup] : &items->transform();
        const std::string name = "Item " + std::to_string(d.index);
        ItemInMap* item = MakeItem(d, itemArt[i], densities[i], parentNode, name.c_str(),
                                   inPopup ? engine::Layers::Popup : engine::Layers::Map, inPopup ? 1 : 0);
        // desc.items is sorted by index, so item i stands at position i of lstItem, items in
        // popups included.
        map->lstItem.push_back(item);
        // Tracked so that its pictures can follow the zoom. Items in popups were loaded at the
        // popup density and stay as they are.
        if (!inPopup) mapArt->Track(item, sources[i], itemArt[i], densities[i]);
        if (inPopup)
            for (PopupBonusItem* popup : map->lstPopup)
                if (popup->indexBonusPopup == d.indexParentPopup) popup->itemInMapPopup.push_back(item);
    }
    return map;
}
