#pragma once

#include "engine/Log.h"

// Drops the game's log lines while it lives, so the benchmark table stays readable.
class QuietLog {
public:
    QuietLog() : _previous(engine::Log::SetSink([](const engine::LogEntry&) {})) {}
    ~QuietLog() { engine::Log::SetSink(_previous); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    engine::Log::Sink _previous;
};
