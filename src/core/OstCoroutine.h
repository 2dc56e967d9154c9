#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Routine.h"

// One started routine of the keyed runner. Its wrapper runs on the routine host; pausing and
// stopping take effect when the wrapper next resumes.
class OstCoroutine : public std::enable_shared_from_this<OstCoroutine> {
public:
    using Completion = std::function<void(bool stopped)>;

    static std::shared_ptr<OstCoroutine> Create(std::optional<std::string> key, engine::Routine routine,
                                                Completion callback = {});

    engine::Event<OstCoroutine&, bool> Finished;
    Completion Callback;

    // Empty for a routine made without a key.
    const std::optional<std::string>& Key() const { return _key; }
    bool Running() const { return _running; }
    bool Paused() const { return _paused; }

    // Sets running and hands the wrapper to the routine host.
    void Start();
    void Pause() { _paused = true; }
    void Resume() { _paused = false; }
    // Sets stopped and clears running; unregistering is the controller's job.
    void Stop();

private:
    OstCoroutine(std::optional<std::string> key, engine::Routine routine, Completion callback);
    static engine::Routine CallWrapper(std::shared_ptr<OstCoroutine> self);

    std::optional<std::string> _key;
    engine::Routine _routine;
    bool _running = false;
    bool _paused = false;
    bool _stopped = false;
};
