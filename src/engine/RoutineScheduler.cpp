/*
 * Steps routines and decides when each wait is over. Start and Resume both go through Advance,
 * which runs a routine until it yields a real wait, entering and leaving nested routines on the
 * way. Ending a routine just sets its finished flag; RemoveFinished frees it once no pass is
 * running, because _resumeDepth counts the passes that may still hold references to entries.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {

// Time waits that land on a whole number of frames end on that frame, not one later.
constexpr double kWaitEpsilon = 1e-6;

}  // namespace

// One started routine with its chain of nested routines; the back of the stack is the innermost,
// whose wait counts for the whole chain.
struct RoutineScheduler::Entry {
    std::uint64_t id = 0;
    ObjectRef<Component> owner;
    // Used for comparison alone, so StopAllOwnedBy can match even when the weak handle reads
    // empty.
    const Component* ownerKey = nullptr;
    std::string name;
    std::vector<std::shared_ptr<Routine>> stack;
    int yieldFrame = 0;
    long long yieldFixedStep = 0;
    bool yieldedAtEndOfFrame = false;
    double target = 0.0;
    bool finished = false;
    // Set while a step is on the call stack: a nested pass must not resume the coroutine again,
    // nor RemoveFinished destroy its frame.
    bool busy = false;

    YieldInstruction& Wait() { return stack.back()->Current(); }
};

// Constructor and destructor are defined here because deleting an Entry needs its full type.
RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() {
    _entries.clear();
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component& owner) {
    if (!routine.IsValid()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = ++_lastId;
    entry->owner = ObjectRef<Component>(owner);
    entry->ownerKey = &owner;
    entry->name = routine.Name();
    entry->stack.push_back(std::make_shared<Routine>(std::move(routine)));
    // The entry has its own heap allocation, so this reference survives growth of the vector when
    // the first step starts other routines.
    Entry& started = *entry;
    _entries.push_back(std::move(entry));
    ++_resumeDepth;
    Advance(started);
    --_resumeDepth;
    // The handle is copied first, since a routine that ended in its first step is freed on the
    // next line.
    const RoutineHandle handle{started.id};
    if (_resumeDepth == 0) RemoveFinished();
    return handle;
}

template <typename Call>
void RoutineScheduler::RunGuarded(Entry& entry, const char* where, Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Exception(
            fmt::format("Routine {} ended by an exception{}: {}", entry.name, where, error.what()));
        entry.finished = true;
    } catch (...) {
        Log::Exception(fmt::format("Routine {} ended by an unknown exception{}", entry.name, where));
        entry.finished = true;
    }
}

void RoutineScheduler::Advance(Entry& entry) {
    entry.busy = true;
    while (!entry.stack.empty() && !entry.finished) {
        const std::shared_ptr<Routine> routine = entry.stack.back();
        bool more = false;
        RunGuarded(entry, "", [&] { more = routine->MoveNext(); });
        // The step itself may have stopped this routine or destroyed its owner.
        if (entry.finished || !entry.owner) break;
        if (!more) {
            // The routine that yielded this one goes on at once, within the same call.
            entry.stack.pop_back();
            continue;
        }
        YieldInstruction& wait = routine->Current();
        if (auto* nested = std::get_if<NestedRoutine>(&wait)) {
            // The child starts in the next turn of the loop without waiting a frame; an empty one
            // is skipped and the parent resumes.
            std::shared_ptr<Routine> child = std::move(nested->routine);
            if (child && child->IsValid()) entry.stack.push_back(std::move(child));
            continue;
        }
        entry.yieldFrame = Time::FrameCount();
        entry.yieldFixedStep = Time::FixedStepCount();
        entry.yieldedAtEndOfFrame = _atEndOfFrame;
        if (const auto* seconds = std::get_if<WaitForSeconds>(&wait))
            entry.target = Time::GameTime() + seconds->seconds;
        if (const auto* real = std::get_if<WaitForSecondsRealtime>(&wait))
            entry.target = Time::RealtimeSinceStartup() + real->seconds;
        entry.busy = false;
        return;
    }
    // Reached when the stack has run out, the routine was stopped or threw, or its owner died.
    entry.finished = true;
    entry.busy = false;
}

bool RoutineScheduler::IsDue(Entry& entry, Phase phase) const {
    YieldInstruction& wait = entry.Wait();
    if (std::holds_alternative<WaitForFixedUpdate>(wait))
        return phase == Phase::FixedStep && Time::FixedStepCount() > entry.yieldFixedStep;
    // A wait yielded during Update ends at the close of that same frame; one yielded in the
    // end-of-frame pass must wait for the next frame, or it would be due again at once.
    if (std::holds_alternative<WaitForEndOfFrame>(wait))
        return phase == Phase::EndOfFrame &&
               (Time::FrameCount() > entry.yieldFrame || !entry.yieldedAtEndOfFrame);
    // The remaining waits last at least one frame, even WaitForSeconds with 0 seconds.
    if (phase != Phase::Frame || Time::FrameCount() <= entry.yieldFrame) return false;
    // With a target of 1.5, a summed time of 1.4999995 already counts as reached.
    if (std::holds_alternative<WaitForSeconds>(wait)) return Time::GameTime() + kWaitEpsilon >= entry.target;
    if (std::holds_alternative<WaitForSecondsRealtime>(wait))
        return Time::RealtimeSinceStartup() + kWaitEpsilon >= entry.target;
    if (auto* until = std::get_if<WaitUntil>(&wait)) return !until->condition || until->condition();
    return true;
}

void RoutineScheduler::Resume(Phase phase) {
    ++_resumeDepth;
    _atEndOfFrame = phase == Phase::EndOfFrame;
    // Routines started during the pass are appended and looked at in the same pass; their waits
    // were yielded this frame, so only fixed-step and end-of-frame waits can still be due.
    for (size_t i = 0; i < _entries.size(); ++i) {
        // Steps may append entries, so the loop goes by index and refers to the entry, not to its
        // slot in the vector.
        Entry& entry = *_entries[i];
        if (entry.finished || entry.busy) continue;
        if (!entry.owner) {
            entry.finished = true;
            continue;
        }
        bool due = false;
        // A WaitUntil condition is game code and may throw; the guard then ends this routine and
        // the pass goes on.
        RunGuarded(entry, " in its wait", [&] { due = IsDue(entry, phase); });
        if (due) Advance(entry);
    }
    _atEndOfFrame = false;
    --_resumeDepth;
    if (_resumeDepth == 0) RemoveFinished();
}

void RoutineScheduler::ResumeAfterFixedStep() {
    Resume(Phase::FixedStep);
}
void RoutineScheduler::ResumeFrame() {
    Resume(Phase::Frame);
}
void RoutineScheduler::ResumeEndOfFrame() {
    Resume(Phase::EndOfFrame);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    // Ids start at 1, so an empty handle matches nothing.
    for (auto& entry : _entries)
        if (entry->id == handle.id) entry->finished = true;
    if (_resumeDepth == 0) RemoveFinished();
}

void RoutineScheduler::StopAllOwnedBy(const Component& owner) {
    for (auto& entry : _entries)
        if (entry->ownerKey == &owner) entry->finished = true;
    if (_resumeDepth == 0) RemoveFinished();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const auto& entry) {
        return entry->id == handle.id && !entry->finished && entry->owner;
    });
}

size_t RoutineScheduler::RunningCount() const {
    return std::count_if(_entries.begin(), _entries.end(),
                         [](const auto& entry) { return !entry->finished && entry->owner; });
}

void RoutineScheduler::Clear() {
    for (auto& entry : _entries) entry->finished = true;
    if (_resumeDepth == 0) RemoveFinished();
}

void RoutineScheduler::RemoveFinished() {
    // Moved out first: destroying coroutine frames may start or stop other routines.
    std::vector<std::unique_ptr<Entry>> ended;
    for (auto& entry : _entries)
        if (entry->finished && !entry->busy) ended.push_back(std::move(entry));
    std::erase_if(_entries, [](const auto& entry) { return entry == nullptr; });
    // The raised depth keeps calls made by frame destructors from entering this method again; what
    // they finish is freed by a later removal.
    ++_resumeDepth;
    ended.clear();
    --_resumeDepth;
}

}  // namespace engine
