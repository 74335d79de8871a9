#pragma once

namespace engine {

class Scene;

// Every object in the scene, inactive ones included. Tests and benchmarks compare it before and after a
// change to show that pooled objects are reused rather than made again.
int CountObjects(const Scene& scene);

}  // namespace engine
