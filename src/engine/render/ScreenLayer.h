#pragma once

namespace engine {

class Renderer;

// Something drawn in screen space over the cameras' world, such as a user-interface canvas.
// Layers draw in ascending sorting order; equal orders keep the order they were added in.
class ScreenLayer {
public:
    virtual ~ScreenLayer() = default;
    virtual int SortingOrder() const = 0;
    virtual void DrawScreen(Renderer& renderer) = 0;
};

}  // namespace engine
