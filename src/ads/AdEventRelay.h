#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

class OstGMAppsFlyerController;

// Hands the ad events to the attribution controller beside it (in-app events and ad-revenue
// records) and to the social SDK controller (app events for the ad shows), while it lives.
class AdEventRelay : public engine::Component {
protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<engine::Subscription> _subscriptions;
};
