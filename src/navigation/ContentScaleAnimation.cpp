/*
 * Runs one scale animation at a time: Begin ends the previous tween and numbers the new play, and
 * the wrapped completion runs only while its number is the latest.
 */
#include "navigation/ContentScaleAnimation.h"

#include <utility>

#include "engine/tween/TransformTweens.h"

void ContentScaleAnimation::PlayOpening(engine::Transform& target, std::function<void()> onOpened,
                                        const CustomOpening& custom, float openedScale) {
    std::function<void()> opened = Begin(std::move(onOpened));
    if (custom) {
        // A custom opening is not held in _tween, so only the play number can silence its
        // completion.
        custom(target.gameObject(), std::move(opened));
        return;
    }
    target.SetLocalScale(glm::vec3(kClosedScale));
    _tween = engine::TransformTweens::Scale(target, openedScale, kOpenSeconds)
                 .SetEase(engine::Ease::OutBack)
                 .OnComplete(std::move(opened));
}

void ContentScaleAnimation::PlayClosing(engine::Transform& target, std::function<void()> onClosed) {
    std::function<void()> closed = Begin(std::move(onClosed));
    _tween = engine::TransformTweens::Scale(target, kClosedScale, kCloseSeconds)
                 .SetEase(engine::Ease::InBack)
                 .OnComplete(std::move(closed));
}

void ContentScaleAnimation::Stop() {
    Begin({});
}

std::function<void()> ContentScaleAnimation::Begin(std::function<void()> done) {
    _tween.Kill();
    const int play = ++*_plays;
    // If play 1 is followed by play 2, the first completion finds 2 and does nothing. The weak
    // pointer has the same effect once the counter is gone.
    return [plays = std::weak_ptr<int>(_plays), play, done = std::move(done)] {
        const std::shared_ptr<int> current = plays.lock();
        if (current && *current == play && done) done();
    };
}
