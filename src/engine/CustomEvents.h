#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/Tracked.h"

/// Named events between parts that do not know each other. Main thread only.
namespace pelvaro::customEvents {

using Data = std::map<std::string, std::string>;

/// The listener is dropped when `owner` is gone.
void listen(const std::string& name, const Tracked& owner, std::function<void(const Data&)> listener);
void dispatch(const std::string& name, const Data& data = {});

}  // namespace pelvaro::customEvents
