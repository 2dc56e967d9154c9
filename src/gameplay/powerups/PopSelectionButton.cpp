/*
 * Ties a button to the ball given in Init, bobs its picture until Dispose, and answers a click by
 * raising a static event with that ball.
 */
#include "gameplay/powerups/PopSelectionButton.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/BallBehaviour.h"

void PopSelectionButton::Init(BallBehaviour& ball) {
    _ball = &ball;
    if (!_bombImage) return;
    engine::Transform& image = _bombImage->transform();
    // Rises 5 units and returns, half a second each way, without end, so Dispose has to stop it.
    engine::TransformTweens::LocalMoveY(image, image.LocalPosition().y + kBobHeight, kBobDuration)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void PopSelectionButton::Dispose() {
    if (_bombImage) engine::Tweens::KillTweensOf(&_bombImage->gameObject());
}

void PopSelectionButton::OnClick() {
    Selected.Raise(_ball.Get());
}
