#pragma once

#include <string>

#include "engine/net/HttpRequest.h"

namespace engine {
class Scene;
}

namespace Ferlo {

// Where the dictionary popup gets a word's definitions: the online dictionary service or the offline
// dictionary. Either way the reply arrives on a later frame, on the main thread, in the service's format (a
// JSON array of entries with "text", "partOfSpeech" and "sourceDictionary"), so the popup cannot tell them
// apart.
class DefinitionSource {
  public:
    virtual ~DefinitionSource() = default;

    // `word` in lower case. Dropping the handle cancels the request.
    virtual engine::HttpRequest Request(const std::string& word) = 0;

    // The source the scene's settings choose: the service when it has an address, else the offline
    // dictionary.
    static DefinitionSource& Of(engine::Scene& scene);
};

}  // namespace Ferlo
