/*
 * Decodes a URL-encoded body once into name and value pairs and then reads single fields out of
 * them on demand. Decode splits the body at "&", unescapes both halves of each part and rejects
 * the whole body at the first fault, so the form it returns has unique, plain names. The typed
 * readers go through Text, which turns a missing field into an error, and then parse the stored
 * text. Has and Find report absence without throwing.
 */
#include "server/FormFields.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <fmt/format.h>

#include "server/RequestError.h"

namespace server {
namespace {

RequestError NotAForm(std::string_view why) {
    return RequestError(RequestError::Malformed, fmt::format("the body is not a form ({})", why));
}

RequestError BadField(std::string_view name, std::string_view why) {
    return RequestError(RequestError::Malformed, fmt::format("the field \"{}\" {}", name, why));
}

// -1 marks a character that is no hex digit; Unescape turns it into an error.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c != '%') {
            out += c;
        } else {
            // Both digits must lie inside the text. In "%41" index 2 is below the size 3, which
            // gives 4 * 16 + 1 = 65, "A"; "%4" is too short and fails.
            const int high = i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
            const int low = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
            if (high < 0 || low < 0) throw NotAForm("a broken %-escape");
            out += static_cast<char>(high * 16 + low);
            i += 2;
        }
    }
    return out;
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// from_chars accepts no leading space or "+" and reports overflow; the end check refuses
// leftovers, so "12x" fails although 12 was parsed.
bool ReadInteger(std::string_view text, std::int64_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

FormFields FormFields::Decode(std::string_view body) {
    FormFields form;
    if (body.empty()) throw NotAForm("it is empty");
    std::size_t start = 0;
    // With <=, a trailing "&" yields one more, empty part, which is refused for lacking "=".
    // Otherwise start ends at size + 1 and the loop stops.
    while (start <= body.size()) {
        const std::size_t end = std::min(body.find('&', start), body.size());
        const std::string_view part = body.substr(start, end - start);
        // Only the first "=" splits, so "a=b=c" gives the field a the value "b=c".
        const std::size_t equals = part.find('=');
        if (equals == std::string_view::npos) throw NotAForm("a part without \"=\"");
        // Unescaping comes after splitting, so an escaped "%26" or "%3D" in a value stays data.
        // The checks below see the decoded name, so two spellings of one name still count as given
        // twice.
        std::string name = Unescape(part.substr(0, equals));
        if (!IsPlainName(name)) throw NotAForm("a field name that is not a plain word");
        if (form.Has(name)) throw NotAForm(fmt::format("the field \"{}\" is given twice", name));
        form._fields.emplace_back(std::move(name), Unescape(part.substr(equals + 1)));
        start = end + 1;
    }
    return form;
}

// The pointer leads into _fields, so it is good only while the form lives.
const std::string* FormFields::Lookup(std::string_view name) const {
    for (const auto& [key, value] : _fields) {
        if (key == name) return &value;
    }
    return nullptr;
}

std::optional<std::string> FormFields::Find(std::string_view name) const {
    const std::string* value = Lookup(name);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

const std::string& FormFields::Text(std::string_view name) const {
    if (const std::string* value = Lookup(name)) return *value;
    throw BadField(name, "is missing");
}

std::int64_t FormFields::Integer(std::string_view name) const {
    std::int64_t value = 0;
    if (!ReadInteger(Text(name), value)) throw BadField(name, "is not a whole number");
    return value;
}

std::vector<int> FormFields::Ids(std::string_view name) const {
    const std::string& text = Text(name);
    std::vector<int> ids;
    if (text.empty()) return ids;
    std::size_t start = 0;
    // As in Decode, <= makes a trailing separator an error: "3,17" gives 3 and 17, while "3,"
    // fails on its empty last part.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        std::int64_t id = 0;
        if (!ReadInteger(std::string_view(text).substr(start, end - start), id) || id < 0 ||
            id > std::numeric_limits<int>::max())
            throw BadField(name, "is not a list of ids joined by \",\"");
        ids.push_back(static_cast<int>(id));
        start = end + 1;
    }
    return ids;
}

nlohmann::json FormFields::Json(std::string_view name) const {
    // The false turns parse exceptions off, so bad text comes back as a discarded value and can be
    // reported under the field's name.
    nlohmann::json json = nlohmann::json::parse(Text(name), nullptr, false);
    if (json.is_discarded()) throw BadField(name, "is not JSON");
    return json;
}

// Values stay the received texts, numbers included, in the order received. A leftOut that names no
// field removes nothing.
nlohmann::ordered_json FormFields::ToJsonWithout(std::string_view leftOut) const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : _fields) {
        if (key != leftOut) json[key] = value;
    }
    return json;
}

}  // namespace server
