#pragma once

#include <functional>
#include <string>

#include "engine/Event.h"
#include "engine/Object.h"
#include "gameplay/GameInfo.h"
#include "gameplay/LoseConditionTypes.h"

class ContentBase;

// The level's single continue offer: more moves or seconds for a rewarded video. Follows its popup
// from the popup manager's Opened report to the view's first Closed report.
class ContinueOfferBehaviour {
public:
    ContinueOfferBehaviour();
    ~ContinueOfferBehaviour();
    ContinueOfferBehaviour(const ContinueOfferBehaviour&) = delete;
    ContinueOfferBehaviour& operator=(const ContinueOfferBehaviour&) = delete;

    // Makes the offer; onComplete gets true once accepted (the bonus already applied), false when refused.
    void Run(std::function<void(bool)> onComplete);

    // The state controller's level record; null without one.
    ::GameInfo* Info() const;

private:
    void OnPopupOpened(const std::string& type);
    void OnPopupClosed(bool accepted);

    engine::ObjectRef<ContentBase> _continuePopup;
    std::function<void(bool)> _onComplete;
    LoseConditionTypes _loseCondition = LoseConditionTypes::RemainingBalls;
    engine::Subscription _popupOpened;
    engine::Subscription _popupClosed;
};
