/*
 * Checks NativeBridge as a scene service, first the one the scene provides by itself, which has no
 * host, and then a FakeHost set in its place. The fake notes each method name, and its result
 * reaches the caller if it has the requested type; otherwise the caller gets the default.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/NativeBridge.h"

using namespace engine;

TEST(NativeBridge, OnTheDesktopACallIsLoggedAndGivesTheDefault) {
    Scene scene;
    LogCapture logs;
    auto& bridge = scene.Service<NativeBridge>();
    EXPECT_FALSE(bridge.HasHostActivity());
    bridge.Call("showToast", {std::string("hi")});
    EXPECT_TRUE(logs.Contains(LogLevel::Info, "showToast was not called"));
    EXPECT_EQ(bridge.Call<int>("getVersionCode", {}, 42), 42);
    EXPECT_EQ(bridge.Call<std::string>("getLocale"), "");
}

namespace {

class FakeHost : public NativeBridge {
  public:
    bool HasHostActivity() const override { return true; }
    std::vector<std::string> calls;

  protected:
    Value Invoke(std::string_view method, const std::vector<Value>& args) override {
        calls.emplace_back(method);
        if (method == "add") {
            // Both arguments must hold an int, as std::get throws on any other type.
            return std::get<int>(args[0]) + std::get<int>(args[1]);
        }
        return std::string("text");
    }
};

}  // namespace

TEST(NativeBridge, AHostReplacesTheService) {
    Scene scene;
    // The cast is valid because the object handed over in this same line is a FakeHost.
    auto& host = static_cast<FakeHost&>(scene.SetService<NativeBridge>(std::make_unique<FakeHost>()));
    auto& bridge = scene.Service<NativeBridge>();
    EXPECT_TRUE(bridge.HasHostActivity());
    EXPECT_EQ(bridge.Call<int>("add", {2, 3}), 5);
    EXPECT_EQ(bridge.Call<int>("name", {}, -1), -1) << "a result of another type reads as the default";
    EXPECT_EQ(bridge.Call<std::string>("name"), "text");
    EXPECT_EQ(host.calls, (std::vector<std::string>{"add", "name", "name"}));
}
