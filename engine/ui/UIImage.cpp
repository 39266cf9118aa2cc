/*
 * Builds a picture's shape as a plain triangle list in local units, then transforms the points and
 * draws them in one call. BuildTriangles tests the image types in a fixed order, and each branch
 * returns its own list: tiles, nine slices, a single quad, a straight fill, and last the radial
 * fan. Sprite parts are worked out as 0..1 fractions with y up, and one helper turns them into
 * texture coordinates. An empty list means that nothing is drawn.
 */
#include "engine/ui/UIImage.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderDevice.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

using Corner = UIImage::Corner;

// uv rect origin is the texture's top-left; local y goes up.
Vec2 UvAt(const Rect& uv, Vec2 n) {
    // Flips y: with uv {0.5, 0.25, 0.5, 0.5}, the sprite's top-left (0, 1) maps to (0.5, 0.25) and
    // its bottom-left (0, 0) to (0.5, 0.75).
    return {uv.x + n.x * uv.w, uv.y + (1 - n.y) * uv.h};
}

void AddQuad(std::vector<Corner>& out, Rect pos, Rect uvN, const Rect& uv) {
    // pos: local rect; uvN: the same rect in 0..1 of the sprite (y up).
    Corner bl{{pos.x, pos.y}, UvAt(uv, {uvN.x, uvN.y})};
    Corner br{{pos.xMax(), pos.y}, UvAt(uv, {uvN.xMax(), uvN.y})};
    Corner tr{{pos.xMax(), pos.yMax()}, UvAt(uv, {uvN.xMax(), uvN.yMax()})};
    Corner tl{{pos.x, pos.yMax()}, UvAt(uv, {uvN.x, uvN.yMax()})};
    out.insert(out.end(), {tl, tr, br, tl, br, bl});
}

Rect FitAspect(const Rect& r, float aspect) {
    if (aspect <= 0 || r.w <= 0 || r.h <= 0) return r;
    if (r.w / r.h > aspect) {
        float w = r.h * aspect;
        return {r.x + (r.w - w) / 2, r.y, w, r.h};
    }
    float h = r.w / aspect;
    return {r.x, r.y + (r.h - h) / 2, r.w, h};
}

// Copies of a sprite of `aspect` (width / height) across `r`, as tall as it, one centred on its
// middle; each is cut to `r`, with its uv range cut the same way (flipped for a mirrored copy).
void AddTiles(std::vector<Corner>& out, const Rect& r, float aspect, bool mirror, const Rect& uv) {
    const float tileW = r.h * aspect;
    if (!(tileW > 0)) return;
    const float centre = r.x + r.w / 2;
    // Copies reach from -n to n around the middle one; n covers half the rect beyond its half tile.
    const int n = static_cast<int>(std::ceil(std::max(0.0f, r.w / 2 - tileW / 2) / tileW));
    // For a rect 450 wide and tiles 100 wide, n is 2: the leftmost copy starts 25 before the rect,
    // so its u range is cut to 0.25..1 and 75 units of it show.
    for (int k = -n; k <= n; ++k) {
        const float left = centre - tileW / 2 + k * tileW;
        const float x0 = std::max(left, r.x), x1 = std::min(left + tileW, r.xMax());
        if (x1 <= x0) continue;
        float u0 = (x0 - left) / tileW, u1 = (x1 - left) / tileW;
        // Comparing with 0 rather than 1 matters, since an odd negative k gives a remainder of -1.
        // The swapped range has a negative width, which AddQuad turns into a mirrored quad.
        if (mirror && (k % 2 != 0)) {
            u0 = 1 - u0;
            u1 = 1 - u1;
        }
        AddQuad(out, {x0, r.y, x1 - x0, r.h}, {u0, 0, u1 - u0, 1}, uv);
    }
}

}  // namespace

void UIImage::SetNativeSize() {
    if (!sprite) return;
    RectTransform* rt = rectTransform();
    rt->sizeDelta = {sprite->rect.w, sprite->rect.h};
    // sizeDelta adds to the anchors' span, so the anchors must coincide for it to be the plain
    // size.
    rt->anchorMax = rt->anchorMin;
}

