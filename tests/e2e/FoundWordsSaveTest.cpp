// A game that dies mid-level (killed, power lost) keeps the words found on it: the save on disk while the
// game still runs is what such an end leaves behind.
#include <nlohmann/json.hpp>

#include "PlayerFlowFixture.h"
#include "game/Manager/GamePlayController.h"

namespace e2e {
namespace {

class FoundWordsSaveTest : public PlayerFlowFixture {};

TEST_F(FoundWordsSaveTest, WordsFoundMidLevelAreOnDiskWithinASecond) {
    StartWithProgress(1);
    WaitForWordList();
    Play();
    const std::string before = SaveOnDisk();
    Form("ATE");  // a target of level 2
    h->StepSeconds(0.2f);
    Form("ETA");  // an extra word of it, found within the second after the first write
    h->StepSeconds(0.3f);
    const nlohmann::json early = nlohmann::json::parse(SaveOnDisk(), nullptr, false);
    ASSERT_TRUE(early.is_object());
    h->StepSeconds(1.5f);

    const nlohmann::json save = nlohmann::json::parse(SaveOnDisk(), nullptr, false);
    ASSERT_TRUE(save.is_object()) << SaveOnDisk();
    const nlohmann::json* level = nullptr;
    for (const nlohmann::json& entry : save["game"]["levels"]) {
        if (entry["id"] == "2") {
            level = &entry;
        }
    }
    ASSERT_NE(level, nullptr) << save.dump();
    EXPECT_EQ((*level)["data"]["found_words"], nlohmann::json({"ATE", "ETA"}));
    EXPECT_EQ((*level)["data"]["found_extra_words"], nlohmann::json({"ETA"}));
    EXPECT_EQ((*level)["data"]["extra_words"], 1);
}

}  // namespace
}  // namespace e2e
