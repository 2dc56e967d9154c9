/*
 * Stands in for an attribution SDK on the desktop by writing each call to the log. The methods
 * format their arguments and pass them to Write, which adds a common prefix. GetInstallId is the
 * exception: it logs nothing and returns the id from DeviceInfo.
 */
#include "platform/DesktopAttributionSdk.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "platform/DeviceInfo.h"

namespace platform {
namespace {

void Write(std::string_view text) {
    engine::Log::Info(fmt::format("Attribution SDK: {}", text));
}

// Joins the pairs in their given order, such as {a=1, b=2}; an empty list gives {}.
std::string ValuesText(const AttributionSdk::Values& values) {
    std::string text;
    for (const auto& [key, value] : values) {
        if (!text.empty()) text += ", ";
        text += fmt::format("{}={}", key, value);
    }
    return "{" + text + "}";
}

}  // namespace

// Keeps the length and at most the last four characters: a 12-character key becomes eight stars
// and its last four, while one of 8 characters becomes eight stars.
std::string DesktopAttributionSdk::MaskKey(std::string_view key) {
    if (key.empty()) return "(none)";
    // Short keys show nothing of themselves.
    const size_t shown = key.size() > 8 ? 4 : 0;
    return std::string(key.size() - shown, '*') + std::string(key.substr(key.size() - shown));
}

void DesktopAttributionSdk::SetIsDebug(bool isDebug) {
    Write(fmt::format("debug logging {}", isDebug ? "on" : "off"));
}

void DesktopAttributionSdk::StartAdRevenue() {
    Write("ad revenue started");
}

void DesktopAttributionSdk::SetCustomerUserId(const std::string& id) {
    Write("customer user id " + id);
}

void DesktopAttributionSdk::SetCollectAndroidId(bool collect) {
    Write(fmt::format("collect device id {}", collect ? "on" : "off"));
}

void DesktopAttributionSdk::InitSdk(const std::string& devKey, const std::string& appId,
                                    AttributionListener*) {
    // The key goes through MaskKey because this line ends up in the log. The listener is ignored,
    // so none of its callbacks are made from here.
    Write(fmt::format("initialised for {} with developer key {}", appId, MaskKey(devKey)));
}

void DesktopAttributionSdk::StartSdk() {
    Write("started");
}

std::string DesktopAttributionSdk::GetInstallId() const {
    return DeviceInfo::InstallId();
}

void DesktopAttributionSdk::SendEvent(const std::string& eventName,
                                      const std::optional<Values>& eventValues) {
    // Absent values are written as {}, the same as an empty list, so the log does not tell the two
    // apart.
    Write(fmt::format("event {} {}", eventName, eventValues ? ValuesText(*eventValues) : "{}"));
}

// The mediation network is left out of the logged line.
void DesktopAttributionSdk::LogAdRevenue(const std::string& network, MediationNetworkType, double revenue,
                                         const std::string& currency, const Values& values) {
    Write(fmt::format("ad revenue {} {} {} {}", network, revenue, currency, ValuesText(values)));
}

}  // namespace platform
