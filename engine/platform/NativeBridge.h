#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Calls into the host application's current activity (a method by name, with plain arguments). This base is
// the desktop one: there is no host activity, so a call is logged and returns the default value. A platform
// with a host replaces the scene's service with a subclass that overrides Invoke.
class NativeBridge {
  public:
    using Value = std::variant<std::monostate, bool, int, int64_t, double, std::string>;

    virtual ~NativeBridge() = default;

    virtual bool HasHostActivity() const { return false; }

    void Call(std::string_view method, const std::vector<Value>& args = {}) { Invoke(method, args); }
    // The method's result when it is a T, else `defaultValue`.
    template <class T>
    T Call(std::string_view method, const std::vector<Value>& args = {}, T defaultValue = T{}) {
        Value result = Invoke(method, args);
        if (const T* value = std::get_if<T>(&result)) {
            return *value;
        }
        return defaultValue;
    }

  protected:
    virtual Value Invoke(std::string_view method, const std::vector<Value>& args);
};

}  // namespace engine
