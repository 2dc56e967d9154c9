#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"
#include "gameplay/panels/ConfettiBatch.h"

// The confetti burst before the victory panel: its batches play one after another, then LaunchEnd.
class ConfettiBehaviour : public engine::Component {
public:
    static inline engine::Event<> LaunchEnd;
    static inline engine::Event<> LaunchBegin;

    // An enabled confetti component listens to LaunchBegin.
    static bool SceneHasConfetti() { return LaunchBegin.HasSubscribers(); }
    static void Launch() { LaunchBegin.Raise(); }

    // Scene values.
    void SetSceneValues(std::vector<ConfettiBatch> batches, float delayAfterSequence);

    void StopConfettis();
    void OnLaunchBegin();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Sequence();

    std::vector<ConfettiBatch> _batches;
    float _delayAfterSequence = 0.0f;
    std::optional<engine::RoutineHandle> _routine;
    engine::Subscription _levelDestroyed;
    engine::Subscription _launchBegin;
};
