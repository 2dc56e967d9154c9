/*
 * Turns a click on the balloon into a claim event, raised at once the first time and afterwards
 * from the callback handed to RequestVideo.
 */
#include "gameplay/balloon/MultiplierBalloonElement.h"

#include "engine/Log.h"
#include "gameplay/balloon/MultiplierBalloonBehaviour.h"

void MultiplierBalloonElement::OnClick() {
    engine::Log::Info("<color=magenta>Baloon Click</color>");
    if (MultiplierBalloonBehaviour::IsFirstTime()) {
        engine::Log::Info("<color=magenta>First Time</color>");
        MultiplierBalloonBehaviour::SetIsFirstTime(false);
        BalloonMultiplierClaimed.Raise();
        return;
    }
    RequestVideo([] { BalloonMultiplierClaimed.Raise(); });
}
