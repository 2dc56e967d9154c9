/*
 * Works out a canvas's screen area first and its scale from that area, not from the whole screen.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

ScreenRect CanvasScaler::AreaFor(glm::vec2 screenSize) const {
    if (!_keepsReferenceShape || _referenceResolution.x <= 0 || _referenceResolution.y <= 0)
        return {0, 0, screenSize.x, screenSize.y};
    // With the reference 1080x1920, a 1920x1080 screen gives a width of 607.5 starting at x
    // 656.25.
    const float width =
        std::min(screenSize.x, screenSize.y * _referenceResolution.x / _referenceResolution.y);
    return {(screenSize.x - width) * 0.5f, 0, width, screenSize.y};
}

float CanvasScaler::ScaleFactorFor(glm::vec2 screenSize) const {
    const ScreenRect area = AreaFor(screenSize);
    if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0 || area.width <= 0 || area.height <= 0)
        return 1.0f;
    const float logWidth = std::log2(area.width / _referenceResolution.x);
    const float logHeight = std::log2(area.height / _referenceResolution.y);
    // Blending logarithms treats doubling and halving as equal steps: ratios of 2 and 0.5 at match
    // 0.5 give 1, where a plain average would give 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * _match);
}

}  // namespace engine::ui
