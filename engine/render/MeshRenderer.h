#pragma once
// Draws triangles given in the object's local space (world units, y up): the page curl and
// other deforming pictures. Vertex colours are multiplied by `color`; uv spans the texture.

#include <memory>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
  public:
    std::shared_ptr<Texture> texture;  // null: flat vertex colours
    std::vector<Vertex> vertices;      // position in local space
    std::vector<int> indices;          // triangles; empty: every three vertices form one
    Color color = Color::White();

    // True when the indices (or the vertex count, without indices) describe whole, in-range
    // triangles. Draw skips a mesh that is not.
    bool IsValid() const;
    void Draw(RenderContext& ctx) override;
    bool WorldBounds(Rect& out) const override;

  private:
    std::vector<Vertex> scratch_;
};

}  // namespace engine
