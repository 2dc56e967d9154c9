#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"

// Where the player's name and avatar live: the leaderboards keep them and send them with the
// player's scores. The scene installs the store; without one the profile popups edit nothing.
class IProfileStore {
public:
    virtual ~IProfileStore() = default;

    // The installed one, or null.
    static IProfileStore* Current() { return _current.get(); }
    static void Install(std::unique_ptr<IProfileStore> store) { _current = std::move(store); }

    virtual std::string PlayerName() const = 0;
    // An empty name is not saved.
    virtual void SetPlayerName(const std::string& name) = 0;
    // An index into Avatars().
    virtual int ProfilePicture() const = 0;
    virtual void SetProfilePicture(int index) = 0;
    // The avatar pictures of the leaderboards, in the order of their indexes.
    virtual std::vector<std::shared_ptr<engine::Sprite>> Avatars() const = 0;

private:
    static inline std::unique_ptr<IProfileStore> _current;
};
