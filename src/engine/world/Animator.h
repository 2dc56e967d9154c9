#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {

// Plays a short built-in animation on its object when a trigger is set: "Completed" punches the
// scale up and back. Runs in scaled time; the object's scale is back as it was at the end.
class Animator : public Component {
public:
    // An unknown name is reported with a warning and plays nothing.
    void SetTrigger(std::string_view name);
    bool IsPlaying() const { return !_playing.empty(); }

    // The trigger's name, when its animation has ended.
    Event<const std::string&> AnimationCompleted;

    static constexpr float kPunchSeconds = 0.4f;
    static constexpr float kPunchScale = 0.25f;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Finish();

    std::string _playing;
    float _elapsed = 0.0f;
    glm::vec3 _restScale{1.0f};
};

}  // namespace engine
