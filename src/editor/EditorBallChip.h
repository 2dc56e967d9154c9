#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "gameplay/BallState.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// One ball of a list the game does not show (the waiting and the centre balls), as a small picture
// with marks for how its kind is chosen and its modifiers; the click of the button on its object
// opens the ball editor for it.
class EditorBallChip : public engine::Component {
public:
    // Set with the scene.
    void SetSceneValues(engine::ui::Image* image, engine::ui::Text* marks);

    void Set(const BallState& ball);
    const std::string& InstanceId() const { return _instanceId; }
    // "?" random, "E" easy, "H" hard, then "I" iced and "L" locked, space apart.
    static std::string Marks(const BallState& ball);

protected:
    void Awake() override;

private:
    engine::ObjectRef<engine::ui::Image> _image;
    engine::ObjectRef<engine::ui::Text> _marks;
    std::string _instanceId;
    engine::Subscription _clicked;
};
