/*
 * Swaps the engine's log sink for one that stores entries, and searches them by text or channel.
 */
#include "support/LogCapture.h"

#include <algorithm>

namespace test {

LogCapture::LogCapture() {
    // Lines are stored only, not passed on to the previous sink.
    _previous = engine::Log::SetSink([this](const engine::LogEntry& entry) { _entries.push_back(entry); });
}

LogCapture::~LogCapture() {
    // Puts the earlier sink back, so nested captures must end in reverse order of their creation.
    engine::Log::SetSink(std::move(_previous));
}

bool LogCapture::Contains(engine::LogChannel channel, std::string_view fragment) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const engine::LogEntry& entry) {
        return entry.channel == channel && entry.text.find(fragment) != std::string::npos;
    });
}

bool LogCapture::Contains(std::string_view fragment) const {
    // Matches are case-sensitive and within a single entry.
    return std::any_of(_entries.begin(), _entries.end(), [&](const engine::LogEntry& entry) {
        return entry.text.find(fragment) != std::string::npos;
    });
}

size_t LogCapture::Count(engine::LogChannel channel) const {
    return std::count_if(_entries.begin(), _entries.end(),
                         [&](const engine::LogEntry& entry) { return entry.channel == channel; });
}

}  // namespace test
