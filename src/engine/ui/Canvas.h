#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/Component.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenLayer.h"

namespace engine {
class GameObject;
class RenderSystem;
}  // namespace engine

namespace engine::ui {

class Graphic;

// The root of a screen-space interface: draws its branch over the world, in sorting order with
// the other canvases, and answers which graphic a pointer hits. A root canvas fills the screen
// (scaled by a CanvasScaler on its object); a canvas inside another draws as part of it unless it
// overrides the sorting. Graphics draw in hierarchy order, later siblings on top.
class Canvas : public Component, public ScreenLayer {
public:
    int SortingOrder() const override { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool override) { _overrideSorting = override; }
    bool IsRootCanvas() const;
    // Root or sorting on its own: drawn and hit-tested as a layer of its own.
    bool IsLayer() const;
    float ScaleFactor() const;
    glm::vec2 ScreenSize() const;
    // Where a root canvas lies on the screen, in pixels: all of it, or the column its scaler keeps.
    ScreenRect ScreenArea() const;

    void DrawScreen(Renderer& renderer) override;
    // The topmost raycast target of this canvas's branch under the point; null when none.
    Graphic* Raycast(glm::vec2 screenPoint);
    // Across every active canvas, the topmost first.
    static Graphic* RaycastAll(glm::vec2 screenPoint);
    // Fits a root canvas's rectangle to its area of the screen; the canvas does this every frame.
    void FitToScreen();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Register();
    void Unregister();
    bool DrawnElsewhere(const GameObject& object) const;
    void DrawBranch(GameObject& object, Renderer& renderer);
    Graphic* RaycastBranch(GameObject& object, glm::vec2 point);

    int _sortingOrder = 0;
    bool _overrideSorting = false;
    RenderSystem* _renderSystem = nullptr;
};

}  // namespace engine::ui
