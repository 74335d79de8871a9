/*
 * Supplies the fallback Invoke, whose empty result holds monostate, so a typed Call for a bool,
 * number or string returns its default.
 */
#include "engine/platform/NativeBridge.h"

#include "engine/core/Log.h"

namespace engine {

NativeBridge::Value NativeBridge::Invoke(std::string_view method, const std::vector<Value>& /*args*/) {
    Log::Info("[NativeBridge] No host activity on this platform; " + std::string(method) +
              " was not called.");
    return {};
}

}  // namespace engine
