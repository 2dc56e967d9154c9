#pragma once

#include "engine/Log.h"

namespace engine {

// Drops every log line while it lives and puts the earlier sink back after, for tools whose output
// is their own report rather than the game's log.
class QuietLog {
public:
    QuietLog() : _previous(Log::SetSink([](const LogEntry&) {})) {}
    ~QuietLog() { Log::SetSink(_previous); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    Log::Sink _previous;
};

}  // namespace engine
