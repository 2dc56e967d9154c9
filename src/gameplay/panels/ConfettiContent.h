#pragma once

namespace engine {
class GameObject;
}

class ConfettiBehaviour;

// The victory confetti: two bursts over the ring, left and right, then one from the top. The
// component sits on the in-game panel, so it listens only while a level runs; its effects are
// world objects.
class ConfettiContent {
public:
    static ConfettiBehaviour& Build(engine::GameObject& inGamePanel);
};
