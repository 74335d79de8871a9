// levelgen: writes the game's level content into the directory it is given, shows one level file in plain
// text, or prints the fairness figures of a content directory.
//
//   levelgen --out DIR [--seed N] [--levels N] [--key KEY] [--jobs N]
//   levelgen decode FILE [--key KEY]
//   levelgen stats DIR

#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/Entity/LevelInfo.h"
#include "tools/levelgen/ContentStats.h"
#include "tools/levelgen/Generator.h"

namespace {

int Usage() {
    std::cerr << "usage: levelgen --out DIR [--seed N] [--levels N] [--key KEY] [--jobs N]\n"
                 "       levelgen decode FILE [--key KEY]\n"
                 "       levelgen stats DIR\n";
    return 2;
}

template <class T>
bool ParseNumber(std::string_view text, T& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

int Decode(const std::string& file, const Ferlo::LevelCipher& cipher) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "levelgen: cannot read " << file << "\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const auto level = Ferlo::LevelInfo::FromText(file, text.str(), cipher);
    if (level.HasContentError()) {
        std::cerr << "levelgen: " << file << ": " << level.ContentError() << "\n";
        return 1;
    }
    std::cout << level.ToFileText(nullptr);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "stats") {
        return args[1].empty()
                   ? Usage()
                   : levelgen::ContentStats::Print(args[1], levelgen::WordSourcePaths{}, std::cout);
    }
    levelgen::GeneratorOptions options;
    // Generation writes only into a directory named on the command line, and a decode never falls back to
    // generating: a mistyped command must not overwrite content.
    bool decoding = false;
    std::string decodeFile;
    bool outGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "decode" && i == 0) {
            if (!hasValue) {
                return Usage();
            }
            decoding = true;
            decodeFile = args[++i];
        } else if (arg == "--key" && hasValue) {
            options.cipher.key = args[++i];
        } else if (arg == "--out" && hasValue && !args[i + 1].empty()) {
            options.outDir = args[++i];
            outGiven = true;
        } else if (arg == "--seed" && hasValue) {
            if (!ParseNumber(args[++i], options.seed)) {
                return Usage();
            }
        } else if (arg == "--levels" && hasValue) {
            if (!ParseNumber(args[++i], options.levels) || options.levels < 1) {
                return Usage();
            }
        } else if (arg == "--jobs" && hasValue) {
            if (!ParseNumber(args[++i], options.threads) || options.threads < 1) {
                return Usage();
            }
        } else {
            return Usage();
        }
    }
    if (decoding) {
        return decodeFile.empty() || outGiven ? Usage() : Decode(decodeFile, options.cipher);
    }
    if (!outGiven) {
        return Usage();
    }
    return levelgen::Generator(std::move(options)).Run(std::cout);
}
