#pragma once

#include <optional>
#include <span>

#include <SDL_rect.h>
#include <SDL_render.h>

#include "engine/render/Renderer.h"

namespace engine {

struct PixelRect;

// Two triangles (a, b, c) and (a, c, d), as quads are indexed, that make one upright rectangle on
// screen in one colour and, when textured, show an upright, unflipped block of whole texels: what
// SDL's software renderer can fill or copy in place of rasterising the triangles. The rectangle is
// cut to whole pixels as SDL cuts its triangles' corners, so the same pixels are drawn.
struct UprightQuad {
    // May be empty: then nothing is drawn.
    SDL_Rect target{};
    // In texels from the image's top-left.
    SDL_Rect source{};
    SDL_Color color{};

    // points: the vertices in SDL's pixels (y down); vertices: the same as given to the renderer;
    // region: the sprite's region inside its image, or null for a flat colour.
    static std::optional<UprightQuad> Find(std::span<const SDL_Vertex> points,
                                           std::span<const Vertex> vertices, std::span<const int> six,
                                           const PixelRect* region);
};

}  // namespace engine
