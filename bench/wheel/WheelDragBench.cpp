#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/DrawData.h"
#include "engine/core/Scene.h"
#include "engine/platform/DataDirectory.h"
#include "engine/testing/TempDirectory.h"
#include "engine/ui/Canvas.h"
#include "game/Entity/CurrentLevel.h"
#include "game/Entity/LevelInfo.h"
#include "game/Entity/PackData.h"
#include "game/Manager/GamePlayController.h"
#include "game/Manager/LettersCircle.h"
#include "game/Manager/SelectLetter.h"
#include "game/Save/SaveDataManager.h"
#include "game/Utils/LoadedScene.h"
#include "scene/SoundScene.h"
#include "scene/WheelScene.h"

namespace {

using engine::Vector2;

// The wheel's part of the game screen with a six-letter level, the chosen-letters pill following the
// selection as the scene wires it, and the sounds a selection plays.
struct WheelScreen {
    engine::TempDirectory data{"lw-wheel-bench"};
    engine::Scene scene;
    Ferlo::LoadedScene::Scope scope{scene};
    engine::DrawData draw;
    Ferlo::PackData pack;
    Ferlo::LevelInfo level{"100", Ferlo::LevelInfo::Type::Grid, "PLANET", {}, 0, 0};
    Ferlo::CurrentLevel current;
    scene::Wheel parts;

    WheelScreen() {
        scene.GetDisplay().SetSize(1080, 1920);
        scene.Service<engine::DataDirectory>().SetPath(data.Path());
        {
            engine::Scene::LoadBatch batch(scene);
            auto& managers = scene.CreateObject("Managers");
            managers.AddComponent<Ferlo::SaveDataManager>();
            scene::BuildSounds(managers);
            // Present for the player's progress, which decides the wheel's buttons; never woken.
            auto& parked = scene.CreateObject("Controller");
            parked.SetActive(false);
            parked.AddComponent<Ferlo::GamePlayController>();
        }
        auto& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& area = scene.CreateObject("WheelArea", &canvas);
        area.Transform().SetAnchors({0, 0}, {1, 0});
        area.Transform().SetPivot({0.5f, 0});
        area.Transform().SetSizeDelta({0, 840});
        auto& overlay = scene.CreateObject("Overlay", &canvas);
        overlay.Transform().Stretch();
        parts = scene::BuildWheel(area, overlay);
        parts.wheel->Init();
        pack.packColor = engine::Color::FromHex(0xD9480F);
        current.packInfo = &pack;
        current.levelData = &level;
        parts.wheel->SetupWheel(current);
        Frame();
        Frame();
    }

    void Frame() { scene.Frame(1.0f / 60, &draw); }

    Vector2 LetterPoint(size_t i) const {
        const auto& t = parts.wheel->letterUIs.at(i)->Transform();
        return t.TransformPoint(t.GetRect().Center());
    }

    // A finger sliding over all six letters and back, eight pointer moves per letter to letter.
    std::vector<Vector2> DragPath() const {
        std::vector<size_t> order{0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 0};
        std::vector<Vector2> path;
        for (size_t k = 1; k < order.size(); ++k) {
            for (int s = 1; s <= 8; ++s) {
                path.push_back(Vector2::Lerp(LetterPoint(order[k - 1]), LetterPoint(order[k]), float(s) / 8));
            }
        }
        return path;
    }
};

// One frame while a finger drags across the letters with the line's tail on: pointer routing, selection,
// line mesh, pill text and layout, and the draw data of the whole wheel area.
void BM_FrameWhileDragging(benchmark::State& state) {
    WheelScreen screen;
    const std::vector<Vector2> path = screen.DragPath();
    screen.scene.GetInput().PointerDown(screen.LetterPoint(0));
    screen.Frame();
    int changes = 0;
    screen.parts.wheel->OnSelectedLettersUpdated.AddListener(
        [&changes](const std::string&, engine::Color) { ++changes; });
    size_t i = 0;
    size_t mostVertices = 0;
    for (auto _ : state) {
        screen.scene.GetInput().PointerMove(path[i]);
        screen.Frame();
        i = (i + 1) % path.size();
        mostVertices = std::max(mostVertices, screen.draw.vertices.size());
    }
    screen.scene.GetInput().PointerUp(path[i]);
    screen.Frame();
    state.counters["most_vertices"] = double(mostVertices);
    state.counters["selection_changes_per_frame"] = double(changes) / double(state.iterations());
}
BENCHMARK(BM_FrameWhileDragging)->Unit(benchmark::kMicrosecond);

}  // namespace
