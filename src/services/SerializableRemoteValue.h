#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "services/RemoteVariable.h"

// A tunable value set with the scene: the default, or the remote value under its key when it has
// one. The value is read anew on every access.
template <typename Remote>
class SerializableRemoteValue {
public:
    using ValueType = std::decay_t<decltype(std::declval<const Remote&>().Value())>;

    SerializableRemoteValue() = default;
    SerializableRemoteValue(bool hasRemoteKey, std::string key, ValueType defaultValue)
        : _hasRemoteKey(hasRemoteKey), _key(std::move(key)), _defaultValue(std::move(defaultValue)) {}

    ValueType Value() const {
        if (!_hasRemoteKey) return _defaultValue;
        const Remote remote(_key, _defaultValue);
        return remote.Value();
    }

private:
    bool _hasRemoteKey = false;
    std::string _key;
    ValueType _defaultValue{};
};

using SerializableRemoteFloat = SerializableRemoteValue<RemoteFloat>;
using SerializableRemoteString = SerializableRemoteValue<RemoteString>;
