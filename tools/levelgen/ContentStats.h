#pragma once

#include <filesystem>
#include <iosfwd>

namespace levelgen {

// Figures that show how fair a content directory is to a player: how common each level's longest target is
// by band of levels, how the levels grow, the most repeated targets, levels holding more than one
// singular/plural pair, pairs of levels sharing half their targets, and British or Canadian spellings
// accepted as extra words.
class ContentStats {
  public:
    // Returns a process exit code; the figures go to `out`.
    static int Print(const std::filesystem::path& contentDir, const std::filesystem::path& scowlDir,
                     std::ostream& out);
};

}  // namespace levelgen
