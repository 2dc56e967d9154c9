#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/Component.h"

namespace engine {

// A control drawn in the interface that acts as a device control: what it sends reaches the input
// actions bound to its control path, the way a controller's stick or trigger does.
class OnScreenControl : public Component {
public:
    virtual const std::string& controlPathInternal() const = 0;

protected:
    // Arrives with the next frame's input, as a device's report would.
    void SendValueToControl(glm::vec2 value) const;
};

}  // namespace engine
