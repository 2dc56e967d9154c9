/*
 * Keeps typed values in step with the remote settings. Subscribe tries an immediate update and
 * then listens for RemoteSettingsReceived; both paths go through TryUpdateValue, which calls the
 * typed UpdateValue and raises ValueUpdated. If nothing was received or the key is missing, the
 * current value stays.
 */
#include "services/RemoteVariable.h"

#include <fmt/format.h>

#include "core/BoolText.h"
#include "services/OstGm.h"
#include "services/OstRemoteSettingsProvider.h"

namespace {

// Has no general body, so a new value type needs its own specialization.
template <typename T>
T ReadRemote(const OstRemoteSettingsProvider& provider, const std::string& key);

template <>
bool ReadRemote<bool>(const OstRemoteSettingsProvider& provider, const std::string& key) {
    // Not the variable's own default: TryUpdateValue returns earlier when the key is missing.
    return provider.GetBool(key, false);
}

template <>
int ReadRemote<int>(const OstRemoteSettingsProvider& provider, const std::string& key) {
    return provider.GetInt(key, 0);
}

template <>
float ReadRemote<float>(const OstRemoteSettingsProvider& provider, const std::string& key) {
    return provider.GetFloat(key, 0.0f);
}

template <>
std::string ReadRemote<std::string>(const OstRemoteSettingsProvider& provider, const std::string& key) {
    return provider.GetString(key, "");
}

std::string TextOf(bool value) {
    return BoolText(value);
}

std::string TextOf(int value) {
    return std::to_string(value);
}

std::string TextOf(float value) {
    // Gives the shortest text that reads back as the same float: 0.1f becomes "0.1", where
    // std::to_string would give "0.100000".
    return fmt::format("{}", value);
}

std::string TextOf(const std::string& value) {
    return value;
}

}  // namespace

RemoteVariable::RemoteVariable(std::string remoteKey)
    : _remoteKey(std::move(remoteKey)), _log("RemoteVariable", DebugLevels::Info) {}

void RemoteVariable::Subscribe() {
    // Without a key the variable never follows the settings and keeps its initial value.
    if (_remoteKey.empty()) return;
    // Picks up settings that arrived before this variable existed, since their event will not be
    // repeated for it.
    TryUpdateValue(false);
    _settingsReceived = engine::Subscription(OstGm::RemoteSettings().RemoteSettingsReceived,
                                             [this](bool isSuccess) { TryUpdateValue(isSuccess); });
}

const OstRemoteSettingsProvider& RemoteVariable::Provider() {
    return OstGm::RemoteSettings();
}

// The event's flag is ignored; the provider's own state decides.
void RemoteVariable::TryUpdateValue(bool) {
    const OstRemoteSettingsProvider& provider = Provider();
    if (!provider.IsRemoteSettingsReceived()) return;
    if (!provider.HasKey(_remoteKey)) {
        _log.Warning("Key: '" + _remoteKey + "' does not exist in KorRemoteSettings.");
        return;
    }
    UpdateValue();
    // Value and flag are set before the event, so handlers already see the new state.
    _isUpdated = true;
    ValueUpdated.Raise();
}

template <typename T>
std::string RemoteVariableOf<T>::ConvertToString() const {
    return TextOf(_value);
}

template <typename T>
void RemoteVariableOf<T>::UpdateValue() {
    _value = ReadRemote<T>(Provider(), RemoteKey());
}

// The member templates are defined in this source file, so other types would fail to link without
// a line here.
template class RemoteVariableOf<bool>;
template class RemoteVariableOf<int>;
template class RemoteVariableOf<float>;
template class RemoteVariableOf<std::string>;
