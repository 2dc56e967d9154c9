#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/FormBody.h"
#include "platform/HttpRequestHandle.h"

// Posts the game-manager client's forms through one HTTP client on the running engine.
class OstGmHttp {
public:
    // OstGm::OstGmTrackerUrl + "/" + endpoint.
    static std::string EndpointUrl(std::string_view endpoint);
    // Without a time-out the request waits as long as the server takes.
    static platform::HttpRequestHandle Post(std::string_view endpoint, const platform::FormBody& form,
                                            std::optional<double> timeoutSeconds);
    // The same to a whole address of the game-manager server.
    static platform::HttpRequestHandle PostUrl(std::string_view url, const platform::FormBody& form,
                                               std::optional<double> timeoutSeconds);
};
