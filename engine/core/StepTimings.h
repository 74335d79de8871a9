#pragma once

namespace engine {

// Where one Scene::Step spent its time, in seconds of the process's clock.
struct StepTimings {
    double input = 0;              // pointer events and the other input-phase systems
    double update = 0;             // Start and Update of the components
    double routinesAndTweens = 0;  // routines, then tweens, effects and audio clocks
    double lateUpdate = 0;
    double layout = 0;    // layout groups and fitters
    double drawData = 0;  // graphic rebuilds and the canvas's draw lists
};

}  // namespace engine
