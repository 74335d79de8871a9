// Feeds arbitrary bytes to the dictionary popup as a service reply: formatting it must never fail, must keep
// its colour frame, and must number exactly the entries the reader kept. The same bytes as an offline
// dictionary file must answer any word with a reply the reader accepts.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "game/Popup/DictionaryPop.h"
#include "game/Popup/DictionaryReply.h"
#include "game/Popup/OfflineDictionary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string shown = Ferlo::DictionaryPop::ParseExplainResult(bytes);
    if (!shown.starts_with("<color='#242424'>") || !shown.ends_with("</color>")) {
        std::abort();
    }
    const auto entries = Ferlo::DictionaryReply::Parse(bytes);
    const std::string last = "<size=46>  " + std::to_string(entries.size()) + ". </size>";
    if (!entries.empty() && shown.find(last) == std::string::npos) {
        std::abort();
    }
    for (const auto& entry : entries) {
        if (entry.partOfSpeech.empty()) {
            std::abort();
        }
    }

    // The first word of the bytes as a file, asked of the file made of them.
    const Ferlo::OfflineDictionary dictionary{std::string(bytes)};
    const std::string word(bytes.substr(0, bytes.find('\t')));
    const nlohmann::json reply = nlohmann::json::parse(dictionary.Reply(word), nullptr, false);
    if (!reply.is_array()) {
        std::abort();
    }
    return 0;
}
