#pragma once

class DatabaseController;

// The level object's template and the templates of its in-game views, registered with
// engine::Resources.
class LevelContent {
public:
    static constexpr const char* kLevelPath = "Levels/Level";
    static constexpr const char* kQuestIndicatorPath = "Levels/QuestIndicator";
    static constexpr const char* kQuestParticlePath = "Levels/QuestParticle";
    static constexpr const char* kDynamiteParticlePath = "Levels/DynamiteParticle";

    // Registers the ball content too; safe to call again.
    static void Register();
    // The built-in ball kinds, modifier templates and icons (special balls, power-ups, coins, infinite
    // energy, the chests) of the scene's catalogue.
    static void FillCatalogue(DatabaseController& database);
};
