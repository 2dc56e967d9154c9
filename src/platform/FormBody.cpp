/*
 * Collects name and value pairs and joins them when asked. Repeated names stay as separate fields.
 */
#include "platform/FormBody.h"

#include <climits>
#include <new>

#include <curl/curl.h>

namespace platform {
namespace {

std::string Escape(const std::string& text) {
    // Curl takes a length of 0 as a request to measure the text itself, so empty text skips it.
    if (text.empty()) return text;
    // Curl takes the length as an int, so longer text would be cut or turn negative in the cast
    // below.
    if (text.size() > static_cast<size_t>(INT_MAX)) throw std::bad_alloc();
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (!escaped) throw std::bad_alloc();
    std::string result(escaped);
    curl_free(escaped);
    return result;
}

}  // namespace

void FormBody::Add(std::string name, std::string value) {
    _fields.emplace_back(std::move(name), std::move(value));
}

std::string FormBody::Encode() const {
    std::string body;
    for (const auto& [name, value] : _fields) {
        // Even a field with empty name and value leaves "=" behind, so a non-empty body means a
        // field came before.
        if (!body.empty()) body += '&';
        body += Escape(name);
        body += '=';
        body += Escape(value);
    }
    return body;
}

}  // namespace platform
