/*
 * Draws a branch of the hierarchy as a screen layer and finds the graphic under a point in the
 * same branch. Enabling registers the canvas with the render system, which later calls DrawScreen;
 * hits come in through RaycastAll, which asks one layer after another. Drawing and hit-testing
 * walk the same tree in opposite orders and share DrawnElsewhere, so a nested layer is left to its
 * own pass. Both fit the canvas to the screen first, so they work from the same rectangle.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Screen.h"

namespace engine::ui {

// Disabled canvases above do not count, so a nested canvas becomes a root while those above it are
// disabled.
bool Canvas::IsRootCanvas() const {
    for (const Transform* t = transform().Parent(); t; t = t->Parent())
        for (const Canvas* canvas : t->gameObject().GetComponents<Canvas>())
            if (canvas->Enabled()) return false;
    return true;
}

bool Canvas::IsLayer() const {
    return _overrideSorting || IsRootCanvas();
}

glm::vec2 Canvas::ScreenSize() const {
    return glm::vec2(_renderSystem ? _renderSystem->ScreenSize() : Screen::Size());
}

float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->Enabled() ? scaler->ScaleFactorFor(ScreenSize()) : 1.0f;
}

ScreenRect Canvas::ScreenArea() const {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    const glm::vec2 screen = ScreenSize();
    return scaler && scaler->Enabled() ? scaler->AreaFor(screen) : ScreenRect{0, 0, screen.x, screen.y};
}

void Canvas::FitToScreen() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect || !IsRootCanvas()) return;
    // The size is divided by the scale because the local scale multiplies it back: an area of
    // 540x960 at scale 0.5 gives a rectangle of 1080x1920 units. With the pivot in the middle, the
    // anchored position is the area's centre.
    const float scale = ScaleFactor();
    const ScreenRect area = ScreenArea();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(glm::vec2(area.width, area.height) / scale);
    rect->SetAnchoredPosition(area.Center());
    transform().SetLocalScale(glm::vec3(scale));
}

void Canvas::OnEnable() {
    Register();
    FitToScreen();
}

void Canvas::OnDisable() {
    Unregister();
}

// Only the root rebuilds the layout, and only after fitting, so that the layout sees this frame's
// size.
void Canvas::LateUpdate() {
    if (!IsRootCanvas()) return;
    FitToScreen();
    if (RectTransform* rect = GetComponent<RectTransform>())
        LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

// The render system of the running engine draws the canvas while it is enabled.
void Canvas::Register() {
    _renderSystem = &Engine::Current()->Render();
    _renderSystem->AddScreenLayer(this);
}

// Clearing the pointer makes ScreenSize fall back to Screen::Size() and a second call do nothing.
void Canvas::Unregister() {
    if (_renderSystem) _renderSystem->RemoveScreenLayer(this);
    _renderSystem = nullptr;
}

// The canvas's own object is exempt; otherwise a layer would refuse to draw or hit-test its own
// branch.
bool Canvas::DrawnElsewhere(const GameObject& object) const {
    if (&object == &gameObject()) return false;
    for (const Canvas* canvas : object.GetComponents<Canvas>())
        if (canvas->Enabled() && canvas->IsLayer()) return true;
    return false;
}

void Canvas::DrawScreen(Renderer& renderer) {
    if (!IsActiveAndEnabled() || !IsLayer()) return;
    FitToScreen();
    DrawBranch(gameObject(), renderer);
}

void Canvas::DrawBranch(GameObject& object, Renderer& renderer) {
    if (!object.ActiveSelf() || DrawnElsewhere(object)) return;
    // The alpha is worked out afresh for each object from the groups above it, so it is not passed
    // down the recursion.
    const float alpha = CanvasGroup::AlphaAt(object);
    for (Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->Enabled()) graphic->Draw(renderer, alpha);
    const RectMask* mask = object.GetComponent<RectMask>();
    const RectTransform* rect = object.GetComponent<RectTransform>();
    const bool clips = mask && mask->Enabled() && rect;
    // The clip is pushed after the object's own graphics, so a mask cuts its children but not
    // itself. Each push needs the matching pop below, or the clip would stay on for later
    // siblings.
    if (clips) renderer.PushClip(rect->ScreenBounds());
    Transform& t = object.transform();
    for (size_t i = 0; i < t.ChildCount(); ++i) DrawBranch(t.GetChild(i).gameObject(), renderer);
    if (clips) renderer.PopClip();
}

Graphic* Canvas::Raycast(glm::vec2 screenPoint) {
    if (!IsActiveAndEnabled()) return nullptr;
    FitToScreen();
    return RaycastBranch(gameObject(), screenPoint);
}

// Goes through the branch in the reverse of drawing order, children from last to first and then
// the object's own graphics from last to first, so the first hit is the one drawn on top.
Graphic* Canvas::RaycastBranch(GameObject& object, glm::vec2 point) {
    if (!object.ActiveSelf() || DrawnElsewhere(object)) return nullptr;
    const RectMask* mask = object.GetComponent<RectMask>();
    const RectTransform* rect = object.GetComponent<RectTransform>();
    const bool clippedAway = mask && mask->Enabled() && rect && !rect->ContainsScreenPoint(point);
    Transform& t = object.transform();
    // A point outside the mask rules out the children only; the object's own graphics are still
    // tested, as they are drawn unclipped.
    if (!clippedAway)
        for (size_t i = t.ChildCount(); i-- > 0;)
            if (Graphic* hit = RaycastBranch(t.GetChild(i).gameObject(), point)) return hit;
    const std::vector<Graphic*> graphics = object.GetComponents<Graphic>();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* graphic = *it;
        if (graphic->Enabled() && graphic->RaycastTarget() && graphic->Hits(point) &&
            CanvasGroup::BlocksRaycastsAt(object))
            return graphic;
    }
    return nullptr;
}

Graphic* Canvas::RaycastAll(glm::vec2 screenPoint) {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    // Later canvases of equal order draw on top, so they are asked first.
    std::vector<Canvas*> layers;
    const std::vector<ScreenLayer*>& drawn = engine->Render().ScreenLayers();
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if (auto* canvas = dynamic_cast<Canvas*>(*it); canvas && canvas->IsLayer()) layers.push_back(canvas);
    // The sort must be stable to keep the reversed order among equals: layers listed as A (order
    // 0), B (1), C (0) are asked as B, C, A.
    std::stable_sort(layers.begin(), layers.end(),
                     [](Canvas* a, Canvas* b) { return a->SortingOrder() > b->SortingOrder(); });
    for (Canvas* canvas : layers)
        if (Graphic* hit = canvas->Raycast(screenPoint)) return hit;
    return nullptr;
}

}  // namespace engine::ui
