#pragma once

#include <string>

namespace engine {

// Opens a web address with a desktop helper program (xdg-open), started directly with the address as its
// only argument: no shell ever sees the address, so nothing in it can run as a command. The program is
// detached (the game neither waits for it nor leaves a zombie behind).
class DesktopUrlOpener {
  public:
    explicit DesktopUrlOpener(std::string program = "xdg-open") : program(std::move(program)) {}

    // True when the program started; a missing program or a failed start is logged.
    bool operator()(const std::string& url) const;

  private:
    std::string program;
};

}  // namespace engine
