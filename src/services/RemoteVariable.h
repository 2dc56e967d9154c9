#pragma once

#include <string>
#include <utility>

// One named setting of the remote settings, with its built-in default.
class RemoteVariable {
public:
    explicit RemoteVariable(std::string remoteKey);
    virtual ~RemoteVariable() = default;

    const std::string& RemoteKey() const { return _remoteKey; }

private:
    std::string _remoteKey;
};

// A remote variable holding a value of one kind.
template <typename T>
class RemoteVariableOf : public RemoteVariable {
public:
    RemoteVariableOf(std::string remoteKey, T defaultValue)
        : RemoteVariable(std::move(remoteKey)),
          _defaultValue(defaultValue),
          _value(std::move(defaultValue)) {}

    const T& DefaultValue() const { return _defaultValue; }
    // The default until remote settings arrive.
    const T& Value() const { return _value; }

private:
    T _defaultValue;
    T _value;
};

class RemoteBool final : public RemoteVariableOf<bool> {
public:
    using RemoteVariableOf::RemoteVariableOf;
};

class RemoteInt final : public RemoteVariableOf<int> {
public:
    using RemoteVariableOf::RemoteVariableOf;
};

class RemoteFloat final : public RemoteVariableOf<float> {
public:
    using RemoteVariableOf::RemoteVariableOf;
};

class RemoteString final : public RemoteVariableOf<std::string> {
public:
    using RemoteVariableOf::RemoteVariableOf;
};
