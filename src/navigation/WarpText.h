#pragma once

#include <glm/glm.hpp>
#include <limits>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
}

// Bends the text of its object around a vertical cylinder, rebuilt after every frame's update.
class WarpText : public engine::Component {
public:
    // The cylinder's radius in the text's local units.
    float Radius = 200;
    // The cylinder's starting angle in degrees.
    float RotateY = 180;
    // How strongly horizontal position turns into angle.
    float boldness = 3.1415927f;
    glm::vec3 Offset{0.0f};
    engine::ObjectRef<engine::ui::Text> Text;
    float PreviousRadius = std::numeric_limits<float>::infinity();
    float PreviousRotateY = std::numeric_limits<float>::infinity();
    glm::vec3 PreviousOffset{0.0f};

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Warp();
};
