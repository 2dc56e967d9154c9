#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "gameplay/BallState.h"

class BallBehaviour;

// The ball the ball editor shows: made anew from the edited record on every refresh by the installed
// ball factory, under this object on the layer of that name, for a camera of its own.
class BallPreviewBehaviour : public engine::Component {
public:
    static constexpr const char* kLayerName = "Preview";

    void Toggle(bool shown);
    // The factory may give a random ball its kind in the record itself. A kind without a ball
    // template (Empty) shows nothing.
    void UpdateState(BallState& state);
    BallBehaviour* Ball() const { return _ball.Get(); }

private:
    engine::ObjectRef<BallBehaviour> _ball;
};
