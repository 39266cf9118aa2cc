/*
 * Turns a camera's transform and `orthographicSize` into a mapping between world units and screen
 * pixels, and keeps the process-wide screen size and list of enabled cameras. The conversions all
 * go through WorldToScreenMatrix, which reads the current screen size, so results computed before
 * a SetScreenSize call go stale. OnEnable and OnDisable maintain the list that `all()` filters and
 * sorts and `main()` searches.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

int gScreenWidth = 540;
int gScreenHeight = 960;

// Enabled cameras in the order they were enabled; `all()` filters and sorts a copy.
std::vector<Ref<Camera>>& Registered() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

// Keeps a zero or negative `orthographicSize` from causing a division by zero or a flipped view.
constexpr float kMinOrthographicSize = 1e-4f;

}  // namespace

void Camera::SetScreenSize(int width, int height) {
    // At least one pixel each way, so `aspect()` never divides by zero.
    gScreenWidth = std::max(1, width);
    gScreenHeight = std::max(1, height);
}
int Camera::screenWidth() {
    return gScreenWidth;
}
int Camera::screenHeight() {
    return gScreenHeight;
}

float Camera::aspect() const {
    return static_cast<float>(gScreenWidth) / gScreenHeight;
}

Vec2 Camera::viewSize() const {
    float h = 2 * std::max(orthographicSize, kMinOrthographicSize);
    return {h * aspect(), h};
}

Mat3 Camera::WorldToScreenMatrix() const {
    // World -> camera space (undo the camera's position and rotation, not its scale), then
    // camera space -> pixels: y flips and the camera's position lands on the screen's centre.
    const Transform& t = transform();
    Mat3 view = Mat3::TRS(t.position(), t.rotation(), {1, 1}).Inverse();
    // Pixels per world unit: 960 pixels with size 5 gives 960 / 10 = 96, so a point one unit above
    // the camera lands at y = 480 - 96 = 384.
    float ppu = gScreenHeight / (2 * std::max(orthographicSize, kMinOrthographicSize));
    Mat3 screen{ppu, 0, 0, -ppu, gScreenWidth * 0.5f, gScreenHeight * 0.5f};
    return screen * view;
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    return WorldToScreenMatrix().Apply(world);
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    return WorldToScreenMatrix().Inverse().Apply(screen);
}

// The box around the four unprojected screen corners; for a rotated camera it is larger than what
// is really visible.
Rect Camera::ViewRect() const {
    Mat3 toWorld = WorldToScreenMatrix().Inverse();
    const float w = static_cast<float>(gScreenWidth), h = static_cast<float>(gScreenHeight);
    const Vec2 corners[4] = {toWorld.Apply({0, 0}), toWorld.Apply({w, 0}), toWorld.Apply({w, h}),
                             toWorld.Apply({0, h})};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void Camera::OnEnable() {
    Registered().emplace_back(this);
}

void Camera::OnDisable() {
    auto& cams = Registered();
    std::erase_if(cams, [this](const Ref<Camera>& r) { return r.Get() == this || !r; });
}

// The returned list is shared and rebuilt by the next call, including one made through `main()`,
// so copy it to keep it. Cameras of equal depth stay in enabling order.
const std::vector<Camera*>& Camera::all() {
    static std::vector<Camera*> sorted;
    sorted.clear();
    auto& cams = Registered();
    std::erase_if(cams, [](const Ref<Camera>& r) { return !r; });
    for (auto& r : cams)
        if (r->isActiveAndEnabled() && !r->isDestroying()) sorted.push_back(r.Get());
    std::stable_sort(sorted.begin(), sorted.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return sorted;
}

Camera* Camera::main() {
    const auto& cams = all();
    for (Camera* c : cams)
        if (c->gameObject()->tag == "MainCamera") return c;
    return cams.empty() ? nullptr : cams.front();
}

}  // namespace engine
