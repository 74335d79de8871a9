#pragma once

namespace app {

class WebHost;

// What the page's own tests and tools may ask the running game, through two functions the page exports:
// `lw_probe()` gives the screen, the level, the coins, the sound switches, the wheel's letters and where each
// letter is (CSS pixels from the canvas's top left) as JSON; `lw_probe_object(path)` where an active object
// is, or null. It only reads: input still has to come as a player's, through the page's events.
class PageProbe {
  public:
    static void Attach(const WebHost& host);
};

}  // namespace app
