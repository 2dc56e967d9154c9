/*
 * Computes a board's rivals afresh on each call and stores nothing. The board's id and the index
 * give a rival's id, the id gives a seed, and the seed gives its final score, region and name.
 * Just the score depends on the time, as a growing share of the final one.
 */
#include "server/RivalRoster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "leaderboards/LeaderboardMode.h"
#include "leaderboards/SeededRandom.h"
#include "server/LeagueRules.h"
#include "server/ProfileText.h"

namespace server {
namespace {

// Where the rivals of the world board and of the leagues come from.
constexpr std::array kCountries{"US", "GB", "DE", "FR", "TR", "BR", "JP", "ES", "IT", "CA"};

// Neighbouring seeds start the game's generator on neighbouring draws, so each rival's id is mixed
// (the finaliser of splitmix64) before it seeds anything.
std::int32_t SeedOfRival(std::int64_t id) {
    // The mixing is done unsigned because it relies on wrapping around, which is undefined for
    // signed integers.
    std::uint64_t z = static_cast<std::uint64_t>(id) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return SeededRandom::SeedOf(static_cast<std::int64_t>(z ^ (z >> 31)));
}

// The share of its final score that a rival already has when the season starts.
constexpr double kHeadStart = 0.1;

// Gives 0 before the start and 1 after the end. The length is at least 1, so an empty season
// cannot divide by zero.
double SeasonFraction(const Season& season, std::int64_t atMs) {
    const double length = static_cast<double>(std::max<std::int64_t>(season.EndsMs - season.StartsMs, 1));
    return std::clamp(static_cast<double>(atMs - season.StartsMs) / length, 0.0, 1.0);
}

// A regional board's rivals all share its region, and no draw is spent on it.
std::string RivalRegion(const Board& board, SeededRandom& random) {
    if (board.Mode == static_cast<int>(LeaderboardMode::Regional)) return board.Region;
    return kCountries[static_cast<std::size_t>(random.Next(static_cast<int>(kCountries.size())))];
}

}  // namespace

std::vector<BoardScore> RivalRoster::Rivals(const Board& board, const Season& season, std::int64_t atMs) {
    // Runs from 0.1 at the start to 1.0 at the end; halfway through it is 0.55.
    const double fraction = kHeadStart + (1.0 - kHeadStart) * SeasonFraction(season, atMs);
    std::vector<BoardScore> rivals;
    rivals.reserve(LeagueRules::kRivalsPerBoard);
    for (int index = 0; index < LeagueRules::kRivalsPerBoard; ++index) {
        // Boards are 1000 ids apart, so their 19 rivals cannot overlap: index 3 of board 7 is
        // 1000000007003.
        const std::int64_t id = kFirstRivalId + board.Id * 1000 + index;
        const std::int32_t seed = SeedOfRival(id);
        SeededRandom random(seed);
        // The score takes the first draw and the region the next. Swapping them would change the
        // rivals of running boards.
        const std::uint32_t finalScore = LeagueRules::RivalFinalScore(board, random.Sample());
        // Rounded down: a final score of 3001 at 0.55 gives 1650.
        const auto score = static_cast<std::uint32_t>(std::floor(finalScore * fraction));
        rivals.push_back({id, score, ProfileText::Default(seed, RivalRegion(board, random))});
    }
    return rivals;
}

}  // namespace server
