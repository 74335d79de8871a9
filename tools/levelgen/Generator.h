#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>

#include "game/Utils/LevelCipher.h"
#include "tools/levelgen/WordSource.h"

namespace levelgen {

struct GeneratorOptions {
    std::uint64_t seed = 20240611;
    int levels = 6200;
    int threads = 0;  // 0: one per core; the output is the same for any number
    std::filesystem::path outDir;
    Ferlo::LevelCipher cipher;
    WordSourcePaths sources;
};

// Writes a whole content directory: the level files, catalogue.json and words.txt. The same options always
// produce the same bytes.
class Generator {
  public:
    explicit Generator(GeneratorOptions options) : options(std::move(options)) {}

    // Progress and statistics go to `report`; returns a process exit code.
    int Run(std::ostream& report) const;

  private:
    GeneratorOptions options;
};

}  // namespace levelgen
