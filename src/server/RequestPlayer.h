#pragma once

#include "server/PlayerRecord.h"

namespace server {

class FormFields;
class PlayerStore;

// The player a request names in its "playerId".
class RequestPlayer {
public:
    // Throws RequestError: Malformed for a missing or broken id, UnknownPlayer for an id never handed out.
    static PlayerRecord Of(PlayerStore& players, const FormFields& form);
};

}  // namespace server
