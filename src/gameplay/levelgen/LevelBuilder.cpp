#include "gameplay/levelgen/LevelBuilder.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/Random.h"
#include "gameplay/ring/RingMath.h"

namespace {

constexpr int kUpcomingBalls = 2;

BallState Ball(BallId id, BallIdDefinition definition, BallSource source) {
    BallState ball;
    ball.BallId = id;
    ball.IdDefinition = definition;
    ball.Source = source;
    return ball;
}

BallId RandomColour(engine::Random& random, int colours) {
    return static_cast<BallId>(random.Range(1, colours + 1));
}

bool IsPlainColour(const BallState& ball) {
    return ball.IdDefinition == BallIdDefinition::Specified && ball.Specialty() == BallSpecialty::None &&
           ball.BallId != BallId::Empty && ball.Modifiers.empty();
}

// The colour of slot i, or Empty for a special or an unset ball; wraps round the ring.
BallId ColourAt(const std::vector<BallState>& ring, int i) {
    const int n = static_cast<int>(ring.size());
    const BallState& ball = ring[static_cast<std::size_t>(RingMath::Wrap(i, n))];
    return ball.Specialty() == BallSpecialty::None ? ball.BallId : BallId::Empty;
}

// Whether slot i would be part of three equal colours in a row.
bool MakesTriple(const std::vector<BallState>& ring, int i) {
    const BallId colour = ColourAt(ring, i);
    if (colour == BallId::Empty) return false;
    const auto same = [&](int j) { return ColourAt(ring, j) == colour; };
    return (same(i - 2) && same(i - 1)) || (same(i - 1) && same(i + 1)) || (same(i + 1) && same(i + 2));
}

// The slots of `count` specials spread evenly; the first stands at slot 1, just after the pair that
// closes the ring, where the level's first centre ball can set it off.
std::vector<int> SpreadSlots(int ringSize, int count) {
    std::vector<int> slots;
    for (int k = 0; k < count; ++k) slots.push_back((1 + k * ringSize / count) % ringSize);
    return slots;
}

std::vector<int> PlaceSpecials(const LevelPlan& plan, std::vector<BallState>& ring) {
    const int n = static_cast<int>(ring.size());
    std::vector<BallId> specials(static_cast<std::size_t>(plan.dynamites), BallId::Dynamite);
    specials.insert(specials.end(), static_cast<std::size_t>(plan.discos), BallId::Disco);
    if (specials.empty()) return {};
    const std::vector<int> slots = SpreadSlots(n, static_cast<int>(specials.size()));
    for (std::size_t k = 0; k < specials.size(); ++k)
        ring[static_cast<std::size_t>(slots[k])] =
            Ball(specials[k], BallIdDefinition::Specified, BallSource::Ring);
    return slots;
}

// A pair of one colour just before each dynamite and disco, whose colour the first centre ball takes:
// aimed at the special it sets it off (a ball of any colour would), and a disco then takes the balls
// of the thrown colour, the pair among them. Returns the colour of the first pair, Empty when there
// are no specials.
BallId PairBeforeSpecials(const LevelPlan& plan, engine::Random& random, const std::vector<int>& slots,
                          std::vector<BallState>& ring) {
    const int n = static_cast<int>(ring.size());
    BallId first = BallId::Empty;
    for (int slot : slots) {
        const BallId outside = ColourAt(ring, slot - 3);
        BallId colour = outside;
        while (colour == outside && plan.colours > 1) colour = RandomColour(random, plan.colours);
        for (int offset : {1, 2}) {
            BallState& ball = ring[static_cast<std::size_t>(RingMath::Wrap(slot - offset, n))];
            if (IsPlainColour(ball)) ball.BallId = colour;
        }
        if (first == BallId::Empty) first = colour;
    }
    return first;
}

// Gives each plain ball that stands in three of a colour (the ring closes on itself) a colour that
// makes no three.
void BreakTriples(const LevelPlan& plan, engine::Random& random, std::vector<BallState>& ring) {
    for (int i = 0; i < static_cast<int>(ring.size()); ++i) {
        BallState& ball = ring[static_cast<std::size_t>(i)];
        if (!IsPlainColour(ball) || !MakesTriple(ring, i)) continue;
        std::vector<BallId> free;
        for (int c = 1; c <= plan.colours; ++c) {
            ball.BallId = static_cast<BallId>(c);
            if (!MakesTriple(ring, i)) free.push_back(ball.BallId);
        }
        if (free.empty())
            throw std::runtime_error(
                fmt::format("level {}: no colour breaks the three at slot {}", plan.levelId, i));
        ball.BallId = free[static_cast<std::size_t>(random.Range(0, static_cast<int>(free.size())))];
    }
}

// Runs of one or two balls of a colour; fewer pairs on the harder themes.
void FillColours(const LevelPlan& plan, engine::Random& random, std::vector<BallState>& ring) {
    const float pairChance = plan.theme == LevelTheme::FirstSteps  ? 0.55f
                             : plan.theme == LevelTheme::HardRings ? 0.25f
                                                                   : 0.4f;
    const int n = static_cast<int>(ring.size());
    BallId previous = BallId::Empty;
    int run = 0;
    for (int i = 0; i < n; ++i) {
        BallState& ball = ring[static_cast<std::size_t>(i)];
        if (ball.BallId != BallId::Empty) {
            previous = BallId::Empty;
            continue;
        }
        BallId colour = previous;
        if (previous == BallId::Empty || run >= 2 || random.Value() >= pairChance) {
            do colour = RandomColour(random, plan.colours);
            while (colour == previous && plan.colours > 1);
            run = 0;
        }
        ball = Ball(colour, BallIdDefinition::Specified, BallSource::Ring);
        previous = colour;
        ++run;
    }
    BreakTriples(plan, random, ring);
}

int CountColour(const std::vector<BallState>& ring, BallId colour) {
    return static_cast<int>(std::count_if(ring.begin(), ring.end(), [&](const BallState& ball) {
        return ball.IdDefinition == BallIdDefinition::Specified && ball.BallId == colour;
    }));
}

bool NearASpecial(const std::vector<BallState>& ring, int i) {
    const int n = static_cast<int>(ring.size());
    for (int offset = -2; offset <= 2; ++offset)
        if (ring[static_cast<std::size_t>(RingMath::Wrap(i + offset, n))].Specialty() != BallSpecialty::None)
            return true;
    return false;
}

// Every colour of the pool is specified somewhere in the ring, so random balls can draw it.
void CoverPool(const LevelPlan& plan, std::vector<BallState>& ring) {
    const int n = static_cast<int>(ring.size());
    for (int c = 1; c <= plan.colours; ++c) {
        const BallId colour = static_cast<BallId>(c);
        bool covered = CountColour(ring, colour) > 0;
        for (int i = 0; i < n && !covered; ++i) {
            BallState& ball = ring[static_cast<std::size_t>(i)];
            if (!IsPlainColour(ball) || NearASpecial(ring, i) || CountColour(ring, ball.BallId) < 2) continue;
            const BallId old = ball.BallId;
            ball.BallId = colour;
            covered = !MakesTriple(ring, i);
            if (!covered) ball.BallId = old;
        }
        if (!covered)
            throw std::runtime_error(
                fmt::format("level {}: the ring has no slot for colour {}", plan.levelId, c));
    }
}

// Whether a ball drawn from the pool at slot i could make three of a colour with the balls around it:
// a pair beside it, equal colours on both sides, or another undefined ball near it.
bool OpenToATriple(const std::vector<BallState>& ring, int i) {
    const int n = static_cast<int>(ring.size());
    const auto at = [&](int j) -> const BallState& {
        return ring[static_cast<std::size_t>(RingMath::Wrap(j, n))];
    };
    for (int offset : {-2, -1, 1, 2})
        if (at(i + offset).IdDefinition != BallIdDefinition::Specified) return true;
    const auto pair = [&](int a, int b) {
        const BallId colour = ColourAt(ring, a);
        return colour != BallId::Empty && colour == ColourAt(ring, b);
    };
    return pair(i - 2, i - 1) || pair(i - 1, i + 1) || pair(i + 1, i + 2);
}

// A random plain colour ball away from the specials (whose neighbours set them off), and whose colour
// stays specified elsewhere when asked, and where a ball drawn from the pool can make no three when
// asked; -1 when there is none.
int PickPlainSlot(engine::Random& random, const std::vector<BallState>& ring, bool keepColour,
                  bool closedToTriples) {
    std::vector<int> candidates;
    for (int i = 0; i < static_cast<int>(ring.size()); ++i) {
        const BallState& ball = ring[static_cast<std::size_t>(i)];
        if (IsPlainColour(ball) && !NearASpecial(ring, i) &&
            (!keepColour || CountColour(ring, ball.BallId) > 1) &&
            (!closedToTriples || !OpenToATriple(ring, i)))
            candidates.push_back(i);
    }
    if (candidates.empty()) return -1;
    return candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
}

void AddModifiers(engine::Random& random, std::vector<BallState>& ring, BallModifier modifier, int count) {
    for (int k = 0; k < count; ++k) {
        const int slot = PickPlainSlot(random, ring, false, false);
        if (slot < 0) return;
        ring[static_cast<std::size_t>(slot)].Modifiers.push_back(Modifier{modifier, true});
    }
}

// Balls whose colour is chosen in play; a ball drawn from the pool stands where no colour makes three.
void Undefine(engine::Random& random, std::vector<BallState>& ring, BallIdDefinition definition, int count) {
    for (int k = 0; k < count; ++k) {
        const int slot = PickPlainSlot(random, ring, true, definition == BallIdDefinition::Random);
        if (slot < 0) return;
        BallState& ball = ring[static_cast<std::size_t>(slot)];
        ball.BallId = BallId::Empty;
        ball.IdDefinition = definition;
    }
}

// The first centre ball of a level with specials has the colour of the pair before the first one, so the
// level opens by showing what a special does.
std::vector<BallState> CentreBalls(BallId firstColour) {
    std::vector<BallState> centre;
    if (firstColour != BallId::Empty)
        centre.push_back(Ball(firstColour, BallIdDefinition::Specified, BallSource::Central));
    while (centre.size() < 2)
        centre.push_back(Ball(BallId::Empty, BallIdDefinition::Random, BallSource::Central));
    return centre;
}

}  // namespace

