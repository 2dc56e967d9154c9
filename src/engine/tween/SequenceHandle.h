#pragma once

#include <memory>

#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenSequence.h"

namespace engine {

// A handle to a sequence, with the calls that build it. A call the sequence refuses (it has started,
// or the tween has started or sits in another sequence) changes nothing and logs a warning.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(const std::shared_ptr<TweenSequence>& sequence)
        : TweenHandle(sequence), _sequence(sequence) {}

    // At the end of the sequence.
    SequenceHandle& Append(const TweenHandle& tween);
    // Alongside the tween added last.
    SequenceHandle& Join(const TweenHandle& tween);
    SequenceHandle& Insert(float time, const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& AppendCallback(TweenCallback callback);
    SequenceHandle& InsertCallback(float time, TweenCallback callback);

private:
    // The sequence when it can still change, else null (with a warning).
    std::shared_ptr<TweenSequence> Changeable() const;
    SequenceHandle& Add(double time, const TweenHandle& tween);

    std::weak_ptr<TweenSequence> _sequence;
};

}  // namespace engine
