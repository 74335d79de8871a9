#pragma once

#include <any>
#include <string>
#include <vector>

#include "../Screens/GameScreensFixture.h"
#include "game/Entity/CurrentLevel.h"
#include "game/Popup/DictionaryPop.h"

namespace Ferlo {

// The whole game scene with the dictionary popup as the game opens it: from the dictionary button of a level
// on the game screen, or through the popup manager with the input a list item or a board cell gives.
class DictionaryFixture : public GameScreensFixture {
  protected:
    DictionaryPop& Pop() const;
    std::string Text() const { return Pop().definition->GetText(); }
    bool LoadingShown() const { return Pop().loading->GetGameObject().ActiveSelf(); }

    void Open(const std::vector<std::any>& inData);
    // Closes the popup and lets it fade out.
    void Close();
    // Starts the level (its pack, chapter and index) on the game screen.
    CurrentLevel Play(int levelNumber);
    // The first level of the catalogue with exactly `words` target words.
    int LevelWithWords(std::size_t words);
    // The dictionary button explains the words found: the level's state records every target as found.
    static void MarkAllFound(const CurrentLevel& level);
    void TapDictionaryButton();
    // Steps frames, letting real time pass for replies on their way, until `done` holds; false after
    // `seconds` without.
    template <class Done>
    bool StepUntil(Done done, double seconds = 20);

    // Every word's expected block, as the popup appends it.
    static std::string Block(const std::string& word, const std::string& reply) {
        return DictionaryPop::WordHeader(word) + DictionaryPop::ParseExplainResult(reply);
    }

  private:
    void PauseForReplies() const;
};

template <class Done>
bool DictionaryFixture::StepUntil(Done done, double seconds) {
    for (int frame = 0; frame < int(seconds * 500) && !done(); ++frame) {
        h->Step();
        PauseForReplies();
    }
    return done();
}

}  // namespace Ferlo
