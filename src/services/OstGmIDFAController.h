#pragma once

#include <functional>

// Asks for permission to track the advertising id; on this platform none is needed.
class OstGmIDFAController {
public:
    using Action = std::function<void()>;

    // Ends at once here: the callback, when given, runs before it returns.
    static void TryToInitiateAuthorization(bool overrideInterval, bool atStart, Action callback);

private:
    static void ExecuteCallback();

    static inline Action _callback;
};
