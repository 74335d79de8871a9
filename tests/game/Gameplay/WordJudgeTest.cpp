/*
 * Checks by a table of cases how a submitted word is judged against a level, the progress made on
 * it and a list of valid words. StateBefore turns the short progress notes of a case into
 * SavedLevelData, Judge rates the word against that, and Describe flattens the outcome into one
 * string to compare. A target on a grid level is then also recorded on a copy of the same state,
 * which ties the completed words the judgement foretells to those LevelProgressRules finds
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "RuleLevels.h"
#include "game/Entity/SavedLevelData.h"
#include "game/Manager/LevelProgressRules.h"
#include "game/Manager/WordJudge.h"

namespace Ferlo {
namespace {

// 3 x 3: SEA across row 0 and TIE across row 2; SAT down column 0 and ATE down column 2, whose middle
// letters belong to no across word.
LevelInfo TwoCrossings() {
    using RuleLevels::Placed;
    // Each down word shares its first letter with SEA and its last with TIE, so placing both
    // across words still leaves index 1 of SAT and ATE hidden. Only a hint or the down word itself
    // can fill it.
    return LevelInfo("5", LevelInfo::Type::Grid, "SEATI",
                     {Placed("SEA", false, 0, 0), Placed("TIE", false, 2, 0), Placed("SAT", true, 0, 0),
                      Placed("ATE", true, 0, 2)},
                     3, 3);
}

// The progress of the level before the word comes.
struct Before {
    std::vector<std::string> found = {};                   // targets, placed on a grid
    // The index counts from 0: {"SAT", 1} shows the A.
    std::vector<std::pair<std::string, int>> hinted = {};  // letters shown by hints
    std::vector<std::string> extras = {};
    bool listLoading = false;
};

// Holds the level by pointer, so the level must outlive the case.
struct JudgeCase {
    const char* name;
    const LevelInfo* level;
    Before before;
    std::string word;
    std::string outcome;  // as Describe writes it
};

SavedLevelData StateBefore(const LevelInfo& level, const Before& before) {
    SavedLevelData state(level);
    for (const std::string& text : before.found) {
        // The lookup is dereferenced unchecked, so a case may list only words of its level under
        // found and hinted.
        const WordInfo& word = *level.GetLevelWordInfo(text);
        state.foundWords.push_back(word.Word);
        LevelProgressRules::PlaceWordOnBoardGrid(state, word);
    }
    // Hinted letters go on the board without an entry in foundWords, so their word still counts as
    // not found.
    for (const auto& [text, index] : before.hinted) {
        LevelProgressRules::PlaceLetterOnBoardGrid(state, *level.GetLevelWordInfo(text), index);
    }
    for (const std::string& text : before.extras) {
        // An extra word goes into foundWords too, beside the targets, as well as into its own list
        // and count.
        ++state.extraWordNum;
        state.extraFoundWords.push_back(text);
        state.foundWords.push_back(text);
    }
    // Comes after the words are recorded, since the length depends on them: with SEA found, the
    // list level has SEAT as its shortest target left, so a wrong word breaks the streak from 4
    // letters on, not 3.
    state.CalculateShortestUnfoundWordLength(level);
    return state;
}

std::string Describe(const WordJudge::Outcome& outcome) {
    // Indexed by the value of the kind, so the order here must match the enum.
    static const char* const kinds[] = {"already found", "target", "extra", "invalid"};
    std::string text = kinds[int(outcome.kind)];
    // An extra word carries no WordInfo, so one found before reads just "already found", while a
    // target found before reads "already found SEA".
    if (outcome.word) {
        text += " " + outcome.word->Word;
    }
    if (!outcome.completes.empty()) {
        text += ", completing";
        for (const WordInfo* word : outcome.completes) {
            text += " " + word->Word;
        }
    }
    if (outcome.breaksStreak) {
        text += ", breaks the streak";
    }
    return text;
}

TEST(WordJudge, JudgesEachSubmittedWord) {
    const LevelInfo cross = RuleLevels::Cross();  // SEA, ATE, TEA across; SAT down
    const LevelInfo two = TwoCrossings();
    const LevelInfo list = RuleLevels::List({"SEA", "SEAT", "SEATS"});
    // Lower case on purpose: the cases submit "EAT" and still expect an extra word.
    const Ferlo::WordSet validWords = {"eat", "sea", "set", "tee"};
    // clang-format off
    const std::vector<JudgeCase> cases = {
        {"a target word, though the list holds it too", &cross, {}, "SEA", "target SEA"},
        {"a target word in other letter case", &cross, {}, "sea", "target SEA"},
        {"a target found before", &cross, {.found = {"SEA"}}, "SEA", "already found SEA"},
        {"found words compare exactly: a found target in other letter case is a target again",
         &cross, {.found = {"SEA"}}, "sea", "target SEA"},
        {"an extra word", &cross, {}, "EAT", "extra"},
        {"an extra word found before", &cross, {.extras = {"EAT"}}, "EAT", "already found"},
        {"a listed word while the list is loading", &cross, {.listLoading = true}, "EAT",
         "invalid, breaks the streak"},
        {"a target while the list is loading", &cross, {.listLoading = true}, "ATE", "target ATE"},
        {"invalid, shorter than every hidden target", &cross, {}, "TE", "invalid"},
        {"invalid, as long as the shortest hidden target", &cross, {}, "TSE", "invalid, breaks the streak"},
        {"invalid with every target found", &cross, {.found = {"SEA", "ATE", "TEA", "SAT"}}, "T",
         "invalid, breaks the streak"},
        {"invalid, shorter than the targets left", &list, {.found = {"SEA"}}, "TSE", "invalid"},
        {"invalid, as long as the shortest target left", &list, {.found = {"SEA"}}, "TSEA",
         "invalid, breaks the streak"},
        {"a target of a list level", &list, {.found = {"SEA"}}, "SEAT", "target SEAT"},
        {"a target whose crossing word still hides a letter", &cross, {.found = {"SEA"}}, "TEA", "target TEA"},
        {"a target completing its crossing word", &cross, {.found = {"SEA", "ATE"}}, "TEA",
         "target TEA, completing SAT"},
        {"a target completing two crossing words, in letter order", &two,
         {.found = {"SEA"}, .hinted = {{"SAT", 1}, {"ATE", 1}}}, "TIE", "target TIE, completing SAT ATE"},
        {"a crossing word found before is not completed again", &two,
         {.found = {"SEA", "SAT"}, .hinted = {{"ATE", 1}}}, "TIE", "target TIE, completing ATE"},
    };
    // clang-format on
    for (const JudgeCase& c : cases) {
        const SavedLevelData state = StateBefore(*c.level, c.before);
        const WordJudge::Outcome outcome =
            WordJudge::Judge(*c.level, state, c.before.listLoading ? nullptr : &validWords, c.word);
        EXPECT_EQ(Describe(outcome), c.outcome) << c.name;
        if (outcome.kind == WordJudge::Kind::Target && c.level->LevelBoardType() == LevelInfo::Type::Grid) {
            // Recording the word, as the controller does, completes just what the judgement said.
            SavedLevelData after = state;
            // The word must be recorded and placed before the check. With SEA and ATE found, SAT
            // lacks only its T, which TEA brings.
            after.foundWords.push_back(outcome.word->Word);
            LevelProgressRules::PlaceWordOnBoardGrid(after, *outcome.word);
            // Compares pointers, so both sides must name the same WordInfo objects in the same
            // order.
            EXPECT_EQ(LevelProgressRules::ChecksForFoundWords(*c.level, after, *outcome.word),
                      outcome.completes)
                << c.name;
        }
    }
}

}  // namespace
}  // namespace Ferlo
