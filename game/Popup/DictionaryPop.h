#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/Popup/Popup.h"

namespace Ferlo {

class CurrentLevel;

// "dictionary": the definitions of one or more words in one scrolling rich text. Each word is asked for on
// its own (from the online service or the offline dictionary, see DefinitionSource); its block is appended
// when its reply arrives, so blocks appear in the order replies do.
//
// Input: [a word as text], [the CurrentLevel] for the level's target words already found, or [the
// CurrentLevel, the vertical WordInfo through a cell or null, the horizontal one or null] for those of them
// already found.
class DictionaryPop : public Popup {
  public:
    static constexpr const char* Title = "Definition";
    // Opened from the level before any of its words is found: the answers are not given away.
    static constexpr const char* NothingFoundText =
        "<size=50><color='#242424'>Find a word first: the words you find can be looked up here, or by "
        "tapping "
        "them on the board.</color></size>";
    static constexpr const char* NetErrorText =
        "<size=50><color='#242424'>Sorry, net error. Please try later</color></size>";

    // Configured.
    engine::Handle<engine::Text> titleName;
    engine::Handle<engine::Text> definition;
    engine::Handle<engine::ScrollView> wordText;
    engine::Handle<engine::RectTransform> loading;

    void Initialize() override;
    void OnShowing(const std::vector<std::any>& inData) override;
    // Fetches one word and appends its block (or, when the request fails, replaces the text with the error).
    engine::Routine GetWordExplain(std::string word);

    // The word's heading: the word in lower case, large and bold.
    static std::string WordHeader(std::string_view word);
    // A reply as numbered entries: "  1. (noun) definition", each followed by a blank line.
    static std::string ParseExplainResult(std::string_view json);

  private:
    void FetchFoundWords(const std::vector<std::any>& inData);
    void ExplainFoundTargets(const CurrentLevel& level);
    void SetLoadingShown(bool shown);
};

}  // namespace Ferlo
