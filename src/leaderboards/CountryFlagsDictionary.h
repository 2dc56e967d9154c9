#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"

// Flag sprites by lower-case country code. A flag given as a picture file is read and scaled down
// to the dictionary's flag size the first time it is asked for, then kept; most players only ever
// see a few countries, so the game never reads every file.
class CountryFlagsDictionary {
public:
    using FlagSprite = std::shared_ptr<engine::Sprite>;

    CountryFlagsDictionary() = default;
    CountryFlagsDictionary(std::initializer_list<std::pair<const std::string, FlagSprite>> flags);

    // Every "xx.png" of the folder (two lower-case letters) under its code; empty when the folder
    // cannot be read.
    static CountryFlagsDictionary FromFolder(const std::filesystem::path& folder, glm::ivec2 flagSize);

    void Add(std::string code, FlagSprite sprite);
    void AddFile(std::string code, std::filesystem::path file);
    bool Contains(const std::string& code) const { return _entries.contains(code); }
    // None when the code is not held or its picture cannot be read (a warning, once).
    FlagSprite Find(const std::string& code) const;
    std::vector<std::string> Codes() const;
    std::size_t Count() const { return _entries.size(); }

    // A picture file read and scaled down to the size; none, with a warning, when it cannot be read.
    static FlagSprite LoadFlag(const std::filesystem::path& file, glm::ivec2 size);

private:
    struct Entry {
        std::filesystem::path file;
        mutable FlagSprite sprite;
        mutable bool loaded = false;
    };

    std::map<std::string, Entry> _entries;
    glm::ivec2 _flagSize{64, 48};
};
