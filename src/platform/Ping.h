#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

// A reachability probe without privileges or child processes: a TCP connect to the target, timed
// with the engine's real-time clock and checked once per frame (before each frame of the running
// engine). The target is a numeric address, "1.2.3.4", "1.2.3.4:53", "::1" or "[::1]:53"; the port
// defaults to 443. A refused connection, a bad target or the deadline ends it as failed; a frame at
// or past the deadline fails it even when the connection came in meanwhile.
class Ping {
public:
    // The ping target setting, the environment variable RINGBALLS_PING_TARGET; empty when unset,
    // which makes every ping fail at once.
    static std::string Target();

    // Fails at once without a running engine, with an empty or unusable target, or with a deadline
    // that is not above 0.
    static Ping Start(std::string_view target, double deadlineSeconds);

    bool IsDone() const;
    // The reply time in milliseconds once done; -1 on failure or while running.
    int TimeMs() const;

private:
    class Probe;
    explicit Ping(std::shared_ptr<Probe> probe) : _probe(std::move(probe)) {}

    std::shared_ptr<Probe> _probe;
};

}  // namespace platform
