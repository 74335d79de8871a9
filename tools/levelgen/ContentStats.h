#pragma once

#include <filesystem>
#include <iosfwd>

#include "tools/levelgen/WordSource.h"

namespace levelgen {

// Figures that show how fair a content directory is to a player: how common each level's longest target is
// by band of levels, how the levels grow, the most repeated targets, levels holding more than one
// singular/plural pair, pairs of levels sharing half their targets, and British or Canadian spellings
// accepted as extra words; and how the words read to a player: the most repeated three-letter targets, the
// share of levels whose word using every letter is an -s, -ed or -ing form, targets with another spelling,
// targets a refusal list holds, accepted words without a definition, and targets whose gloss uses the word.
class ContentStats {
  public:
    // Returns a process exit code; the figures go to `out`.
    static int Print(const std::filesystem::path& contentDir, const WordSourcePaths& sources,
                     std::ostream& out);
};

}  // namespace levelgen
