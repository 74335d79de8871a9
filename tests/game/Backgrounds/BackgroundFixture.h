#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/fx/Random.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "game/Theme/SpawnObject.h"

namespace backgrounds_test {

// A spawned object that goes where the test tells it and stays until the test gives it back.
class Placed : public Bramwick::SpawnObject {
  public:
    // Where the next spawns go, in order; once empty, the origin.
    static std::deque<engine::Vector2>& Queue() {
        static std::deque<engine::Vector2> queue;
        return queue;
    }
    int spawns = 0;

    void Spawned() override {
        ++spawns;
        engine::Vector2 at;
        if (!Queue().empty()) {
            at = Queue().front();
            Queue().pop_front();
        }
        RectT().SetAnchoredPosition(at);
    }
};

// A canvas at the reference size with a seeded random source; `Spawner` builds a full-size object with a
// component configured by the test, inside a load batch as a scene would.
class BackgroundFixture : public testing::Test {
  protected:
    BackgroundFixture() {
        engine::Log::SetEchoToStderr(false);
        h.GetScene().Service<engine::Random>().Seed(7);
        Placed::Queue().clear();
    }
    ~BackgroundFixture() override { engine::Log::SetEchoToStderr(true); }

    template <class S>
    S& Spawner(const std::function<void(S&)>& configure, engine::Vector2 size = {1080, 1920}) {
        engine::Scene::LoadBatch batch(h.GetScene());
        engine::GameObject& object = canvas.CreateChild("Spawner");
        object.Transform().SetSizeDelta(size);
        S& spawner = object.AddComponent<S>();
        configure(spawner);
        return spawner;
    }

    // An item of `size` with a picture and the decoration T, configured by `configure`.
    template <class T>
    static engine::PrefabPtr Item(std::function<void(T&)> configure = nullptr,
                                  engine::Vector2 size = {20, 20}) {
        return engine::MakePrefab("Item", [configure, size](engine::GameObject& root) {
            root.Transform().SetSizeDelta(size);
            root.AddComponent<engine::Image>();
            T& item = root.AddComponent<T>();
            if (configure) {
                configure(item);
            }
        });
    }

    engine::Harness h;
    engine::GameObject& canvas = h.CreateCanvas();
};

}  // namespace backgrounds_test
