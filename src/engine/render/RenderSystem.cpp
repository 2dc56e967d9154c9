/*
 * Draws a frame when the engine's rendering event fires and a renderer is attached, or on request
 * into an image. Both ways go through DrawFrame, which draws cameras first and then layers,
 * between one BeginFrame and one EndFrame.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/ScreenLayer.h"
#include "engine/world/Camera.h"

namespace engine {

// The handler captures this, so the object must stay at its address.
RenderSystem::RenderSystem(Engine& engine)
    : _rendering(engine.Rendering, [this] {
          if (_renderer) DrawFrame(*_renderer);
      }) {}

void RenderSystem::AddScreenLayer(ScreenLayer* layer) {
    if (layer && std::find(_layers.begin(), _layers.end(), layer) == _layers.end()) _layers.push_back(layer);
}

void RenderSystem::RemoveScreenLayer(ScreenLayer* layer) {
    _layers.erase(std::remove(_layers.begin(), _layers.end(), layer), _layers.end());
}

glm::ivec2 RenderSystem::ScreenSize() const {
    return _renderer ? _renderer->OutputSize() : _screenSize;
}

Image RenderSystem::RenderOffscreen(int width, int height) {
    OffscreenRenderer offscreen(width, height);
    // The offscreen renderer stands in as the attached one, so ScreenSize reports the image's size
    // to whatever is drawn; the previous renderer, possibly null, is put back afterwards.
    Renderer* attached = std::exchange(_renderer, &offscreen);
    DrawFrame(offscreen);
    _renderer = attached;
    return offscreen.ReadImage();
}

void RenderSystem::DrawFrame(Renderer& renderer) {
    Camera* main = Camera::Main();
    renderer.BeginFrame(main ? main->BackgroundColor() : kClearColor);
    for (Camera* camera : Camera::AllCameras()) camera->Render(renderer);
    // A layer may remove itself while drawing; stable, so equal orders keep the order they were added in.
    std::vector<ScreenLayer*> layers = _layers;
    std::stable_sort(layers.begin(), layers.end(),
                     [](ScreenLayer* a, ScreenLayer* b) { return a->SortingOrder() < b->SortingOrder(); });
    // The loop walks a sorted copy and checks the live list, so a layer removed during the frame
    // is skipped and one added waits for the next.
    for (ScreenLayer* layer : layers)
        if (std::find(_layers.begin(), _layers.end(), layer) != _layers.end()) layer->DrawScreen(renderer);
    renderer.EndFrame();
}

}  // namespace engine
