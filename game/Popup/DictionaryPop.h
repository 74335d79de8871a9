#pragma once

#include <any>
#include <cstddef>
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
    static constexpr const char* NoDefinitionText = "No definition found.";
    static constexpr const char* UnreadableText = "The dictionary's answer could not be read.";
    // Markup kept in the text: a level's words take a few kilobytes each; a block that would pass it is left
    // out (unless it is the first), with MoreText said once, so the text laid out stays small.
    static constexpr std::size_t MaxTextBytes = 64 * 1024;
    static constexpr const char* MoreText =
        "<size=46><color='#242424'>  More definitions are not shown.</color></size>";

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
    // A reply as numbered entries: "  1. (noun) definition", each followed by a blank line; a reply without
    // any says so. What the reply holds is shown as text, never as markup.
    static std::string ParseExplainResult(std::string_view json);

  private:
    // Appends a word's block, unless the text would pass MaxTextBytes.
    void AppendBlock(const std::string& block);

    void FetchFoundWords(const std::vector<std::any>& inData);
    void ExplainFoundTargets(const CurrentLevel& level);
    void SetLoadingShown(bool shown);

    // Replies that arrive together are read in the same frame only while their bodies stay under
    // FrameReplyBytes (the first is always read): ordinary replies all show at once, and a burst of huge
    // ones is spread over frames, so the window stays responsive however many come at once.
    static constexpr std::size_t FrameReplyBytes = 256 * 1024;
    int replyReadFrame = -1;
    std::size_t replyBytesThisFrame = 0;
};

}  // namespace Ferlo
