#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Event.h"
#include "platform/FormBody.h"
#include "platform/HttpRequestHandle.h"
#include "platform/HttpResponse.h"

namespace platform {

// Sends URL-encoded form POSTs without blocking. Transfers move on once per frame, on the main thread
// (the engine's BeforeFrame), where finished requests complete their handles and call their callbacks.
// Only https is sent, with the server certificate and host name checked; plain http is allowed to
// loopback addresses (127.0.0.0/8, localhost, ::1) alone. Redirects are not followed.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    // A longer answer body fails its request: the largest the game expects (a page of ranking lists)
    // is far smaller, and a server that never stops must not fill the memory.
    static constexpr std::size_t MaxBodyBytes = 8 * 1024 * 1024;

    explicit HttpClient(engine::Engine& engine);
    // Requests still running end as failed ("Request cancelled"), without their callbacks.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // No time-out waits as long as the server takes. A refused request (malformed URL, a scheme or host
    // not allowed, a time-out that is not a positive number) fails at the next update without any traffic.
    HttpRequestHandle PostForm(std::string_view url, const FormBody& body,
                               std::optional<double> timeoutSeconds, Callback onDone = {});

    // Moves the transfers on and completes the finished ones; the engine calls it before each frame.
    void Update();

private:
    struct Transfer;
    struct Transfers;

    std::unique_ptr<Transfers> _transfers;
    engine::Subscription _pump;
};

}  // namespace platform
