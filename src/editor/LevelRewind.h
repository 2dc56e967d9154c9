#pragma once

struct GameInfo;

// Takes a played level back to the position it started from, keeping every ball's identity: each
// snapshot of the history, newest first, gets back the balls that reached the ring after it was
// taken (into the waiting or the centre list they came from), and balls born from a match are
// dropped. The record ends on its oldest snapshot with every modifier active again and no history.
class LevelRewind {
public:
    static void Rewind(GameInfo& level);
};
