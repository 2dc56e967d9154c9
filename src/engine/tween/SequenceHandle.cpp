/*
 * Forwards building calls to a sequence held weakly, so a handle does not keep it alive. Tweens
 * pass through Add and the rest through Changeable; a sequence that is gone or inactive is ignored
 * silently, and a refusal is logged.
 */
#include "engine/tween/SequenceHandle.h"

#include "engine/Log.h"

namespace engine {

// The warning comes only from an active sequence that refuses changes. The returned pointer keeps
// it alive for the caller's edit.
std::shared_ptr<TweenSequence> SequenceHandle::Changeable() const {
    std::shared_ptr<TweenSequence> sequence = _sequence.lock();
    if (!sequence || !sequence->IsActive()) return nullptr;
    if (sequence->CanChange()) return sequence;
    Log::Warning(sequence->RefusalFor(nullptr));
    return nullptr;
}

SequenceHandle& SequenceHandle::Add(double time, const TweenHandle& tween) {
    const auto sequence = _sequence.lock();
    if (!sequence || !sequence->IsActive()) return *this;
    std::shared_ptr<Tween> nested = tween.Lock();
    // An empty refusal means the tween is accepted, so this has to be asked before Insert changes
    // anything.
    const std::string_view refusal = sequence->RefusalFor(nested.get());
    if (refusal.empty()) {
        sequence->Insert(time, std::move(nested));
    } else {
        Log::Warning(refusal);
    }
    return *this;
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    const auto sequence = _sequence.lock();
    // The length is read before the new tween goes in, so the tween starts where the sequence
    // ended.
    return sequence ? Add(sequence->Length(), tween) : *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    const auto sequence = _sequence.lock();
    // Uses the start of the last tween, not its end, so both run together.
    return sequence ? Add(sequence->LastStart(), tween) : *this;
}

SequenceHandle& SequenceHandle::Insert(float time, const TweenHandle& tween) {
    return Add(time, tween);
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (const auto sequence = Changeable()) sequence->AppendInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(TweenCallback callback) {
    if (const auto sequence = Changeable()) sequence->InsertCallback(sequence->Length(), std::move(callback));
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float time, TweenCallback callback) {
    if (const auto sequence = Changeable()) sequence->InsertCallback(time, std::move(callback));
    return *this;
}

}  // namespace engine
