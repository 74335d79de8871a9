#pragma once

#include <string>
#include <unordered_set>

#include "game/Work/Worker.h"

namespace Ferlo {

// Builds the set of valid words from the word list's text: one word per line, trimmed, lower case.
class GetExtraWordsFileWorker : public Worker {
  public:
    ~GetExtraWordsFileWorker() override { Join(); }

    // The whole word list; set before the worker starts.
    std::string wordFileContents;
    // The words; the worker's thread alone writes it until Stopped() reads true.
    std::unordered_set<std::string> allWords;

  protected:
    void Begin() override { allWords.clear(); }
    // Parses the whole text at once, then stops.
    void DoWork() override;
};

}  // namespace Ferlo
