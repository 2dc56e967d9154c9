/*
 * Wraps typed getters, setters and actions in one option type, so that a console can list and run
 * them without knowing their types. The public factories fix the kind and fill in either the read
 * and write callbacks or the invoke callback. Read, Write and Invoke then answer with an empty
 * value or false when the option has no such callback.
 */
#include "platform/console/DebugOption.h"

#include <utility>

namespace platform {

DebugOption::DebugOption(DebugOptionKind kind, std::string category, std::string displayName,
                         int sortPriority)
    : _kind(kind),
      _category(std::move(category)),
      _displayName(std::move(displayName)),
      _sortPriority(sortPriority) {}

// Shared by the three value kinds. Both callbacks must be callable: the lambdas around them count
// as set even when the function inside is empty, so the checks in Read and Write would not notice.
template <typename T>
DebugOption DebugOption::Field(DebugOptionKind kind, std::string category, std::string displayName,
                               std::function<T()> read, std::function<void(T)> write, int sortPriority) {
    DebugOption option(kind, std::move(category), std::move(displayName), sortPriority);
    option._read = [read = std::move(read)] { return DebugValue(read()); };
    // The get throws if the variant holds another type; Write compares the type first, so that is
    // not reached.
    option._write = [write = std::move(write)](const DebugValue& value) { write(std::get<T>(value)); };
    // Remembers which alternative of the variant T is, for Write to compare against.
    option._valueIndex = DebugValue(T{}).index();
    return option;
}

DebugOption DebugOption::Int(std::string category, std::string displayName, std::function<int()> read,
                             std::function<void(int)> write, int sortPriority) {
    return Field<int>(DebugOptionKind::Int, std::move(category), std::move(displayName), std::move(read),
                      std::move(write), sortPriority);
}

DebugOption DebugOption::Float(std::string category, std::string displayName, std::function<float()> read,
                               std::function<void(float)> write, int sortPriority) {
    return Field<float>(DebugOptionKind::Float, std::move(category), std::move(displayName), std::move(read),
                        std::move(write), sortPriority);
}

DebugOption DebugOption::YesNo(std::string category, std::string displayName, std::function<bool()> read,
                               std::function<void(bool)> write, int sortPriority) {
    return Field<bool>(DebugOptionKind::YesNo, std::move(category), std::move(displayName), std::move(read),
                       std::move(write), sortPriority);
}

DebugOption DebugOption::Action(std::string category, std::string displayName, std::function<void()> invoke,
                                int sortPriority) {
    DebugOption option(DebugOptionKind::Action, std::move(category), std::move(displayName), sortPriority);
    // The read and write callbacks stay empty, which is what makes Read and Write refuse an
    // action.
    option._invoke = std::move(invoke);
    return option;
}

std::optional<DebugValue> DebugOption::Read() const {
    if (!_read) return std::nullopt;
    return _read();
}

bool DebugOption::Write(const DebugValue& value) const {
    // Types must match exactly, with no conversion: an int written to a Float option is refused
    // and the setter is not called.
    if (!_write || value.index() != _valueIndex) return false;
    _write(value);
    return true;
}

bool DebugOption::Invoke() const {
    if (!_invoke) return false;
    _invoke();
    return true;
}

}  // namespace platform
