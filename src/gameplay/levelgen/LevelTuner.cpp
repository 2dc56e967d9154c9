/*
 * Searches for a budget by repeated play. Tune builds the plan, measures its win rate and moves
 * the budget by Step until it has one budget on each side of the window, then halves the gap.
 * Where the budget can go no further, HardenQuests or EaseQuests changes the counts and the search
 * continues. QuestPace ties budgets and merge counts to what a person can reach. If no candidate
 * lands in the window, the best one seen is returned.
 */
#include "gameplay/levelgen/LevelTuner.h"

#include <algorithm>
#include <sstream>

#include "gameplay/bot/BotSession.h"
#include "gameplay/levelgen/LevelBuilder.h"
#include "gameplay/levelgen/QuestPace.h"

namespace {

// Bounds the whole search, rounds spent on changed quests included.
constexpr int kMaxRounds = 20;
constexpr int kMinMoves = 20;
constexpr int kMaxMoves = 60;
constexpr int kMinSeconds = 45;
constexpr int kMaxSeconds = 240;

bool IsMergeQuest(const QuestState& quest) {
    return quest.QuestId == QuestId::MergeBalls || quest.QuestId == QuestId::MergeBallsOfType;
}

int QuestTotal(const LevelPlan& plan) {
    int total = 0;
    for (const QuestState& quest : plan.quests) total += quest.Required;
    return total;
}

}  // namespace

// With runs below 1 the seed range is empty and every win rate is 0.
LevelTuner::LevelTuner(int runs)
    : _winRate([runs](const GameInfo& level) { return WinRate(level, 1, runs); }) {}

double LevelTuner::WinRate(const GameInfo& level, int firstSeed, int lastSeed) {
    if (lastSeed < firstSeed) return 0.0;
    const bool countdown = level.LoseCondition == LoseConditionTypes::TimerCountdown;
    int won = 0;
    for (int seed = firstSeed; seed <= lastSeed; ++seed) {
        std::ostringstream discard;
        // Each seed gets a fresh session, so no game depends on the one before it.
        BotSession session(BotSession::Kind::Greedy, static_cast<std::uint64_t>(seed), discard);
        session.SetThinkSeconds(countdown ? kThinkSeconds : 0.0);
        if (session.Play(level).won) ++won;
    }
    return static_cast<double>(won) / (lastSeed - firstSeed + 1);
}

LevelTuner::Window LevelTuner::TargetFor(const LevelPlan& plan) {
    // The first levels may be won nearly always; later ones should not be.
    if (plan.theme == LevelTheme::FirstSteps) return {0.8, 1.0};
    return {0.5, 0.8};
}

int LevelTuner::Step(const LevelPlan& plan) {
    // Integer division sets the step: 30 moves give 3, 90 seconds give 11.
    return plan.IsCountdown() ? std::max(10, plan.budget / 8) : std::max(2, plan.budget / 8);
}

int LevelTuner::LeastBudget(const LevelPlan& plan) {
    // The larger of the fixed minimum and the quests' need wins: 27 plain merges against the clock
    // need 67.5 seconds, so the least is 68 and not 45.
    return std::max(plan.IsCountdown() ? kMinSeconds : kMinMoves,
                    QuestPace::LeastBudget(plan.quests, plan.IsCountdown()));
}

bool LevelTuner::HardenQuests(LevelPlan& plan) {
    // Only the counts of plain and colour merges are open-ended; the others are bounded by the ring.
    QuestState* largest = nullptr;
    for (QuestState& quest : plan.quests)
        if (IsMergeQuest(quest) &&
            quest.Required < QuestPace::MaxRequired(quest.QuestId, plan.IsCountdown(), plan.budget) &&
            (!largest || quest.Required > largest->Required))
            largest = &quest;
    if (!largest) return false;
    // With 20 moves a plain count of 21 rises to 31, and the next raise, to 46, is cut to 40. The
    // cap also keeps LeastBudget from rising above the current budget.
    largest->Required = std::min(largest->Required + std::max(2, largest->Required / 2),
                                 QuestPace::MaxRequired(largest->QuestId, plan.IsCountdown(), plan.budget));
    return true;
}

