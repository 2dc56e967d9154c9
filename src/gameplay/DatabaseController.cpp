/*
 * Serves ball data, modifier templates and icons to the gameplay from maps held by one scene
 * component. Setters fill most of the maps, while the ball, modifier and quest icons come only
 * from LoadSetSprites, which reads them from the folders of a ball set, so those lookups give null
 * until it has run. A missing icon mostly yields null for the caller to handle; missing ball data
 * or a missing modifier throws.
 */
#include "gameplay/DatabaseController.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "gameplay/BallContent.h"
#include "gameplay/BallNames.h"

namespace {

// The key's type is taken from the map and not deduced from the argument. Looking up with find
// leaves the map as it is, where operator[] would add an empty entry and needs a non-const map.
template <typename Map>
SpritePtr Find(const Map& map, typename Map::key_type key) {
    auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

// Only builds the exception; the caller throws it, so a failing lookup visibly ends there and
// needs no return value.
std::out_of_range NotFound(std::string_view name) {
    return std::out_of_range(fmt::format("Ball data not found! Id: {}", name));
}

// Sprites of the folder under the key their name parses to; names that parse to no key are skipped.
template <typename Key>
std::map<Key, SpritePtr> LoadIcons(BallSetID set, std::string_view folder) {
    std::map<Key, SpritePtr> icons;
    const std::string path = fmt::format("BallSets/{}/SetIcons/{}/", BallNames::Name(set), folder);
    for (const SpritePtr& sprite : engine::Resources::LoadAllSprites(path)) {
        Key key{};
        if (!BallNames::TryParse(sprite->name, key)) continue;
        // emplace keeps the first entry and returns false for a key already present, which is how
        // two sprites whose names parse to the same key are noticed; an assignment would let the
        // later one win silently.
        if (!icons.emplace(key, sprite).second)
            throw std::runtime_error(fmt::format("Two icons for {} in {}", BallNames::Name(key), path));
    }
    return icons;
}

}  // namespace

DatabaseController* DatabaseController::Instance() {
    if (_instance) return _instance.Get();
    _instance = engine::FindObjectOfType<DatabaseController>(true);
    return _instance.Get();
}

const BallDataModel& DatabaseController::GetBall(BallId id) const {
    auto found = _balls.find(id);
    if (found == _balls.end()) throw NotFound(BallNames::Name(id));
    return found->second;
}

const BallDataModel* DatabaseController::GetBall(BallSpecialty speciality) const {
    // The map runs in ascending order of BallId, so when several kinds share a specialty the
    // lowest id wins. The pointer leads into _balls and holds only until SetBalls replaces the
    // map.
    for (const auto& [id, data] : _balls)
        if (data.Specialty == speciality) return &data;
    return nullptr;
}

const BallModifierBehaviour& DatabaseController::GetModifier(BallModifier id) const {
    // Null entries are skipped and the earliest match wins, so a modifier added later under an id
    // already present is not reached.
    for (const auto& modifier : _ballModifiers)
        if (modifier && modifier->GetModifier() == id) return *modifier;
    throw NotFound(BallNames::Name(id));
}

SpritePtr DatabaseController::GetQuestIcon(const QuestState& quest) const {
    // MergeBalls has no target and is looked up by its own kind; the other kinds show the icon of
    // what they aim at. There is no default case, so a value outside the enum falls through to the
    // throw below.
    switch (quest.QuestId) {
        case QuestId::MergeBalls:
            return Find(_questIcons, QuestId::MergeBalls);
        case QuestId::MergeBallsOfType:
            return Find(_ballIcons, quest.TargetBallId);
        case QuestId::MergeBallWithModifier:
            return Find(_modifierIcons, quest.TargetModifierId);
        case QuestId::DestroySpecial:
            return Find(_specialBallIcons, quest.TargetSpecialBallId);
    }
    throw std::out_of_range("Quests icon not found!");
}

SpritePtr DatabaseController::GetBallIcon(BallId id) const {
    return Find(_ballIcons, id);
}
SpritePtr DatabaseController::GetSpecialBallIcon(BallSpecialty specialty) const {
    return Find(_specialBallIcons, specialty);
}
SpritePtr DatabaseController::GetModifierIcon(BallModifier modifier) const {
    return Find(_modifierIcons, modifier);
}
SpritePtr DatabaseController::GetLoseConditionIcon(LoseConditionTypes type) const {
    return Find(_loseConditionIcons, type);
}

SpritePtr DatabaseController::GetRewardChestIcon(RewardChestType id, bool isChestOpen) const {
    return Find(_rewardChestIcons[isChestOpen ? 1 : 0], id);
}

SpritePtr DatabaseController::GetRewardIcon(int type, int subtype) const {
    switch (type) {
        case 1: {
            // Not looked up through Find, because a missing power-up icon is an error here and not
            // a null result.
            const auto found = _powerUpIcons.find(static_cast<PowerUpType>(subtype));
            if (found == _powerUpIcons.end())
                throw std::out_of_range(fmt::format("Power-up icon not found! Id: {}", subtype));
            return found->second;
        }
        case 2:
            return _coinIcon;
        case 3: {
            // The set's name comes from the fixed table, so a bad subtype never reaches a path.
            const auto set = static_cast<BallSetID>(subtype);
            return engine::Resources::FindSprite(BallContent::ShopIconPath(set));
        }
        case 4:
            return _infiniteEnergyIcon;
        default:
            return nullptr;
    }
}

// Each map is built in full before it replaces the old one, so a folder that fails to load leaves
// its own map unchanged. Icons given through the setters do not depend on the set and stay.
void DatabaseController::LoadSetSprites(BallSetID currentSetID) {
    _ballIcons = LoadIcons<BallId>(currentSetID, "BallSprites");
    _modifierIcons = LoadIcons<BallModifier>(currentSetID, "ModifierIcons");
    _questIcons = LoadIcons<QuestId>(currentSetID, "QuestIcons");
}
