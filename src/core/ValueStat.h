#pragma once

#include <any>
#include <cmath>
#include <limits>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "core/BaseStat.h"

// A holder of one plain value in Current. Set stores a value only when it differs from Current.
template <typename T>
class ValueStat : public BaseStat {
public:
    T Current{};

    std::type_index GetStatType() const override { return typeid(T); }

protected:
    ValueStat() = default;
    explicit ValueStat(T current) : Current(std::move(current)) {}

    // What a set value becomes before it is compared (a range holder clamps it).
    virtual T Limit(T value) const { return value; }

    std::any Read() override { return Current; }
    bool Write(const std::any& value) override {
        ValidateType(value.type());
        return Store(std::any_cast<const T&>(value));
    }

    bool Store(T value) {
        value = Limit(std::move(value));
        if (Same(value, Current)) return false;
        Current = std::move(value);
        return MarkDirty();
    }

private:
    static bool Same(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            return std::abs(a - b) < std::numeric_limits<T>::denorm_min();
        } else {
            return a == b;
        }
    }
};
