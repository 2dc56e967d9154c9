#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

// What a player can read on the screen as the next frame would draw it: every text of the
// screen-space canvases that shows (active, not faded out, not clipped away, not hidden under an opaque
// box drawn after it), and what is wrong with its layout: a text larger than its box, a word broken
// across lines, a text past the screen's edge, two texts on top of each other. Each fault names the
// text and where it sits in the hierarchy.
class ScreenTextLayout {
public:
    static std::vector<std::string> Faults(engine::Engine& engine);
};
