#pragma once

namespace app {

// SIGINT and SIGTERM end the game the same way the close button does: the frame loop sees the request, stops,
// and tears the scene down so whatever is saved at exit gets saved.
class QuitSignal {
  public:
    static void Install();
    static bool Requested();
};

}  // namespace app
