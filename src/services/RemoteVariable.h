#pragma once

#include <string>
#include <utility>

#include "core/OstLog.h"
#include "engine/Event.h"

class OstRemoteSettingsProvider;

// One named setting of the remote settings with its built-in default. It takes the remote value
// every time settings arrive; an empty key makes it a constant. It holds a subscription to the
// provider, so it is neither copied nor moved.
class RemoteVariable {
public:
    virtual ~RemoteVariable() = default;
    RemoteVariable(const RemoteVariable&) = delete;
    RemoteVariable& operator=(const RemoteVariable&) = delete;

    engine::Event<> ValueUpdated;

    // Set once a remote value was applied.
    bool IsUpdated() const { return _isUpdated; }
    const std::string& RemoteKey() const { return _remoteKey; }

    virtual std::string ConvertToString() const = 0;
    std::string ToString() const { return ConvertToString(); }
    explicit operator std::string() const { return ConvertToString(); }

protected:
    explicit RemoteVariable(std::string remoteKey);

    // Takes the remote value when there is one and follows later settings; the constructor of the
    // class that implements UpdateValue calls it.
    void Subscribe();
    virtual void UpdateValue() = 0;
    static const OstRemoteSettingsProvider& Provider();

private:
    void TryUpdateValue(bool isSuccess);

    bool _isUpdated = false;
    std::string _remoteKey;
    OstLog _log;
    engine::Subscription _settingsReceived;
};

// A remote variable holding a bool, int, float or text.
template <typename T>
class RemoteVariableOf : public RemoteVariable {
public:
    RemoteVariableOf(std::string remoteKey, T defaultValue)
        : RemoteVariable(std::move(remoteKey)), _defaultValue(defaultValue), _value(std::move(defaultValue)) {
        Subscribe();
    }

    const T& DefaultValue() const { return _defaultValue; }
    const T& Default() const { return _defaultValue; }
    // The default until remote settings with the key arrive.
    const T& Value() const { return _value; }
    operator T() const { return _value; }

    // "True"/"False", decimal text, the float's shortest text, or the text itself.
    std::string ConvertToString() const final;

protected:
    void UpdateValue() final;

private:
    T _defaultValue;
    T _value;
};

extern template class RemoteVariableOf<bool>;
extern template class RemoteVariableOf<int>;
extern template class RemoteVariableOf<float>;
extern template class RemoteVariableOf<std::string>;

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
