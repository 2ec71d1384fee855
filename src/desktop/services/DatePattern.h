#pragma once

#include <string>
#include <string_view>

namespace pelvaro::desktop {

/// The strftime format for a pattern such as "dd/MM/yyyy HH:mm".
std::string toStrftimeFormat(std::string_view pattern);

}  // namespace pelvaro::desktop
