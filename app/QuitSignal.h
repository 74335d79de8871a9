#pragma once

namespace app {

// SIGINT, SIGTERM and SIGHUP end the game the same way the close button does: the frame loop sees the
// request, stops, and tears the scene down so whatever is saved at exit gets saved. SIGPIPE is ignored.
class QuitSignal {
  public:
    static void Install();
    static bool Requested();
};

}  // namespace app
