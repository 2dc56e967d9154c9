#pragma once

class LevelDriver;

// Picks where a bot throws the centre ball; called only when the level takes a throw.
class BotPlayer {
public:
    virtual ~BotPlayer() = default;
    // The aim angle in degrees (0 up, 90 right), the convention of LevelDriver::Throw.
    virtual float ChooseAngle(const LevelDriver& driver) = 0;
};
