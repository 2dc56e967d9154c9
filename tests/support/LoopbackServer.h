#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/HeadlessApp.h"

namespace test {

// What the server answers on one path.
struct ScriptedAnswer {
    int status = 200;
    std::string body;
    // Held back this long first (cut short when the server stops).
    double delaySeconds = 0.0;
    // Held back until the test releases held answers (or the server stops).
    bool held = false;
};

struct ReceivedRequest {
    std::string method;
    std::string path;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    // The URL-encoded body decoded, in the order sent.
    std::vector<std::pair<std::string, std::string>> form;

    // Case-insensitive; nothing when the header was not sent.
    std::optional<std::string> Header(std::string_view name) const;
};

// A scripted HTTP server on 127.0.0.1 and a free port, answering POSTs from a table of paths
// (404 for a path not in it) and keeping every request it got. Stops and joins its threads on
// destruction.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const;
    // "http://127.0.0.1:<port>" + path.
    std::string Url(std::string_view path) const;
    void Answer(std::string path, ScriptedAnswer answer);
    // Lets every held answer go, now and from then on.
    void ReleaseHeldAnswers();
    std::vector<ReceivedRequest> Requests() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

// For waits on real sockets: steps frames until done holds or realSeconds of wall time passed,
// pausing a millisecond between frames. Returns done's last value.
bool StepUntil(engine::HeadlessApp& app, const std::function<bool()>& done, double realSeconds = 5.0);

}  // namespace test
