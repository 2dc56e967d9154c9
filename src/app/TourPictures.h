#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <utility>

namespace engine {
class Engine;
}

// The tour's pictures: numbered PNG files in one folder, with a printed line for each one written.
class TourPictures {
public:
    TourPictures(engine::Engine& engine, std::filesystem::path folder, std::ostream& out)
        : _engine(engine), _folder(std::move(folder)), _out(out) {}

    // Creates the folder when it is missing and removes an earlier tour's pictures from it; false, with
    // the reason in error, when it cannot be made.
    bool Prepare(std::string& error);
    // Saves the frame, at the screen's size, as the next numbered file of that name, e.g.
    // "03-popup-buy-energy.png", then shows the frame to the watcher; false, with the reason in error,
    // when it cannot be written.
    bool Take(const std::string& name, std::string& error);
    // Called with the picture's name, e.g. "popup-buy-energy", while its screen is still up.
    void SetWatcher(std::function<void(const std::string& name)> watcher) { _watcher = std::move(watcher); }

    // A readable file name part of a screen or page name: "BuyEnergyPopup" gives "buy-energy",
    // "Skin Shop Page" gives "skin-shop".
    static std::string Slug(const std::string& name);

private:
    void RemoveEarlierPictures() const;
    engine::Engine& _engine;
    std::filesystem::path _folder;
    std::ostream& _out;
    std::function<void(const std::string&)> _watcher;
    int _taken = 0;
};