GameInfo LevelBuilder::Build(const LevelPlan& plan, std::uint64_t seed) {
    engine::Random random(seed);
    std::vector<BallState> ring(static_cast<std::size_t>(plan.ringBalls),
                                Ball(BallId::Empty, BallIdDefinition::Specified, BallSource::Ring));
    const std::vector<int> specials = PlaceSpecials(plan, ring);
    FillColours(plan, random, ring);
    const BallId firstPair = PairBeforeSpecials(plan, random, specials, ring);
    BreakTriples(plan, random, ring);
    CoverPool(plan, ring);
    AddModifiers(random, ring, BallModifier::IceBall, plan.iceBalls);
    AddModifiers(random, ring, BallModifier::LockedBall, plan.lockedBalls);
    Undefine(random, ring, BallIdDefinition::Random, plan.randomBalls);
    Undefine(random, ring, BallIdDefinition::Easy, plan.easyBalls);
    Undefine(random, ring, BallIdDefinition::Hard, plan.hardBalls);

    GameInfo level;
    level.levelId = plan.levelId;
    level.LoseCondition = plan.loseCondition;
    level.TimeInSeconds = plan.IsCountdown() ? plan.budget : 300;
    level.BallCounts = plan.IsCountdown() ? 30 : plan.budget;
    level.PlacedBallCount = plan.refillTarget;
    level.IsRepeatable = plan.repeatable;
    GameState& state = level.CurrentState;
    state.PlacedBallCount = plan.ringBalls;
    state.RemainingBalls = level.BallCounts;
    state.TimeInSeconds = level.TimeInSeconds;
    state.Balls = std::move(ring);
    for (int k = 0; k < kUpcomingBalls; ++k)
        state.UpcomingBalls.push_back(
            Ball(RandomColour(random, plan.colours), BallIdDefinition::Specified, BallSource::Upcoming));
    state.CentralBalls = CentreBalls(firstPair);
    state.Quests = plan.quests;
    return level;
}
