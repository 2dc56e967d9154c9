#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "platform/console/DebugOptionKind.h"

namespace platform {

// The value of a field: int, float or yes/no, by the field's kind.
using DebugValue = std::variant<int, float, bool>;

// One entry of the debug console: a field that reads and writes a value its owner keeps, or an
// action, shown under its display name in its category. Options without a sort priority count as 0.
class DebugOption {
public:
    static DebugOption Int(std::string category, std::string displayName, std::function<int()> read,
                           std::function<void(int)> write, int sortPriority = 0);
    static DebugOption Float(std::string category, std::string displayName, std::function<float()> read,
                             std::function<void(float)> write, int sortPriority = 0);
    static DebugOption YesNo(std::string category, std::string displayName, std::function<bool()> read,
                             std::function<void(bool)> write, int sortPriority = 0);
    static DebugOption Action(std::string category, std::string displayName, std::function<void()> invoke,
                              int sortPriority = 0);

    const std::string& Category() const { return _category; }
    const std::string& DisplayName() const { return _displayName; }
    int SortPriority() const { return _sortPriority; }
    DebugOptionKind Kind() const { return _kind; }

    // None for an action.
    std::optional<DebugValue> Read() const;
    // False, and nothing written, for an action or a value of another kind than the field's.
    bool Write(const DebugValue& value) const;
    // False for a field.
    bool Invoke() const;

private:
    template <typename T>
    static DebugOption Field(DebugOptionKind kind, std::string category, std::string displayName,
                             std::function<T()> read, std::function<void(T)> write, int sortPriority);
    DebugOption(DebugOptionKind kind, std::string category, std::string displayName, int sortPriority);

    DebugOptionKind _kind;
    std::string _category;
    std::string _displayName;
    int _sortPriority;
    std::function<DebugValue()> _read;
    std::function<void(const DebugValue&)> _write;
    // Of the field's alternative in DebugValue.
    std::size_t _valueIndex = 0;
    std::function<void()> _invoke;
};

}  // namespace platform
