/*
 * Checks how Resources finds files under a root folder, and when it turns to a ResourceFallback
 * for those that are not there. FakeServer plays the fallback: Fetch writes a known file under the
 * root at once, while FetchAhead only queues the request until the test calls Answer. It records
 * the paths it was asked for, so the tests can also show which requests were not made.
 */
#include "engine/platform/Resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing/TempDirectory.h"

namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Stands for a server: it knows some files, and puts one under the root when it is asked for it.
class FakeServer : public engine::ResourceFallback {
  public:
    FakeServer(fs::path root, std::vector<std::pair<std::string, std::string>> files)
        : root(std::move(root)), files(std::move(files)) {}

    // Matches on the name without its extension: a request for "definitions" finds
    // "definitions.txt" and returns the full path with the extension. The request is recorded
    // before the search, so unknown names are listed too.
    std::optional<fs::path> Fetch(const fs::path& relative) override {
        asked.push_back(relative.generic_string());
        for (const auto& [name, text] : files) {
            fs::path file(name);
            if (fs::path(file).replace_extension() == relative) {
                WriteFile(root / file, text);
                return root / file;
            }
        }
        return std::nullopt;
    }

    // Answered later, when the test says so, as a network would.
    void FetchAhead(const fs::path& relative, std::function<void()> done) override {
        ahead.emplace_back(relative, std::move(done));
    }
    void Answer() {
        // The queue is emptied before any callback runs, so a callback that calls FetchAhead adds
        // to a new list and does not disturb the one being walked.
        for (auto& [relative, done] : std::exchange(ahead, {})) {
            // The file has to be in place before done runs, since done announces that it can be
            // loaded.
            Fetch(relative);
            done();
        }
    }

    fs::path root;
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<std::string> asked;
    std::vector<std::pair<fs::path, std::function<void()>>> ahead;
};

class ResourcesTest : public testing::Test {
  protected:
    engine::TempDirectory dir;
    // One level below the temporary directory, so that a test can put files beside the root,
    // outside it but still cleaned up.
    fs::path root = dir / "content";
};

TEST_F(ResourcesTest, APathWithoutExtensionFindsTheFileAndNeverLeavesTheRoot) {
    WriteFile(root / "LevelFiles_Grid/Pack/Chapter/level1.json", "one");
    // This file really exists where the two paths with ".." lead, so the empty answers below come
    // from refusing the path, not from finding nothing there.
    WriteFile(dir / "secret.txt", "outside");
    const engine::Resources resources(root);
    EXPECT_EQ(resources.LoadText("LevelFiles_Grid/Pack/Chapter/level1"), "one");
    EXPECT_EQ(resources.LoadText("LevelFiles_Grid/Pack/Chapter/level1.json"), "one");
    EXPECT_EQ(resources.LoadText("LevelFiles_Grid/Pack/Chapter/level2"), std::nullopt);
    EXPECT_EQ(resources.LoadText("../secret"), std::nullopt);
    EXPECT_EQ(resources.LoadText("LevelFiles_Grid/../../secret"), std::nullopt);
}

TEST_F(ResourcesTest, WhatIsNotOnDiskComesFromTheFallbackOnceAndStays) {
    WriteFile(root / "words.txt", "local");
    auto server = std::make_shared<FakeServer>(
        root, std::vector<std::pair<std::string, std::string>>{
                  {"LevelFiles_Grid/Pack/Chapter/level1.json", "fetched"}, {"definitions.txt", "defs"}});
    const engine::Resources resources(root, server);

    EXPECT_EQ(resources.LoadText("words"), "local");
    // A missing folder, a missing file in a folder that exists, and the file once it is there.
    EXPECT_EQ(resources.LoadText("LevelFiles_Grid/Pack/Chapter/level1"), "fetched");
    EXPECT_EQ(resources.LoadText("definitions"), "defs");
    // The first load left the file under the root, so this one is served from disk; the list of
    // requests below holds level1 once.
    EXPECT_EQ(resources.LoadText("LevelFiles_Grid/Pack/Chapter/level1"), "fetched");
    EXPECT_EQ(resources.LoadText("LevelFiles_Grid/Pack/Chapter/level9"), std::nullopt);
    // Asked only for what was missing, and never for a path outside the root.
    EXPECT_EQ(resources.LoadText("../../etc/passwd"), std::nullopt);
    // The order is that of the loads. "words" is absent because it was on disk, and the path
    // outside the root because it was refused before the server was asked.
    EXPECT_EQ(server->asked, (std::vector<std::string>{"LevelFiles_Grid/Pack/Chapter/level1", "definitions",
                                                       "LevelFiles_Grid/Pack/Chapter/level9"}));
}

TEST_F(ResourcesTest, ReadyAtOnceWhenNothingIsToBeFetchedOtherwiseWhenTheFallbackHasIt) {
    WriteFile(root / "words.txt", "local");
    auto server = std::make_shared<FakeServer>(
        root, std::vector<std::pair<std::string, std::string>>{{"definitions.txt", "defs"}});
    const engine::Resources resources(root, server);
    std::vector<std::string> ready;
    // The name is captured by value because the returned callback outlives this call; the list is
    // captured by reference so that the test sees what is added.
    auto note = [&ready](std::string what) { return [&ready, what] { ready.push_back(what); }; };

    resources.WhenReady("words", note("words"));
    resources.WhenReady("../outside", note("outside"));
    // Both callbacks have already run inside WhenReady. A path outside the root counts as ready
    // too, as there is nothing to wait for.
    EXPECT_EQ(ready, (std::vector<std::string>{"words", "outside"}));
    resources.WhenReady("definitions", note("definitions"));
    // Still two: the request for the definitions is queued and its callback waits for Answer.
    EXPECT_EQ(ready.size(), 2u);
    server->Answer();
    EXPECT_EQ(ready.back(), "definitions");
    EXPECT_EQ(resources.LoadText("definitions"), "defs");
    // Once it is there, nothing more is asked.
    resources.WhenReady("definitions", note("again"));
    EXPECT_EQ(ready.back(), "again");
    // Had the last WhenReady gone to the server, its request would still be queued here.
    EXPECT_TRUE(server->ahead.empty());

    // Without a fallback everything is ready at once, found or not.
    const engine::Resources plain(root);
    plain.WhenReady("missing", note("missing"));
    EXPECT_EQ(ready.back(), "missing");
}

}  // namespace
