#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/Color.h"
#include "engine/Event.h"
#include "engine/render/Image.h"

namespace engine {

class Engine;
class Renderer;
class ScreenLayer;

// Draws each frame of one engine: clear, the cameras' world, then the screen layers in sorting
// order. Without a renderer attached it draws nothing, so headless runs cost nothing.
class RenderSystem {
public:
    explicit RenderSystem(Engine& engine);
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // Not owned; null detaches.
    void SetRenderer(Renderer* renderer) { _renderer = renderer; }
    Renderer* GetRenderer() const { return _renderer; }

    void AddScreenLayer(ScreenLayer* layer);
    void RemoveScreenLayer(ScreenLayer* layer);
    // In the order they were added.
    const std::vector<ScreenLayer*>& ScreenLayers() const { return _layers; }

    // The attached renderer's output size, or the size set for runs without one.
    glm::ivec2 ScreenSize() const;
    void SetScreenSize(glm::ivec2 size) { _screenSize = size; }

    // One frame of the current scene drawn into an image of the given size.
    Image RenderOffscreen(int width, int height);
    void DrawFrame(Renderer& renderer);

    static constexpr Color kClearColor{28 / 255.0f, 32 / 255.0f, 58 / 255.0f, 1.0f};
    // The screen of runs without a renderer, until one is set.
    static constexpr glm::ivec2 kDefaultScreenSize{1080, 1920};

private:
    Subscription _rendering;
    Renderer* _renderer = nullptr;
    std::vector<ScreenLayer*> _layers;
    glm::ivec2 _screenSize = kDefaultScreenSize;
};

}  // namespace engine
