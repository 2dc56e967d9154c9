#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

// A badge in the menu, lit once a level-up has unlocked a progress set.
class ProgressRewardNotifierElement : public engine::Component {
public:
    // Set with the scene.
    engine::ObjectRef<engine::GameObject> _icon;

    void OnRewardStateChanged(bool hasReward);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Subscription _progressHasReward;
};
