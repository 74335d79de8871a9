#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Listeners of one widget event (a click, a new slider value). Listeners run in the order they were added; a
// listener may add or remove listeners while the event runs, which takes effect from the next event.
template <class... Args>
class CallbackList {
  public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners.push_back({nextId, std::move(listener)});
        return nextId++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    size_t Count() const { return listeners.size(); }

    void Invoke(Args... args) const {
        if (listeners.empty()) {
            return;
        }
        std::vector<Entry> running = listeners;
        for (const Entry& e : running) {
            e.listener(args...);
        }
    }

  private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners;
    int nextId = 1;
};

}  // namespace engine
