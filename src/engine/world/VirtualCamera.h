#pragma once

#include "engine/Component.h"

namespace engine {

struct LensSettings {
    float orthographicSize = 10.0f;
};

// A camera-rig view; what it holds of the rig is its lens.
class VirtualCamera : public Component {
public:
    LensSettings& Lens() { return _lens; }
    const LensSettings& Lens() const { return _lens; }

private:
    LensSettings _lens;
};

}  // namespace engine
