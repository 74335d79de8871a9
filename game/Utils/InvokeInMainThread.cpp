/*
 * Passes tasks to the scene's per-frame update. Action appends a task and its argument to the
 * queues of a single instance, and Update runs them in the order they were queued.
 * GenerateInstance has to come before the first Action, and it needs a loaded scene.
 */
#include "game/Utils/InvokeInMainThread.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/Utils/LoadedScene.h"

namespace Ferlo {

void InvokeInMainThread::GenerateInstance() {
    // A repeated call keeps the existing instance and whatever it has queued.
    if (instance) {
        return;
    }
    engine::Scene* scene = LoadedScene::Get();
    if (!scene) {
        engine::Log::Error("[InvokeInMainThread] there is no loaded scene to hold the instance");
        return;
    }
    // The scene is the whole game, so the object lives until the game ends.
    auto& component = scene->CreateObject("InvokeInMainThread").AddComponent<InvokeInMainThread>();
    instance = &component;
    component.Initilize();
}

void InvokeInMainThread::Action(Task action, std::any arg) {
    if (InvokeInMainThread* target = instance.Get()) {
        target->QueueAction(std::move(action), std::move(arg));
    } else {
        engine::Log::Error(
            "[InvokeInMainThread] an action was queued before GenerateInstance(); it is dropped");
    }
}

// Entry i of args belongs to entry i of actions, so both lists are changed together under one
// lock.
void InvokeInMainThread::QueueAction(InvokeInMainThread::Task action, std::any arg) {
    std::lock_guard lock(lockObj);
    actions.push_back(std::move(action));
    args.push_back(std::move(arg));
}

void InvokeInMainThread::Initilize() {
    std::lock_guard lock(lockObj);
    actions.clear();
    args.clear();
}

void InvokeInMainThread::Update() {
    // Held while the tasks run, so another thread that queues an action waits until the queue is
    // empty.
    std::lock_guard lock(lockObj);
    while (!actions.empty()) {
        // Taken off both queues before the call, so a task that throws is not run again.
        InvokeInMainThread::Task action = std::move(actions.front());
        std::any arg = std::move(args.front());
        actions.erase(actions.begin());
        args.erase(args.begin());
        // A failing action is reported and dropped; the rest of the queue still runs.
        try {
            if (action) {
                action(arg);
            }
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("[InvokeInMainThread] a queued action failed: ") + e.what());
        } catch (...) {
            engine::Log::Error("[InvokeInMainThread] a queued action failed");
        }
    }
}

}  // namespace Ferlo
