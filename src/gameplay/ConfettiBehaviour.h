#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

// The confetti burst before the victory panel.
class ConfettiBehaviour : public engine::Component {
public:
    static inline engine::Event<> LaunchEnd;
    static inline engine::Event<> LaunchBegin;

    // An enabled confetti component listens to LaunchBegin.
    static bool SceneHasConfetti() { return LaunchBegin.HasSubscribers(); }
    static void Launch() { LaunchBegin.Raise(); }
};
