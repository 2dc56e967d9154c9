/*
 * Writes the tour's frames to disk as numbered PNG files and turns screen names into file name
 * parts. Prepare comes first: it makes the folder and clears old pictures, and then each Take
 * saves one frame. The count of pictures taken links the calls, as it gives the next file its
 * number. Failures come back as false with a text, not as exceptions from the save.
 */
#include "app/TourPictures.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <regex>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "app/Screenshot.h"
#include "engine/Engine.h"
#include "engine/render/RenderSystem.h"

namespace {

// What a screen's kind adds to its name; the file names say the kind on their own.
const std::vector<std::string> kKindWords{"popup", "overlay", "panel", "page"};

// Splits at anything that is not a letter or digit and before a capital that follows a small
// letter, lowering the case. "BuyEnergyPopup" gives buy, energy, popup; "Level2Page" stays one
// word, level2page, because the P follows a digit.
std::vector<std::string> Words(const std::string& name) {
    std::vector<std::string> words;
    std::string word;
    for (size_t i = 0; i < name.size(); ++i) {
        // The character functions are undefined for negative values, which a plain char can hold
        // for non-ASCII bytes.
        const unsigned char c = static_cast<unsigned char>(name[i]);
        const bool hump = std::isupper(c) && i > 0 && std::islower(static_cast<unsigned char>(name[i - 1]));
        if (!std::isalnum(c) || hump) {
            if (!word.empty()) words.push_back(word);
            word.clear();
        }
        if (std::isalnum(c)) word += static_cast<char>(std::tolower(c));
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

}  // namespace

bool TourPictures::Prepare(std::string& error) {
    std::error_code failure;
    std::filesystem::create_directories(_folder, failure);
    if (!failure && std::filesystem::is_directory(_folder, failure)) {
        RemoveEarlierPictures();
        return true;
    }
    error = fmt::format("the folder \"{}\" cannot be made: {}", _folder.string(),
                        failure ? failure.message() : "a file of that name is in the way");
    return false;
}

void TourPictures::RemoveEarlierPictures() const {
    // Only what a tour writes, so a longer earlier tour leaves nothing behind and nothing else goes.
    static const std::regex kTourPicture(R"([0-9]{2,}-[a-z0-9-]+\.png)");
    // Errors of single entries are dropped: a picture that cannot be removed stays, and Prepare
    // still succeeds.
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator(_folder, failure)) {
        if (entry.is_regular_file(failure) &&
            std::regex_match(entry.path().filename().string(), kTourPicture))
            std::filesystem::remove(entry.path(), failure);
    }
}

bool TourPictures::Take(const std::string& name, std::string& error) {
    // The name goes in unchanged. Names beyond small letters, digits and hyphens would not match
    // the pattern in RemoveEarlierPictures and would survive the next tour.
    const std::filesystem::path path = _folder / fmt::format("{:02}-{}.png", _taken + 1, name);
    std::string reason;
    if (!Screenshot::Save(_engine, _engine.Render().ScreenSize(), path.string(), reason)) {
        error = fmt::format("the picture \"{}\" cannot be written: {}", path.string(), reason);
        return false;
    }
    // Counted only after a successful save, so a failed picture leaves no gap in the numbers.
    ++_taken;
    _out << "wrote " << path.string() << std::endl;
    if (_watcher) _watcher(name);
    return true;
}

std::string TourPictures::Slug(const std::string& name) {
    std::vector<std::string> words = Words(name);
    // The last word is dropped only when another remains, so a screen named just "Popup" still
    // gives "popup" and not an empty name.
    if (words.size() > 1 && std::find(kKindWords.begin(), kKindWords.end(), words.back()) != kKindWords.end())
        words.pop_back();
    return fmt::format("{}", fmt::join(words, "-"));
}
