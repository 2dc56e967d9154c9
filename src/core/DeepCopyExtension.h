#pragma once

#include <concepts>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

// A record type that converts to and from JSON. Records are value types (no pointers inside), so
// their copy is already independent of the source.
template <typename T>
concept SerializableRecord = std::copy_constructible<T> &&
    requires(nlohmann::json& json, const T& value, T& target) {
    nlohmann::adl_serializer<T>::to_json(json, value);
    nlohmann::adl_serializer<T>::from_json(std::as_const(json), target);
};

// Deep copies of records. A type without JSON conversions is refused when the call is compiled.
class DeepCopyExtension {
public:
    template <SerializableRecord T>
    static T DeepCopy(const T& source) {
        return source;
    }

    // Null for a null source.
    template <SerializableRecord T>
    static std::unique_ptr<T> DeepCopy(const T* source) {
        return source ? std::make_unique<T>(*source) : nullptr;
    }
};
