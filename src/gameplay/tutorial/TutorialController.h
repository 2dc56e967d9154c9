#pragma once

#include <glm/glm.hpp>
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

class TutorialHandBehaviour;

// Shows the hand hint when a level that has one starts, and ends it at the first throw or when the
// level is over.
class TutorialController : public engine::Component {
public:
    TutorialController();

    // Scene value.
    void SetHand(TutorialHandBehaviour* hand);

    void OnLevelStarted(int newLevel);
    void OnBallThrown();

protected:
    void OnDestroy() override;

private:
    void FinishHint();

    engine::ObjectRef<TutorialHandBehaviour> _hand;
    // Level number -> where the hand's strokes end, in anchored coordinates of the interface.
    std::map<int, glm::vec2> _typeDictionary;
    std::vector<engine::Subscription> _subscriptions;
};
