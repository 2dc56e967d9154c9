#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/ScreenLayer.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;
struct ImGuiContext;

namespace engine {
class WindowApp;
}

namespace platform {

class DebugOption;

// The debug console in the window, drawn with Dear ImGui over everything else: the registry's
// options by category, each a field or a button. The key left of 1 (` on a US layout) opens and
// closes it. While it is open, the clicks on it and the keys it types into never reach the game.
class DebugConsoleWindow : public engine::ScreenLayer {
public:
    // The app's window must be open; the console must be gone before the window is.
    explicit DebugConsoleWindow(engine::WindowApp& app);
    ~DebugConsoleWindow() override;
    DebugConsoleWindow(const DebugConsoleWindow&) = delete;
    DebugConsoleWindow& operator=(const DebugConsoleWindow&) = delete;

    bool IsOpen() const { return _open; }
    void SetOpen(bool open);

    // What the last frame drawn showed: the category headers in order, and the box of each field
    // (with its step buttons) or button, in screen pixels from the bottom-left.
    const std::vector<std::string>& ShownCategories() const { return _shownCategories; }
    std::optional<engine::ScreenRect> OptionBounds(std::string_view displayName) const;

    int SortingOrder() const override;
    void DrawScreen(engine::Renderer& renderer) override;

private:
    enum class PointerStep { Down, Move, Up };
    // Who the pointer's press went to: its moves and its release go there too.
    enum class PointerHolder { None, Console, Game };

    bool TakeEvent(const SDL_Event& event);
    bool TakePointer(glm::vec2 windowPoint, PointerStep step);
    void DrawOptions();
    void DrawOption(const DebugOption& option);
    // From the window's coordinates (origin top-left) to screen pixels (origin bottom-left).
    engine::ScreenRect ToScreen(glm::vec2 min, glm::vec2 max) const;
    glm::vec2 PixelScale() const;

    engine::WindowApp& _app;
    SDL_Window* _window;
    SDL_Renderer* _renderer;
    ImGuiContext* _context = nullptr;
    bool _open = false;
    // Where the window's events last put the pointer, in window coordinates.
    std::optional<glm::vec2> _pointer;
    PointerHolder _holder = PointerHolder::None;
    // The toggle key went down: the text it types is the console's too.
    bool _toggleTextPending = false;
    // The console's window as last drawn, in window coordinates.
    glm::vec2 _windowMin{0.0f}, _windowMax{0.0f};
    std::vector<std::string> _shownCategories;
    std::map<std::string, engine::ScreenRect, std::less<>> _optionBounds;
};

}  // namespace platform
