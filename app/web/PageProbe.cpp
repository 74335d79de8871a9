#include "app/web/PageProbe.h"

#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/web/WebHost.h"
#include "engine/core/GameObject.h"
#include "game/Manager/GamePlayController.h"
#include "game/Sound/SoundsManager.h"
#include "scene/PlayProbe.h"

namespace app {

namespace {

const WebHost* probed = nullptr;
// The last answer, kept until the next question: the page reads it as a C string.
std::string answer;

nlohmann::json Point(engine::Vector2 screen) {
    const engine::Vector2 page = probed->Canvas().ToPage(screen);
    return nlohmann::json::array({page.x, page.y});
}

}  // namespace

void PageProbe::Attach(const WebHost& host) {
    probed = &host;
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* lw_probe() {
    nlohmann::json state;
    if (probed) {
        state["screen"] = scene::PlayProbe::CurrentScreen();
        state["level"] = scene::PlayProbe::CurrentLevelNumber();
        const Ferlo::GamePlayController* controller = Ferlo::GamePlayController::Instance();
        state["coins"] = controller ? controller->Coins : 0;
        state["lastCompleted"] = controller ? controller->LastCompletedLevelNumber : 0;
        if (const Ferlo::SoundsManager* sounds = Ferlo::SoundsManager::Instance()) {
            state["music"] = sounds->IsMusicOn();
            state["effects"] = sounds->IsSoundEffectsOn();
        }
        const std::string letters = scene::PlayProbe::WheelLetters();
        state["letters"] = letters;
        nlohmann::json centres = nlohmann::json::array();
        for (int i = 0; i < int(letters.size()); ++i) {
            const std::optional<engine::Vector2> centre = scene::PlayProbe::LetterCentre(i);
            centres.push_back(centre ? Point(*centre) : nlohmann::json());
        }
        state["centres"] = std::move(centres);
    }
    answer = state.dump();
    return answer.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* lw_probe_object(const char* path) {
    const engine::GameObject* object = probed && path ? probed->GetScene().FindObject(path) : nullptr;
    answer =
        object && object->ActiveInHierarchy() ? Point(scene::PlayProbe::CentreOf(*object)).dump() : "null";
    return answer.c_str();
}

}  // namespace app
