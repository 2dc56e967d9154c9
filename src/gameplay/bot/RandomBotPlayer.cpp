/*
 * Draws an angle from the player's own generator, ignoring the driver.
 */
#include "gameplay/bot/RandomBotPlayer.h"

float RandomBotPlayer::ChooseAngle(const LevelDriver&) {
    return _random.Range(0.0f, 360.0f);
}
