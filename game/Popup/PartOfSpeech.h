#pragma once

namespace Ferlo {

// The offline definitions mark each sense's part of speech with WordNet's letter; this is the name a
// definition reply gives it, shared by the level generator that writes the file and the game that reads it.
// Nothing for a letter that is not one of them.
constexpr const char* PartOfSpeechName(char letter) {
    switch (letter) {
        case 'n':
            return "noun";
        case 'v':
            return "verb";
        case 'a':
            return "adjective";
        case 'r':
            return "adverb";
        default:
            return nullptr;
    }
}

}  // namespace Ferlo
