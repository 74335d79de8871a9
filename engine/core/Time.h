#pragma once

namespace engine {

// The frame clock of one scene. Elapsed times accumulate in double so hours of play keep millisecond
// precision.
class Time {
  public:
    float DeltaTime() const { return deltaTime; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale < 0 ? 0 : scale; }
    double Elapsed() const { return elapsed; }
    double UnscaledElapsed() const { return unscaledElapsed; }
    int FrameCount() const { return frameCount; }
    // A long stall (a debugger, a minimised window) counts as at most this much game time.
    float MaximumDeltaTime() const { return maximumDeltaTime; }
    void SetMaximumDeltaTime(float seconds) { maximumDeltaTime = seconds; }

    // Starts a new frame that lasted `seconds` of real time.
    void Advance(float seconds) {
        if (seconds < 0) {
            seconds = 0;
        }
        if (seconds > maximumDeltaTime) {
            seconds = maximumDeltaTime;
        }
        unscaledDeltaTime = seconds;
        deltaTime = seconds * timeScale;
        unscaledElapsed += unscaledDeltaTime;
        elapsed += deltaTime;
        ++frameCount;
    }

  private:
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    double elapsed = 0;
    double unscaledElapsed = 0;
    int frameCount = 0;
};

}  // namespace engine