std::vector<Corner> UIImage::BuildTriangles() {
    std::vector<Corner> out;
    Rect r = rectTransform()->rect();
    // Also keeps the aspect divisions further down from dividing by zero.
    if (r.w <= 0 || r.h <= 0) return out;
    Rect uv = sprite ? sprite->uv() : Rect{0, 0, 1, 1};
    if (type == ImageType::Tiled && sprite && sprite->rect.h > 0 && sprite->rect.w > 0) {
        AddTiles(out, r, sprite->rect.w / sprite->rect.h, mirrorTiles, uv);
        return out;
    }
    if (preserveAspect && sprite && type != ImageType::Sliced && sprite->rect.h > 0)
        r = FitAspect(r, sprite->rect.w / sprite->rect.h);

    if (type == ImageType::Sliced && sprite && sprite->texture) {
        float k = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1;
        float L = border.left * k, R = border.right * k, B = border.bottom * k, T = border.top * k;
        // Borders too wide for the rect shrink together: 30 + 30 in a width of 40 become 20 + 20,
        // leaving an empty middle column that the loop skips.
        if (L + R > r.w && L + R > 0) {
            float s = r.w / (L + R);
            L *= s;
            R *= s;
        }
        if (B + T > r.h && B + T > 0) {
            float s = r.h / (B + T);
            B *= s;
            T *= s;
        }
        float sw = sprite->rect.w, sh = sprite->rect.h;
        float xs[4] = {r.x, r.x + L, r.xMax() - R, r.xMax()};
        float ys[4] = {r.y, r.y + B, r.yMax() - T, r.yMax()};
        // The texture cuts use the unscaled border, because the multiplier changes the drawn size
        // and not which sprite pixels belong to the border.
        float us[4] = {0, border.left / sw, 1 - border.right / sw, 1};
        float vs[4] = {0, border.bottom / sh, 1 - border.top / sh, 1};
        for (int iy = 0; iy < 3; ++iy)
            for (int ix = 0; ix < 3; ++ix) {
                if (ix == 1 && iy == 1 && !fillCenter) continue;
                Rect p{xs[ix], ys[iy], xs[ix + 1] - xs[ix], ys[iy + 1] - ys[iy]};
                if (p.w <= 0 || p.h <= 0) continue;
                AddQuad(out, p, {us[ix], vs[iy], us[ix + 1] - us[ix], vs[iy + 1] - vs[iy]}, uv);
            }
        return out;
    }

    // Tiled and Sliced images that lack a usable sprite also end up here, as one plain quad.
    if (type != ImageType::Filled) {
        // Covering: the part of the sprite of the rect's aspect, from the sprite's middle.
        Rect part{0, 0, 1, 1};
        if (coverAspect && !preserveAspect && type == ImageType::Simple && sprite && sprite->rect.w > 0 &&
            sprite->rect.h > 0) {
            // A square sprite over a 200 x 100 rect has aspects 1 and 2, so part.h is 0.5 and
            // part.y 0.25: the middle half of its height.
            const float rectAspect = r.w / r.h, spriteAspect = sprite->rect.w / sprite->rect.h;
            if (rectAspect > spriteAspect) {
                part.h = spriteAspect / rectAspect;
                part.y = (1 - part.h) / 2;
            } else {
                part.w = rectAspect / spriteAspect;
                part.x = (1 - part.w) / 2;
            }
        }
        AddQuad(out, r, part, uv);
        return out;
    }

    float f = Clamp01(fillAmount);
    if (f <= 0) return out;
    auto local = [&](Vec2 n) { return Vec2{r.x + n.x * r.w, r.y + n.y * r.h}; };
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        Rect n{0, 0, 1, 1};
        bool horizontal = fillMethod == FillMethod::Horizontal;
        float& start = horizontal ? n.x : n.y;
        float& extent = horizontal ? n.w : n.h;
        extent = f;
        // Filling 0.3 from the far end gives the range 0.7..1. The same range cuts position and
        // uv, so the sprite is uncovered, not squeezed.
        if (fillOrigin == 1) start = 1 - f;
        Vec2 lo = local(n.min()), hi = local(n.max());
        AddQuad(out, {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, n, uv);
        return out;
    }

    // Radial: a fan from the centre to the rect's edge, split at the corners so each
    // triangle's outer side lies on one edge.
    const float startDeg[4] = {-90, 0, 90, 180};
    float a0 = startDeg[std::clamp(fillOrigin, 0, 3)];
    float dir = fillClockwise ? -1.0f : 1.0f;
    float sweep = f * 360;
    std::vector<float> steps{0};
    for (int k = -8; k <= 8; ++k) {
        // Degrees travelled from the start to each corner, in the fill's direction. From the top
        // clockwise the corners lie at 45, 135, 225 and 315, so a half fill gets the steps 0, 45,
        // 135, 180.
        float s = (45.0f + 90.0f * k - a0) * dir;
        if (s > 0 && s < sweep) steps.push_back(s);
    }
    steps.push_back(sweep);
    // A clockwise fill finds its corners in descending order.
    std::sort(steps.begin(), steps.end());
    // Works in the unit square, where corners sit at 45 degrees whatever the rect's shape; the
    // larger component is scaled to 0.5 to reach the edge, so 45 degrees lands on (1, 1).
    auto edge = [&](float s) {
        float a = (a0 + dir * s) * kDeg2Rad;
        Vec2 d{std::cos(a), std::sin(a)};
        float t = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
        return Vec2{0.5f + d.x * t, 0.5f + d.y * t};
    };
    Vec2 c{0.5f, 0.5f};
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        Vec2 p0 = edge(steps[i]), p1 = edge(steps[i + 1]);
        out.push_back({local(c), UvAt(uv, c)});
        out.push_back({local(p0), UvAt(uv, p0)});
        out.push_back({local(p1), UvAt(uv, p1)});
    }
    return out;
}

void UIImage::DrawGraphic(RenderDevice& device, const Mat3& localToScreen, Color tint) {
    std::vector<Corner> tris = BuildTriangles();
    if (tris.empty()) return;
    std::vector<Vertex> verts;
    verts.reserve(tris.size());
    for (const Corner& c : tris) verts.push_back({localToScreen.Apply(c.position), tint, c.uv});
    const Texture* tex = sprite ? sprite->texture.get() : nullptr;
    device.DrawGeometry(tex, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
}

}  // namespace engine
