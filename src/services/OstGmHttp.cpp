/*
 * Sends forms to the server through the running engine's HTTP client. Post puts the tracker
 * address in front of the endpoint and continues in PostUrl, so both share one route.
 */
#include "services/OstGmHttp.h"

#include "engine/Engine.h"
#include "platform/HttpClient.h"
#include "services/OstGm.h"

std::string OstGmHttp::EndpointUrl(std::string_view endpoint) {
    return OstGm::OstGmTrackerUrl + "/" + std::string(endpoint);
}

platform::HttpRequestHandle OstGmHttp::Post(std::string_view endpoint, const platform::FormBody& form,
                                            std::optional<double> timeoutSeconds) {
    return PostUrl(EndpointUrl(endpoint), form, timeoutSeconds);
}

platform::HttpRequestHandle OstGmHttp::PostUrl(std::string_view url, const platform::FormBody& form,
                                               std::optional<double> timeoutSeconds) {
    engine::Engine* running = engine::Engine::Current();
    // Without a running engine nothing is sent and the caller gets a default-made handle.
    if (!running) return {};
    return running->System<platform::HttpClient>().PostForm(url, form, timeoutSeconds);
}
