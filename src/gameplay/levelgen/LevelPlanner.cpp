/*
 * Chooses a level's content from its id alone, apart from the repeatable flag. ForLevel checks the
 * id, hands a default plan to the function of the id's theme range, then applies the countdown
 * rule and the flag on top. The theme functions raise ball and quest counts across their range
 * with Progress and Lerp, and vary the quests by the remainder of the id. Within a theme function
 * the order matters: colours and modifier counts are set before the quests that read them.
 */
#include "gameplay/levelgen/LevelPlanner.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "gameplay/LevelOrderText.h"

namespace {

QuestState Quest(QuestId id, int required) {
    QuestState quest;
    quest.QuestId = id;
    quest.Required = required;
    return quest;
}

QuestState ColourQuest(BallId colour, int required) {
    QuestState quest = Quest(QuestId::MergeBallsOfType, required);
    quest.TargetBallId = colour;
    return quest;
}

QuestState ModifierQuest(BallModifier modifier, int required) {
    QuestState quest = Quest(QuestId::MergeBallWithModifier, required);
    quest.TargetModifierId = modifier;
    return quest;
}

QuestState SpecialQuest(BallSpecialty special, int required) {
    QuestState quest = Quest(QuestId::DestroySpecial, required);
    quest.TargetSpecialBallId = special;
    return quest;
}

// A colour of the level's pool, changing from level to level.
BallId PoolColour(std::int32_t levelId, int colours) {
    // The result runs from 1 to `colours`, so a quest's colour lies within the level's pool: level
    // 13 with 4 colours gives 1 + 1 = 2.
    return static_cast<BallId>(1 + levelId % colours);
}

// 0 at the first level of a theme's range, 1 at its last.
float Progress(std::int32_t id, std::int32_t first, std::int32_t last) {
    // The max keeps a range of a single level from dividing by zero.
    return static_cast<float>(id - first) / static_cast<float>(std::max(1, last - first));
}

int Lerp(int from, int to, float t) {
    // Adding a half before the cast rounds to the nearest count, which holds for rising ranges
    // only, as the cast cuts toward zero. Lerp(12, 21, t) at level 4 of 1 to 8 has t = 3/7, so 9 *
    // t is about 3.86 and the result is 16.
    return from + static_cast<int>(static_cast<float>(to - from) * t + 0.5f);
}

// From level 10 on, every seventh level is played against the clock.
bool IsCountdownLevel(std::int32_t id) {
    // The levels are 10, 17, 24 and so on up to 87. Level 3 has the same remainder, and the lower
    // bound keeps it a moves level.
    return id >= 10 && id % 7 == 3;
}

void PlanFirstSteps(LevelPlan& plan) {
    const float t = Progress(plan.levelId, 1, 8);
    plan.theme = LevelTheme::FirstSteps;
    plan.budget = 30;
    plan.ringBalls = Lerp(10, 11, t);
    plan.refillTarget = Lerp(10, 12, t);
    plan.quests = {Quest(QuestId::MergeBalls, Lerp(12, 21, t))};
}

void PlanColours(LevelPlan& plan) {
    const float t = Progress(plan.levelId, 9, 18);
    plan.theme = LevelTheme::Colours;
    // Set ahead of the quests, because PoolColour must choose from the pool this level really has.
    plan.colours = plan.levelId >= 13 ? 4 : 3;
    plan.budget = 30;
    plan.ringBalls = Lerp(11, 12, t);
    plan.refillTarget = Lerp(12, 13, t);
    plan.quests = {ColourQuest(PoolColour(plan.levelId, plan.colours), Lerp(6, 10, t))};
    if (plan.levelId % 2 == 0) plan.quests.push_back(Quest(QuestId::MergeBalls, Lerp(15, 24, t)));
}

void PlanIce(LevelPlan& plan) {
    const float t = Progress(plan.levelId, 19, 30);
    plan.theme = LevelTheme::Ice;
    plan.colours = plan.levelId <= 21 ? 3 : 4;
    plan.budget = 30;
    plan.ringBalls = Lerp(11, 13, t);
    plan.refillTarget = 13;
    plan.iceBalls = Lerp(3, 6, t);
    // Every third level asks for one ice ball less than the ring holds. At level 21, t = 2/11
    // gives 4 ice balls and a quest for 3. The range starts at 3 balls, so the quest never falls
    // below 2.
    plan.quests = {ModifierQuest(BallModifier::IceBall, plan.iceBalls - (plan.levelId % 3 == 0 ? 1 : 0))};
    if (plan.levelId % 3 == 1) plan.quests.push_back(ColourQuest(PoolColour(plan.levelId, plan.colours), 6));
}

void PlanLocks(LevelPlan& plan) {
    const float t = Progress(plan.levelId, 31, 42);
    plan.theme = LevelTheme::Locks;
    plan.colours = 4;
    plan.budget = 30;
    plan.ringBalls = Lerp(11, 13, t);
    plan.refillTarget = 13;
    plan.lockedBalls = Lerp(3, 6, t);
    // The quest asks for every locked ball placed, so the two numbers have to stay equal.
    plan.quests = {ModifierQuest(BallModifier::LockedBall, plan.lockedBalls)};
    if (plan.levelId % 3 == 2) plan.quests.push_back(Quest(QuestId::MergeBalls, Lerp(15, 24, t)));
}

// Dynamite and disco levels in turn. The quest's special stands in the ring at the start (later levels
// add a second one), and matches of four and five make more.
void PlanSpecials(LevelPlan& plan) {
    const float t = Progress(plan.levelId, 43, 56);
    plan.theme = LevelTheme::Specials;
    plan.colours = 4;
    plan.budget = 30;
    plan.ringBalls = Lerp(12, 13, t);
    plan.refillTarget = 14;
    // The second special from level 50 on is a spare: the quest still asks for one.
    const int count = plan.levelId >= 50 ? 2 : 1;
    if (plan.levelId % 2 == 0) {
        plan.dynamites = count;
        plan.quests = {SpecialQuest(BallSpecialty::Dynamite, 1)};
    } else {
        plan.discos = count;
        plan.quests = {SpecialQuest(BallSpecialty::Disco, 1)};
    }
    plan.quests.push_back(Quest(QuestId::MergeBalls, Lerp(15, 27, t)));
}

void PlanMixed(LevelPlan& plan) {
    const float t = Progress(plan.levelId, 57, 70);
    plan.theme = LevelTheme::Mixed;
    plan.colours = 4;
    plan.budget = 30;
    plan.ringBalls = Lerp(12, 13, t);
    plan.refillTarget = 14;
    plan.iceBalls = Lerp(2, 4, t);
    plan.lockedBalls = Lerp(2, 4, t);
    // Both modifiers are in the ring on every mixed level, but the quest names only one of them:
    // ice on even ids, locks on odd ones. Level 57 places 2 of each and asks for the 2 locked
    // balls.
    const bool ice = plan.levelId % 2 == 0;
    plan.quests = {ice ? ModifierQuest(BallModifier::IceBall, plan.iceBalls)
                       : ModifierQuest(BallModifier::LockedBall, plan.lockedBalls),
                   ColourQuest(PoolColour(plan.levelId, plan.colours), Lerp(6, 9, t))};
}

void PlanHardRings(LevelPlan& plan) {
    const float t = Progress(plan.levelId, 71, 87);
    plan.theme = LevelTheme::HardRings;
    plan.colours = 4;
    plan.budget = 30;
    plan.ringBalls = Lerp(13, 15, t);
    plan.refillTarget = 15;
    plan.randomBalls = 3;
    plan.hardBalls = Lerp(1, 3, t);
    plan.easyBalls = 1;
    plan.iceBalls = Lerp(2, 3, t);
    plan.lockedBalls = Lerp(2, 3, t);
    plan.quests = {Quest(QuestId::MergeBalls, Lerp(18, 27, t))};
    // The second quest rotates with the id: level 71 has remainder 2 and asks for dynamite, 72 for
    // ice, 73 for locks. Only the dynamite case adds a special to the ring, while the ice and
    // locked balls are there on all of these levels.
    switch (plan.levelId % 3) {
        case 0:
            plan.quests.push_back(ModifierQuest(BallModifier::IceBall, plan.iceBalls));
            break;
        case 1:
            plan.quests.push_back(ModifierQuest(BallModifier::LockedBall, plan.lockedBalls));
            break;
        default:
            plan.dynamites = 1;
            plan.quests.push_back(SpecialQuest(BallSpecialty::Dynamite, 1));
            break;
    }
}

}  // namespace

