#pragma once
// Object layers, shared by cameras (culling masks) and physics (ray-cast masks).

namespace engine {

namespace Layers {
constexpr int Default = 0;
constexpr int IgnoreRaycast = 2;
constexpr int UI = 5;
constexpr int Map = 8;    // the play scene's picture and its items
constexpr int Popup = 9;  // bonus popups over the picture
constexpr int Count = 32;
constexpr unsigned Mask(int layer) {
    return 1u << layer;
}
constexpr unsigned Everything = 0xFFFFFFFFu;
}  // namespace Layers

}  // namespace engine
