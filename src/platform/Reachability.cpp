/*
 * Finds the network level in three steps: a forced level, then an environment variable, then the
 * system. The system answer takes the default route with the lowest metric from the kernel's IPv4
 * and IPv6 tables, checks that its interface is up and running, and classifies it by the start of
 * its name. The parsing and naming steps take plain text, so they can be run on made-up tables
 * without touching the machine.
 */
#include "platform/Reachability.h"

#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#include <ifaddrs.h>
#include <net/if.h>
#include <net/route.h>

#include "engine/Log.h"

namespace platform {
namespace {

std::optional<ReachabilityLevel>& Forced() {
    static std::optional<ReachabilityLevel> forced;
    return forced;
}

std::optional<ReachabilityLevel> FromEnvironment() {
    const char* value = std::getenv("RINGBALLS_REACHABILITY");
    // Set but empty counts as unset and gives no warning.
    if (!value || *value == '\0') return std::nullopt;
    const std::string_view text(value);
    if (text == "none") return ReachabilityLevel::NotReachable;
    if (text == "carrier") return ReachabilityLevel::ViaCarrierData;
    if (text == "lan") return ReachabilityLevel::ViaLocalAreaNetwork;
    // Polled every second: say it once per value.
    static std::string warned;
    if (warned != text) {
        warned = text;
        engine::Log::Warning("RINGBALLS_REACHABILITY=\"" + warned +
                             "\" is not none, carrier or lan; the network is asked instead");
    }
    return std::nullopt;
}

// A file that cannot be opened gives an empty string, which then parses as a table without routes.
std::string ReadFile(const char* path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Splits a table into lines and each line into fields at any run of spaces or tabs. Blank lines
// are dropped, so each row has at least one field.
std::vector<std::vector<std::string>> Rows(std::string_view table) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines{std::string(table)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::vector<std::string> row;
        for (std::string field; fields >> field;) row.push_back(field);
        if (!row.empty()) rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<unsigned long> Hex(const std::string& text) {
    char* end = nullptr;
    const unsigned long value = std::strtoul(text.c_str(), &end, 16);
    // The whole text must be a number: "0003" gives 3, while "3x" stops at the x and gives
    // nothing.
    if (text.empty() || *end != '\0') return std::nullopt;
    return value;
}

// A flags field that did not parse counts as unusable, as does a reject route, which exists only
// to refuse traffic.
bool IsUsable(std::optional<unsigned long> flags) {
    return flags && (*flags & RTF_UP) && !(*flags & RTF_REJECT);
}

bool IsUpAndRunning(const std::string& name) {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool running = false;
    // getifaddrs lists an interface once per address, so a name can occur several times; the first
    // entry that is up and running settles it.
    for (const ifaddrs* entry = list; entry && !running; entry = entry->ifa_next) {
        running = entry->ifa_name && name == entry->ifa_name && (entry->ifa_flags & IFF_UP) &&
                  (entry->ifa_flags & IFF_RUNNING);
    }
    freeifaddrs(list);
    return running;
}

}  // namespace

ReachabilityLevel Reachability::Current() {
    if (Forced()) return *Forced();
    if (auto level = FromEnvironment()) return *level;
    return FromSystem();
}

void Reachability::Force(std::optional<ReachabilityLevel> level) {
    Forced() = level;
}

ReachabilityLevel Reachability::FromSystem() {
    const auto name = DefaultRouteInterface(ReadFile("/proc/net/route"), ReadFile("/proc/net/ipv6_route"));
    if (!name || !IsUpAndRunning(*name)) return ReachabilityLevel::NotReachable;
    return LevelOfInterface(*name);
}

std::optional<std::string> Reachability::DefaultRouteInterface(std::string_view ipv4Table,
                                                               std::string_view ipv6Table) {
    std::optional<std::string> best;
    unsigned long bestMetric = std::numeric_limits<unsigned long>::max();
    auto consider = [&](const std::string& name, std::optional<unsigned long> metric) {
        // Lower metrics win and a tie keeps the earlier route. As the IPv4 table is read first, an
        // IPv4 route beats an IPv6 one of equal metric. Loopback is no way out to the network.
        if (name == "lo" || !metric || (best && *metric >= bestMetric)) return;
        best = name;
        bestMetric = *metric;
    };
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ...; the first row names the columns.
    for (const auto& row : Rows(ipv4Table)) {
        // Destination and mask must both be zero, which is what makes a route the default one. The
        // heading row fails this test too, so it needs no special skipping.
        if (row.size() < 8 || row[1] != "00000000" || row[7] != "00000000") continue;
        // This table writes its metric in decimal and the IPv6 one in hex: "100" here and
        // "00000064" there are the same metric.
        if (IsUsable(Hex(row[3]))) consider(row[0], std::strtoul(row[6].c_str(), nullptr, 10));
    }
    // Destination PrefixLength Source SourcePrefixLength NextHop Metric RefCnt Use Flags Iface, in hex.
    for (const auto& row : Rows(ipv6Table)) {
        if (row.size() < 10 || row[0] != std::string(32, '0') || row[1] != "00") continue;
        if (IsUsable(Hex(row[8]))) consider(row[9], Hex(row[5]));
    }
    return best;
}

ReachabilityLevel Reachability::LevelOfInterface(std::string_view name) {
    // Only the start of the name counts, so "wwan0" is carrier data while "eth0" and "wlan0" fall
    // through to the local network.
    for (std::string_view prefix : {"wwan", "wwp", "rmnet"}) {
        if (name.substr(0, prefix.size()) == prefix) return ReachabilityLevel::ViaCarrierData;
    }
    return ReachabilityLevel::ViaLocalAreaNetwork;
}

}  // namespace platform
