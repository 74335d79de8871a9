#pragma once

#include <string>
#include <string_view>

#include "game/Popup/DefinitionSource.h"

namespace engine {
class HttpClient;
}

namespace Ferlo {

struct DictionarySettings;

// The online dictionary service: one GET per word through the scene's HTTP client, which applies its own
// limits on size and time (the request adds none). The request URL carries the API key, so it is never
// logged.
class OnlineDefinitions : public DefinitionSource {
  public:
    explicit OnlineDefinitions(engine::Scene& scene);

    engine::HttpRequest Request(const std::string& word) override;

    // base address + "/v4/word.json/" + word + "/definitions?...&api_key=" + key. Anything in the word but
    // letters and digits is percent-encoded, so a word can only ever name a word.
    static std::string RequestUrl(const DictionarySettings& settings, std::string_view word);

  private:
    engine::HttpClient& client;
    const DictionarySettings& settings;
};

}  // namespace Ferlo
