#pragma once

#include <string_view>

#include "standin/Server.h"

namespace pelvaro::standin {

/// A PNG that the build draws from the sources in art/ beside the client's own pictures, as a web answer;
/// "not found" when it has not been drawn.
WebReply pictureReply(std::string_view name);

}  // namespace pelvaro::standin
