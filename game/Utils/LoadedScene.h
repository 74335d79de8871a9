#pragma once

namespace engine {
class Scene;
}

namespace Ferlo {

// The scene whose objects the game's singletons search when a manager is asked for before it has registered
// itself. A manager cannot tell which scene to search from the outside (it may not exist yet), so whoever
// creates the game scene (the app, a test) opens one Scope for it: this is the one piece of global state the
// game keeps besides the singletons themselves. Scopes nest and restore the previous scene when they end.
class LoadedScene {
  public:
    static engine::Scene* Get() { return current; }

    class Scope {
      public:
        explicit Scope(engine::Scene& scene) : previous(current) { current = &scene; }
        ~Scope() { current = previous; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        engine::Scene* previous;
    };

  private:
    static inline engine::Scene* current = nullptr;
};

}  // namespace Ferlo
