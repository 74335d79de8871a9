/*
 * Answers word lookups from a local file through the same request objects an HTTP call would use.
 * Request queues the word with its frame number, Tick runs Deliver in the Input phase, and Deliver
 * fills in the response and then runs the callback. Nothing is answered until the shared fileReady
 * flag is true, and the first answer is what loads the file through Dictionary.
 */
#include "game/Popup/OfflineDefinitions.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"

namespace Ferlo {

OfflineDefinitions::OfflineDefinitions(engine::Scene& scene) : scene(scene) {}

engine::HttpRequest OfflineDefinitions::Request(const std::string& word) {
    if (!fileReady) {
        // A null pointer means nothing was asked yet, so the wait for the file is set up once.
        // With no resource service the flag goes up at once, and words get empty answers instead
        // of waiting for ever.
        fileReady = std::make_shared<bool>(false);
        const engine::Resources* resources = scene.FindService<engine::Resources>();
        if (resources) {
            resources->WhenReady(ResourcePath, [ready = fileReady] { *ready = true; });
        } else {
            *fileReady = true;
        }
    }
    auto state = std::make_shared<engine::HttpRequestState>();
    pending.push_back({state, word, scene.GetTime().FrameCount()});
    return engine::HttpRequest(std::move(state));
}

void OfflineDefinitions::Tick(engine::FramePhase phase) {
    if (phase == engine::FramePhase::Input) {
        Deliver();
    }
}

const OfflineDictionary& OfflineDefinitions::Dictionary() {
    if (!dictionary) {
        const engine::Resources* resources = scene.FindService<engine::Resources>();
        std::optional<std::string> text = resources ? resources->LoadText(ResourcePath) : std::nullopt;
        if (!text) {
            engine::Log::Error(std::string("[DictionaryPop] The offline dictionary \"") + ResourcePath +
                               "\" is missing from the content; words are shown without definitions.");
        }
        // Filled even when the load failed, so later words repeat neither the read nor the error.
        dictionary.emplace(text ? std::move(*text) : std::string());
    }
    return *dictionary;
}

void OfflineDefinitions::Deliver() {
    if (!fileReady || !*fileReady) {
        return;
    }
    const int now = scene.GetTime().FrameCount();
    // Taken out first: a callback may ask for the next word.
    std::vector<Pending> due;
    std::vector<Pending> waiting;
    // A request made in frame 10 is answered in frame 11 at the earliest. Cancelled requests enter
    // neither list and are dropped here.
    for (Pending& p : pending) {
        if (!p.state->cancelled) {
            (p.frame < now ? due : waiting).push_back(std::move(p));
        }
    }
    pending = std::move(waiting);
    for (Pending& p : due) {
        if (p.state->cancelled) {
            continue;  // an earlier callback in this frame dropped it
        }
        p.state->response = {200, Dictionary().Reply(p.word), {}};
        p.state->done = true;
        auto onDone = std::move(p.state->onDone);
        // Cleared before the call, so the state no longer holds the callback while it runs.
        p.state->onDone = nullptr;
        if (onDone) {
            onDone(p.state->response);
        }
    }
}

}  // namespace Ferlo
