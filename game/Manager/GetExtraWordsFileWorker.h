#pragma once

#include <string>

#include "game/Manager/WordSet.h"
#include "game/Work/Worker.h"

namespace Ferlo {

// Builds the set of valid words from the word list's text: one word per line, trimmed, lower case.
class GetExtraWordsFileWorker : public Worker {
  public:
    ~GetExtraWordsFileWorker() override { Join(); }

    // The whole word list; set before the worker starts. The set keeps it, so it is empty afterwards.
    std::string wordFileContents;
    // The words; the worker's thread alone writes it until Stopped() reads true.
    WordSet allWords;

  protected:
    void Begin() override { allWords = {}; }
    // Parses the whole text at once, then stops.
    void DoWork() override;
};

}  // namespace Ferlo
