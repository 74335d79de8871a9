#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;

// A template for objects: a function that fills a fresh root object (named `name`) with children and
// components. Instantiating runs it; cloning an object runs the prefab that built it.
struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;
};

using PrefabPtr = std::shared_ptr<const Prefab>;

inline PrefabPtr MakePrefab(std::string name, std::function<void(GameObject&)> build) {
    return std::make_shared<const Prefab>(Prefab{std::move(name), std::move(build)});
}

}  // namespace engine
