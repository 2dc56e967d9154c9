#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"

class BallBehaviour;

// Lies under the editor's interface over the whole screen, so that no press reaches the game's
// throw while the editor is on; a click on a ring or centre ball opens the ball editor for it.
class EditorBallPicker : public engine::ui::Selectable, public engine::ui::IPointerClickHandler {
public:
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;

    // The ring or centre ball of the running level drawn under the screen point; null when none.
    static BallBehaviour* BallAt(glm::vec2 screenPoint);
    // Opens the ball editor on the edited record's ball with that id (ring, waiting or centre);
    // saving puts the edited ball back. False when the record has no such ball.
    static bool EditBall(const std::string& instanceId);
};
