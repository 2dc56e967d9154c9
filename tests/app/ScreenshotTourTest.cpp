/*
 * Runs the picture tours without a window into temporary folders and checks what lands on disk:
 * the file names in tour order, the reported lines and whether the pictures can be read and show
 * something. The full tour goes through ScreenshotTour, while the editor's views are driven
 * through EditorTour with its own TourPictures. Each tour test starts from a folder path cleared
 * by FreshFolder and removes its files at the end. A last test checks how screen names turn into
 * the words used in file names.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/EditorTour.h"
#include "app/GameScenePlayer.h"
#include "app/ScreenshotTour.h"
#include "app/TourPictures.h"
#include "engine/HeadlessApp.h"

namespace {

// The pictures' size, and whether more than one colour is in them.
struct Picture {
    int width = 0;
    int height = 0;
    // Tells a drawn screen from a blank one: a frame filled with a single colour leaves it false.
    bool severalColours = false;
};

// Gives nullopt when the file is missing or is not an image the library can load; the callers then
// add IMG_GetError to the failure.
std::optional<Picture> Read(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return std::nullopt;
    // This format lays the bytes out as red, green, blue, alpha on any byte order, so the four
    // bytes per pixel read below hold whatever format the file was loaded in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    Picture picture{rgba->w, rgba->h, false};
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    const auto pixel = [&](int x, int y) {
        // Rows are pitch bytes apart, which may be more than width times 4 when the surface pads
        // them.
        const std::uint8_t* at = pixels + y * rgba->pitch + x * 4;
        return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
    };
    // Compares with the top left pixel and stops both loops at the first difference, so most drawn
    // screens need few reads.
    for (int y = 0; y < rgba->h && !picture.severalColours; ++y)
        for (int x = 0; x < rgba->w && !picture.severalColours; ++x)
            picture.severalColours = pixel(x, y) != pixel(0, 0);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    return picture;
}

// Of this process alone: test runs of other build folders may run at the same time.
std::filesystem::path FreshFolder(const std::string& name) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left. The folder is not created
    // here; a caller that needs it beforehand makes it itself.
    std::filesystem::remove_all(folder);
    return folder;
}

TEST(ScreenshotTour, WritesAReadablePictureOfEachScreenAndALineForEach) {
    const std::filesystem::path folder = FreshFolder("ringballs-tour-test") / "pictures";
    // An earlier, longer tour's last picture goes; a file of the user's own stays.
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "99-popup-older.png") << "earlier";
    std::ofstream(folder / "notes.txt") << "mine";
    engine::HeadlessApp app;
    std::ostringstream out;
    ScreenshotTour tour(app, folder, out);
    std::string error;
    ASSERT_TRUE(tour.Run(error)) << error << "\n" << out.str();

    // The number in front is the screen's place in the tour, so a screen added in the middle
    // renumbers those after it in this list.
    const std::vector<std::string> expected{
        "01-main-menu-game.png",
        "02-main-menu-shop.png",
        "03-main-menu-skin-shop.png",
        "04-main-menu-skin-shop-levels-tab.png",
        "05-main-menu-hourly-reward.png",
        "06-in-game.png",
        "07-continue-offer.png",
        "08-defeat.png",
        "09-victory.png",
        "10-overlay-loading.png",
        "11-popup-buy-energy.png",
        "12-popup-update-required.png",
        "13-popup-information.png",
        "14-overlay-ads-not-ready.png",
        "15-overlay-no-internet.png",
        "16-popup-special-offer.png",
        "17-popup-buy-coin.png",
        "18-popup-buy-power-up.png",
        "19-overlay-purchase-item.png",
        "20-overlay-purchase-successful.png",
        "21-overlay-purchase-failed.png",
        "22-popup-chest-reward.png",
        "23-popup-chest-reward-open.png",
        "24-popup-kor-reward.png",
        "25-popup-leaderboard-progress.png",
        "26-popup-league-reward.png",
        "27-popup-settings.png",
        "28-popup-new-player-account.png",
        "29-overlay-consent.png",
        "30-popup-continue-offer.png",
    };
    std::set<std::string> written;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        written.insert(file.path().filename().string());
    std::set<std::string> kept(expected.begin(), expected.end());
    kept.insert("notes.txt");
    // Comparing whole sets catches a surplus file as well as a missing one, which also proves that
    // the older picture is gone.
    EXPECT_EQ(written, kept);

    std::string lines;
    for (const std::string& name : expected) {
        SCOPED_TRACE(name);
        // Builds the expected output in tour order, so the comparison after the loop also fails on
        // a line that is extra, missing or out of place.
        lines += "wrote " + (folder / name).string() + "\n";
        const std::optional<Picture> picture = Read(folder / name);
        ASSERT_TRUE(picture) << IMG_GetError();
        // The tour was given no size, so this is its default.
        EXPECT_EQ(picture->width, 540);
        EXPECT_EQ(picture->height, 960);
        EXPECT_TRUE(picture->severalColours);
    }
    EXPECT_EQ(out.str(), lines);
    std::filesystem::remove_all(folder.parent_path());
}

TEST(ScreenshotTour, WithTheEditorKeptItEndsWithTheEditorsViews) {
    const std::filesystem::path folder = FreshFolder("ringballs-editor-tour-test");
    engine::HeadlessApp app;
    std::ostringstream out;
    // The editor's views are pictured with a fresh TourPictures rather than at the end of the full
    // tour, so their numbers begin at 01.
    TourPictures pictures(app.GetEngine(), folder, out);
    std::string error;
    ASSERT_TRUE(pictures.Prepare(error)) << error;
    GameScenePlayer player(app);
    ASSERT_TRUE(player.Start("{}", true));
    ASSERT_TRUE(EditorTour(app, player, pictures).Run(error)) << error;

    std::set<std::string> written;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        written.insert(file.path().filename().string());
    EXPECT_EQ(written, (std::set<std::string>{
                           "01-editor.png", "02-editor-ball-editor.png", "03-editor-options-menu.png",
                           "04-editor-level-settings.png", "05-editor-quest-editor.png",
                           "06-editor-quests.png", "07-editor-level-selector.png", "08-editor-prompt.png",
                           "09-editor-exporter.png", "10-editor-toast.png", "11-editor-importer.png"}));
    for (const std::string& name : written) {
        const std::optional<Picture> picture = Read(folder / name);
        ASSERT_TRUE(picture) << IMG_GetError();
        EXPECT_TRUE(picture->severalColours) << name;
    }
    std::filesystem::remove_all(folder);
}

TEST(ScreenshotTour, AFolderThatCannotBeMadeIsNamedAndNothingIsPictured) {
    const std::filesystem::path base = FreshFolder("ringballs-tour-blocked");
    std::filesystem::create_directories(base);
    std::ofstream(base / "file") << "in the way";
    // A path below a regular file cannot become a folder, whatever rights the user running the
    // test has.
    const std::filesystem::path folder = base / "file" / "pictures";
    engine::HeadlessApp app;
    std::ostringstream out;
    ScreenshotTour tour(app, folder, out);
    std::string error;
    EXPECT_FALSE(tour.Run(error));
    EXPECT_NE(error.find("\"" + folder.string() + "\" cannot be made"), std::string::npos) << error;
    // The tour writes a line per picture, so empty output shows that it stopped before the first.
    EXPECT_EQ(out.str(), "");
    std::filesystem::remove_all(base);
}

TEST(TourPictures, NamesFilesAfterScreensAndPages) {
    const struct {
        const char* name;
        const char* slug;
    } cases[] = {
        {"BuyEnergyPopup", "buy-energy"},     {"SpecialOffer", "special-offer"},
        {"NoInternetOverlay", "no-internet"}, {"Skin Shop Page", "skin-shop"},
        {"MainMenuPanel", "main-menu"},       {"Popup", "popup"},
    };
    // Words split at capitals or spaces, and a closing Popup, Overlay, Page or Panel is dropped:
    // "BuyEnergyPopup" gives "buy-energy". A name that is nothing but "Popup" keeps it, as the
    // slug would otherwise be empty.
    for (const auto& c : cases) EXPECT_EQ(TourPictures::Slug(c.name), c.slug) << c.name;
}

}  // namespace
