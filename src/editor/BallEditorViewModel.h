#pragma once

#include <functional>

#include "gameplay/BallState.h"

// The ball to edit, what saving does with the edited ball and what cancelling does.
struct BallEditorViewModel {
    BallState State;
    std::function<void(const BallState&)> BallCallback;
    std::function<void()> CancelCallback;
};
