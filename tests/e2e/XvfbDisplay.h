#pragma once

#include <sys/types.h>

#include <string>

// A private X server (Xvfb) for one test: started on a free display number, stopped when this goes away.
class XvfbDisplay {
  public:
    // `screen`: the root window's size and depth, as Xvfb takes it.
    explicit XvfbDisplay(const std::string& screen = "800x1000x24");
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool Running() const { return !name.empty(); }
    // ":N", for DISPLAY.
    const std::string& Name() const { return name; }

    // True when Xvfb and xdotool are both installed.
    static bool ToolsAvailable();

  private:
    pid_t pid = -1;
    std::string name;
};
