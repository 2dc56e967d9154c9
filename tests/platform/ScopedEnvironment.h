#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace test {

// Sets an environment variable (null unsets it) and restores the old value when the object dies.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const char* value) : _name(std::move(name)) {
        if (const char* old = std::getenv(_name.c_str())) _old = old;
        Apply(value);
    }
    ~ScopedEnvironment() { Apply(_old ? _old->c_str() : nullptr); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Apply(const char* value) {
        if (value) {
            setenv(_name.c_str(), value, 1);
        } else {
            unsetenv(_name.c_str());
        }
    }

    std::string _name;
    std::optional<std::string> _old;
};

}  // namespace test
