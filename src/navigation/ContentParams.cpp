/*
 * Builds a record from its content type alone; both callbacks start empty.
 */
#include "navigation/ContentParams.h"

#include <utility>

ContentParams::ContentParams(std::string contentType) : ContentType(std::move(contentType)) {}
