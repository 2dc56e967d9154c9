#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Image.h"

namespace engine {
namespace {

bool SameRect(const ScreenRect& a, const ScreenRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool SameVertex(const Vertex& a, const Vertex& b) {
    return a.position == b.position && a.color == b.color && a.uv == b.uv;
}

}  // namespace

void DrawList::Begin(glm::ivec2 size, const Color& clear) {
    _size = size;
    _clear = clear;
    _commands.clear();
    _vertices.clear();
    _indices.clear();
}

void DrawList::AddGeometry(const Sprite* sprite, std::span<const Vertex> vertices,
                           std::span<const int> indices) {
    Command command;
    if (sprite && sprite->image) {
        command.image = sprite->image;
        command.region = sprite->region;
    }
    command.vertexCount = static_cast<std::uint32_t>(vertices.size());
    command.indexCount = static_cast<std::uint32_t>(indices.size());
    _commands.push_back(std::move(command));
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    _indices.insert(_indices.end(), indices.begin(), indices.end());
}

void DrawList::AddPushClip(const ScreenRect& rect) {
    _commands.push_back(Command{.kind = Kind::PushClip, .clip = rect});
}

void DrawList::AddPopClip() {
    _commands.push_back(Command{.kind = Kind::PopClip});
}

void DrawList::Replay(Renderer& target) const {
    target.BeginFrame(_clear);
    std::span<const Vertex> vertices = _vertices;
    std::span<const int> indices = _indices;
    for (const Command& command : _commands) {
        switch (command.kind) {
            case Kind::PushClip:
                target.PushClip(command.clip);
                break;
            case Kind::PopClip:
                target.PopClip();
                break;
            case Kind::Geometry: {
                Sprite sprite;
                sprite.image = command.image;
                sprite.region = command.region;
                target.DrawGeometry(command.image ? &sprite : nullptr, vertices.first(command.vertexCount),
                                    indices.first(command.indexCount));
                vertices = vertices.subspan(command.vertexCount);
                indices = indices.subspan(command.indexCount);
                break;
            }
        }
    }
    target.EndFrame();
}

bool DrawList::Same(const Command& a, const Command& b) {
    if (a.kind != b.kind) return false;
    if (a.kind != Kind::Geometry) return a.kind != Kind::PushClip || SameRect(a.clip, b.clip);
    const PixelRect &r = a.region, &s = b.region;
    return a.image == b.image && r.x == s.x && r.y == s.y && r.width == s.width && r.height == s.height &&
           a.vertexCount == b.vertexCount && a.indexCount == b.indexCount;
}

bool operator==(const DrawList& a, const DrawList& b) {
    return a._size == b._size && a._clear == b._clear && a._indices == b._indices &&
           std::ranges::equal(a._commands, b._commands, &DrawList::Same) &&
           std::ranges::equal(a._vertices, b._vertices, SameVertex);
}

}  // namespace engine
