#include "gameplay/levelgen/LevelTuner.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "gameplay/bot/BotSession.h"
#include "gameplay/levelgen/LevelBuilder.h"

namespace {

constexpr int kMaxRounds = 20;
// Below these the quests are raised instead: a level keeps a fair number of moves, and a player needs
// more time per throw than the bot.
constexpr int kMinMoves = 20;
constexpr int kMaxMoves = 60;
constexpr int kMinSeconds = 45;
constexpr int kMaxSeconds = 240;

}  // namespace

double LevelTuner::WinRate(const GameInfo& level, int runs) {
    if (runs <= 0) return 0.0;
    int won = 0;
    for (int seed = 1; seed <= runs; ++seed) {
        std::ostringstream discard;
        BotSession session(BotSession::Kind::Greedy, static_cast<std::uint64_t>(seed), discard);
        if (session.Play(level).won) ++won;
    }
    return static_cast<double>(won) / runs;
}

LevelTuner::Window LevelTuner::TargetFor(const LevelPlan& plan) {
    // The first levels may be won nearly always; later ones should not be.
    if (plan.theme == LevelTheme::FirstSteps) return {0.8, 1.0};
    return {0.5, 0.8};
}

int LevelTuner::Step(const LevelPlan& plan) {
    return plan.IsCountdown() ? std::max(10, plan.budget / 8) : std::max(2, plan.budget / 8);
}

bool LevelTuner::HardenQuests(LevelPlan& plan) {
    // Only the counts of plain and colour merges are open-ended; the others are bounded by the ring.
    QuestState* largest = nullptr;
    for (QuestState& quest : plan.quests)
        if ((quest.QuestId == QuestId::MergeBalls || quest.QuestId == QuestId::MergeBallsOfType) &&
            (!largest || quest.Required > largest->Required))
            largest = &quest;
    if (!largest) return false;
    largest->Required += std::max(2, largest->Required / 2);
    return true;
}

bool LevelTuner::EaseQuests(LevelPlan& plan) {
    QuestState* largest = nullptr;
    for (QuestState& quest : plan.quests)
        if (quest.Required > 1 && (!largest || quest.Required > largest->Required)) largest = &quest;
    if (!largest) return false;
    largest->Required -= std::max(1, largest->Required / 5);
    return true;
}

TunedLevel LevelTuner::Tune(LevelPlan plan, std::uint64_t layoutSeed) const {
    const Window window = TargetFor(plan);
    const int minBudget = plan.IsCountdown() ? kMinSeconds : kMinMoves;
    const int maxBudget = plan.IsCountdown() ? kMaxSeconds : kMaxMoves;

    // The best is the hardest level at or above the window's low end, else the easiest one seen.
    TunedLevel best;
    bool haveBest = false;
    const auto consider = [&](const TunedLevel& candidate) {
        const bool fits = candidate.winRate >= window.low;
        const bool bestFits = haveBest && best.winRate >= window.low;
        if (!haveBest || (fits && (!bestFits || candidate.winRate < best.winRate)) ||
            (!fits && !bestFits && candidate.winRate > best.winRate)) {
            best = candidate;
            haveBest = true;
        }
    };
    // The budget is bracketed between one too small and one too large, then halved.
    std::optional<int> tooSmall;
    std::optional<int> tooLarge;
    for (int round = 0; round < kMaxRounds; ++round) {
        TunedLevel candidate{plan, LevelBuilder::Build(plan, layoutSeed), 0.0};
        candidate.winRate = WinRate(candidate.level, _runs);
        consider(candidate);
        if (candidate.winRate >= window.low && candidate.winRate <= window.high) return candidate;
        int next = plan.budget;
        if (candidate.winRate > window.high) {
            tooLarge = plan.budget;
            if (tooSmall) {
                next = (*tooSmall + plan.budget) / 2;
                if (next <= *tooSmall) break;
            } else if (plan.budget > minBudget) {
                next = std::max(minBudget, plan.budget - Step(plan));
            } else if (HardenQuests(plan)) {
                tooLarge.reset();
            } else {
                break;
            }
        } else {
            tooSmall = plan.budget;
            if (tooLarge) {
                next = (plan.budget + *tooLarge) / 2;
                if (next == plan.budget) break;
            } else if (plan.budget < maxBudget) {
                next = std::min(maxBudget, plan.budget + Step(plan));
            } else if (EaseQuests(plan)) {
                tooSmall.reset();
            } else {
                break;
            }
        }
        plan.budget = next;
    }
    return best;
}
