#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>

namespace server {

class GameManagerService;

// Serves the service over plain HTTP with a thread per connection from a pool. Every POST goes to the
// service; a body over the cap, another method and a failure inside the HTTP layer get the protocol's
// error answer as well. One line per request goes to the log: method, path, status and the reason of a
// refusal, never a body.
class HttpFrontEnd {
public:
    static constexpr std::size_t kMaxBodyBytes = 1 << 20;

    HttpFrontEnd(GameManagerService& service, std::ostream& log);
    ~HttpFrontEnd();
    HttpFrontEnd(const HttpFrontEnd&) = delete;
    HttpFrontEnd& operator=(const HttpFrontEnd&) = delete;

    // Starts listening; port 0 takes a free one. Returns the port, or -1 when the address cannot be bound.
    int Bind(const std::string& host, int port);
    // Accepts connections until Stop; false when it could not serve.
    bool Run();
    // From any thread.
    void Stop();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace server
