#include "tools/levelgen/LevelMaker.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>

#include "tools/levelgen/LetterBag.h"
#include "tools/levelgen/TargetForms.h"

namespace levelgen {

namespace {

constexpr int BasesTried = 10;
// Bases whose words are used up or repeat an earlier level fail fast; this many may fail before giving up.
constexpr int BasesFailing = 60;
// A word is a target in at most this share of the levels so far, and a handful of times in the first ones.
constexpr double UseShare = 0.02;
constexpr int MinUseCap = 4;
// Three-letter words are the crossword filler ("doe", "err"): half that share.
constexpr double ShortUseShare = 0.01;
constexpr std::size_t ShortLength = 3;
// The word using every letter is an -s, -ed or -ing form only where no base word fits the level's shape; at
// most this share of the levels so far takes a rarer base word in place of an inflection.
constexpr double RarerBaseShare = 0.015;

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
// The second level's wheel reads as it always has, so guides and players see the same letters.
const std::string SecondLetters = "ETA";

}  // namespace

LevelMaker::LevelMaker(const WordSource& words, std::uint64_t seed, WorkerPool& pool)
    : source(words),
      seed(seed),
      layout(CrosswordLayout::Settings{}, pool),
      basesByLength(WordSource::MaxLength + 1) {
    const auto& targets = source.Targets();
    const int count = static_cast<int>(targets.size());
    std::vector<std::vector<int>> byKey;  // key number -> target indices
    for (int i = 0; i < count; ++i) {
        const auto [it, added] =
            keyNumbers.emplace(LetterBag(targets[i].word).Key(), static_cast<int>(keyNumbers.size()));
        if (added) {
            byKey.emplace_back();
        }
        keyOf.push_back(it->second);
        byKey[static_cast<std::size_t>(it->second)].push_back(i);
        basesByLength[targets[i].word.size()].push_back(i);
    }
    usedKeys.assign(byKey.size(), false);
    baseWordRank.assign(byKey.size(), std::numeric_limits<int>::max());
    subWords.resize(targets.size());
    subRanks.resize(targets.size());
    pool.Run(count, [&](int, int target) {
        auto& found = subWords[static_cast<std::size_t>(target)];
        for (const auto& key :
             LetterBag(targets[static_cast<std::size_t>(target)].word).SubKeys(WordSource::MinLength)) {
            if (auto number = keyNumbers.find(key); number != keyNumbers.end()) {
                const auto& same = byKey[static_cast<std::size_t>(number->second)];
                found.insert(found.end(), same.begin(), same.end());
            }
        }
        std::sort(found.begin(), found.end());
        auto& ranks = subRanks[static_cast<std::size_t>(target)];
        for (int s : found) {
            ranks.push_back(targets[static_cast<std::size_t>(s)].rank);
        }
        std::sort(ranks.begin(), ranks.end());
    });
    // What the level files say of each target; and the commonest full-length word of each set of letters
    // that is no inflection ("stone" beside "notes").
    std::vector<char> inflected(targets.size(), 0);
    definitions.resize(targets.size());
    pool.Run(count, [&](int, int target) {
        definitions[static_cast<std::size_t>(target)] =
            source.Define(targets[static_cast<std::size_t>(target)].word);
        inflected[static_cast<std::size_t>(target)] =
            TargetForms::IsInflection(source.Dictionary(), targets[static_cast<std::size_t>(target)].word)
                ? 1
                : 0;
    });
    for (int i = 0; i < count; ++i) {
        const auto& target = targets[static_cast<std::size_t>(i)];
        if (inflected[static_cast<std::size_t>(i)] == 0) {
            int& rank = baseWordRank[static_cast<std::size_t>(keyOf[static_cast<std::size_t>(i)])];
            rank = std::min(rank, target.rank);
        }
    }
}

int LevelMaker::UseCap(int number, std::size_t length) {
    return std::max(MinUseCap, static_cast<int>((length == ShortLength ? ShortUseShare : UseShare) * number));
}

bool LevelMaker::SharesHalfWithEarlier(const std::vector<std::string>& words) const {
    std::vector<int> shared(levelSizes.size(), 0);  // by earlier level
    for (const auto& word : words) {
        if (auto it = levelsOfWord.find(word); it != levelsOfWord.end()) {
            for (int level : it->second) {
                const int size = std::min(levelSizes[level], static_cast<int>(words.size()));
                if (2 * ++shared[level] >= size) {
                    return true;
                }
            }
        }
    }
    return false;
}

void LevelMaker::Record(const Ferlo::LevelInfo& level) {
    // The same index must lead to the level's size and stand in the history of its words.
    const int index = static_cast<int>(levelSizes.size());
    levelSizes.push_back(static_cast<int>(level.Words().size()));
    for (const auto& w : level.Words()) {
        levelsOfWord[w.Word].push_back(index);
    }
}

int LevelMaker::Usable(int base, int rankCeiling) const {
    const auto& ranks = subRanks[static_cast<std::size_t>(base)];
    return static_cast<int>(std::upper_bound(ranks.begin(), ranks.end(), rankCeiling) - ranks.begin());
}

std::optional<Ferlo::LevelInfo> LevelMaker::Make(int number) {
    Rng rng = Rng::Stream(seed, static_cast<std::uint64_t>(number));
    current = number;
    LevelShape shape = LevelPlan::For(number, rng.Real());
    std::optional<Choice> choice;
    if (number == 1) {
        Choice first{Lower(FirstLetters), FirstWords, {}, 0};
        // The three words always fit; trials differ only in shape, so keep the first that places all.
        while (first.layout.words.size() < FirstWords.size()) {
            first.layout = layout.Build(FirstWords, rng);
        }
        choice = first;
    }
    bool fewerTried = false;
    while (!choice) {
        choice = Choose(shape, rng, false);
        if (!choice) {
            // Once rarer words may use every letter, a rarer base word comes before an inflection now and
            // then, few enough that rarer words still come in gently.
            const LevelShape rarer = LevelPlan::Relaxed(shape);
            if (LevelPlan::RareKeyShare(number) > 0 && rarer.letters == shape.letters &&
                rarer.keyRankCeiling != shape.keyRankCeiling && rarerBaseWords < RarerBaseShare * number) {
                choice = Choose(rarer, rng, false);
                rarerBaseWords += choice ? 1 : 0;
            }
            if (!choice) {
                choice = Choose(shape, rng, true);
            }
        }
        if (choice) {
            break;
        }
        const LevelShape relaxed = LevelPlan::Relaxed(shape);
        if (relaxed.letters == shape.letters && relaxed.keyRankCeiling == shape.keyRankCeiling &&
            relaxed.minWords == shape.minWords) {
            if (fewerTried || shape.letters != WordSource::MaxLength) {
                return std::nullopt;
            }
            fewerTried = true;
            shape = LevelPlan::Fewer(shape);
            continue;
        }
        shape = relaxed;
    }
    if (auto key = keyNumbers.find(LetterBag(choice->base).Key()); key != keyNumbers.end()) {
        usedKeys[static_cast<std::size_t>(key->second)] = true;
    }
    auto level = Finish(number, *choice, shape.list, rng);
    Record(level);
    return level;
}

std::optional<LevelMaker::Choice> LevelMaker::Choose(const LevelShape& shape, Rng& rng,
                                                     bool inflectedAllowed) {
    const auto& targets = source.Targets();
    // What makes a base fit a shape never changes, only which letters are used; the bases of each shape are
    // found once and those whose letters a level took are dropped as they are met.
    const BasesKey fitting = {shape.letters, shape.keyRankCeiling, shape.rankCeiling, shape.minWords,
                              inflectedAllowed ? 1 : 0};
    auto [known, added] = basesOfShape.try_emplace(fitting);
    if (added) {
        for (int base : basesByLength[static_cast<std::size_t>(shape.letters)]) {
            const auto key = static_cast<std::size_t>(keyOf[static_cast<std::size_t>(base)]);
            if (targets[base].rank <= shape.keyRankCeiling &&
                (inflectedAllowed || baseWordRank[key] <= shape.keyRankCeiling) &&
                Usable(base, shape.rankCeiling) >= shape.minWords) {
                known->second.push_back(base);
            }
        }
    }
    std::erase_if(known->second, [&](int base) {
        return usedKeys[static_cast<std::size_t>(keyOf[static_cast<std::size_t>(base)])];
    });
    std::vector<int> pool = known->second;
    rng.Shuffle(pool);
    std::optional<Choice> best;
    int tried = 0;
    int failed = 0;
    for (int base : pool) {
        if (tried == BasesTried || failed == BasesFailing) {
            break;
        }
        // Plurals make easy wheels (every noun twice); let them in less often.
        if (targets[base].word.back() == 's' && rng.Chance(0.6)) {
            continue;
        }
        auto choice = Try(base, shape, rng);
        ++(choice ? tried : failed);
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
    if (static_cast<int>(choice.words.size()) < shape.minWords || SharesHalfWithEarlier(choice.words)) {
        return std::nullopt;
    }
    if (shape.list) {
        // A list needs no board, so its layout stays empty, and this quality ends the search in
        // Choose at once.
        choice.quality = 1.0;
        return choice;
    }
    choice.layout = layout.Build(choice.words, rng);
    const Layout& l = choice.layout;
    // Build merely marks down a poor shape and may leave words out, so both are checked here.
    if (static_cast<int>(l.words.size()) < shape.minWords || !CrosswordLayout::FitsArea(l)) {
        return std::nullopt;
    }
    const bool allPlaced = l.words.size() == choice.words.size();
    choice.words.clear();
    for (const auto& p : l.words) {
        choice.words.push_back(p.word);
    }
    // Words left off the board make the level smaller, which can lower the half mark, so the test
    // is repeated on the words really placed.
    if (SharesHalfWithEarlier(choice.words)) {
        return std::nullopt;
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
    for (int s : subWords[static_cast<std::size_t>(base)]) {
        // A word as long as the base uses every letter too, and is held to the same commonness.
        const int ceiling =
            targets[s].word.size() == targets[base].word.size() ? shape.keyRankCeiling : shape.rankCeiling;
        if (s != base && targets[s].rank <= ceiling) {
            // Common and long words first, with some chance in between so levels differ in feel.
            const double score =
                targets[s].rank / 10.0 - 0.6 * static_cast<double>(targets[s].word.size()) + 1.5 * rng.Real();
            ranked.emplace_back(score, s);
        }
    }
    std::sort(ranked.begin(), ranked.end());

    auto used = [&](const std::string& upper) {
        auto it = levelsOfWord.find(upper);
        return it == levelsOfWord.end() ? 0 : static_cast<int>(it->second.size());
    };
    std::vector<std::string> words = {Upper(targets[base].word)};
    int pairs = 0;
    // Words shared with each earlier level so far; a word that would bring one to half is passed over.
    std::vector<int> shared(levelSizes.size(), 0);
    auto tooShared = [&](const std::string& upper) {
        auto it = levelsOfWord.find(upper);
        if (it == levelsOfWord.end()) {
            return false;
        }
        return std::any_of(it->second.begin(), it->second.end(), [&](int level) {
            const int size = std::min(levelSizes[level], shape.minWords);
            return 2 * (shared[level] + 1) >= size;
        });
    };
    auto share = [&](const std::string& upper) {
        if (auto it = levelsOfWord.find(upper); it != levelsOfWord.end()) {
            for (int level : it->second) {
                ++shared[level];
            }
        }
    };
    share(words.front());
    for (const auto& [score, s] : ranked) {
        if (static_cast<int>(words.size()) == shape.maxWords) {
            break;
        }
        std::string word = Upper(targets[s].word);
        if (used(word) >= UseCap(current, word.size()) || tooShared(word)) {
            continue;
        }
        // One singular/plural pair per level at most; the other plurals stay extra words.
        const std::string lower = targets[s].word;
        const int newPairs =
            static_cast<int>(std::count_if(words.begin(), words.end(), [&](const std::string& w) {
                const std::string other = Lower(w);
                return TargetForms::IsPluralOf(other, lower) || TargetForms::IsPluralOf(lower, other);
            }));
        if (pairs + newPairs > 1) {
            continue;
        }
        pairs += newPairs;
        share(word);
        words.push_back(std::move(word));
    }
    return words;
}

std::string LevelMaker::WheelLetters(int number, const Choice& choice, Rng& rng) const {
    if (number == 1) {
        return FirstLetters;
    }
    std::string letters = Upper(choice.base);
    if (number == 2 && LetterBag(choice.base).Key() == LetterBag(Lower(SecondLetters)).Key()) {
        return SecondLetters;
    }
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
    // Counts the words on each square, so placements must be set. A five-letter and a four-letter
    // word that cross leave 7 squares free for coins.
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
    // A rejected pick leaves the pool without counting as placed, so the loop still ends; when
    // free squares run out, fewer coins are laid.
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
    const std::string word = Lower(info.Word);
    const auto& targets = source.Targets();
    const auto it = std::lower_bound(targets.begin(), targets.end(), word,
                                     [](const TargetWord& t, const std::string& w) { return t.word < w; });
    const auto definition = it != targets.end() && it->word == word
                                ? definitions[static_cast<std::size_t>(it - targets.begin())]
                                : source.Define(word);
    if (definition) {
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
        // Must follow SetPlacement, since the coins are laid by position.
        AddCoins(words, rng);
    }
    for (auto& info : words) {
        Define(info);
    }
    const auto type = list ? Ferlo::LevelInfo::Type::List : Ferlo::LevelInfo::Type::Grid;
    // The wheel letters are made from choice, not from words, so it does not matter whether words
    // is moved first. A list from Try passes 0 rows and columns.
    return Ferlo::LevelInfo(std::to_string(number), type, WheelLetters(number, choice, rng), std::move(words),
                            choice.layout.rows, choice.layout.cols);
}

}  // namespace levelgen
