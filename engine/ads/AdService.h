#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/AdError.h"
#include "engine/ads/AdSettings.h"
#include "engine/core/SceneSystem.h"

namespace engine {

class Scene;

// The stand-in advertising network of one scene (scene.Service<AdService>()). It decides whether loads fill,
// and delivers every callback and ad event on the main thread, during the frame, after a delay of real time:
// a callback never arrives inside the call that caused it, and never in the frame it was asked for.
class AdService : public SceneSystem {
  public:
    using LoadCallback = std::function<void(std::optional<AdError>)>;

    explicit AdService(Scene& scene);

    AdSettings& Settings() { return settings; }
    const AdSettings& Settings() const { return settings; }
    // Replaces the settings and reseeds the fill draws.
    void SetSettings(AdSettings value);

    // Starts the network; the callback follows in a later frame. Loads need not wait for it.
    void Initialize(std::function<void()> onComplete);
    bool IsInitialized() const { return initialized; }

    // Asks the network for an ad of a unit: after the load delay the callback gets no error (filled) or the
    // reason there is no ad.
    void RequestAd(std::string_view unitId, LoadCallback callback);
    // Runs an action on the main thread after `seconds` of real time (at the earliest in the next frame).
    void Post(float seconds, std::function<void()> action);

    Scene& GetScene() const { return scene; }

    // Ad-unit ids have the form "<publisher account>/<unit number>".
    static bool IsValidUnitId(std::string_view unitId);

    void Tick(FramePhase phase) override;
    // Until the first posted callback is due.
    double SecondsUntilWork() const override;

  private:
    struct Pending {
        double dueTime;
        int postedFrame;
        uint64_t sequence;
        std::function<void()> action;
    };

    Scene& scene;
    AdSettings settings;
    std::mt19937 fillDraws;
    std::vector<Pending> pending;
    uint64_t nextSequence = 0;
    bool initialized = false;
};

}  // namespace engine
