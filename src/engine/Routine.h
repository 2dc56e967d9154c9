#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <type_traits>
#include <variant>

namespace engine {

class Routine;

// What a routine waits for between its steps (co_yield one of these; co_yield nullptr waits a frame).
struct NextFrame {};
struct WaitForSeconds {
    double seconds;
};
struct WaitForSecondsRealtime {
    double seconds;
};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> until) : condition(std::move(until)) {}
    WaitUntil(WaitUntil&&) = default;
    WaitUntil(const WaitUntil&) = default;
    WaitUntil& operator=(WaitUntil&&) = default;
    WaitUntil& operator=(const WaitUntil&) = default;
    // g++ 12 runs the destructor of a temporary in a co_yield expression twice; emptying the
    // condition first makes that harmless for the wait itself. A lambda that captures by value
    // must still be named before the co_yield (see docs/architecture.md).
    ~WaitUntil() { condition = nullptr; }
    std::function<bool()> condition;
};
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};
// A routine run to its end before the yielding one goes on (co_yield AnotherRoutine()).
struct NestedRoutine {
    std::shared_ptr<Routine> routine;
};

using YieldInstruction = std::variant<NextFrame, WaitForSeconds, WaitForSecondsRealtime, WaitUntil,
                                      WaitForFixedUpdate, WaitForEndOfFrame, NestedRoutine>;

// A resumable step sequence on a C++20 coroutine. Made suspended; each MoveNext runs one step up to
// its next co_yield. The routine owns its coroutine frame alone (move-only).
class [[nodiscard]] Routine {
public:
    struct promise_type {
        // The default argument names the coroutine that is being made, which gives every routine
        // method a stable name without a registry.
        explicit promise_type(std::source_location where = std::source_location::current())
            : producer(where.function_name()) {}

        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        // Taken as a forwarding reference and moved into the promise before the suspension.
        template <typename Wait>
        requires std::is_constructible_v<YieldInstruction, Wait&&> std::suspend_always yield_value(
            Wait&& instruction) {
            current = YieldInstruction(std::forward<Wait>(instruction));
            return {};
        }
        std::suspend_always yield_value(Routine&& nested);
        std::suspend_always yield_value(std::nullptr_t) { return yield_value(YieldInstruction{NextFrame{}}); }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        YieldInstruction current;
        std::exception_ptr error;
        const char* producer;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(_handle); }
    bool IsDone() const { return !_handle || _handle.done(); }
    // Runs the next step. False once the routine has ended; an exception of the step is rethrown.
    bool MoveNext();
    // What the last step yielded.
    YieldInstruction& Current();
    // The qualified name of the function that made the routine, the same for every run of it;
    // empty for an empty routine.
    std::string Name() const;

private:
    Handle _handle;
};

}  // namespace engine
