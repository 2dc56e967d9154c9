#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
}

// One content text of a shop view: prefix + value + suffix.
class ShopContentElement : public engine::Component {
public:
    engine::ObjectRef<engine::ui::Text> _contentText;
    std::string _prefix;
    std::string _suffix;

    void SetContentText(const std::string& value);
};
