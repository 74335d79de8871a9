#pragma once

#include <string>
#include <string_view>

namespace engine {

// The version of this build, written at build time (library lw_version): what --version prints and the
// settings show.
class BuildVersion {
  public:
    // The release number, "1.2.3".
    static std::string_view Number();
    // The commit the build was made from ("1a2b3c4d5e6f", "-dirty" appended for uncommitted changes); empty
    // when the source was not a git checkout.
    static std::string_view Commit();
    // "1.2.3 (1a2b3c4d5e6f)", or only the number when the commit is unknown.
    static std::string Text();
};

}  // namespace engine
