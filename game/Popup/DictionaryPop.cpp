/*
 * Turns the popup's input into word lookups and gathers the answers in one rich text. OnShowing
 * resets the view, then picks a path by the type and number of the input items: one word, a
 * level's found targets, or the words through a board cell. Each word gets its own GetWordExplain
 * routine, which waits for the reply, formats it and appends it as a block. The routines share the
 * definition text and a per-frame byte budget, so a reply may wait a frame before it is read.
 */
#include "game/Popup/DictionaryPop.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/RichText.h"
#include "game/Entity/CurrentLevel.h"
#include "game/Entity/LevelInfo.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Popup/DefinitionSource.h"
#include "game/Popup/DictionaryReply.h"

namespace Ferlo {

namespace {

// Works byte by byte. The lambda takes unsigned char because std::tolower is undefined for
// negative values, which a plain char above 127 can be.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Input item `index` as a word, if it is one (a null or absent word is none).
const WordInfo* WordAt(const std::vector<std::any>& inData, std::size_t index) {
    if (index >= inData.size()) {
        return nullptr;
    }
    // The pointer form of any_cast gives null for another type instead of throwing. The item must
    // hold exactly a const WordInfo*, and the cast yields a pointer to that pointer, hence the
    // extra dereference below.
    const auto* word = std::any_cast<const WordInfo*>(&inData[index]);
    return word ? *word : nullptr;
}

}  // namespace

void DictionaryPop::Initialize() {
    // The source is a scene service: made now, not by the first tap, because a service made while the frame's
    // systems run joins their list under the one running.
    DefinitionSource::Of(GetScene());
}

void DictionaryPop::OnShowing(const std::vector<std::any>& inData) {
    // Comes before the input is looked at: ExplainFoundTargets may hide the sign again at once,
    // and GetWordExplain hides it when a reply is read.
    SetLoadingShown(true);
    if (definition) {
        definition->SetText("");
    }
    if (inData.empty()) {
        engine::Log::Warning("[DictionaryPop] Opened without a word or a level.");
    } else if (const auto* word = std::any_cast<std::string>(&inData[0])) {
        StartRoutine(GetWordExplain(*word));
    } else if (const auto* level = std::any_cast<CurrentLevel>(&inData[0])) {
        // More than one item means a board cell was opened, even when both of its words are null.
        if (inData.size() > 1) {
            FetchFoundWords(inData);
        } else if (level->levelData && level->levelSaveData) {
            ExplainFoundTargets(*level);
        }
    } else {
        engine::Log::Warning("[DictionaryPop] Opened with something that is neither a word nor a level.");
    }
    if (titleName) {
        titleName->SetText(Title);
    }
    // Scrolling left over from an earlier showing is stopped first, so it cannot carry the content
    // away from the start position set here.
    if (wordText) {
        wordText->StopMovement();
        if (engine::RectTransform* content = wordText->Content()) {
            content->SetAnchoredPosition({0, 0});
        }
    }
}

// The level's target words the player has found; the others are what the hints sell.
void DictionaryPop::ExplainFoundTargets(const CurrentLevel& level) {
    bool any = false;
    for (const WordInfo& target : level.levelData->Words()) {
        if (level.levelSaveData->IsFound(target.Word)) {
            StartRoutine(GetWordExplain(target.Word));
            any = true;
        }
    }
    // No routine was started, so no reply will come to hide the loading sign; it has to be hidden
    // here.
    if (!any) {
        SetLoadingShown(false);
        if (definition) {
            definition->SetText(NothingFoundText);
        }
    }
}

// A board cell: the words through it that the player has found, the vertical one first.
void DictionaryPop::FetchFoundWords(const std::vector<std::any>& inData) {
    // This form of any_cast throws on another type; OnShowing has already matched the first item
    // as a CurrentLevel.
    const auto& level = std::any_cast<const CurrentLevel&>(inData[0]);
    for (std::size_t index : {1, 2}) {
        const WordInfo* word = WordAt(inData, index);
        if (word && level.levelSaveData && level.levelSaveData->IsFound(word->Word)) {
            StartRoutine(GetWordExplain(word->Word));
        }
    }
}

// The word is taken by value so that the coroutine keeps its own copy while it is suspended; the
// caller's string may be gone by then.
engine::Routine DictionaryPop::GetWordExplain(std::string word) {
    const std::string lower = Lower(word);
    engine::HttpRequest request = DefinitionSource::Of(GetScene()).Request(lower);
    co_await engine::Until{[&request] { return request.IsDone(); }};
    // True for the first reply of a frame, whatever its size, and for later ones while the bytes
    // already read are under the limit. With replies of 200, 100 and 1 KiB, the first two are read
    // together (200 is under 256) and the third waits for the next frame (300 is not).
    const auto mayRead = [this] {
        return replyReadFrame != GetScene().GetTime().FrameCount() || replyBytesThisFrame < FrameReplyBytes;
    };
    if (!mayRead()) {
        co_await engine::Until{mayRead};
    }
    const engine::HttpResponse& reply = request.Response();
    // The first reply read in a new frame starts the count again from zero.
    if (replyReadFrame != GetScene().GetTime().FrameCount()) {
        replyReadFrame = GetScene().GetTime().FrameCount();
        replyBytesThisFrame = 0;
    }
    replyBytesThisFrame += reply.body.size();
    SetLoadingShown(false);
    if (!definition) {
        co_return;
    }
    if (!reply.Succeeded()) {
        // Neither the address nor the error text: both may name the key.
        engine::Log::Warning("[DictionaryPop] No definitions for \"" + lower + "\": " +
                             (reply.IsNetworkError() ? std::string("network error")
                                                     : "HTTP status " + std::to_string(reply.status)));
        // Replaces the blocks already shown; a reply that succeeds later is appended after this
        // message.
        definition->SetText(NetErrorText);
        co_return;
    }
    AppendBlock(WordHeader(lower) + ParseExplainResult(reply.body));
}

// The caller must have checked that definition is set. Once the text ends with MoreText, later
// blocks are dropped, even ones that would fit. With 60,000 bytes shown, a block of 6,000 would
// make 66,000, over the limit of 65,536, so MoreText is added in its place.
void DictionaryPop::AppendBlock(const std::string& block) {
    const std::string& shown = definition->GetText();
    if (shown.ends_with(MoreText)) {
        return;
    }
    if (!shown.empty() && shown.size() + block.size() > MaxTextBytes) {
        definition->SetText(shown + MoreText);
        return;
    }
    definition->SetText(shown + block);
}

std::string DictionaryPop::WordHeader(std::string_view word) {
    return "<b><size=64><color='#242424'>" + Lower(word) + "</color></size></b>\r\n\r\n";
}

std::string DictionaryPop::ParseExplainResult(std::string_view json) {
    std::string out = "<color='#242424'>";
    // Left unset here because Parse writes it on every path, before the loop body first runs; it
    // is read only after the loop.
    DictionaryReply::Kind kind;
    int number = 0;
    for (const DictionaryReply::Entry& entry : DictionaryReply::Parse(json, kind)) {
        out += "<size=46>  " + std::to_string(++number) + ". </size>";
        out += "<size=46>(" + engine::RichText::Escape(entry.partOfSpeech) + ")</size>";
        out += "<size=46> " + engine::RichText::Escape(entry.definition) + "\r\n\r\n</size>";
    }
    if (kind != DictionaryReply::Kind::Entries) {
        out += std::string("<size=46>  ") +
               (kind == DictionaryReply::Kind::NoEntries ? NoDefinitionText : UnreadableText) +
               "\r\n\r\n</size>";
    }
    return out + "</color>";
}

void DictionaryPop::SetLoadingShown(bool shown) {
    if (loading) {
        loading->GetGameObject().SetActive(shown);
    }
}

}  // namespace Ferlo
