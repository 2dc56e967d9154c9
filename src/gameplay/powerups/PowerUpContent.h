#pragma once

namespace engine {
class GameObject;
}

class PopOneElement;
class RainbowBallElement;
class UndoElement;

// The three power-up buttons along the bottom of the in-game panel.
class PowerUpContent {
public:
    struct Buttons {
        UndoElement& undo;
        PopOneElement& bomb;
        RainbowBallElement& rainbow;
    };

    static Buttons Build(engine::GameObject& inGamePanel);
};
