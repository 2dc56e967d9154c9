/*
 * Base fixture that points the game-manager client at a local scripted server, builds it, logs it
 * in and reads back the forms it posted. Tests first prepare stored state and answers, then call
 * Build, and LogIn where they need a player. The waiting helpers step the headless app until a
 * condition holds or time runs out.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/OstLog.h"
#include "engine/HeadlessApp.h"
#include "platform/Reachability.h"
#include "services/InternetConnectionController.h"
#include "services/OstGm.h"
#include "services/OstGmConfig.h"
#include "services/OstGmGameSettings.h"
#include "support/GameManagerServer.h"
#include "support/LogCapture.h"

namespace test {

// A game-manager client built against the scripted server, for the report tests.
class GmReportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        OstLog::IsDebugModeOn = true;
        OstGm::OstGmTrackerUrl = server.BaseUrl();
        // Forced so that the tests do not depend on the network of the machine, and done before
        // the connection controller starts.
        platform::Reachability::Force(platform::ReachabilityLevel::ViaLocalAreaNetwork);
        InternetConnectionController::Initialize();
    }

    static void Build(bool persistentProgress = false) {
        // The object is gone when Build returns; tests go on through the static members of OstGm.
        OstGm gm{OstGmGameSettings("local-store-id", false, false, persistentProgress)};
    }
    bool LogIn() {
        OstGm::Initialize(std::make_unique<OstGmConfig>(77, "s3cret"));
        return StepUntil(app, [] { return OstGm::Status() == OstGm::InitializationStatus::Initialized; });
    }
    // The requests of one endpoint once at least count of them arrived (or the wait ran out).
    std::vector<ReceivedRequest> WaitForRequests(std::string_view endpoint, size_t count) {
        // The result is dropped, so a caller must check the size before it indexes the list.
        StepUntil(app, [&] { return server.Requests(endpoint).size() >= count; });
        return server.Requests(endpoint);
    }
    bool Until(const std::function<bool()>& done) { return StepUntil(app, done); }

    static std::vector<std::string> Names(const ReceivedRequest& request) {
        // Keeps the order of the form, so a comparison with an expected list checks the order as
        // well.
        std::vector<std::string> names;
        for (const auto& [name, value] : request.form) names.push_back(name);
        return names;
    }
    static std::string Field(const ReceivedRequest& request, std::string_view name) {
        for (const auto& [key, value] : request.form)
            if (key == name) return value;
        // A missing field fails the test without stopping it, and the caller goes on with an empty
        // text.
        ADD_FAILURE() << "no field " << name;
        return {};
    }
    static std::vector<std::string> WithCommonFields(std::vector<std::string> names) {
        // The common fields go in front, as they do in the posted form, so an endpoint's own
        // fields start at index 3.
        names.insert(names.begin(), {"clientApiVersion", "secretKey", "gameId"});
        return names;
    }

    // Declared first and so destroyed last, after the server and the log.
    engine::HeadlessApp app;
    GameManagerServer server;
    LogCapture log;
};

}  // namespace test
