/*
 * Reads the id from the form and looks it up in the store, so callers get either a full record or
 * an exception, never an empty result.
 */
#include "server/RequestPlayer.h"

#include <fmt/format.h>

#include "server/FormFields.h"
#include "server/PlayerStore.h"
#include "server/RequestError.h"

namespace server {

PlayerRecord RequestPlayer::Of(PlayerStore& players, const FormFields& form) {
    const std::int64_t id = form.Integer("playerId");
    if (std::optional<PlayerRecord> player = players.Find(id)) return *player;
    throw RequestError(RequestError::UnknownPlayer, fmt::format("no player has the id {}", id));
}

}  // namespace server
