/*
 * Wraps each message in a LogEntry and hands it to one process-wide sink, standard error until
 * SetSink replaces it.
 */
#include "engine/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

Log::Sink& CurrentSink() {
    static Log::Sink sink = &Log::WriteToStderr;
    return sink;
}

}  // namespace

std::string_view ToString(LogChannel channel) {
    switch (channel) {
        case LogChannel::Info:
            return "info";
        case LogChannel::Warning:
            return "warning";
        case LogChannel::Error:
            return "error";
        case LogChannel::Exception:
            return "exception";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "?";
}

void Log::Write(LogChannel channel, std::string_view text) {
    const Sink& sink = CurrentSink();
    // An empty sink silences the log. The text is copied, so the entry does not depend on the
    // caller's buffer.
    if (sink) sink(LogEntry{channel, std::string(text)});
}

Log::Sink Log::SetSink(Sink sink) {
    // The previous sink is returned so the caller can restore it later.
    return std::exchange(CurrentSink(), std::move(sink));
}

void Log::WriteToStderr(const LogEntry& entry) {
    // A string_view need not end in a null, so its length is passed as the precision: 4 for
    // "info".
    std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(ToString(entry.channel).size()),
                 ToString(entry.channel).data(), entry.text.c_str());
}

}  // namespace engine
