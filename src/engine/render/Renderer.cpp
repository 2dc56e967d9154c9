/*
 * Reduces the convenience calls to DrawGeometry: FillRect makes corners for DrawQuad, which makes
 * two triangles, so a renderer implements only the triangle call.
 */
#include "engine/render/Renderer.h"

namespace engine {

void Renderer::DrawQuad(const Sprite* sprite, const glm::vec2 (&corners)[4], const Color& color,
                        const glm::vec2 (&uv)[4]) {
    const Vertex vertices[4] = {{corners[0], color, uv[0]},
                                {corners[1], color, uv[1]},
                                {corners[2], color, uv[2]},
                                {corners[3], color, uv[3]}};
    // Both triangles share the diagonal from bottom-left to top-right.
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    DrawGeometry(sprite, vertices, kIndices);
}

// The default ignores the area and clears everything, so the caller must then draw the whole
// frame.
void Renderer::BeginArea(const Color& clear, const ScreenRect&) {
    BeginFrame(clear);
}

void Renderer::FillRect(const ScreenRect& rect, const Color& color) {
    const glm::vec2 corners[4] = {{rect.x, rect.y},
                                  {rect.x + rect.width, rect.y},
                                  {rect.x + rect.width, rect.y + rect.height},
                                  {rect.x, rect.y + rect.height}};
    DrawQuad(nullptr, corners, color);
}

}  // namespace engine
