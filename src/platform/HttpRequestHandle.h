#pragma once

#include <memory>

#include "platform/HttpResponse.h"

namespace platform {

// A shared view of one request; copies see the same request, and it stays valid after the client died.
class HttpRequestHandle {
public:
    // An empty handle, never done.
    HttpRequestHandle() = default;

    bool IsDone() const { return _state && _state->done; }
    // The answer once done; an empty response before.
    const HttpResponse& Response() const;

private:
    friend class HttpClient;
    struct State {
        bool done = false;
        HttpResponse response;
    };
    explicit HttpRequestHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

}  // namespace platform
