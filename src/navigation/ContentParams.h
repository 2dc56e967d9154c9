#pragma once

#include <functional>
#include <string>

// The base of every screen's parameter record: which view to open and its two callbacks.
class ContentParams {
public:
    ContentParams() = default;
    explicit ContentParams(std::string contentType);
    virtual ~ContentParams() = default;

    std::string ContentType;
    std::function<void(bool)> CloseCallback;
    std::function<void()> OpenCallback;
};
