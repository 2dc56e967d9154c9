/*
 * Runs an HTTP server on its own thread and answers POSTs from a table the test can change while
 * it runs. The constructor binds a port, starts the thread and returns once the server listens. A
 * request is then recorded, looked up by path and answered, perhaps after a wait. The test and the
 * handlers share State under one mutex, and one condition variable wakes waiting handlers both for
 * a release and for shutdown. StepUntil keeps an app's frames going while such answers travel.
 */
#include "support/LoopbackServer.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <httplib.h>
#include <strings.h>

namespace test {
namespace {

std::vector<std::pair<std::string, std::string>> DecodeForm(const std::string& body) {
    std::vector<std::pair<std::string, std::string>> form;
    if (body.empty()) return form;
    httplib::detail::split(body.data(), body.data() + body.size(), '&', [&](const char* b, const char* e) {
        const std::string field(b, e);
        // Splits at the first '=' alone: "a=b=c" gives the name "a" and the value "b=c", and a
        // field without '=' gets an empty value.
        const size_t equals = field.find('=');
        const std::string name = field.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : field.substr(equals + 1);
        // Decoded after the split, so an escaped %26 or %3D stays inside its value; the true flag
        // also turns '+' into a space.
        form.emplace_back(httplib::detail::decode_url(name, true), httplib::detail::decode_url(value, true));
    });
    return form;
}

}  // namespace

std::optional<std::string> ReceivedRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        // The sizes are compared first because strncasecmp gets just a length; without that,
        // "Content" would match "Content-Type".
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) return value;
    }
    return std::nullopt;
}

// The mutex guards stopping, heldReleased, answers and requests. The port needs no lock, being set
// before the thread starts.
struct LoopbackServer::State {
    httplib::Server server;
    std::thread thread;
    std::atomic<bool> listenEnded = false;
    int port = -1;
    mutable std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    bool heldReleased = false;
    std::map<std::string, ScriptedAnswer> answers;
    std::vector<ReceivedRequest> requests;

    void Handle(const httplib::Request& request, const std::string& body, httplib::Response& response) {
        ReceivedRequest received{request.method, request.path, body, {}, DecodeForm(body)};
        for (const auto& header : request.headers) received.headers.push_back(header);
        std::unique_lock lock(mutex);
        // Recorded before the lookup and the waits, so Requests() shows a request that got a 404
        // or whose answer is still held back.
        requests.push_back(std::move(received));
        const auto found = answers.find(request.path);
        if (found == answers.end()) {
            response.status = 404;
            response.set_content("no scripted answer", "text/plain");
            return;
        }
        // A copy, because the waits below let go of the mutex and Answer may replace the entry
        // meanwhile.
        const ScriptedAnswer answer = found->second;
        // A release of held answers wakes this wait too, but its predicate looks at stopping
        // alone, so the delay runs on.
        stopped.wait_for(lock, std::chrono::duration<double>(answer.delaySeconds),
                         [this] { return stopping; });
        if (answer.held) stopped.wait(lock, [this] { return stopping || heldReleased; });
        response.status = answer.status;
        response.set_content(answer.body, "application/json");
    }
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    State& state = *_state;
    state.server.set_keep_alive_timeout(1);
    // Read through a content reader, which takes form bodies of any size.
    state.server.Post(".*", [&state](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& reader) {
        std::string body;
        reader([&body](const char* data, size_t length) {
            body.append(data, length);
            return true;
        });
        state.Handle(request, body, response);
    });
    state.port = state.server.bind_to_any_port("127.0.0.1");
    if (state.port <= 0) throw std::runtime_error("the loopback server found no free port");
    state.thread = std::thread([&state] {
        state.server.listen_after_bind();
        state.listenEnded = true;
    });
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!state.server.is_running() && !state.listenEnded && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (state.server.is_running()) return;
    // A thread that neither listens nor ended cannot be joined safely.
    if (!state.listenEnded) std::abort();
    // A throwing constructor skips the destructor, and destroying a std::thread that is still
    // joinable would terminate the program.
    state.thread.join();
    throw std::runtime_error("the loopback server did not start");
}

LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard lock(_state->mutex);
        _state->stopping = true;
    }
    // Waiting handlers are woken before the join, since the listening thread ends only after its
    // running handlers have returned.
    _state->stopped.notify_all();
    _state->server.stop();
    _state->thread.join();
}

int LoopbackServer::Port() const {
    return _state->port;
}

std::string LoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(_state->port) + std::string(path);
}

void LoopbackServer::Answer(std::string path, ScriptedAnswer answer) {
    std::lock_guard lock(_state->mutex);
    _state->answers[std::move(path)] = std::move(answer);
}

void LoopbackServer::ReleaseHeldAnswers() {
    {
        std::lock_guard lock(_state->mutex);
        _state->heldReleased = true;
    }
    _state->stopped.notify_all();
}

std::vector<ReceivedRequest> LoopbackServer::Requests() const {
    std::lock_guard lock(_state->mutex);
    return _state->requests;
}

bool StepUntil(engine::HeadlessApp& app, const std::function<bool()>& done, double realSeconds) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done() && std::chrono::steady_clock::now() < limit) {
        app.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more, so a condition met by the last frame counts even when the time is up.
    return done();
}

}  // namespace test
