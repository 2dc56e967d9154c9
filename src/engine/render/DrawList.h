#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <vector>

#include "engine/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class Image;

// One frame's drawing as a list of commands, to compare with another frame's and to draw later.
// It keeps the images it draws alive, so an image it names cannot be replaced by another at the same
// address while the list lives.
class DrawList {
public:
    // Starts a new frame of that size, cleared to that colour.
    void Begin(glm::ivec2 size, const Color& clear);
    void AddGeometry(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> indices);
    void AddPushClip(const ScreenRect& rect);
    void AddPopClip();
    // The whole frame, from its BeginFrame to its EndFrame.
    void Replay(Renderer& target) const;

    friend bool operator==(const DrawList& a, const DrawList& b);

private:
    enum class Kind : std::uint8_t { Geometry, PushClip, PopClip };
    struct Command {
        Kind kind = Kind::Geometry;
        // Geometry: a null image draws flat colour.
        std::shared_ptr<const Image> image;
        PixelRect region;
        std::uint32_t vertexCount = 0;
        std::uint32_t indexCount = 0;
        ScreenRect clip;
    };
    static bool Same(const Command& a, const Command& b);

    glm::ivec2 _size{0, 0};
    Color _clear;
    std::vector<Command> _commands;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
