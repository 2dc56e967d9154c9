/*
 * Lets a claim element ask for one rewarded video at a time. A request sets _waitingForAd and
 * starts the trigger; a failure, or the release handed to the watched callback, ends the wait
 * through EndAdWait. RequestVideo releases right after its callback, RequestVideoHeld when the
 * caller chooses.
 */
#include "ads/RewardedClaimElement.h"

#include <utility>

#include "ads/RewardedAdTrigger.h"
#include "engine/Object.h"

RewardedClaimElement::RewardedClaimElement() = default;

RewardedClaimElement::~RewardedClaimElement() = default;

void RewardedClaimElement::SetRewardAdTrigger(std::unique_ptr<RewardedAdTrigger> trigger) {
    _rewardAdTrigger = std::move(trigger);
}

void RewardedClaimElement::RequestVideo(std::function<void()> onWatched) {
    RequestVideoHeld([onWatched = std::move(onWatched)](const Release& release) {
        onWatched();
        release();
    });
}

void RewardedClaimElement::RequestVideoHeld(std::function<void(Release)> onWatched) {
    if (_waitingForAd || !_rewardAdTrigger) return;
    _waitingForAd = true;
    engine::ObjectRef<RewardedClaimElement> self(this);
    _rewardAdTrigger
        ->OnSuccess([self, onWatched = std::move(onWatched)] {
            if (!self) return;
            // The release may be called late or twice: it does nothing once the element is gone or
            // the wait has ended.
            onWatched([self] {
                if (self && self->_waitingForAd) self->EndAdWait();
            });
        })
        .OnFail([self] {
            if (self) self->EndAdWait();
        });
    _rewardAdTrigger->Trigger();
}

void RewardedClaimElement::EndAdWait() {
    _rewardAdTrigger->Dispose();
    _waitingForAd = false;
    OnAdWaitEnded();
}

void RewardedClaimElement::OnDestroy() {
    if (_rewardAdTrigger) _rewardAdTrigger->Dispose();
}
