#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/Reachability.h"
#include "platform/ScopedEnvironment.h"
#include "support/LogCapture.h"

namespace {

using platform::Reachability;
using platform::ReachabilityLevel;

constexpr const char* kVariable = "RINGBALLS_REACHABILITY";

TEST(PlatformReachability, TheEnvironmentSetsTheLevel) {
    const std::pair<const char*, ReachabilityLevel> cases[] = {
        {"none", ReachabilityLevel::NotReachable},
        {"carrier", ReachabilityLevel::ViaCarrierData},
        {"lan", ReachabilityLevel::ViaLocalAreaNetwork},
    };
    for (const auto& [value, level] : cases) {
        test::ScopedEnvironment environment(kVariable, value);
        EXPECT_EQ(Reachability::Current(), level) << value;
    }
}

TEST(PlatformReachability, ForcingWinsOverTheEnvironmentUntilCleared) {
    test::ScopedEnvironment environment(kVariable, "none");
    Reachability::Force(ReachabilityLevel::ViaCarrierData);
    EXPECT_EQ(Reachability::Current(), ReachabilityLevel::ViaCarrierData);
    Reachability::Force(ReachabilityLevel::ViaLocalAreaNetwork);
    EXPECT_EQ(Reachability::Current(), ReachabilityLevel::ViaLocalAreaNetwork);
    Reachability::Force(std::nullopt);
    EXPECT_EQ(Reachability::Current(), ReachabilityLevel::NotReachable);
}

TEST(PlatformReachability, AnUnknownSettingWarnsOnceAndAsksTheSystem) {
    test::ScopedEnvironment environment(kVariable, "wifi");
    test::LogCapture log;
    EXPECT_EQ(Reachability::Current(), Reachability::FromSystem());
    EXPECT_EQ(Reachability::Current(), Reachability::FromSystem());
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "RINGBALLS_REACHABILITY=\"wifi\""));
    EXPECT_EQ(log.Count(engine::LogChannel::Warning), 1u);
}

constexpr const char* kHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
const std::string kNoDefault6 =
    "fe800000000000000000000000000000 40 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 00000100 00000001 00000000 00000001     eth0\n"
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n";

TEST(PlatformReachability, FindsTheDefaultRouteWithTheLowestMetric) {
    struct Case {
        std::string name;
        std::string ipv4;
        std::string ipv6;
        std::optional<std::string> interface;
    };
    const Case cases[] = {
        {"IPv4 default",
         std::string(kHeader) + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
                                "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n",
         kNoDefault6, "eth0"},
        {"lowest metric",
         std::string(kHeader) + "wwan0\t00000000\t0101A8C0\t0003\t0\t0\t700\t00000000\t0\t0\t0\n"
                                "wlan0\t00000000\t0102A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n",
         "", "wlan0"},
        {"route down", std::string(kHeader) + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n",
         kNoDefault6, std::nullopt},
        {"no default", std::string(kHeader) + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n",
         kNoDefault6, std::nullopt},
        {"IPv6 only", kHeader,
         kNoDefault6 + "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
                       "fe800000000000000000000000000001 00000400 00000002 00000000 00000003    wwp0s20\n",
         "wwp0s20"},
        {"nothing readable", "", "", std::nullopt},
    };
    for (const auto& [name, ipv4, ipv6, interface] : cases) {
        EXPECT_EQ(Reachability::DefaultRouteInterface(ipv4, ipv6), interface) << name;
    }
}

TEST(PlatformReachability, MobileBroadbandInterfacesAreCarrierData) {
    const std::pair<const char*, ReachabilityLevel> cases[] = {
        {"wwan0", ReachabilityLevel::ViaCarrierData},
        {"wwp0s20f0u6", ReachabilityLevel::ViaCarrierData},
        {"rmnet_data0", ReachabilityLevel::ViaCarrierData},
        {"eth0", ReachabilityLevel::ViaLocalAreaNetwork},
        {"wlan0", ReachabilityLevel::ViaLocalAreaNetwork},
        {"enp3s0", ReachabilityLevel::ViaLocalAreaNetwork},
    };
    for (const auto& [name, level] : cases) EXPECT_EQ(Reachability::LevelOfInterface(name), level) << name;
}

}  // namespace
