#pragma once

#include "gameplay/GameInfo.h"
#include "gameplay/bot/BotLevelResult.h"

namespace engine {
class HeadlessApp;
}
class BotPlayer;
class LevelDriver;

// Plays one level to its end with a bot choosing the throws. The continue offer is refused: a scene
// without navigation cannot show it, and the level must end.
class LevelBot {
public:
    // A game that goes on past these is given up as unfinished.
    static constexpr int kMaxThrows = 1000;
    static constexpr double kMaxSeconds = 3600.0;

    LevelBot(engine::HeadlessApp& app, LevelDriver& driver, BotPlayer& player)
        : _app(app), _driver(driver), _player(player) {}

    BotLevelResult Play(GameInfo level);
    // Fewer throws than kMaxThrows before the game is given up.
    void SetMaxThrows(int throws) { _maxThrows = throws; }
    // Simulated seconds the bot waits before each throw, as a person would; 0 throws at once.
    void SetThinkSeconds(double seconds) { _thinkSeconds = seconds; }

private:
    // The level stands still after a loss: the offer was made and waits for an answer.
    bool OfferWaits() const;
    bool RingAtRest() const;

    engine::HeadlessApp& _app;
    LevelDriver& _driver;
    BotPlayer& _player;
    double _thinkSeconds = 0.0;
    int _maxThrows = kMaxThrows;
    bool _lost = false;
    // From a throw to the end of its resolution.
    bool _resolving = false;
};
