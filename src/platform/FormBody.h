#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

// The fields of a URL-encoded form, kept in the order they were added.
class FormBody {
public:
    void Add(std::string name, std::string value);
    // "name=value&name=value", each part percent-escaped (only letters, digits and "-._~" stay).
    std::string Encode() const;

private:
    std::vector<std::pair<std::string, std::string>> _fields;
};

}  // namespace platform
