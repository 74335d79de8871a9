/*
 * Gives singleton log messages a readable type name, or the raw one when demangling fails.
 */
#include "game/Utils/SingleComponent.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Ferlo {

std::string SingleComponentBase::QualifiedName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, hence free.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace Ferlo
