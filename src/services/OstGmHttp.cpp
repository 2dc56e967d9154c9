#include "services/OstGmHttp.h"

#include <memory>

#include "engine/Engine.h"
#include "platform/HttpClient.h"
#include "services/OstGm.h"

namespace {

struct Client {
    engine::Engine* engine = nullptr;
    std::unique_ptr<platform::HttpClient> http;
};

// The client is pumped by the engine it was made for; another engine gets a new one.
platform::HttpClient& ClientOfCurrentEngine() {
    static Client client;
    engine::Engine* current = engine::Engine::Current();
    if (!client.http || client.engine != current) {
        client.http.reset();
        client.http = std::make_unique<platform::HttpClient>(*current);
        client.engine = current;
    }
    return *client.http;
}

}  // namespace

std::string OstGmHttp::EndpointUrl(std::string_view endpoint) {
    return OstGm::OstGmTrackerUrl + "/" + std::string(endpoint);
}

platform::HttpRequestHandle OstGmHttp::Post(std::string_view endpoint, const platform::FormBody& form,
                                            std::optional<double> timeoutSeconds) {
    return PostUrl(EndpointUrl(endpoint), form, timeoutSeconds);
}

platform::HttpRequestHandle OstGmHttp::PostUrl(std::string_view url, const platform::FormBody& form,
                                               std::optional<double> timeoutSeconds) {
    return ClientOfCurrentEngine().PostForm(url, form, timeoutSeconds);
}
