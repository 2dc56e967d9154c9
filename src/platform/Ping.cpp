#include "platform/Ping.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace platform {
namespace {

struct Endpoint {
    std::string host;
    std::string port = "443";
};

bool IsPort(std::string_view text) {
    // Five digits at most keep the number within an int; the range test then drops 0 and values
    // such as 70000.
    if (text.empty() || text.size() > 5) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    const int port = std::atoi(std::string(text).c_str());
    return port > 0 && port <= 65535;
}

// "host", "host:port", "[v6]", "[v6]:port" or a bare IPv6 address.
std::optional<Endpoint> ParseTarget(std::string_view target) {
    Endpoint endpoint;
    std::string_view rest;
    // "[::1]:8443" gives host "::1" and rest ":8443".
    if (target.starts_with('[')) {
        const size_t close = target.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        endpoint.host = target.substr(1, close - 1);
        rest = target.substr(close + 1);
    } else if (const size_t colon = target.find(':');
               colon != std::string_view::npos && target.find(':', colon + 1) == std::string_view::npos) {
        endpoint.host = target.substr(0, colon);
        rest = target.substr(colon);
    } else {
        endpoint.host = target;
    }
    if (!rest.empty()) {
        if (rest.front() != ':' || !IsPort(rest.substr(1))) return std::nullopt;
        endpoint.port = rest.substr(1);
    }
    if (endpoint.host.empty()) return std::nullopt;
    return endpoint;
}

// Numeric only, so nothing waits for a name lookup. -1 when the target cannot be used.
int ConnectTo(std::string_view target) {
    const auto endpoint = ParseTarget(target);
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo* address = nullptr;
    if (!endpoint || getaddrinfo(endpoint->host.c_str(), endpoint->port.c_str(), &hints, &address) != 0) {
        engine::Log::Warning("Ping target \"" + std::string(target) +
                             "\" is not a numeric address with an optional port");
        return -1;
    }
    // Non-blocking, so connect returns at once, usually with EINPROGRESS, which is not a failure.
    int socket = ::socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket >= 0 && ::connect(socket, address->ai_addr, address->ai_addrlen) != 0 &&
        errno != EINPROGRESS) {
        ::close(socket);
        socket = -1;
    }
    freeaddrinfo(address);
    return socket;
}

}  // namespace

class Ping::Probe {
public:
    Probe(std::string_view target, double deadlineSeconds)
        : _deadline(deadlineSeconds), _started(engine::Time::RealtimeSinceStartup()) {
        engine::Engine* engine = engine::Engine::Current();
        // The negated comparison also turns away a NaN deadline.
        if (target.empty() || !engine || !(deadlineSeconds > 0.0)) return;
        _socket = ConnectTo(target);
        if (_socket < 0) return;
        // Cleared once a connect is under way, so the early returns above leave the probe done.
        _done = false;
        _poll = engine::Subscription(engine->BeforeFrame, [this] { Poll(); });
    }
    ~Probe() { Close(); }
    // The frame handler holds this object's address, so a copy would share its socket but not be
    // polled.
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    bool IsDone() const { return _done; }
    int TimeMs() const { return _timeMs; }

private:
    void Poll() {
        const double elapsed = engine::Time::RealtimeSinceStartup() - _started;
        // Tested before the socket, so a connection first noticed at or after the deadline counts
        // as failed.
        if (elapsed >= _deadline) return Finish(-1);
        pollfd watch{_socket, POLLOUT, 0};
        // A wait of 0 returns immediately; with nothing to report the next frame looks again.
        if (::poll(&watch, 1, 0) <= 0) return;
        int error = 0;
        socklen_t length = sizeof error;
        // A socket becomes writable when the connect ends either way, and SO_ERROR tells which.
        const bool connected = getsockopt(_socket, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
        // The time runs to the frame that noticed the connection, so it includes up to a frame of
        // delay: 0.0346 seconds gives 35.
        Finish(connected ? static_cast<int>(std::lround(elapsed * 1000.0)) : -1);
    }

    void Finish(int timeMs) {
        _timeMs = timeMs;
        _done = true;
        Close();
        _poll.Reset();
    }

    void Close() {
        if (_socket >= 0) ::close(_socket);
        // Resetting to -1 lets the destructor call this again after Finish without closing a
        // descriptor twice.
        _socket = -1;
    }

    double _deadline;
    double _started;
    int _socket = -1;
    bool _done = true;
    int _timeMs = -1;
    engine::Subscription _poll;
};

std::string Ping::Target() {
    const char* target = std::getenv("RINGBALLS_PING_TARGET");
    // An unset variable gives an empty target, for which a probe makes no connection.
    return target ? target : "";
}

Ping Ping::Start(std::string_view target, double deadlineSeconds) {
    return Ping(std::make_shared<Probe>(target, deadlineSeconds));
}

bool Ping::IsDone() const {
    return _probe->IsDone();
}

int Ping::TimeMs() const {
    return _probe->TimeMs();
}

}  // namespace platform
