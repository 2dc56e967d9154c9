#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class Component;

struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// Runs the scene's routines. A routine belongs to the component that started it and ends without
// another step when that component dies or its object is deactivated. Its first step runs inside
// Start; later steps run in the frame phase that their wait belongs to.
class RoutineScheduler {
public:
    RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Routine routine, Component& owner);
    void Stop(RoutineHandle handle);
    void StopAllOwnedBy(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const;

    void ResumeAfterFixedStep();
    void ResumeFrame();
    void ResumeEndOfFrame();
    // Ends every routine at once (scene teardown).
    void Clear();

private:
    enum class Phase { FixedStep, Frame, EndOfFrame };
    struct Entry;

    // An exception of any type from the call ends that routine alone and is logged.
    template <typename Call>
    static void RunGuarded(Entry& entry, const char* where, Call call);
    void Advance(Entry& entry);
    bool IsDue(Entry& entry, Phase phase) const;
    void Resume(Phase phase);
    void RemoveFinished();

    std::vector<std::unique_ptr<Entry>> _entries;
    std::uint64_t _lastId = 0;
    int _resumeDepth = 0;
    bool _atEndOfFrame = false;
};

}  // namespace engine
