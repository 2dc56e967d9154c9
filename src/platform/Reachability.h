#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class ReachabilityLevel {
    NotReachable = 0,
    ViaCarrierData = 1,
    ViaLocalAreaNetwork = 2,
};

// How the machine reaches the network, by its default route: none, a mobile-broadband interface
// (carrier data) or any other interface (local area network). Tests and CI set it instead:
// Force() wins, then the environment variable RINGBALLS_REACHABILITY=none|carrier|lan.
class Reachability {
public:
    static ReachabilityLevel Current();
    // The level Current() reports from now on; std::nullopt hands back to the environment and system.
    static void Force(std::optional<ReachabilityLevel> level);

    // What the interfaces and routes of this machine say.
    static ReachabilityLevel FromSystem();
    // The interface of the first usable default route in a /proc/net/route or /proc/net/ipv6_route
    // table, nothing when there is none.
    static std::optional<std::string> DefaultRouteInterface(std::string_view ipv4Table,
                                                            std::string_view ipv6Table);
    // The level an interface that is up gives, by its name.
    static ReachabilityLevel LevelOfInterface(std::string_view name);
};

}  // namespace platform
