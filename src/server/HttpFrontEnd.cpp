/*
 * Connects httplib's server to the service and logs the answers. The constructor registers three
 * callbacks: the POST route that passes path and body to the service, an error handler for
 * refusals httplib makes itself, and an exception handler for what escapes a route. They share one
 * State on the heap behind _state, so their captured reference holds for the front end's life.
 * Bind has to succeed before Run, which serves on the socket Bind opened.
 */
#include "server/HttpFrontEnd.h"

#include <mutex>
#include <ostream>

#include <fmt/format.h>
#include <httplib.h>

#include "server/GameManagerService.h"

namespace server {

// The service and the log are held by reference, so both must outlive the front end.
struct HttpFrontEnd::State {
    State(GameManagerService& service, std::ostream& log) : service(service), log(log) {}

    GameManagerService& service;
    std::ostream& log;
    std::mutex logMutex;
    httplib::Server http;

    void Write(const httplib::Request& request, const httplib::Response& response,
               const std::string& refusal) {
        // Handlers run on several pool threads; the lock keeps the pieces of one line together.
        std::lock_guard lock(logMutex);
        log << fmt::format("{} {} {}", request.method, request.path, response.status);
        if (!refusal.empty()) log << " (" << refusal << ")";
        log << std::endl;
    }

    static void Send(httplib::Response& response, const GameManagerService::Answer& answer) {
        response.status = answer.status;
        response.set_content(answer.body, "application/json");
    }
};

HttpFrontEnd::HttpFrontEnd(GameManagerService& service, std::ostream& log)
    : _state(std::make_unique<State>(service, log)) {
    State& state = *_state;
    state.http.set_payload_max_length(kMaxBodyBytes);
    // An idle connection is dropped this soon, so a stop does not wait long for it; clients reconnect.
    state.http.set_keep_alive_timeout(1);
    state.http.Post(".*", [&state](const httplib::Request& request, httplib::Response& response) {
        const GameManagerService::Answer answer = state.service.Handle(request.path, request.body);
        State::Send(response, answer);
        state.Write(request, response, answer.refusal);
    });
    // What the HTTP layer refuses on its own (a body over the cap, an unknown method or path) answers
    // in the protocol's form too.
    state.http.set_error_handler([&state](const httplib::Request& request, httplib::Response& response) {
        // httplib also calls this for error statuses set by the other two callbacks. Those answers
        // already have a body and a log line, so going on would replace the one and double the
        // other.
        if (!response.body.empty()) return;
        const RequestError::Code code = RequestError::CodeOfStatus(response.status);
        const auto answer = GameManagerService::ErrorAnswer(
            code, code == RequestError::TooLarge ? fmt::format("the body is over {} bytes", kMaxBodyBytes)
                                                 : fmt::format("no endpoint at \"{}\"", request.path));
        // Send sets the status that belongs to the code, so httplib's own is kept and put back
        // before logging.
        const int status = response.status;
        State::Send(response, answer);
        response.status = status;
        state.Write(request, response, answer.refusal);
    });
    // Handle already answers for a std::exception from the service, so this covers what is thrown
    // outside its reach.
    state.http.set_exception_handler(
        [&state](const httplib::Request& request, httplib::Response& response, std::exception_ptr) {
            State::Send(response, GameManagerService::ErrorAnswer(RequestError::ServerFault,
                                                                  "the server could not answer"));
            state.Write(request, response, "a fault in the HTTP layer");
        });
}

// Defined here because the unique_ptr needs the complete State to delete it.
HttpFrontEnd::~HttpFrontEnd() = default;

int HttpFrontEnd::Bind(const std::string& host, int port) {
    // bind_to_any_port returns the chosen port or -1 itself, while bind_to_port only tells whether
    // it succeeded.
    if (port == 0) return _state->http.bind_to_any_port(host);
    return _state->http.bind_to_port(host, port) ? port : -1;
}

bool HttpFrontEnd::Run() {
    return _state->http.listen_after_bind();
}

void HttpFrontEnd::Stop() {
    _state->http.stop();
}

}  // namespace server
