#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/Popup/Popup.h"

namespace Ferlo {

// One registered popup: the id it is opened by.
struct PopInfo {
    std::string popID;
    engine::Handle<Popup> popPup;
};

}  // namespace Ferlo