std::set<std::int32_t> LevelPlanner::ReplayedIds(std::string_view levelOrder, std::size_t firstPass) {
    std::set<std::int32_t> ids;
    const std::vector<std::optional<std::int32_t>> entries = LevelOrderText::Entries(levelOrder);
    // Entries without an id are skipped and repeated ids fold into one. With firstPass 3, the
    // order "1,2,3,2,2" gives just {2}, and an order no longer than firstPass gives an empty set.
    for (std::size_t index = firstPass; index < entries.size(); ++index)
        if (entries[index]) ids.insert(*entries[index]);
    return ids;
}

LevelPlan LevelPlanner::ForLevel(std::int32_t levelId) const {
    // Rejecting other ids here lets the last branch below stand for exactly 71 to 87.
    if (levelId < 1 || levelId > kLevelCount)
        throw std::out_of_range(
            fmt::format("level {} is outside the built-in levels 1 to {}", levelId, kLevelCount));
    // What a theme function leaves alone keeps the struct's default, such as 3 colours, 2 random
    // balls and no modifiers.
    LevelPlan plan;
    plan.levelId = levelId;
    if (levelId <= 8)
        PlanFirstSteps(plan);
    else if (levelId <= 18)
        PlanColours(plan);
    else if (levelId <= 30)
        PlanIce(plan);
    else if (levelId <= 42)
        PlanLocks(plan);
    else if (levelId <= 56)
        PlanSpecials(plan);
    else if (levelId <= 70)
        PlanMixed(plan);
    else
        PlanHardRings(plan);
    // This must follow the theme functions, which each set a budget of 30 moves; here it is
    // replaced by 90 seconds.
    if (IsCountdownLevel(levelId)) {
        plan.loseCondition = LoseConditionTypes::TimerCountdown;
        plan.budget = 90;
    }
    plan.repeatable = _repeatable.contains(levelId);
    return plan;
}
