/*
 * Runs the word-list worker in two ways: alone on text held in memory, and through the gameplay
 * controller on files in a temporary directory. The first shows how a text is cut into words. The
 * second follows the finished set from the worker's thread to the controller, which takes it over
 * while a frame is stepped. So each test puts its files in place before loading starts, then waits
 * for the worker or steps frames before it looks at the set.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/platform/Resources.h"
#include "engine/testing/Harness.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/GetExtraWordsFileWorker.h"
#include "game/Utils/LoadedScene.h"

namespace {

using namespace std::chrono_literals;
using Words = Ferlo::WordSet;

Words Parse(const std::string& text) {
    Ferlo::GetExtraWordsFileWorker worker;
    worker.wordFileContents = text;
    worker.StartWorker();
    // The worker fills its set on another thread, so the result is read only after it reports that
    // it has stopped.
    while (!worker.Stopped()) {
        std::this_thread::sleep_for(100us);
    }
    return worker.allWords;
}

struct ListCase {
    const char* name;
    std::string text;
    Words words;
};

class WordListParse : public testing::TestWithParam<ListCase> {};

TEST_P(WordListParse, OneTrimmedLowerCaseWordPerLine) {
    EXPECT_EQ(Parse(GetParam().text), GetParam().words);
}

// Line feeds separate words rather than end them: "won\nown\n" has two of them and so gives three
// pieces, the last one empty. A text with no line feed is one piece, which is why even the empty
// text yields the empty word.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordListParse,
    testing::Values(ListCase{"CaseAndSpaceFoldTogether", "Apple\n apple\r\nAPPLE", {"apple"}},
                    ListCase{"TrailingLineFeedAddsTheEmptyWord", "won\nown\n", {"won", "own", ""}},
                    ListCase{"BlankLineAddsTheEmptyWord", "won\n\t \nnow", {"won", "now", ""}},
                    ListCase{"CarriageReturnsAnywhereAreDropped", "o\rwn\r\n", {"own", ""}},
                    ListCase{"InnerSpacesStay", "  ice cream \n", {"ice cream", ""}},
                    ListCase{"EmptyText", "", {""}}),
    [](const auto& info) { return std::string(info.param.name); });

class ExtraWordsHandOver : public testing::Test {
  protected:
    ExtraWordsHandOver() {
        engine::Log::SetEchoToStderr(false);
        h.GetScene().SetService(std::make_unique<engine::Resources>(root.Path()));
    }
    ~ExtraWordsHandOver() override { engine::Log::SetEchoToStderr(true); }

    Ferlo::GamePlayController& Controller() {
        return h.GetScene().CreateObject("GamePlayController").AddComponent<Ferlo::GamePlayController>();
    }

    // Members are destroyed in reverse order, so the directory outlives the harness whose
    // resources point into it, and the loaded-scene scope ends before its scene does.
    engine::TempDirectory root{"lw-extra-words"};
    engine::Harness h;
    Ferlo::LoadedScene::Scope loaded{h.GetScene()};
};

TEST_F(ExtraWordsHandOver, SetArrivesTheFrameAfterTheWorkerStops) {
    std::ofstream(root / "words.txt") << "Won\nOWN\nnow\n";
    Ferlo::GamePlayController& c = Controller();
    const Ferlo::GetExtraWordsFileWorker* worker = c.LoadExtraWordsWorker();
    ASSERT_NE(worker, nullptr) << "loading starts when the controller is created";
    // No frame is stepped while waiting, so the set cannot be handed over early; the deadline
    // turns a stuck worker into a failure instead of a hang.
    for (auto deadline = std::chrono::steady_clock::now() + 10s; !worker->Stopped();) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        std::this_thread::sleep_for(100us);
    }
    EXPECT_EQ(c.AllWords(), nullptr) << "the set is taken over by the frame, not by the worker";
    h.Step();
    ASSERT_NE(c.AllWords(), nullptr);
    EXPECT_EQ(*c.AllWords(), (Words{"won", "own", "now", ""}));
    EXPECT_EQ(c.LoadExtraWordsWorker(), nullptr);
    h.Step();
    EXPECT_EQ(c.AllWords()->Size(), 4u) << "the set stays for the rest of the run";
}

TEST_F(ExtraWordsHandOver, WordListFromTheConfiguredResource) {
    std::filesystem::create_directories(root / "lists");
    std::ofstream(root / "lists" / "valid.txt") << "tea\n";
    Ferlo::GamePlayController* c = nullptr;
    {
        // Creating the controller normally starts the loading at once. The batch holds that back
        // until the scope closes, so the file name set inside it is the one used.
        engine::Scene::LoadBatch batch(h.GetScene());
        c = &Controller();
        c->extraWordFile = "lists/valid";
    }
    for (int frame = 0; frame < 2000 && !c->AllWords(); ++frame) {
        std::this_thread::sleep_for(1ms);
        h.Step();
    }
    ASSERT_NE(c->AllWords(), nullptr);
    EXPECT_TRUE(c->AllWords()->Contains("tea"));
}

TEST_F(ExtraWordsHandOver, MissingWordListIsLoggedAndLeavesNoSet) {
    Ferlo::GamePlayController& c = Controller();
    EXPECT_EQ(c.LoadExtraWordsWorker(), nullptr);
    h.Step(3);
    EXPECT_EQ(c.AllWords(), nullptr);
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "the word list \"words\" is missing"));
}

}  // namespace
