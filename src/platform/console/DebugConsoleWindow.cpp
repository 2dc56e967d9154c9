/*
 * Runs a Dear ImGui window on top of the game's own SDL window and renderer. Events come in
 * through the app's filter: each is passed to ImGui while the console is open, and the return
 * value tells whether the game is denied it. Each frame DrawScreen rebuilds the widgets from the
 * registry and queues their drawing. That pass also records the window's rectangle and the
 * options' boxes, which later pointer events and queries rely on until the next frame is drawn.
 */
#include "platform/console/DebugConsoleWindow.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include "engine/WindowApp.h"
#include "engine/render/RenderSystem.h"
#include "platform/console/DebugConsole.h"

namespace platform {
namespace {

// The key left of 1, wherever the layout puts its symbol.
constexpr SDL_Scancode kToggleKey = SDL_SCANCODE_GRAVE;
constexpr float kFieldWidth = 120.0f;

glm::vec2 ToVec(ImVec2 point) {
    return {point.x, point.y};
}

}  // namespace

DebugConsoleWindow::DebugConsoleWindow(engine::WindowApp& app)
    : _app(app),
      _window(SDL_GetWindowFromID(app.WindowId())),
      _renderer(_window ? SDL_GetRenderer(_window) : nullptr) {
    // Thrown before the context exists, so nothing needs undoing.
    if (!_renderer) throw std::logic_error("The debug console needs an open window");
    IMGUI_CHECKVERSION();
    _context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Nothing is written to the working folder.
    io.IniFilename = nullptr;
    // The pointer's look and visibility stay the game's (its fake cursor hides the system one).
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    ImGui_ImplSDL2_InitForSDLRenderer(_window);
    ImGui_ImplSDLRenderer_Init(_renderer);
    _app.GetEngine().Render().AddScreenLayer(this);
    // The filter and the layer registration both hold this object's address, which is why it
    // cannot be copied and why the destructor removes both.
    _app.SetEventFilter([this](const SDL_Event& event) { return TakeEvent(event); });
}

DebugConsoleWindow::~DebugConsoleWindow() {
    // Detached first, so neither events nor drawing can reach the console while its context is
    // taken down.
    _app.SetEventFilter({});
    _app.GetEngine().Render().RemoveScreenLayer(this);
    // The shutdown calls act on whichever context is current, so this one is selected first; the
    // backends then go in reverse order of their setup.
    ImGui::SetCurrentContext(_context);
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(_context);
}

void DebugConsoleWindow::SetOpen(bool open) {
    _open = open;
    // Forgets a press made before the change, so its remaining moves and release are judged by
    // position alone.
    _holder = PointerHolder::None;
}

std::optional<engine::ScreenRect> DebugConsoleWindow::OptionBounds(std::string_view displayName) const {
    const auto found = _optionBounds.find(displayName);
    if (found == _optionBounds.end()) return std::nullopt;
    return found->second;
}

int DebugConsoleWindow::SortingOrder() const {
    return std::numeric_limits<int>::max();
}

void DebugConsoleWindow::DrawScreen(engine::Renderer& renderer) {
    if (!_open) return;
    ImGui::SetCurrentContext(_context);
    ImGui_ImplSDLRenderer_NewFrame();
    // This fills in the display size, scale and mouse position. The corrections below must
    // therefore come after it, and before ImGui::NewFrame reads them.
    ImGui_ImplSDL2_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    // The backend asks OpenGL for the drawn size, which a software renderer does not answer.
    const glm::vec2 scale = PixelScale();
    io.DisplayFramebufferScale = ImVec2(scale.x, scale.y);
    // The pointer as the window's events put it, as the game's input takes it too.
    if (_pointer) io.MousePos = ImVec2(_pointer->x, _pointer->y);
    ImGui::NewFrame();
    DrawOptions();
    ImGui::Render();
    // At the console's place in the frame, which the window may draw only at the frame's end.
    renderer.DrawNative([context = _context] {
        // The drawing may run later, when another context could be current. The draw data stays
        // valid until this context's next NewFrame.
        ImGui::SetCurrentContext(context);
        ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    });
}

bool DebugConsoleWindow::TakeEvent(const SDL_Event& event) {
    const bool isKey = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP;
    if (isKey && event.key.keysym.scancode == kToggleKey) {
        // Repeats are skipped, or holding the key would open and close the console over and over.
        if (event.type == SDL_KEYDOWN && !event.key.repeat) SetOpen(!_open);
        // The text the key types comes next, unless another key comes first (a dead key).
        _toggleTextPending = event.type == SDL_KEYDOWN;
        return true;
    }
    if (event.type == SDL_KEYDOWN) _toggleTextPending = false;
    // Tested before the open check, so the character typed by a closing press is swallowed too.
    // The exchange clears the flag, so just one text event is lost.
    if (event.type == SDL_TEXTINPUT && std::exchange(_toggleTextPending, false)) return true;
    if (!_open) return false;
    ImGui::SetCurrentContext(_context);
    // ImGui sees the event even when the game gets it as well, which keeps its key and button
    // state in step.
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    int width = 0, height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    switch (event.type) {
        case SDL_MOUSEMOTION:
            _pointer = glm::vec2(event.motion.x, event.motion.y);
            // Touches arrive as fingers too; the game reads those.
            return event.motion.which != SDL_TOUCH_MOUSEID && TakePointer(*_pointer, PointerStep::Move);
        // A mouse event made from a touch still places the console's pointer, but skips
        // TakePointer. The finger event makes that call, and a second one would disturb the
        // holder.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            _pointer = glm::vec2(event.button.x, event.button.y);
            return event.button.which != SDL_TOUCH_MOUSEID &&
                   TakePointer(*_pointer,
                               event.type == SDL_MOUSEBUTTONDOWN ? PointerStep::Down : PointerStep::Up);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Finger positions are fractions of the window: 0.25 across a window 1280 wide is 320.
            return TakePointer({event.tfinger.x * width, event.tfinger.y * height},
                               event.type == SDL_FINGERDOWN ? PointerStep::Down
                               : event.type == SDL_FINGERUP ? PointerStep::Up
                                                            : PointerStep::Move);
        // The capture flags used here and below were worked out in the last ImGui frame.
        case SDL_MOUSEWHEEL:
            return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
        case SDL_TEXTEDITING:
            return io.WantCaptureKeyboard || io.WantTextInput;
        default:
            return false;
    }
}

// Decides whether the console keeps a pointer event from the game. ImGui's flag lags a frame and a
// finger lands without hovering first, so the window's last drawn rectangle is tested too.
bool DebugConsoleWindow::TakePointer(glm::vec2 windowPoint, PointerStep step) {
    const bool over =
        ImGui::GetIO().WantCaptureMouse || (windowPoint.x >= _windowMin.x && windowPoint.y >= _windowMin.y &&
                                            windowPoint.x <= _windowMax.x && windowPoint.y <= _windowMax.y);
    switch (step) {
        case PointerStep::Down:
            // The press settles the owner until release: a drag begun in the game stays the game's
            // even when it crosses the console.
            _holder = over ? PointerHolder::Console : PointerHolder::Game;
            return _holder == PointerHolder::Console;
        case PointerStep::Move:
            return _holder == PointerHolder::Console || (_holder == PointerHolder::None && over);
        case PointerStep::Up: {
            const bool taken = _holder == PointerHolder::Console || (_holder == PointerHolder::None && over);
            _holder = PointerHolder::None;
            return taken;
        }
    }
    return false;
}

void DebugConsoleWindow::DrawOptions() {
    // Cleared only when a frame is drawn, so a closed console keeps what it last showed.
    _shownCategories.clear();
    _optionBounds.clear();
    ImGui::SetNextWindowPos(ImVec2(8.0f, 8.0f), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(380.0f, 700.0f), ImGuiCond_FirstUseEver);
    // The window's close button sets _open to false through this pointer. End is due even when
    // Begin returns false for a collapsed window.
    const bool expanded = ImGui::Begin("Debug console", &_open);
    _windowMin = ToVec(ImGui::GetWindowPos());
    _windowMax = _windowMin + ToVec(ImGui::GetWindowSize());
    if (expanded) {
        ImGui::PushItemWidth(kFieldWidth);
        // The callbacks that DrawOption runs must not add option containers, since that could move
        // the vectors being walked here.
        for (const DebugCategory& category : DebugConsole::Listing()) {
            // Recorded before the header is tested, so a folded category is still listed, though
            // its options get no boxes.
            _shownCategories.push_back(category.name);
            if (!ImGui::CollapsingHeader(category.name.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
            // ImGui derives a widget's identity from its label, so this keeps equal names in
            // different categories apart.
            ImGui::PushID(category.name.c_str());
            for (const DebugOption& option : category.options) DrawOption(option);
            ImGui::PopID();
        }
        ImGui::PopItemWidth();
    }
    ImGui::End();
}

void DebugConsoleWindow::DrawOption(const DebugOption& option) {
    const char* label = option.DisplayName().c_str();
    // Empty only for an action, the one kind below that does not dereference it.
    const std::optional<DebugValue> value = option.Read();
    switch (option.Kind()) {
        case DebugOptionKind::Int: {
            int number = std::get<int>(*value);
            // True only when the player changed the field, so an untouched one shows the freshly
            // read value and writes nothing back.
            if (ImGui::InputInt(label, &number)) option.Write(number);
            break;
        }
        case DebugOptionKind::Float: {
            float number = std::get<float>(*value);
            if (ImGui::InputFloat(label, &number)) option.Write(number);
            break;
        }
        case DebugOptionKind::YesNo: {
            bool checked = std::get<bool>(*value);
            if (ImGui::Checkbox(label, &checked)) option.Write(checked);
            break;
        }
        case DebugOptionKind::Action:
            if (ImGui::Button(label)) option.Invoke();
            break;
    }
    // ImGui reports the box of the last item, so this must directly follow the widget.
    _optionBounds[option.DisplayName()] =
        ToScreen(ToVec(ImGui::GetItemRectMin()), ToVec(ImGui::GetItemRectMax()));
}

engine::ScreenRect DebugConsoleWindow::ToScreen(glm::vec2 min, glm::vec2 max) const {
    const glm::vec2 scale = PixelScale();
    int pixelWidth = 0, pixelHeight = 0;
    SDL_GetRendererOutputSize(_renderer, &pixelWidth, &pixelHeight);
    // The bottom edge becomes the origin. At scale 2 and 1440 pixels high, a box from (8, 8) to
    // (128, 28) gives x 16, y 1440 - 56 = 1384, width 240 and height 40.
    return {min.x * scale.x, pixelHeight - max.y * scale.y, (max.x - min.x) * scale.x,
            (max.y - min.y) * scale.y};
}

glm::vec2 DebugConsoleWindow::PixelScale() const {
    int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowSize(_window, &width, &height);
    if (SDL_GetRendererOutputSize(_renderer, &pixelWidth, &pixelHeight) != 0) return glm::vec2(1.0f);
    // Pixels per window unit, such as 2560 / 1280 = 2. The floor of 1 prevents division by a zero
    // window size.
    return glm::vec2(pixelWidth, pixelHeight) / glm::max(glm::vec2(width, height), glm::vec2(1.0f));
}

}  // namespace platform
