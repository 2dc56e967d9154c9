/*
 * Stands in for the attribution SDK by storing what it is told and doing nothing else. Each
 * overridden command appends its name to one shared list, which gives the order across kinds, and
 * keeps its arguments in a field of its own. Nothing is ever cleared here, so a test that wants a
 * clean record starts with a new object.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/AttributionSdk.h"

namespace platform {

// An attribution SDK that records every call, for tests. The install id is a plain field to set.
class RecordingAttributionSdk final : public AttributionSdk {
public:
    // The defaulted comparison lets a test check a whole entry at once.
    struct Event {
        std::string name;
        // Tells an event sent without values (nullopt) from one sent with an empty set.
        std::optional<Values> values;
        bool operator==(const Event&) const = default;
    };
    struct AdRevenue {
        std::string network;
        MediationNetworkType mediationNetwork;
        // Compared exactly by the operator below, with no tolerance for rounding.
        double revenue;
        std::string currency;
        Values values;
        bool operator==(const AdRevenue&) const = default;
    };
    struct Init {
        std::string devKey;
        std::string appId;
        // Not owned and never called from here; a test can use it to play the SDK's answers, as
        // long as the listener is still alive.
        AttributionListener* listener;
    };

    std::string installId = "recorded-install-id";

    // Every call by name, in call order ("SetIsDebug", "InitSdk", "StartSdk", ...).
    std::vector<std::string> calls;
    // Empty until the first call, so a test can tell "never set" from "set to false". A later call
    // overwrites it, as with the other optional fields.
    std::optional<bool> isDebug;
    int adRevenueStarts = 0;
    std::optional<std::string> customerUserId;
    std::optional<bool> collectAndroidId;
    std::optional<Init> init;
    int starts = 0;
    std::vector<Event> events;
    std::vector<AdRevenue> adRevenues;

    void SetIsDebug(bool value) override {
        calls.push_back("SetIsDebug");
        isDebug = value;
    }
    void StartAdRevenue() override {
        calls.push_back("StartAdRevenue");
        ++adRevenueStarts;
    }
    void SetCustomerUserId(const std::string& id) override {
        calls.push_back("SetCustomerUserId");
        customerUserId = id;
    }
    void SetCollectAndroidId(bool collect) override {
        calls.push_back("SetCollectAndroidId");
        collectAndroidId = collect;
    }
    void InitSdk(const std::string& devKey, const std::string& appId,
                 AttributionListener* listener) override {
        calls.push_back("InitSdk");
        init = Init{devKey, appId, listener};
    }
    void StartSdk() override {
        calls.push_back("StartSdk");
        ++starts;
    }
    // A query, not a command: it leaves the call list unchanged.
    std::string GetInstallId() const override { return installId; }
    void SendEvent(const std::string& eventName, const std::optional<Values>& eventValues) override {
        calls.push_back("SendEvent");
        events.push_back({eventName, eventValues});
    }
    void LogAdRevenue(const std::string& network, MediationNetworkType mediationNetwork, double revenue,
                      const std::string& currency, const Values& values) override {
        calls.push_back("LogAdRevenue");
        adRevenues.push_back({network, mediationNetwork, revenue, currency, values});
    }
};

}  // namespace platform
