#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"

using namespace engine;

namespace {

std::vector<std::string>* journal = nullptr;

// Systems that note each input phase they run in; Late creates Early the first time it runs, as a pointer
// handler that enables the first layout group of the scene creates the layout system.
struct Early : SceneSystem {
    explicit Early(Scene&) {}
    void Tick(FramePhase phase) override {
        if (phase == FramePhase::Input) {
            journal->push_back("early");
        }
    }
    int Order() const override { return 10; }
};

struct Late : SceneSystem {
    explicit Late(Scene& scene) : scene(scene) {}
    void Tick(FramePhase phase) override {
        if (phase == FramePhase::Input) {
            journal->push_back("late");
            scene.Service<Early>();
        }
    }
    int Order() const override { return 20; }
    Scene& scene;
};

TEST(SceneSystems, ASystemCreatedWhileSystemsRunJoinsLaterAndNoneRunsTwice) {
    std::vector<std::string> log;
    journal = &log;
    Scene scene;
    scene.Service<Late>();
    scene.Frame(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"late"})) << "the system running when the other was created";
    log.clear();
    scene.Frame(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "late"})) << "from then on, in order";
    journal = nullptr;
}

}  // namespace
