#pragma once

#include "engine/Component.h"

namespace engine {

class Camera;
class Renderer;

// Something in the world that cameras draw: lower sorting orders first, then the farther first.
class Renderable : public Component {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    virtual void Draw(Renderer& renderer, const Camera& camera) const = 0;

private:
    int _sortingOrder = 0;
};

}  // namespace engine
