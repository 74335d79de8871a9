/*
 * Answers questions from the web page about the running game as JSON text. Attach sets the host
 * that both exported functions depend on; until then they answer null. Positions found in the
 * scene pass through the host's canvas to become page coordinates. Both functions write their
 * answer into the same string, so a caller must copy one answer before asking for the next.
 */
#include "app/web/PageProbe.h"

#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/web/WebHost.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/Manager/GamePlayController.h"
#include "game/Popup/DictionaryPop.h"
#include "game/Popup/FoundWordsNotePop.h"
#include "game/Popup/PopsManager.h"
#include "game/Popup/PopupIds.h"
#include "game/Popup/SetPop.h"
#include "game/Sound/SoundsManager.h"
#include "game/UI/ToggleSwitch.h"
#include "scene/PlayProbe.h"

namespace app {

namespace {

// Not owned: the attached host must outlive every later question from the page.
const WebHost* probed = nullptr;
// The last answer, kept until the next question: the page reads it as a C string.
std::string answer;

// Needs an attached host, which both exported functions check before they get here. The result is
// a pair, [x, y].
nlohmann::json Point(engine::Vector2 screen) {
    const engine::Vector2 page = probed->Canvas().ToPage(screen);
    return nlohmann::json::array({page.x, page.y});
}

// JSON null stands for an object that is not showing, so the key stays in the answer without a
// place to tap.
nlohmann::json PointOf(const engine::GameObject* object) {
    return scene::PlayProbe::Showing(object) ? Point(scene::PlayProbe::CentreOf(*object)) : nlohmann::json();
}

// Gives null when there is no popup manager, when the popup under this id is missing or of another
// type, and when it exists but is not showing. Callers then leave its keys out of the answer.
template <class T>
T* ShowingPopup(const char* id) {
    Ferlo::PopsManager* pops = Ferlo::PopsManager::Instance();
    auto* popup = dynamic_cast<T*>(pops ? pops->GetPopById(id) : nullptr);
    return popup && popup->IsShowing() ? popup : nullptr;
}

// What the open popups offer: the found words (each one opens the dictionary), the dictionary's text, and
// the halves of the settings' sound switch.
void DescribePopups(nlohmann::json& state) {
    if (auto* found = ShowingPopup<Ferlo::FoundWordsNotePop>(Ferlo::PopupIds::FoundWords);
        found && found->wordContainer) {
        nlohmann::json words = nlohmann::json::array();
        // Inactive children and those without a text are passed over. The position is that of the
        // child, not of the text inside it. An open popup without words still gives an empty
        // array, while a closed one gives no key.
        for (const auto& child : found->wordContainer->GetGameObject().Children()) {
            const engine::Text* text =
                child->ActiveSelf() ? child->GetComponentInChildren<engine::Text>() : nullptr;
            if (text) {
                words.push_back({{"word", text->GetText()}, {"at", PointOf(child.get())}});
            }
        }
        state["foundWords"] = std::move(words);
    }
    if (auto* dictionary = ShowingPopup<Ferlo::DictionaryPop>(Ferlo::PopupIds::Dictionary);
        dictionary && dictionary->definition) {
        state["definition"] = dictionary->definition->GetText();
    }
    if (auto* settings = ShowingPopup<Ferlo::SetPop>(Ferlo::PopupIds::Settings);
        settings && settings->soundSwitch && settings->soundSwitch->toggleArea) {
        const engine::RectTransform& track = *settings->soundSwitch->toggleArea;
        const engine::Vector2 centre = track.GetRect().Center();
        // Three tenths of the width to either side of the centre: on a track 100 wide the points
        // lie 30 left and 30 right of the middle, well inside each half. The offset is applied in
        // the track's own coordinates, before LocalToScreen.
        const engine::Vector2 side{track.Width() * 0.3f, 0};
        state["soundSwitch"] = {{"on", settings->soundSwitch->IsOn},
                                {"off", Point(track.LocalToScreen(centre - side))},
                                {"onSide", Point(track.LocalToScreen(centre + side))}};
    }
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
        // Without a sound manager both keys are absent, unlike the coins and the last completed
        // level, which fall back to 0.
        if (const Ferlo::SoundsManager* sounds = Ferlo::SoundsManager::Instance()) {
            state["music"] = sounds->IsMusicOn();
            state["effects"] = sounds->IsSoundEffectsOn();
        }
        const std::string letters = scene::PlayProbe::WheelLetters();
        state["letters"] = letters;
        state["unfound"] = scene::PlayProbe::UnfoundWords();
        nlohmann::json centres = nlohmann::json::array();
        // A letter without a centre still adds a null, so index i means the same letter in both
        // lists: three letters with the second unplaced give [x, y], null, [x, y].
        for (int i = 0; i < int(letters.size()); ++i) {
            const std::optional<engine::Vector2> centre = scene::PlayProbe::LetterCentre(i);
            centres.push_back(centre ? Point(*centre) : nlohmann::json());
        }
        state["centres"] = std::move(centres);
        // What a first-play guide waits for a tap on before the wheel takes words.
        engine::GameObject* guide = scene::PlayProbe::ShuffleGuideButton();
        // The shuffle button goes first; the hint icon is looked up only when there is none.
        state["guide"] = PointOf(guide ? guide : scene::PlayProbe::HintTutorialIcon());
        state["guideShowing"] = scene::PlayProbe::ShuffleGuideShowing() || scene::PlayProbe::HintTutorial();
        DescribePopups(state);
    }
    // An untouched state dumps as the text null, which is the answer before Attach. The returned
    // pointer holds only until either function assigns the string again.
    answer = state.dump();
    return answer.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* lw_probe_object(const char* path) {
    const engine::GameObject* object = probed && path ? probed->GetScene().FindObject(path) : nullptr;
    // The test here is being active in the hierarchy, not PlayProbe::Showing as in PointOf, so the
    // two can differ for one object. A null path or an unknown object also answers null.
    answer =
        object && object->ActiveInHierarchy() ? Point(scene::PlayProbe::CentreOf(*object)).dump() : "null";
    return answer.c_str();
}

}  // namespace app
