#pragma once

#include <functional>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/TweenHandle.h"

// The scale-in and scale-out that popups and overlays open and close with. One plays at a time:
// starting one, or Stop, ends the one under way without its completion, so the end of an old
// closing never hides or reports on a newer opening.
class ContentScaleAnimation {
public:
    // Plays an opening on the object and calls the completion when done.
    using CustomOpening = std::function<void(engine::GameObject&, std::function<void()>)>;

    static constexpr float kClosedScale = 0.3f;
    static constexpr float kOpenSeconds = 0.3f;
    static constexpr float kCloseSeconds = 0.2f;

    // Grows from the closed scale to the opened scale (or plays the custom opening), then calls
    // onOpened.
    void PlayOpening(engine::Transform& target, std::function<void()> onOpened,
                     const CustomOpening& custom = {}, float openedScale = 1.0f);
    // Shrinks to the closed scale, then calls onClosed.
    void PlayClosing(engine::Transform& target, std::function<void()> onClosed);
    void Stop();

private:
    // The completion of the play starting now: it runs only while no later play or stop came.
    std::function<void()> Begin(std::function<void()> done);

    engine::TweenHandle _tween;
    std::shared_ptr<int> _plays = std::make_shared<int>(0);
};
