/*
 * Maps each code to an entry that holds either a ready sprite or a file path whose picture is
 * decoded at the first lookup. The folder scan only records paths; Find does the loading through
 * LoadFlag and stores the outcome in the entry. Find is const yet writes the entry's mutable
 * members without a lock, so lookups in one dictionary belong on one thread.
 */
#include "leaderboards/CountryFlagsDictionary.h"

#include <cctype>
#include <system_error>

#include "engine/Log.h"
#include "engine/render/ImageFile.h"

namespace {

// "de" passes; "DE" and "flag" do not. The casts matter because islower is undefined for negative
// char values.
bool IsCountryCode(const std::string& stem) {
    return stem.size() == 2 && std::islower(static_cast<unsigned char>(stem[0])) &&
           std::islower(static_cast<unsigned char>(stem[1]));
}

}  // namespace

CountryFlagsDictionary::CountryFlagsDictionary(
    std::initializer_list<std::pair<const std::string, FlagSprite>> flags) {
    for (const auto& [code, sprite] : flags) Add(code, sprite);
}

CountryFlagsDictionary CountryFlagsDictionary::FromFolder(const std::filesystem::path& folder,
                                                          glm::ivec2 flagSize) {
    CountryFlagsDictionary flags;
    flags._flagSize = flagSize;
    std::error_code error;
    // The error_code overloads keep an unreadable folder from throwing: the iterator then equals
    // the end. A failed increment stops the loop, and the flags found so far stay.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::path& file = it->path();
        if (file.extension() == ".png" && IsCountryCode(file.stem().string()))
            flags.AddFile(file.stem().string(), file);
    }
    if (error) engine::Log::Warning("No flag pictures in " + folder.string() + ": " + error.message());
    return flags;
}

void CountryFlagsDictionary::Add(std::string code, FlagSprite sprite) {
    // Replaces an entry of the same code. Marked as loaded, so Find returns the sprite as given,
    // even a null one.
    _entries[std::move(code)] = Entry{{}, std::move(sprite), true};
}

void CountryFlagsDictionary::AddFile(std::string code, std::filesystem::path file) {
    _entries[std::move(code)] = Entry{std::move(file), nullptr, false};
}

CountryFlagsDictionary::FlagSprite CountryFlagsDictionary::Find(const std::string& code) const {
    const auto found = _entries.find(code);
    if (found == _entries.end()) return nullptr;
    const Entry& entry = found->second;
    // The mark is set after a failed read too, so the null is remembered and the file is not tried
    // again.
    if (!entry.loaded) {
        entry.sprite = LoadFlag(entry.file, _flagSize);
        entry.loaded = true;
    }
    return entry.sprite;
}

std::vector<std::string> CountryFlagsDictionary::Codes() const {
    std::vector<std::string> codes;
    for (const auto& entry : _entries) codes.push_back(entry.first);
    return codes;
}

CountryFlagsDictionary::FlagSprite CountryFlagsDictionary::LoadFlag(const std::filesystem::path& file,
                                                                    glm::ivec2 size) {
    std::string error;
    const std::optional<engine::Image> picture = engine::ImageFile::Load(file.string(), error);
    if (!picture) {
        engine::Log::Warning("The flag picture " + file.string() + " cannot be read: " + error);
        return nullptr;
    }
    return engine::Sprite::FromImage(file.stem().string(),
                                     std::make_shared<engine::Image>(picture->ScaledDown(size.x, size.y)));
}
