#include "tools/levelgen/LevelMaker.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "tools/levelgen/LetterBag.h"

namespace levelgen {

namespace {

constexpr int BasesTried = 10;

std::string Upper(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string Lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// The player's first level: the swipe guide teaches on exactly these.
const std::string FirstLetters = "WON";
const std::vector<std::string> FirstWords = {"WON", "OWN", "NOW"};

}  // namespace

LevelMaker::LevelMaker(const WordSource& words, std::uint64_t seed)
    : source(words),
      seed(seed),
      layout(CrosswordLayout::Settings{}),
      basesByLength(WordSource::MaxLength + 1) {
    const auto& targets = source.Targets();
    for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
        byKey[LetterBag(targets[i].word).Key()].push_back(i);
        basesByLength[targets[i].word.size()].push_back(i);
    }
}

const std::vector<int>& LevelMaker::SubWords(int target) const {
    auto it = subWords.find(target);
    if (it != subWords.end()) {
        return it->second;
    }
    std::vector<int> found;
    for (const auto& key : LetterBag(source.Targets()[target].word).SubKeys(WordSource::MinLength)) {
        if (auto words = byKey.find(key); words != byKey.end()) {
            found.insert(found.end(), words->second.begin(), words->second.end());
        }
    }
    std::sort(found.begin(), found.end());
    return subWords.emplace(target, std::move(found)).first->second;
}

std::optional<Ferlo::LevelInfo> LevelMaker::Make(int number) {
    Rng rng = Rng::Stream(seed, static_cast<std::uint64_t>(number));
    LevelShape shape = LevelPlan::For(number);
    std::optional<Choice> choice;
    if (number == 1) {
        Choice first{Lower(FirstLetters), FirstWords, {}, 0};
        // The three words always fit; trials differ only in shape, so keep the first that places all.
        while (first.layout.words.size() < FirstWords.size()) {
            first.layout = layout.Build(FirstWords, rng);
        }
        choice = first;
    }
    while (!choice) {
        choice = Choose(shape, rng);
        if (choice) {
            break;
        }
        const LevelShape relaxed = LevelPlan::Relaxed(shape);
        if (relaxed.letters == shape.letters && relaxed.rankCeiling == shape.rankCeiling) {
            return std::nullopt;
        }
        shape = relaxed;
    }
    usedKeys.insert(LetterBag(choice->base).Key());
    return Finish(number, *choice, shape.list, rng);
}

std::optional<LevelMaker::Choice> LevelMaker::Choose(const LevelShape& shape, Rng& rng) {
    const auto& targets = source.Targets();
    std::vector<int> pool;
    for (int base : basesByLength[shape.letters]) {
        if (targets[base].rank > shape.rankCeiling ||
            usedKeys.contains(LetterBag(targets[base].word).Key())) {
            continue;
        }
        const auto& subs = SubWords(base);
        const auto usable = std::count_if(subs.begin(), subs.end(),
                                          [&](int s) { return targets[s].rank <= shape.rankCeiling; });
        if (usable >= shape.minWords) {
            pool.push_back(base);
        }
    }
    rng.Shuffle(pool);
    std::optional<Choice> best;
    int tried = 0;
    for (int base : pool) {
        if (tried == BasesTried) {
            break;
        }
        // Plurals make easy wheels (every noun twice); let them in less often.
        if (targets[base].word.back() == 's' && rng.Chance(0.6)) {
            continue;
        }
        ++tried;
        auto choice = Try(base, shape, rng);
        if (choice && (!best || choice->quality > best->quality)) {
            best = std::move(choice);
        }
        if (best && best->quality >= 1.0) {
            break;
        }
    }
    return best;
}

std::optional<LevelMaker::Choice> LevelMaker::Try(int base, const LevelShape& shape, Rng& rng) const {
    Choice choice;
    choice.base = source.Targets()[base].word;
    choice.words = PickWords(base, shape, rng);
    if (static_cast<int>(choice.words.size()) < shape.minWords) {
        return std::nullopt;
    }
    if (shape.list) {
        choice.quality = 1.0;
        return choice;
    }
    choice.layout = layout.Build(choice.words, rng);
    const Layout& l = choice.layout;
    if (static_cast<int>(l.words.size()) < shape.minWords || !CrosswordLayout::FitsArea(l)) {
        return std::nullopt;
    }
    const bool allPlaced = l.words.size() == choice.words.size();
    choice.words.clear();
    for (const auto& p : l.words) {
        choice.words.push_back(p.word);
    }
    // Good enough to stop looking (>= 1): every word placed and dense.
    choice.quality = l.Density() + (allPlaced ? 0.3 : 0.0) + layout.ScreenFill(l.letterCells, l.rows, l.cols);
    if (allPlaced && l.Density() >= 0.55) {
        choice.quality = std::max(choice.quality, 1.0);
    }
    return choice;
}

std::vector<std::string> LevelMaker::PickWords(int base, const LevelShape& shape, Rng& rng) const {
    const auto& targets = source.Targets();
    std::vector<std::pair<double, int>> ranked;
    for (int s : SubWords(base)) {
        if (s != base && targets[s].rank <= shape.rankCeiling) {
            // Common and long words first, with some chance in between so levels differ in feel.
            const double score =
                targets[s].rank / 10.0 - 0.6 * static_cast<double>(targets[s].word.size()) + 1.5 * rng.Real();
            ranked.emplace_back(score, s);
        }
    }
    std::sort(ranked.begin(), ranked.end());
    std::vector<std::string> words = {Upper(targets[base].word)};
    for (const auto& [score, s] : ranked) {
        if (static_cast<int>(words.size()) == shape.maxWords) {
            break;
        }
        words.push_back(Upper(targets[s].word));
    }
    return words;
}

std::string LevelMaker::WheelLetters(int number, const Choice& choice, Rng& rng) const {
    if (number == 1) {
        return FirstLetters;
    }
    std::string letters = Upper(choice.base);
    std::vector<char> shuffled(letters.begin(), letters.end());
    // Read around the wheel, the letters should not spell a target word outright.
    for (int attempt = 0; attempt < 20; ++attempt) {
        rng.Shuffle(shuffled);
        letters.assign(shuffled.begin(), shuffled.end());
        if (std::find(choice.words.begin(), choice.words.end(), letters) == choice.words.end()) {
            break;
        }
    }
    return letters;
}

void LevelMaker::AddCoins(std::vector<Ferlo::WordInfo>& words, Rng& rng) const {
    std::map<std::pair<int, int>, int> coverage;
    for (const auto& w : words) {
        for (int k = 0; k < w.Length(); ++k) {
            ++coverage[{w.IsVerticalOnBoard ? w.BoardRowStartIndex + k : w.BoardRowStartIndex,
                        w.IsVerticalOnBoard ? w.BoardColStartIndex : w.BoardColStartIndex + k}];
        }
    }
    // Coins lie on squares of one word only, so each coin belongs to exactly one word.
    std::vector<std::pair<int, int>> free;  // (word, letter)
    for (int i = 0; i < static_cast<int>(words.size()); ++i) {
        const auto& w = words[i];
        for (int k = 0; k < w.Length(); ++k) {
            const int r = w.IsVerticalOnBoard ? w.BoardRowStartIndex + k : w.BoardRowStartIndex;
            const int c = w.IsVerticalOnBoard ? w.BoardColStartIndex : w.BoardColStartIndex + k;
            if (coverage[{r, c}] == 1) {
                free.emplace_back(i, k);
            }
        }
    }
    const int coins = rng.Chance(0.35) ? 2 : 1;
    int firstWord = -1;
    for (int placed = 0; placed < coins && !free.empty();) {
        const std::size_t pick = rng.Below(free.size());
        const int word = free[pick].first;
        const int letter = free[pick].second;
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
        if (word == firstWord &&
            std::any_of(free.begin(), free.end(), [&](auto f) { return f.first != word; })) {
            continue;  // a second coin goes to another word when there is one
        }
        firstWord = word;
        words[word].CoinIndices.push_back(letter);
        std::sort(words[word].CoinIndices.begin(), words[word].CoinIndices.end());
        words[word].AwardCoins = true;
        ++placed;
    }
}

void LevelMaker::Define(Ferlo::WordInfo& info) const {
    if (auto definition = source.Dictionary().Define(Lower(info.Word))) {
        info.speech = definition->speech;
        info.explain = definition->explain;
        info.example = definition->example;
    }
}

Ferlo::LevelInfo LevelMaker::Finish(int number, const Choice& choice, bool list, Rng& rng) const {
    std::vector<Ferlo::WordInfo> words;
    if (list) {
        for (const auto& text : choice.words) {
            Ferlo::WordInfo info;
            info.Word = text;
            words.push_back(std::move(info));
        }
    } else {
        for (const auto& p : choice.layout.words) {
            Ferlo::WordInfo info;
            info.Word = p.word;
            info.SetPlacement(p.vertical, p.row, p.col);
            words.push_back(std::move(info));
        }
        AddCoins(words, rng);
    }
    for (auto& info : words) {
        Define(info);
    }
    const auto type = list ? Ferlo::LevelInfo::Type::List : Ferlo::LevelInfo::Type::Grid;
    return Ferlo::LevelInfo(std::to_string(number), type, WheelLetters(number, choice, rng), std::move(words),
                            choice.layout.rows, choice.layout.cols);
}

}  // namespace levelgen
