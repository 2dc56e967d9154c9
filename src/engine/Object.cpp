/*
 * Each object clears a shared life flag that its handles read.
 */
#include "engine/Object.h"

namespace engine {

Object::Object() : _life(std::make_shared<Life>()) {}

Object::~Object() {
    _life->alive = false;
}

}  // namespace engine
