#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "engine/Component.h"
#include "engine/Object.h"

class BannerBackgroundElement;
class OstAdController;

// Keeps its object clear of the banner: while the banner shows, the object stands higher by the height
// the banner background takes at the bottom of the screen, so the banner covers none of it.
class BannerReserve : public engine::Component {
public:
    // The rise in the units of the object's parent: 0 while no banner shows.
    float Rise() const { return _rise; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float BannerHeight() const;

    engine::ObjectRef<OstAdController> _ads;
    engine::ObjectRef<BannerBackgroundElement> _background;
    // Where the object stands without a banner.
    std::optional<glm::vec2> _restingPosition;
    float _rise = 0.0f;
};
