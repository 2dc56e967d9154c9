#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/ContentKind.h"
#include "app/GameScenePlayer.h"
#include "app/Screenshot.h"
#include "app/TourPictures.h"

namespace engine {
class HeadlessApp;
}
class CarouselPage;
class ContentManagerBase;
class NewCarouselSlider;

// Takes a picture of each screen of the game scene, headless and with the reward chests switched on:
// the main menu's pages (with the player info overlay of a leaderboard row while leaderboards run),
// the first level mid-play (aiming), its continue offer and defeat after a loss, the victory after a win,
// then every other registered popup and overlay, asked for through the navigation (a few a second time,
// after a tap on one of their buttons; the continue offer again, for time); with the editor kept, the
// editor's views last.
class ScreenshotTour {
public:
    // The seed of the dealt balls, so that every tour plays the same games.
    static constexpr std::uint64_t kSeed = 20261227;

    // Pictures the screens at the given size: the phone's portrait screen unless told.
    ScreenshotTour(engine::HeadlessApp& app, std::filesystem::path folder, std::ostream& out,
                   bool keepEditor = false,
                   glm::ivec2 screenSize = {Screenshot::kWidth, Screenshot::kHeight});

    // Shown each screen, by its picture's name, while it is up.
    void SetWatcher(std::function<void(const std::string& name)> watcher) {
        _pictures.SetWatcher(std::move(watcher));
    }

    // False, with the reason in error, when the folder or a picture cannot be written, the game does
    // not start or a screen does not show.
    bool Run(std::string& error);

private:
    bool MainMenuPages(std::string& error);
    // Mid-play, then out of moves (or time) on the last one: the continue offer, declined, and defeat.
    bool LostLevel(std::string& error);
    bool WonLevel(std::string& error);
    bool RegisteredScreens(std::string& error);

    // Taps the player's row (or another shown) and pictures the player info overlay it opens.
    bool PlayerInfoFromARow(CarouselPage& leaderboardPage, std::string& error);
    // Taps the page's tab and waits for the carousel to settle there.
    // Each page but the start in turn, then back to the start; false when a picture failed or the
    // start did not come back.
    bool SlideThroughPages(NewCarouselSlider& slider, CarouselPage& start,
                           const std::function<bool(CarouselPage&)>& picture);
    bool OpenPage(NewCarouselSlider& slider, CarouselPage& page);
    // Pictures each tab of a page with tabs of its own but the first, then goes back to the first.
    bool PageTabs(CarouselPage& page, const std::string& pageName, std::string& error);
    // The hourly reward claimed, counting down to the next one.
    bool HourlyRewardCountdown(std::string& error);
    bool StartLevel(std::string& error);
    // Through the end panel's claim button, its way back.
    bool BackToTheMainMenu(std::string& error);
    // Makes the request, then steps until the manager has opened that screen and its opening has
    // played out; false when it did not open.
    bool Opens(ContentManagerBase& manager, const std::string& contentType,
               const std::function<void()>& request);
    // Asks for the popup or overlay, pictures it and closes it; false only when the picture cannot be
    // written.
    bool ShowScreen(ContentKind kind, const std::string& contentType, std::string& error);
    // Reports a screen that did not show; the tour goes on and fails at its end.
    void NotShown(const std::string& screen);

    engine::HeadlessApp& _app;
    glm::ivec2 _screenSize;
    TourPictures _pictures;
    GameScenePlayer _player;
    std::ostream& _out;
    bool _keepEditor;
    std::vector<std::string> _notShown;
};
