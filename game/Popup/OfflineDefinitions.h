#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/net/HttpRequestState.h"
#include "game/Popup/DefinitionSource.h"
#include "game/Popup/OfflineDictionary.h"

namespace Ferlo {

// Answers from the offline dictionary ("definitions" among the content's resources, read at the first
// request) the way the HTTP client answers from the service: at the start of a later frame, on the main
// thread, with status 200 and the reply as its body. Where the content is fetched when needed (a page),
// the answers wait until the file has arrived instead of the game waiting for it. A word it does not know
// gets an empty array; without the file every word does, and the log says why once.
class OfflineDefinitions : public DefinitionSource, public engine::SceneSystem {
  public:
    static constexpr const char* ResourcePath = "definitions";

    explicit OfflineDefinitions(engine::Scene& scene);

    engine::HttpRequest Request(const std::string& word) override;
    void Tick(engine::FramePhase phase) override;

  private:
    struct Pending {
        std::shared_ptr<engine::HttpRequestState> state;
        std::string word;
        int frame;  // the frame it was asked in
    };

    const OfflineDictionary& Dictionary();
    void Deliver();

    engine::Scene& scene;
    std::optional<OfflineDictionary> dictionary;
    // Set once the file can be read without waiting; shared with the resources' callback, which may come
    // after this is gone.
    std::shared_ptr<bool> fileReady;
    std::vector<Pending> pending;
};

}  // namespace Ferlo
