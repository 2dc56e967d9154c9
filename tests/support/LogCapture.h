/*
 * Declares a scoped log recorder for tests, active from construction to destruction.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace test {

// Collects every engine log line while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    // The installed sink holds this object's address, so a copy would not receive lines and would
    // restore the sink a second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<engine::LogEntry>& Entries() const { return _entries; }
    bool Contains(engine::LogChannel channel, std::string_view fragment) const;
    bool Contains(std::string_view fragment) const;
    size_t Count(engine::LogChannel channel) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<engine::LogEntry> _entries;
    engine::Log::Sink _previous;
};

}  // namespace test
