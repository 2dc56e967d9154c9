#pragma once

#include <any>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/Event.h"

class DateTime;

// One persisted value in a typed holder that announces every real change and remembers that it
// must be saved (its dirty mark).
class BaseStat {
public:
    // Numbers, flags, texts and dates are handed out as copies; collections and models as the
    // holder's live object.
    template <typename T>
    static constexpr bool IsCopied =
        std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, DateTime>;
    template <typename T>
    using Value = std::conditional_t<IsCopied<T>, T, T&>;

    engine::Event<> Changed;

    BaseStat(const BaseStat&) = delete;
    BaseStat& operator=(const BaseStat&) = delete;
    virtual ~BaseStat() = default;

    // Throws InvalidCastException unless T is the holder's value type.
    template <typename T>
    Value<T> Get() {
        ValidateType(typeid(T));
        if constexpr (IsCopied<T>) {
            return std::any_cast<T>(Read());
        } else {
            return *std::any_cast<T*>(Read());
        }
    }

    // False when the value would not change; throws InvalidCastException for a type the holder
    // does not take.
    template <typename T>
    bool Set(const T& value) {
        return Write(std::any(value));
    }
    bool Set(const char* text) { return Set(std::string(text)); }

    virtual std::type_index GetStatType() const = 0;
    // Throws InvalidCastException when type is not GetStatType().
    void ValidateType(std::type_index type) const;

    bool IsDirty() const { return _isDirty; }
    // Marking the holder dirty raises Changed; clearing the mark raises nothing.
    void SetIsDirty(bool isDirty);

protected:
    BaseStat() = default;

    // Holds T for a copied type, otherwise a T* to the live object.
    virtual std::any Read() = 0;
    virtual bool Write(const std::any& value) = 0;
    // The end of every real change.
    bool MarkDirty();

private:
    bool _isDirty = false;
};
