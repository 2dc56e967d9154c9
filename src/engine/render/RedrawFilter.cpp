/*
 * Decides at the end of each recorded frame whether the target draws all of it, only the changed
 * area, or nothing.
 */
#include "engine/render/RedrawFilter.h"

#include <utility>

namespace engine {

bool RedrawFilter::TakeDrawn() {
    return std::exchange(_drawn, false);
}

void RedrawFilter::BeginFrame(const Color& clear) {
    _recording.Begin(_target.OutputSize(), clear);
}

void RedrawFilter::DrawGeometry(const Sprite* sprite, std::span<const Vertex> vertices,
                                std::span<const int> indices) {
    _recording.AddGeometry(sprite, vertices, indices);
}

void RedrawFilter::EndFrame() {
    if (_redrawRequested) {
        _recording.Replay(_target);
    } else {
        const std::optional<ScreenRect> changed = _recording.ChangedArea(_shown);
        if (!changed) return;
        _recording.Replay(_target, changed);
    }
    // Reached only for a frame passed on, so _shown stays what the target last drew; its old list
    // is reused for the next recording.
    std::swap(_recording, _shown);
    _redrawRequested = false;
    _drawn = true;
}

}  // namespace engine
