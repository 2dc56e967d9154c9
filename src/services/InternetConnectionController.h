#pragma once

#include <functional>
#include <string>

#include "core/OstLog.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "platform/Reachability.h"

// Polls the platform's reachability once a second of real time and publishes whether there is a
// connection; also offers a one-shot ping with a 100-millisecond limit.
class InternetConnectionController {
public:
    static inline engine::Event<bool> StatusChanged;
    // Called with the connection flag as it stood before the reachability changed.
    static inline std::function<void(bool)> ConnectionSourceChanged;
    static constexpr int PingTimeOutDuration = 100;

    static const OstLog& Log();
    static bool HasConnection() { return _hasConnection; }
    static platform::ReachabilityLevel InternetReachability() { return _internetReachability; }

    // Only the first call does anything.
    static void Initialize();
    static void DoAfterConnectionAvailable(std::function<void()> action);
    // Pings the target of platform::Ping::Target(); a second call while one runs is refused.
    static void PingGoogle(std::function<void(bool)> callback);

private:
    static void SetHasConnection(bool hasConnection);
    static void SetInternetReachability(platform::ReachabilityLevel reachability);
    static engine::Routine CheckInternetConnectionRoutine();
    static engine::Routine PingRoutine(std::string address, std::function<void(bool)> callback);

    static inline bool _hasConnection = false;
    static inline platform::ReachabilityLevel _internetReachability =
        platform::ReachabilityLevel::NotReachable;
    static inline bool _isInitialized = false;
    static inline bool _skipPing = false;
};
