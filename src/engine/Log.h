#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The engine's log channels. Game code writes here directly; OstLog formats on top of it.
enum class LogChannel { Info, Warning, Error, Exception };

std::string_view ToString(LogChannel channel);

struct LogEntry {
    LogChannel channel;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view text) { Write(LogChannel::Info, text); }
    static void Warning(std::string_view text) { Write(LogChannel::Warning, text); }
    static void Error(std::string_view text) { Write(LogChannel::Error, text); }
    // An exception record: the text is the exception's message.
    static void Exception(std::string_view message) { Write(LogChannel::Exception, message); }

    static void Write(LogChannel channel, std::string_view text);

    // Replaces where lines go (stderr by default) and returns the previous sink.
    static Sink SetSink(Sink sink);
    static void WriteToStderr(const LogEntry& entry);
};

}  // namespace engine
