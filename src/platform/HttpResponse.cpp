#include "platform/HttpResponse.h"

#include <fmt/format.h>

namespace platform {

std::string BodyForLog(std::string_view body) {
    if (body.size() <= LoggedBodyBytes) return std::string(body);
    // Cut before a UTF-8 continuation byte, never inside a character.
    std::size_t cut = LoggedBodyBytes;
    while (cut > 0 && (static_cast<unsigned char>(body[cut]) & 0xC0) == 0x80) --cut;
    return fmt::format("{}... ({} bytes)", body.substr(0, cut), body.size());
}

}  // namespace platform