bool LevelTuner::EaseQuests(LevelPlan& plan) {
    QuestState* largest = nullptr;
    // Any kind of quest may be eased, unlike in HardenQuests. Counts of 1 are passed over, so none
    // can drop to zero.
    for (QuestState& quest : plan.quests)
        if (quest.Required > 1 && (!largest || quest.Required > largest->Required)) largest = &quest;
    if (!largest) return false;
    // 21 becomes 17; small counts such as 2 still drop by one, so easing always makes progress.
    largest->Required -= std::max(1, largest->Required / 5);
    return true;
}

bool LevelTuner::Tighter(const LevelPlan& a, const LevelPlan& b) {
    if (a.budget != b.budget) return a.budget < b.budget;
    return QuestTotal(a) > QuestTotal(b);
}

TunedLevel LevelTuner::Tune(LevelPlan plan, std::uint64_t layoutSeed) const {
    const Window window = TargetFor(plan);
    const int maxBudget = plan.IsCountdown() ? kMaxSeconds : kMaxMoves;
    // The upper bound is lifted to the least budget when the quests need more than the usual
    // maximum, because std::clamp requires its bounds in order.
    plan.budget = std::clamp(plan.budget, LeastBudget(plan), std::max(maxBudget, LeastBudget(plan)));

    // The best is the hardest level at or above the window's low end, else the easiest one seen; of
    // equal win rates the tighter one.
    TunedLevel best;
    bool haveBest = false;
    const auto consider = [&](const TunedLevel& candidate) {
        // With a low end of 0.5, a rate of 0.9 beats an earlier 0.4, and 0.85 then beats 0.9.
        // While every rate is below 0.5, the highest is kept.
        const bool fits = candidate.winRate >= window.low;
        const bool bestFits = haveBest && best.winRate >= window.low;
        const bool tie = haveBest && candidate.winRate == best.winRate && Tighter(candidate.plan, best.plan);
        if (!haveBest || (fits && (!bestFits || candidate.winRate < best.winRate || tie)) ||
            (!fits && !bestFits && (candidate.winRate > best.winRate || tie))) {
            best = candidate;
            haveBest = true;
        }
    };
    // The budget is bracketed between one too small and one too large, then halved; 0 while that end is
    // not known (every budget is positive).
    int tooSmall = 0;
    int tooLarge = 0;
    for (int round = 0; round < kMaxRounds; ++round) {
        // The layout seed is the same in every round, so candidates differ only through the plan.
        TunedLevel candidate{plan, LevelBuilder::Build(plan, layoutSeed), 0.0};
        candidate.winRate = _winRate(candidate.level);
        consider(candidate);
        if (candidate.winRate >= window.low && candidate.winRate <= window.high) return candidate;
        const int minBudget = LeastBudget(plan);
        int next = plan.budget;
        if (candidate.winRate > window.high) {
            tooLarge = plan.budget;
            // This also fails while tooSmall is still 0, as LeastBudget is never below 20 moves or
            // 45 seconds.
            if (tooSmall >= minBudget) {
                next = (tooSmall + plan.budget) / 2;
                // Nothing lies between the two ends any more: 30 and 31 halve to 30, which was
                // already too small.
                if (next <= tooSmall) break;
            } else if (plan.budget > minBudget) {
                next = std::max(minBudget, plan.budget - Step(plan));
            } else if (HardenQuests(plan)) {
                // The old upper end was measured with easier quests and no longer holds. The
                // budget stays as it is for the next round.
                tooLarge = 0;
            } else {
                // At the pace a person can reach: the level stays easier.
                break;
            }
        } else {
            tooSmall = plan.budget;
            if (tooLarge > 0) {
                next = (plan.budget + tooLarge) / 2;
                // The halving rounds down, so with neighbours such as 33 and 34 it returns the
                // budget just played.
                if (next == plan.budget) break;
            } else if (plan.budget < maxBudget) {
                next = std::min(maxBudget, plan.budget + Step(plan));
            } else if (EaseQuests(plan)) {
                // The lower end belonged to the harder quests, so it is forgotten and the same
                // budget is tried again.
                tooSmall = 0;
            } else {
                break;
            }
        }
        plan.budget = next;
    }
    return best;
}
