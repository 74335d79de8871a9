#pragma once

#include <string>

#include "game/Save/SaveValue.h"

namespace Ferlo {

// A component whose state survives a restart: it owns one section of the save file, keyed by its SaveID.
class ISaveAble {
  public:
    virtual ~ISaveAble() = default;

    // The section's key; every registered component has its own.
    virtual std::string SaveID() const = 0;
    // The section as it should be written now.
    virtual SaveValue::Dictionary SaveData() = 0;
};

}  // namespace Ferlo
