/*
 * Turns a word into one GET on the dictionary service: the word is escaped into a single path
 * segment and set between the fixed path and the query. The key goes last, which is why Query has
 * to end in "api_key=".
 */
#include "game/Popup/OnlineDefinitions.h"

#include "engine/core/Scene.h"
#include "engine/net/HttpClient.h"
#include "game/Popup/DictionarySettings.h"

namespace Ferlo {

namespace {

constexpr const char* WordPath = "/v4/word.json/";
constexpr const char* Query =
    "/definitions?limit=200&includeRelated=false&useCanonical=false&includeTags=false"
    "&sourceDictionaries=wiktionary&api_key=";

std::string PathSegment(std::string_view word) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : word) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain) {
            out += c;
        } else {
            // Where char is signed, a byte above 0x7F is negative and would index Hex out of
            // bounds. As unsigned, 0xC3 splits into 12 and 3 and gives "%C3".
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += Hex[byte >> 4];
            out += Hex[byte & 15];
        }
    }
    return out;
}

}  // namespace

OnlineDefinitions::OnlineDefinitions(engine::Scene& scene)
    : client(scene.Service<engine::HttpClient>()), settings(scene.Service<DictionarySettings>()) {}

engine::HttpRequest OnlineDefinitions::Request(const std::string& word) {
    return client.Get(RequestUrl(settings, word));
}

std::string OnlineDefinitions::RequestUrl(const DictionarySettings& settings, std::string_view word) {
    return settings.baseAddress + WordPath + PathSegment(word) + Query + settings.apiKey;
}

}  // namespace Ferlo
