#pragma once

#include <string>

#include "engine/Tracked.h"

namespace pelvaro {

/// Sends a login or a registration, and deals with its answer.
class ILoginView : public virtual Tracked {
public:
    virtual void loginWithPara(const std::string& name, const std::string& password) = 0;
    virtual void registerWithPara(const std::string& name, const std::string& password) = 0;
};

}  // namespace pelvaro
