#pragma once

#include <any>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Component.h"

namespace Ferlo {

// Lets any thread hand an action to the main thread: queued actions run, in queue order, during the next
// frame's update of the one instance.
class InvokeInMainThread : public engine::Component {
  public:
    using Task = std::function<void(const std::any&)>;

    // Creates the instance on an object of its own in the loaded scene, once; main thread only.
    static void GenerateInstance();
    // Queues on the instance; logged and dropped when there is none.
    static void Action(Task action, std::any arg);
    static InvokeInMainThread* Instance() { return instance.Get(); }

    // Callable from any thread.
    void QueueAction(Task action, std::any arg);

  protected:
    void Update() override;

  private:
    void Initilize();

    static inline engine::Handle<InvokeInMainThread> instance;
    // Guards both lists. Recursive, so an action may queue another, which runs in the same drain.
    static inline std::recursive_mutex lockObj;

    std::vector<Task> actions;
    std::vector<std::any> args;  // the argument of the action at the same position
};

}  // namespace Ferlo
