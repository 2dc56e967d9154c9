/*
 * Checks how a country code leads to a flag sprite, with flags held in memory, read from a folder
 * of PNG files or taken from an installed package, and how a seed leads to an avatar index.
 * CountryFlagsContainer puts lower-casing and a default sprite on top of CountryFlagsDictionary.
 * Sprites are compared as shared pointers, so a match means the very same object and not merely an
 * equal picture.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/ImageFile.h"
#include "leaderboards/CountryFlagsContainer.h"
#include "leaderboards/PlayerIconContainer.h"
#include "platform/TempFolder.h"
#include "support/LogCapture.h"

namespace {

// Each call makes a new sprite, so two flags differ by pointer even though their pictures are
// alike.
std::shared_ptr<engine::Sprite> Flag(const char* name) {
    return engine::Sprite::FromImage(name, std::make_shared<engine::Image>(2, 2));
}

TEST(CountryFlagsContainer, LooksCodesUpLowerCasedWithTheDefaultAsFallback) {
    const auto fallback = Flag("default");
    const auto turkey = Flag("tr");
    const CountryFlagsContainer flags(fallback, {{"tr", turkey}});
    EXPECT_EQ(flags.GetFlag("TR"), turkey);
    EXPECT_EQ(flags.GetFlag("tr"), turkey);
    EXPECT_EQ(flags.GetFlag("GB"), fallback);

    test::LogCapture log;
    EXPECT_EQ(flags.GetFlag(""), fallback);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "Country Code is NULL or EMPTY!!!"));
    // A "nan" entry is preferred over the default when no country code is given.
    const auto unknown = Flag("nan");
    EXPECT_EQ(CountryFlagsContainer(fallback, {{"nan", unknown}}).GetFlag(""), unknown);
    // With a single entry in the dictionary the random choice has only one possible result.
    EXPECT_EQ(flags.GetRandomCountryCode(), "tr");
}

// The ASSERT needs a void function and leaves only this helper, so a failed save is recorded but
// the calling test runs on.
void SavePicture(const std::filesystem::path& file, engine::Color colour) {
    std::string error;
    ASSERT_TRUE(engine::ImageFile::SavePng(engine::Image(32, 24, colour), file.string(), error)) << error;
}

TEST(CountryFlagsContainer, AFolderGivesItsTwoLetterPicturesReadAndScaledDownOnFirstUseThenKept) {
    test::TempFolder folder;
    SavePicture(folder / "tr.png", {1, 0, 0, 1});
    SavePicture(folder / "gb.png", {0, 0, 1, 1});
    SavePicture(folder / "_generic.png", {0.5f, 0.5f, 0.5f, 1});
    SavePicture(folder / "GBR.png", {0, 1, 0, 1});
    // The name is a valid code, so "de" is still listed below; the bad content shows up only when
    // the flag is first asked for.
    std::ofstream(folder / "de.png") << "not a picture";
    const auto fallback = Flag("default");
    const CountryFlagsContainer flags(fallback, CountryFlagsDictionary::FromFolder(folder.Path(), {8, 6}));
    EXPECT_EQ(flags.Flags().Codes(), (std::vector<std::string>{"de", "gb", "tr"}));

    const auto turkey = flags.GetFlag("TR");
    ASSERT_NE(turkey, fallback);
    EXPECT_EQ(turkey->image->Width(), 8);
    EXPECT_EQ(turkey->image->Height(), 6);
    // A picture of one solid colour keeps that colour when scaled from 32x24 to 8x6, so a pixel
    // near the middle can be checked exactly.
    EXPECT_EQ(turkey->image->GetPixel(3, 3).r, 1.0f);
    // Read once: the kept picture serves even when the file has gone.
    std::filesystem::remove(folder / "tr.png");
    EXPECT_EQ(flags.GetFlag("tr"), turkey);

    test::LogCapture log;
    EXPECT_EQ(flags.GetFlag("de"), fallback) << "a picture that cannot be read";
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "de.png cannot be read"));
    EXPECT_EQ(flags.GetFlag("GBR"), fallback) << "only two-letter codes are taken";
    EXPECT_EQ(flags.GetFlag("zz"), fallback);
    EXPECT_TRUE(CountryFlagsDictionary::FromFolder(folder / "missing", {8, 6}).Codes().empty());
}

TEST(CountryFlagsContainer, TheInstalledFlagPackageHoldsTheCountriesPlayersComeFrom) {
    // Needs the flag package installed at this path. Find is asked directly here, and a code it
    // does not know would give null instead of a default sprite.
    const CountryFlagsDictionary flags =
        CountryFlagsDictionary::FromFolder("/usr/share/iso-flags-png-320x240", {64, 48});
    EXPECT_GT(flags.Count(), 200u);
    for (const char* code : {"gb", "tr", "us", "de", "jp", "br"}) {
        const auto flag = flags.Find(code);
        ASSERT_NE(flag, nullptr) << code;
        EXPECT_EQ(flag->image->Width(), 64) << code;
        EXPECT_EQ(flag->image->Height(), 48) << code;
    }
}

TEST(PlayerIconContainer, TheSameSeedGivesTheSameAvatar) {
    PlayerIconContainer icons;
    for (int i = 0; i < PlayerIconContainer::kAvatarCount; ++i) icons.Icons.push_back(Flag("avatar"));
    for (const int seed : {0, 7, -7, 123456}) {
        const int index = icons.GetRandomIcon(seed);
        EXPECT_EQ(icons.GetRandomIcon(seed), index);
        EXPECT_GE(index, 0);
        EXPECT_LT(index, icons.Count());
    }
    // The sign of the seed makes no difference, and a negative seed must not produce a negative
    // index.
    EXPECT_EQ(icons.GetRandomIcon(7), icons.GetRandomIcon(-7));
}

}  // namespace
