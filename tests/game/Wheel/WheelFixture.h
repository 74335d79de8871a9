#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/testing/Harness.h"
#include "game/Entity/CurrentLevel.h"
#include "game/Entity/LevelInfo.h"
#include "game/Entity/PackData.h"
#include "game/Manager/ExtraWordBtn.h"
#include "game/Manager/LettersCircle.h"
#include "game/Manager/SelectLetter.h"
#include "scene/WheelScene.h"

// The wheel's part of the game screen, built by the game's own scene function on a 1080 x 1920 canvas, with
// the wheel initialised as the gameplay controller does it. Screen pixels equal reference units here.
class WheelFixture : public testing::Test {
  protected:
    static constexpr engine::Color PackColor{0.85f, 0.28f, 0.06f, 1};

    WheelFixture() { engine::Log::SetEchoToStderr(false); }
    ~WheelFixture() override { engine::Log::SetEchoToStderr(true); }

    // Builds the scene and initialises the wheel (store preferences the wheel reads before calling it).
    void Build() {
        engine::GameObject& canvas = h.CreateCanvas();
        engine::GameObject& area = h.GetScene().CreateObject("WheelArea", &canvas);
        area.Transform().SetAnchors({0, 0}, {1, 0});
        area.Transform().SetPivot({0.5f, 0});
        area.Transform().SetSizeDelta({0, 840});
        engine::GameObject& overlay = h.GetScene().CreateObject("Overlay", &canvas);
        overlay.Transform().Stretch();
        parts = scene::BuildWheel(area, overlay);
        wheel = parts.wheel;
        display = parts.choosedLetters;
        wheel->Init();
        h.Step();
    }

    // Starts a level with these letters, as the controller does at every level start.
    void Setup(const std::string& letters, const std::string& id = "10") {
        levels.emplace_back(id, Ferlo::LevelInfo::Type::List, letters, std::vector<Ferlo::WordInfo>{}, 0, 0);
        pack.packColor = PackColor;
        current.packInfo = &pack;
        current.levelData = &levels.back();
        wheel->SetupWheel(current);
        h.Step();
    }

    Ferlo::LetterBox& Letter(size_t i) const { return *wheel->letterUIs.at(i); }
    engine::Vector2 LetterPoint(size_t i) const {
        return engine::Harness::CenterOf(Letter(i).GetGameObject());
    }
    engine::Vector2 WheelCentre() const { return engine::Harness::CenterOf(wheel->GetGameObject()); }
    engine::Vector2 LetterPosition(size_t i) const { return Letter(i).Transform().AnchoredPosition(); }

    // Presses on the first letter and slides through the others in order, without releasing.
    void DragOver(const std::vector<size_t>& letters) {
        h.Press(LetterPoint(letters.front()));
        for (size_t k = 1; k < letters.size(); ++k) {
            engine::Vector2 from = LetterPoint(letters[k - 1]);
            engine::Vector2 to = LetterPoint(letters[k]);
            for (int s = 1; s <= 4; ++s) {
                h.Drag(engine::Vector2::Lerp(from, to, float(s) / 4));
            }
        }
    }

    engine::Harness h;
    scene::Wheel parts;
    Ferlo::LettersCircle* wheel = nullptr;
    Ferlo::SelectLetter* display = nullptr;
    Ferlo::PackData pack;
    std::deque<Ferlo::LevelInfo> levels;
    Ferlo::CurrentLevel current;
};
