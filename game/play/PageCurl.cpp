/*
 * Bends a flat grid of vertices round a cylinder lying across the sticker and orders its triangles
 * so that the raised part is painted last. Configure measures the rectangle along the sweep
 * direction and derives the cylinder's radius from that length; Build then maps grid points
 * through these values without changing them, so one setup serves any number of curl values.
 */
#include "game/play/PageCurl.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using engine::Color;
using engine::Rect;
using engine::Vec2;
using engine::Vertex;

void PageCurl::Configure(Rect rect, Rect uv, Vec2 direction, int columns, int rows) {
    rect_ = rect;
    uv_ = uv;
    dir_ = direction.LengthSq() > 1e-12f ? direction.Normalized() : Vec2{0.7071f, 0.7071f};
    columns_ = std::max(columns, 1);
    rows_ = std::max(rows, 1);
    const Vec2 corners[4] = {
        {rect.x, rect.y}, {rect.xMax(), rect.y}, {rect.xMax(), rect.yMax()}, {rect.x, rect.yMax()}};
    float lo = Vec2::Dot(corners[0], dir_), hi = lo;
    for (const Vec2& c : corners) {
        lo = std::min(lo, Vec2::Dot(c, dir_));
        hi = std::max(hi, Vec2::Dot(c, dir_));
    }
    start_ = lo;
    // The floor keeps the radius above zero for an empty rectangle, since Build divides by it. A
    // unit square swept diagonally gives a length of about 1.414 and a radius of about 0.17.
    length_ = std::max(hi - lo, 1e-6f);
    radius_ = length_ * 0.12f;
}

Vec2 PageCurl::RestPosition(int i) const {
    const int cx = i % (columns_ + 1), cy = i / (columns_ + 1);
    // Row 0 is the top edge: y runs down from yMax because texture rows count downwards while
    // local y points up.
    return {rect_.x + rect_.w * cx / columns_, rect_.yMax() - rect_.h * cy / rows_};
}

void PageCurl::Build(float curl, Color color, std::vector<Vertex>& vertices,
                     std::vector<int>& indices) const {
    curl = engine::Clamp01(curl);
    const float fold = start_ + length_ * (1 - curl);  // fold line, along dir_
    const float halfTurn = engine::kPi * radius_;
    const int count = vertexCount();
    vertices.resize(count);
    std::vector<float> height(count, 0);
    std::vector<bool> back(count, false);

    for (int i = 0; i < count; ++i) {
        const int cx = i % (columns_ + 1), cy = i / (columns_ + 1);
        const Vec2 rest = RestPosition(i);
        const float past = Vec2::Dot(rest, dir_) - fold;  // distance beyond the fold line
        Vec2 pos = rest;
        float z = 0;
        if (past > 0) {
            float along;  // new distance beyond the fold line, seen from above
            if (past < halfTurn) {
                const float angle = past / radius_;
                along = radius_ * std::sin(angle);
                z = radius_ * (1 - std::cos(angle));
                back[i] = angle > engine::kPi / 2;
            } else {
                // Past half a turn the paper runs back flat at the cylinder's top. At exactly half
                // a turn this gives 0 and height 2 * radius, matching the arc's end, so the sheet
                // has no tear.
                along = -(past - halfTurn);
                z = 2 * radius_;
                back[i] = true;
            }
            pos = rest + dir_ * (along - past);
        }
        height[i] = z;
        // Lifted paper catches less light; its back is plain pale paper.
        const float lift = radius_ > 0 ? z / (2 * radius_) : 0;
        const float shade = back[i] ? 0.82f + 0.1f * lift : 1.0f - 0.22f * lift;
        vertices[i].position = pos;
        vertices[i].color = {color.r * shade, color.g * shade, color.b * shade, color.a};
        vertices[i].uv = {uv_.x + uv_.w * cx / columns_, uv_.y + uv_.h * cy / rows_};
    }

    // Two triangles per cell, drawn from the lowest cell to the highest.
    const int cells = columns_ * rows_;
    std::vector<int> order(cells);
    std::iota(order.begin(), order.end(), 0);
    auto cellHeight = [&](int cell) {
        const int cx = cell % columns_, cy = cell / columns_;
        const int a = cy * (columns_ + 1) + cx;
        return height[a] + height[a + 1] + height[a + columns_ + 1] + height[a + columns_ + 2];
    };
    // Heights are summed over the four corners, which sorts like their average. The stable sort
    // keeps equally high cells in grid order, so flat areas don't reshuffle between frames.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return cellHeight(a) < cellHeight(b); });
    indices.clear();
    indices.reserve(cells * 6);
    for (int cell : order) {
        const int cx = cell % columns_, cy = cell / columns_;
        const int a = cy * (columns_ + 1) + cx, b = a + 1, c = a + columns_ + 1, d = c + 1;
        indices.insert(indices.end(), {a, b, d, a, d, c});
    }
}
