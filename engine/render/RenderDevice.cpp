/*
 * Tracks which devices exist so that textures can outlive them, hands out texture ids and turns
 * quads into triangles.
 */
#include "engine/render/RenderDevice.h"

#include <unordered_set>

namespace engine {
namespace {

std::unordered_set<const RenderDevice*>& LiveDevices() {
    static std::unordered_set<const RenderDevice*> devices;
    return devices;
}

uint32_t gLastTextureId = 0;

}  // namespace

Texture::~Texture() {
    // IsAlive only looks the address up, so a destroyed device is not dereferenced here.
    if (device_ && RenderDevice::IsAlive(device_)) device_->ReleaseTexture(id_);
}

RenderDevice::RenderDevice() {
    LiveDevices().insert(this);
}
RenderDevice::~RenderDevice() {
    LiveDevices().erase(this);
}

bool RenderDevice::IsAlive(const RenderDevice* device) {
    return LiveDevices().count(device) != 0;
}

uint32_t RenderDevice::NewTextureId() {
    // Incremented before use, so the first id is 1.
    return ++gLastTextureId;
}

void RenderDevice::DrawQuad(const Texture* texture, const Vec2 corners[4], Rect uv, Color color) {
    const Vertex v[4] = {
        {corners[0], color, {uv.x, uv.y}},
        {corners[1], color, {uv.xMax(), uv.y}},
        {corners[2], color, {uv.xMax(), uv.yMax()}},
        {corners[3], color, {uv.x, uv.yMax()}},
    };
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    DrawGeometry(texture, v, 4, kIndices, 6);
}

}  // namespace engine
