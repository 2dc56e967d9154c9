#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"
#include "gamedata/BallSetID.h"
#include "gamedata/RewardChestType.h"
#include "gameplay/BallDataModel.h"
#include "gameplay/BallModifierBehaviour.h"
#include "gameplay/LoseConditionTypes.h"
#include "gameplay/PowerUpType.h"
#include "gameplay/QuestId.h"
#include "gameplay/QuestState.h"

using SpritePtr = std::shared_ptr<const engine::Sprite>;
using BallDictionary = std::map<BallId, BallDataModel>;
using BallIcons = std::map<BallId, SpritePtr>;
using ModifierIcons = std::map<BallModifier, SpritePtr>;
using LoseConditionIcons = std::map<LoseConditionTypes, SpritePtr>;
using SpecialBallIcons = std::map<BallSpecialty, SpritePtr>;
using QuestIcons = std::map<QuestId, SpritePtr>;
using PowerUpIcons = std::map<PowerUpType, SpritePtr>;
using RewardChestIcons = std::map<RewardChestType, SpritePtr>;

// The scene's catalogue of ball data, modifier templates and icons.
class DatabaseController : public engine::Component {
public:
    // The cached scene instance, looked up again once destroyed; null when the scene has none.
    static DatabaseController* Instance();

    void SetBalls(BallDictionary balls) { _balls = std::move(balls); }
    void SetBallModifiers(std::vector<std::unique_ptr<BallModifierBehaviour>> modifiers) {
        _ballModifiers = std::move(modifiers);
    }
    void AddBallModifier(std::unique_ptr<BallModifierBehaviour> modifier) {
        _ballModifiers.push_back(std::move(modifier));
    }
    void SetSpecialBallIcons(SpecialBallIcons icons) { _specialBallIcons = std::move(icons); }
    void SetLoseConditionIcons(LoseConditionIcons icons) { _loseConditionIcons = std::move(icons); }
    void SetPowerUpIcons(PowerUpIcons icons) { _powerUpIcons = std::move(icons); }
    // Element 0 holds the closed chests, element 1 the open ones.
    void SetRewardChestIcons(std::array<RewardChestIcons, 2> icons) { _rewardChestIcons = std::move(icons); }
    void SetCoinIcon(SpritePtr icon) { _coinIcon = std::move(icon); }
    void SetInfiniteEnergyIcon(SpritePtr icon) { _infiniteEnergyIcon = std::move(icon); }

    // Fails with std::out_of_range "Ball data not found! Id: {kind}".
    const BallDataModel& GetBall(BallId id) const;
    // The first ball data with that specialty; null when none.
    const BallDataModel* GetBall(BallSpecialty speciality) const;
    // Fails with std::out_of_range "Ball data not found! Id: {modifier}".
    const BallModifierBehaviour& GetModifier(BallModifier id) const;
    // Null for a missing entry; a quest kind outside the four fails with "Quests icon not found!".
    SpritePtr GetQuestIcon(const QuestState& quest) const;
    SpritePtr GetBallIcon(BallId id) const;
    SpritePtr GetSpecialBallIcon(BallSpecialty specialty) const;
    SpritePtr GetModifierIcon(BallModifier modifier) const;
    SpritePtr GetLoseConditionIcon(LoseConditionTypes type) const;
    SpritePtr GetRewardChestIcon(RewardChestType id, bool isChestOpen) const;
    // By reward type: 1 a power-up (subtype; a missing entry fails with std::out_of_range), 2 coins,
    // 3 the shop icon of the ball set subtype, 4 energy; null for any other type.
    SpritePtr GetRewardIcon(int type, int subtype) const;
    // Reloads the ball, modifier and quest icons of the set; a key named twice in one folder fails
    // with std::runtime_error.
    void LoadSetSprites(BallSetID currentSetID);

private:
    static inline engine::ObjectRef<DatabaseController> _instance;

    BallDictionary _balls;
    std::vector<std::unique_ptr<BallModifierBehaviour>> _ballModifiers;
    BallIcons _ballIcons;
    ModifierIcons _modifierIcons;
    LoseConditionIcons _loseConditionIcons;
    SpecialBallIcons _specialBallIcons;
    QuestIcons _questIcons;
    PowerUpIcons _powerUpIcons;
    std::array<RewardChestIcons, 2> _rewardChestIcons;
    SpritePtr _coinIcon;
    SpritePtr _infiniteEnergyIcon;
};
