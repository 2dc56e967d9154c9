#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

// A badge elsewhere in the menu, lit while the hourly reward's free claim waits.
class HourlyRewardNotifierElement : public engine::Component {
public:
    // Set with the scene.
    engine::ObjectRef<engine::GameObject> _icon;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Subscription _stateChanged;
};
