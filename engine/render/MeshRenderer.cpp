/*
 * Checks a triangle mesh, finds its world box for culling and draws it by moving every vertex to
 * screen pixels on the CPU.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

bool MeshRenderer::IsValid() const {
    const int n = static_cast<int>(vertices.size());
    // Without indices, 6 vertices make two triangles, while 4 or none are rejected.
    if (indices.empty()) return n > 0 && n % 3 == 0;
    if (indices.size() % 3 != 0) return false;
    return std::all_of(indices.begin(), indices.end(), [n](int i) { return i >= 0 && i < n; });
}

bool MeshRenderer::WorldBounds(Rect& out) const {
    if (vertices.empty()) return false;
    Vec2 lo = vertices[0].position, hi = lo;
    for (const Vertex& v : vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    // Only the local box's corners are transformed, so a rotated mesh may get a looser box than
    // its vertices need.
    out = TransformedBounds(transform().LocalToWorld(), {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    return true;
}

void MeshRenderer::Draw(RenderContext& ctx) {
    if (!IsValid() || color.a <= 0) return;
    const Mat3 m = ctx.worldToScreen * transform().LocalToWorld();
    // The buffer is kept between draws to reuse its memory; `vertices` stays in local space.
    scratch_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        scratch_[i] = {m.Apply(vertices[i].position), vertices[i].color * color, vertices[i].uv};
    }
    ctx.device.DrawGeometry(texture.get(), scratch_.data(), static_cast<int>(scratch_.size()),
                            indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

}  // namespace engine
