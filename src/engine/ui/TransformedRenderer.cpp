/*
 * Transforms a copy, as the caller's vertices are read-only. Each position gets z 0 and w 1, so
 * the matrix's translation applies too.
 */
#include "engine/ui/TransformedRenderer.h"

#include <vector>

namespace engine::ui {

void TransformedRenderer::DrawGeometry(const Sprite* sprite, std::span<const Vertex> vertices,
                                       std::span<const int> indices) {
    std::vector<Vertex> moved(vertices.begin(), vertices.end());
    for (Vertex& v : moved) v.position = glm::vec2(_localToScreen * glm::vec4(v.position, 0.0f, 1.0f));
    _target.DrawGeometry(sprite, moved, indices);
}

}  // namespace engine::ui
