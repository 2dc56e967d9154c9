/*
 * Answers typed look-ups from one JSON object of settings, taken from the login answer or, when
 * that brings none, from the text an earlier login left in Preferences. The constructor subscribes
 * to both login events, and their handlers load the object and record whether settings were
 * received. Look-ups go through Find, which finds nothing until then, so the getters give their
 * defaults. Most found values are turned to text and parsed back, which lets the server send a
 * number or flag as a string. The object is static, so instances share it.
 */
#include "services/OstGmRemoteSettings.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "core/BoolText.h"
#include "core/IntegerText.h"
#include "platform/Preferences.h"

namespace {

using Json = nlohmann::json;

// The cast to unsigned char is needed because std::isspace is undefined for negative char values.
// The result is a view into the caller's text, not a copy.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// The value's text form, as the look-ups parse it back: a text as it is, a flag as "True" or
// "False", anything else as JSON.
std::string TextForm(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return BoolText(value.get<bool>());
    return value.dump();
}

// Leading blanks, a sign and digits; 0 for anything else or out of range.
int ParseInt(std::string_view text) {
    return ParseInt32(text).value_or(0);
}

// A real the server sent for an int ("30.0", "1e3"): the int when it is whole and in range, else 0.
int WholeInt(double value) {
    // NaN fails both comparisons and ends up as 0. For example 30.0 gives 30, while 2.5 is in
    // range but not whole and gives 0.
    const bool inRange = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    return inRange && std::trunc(value) == value ? static_cast<int>(value) : 0;
}

// A decimal number with thousands separators allowed before the point; 0 for anything else.
float ParseFloat(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes no leading plus sign, so it is dropped here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::string digits;
    bool beforePoint = true;
    for (const char c : text) {
        if (c == '.' || c == 'e' || c == 'E') beforePoint = false;
        // "1,234.5" becomes "1234.5". In "1.2,3" the comma comes after the point and is kept, so
        // parsing stops there and the end check below turns the result into 0.
        if (c == ',' && beforePoint) continue;
        digits += c;
    }
    float value = 0.0f;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc{} && end == digits.data() + digits.size() ? value : 0.0f;
}

bool ParseBool(std::string_view text) {
    text = Trim(text);
    std::string lower;
    for (const char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Only the word true counts, in upper or lower case: the number 1 arrives here as "1" and
    // gives false.
    return lower == "true";
}

}  // namespace

OstGmRemoteSettings::OstGmRemoteSettings()
    : _initializedSubscription(OstGm::Initialized,
                               [this](const Json& parameters, const OstGmGameSettings& gameSettings) {
                                   KorGmOnInitialized(parameters, gameSettings);
                               }),
      _statusChangedSubscription(OstGm::StatusChanged, [this](OstGm::InitializationStatus status) {
          KorGmOnStatusChanged(status);
      }) {}

bool OstGmRemoteSettings::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

int OstGmRemoteSettings::GetInt(std::string_view key, int defaultValue) const {
    const Json* value = Find(key);
    if (!value) return defaultValue;
    // The real number 30.0 has the text form "30.0", which ParseInt turns into 0, so reals are
    // converted directly.
    if (value->is_number_float()) return WholeInt(value->get<double>());
    return ParseInt(TextForm(*value));
}

float OstGmRemoteSettings::GetFloat(std::string_view key, float defaultValue) const {
    const Json* value = Find(key);
    return value ? ParseFloat(TextForm(*value)) : defaultValue;
}

bool OstGmRemoteSettings::GetBool(std::string_view key, bool defaultValue) const {
    const Json* value = Find(key);
    return value ? ParseBool(TextForm(*value)) : defaultValue;
}

std::string OstGmRemoteSettings::GetString(std::string_view key, std::string_view defaultValue) const {
    const Json* value = Find(key);
    return value ? TextForm(*value) : std::string(defaultValue);
}

Json OstGmRemoteSettings::GetObject(std::string_view key, const Json& defaultValue) const {
    const Json* value = Find(key);
    return value && value->is_object() ? *value : defaultValue;
}

std::optional<Json> OstGmRemoteSettings::GetArrayValue(std::string_view key) const {
    const Json* value = Find(key);
    if (!value) return std::nullopt;
    if (!value->is_array()) {
        Log().Error("Incoming object is NOT list!!!!");
        return std::nullopt;
    }
    return *value;
}

void OstGmRemoteSettings::KorGmOnInitialized(const Json& parameters, const OstGmGameSettings&) {
    // The first login answer ends both subscriptions, so a later status change cannot switch back
    // to the cache.
    _initializedSubscription.Reset();
    _statusChangedSubscription.Reset();
    const auto settings = parameters.is_object() ? parameters.find(kRemoteSettingsKey) : parameters.end();
    if (settings == parameters.end()) {
        Log().Debug("Server did NOT return any RemoteSettings");
    } else {
        // The settings may come as a nested object or as a string that holds JSON; both end up as
        // plain JSON text to parse and cache.
        const std::string text = TextForm(*settings);
        if (std::optional<Json> parsed = ParseSettings(text)) {
            _settings = std::move(*parsed);
            platform::Preferences::SetString(kRemoteSettingsKey, text);
            _hasLoaded = true;
            SetRemoteSettingsReceived(true);
            return;
        }
        Log().Warning("Server returned RemoteSettings that are not a JSON object");
    }
    // Whatever was loaded before stays; otherwise the cached copy (or the defaults) is served.
    if (!_hasLoaded) InitializeInOfflineMode();
}

void OstGmRemoteSettings::KorGmOnStatusChanged(OstGm::InitializationStatus status) {
    if (status != OstGm::InitializationStatus::WaitingToConnectInternet &&
        status != OstGm::InitializationStatus::Failed) {
        return;
    }
    // Only this subscription ends. The login one stays, so a login that succeeds later still
    // replaces the cached settings.
    _statusChangedSubscription.Reset();
    InitializeInOfflineMode();
}

void OstGmRemoteSettings::InitializeInOfflineMode() {
    bool found = platform::Preferences::HasKey(kRemoteSettingsKey);
    if (found) {
        if (std::optional<Json> parsed =
                ParseSettings(platform::Preferences::GetString(kRemoteSettingsKey))) {
            _settings = std::move(*parsed);
        } else {
            Log().Error("The cached RemoteSettings are not a JSON object; the defaults are used");
            found = false;
        }
    }
    // Set even when no usable cache was found, so a later login answer without settings does not
    // load the cache a second time.
    _hasLoaded = true;
    SetRemoteSettingsReceived(found);
}

const Json* OstGmRemoteSettings::Find(std::string_view key) const {
    if (!IsRemoteSettingsReceived()) {
        Log().Error("KorRemoteSettings did NOT received!");
        return nullptr;
    }
    const auto it = _settings.find(key);
    // The pointer leads into _settings and holds only until that object is replaced; the getters
    // copy from it at once.
    return it == _settings.end() || it->is_null() ? nullptr : &*it;
}

std::optional<Json> OstGmRemoteSettings::ParseSettings(std::string_view text) {
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}
