/*
 * Wraps a coroutine handle with a single owner. A step stores its wait or its exception in the
 * promise, and MoveNext and Current pass these to the caller.
 */
#include "engine/Routine.h"

#include <string_view>
#include <utility>

namespace engine {
namespace {

// "engine::Routine Foo::Bar(int)" -> "Foo::Bar(int)": the producer without its return type.
std::string TrimReturnType(std::string_view signature) {
    const size_t open = signature.find('(');
    const std::string_view head = signature.substr(0, open);
    int depth = 0;
    size_t nameStart = 0;
    for (size_t i = 0; i < head.size(); ++i) {
        if (head[i] == '<') ++depth;
        if (head[i] == '>') --depth;
        // The last space outside angle brackets wins: "std::pair<int, int> Make()" gives "Make()".
        if (head[i] == ' ' && depth == 0) nameStart = i + 1;
    }
    return std::string(signature.substr(nameStart));
}

}  // namespace

Routine Routine::promise_type::get_return_object() {
    return Routine(Handle::from_promise(*this));
}

std::suspend_always Routine::promise_type::yield_value(Routine&& nested) {
    // The shared pointer keeps the variant copyable although a Routine can't be copied.
    current = NestedRoutine{std::make_shared<Routine>(std::move(nested))};
    return {};
}

Routine::Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

bool Routine::MoveNext() {
    if (IsDone()) return false;
    _handle.resume();
    // The error is taken out of the promise before it is rethrown, so it isn't reported twice.
    if (auto error = std::exchange(_handle.promise().error, nullptr)) std::rethrow_exception(error);
    return !_handle.done();
}

YieldInstruction& Routine::Current() {
    // Needs a valid routine, as the promise lives in the coroutine frame.
    return _handle.promise().current;
}

std::string Routine::Name() const {
    return _handle ? TrimReturnType(_handle.promise().producer) : std::string();
}

}  // namespace engine
