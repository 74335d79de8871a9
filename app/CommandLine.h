#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppOptions.h"

namespace app {

// Parses `letterwheel [options]`. Options take their value as the next argument or after '='
// (`--frames 10`, `--frames=10`).
class CommandLine {
  public:
    struct Result {
        AppOptions options;
        // Set when the arguments are wrong; the caller prints it and exits with code 2.
        std::optional<std::string> error;
    };

    // `home` and `xdgDataHome` are the environment's values (empty when unset), used for the default data
    // dir.
    static Result Parse(const std::vector<std::string>& args, std::string_view home,
                        std::string_view xdgDataHome);
    static std::string Usage();
    // $XDG_DATA_HOME/letterwheel, else ~/.local/share/letterwheel, else ./letterwheel-data.
    static std::filesystem::path DefaultDataDir(std::string_view home, std::string_view xdgDataHome);
};

}  // namespace app
